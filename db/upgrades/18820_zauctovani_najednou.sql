-- Zaúčtování dokladu rychleji: kontroly předkontací jedním dotazem, zápisy
-- deníku plánované v plánu procedury, hlavní kniha několika příkazy za všechny
-- řádky najednou, popis dokladu v PL/pgSQL.

-- How a message names a document: its number, else its name.
-- PL/pgSQL keeps its plan for the session: every switch asks it first.
CREATE OR REPLACE FUNCTION Popis_Dokladu(IdDokla bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    o record;
BEGIN
    SELECT CISLO_OBJCT, NAZEV_OBJCT INTO o FROM TOBJCT WHERE ID_OBJCT = IdDokla;
    RETURN format('Doklad "%s"', coalesce(nullif(btrim(o.CISLO_OBJCT), ''), o.NAZEV_OBJCT, IdDokla::text));
END $$;

-- The journal entries a posting of the document writes: one per
-- pre-contation whose rows add up to a non-zero home-currency amount (the
-- bases for a base pre-contation, the VAT for a VAT one; a document posted
-- row by row, FORM_GRP_UCT_DOKLA "Z", one per row and pre-contation), with
-- the pre-contation's accounts, else the header's. No fixed path, so the
-- planner puts the query in its callers' statements (their plans are kept)
-- instead of planning it apart at each call; its callers fix the path.
CREATE OR REPLACE FUNCTION Zapisy_Zauctovani(IdDokla bigint)
RETURNS TABLE (IdDokpu bigint, Text text, Castka numeric, UcetMd text, StredMd text, UcetDal text, StredDal text)
LANGUAGE sql STABLE AS $$
    WITH castky AS (
        SELECT ID_DOKPU_Z_DOKOB AS pu, CASTKA_Z_NM_DOKOB AS c, ID_DOKOB AS r FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_Z_DOKOB IS NOT NULL
        UNION ALL
        SELECT ID_DOKPU_D_DOKOB, CASTKA_D_NM_DOKOB, ID_DOKOB FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_D_DOKOB IS NOT NULL)
    SELECT p.ID_DOKPU, coalesce(nullif(btrim(p.NAZEV_DOKPU), ''), o.NAZEV_OBJCT), round(sum(c.c), 2),
           coalesce(nullif(btrim(p.UCET_MD_DOKPU), ''), nullif(btrim(d.UCET_MD_DOKLA), '')),
           nullif(btrim(p.STRED_MD_DOKPU), ''),
           coalesce(nullif(btrim(p.UCET_DAL_DOKPU), ''), nullif(btrim(d.UCET_DAL_DOKLA), '')),
           nullif(btrim(p.STRED_DAL_DOKPU), '')
        FROM castky c JOIN TDOKPU p ON p.ID_DOKPU = c.pu
        JOIN TDOKLA d ON d.ID_DOKLA = p.ID_DOKLA_DOKPU JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
        GROUP BY p.ID_DOKPU, p.NAZEV_DOKPU, o.NAZEV_OBJCT, p.UCET_MD_DOKPU, p.STRED_MD_DOKPU, p.UCET_DAL_DOKPU,
                 p.STRED_DAL_DOKPU, d.UCET_MD_DOKLA, d.UCET_DAL_DOKLA,
                 CASE WHEN d.FORM_GRP_UCT_DOKLA = 'Z' THEN c.r END
        HAVING round(sum(c.c), 2) <> 0
        ORDER BY p.ID_DOKPU, min(c.r)
$$;

-- The ledger changes of a set of journal entries (Smer 1 adds them, -1
-- takes them back), one statement each step for all the ledger rows they
-- touch: a part period's row is made with the closing balance of the
-- latest earlier period of the same accounting period as its opening, the
-- turnovers are added, and the later periods' openings move by the
-- differences of the earlier changes. The accounts' rows of those
-- accounting periods are serialised by a lock of the accounts' rows in the
-- chart, taken in the order of the accounts, so a posting into March and
-- one into April never compute an opening from each other's half-made
-- rows.
CREATE OR REPLACE FUNCTION Hlk_Zapis_Zapisy(Zapisy bigint[], Smer integer) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    ucty text[];
    stredy text[];
    obdobi integer[];
    obraty_md numeric[];
    obraty_dal numeric[];
BEGIN
    SELECT array_agg(z.ucet ORDER BY z.ucet, z.stred, z.ducob), array_agg(z.stred ORDER BY z.ucet, z.stred, z.ducob),
           array_agg(z.ducob ORDER BY z.ucet, z.stred, z.ducob), array_agg(Smer * z.md ORDER BY z.ucet, z.stred, z.ducob),
           array_agg(Smer * z.dal ORDER BY z.ucet, z.stred, z.ducob)
        INTO ucty, stredy, obdobi, obraty_md, obraty_dal
        FROM (SELECT u.ucet, u.stred, u.ducob, sum(u.md) AS md, sum(u.dal) AS dal FROM (
                  SELECT UCET_MD_UDENI AS ucet, coalesce(STRED_MD_UDENI, '') AS stred, IDI_DUCOB_UDENI AS ducob,
                         CASTKA_UDENI AS md, 0 AS dal
                      FROM TUDENI WHERE ID_UDENI = ANY (Zapisy)
                  UNION ALL
                  SELECT UCET_DAL_UDENI, coalesce(STRED_DAL_UDENI, ''), IDI_DUCOB_UDENI, 0, CASTKA_UDENI
                      FROM TUDENI WHERE ID_UDENI = ANY (Zapisy)) u
              GROUP BY u.ucet, u.stred, u.ducob) z;
    IF ucty IS NULL THEN
        RETURN;
    END IF;
    PERFORM 1 FROM TUROZA r
        WHERE (r.UCET_UROZA, r.IDI_UCOBD_UROZA) IN (
            SELECT c.ucet, t.IDI_UCOBD_DUCOB FROM unnest(ucty, obdobi) c(ucet, ducob)
                JOIN TDUCOB t ON t.IDI_DUCOB = c.ducob)
        ORDER BY r.UCET_UROZA, r.IDI_UCOBD_UROZA FOR UPDATE;
    INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI, OBRAT_DAL_HLKNI)
    SELECT c.ucet, c.stred, c.ducob,
           coalesce((SELECT h.ZUST_POC_HLKNI + h.OBRAT_MD_HLKNI - h.OBRAT_DAL_HLKNI
                         FROM THLKNI h JOIN TDUCOB e ON e.IDI_DUCOB = h.IDI_DUCOB_HLKNI
                         WHERE h.UCET_HLKNI = c.ucet AND h.STRED_HLKNI = c.stred
                           AND e.IDI_UCOBD_DUCOB = t.IDI_UCOBD_DUCOB AND e.DT_START_DUCOB < t.DT_START_DUCOB
                         ORDER BY e.DT_START_DUCOB DESC LIMIT 1), 0),
           c.md, c.dal
        FROM unnest(ucty, stredy, obdobi, obraty_md, obraty_dal) c(ucet, stred, ducob, md, dal)
        JOIN TDUCOB t ON t.IDI_DUCOB = c.ducob
    ON CONFLICT (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI) DO UPDATE
        SET OBRAT_MD_HLKNI = THLKNI.OBRAT_MD_HLKNI + excluded.OBRAT_MD_HLKNI,
            OBRAT_DAL_HLKNI = THLKNI.OBRAT_DAL_HLKNI + excluded.OBRAT_DAL_HLKNI;
    -- A new row's opening came from the rows before this call; the earlier
    -- changes reach it here like any later row.
    UPDATE THLKNI h SET ZUST_POC_HLKNI = h.ZUST_POC_HLKNI + s.rozdil
        FROM (SELECT h2.UCET_HLKNI AS ucet, h2.STRED_HLKNI AS stred, h2.IDI_DUCOB_HLKNI AS ducob,
                     sum(c.md - c.dal) AS rozdil
                  FROM unnest(ucty, stredy, obdobi, obraty_md, obraty_dal) c(ucet, stred, ducob, md, dal)
                  JOIN TDUCOB t ON t.IDI_DUCOB = c.ducob
                  JOIN THLKNI h2 ON h2.UCET_HLKNI = c.ucet AND h2.STRED_HLKNI = c.stred
                  JOIN TDUCOB e ON e.IDI_DUCOB = h2.IDI_DUCOB_HLKNI
                  WHERE c.md <> c.dal AND e.IDI_UCOBD_DUCOB = t.IDI_UCOBD_DUCOB AND e.DT_START_DUCOB > t.DT_START_DUCOB
                  GROUP BY 1, 2, 3) s
        WHERE h.UCET_HLKNI = s.ucet AND h.STRED_HLKNI = s.stred AND h.IDI_DUCOB_HLKNI = s.ducob;
END $$;

DROP FUNCTION IF EXISTS Hlk_Pricti(text, text, integer, numeric, numeric);

-- The posted switch of a document. Hodnota true posts an issued document:
-- its part period must be open, every entry must have an account on both
-- sides and each account must be in the chart of its accounting period;
-- then the entries, their links to the document, the ledger and the flag.
-- False takes exactly the document's entries back out of the ledger and
-- the journal, while their period is open. Naostro false only checks.
CREATE OR REPLACE PROCEDURE PAN_ZAUCTOVAN_DOKLA(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    dok record;
    popis text;
    datum date;
    ducob integer;
    ucobd integer;
    z record;
    chyba text;
    zapisy bigint[];
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdObjct));
    END IF;
    SELECT o.SABLONA_OBJCT, o.DAT_VZNIK_OBJCT, o.CISLO_OBJCT, d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA INTO dok
        FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE d.ID_DOKLA = IdObjct FOR UPDATE OF d;
    popis := Popis_Dokladu(IdObjct);
    Hodnota := coalesce(Hodnota, false);
    IF NOT Pravo_Uziv_Cinnost(IdObjct, NULL, 'ZAUCTOVAN_DOKLA') THEN
        PERFORM Odmitni(format('%s nelze %s: nemáte povolenu činnost ZAUCTOVAN_DOKLA.', popis,
                               CASE WHEN Hodnota THEN 'zaúčtovat' ELSE 'odúčtovat' END));
    END IF;
    IF Hodnota AND dok.SABLONA_OBJCT THEN
        PERFORM Odmitni(format('%s je šablona, šablonu dokladu nelze zaúčtovat.', popis));
    END IF;
    IF Hodnota AND dok.ZAUCTOVAN_DOKLA THEN
        PERFORM Odmitni(format('%s je již zaúčtován.', popis));
    ELSIF NOT Hodnota AND NOT dok.ZAUCTOVAN_DOKLA THEN
        RETURN;
    END IF;

    IF NOT Hodnota THEN
        SELECT array_agg(u.ID_UDENI) INTO zapisy FROM TUDENI u JOIN TDOKPU p ON p.ID_DOKPU = u.ID_DOKPU_UDENI
            WHERE p.ID_DOKLA_DOKPU = IdObjct;
        FOR z IN SELECT DISTINCT u.DATUM_UCTO_UDENI FROM TUDENI u WHERE u.ID_UDENI = ANY (zapisy) LOOP
            PERFORM Otevrene_Obdobi_Dokladu(IdObjct, z.DATUM_UCTO_UDENI, 'odúčtovat');
        END LOOP;
        IF NOT coalesce(Naostro, false) THEN
            RETURN;
        END IF;
        PERFORM Hlk_Zapis_Zapisy(zapisy, -1);
        DELETE FROM TUDENI WHERE ID_UDENI = ANY (zapisy);
        UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = false, DAT_ZAUCT_DOKLA = NULL WHERE ID_DOKLA = IdObjct;
        RETURN;
    END IF;

    IF NOT dok.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s nelze zaúčtovat: není vystaven.', popis));
    END IF;
    datum := coalesce(dok.DAT_VZNIK_OBJCT::date, current_date);
    ducob := Otevrene_Obdobi_Dokladu(IdObjct, datum, 'zaúčtovat');
    ucobd := (SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = ducob);
    -- The first faulty entry in the order of the pre-contations (the entries
    -- of one pre-contation share its accounts), asked in one statement.
    SELECT CASE WHEN e.UcetMd IS NULL OR e.UcetDal IS NULL
                THEN format('%s nelze zaúčtovat: předkontace "%s" nemá účet %s, zápis by nebyl podvojný.',
                            popis, e.Text, CASE WHEN e.UcetMd IS NULL THEN 'Má dáti' ELSE 'Dal' END)
                ELSE format('%s nelze zaúčtovat: účet %s není v účtovém rozvrhu období "%s".', popis, e.chybi,
                            Dej_Nazev_UcObd(ucobd)) END
        INTO chyba
        FROM (SELECT e.IdDokpu, e.Text, e.UcetMd, e.UcetDal,
                     (SELECT string_agg(u, ', ') FROM unnest(ARRAY[e.UcetMd, e.UcetDal]) u
                          WHERE NOT EXISTS (SELECT 1 FROM TUROZA WHERE UCET_UROZA = u AND IDI_UCOBD_UROZA = ucobd)) AS chybi
                  FROM Zapisy_Zauctovani(IdObjct) e) e
        WHERE e.UcetMd IS NULL OR e.UcetDal IS NULL OR e.chybi IS NOT NULL
        ORDER BY e.IdDokpu LIMIT 1;
    IF chyba IS NOT NULL THEN
        PERFORM Odmitni(chyba);
    END IF;
    IF NOT coalesce(Naostro, false) THEN
        RETURN;
    END IF;

    WITH nove AS (
        INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, STRED_MD_UDENI,
                            UCET_DAL_UDENI, STRED_DAL_UDENI, IDI_DUCOB_UDENI, ID_DOKPU_UDENI)
        SELECT left(Text, 255), dok.CISLO_OBJCT, Castka, datum, UcetMd, StredMd, UcetDal, StredDal, ducob, IdDokpu
            FROM Zapisy_Zauctovani(IdObjct)
        RETURNING ID_UDENI)
    SELECT array_agg(ID_UDENI) INTO zapisy FROM nove;
    INSERT INTO TUDENO (ID_UDENI_UDENO, ID_OBJCT_UDENO) SELECT unnest(zapisy), IdObjct;
    PERFORM Hlk_Zapis_Zapisy(zapisy, 1);
    UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true, DAT_ZAUCT_DOKLA = localtimestamp(0) WHERE ID_DOKLA = IdObjct;
END $$;
