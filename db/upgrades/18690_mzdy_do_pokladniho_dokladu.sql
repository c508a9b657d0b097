-- Hotovostní výplaty mzdového dokladu do obsahu pokladního dokladu
-- (Mz_Plaka_To_PoklDokl).

-- A payroll internal document's unpaid cash items of the cash desk of a
-- cash document paid by rows of that document, one row an item (paying
-- the internal document, its variable symbol the item's); each item is
-- linked to its row, so a second run makes none for it. Answers the
-- number of rows made; the user's rights to both documents decide.
CREATE OR REPLACE FUNCTION Mz_Plaka_To_PoklDokl(IdDokli bigint, IdPokl bigint) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    pokladna bigint;
    znamenko integer;
    vystaven boolean;
    pocet integer;
BEGIN
    SELECT o.OTEC_OBJCT, CASE WHEN k.PV_PODOK = 'P' THEN 1 ELSE -1 END, d.VYSTAVEN_DOKLA
    INTO pokladna, znamenko, vystaven
    FROM TOBJCT o JOIN TPODOK k ON k.ID_PODOK = o.ID_OBJCT JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
    WHERE o.ID_OBJCT = IdPokl;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Doklad %s není pokladní doklad.', IdPokl));
    END IF;
    IF vystaven THEN
        PERFORM Odmitni('Pokladní doklad je vystaven, jeho obsah nelze doplnit.');
    END IF;
    IF NOT Pravo_Objct_Uziv(IdPokl, 'W') OR NOT Pravo_Objct_Uziv(IdDokli, 'R') THEN
        PERFORM Odmitni('K mzdovému nebo pokladnímu dokladu nemáte potřebná práva.');
    END IF;
    WITH polozky AS MATERIALIZED (
        SELECT p.ID_PLAKA, p.VARS_PLAKA, abs(p.CASTKA_OPER_PLAKA) AS castka,
               row_number() OVER (ORDER BY p.DAT_SPLAT_PLAKA, p.ID_PLAKA)::integer AS poradi
        FROM TPLAKA p
        WHERE p.ID_PARDO_PLAKA = IdDokli AND p.FORMA_UHR_PLAKA = 'HO' AND NOT p.UHRAZENO_PLAKA
          AND p.ID_ZASOB_PLAKA = pokladna AND p.ID_DOKOB_PLAKA IS NULL AND p.CASTKA_OPER_PLAKA <> 0),
    zaklad AS (
        SELECT coalesce(max(PORADI_DOKOB), 0) AS posledni FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdPokl),
    radky AS (
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, TYP_POL_DOKOB, FLAGS_DOKOB, PORADI_DOKOB, MNOZ_DOKOB,
            CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        SELECT IdPokl, IdDokli, 'U', 0, z.posledni + i.poradi, i.castka, 1, 1, i.castka, i.castka,
               znamenko * i.castka, znamenko * i.castka
        FROM polozky i, zaklad z ORDER BY i.poradi
        RETURNING ID_DOKOB, PORADI_DOKOB),
    sparovane AS MATERIALIZED (
        SELECT i.*, r.ID_DOKOB FROM polozky i, zaklad z, radky r WHERE r.PORADI_DOKOB = z.posledni + i.poradi),
    platebni AS (
        INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB)
        SELECT ID_DOKOB, IdPokl, VARS_PLAKA FROM sparovane ORDER BY poradi)
    UPDATE TPLAKA p SET ID_DOKOB_PLAKA = s.ID_DOKOB FROM sparovane s WHERE p.ID_PLAKA = s.ID_PLAKA;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;
