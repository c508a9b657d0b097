-- Small code lists: their definitions (TSMCIS, objects of class OBSMCI) and
-- entries (TCISOB). The large code lists are tables of their own.

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('TYP_ELADR', 'Typ elektronické adresy', 'E'),
    ('NALEH_VAZBY', 'Naléhavost', '2'),
    ('METODA_PPTSC', 'Metoda výpočtu slevy', 'PCT'),
    ('TMST_FORMAT', 'Formát data a času', 'K'),
    ('SAZBA_DPH', 'Sazba DPH', 'Z'),
    ('MENA', 'Měna', 'CZK'),
    ('STAT', 'Stát', 'CZ'),
    ('JAZYK', 'Jazyk', 'CSY')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('TYP_ELADR', 'E', 'E-mail', 1),
    ('TYP_ELADR', 'D', 'Datová schránka', 2),
    ('TYP_ELADR', 'T', 'Telefon', 3),
    ('TYP_ELADR', 'M', 'Mobilní telefon', 4),
    ('TYP_ELADR', 'F', 'Fax', 5),
    ('TYP_ELADR', 'W', 'Webová stránka', 6),
    ('NALEH_VAZBY', '1', 'Vysoká', 1),
    ('NALEH_VAZBY', '2', 'Běžná', 2),
    ('NALEH_VAZBY', '3', 'Nízká', 3),
    ('METODA_PPTSC', 'PCT', 'Procento z ceny', 1),
    ('METODA_PPTSC', 'CAS', 'Pevná částka', 2),
    ('METODA_PPTSC', 'SPM', 'Sleva z množství - procento', 3),
    ('METODA_PPTSC', 'SPF', 'Sleva z množství - procento za fakturu', 4),
    ('METODA_PPTSC', 'SAM', 'Sleva z množství - částka', 5),
    ('METODA_PPTSC', 'SAF', 'Sleva z množství - částka za fakturu', 6),
    ('TMST_FORMAT', 'K', 'dd.mm.yy hh:nn (krátký)', 1),
    ('TMST_FORMAT', 'D', 'dd.mm.yyyy hh:nn:ss (dlouhý)', 2),
    ('TMST_FORMAT', 'S', 'd.m. hh:nn (bez roku)', 3),
    ('SAZBA_DPH', 'Z', 'Základní sazba', 1),
    ('SAZBA_DPH', 'S', 'Snížená sazba', 2),
    ('SAZBA_DPH', 'N', 'Nulová sazba', 3),
    ('MENA', 'CZK', 'Česká koruna', 1),
    ('MENA', 'EUR', 'Euro', 2),
    ('MENA', 'USD', 'Americký dolar', 3),
    ('STAT', 'CZ', 'Česká republika', 1),
    ('STAT', 'SK', 'Slovensko', 2),
    ('STAT', 'DE', 'Německo', 3),
    ('STAT', 'AT', 'Rakousko', 4),
    ('STAT', 'PL', 'Polsko', 5),
    ('JAZYK', 'CSY', 'Čeština', 1),
    ('JAZYK', 'ENU', 'Angličtina', 2),
    ('JAZYK', 'DEU', 'Němčina', 3);
