-- Číselníky konfigurátoru kódu produktu: barvy (BARVY) a tvary sekcí 1 a 2 (S1_KOD_PROD, S2_KOD_PROD).

-- The configurator's colours and its two shape sections, whose shapes are the
-- installation's own entries.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('S1_KOD_PROD', 'Tvary OEM výrobků (Sekce 1)', NULL),
    ('S2_KOD_PROD', 'Tvary AFM výrobků (Sekce 2)', NULL),
    ('BARVY', 'Barvy', NULL)),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT 'BARVY', x.klic, x.nazev, x.poradi FROM (VALUES
    ('C', 'Černá', 1), ('A', 'Antracitová', 2), ('S', 'Šedá', 3), ('B', 'Béžová', 4), ('H', 'Hnědá', 5),
    ('M', 'Modrá', 6), ('R', 'Červená', 7), ('Z', 'Zelená', 8), ('W', 'Bílá', 9)) AS x(klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB c WHERE c.KOD_SMCIS_CISOB = 'BARVY' AND c.KLIC_CISOB = x.klic);
