-- Import výpisu GPC čte záznamy z jejich vlastních bajtů (ve Windows-1250
-- je znak bajt): soubor se dělí na řádky jako escapovaný text, převádějí
-- se jen názvy, ne celý soubor a záznamy zpět. Tytéž položky, kratší čas.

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
