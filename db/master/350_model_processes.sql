-- The system model of the process properties' table of db/lumravia/350.

SELECT Model_Entita('TTRCIN', 'Činnosti tříd');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TTRCIN', 'ID_TRCIN', 'Činnost třídy'),
    ('TTRCIN', 'KOD_TRIDY_TRCIN', 'Kód třídy'),
    ('TTRCIN', 'KOD_CINNOSTI_TRCIN', 'Kód činnosti'),
    ('TTRCIN', 'NAZEV_TRCIN', 'Název'),
    ('TTRCIN', 'PROC_VLASTNOST_TRCIN', 'Procesní vlastnost')) AS x(tabulka, sloupec, nazev);
