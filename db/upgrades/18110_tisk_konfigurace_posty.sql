-- Tisk konfigurace mail-systému: tiskový pohled Pk_cfg_mail, dotaz
-- Dk_cfg_mail a definice sestavy X_CFG_MAIL.

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 27, 'Dk_cfg_mail', a.uuid, $q$SELECT _lumra_sys.session_variable('prntitle') AS TITUL_CFG$q$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 27 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Dk_cfg_mail'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pk_cfg_mail', a.uuid, $v$`Pk_cfg_mail` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Konfigurace mail-systému" 2,0,44 677 24 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Nastavení" 3,0,0 330 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Hodnota" 4,340,0 337 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 5,0,0 330 15 65536 0
  VALUE _ NAZEV_CFG _
 LTEXT 6,340,0 337 15 65536 0
  VALUE _ HODNOTA_CFG _
 SUBVIEW 7,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pk_cfg_mail'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_CFG_MAIL', 'OBKOEM', 'Konfigurace mail-systému', 5, 'Dk_cfg_mail', 'Pk_cfg_mail', 1)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
