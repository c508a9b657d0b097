-- Bank statement import: the file a bank issued is stored whole with the
-- statement (IMP_SRC_FILE_DOKLA) and read by one import procedure per file
-- format, listed in TIPDKL. A procedure writes one row of TBANOX per item
-- and turns the items it can pair by the variable symbol and the amount
-- into content rows of the statement ("A"); the others stay "N" for the
-- user ("R" once processed by hand). A malformed file is refused whole with
-- the line or item it failed at: nothing of it is written.

ALTER TABLE TDOKLA ADD COLUMN IF NOT EXISTS IMP_SRC_FILE_DOKLA bytea;
-- Stored once and read back whole by the import: kept by the fast
-- compression where the server has it.
DO $$
BEGIN
    ALTER TABLE TDOKLA ALTER COLUMN IMP_SRC_FILE_DOKLA SET COMPRESSION lz4;
EXCEPTION WHEN feature_not_supported THEN
    NULL;
END $$;

-- The import and export procedures of bank files: the kind ("BV" bank
-- statements), the name the user chooses by and the open dialog's filter.
CREATE TABLE IF NOT EXISTS TIPDKL (
    PROC_NAME_IPDKL varchar(63) PRIMARY KEY,
    NAZEV_IPDKL varchar(100) NOT NULL,
    DRUH_IPDKL varchar(2) NOT NULL,
    FILE_NAME_EXT_IPDKL varchar(255),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE IF NOT EXISTS TBANOX (
    ID_BANVY_BANOX bigint NOT NULL REFERENCES TBANVY ON DELETE CASCADE,
    PORADI_IMP_BANOX integer NOT NULL,
    CASTKA_BANOX numeric(18, 2) NOT NULL,
    PV_BANOX char(1) NOT NULL CHECK (PV_BANOX IN ('P', 'V')),
    VARS_BANOX varchar(20),
    SPES_BANOX varchar(20),
    KSYM_BANOX varchar(10),
    MENA_BANOX varchar(3),
    DATUM_BANOX date,
    NAZEV_PROTISTRANY_BANOX varchar(140),
    ID_PROTISTRANY_BANOX bigint,
    CISLO_BANUC_BANOX varchar(40),
    SWIFT_BANUC_BANOX varchar(20),
    EXP_TO_DOKOB_BANOX char(1) NOT NULL DEFAULT 'N' CHECK (EXP_TO_DOKOB_BANOX IN ('N', 'A', 'R')),
    PAR_VARS_BANOX boolean NOT NULL DEFAULT false,
    PAR_SPEC_BANOX boolean NOT NULL DEFAULT false,
    PAR_ACTOR_BANOX boolean NOT NULL DEFAULT false,
    PAR_CASTKA_BANOX boolean NOT NULL DEFAULT false,
    PAR_UCET_BANOX boolean NOT NULL DEFAULT false,
    POCET_SUBJC_BANOX integer NOT NULL DEFAULT 0,
    KROK_VICE_BANOX integer NOT NULL DEFAULT 0,
    ID_DOKOB_BANOX bigint REFERENCES TDOKOB ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_BANVY_BANOX, PORADI_IMP_BANOX)
);
-- The paying row of an item is cleared when the row goes: looked up by index,
-- not by a scan of all the imported rows for every row deleted.
CREATE INDEX IF NOT EXISTS IDX_ID_DOKOB_BANOX ON TBANOX (ID_DOKOB_BANOX) WHERE ID_DOKOB_BANOX IS NOT NULL;

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tbanox' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tbanox', 'id_banvy_banox');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tipdkl' AND schemaname = current_schema()) THEN
        PERFORM Chran_Spravcovskou_Tabulku('tipdkl', 'Je_Admin_Uziv()');
    END IF;
END $$;

INSERT INTO TIPDKL (PROC_NAME_IPDKL, NAZEV_IPDKL, DRUH_IPDKL, FILE_NAME_EXT_IPDKL) VALUES
    ('Import_BV_GPC', 'Výpis ve formátu ABO/GPC', 'BV', 'Výpis GPC (*.gpc)|*.gpc;*.GPC|Všechny soubory (*.*)|*.*'),
    ('Import_BV_Camt053', 'Výpis ve formátu SEPA camt.053', 'BV', 'Výpis camt.053 (*.xml)|*.xml;*.XML|Všechny soubory (*.*)|*.*')
    ON CONFLICT (PROC_NAME_IPDKL) DO NOTHING;

-- A Czech account number as the system writes it: the prefix, "-" and the
-- number, without leading zeros; a number of zeros only is "0".
CREATE OR REPLACE FUNCTION Cislo_Uctu_Bv(Predcisli text, Cislo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(ltrim(Predcisli, '0 '), '') = '' THEN coalesce(nullif(ltrim(Cislo, '0 '), ''), '0')
                ELSE ltrim(Predcisli, '0 ') || '-' || coalesce(nullif(ltrim(Cislo, '0 '), ''), '0') END
$$;

-- Checks and clears the statement before an import; its file. Only a
-- statement that the user may change, not issued and without content
-- rows, takes an import.
CREATE OR REPLACE FUNCTION Priprav_Import_BV(IdBanvy bigint) RETURNS bytea
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    soubor bytea;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TBANVY WHERE ID_BANVY = IdBanvy) THEN
        PERFORM Odmitni(format('Doklad %s není bankovní výpis.', IdBanvy));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdBanvy, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit bankovní výpis %s.', coalesce(Dej_Nazev_Objct(IdBanvy), '')));
    END IF;
    IF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdBanvy) THEN
        PERFORM Odmitni('Do vystaveného bankovního výpisu nelze importovat.');
    END IF;
    IF EXISTS (SELECT 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdBanvy) THEN
        PERFORM Odmitni('Do bankovního výpisu nelze importovat, neboť již má nějaké řádky v obsahu.');
    END IF;
    SELECT IMP_SRC_FILE_DOKLA INTO soubor FROM TDOKLA WHERE ID_DOKLA = IdBanvy;
    IF soubor IS NULL OR length(soubor) = 0 THEN
        PERFORM Odmitni('Bankovní výpis nemá nahraný soubor k importu.');
    END IF;
    DELETE FROM TBANOX WHERE ID_BANVY_BANOX = IdBanvy;
    RETURN soubor;
END $$;

-- The items an import has read, before they are written: a work table of
-- the session, made empty for each import and gone at its commit.
CREATE OR REPLACE PROCEDURE Priprav_Polozky_BV()
LANGUAGE plpgsql AS $$
BEGIN
    IF to_regclass('pg_temp.polozky_bv') IS NOT NULL THEN
        DROP TABLE pg_temp.polozky_bv;
    END IF;
    CREATE TEMP TABLE polozky_bv (Poradi integer NOT NULL, Castka numeric NOT NULL, Pv text NOT NULL, VarS text,
        SpecS text, KonstS text, Mena text, Datum date, Nazev text, Cislo text, Swift text) ON COMMIT DROP;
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

-- The statement's control amounts as the bank gave them.
CREATE OR REPLACE PROCEDURE Zapis_Kontrolni_Castky_BV(IdBanvy bigint, Pocatek numeric, Prijmy numeric, Vydaje numeric)
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    UPDATE TBANVY SET CAST_POCAT_OPER_BANVY = Pocatek, CAST_CELK_MD_OPER_BANVY = Prijmy, CAST_CELK_DAL_OPER_BANVY = Vydaje
    WHERE ID_BANVY = IdBanvy;
$$;

-- The fields of the ABO/GPC records (fixed 128 characters): the first
-- position (from 1) and the length of a field of a record type. Asked with
-- constants, so the planner reads the table once per statement.
CREATE OR REPLACE FUNCTION Pozice_Pole_Gpc(Typ text, Pole text) RETURNS integer[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[p.zacatek, p.delka] FROM (VALUES
        -- header "074"
        ('074', 'UCET', 4, 16), ('074', 'NAZEV', 20, 20), ('074', 'DATUM_POCATKU', 40, 6),
        ('074', 'POCATEK', 46, 14), ('074', 'ZNAMENKO_POCATKU', 60, 1), ('074', 'KONEC', 61, 14),
        ('074', 'ZNAMENKO_KONCE', 75, 1), ('074', 'DEBET', 76, 14), ('074', 'ZNAMENKO_DEBETU', 90, 1),
        ('074', 'KREDIT', 91, 14), ('074', 'ZNAMENKO_KREDITU', 105, 1), ('074', 'CISLO_VYPISU', 106, 3),
        ('074', 'DATUM', 109, 6),
        -- item "075"
        ('075', 'UCET', 4, 16), ('075', 'PROTIUCET', 20, 16), ('075', 'DOKLAD', 36, 13), ('075', 'CASTKA', 49, 12),
        ('075', 'KOD_UCTOVANI', 61, 1), ('075', 'VS', 62, 10), ('075', 'BANKA', 74, 4), ('075', 'KS', 78, 4),
        ('075', 'SS', 82, 10), ('075', 'VALUTA', 92, 6), ('075', 'NAZEV', 98, 20), ('075', 'MENA', 119, 4),
        ('075', 'DATUM', 123, 6)
    ) AS p(typ, pole, zacatek, delka)
    WHERE p.typ = $1 AND p.pole = $2
$$;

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

-- The first text of the path below the node, null for none; the path
-- names elements by their local name, whatever the namespace's version.
CREATE OR REPLACE FUNCTION Text_Camt(Uzel xml, Cesta text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(trim((xpath(regexp_replace(Cesta, '([A-Za-z]+)', '*[local-name()="\1"]', 'g') || '/text()',
                               Uzel))[1]::text), '')
$$;

-- A symbol written in a text as "VS", "SS" or "KS" followed by its digits
-- ("/VS/123", "VS:123", "VS123").
CREATE OR REPLACE FUNCTION Symbol_Camt(Texty text, Druh text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(ltrim((regexp_match(coalesce(Texty, ''), Druh || '[:/ ]*([0-9]{1,10})'))[1], '0'), '')
$$;

-- The SEPA bank-to-customer statement camt.053 (XML, UTF-8): an entry
-- "Ntry" per movement (CRDT income, DBIT expense, a reversal turns it),
-- the opening balance "OPBD" (or the previous day's closing "PRCD") and
-- the totals of the summary. A Czech IBAN gives the domestic number and
-- bank code, another stays the IBAN with the BIC.
CREATE OR REPLACE PROCEDURE Import_BV_Camt053(IdBanvy bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    dokument xml;
    polozka xml;
    poradi integer := 0;
    smer text;
    pv text;
    castka numeric;
    strana text;
    iban text;
    texty text;
    vs text;
    pocatek numeric;
    prijmy numeric;
    vydaje numeric;
    menaVypisu text;
BEGIN
    -- The work tables for the component check, which cannot see them made.
    PERFORM 'pragma:table: polozky_bv(Poradi integer, Castka numeric, Pv text, VarS text, SpecS text, KonstS text, Mena text, Datum date, Nazev text, Cislo text, Swift text)';
    BEGIN
        dokument := xmlparse(DOCUMENT convert_from(Priprav_Import_BV(IdBanvy), 'UTF8'));
    EXCEPTION WHEN invalid_xml_document OR invalid_xml_content OR character_not_in_repertoire
                   OR untranslatable_character THEN
        PERFORM Odmitni('Soubor camt.053 není platný dokument XML v kódování UTF-8.');
    END;
    IF NOT xpath_exists('//*[local-name()="Stmt"]', dokument) THEN
        PERFORM Odmitni('Soubor není výpis camt.053 (chybí prvek Stmt).');
    END IF;
    SELECT coalesce(MENA_PEDOK, 'CZK') INTO menaVypisu FROM TPEDOK WHERE ID_PEDOK = IdBanvy;
    CALL Priprav_Polozky_BV();
    FOREACH polozka IN ARRAY xpath('//*[local-name()="Stmt"]/*[local-name()="Ntry"]', dokument) LOOP
        poradi := poradi + 1;
        smer := Text_Camt(polozka, '/Ntry/CdtDbtInd');
        IF smer IS NULL OR smer NOT IN ('CRDT', 'DBIT') THEN
            PERFORM Odmitni(format('Položka %s výpisu camt.053 má neplatný směr "%s".', poradi, coalesce(smer, '')));
        END IF;
        IF coalesce(Text_Camt(polozka, '/Ntry/Amt'), '') !~ '^[0-9]+(\.[0-9]{1,2})?$' THEN
            PERFORM Odmitni(format('Položka %s výpisu camt.053 má neplatnou částku "%s".', poradi,
                                   coalesce(Text_Camt(polozka, '/Ntry/Amt'), '')));
        END IF;
        castka := Text_Camt(polozka, '/Ntry/Amt')::numeric;
        pv := CASE WHEN (smer = 'CRDT') <> (lower(coalesce(Text_Camt(polozka, '/Ntry/RvslInd'), 'false')) = 'true')
                   THEN 'P' ELSE 'V' END;
        -- The counterparty is the debtor of an income, the creditor of an expense.
        strana := CASE WHEN smer = 'CRDT' THEN 'Dbtr' ELSE 'Cdtr' END;
        iban := upper(replace(coalesce(Text_Camt(polozka, '//RltdPties/' || strana || 'Acct/Id/IBAN'),
                                       Text_Camt(polozka, '//RltdPties/' || strana || 'Acct/Id/Othr/Id'), ''), ' ', ''));
        texty := concat_ws(' ', Text_Camt(polozka, '//Refs/EndToEndId'), Text_Camt(polozka, '//RmtInf/Ustrd'),
                           Text_Camt(polozka, '/Ntry/AddtlNtryInf'));
        vs := coalesce(nullif(ltrim(substring(Text_Camt(polozka, '//RmtInf/Strd/CdtrRefInf/Ref') FROM '[0-9]{1,10}'), '0'), ''),
                       Symbol_Camt(texty, 'VS'));
        INSERT INTO pg_temp.polozky_bv VALUES (poradi, castka, pv, vs, Symbol_Camt(texty, 'SS'), Symbol_Camt(texty, 'KS'),
            coalesce((xpath('/*/*[local-name()="Amt"]/@Ccy', polozka))[1]::text, menaVypisu),
            coalesce(Text_Camt(polozka, '/Ntry/BookgDt/Dt'), Text_Camt(polozka, '/Ntry/ValDt/Dt'))::date,
            left(coalesce(Text_Camt(polozka, '//RltdPties/' || strana || '/Nm'),
                          Text_Camt(polozka, '//RltdPties/' || strana || '/Pty/Nm')), 140),
            CASE WHEN iban ~ '^CZ[0-9]{22}$' THEN Cislo_Uctu_Bv(substr(iban, 9, 6), substr(iban, 15, 10))
                 ELSE nullif(iban, '') END,
            CASE WHEN iban ~ '^CZ[0-9]{22}$' THEN substr(iban, 5, 4)
                 ELSE coalesce(Text_Camt(polozka, '//RltdAgts/' || strana || 'Agt/FinInstnId/BIC'),
                               Text_Camt(polozka, '//RltdAgts/' || strana || 'Agt/FinInstnId/BICFI')) END);
    END LOOP;
    CALL Zapis_Polozky_BV(IdBanvy);
    SELECT CASE WHEN Text_Camt(b, '/Bal/CdtDbtInd') = 'DBIT' THEN -1 ELSE 1 END * Text_Camt(b, '/Bal/Amt')::numeric
    INTO pocatek
    FROM unnest(xpath('//*[local-name()="Stmt"]/*[local-name()="Bal"]', dokument)) AS b
    WHERE Text_Camt(b, '/Bal/Tp/CdOrPrtry/Cd') IN ('OPBD', 'PRCD')
    ORDER BY Text_Camt(b, '/Bal/Tp/CdOrPrtry/Cd') LIMIT 1;
    SELECT coalesce(sum(CASTKA_BANOX) FILTER (WHERE PV_BANOX = 'P'), 0),
           coalesce(sum(CASTKA_BANOX) FILTER (WHERE PV_BANOX = 'V'), 0)
    INTO prijmy, vydaje FROM TBANOX WHERE ID_BANVY_BANOX = IdBanvy;
    CALL Zapis_Kontrolni_Castky_BV(IdBanvy, coalesce(pocatek, 0), prijmy, vydaje);
END $$;

-- The central bank's daily exchange-rate list as it publishes it (UTF-8
-- text): a line with the day and the list's number ("31.12.2026 #250"), a
-- header line, then a line "country|currency|amount|code|rate" per
-- currency with a decimal comma. The rates go to the bank (none: the
-- central bank's own) for that day, a rate already there replaced. A
-- malformed line refuses the whole list with its number: nothing of it is
-- written. Who writes the rates is the table's rule.
CREATE OR REPLACE PROCEDURE Import_KL_CNB(IdBanky bigint, Obsah text)
LANGUAGE plpgsql AS $$
DECLARE
    radky text[] := regexp_split_to_array(rtrim(coalesce(Obsah, ''), E'\r\n'), E'\r?\n');
    hlava text[];
    pole text[];
    den date;
    kurz numeric;
BEGIN
    hlava := regexp_match(radky[1], '^\s*([0-9]{1,2})\.\s*([0-9]{1,2})\.\s*([0-9]{4})\s+#\s*[0-9]+\s*$');
    IF hlava IS NULL THEN
        PERFORM Odmitni('Řádek 1 kurzovního lístku nemá datum a číslo lístku.');
    END IF;
    BEGIN
        den := make_date(hlava[3]::integer, hlava[2]::integer, hlava[1]::integer);
    EXCEPTION WHEN datetime_field_overflow THEN
        PERFORM Odmitni(format('Řádek 1 kurzovního lístku má neplatné datum "%s".', btrim(radky[1])));
    END;
    IF coalesce(array_length(radky, 1), 0) < 2 OR cardinality(string_to_array(radky[2], '|')) <> 5 THEN
        PERFORM Odmitni('Řádek 2 kurzovního lístku není záhlaví sloupců země|měna|množství|kód|kurz.');
    END IF;
    FOR i IN 3 .. array_length(radky, 1) LOOP
        CONTINUE WHEN btrim(radky[i]) = '';
        pole := string_to_array(radky[i], '|');
        IF cardinality(pole) <> 5 THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku nemá pět polí oddělených znakem "|".', i));
        END IF;
        IF btrim(pole[3]) !~ '^[0-9]{1,9}$' OR btrim(pole[3])::integer = 0 THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku má neplatné množství "%s".', i, btrim(pole[3])));
        END IF;
        IF btrim(pole[4]) !~ '^[A-Z]{3}$' THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku má neplatný kód měny "%s".', i, btrim(pole[4])));
        END IF;
        IF btrim(pole[5]) ~ '^[0-9]{1,12}(,[0-9]{1,6})?$' THEN
            kurz := replace(btrim(pole[5]), ',', '.')::numeric;
        END IF;
        IF btrim(pole[5]) !~ '^[0-9]{1,12}(,[0-9]{1,6})?$' OR kurz = 0 THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku má neplatný kurz "%s".', i, btrim(pole[5])));
        END IF;
        INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY, ID_BANKY_KURZY)
        VALUES (btrim(pole[4]), den, kurz, btrim(pole[3])::integer, IdBanky)
        ON CONFLICT (MENA_KURZY, DAT_KURZY, (coalesce(ID_BANKY_KURZY, 0)))
        DO UPDATE SET KURS_KURZY = EXCLUDED.KURS_KURZY, JEDN_KURZY = EXCLUDED.JEDN_KURZY;
    END LOOP;
END $$;

INSERT INTO TIPDKL (PROC_NAME_IPDKL, NAZEV_IPDKL, DRUH_IPDKL, FILE_NAME_EXT_IPDKL) VALUES
    ('Import_KL_CNB', 'Kurzovní lístek ČNB (text)', 'KL', 'Kurzovní lístek (*.txt)|*.txt;*.TXT|Všechny soubory (*.*)|*.*')
    ON CONFLICT (PROC_NAME_IPDKL) DO NOTHING;

-- A procedure the client may call by a name it was given: one of TIPDKL
-- of the kind, as written there.
CREATE OR REPLACE FUNCTION Dej_Proceduru_IPDKL(Jmeno text, Druh text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT PROC_NAME_IPDKL FROM TIPDKL WHERE upper(PROC_NAME_IPDKL) = upper(trim(Jmeno)) AND DRUH_IPDKL = Druh
$$;

-- The opening balance a statement that is not issued yet follows from: the
-- previous statement of the same account (by its day, then its number)
-- with its own rows; 0 for the account's first.
CREATE OR REPLACE FUNCTION Dej_Pocatecni_Stav_BV(IdBanvy bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT b.CAST_POCSK_OPER_BANVY
               + coalesce((SELECT sum(CASE WHEN n.PV_BANOB = 'P' THEN r.MNOZ_DOKOB ELSE -r.MNOZ_DOKOB END)
                           FROM TDOKOB r JOIN TBANOB n ON n.ID_BANOB = r.ID_DOKOB WHERE r.ID_DOKLA_DOKOB = b.ID_BANVY), 0)
        FROM TOBJCT v JOIN TOBJCT o ON o.OTEC_OBJCT = v.OTEC_OBJCT AND o.TRIDA_OBJCT LIKE 'OBDOPEBV%'
             JOIN TBANVY b ON b.ID_BANVY = o.ID_OBJCT
        WHERE v.ID_OBJCT = IdBanvy AND o.ID_OBJCT <> IdBanvy
          AND (o.DAT_VZNIK_OBJCT, o.ID_OBJCT) < (v.DAT_VZNIK_OBJCT, v.ID_OBJCT)
        ORDER BY o.DAT_VZNIK_OBJCT DESC, o.ID_OBJCT DESC LIMIT 1), 0)
$$;
