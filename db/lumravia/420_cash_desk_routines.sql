-- What the cash desk asks of the server: the state of its currencies (its
-- balance in the home currency is Dej_Stav_Zasob_D_NM of the stock ledger).
-- It runs with the caller's rights, so it counts the documents the user may
-- read.

-- The issued cash documents of a desk kept in a currency: their day and
-- total, receipts up, issues down.
CREATE FUNCTION Pohyby_Meny_Pokladny(IdPokl bigint, Mena text) RETURNS TABLE (den date, castka numeric)
LANGUAGE sql STABLE AS $$
    SELECT o.DAT_VZNIK_OBJCT::date, CASE WHEN p.PV_PODOK = 'P' THEN 1 ELSE -1 END * coalesce(d.CAST_CELK_DOKLA, 0)
        FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
        WHERE o.OTEC_OBJCT = IdPokl AND NOT o.SABLONA_OBJCT AND d.VYSTAVEN_DOKLA
            AND coalesce(d.MENA_DOKLA, Vlastni_Mena()) = Mena
$$;

-- The balance of one currency of a desk: all its issued documents.
CREATE OR REPLACE FUNCTION Stav_Meny_Pokladny(IdPokl bigint, Mena text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(castka), 0) FROM Pohyby_Meny_Pokladny(IdPokl, Mena)
$$;

-- The state of one currency of a cash desk: IdVaskl is the stock relation
-- of the currency's means of payment (side A) to the desk (side B). The
-- opening balance is that at the desk's last closing (0 when never closed),
-- the closing one that at DatumStavu inclusive; without a DatumStavu, that
-- of every document, and DatumStavu becomes the last document's day (the
-- closing day, or today, without one). Result false for a relation that is
-- no currency of a cash desk.
CREATE PROCEDURE Dej_stav_meny_pokladny(IdVaskl bigint, INOUT DatumStavu timestamp DEFAULT NULL,
    INOUT PocZustatek numeric DEFAULT NULL, INOUT KonZustatek numeric DEFAULT NULL,
    INOUT Result boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    pokladna bigint;
    mena text;
    uzaverka date;
BEGIN
    SELECT v.ID_B_VAZBY, p.MENA_PRPEN, s.DAT_UZAV_SLPOK::date INTO pokladna, mena, uzaverka
        FROM TVAZBY v JOIN TPRPEN p ON p.ID_PRPEN = v.ID_A_VAZBY JOIN TSLPOK s ON s.ID_SLPOK = v.ID_B_VAZBY
        WHERE v.ID_VAZBY = IdVaskl;
    Result := FOUND;
    PocZustatek := 0;
    KonZustatek := 0;
    IF NOT Result THEN
        RETURN;
    END IF;
    IF uzaverka IS NOT NULL THEN
        PocZustatek := (SELECT coalesce(sum(castka), 0) FROM Pohyby_Meny_Pokladny(pokladna, mena) WHERE den <= uzaverka);
    END IF;
    IF DatumStavu IS NULL THEN
        DatumStavu := coalesce((SELECT max(den) FROM Pohyby_Meny_Pokladny(pokladna, mena)), uzaverka, current_date);
    END IF;
    KonZustatek := (SELECT coalesce(sum(castka), 0) FROM Pohyby_Meny_Pokladny(pokladna, mena)
        WHERE den <= DatumStavu::date);
END $$;

-- The locked switch of a cash document: a locked document prints as a valid
-- one and its content no longer changes. Only a writer of the document
-- switches it, and an issued document keeps its lock; Naostro false only
-- checks.
CREATE OR REPLACE PROCEDURE PAN_LOCK_PODOK(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TPODOK WHERE ID_PODOK = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit pokladní doklad %s.', IdObjct));
    END IF;
    IF EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct AND VYSTAVEN_DOKLA) THEN
        PERFORM Odmitni(format('%s je vystaven, jeho zamčení nelze měnit.', Popis_Dokladu(IdObjct)));
    END IF;
    IF Naostro THEN
        UPDATE TPODOK SET LOCK_PODOK = coalesce(Hodnota, false) WHERE ID_PODOK = IdObjct;
    END IF;
END $$;
