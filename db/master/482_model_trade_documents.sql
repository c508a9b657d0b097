-- The classes of the trade documents and products that db/lumravia/482
-- and the rows frame name, the supply purposes that the rows frame treats
-- by their codes, the document classes each purpose needs, the relation
-- roles of the trade agendas and the system model of TSMLBE and TSMLBD.

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        (472, 'OBDMSMBE', 'OBDMSM', 'Smlouva s partnerem', 'Smlouvy s partnery', '1', 'TSMLBE', 38, true),
        (473, 'OBDMSMCP', 'OBDMSM', 'Prodejní ceník', 'Prodejní ceníky', '0', 'TCNPRO', 39, true),
        (474, 'OBPDSKHM', 'OBPDSK', 'Hmotný skladový produkt', 'Hmotné skladové produkty', '0', NULL, 83, true),
        (475, 'OBPDSKNH', 'OBPDSK', 'Nehmotný skladový produkt', 'Nehmotné skladové produkty', '0', NULL, 84, true),
        (476, 'OBPDSKFI', 'OBPDSK', 'Finanční skladový produkt', 'Finanční skladové produkty', '0', NULL, 85, true),
        (477, 'OBPDSKHMVY', 'OBPDSKHM', 'Výrobek', 'Výrobky', '0', NULL, 86, true),
        (478, 'OBPDSKPE', 'OBPDSK', 'Platidlo', 'Platidla', '2', NULL, 87, false))
        AS x(id, kod, otec, nazev, mnozne, rod, tabulka, poradi, lze) LOOP
        PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = t.kod), t.id),
                            t.kod, t.otec, t.nazev, t.tabulka, t.poradi);
        UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = t.mnozne, ROD_SMTRI = t.rod, CAN_CREATE_SMTRI = t.lze
        WHERE KOD_TRIDY_SMTRI = t.kod;
    END LOOP;
END $$;

UPDATE TSMTRI SET TABULKA_SMTRI = 'TSMLBD' WHERE KOD_TRIDY_SMTRI = 'OBDMSMBD';
-- The sale price list in the second case, for the hint of its recalculation.
UPDATE TSMTRI SET NAZEV_2P_SMTRI = 'Prodejního ceníku' WHERE KOD_TRIDY_SMTRI = 'OBDMSMCP' AND NAZEV_2P_SMTRI IS NULL;
-- A contract or an order is the partner's: the object's actor.
UPDATE TSMTRI SET FIELD_ACTOR_SMTRI = 'ID_ACTOR_OBJCT' WHERE KOD_TRIDY_SMTRI = 'OBDMSM' AND FIELD_ACTOR_SMTRI IS NULL;

SELECT Model_Entita('TSMLBE', 'Smlouvy s partnery');
SELECT Model_Entita('TSMLBD', 'Objednávky dodavatelům');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSMLBE', 'ID_SMLBE', 'Smlouva'),
    ('TSMLBE', 'CISLO_PARTNERA_SMLBE', 'Číslo smlouvy u partnera'),
    ('TSMLBD', 'ID_SMLBD', 'Objednávka dodavateli'),
    ('TSMLBD', 'POTVRZENA_SMLBD', 'Potvrzena dodavatelem'),
    ('TSMLBD', 'DAT_POTVRZENI_SMLBD', 'Datum potvrzení')) AS x(tabulka, sloupec, nazev);

-- Purposes the rows of orders and delivery notes are told apart by:
-- production for stock, rows of a customer order dispatched from a
-- purchase for it (invoiced with the delivery, or as a separate run) and
-- the goods of a received delivery note for the firm's own stock.
INSERT INTO TUDORE (UCEL_DODAV_UDORE, NAZEV_UDORE, OZA_UDORE, ODO_UDORE, OVA_UDORE, PRODUKT_UDORE,
    SKLAD_PRODU_UDORE, NUTNY_DL_OBJ_UDORE) VALUES
    ('VS', 'Výroba na sklad', false, false, true, true, true, false),
    ('EF', 'Expedice z nákupu s fakturací', true, false, false, true, true, true),
    ('ER', 'Expedice z nákupu rozvozem', true, false, false, true, true, true),
    ('ES', 'Příjem zboží na sklad', false, true, false, true, true, true)
ON CONFLICT (UCEL_DODAV_UDORE) DO NOTHING;

-- The documents a row of a purpose goes on to: delivery notes, invoices
-- and stock documents.
INSERT INTO TUDOTR (UCEL_DODAV_UDOTR, TRIDA_UDOTR, UCET_OPER_UDOTR, NUTNY_UDOTR) VALUES
    ('PZ', 'OBDOSKVY', NULL, true), ('NZ', 'OBDOSKPR', NULL, true),
    ('NS', 'OBDODLPR', NULL, true), ('NS', 'OBDOSKPR', NULL, false),
    ('VS', 'OBDOSKPR', '123-001', true), ('PS', 'OBDOSKVY', '501-001', true), ('PE', 'OBDOSKPR', '123-001', true),
    ('EF', 'OBDODLVY', '604-001', true), ('EF', 'OBDODDPR', '604-001', true), ('EF', 'OBDOSKVY', NULL, true),
    ('ER', 'OBDODLVY', '604-001', true), ('ER', 'OBDOSKVY', NULL, true),
    ('ES', 'OBDODLPR', '131-001', true), ('ES', 'OBDOSKPR', '131-001', true), ('ES', 'OBDODDNA', '504-001', true)
ON CONFLICT (UCEL_DODAV_UDOTR, TRIDA_UDOTR) DO NOTHING;

-- A contract's partners have the role 165; its jobs, advance invoices, the
-- production order of a customer order, an item's owner and a product's
-- tools their own.
UPDATE TROLES SET NAZEV_ROLES = 'Partner smlouvy', NAZEV_A_ROLES = 'Partner', NAZEV_B_ROLES = 'Smlouva'
    WHERE ID_ROLES = 165 AND NAZEV_ROLES = 'Obchodní podmínky';
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (106, 'KOMM', 'Komunikace k objektu', 'Objekt', 'Komunikace', 'OB', 'OBKO', true, false, NULL),
    (205, 'VLPR', 'Vlastník předmětu', 'Vlastník', 'Předmět', 'OBSU', 'OBPR', false, false, NULL),
    (223, 'ZAKS', 'Zakázky smlouvy', 'Smlouva', 'Zakázka', 'OBDMSM', 'OBPCZA', true, false, NULL),
    (234, 'ZALF', 'Související zálohové faktury', 'Doklad', 'Zálohová faktura', 'OB', 'OBDOZL', true, false, NULL),
    (235, 'NAST', 'Nástroje produktu', 'Produkt', 'Nástroj', 'OBPD', 'OBPR', false, false, NULL),
    (239, 'VYRZ', 'Výrobní zakázka k objednávce', 'Objednávka', 'Výrobní zakázka', 'OBDMSMBZ', 'OBDMSMBV', true,
     false, NULL)
ON CONFLICT (ID_ROLES) DO NOTHING;

-- The order activities whose rights are granted per activity.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBDMSMBZ', 'STORNO_OBDMSMBZ', 'Storno objednávky (nabídky)', false, 0),
    ('OBDMSMBZ', 'LIKV_NEVYP_POL_SMLBZ', 'Likvidace nevypořádaných položek', false, 1),
    ('OBDMSMBD', 'STORNO_OBDMSMBD', 'Storno objednávky (poptávky)', false, 0),
    ('OBDMSMBV', 'STORNO_OBDMSMBV', 'Storno objednávky', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The expedition and receipt of orders, granted per activity too.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBDMSMBZ', 'ZPRACOVANI_EXPEDICE', 'Zpracování expedice', false, 2),
    ('OBDMSMBD', 'ZPRACOVANI_PRIJMU', 'Zpracování příjmu', false, 1)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The call-offs: their own header part, their lines and the work rows of
-- their comparison with a customer order.
SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TSMLOD', 'Odvolávky'),
    ('TDODVO', 'Řádky odvolávek'),
    ('TODVOL', 'Porovnání odvolávky s objednávkou')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSMLOD', 'ID_SMLOD', 'Odvolávka'),
    ('TSMLOD', 'ID_SMLBZ_SMLOD', 'Promítnuto do zákaznické objednávky'),
    ('TSMLOD', 'IMPORT_COUNT_SMLOD', 'Počet přenosů do zákaz. objednávky'),
    ('TDODVO', 'ID_DODVO', 'Řádek odvolávky'),
    ('TDODVO', 'ID_HLAVA_DODVO', 'Odvolávka'),
    ('TDODVO', 'ID_PRODU_DODVO', 'Produkt'),
    ('TDODVO', 'MNOZSTVI_DODVO', 'Množství'),
    ('TDODVO', 'TS_POZAD_TERMIN_DODVO', 'Požadovaný termín'),
    ('TODVOL', 'ID_ODVOL', 'Řádek porovnání'),
    ('TODVOL', 'CLIENT_NUMBER_ODVOL', 'Číslo klienta'),
    ('TODVOL', 'ID_SMLBZ_ODVOL', 'Objednávka'),
    ('TODVOL', 'ID_DOKOV_ODVOL', 'Řádek objednávky'),
    ('TODVOL', 'ID_PRODU_ODVOL', 'Produkt'),
    ('TODVOL', 'OPERACE_ODVOL', 'Operace'),
    ('TODVOL', 'OPER_ORIG_ODVOL', 'Navržená operace'),
    ('TODVOL', 'TS_OLD_ODVOL', 'Dosavadní termín'),
    ('TODVOL', 'MNOZ_OLD_ODVOL', 'Dosavadní množství'),
    ('TODVOL', 'MNOZ_NEW_ODVOL', 'Nové množství'),
    ('TODVOL', 'TS_NEW_ODVOL', 'Nový termín')) AS x(tabulka, sloupec, nazev);

-- The job ticket of a production order's product (report 504538): the
-- rows of the product PrnID in the order PrnBigInt1.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Sko_obpdskhmvy', 27,
$q$SELECT p.KOD_PRODU, o.NAZEV_OBJCT AS NAZEV_PRODU, h.CISLO_OBJCT AS CISLO_OBJED, h.NAZEV_OBJCT AS NAZEV_OBJED,
       d.NAZEV_DOKOV, d.MNOZ_DL_DOKOV, d.MER_JED_DOKOV, CAST(d.TS_DODAT_DO_DOKOV AS date) AS TS_DODAT_DO_DOKOV,
       d.UCEL_DODAVKY_DOKOV, d.STAV_OBJED_DOKOV
FROM TDOKOV d JOIN TOBJCT h ON h.ID_OBJCT = d.ID_OBJED_DOKOV JOIN TOBJCT o ON o.ID_OBJCT = d.ID_PRODU_DOKOV
     JOIN TPRODU p ON p.ID_PRODU = d.ID_PRODU_DOKOV
WHERE d.ID_PRODU_DOKOV = CAST(_lumra_sys.session_variable('prnid') AS bigint)
  AND d.ID_OBJED_DOKOV = CAST(_lumra_sys.session_variable('prnbigint1') AS bigint)
ORDER BY d.PORADI_DOKOV, d.ID_DOKOV$q$, true);
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pko_obpdskhmvy_expedice', 3, $v$`Pko_obpdskhmvy_expedice` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 CTEXT 1,0,0 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Průvodka výroby" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Výrobek" 2,0,26 90 16 0 0
  PANE REPORTHEADER
 LTEXT 3,90,26 100 16 65536 0
  PANE REPORTHEADER
  VALUE _ KOD_PRODU _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 17,190,26 487 16 65536 0
  PANE REPORTHEADER
  VALUE _ NAZEV_PRODU _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Objednávka" 4,0,42 90 16 0 0
  PANE REPORTHEADER
 LTEXT 5,90,42 100 16 65536 0
  PANE REPORTHEADER
  VALUE _ CISLO_OBJED _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 18,190,42 487 16 65536 0
  PANE REPORTHEADER
  VALUE _ NAZEV_OBJED _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Řádek" 6,0,0 337 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Množství" 7,337,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "MJ" 8,447,0 50 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Dodat do" 9,497,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Účel" 10,597,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 337 15 65536 0
  VALUE _ NAZEV_DOKOV _
 RTEXT 13,337,0 100 15 65538 0
  PRECISION 102
  VALUE _ MNOZ_DL_DOKOV _
 LTEXT 14,447,0 50 15 65536 0
  VALUE _ MER_JED_DOKOV _
 LTEXT 15,497,0 100 15 65536 0
  VALUE _ TS_DODAT_DO_DOKOV _
 LTEXT 16,597,0 80 15 65536 0
  VALUE _ UCEL_DODAVKY_DOKOV _
END
$v$, true);
INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('504538', 'OBDMSMBV', 'Průvodka výroby', 5, 'Sko_obpdskhmvy', 'Pko_obpdskhmvy_expedice', 1)
    ON CONFLICT (ID_DEFPR) DO NOTHING;

-- A job keeps its contract and customer in TZAKAZ.
UPDATE TSMTRI SET TABULKA_SMTRI = 'TZAKAZ' WHERE KOD_TRIDY_SMTRI = 'OBPCZA' AND TABULKA_SMTRI IS NULL;
SELECT Model_Entita('TZAKAZ', 'Zakázky');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TZAKAZ', 'ID_ZAKAZ', 'Zakázka'),
    ('TZAKAZ', 'ID_SMLOU_ZAKAZ', 'Smlouva'),
    ('TZAKAZ', 'ID_SUBJC_ZAKAZ', 'Zákazník')) AS x(tabulka, sloupec, nazev);

-- The recalculation of a sale price list for an order's products.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT 'OBDMSM', 'RESET_PROD_CENIK', 'Přepočítat a zapsat ceny v prod.ceníku', false, 0
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBDMSM' AND KOD_CINNOSTI_TRCIN = 'RESET_PROD_CENIK');
