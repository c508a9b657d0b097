-- The VAT prints: the printed return named in the return's header (its
-- lines with base and VAT, the output tax, the deduction and what is to be
-- paid; the view names its query, as the return prints it without a
-- report query), and the source data of the EU sales summary, which the summary
-- window prints by the report of its start year and the VAT return window
-- for its period. Their definitions are of the special kind (5): the VAT
-- windows run them, no print menu of a list offers them.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_priznani_dph', 27,
    'SELECT * FROM VTISK_IV_PRIZNANI_DPH ORDER BY PORADI', true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_priznani_dph', 3, $v$`Pk_priznani_dph` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
CURSOR Dk_priznani_dph
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Přiznání k dani z přidané hodnoty" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 400 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 RTEXT 4,400,66 277 16 0 0
  PANE REPORTHEADER
  VALUE _ DIC _
 LTEXT "Ř." 5,0,0 40 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 6,40,0 397 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Základ" 7,437,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "DPH" 8,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 40 15 65536 0
  VALUE _ RADEK _
 LTEXT 11,40,0 397 15 66048 0
  VALUE _ NAZEV _
 RTEXT 12,437,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZAKLAD _
 RTEXT 13,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ DPH _
 LTEXT 14,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Daň na výstupu celkem" 15,40,4 517 16 65536 0
  PANE REPORTFOOTER
 RTEXT 16,557,4 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(DAN_VYSTUP) _
 LTEXT "Odpočet daně celkem" 17,40,20 517 16 65536 0
  PANE REPORTFOOTER
 RTEXT 18,557,20 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ODPOCET) _
 LTEXT "Vlastní daňová povinnost (záporná: nadměrný odpočet)" 19,40,36 517 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,557,36 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SALDO) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 21,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_souhrn_hlaseni', 27,
    'SELECT * FROM VTISK_IV_SOUHRN_HLASENI ORDER BY PARTNER, KOD, DUZP, DOKLAD', true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_souhrn_hlaseni', 3, $v$`Pk_souhrn_hlaseni` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D PARTNER
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Podklad pro souhrnné hlášení" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 400 16 0 0
  PANE REPORTHEADER
  VALUE _ ROZSAH _
 RTEXT 4,400,66 277 16 0 0
  PANE REPORTHEADER
  VALUE _ DIC _
 LTEXT "Doklad" 5,0,0 150 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Datum plnění" 6,150,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Kód plnění" 7,250,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Základ" 8,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 677 16 65536 0
  PANE DHEADER
  VALUE _ "Odběratel " + PARTNER _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,0 150 15 65536 0
  VALUE _ DOKLAD _
 LTEXT 12,150,0 100 15 65536 0
  VALUE _ DUZP _
 LTEXT 13,250,0 100 15 65536 0
  VALUE _ KOD _
 RTEXT 14,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZAKLAD _
 LTEXT 15,0,0 557 15 65536 0
  PANE DFOOTER
  VALUE _ "Celkem " + PARTNER _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 16,557,0 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZAKLAD) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 17,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem za hlášení" 18,0,4 557 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,557,4 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZAKLAD) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 20,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_DPH_PRIZNANI', 'OBDO', 'Přiznání k DPH', 5, 'Dk_priznani_dph', 'Pk_priznani_dph', 1),
       ('S_UKV_Souhrn_Hlas_2010', 'OBDO', 'Podklad pro souhrnné hlášení', 5, 'Dk_souhrn_hlaseni',
        'Pk_souhrn_hlaseni', 1),
       ('X_OBDO_DPHDR_67', 'OBDO', 'Podklad pro souhrnné hlášení do roku 2009', 5, 'Dk_souhrn_hlaseni',
        'Pk_souhrn_hlaseni', 1)
ON CONFLICT DO NOTHING;
UPDATE TDPHHL SET ID_DEFPR_DPH_TISK_DPHHL = 'X_DPH_PRIZNANI' WHERE IDI_DPHHL = 1 AND ID_DEFPR_DPH_TISK_DPHHL IS NULL;
