-- Pohyby účtu (UKV_DELEJ_POHYBY_TMP): příznak párování (OK_PAROV_POHYB) se
-- zkouší přes EXISTS. Test IN proti číslům párovatelných dokladů dával NULL
-- místo false, když některý párovatelný doklad neměl číslo (a u záznamu bez
-- čísla), a pohyb pak neměl příznak vůbec.

-- The movements of an account (a prefix) in a range of part periods into a
-- temporary table of the session (Tabulka, a plain name; made again at each
-- call unless Cistit is false, when the rows are added to it; gone with the
-- session): the opening balance as row 0 (with Vse),
-- then each entry on the account's side in the order of posting with the
-- running balance, the counter-account and both centres. A centre or a
-- division narrows the entries by the account side's centre. On an
-- inventory account an entry whose document is no pairable document is a
-- pairing problem (OK_PAROV_POHYB false, never NULL: a pairable document
-- without a number, or an entry without one, pairs nothing).
CREATE OR REPLACE PROCEDURE UKV_DELEJ_POHYBY_TMP(Ucet text, DucobOd bigint, DucobDo bigint, Stred text DEFAULT NULL,
                                      Vse boolean DEFAULT true, Tabulka text DEFAULT 'POHYBY',
                                      Usek text DEFAULT NULL, Cistit boolean DEFAULT true)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    jmeno text;
    pocatek numeric := Dej_obraty_hlkni(Ucet, 'P', DucobOd, DucobDo, Stred, Usek);
    zacatek date := (SELECT DT_START_DUCOB::date FROM TDUCOB WHERE IDI_DUCOB = DucobOd);
    -- The period's inventory accounts, read once rather than joined to
    -- every entry.
    inventarni text[] := ARRAY(
        SELECT a.UCET_UROZA FROM TUROZA a
        WHERE a.INVENT_UROZA AND left(a.UCET_UROZA, length(coalesce(Ucet, ''))) = coalesce(Ucet, '')
          AND a.IDI_UCOBD_UROZA = (SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = DucobOd));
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
               NOT (z.ucet = ANY ($7)) OR EXISTS (
                   SELECT 1 FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT WHERE o.CISLO_OBJCT = z.cislo)
        FROM (SELECT e.ID_UDENI, e.UCET_MD_UDENI AS ucet, e.DATUM_UCTO_UDENI AS datum, e.STRED_MD_UDENI AS stred,
                     e.CISLO_OBJCT_UDENI AS cislo, e.CASTKA_UDENI AS md, 0::numeric AS dal,
                     e.UCET_DAL_UDENI AS protiucet, e.STRED_DAL_UDENI AS protistred, e.TEXT_UDENI AS text,
                     1 AS strana
              FROM TUDENI e WHERE left(e.UCET_MD_UDENI, length($1)) = $1 AND e.IDI_DUCOB_UDENI BETWEEN $2 AND $3
              UNION ALL
              SELECT e.ID_UDENI, e.UCET_DAL_UDENI, e.DATUM_UCTO_UDENI, e.STRED_DAL_UDENI, e.CISLO_OBJCT_UDENI,
                     0, e.CASTKA_UDENI, e.UCET_MD_UDENI, e.STRED_MD_UDENI, e.TEXT_UDENI, 2
              FROM TUDENI e WHERE left(e.UCET_DAL_UDENI, length($1)) = $1 AND e.IDI_DUCOB_UDENI BETWEEN $2 AND $3) z
        WHERE (coalesce($5, '') = '' OR z.stred = $5)
          AND (coalesce($6, '') = '' OR z.stred IN (SELECT IDS_STRED FROM TSTRED WHERE USEK_STRED = $6))
        WINDOW w AS (ORDER BY z.datum, z.ID_UDENI, z.strana ROWS UNBOUNDED PRECEDING)$q$, jmeno)
        USING coalesce(Ucet, ''), DucobOd, DucobDo, pocatek, Stred, Usek, inventarni;
END $$;
