-- The module dictionary and the module tree of the main client
-- (db/lumravia/500). The root has the fixed ID 9707, which the client
-- starts the tree from; the ID sequence is moved past it.

SELECT Model_Entita('TSMMOD', 'Moduly');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSMMOD', 'ID_SMMOD', 'ID modulu'),
    ('TSMMOD', 'SUBSYSTEM_SMMOD', 'Skupina modulů'),
    ('TSMMOD', 'COLOR_SMMOD', 'Barva'),
    ('TSMMOD', 'VARIANTA_SMMOD', 'Varianta'),
    ('TSMMOD', 'SYNC_PAUZA_SMMOD', 'Prodleva synchronizace'),
    ('TSMMOD', 'PORADI_SMMOD', 'Pořadí')) AS x(tabulka, sloupec, nazev);

DO $$
BEGIN
    PERFORM setval('seq_id_objct', greatest(9707, (SELECT last_value FROM seq_id_objct)));
    PERFORM Model_Komponenta(9707, 'OBSMMO', 'Moduly', 'MODULY');
END $$;

-- Parents before their children.
DO $$
DECLARE
    m record;
BEGIN
    FOR m IN SELECT * FROM (VALUES
        ('IFC', 'Informační centrum', NULL, false, 10),
        ('AGENDY', 'Agendy', NULL, true, 20),
        ('PRJ', 'Projekty', 'AGENDY', false, 10),
        ('DKL', 'Doklady', 'AGENDY', false, 20),
        ('UKV', 'Knihy a výkazy', 'AGENDY', false, 25),
        ('PRO', 'Produkty a ceníky', 'AGENDY', false, 30),
        ('MAJ', 'Sklady a majetek', 'AGENDY', false, 40),
        ('MZD', 'Mzdy', 'AGENDY', false, 50),
        ('DOC', 'Dokumenty', 'AGENDY', false, 60),
        ('LIDE', 'Lidé a čas', NULL, true, 30),
        ('KON', 'Kontakty', 'LIDE', false, 10),
        ('KAL', 'Kalendář', 'LIDE', false, 20),
        ('SPRAVA', 'Správa', NULL, true, 40),
        ('SWM', 'Systémový model', 'SPRAVA', false, 10),
        ('PDP', 'Podpora', 'SPRAVA', false, 20)
    ) AS x(kod, nazev, otec, skupina, poradi) LOOP
        PERFORM Model_Modul(m.kod, m.nazev, m.otec, m.skupina, m.poradi);
    END LOOP;
END $$;
