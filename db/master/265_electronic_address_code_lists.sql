-- The code lists of electronic addresses beside their types: the secrecy
-- levels and the default character sets of mail for an address; and the
-- on-line account among the types.

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('UTAJENI_ADR', 'Utajení adresy', 'V'),
    ('EML_CHARSETS', 'Znaková sada pošty', 'XX')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('TYP_ELADR', 'I', 'On-line účet', 7),
    ('UTAJENI_ADR', 'V', 'Veřejná', 1),
    ('UTAJENI_ADR', 'U', 'Utajená', 2),
    ('EML_CHARSETS', 'XX', 'Neurčeno', 1),
    ('EML_CHARSETS', 'UTF-8', 'Unicode (UTF-8)', 2),
    ('EML_CHARSETS', 'ISO-8859-2', 'Středoevropská (ISO)', 3),
    ('EML_CHARSETS', 'WINDOWS-1250', 'Středoevropská (Windows)', 4),
    ('EML_CHARSETS', 'ISO-8859-1', 'Západoevropská (ISO)', 5),
    ('EML_CHARSETS', 'WINDOWS-1252', 'Západoevropská (Windows)', 6),
    ('EML_CHARSETS', 'WINDOWS-1251', 'Cyrilice (Windows)', 7),
    ('EML_CHARSETS', 'KOI8-R', 'Cyrilice (KOI8-R)', 8),
    ('EML_CHARSETS', 'ISO-8859-5', 'Cyrilice (ISO)', 9);

-- How a mail's accents travel: kept, dropped everywhere, or dropped from the
-- subject only.
WITH ciselniky (kod, nazev, dflt) AS (VALUES ('DIA_EMAIL', 'Diakritika zásilky', 'D')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DIA_EMAIL', 'D', 'Diakritiku zachovat', 1),
    ('DIA_EMAIL', 'B', 'Vše bez diakritiky', 2),
    ('DIA_EMAIL', 'V', 'Věc bez diakritiky', 3);
