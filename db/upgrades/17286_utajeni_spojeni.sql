-- Utajení a vnitřní adresy ze spojení kontaktu: zápis jedné adresy druhu a
-- pořadí přebírá i její utajení a příznak vnitřní mailové adresy (bez nich
-- zůstávají, nová adresa je veřejná a vnější); dřívější podoba bez nich
-- odpadá.
DROP PROCEDURE IF EXISTS Uloz_El_Adr_Ext(text, text, bigint, text, integer, bigint);
CREATE OR REPLACE PROCEDURE Uloz_El_Adr_Ext(Adresa text, Poznamka text, IdSubjc bigint, Typ text, Poradi integer,
    IdVazby bigint, Utajena boolean DEFAULT NULL, Mistni boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    idAdresy bigint;
BEGIN
    IF (IdSubjc IS NULL) = (IdVazby IS NULL) THEN
        RAISE EXCEPTION 'Adresa patří buď subjektu, nebo vazbě';
    END IF;
    SELECT ID_ELADR INTO idAdresy FROM TELADR
    WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjc AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazby
      AND TYP_ELADR = upper(Typ) AND PORADI_ELADR = Poradi
    ORDER BY ID_ELADR LIMIT 1;
    IF coalesce(btrim(Adresa), '') = '' THEN
        PERFORM _lumra_sys.delete_rows('teladr', ARRAY(SELECT ctid FROM TELADR WHERE ID_ELADR = idAdresy));
    ELSIF idAdresy IS NULL THEN
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, POZNAMKA_ELADR,
                            UTAJENI_ELADR, LOCAL_ELADR)
        VALUES (DEJ_CIS_ID(), IdSubjc, IdVazby, upper(Typ), btrim(Adresa), Poradi, Poznamka, coalesce(Utajena, false),
                coalesce(Mistni, false));
    ELSE
        UPDATE TELADR SET ADR_ELADR = btrim(Adresa), POZNAMKA_ELADR = Poznamka,
            UTAJENI_ELADR = coalesce(Utajena, UTAJENI_ELADR), LOCAL_ELADR = coalesce(Mistni, LOCAL_ELADR),
            TS_MODIF_ELADR = localtimestamp(0)
        WHERE ID_ELADR = idAdresy;
    END IF;
END $$;
