-- Číselníky elektronických adres: úrovně utajení (UTAJENI_ADR) a výchozí
-- znakové sady pošty (EML_CHARSETS); typ adresy "I" (on-line účet)
-- v číselníku typů.
DO $krok$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'UTAJENI_ADR') THEN
        WITH ciselniky (kod, nazev, dflt) AS (VALUES
            ('UTAJENI_ADR', 'Utajení adresy', 'V'),
            ('EML_CHARSETS', 'Znaková sada pošty', 'XX')),
        komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
        INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('UTAJENI_ADR', 'V', 'Veřejná', 1),
            ('UTAJENI_ADR', 'U', 'Utajená', 2),
            ('EML_CHARSETS', 'XX', 'Neurčeno', 1),
            ('EML_CHARSETS', 'UTF-8', 'Unicode (UTF-8)', 2),
            ('EML_CHARSETS', 'ISO-8859-2', 'Středoevropská (ISO)', 3),
            ('EML_CHARSETS', 'WINDOWS-1250', 'Středoevropská (Windows)', 4);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = 'TYP_ELADR' AND KLIC_CISOB = 'I') THEN
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('TYP_ELADR', 'I', 'On-line účet', 7);
    END IF;
END $krok$;
