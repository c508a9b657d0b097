-- Jak se řádky dokladu seskupují při účtování (FORM_GRP_UCT_DOKLA,
-- číselník FORM_GRP_UCT) - pole "Účtovat" v rekapitulaci dokladu; "Z"
-- účtuje každý řádek zvlášť (Zapisy_Zauctovani).

ALTER TABLE TDOKLA ADD COLUMN IF NOT EXISTS FORM_GRP_UCT_DOKLA char(1) DEFAULT 'P';

SELECT Model_Pole('TDOKLA', 'FORM_GRP_UCT_DOKLA', 'Účtovat');

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('FORM_GRP_UCT', 'Účtovat', 'P')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('FORM_GRP_UCT', 'P', 'Souhrnně podle předkontací', 1), ('FORM_GRP_UCT', 'Z', 'Každý řádek zvlášť', 2)
ON CONFLICT DO NOTHING;

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'FORM_GRP_UCT'
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'FORM_GRP_UCT_DOKLA')
  AND f.CISELNIK_SMFLD IS NULL;

-- The journal entries of a posting, row by row for a document posted so.
CREATE OR REPLACE FUNCTION Zapisy_Zauctovani(IdDokla bigint)
RETURNS TABLE (IdDokpu bigint, Text text, Castka numeric, UcetMd text, StredMd text, UcetDal text, StredDal text)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    WITH castky AS (
        SELECT ID_DOKPU_Z_DOKOB AS pu, CASTKA_Z_NM_DOKOB AS c, ID_DOKOB AS r FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_Z_DOKOB IS NOT NULL
        UNION ALL
        SELECT ID_DOKPU_D_DOKOB, CASTKA_D_NM_DOKOB, ID_DOKOB FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_D_DOKOB IS NOT NULL)
    SELECT p.ID_DOKPU, coalesce(nullif(btrim(p.NAZEV_DOKPU), ''), o.NAZEV_OBJCT), round(sum(c.c), 2),
           coalesce(nullif(btrim(p.UCET_MD_DOKPU), ''), nullif(btrim(d.UCET_MD_DOKLA), '')),
           nullif(btrim(p.STRED_MD_DOKPU), ''),
           coalesce(nullif(btrim(p.UCET_DAL_DOKPU), ''), nullif(btrim(d.UCET_DAL_DOKLA), '')),
           nullif(btrim(p.STRED_DAL_DOKPU), '')
        FROM castky c JOIN TDOKPU p ON p.ID_DOKPU = c.pu
        JOIN TDOKLA d ON d.ID_DOKLA = p.ID_DOKLA_DOKPU JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
        GROUP BY p.ID_DOKPU, p.NAZEV_DOKPU, o.NAZEV_OBJCT, p.UCET_MD_DOKPU, p.STRED_MD_DOKPU, p.UCET_DAL_DOKPU,
                 p.STRED_DAL_DOKPU, d.UCET_MD_DOKLA, d.UCET_DAL_DOKLA,
                 CASE WHEN d.FORM_GRP_UCT_DOKLA = 'Z' THEN c.r END
        HAVING round(sum(c.c), 2) <> 0
        ORDER BY p.ID_DOKPU, min(c.r)
$$;
