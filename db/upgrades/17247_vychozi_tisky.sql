-- Výchozí tisky organizace, osoby a faktury: pohledy VTISK_KONTAKTU a
-- VTISK_FAKTURY (faktura jmenuje partnera podle strany, přijatá dodavatele,
-- vydaná odběratele, a částku s měnou), tiskové pohledy, definice sestav a
-- výchozí sestavy tříd, které ještě žádnou nemají. Starý tisk faktury
-- demonstrační větve, který čte sloupec ODBERATEL, dostane nový text.
DROP VIEW IF EXISTS VTISK_FAKTURY;
CREATE OR REPLACE VIEW VTISK_KONTAKTU WITH (security_invoker = true) AS
SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, Dej_Nazev_Tridy(o.TRIDA_OBJCT) AS DRUH,
       Dej_Adresu(o.ID_OBJCT, NULL, 1, false, true, true) AS ADRESA, s.EMAILDFLT_SUBJC AS EMAIL,
       s.WWW_ADRESA_SUBJC AS WWW
FROM TOBJCT o
JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT
WHERE o.TRIDA_OBJCT LIKE 'OBSU%';

CREATE VIEW VTISK_FAKTURY WITH (security_invoker = true) AS
SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT,
       CASE WHEN o.TRIDA_OBJCT LIKE 'OBDODDNA%' THEN 'Dodavatel' ELSE 'Odběratel' END AS ROLE_PARTNERA,
       a.NAZEV_OBJCT AS PARTNER, p.CASTKA_POC_PARDO AS CASTKA, coalesce(d.MENA_DOKLA, Vlastni_Mena()) AS MENA
FROM TOBJCT o
LEFT JOIN TOBJCT a ON a.ID_OBJCT = o.ID_ACTOR_OBJCT
LEFT JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT
LEFT JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
WHERE o.TRIDA_OBJCT LIKE 'OBDODD%';

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pkvs_kontakt', a.uuid, $v$`Pkvs_kontakt` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 677 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT 2,0,50 677 26 513 0
  PANE REPORTHEADER
  VALUE _ DRUH _
  FONT 14 238 34 "Arial" BOLD
 LTEXT "Název" 3,0,10 140 18 0 0
 LTEXT 4,140,10 537 18 65536 0
  VALUE _ NAZEV_OBJCT _
  FONT 10 238 34 "Arial" BOLD
 LTEXT "Číslo" 5,0,30 140 18 0 0
 LTEXT 6,140,30 537 18 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT "E-mail" 7,0,50 140 18 0 0
 LTEXT 8,140,50 537 18 65536 0
  VALUE _ EMAIL _
 LTEXT "WWW" 9,0,70 140 18 0 0
 LTEXT 10,140,70 537 18 65536 0
  VALUE _ WWW _
 LTEXT "Adresa" 11,0,90 140 18 0 0
 LTEXT 12,140,90 537 18 66048 0
  VALUE _ ADRESA _
 SUBVIEW 13,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pkvs_kontakt'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pkvs_faktura', a.uuid, $v$`Pkvs_faktura` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 677 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,50 677 26 513 0
  PANE REPORTHEADER
  VALUE _ "Faktura" _
  FONT 14 238 34 "Arial" BOLD
 LTEXT "Číslo dokladu" 3,0,10 140 18 0 0
 LTEXT 4,140,10 400 18 65536 0
  VALUE _ CISLO_OBJCT _
  FONT 10 238 34 "Arial" BOLD
 LTEXT "Předmět" 5,0,30 140 18 0 0
 LTEXT 6,140,30 537 18 65536 0
  VALUE _ NAZEV_OBJCT _
 LTEXT 7,0,50 140 18 65536 0
  VALUE _ ROLE_PARTNERA _
 LTEXT 8,140,50 537 18 65536 0
  VALUE _ PARTNER _
 LTEXT "Vystaveno" 9,0,70 140 18 0 0
 LTEXT 10,140,70 200 18 65536 0
  VALUE _ DAT_VZNIK_OBJCT _
 LTEXT "Částka" 11,0,90 140 18 0 0
 RTEXT 12,140,90 160 18 65538 0
  PRECISION 102
  VALUE _ CASTKA _
  FONT 10 238 34 "Arial" BOLD
 LTEXT 13,306,90 60 18 65536 0
  VALUE _ MENA _
  FONT 10 238 34 "Arial" BOLD
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pkvs_faktura'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('STD-ORGANIZACE', 'OBSUOR', 'Organizace', 4, 'VTISK_KONTAKTU', 'Pkvs_kontakt', 1),
       ('STD-OSOBA', 'OBSUOS', 'Osoba', 4, 'VTISK_KONTAKTU', 'Pkvs_kontakt', 1),
       ('STD-FAKTURA', 'OBDODD', 'Faktura', 4, 'VTISK_FAKTURY', 'Pkvs_faktura', 1)
ON CONFLICT DO NOTHING;

UPDATE TSMTRI SET STD_ID_DEFPR_SMTRI = v.ID_DEFPR
FROM (VALUES ('OBSUOR', 'STD-ORGANIZACE'), ('OBSUOS', 'STD-OSOBA'), ('OBDODD', 'STD-FAKTURA'),
             ('OBDODDPR', 'STD-FAKTURA'), ('OBDODDNA', 'STD-FAKTURA')) AS v(KOD_TRIDY, ID_DEFPR)
WHERE KOD_TRIDY_SMTRI = v.KOD_TRIDY AND STD_ID_DEFPR_SMTRI IS NULL;

UPDATE _lumra_sys.objects SET definition = $v$`Pkvs_faktura` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 677 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,50 677 26 513 0
  PANE REPORTHEADER
  VALUE _ "Faktura" _
  FONT 14 238 34 "Arial" BOLD
 LTEXT "Číslo dokladu" 3,0,10 140 18 0 0
 LTEXT 4,140,10 400 18 65536 0
  VALUE _ CISLO_OBJCT _
  FONT 10 238 34 "Arial" BOLD
 LTEXT "Předmět" 5,0,30 140 18 0 0
 LTEXT 6,140,30 537 18 65536 0
  VALUE _ NAZEV_OBJCT _
 LTEXT 7,0,50 140 18 65536 0
  VALUE _ ROLE_PARTNERA _
 LTEXT 8,140,50 537 18 65536 0
  VALUE _ PARTNER _
 LTEXT "Vystaveno" 9,0,70 140 18 0 0
 LTEXT 10,140,70 200 18 65536 0
  VALUE _ DAT_VZNIK_OBJCT _
 LTEXT "Částka" 11,0,90 140 18 0 0
 RTEXT 12,140,90 160 18 65538 0
  PRECISION 102
  VALUE _ CASTKA _
  FONT 10 238 34 "Arial" BOLD
 LTEXT 13,306,90 60 18 65536 0
  VALUE _ MENA _
  FONT 10 238 34 "Arial" BOLD
END
$v$, modified = now()
WHERE category = 3 AND lower(obj_name) = 'pkvs_faktura' AND definition LIKE '%VALUE _ ODBERATEL _%'
    AND apl_uuid = (SELECT uuid FROM _lumra_sys.applications WHERE schema_name = current_schema());
