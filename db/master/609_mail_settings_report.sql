-- The mail settings' print: the settings frame hands over its rows (each
-- setting's caption and value as shown, the passwords left out), under the
-- report's title.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_cfg_mail', 27,
$q$SELECT _lumra_sys.session_variable('prntitle') AS TITUL_CFG$q$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_cfg_mail', 3, $v$`Pk_cfg_mail` CURSORVIEW 0 0 677 1000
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
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_CFG_MAIL', 'OBKOEM', 'Konfigurace mail-systému', 5, 'Dk_cfg_mail', 'Pk_cfg_mail', 1)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
