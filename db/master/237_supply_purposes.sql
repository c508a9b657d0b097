-- Supply purposes (the large code list "TUDORE", kept in memory by the
-- clients) and the purposes each document class offers with their
-- operative accounts; the system model of the correspondences, purposes,
-- the chart's tree and divisions.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TUCSOU', 'Účetní souvztažnosti'), ('TUROZT', 'Třídy a skupiny účtů'), ('TUDORE', 'Účely dodávky'), ('TUDOTR', 'Účely dodávky tříd'),
    ('TUSEKY', 'Úseky')) AS x(t, n);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TUCSOU', 'ID_UCSOU', 'Souvztažnost'), ('TUCSOU', 'NAZEV_UCSOU', 'Název'),
    ('TUCSOU', 'UC_MD_UCSOU', 'Účet MD'), ('TUCSOU', 'UC_DAL_UCSOU', 'Účet Dal'),
    ('TUCSOU', 'OTEC_UCSOU', 'Nadřízená složka'), ('TUCSOU', 'TYP_UCSOU', 'Typ'),
    ('TUCSOU', 'SLOZKA_UCSOU', 'Složka'), ('TUCSOU', 'PORADI_UCSOU', 'Pořadí'),
    ('TUCSOU', 'TRIDA_UCSOU', 'Druh dokladu'), ('TUCSOU', 'POPIS_UCSOU', 'Popis'),
    ('TUCSOU', 'IDI_UCOBD_UCSOU', 'Účetní období'),
    ('TUROZT', 'KOD_UROZT', 'Třída nebo skupina'), ('TUROZT', 'NAZEV_UROZT', 'Název'),
    ('TUROZT', 'IDI_UCOBD_UROZT', 'Účetní období'), ('TUROZT', 'OTEC_UROZT', 'Nadřízený uzel'),
    ('TUROZT', 'TYP_UROZT', 'Typ'), ('TUROZT', 'JE_SLOZKA_UROZT', 'Složka'), ('TUROZT', 'PORADI_UROZT', 'Pořadí'),
    ('TUDORE', 'UCEL_DODAV_UDORE', 'Účel dodávky'), ('TUDORE', 'NAZEV_UDORE', 'Název účelu dodávky'),
    ('TUDORE', 'ENABLED_UDORE', 'Povoleno'), ('TUDORE', 'PRODUKT_UDORE', 'Produkt'),
    ('TUDORE', 'SKLAD_PRODU_UDORE', 'Skladový produkt'), ('TUDORE', 'OZA_UDORE', 'Objednávka zákazníka'),
    ('TUDORE', 'ODO_UDORE', 'Objednávka dodavateli'), ('TUDORE', 'OVA_UDORE', 'Výrobní zakázka'),
    ('TUDORE', 'NUTNY_DL_OBJ_UDORE', 'Nutný dodací list nebo objednávka'),
    ('TUDOTR', 'UCEL_DODAV_UDOTR', 'Účel dodávky'), ('TUDOTR', 'TRIDA_UDOTR', 'Druh dokladu'),
    ('TUDOTR', 'UCET_OPER_UDOTR', 'Operativní účet'), ('TUDOTR', 'NUTNY_UDOTR', 'Nabízet'),
    ('TUSEKY', 'IDS_USEKY', 'Úsek'), ('TUSEKY', 'NAZEV_USEKY', 'Název úseku')) AS x(tabulka, sloupec, nazev);

-- The code list is the purposes' key field itself (its dictionary id), read
-- whole from TUDORE.
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS, FLD_KLIC_SMCIS, FLD_NAZEV_SMCIS,
    FLD_ORDER_SMCIS)
SELECT f.ID_SMFLD, 'TUDORE', false, 'XX', 'UCEL_DODAV_UDORE', 'NAZEV_UDORE', 'NAZEV_UDORE'
FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TUDORE') AND k.NAZEV_TECH_SMKOM = 'UCEL_DODAV_UDORE'
ON CONFLICT (KOD_SMCIS) DO NOTHING;

-- Switches: customer orders, supplier orders, production orders, product
-- rows, stock products.
INSERT INTO TUDORE (UCEL_DODAV_UDORE, NAZEV_UDORE, OZA_UDORE, ODO_UDORE, OVA_UDORE, PRODUKT_UDORE,
    SKLAD_PRODU_UDORE, NUTNY_DL_OBJ_UDORE) VALUES
    ('XX', 'Neurčeno', false, false, false, false, false, false),
    ('PZ', 'Prodej zboží', true, false, false, true, true, true),
    ('SL', 'Prodej služeb', true, false, false, true, false, false),
    ('NZ', 'Nákup zboží', false, true, false, true, true, true),
    ('NR', 'Nákup materiálu do režie', false, true, false, true, false, false),
    ('NS', 'Nákup služeb', false, false, false, false, false, false),
    ('MA', 'Pořízení majetku', false, false, false, false, false, false),
    ('BB', 'Bankovní poplatky', false, false, false, false, false, false),
    ('PS', 'Spotřeba materiálu ve výrobě', false, false, true, true, true, false),
    ('PE', 'Příjem výrobku z výroby', false, false, true, true, true, false),
    ('RS', 'Režijní spotřeba výroby', false, false, true, false, false, false),
    ('IP', 'Interní přeúčtování', false, false, false, false, false, false)
ON CONFLICT (UCEL_DODAV_UDORE) DO NOTHING;

INSERT INTO TUDOTR (UCEL_DODAV_UDOTR, TRIDA_UDOTR, UCET_OPER_UDOTR, NUTNY_UDOTR) VALUES
    ('XX', 'OBDODDPR', NULL, true), ('PZ', 'OBDODDPR', '604-001', true), ('SL', 'OBDODDPR', '602-001', true),
    ('NZ', 'OBDODDPR', '604-001', true), ('NR', 'OBDODDPR', '602-001', true), ('MA', 'OBDODDPR', NULL, false),
    ('XX', 'OBDODDNA', NULL, true), ('NZ', 'OBDODDNA', '504-001', true), ('NR', 'OBDODDNA', '501-001', true),
    ('NS', 'OBDODDNA', '518-001', true), ('MA', 'OBDODDNA', '042-001', true), ('BB', 'OBDODDNA', '568-001', true),
    ('PZ', 'OBDODLVY', '604-001', true), ('SL', 'OBDODLVY', '602-001', true), ('NZ', 'OBDODLVY', '504-001', true),
    ('NR', 'OBDODLVY', '501-001', true),
    ('NZ', 'OBDODLPR', '131-001', true), ('NR', 'OBDODLPR', '501-001', true), ('PS', 'OBDODLPR', '501-001', true),
    ('PE', 'OBDODLPR', '123-001', true), ('RS', 'OBDODLPR', '501-001', true),
    ('IP', 'OBDOIN', NULL, true), ('XX', 'OBDOIN', NULL, true)
ON CONFLICT (UCEL_DODAV_UDOTR, TRIDA_UDOTR) DO NOTHING;
