-- What the cash desk asks of the server: its balance in the home currency.
-- It runs with the caller's rights, so it counts the documents the user may
-- read.

-- The money in a cash desk in the home currency: the issued cash documents
-- filed under the desk, receipts ("P") added and issues subtracted, each by
-- its total in the home currency. Templates and documents still being
-- written hold no money yet.
CREATE FUNCTION Dej_Stav_Zasob_D_NM(IdPokl bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(CASE WHEN p.PV_PODOK = 'P' THEN 1 ELSE -1 END * coalesce(d.CAST_C_NM_DOKLA, 0)), 0)
        FROM TOBJCT o
        JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
        JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
        WHERE o.OTEC_OBJCT = IdPokl AND NOT o.SABLONA_OBJCT AND d.PAN_VYSTAVEN_DOKLA
$$;

-- The state of one currency of a cash desk: IdVaskl is the stock relation
-- of the currency's means of payment (side A) to the desk (side B). The
-- opening balance is that at the desk's last closing (0 when never closed),
-- the closing one that at DatumStavu inclusive; without a DatumStavu, that
-- of every document, and DatumStavu becomes the last document's day (the
-- closing day, or today, without one). Result false for a relation that is
-- no currency of a cash desk. Documents count by their total, receipts up,
-- issues down, when issued and kept in the currency.
CREATE PROCEDURE Dej_stav_meny_pokladny(IdVaskl bigint, INOUT DatumStavu timestamp DEFAULT NULL,
    INOUT PocZustatek numeric DEFAULT NULL, INOUT KonZustatek numeric DEFAULT NULL,
    INOUT Result boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    pokladna bigint;
    mena text;
    uzaverka timestamp;
BEGIN
    SELECT v.ID_B_VAZBY, p.MENA_PRPEN, s.DAT_UZAV_SLPOK INTO pokladna, mena, uzaverka
        FROM TVAZBY v JOIN TPRPEN p ON p.ID_PRPEN = v.ID_A_VAZBY JOIN TSLPOK s ON s.ID_SLPOK = v.ID_B_VAZBY
        WHERE v.ID_VAZBY = IdVaskl;
    Result := FOUND;
    PocZustatek := 0;
    KonZustatek := 0;
    IF NOT Result THEN
        RETURN;
    END IF;
    CREATE TEMP TABLE IF NOT EXISTS tmp_stav_meny (den timestamp, castka numeric) ON COMMIT DROP;
    DELETE FROM tmp_stav_meny;
    INSERT INTO tmp_stav_meny
        SELECT o.DAT_VZNIK_OBJCT, CASE WHEN p.PV_PODOK = 'P' THEN 1 ELSE -1 END * coalesce(d.CAST_CELK_DOKLA, 0)
            FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
            WHERE o.OTEC_OBJCT = pokladna AND NOT o.SABLONA_OBJCT AND d.PAN_VYSTAVEN_DOKLA
                AND coalesce(d.MENA_DOKLA, Vlastni_Mena()) = mena;
    IF uzaverka IS NOT NULL THEN
        PocZustatek := coalesce((SELECT sum(castka) FROM tmp_stav_meny WHERE den::date <= uzaverka::date), 0);
    END IF;
    IF DatumStavu IS NULL THEN
        DatumStavu := coalesce((SELECT max(den)::date FROM tmp_stav_meny), uzaverka::date, current_date);
        KonZustatek := coalesce((SELECT sum(castka) FROM tmp_stav_meny), 0);
    ELSE
        KonZustatek := coalesce((SELECT sum(castka) FROM tmp_stav_meny WHERE den::date <= DatumStavu::date), 0);
    END IF;
END $$;
