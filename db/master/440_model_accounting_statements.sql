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
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUVYOB', 'RADEK_UVYOB', 'Řádek'), ('TUVYOB', 'VLNA_UVYOB', 'Vlna'), ('TUVYOB', 'OTOCIT_UVYOB', 'Otočit znaménko'),
    ('TUVYOB', 'SQL_PLUS_UVYOB', 'Výraz pro přičítané řádky'), ('TUVYOB', 'SQL_MINUS_UVYOB', 'Výraz pro odečítané řádky'),
    ('TUVYOB', 'POC_BR_UVYOB', 'Počátek brutto'), ('TUVYOB', 'POC_KOR_UVYOB', 'Počátek korekce'),
    ('TUVYOB', 'KON_BR_UVYOB', 'Konec brutto'), ('TUVYOB', 'KON_KOR_UVYOB', 'Konec korekce')
) AS x(t, c, l);

-- The model rows: the first wave takes the accounts a firm assigns, the
-- later waves sum them.
INSERT INTO TUVYOB (ID_UVYHL_UVYOB, RADEK_UVYOB, PORADI_UVYOB, SKUP_UVYOB, NAZEV_UVYOB, VLNA_UVYOB, OTOCIT_UVYOB,
                    SQL_PLUS_UVYOB, SQL_MINUS_UVYOB)
SELECT h.ID_UVYHL, r.radek, r.poradi, r.skup, r.nazev, r.vlna, r.otocit, r.plus, r.minus
FROM TUVYHL h JOIN (VALUES
    ('UC_ROZVAHA_ZKR', '001', 1, 'A', 'AKTIVA CELKEM', '01', false, '002+003', NULL),
    ('UC_ROZVAHA_ZKR', '002', 2, 'B.', 'Stálá aktiva', '00', false, NULL, NULL),
    ('UC_ROZVAHA_ZKR', '003', 3, 'C.', 'Oběžná aktiva', '00', false, NULL, NULL),
    ('UC_ROZVAHA_ZKR', '004', 4, 'P', 'PASIVA CELKEM', '01', false, '005+006', NULL),
    ('UC_ROZVAHA_ZKR', '005', 5, 'A.', 'Vlastní kapitál', '00', true, NULL, NULL),
    ('UC_ROZVAHA_ZKR', '006', 6, 'B.+C.', 'Cizí zdroje', '00', true, NULL, NULL),
    ('UC_VZZ_DRUH', '01', 1, 'I.', 'Tržby z prodeje výrobků a služeb', '00', true, NULL, NULL),
    ('UC_VZZ_DRUH', '02', 2, 'II.', 'Tržby za prodej zboží', '00', true, NULL, NULL),
    ('UC_VZZ_DRUH', '03', 3, 'A.', 'Výkonová spotřeba', '00', false, NULL, NULL),
    ('UC_VZZ_DRUH', '04', 4, '*', 'Výsledek hospodaření', '01', false, '01+02', '03')
) AS r(sestava, radek, poradi, skup, nazev, vlna, otocit, plus, minus) ON r.sestava = h.SESTAVA_UVYHL;
