-- The system model of the per-user window settings (db/lumravia/296).

SELECT Model_Entita('TGLIFK', 'Nastavení oken uživatelů');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TGLIFK', 'ID_UZIVA_GLIFK', 'Uživatel'),
    ('TGLIFK', 'FORM_NAME_GLIFK', 'Název okna'),
    ('TGLIFK', 'COMP_PROP_GLIFK', 'Nastavení okna')) AS x(tabulka, sloupec, nazev);

-- How windows keep their settings at close: 0 keep what is stored, 1 save,
-- 2 delete. Windows save by default: a user's size, place, folder and
-- panels come back at the next opening.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'UNIV', 'TYP_UKLADANI_STAVU', 'Ukládání stavu oken po zavření', 3, '1', NULL, NULL, '0', '2');
