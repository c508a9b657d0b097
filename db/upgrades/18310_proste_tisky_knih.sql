-- Prosté tisky modulu Knihy a výkazy: účtový rozvrh (317553), číselné řady
-- (X_CIS_RADY), výsledky po střediscích (X_PK_VYSLEDKY_STRED), očekávané
-- platby a párovatelné doklady (X_PAR_DOKL_PRIJMY, X_PAR_DOKL_VYDEJE,
-- X_PAR_DOKL), kurzové rozdíly dokladů (X_KURZ_ROZDILY_DOKL) s pohledy
-- VTISK_UCT_ROZVRH, VTISK_CIS_RADY, VTISK_VYSLEDKY_STRED, VTISK_PAR_DOKL,
-- VTISK_KURZ_ROZDILY_DOKL; inventarizace účtů s párovatelnými doklady
-- inventarizačních účtů (VTISK_INVENTURA_DOKLADY, Dk_inventarizace_uctu,
-- Pk_inventarizace_uctu);
-- dotazy a tiskové pohledy tisků knih a výkazů (krok 18250) i ve větvi,
-- kterou aktualizoval hlavní správce bez práv správce serveru.

-- The pairable documents with an amount left, with their pairing account
-- (else the account of their side), the currency, the amount left in the
-- national currency and the month they fall due: the expected payments
-- and the documents by account.
CREATE OR REPLACE VIEW VTISK_PAR_DOKL WITH (security_invoker = true) AS
SELECT s.ID_OBJCT, s.STRANA, CASE s.STRANA WHEN 'M' THEN 'pohledávka' ELSE 'závazek' END AS DRUH,
       s.CISLO_OBJCT, s.PARTNER, s.VYSTAVENO, s.SPLATNO, to_char(s.SPLATNO, 'YYYY/MM') AS MESIC, s.ZBYVA,
       coalesce(nullif(d.MENA_DOKLA, ''), Vlastni_Mena())::text AS MENA,
       coalesce(p.CASTKA_A_NM_PARDO, s.ZBYVA) AS ZBYVA_NM, u.UCET,
       CASE WHEN u.UCET = '' THEN 'Doklady bez párovacího účtu'
            ELSE concat_ws(' ', 'Účet', u.UCET, (SELECT a.NAZEV_UROZA FROM TUROZA a WHERE a.UCET_UROZA = u.UCET
                                                ORDER BY a.IDI_UCOBD_UROZA DESC LIMIT 1)) END AS SKUPINA_UCTU
FROM VTISK_SALDO_DOKLADY s
JOIN TDOKLA d ON d.ID_DOKLA = s.ID_OBJCT
JOIN TPARDO p ON p.ID_PARDO = s.ID_OBJCT
CROSS JOIN LATERAL (SELECT coalesce(nullif(p.UCET_PAROV_PARDO, ''),
                                    CASE s.STRANA WHEN 'M' THEN d.UCET_MD_DOKLA ELSE d.UCET_DAL_DOKLA END, '')::text AS UCET) u
WHERE s.ZBYVA <> 0
ORDER BY u.UCET, s.SPLATNO, s.CISLO_OBJCT;

-- The unsettled documents in a foreign currency revalued at the rate of
-- the working date: what is left at the document's own rate, at today's,
-- and the difference as a gain (+) or a loss (-). A currency without a
-- rate leaves the revaluation empty.
CREATE OR REPLACE VIEW VTISK_KURZ_ROZDILY_DOKL WITH (security_invoker = true) AS
SELECT v.*, round(v.ZBYVA * v.KURS_DNES, 2) AS PRECENENO,
       CASE v.STRANA WHEN 'M' THEN round(v.ZBYVA * v.KURS_DNES, 2) - v.ZBYVA_NM
                     ELSE v.ZBYVA_NM - round(v.ZBYVA * v.KURS_DNES, 2) END AS ROZDIL
FROM (SELECT p.ID_OBJCT, p.STRANA, p.DRUH, p.CISLO_OBJCT, p.PARTNER, p.SPLATNO, p.MENA, p.ZBYVA, p.ZBYVA_NM,
             (d.KURS_DOKLA / nullif(d.KURS_JEDN_DOKLA, 0))::numeric AS KURS_DOKLADU,
             (SELECT k.KURS_KURZY / k.JEDN_KURZY FROM TKURZY k
              WHERE k.MENA_KURZY = p.MENA AND k.DAT_KURZY <= Curr_Lumra_Date()
              ORDER BY k.DAT_KURZY DESC, k.ID_BANKY_KURZY IS NOT NULL LIMIT 1) AS KURS_DNES
      FROM VTISK_PAR_DOKL p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_OBJCT
      WHERE p.MENA <> Vlastni_Mena()) v
ORDER BY v.MENA, v.SPLATNO, v.CISLO_OBJCT;

-- The chart of accounts of the period PrnUcobd for its print: each
-- synthetic account with its kind, then its analytic accounts and what
-- marks them.
CREATE OR REPLACE VIEW VTISK_UCT_ROZVRH WITH (security_invoker = true) AS
SELECT s.UCET_UROZS::text AS SYNT, s.NAZEV_UROZS::text AS NAZEV_SYNT,
       CASE s.TYP_RV_UROZS WHEN 'R' THEN 'rozvahový' WHEN 'V' THEN 'výsledkový' ELSE 'podrozvahový' END AS TYP,
       coalesce(a.UCET_UROZA, '')::text AS UCET, coalesce(a.NAZEV_UROZA, '')::text AS NAZEV,
       concat_ws(', ', CASE WHEN a.INVENT_UROZA THEN 'inventarizační' END,
                 CASE WHEN a.KOREKCE_UROZA THEN 'korekce' END,
                 CASE WHEN s.TYP_RV_UROZS = 'V' AND NOT a.DZPR_UROZA THEN 'daňově neuznatelný' END) AS VLASTNOSTI,
       o.NAZEV_UCOBD::text AS OBDOBI
FROM TUROZS s
JOIN TUCOBD o ON o.IDI_UCOBD = s.IDI_UCOBD_UROZS
LEFT JOIN TUROZA a ON a.IDI_UCOBD_UROZA = s.IDI_UCOBD_UROZS AND a.UCET_UROZS_UROZA = s.UCET_UROZS
WHERE s.IDI_UCOBD_UROZS = nullif(_lumra_sys.session_variable('prnucobd'), '')::integer
ORDER BY s.UCET_UROZS, a.UCET_UROZA;

-- The number series of the period PrnUcobd: the class each numbers, the
-- last number given and the one that comes next.
CREATE OR REPLACE VIEW VTISK_CIS_RADY WITH (security_invoker = true) AS
SELECT r.KOD_CRADY::text AS KOD, coalesce(r.NAZEV_CRADY, '')::text AS NAZEV, r.TRIDA_CRADY::text AS TRIDA,
       coalesce(t.NAZEV_OBJCT, r.TRIDA_CRADY)::text AS NAZEV_TRIDY, r.POSLEDNI_CRADY AS POSLEDNI,
       CISLO_Z_RADY(r.KOD_CRADY, r.UCOBD_CRADY, r.POSLEDNI_CRADY + 1) AS DALSI,
       o.NAZEV_UCOBD::text AS OBDOBI
FROM TCRADY r
JOIN TUCOBD o ON o.IDI_UCOBD = r.UCOBD_CRADY
LEFT JOIN TSMTRI c ON c.KOD_TRIDY_SMTRI = r.TRIDA_CRADY
LEFT JOIN TOBJCT t ON t.ID_OBJCT = c.ID_SMTRI
WHERE r.UCOBD_CRADY = nullif(_lumra_sys.session_variable('prnucobd'), '')::integer
ORDER BY r.TRIDA_CRADY, r.KOD_CRADY;

-- The firm's result by cost centre in the period PrnUcobd (the working
-- date's when none is set): the costs (class 5) and revenues (class 6) of
-- the ledger, the entries without a centre apart.
CREATE OR REPLACE VIEW VTISK_VYSLEDKY_STRED WITH (security_invoker = true) AS
SELECT h.STRED_HLKNI::text AS STRED,
       coalesce(nullif(s.NAZEV_STRED, ''), nullif(h.STRED_HLKNI, ''), 'Bez střediska')::text AS NAZEV,
       sum(CASE WHEN left(h.UCET_HLKNI, 1) = '5' THEN h.OBRAT_MD_HLKNI - h.OBRAT_DAL_HLKNI ELSE 0 END) AS NAKLADY,
       sum(CASE WHEN left(h.UCET_HLKNI, 1) = '6' THEN h.OBRAT_DAL_HLKNI - h.OBRAT_MD_HLKNI ELSE 0 END) AS VYNOSY,
       sum(h.OBRAT_DAL_HLKNI - h.OBRAT_MD_HLKNI) AS VYSLEDEK,
       o.NAZEV_UCOBD::text AS OBDOBI
FROM (SELECT coalesce(nullif(_lumra_sys.session_variable('prnucobd'), '')::integer,
                      Dej_IDI_Akt_UcObd(Curr_Lumra_Date())) AS obd) p
JOIN TUCOBD o ON o.IDI_UCOBD = p.obd
JOIN TDUCOB d ON d.IDI_UCOBD_DUCOB = p.obd
JOIN THLKNI h ON h.IDI_DUCOB_HLKNI = d.IDI_DUCOB AND left(h.UCET_HLKNI, 1) IN ('5', '6')
LEFT JOIN TSTRED s ON s.IDS_STRED = h.STRED_HLKNI
GROUP BY h.STRED_HLKNI, s.NAZEV_STRED, o.NAZEV_UCOBD
ORDER BY h.STRED_HLKNI;

-- The account inventory's rows: each account, and after an inventory
-- account the pairable documents whose balance is on it now (the printed
-- columns UCET_RADKU and NAZEV_RADKU tell the two apart).
CREATE OR REPLACE VIEW VTISK_INVENTURA_DOKLADY WITH (security_invoker = true) AS
WITH i AS (SELECT * FROM UKV_Tisk_Inventury())
SELECT i.UCET, i.NAZEV, i.TRIDA, i.ZUSTATEK, i.STAV, i.UCET AS UCET_RADKU, i.NAZEV AS NAZEV_RADKU,
       NULL::text AS DOKLAD, NULL::numeric AS ZUSTATEK_DOKLADU
FROM i
UNION ALL
SELECT i.UCET, NULL, i.TRIDA, NULL, i.STAV, '', concat('    ', d.CISLO_OBJCT, ' ', d.PARTNER), d.CISLO_OBJCT::text,
       d.ZBYVA_NM
FROM i
JOIN TUROZA a ON a.UCET_UROZA = i.UCET AND a.INVENT_UROZA
 AND a.IDI_UCOBD_UROZA = nullif(_lumra_sys.session_variable('prnucobd'), '')::integer
JOIN VTISK_PAR_DOKL d ON d.UCET = i.UCET
ORDER BY 1, 8 NULLS FIRST;

-- The application's client objects (stored queries and print views) made
-- as the branch's owner, who runs the step and may add them (the object
-- table's policy for a role that may create in the schema), whoever
-- started the upgrade: a top administrator who is no administrator of the
-- server gets them too. What a branch has it keeps.
CREATE OR REPLACE FUNCTION pg_temp.Dodej_Objekt_Klienta(Schemat text, Nazev text, Kategorie bigint, Definice text,
                                                        KdyzChybi boolean) RETURNS void
LANGUAGE sql AS $$
    INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
    SELECT Kategorie, Nazev, a.uuid, coalesce(Definice, '')
    FROM _lumra_sys.applications a
    WHERE a.schema_name = Schemat AND NOT EXISTS (
        SELECT 1 FROM _lumra_sys.objects o
        WHERE o.category = Kategorie AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower(Nazev))
$$;

-- The account inventory's query and view as step 18250 shipped them take
-- the pairable documents' rows and columns; what a firm changed stays.
UPDATE _lumra_sys.objects o SET definition = $v$`Pk_inventarizace_uctu` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D TRIDA
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Inventarizace účtů" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 0 0
  PANE REPORTHEADER
  VALUE _ STAV _
 LTEXT "Účet" 4,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název, párovatelné doklady" 5,80,0 320 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek dokladu" 14,400,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 6,520,0 157 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 7,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 8,0,0 80 15 65536 0
  VALUE _ UCET_RADKU _
 LTEXT 9,80,0 320 15 65536 0
  VALUE _ NAZEV_RADKU _
 RTEXT 15,400,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_DOKLADU _
 RTEXT 10,520,0 157 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK _
 LTEXT 11,0,0 520 15 65536 0
  PANE DFOOTER
  VALUE _ "Třída " + TRIDA _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 12,520,0 157 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZUSTATEK) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 13,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, modified = now()
FROM _lumra_sys.applications a
WHERE a.schema_name = current_schema() AND o.apl_uuid = a.uuid AND o.category = 3
  AND lower(o.obj_name) = 'pk_inventarizace_uctu' AND md5(o.definition) = 'b338fe284cc03ddc4d3bf1a893484182';
UPDATE _lumra_sys.objects o SET definition = 'SELECT * FROM VTISK_INVENTURA_DOKLADY', modified = now()
FROM _lumra_sys.applications a
WHERE a.schema_name = current_schema() AND o.apl_uuid = a.uuid AND o.category = 27
  AND lower(o.obj_name) = 'dk_inventarizace_uctu' AND o.definition = 'SELECT * FROM VTISK_INVENTURA_UCTU';

-- The accounting statements' print: the rows of the statement PrnID with
-- the amounts of its last generation, in whole thousands when PrnAnoNe
-- says so. A balance statement ("R") shows the gross, correction and net
-- amount at the range's end and the net amount at its start, a result
-- statement the start, the end and the movement between them. One view
-- text serves every statement; each statement names its own copy.

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Dk_uc_vykaz', 27,
    'SELECT * FROM VTISK_UC_VYKAZU', true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, n, 3, replace($v$`@VYKAZ@` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
CURSOR Dk_uc_vykaz
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT 2,0,44 677 24 1 0
  PANE REPORTHEADER
  VALUE _ VYKAZ _
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,70 400 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 LTEXT 4,0,86 400 16 0 0
  PANE REPORTHEADER
  VALUE _ ROZSAH _
 RTEXT 5,400,86 277 16 0 0
  PANE REPORTHEADER
  VALUE _ JEDNOTKY _
 LTEXT "Ozn." 6,0,0 50 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Text" 7,50,0 235 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Ř." 8,285,0 32 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 9,317,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T1 _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 10,407,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T2 _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 11,497,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T3 _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 12,587,0 90 16 65536 0
  PANE PAGEHEADER
  VALUE _ T4 _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 13,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 14,0,0 50 15 65536 0
  VALUE _ SKUP _
 LTEXT 15,50,0 235 15 66048 0
  VALUE _ NAZEV _
 LTEXT 16,285,0 32 15 65536 0
  VALUE _ RADEK _
 RTEXT 17,317,0 90 15 65536 0
  VALUE _ S1 _
 RTEXT 18,407,0 90 15 65536 0
  VALUE _ S2 _
 RTEXT 19,497,0 90 15 65536 0
  VALUE _ S3 _
 RTEXT 20,587,0 90 15 65536 0
  VALUE _ S4 _
 SUBVIEW 21,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, '@VYKAZ@', n), true)
FROM (VALUES ('UC_ROZVAHA'), ('UC_ROZVAHA_ZKR'), ('UC_VZZ_DRUH')) AS v(n);

-- The ledger's books of the books module's ledger dialog: the query by the
-- kind of accounts (UKV_Tisk_Knihy reads the period, the range and the
-- scope from the print variables; the dialog's filter narrows the rows and
-- reads the prefix from PrnUcet), the view by the subtotals (classes, three
-- levels, or the rows of the statement PrnID).
SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, d.nazev, 27, d.dotaz, true)
FROM (VALUES ('DK_HLAVNI_KNIHA_ANAL', 'SELECT * FROM VTISK_KNIHA_ANAL'),
             ('DK_HLAVNI_KNIHA_SYNT', 'SELECT * FROM VTISK_KNIHA_SYNT'),
             ('DK_HLAVNI_KNIHA', 'SELECT * FROM VTISK_KNIHA'),
             ('DK_HLAVNI_KNIHA_ANAL_RADEK', 'SELECT * FROM VTISK_KNIHA_RADKY')) AS d(nazev, dotaz);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, v.nazev, 3, replace(replace(replace(
$v$`@NAZEV@` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
@SKUPINY@BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT 2,0,44 677 22 1 0
  PANE REPORTHEADER
  VALUE _ PrnString255 _
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 66048 0
  PANE REPORTHEADER
  VALUE _ PrnTitle _
 LTEXT 4,0,82 677 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 LTEXT "Účet" 5,0,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 6,70,0 227 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Počátek" 7,297,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Obrat MD" 8,392,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Obrat Dal" 9,487,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 10,582,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 70 15 65536 0
  VALUE _ UCET _
 LTEXT 13,70,0 227 15 65536 0
  VALUE _ NAZEV _
 RTEXT 14,297,0 95 15 65538 0
  PRECISION 102
  VALUE _ POCATEK _
 RTEXT 15,392,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBR_MD _
 RTEXT 16,487,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBR_DAL _
 RTEXT 17,582,0 95 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK _
@SOUCTY@ LTEXT 40,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 41,0,4 297 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 42,297,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_POCATEK) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 43,392,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_MD) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 44,487,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_DAL) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 45,582,4 95 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_ZUSTATEK) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 46,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, '@NAZEV@', v.nazev), '@SKUPINY@', v.skupiny), '@SOUCTY@', v.soucty), true)
FROM (SELECT n.nazev, string_agg(format('GROUP %s %s' || chr(10), g.pismeno, g.pole), '' ORDER BY g.pismeno) AS skupiny,
             string_agg(format(
$s$ LTEXT %4$s,0,0 297 15 65536 0
  PANE %2$sFOOTER
  VALUE _ "%3$s " + %1$s _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %5$s,297,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_POCATEK) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %6$s,392,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_MD) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %7$s,487,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_OBR_DAL) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT %8$s,582,0 95 15 65538 0
  PANE %2$sFOOTER
  PRECISION 102
  VALUE _ sum(SUMA_ZUSTATEK) _
  FONT 8 238 34 "Arial" BOLD
$s$, g.pole, g.pismeno, g.popis, g.cislo, g.cislo + 1, g.cislo + 2, g.cislo + 3, g.cislo + 4), ''
                        ORDER BY g.pismeno DESC) AS soucty
      FROM (VALUES ('PK_HLAVNI_KNIHA'), ('PK_HLAVNI_KNIHA_SUM'), ('PK_HLAVNI_KNIHA_RADEK')) AS n(nazev)
      JOIN (VALUES ('PK_HLAVNI_KNIHA', 'D', 'TRIDA', 'Třída', 20),
                   ('PK_HLAVNI_KNIHA_SUM', 'D', 'TRIDA', 'Třída', 20),
                   ('PK_HLAVNI_KNIHA_SUM', 'E', 'SKUPINA', 'Skupina', 25),
                   ('PK_HLAVNI_KNIHA_SUM', 'F', 'SYNT', 'Účet', 30),
                   ('PK_HLAVNI_KNIHA_RADEK', 'D', 'RADEK', 'Řádek', 20)) AS g(pohled, pismeno, pole, popis, cislo)
        ON g.pohled = n.nazev
      GROUP BY n.nazev) AS v;

-- The account inventory (UKV_Tisk_Inventury; an inventory account with
-- the pairable documents its balance is made of), and the movements of the
-- accounts, which the movements dialog prints from its work table (the
-- stored query gives the columns only).
SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Dk_inventarizace_uctu', 27,
    'SELECT * FROM VTISK_INVENTURA_DOKLADY', true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_inventarizace_uctu', 3, $v$`Pk_inventarizace_uctu` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D TRIDA
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Inventarizace účtů" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 0 0
  PANE REPORTHEADER
  VALUE _ STAV _
 LTEXT "Účet" 4,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název, párovatelné doklady" 5,80,0 320 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek dokladu" 14,400,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 6,520,0 157 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 7,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 8,0,0 80 15 65536 0
  VALUE _ UCET_RADKU _
 LTEXT 9,80,0 320 15 65536 0
  VALUE _ NAZEV_RADKU _
 RTEXT 15,400,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_DOKLADU _
 RTEXT 10,520,0 157 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK _
 LTEXT 11,0,0 520 15 65536 0
  PANE DFOOTER
  VALUE _ "Třída " + TRIDA _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 12,520,0 157 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZUSTATEK) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 13,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Dk_pohyby_uctu', 27,
$q$SELECT CAST(NULL AS VARCHAR(7)) AS UCET_POHYB, CAST(NULL AS INTEGER) AS PORADI_POHYB,
       CAST(NULL AS DATE) AS DATUM_UCTO_UDENI_POHYB, CAST(NULL AS VARCHAR(4)) AS STRED_UCET_POHYB,
       CAST(NULL AS VARCHAR(40)) AS CISLO_OBJCT_POHYB, CAST(NULL AS NUMERIC(18, 2)) AS OBRAT_MD_POHYB,
       CAST(NULL AS NUMERIC(18, 2)) AS OBRAT_DAL_POHYB, CAST(NULL AS NUMERIC(18, 2)) AS ZUSTATEK_POHYB,
       CAST(NULL AS VARCHAR(7)) AS PROTIUCET_POHYB, CAST(NULL AS VARCHAR(4)) AS STREDISKO_POHYB,
       CAST(NULL AS VARCHAR(255)) AS TEXT_POHYB, CAST(NULL AS BOOLEAN) AS OK_PAROV_POHYB
FROM TUROZA WHERE 1 = 0$q$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_pohyby_uctu', 3, $v$`Pk_pohyby_uctu` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D UCET_POHYB
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Pohyby na účtech" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,0 677 16 65536 0
  PANE DHEADER
  VALUE _ "Účet " + UCET_POHYB _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Datum" 4,0,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Doklad" 5,70,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Text" 6,160,0 172 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Protiúčet" 7,332,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "MD" 8,392,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Dal" 9,487,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 10,582,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 70 15 65536 0
  VALUE _ DATUM_UCTO_UDENI_POHYB _
 LTEXT 13,70,0 90 15 65536 0
  VALUE _ CISLO_OBJCT_POHYB _
 LTEXT 14,160,0 172 15 65536 0
  VALUE _ TEXT_POHYB _
 LTEXT 15,332,0 60 15 65536 0
  VALUE _ PROTIUCET_POHYB _
 RTEXT 16,392,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBRAT_MD_POHYB _
 RTEXT 17,487,0 95 15 65538 0
  PRECISION 102
  VALUE _ OBRAT_DAL_POHYB _
 RTEXT 18,582,0 95 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_POHYB _
 LTEXT 19,0,0 392 15 65536 0
  PANE DFOOTER
  VALUE _ "Obraty účtu " + UCET_POHYB _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,392,0 95 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(OBRAT_MD_POHYB) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,487,0 95 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(OBRAT_DAL_POHYB) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 22,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, d.nazev, 27, d.dotaz, true)
FROM (VALUES ('Dk_uct_rozvrh', 'SELECT * FROM VTISK_UCT_ROZVRH'),
             ('Dk_par_dokl_prijmy', $q$SELECT * FROM VTISK_PAR_DOKL WHERE STRANA = 'M' ORDER BY SPLATNO, CISLO_OBJCT$q$),
             ('Dk_par_dokl_vydeje', $q$SELECT * FROM VTISK_PAR_DOKL WHERE STRANA = 'D' ORDER BY SPLATNO, CISLO_OBJCT$q$))
     AS d(nazev, dotaz);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_uct_rozvrh', 3, $v$`Pk_uct_rozvrh` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D SYNT
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Účtový rozvrh" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 LTEXT "Účet" 4,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 5,80,0 397 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Vlastnosti" 6,477,0 200 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 7,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 8,0,2 80 16 65536 0
  PANE DHEADER
  VALUE _ SYNT _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,80,2 397 16 65536 0
  PANE DHEADER
  VALUE _ NAZEV_SYNT _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 10,477,2 200 16 65536 0
  PANE DHEADER
  VALUE _ "účet " + TYP _
 LTEXT 11,20,0 60 15 65536 0
  VALUE _ UCET _
 LTEXT 12,80,0 397 15 65536 0
  VALUE _ NAZEV _
 LTEXT 13,477,0 200 15 65536 0
  VALUE _ VLASTNOSTI _
 SUBVIEW 14,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_cis_rady', 3, $v$`Pk_cis_rady` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D TRIDA
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Seznam číselných řad" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 LTEXT "Řada" 4,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 5,80,0 317 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Poslední číslo" 6,397,0 110 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Další doklad" 7,507,0 170 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 8,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 9,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ NAZEV_TRIDY + " (" + TRIDA + ")" _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 10,0,0 80 15 65536 0
  VALUE _ KOD _
 LTEXT 11,80,0 317 15 65536 0
  VALUE _ NAZEV _
 RTEXT 12,397,0 110 15 65536 0
  VALUE _ POSLEDNI _
 RTEXT 13,507,0 170 15 65536 0
  VALUE _ DALSI _
 SUBVIEW 14,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_vysledky_stred', 3, $v$`Pk_vysledky_stred` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Přehled výsledků firmy po střediscích" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 677 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 LTEXT "Středisko" 4,0,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 5,60,0 257 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Náklady" 6,317,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Výnosy" 7,437,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Výsledek" 8,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 60 15 65536 0
  VALUE _ STRED _
 LTEXT 11,60,0 257 15 65536 0
  VALUE _ NAZEV _
 RTEXT 12,317,0 120 15 65538 0
  PRECISION 102
  VALUE _ NAKLADY _
 RTEXT 13,437,0 120 15 65538 0
  PRECISION 102
  VALUE _ VYNOSY _
 RTEXT 14,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ VYSLEDEK _
 LTEXT 15,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 16,0,3 317 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 17,317,3 120 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(NAKLADY) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 18,437,3 120 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(VYNOSY) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,557,3 120 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(VYSLEDEK) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 20,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

-- The expected payments, by the month they fall due; one text for both
-- sides, each under its own title.
SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, v.nazev, 3, replace(replace($v$`@NAZEV@` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D MESIC
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "@TITUL@" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Doklad" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Partner" 4,90,0 217 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Splatnost" 5,307,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá" 6,377,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Měna" 7,501,0 36 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá v národní měně" 8,537,0 140 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ "Splatnost " + MESIC _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,0 90 15 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 12,90,0 217 15 65536 0
  VALUE _ PARTNER _
 LTEXT 13,307,0 70 15 65536 0
  VALUE _ SPLATNO _
 RTEXT 14,377,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA _
 LTEXT 15,501,0 36 15 65536 0
  VALUE _ MENA _
 RTEXT 16,537,0 140 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA_NM _
 LTEXT 17,0,0 537 15 65536 0
  PANE DFOOTER
  VALUE _ "Celkem " + MESIC _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 18,537,0 140 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA_NM) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 19,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 20,0,3 537 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,537,3 140 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA_NM) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 22,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, '@NAZEV@', v.nazev), '@TITUL@', v.titul), true)
FROM (VALUES ('Pk_par_dokl_prijmy', 'Očekávané platby - příjmy'),
             ('Pk_par_dokl_vydeje', 'Očekávané platby - výdeje')) AS v(nazev, titul);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_par_dokl', 3, $v$`Pk_par_dokl` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D UCET
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Párovatelné doklady - členění dle druhu účtu" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Doklad" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Partner" 4,90,0 157 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Druh" 5,247,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Splatnost" 6,307,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá" 7,377,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Měna" 8,501,0 36 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá v národní měně" 9,537,0 140 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 10,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 11,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ SKUPINA_UCTU _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 12,0,0 90 15 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 13,90,0 157 15 65536 0
  VALUE _ PARTNER _
 LTEXT 14,247,0 60 15 65536 0
  VALUE _ DRUH _
 LTEXT 15,307,0 70 15 65536 0
  VALUE _ SPLATNO _
 RTEXT 16,377,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA _
 LTEXT 17,501,0 36 15 65536 0
  VALUE _ MENA _
 RTEXT 18,537,0 140 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA_NM _
 LTEXT 19,0,0 537 15 65536 0
  PANE DFOOTER
  VALUE _ "Celkem účet " + UCET _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,537,0 140 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA_NM) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 21,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_kurz_rozdily_dokl', 3, $v$`Pk_kurz_rozdily_dokl` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D MENA
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Přehled kurzových rozdílů dokladů v cizí měně" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Doklad" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Partner" 4,90,0 127 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá" 5,217,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Kurz dokladu" 6,307,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Kurz dnes" 7,377,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Účetně" 8,447,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Přeceněno" 9,527,0 75 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Rozdíl" 10,602,0 75 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ "Měna " + MENA _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 13,0,0 90 15 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 14,90,0 127 15 65536 0
  VALUE _ PARTNER _
 RTEXT 15,217,0 90 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA _
 RTEXT 16,307,0 70 15 65538 0
  PRECISION 103
  VALUE _ KURS_DOKLADU _
 RTEXT 17,377,0 70 15 65538 0
  PRECISION 103
  VALUE _ KURS_DNES _
 RTEXT 18,447,0 80 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA_NM _
 RTEXT 19,527,0 75 15 65538 0
  PRECISION 102
  VALUE _ PRECENENO _
 RTEXT 20,602,0 75 15 65538 0
  PRECISION 102
  VALUE _ ROZDIL _
 LTEXT 21,0,0 602 15 65536 0
  PANE DFOOTER
  VALUE _ "Rozdíl v měně " + MENA _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 22,602,0 75 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ROZDIL) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 23,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Kurzové rozdíly celkem" 24,0,3 602 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 25,602,3 75 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ROZDIL) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 26,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('317553', 'OBDO', 'Účtový rozvrh', 5, 'Dk_uct_rozvrh', 'Pk_uct_rozvrh', 1),
       ('X_CIS_RADY', 'OBDO', 'Seznam číselných řad', 5, 'VTISK_CIS_RADY', 'Pk_cis_rady', 1),
       ('X_PK_VYSLEDKY_STRED', 'OBDO', 'Přehled výsledků firmy po střediscích', 5, 'VTISK_VYSLEDKY_STRED',
        'Pk_vysledky_stred', 1),
       ('X_PAR_DOKL_PRIJMY', 'OBDO', 'Očekávané platby - příjmy', 5, 'Dk_par_dokl_prijmy', 'Pk_par_dokl_prijmy', 1),
       ('X_PAR_DOKL_VYDEJE', 'OBDO', 'Očekávané platby - výdeje', 5, 'Dk_par_dokl_vydeje', 'Pk_par_dokl_vydeje', 1),
       ('X_PAR_DOKL', 'OBDO', 'Párovatelné doklady - členění dle druhu účtu', 5, 'VTISK_PAR_DOKL', 'Pk_par_dokl', 1),
       ('X_KURZ_ROZDILY_DOKL', 'OBDO', 'Přehled kurzových rozdílů dokladů v cizí měně', 5, 'VTISK_KURZ_ROZDILY_DOKL',
        'Pk_kurz_rozdily_dokl', 1)
ON CONFLICT DO NOTHING;

DROP FUNCTION pg_temp.Dodej_Objekt_Klienta(text, text, bigint, text, boolean);
