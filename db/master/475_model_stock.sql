-- The system model of the stock ledger (db/lumravia/475) and the code list
-- of the warehouses' valuation methods.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TSKPOH', 'Skladové pohyby'),
    ('TSKOBR', 'Skladové obraty')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSKPOH', 'ID_SKPOH', 'Skladový pohyb'),
    ('TSKPOH', 'ID_VASKL_SKPOH', 'Skladová karta'),
    ('TSKPOH', 'ID_DOKOB_SKPOH', 'Řádek dokladu'),
    ('TSKPOH', 'DT_VYSTAVENO_SKPOH', 'Datum'),
    ('TSKPOH', 'IDI_DUCOB_SKPOH', 'Dílčí období'),
    ('TSKPOH', 'MNOZ_PRIJ_SKPOH', 'Přijaté množství'),
    ('TSKPOH', 'MNOZ_VYD_SKPOH', 'Vydané množství'),
    ('TSKPOH', 'CENA_PRIJ_SKPOH', 'Cena příjmu'),
    ('TSKPOH', 'CENA_VYD_SKPOH', 'Cena výdeje'),
    ('TSKPOH', 'DT_ZAPIS_SKPOH', 'Zapsáno'),
    ('TSKOBR', 'ID_VASKL_SKOBR', 'Skladová karta'),
    ('TSKOBR', 'IDI_DUCOB_SKOBR', 'Dílčí období'),
    ('TSKOBR', 'POC_OPER_SKOBR', 'Počáteční množství'),
    ('TSKOBR', 'OMD_OPER_SKOBR', 'Přijaté množství'),
    ('TSKOBR', 'ODAL_OPER_SKOBR', 'Vydané množství'),
    ('TSKOBR', 'POC_NM_SKOBR', 'Počáteční hodnota'),
    ('TSKOBR', 'OMD_NM_SKOBR', 'Hodnota příjmů'),
    ('TSKOBR', 'ODAL_NM_SKOBR', 'Hodnota výdejů'),
    ('TSKOBR', 'CENA_JEDN_SKOBR', 'Jednotková cena'),
    ('TSLSKL', 'POVOL_MINUS_SLSKL', 'Povolit mínus stav')) AS x(tabulka, sloupec, nazev);

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('METODA_OCENENI', 'Metoda ocenění zásob', 'P')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('METODA_OCENENI', 'P', 'Vážený aritmetický průměr', 1);
