-- Adresáti zásilky se ukládají jedním voláním (Email_Uloz_Adresaty): smazání
-- dosavadních a všechny nové řádky v jejich pořadí, místo příkazu na každou
-- stovku adresátů.

-- A mail's addressees written in one call: with Smazat the rows it had go
-- first; then a row for each element of Adresati (a JSON array of objects:
-- a address, o person, g organisation, t address type, d kind of copy,
-- e electronic address, p order; a missing or null value is null), in the
-- array's order. The caller's rights are the row policies'.
CREATE OR REPLACE PROCEDURE Email_Uloz_Adresaty(IdEmail bigint, Smazat boolean, Adresati text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF Smazat THEN
        DELETE FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail;
    END IF;
    INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, ID_OSOBY_VAOZX, ID_ORGAN_VAOZX, TYP_ADR_VAOZX,
        DRUH_KOPIE_VAOZX, ID_ELADR_VAOZX, PORADI_VAOZX)
        SELECT IdEmail, r.v->>'a', (r.v->>'o')::bigint, (r.v->>'g')::bigint, r.v->>'t', (r.v->>'d')::smallint,
            (r.v->>'e')::bigint, (r.v->>'p')::integer
        FROM json_array_elements(coalesce(Adresati, '[]')::json) WITH ORDINALITY AS r(v, n)
        ORDER BY r.n;
END $$;
