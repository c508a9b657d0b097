-- Číselník DIA_EMAIL: jak zásilka nakládá s diakritikou (dialog odeslání).
WITH ciselniky (kod, nazev, dflt) AS (VALUES ('DIA_EMAIL', 'Diakritika zásilky', 'D')),
nove AS (SELECT * FROM ciselniky WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'DIA_EMAIL')),
komponenty AS (SELECT nove.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM nove)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT kod, klic, nazev, poradi FROM (VALUES
    ('DIA_EMAIL', 'D', 'Diakritiku zachovat', 1),
    ('DIA_EMAIL', 'B', 'Vše bez diakritiky', 2),
    ('DIA_EMAIL', 'V', 'Věc bez diakritiky', 3)) AS v (kod, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = v.kod AND KLIC_CISOB = v.klic);
