-- The module settings that choose the top nodes of the module windows'
-- folder trees (group TREE of the documents and workgroup modules), the
-- workgroup agenda's navigation bar and the bold branches of every tree.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE) VALUES
    ('DKL', 'TREE', 'NODE_ALL_DOKL', 'Uzel Všechny doklady', 1, '1', '0', '1'),
    ('DKL', 'TREE', 'NODE_SKLADY', 'Uzel Sklady', 1, '1', '0', '1'),
    ('DKL', 'TREE', 'NODE_POKLADNY', 'Uzel Pokladny', 1, '1', '0', '1'),
    ('DKL', 'TREE', 'NODE_BAN_UCTY', 'Uzel Bankovní účty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_INBOX', 'Uzel InBox', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_KOMUNIKACE', 'Uzel Zásilky', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_PROJEKTY', 'Uzel Datová schránka', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_KONTAKTY', 'Uzel Kontakty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_OBCH_PRIPADY', 'Uzel Položky', 1, '0', '0', '1'),
    ('PRJ', 'TREE', 'NODE_KALENDAR', 'Uzel Kalendář', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_UKOLY', 'Uzel Úkoly', 1, '0', '0', '1'),
    ('PRJ', 'TREE', 'NODE_DOKUMENTY', 'Uzel Dokumenty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_PRODUKTY', 'Uzel Produkty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_DOKLADY', 'Uzel Složky dokladů', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_DENIK', 'Uzel Deník', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_ARCHIV', 'Uzel Archiv', 1, '0', '0', '1'),
    ('PRJ', 'TREE', 'NODES_KOMUN_UZIV', 'Uzly komunikace uživatelů', 1, '0', '0', '1'),
    ('PRJ', 'OBOA', 'SELECTCOLAPS_OUTLOOK', 'Sbalovat ostatní skupiny navigační lišty', 1, '1', '0', '1'),
    ('IFC', 'TREE', 'TUCNY_CAPTION', 'Tučné popisky větví stromu', 1, '0', '0', '1');
