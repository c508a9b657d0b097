-- Peněžní výčetka: tiskový pohled PK_PEN_VYC, dotaz Tvw_penvyc, definice
-- sestavy X_PEN_VYC a stav měny pokladny Stav_Meny_Pokladny.

-- The balance of one currency of a desk: all its issued documents.
CREATE OR REPLACE FUNCTION Stav_Meny_Pokladny(IdPokl bigint, Mena text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(castka), 0) FROM Pohyby_Meny_Pokladny(IdPokl, Mena)
$$;

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 27, 'Tvw_penvyc', a.uuid, $q$SELECT _lumra_sys.session_variable('prnstring255') AS MENA_PENVYC,
       _lumra_sys.session_variable('prntitle') AS POKLADNA_PENVYC$q$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 27 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Tvw_penvyc'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'PK_PEN_VYC', a.uuid, $v$`PK_PEN_VYC` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Peněžní výčetka" 2,0,44 677 24 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Měna:" 3,0,72 120 18 0 0
  PANE REPORTHEADER
 LTEXT 4,120,72 557 18 0 0
  PANE REPORTHEADER
  VALUE _ _lumra_sys.session_variable('prnstring255') _
 LTEXT "Pokladna:" 5,0,92 120 18 0 0
  PANE REPORTHEADER
 LTEXT 6,120,92 557 18 0 0
  PANE REPORTHEADER
  VALUE _ _lumra_sys.session_variable('prntitle') _
 LTEXT "Datum uzávěrky:" 7,0,112 120 18 0 0
  PANE REPORTHEADER
 LTEXT 8,120,112 557 18 0 0
  PANE REPORTHEADER
  VALUE _ _lumra_sys.session_variable('prndatumod') _
 LTEXT "Název" 9,0,0 300 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Počet" 10,300,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Částka" 11,420,0 257 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 12,0,0 300 15 65536 0
  VALUE _ NAZEV_PROMJ_PENVYC _
 RTEXT 13,300,0 120 15 65536 0
  VALUE _ POCET_PENVYC _
 RTEXT 14,420,0 257 15 65538 0
  PRECISION 102
  VALUE _ CASTKA_CELKEM_PENVYC _
 LTEXT 15,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem má být" 16,0,4 300 16 65536 0
  PANE REPORTFOOTER
 RTEXT 17,420,4 257 16 65538 0
  PANE REPORTFOOTER
  VALUE _ _lumra_sys.session_variable('prnmoney1') _
 LTEXT "Podle výčetky je" 18,0,22 300 16 65536 0
  PANE REPORTFOOTER
 RTEXT 19,420,22 257 16 65538 0
  PANE REPORTFOOTER
  VALUE _ _lumra_sys.session_variable('prnmoney2') _
 LTEXT "Rozdíl" 20,0,40 300 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,420,40 257 16 65538 0
  PANE REPORTFOOTER
  VALUE _ _lumra_sys.session_variable('prnmoney3') _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 22,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('PK_PEN_VYC'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_PEN_VYC', 'OBSLDKPO', 'Peněžní výčetka', 5, 'Tvw_penvyc', 'PK_PEN_VYC', 1)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
