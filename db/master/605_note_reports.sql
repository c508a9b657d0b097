-- The stored reports of a note and of a notice, which the note window and
-- the notice frame print by their ids. Special reports (kind 5): each reads
-- its one row whole from a stored query (category 27) over the print
-- variables the caller sets. A cursor's text knows no session variable by
-- its bare name, so the queries read them through the system schema,
-- which also keeps them on the session's own connection, where the
-- variables are.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'DK_Pripominka', 27,
$q$SELECT _lumra_sys.session_variable('prnclob') AS TEXT_PRIPOMINKY,
       _lumra_sys.session_variable('prnstring1') AS FORMAT_PRIPOMINKY$q$, true);

-- The notice relation the print names, with its object, addressee, author,
-- dates, urgency and text, as far as the printing user may read it.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_avizo', 27,
$q$SELECT o.ID_OBJCT, o.NAZEV_OBJCT, o.TRIDA_OBJCT, k.NAZEV_OBJCT AS ADRESAT_AVIZA, u.NAZEV_OBJCT AS AUTOR_AVIZA,
       v.DT_CREATE_VAZBY, v.DT_LIMIT_END_VAZBY, v.NALEH_VAZBY, v.ODEZVA_VAZBY, v.POZNAMKA_VAZBY
FROM TVAZBY v
JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY
JOIN TOBJCT k ON k.ID_OBJCT = v.ID_B_VAZBY
LEFT OUTER JOIN TOBJCT u ON u.ID_OBJCT = v.ID_AUTOR_VAZBY
WHERE v.ID_ROLES_VAZBY = 171 AND v.ID_VAZBY = CAST(_lumra_sys.session_variable('prnidvazby') AS BIGINT)$q$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'PK_Pripominka', 3, $v$`PK_Pripominka` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Poznámka" 2,0,44 677 24 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,0 677 18 512 0
  VALUE _ TEXT_PRIPOMINKY _
 SUBVIEW 4,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_avizo', 3, $v$`Pk_avizo` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Avízo" 2,0,44 677 24 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Objekt:" 3,0,0 100 18 0 0
 LTEXT 4,100,0 577 18 512 0
  VALUE _ NAZEV_OBJCT _
 LTEXT "Komu:" 5,0,20 100 18 0 0
 LTEXT 6,100,20 577 18 0 0
  VALUE _ ADRESAT_AVIZA _
 LTEXT "Od:" 7,0,40 100 18 0 0
 LTEXT 8,100,40 577 18 0 0
  VALUE _ AUTOR_AVIZA _
 LTEXT "Vytvořeno:" 9,0,60 100 18 0 0
 LTEXT 10,100,60 577 18 0 0
  VALUE _ DT_CREATE_VAZBY _
 LTEXT "Termín:" 11,0,80 100 18 0 0
 LTEXT 12,100,80 577 18 0 0
  VALUE _ DT_LIMIT_END_VAZBY _
 LTEXT 13,0,104 677 18 512 0
  VALUE _ POZNAMKA_VAZBY _
 SUBVIEW 14,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_PRIPOMINKA', 'OB', 'Poznámka', 5, 'DK_Pripominka', 'PK_Pripominka', 1),
       ('X_AVIZO', 'OB', 'Avízo', 5, 'Dk_avizo', 'Pk_avizo', 1);
