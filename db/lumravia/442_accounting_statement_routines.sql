-- The accounting statements' server side: who may generate them, the
-- expressions of their rows, the generation over the main ledger, the
-- assignment of accounts to rows, the renewal of a definition from the
-- master branch and the comparison of the ledger with the chart.

-- The accountants: the accounting administrator, a top manager or one of
-- the accounting roles.
CREATE OR REPLACE FUNCTION Ma_Pristup_K_Ucetnictvi() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Je_Admin_Uctu()
        OR coalesce((SELECT TOP_MANAGER_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
        OR EXISTS (SELECT 1 FROM TUROGR g JOIN TSMKOM k ON k.ID_SMKOM = g.ID_SMROU_UROGR
                   WHERE g.ID_UZIVA_UROGR = Dej_Id_Uziv()
                     AND k.NAZEV_TECH_SMKOM IN ('JUNIOR_UCETNI_DOKL', 'SENIOR_UCETNI_DOKL', 'SENIOR_UCETNI'));
END $$;

-- The terms of a row's expression: row numbers ("12", "A.3") and account
-- masks in brackets ("[311]", "[343-02]": every analytic account that
-- begins so), joined by + and - (also U+2212). Anything else is refused:
-- the text is data, never a statement.
CREATE OR REPLACE FUNCTION UKV_Cleny_Vyrazu(Vyraz text)
RETURNS TABLE (ZNAMENKO integer, MASKA boolean, HODNOTA text)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    clen constant text := '(\[[0-9]{1,3}(-[0-9]{0,3})?\]|[A-Za-z0-9.]+)';
    t text := regexp_replace(translate(coalesce(Vyraz, ''), '−', '-'), '\s', '', 'g');
BEGIN
    IF t = '' THEN
        RETURN;
    END IF;
    IF t !~ ('^[+-]?' || clen || '([+-]' || clen || ')*$') THEN
        RAISE EXCEPTION 'Neplatný výraz "%": povolena jsou jen čísla řádků, masky účtů v hranatých závorkách a znaménka + a -.',
            Vyraz USING ERRCODE = '22023';
    END IF;
    RETURN QUERY
        SELECT CASE WHEN m[1] = '-' THEN -1 ELSE 1 END, left(m[2], 1) = '[', btrim(m[2], '[]')
        FROM regexp_matches(t, '([+-]?)(\[[0-9-]+\]|[A-Za-z0-9.]+)', 'g') AS m;
END $$;

-- One row's amounts from its two expressions over the statement's rows
-- (those of earlier waves only) and the balances of the generation.
CREATE OR REPLACE FUNCTION UKV_Secti_Vyrazy(IdVykaz bigint, Radek text, Vlna text, Plus text, Minus text,
                                            OUT PocBr numeric, OUT PocKor numeric, OUT KonBr numeric,
                                            OUT KonKor numeric)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    c record;
    pocet bigint;
    vlnaRadku text;
    pb numeric;
    pk numeric;
    kb numeric;
    kk numeric;
BEGIN
    PocBr := 0; PocKor := 0; KonBr := 0; KonKor := 0;
    FOR c IN SELECT * FROM UKV_Cleny_Vyrazu(Plus)
             UNION ALL SELECT -v.ZNAMENKO, v.MASKA, v.HODNOTA FROM UKV_Cleny_Vyrazu(Minus) v LOOP
        IF c.MASKA THEN
            -- Dynamic: the balances' table is the generation's own.
            EXECUTE 'SELECT coalesce(sum(z.poc) FILTER (WHERE NOT z.korekce), 0), '
                    'coalesce(sum(z.poc) FILTER (WHERE z.korekce), 0), '
                    'coalesce(sum(z.kon) FILTER (WHERE NOT z.korekce), 0), '
                    'coalesce(sum(z.kon) FILTER (WHERE z.korekce), 0) '
                    'FROM pg_temp.ukv_zustatky z WHERE left(z.ucet, length($1)) = $1'
                INTO pb, pk, kb, kk USING c.HODNOTA;
        ELSE
            SELECT count(*), max(VLNA_UVYOB), sum(POC_BR_UVYOB), sum(POC_KOR_UVYOB), sum(KON_BR_UVYOB),
                   sum(KON_KOR_UVYOB)
            INTO pocet, vlnaRadku, pb, pk, kb, kk FROM TUVYOB WHERE ID_UVYHL_UVYOB = IdVykaz AND RADEK_UVYOB = c.HODNOTA;
            IF pocet = 0 THEN
                RAISE EXCEPTION 'Řádek % výkazu odkazuje na neznámý řádek "%".', Radek, c.HODNOTA USING ERRCODE = '22023';
            ELSIF pocet > 1 THEN
                RAISE EXCEPTION 'Řádek % výkazu odkazuje na řádek "%", který ve výkazu není jediný.', Radek, c.HODNOTA
                    USING ERRCODE = '22023';
            ELSIF vlnaRadku >= Vlna THEN
                RAISE EXCEPTION 'Řádek % výkazu (vlna %) odkazuje na řádek "%" stejné nebo pozdější vlny.', Radek, Vlna,
                    c.HODNOTA USING ERRCODE = '22023';
            END IF;
        END IF;
        PocBr := PocBr + c.ZNAMENKO * pb;
        PocKor := PocKor + c.ZNAMENKO * pk;
        KonBr := KonBr + c.ZNAMENKO * kb;
        KonKor := KonKor + c.ZNAMENKO * kk;
    END LOOP;
END $$;

-- The statement's check: "expression = expression" over its rows' end
-- amounts (gross and correction together); empty when it holds.
CREATE OR REPLACE FUNCTION UKV_Over_Kontrolu(IdVykaz bigint, Prikaz text) RETURNS text
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    strany text[] := string_to_array(coalesce(Prikaz, ''), '=');
    l record;
    p record;
BEGIN
    IF btrim(coalesce(Prikaz, '')) = '' THEN
        RETURN NULL;
    END IF;
    IF cardinality(strany) <> 2 THEN
        RAISE EXCEPTION 'Kontrolní příkaz "%" musí mít tvar výraz = výraz.', Prikaz USING ERRCODE = '22023';
    END IF;
    l := UKV_Secti_Vyrazy(IdVykaz, 'kontroly', '~~', strany[1], NULL);
    p := UKV_Secti_Vyrazy(IdVykaz, 'kontroly', '~~', strany[2], NULL);
    IF l.KonBr + l.KonKor = p.KonBr + p.KonKor THEN
        RETURN NULL;
    END IF;
    RETURN format('Kontrola výkazu nesouhlasí: %s (%s <> %s).', btrim(Prikaz), l.KonBr + l.KonKor, p.KonBr + p.KonKor);
END $$;

-- Generates a statement for a range of part periods of its accounting
-- period, the whole organisation, one division or one cost centre: the
-- first wave from the balances of the assigned accounts (a positive
-- balance to the account's plus row, a negative one to its minus row; a
-- correction account into the correction amount; the row's sign reversed
-- when asked), then the summation waves in order; the range and the scope
-- are stored with the moment. A fault of the definition or a failed check
-- answers false with its text; the first leaves the amounts as they were.
CREATE OR REPLACE PROCEDURE UKV_DELEJ_VYKAZ(IDVYKAZ bigint, DUOPOC integer, DUOKON integer, USEK text, STRED text,
                                            OUT CTRERRTEXT text, OUT VYSLEDEK boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    obd integer;
    u text := nullif(btrim(coalesce(USEK, '')), '');
    s text := nullif(btrim(coalesce(STRED, '')), '');
    prikaz text;
    vlna text;
    r record;
    v record;
BEGIN
    CTRERRTEXT := NULL;
    VYSLEDEK := false;
    IF NOT Ma_Pristup_K_Ucetnictvi() THEN
        RAISE EXCEPTION 'Výkaz smí generovat jen uživatel s přístupem do účetnictví.' USING ERRCODE = '42501';
    END IF;
    SELECT IDI_UCOBD_UVYHL, CTR_COMMAND_UVYHL INTO obd, prikaz FROM TUVYHL WHERE ID_UVYHL = IDVYKAZ FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        CTRERRTEXT := format('Výkaz %s neexistuje.', IDVYKAZ);
        RETURN;
    END IF;
    IF DUOPOC > DUOKON OR NOT EXISTS (SELECT 1 FROM TDUCOB WHERE IDI_DUCOB = DUOPOC AND IDI_UCOBD_DUCOB = obd)
       OR NOT EXISTS (SELECT 1 FROM TDUCOB WHERE IDI_DUCOB = DUOKON AND IDI_UCOBD_DUCOB = obd) THEN
        CTRERRTEXT := 'Dílčí období od a do musí ležet v účetním období výkazu v tomto pořadí.';
        RETURN;
    END IF;
    BEGIN
        DROP TABLE IF EXISTS pg_temp.ukv_zustatky;
        CREATE TEMP TABLE ukv_zustatky AS
        SELECT a.UCET_UROZA AS ucet, a.KOREKCE_UROZA AS korekce, coalesce(z.poc, 0) AS poc, coalesce(z.kon, 0) AS kon
        FROM TUROZA a
        JOIN (SELECT x.UCET_HLKNI, sum(x.poc) AS poc, sum(x.kon) AS kon
              FROM (SELECT h.UCET_HLKNI,
                           (array_agg(h.ZUST_POC_HLKNI ORDER BY h.IDI_DUCOB_HLKNI))[1]
                               + coalesce(sum(h.OBRAT_MD_HLKNI - h.OBRAT_DAL_HLKNI)
                                              FILTER (WHERE h.IDI_DUCOB_HLKNI < DUOPOC), 0) AS poc,
                           (array_agg(h.ZUST_POC_HLKNI ORDER BY h.IDI_DUCOB_HLKNI))[1]
                               + sum(h.OBRAT_MD_HLKNI - h.OBRAT_DAL_HLKNI) AS kon
                    FROM THLKNI h JOIN TDUCOB t ON t.IDI_DUCOB = h.IDI_DUCOB_HLKNI
                    WHERE t.IDI_UCOBD_DUCOB = obd AND h.IDI_DUCOB_HLKNI <= DUOKON
                      AND (s IS NULL OR h.STRED_HLKNI = s)
                      AND (u IS NULL OR h.STRED_HLKNI IN (SELECT IDS_STRED FROM TSTRED WHERE USEK_STRED = u))
                    GROUP BY h.UCET_HLKNI, h.STRED_HLKNI) x
              GROUP BY x.UCET_HLKNI) z ON z.UCET_HLKNI = a.UCET_UROZA
        WHERE a.IDI_UCOBD_UROZA = obd;

        UPDATE TUVYOB SET POC_BR_UVYOB = 0, POC_KOR_UVYOB = 0, KON_BR_UVYOB = 0, KON_KOR_UVYOB = 0
        WHERE ID_UVYHL_UVYOB = IDVYKAZ;
        -- Dynamic: the balances' table is the generation's own, made above.
        EXECUTE $q$
            UPDATE TUVYOB o
            SET POC_BR_UVYOB = y.pb * y.zn, POC_KOR_UVYOB = y.pk * y.zn, KON_BR_UVYOB = y.kb * y.zn,
                KON_KOR_UVYOB = y.kk * y.zn
            FROM (SELECT p.radek, CASE WHEN ro.OTOCIT_UVYOB THEN -1 ELSE 1 END AS zn,
                         sum(p.pb) AS pb, sum(p.pk) AS pk, sum(p.kb) AS kb, sum(p.kk) AS kk
                  FROM (SELECT CASE WHEN z.poc >= 0 THEN d.ID_UVYOB_PLUS_UDVYA ELSE d.ID_UVYOB_MINUS_UDVYA END AS radek,
                               CASE WHEN z.korekce THEN 0 ELSE z.poc END AS pb, CASE WHEN z.korekce THEN z.poc ELSE 0 END AS pk,
                               0 AS kb, 0 AS kk
                        FROM TUDVYA d JOIN pg_temp.ukv_zustatky z ON z.ucet = d.UCET_UROZA_UDVYA
                        WHERE d.IDI_UCOBD_UDVYA = $1
                        UNION ALL
                        SELECT CASE WHEN z.kon >= 0 THEN d.ID_UVYOB_PLUS_UDVYA ELSE d.ID_UVYOB_MINUS_UDVYA END, 0, 0,
                               CASE WHEN z.korekce THEN 0 ELSE z.kon END, CASE WHEN z.korekce THEN z.kon ELSE 0 END
                        FROM TUDVYA d JOIN pg_temp.ukv_zustatky z ON z.ucet = d.UCET_UROZA_UDVYA
                        WHERE d.IDI_UCOBD_UDVYA = $1) p
                  JOIN TUVYOB ro ON ro.ID_UVYOB = p.radek AND ro.ID_UVYHL_UVYOB = $2 AND ro.VLNA_UVYOB = '00'
                  GROUP BY p.radek, ro.OTOCIT_UVYOB) y
            WHERE o.ID_UVYOB = y.radek
        $q$ USING obd, IDVYKAZ;

        FOR vlna IN SELECT DISTINCT VLNA_UVYOB FROM TUVYOB WHERE ID_UVYHL_UVYOB = IDVYKAZ AND VLNA_UVYOB <> '00'
                    ORDER BY 1 LOOP
            FOR r IN SELECT ID_UVYOB, RADEK_UVYOB, SQL_PLUS_UVYOB, SQL_MINUS_UVYOB FROM TUVYOB
                     WHERE ID_UVYHL_UVYOB = IDVYKAZ AND VLNA_UVYOB = vlna LOOP
                v := UKV_Secti_Vyrazy(IDVYKAZ, coalesce(r.RADEK_UVYOB, ''), vlna, r.SQL_PLUS_UVYOB, r.SQL_MINUS_UVYOB);
                UPDATE TUVYOB SET POC_BR_UVYOB = v.PocBr, POC_KOR_UVYOB = v.PocKor, KON_BR_UVYOB = v.KonBr,
                                  KON_KOR_UVYOB = v.KonKor
                WHERE ID_UVYOB = r.ID_UVYOB;
            END LOOP;
        END LOOP;
        CTRERRTEXT := UKV_Over_Kontrolu(IDVYKAZ, prikaz);
    EXCEPTION WHEN SQLSTATE '22023' THEN
        CTRERRTEXT := SQLERRM;
        RETURN;
    END;
    UPDATE TUVYHL SET DT_GENER_UVYHL = localtimestamp, IDI_DUCOB_OD_UVYHL = DUOPOC, IDI_DUCOB_DO_UVYHL = DUOKON,
                      IDS_USEKY_UVYHL = CASE WHEN s IS NULL THEN u END, IDS_STRED_UVYHL = s
    WHERE ID_UVYHL = IDVYKAZ;
    VYSLEDEK := CTRERRTEXT IS NULL;
END $$;

-- Assigns an analytic account to a statement row or takes it away. Sign
-- "+" the row takes a positive balance, "-" a negative one, blank both;
-- taking away clears the row from both sides. An account has one
-- assignment per statement.
CREATE OR REPLACE PROCEDURE Zarad_ucet_udvya(Ucet text, IdRadek bigint, Znamenko text, Zaradit boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    vykaz bigint;
    obd integer;
    zn text := btrim(coalesce(Znamenko, ''));
    plus boolean;
    minus boolean;
    id bigint;
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Zařazení účtů do výkazů mění jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    IF zn NOT IN ('', '+', '-') THEN
        RAISE EXCEPTION 'Znaménko zařazení musí být +, - nebo mezera.' USING ERRCODE = '22023';
    END IF;
    SELECT h.ID_UVYHL, h.IDI_UCOBD_UVYHL INTO vykaz, obd
    FROM TUVYOB o JOIN TUVYHL h ON h.ID_UVYHL = o.ID_UVYHL_UVYOB WHERE o.ID_UVYOB = IdRadek;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Řádek výkazu % neexistuje.', IdRadek USING ERRCODE = '22023';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TUROZA WHERE UCET_UROZA = Ucet AND IDI_UCOBD_UROZA = obd) THEN
        RAISE EXCEPTION 'Účet % v účetním období % neexistuje.', Ucet, obd USING ERRCODE = '22023';
    END IF;
    plus := zn IN ('', '+');
    minus := zn IN ('', '-');
    SELECT d.ID_UDVYA INTO id FROM TUDVYA d
    WHERE d.UCET_UROZA_UDVYA = Ucet AND d.IDI_UCOBD_UDVYA = obd
      AND EXISTS (SELECT 1 FROM TUVYOB o WHERE o.ID_UVYHL_UVYOB = vykaz
                     AND o.ID_UVYOB IN (d.ID_UVYOB_PLUS_UDVYA, d.ID_UVYOB_MINUS_UDVYA))
    ORDER BY d.ID_UDVYA LIMIT 1 FOR UPDATE;
    IF Zaradit THEN
        IF id IS NULL THEN
            INSERT INTO TUDVYA (UCET_UROZA_UDVYA, IDI_UCOBD_UDVYA, ID_UVYOB_PLUS_UDVYA, ID_UVYOB_MINUS_UDVYA)
            VALUES (Ucet, obd, CASE WHEN plus THEN IdRadek END, CASE WHEN minus THEN IdRadek END);
        ELSE
            UPDATE TUDVYA SET ID_UVYOB_PLUS_UDVYA = CASE WHEN plus THEN IdRadek ELSE ID_UVYOB_PLUS_UDVYA END,
                              ID_UVYOB_MINUS_UDVYA = CASE WHEN minus THEN IdRadek ELSE ID_UVYOB_MINUS_UDVYA END
            WHERE ID_UDVYA = id;
        END IF;
    ELSIF id IS NOT NULL THEN
        UPDATE TUDVYA SET ID_UVYOB_PLUS_UDVYA = CASE WHEN plus AND ID_UVYOB_PLUS_UDVYA = IdRadek THEN NULL
                                                     ELSE ID_UVYOB_PLUS_UDVYA END,
                          ID_UVYOB_MINUS_UDVYA = CASE WHEN minus AND ID_UVYOB_MINUS_UDVYA = IdRadek THEN NULL
                                                      ELSE ID_UVYOB_MINUS_UDVYA END
        WHERE ID_UDVYA = id;
        DELETE FROM TUDVYA WHERE ID_UDVYA = id AND ID_UVYOB_PLUS_UDVYA IS NULL AND ID_UVYOB_MINUS_UDVYA IS NULL;
    END IF;
END $$;

-- Renews a statement's definition (type, report, result row, check and
-- rows) from a model statement of the master branch; the statement keeps
-- its name and period, and its accounts stay on the rows of the same
-- numbers (an account whose row number is gone loses that side).
CREATE OR REPLACE PROCEDURE UKV_Obnov_Definici_Vykazu(IdZdrojVykaz bigint, IdCilVykaz bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    typ TUVYHL.TYP_UVYHL%TYPE;
    sestava TUVYHL.SESTAVA_UVYHL%TYPE;
    radekHv TUVYHL.RADEK_HV_UVYHL%TYPE;
    kontrola TUVYHL.CTR_COMMAND_UVYHL%TYPE;
    nalezen integer;
    -- The accounts' assignments and their rows' numbers, kept over the
    -- renewal of the rows.
    zarazeni bigint[];
    plus text[];
    minus text[];
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Definici výkazu obnovuje jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    IF to_regclass('_lumra_master.tuvyhl') IS NULL THEN
        RAISE EXCEPTION 'Matriční výkazy nejsou k dispozici.' USING ERRCODE = '22023';
    END IF;
    EXECUTE 'SELECT TYP_UVYHL, SESTAVA_UVYHL, RADEK_HV_UVYHL, CTR_COMMAND_UVYHL FROM _lumra_master.tuvyhl '
            'WHERE ID_UVYHL = $1' INTO typ, sestava, radekHv, kontrola USING IdZdrojVykaz;
    GET DIAGNOSTICS nalezen = ROW_COUNT;
    IF nalezen = 0 THEN
        RAISE EXCEPTION 'Matriční výkaz % neexistuje.', IdZdrojVykaz USING ERRCODE = '22023';
    END IF;
    PERFORM 1 FROM TUVYHL WHERE ID_UVYHL = IdCilVykaz FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Výkaz % neexistuje.', IdCilVykaz USING ERRCODE = '22023';
    END IF;
    SELECT coalesce(array_agg(d.ID_UDVYA), '{}'), array_agg(p.RADEK_UVYOB), array_agg(m.RADEK_UVYOB)
    INTO zarazeni, plus, minus
    FROM TUDVYA d
    LEFT JOIN TUVYOB p ON p.ID_UVYOB = d.ID_UVYOB_PLUS_UDVYA AND p.ID_UVYHL_UVYOB = IdCilVykaz
    LEFT JOIN TUVYOB m ON m.ID_UVYOB = d.ID_UVYOB_MINUS_UDVYA AND m.ID_UVYHL_UVYOB = IdCilVykaz
    WHERE p.ID_UVYOB IS NOT NULL OR m.ID_UVYOB IS NOT NULL;
    DELETE FROM TUVYOB WHERE ID_UVYHL_UVYOB = IdCilVykaz;
    UPDATE TUVYHL SET TYP_UVYHL = typ, SESTAVA_UVYHL = sestava, RADEK_HV_UVYHL = radekHv,
                      CTR_COMMAND_UVYHL = kontrola, DT_GENER_UVYHL = NULL
    WHERE ID_UVYHL = IdCilVykaz;
    EXECUTE 'INSERT INTO TUVYOB (ID_UVYHL_UVYOB, SKUP_UVYOB, NAZEV_UVYOB, PORADI_UVYOB, RADEK_UVYOB, VLNA_UVYOB, '
            'OTOCIT_UVYOB, SQL_PLUS_UVYOB, SQL_MINUS_UVYOB) '
            'SELECT $1, SKUP_UVYOB, NAZEV_UVYOB, PORADI_UVYOB, RADEK_UVYOB, VLNA_UVYOB, OTOCIT_UVYOB, SQL_PLUS_UVYOB, '
            'SQL_MINUS_UVYOB FROM _lumra_master.tuvyob WHERE ID_UVYHL_UVYOB = $2 ORDER BY PORADI_UVYOB, RADEK_UVYOB'
        USING IdCilVykaz, IdZdrojVykaz;
    UPDATE TUDVYA d
    SET ID_UVYOB_PLUS_UDVYA = (SELECT min(o.ID_UVYOB) FROM TUVYOB o
                               WHERE o.ID_UVYHL_UVYOB = IdCilVykaz AND o.RADEK_UVYOB = z.plus),
        ID_UVYOB_MINUS_UDVYA = (SELECT min(o.ID_UVYOB) FROM TUVYOB o
                                WHERE o.ID_UVYHL_UVYOB = IdCilVykaz AND o.RADEK_UVYOB = z.minus)
    FROM unnest(zarazeni, plus, minus) AS z(id, plus, minus) WHERE d.ID_UDVYA = z.id;
    DELETE FROM TUDVYA WHERE ID_UDVYA = ANY (zarazeni) AND ID_UVYOB_PLUS_UDVYA IS NULL AND ID_UVYOB_MINUS_UDVYA IS NULL;
END $$;

-- The main ledger against the chart of an accounting period: the ledger's
-- accounts the chart does not know. With PrebytkyOdstranit (an accounting
-- administrator's) their ledger rows go.
CREATE OR REPLACE PROCEDURE UKV_Porovnej_HLKNI_UROZA(nUcObd integer, PrebytkyOdstranit boolean,
                                                     OUT ErrTxt text, OUT VYSLEDEK boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    navic text;
BEGIN
    IF NOT Ma_Pristup_K_Ucetnictvi() THEN
        RAISE EXCEPTION 'Hlavní knihu kontroluje jen uživatel s přístupem do účetnictví.' USING ERRCODE = '42501';
    END IF;
    SELECT string_agg(DISTINCT h.UCET_HLKNI, ', ' ORDER BY h.UCET_HLKNI) INTO navic
    FROM THLKNI h JOIN TDUCOB t ON t.IDI_DUCOB = h.IDI_DUCOB_HLKNI
    WHERE t.IDI_UCOBD_DUCOB = nUcObd
      AND NOT EXISTS (SELECT 1 FROM TUROZA a WHERE a.UCET_UROZA = h.UCET_HLKNI AND a.IDI_UCOBD_UROZA = nUcObd);
    VYSLEDEK := navic IS NULL;
    IF VYSLEDEK THEN
        ErrTxt := NULL;
        RETURN;
    END IF;
    ErrTxt := format('Hlavní kniha obsahuje účty, které nejsou v účtovém rozvrhu období %s: %s', nUcObd, navic);
    IF PrebytkyOdstranit THEN
        IF NOT Je_Admin_Uctu() THEN
            RAISE EXCEPTION 'Řádky hlavní knihy odstraňuje jen správce účetnictví.' USING ERRCODE = '42501';
        END IF;
        DELETE FROM THLKNI h USING TDUCOB t
        WHERE t.IDI_DUCOB = h.IDI_DUCOB_HLKNI AND t.IDI_UCOBD_DUCOB = nUcObd
          AND NOT EXISTS (SELECT 1 FROM TUROZA a WHERE a.UCET_UROZA = h.UCET_HLKNI AND a.IDI_UCOBD_UROZA = nUcObd);
    END IF;
END $$;

-- An amount of a statement's print: whole thousands or crowns and hellers,
-- thousands grouped by a blank, a decimal comma (the server's locale
-- never decides).
CREATE OR REPLACE FUNCTION UKV_Castka_Tisku(Castka numeric, VTisicich boolean) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT translate(CASE WHEN VTisicich THEN to_char(round(coalesce(Castka, 0) / 1000), 'FM999,999,999,990')
                          ELSE to_char(coalesce(Castka, 0), 'FM999,999,999,990.00') END, ',.', ' ,')
$$;

