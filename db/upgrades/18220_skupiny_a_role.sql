-- Skupiny uživatelů a role uživatelů mají vlastní tabulky pod svou třídou:
-- TGROUP (pod subjektem) a TSMROU (pod komponentou modelu), řádky
-- dosavadních skupin a rolí doplněné, s jejich modelem; číselník stavů
-- úkolu STAV_UKOLU.

CREATE TABLE IF NOT EXISTS TGROUP (
    ID_GROUP bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS TSMROU (
    ID_SMROU bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Objektovou_Tabulku('tgroup', 'id_group')
    WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policies p WHERE p.schemaname = current_schema()
                      AND p.tablename = 'tgroup');
SELECT Chran_Spravcovskou_Tabulku('tsmrou', 'Je_Top_Admin() OR Je_Vyvojar()')
    WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policies p WHERE p.schemaname = current_schema()
                      AND p.tablename = 'tsmrou');

UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka FROM (VALUES ('OBSUGR', 'TGROUP'), ('OBSMRU', 'TSMROU')) AS t(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = t.kod AND TABULKA_SMTRI IS NULL;
SELECT Model_Entita(t, n) FROM (VALUES ('TGROUP', 'Skupiny uživatelů'), ('TSMROU', 'Role uživatelů')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES ('TGROUP', 'ID_GROUP', 'Skupina'), ('TSMROU', 'ID_SMROU', 'Role')) AS x(t, c, l);

UPDATE TSMENT SET TYP_SMENT = 'DT' WHERE ID_SMENT IN (Dej_Id_Entity('TGROUP'), Dej_Id_Entity('TSMROU'));
-- The references of the new tables, as the model declares every one.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname IN ('tgroup', 'tsmrou')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

INSERT INTO TGROUP (ID_GROUP) SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' ON CONFLICT DO NOTHING;
INSERT INTO TSMROU (ID_SMROU) SELECT o.ID_OBJCT FROM TOBJCT o JOIN TSMKOM k ON k.ID_SMKOM = o.ID_OBJCT
    WHERE o.TRIDA_OBJCT = 'OBSMRU' ON CONFLICT DO NOTHING;

-- The states of a task by its task relation (Dej_Stav_Vazby_Ukolove).
WITH ciselniky (kod, nazev, dflt) AS (VALUES ('STAV_UKOLU', 'Stav úkolu', 'P')),
nove AS (SELECT * FROM ciselniky WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'STAV_UKOLU')),
komponenty AS (SELECT nove.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM nove)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT kod, klic, nazev, poradi FROM (VALUES
    ('STAV_UKOLU', 'N', 'Řešitel o něm ještě neví', 1),
    ('STAV_UKOLU', 'A', 'Čeká na přijetí', 2),
    ('STAV_UKOLU', 'P', 'V řešení', 3),
    ('STAV_UKOLU', 'S', 'Splněný', 4),
    ('STAV_UKOLU', 'O', 'Odmítnutý', 5),
    ('STAV_UKOLU', 'E', 'Bez řešitele', 6)) AS v (kod, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = v.kod AND KLIC_CISOB = v.klic);
