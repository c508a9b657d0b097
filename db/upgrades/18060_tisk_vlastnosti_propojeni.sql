-- Tisk vlastností propojení: pohled VTISK_VLAST_PROPOJ (záznam kalendáře nebo
-- úkol s poznámkou, jak ji smí číst přihlášený), tiskový pohled
-- Pk_vlast_propoj, dotaz Dk_vlast_propoj a definice sestavy X_VLAST_PROPOJ.

-- The rows of the print of a link's properties (the report "X_VLAST_PROPOJ"
-- of the link frame, its stored query Dk_vlast_propoj adding the duration
-- the frame shows): one row per calendar entry or task the user may read,
-- keyed as ID_OBJCT by the link's ID so that the one-object report finds
-- it. The note only as Dej_Poznamku_Vazby gives it: another user's private
-- note never reaches a print either.
CREATE OR REPLACE VIEW VTISK_VLAST_PROPOJ WITH (security_invoker = true) AS
SELECT v.ID_VAZBY AS ID_OBJCT,
       CASE v.ID_ROLES_VAZBY WHEN 172 THEN 'Úkol' WHEN 182 THEN 'Záznam v kalendáři' ELSE r.NAZEV_ROLES END AS DRUH,
       CASE v.ID_ROLES_VAZBY WHEN 172 THEN 'Řešitel' WHEN 182 THEN 'Kalendář' ELSE r.NAZEV_A_ROLES END AS POPIS_A,
       Dej_Nazev_Objct(v.ID_A_VAZBY) AS STRANA_A,
       Dej_Nazev_Tridy(v.TRIDA_B_VAZBY) AS TRIDA_B,
       Dej_Nazev_Objct(v.ID_B_VAZBY) AS STRANA_B,
       coalesce(u.NAZEV_VAUKO, '') AS TEMA,
       coalesce(Dej_Text_Ciselnik('PRIORITA5', u.PRIORITA_VAUKO), '') AS PRIORITA,
       coalesce(to_char(v.DT_ACTUAL_START_VAZBY, 'FMDD.FMMM.YYYY FMHH24:MI'), '') AS ZACATEK,
       coalesce(to_char(v.DT_LIMIT_END_VAZBY, 'FMDD.FMMM.YYYY FMHH24:MI'), '') AS KONEC,
       CASE WHEN v.DT_ACTUAL_END_VAZBY < DATE '2033-01-01' AND v.ID_ROLES_VAZBY = 172
            THEN to_char(v.DT_ACTUAL_END_VAZBY, 'FMDD.FMMM.YYYY FMHH24:MI') ELSE '' END AS SPLNENO,
       coalesce(Dej_Nazev_Objct(v.ID_AUTOR_VAZBY), '') AS AUTOR,
       coalesce(Dej_Poznamku_Vazby(v.ID_VAZBY), '') AS POZNAMKA
FROM TVAZBY v
JOIN TROLES r ON r.ID_ROLES = v.ID_ROLES_VAZBY
LEFT JOIN TVAUKO u ON u.ID_VAUKO = v.ID_VAZBY;

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pk_vlast_propoj', a.uuid, $v$`Pk_vlast_propoj` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 677 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT 2,0,50 677 26 513 0
  PANE REPORTHEADER
  VALUE _ DRUH _
  FONT 14 238 34 "Arial" BOLD
 LTEXT 3,0,10 140 18 65536 0
  VALUE _ POPIS_A _
 LTEXT 4,140,10 537 18 65536 0
  VALUE _ STRANA_A _
  FONT 10 238 34 "Arial" BOLD
 LTEXT 5,0,30 140 18 65536 0
  VALUE _ TRIDA_B _
 LTEXT 6,140,30 537 18 65536 0
  VALUE _ STRANA_B _
 LTEXT "Téma" 7,0,50 140 18 0 0
 LTEXT 8,140,50 537 18 65536 0
  VALUE _ TEMA _
 LTEXT "Priorita" 9,0,70 140 18 0 0
 LTEXT 10,140,70 537 18 65536 0
  VALUE _ PRIORITA _
 LTEXT "Začátek" 11,0,90 140 18 0 0
 LTEXT 12,140,90 200 18 65536 0
  VALUE _ ZACATEK _
 LTEXT "Konec" 13,0,110 140 18 0 0
 LTEXT 14,140,110 200 18 65536 0
  VALUE _ KONEC _
 LTEXT "Trvání" 15,0,130 140 18 0 0
 LTEXT 16,140,130 200 18 65536 0
  VALUE _ TRVANI _
 LTEXT "Splněno" 17,0,150 140 18 0 0
 LTEXT 18,140,150 200 18 65536 0
  VALUE _ SPLNENO _
 LTEXT "Zadal" 19,0,170 140 18 0 0
 LTEXT 20,140,170 537 18 65536 0
  VALUE _ AUTOR _
 LTEXT "Poznámka" 21,0,190 140 18 0 0
 LTEXT 22,140,190 537 18 66048 0
  VALUE _ POZNAMKA _
 SUBVIEW 23,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pk_vlast_propoj'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 27, 'Dk_vlast_propoj', a.uuid,
       $q$SELECT p.*, _lumra_sys.session_variable('prnstring255') AS TRVANI FROM VTISK_VLAST_PROPOJ p$q$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 27 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Dk_vlast_propoj'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_VLAST_PROPOJ', 'X_VLAST_PROPOJ', 'Vlastnosti propojení', 4, 'Dk_vlast_propoj', 'Pk_vlast_propoj', 1)
ON CONFLICT DO NOTHING;
