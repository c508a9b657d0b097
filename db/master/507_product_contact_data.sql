-- The fields of a contact's own data of a product, and of a customer who
-- buys only by his price lists.
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPROCI', 'BAR_CODE_PROCI', 'Čárový kód'),
    ('TPROCI', 'NAZEV_PROCI', 'Název'),
    ('TPROCI', 'TERMIN_PROCI', 'Termín dod.'),
    ('TPROCI', 'MIN_ODBER_PROCI', 'Min.odběr'),
    ('TPROCI', 'MER_JED_PROCI', 'M.j.'),
    ('TPROCI', 'BALENI_PROCI', 'Balení'),
    ('TSUBJC', 'PROD_JEN_CENIKEM_SUBJC', 'Prodej jen ceníkem')) AS x(tabulka, sloupec, nazev);
