-- Tisky knih a výkazů: tisk účetního výkazu (UKV_Tisk_Vykazu a pohled VTISK_UC_VYKAZU, dotaz Dk_uc_vykaz, pohledy
-- UC_ROZVAHA, UC_ROZVAHA_ZKR, UC_VZZ_DRUH, částky UKV_Castka_Tisku), knihy
-- hlavní knihy (UKV_Hlavni_Kniha, pohledy VTISK_KNIHA*, dotazy DK_HLAVNI_KNIHA*, pohledy
-- PK_HLAVNI_KNIHA*), inventarizace účtů a pohyby na účtech (definice
-- X_INVENTARIZACE_UCTU, X_VYKAZY_POHYBY; UKV_DELEJ_POHYBY_TMP přidává řádky
-- bez vyčištění tabulky, Cistit).

-- An amount of a statement's print: whole thousands or crowns and hellers,
-- thousands grouped by a blank, a decimal comma (the server's locale
-- never decides).
CREATE OR REPLACE FUNCTION UKV_Castka_Tisku(Castka numeric, VTisicich boolean) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT translate(CASE WHEN VTisicich THEN to_char(round(coalesce(Castka, 0) / 1000), 'FM999,999,999,990')
                          ELSE to_char(coalesce(Castka, 0), 'FM999,999,999,990.00') END, ',.', ' ,')
$$;

DROP PROCEDURE IF EXISTS UKV_DELEJ_POHYBY_TMP(text, bigint, bigint, text, boolean, text, text);

-- The movements of an account (a prefix) in a range of part periods into a
-- temporary table of the session (Tabulka, a plain name; made again at each
-- call unless Cistit is false, when the rows are added to it; gone with the
-- session): the opening balance as row 0 (with Vse),
-- then each entry on the account's side in the order of posting with the
-- running balance, the counter-account and both centres. A centre or a
-- division narrows the entries by the account side's centre. On an
-- inventory account an entry whose document is no pairable document is a
-- pairing problem (OK_PAROV_POHYB false).
CREATE OR REPLACE PROCEDURE UKV_DELEJ_POHYBY_TMP(Ucet text, DucobOd bigint, DucobDo bigint, Stred text DEFAULT NULL,
                                      Vse boolean DEFAULT true, Tabulka text DEFAULT 'POHYBY',
                                      Usek text DEFAULT NULL, Cistit boolean DEFAULT true)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    jmeno text;
    pocatek numeric := Dej_obraty_hlkni(Ucet, 'P', DucobOd, DucobDo, Stred, Usek);
    zacatek date := (SELECT DT_START_DUCOB::date FROM TDUCOB WHERE IDI_DUCOB = DucobOd);
BEGIN
    IF Tabulka IS NULL OR Tabulka !~ '^[A-Za-z_][A-Za-z0-9_]{0,62}$' THEN
        RAISE EXCEPTION 'Neplatný název pracovní tabulky "%".', Tabulka USING ERRCODE = '22023';
    END IF;
    jmeno := quote_ident(lower(Tabulka));
    IF Cistit THEN
        EXECUTE format('DROP TABLE IF EXISTS pg_temp.%s', jmeno);
    END IF;
    EXECUTE format('CREATE TEMP TABLE IF NOT EXISTS %s (UCET_POHYB varchar(7), PORADI_POHYB integer, DATUM_UCTO_UDENI_POHYB date, '
                   'STRED_UCET_POHYB varchar(4), CISLO_OBJCT_POHYB varchar(40), OBRAT_MD_POHYB numeric(18, 2), '
                   'OBRAT_DAL_POHYB numeric(18, 2), ZUSTATEK_POHYB numeric(18, 2), PROTIUCET_POHYB varchar(7), '
                   'STREDISKO_POHYB varchar(4), TEXT_POHYB varchar(255), OK_PAROV_POHYB boolean)', jmeno);
    IF Vse THEN
        EXECUTE format('INSERT INTO pg_temp.%s VALUES ($1, 0, $2, NULL, NULL, 0, 0, $3, NULL, NULL, $4, true)', jmeno)
            USING Ucet, zacatek - 1, pocatek, 'Počáteční stav';
    END IF;
    EXECUTE format($q$
        INSERT INTO pg_temp.%s
        SELECT z.ucet, row_number() OVER w, z.datum, z.stred, z.cislo, z.md, z.dal,
               $4 + sum(z.md - z.dal) OVER w, z.protiucet, z.protistred, z.text,
               NOT coalesce(a.INVENT_UROZA, false) OR z.cislo IN (
                   SELECT o.CISLO_OBJCT FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT)
        FROM (SELECT e.ID_UDENI, e.UCET_MD_UDENI AS ucet, e.DATUM_UCTO_UDENI AS datum, e.STRED_MD_UDENI AS stred,
                     e.CISLO_OBJCT_UDENI AS cislo, e.CASTKA_UDENI AS md, 0::numeric AS dal,
                     e.UCET_DAL_UDENI AS protiucet, e.STRED_DAL_UDENI AS protistred, e.TEXT_UDENI AS text,
                     e.IDI_DUCOB_UDENI AS ducob, 1 AS strana
              FROM TUDENI e WHERE left(e.UCET_MD_UDENI, length($1)) = $1 AND e.IDI_DUCOB_UDENI BETWEEN $2 AND $3
              UNION ALL
              SELECT e.ID_UDENI, e.UCET_DAL_UDENI, e.DATUM_UCTO_UDENI, e.STRED_DAL_UDENI, e.CISLO_OBJCT_UDENI,
                     0, e.CASTKA_UDENI, e.UCET_MD_UDENI, e.STRED_MD_UDENI, e.TEXT_UDENI, e.IDI_DUCOB_UDENI, 2
              FROM TUDENI e WHERE left(e.UCET_DAL_UDENI, length($1)) = $1 AND e.IDI_DUCOB_UDENI BETWEEN $2 AND $3) z
        LEFT JOIN TDUCOB t ON t.IDI_DUCOB = z.ducob
        LEFT JOIN TUROZA a ON a.UCET_UROZA = z.ucet AND a.IDI_UCOBD_UROZA = t.IDI_UCOBD_DUCOB
        WHERE (coalesce($5, '') = '' OR z.stred = $5)
          AND (coalesce($6, '') = '' OR z.stred IN (SELECT IDS_STRED FROM TSTRED WHERE USEK_STRED = $6))
        WINDOW w AS (ORDER BY z.datum, z.ID_UDENI, z.strana ROWS UNBOUNDED PRECEDING)$q$, jmeno)
        USING coalesce(Ucet, ''), DucobOd, DucobDo, pocatek, Stred, Usek;
END $$;

-- The ledger's books: the analytic ("A") or synthetic ("S") accounts of a
-- period, or both ("O"), with the opening balance, the turnovers and the
-- closing balance over a range of part periods, for a centre or a division
-- (the ledger's own sums, Dej_obraty_hlkni); the SUMA_ columns are what a
-- subtotal adds (a synthetic account beside its analytic ones adds nothing).
-- Read with the caller's rights.
CREATE OR REPLACE FUNCTION UKV_Hlavni_Kniha(Druh text, Obdobi integer, DucobOd bigint, DucobDo bigint,
                                            Stred text DEFAULT NULL, Usek text DEFAULT NULL)
RETURNS TABLE (UCET text, NAZEV text, TRIDA text, SKUPINA text, SYNT text, TYP_RV_UROZS text, DZPR_UROZA boolean,
               ANALYTICKY boolean, POCATEK numeric, OBR_MD numeric, OBR_DAL numeric, ZUSTATEK numeric,
               SUMA_POCATEK numeric, SUMA_OBR_MD numeric, SUMA_OBR_DAL numeric, SUMA_ZUSTATEK numeric)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    WITH u AS (
        SELECT a.UCET_UROZA::text AS ucet, a.NAZEV_UROZA::text AS nazev, a.UCET_UROZS_UROZA::text AS synt,
               s.TYP_RV_UROZS::text AS typ, coalesce(a.DZPR_UROZA, false) AS dzpr, true AS anal
        FROM TUROZA a JOIN TUROZS s ON s.UCET_UROZS = a.UCET_UROZS_UROZA AND s.IDI_UCOBD_UROZS = a.IDI_UCOBD_UROZA
        WHERE a.IDI_UCOBD_UROZA = Obdobi AND upper(Druh) IN ('A', 'O')
        UNION ALL
        SELECT s.UCET_UROZS, s.NAZEV_UROZS, s.UCET_UROZS, s.TYP_RV_UROZS, NULL, false
        FROM TUROZS s WHERE s.IDI_UCOBD_UROZS = Obdobi AND upper(Druh) IN ('S', 'O'))
    SELECT u.ucet, u.nazev, left(u.ucet, 1), left(u.ucet, 2), u.synt, u.typ, u.dzpr, u.anal, o.p, o.m, o.d,
           o.p + o.m - o.d, o.p * s.k, o.m * s.k, o.d * s.k, (o.p + o.m - o.d) * s.k
    FROM u CROSS JOIN LATERAL (SELECT CASE WHEN upper(Druh) = 'O' AND NOT u.anal THEN 0 ELSE 1 END AS k) s
    CROSS JOIN LATERAL (
        SELECT Dej_obraty_hlkni(u.ucet, 'P', DucobOd, DucobDo, Stred, Usek) AS p,
               Dej_obraty_hlkni(u.ucet, 'M', DucobOd, DucobDo, Stred, Usek) AS m,
               Dej_obraty_hlkni(u.ucet, 'D', DucobOd, DucobDo, Stred, Usek) AS d) o
    ORDER BY u.ucet, u.anal
$$;

-- The ledger's books as the prints read them: UKV_Hlavni_Kniha over the
-- print variables' period, range and scope, with the range's name; by the
-- rows of the statement PrnID (its positive-balance row; unassigned
-- accounts last); the account inventory of the analytic accounts that
-- begin with PrnString1 at the end of the part period PrnDucObEnd, from the
-- period's first part period.
CREATE OR REPLACE FUNCTION UKV_Tisk_Knihy(Druh text)
RETURNS TABLE (UCET text, NAZEV text, TRIDA text, SKUPINA text, SYNT text, TYP_RV_UROZS text, DZPR_UROZA boolean,
               ANALYTICKY boolean, POCATEK numeric, OBR_MD numeric, OBR_DAL numeric, ZUSTATEK numeric,
               SUMA_POCATEK numeric, SUMA_OBR_MD numeric, SUMA_OBR_DAL numeric, SUMA_ZUSTATEK numeric, OBDOBI text)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT k.*, concat('Za dílčí období ', od.NAZEV_DUCOB, ' - ', po.NAZEV_DUCOB)
    FROM (SELECT nullif(_lumra_sys.session_variable('prnucobd'), '')::integer AS obd,
                 nullif(_lumra_sys.session_variable('prnducobstart'), '')::bigint AS od,
                 nullif(_lumra_sys.session_variable('prnducobend'), '')::bigint AS po,
                 nullif(_lumra_sys.session_variable('prnstred'), '') AS stred,
                 nullif(_lumra_sys.session_variable('prnusek'), '') AS usek) p
    CROSS JOIN LATERAL UKV_Hlavni_Kniha(Druh, p.obd, p.od, p.po, p.stred, p.usek) k
    LEFT JOIN TDUCOB od ON od.IDI_DUCOB = p.od
    LEFT JOIN TDUCOB po ON po.IDI_DUCOB = p.po
$$;

CREATE OR REPLACE FUNCTION UKV_Tisk_Knihy_Radky()
RETURNS TABLE (UCET text, NAZEV text, TRIDA text, SKUPINA text, SYNT text, TYP_RV_UROZS text, DZPR_UROZA boolean,
               ANALYTICKY boolean, POCATEK numeric, OBR_MD numeric, OBR_DAL numeric, ZUSTATEK numeric,
               SUMA_POCATEK numeric, SUMA_OBR_MD numeric, SUMA_OBR_DAL numeric, SUMA_ZUSTATEK numeric, OBDOBI text,
               RADEK text, NAZEV_RADKU text)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT k.*, coalesce(r.RADEK_UVYOB, '')::text, coalesce(r.NAZEV_UVYOB, 'Nezařazené účty')::text
    FROM UKV_Tisk_Knihy('A') k
    LEFT JOIN TUDVYA a ON a.UCET_UROZA_UDVYA = k.UCET
     AND a.IDI_UCOBD_UDVYA = nullif(_lumra_sys.session_variable('prnucobd'), '')::integer
    LEFT JOIN TUVYOB r ON r.ID_UVYOB = a.ID_UVYOB_PLUS_UDVYA
     AND r.ID_UVYHL_UVYOB = nullif(_lumra_sys.session_variable('prnid'), '')::bigint
    ORDER BY r.RADEK_UVYOB NULLS LAST, k.UCET
$$;

CREATE OR REPLACE FUNCTION UKV_Tisk_Inventury()
RETURNS TABLE (UCET text, NAZEV text, TRIDA text, ZUSTATEK numeric, STAV text)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT k.UCET, k.NAZEV, k.TRIDA, k.ZUSTATEK, concat('Stav k ', to_char(p.k, 'FMDD.FMMM.YYYY'))
    FROM (SELECT nullif(_lumra_sys.session_variable('prnucobd'), '')::integer AS obd,
                 nullif(_lumra_sys.session_variable('prnducobend'), '')::bigint AS po,
                 nullif(_lumra_sys.session_variable('prndatetimedo'), '')::timestamp AS k,
                 coalesce(_lumra_sys.session_variable('prnstring1'), '') AS prefix) p
    CROSS JOIN LATERAL UKV_Hlavni_Kniha('A', p.obd, (SELECT min(IDI_DUCOB) FROM TDUCOB WHERE IDI_UCOBD_DUCOB = p.obd),
                                        p.po) k
    WHERE starts_with(k.UCET, p.prefix)
$$;

-- The rows of the statement PrnID for its print: the amounts of its last
-- generation by the statement's type, in whole thousands with PrnAnoNe,
-- the range, the scope and the columns' titles (the stored query
-- Dk_uc_vykaz reads it).
CREATE OR REPLACE FUNCTION UKV_Tisk_Vykazu()
RETURNS TABLE (RADEK text, SKUP text, NAZEV text, VYKAZ text, OBDOBI text, ROZSAH text, JEDNOTKY text,
               T1 text, T2 text, T3 text, T4 text, S1 text, S2 text, S3 text, S4 text)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
SELECT o.RADEK_UVYOB::text, coalesce(o.SKUP_UVYOB, '')::text, o.NAZEV_UVYOB::text, h.NAZEV_UVYHL::text,
       concat('Za dílčí období ', od.NAZEV_DUCOB, ' - ', po.NAZEV_DUCOB) AS OBDOBI,
       concat('Rozsah: ', coalesce((SELECT NAZEV_STRED FROM TSTRED WHERE IDS_STRED = nullif(h.IDS_STRED_UVYHL, '')),
                                   (SELECT NAZEV_USEKY FROM TUSEKY WHERE IDS_USEKY = nullif(h.IDS_USEKY_UVYHL, '')),
                                   'Celá organizace')) AS ROZSAH,
       CASE WHEN p.tisice THEN 'Částky v celých tisících Kč' ELSE 'Částky v Kč' END AS JEDNOTKY,
       CASE WHEN h.TYP_UVYHL = 'R' THEN 'Brutto' ELSE 'Počátek' END AS T1,
       CASE WHEN h.TYP_UVYHL = 'R' THEN 'Korekce' ELSE 'Konec' END AS T2,
       CASE WHEN h.TYP_UVYHL = 'R' THEN 'Netto' ELSE 'Za období' END AS T3,
       CASE WHEN h.TYP_UVYHL = 'R' THEN 'Netto počátek' ELSE '' END AS T4,
       UKV_Castka_Tisku(CASE WHEN h.TYP_UVYHL = 'R' THEN o.KON_BR_UVYOB ELSE o.POC_BR_UVYOB END, p.tisice) AS S1,
       UKV_Castka_Tisku(CASE WHEN h.TYP_UVYHL = 'R' THEN o.KON_KOR_UVYOB ELSE o.KON_BR_UVYOB END, p.tisice) AS S2,
       UKV_Castka_Tisku(CASE WHEN h.TYP_UVYHL = 'R' THEN o.KON_BR_UVYOB + o.KON_KOR_UVYOB
                             ELSE o.KON_BR_UVYOB - o.POC_BR_UVYOB END, p.tisice) AS S3,
       CASE WHEN h.TYP_UVYHL = 'R' THEN UKV_Castka_Tisku(o.POC_BR_UVYOB + o.POC_KOR_UVYOB, p.tisice) ELSE '' END AS S4
FROM (SELECT nullif(_lumra_sys.session_variable('prnid'), '')::bigint AS id,
             coalesce(_lumra_sys.session_variable('prnanone'), 'false')::boolean AS tisice) p
JOIN TUVYHL h ON h.ID_UVYHL = p.id
JOIN TUVYOB o ON o.ID_UVYHL_UVYOB = h.ID_UVYHL
LEFT JOIN TDUCOB od ON od.IDI_DUCOB = h.IDI_DUCOB_OD_UVYHL
LEFT JOIN TDUCOB po ON po.IDI_DUCOB = h.IDI_DUCOB_DO_UVYHL
ORDER BY o.RADEK_UVYOB
$$;

-- The prints' stored queries read these views (the report language names
-- a table or a view).
CREATE OR REPLACE VIEW VTISK_UC_VYKAZU WITH (security_invoker = true) AS SELECT * FROM UKV_Tisk_Vykazu();
CREATE OR REPLACE VIEW VTISK_KNIHA_ANAL WITH (security_invoker = true) AS SELECT * FROM UKV_Tisk_Knihy('A');
CREATE OR REPLACE VIEW VTISK_KNIHA_SYNT WITH (security_invoker = true) AS SELECT * FROM UKV_Tisk_Knihy('S');
CREATE OR REPLACE VIEW VTISK_KNIHA WITH (security_invoker = true) AS SELECT * FROM UKV_Tisk_Knihy('O');
CREATE OR REPLACE VIEW VTISK_KNIHA_RADKY WITH (security_invoker = true) AS SELECT * FROM UKV_Tisk_Knihy_Radky();
CREATE OR REPLACE VIEW VTISK_INVENTURA_UCTU WITH (security_invoker = true) AS SELECT * FROM UKV_Tisk_Inventury();


-- The accounting statements' print: the rows of the statement PrnID with
-- the amounts of its last generation, in whole thousands when PrnAnoNe
-- says so. A balance statement ("R") shows the gross, correction and net
-- amount at the range's end and the net amount at its start, a result
-- statement the start, the end and the movement between them. One view
-- text serves every statement; each statement names its own copy.

-- The prints' client objects (report queries and views) belong to the
-- application, which only a login that may change it changes: a branch's
-- top administrator who is no administrator of the server runs the step
-- without them, and the prints then say that their view is missing.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_uc_vykaz', 27,
    'SELECT * FROM VTISK_UC_VYKAZU', true) WHERE _lumra_sys.may_change_application(current_schema());

SELECT _lumra_sys.create_front_object(current_schema()::text, n, 3, replace($v$`@VYKAZ@` CURSORVIEW 0 0 677 1000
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
FROM (VALUES ('UC_ROZVAHA'), ('UC_ROZVAHA_ZKR'), ('UC_VZZ_DRUH')) AS v(n) WHERE _lumra_sys.may_change_application(current_schema());

-- The ledger's books of the books module's ledger dialog: the query by the
-- kind of accounts (UKV_Tisk_Knihy reads the period, the range and the
-- scope from the print variables; the dialog's filter narrows the rows and
-- reads the prefix from PrnUcet), the view by the subtotals (classes, three
-- levels, or the rows of the statement PrnID).
SELECT _lumra_sys.create_front_object(current_schema()::text, d.nazev, 27, d.dotaz, true)
FROM (VALUES ('DK_HLAVNI_KNIHA_ANAL', 'SELECT * FROM VTISK_KNIHA_ANAL'),
             ('DK_HLAVNI_KNIHA_SYNT', 'SELECT * FROM VTISK_KNIHA_SYNT'),
             ('DK_HLAVNI_KNIHA', 'SELECT * FROM VTISK_KNIHA'),
             ('DK_HLAVNI_KNIHA_ANAL_RADEK', 'SELECT * FROM VTISK_KNIHA_RADKY')) AS d(nazev, dotaz) WHERE _lumra_sys.may_change_application(current_schema());

SELECT _lumra_sys.create_front_object(current_schema()::text, v.nazev, 3, replace(replace(replace(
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
      GROUP BY n.nazev) AS v WHERE _lumra_sys.may_change_application(current_schema());

-- The account inventory (UKV_Tisk_Inventury), and the movements of the
-- accounts, which the movements dialog prints from its work table (the
-- stored query gives the columns only).
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_inventarizace_uctu', 27,
    'SELECT * FROM VTISK_INVENTURA_UCTU', true) WHERE _lumra_sys.may_change_application(current_schema());

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_inventarizace_uctu', 3, $v$`Pk_inventarizace_uctu` CURSORVIEW 0 0 677 1000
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
 LTEXT "Název" 5,80,0 440 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 6,520,0 157 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 7,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 8,0,0 80 15 65536 0
  VALUE _ UCET _
 LTEXT 9,80,0 440 15 65536 0
  VALUE _ NAZEV _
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
$v$, true) WHERE _lumra_sys.may_change_application(current_schema());

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_pohyby_uctu', 27,
$q$SELECT CAST(NULL AS VARCHAR(7)) AS UCET_POHYB, CAST(NULL AS INTEGER) AS PORADI_POHYB,
       CAST(NULL AS DATE) AS DATUM_UCTO_UDENI_POHYB, CAST(NULL AS VARCHAR(4)) AS STRED_UCET_POHYB,
       CAST(NULL AS VARCHAR(40)) AS CISLO_OBJCT_POHYB, CAST(NULL AS NUMERIC(18, 2)) AS OBRAT_MD_POHYB,
       CAST(NULL AS NUMERIC(18, 2)) AS OBRAT_DAL_POHYB, CAST(NULL AS NUMERIC(18, 2)) AS ZUSTATEK_POHYB,
       CAST(NULL AS VARCHAR(7)) AS PROTIUCET_POHYB, CAST(NULL AS VARCHAR(4)) AS STREDISKO_POHYB,
       CAST(NULL AS VARCHAR(255)) AS TEXT_POHYB, CAST(NULL AS BOOLEAN) AS OK_PAROV_POHYB
FROM TUROZA WHERE 1 = 0$q$, true) WHERE _lumra_sys.may_change_application(current_schema());

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_pohyby_uctu', 3, $v$`Pk_pohyby_uctu` CURSORVIEW 0 0 677 1000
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
$v$, true) WHERE _lumra_sys.may_change_application(current_schema());

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_HLKNI_ANAL', 'OBDO', 'Kniha analytických účtů', 5, 'DK_HLAVNI_KNIHA_ANAL', 'PK_HLAVNI_KNIHA', 1),
       ('X_HLKNI_ANAL_SUM', 'OBDO', 'Kniha analytických účtů s mezisoučty', 5, 'DK_HLAVNI_KNIHA_ANAL',
        'PK_HLAVNI_KNIHA_SUM', 1),
       ('X_HLKNI_ANAL_RADEK', 'OBDO', 'Kniha analytických účtů podle řádků výkazu', 5, 'DK_HLAVNI_KNIHA_ANAL_RADEK',
        'PK_HLAVNI_KNIHA_RADEK', 1),
       ('X_HLKNI_SYNT', 'OBDO', 'Hlavní kniha', 5, 'DK_HLAVNI_KNIHA_SYNT', 'PK_HLAVNI_KNIHA', 1),
       ('X_HLKNI', 'OBDO', 'Kniha syntetických a analytických účtů', 5, 'DK_HLAVNI_KNIHA', 'PK_HLAVNI_KNIHA', 1),
       ('X_INVENTARIZACE_UCTU', 'OBDO', 'Inventarizace účtů', 5, 'Dk_inventarizace_uctu', 'Pk_inventarizace_uctu', 1),
       ('X_VYKAZY_POHYBY', 'OBDO', 'Pohyby na účtech', 5, 'Dk_pohyby_uctu', 'Pk_pohyby_uctu', 1)
ON CONFLICT DO NOTHING;
