-- The system model of the tables of db/lumravia/510: the stored filters of
-- object lists.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TDEFTF', 'Uložené filtry seznamů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDEFTF', 'ID_DEFTF', 'Filtr'),
    ('TDEFTF', 'TRIDA_DEFTF', 'Třída'),
    ('TDEFTF', 'NAZEV_DEFTF', 'Název'),
    ('TDEFTF', 'DEFINICE_DEFTF', 'Definice'),
    ('TDEFTF', 'ID_AUTOR_DEFTF', 'Autor'),
    ('TDEFTF', 'DAT_CREATE_DEFTF', 'Vytvořeno'),
    ('TDEFTF', 'DAT_MODIF_DEFTF', 'Změněno')) AS x(tabulka, sloupec, nazev);
