-- The system model of the tables of db/lumravia/292: export definitions and
-- process scenarios.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TDEFPR', 'Definice tisků a exportů'),
    ('TSRPRO', 'Scénáře procesů objektů'),
    ('TRLTMP', 'Přechody mezi etapami procesů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDEFPR', 'ID_DEFPR', 'Definice'),
    ('TDEFPR', 'NAZEV_DEFPR', 'Název'),
    ('TDEFPR', 'KOD_TRIDY_DEFPR', 'Třída'),
    ('TDEFPR', 'QVNM_DOTAZ_DEFPR', 'Dotaz'),
    ('TDEFPR', 'FNM_EXT_DEFPR', 'Přípona souboru'),
    ('TDEFPR', 'EXP_TYPE_DEFPR', 'Druh exportu'),
    ('TDEFPR', 'CONV_CHARSET_DEFPR', 'Převod znakové sady'),
    ('TDEFPR', 'EXEC_BEFORE_PRINT_DEFPR', 'Příkaz před tiskem'),
    ('TDEFPR', 'PROC_NAME_DEFPR', 'Procedura exportu'),
    ('TDEFPR', 'XSLT_DEFPR', 'Styl XSLT'),
    ('TDEFPR', 'EXPORT_PARAMS_DEFPR', 'Aplikace po exportu'),
    ('TDEFPR', 'QVNM_POHLED_DEFPR', 'Pohled'),
    ('TDEFPR', 'TYP_DEFPR', 'Typ'),
    ('TDEFPR', 'ORIG_DEFPR', 'Originál'),
    ('TDEFPR', 'ENABLED_DEFPR', 'Dostupná'),
    ('TDEFPR', 'KLASIFIKACE_DEFPR', 'Klasifikace'),
    ('TDEFPR', 'DIRECTION_DEFPR', 'Výstup'),
    ('TDEFPR', 'ORIENTACE_DEFPR', 'Orientace'),
    ('TDEFPR', 'FILT_PARS_DEF_DEFPR', 'Parametry filtru'),
    ('TDEFPR', 'PRAVO_EXPR_DEFPR', 'Výraz práva'),
    ('TDEFPR', 'POPIS_DEFPR', 'Popis'),
    ('TDEFPR', 'OTEC_DEFPR', 'Nadřízená definice'),
    ('TDEFPR', 'SLOZKA_DEFPR', 'Složka'),
    ('TDEFPR', 'PORADI_DEFPR', 'Pořadí'),
    ('TDEFPR', 'ID_VLASTNIK_DEFPR', 'Vytvořena pod'),
    ('TDEFPR', 'DET_COUNT_DEFPR', 'Počet podsestav'),
    ('TSRPRO', 'ID_SRPRO', 'Proces'),
    ('TSRPRO', 'ID_SCENA_SRPRO', 'Scénář'),
    ('TSRPRO', 'DT_LIMIT_END_SRPRO', 'Předpokládaný konec'),
    ('TRLTMP', 'ID_RLTMP', 'Přechod'),
    ('TRLTMP', 'SERVOID_RLTMP', 'Proces'),
    ('TRLTMP', 'PREVSTAGEID_RLTMP', 'Předchozí etapa'),
    ('TRLTMP', 'NEXTSTAGEID_RLTMP', 'Následující etapa'),
    ('TRLTMP', 'SOLVER_RLTMP', 'Řešitel'),
    ('TRLTMP', 'DEF_DURAT_SEC_RLTMP', 'Výchozí trvání (s)')) AS x(tabulka, sloupec, nazev);
