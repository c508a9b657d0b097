-- The system model of the tables of db/lumravia/280.

SELECT Model_Entita('TUCSOU', 'Účetní souvztažnosti');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TUCSOU', 'ID_UCSOU', 'Souvztažnost'),
    ('TUCSOU', 'NAZEV_UCSOU', 'Název'),
    ('TUCSOU', 'UC_MD_UCSOU', 'Účet MD'),
    ('TUCSOU', 'UC_DAL_UCSOU', 'Účet Dal')) AS x(tabulka, sloupec, nazev);
