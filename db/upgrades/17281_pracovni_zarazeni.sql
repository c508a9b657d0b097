-- Pracovní zařazení osob v organizacích (TVAOPX): pozice, útvar a období
-- v rámci vazby typu 141 nebo 213, zapisuje je, kdo smí měnit vazbu.
CREATE TABLE IF NOT EXISTS TVAOPX (
    ID_VAZBY_VAOPX bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    -- 0 (the default) takes the next number of the relation.
    PORADI_VAOPX integer NOT NULL DEFAULT 0,
    POZICE_VAOPX varchar(100) NOT NULL,
    UTVAR_VAOPX varchar(100),
    OD_VAOPX date,
    DO_VAOPX date,
    POZNAMKA_VAOPX varchar(254),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_VAZBY_VAOPX, PORADI_VAOPX)
);
-- A position belongs to a person's relation to an organisation only, has
-- a name and does not end before it begins; the messages say which.
CREATE OR REPLACE FUNCTION Trg_Vaopx_Kontrola() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = NEW.ID_VAZBY_VAOPX AND ID_ROLES_VAZBY IN (141, 213)) THEN
        RAISE EXCEPTION 'Pracovní zařazení má jen propojení typu "Zaměstnanec organizace" a "Kontaktní osoba".'
            USING ERRCODE = '22023';
    END IF;
    IF coalesce(btrim(NEW.POZICE_VAOPX), '') = '' THEN
        RAISE EXCEPTION 'Pracovní zařazení musí mít vyplněnou pozici.' USING ERRCODE = '22023';
    END IF;
    IF NEW.DO_VAOPX < NEW.OD_VAOPX THEN
        RAISE EXCEPTION 'Pracovní zařazení nemůže skončit (%) dříve, než začalo (%).',
            to_char(NEW.DO_VAOPX, 'DD.MM.YYYY'), to_char(NEW.OD_VAOPX, 'DD.MM.YYYY') USING ERRCODE = '22023';
    END IF;
    NEW.POZICE_VAOPX := btrim(NEW.POZICE_VAOPX);
    IF TG_OP = 'INSERT' AND coalesce(NEW.PORADI_VAOPX, 0) = 0 THEN
        NEW.PORADI_VAOPX := coalesce((SELECT max(abs(PORADI_VAOPX)) FROM TVAOPX
                                      WHERE ID_VAZBY_VAOPX = NEW.ID_VAZBY_VAOPX), 0) + 1;
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_VAOPX_KONTROLA ON TVAOPX;
CREATE TRIGGER TRG_VAOPX_KONTROLA BEFORE INSERT OR UPDATE ON TVAOPX FOR EACH ROW EXECUTE FUNCTION Trg_Vaopx_Kontrola();

-- The positions of a relation that have not ended, for the lists of a
-- contact's persons.
CREATE OR REPLACE FUNCTION Dej_Prac_Zaraz_AsString(IdVazby bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(POZICE_VAOPX, ', ' ORDER BY PORADI_VAOPX) FROM TVAOPX
    WHERE ID_VAZBY_VAOPX = IdVazby AND (DO_VAOPX IS NULL OR DO_VAOPX >= current_date)
$$;
-- The place of work of a person's membership of an organisation.
CREATE OR REPLACE FUNCTION Dej_Pracoviste_AsString(IdVazby bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT PRACOVISTE_VAOPO FROM TVAOPO WHERE ID_VAOPO = IdVazby
$$;

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class WHERE relname = 'tvaopx' AND relrowsecurity
                   AND relnamespace = current_schema()::regnamespace) THEN
        PERFORM Chran_Vazebni_Tabulku('tvaopx', 'id_vazby_vaopx');
    END IF;
END $$;

SELECT Model_Entita('TVAOPX', 'Pracovní zařazení osob v organizacích');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAOPX', 'ID_VAZBY_VAOPX', 'Vazba'), ('TVAOPX', 'PORADI_VAOPX', 'Pořadí'),
    ('TVAOPX', 'POZICE_VAOPX', 'Pracovní pozice'), ('TVAOPX', 'UTVAR_VAOPX', 'Útvar'),
    ('TVAOPX', 'OD_VAOPX', 'Od'), ('TVAOPX', 'DO_VAOPX', 'Do'),
    ('TVAOPX', 'POZNAMKA_VAOPX', 'Poznámka')) AS x(tabulka, sloupec, nazev);
-- The reference of the positions, as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       -- The rows that hold the key; a data-class table is asked by its objects instead.
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tvaopx'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
