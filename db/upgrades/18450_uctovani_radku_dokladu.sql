-- Jak se řádky dokladu seskupují při účtování (FORM_GRP_UCT_DOKLA,
-- číselník FORM_GRP_UCT) - pole "Účtovat" v rekapitulaci dokladu.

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
