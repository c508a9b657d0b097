-- Informace o informačním systému organizace (CF_*_ORGAN) a šablona, kterou
-- se kontaktu odesílá vydaná faktura (ID_SABLO_ODES_FAKT_SUBJC,
-- Dej_Id_Sabl_Odes_Fakt_Kontaktu, s odkazem v modelu) a činnost Analýza zisku
-- zákazníka.

ALTER TABLE TORGAN ADD COLUMN IF NOT EXISTS CF_POD_UC_ORGAN boolean,
    ADD COLUMN IF NOT EXISTS CF_CELKEM_ZAM_ORGAN integer,
    ADD COLUMN IF NOT EXISTS CF_CELKEM_ZAM_ADM_ORGAN integer,
    ADD COLUMN IF NOT EXISTS CF_CELKEM_PC_ORGAN integer,
    ADD COLUMN IF NOT EXISTS CF_IT_MANAGER_ORGAN varchar(100),
    ADD COLUMN IF NOT EXISTS CF_NAZEV_EIS_ORGAN varchar(100),
    ADD COLUMN IF NOT EXISTS CF_CENA_LIC_EIS_ORGAN numeric(15, 2),
    ADD COLUMN IF NOT EXISTS CF_CENA_PAUSAL_EIS_ORGAN numeric(15, 2),
    ADD COLUMN IF NOT EXISTS CF_POZNAMKA_ORGAN text;
ALTER TABLE TSUBJC ADD COLUMN IF NOT EXISTS ID_SABLO_ODES_FAKT_SUBJC bigint REFERENCES TSABLO ON DELETE SET NULL;

CREATE OR REPLACE FUNCTION Dej_Id_Sabl_Odes_Fakt_Kontaktu(IdSubjc bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_SABLO_ODES_FAKT_SUBJC FROM TSUBJC WHERE ID_SUBJC = IdSubjc),
                    (SELECT m.ID_SABLO_ODES_FAKT_SUBJC FROM TORJED j JOIN TSUBJC m ON m.ID_SUBJC = j.ID_ORGAN_ORJED
                     WHERE j.ID_ORJED = IdSubjc))
$$;

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TORGAN', 'CF_POD_UC_ORGAN', 'Podvojné účetnictví'), ('TORGAN', 'CF_CELKEM_ZAM_ORGAN', 'Počet zaměstnanců celkem'),
    ('TORGAN', 'CF_CELKEM_ZAM_ADM_ORGAN', 'Počet zaměstnanců v administrativě'),
    ('TORGAN', 'CF_CELKEM_PC_ORGAN', 'Počet PC'), ('TORGAN', 'CF_IT_MANAGER_ORGAN', 'IT manager'),
    ('TORGAN', 'CF_NAZEV_EIS_ORGAN', 'EIS-název'), ('TORGAN', 'CF_CENA_LIC_EIS_ORGAN', 'Celková cena licence'),
    ('TORGAN', 'CF_CENA_PAUSAL_EIS_ORGAN', 'Měsíční platby za SW pro IS'),
    ('TORGAN', 'CF_POZNAMKA_ORGAN', 'Poznámka k IS'),
    ('TSUBJC', 'ID_SABLO_ODES_FAKT_SUBJC', 'Šablona odeslání vydané faktury')
) AS x(t, c, l);

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT 'OBSU', 'ANALYZA_ZISKU', 'Analýza zisku zákazníka', false, 4
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBSU' AND KOD_CINNOSTI_TRCIN = 'ANALYZA_ZISKU');

-- The new column's reference as the model declares every one.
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
  AND c.conname = 'tsubjc_id_sablo_odes_fakt_subjc_fkey'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
