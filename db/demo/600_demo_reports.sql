-- The demo firm's invoice as a stored report of one object (the report
-- query reads the row of the invoice it prints) with its customer and
-- amount; its parameters ask for a title and a note before the print.
CREATE VIEW VTISK_FAKTURY WITH (security_invoker = true) AS
SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT, a.NAZEV_OBJCT AS ODBERATEL,
       p.CASTKA_POC_PARDO AS CASTKA
FROM TOBJCT o
LEFT JOIN TOBJCT a ON a.ID_OBJCT = o.ID_ACTOR_OBJCT
LEFT JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT
WHERE o.TRIDA_OBJCT LIKE 'OBDODD%';
GRANT SELECT ON VTISK_FAKTURY TO everybody;

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_faktura', 3, $v$`Pkvs_faktura` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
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
 LTEXT 6,140,30 500 18 65536 0
  VALUE _ NAZEV_OBJCT _
 LTEXT "Odběratel" 7,0,50 140 18 0 0
 LTEXT 8,140,50 500 18 65536 0
  VALUE _ ODBERATEL _
 LTEXT "Vystaveno" 9,0,70 140 18 0 0
 LTEXT 10,140,70 200 18 65536 0
  VALUE _ DAT_VZNIK_OBJCT _
 LTEXT "Částka" 11,0,90 140 18 0 0
 RTEXT 12,140,90 160 18 65538 0
  PRECISION 102
  VALUE _ CASTKA _
  FONT 10 238 34 "Arial" BOLD
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR,
    DIRECTION_DEFPR, FILT_PARS_DEF_DEFPR)
VALUES ('DEMO-FAKTURA', 'OBDODD', 'Faktura', 4, 'VTISK_FAKTURY', 'Pkvs_faktura', 1,
    E'[PrnTitle]\nCaption=Nadpis\nDefault=Faktura – daňový doklad\n[PrnString255]\nCaption=Poznámka\nDefault=Děkujeme za spolupráci.\n');
