-- Tisky DPH: tištěné přiznání (pohled VTISK_IV_PRIZNANI_DPH, definice
-- X_DPH_PRIZNANI v hlavičce výkazu), přehled dokladů, rozpis podle druhů a
-- výpočet koeficientu (X_DPH_DOKLADY, X_DPH_PREDKONTACE, X_DPH_13_KOEF,
-- X_DPH_16_KOEF), podklad pro souhrnné hlášení (pohled
-- VTISK_IV_SOUHRN_HLASENI, definice S_UKV_Souhrn_Hlas_2010 a
-- X_OBDO_DPHDR_67), druhy DPH služeb a třístranného obchodu s kódy plnění.

-- The printed return of the print variables' period (PrnDphObdobi) and VAT
-- number (PrnString1): a row per line of the return valid in the period for
-- the number's state, with its base and VAT (zero when not generated), and
-- each line's share of the output tax, of the deduction and of what is to
-- be paid (the deduction negative), which the print sums.
CREATE OR REPLACE VIEW VTISK_IV_PRIZNANI_DPH WITH (security_invoker = true) AS
SELECT o.NAZEV_DPHOB AS OBDOBI, 'DIČ ' || v.dic AS DIC, k.C_RADKU_DPHDR AS RADEK, k.NAZEV_DPHDR AS NAZEV,
       coalesce(y.ZAKL_DPHVY, 0) AS ZAKLAD, coalesce(y.DPH_DPHVY, 0) AS DPH,
       CASE WHEN k.C_RADKU_DPHDR ~ '^([1-9]|1[0-3])$' THEN coalesce(y.DPH_DPHVY, 0) ELSE 0 END AS DAN_VYSTUP,
       CASE WHEN k.C_RADKU_DPHDR ~ '^4[0-7]$' THEN coalesce(y.DPH_DPHVY, 0) ELSE 0 END AS ODPOCET,
       CASE WHEN k.C_RADKU_DPHDR ~ '^([1-9]|1[0-3])$' THEN coalesce(y.DPH_DPHVY, 0)
            WHEN k.C_RADKU_DPHDR ~ '^4[0-7]$' THEN -coalesce(y.DPH_DPHVY, 0) ELSE 0 END AS SALDO,
       length(k.C_RADKU_DPHDR) * 1000 + row_number() OVER (PARTITION BY length(k.C_RADKU_DPHDR)
                                                         ORDER BY k.C_RADKU_DPHDR, k.IDI_DPHDR) AS PORADI
FROM TDPHOB o
CROSS JOIN (SELECT _lumra_sys.session_variable('prnstring1') AS dic) v
JOIN TDPHDR k ON k.IDI_DPHOB_OD_DPHDR <= o.IDI_DPHOB
    AND (k.IDI_DPHOB_DO_DPHDR >= o.IDI_DPHOB OR k.IDI_DPHOB_DO_DPHDR IS NULL)
    AND k.STAT_DPHDR = Dej_Stat_Vatno(v.dic) AND k.C_RADKU_DPHDR IS NOT NULL
LEFT JOIN TDPHVY y ON y.IDI_DPHOB_DPHVY = o.IDI_DPHOB AND y.VATNO_DPHVY = v.dic AND y.IDI_DPHDR_DPHVY = k.IDI_DPHDR
WHERE o.IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer;

-- The source data of the summary of the print variables' days (PrnDatumOd
-- to PrnDatumDo) and own VAT number (PrnString1): a row per counted
-- document and supply code, with the partner's state and number and the
-- signed base, as SHVIES_Tables_Napln adds them up.
CREATE OR REPLACE VIEW VTISK_IV_SOUHRN_HLASENI WITH (security_invoker = true) AS
SELECT to_char(p.od, 'DD.MM.YYYY') || ' - ' || to_char(p.az, 'DD.MM.YYYY') AS ROZSAH, 'DIČ ' || p.dic AS DIC,
       Shvies_Stat_Vat(d.VATNO_ACTOR_DOKLA) || ' ' || Shvies_Cislo_Vat(d.VATNO_ACTOR_DOKLA) AS PARTNER,
       o.CISLO_OBJCT AS DOKLAD, to_char(coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date, 'DD.MM.YYYY') AS DUZP,
       h.K_PLN_EU_DPHDR AS KOD,
       sum(b.CASTKA_Z_NM_DOKOB * Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR, h.UCET_DAL_DPHDR,
                                              u.UCET_MD_DOKPU, u.UCET_DAL_DOKPU)) AS ZAKLAD
FROM (SELECT CAST(_lumra_sys.session_variable('prndatumod') AS date) AS od,
             CAST(_lumra_sys.session_variable('prndatumdo') AS date) AS az,
             _lumra_sys.session_variable('prnstring1') AS dic) p
JOIN TDOKLA d ON d.VATNO_OWN_DOKLA = p.dic
    OR (Je_Vatno_Vlastni_Zeme(p.dic) AND coalesce(d.VATNO_OWN_DOKLA, '') = '')
JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA AND NOT o.DELETED_OBJCT
JOIN TDOKPU u ON u.ID_DOKLA_DOKPU = d.ID_DOKLA AND u.DRUH_DOKPU = 'D'
JOIN TDPHDR h ON h.IDI_DPHDR = u.IDI_DPHDR_DOKPU AND h.K_PLN_EU_DPHDR IS NOT NULL
JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = u.ID_DOKPU
WHERE coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date BETWEEN p.od AND p.az
    AND Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)
GROUP BY p.od, p.az, p.dic, d.VATNO_ACTOR_DOKLA, d.ID_DOKLA, o.CISLO_OBJCT, d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT,
         h.K_PLN_EU_DPHDR;

-- The listings of the VAT return window over the print variables' period
-- (PrnDphObdobi) and VAT number (PrnString1, its state's kinds): the
-- counted documents' pre-contations per kind with their signed base and
-- VAT, and their sums per kind and pre-contation (name and accounts).
CREATE OR REPLACE VIEW VTISK_IV_DPH_DOKLADY WITH (security_invoker = true) AS
SELECT k.C_RADKU_DPHDR AS RADEK, coalesce(length(k.C_RADKU_DPHDR), 9) AS DELKA,
       coalesce('ř. ' || k.C_RADKU_DPHDR || ' ', '') || k.NAZEV_DPHDR AS DRUH,
       o.ID_OBJCT AS ID_DOKLADU, o.CISLO_OBJCT AS DOKLAD, o.NAZEV_OBJCT AS NAZEV,
       coalesce(p.NAZEV_DOKPU, '') AS PREDKONTACE,
       coalesce(p.UCET_MD_DOKPU, '') AS UCET_MD, coalesce(p.UCET_DAL_DOKPU, '') AS UCET_DAL,
       sum(b.CASTKA_Z_NM_DOKOB * Znamenko_Dph(k.STRANA_DPH_UCTU_DPHDR, k.UCET_MD_DPHDR, k.UCET_DAL_DPHDR,
                                              p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)) AS ZAKLAD,
       sum(b.CASTKA_D_NM_DOKOB * Znamenko_Dph(k.STRANA_DPH_UCTU_DPHDR, k.UCET_MD_DPHDR, k.UCET_DAL_DPHDR,
                                              p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)) AS DPH,
       v.NAZEV_DPHOB AS OBDOBI, 'DIČ ' || v.dic AS DIC
FROM (SELECT IDI_DPHOB, NAZEV_DPHOB, _lumra_sys.session_variable('prnstring1') AS dic FROM TDPHOB
      WHERE IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer) v
JOIN TDOKLA d ON d.IDI_DPHOB_DOKLA = v.IDI_DPHOB
JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'
JOIN TDPHDR k ON k.IDI_DPHDR = p.IDI_DPHDR_DOKPU AND k.STAT_DPHDR = Dej_Stat_Vatno(v.dic)
JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = p.ID_DOKPU
WHERE Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)
GROUP BY v.NAZEV_DPHOB, v.dic, k.IDI_DPHDR, o.ID_OBJCT, p.ID_DOKPU;

CREATE OR REPLACE VIEW VTISK_IV_DPH_PREDKONTACE WITH (security_invoker = true) AS
SELECT RADEK, DELKA, DRUH, PREDKONTACE, UCET_MD, UCET_DAL, count(DISTINCT ID_DOKLADU) AS DOKLADU, sum(ZAKLAD) AS ZAKLAD,
       sum(DPH) AS DPH, OBDOBI, DIC
FROM VTISK_IV_DPH_DOKLADY
GROUP BY RADEK, DELKA, DRUH, PREDKONTACE, UCET_MD, UCET_DAL, OBDOBI, DIC;

-- The coefficient of the deduction's reduction for the year of the print
-- variables' period and VAT number: per generated period of the year the
-- bases of the supplies with the right to deduct (lines 1, 2 and 20 to 26)
-- and of the exempt ones without it (line 50), and the year's coefficient
-- in whole per cent rounded up.
CREATE OR REPLACE VIEW VTISK_IV_DPH_KOEF WITH (security_invoker = true) AS
SELECT s.OBDOBI, s.S_NAROKEM, s.BEZ_NAROKU, s.IDI_DPHOB,
       CASE WHEN sum(s.S_NAROKEM + s.BEZ_NAROKU) OVER () = 0 THEN NULL
            ELSE ceil(100 * sum(s.S_NAROKEM) OVER () / sum(s.S_NAROKEM + s.BEZ_NAROKU) OVER ())::integer || ' %'
       END AS KOEFICIENT,
       'Rok ' || extract(year FROM s.DT_START_DPHOB) AS ROK, 'DIČ ' || s.dic AS DIC
FROM (SELECT o.IDI_DPHOB, o.NAZEV_DPHOB AS OBDOBI, o.DT_START_DPHOB, v.dic,
             coalesce(sum(y.ZAKL_DPHVY) FILTER (WHERE k.C_RADKU_DPHDR IN ('1', '2', '20', '21', '22', '23', '24', '25',
                                                                           '26')), 0) AS S_NAROKEM,
             coalesce(sum(y.ZAKL_DPHVY) FILTER (WHERE k.C_RADKU_DPHDR = '50'), 0) AS BEZ_NAROKU
      FROM (SELECT DT_START_DPHOB AS od, _lumra_sys.session_variable('prnstring1') AS dic FROM TDPHOB
            WHERE IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer) v
      JOIN TDPHOB o ON date_trunc('year', o.DT_START_DPHOB) = date_trunc('year', v.od)
      JOIN TDPHVY y ON y.IDI_DPHOB_DPHVY = o.IDI_DPHOB AND y.VATNO_DPHVY = v.dic
      JOIN TDPHDR k ON k.IDI_DPHDR = y.IDI_DPHDR_DPHVY
      GROUP BY o.IDI_DPHOB, o.NAZEV_DPHOB, o.DT_START_DPHOB, v.dic) s;

-- Services across the EU's borders and the triangular trade (the middle
-- person's acquisition and supply); SPEC_PROD S a service, Z goods. A
-- service received is taxed by the customer: both VAT accounts. Their
-- TYP_PLNENI X keeps them out of the kind a row's taxation determines
-- (such a supply looks like the plain EU supply of kinds 4 and 10, and a
-- tie would ask at every row); the user chooses them in the row.
INSERT INTO TDPHDR (IDI_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, JE_PLATCE_DPHDR, ZPUS_ZDAN_DPHDR,
    NAROK_ODP_DPHDR, SPEC_PROD_DPHDR, STRANA_DPH_UCTU_DPHDR, UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR,
    NAZEV_DPHDR) VALUES
    (61, 'X', 'E', 'A', 'O', 'X', 'S', NULL, NULL, NULL, '21', 'Poskytnutí služby do jiného členského státu (0 %)'),
    (62, 'X', 'E', 'A', 'Z', 'P', 'S', 'M', '343-121', '343-021', '5',
     'Přijetí služby z jiného členského státu - základní sazba 21 %'),
    (63, 'X', 'E', 'A', 'O', 'X', 'Z', NULL, NULL, NULL, '30', 'Pořízení zboží prostřední osobou v třístranném obchodu'),
    (64, 'X', 'E', 'A', 'O', 'X', 'Z', NULL, NULL, NULL, '31', 'Dodání zboží prostřední osobou v třístranném obchodu')
ON CONFLICT (IDI_DPHDR) DO NOTHING;

-- The supply codes of the summary: 2 the middle person's supply in a
-- triangular trade, 3 a service.
UPDATE TDPHDR SET K_PLN_EU_DPHDR = k.kod FROM (VALUES (61, '3'), (64, '2')) AS k(idi, kod)
WHERE IDI_DPHDR = k.idi AND K_PLN_EU_DPHDR IS NULL;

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

-- The printed return's query and view.
SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Dk_priznani_dph', 27,
    'SELECT * FROM VTISK_IV_PRIZNANI_DPH ORDER BY PORADI', true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_priznani_dph', 3, $v$`Pk_priznani_dph` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
CURSOR Dk_priznani_dph
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Přiznání k dani z přidané hodnoty" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 400 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 RTEXT 4,400,66 277 16 0 0
  PANE REPORTHEADER
  VALUE _ DIC _
 LTEXT "Ř." 5,0,0 40 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 6,40,0 397 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Základ" 7,437,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "DPH" 8,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 40 15 65536 0
  VALUE _ RADEK _
 LTEXT 11,40,0 397 15 66048 0
  VALUE _ NAZEV _
 RTEXT 12,437,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZAKLAD _
 RTEXT 13,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ DPH _
 LTEXT 14,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Daň na výstupu celkem" 15,40,4 517 16 65536 0
  PANE REPORTFOOTER
 RTEXT 16,557,4 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(DAN_VYSTUP) _
 LTEXT "Odpočet daně celkem" 17,40,20 517 16 65536 0
  PANE REPORTFOOTER
 RTEXT 18,557,20 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ODPOCET) _
 LTEXT "Vlastní daňová povinnost (záporná: nadměrný odpočet)" 19,40,36 517 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,557,36 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(SALDO) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 21,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Dk_souhrn_hlaseni', 27,
    'SELECT * FROM VTISK_IV_SOUHRN_HLASENI ORDER BY PARTNER, KOD, DUZP, DOKLAD', true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_souhrn_hlaseni', 3, $v$`Pk_souhrn_hlaseni` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D PARTNER
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Podklad pro souhrnné hlášení" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 400 16 0 0
  PANE REPORTHEADER
  VALUE _ ROZSAH _
 RTEXT 4,400,66 277 16 0 0
  PANE REPORTHEADER
  VALUE _ DIC _
 LTEXT "Doklad" 5,0,0 150 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Datum plnění" 6,150,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Kód plnění" 7,250,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Základ" 8,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 677 16 65536 0
  PANE DHEADER
  VALUE _ "Odběratel " + PARTNER _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,0 150 15 65536 0
  VALUE _ DOKLAD _
 LTEXT 12,150,0 100 15 65536 0
  VALUE _ DUZP _
 LTEXT 13,250,0 100 15 65536 0
  VALUE _ KOD _
 RTEXT 14,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZAKLAD _
 LTEXT 15,0,0 557 15 65536 0
  PANE DFOOTER
  VALUE _ "Celkem " + PARTNER _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 16,557,0 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZAKLAD) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 17,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem za hlášení" 18,0,4 557 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,557,4 120 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZAKLAD) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 20,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_DPH_PRIZNANI', 'OBDO', 'Přiznání k DPH', 5, 'Dk_priznani_dph', 'Pk_priznani_dph', 1),
       ('S_UKV_Souhrn_Hlas_2010', 'OBDO', 'Podklad pro souhrnné hlášení', 5, 'Dk_souhrn_hlaseni',
        'Pk_souhrn_hlaseni', 1),
       ('X_OBDO_DPHDR_67', 'OBDO', 'Podklad pro souhrnné hlášení do roku 2009', 5, 'Dk_souhrn_hlaseni',
        'Pk_souhrn_hlaseni', 1)
ON CONFLICT DO NOTHING;
UPDATE TDPHHL SET ID_DEFPR_DPH_TISK_DPHHL = 'X_DPH_PRIZNANI' WHERE IDI_DPHHL = 1 AND ID_DEFPR_DPH_TISK_DPHHL IS NULL;

-- The VAT return window's listings: the documents per kind, the kinds'
-- pre-contations, and the year's coefficient (the same report for the
-- years before 2009 and after).
SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, d.nazev, 27, d.dotaz, true)
FROM (VALUES ('Dk_dph_doklady', 'SELECT * FROM VTISK_IV_DPH_DOKLADY ORDER BY DELKA, RADEK, DRUH, DOKLAD'),
             ('Dk_dph_predkontace',
              'SELECT * FROM VTISK_IV_DPH_PREDKONTACE ORDER BY DELKA, RADEK, DRUH, PREDKONTACE, UCET_MD'),
             ('Dk_dph_koeficient', 'SELECT * FROM VTISK_IV_DPH_KOEF ORDER BY IDI_DPHOB')) AS d(nazev, dotaz);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_dph_doklady', 3, $v$`Pk_dph_doklady` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D DRUH
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Přehled dokladů podle druhů DPH" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 400 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 RTEXT 4,400,66 277 16 0 0
  PANE REPORTHEADER
  VALUE _ DIC _
 LTEXT "Doklad" 5,0,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 6,100,0 197 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Má dáti" 7,297,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Dal" 8,367,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Základ" 9,437,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "DPH" 10,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 677 16 65536 0
  PANE DHEADER
  VALUE _ DRUH _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 13,0,0 100 15 65536 0
  VALUE _ DOKLAD _
 LTEXT 14,100,0 197 15 65536 0
  VALUE _ NAZEV _
 LTEXT 15,297,0 70 15 65536 0
  VALUE _ UCET_MD _
 LTEXT 16,367,0 70 15 65536 0
  VALUE _ UCET_DAL _
 RTEXT 17,437,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZAKLAD _
 RTEXT 18,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ DPH _
 LTEXT "Celkem za druh" 19,0,0 437 15 65536 0
  PANE DFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,437,0 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZAKLAD) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,557,0 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(DPH) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 22,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_dph_predkontace', 3, $v$`Pk_dph_predkontace` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D DRUH
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Rozpis podle druhů DPH" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 400 16 0 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
 RTEXT 4,400,66 277 16 0 0
  PANE REPORTHEADER
  VALUE _ DIC _
 LTEXT "Předkontace" 5,0,0 217 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Má dáti" 6,217,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Dal" 7,287,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Dokladů" 8,357,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Základ" 9,437,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "DPH" 10,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 677 16 65536 0
  PANE DHEADER
  VALUE _ DRUH _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 13,0,0 217 15 65536 0
  VALUE _ PREDKONTACE _
 LTEXT 14,217,0 70 15 65536 0
  VALUE _ UCET_MD _
 LTEXT 15,287,0 70 15 65536 0
  VALUE _ UCET_DAL _
 RTEXT 16,357,0 80 15 65536 0
  VALUE _ DOKLADU _
 RTEXT 17,437,0 120 15 65538 0
  PRECISION 102
  VALUE _ ZAKLAD _
 RTEXT 18,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ DPH _
 LTEXT "Celkem za druh" 19,0,0 437 15 65536 0
  PANE DFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,437,0 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZAKLAD) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,557,0 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(DPH) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 22,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT pg_temp.Dodej_Objekt_Klienta(current_schema()::text, 'Pk_dph_koeficient', 3, $v$`Pk_dph_koeficient` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Výpočet koeficientu pro krácení odpočtu daně" 2,0,44 677 22 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,66 400 16 0 0
  PANE REPORTHEADER
  VALUE _ ROK _
 RTEXT 4,400,66 277 16 0 0
  PANE REPORTHEADER
  VALUE _ DIC _
 LTEXT "Období" 5,0,0 257 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Plnění s nárokem na odpočet" 6,257,0 210 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Osvobozená plnění bez nároku" 7,467,0 210 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 8,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 9,0,0 257 15 65536 0
  VALUE _ OBDOBI _
 RTEXT 10,257,0 210 15 65538 0
  PRECISION 102
  VALUE _ S_NAROKEM _
 RTEXT 11,467,0 210 15 65538 0
  PRECISION 102
  VALUE _ BEZ_NAROKU _
 LTEXT 12,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem za rok" 13,0,4 257 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 14,257,4 210 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(S_NAROKEM) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 15,467,4 210 16 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(BEZ_NAROKU) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Koeficient" 16,0,22 257 16 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 17,257,22 210 16 65536 0
  PANE REPORTFOOTER
  VALUE _ KOEFICIENT _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 18,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_DPH_DOKLADY', 'OBDO', 'Přehled dokladů podle druhů DPH', 5, 'Dk_dph_doklady', 'Pk_dph_doklady', 1),
       ('X_DPH_PREDKONTACE', 'OBDO', 'Rozpis podle druhů DPH', 5, 'Dk_dph_predkontace', 'Pk_dph_predkontace', 1),
       ('X_DPH_13_KOEF', 'OBDO', 'Výpočet koeficientu do roku 2008', 5, 'Dk_dph_koeficient', 'Pk_dph_koeficient', 1),
       ('X_DPH_16_KOEF', 'OBDO', 'Výpočet koeficientu', 5, 'Dk_dph_koeficient', 'Pk_dph_koeficient', 1)
ON CONFLICT DO NOTHING;

DROP FUNCTION pg_temp.Dodej_Objekt_Klienta(text, text, bigint, text, boolean);
