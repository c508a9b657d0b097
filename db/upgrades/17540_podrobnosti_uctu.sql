-- Podrobnosti účtu: vlastnosti analytických účtů (korekční, inventarizovaný,
-- daňově uznatelný, požadované znaménko zůstatku) a korekční syntetické účty,
-- popis účtu v období (TUROZP), obraty hlavní knihy (Dej_obraty_hlkni),
-- pohyby účtu do dočasné tabulky relace (UKV_DELEJ_POHYBY_TMP) a přepočet
-- hlavní knihy z deníku (UKV_PREPOCET_UCTU); řádky výkazů (TUVYOB) a zařazení
-- účtů do nich (TUDVYA).

DO $krok$
BEGIN
    ALTER TABLE TUROZS ADD COLUMN IF NOT EXISTS KOREKCE_UROZS boolean NOT NULL DEFAULT false,
        ADD COLUMN IF NOT EXISTS TYP_AP_UROZS char(1);
    ALTER TABLE TUROZA ADD COLUMN IF NOT EXISTS KOREKCE_UROZA boolean NOT NULL DEFAULT false,
        ADD COLUMN IF NOT EXISTS INVENT_UROZA boolean NOT NULL DEFAULT false,
        ADD COLUMN IF NOT EXISTS DZPR_UROZA boolean NOT NULL DEFAULT true,
        ADD COLUMN IF NOT EXISTS SIGN_UROZA char(1) CHECK (SIGN_UROZA IN ('+', '-', '0'));
    IF to_regclass('turozp') IS NULL THEN
        CREATE TABLE TUROZP (
            UCET_UROZA_UROZP varchar(7) NOT NULL,
            IDI_UROZA_UROZP integer NOT NULL,
            POPIS_UROZP text,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            CONSTRAINT IDX_UCET_IDI_UROZP PRIMARY KEY (UCET_UROZA_UROZP, IDI_UROZA_UROZP)
        );
        PERFORM Chran_Spravcovskou_Tabulku('turozp', 'Je_Admin_Uctu()');
    END IF;
    IF to_regclass('tuvyob') IS NULL THEN
        CREATE TABLE TUVYOB (
            ID_UVYOB bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
            ID_UVYHL_UVYOB bigint NOT NULL REFERENCES TUVYHL ON DELETE CASCADE,
            SKUP_UVYOB varchar(10),
            NAZEV_UVYOB varchar(200) NOT NULL,
            PORADI_UVYOB integer NOT NULL DEFAULT 0,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        CREATE INDEX IDX_ID_UVYHL_UVYOB ON TUVYOB (ID_UVYHL_UVYOB, PORADI_UVYOB);
        PERFORM Chran_Spravcovskou_Tabulku('tuvyob', 'Je_Admin_Uctu()');
    END IF;
    IF to_regclass('tudvya') IS NULL THEN
        CREATE TABLE TUDVYA (
            ID_UDVYA bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
            UCET_UROZA_UDVYA varchar(7) NOT NULL,
            IDI_UCOBD_UDVYA integer NOT NULL,
            ID_UVYOB_PLUS_UDVYA bigint REFERENCES TUVYOB ON DELETE SET NULL,
            ID_UVYOB_MINUS_UDVYA bigint REFERENCES TUVYOB ON DELETE SET NULL,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        CREATE INDEX IDX_UCET_UDVYA ON TUDVYA (IDI_UCOBD_UDVYA, UCET_UROZA_UDVYA);
        PERFORM Chran_Spravcovskou_Tabulku('tudvya', 'Je_Admin_Uctu()');
    END IF;
END $krok$;

SELECT Model_Entita('TUROZP', 'Popisy účtů');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUROZP', 'UCET_UROZA_UROZP', 'Účet'), ('TUROZP', 'IDI_UROZA_UROZP', 'Účetní období'),
    ('TUROZP', 'POPIS_UROZP', 'Popis účtu')
) AS x(t, c, l);
SELECT Model_Entita(t, n) FROM (VALUES ('TUVYOB', 'Řádky výkazů'), ('TUDVYA', 'Zařazení účtů do výkazů')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUVYOB', 'ID_UVYOB', 'ID řádku výkazu'), ('TUVYOB', 'ID_UVYHL_UVYOB', 'Výkaz'),
    ('TUVYOB', 'SKUP_UVYOB', 'Skupina'), ('TUVYOB', 'NAZEV_UVYOB', 'Název řádku'), ('TUVYOB', 'PORADI_UVYOB', 'Pořadí'),
    ('TUDVYA', 'ID_UDVYA', 'ID zařazení'), ('TUDVYA', 'UCET_UROZA_UDVYA', 'Účet'),
    ('TUDVYA', 'IDI_UCOBD_UDVYA', 'Účetní období'), ('TUDVYA', 'ID_UVYOB_PLUS_UDVYA', 'Řádek výkazu (plus)'),
    ('TUDVYA', 'ID_UVYOB_MINUS_UDVYA', 'Řádek výkazu (minus)')
) AS x(t, c, l);
-- The references of the statements' new tables, as the fresh install models them.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tuvyob', 'tudvya')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUROZS', 'KOREKCE_UROZS', 'Korekční'), ('TUROZS', 'TYP_AP_UROZS', 'Typ aktiva/pasiva'),
    ('TUROZA', 'KOREKCE_UROZA', 'Korekční'), ('TUROZA', 'INVENT_UROZA', 'Inventarizovatelný účet'),
    ('TUROZA', 'DZPR_UROZA', 'Daňově uznatelný účet'), ('TUROZA', 'SIGN_UROZA', 'Požadované znaménko zůstatku')
) AS x(t, c, l);

-- The ledger's sums over an account prefix and a range of part periods of
-- one accounting period, for the whole organisation, one centre or one
-- division (the centres whose division it is). Druh "P" the opening
-- balance at the first period (per account and centre the closing of its
-- latest earlier row, else the opening of its first row in the range),
-- "M" the debit and "D" the credit turnover.
CREATE OR REPLACE FUNCTION Dej_obraty_hlkni(Ucet text, Druh text, DucobOd bigint, DucobDo bigint, Stred text DEFAULT NULL,
                                 Usek text DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    WITH r AS (
        SELECT h.UCET_HLKNI, h.STRED_HLKNI, h.IDI_DUCOB_HLKNI, h.ZUST_POC_HLKNI, h.OBRAT_MD_HLKNI, h.OBRAT_DAL_HLKNI
        FROM THLKNI h JOIN TDUCOB t ON t.IDI_DUCOB = h.IDI_DUCOB_HLKNI
        WHERE left(h.UCET_HLKNI, length(coalesce(Ucet, ''))) = coalesce(Ucet, '')
          AND t.IDI_UCOBD_DUCOB = (SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = DucobOd)
          AND h.IDI_DUCOB_HLKNI <= DucobDo
          AND (coalesce(Stred, '') = '' OR h.STRED_HLKNI = Stred)
          AND (coalesce(Usek, '') = ''
               OR h.STRED_HLKNI IN (SELECT IDS_STRED FROM TSTRED WHERE USEK_STRED = Usek)))
    SELECT coalesce(CASE upper(Druh)
        WHEN 'M' THEN (SELECT sum(OBRAT_MD_HLKNI) FROM r WHERE IDI_DUCOB_HLKNI >= DucobOd)
        WHEN 'D' THEN (SELECT sum(OBRAT_DAL_HLKNI) FROM r WHERE IDI_DUCOB_HLKNI >= DucobOd)
        ELSE (SELECT sum(CASE WHEN IDI_DUCOB_HLKNI < DucobOd THEN ZUST_POC_HLKNI + OBRAT_MD_HLKNI - OBRAT_DAL_HLKNI
                              ELSE ZUST_POC_HLKNI END)
              FROM (SELECT DISTINCT ON (UCET_HLKNI, STRED_HLKNI) * FROM r
                    ORDER BY UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI >= DucobOd,
                             CASE WHEN IDI_DUCOB_HLKNI < DucobOd THEN -IDI_DUCOB_HLKNI ELSE IDI_DUCOB_HLKNI END) p)
        END, 0)
$$;

-- The movements of an account (a prefix) in a range of part periods into a
-- temporary table of the session (Tabulka, a plain name; made again at each
-- call, gone with the session): the opening balance as row 0 (with Vse),
-- then each entry on the account's side in the order of posting with the
-- running balance, the counter-account and both centres. A centre or a
-- division narrows the entries by the account side's centre. On an
-- inventory account an entry whose document is no pairable document is a
-- pairing problem (OK_PAROV_POHYB false).
CREATE OR REPLACE PROCEDURE UKV_DELEJ_POHYBY_TMP(Ucet text, DucobOd bigint, DucobDo bigint, Stred text DEFAULT NULL,
                                      Vse boolean DEFAULT true, Tabulka text DEFAULT 'POHYBY',
                                      Usek text DEFAULT NULL)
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
    EXECUTE format('DROP TABLE IF EXISTS pg_temp.%s', jmeno);
    EXECUTE format('CREATE TEMP TABLE %s (UCET_POHYB varchar(7), PORADI_POHYB integer, DATUM_UCTO_UDENI_POHYB date, '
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

-- Rebuilds the main ledger of an accounting period (of the accounts that
-- begin with Ucet; all when empty) from the journal: one row per account,
-- centre and part period with entries, each opening the sum of the
-- earlier periods' turnovers. Account administrators only.
CREATE OR REPLACE PROCEDURE UKV_PREPOCET_UCTU(Obdobi bigint, Ucet text DEFAULT '')
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    u text := coalesce(Ucet, '');
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Přepočet účtů smí spustit jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    PERFORM 1 FROM TUROZA WHERE IDI_UCOBD_UROZA = Obdobi AND left(UCET_UROZA, length(u)) = u
        ORDER BY UCET_UROZA FOR UPDATE;
    DELETE FROM THLKNI h USING TDUCOB t
        WHERE t.IDI_DUCOB = h.IDI_DUCOB_HLKNI AND t.IDI_UCOBD_DUCOB = Obdobi AND left(h.UCET_HLKNI, length(u)) = u;
    INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI, OBRAT_DAL_HLKNI)
    SELECT acc, ctr, per,
           coalesce(sum(md - dal) OVER (PARTITION BY acc, ctr ORDER BY per
                                        ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0), md, dal
    FROM (SELECT acc, ctr, per, sum(md) AS md, sum(dal) AS dal FROM (
              SELECT UCET_MD_UDENI AS acc, coalesce(STRED_MD_UDENI, '') AS ctr, IDI_DUCOB_UDENI AS per,
                     CASTKA_UDENI AS md, 0 AS dal
              FROM TUDENI e JOIN TDUCOB t ON t.IDI_DUCOB = e.IDI_DUCOB_UDENI
              WHERE t.IDI_UCOBD_DUCOB = Obdobi AND left(UCET_MD_UDENI, length(u)) = u
              UNION ALL
              SELECT UCET_DAL_UDENI, coalesce(STRED_DAL_UDENI, ''), IDI_DUCOB_UDENI, 0, CASTKA_UDENI
              FROM TUDENI e JOIN TDUCOB t ON t.IDI_DUCOB = e.IDI_DUCOB_UDENI
              WHERE t.IDI_UCOBD_DUCOB = Obdobi AND left(UCET_DAL_UDENI, length(u)) = u) z
          GROUP BY acc, ctr, per) s;
END $$;
