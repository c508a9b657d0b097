-- The system model of the own bank accounts of db/lumravia/476.

SELECT Model_Entita('TEPDKL', 'Procedury exportu platebních příkazů');

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TEPDKL', 'PROC_NAME_EPDKL', 'Procedura'), ('TEPDKL', 'NAZEV_EPDKL', 'Název'), ('TEPDKL', 'DRUH_EPDKL', 'Druh'),
    ('TEPDKL', 'EXP_FILENAME_MASK_EPDKL', 'Maska jména souboru')
) AS x(t, c, l);
