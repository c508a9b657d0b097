-- Druhy a skupiny složek mzdy (TCISDM, TCISSK) pro výskyty účtu
-- v podrobnostech účtu.

-- The groups of payroll components (TCISSK) and the components themselves
-- (TCISDM), each valid from one payroll period to another; a component
-- posts the employee's part and the employer's part to its accounts.
CREATE TABLE IF NOT EXISTS TCISSK (
    KOD_CISSK varchar(6) NOT NULL,
    NAZEV_CISSK varchar(60) NOT NULL,
    PORADI_CISSK integer NOT NULL DEFAULT 0,
    -- The payroll phase the group is computed in ("PZ" entered items).
    FAZE_CISSK varchar(2) NOT NULL DEFAULT 'PZ',
    -- Whether its items carry working time ("N" none).
    CAS_PRACE_CISSK char(1) NOT NULL DEFAULT 'A' CHECK (CAS_PRACE_CISSK IN ('A', 'N')),
    OD_NRM_MZOBD_CISSK integer NOT NULL DEFAULT 0,
    DO_NRM_MZOBD_CISSK integer NOT NULL DEFAULT 220012,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_CISSK PRIMARY KEY (KOD_CISSK)
);

CREATE TABLE IF NOT EXISTS TCISDM (
    KOD_CISDM varchar(6) NOT NULL,
    NAZEV_CISDM varchar(60) NOT NULL,
    KOD_CISSK_CISDM varchar(6) NOT NULL REFERENCES TCISSK,
    UCET_ZAM_CISDM varchar(10),
    UCET_POD_CISDM varchar(10),
    OD_NRM_MZOBD_CISDM integer NOT NULL DEFAULT 0,
    DO_NRM_MZOBD_CISDM integer NOT NULL DEFAULT 220012,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_CISDM PRIMARY KEY (KOD_CISDM)
);
CREATE INDEX IF NOT EXISTS IDX_CISSK_CISDM ON TCISDM (KOD_CISSK_CISDM);

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tcissk' AND schemaname = current_schema()) THEN
        PERFORM Chran_Spravcovskou_Tabulku('tcissk', 'Je_Admin_Uctu()');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tcisdm' AND schemaname = current_schema()) THEN
        PERFORM Chran_Spravcovskou_Tabulku('tcisdm', 'Je_Admin_Uctu()');
    END IF;
END $$;

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TCISSK', 'Skupiny složek mzdy'), ('TCISDM', 'Druhy složek mzdy')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TCISSK', 'KOD_CISSK', 'Skupina'), ('TCISSK', 'NAZEV_CISSK', 'Název skupiny'),
    ('TCISSK', 'PORADI_CISSK', 'Pořadí'), ('TCISSK', 'FAZE_CISSK', 'Fáze'),
    ('TCISSK', 'CAS_PRACE_CISSK', 'Pracovní čas'), ('TCISSK', 'OD_NRM_MZOBD_CISSK', 'Platí od období'),
    ('TCISSK', 'DO_NRM_MZOBD_CISSK', 'Platí do období'), ('TCISDM', 'KOD_CISDM', 'Druh složky'),
    ('TCISDM', 'NAZEV_CISDM', 'Název složky'), ('TCISDM', 'KOD_CISSK_CISDM', 'Skupina'),
    ('TCISDM', 'UCET_ZAM_CISDM', 'Účet zaměstnance'), ('TCISDM', 'UCET_POD_CISDM', 'Účet podniku'),
    ('TCISDM', 'OD_NRM_MZOBD_CISDM', 'Platí od období'),
    ('TCISDM', 'DO_NRM_MZOBD_CISDM', 'Platí do období')) AS x(tabulka, sloupec, nazev);

-- The component's reference to its group, as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tcisdm'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
