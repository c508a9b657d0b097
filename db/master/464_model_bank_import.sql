-- The system model of the bank statement import of db/lumravia/464.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TIPDKL', 'Procedury importu bankovních souborů'), ('TBANOX', 'Importované položky bankovních výpisů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDOKLA', 'IMP_SRC_FILE_DOKLA', 'Importovaný soubor'),
    ('TIPDKL', 'PROC_NAME_IPDKL', 'Procedura'), ('TIPDKL', 'NAZEV_IPDKL', 'Název'), ('TIPDKL', 'DRUH_IPDKL', 'Druh'),
    ('TIPDKL', 'FILE_NAME_EXT_IPDKL', 'Filtr souborů'),
    ('TBANOX', 'ID_BANVY_BANOX', 'Bankovní výpis'), ('TBANOX', 'PORADI_IMP_BANOX', 'Pořadí v importu'),
    ('TBANOX', 'CASTKA_BANOX', 'Částka'), ('TBANOX', 'PV_BANOX', 'Příjem / výdej'),
    ('TBANOX', 'VARS_BANOX', 'Var. symbol'), ('TBANOX', 'SPES_BANOX', 'Spec. symbol'),
    ('TBANOX', 'KSYM_BANOX', 'Konst. symbol'), ('TBANOX', 'MENA_BANOX', 'Měna'), ('TBANOX', 'DATUM_BANOX', 'Datum'),
    ('TBANOX', 'NAZEV_PROTISTRANY_BANOX', 'Protistrana'), ('TBANOX', 'ID_PROTISTRANY_BANOX', 'Kontakt protistrany'),
    ('TBANOX', 'CISLO_BANUC_BANOX', 'Číslo účtu'), ('TBANOX', 'SWIFT_BANUC_BANOX', 'Kód banky'),
    ('TBANOX', 'EXP_TO_DOKOB_BANOX', 'Zpracování'), ('TBANOX', 'PAR_VARS_BANOX', 'Shoda var. symbolu'),
    ('TBANOX', 'PAR_SPEC_BANOX', 'Shoda spec. symbolu'), ('TBANOX', 'PAR_ACTOR_BANOX', 'Shoda protistrany'),
    ('TBANOX', 'PAR_CASTKA_BANOX', 'Shoda částky'), ('TBANOX', 'PAR_UCET_BANOX', 'Shoda účtu'),
    ('TBANOX', 'POCET_SUBJC_BANOX', 'Počet kontaktů účtu'), ('TBANOX', 'KROK_VICE_BANOX', 'Počet dokladů symbolu'),
    ('TBANOX', 'ID_DOKOB_BANOX', 'Řádek obsahu')
) AS x(t, c, l);
