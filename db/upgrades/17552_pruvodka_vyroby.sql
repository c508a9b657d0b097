-- Průvodka výroby (sestava 504538): dotaz Sko_obpdskhmvy, pohled
-- Pko_obpdskhmvy_expedice a definice tisku.

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 27, 'Sko_obpdskhmvy', a.uuid, $q$SELECT p.KOD_PRODU, o.NAZEV_OBJCT AS NAZEV_PRODU, h.CISLO_OBJCT AS CISLO_OBJED, h.NAZEV_OBJCT AS NAZEV_OBJED,
       d.NAZEV_DOKOV, d.MNOZ_DL_DOKOV, d.MER_JED_DOKOV, CAST(d.TS_DODAT_DO_DOKOV AS date) AS TS_DODAT_DO_DOKOV,
       d.UCEL_DODAVKY_DOKOV, d.STAV_OBJED_DOKOV
FROM TDOKOV d JOIN TOBJCT h ON h.ID_OBJCT = d.ID_OBJED_DOKOV JOIN TOBJCT o ON o.ID_OBJCT = d.ID_PRODU_DOKOV
     JOIN TPRODU p ON p.ID_PRODU = d.ID_PRODU_DOKOV
WHERE d.ID_PRODU_DOKOV = CAST(_lumra_sys.session_variable('prnid') AS bigint)
  AND d.ID_OBJED_DOKOV = CAST(_lumra_sys.session_variable('prnbigint1') AS bigint)
ORDER BY d.PORADI_DOKOV, d.ID_DOKOV$q$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 27 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Sko_obpdskhmvy'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pko_obpdskhmvy_expedice', a.uuid, $v$`Pko_obpdskhmvy_expedice` CURSORVIEW 0 0 677 1000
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
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid
      AND lower(o.obj_name) = lower('Pko_obpdskhmvy_expedice'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('504538', 'OBDMSMBV', 'Průvodka výroby', 5, 'Sko_obpdskhmvy', 'Pko_obpdskhmvy_expedice', 1)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
