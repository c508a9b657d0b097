-- The system model of the stock ledger (db/lumravia/475) and the code list
-- of the warehouses' valuation methods.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TSKPOH', 'Skladové pohyby'),
    ('TSKOBR', 'Skladové obraty')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSKPOH', 'ID_SKPOH', 'Skladový pohyb'),
    ('TSKPOH', 'ID_VASKL_SKPOH', 'Skladová karta'),
    ('TSKPOH', 'ID_DOKOB_SKPOH', 'Řádek dokladu'),
    ('TSKPOH', 'DT_VYSTAVENO_SKPOH', 'Datum'),
    ('TSKPOH', 'IDI_DUCOB_SKPOH', 'Dílčí období'),
    ('TSKPOH', 'MNOZ_PRIJ_SKPOH', 'Přijaté množství'),
    ('TSKPOH', 'MNOZ_VYD_SKPOH', 'Vydané množství'),
    ('TSKPOH', 'CENA_PRIJ_SKPOH', 'Cena příjmu'),
    ('TSKPOH', 'CENA_VYD_SKPOH', 'Cena výdeje'),
    ('TSKPOH', 'DT_ZAPIS_SKPOH', 'Zapsáno'),
    ('TSKOBR', 'ID_VASKL_SKOBR', 'Skladová karta'),
    ('TSKOBR', 'IDI_DUCOB_SKOBR', 'Dílčí období'),
    ('TSKOBR', 'POC_OPER_SKOBR', 'Počáteční množství'),
    ('TSKOBR', 'OMD_OPER_SKOBR', 'Přijaté množství'),
    ('TSKOBR', 'ODAL_OPER_SKOBR', 'Vydané množství'),
    ('TSKOBR', 'POC_NM_SKOBR', 'Počáteční hodnota'),
    ('TSKOBR', 'OMD_NM_SKOBR', 'Hodnota příjmů'),
    ('TSKOBR', 'ODAL_NM_SKOBR', 'Hodnota výdejů'),
    ('TSKOBR', 'CENA_JEDN_SKOBR', 'Jednotková cena'),
    ('TSLSKL', 'POVOL_MINUS_SLSKL', 'Povolit mínus stav')) AS x(tabulka, sloupec, nazev);

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('METODA_OCENENI', 'Metoda ocenění zásob', 'P')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('METODA_OCENENI', 'P', 'Vážený aritmetický průměr', 1);

-- The stock card's and the cash book's prints: the opening balance, the
-- movements with the running balance and the closing balance of the card
-- of PrnIDVazby (the view Dk_skl_karta).
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_skl_karta', 3, $v$`Pk_skl_karta` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 CTEXT 1,0,0 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Skladová karta" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Produkt" 2,0,26 80 16 0 0
  PANE REPORTHEADER
 LTEXT 3,80,26 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ PRODUKT _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Zásobník" 4,0,42 80 16 0 0
  PANE REPORTHEADER
 LTEXT 5,80,42 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ ZASOBNIK _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Datum" 6,0,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Doklad" 7,70,0 130 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Příjem" 8,200,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Výdej" 9,270,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 10,340,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Příjem Kč" 11,420,0 85 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Výdej Kč" 12,505,0 85 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek Kč" 13,590,0 87 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 14,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 15,0,0 70 15 65536 0
  VALUE _ DATUM _
 LTEXT 16,70,0 130 15 65536 0
  VALUE _ DOKLAD _
 RTEXT 17,200,0 70 15 65538 0
  PRECISION 102
  VALUE _ PRIJEM _
 RTEXT 18,270,0 70 15 65538 0
  PRECISION 102
  VALUE _ VYDEJ _
 RTEXT 19,340,0 80 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK _
 RTEXT 20,420,0 85 15 65538 0
  PRECISION 102
  VALUE _ PRIJEM_NM _
 RTEXT 21,505,0 85 15 65538 0
  PRECISION 102
  VALUE _ VYDEJ_NM _
 RTEXT 22,590,0 87 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_NM _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_Pokl_Kniha', 3, $v$`Pk_Pokl_Kniha` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 CTEXT 1,0,0 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Pokladní kniha" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Produkt" 2,0,26 80 16 0 0
  PANE REPORTHEADER
 LTEXT 3,80,26 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ PRODUKT _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Zásobník" 4,0,42 80 16 0 0
  PANE REPORTHEADER
 LTEXT 5,80,42 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ ZASOBNIK _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Datum" 6,0,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Doklad" 7,70,0 130 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Příjem" 8,200,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Výdej" 9,270,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 10,340,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Příjem Kč" 11,420,0 85 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Výdej Kč" 12,505,0 85 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek Kč" 13,590,0 87 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 14,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 15,0,0 70 15 65536 0
  VALUE _ DATUM _
 LTEXT 16,70,0 130 15 65536 0
  VALUE _ DOKLAD _
 RTEXT 17,200,0 70 15 65538 0
  PRECISION 102
  VALUE _ PRIJEM _
 RTEXT 18,270,0 70 15 65538 0
  PRECISION 102
  VALUE _ VYDEJ _
 RTEXT 19,340,0 80 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK _
 RTEXT 20,420,0 85 15 65538 0
  PRECISION 102
  VALUE _ PRIJEM_NM _
 RTEXT 21,505,0 85 15 65538 0
  PRECISION 102
  VALUE _ VYDEJ_NM _
 RTEXT 22,590,0 87 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_NM _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR,
    PRAVO_EXPR_DEFPR) VALUES
    ('X_SKL_KARTA', 'OBSLDKSK', 'Skladová karta', 5, 'Dk_skl_karta', 'Pk_skl_karta', 1, NULL),
    ('X_POKL_KNIHA', 'OBSLDKPO', 'Pokladní kniha', 5, 'Dk_skl_karta', 'Pk_Pokl_Kniha', 1, NULL);
