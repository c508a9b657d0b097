-- The model statements of the master branch, from which a branch renews
-- the definition of its own statements, and their place in the model.

SELECT Model_Entita('TUVYHL', 'Účetní výkazy');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUVYHL', 'ID_UVYHL', 'ID výkazu'), ('TUVYHL', 'NAZEV_UVYHL', 'Název výkazu'),
    ('TUVYHL', 'IDI_UCOBD_UVYHL', 'Účetní období'), ('TUVYHL', 'TYP_UVYHL', 'Typ výkazu'),
    ('TUVYHL', 'SESTAVA_UVYHL', 'Sestava')
) AS x(t, c, l);

INSERT INTO TUVYHL (NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL, SESTAVA_UVYHL) VALUES
    ('Rozvaha v plném rozsahu', 2026, 'R', 'UC_ROZVAHA'),
    ('Rozvaha ve zkráceném rozsahu', 2026, 'R', 'UC_ROZVAHA_ZKR'),
    ('Výkaz zisku a ztráty v druhovém členění', 2026, 'V', 'UC_VZZ_DRUH');
