-- The accounting statements' print: the rows of the statement PrnID with
-- the amounts of its last generation, in whole thousands when PrnAnoNe
-- says so. A balance statement ("R") shows the gross, correction and net
-- amount at the range's end and the net amount at its start, a result
-- statement the start, the end and the movement between them. One view
-- text serves every statement; each statement names its own copy.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_uc_vykaz', 27,
    'SELECT * FROM VTISK_UC_VYKAZU', true);

SELECT _lumra_sys.create_front_object(current_schema()::text, n, 3, replace($v$`@VYKAZ@` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
CURSOR Dk_uc_vykaz
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT 2,0,44 677 24 1 0
  PANE REPORTHEADER
  VALUE _ VYKAZ _
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,70 400 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 LTEXT 4,0,86 400 16 0 0
  PANE REPORTHEADER
  VALUE _ ROZSAH _
 RTEXT 5,400,86 277 16 0 0
  PANE REPORTHEADER
  VALUE _ JEDNOTKY _
 LTEXT "Ozn." 6,0,0 50 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Text" 7,50,0 235 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Ř." 8,285,0 32 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 9,317,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T1 _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 10,407,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T2 _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 11,497,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T3 _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 12,587,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T4 _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 13,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 14,0,0 50 15 65536 0
  VALUE _ SKUP _
 LTEXT 15,50,0 235 15 66048 0
  VALUE _ NAZEV _
 LTEXT 16,285,0 32 15 65536 0
  VALUE _ RADEK _
 RTEXT 17,317,0 90 15 65536 0
  VALUE _ S1 _
 RTEXT 18,407,0 90 15 65536 0
  VALUE _ S2 _
 RTEXT 19,497,0 90 15 65536 0
  VALUE _ S3 _
 RTEXT 20,587,0 90 15 65536 0
  VALUE _ S4 _
 SUBVIEW 21,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, '@VYKAZ@', n), true)
FROM (VALUES ('UC_ROZVAHA'), ('UC_ROZVAHA_ZKR'), ('UC_VZZ_DRUH')) AS v(n);

-- The ledger's books of the books module's ledger dialog: the query by the
-- kind of accounts (UKV_Tisk_Knihy reads the period, the range and the
-- scope from the print variables; the dialog's filter narrows the rows and
-- reads the prefix from PrnUcet), the view by the subtotals (classes, three
-- levels, or the rows of the statement PrnID).
SELECT _lumra_sys.create_front_object(current_schema()::text, d.nazev, 27, d.dotaz, true)
FROM (VALUES ('DK_HLAVNI_KNIHA_ANAL', 'SELECT * FROM VTISK_KNIHA_ANAL'),
             ('DK_HLAVNI_KNIHA_SYNT', 'SELECT * FROM VTISK_KNIHA_SYNT'),
             ('DK_HLAVNI_KNIHA', 'SELECT * FROM VTISK_KNIHA'),
             ('DK_HLAVNI_KNIHA_ANAL_RADEK', 'SELECT * FROM VTISK_KNIHA_RADKY')) AS d(nazev, dotaz);

SELECT _lumra_sys.create_front_object(current_schema()::text, v.nazev, 3, replace(replace(replace(
$v$`@NAZEV@` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
@SKUPINY@BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT 2,0,44 677 22 1 0
  PANE REPORTHEADER
  VALUE _ PrnString255 _
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 66048 0
  PANE REPORTHEADER
  VALUE _ PrnTitle _
 LTEXT 4,0,82 677 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 LTEXT "Účet" 5,0,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 6,70,0 227 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Počátek" 7,297,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Obrat MD" 8,392,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Obrat Dal" 9,487,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 10,582,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 70 15 65536 0
  VALUE _ UCET _
 LTEXT 13,70,0 227 15 65536 0
  VALUE _ NAZEV _
 RTEXT 14,297,0 95 15 65538 0
  PRECISION 102
  VALUE _ POCATEK _
 RTEXT 15,392,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBR_MD _
 RTEXT 16,487,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBR_DAL _
 RTEXT 17,582,0 95 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK _
@SOUCTY@ LTEXT 40,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 41,0,4 297 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 42,297,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_POCATEK) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 43,392,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_MD) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 44,487,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_DAL) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 45,582,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_ZUSTATEK) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 46,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, '@NAZEV@', v.nazev), '@SKUPINY@', v.skupiny), '@SOUCTY@', v.soucty), true)
FROM (SELECT n.nazev, string_agg(format('GROUP %s %s' || chr(10), g.pismeno, g.pole), '' ORDER BY g.pismeno) AS skupiny,
             string_agg(format(
$s$ LTEXT %4$s,0,0 297 15 65536 0
  PANE %2$sFOOTER
  VALUE _ "%3$s " + %1$s _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %5$s,297,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_POCATEK) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %6$s,392,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_MD) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %7$s,487,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_DAL) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %8$s,582,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_ZUSTATEK) _
  FONT 8 238 34 "Arial" BOLD
$s$, g.pole, g.pismeno, g.popis, g.cislo, g.cislo + 1, g.cislo + 2, g.cislo + 3, g.cislo + 4), ''
                        ORDER BY g.pismeno DESC) AS soucty
      FROM (VALUES ('PK_HLAVNI_KNIHA'), ('PK_HLAVNI_KNIHA_SUM'), ('PK_HLAVNI_KNIHA_RADEK')) AS n(nazev)
      JOIN (VALUES ('PK_HLAVNI_KNIHA', 'D', 'TRIDA', 'Třída', 20),
                   ('PK_HLAVNI_KNIHA_SUM', 'D', 'TRIDA', 'Třída', 20),
                   ('PK_HLAVNI_KNIHA_SUM', 'E', 'SKUPINA', 'Skupina', 25),
                   ('PK_HLAVNI_KNIHA_SUM', 'F', 'SYNT', 'Účet', 30),
                   ('PK_HLAVNI_KNIHA_RADEK', 'D', 'RADEK', 'Řádek', 20)) AS g(pohled, pismeno, pole, popis, cislo)
        ON g.pohled = n.nazev
      GROUP BY n.nazev) AS v;

-- The account inventory (UKV_Tisk_Inventury; an inventory account with
-- the pairable documents its balance is made of), and the movements of the
-- accounts, which the movements dialog prints from its work table (the
-- stored query gives the columns only).
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_inventarizace_uctu', 27,
    'SELECT * FROM VTISK_INVENTURA_DOKLADY', true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_inventarizace_uctu', 3, $v$`Pk_inventarizace_uctu` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D TRIDA
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Inventarizace účtů" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 0 0
  PANE REPORTHEADER
  VALUE _ STAV _
 LTEXT "Účet" 4,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název, párovatelné doklady" 5,80,0 320 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek dokladu" 14,400,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 6,520,0 157 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 7,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 8,0,0 80 15 65536 0
  VALUE _ UCET_RADKU _
 LTEXT 9,80,0 320 15 65536 0
  VALUE _ NAZEV_RADKU _
 RTEXT 15,400,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_DOKLADU _
 RTEXT 10,520,0 157 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK _
 LTEXT 11,0,0 520 15 65536 0
  PANE DFOOTER
  VALUE _ "Třída " + TRIDA _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 12,520,0 157 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZUSTATEK) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 13,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_pohyby_uctu', 27,
$q$SELECT CAST(NULL AS VARCHAR(7)) AS UCET_POHYB, CAST(NULL AS INTEGER) AS PORADI_POHYB,
       CAST(NULL AS DATE) AS DATUM_UCTO_UDENI_POHYB, CAST(NULL AS VARCHAR(4)) AS STRED_UCET_POHYB,
       CAST(NULL AS VARCHAR(40)) AS CISLO_OBJCT_POHYB, CAST(NULL AS NUMERIC(18, 2)) AS OBRAT_MD_POHYB,
       CAST(NULL AS NUMERIC(18, 2)) AS OBRAT_DAL_POHYB, CAST(NULL AS NUMERIC(18, 2)) AS ZUSTATEK_POHYB,
       CAST(NULL AS VARCHAR(7)) AS PROTIUCET_POHYB, CAST(NULL AS VARCHAR(4)) AS STREDISKO_POHYB,
       CAST(NULL AS VARCHAR(255)) AS TEXT_POHYB, CAST(NULL AS BOOLEAN) AS OK_PAROV_POHYB
FROM TUROZA WHERE 1 = 0$q$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_pohyby_uctu', 3, $v$`Pk_pohyby_uctu` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D UCET_POHYB
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Pohyby na účtech" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,0 677 16 65536 0
  PANE DHEADER
  VALUE _ "Účet " + UCET_POHYB _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Datum" 4,0,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Doklad" 5,70,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Text" 6,160,0 172 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Protiúčet" 7,332,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "MD" 8,392,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Dal" 9,487,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 10,582,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 70 15 65536 0
  VALUE _ DATUM_UCTO_UDENI_POHYB _
 LTEXT 13,70,0 90 15 65536 0
  VALUE _ CISLO_OBJCT_POHYB _
 LTEXT 14,160,0 172 15 65536 0
  VALUE _ TEXT_POHYB _
 LTEXT 15,332,0 60 15 65536 0
  VALUE _ PROTIUCET_POHYB _
 RTEXT 16,392,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBRAT_MD_POHYB _
 RTEXT 17,487,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBRAT_DAL_POHYB _
 RTEXT 18,582,0 95 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_POHYB _
 LTEXT 19,0,0 392 15 65536 0
  PANE DFOOTER
  VALUE _ "Obraty účtu " + UCET_POHYB _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,392,0 95 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(OBRAT_MD_POHYB) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,487,0 95 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(OBRAT_DAL_POHYB) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 22,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_HLKNI_ANAL', 'OBDO', 'Kniha analytických účtů', 5, 'DK_HLAVNI_KNIHA_ANAL', 'PK_HLAVNI_KNIHA', 1),
       ('X_HLKNI_ANAL_SUM', 'OBDO', 'Kniha analytických účtů s mezisoučty', 5, 'DK_HLAVNI_KNIHA_ANAL',
        'PK_HLAVNI_KNIHA_SUM', 1),
       ('X_HLKNI_ANAL_RADEK', 'OBDO', 'Kniha analytických účtů podle řádků výkazu', 5, 'DK_HLAVNI_KNIHA_ANAL_RADEK',
        'PK_HLAVNI_KNIHA_RADEK', 1),
       ('X_HLKNI_SYNT', 'OBDO', 'Hlavní kniha', 5, 'DK_HLAVNI_KNIHA_SYNT', 'PK_HLAVNI_KNIHA', 1),
       ('X_HLKNI', 'OBDO', 'Kniha syntetických a analytických účtů', 5, 'DK_HLAVNI_KNIHA', 'PK_HLAVNI_KNIHA', 1),
       ('X_INVENTARIZACE_UCTU', 'OBDO', 'Inventarizace účtů', 5, 'Dk_inventarizace_uctu', 'Pk_inventarizace_uctu', 1),
       ('X_VYKAZY_POHYBY', 'OBDO', 'Pohyby na účtech', 5, 'Dk_pohyby_uctu', 'Pk_pohyby_uctu', 1)
ON CONFLICT DO NOTHING;
