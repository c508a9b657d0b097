-- Stored print views: the parts every listing print takes (the report
-- header with the firm's name and the page footer, portrait and landscape)
-- and the address label report. Texts of the report engine's view language
-- (docs/report.md), kept in the branch's object table as print views
-- (category 3); a branch that has one keeps it.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_zahl_interni', 3, $v$`Pkvs_zahl_interni` CURSORVIEW 0 0 708 40
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,0 500 20 0 0
  VALUE _ DejNazevObjct_I(Str2BigInt(GLINF_GetString("LUMRAVIA", "ID_USER_ORGAN"))) _
  FONT 12 238 34 "Arial" BOLD
 RTEXT 2,508,4 169 14 0 0
  VALUE _ "Vytištěno " + PrintDate() _
 LTEXT 3,0,24 677 1 7 0
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_zahl_interni_na_sirku', 3, $v$`Pkvs_zahl_interni_na_sirku` CURSORVIEW 0 0 1012 40
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,0 800 20 0 0
  VALUE _ DejNazevObjct_I(Str2BigInt(GLINF_GetString("LUMRAVIA", "ID_USER_ORGAN"))) _
  FONT 12 238 34 "Arial" BOLD
 RTEXT 2,812,4 200 14 0 0
  VALUE _ "Vytištěno " + PrintDate() _
 LTEXT 3,0,24 1012 1 7 0
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_pata_stranky', 3, $v$`Pkvs_pata_stranky` CURSORVIEW 0 0 677 26
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,2 677 1 7 0
 LTEXT 2,0,6 400 14 0 0
  VALUE _ "Lumravia, " + PrintDate() + " " + PrintTime() _
 RTEXT 3,477,6 200 14 0 0
  VALUE _ "Strana " + PageNo() _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_pata_stranky_na_sirku', 3, $v$`Pkvs_pata_stranky_na_sirku` CURSORVIEW 0 0 1012 26
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,2 1012 1 7 0
 LTEXT 2,0,6 600 14 0 0
  VALUE _ "Lumravia, " + PrintDate() + " " + PrintTime() _
 RTEXT 3,812,6 200 14 0 0
  VALUE _ "Strana " + PageNo() _
END
$v$, true);

-- Address labels, three across an A4 sheet, eight down: the rows give
-- each address (column Adresa) as lines.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'PK_stitky', 3, $v$`PK_stitky` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
COLUMNS 3
BEGIN
 LTEXT ""1,0,0 225 125 0 0
 LTEXT 2,12,14 201 100 65536 0
  VALUE _ Adresa _
END
$v$, true);
