-- Import výpisu GPC dělí soubor na řádky bez regulárního výrazu, data
-- položek čte bez něj a spárované položky čísluje jen mezi sebou: totéž
-- čtení a tytéž zápisy, kratší čas.

-- Writes the items read (pg_temp.polozky_bv) into the statement's imported
-- rows in one statement: each with the contact that holds its
-- counter-account, its match flags against the open documents of its
-- variable symbol (receivables for an income, payables for an expense, only
-- those the user may read) and, when exactly one of them is open for its
-- amount, the content row that pays it (the item then "A"). The statement
-- takes no import while it has content rows, so the paying rows are
-- numbered from 1.
CREATE OR REPLACE PROCEDURE Zapis_Polozky_BV(IdBanvy bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    kurs double precision;
    menaVypisu text;
    -- A top administrator reads every document: his right is not asked
    -- document by document.
    cteVse boolean := Je_Top_Admin();
BEGIN
    -- The work table for the component check, which cannot see it made.
    PERFORM 'pragma:table: polozky_bv(Poradi integer, Castka numeric, Pv text, VarS text, SpecS text, KonstS text, Mena text, Datum date, Nazev text, Cislo text, Swift text)';
    IF NOT Pravo_Objct_Uziv(IdBanvy, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit bankovní výpis %s.', coalesce(Dej_Nazev_Objct(IdBanvy), '')));
    END IF;
    SELECT coalesce(MENA_PEDOK, 'CZK'), coalesce(KURS_PEDOK, 1) INTO menaVypisu, kurs FROM TPEDOK WHERE ID_PEDOK = IdBanvy;
    -- The accounts and the open documents of the items are read once each
    -- and joined to the items, not asked for item by item. The paying rows
    -- are made first (all of them, for the items' sort), then their bank
    -- and payment parts, which find them made.
    WITH ucty AS (
        SELECT CISLO_BANUC_SUBUC AS Cislo, SWIFT_BANUC_SUBUC AS Swift, min(ID_SUBJC_SUBUC) AS kontakt,
               count(*)::integer AS kontaktu
        FROM TSUBUC WHERE (CISLO_BANUC_SUBUC, SWIFT_BANUC_SUBUC) IN (SELECT Cislo, Swift FROM pg_temp.polozky_bv)
        GROUP BY 1, 2),
    otevrene AS (
        SELECT p.VARS_PARDO AS VarS, left(d.STRANA_PAROV_DOKLA, 1) AS strana, p.ID_PARDO AS doklad,
               o.ID_ACTOR_OBJCT AS partner, abs(coalesce(p.CASTKA_AKT_PARDO, p.CASTKA_POC_PARDO, 0)) AS zbyva
        FROM TPARDO p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_PARDO JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PARDO
        WHERE p.VARS_PARDO IN (SELECT VarS FROM pg_temp.polozky_bv WHERE VarS <> '') AND d.VYSTAVEN_DOKLA
          AND NOT coalesce(p.VYROVNAN_PARDO, false) AND p.ID_PARDO <> IdBanvy AND d.STRANA_PAROV_DOKLA ~ '^[MD]'
          AND (cteVse OR Pravo_Objct_Uziv(p.ID_PARDO, 'R'))),
    -- Only the items with a candidate are grouped.
    kandidati AS (
        SELECT i.Poradi, count(*)::integer AS kandidatu, count(*) FILTER (WHERE c.zbyva = i.Castka)::integer AS shodnych,
               coalesce(bool_or(c.partner = u.kontakt), false) AS sKontaktem,
               min(c.doklad) FILTER (WHERE c.zbyva = i.Castka) AS parDoklad,
               min(c.partner) FILTER (WHERE c.zbyva = i.Castka) AS parPartner
        FROM pg_temp.polozky_bv i
        JOIN otevrene c ON c.VarS = i.VarS AND c.strana = CASE WHEN i.Pv = 'P' THEN 'M' ELSE 'D' END
        LEFT JOIN ucty u ON u.Cislo = i.Cislo AND u.Swift = i.Swift
        GROUP BY i.Poradi),
    -- The paying rows in the items' order, numbered among the paired
    -- items alone (not by a running count over every item).
    cislovane AS (
        SELECT k.*, CASE WHEN k.shodnych = 1 THEN row_number() OVER (PARTITION BY k.shodnych = 1 ORDER BY k.Poradi) END::integer
                   AS PoradiRadku
        FROM kandidati k),
    parovani AS MATERIALIZED (
        SELECT i.*, u.kontakt, coalesce(u.kontaktu, 0) AS kontaktu, coalesce(k.kandidatu, 0) AS kandidatu,
               coalesce(k.shodnych, 0) AS shodnych, coalesce(k.sKontaktem, false) AS sKontaktem, k.parDoklad,
               k.parPartner, k.PoradiRadku
        FROM pg_temp.polozky_bv i
        LEFT JOIN ucty u ON u.Cislo = i.Cislo AND u.Swift = i.Swift
        LEFT JOIN cislovane k ON k.Poradi = i.Poradi),
    radky AS (
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, TYP_POL_DOKOB, FLAGS_DOKOB, PORADI_DOKOB, MNOZ_DOKOB,
            CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        SELECT IdBanvy, parDoklad, 'U', 0, PoradiRadku, Castka, 1, 1, Castka, round(Castka * kurs::numeric, 2),
               CASE WHEN Pv = 'P' THEN 1 ELSE -1 END * Castka * kurs, CASE WHEN Pv = 'P' THEN 1 ELSE -1 END * Castka
        FROM parovani WHERE PoradiRadku IS NOT NULL ORDER BY Poradi
        RETURNING ID_DOKOB, PORADI_DOKOB),
    polozky AS MATERIALIZED (
        SELECT p.*, r.ID_DOKOB AS Radek FROM parovani p LEFT JOIN radky r ON r.PORADI_DOKOB = p.PoradiRadku),
    bankovni AS (
        INSERT INTO TBANOB (ID_BANOB, PV_BANOB, SWIFT_BANOB, CISLO_BANUC_BANOB)
        SELECT Radek, Pv, nullif(Swift, ''), Cislo FROM polozky WHERE Radek IS NOT NULL ORDER BY Poradi),
    platebni AS (
        INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB, MENA_PEDOB, KURS_PEDOB, ID_SUBJC_PEDOB)
        SELECT Radek, IdBanvy, VarS, menaVypisu, kurs, coalesce(parPartner, kontakt)
        FROM polozky WHERE Radek IS NOT NULL ORDER BY Poradi)
    INSERT INTO TBANOX (ID_BANVY_BANOX, PORADI_IMP_BANOX, CASTKA_BANOX, PV_BANOX, VARS_BANOX, SPES_BANOX, KSYM_BANOX,
        MENA_BANOX, DATUM_BANOX, NAZEV_PROTISTRANY_BANOX, ID_PROTISTRANY_BANOX, CISLO_BANUC_BANOX, SWIFT_BANUC_BANOX,
        EXP_TO_DOKOB_BANOX, PAR_VARS_BANOX, PAR_ACTOR_BANOX, PAR_CASTKA_BANOX, PAR_UCET_BANOX, POCET_SUBJC_BANOX,
        KROK_VICE_BANOX, ID_DOKOB_BANOX)
    SELECT IdBanvy, Poradi, Castka, Pv, nullif(VarS, ''), nullif(SpecS, ''), nullif(KonstS, ''), Mena, Datum,
        nullif(Nazev, ''), kontakt, Cislo, nullif(Swift, ''), CASE WHEN Radek IS NULL THEN 'N' ELSE 'A' END,
        kandidatu > 0, sKontaktem, shodnych > 0, kontaktu > 0, kontaktu, kandidatu, Radek
    FROM polozky ORDER BY Poradi;
    DROP TABLE pg_temp.polozky_bv;
END $$;

-- A date DDMMYY of six digits, null for none ("000000" or not digits): the
-- digits are told without a regular expression, read for every item.
CREATE OR REPLACE FUNCTION Datum_Gpc(Hodnota text) RETURNS date
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN octet_length(Hodnota) = 6 AND ltrim(Hodnota, '0123456789') = '' AND Hodnota <> '000000'
                THEN to_date(Hodnota, 'DDMMYY') END
$$;

-- The ABO/GPC statement of the Czech banks, in Windows-1250: a header
-- "074" with the balances and turnovers, then an item "075" per movement
-- (posting code 1 debit, 2 credit, 4 cancelled debit, 5 cancelled credit).
-- Records "076" to "079" carry additional texts, not kept. The file is
-- checked whole before anything is written, then its items are read in one
-- statement.
CREATE OR REPLACE PROCEDURE Import_BV_GPC(IdBanvy bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    zaznamy text[];
    chyba text;
    hlavicka text;
    menaVypisu text;
BEGIN
    -- The work tables for the component check, which cannot see them made.
    PERFORM 'pragma:table: polozky_bv(Poradi integer, Castka numeric, Pv text, VarS text, SpecS text, KonstS text, Mena text, Datum date, Nazev text, Cislo text, Swift text)';
    BEGIN
        -- Lines end in LF or CR LF: the pair is made one LF before the
        -- split, which is far quicker than splitting by a pattern.
        zaznamy := string_to_array(replace(convert_from(Priprav_Import_BV(IdBanvy), 'WIN1250'), E'\r\n', E'\n'),
                                   E'\n');
    EXCEPTION WHEN character_not_in_repertoire OR untranslatable_character OR invalid_parameter_value THEN
        PERFORM Odmitni('Soubor GPC není v kódování Windows-1250.');
    END;
    SELECT Chyba_Zaznamu_Gpc(r.z, r.n) INTO chyba FROM unnest(zaznamy) WITH ORDINALITY AS r(z, n)
        WHERE r.z NOT IN ('', E'\x1a') AND Chyba_Zaznamu_Gpc(r.z, r.n) IS NOT NULL ORDER BY r.n LIMIT 1;
    IF chyba IS NOT NULL THEN
        PERFORM Odmitni(chyba);
    END IF;
    FOR hlavicka IN SELECT r.z FROM unnest(zaznamy) WITH ORDINALITY AS r(z, n) WHERE left(r.z, 3) = '074' ORDER BY r.n LOOP
        CALL Zapis_Kontrolni_Castky_BV(IdBanvy, Castka_Gpc(hlavicka, '074', 'POCATEK', 'ZNAMENKO_POCATKU'),
            Castka_Gpc(hlavicka, '074', 'KREDIT', 'ZNAMENKO_KREDITU'), Castka_Gpc(hlavicka, '074', 'DEBET', 'ZNAMENKO_DEBETU'));
    END LOOP;
    SELECT coalesce(MENA_PEDOK, 'CZK') INTO menaVypisu FROM TPEDOK WHERE ID_PEDOK = IdBanvy;
    CALL Priprav_Polozky_BV();
    INSERT INTO pg_temp.polozky_bv (Poradi, Castka, Pv, VarS, SpecS, KonstS, Mena, Datum, Nazev, Cislo, Swift)
    SELECT r.poradi, Castka_Gpc(r.z, '075', 'CASTKA', Bajty => r.b),
        CASE WHEN Pole_Gpc(r.z, '075', 'KOD_UCTOVANI', r.b) IN ('2', '4') THEN 'P' ELSE 'V' END,
        nullif(ltrim(Pole_Gpc(r.z, '075', 'VS', r.b), '0 '), ''), nullif(ltrim(Pole_Gpc(r.z, '075', 'SS', r.b), '0 '), ''),
        nullif(ltrim(Pole_Gpc(r.z, '075', 'KS', r.b), '0 '), ''), coalesce(m.iso, menaVypisu),
        coalesce(Datum_Gpc(Pole_Gpc(r.z, '075', 'VALUTA', r.b)), Datum_Gpc(Pole_Gpc(r.z, '075', 'DATUM', r.b))),
        rtrim(r.nazev),
        Cislo_Uctu_Bv(left(Pole_Gpc(r.z, '075', 'PROTIUCET', r.b), 6), right(Pole_Gpc(r.z, '075', 'PROTIUCET', r.b), 10)),
        nullif(ltrim(Pole_Gpc(r.z, '075', 'BANKA', r.b), ' '), '0000')
    -- The bytes of a record are taken once (OFFSET 0 keeps them from being
    -- made again for every field); the items are numbered in line order
    -- before, on the lines alone. Outside the name the record is ASCII, the
    -- same in either code page: its own bytes are taken around the name
    -- (spaces in its place), not the whole record converted.
    FROM (SELECT u.z, u.poradi, s.nazev,
                 CASE WHEN octet_length(u.z) - octet_length(s.nazev) = 128 - length(s.nazev) AND strpos(u.z, E'\\') = 0
                      THEN substr(convert_to(u.z, getdatabaseencoding()), 1, 97) || decode(repeat('20', 20), 'hex')
                           || substr(convert_to(u.z, getdatabaseencoding()), 98 + octet_length(s.nazev)) END AS b
          FROM (SELECT v.z, row_number() OVER (ORDER BY v.n) AS poradi
                FROM unnest(zaznamy) WITH ORDINALITY AS v(z, n) WHERE left(v.z, 3) = '075') u,
               LATERAL (SELECT Pole_Gpc(u.z, '075', 'NAZEV') AS nazev) s
          OFFSET 0) r
    LEFT JOIN (VALUES ('0203', 'CZK'), ('0978', 'EUR'), ('0840', 'USD'), ('0826', 'GBP'), ('0348', 'HUF'),
                      ('0985', 'PLN'), ('0756', 'CHF')) AS m(num, iso) ON m.num = Pole_Gpc(r.z, '075', 'MENA', r.b);
    CALL Zapis_Polozky_BV(IdBanvy);
END $$;
