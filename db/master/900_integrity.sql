-- The references that the model declares: every foreign key of a table
-- that has an entity, so that the integrity check and the analysis of a
-- violated reference know them by the server's constraint name. A table
-- of a class is a data-class table.

SELECT Model_Entita('TSMREI', 'Referenční integrity');

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSMENT', 'RECCOUNT_SMENT', 'Počet záznamů před'),
    ('TSMENT', 'RECCOUNT_END_SMENT', 'Počet záznamů po'), ('TSMENT', 'VC_COUNT_SMENT', 'Porušené integrity'),
    ('TSMREI', 'ID_SMREI', 'ID integrity'), ('TSMREI', 'ID_ENT_SMREI', 'Entita'), ('TSMREI', 'NAZEV_SMREI', 'Název'),
    ('TSMREI', 'MISTNI_SMREI', 'Místní sloupce'), ('TSMREI', 'DOTABULKY_SMREI', 'Vzdálená tabulka'),
    ('TSMREI', 'VZDALENY_SMREI', 'Vzdálené sloupce'), ('TSMREI', 'AKCE_ZMENA_SMREI', 'Při změně'),
    ('TSMREI', 'AKCE_RUSENI_SMREI', 'Při zrušení'), ('TSMREI', 'SQL_SELECT_SMREI', 'Identifikační select'),
    ('TSMREI', 'EXCODE_EXCPT_SMREI', 'Kód hlášení')
) AS x(t, c, l);

UPDATE TSMENT e SET TYP_SMENT = 'DT'
FROM TSMKOM k
WHERE k.ID_SMKOM = e.ID_SMENT AND k.NAZEV_TECH_SMKOM IN (SELECT upper(TABULKA_SMTRI) FROM TSMTRI WHERE TABULKA_SMTRI IS NOT NULL);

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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
