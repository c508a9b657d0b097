-- The system model of the tables of db/lumravia/292: export and import
-- definitions.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TDEFPR', 'Definice tisků a exportů'),
    ('TDFIMP', 'Definice importů'),
    ('TSRPRO', 'Scénáře procesů objektů'),
    ('TRLTMP', 'Přechody mezi etapami procesů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDEFPR', 'ID_DEFPR', 'Definice'),
    ('TDEFPR', 'NAZEV_DEFPR', 'Název'),
    ('TDEFPR', 'KOD_TRIDY_DEFPR', 'Třída'),
    ('TDEFPR', 'EXP_TYPE_DEFPR', 'Druh exportu'),
    ('TDEFPR', 'CONV_CHARSET_DEFPR', 'Převod znakové sady'),
    ('TDEFPR', 'EXEC_BEFORE_PRINT_DEFPR', 'Příkaz před tiskem'),
    ('TDEFPR', 'PROC_NAME_DEFPR', 'Procedura exportu'),
    ('TDEFPR', 'XSLT_DEFPR', 'Styl XSLT'),
    ('TDFIMP', 'KOD_TRIDY_DFIMP', 'Třída'),
    ('TDFIMP', 'MATRICNI_DFIMP', 'Matriční kód'),
    ('TDFIMP', 'KOD_DFIMP', 'Kód importu'),
    ('TDFIMP', 'NAZEV_DFIMP', 'Název'),
    ('TDFIMP', 'DRUH_DFIMP', 'Druh importu'),
    ('TDFIMP', 'NOVY_OBJEKT_DFIMP', 'Vytváří nový objekt'),
    ('TDFIMP', 'CONV_CHARSET_DFIMP', 'Převod znakové sady'),
    ('TDFIMP', 'ID_SUBJC_AVI_DFIMP', 'Avizovaný subjekt'),
    ('TSRPRO', 'ID_SRPRO', 'Proces'),
    ('TSRPRO', 'ID_SCENA_SRPRO', 'Scénář'),
    ('TRLTMP', 'ID_RLTMP', 'Přechod'),
    ('TRLTMP', 'SERVOID_RLTMP', 'Proces'),
    ('TRLTMP', 'PREVSTAGEID_RLTMP', 'Předchozí etapa'),
    ('TRLTMP', 'NEXTSTAGEID_RLTMP', 'Následující etapa'),
    ('TRLTMP', 'SOLVER_RLTMP', 'Řešitel')) AS x(tabulka, sloupec, nazev);
