-- Marketingové akce (třída OBPCMA, tabulka TMARKA) s typy propojení na
-- kontakty (133), produkty (134) a dokumenty (135).

-- Marketing actions (OBPCMA): a process whose products, documents and
-- contacts (relation 133) are linked to it.
CREATE TABLE IF NOT EXISTS TMARKA (
    ID_MARKA bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tmarka', 'id_marka') WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policies
    WHERE schemaname = current_schema() AND tablename = 'tmarka');

-- Marketing actions with the contacts they address (133), the products
-- (134) and documents (135) they concern.
DO $$
BEGIN
    PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBPCMA'), 479),
                        'OBPCMA', 'OBPC', 'Marketingová akce', 'TMARKA', 66);
    UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Marketingové akce', ROD_SMTRI = '1', CAN_CREATE_SMTRI = true
    WHERE KOD_TRIDY_SMTRI = 'OBPCMA';
END $$;
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (133, 'MAKO', 'Kontakt marketingové akce', 'Marketingová akce', 'Kontakt', 'OBPCMA', 'OBSU', false, false, NULL),
    (134, 'MAPD', 'Produkt marketingové akce', 'Marketingová akce', 'Produkt', 'OBPCMA', 'OBPD', false, false, NULL),
    (135, 'MADM', 'Dokument marketingové akce', 'Marketingová akce', 'Dokument', 'OBPCMA', 'OBDM', false, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;
SELECT Model_Entita('TMARKA', 'Marketingové akce');
SELECT Model_Pole('TMARKA', 'ID_MARKA', 'Marketingová akce');

-- The class's own table, as the fresh install marks it, and its references.
UPDATE TSMENT SET TYP_SMENT = 'DT' WHERE ID_SMENT = Dej_Id_Entity('TMARKA');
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tmarka')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
