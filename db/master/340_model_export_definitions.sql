-- The system model of the export definitions (db/lumravia/340).

SELECT Model_Entita('TDEFPR', 'Definice exportů a tiskových sestav');

SELECT Model_Pole('TDEFPR', sloupec, nazev) FROM (VALUES
    ('ID_DEFPR', 'Identifikátor definice'),
    ('KOD_TRIDY_DEFPR', 'Kód třídy'),
    ('NAZEV_DEFPR', 'Název'),
    ('QVNM_DOTAZ_DEFPR', 'Dotaz'),
    ('PROC_NAME_DEFPR', 'Rutina exportu'),
    ('EXP_TYPE_DEFPR', 'Druh exportu'),
    ('FNM_EXT_DEFPR', 'Přípona souboru'),
    ('EXEC_BEFORE_PRINT_DEFPR', 'Příkaz před tiskem')) AS x(sloupec, nazev);
