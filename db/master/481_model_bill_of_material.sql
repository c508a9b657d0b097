-- The bill of material of a manufactured product and the weight of a stock
-- product.
SELECT Model_Entita('TPRKUS', 'Kusovník výrobku');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRSKA', 'HMOTNOST_PRSKA', 'Hmotnost jednotky'),
    ('TPRKUS', 'ID_PRODU_PRKUS', 'Výrobek'), ('TPRKUS', 'ID_POLOZ_PRODU_PRKUS', 'Komponenta'),
    ('TPRKUS', 'MNOZ_PRKUS', 'Množství'), ('TPRKUS', 'DAVKA_PRKUS', 'Dávka'),
    ('TPRKUS', 'PORADI_PRKUS', 'Pořadí'), ('TPRKUS', 'MER_JED_PRKUS', 'M.j. zadání'),
    ('TPRKUS', 'CENA_ZAV_PRKUS', 'Cena pro závaznou kalkulaci'),
    ('TPRKUS', 'CENA_PRAC_PRKUS', 'Cena pro pracovní kalkulaci'),
    ('TPRKUS', 'TS_ZAV_PRKUS', 'Zápis ceny pro závaznou kalkulaci'),
    ('TPRKUS', 'TS_PRAC_PRKUS', 'Zápis ceny pro pracovní kalkulaci')) AS x(tabulka, sloupec, nazev);
