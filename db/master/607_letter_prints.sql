-- The letters of ordinary post: the query of a letter's addressees (a row
-- per addressee relation, type 200) and the three kinds of letter the
-- letter viewer prints, one page per addressee.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_bez_posta', 27,
$q$SELECT o.ID_OBJCT, v.ID_VAZBY, o.CISLO_OBJCT, o.NAZEV_OBJCT,
       to_char(coalesce(o.DAT_VZNIK_OBJCT, CURRENT_TIMESTAMP), 'DD.MM.YYYY') AS DATUM_DOPISU,
       p.CISLO_PROTI_POSTA, a.NAZEV_OBJCT AS NAZEV_ADRESATA,
       Dej_Adresu_Adresata(v.ID_A_VAZBY, d.DOPL_ADR_VAOAP) AS ADRESA_PROTISTRANY,
       Dej_Osloveni(v.ID_A_VAZBY, p.OSLOVENI_POSTA) AS OSLOVENI,
       Dej_Adresu(Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'))) AS ADRESA_ODESILATELE,
       CASE WHEN p.VLASTNI_TEXT_POSTA OR o.ID_SABLO_OBJCT IS NULL THEN o.TEXT_OBJCT
            ELSE (SELECT s.TEXT_OBJCT FROM TOBJCT s WHERE s.ID_OBJCT = o.ID_SABLO_OBJCT) END AS TEXT_DOPISU
FROM TOBJCT o
JOIN TPOSTA p ON p.ID_POSTA = o.ID_OBJCT
JOIN TVAZBY v ON v.ID_B_VAZBY = o.ID_OBJCT AND v.ID_ROLES_VAZBY = 200
JOIN TOBJCT a ON a.ID_OBJCT = v.ID_A_VAZBY
LEFT JOIN TVAOAP d ON d.ID_VAOAP = v.ID_VAZBY$q$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_bez_posta_dopis', 3, $v$`Pk_bez_posta_dopis` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 LTEXT 1,0,0 360 80 66048 0
  VALUE _ ADRESA_ODESILATELE _
  FONT 8 238 34 "Arial"
 LTEXT 2,380,130 297 110 66048 0
  VALUE _ ADRESA_PROTISTRANY _
  FONT 10 238 34 "Arial" BOLD
 LTEXT "Vaše značka" 3,0,260 150 16 0 0
  FONT 8 238 34 "Arial"
 LTEXT "Naše značka" 4,160,260 150 16 0 0
  FONT 8 238 34 "Arial"
 LTEXT "Datum" 5,520,260 157 16 0 0
  FONT 8 238 34 "Arial"
 LTEXT 6,0,276 150 18 65536 0
  VALUE _ CISLO_PROTI_POSTA _
 LTEXT 7,160,276 150 18 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 8,520,276 157 18 65536 0
  VALUE _ DATUM_DOPISU _
 LTEXT 9,0,310 677 20 65536 0
  VALUE _ NAZEV_OBJCT _
  FONT 10 238 34 "Arial" BOLD
 LTEXT 10,0,340 677 20 65536 0
  VALUE _ OSLOVENI _
 LTEXT 11,0,376 677 20 66048 0
  VALUE _ TEXT_DOPISU _
 LTEXT "S pozdravem" 12,0,420 677 20 0 0
 LTEXT " " 13,0,940 677 20 0 0
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_dopis_s_adresou', 3, $v$`Pk_dopis_s_adresou` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 LTEXT 1,380,20 297 110 66048 0
  VALUE _ ADRESA_PROTISTRANY _
  FONT 10 238 34 "Arial" BOLD
 RTEXT 2,520,150 157 18 65536 0
  VALUE _ DATUM_DOPISU _
 LTEXT 3,0,180 677 20 65536 0
  VALUE _ OSLOVENI _
 LTEXT 4,0,216 677 20 66048 0
  VALUE _ TEXT_DOPISU _
 LTEXT "S pozdravem" 5,0,260 677 20 0 0
 LTEXT " " 6,0,940 677 20 0 0
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_dopis_obyc', 3, $v$`Pk_dopis_obyc` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 RTEXT 1,520,0 157 18 65536 0
  VALUE _ DATUM_DOPISU _
 LTEXT 2,0,30 677 20 65536 0
  VALUE _ OSLOVENI _
 LTEXT 3,0,66 677 20 66048 0
  VALUE _ TEXT_DOPISU _
 LTEXT "S pozdravem" 4,0,110 677 20 0 0
 LTEXT " " 5,0,940 677 20 0 0
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('24443', 'OBKOBP', 'Dopis formální', 4, 'Dk_bez_posta', 'Pk_bez_posta_dopis', 1),
       ('186126', 'OBKOBP', 'Dopis zjednodušený', 4, 'Dk_bez_posta', 'Pk_dopis_s_adresou', 1),
       ('185492', 'OBKOBP', 'Dopis jednoduchý', 4, 'Dk_bez_posta', 'Pk_dopis_obyc', 1)
ON CONFLICT (ID_DEFPR) DO NOTHING;
