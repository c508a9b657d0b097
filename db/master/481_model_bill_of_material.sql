-- The bill of material of a manufactured product and the weight of a stock
-- product.
SELECT Model_Entita('TPRKUS', 'Kusovník výrobku');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRSKA', 'HMOTNOST_PRSKA', 'Hmotnost jednotky'),
    ('TPRODU', 'TS_CENA_PREDP_NAK_PRODU', 'Změna předpokládané ceny'),
    ('TPRKUS', 'ID_PRODU_PRKUS', 'Výrobek'), ('TPRKUS', 'ID_POLOZ_PRODU_PRKUS', 'Komponenta'),
    ('TPRKUS', 'MNOZ_PRKUS', 'Množství'), ('TPRKUS', 'DAVKA_PRKUS', 'Dávka'),
    ('TPRKUS', 'PORADI_PRKUS', 'Pořadí'), ('TPRKUS', 'MER_JED_PRKUS', 'M.j. zadání'),
    ('TPRKUS', 'CENA_ZAV_PRKUS', 'Cena pro závaznou kalkulaci'),
    ('TPRKUS', 'CENA_PRAC_PRKUS', 'Cena pro pracovní kalkulaci'),
    ('TPRKUS', 'TS_ZAV_PRKUS', 'Zápis ceny pro závaznou kalkulaci'),
    ('TPRKUS', 'TS_PRAC_PRKUS', 'Zápis ceny pro pracovní kalkulaci')) AS x(tabulka, sloupec, nazev);

-- Calculation methods and a product's production calculation; the method
-- that sums the bill.
SELECT Model_Entita('TPRKAV', 'Kalkulační metody');
SELECT Model_Entita('TPRVYR', 'Kalkulace výrobku');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRKAV', 'IDI_PRKAV', 'Kalkulační metoda'),
    ('TPRKAV', 'NAZEV_PRKAV', 'Název metody'),
    ('TPRKAV', 'ENABLED_PRKAV', 'Povolena'),
    ('TPRKAV', 'SQL_NAME_PRKAV', 'Procedura metody'),
    ('TPRVYR', 'ID_PRVYR', 'Výrobek'),
    ('TPRVYR', 'IDI_PRKAV_PRVYR', 'Kalkulační metoda'),
    ('TPRVYR', 'ZAV_MATER_CELK_PRVYR', 'Závazná: materiál celkem'),
    ('TPRVYR', 'ZAV_MATER_SUM_PRVYR', 'Závazná: materiál součet položek'),
    ('TPRVYR', 'ZAV_MATER_OST_PRVYR', 'Závazná: materiál další'),
    ('TPRVYR', 'ZAV_MATER_SAZBA_PRVYR', 'Závazná: materiál sazba'),
    ('TPRVYR', 'ZAV_ENERGIE_CELK_PRVYR', 'Závazná: energie celkem'),
    ('TPRVYR', 'ZAV_ENERGIE_SUM_PRVYR', 'Závazná: energie součet položek'),
    ('TPRVYR', 'ZAV_ZPRACOV_CELK_PRVYR', 'Závazná: zpracování celkem'),
    ('TPRVYR', 'ZAV_ZPRACOV_SUM_PRVYR', 'Závazná: zpracování součet položek'),
    ('TPRVYR', 'ZAV_ZPRACOV_OST_PRVYR', 'Závazná: zpracování další'),
    ('TPRVYR', 'ZAV_ZPRACOV_SAZBA_PRVYR', 'Závazná: zpracování sazba'),
    ('TPRVYR', 'ZAV_OSTPRIM_CELK_PRVYR', 'Závazná: ostatní přímé celkem'),
    ('TPRVYR', 'ZAV_OSTPRIM_SUM_PRVYR', 'Závazná: ostatní přímé součet položek'),
    ('TPRVYR', 'ZAV_VYMET_CELK_PRVYR', 'Závazná: výmět celkem'),
    ('TPRVYR', 'ZAV_VYMET_SAZBA_PRVYR', 'Závazná: výmět sazba'),
    ('TPRVYR', 'ZAV_SPREZ_CELK_PRVYR', 'Závazná: správní režie celkem'),
    ('TPRVYR', 'ZAV_SPREZ_SAZBA_PRVYR', 'Závazná: správní režie sazba'),
    ('TPRVYR', 'ZAV_REALIZ_CELK_PRVYR', 'Závazná: realizace celkem'),
    ('TPRVYR', 'ZAV_REALIZ_SAZBA_PRVYR', 'Závazná: realizace sazba'),
    ('TPRVYR', 'ZAV_KALK_PAR1_PRVYR', 'Závazná: parametr 1'),
    ('TPRVYR', 'ZAV_KALK_PAR2_PRVYR', 'Závazná: parametr 2'),
    ('TPRVYR', 'ZAV_KALK_PAR3_PRVYR', 'Závazná: parametr 3'),
    ('TPRVYR', 'ZAV_KALK_VALID_PRVYR', 'Závazná: konzistentní'),
    ('TPRVYR', 'ZAV_KALK_DATE_PRVYR', 'Závazná: vygenerováno'),
    ('TPRVYR', 'PRAC_MATER_CELK_PRVYR', 'Pracovní: materiál celkem'),
    ('TPRVYR', 'PRAC_MATER_SUM_PRVYR', 'Pracovní: materiál součet položek'),
    ('TPRVYR', 'PRAC_MATER_OST_PRVYR', 'Pracovní: materiál další'),
    ('TPRVYR', 'PRAC_MATER_SAZBA_PRVYR', 'Pracovní: materiál sazba'),
    ('TPRVYR', 'PRAC_ENERGIE_CELK_PRVYR', 'Pracovní: energie celkem'),
    ('TPRVYR', 'PRAC_ENERGIE_SUM_PRVYR', 'Pracovní: energie součet položek'),
    ('TPRVYR', 'PRAC_ZPRACOV_CELK_PRVYR', 'Pracovní: zpracování celkem'),
    ('TPRVYR', 'PRAC_ZPRACOV_SUM_PRVYR', 'Pracovní: zpracování součet položek'),
    ('TPRVYR', 'PRAC_ZPRACOV_OST_PRVYR', 'Pracovní: zpracování další'),
    ('TPRVYR', 'PRAC_ZPRACOV_SAZBA_PRVYR', 'Pracovní: zpracování sazba'),
    ('TPRVYR', 'PRAC_OSTPRIM_CELK_PRVYR', 'Pracovní: ostatní přímé celkem'),
    ('TPRVYR', 'PRAC_OSTPRIM_SUM_PRVYR', 'Pracovní: ostatní přímé součet položek'),
    ('TPRVYR', 'PRAC_VYMET_CELK_PRVYR', 'Pracovní: výmět celkem'),
    ('TPRVYR', 'PRAC_VYMET_SAZBA_PRVYR', 'Pracovní: výmět sazba'),
    ('TPRVYR', 'PRAC_SPREZ_CELK_PRVYR', 'Pracovní: správní režie celkem'),
    ('TPRVYR', 'PRAC_SPREZ_SAZBA_PRVYR', 'Pracovní: správní režie sazba'),
    ('TPRVYR', 'PRAC_REALIZ_CELK_PRVYR', 'Pracovní: realizace celkem'),
    ('TPRVYR', 'PRAC_REALIZ_SAZBA_PRVYR', 'Pracovní: realizace sazba'),
    ('TPRVYR', 'PRAC_KALK_PAR1_PRVYR', 'Pracovní: parametr 1'),
    ('TPRVYR', 'PRAC_KALK_PAR2_PRVYR', 'Pracovní: parametr 2'),
    ('TPRVYR', 'PRAC_KALK_PAR3_PRVYR', 'Pracovní: parametr 3'),
    ('TPRVYR', 'PRAC_KALK_VALID_PRVYR', 'Pracovní: konzistentní'),
    ('TPRVYR', 'PRAC_KALK_DATE_PRVYR', 'Pracovní: vygenerováno')) AS x(tabulka, sloupec, nazev);
INSERT INTO TPRKAV (IDI_PRKAV, NAZEV_PRKAV, ENABLED_PRKAV, SQL_NAME_PRKAV)
VALUES (1, 'Součet kusovníku', true, 'Kalk_Soucet_Kusovniku') ON CONFLICT (IDI_PRKAV) DO NOTHING;
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES ('OBPDSKHMVY', 'RESET_KALK', 'Přepočet kalkulace', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The product-code configurator's catalogue.
SELECT Model_Entita('TPRKON', 'Katalog konfigurátoru kódu produktu');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRKON', 'DRUH_PRKON', 'Druh položky'), ('TPRKON', 'OBLAST_PRKON', 'Oblast výroby'),
    ('TPRKON', 'KOD_PRKON', 'Kód'), ('TPRKON', 'TEXT_PRKON', 'Text'),
    ('TPRKON', 'PARAM_PRKON', 'Parametr'), ('TPRKON', 'PORADI_PRKON', 'Pořadí')) AS x(tabulka, sloupec, nazev);

-- The configurator's code lists: the colours of a code (position 6) and the
-- two shape sections, whose shapes are the installation's own entries.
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

-- The stock box and the product's picture.
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRSKA', 'MINIMUM_PRSKA', 'Minimum'), ('TPRSKA', 'OPTIMUM_PRSKA', 'Optimum'),
    ('TPRSKA', 'MAXIMUM_PRSKA', 'Maximum'),
    ('TPRSKA', 'KALK_OST_NAKL_PORIZ_PRSKA', 'Další kalk. náklady pořízení na m.j.'),
    ('TPRSKA', 'KALK_OST_NAKL_EXPED_PRSKA', 'Další kalk. náklady expedice na m.j.'),
    ('TPRSKA', 'UMISTENI_PRSKA', 'Umístění'),
    ('TPRODU', 'IMAGE_PRODU', 'Obrázek')) AS x(tabulka, sloupec, nazev);
-- The product picture's activities, so that their rights can be granted.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPD', 'IMPORT_IMAGE_PRODU', 'Vložit obrázek', false, 2),
    ('OBPD', 'EDIT_IMAGE_PRODU', 'Editovat obrázek', false, 3)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
