-- The settings of the module windows (db/lumravia/500): the delay after
-- which a window's content follows its folder tree, and per module the
-- folder a window opens on (P the last one, I the InBox, K the calendar,
-- R the start page).
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, STD3_PREDE, STD4_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'TREE', 'OPEN_INTERVAL', 'Prodleva zobrazení obsahu složky (ms)', 3, '500', NULL, NULL, NULL, NULL,
     '0', '5000');

INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, STD3_PREDE, STD4_PREDE)
SELECT m, 'GLOA', 'START_AGENDY', 'Složka po otevření modulu', 2, 'P', 'P', 'I', 'K', 'R'
FROM (VALUES ('PRJ'), ('DKL'), ('KON'), ('MAJ'), ('PRO'), ('MZD')) AS x(m);

-- The module a user's client opens first ("Tento modul je výchozím"), and
-- whether the quick view under a module's list shows the object's plain
-- text instead of the style sheet's page.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'UNIV', 'VYCHOZI_MODUL', 'Výchozí modul po startu', 2, '', NULL, NULL, NULL, NULL),
    ('IFC', 'VIRE', 'QV_DELPHI', 'Náhled objektu jako prostý text', 1, '0', '0', '1', NULL, NULL);
