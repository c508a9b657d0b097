-- The model statements of the master branch, from which a branch renews
-- the definition of its own statements, and their place in the model.

SELECT Model_Entita('TUVYHL', 'Účetní výkazy');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUVYHL', 'ID_UVYHL', 'ID výkazu'), ('TUVYHL', 'NAZEV_UVYHL', 'Název výkazu'),
    ('TUVYHL', 'IDI_UCOBD_UVYHL', 'Účetní období'), ('TUVYHL', 'TYP_UVYHL', 'Typ výkazu'),
    ('TUVYHL', 'SESTAVA_UVYHL', 'Sestava'), ('TUVYHL', 'RADEK_HV_UVYHL', 'Řádek výsledku hospodaření'),
    ('TUVYHL', 'CTR_COMMAND_UVYHL', 'Kontrolní příkaz'), ('TUVYHL', 'DT_GENER_UVYHL', 'Poslední generování'),
    ('TUVYHL', 'IDI_DUCOB_OD_UVYHL', 'Od části období'), ('TUVYHL', 'IDI_DUCOB_DO_UVYHL', 'Do části období'),
    ('TUVYHL', 'IDS_USEKY_UVYHL', 'Úsek'), ('TUVYHL', 'IDS_STRED_UVYHL', 'Středisko')
) AS x(t, c, l);

INSERT INTO TUVYHL (NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL, SESTAVA_UVYHL) VALUES
    ('Rozvaha v plném rozsahu', 2026, 'R', 'UC_ROZVAHA'),
    ('Rozvaha ve zkráceném rozsahu', 2026, 'R', 'UC_ROZVAHA_ZKR'),
    ('Výkaz zisku a ztráty v druhovém členění', 2026, 'V', 'UC_VZZ_DRUH');
SELECT Model_Entita(t, n) FROM (VALUES ('TUVYOB', 'Řádky výkazů'), ('TUDVYA', 'Zařazení účtů do výkazů')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUVYOB', 'ID_UVYOB', 'ID řádku výkazu'), ('TUVYOB', 'ID_UVYHL_UVYOB', 'Výkaz'),
    ('TUVYOB', 'SKUP_UVYOB', 'Skupina'), ('TUVYOB', 'NAZEV_UVYOB', 'Název řádku'), ('TUVYOB', 'PORADI_UVYOB', 'Pořadí'),
    ('TUDVYA', 'ID_UDVYA', 'ID zařazení'), ('TUDVYA', 'UCET_UROZA_UDVYA', 'Účet'),
    ('TUDVYA', 'IDI_UCOBD_UDVYA', 'Účetní období'), ('TUDVYA', 'ID_UVYOB_PLUS_UDVYA', 'Řádek výkazu (plus)'),
    ('TUDVYA', 'ID_UVYOB_MINUS_UDVYA', 'Řádek výkazu (minus)')
) AS x(t, c, l);
