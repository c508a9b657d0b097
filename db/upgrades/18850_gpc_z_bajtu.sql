-- Import výpisu GPC čte záznamy z jejich vlastních bajtů (ve Windows-1250
-- je znak bajt): soubor se dělí na řádky jako escapovaný text, převádějí
-- se jen názvy, ne celý soubor a záznamy zpět. Zápis položek drží mezi
-- dotazy jen položky s kandidáty, ne všechny. Tytéž položky, kratší čas.

DROP FUNCTION IF EXISTS Chyba_Zaznamu_Gpc(text, bigint);
DROP FUNCTION IF EXISTS Chyba_Castky_Gpc(text, bigint, text, text, text);
DROP FUNCTION IF EXISTS Castka_Gpc(text, text, text, text, bytea);
DROP FUNCTION IF EXISTS Pole_Gpc(text, text, text, bytea);

-- A field of a record of the type, the record being its bytes in
-- Windows-1250 (one byte a character). Ascii, when the record has nothing
-- beyond ASCII outside the name, lets the field be taken as it is; else it
-- is converted, as the name always is.
CREATE OR REPLACE FUNCTION Pole_Gpc(Zaznam bytea, Typ text, Pole text, Ascii boolean DEFAULT true) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Ascii THEN encode(substr(Zaznam, (Pozice_Pole_Gpc(Typ, Pole))[1], (Pozice_Pole_Gpc(Typ, Pole))[2]), 'escape')
                ELSE convert_from(substr(Zaznam, (Pozice_Pole_Gpc(Typ, Pole))[1], (Pozice_Pole_Gpc(Typ, Pole))[2]), 'WIN1250') END
$$;

-- An amount in hundredths of the record, with its sign ("+" or "-") when
-- the record has one; read after the check, which found them digits.
CREATE OR REPLACE FUNCTION Castka_Gpc(Zaznam bytea, Typ text, Pole text, Znamenko text DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Pole_Gpc(Zaznam, Typ, Znamenko) = '-' THEN -1 ELSE 1 END * Pole_Gpc(Zaznam, Typ, Pole)::numeric / 100
$$;

-- Why the amount (and its sign) of the record on the line cannot be read;
-- null when it can: the sign is "+" or "-", the amount all digits. A byte
-- beyond ASCII is never either; the message shows the field as the text.
CREATE OR REPLACE FUNCTION Chyba_Castky_Gpc(Zaznam bytea, Radek bigint, Typ text, Pole text, Znamenko text DEFAULT NULL)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Znamenko IS NOT NULL AND Pole_Gpc(Zaznam, Typ, Znamenko) NOT IN ('+', '-')
                THEN format('Řádek %s souboru GPC má neplatné znaménko "%s".', Radek, Pole_Gpc(Zaznam, Typ, Znamenko, false))
                WHEN Pole_Gpc(Zaznam, Typ, Pole) !~ '^[0-9]+$'
                THEN format('Řádek %s souboru GPC má neplatnou částku "%s".', Radek, Pole_Gpc(Zaznam, Typ, Pole, false)) END
$$;

-- The first fault of the record (its bytes) on the line, null for none:
-- its length, its type, and the signs, amounts and posting code it is read
-- by. A character is a byte in Windows-1250.
CREATE OR REPLACE FUNCTION Chyba_Zaznamu_Gpc(Zaznam bytea, Radek bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN octet_length(Zaznam) <> 128
        THEN format('Řádek %s souboru GPC nemá 128 znaků, má %s.', Radek, octet_length(Zaznam))
        WHEN encode(substr(Zaznam, 1, 3), 'escape') = '074' THEN coalesce(
            Chyba_Castky_Gpc(Zaznam, Radek, '074', 'POCATEK', 'ZNAMENKO_POCATKU'),
            Chyba_Castky_Gpc(Zaznam, Radek, '074', 'KREDIT', 'ZNAMENKO_KREDITU'),
            Chyba_Castky_Gpc(Zaznam, Radek, '074', 'DEBET', 'ZNAMENKO_DEBETU'),
            Chyba_Castky_Gpc(Zaznam, Radek, '074', 'KONEC', 'ZNAMENKO_KONCE'))
        WHEN encode(substr(Zaznam, 1, 3), 'escape') = '075' THEN
            CASE WHEN Pole_Gpc(Zaznam, '075', 'KOD_UCTOVANI') NOT IN ('1', '2', '4', '5')
                 THEN format('Řádek %s souboru GPC má neplatný kód účtování "%s".', Radek,
                             Pole_Gpc(Zaznam, '075', 'KOD_UCTOVANI', false))
                 ELSE Chyba_Castky_Gpc(Zaznam, Radek, '075', 'CASTKA') END
        WHEN encode(substr(Zaznam, 1, 3), 'escape') IN ('076', '077', '078', '079') THEN NULL
        ELSE format('Řádek %s souboru GPC má neznámý typ záznamu "%s".', Radek, convert_from(substr(Zaznam, 1, 3), 'WIN1250'))
    END
$$;

-- The ABO/GPC statement of the Czech banks, in Windows-1250: a header
-- "074" with the balances and turnovers, then an item "075" per movement
-- (posting code 1 debit, 2 credit, 4 cancelled debit, 5 cancelled credit).
-- Records "076" to "079" carry additional texts, not kept. The file is
-- checked whole before anything is written, then its items are read in one
-- statement. A character is a byte in Windows-1250, so a record is read
-- from its own bytes: the file is split into lines as its escaped text
-- (ASCII, the line ends kept as they are) and each line made bytes again;
-- only the names (and a field beyond ASCII) are converted, not the file.
CREATE OR REPLACE PROCEDURE Import_BV_GPC(IdBanvy bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    soubor bytea := Priprav_Import_BV(IdBanvy);
    zaznamy bytea[];
    chyba text;
    hlavicka bytea;
    menaVypisu text;
BEGIN
    -- The work tables for the component check, which cannot see them made.
    PERFORM 'pragma:table: polozky_bv(Poradi integer, Castka numeric, Pv text, VarS text, SpecS text, KonstS text, Mena text, Datum date, Nazev text, Cislo text, Swift text)';
    BEGIN
        PERFORM convert_from(soubor, 'WIN1250');
    EXCEPTION WHEN character_not_in_repertoire OR untranslatable_character OR invalid_parameter_value THEN
        PERFORM Odmitni('Soubor GPC není v kódování Windows-1250.');
    END;
    -- Lines end in LF or CR LF: the pair is made one LF before the split,
    -- which is far quicker than splitting by a pattern.
    zaznamy := ARRAY(SELECT decode(r.z, 'escape')
                     FROM unnest(string_to_array(replace(encode(soubor, 'escape'), E'\r\n', E'\n'), E'\n'))
                          WITH ORDINALITY AS r(z, n)
                     ORDER BY r.n);
    SELECT Chyba_Zaznamu_Gpc(r.z, r.n) INTO chyba FROM unnest(zaznamy) WITH ORDINALITY AS r(z, n)
        WHERE r.z NOT IN ('\x'::bytea, '\x1a'::bytea) AND Chyba_Zaznamu_Gpc(r.z, r.n) IS NOT NULL ORDER BY r.n LIMIT 1;
    IF chyba IS NOT NULL THEN
        PERFORM Odmitni(chyba);
    END IF;
    FOR hlavicka IN SELECT r.z FROM unnest(zaznamy) WITH ORDINALITY AS r(z, n)
                    WHERE encode(substr(r.z, 1, 3), 'escape') = '074' ORDER BY r.n LOOP
        CALL Zapis_Kontrolni_Castky_BV(IdBanvy, Castka_Gpc(hlavicka, '074', 'POCATEK', 'ZNAMENKO_POCATKU'),
            Castka_Gpc(hlavicka, '074', 'KREDIT', 'ZNAMENKO_KREDITU'), Castka_Gpc(hlavicka, '074', 'DEBET', 'ZNAMENKO_DEBETU'));
    END LOOP;
    SELECT coalesce(MENA_PEDOK, 'CZK') INTO menaVypisu FROM TPEDOK WHERE ID_PEDOK = IdBanvy;
    CALL Priprav_Polozky_BV();
    INSERT INTO pg_temp.polozky_bv (Poradi, Castka, Pv, VarS, SpecS, KonstS, Mena, Datum, Nazev, Cislo, Swift)
    SELECT r.poradi, Castka_Gpc(r.z, '075', 'CASTKA'),
        CASE WHEN Pole_Gpc(r.z, '075', 'KOD_UCTOVANI') IN ('2', '4') THEN 'P' ELSE 'V' END,
        nullif(ltrim(Pole_Gpc(r.z, '075', 'VS', r.ascii), '0 '), ''),
        nullif(ltrim(Pole_Gpc(r.z, '075', 'SS', r.ascii), '0 '), ''),
        nullif(ltrim(Pole_Gpc(r.z, '075', 'KS', r.ascii), '0 '), ''), coalesce(m.iso, menaVypisu),
        coalesce(Datum_Gpc(Pole_Gpc(r.z, '075', 'VALUTA', r.ascii)), Datum_Gpc(Pole_Gpc(r.z, '075', 'DATUM', r.ascii))),
        rtrim(Pole_Gpc(r.z, '075', 'NAZEV', false)),
        Cislo_Uctu_Bv(left(Pole_Gpc(r.z, '075', 'PROTIUCET', r.ascii), 6), right(Pole_Gpc(r.z, '075', 'PROTIUCET', r.ascii), 10)),
        nullif(ltrim(Pole_Gpc(r.z, '075', 'BANKA', r.ascii), ' '), '0000')
    -- The items are numbered in line order on the lines alone; whether a
    -- record is ASCII outside its name (every escaped byte grows) is told
    -- once for its fields.
    FROM (SELECT v.z, row_number() OVER (ORDER BY v.n) AS poradi,
                 octet_length(encode(substr(v.z, 1, 97), 'escape')) = 97
                     AND octet_length(encode(substr(v.z, 118), 'escape')) = 11 AS ascii
          FROM unnest(zaznamy) WITH ORDINALITY AS v(z, n) WHERE encode(substr(v.z, 1, 3), 'escape') = '075') r
    LEFT JOIN (VALUES ('0203', 'CZK'), ('0978', 'EUR'), ('0840', 'USD'), ('0826', 'GBP'), ('0348', 'HUF'),
                      ('0985', 'PLN'), ('0756', 'CHF')) AS m(num, iso) ON m.num = Pole_Gpc(r.z, '075', 'MENA', r.ascii);
    CALL Zapis_Polozky_BV(IdBanvy);
END $$;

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
    radky AS (
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, TYP_POL_DOKOB, FLAGS_DOKOB, PORADI_DOKOB, MNOZ_DOKOB,
            CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        SELECT IdBanvy, k.parDoklad, 'U', 0, k.PoradiRadku, i.Castka, 1, 1, i.Castka, round(i.Castka * kurs::numeric, 2),
               CASE WHEN i.Pv = 'P' THEN 1 ELSE -1 END * i.Castka * kurs, CASE WHEN i.Pv = 'P' THEN 1 ELSE -1 END * i.Castka
        FROM cislovane k JOIN pg_temp.polozky_bv i ON i.Poradi = k.Poradi
        WHERE k.PoradiRadku IS NOT NULL ORDER BY k.Poradi
        RETURNING ID_DOKOB, PORADI_DOKOB),
    -- Only the items with a candidate carry their pairing and paying row;
    -- every item is joined to them once, as it is written, not kept whole
    -- in between.
    sparovane AS MATERIALIZED (
        SELECT k.*, r.ID_DOKOB AS Radek FROM cislovane k LEFT JOIN radky r ON r.PORADI_DOKOB = k.PoradiRadku),
    bankovni AS (
        INSERT INTO TBANOB (ID_BANOB, PV_BANOB, SWIFT_BANOB, CISLO_BANUC_BANOB)
        SELECT s.Radek, i.Pv, nullif(i.Swift, ''), i.Cislo
        FROM sparovane s JOIN pg_temp.polozky_bv i ON i.Poradi = s.Poradi WHERE s.Radek IS NOT NULL ORDER BY s.Poradi),
    platebni AS (
        INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB, MENA_PEDOB, KURS_PEDOB, ID_SUBJC_PEDOB)
        SELECT s.Radek, IdBanvy, i.VarS, menaVypisu, kurs, coalesce(s.parPartner, u.kontakt)
        FROM sparovane s JOIN pg_temp.polozky_bv i ON i.Poradi = s.Poradi
        LEFT JOIN ucty u ON u.Cislo = i.Cislo AND u.Swift = i.Swift
        WHERE s.Radek IS NOT NULL ORDER BY s.Poradi)
    INSERT INTO TBANOX (ID_BANVY_BANOX, PORADI_IMP_BANOX, CASTKA_BANOX, PV_BANOX, VARS_BANOX, SPES_BANOX, KSYM_BANOX,
        MENA_BANOX, DATUM_BANOX, NAZEV_PROTISTRANY_BANOX, ID_PROTISTRANY_BANOX, CISLO_BANUC_BANOX, SWIFT_BANUC_BANOX,
        EXP_TO_DOKOB_BANOX, PAR_VARS_BANOX, PAR_ACTOR_BANOX, PAR_CASTKA_BANOX, PAR_UCET_BANOX, POCET_SUBJC_BANOX,
        KROK_VICE_BANOX, ID_DOKOB_BANOX)
    SELECT IdBanvy, i.Poradi, i.Castka, i.Pv, nullif(i.VarS, ''), nullif(i.SpecS, ''), nullif(i.KonstS, ''), i.Mena, i.Datum,
        nullif(i.Nazev, ''), u.kontakt, i.Cislo, nullif(i.Swift, ''), CASE WHEN s.Radek IS NULL THEN 'N' ELSE 'A' END,
        coalesce(s.kandidatu, 0) > 0, coalesce(s.sKontaktem, false), coalesce(s.shodnych, 0) > 0,
        coalesce(u.kontaktu, 0) > 0, coalesce(u.kontaktu, 0), coalesce(s.kandidatu, 0), s.Radek
    FROM pg_temp.polozky_bv i
    LEFT JOIN ucty u ON u.Cislo = i.Cislo AND u.Swift = i.Swift
    LEFT JOIN sparovane s ON s.Poradi = i.Poradi
    ORDER BY i.Poradi;
    DROP TABLE pg_temp.polozky_bv;
END $$;
