-- Issuing and posting accounting documents: the switches PAN_VYSTAVEN_DOKLA
-- and PAN_ZAUCTOVAN_DOKLA and what they write. Issuing numbers the
-- document, fills the amounts of its pairing row (TPARDO), makes its
-- payment calendar row (TPLAKA), writes a warehouse document's stock
-- movements and lowers the open amounts of the documents its rows pay.
-- Posting writes one journal entry (TUDENI, linked to the document by
-- TUDENO) per pre-contation and adds it to the main ledger (THLKNI);
-- unposting takes exactly those entries back. Each switch is one call in
-- the caller's transaction: a refusal raises one Czech message naming the
-- document and the cause, and nothing of the switch is left. The checks
-- come before the first write, so Naostro false (only check) and a refusal
-- answer alike. The document row is locked first, so two sessions switching
-- one document on queue and the second is told it is switched already;
-- switching off what is off does nothing.

-- The helpers below run with their caller's rights: inside the switches
-- that is the branch's owner, for a user calling them directly his own,
-- and those that write are not his to call at all.

-- How a message names a document: its number, else its name.
-- PL/pgSQL keeps its plan for the session: every switch asks it first.
CREATE FUNCTION Popis_Dokladu(IdDokla bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    o record;
BEGIN
    SELECT CISLO_OBJCT, NAZEV_OBJCT INTO o FROM TOBJCT WHERE ID_OBJCT = IdDokla;
    RETURN format('Doklad "%s"', coalesce(nullif(btrim(o.CISLO_OBJCT), ''), o.NAZEV_OBJCT, IdDokla::text));
END $$;

-- The part period a document's day falls into, refused when there is none
-- or when it or its accounting period is closed. Cinnost names the switch
-- in the message ("vystavit", "zaúčtovat"...).
CREATE FUNCTION Otevrene_Obdobi_Dokladu(IdDokla bigint, Datum date, Cinnost text) RETURNS integer
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    o record;
BEGIN
    SELECT d.IDI_DUCOB, d.NAZEV_DUCOB, d.UZAVRENO_DUCOB, u.NAZEV_UCOBD, u.UZAVRENO_UCOBD INTO o
        FROM TDUCOB d JOIN TUCOBD u ON u.IDI_UCOBD = d.IDI_UCOBD_DUCOB
        WHERE Datum BETWEEN d.DT_START_DUCOB AND d.DT_END_DUCOB ORDER BY d.IDI_DUCOB LIMIT 1;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('%s nelze %s: datum %s nepatří do žádného účetního období.', Popis_Dokladu(IdDokla),
                               Cinnost, to_char(Datum, 'DD.MM.YYYY')));
    END IF;
    IF o.UZAVRENO_UCOBD THEN
        PERFORM Odmitni(format('%s nelze %s: účetní období "%s" je uzavřeno.', Popis_Dokladu(IdDokla), Cinnost,
                               o.NAZEV_UCOBD));
    END IF;
    IF o.UZAVRENO_DUCOB THEN
        PERFORM Odmitni(format('%s nelze %s: dílčí účetní období "%s" je uzavřeno.', Popis_Dokladu(IdDokla), Cinnost,
                               o.NAZEV_DUCOB));
    END IF;
    RETURN o.IDI_DUCOB;
END $$;

-- A pairable document's amounts: the initial ones given, the open ones
-- the initial less the rows of issued documents that pay it (a paying
-- row's amount has the sign of the balance it lowers; one in another
-- currency by the document's rate), and whether it is settled; its
-- calendar rows follow. One write of the pairing row, locked by it.
CREATE FUNCTION Zapis_Castky_Pardo(IdPardo bigint, Mena text, Kurs double precision, KursJedn integer,
                                   Pocatek numeric, PocatekNm numeric) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    s record;
    vyrovnan boolean;
BEGIN
    SELECT coalesce(sum(CASE WHEN coalesce(z.MENA_DOKLA, '') = coalesce(Mena, '')
                             THEN b.CASTKA_ZAKL_DOKOB + b.CASTKA_DPH_DOKOB
                             ELSE round((b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB)
                                        * coalesce(nullif(KursJedn, 0), 1)
                                        / coalesce(nullif(Kurs, 0), 1)::numeric, 2) END), 0) AS oper,
           coalesce(sum(b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB), 0) AS nm,
           max(b.ID_DOKOB) AS posledni
        INTO s
        FROM TDOKOB b JOIN TDOKLA z ON z.ID_DOKLA = b.ID_DOKLA_DOKOB
        WHERE b.ID_PARDO_DOKOB = IdPardo AND z.VYSTAVEN_DOKLA AND b.ID_DOKLA_DOKOB <> IdPardo;
    vyrovnan := abs(coalesce(Pocatek, 0) - s.oper) < 0.005;
    UPDATE TPARDO SET CASTKA_POC_PARDO = Pocatek, CASTKA_P_NM_PARDO = PocatekNm,
                      CASTKA_AKT_PARDO = coalesce(Pocatek, 0) - s.oper,
                      CASTKA_A_NM_PARDO = coalesce(PocatekNm, 0) - s.nm,
                      VYROVNAN_PARDO = vyrovnan, UHRAZEN_PARDO = vyrovnan
        WHERE ID_PARDO = IdPardo;
    UPDATE TPLAKA SET UHRAZENO_PLAKA = vyrovnan,
                      ID_DOKOB_PLAKA = CASE WHEN vyrovnan THEN coalesce(ID_DOKOB_PLAKA, s.posledni) END
        WHERE ID_PARDO_PLAKA = IdPardo AND (UHRAZENO_PLAKA <> vyrovnan OR NOT vyrovnan AND ID_DOKOB_PLAKA IS NOT NULL);
END $$;

-- The open amount of a pairable document from its initial amount, as
-- Zapis_Castky_Pardo writes it. Nothing for a document not issued: its
-- amounts come at its issue.
CREATE FUNCTION Prepocti_Pardo(IdPardo bigint) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    p record;
BEGIN
    SELECT d.VYSTAVEN_DOKLA, d.MENA_DOKLA, d.KURS_DOKLA, d.KURS_JEDN_DOKLA, t.CASTKA_POC_PARDO, t.CASTKA_P_NM_PARDO
        INTO p
        FROM TDOKLA d JOIN TPARDO t ON t.ID_PARDO = d.ID_DOKLA WHERE d.ID_DOKLA = IdPardo FOR UPDATE OF t;
    IF NOT FOUND OR NOT p.VYSTAVEN_DOKLA THEN
        RETURN;
    END IF;
    PERFORM Zapis_Castky_Pardo(IdPardo, p.MENA_DOKLA, p.KURS_DOKLA, p.KURS_JEDN_DOKLA, p.CASTKA_POC_PARDO,
                               p.CASTKA_P_NM_PARDO);
END $$;

-- The documents that a document's rows pay, locked in the order of their
-- ids so that two payers of one document never wait on each other
-- crosswise, and recomputed.
CREATE FUNCTION Prepocti_Placene_Doklady(IdDokla bigint) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    p bigint;
BEGIN
    FOR p IN SELECT DISTINCT ID_PARDO_DOKOB FROM TDOKOB
             WHERE ID_DOKLA_DOKOB = IdDokla AND ID_PARDO_DOKOB IS NOT NULL AND ID_PARDO_DOKOB <> IdDokla
             ORDER BY 1 LOOP
        PERFORM Prepocti_Pardo(p);
    END LOOP;
END $$;

REVOKE EXECUTE ON FUNCTION Zapis_Castky_Pardo(bigint, text, double precision, integer, numeric, numeric),
    Prepocti_Pardo(bigint), Prepocti_Placene_Doklady(bigint) FROM PUBLIC;

-- The issued switch of a document. Hodnota true issues: the checks, then
-- the number from the document's series when it has none, the pairing
-- amounts (positive for the debit side "M", negative for "D") and one
-- calendar row, the warehouse movements of a stock document, the open
-- amounts of the paid documents, the flag and the day of issue. False
-- takes the issue back, refused while the document is posted, paid by
-- issued documents or in a payment order, and with the right
-- "ODVYSTAVEN_DOKLA". Naostro false only checks.
CREATE PROCEDURE PAN_VYSTAVEN_DOKLA(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    dok record;
    popis text;
    ucobd integer;
    znamenko integer;
    oper numeric;
    nm numeric;
    platici text;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdObjct));
    END IF;
    SELECT o.TRIDA_OBJCT, o.SABLONA_OBJCT, o.DAT_VZNIK_OBJCT, o.CISLO_OBJCT, o.CIS_RADA_OBJCT, d.VYSTAVEN_DOKLA,
           d.ZAUCTOVAN_DOKLA, d.STRANA_PAROV_DOKLA, d.MENA_DOKLA, d.KURS_DOKLA, d.KURS_JEDN_DOKLA
        INTO dok
        FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE d.ID_DOKLA = IdObjct FOR UPDATE OF d;
    popis := Popis_Dokladu(IdObjct);
    Hodnota := coalesce(Hodnota, false);
    IF NOT Pravo_Uziv_Cinnost(IdObjct, NULL, CASE WHEN Hodnota THEN 'VYSTAVEN_DOKLA' ELSE 'ODVYSTAVEN_DOKLA' END) THEN
        PERFORM Odmitni(format('%s nelze %s: nemáte povolenu činnost %s.', popis,
                               CASE WHEN Hodnota THEN 'vystavit' ELSE 'odvystavit' END,
                               CASE WHEN Hodnota THEN 'VYSTAVEN_DOKLA' ELSE 'ODVYSTAVEN_DOKLA' END));
    END IF;
    IF dok.SABLONA_OBJCT THEN
        PERFORM Odmitni(format('%s je šablona, šablonu nelze vystavit.', popis));
    END IF;
    IF Hodnota AND dok.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s je již vystaven.', popis));
    ELSIF NOT Hodnota AND NOT dok.VYSTAVEN_DOKLA THEN
        -- Nothing to take back (a bulk run over documents in both states).
        RETURN;
    END IF;
    PERFORM Otevrene_Obdobi_Dokladu(IdObjct, coalesce(dok.DAT_VZNIK_OBJCT::date, current_date),
                                    CASE WHEN Hodnota THEN 'vystavit' ELSE 'odvystavit' END);
    IF NOT Hodnota THEN
        IF dok.ZAUCTOVAN_DOKLA THEN
            PERFORM Odmitni(format('%s nelze odvystavit: je zaúčtován, nejdříve zrušte zaúčtování.', popis));
        END IF;
        SELECT string_agg(DISTINCT Popis_Dokladu(b.ID_DOKLA_DOKOB), ', ') INTO platici
            FROM TDOKOB b JOIN TDOKLA z ON z.ID_DOKLA = b.ID_DOKLA_DOKOB
            WHERE b.ID_PARDO_DOKOB = IdObjct AND b.ID_DOKLA_DOKOB <> IdObjct AND z.VYSTAVEN_DOKLA;
        IF platici IS NOT NULL THEN
            PERFORM Odmitni(format('%s nelze odvystavit: je uhrazován vystavenými doklady (%s).', popis, platici));
        END IF;
        IF EXISTS (SELECT 1 FROM TPLAKA WHERE ID_PARDO_PLAKA = IdObjct AND ID_PLAPR_PLAKA IS NOT NULL) THEN
            PERFORM Odmitni(format('%s nelze odvystavit: jeho platba je v platebním příkazu.', popis));
        END IF;
    END IF;
    IF NOT coalesce(Naostro, false) THEN
        RETURN;
    END IF;

    IF NOT Hodnota THEN
        IF dok.TRIDA_OBJCT LIKE 'OBDOSK%' THEN
            CALL Skl_Odvystav(IdObjct);
        END IF;
        DELETE FROM TPLAKA WHERE ID_PARDO_PLAKA = IdObjct;
        UPDATE TPARDO SET CASTKA_POC_PARDO = NULL, CASTKA_AKT_PARDO = NULL, CASTKA_P_NM_PARDO = NULL,
                          CASTKA_A_NM_PARDO = NULL, VYROVNAN_PARDO = false, UHRAZEN_PARDO = false
            WHERE ID_PARDO = IdObjct;
        UPDATE TDOKLA SET VYSTAVEN_DOKLA = false, DAT_VYSTAV_DOKLA = NULL WHERE ID_DOKLA = IdObjct;
        PERFORM Prepocti_Placene_Doklady(IdObjct);
        RETURN;
    END IF;

    IF coalesce(btrim(dok.CISLO_OBJCT), '') = '' AND coalesce(btrim(dok.CIS_RADA_OBJCT), '') <> '' THEN
        ucobd := Dej_IDI_UcObd(coalesce(dok.DAT_VZNIK_OBJCT::date, current_date));
        UPDATE TOBJCT SET CISLO_OBJCT = GENERUJ_CISLO_OBJCT(dok.CIS_RADA_OBJCT, ucobd), IDI_UCOBD_OBJCT = ucobd
            WHERE ID_OBJCT = IdObjct;
    END IF;
    IF dok.TRIDA_OBJCT LIKE 'OBDOSK%' THEN
        CALL Skl_Vystav(IdObjct, true);
    END IF;
    UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, DAT_VYSTAV_DOKLA = localtimestamp(0) WHERE ID_DOKLA = IdObjct;
    IF dok.STRANA_PAROV_DOKLA IN ('M', 'D') THEN
        znamenko := CASE dok.STRANA_PAROV_DOKLA WHEN 'M' THEN 1 ELSE -1 END;
        SELECT znamenko * coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB), 0),
               znamenko * coalesce(sum(CASTKA_Z_NM_DOKOB + CASTKA_D_NM_DOKOB), 0)
            INTO oper, nm FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdObjct;
        INSERT INTO TPARDO (ID_PARDO) VALUES (IdObjct) ON CONFLICT DO NOTHING;
        IF oper <> 0 THEN
            INSERT INTO TPLAKA (ID_PARDO_PLAKA, DAT_SPLAT_PLAKA, VARS_PLAKA, SPES_PLAKA, CASTKA_OPER_PLAKA,
                                MENA_PRIKAZ_PLAKA, CASTKA_PRIKAZ_PLAKA, FORMA_UHR_PLAKA, ID_ZASOB_PLAKA,
                                SWIFT_BANUC_PLAKA, CISLO_BANUC_PLAKA, STRANA_PLAKA)
            SELECT IdObjct, coalesce(DAT_SPLAT_PARDO, dok.DAT_VZNIK_OBJCT)::date, VARS_PARDO, SPES_PARDO,
                   round(oper, 2), coalesce(dok.MENA_DOKLA, Vlastni_Mena()), round(oper, 2), FORMA_UHR_PARDO,
                   ID_DFLT_PEN_KONT_PARDO, SWIFT_BANUC_PARDO, CISLO_BANUC_PARDO, dok.STRANA_PAROV_DOKLA
                FROM TPARDO WHERE ID_PARDO = IdObjct;
        END IF;
        -- The initial and the open amounts in one write (the row is this
        -- switch's: the document row is locked).
        PERFORM Zapis_Castky_Pardo(IdObjct, dok.MENA_DOKLA, dok.KURS_DOKLA, dok.KURS_JEDN_DOKLA, round(oper, 2),
                                   round(nm, 2));
    END IF;
    PERFORM Prepocti_Placene_Doklady(IdObjct);
END $$;

-- The journal entries a posting of the document writes: one per
-- pre-contation whose rows add up to a non-zero home-currency amount (the
-- bases for a base pre-contation, the VAT for a VAT one; a document posted
-- row by row, FORM_GRP_UCT_DOKLA "Z", one per row and pre-contation), with
-- the pre-contation's accounts, else those of its document's header. No
-- fixed path, so the planner puts the query in its callers' statements
-- (their plans are kept) instead of planning it apart at each call; its
-- callers fix the path. Each row's pre-contation is looked up by its key
-- (OFFSET 0 keeps the lookup apart), the header once by the document's
-- key, a pre-contation of another document's header by that one's. Joined
-- freely, a kept plan (estimating the rows by the average document) read
-- every pre-contation or header of the firm, slower with each document.
CREATE FUNCTION Zapisy_Zauctovani(IdDokla bigint)
RETURNS TABLE (IdDokpu bigint, Text text, Castka numeric, UcetMd text, StredMd text, UcetDal text, StredDal text)
LANGUAGE sql STABLE AS $$
    WITH castky AS (
        SELECT ID_DOKPU_Z_DOKOB AS pu, CASTKA_Z_NM_DOKOB AS c, ID_DOKOB AS r FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_Z_DOKOB IS NOT NULL
        UNION ALL
        SELECT ID_DOKPU_D_DOKOB, CASTKA_D_NM_DOKOB, ID_DOKOB FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_D_DOKOB IS NOT NULL),
    doklad AS MATERIALIZED (
        SELECT d.ID_DOKLA, d.UCET_MD_DOKLA, d.UCET_DAL_DOKLA, d.FORM_GRP_UCT_DOKLA, o.NAZEV_OBJCT
            FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE d.ID_DOKLA = IdDokla)
    SELECT p.ID_DOKPU, coalesce(nullif(btrim(p.NAZEV_DOKPU), ''), h.NAZEV_OBJCT), round(sum(c.c), 2),
           coalesce(nullif(btrim(p.UCET_MD_DOKPU), ''), nullif(btrim(h.UCET_MD_DOKLA), '')),
           nullif(btrim(p.STRED_MD_DOKPU), ''),
           coalesce(nullif(btrim(p.UCET_DAL_DOKPU), ''), nullif(btrim(h.UCET_DAL_DOKLA), '')),
           nullif(btrim(p.STRED_DAL_DOKPU), '')
        FROM castky c
        CROSS JOIN LATERAL (SELECT * FROM TDOKPU WHERE ID_DOKPU = c.pu OFFSET 0) p
        CROSS JOIN LATERAL (
            SELECT * FROM doklad WHERE doklad.ID_DOKLA = p.ID_DOKLA_DOKPU
            UNION ALL
            SELECT d.ID_DOKLA, d.UCET_MD_DOKLA, d.UCET_DAL_DOKLA, d.FORM_GRP_UCT_DOKLA, o.NAZEV_OBJCT
                FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
                WHERE p.ID_DOKLA_DOKPU <> IdDokla AND d.ID_DOKLA = p.ID_DOKLA_DOKPU) h
        GROUP BY p.ID_DOKPU, p.NAZEV_DOKPU, h.NAZEV_OBJCT, p.UCET_MD_DOKPU, p.STRED_MD_DOKPU, p.UCET_DAL_DOKPU,
                 p.STRED_DAL_DOKPU, h.UCET_MD_DOKLA, h.UCET_DAL_DOKLA,
                 CASE WHEN h.FORM_GRP_UCT_DOKLA = 'Z' THEN c.r END
        HAVING round(sum(c.c), 2) <> 0
        ORDER BY p.ID_DOKPU, min(c.r)
$$;

-- The rows of the accounting document's print: the document with its
-- partner, its state and its home-currency total, one row per entry its
-- posting writes (the pre-contation's text, accounts and amount); a
-- document without entries has one row with none. What the user may read.
CREATE VIEW DKSTD_OBDO WITH (security_invoker = true) AS
SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT, a.NAZEV_OBJCT AS PARTNER,
       CASE WHEN d.ZAUCTOVAN_DOKLA THEN 'Zaúčtováno' WHEN d.VYSTAVEN_DOKLA THEN 'Vystaveno' ELSE 'Rozpracováno' END AS STAV,
       coalesce((SELECT sum(b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB) FROM TDOKOB b WHERE b.ID_DOKLA_DOKOB = o.ID_OBJCT),
                0) AS CASTKA_NM,
       Vlastni_Mena() AS MENA, z.Text AS TEXT_ZAPISU, z.UcetMd AS UCET_MD, z.UcetDal AS UCET_DAL,
       z.Castka AS CASTKA_ZAPISU
FROM TOBJCT o
JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
LEFT JOIN TOBJCT a ON a.ID_OBJCT = coalesce(d.ID_ACTOR_DOKLA, o.ID_ACTOR_OBJCT)
LEFT JOIN LATERAL Zapisy_Zauctovani(o.ID_OBJCT) z ON true;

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
CREATE FUNCTION Hlk_Zapis_Zapisy(Zapisy bigint[], Smer integer) RETURNS void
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

REVOKE EXECUTE ON FUNCTION Hlk_Zapis_Zapisy(bigint[], integer) FROM PUBLIC;

-- The posted switch of a document. Hodnota true posts an issued document:
-- its part period must be open, every entry must have an account on both
-- sides and each account must be in the chart of its accounting period;
-- then the entries, their links to the document, the ledger and the flag.
-- False takes exactly the document's entries back out of the ledger and
-- the journal, while their period is open. Naostro false only checks.
CREATE PROCEDURE PAN_ZAUCTOVAN_DOKLA(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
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

-- What the issue asks about a document's pre-contations before the switch:
-- those its rows use whose entry would lack an account on a side or name
-- an account the chart of the document's accounting period lacks, as a
-- count and one line each.
CREATE PROCEDURE Check_predkont_msg(IdDokla bigint, INOUT Pocet integer DEFAULT NULL, INOUT Msg text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    ucobd integer;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'R') THEN
        PERFORM Odmitni(format('Doklad %s neexistuje.', IdDokla));
    END IF;
    ucobd := Dej_IDI_UcObd(coalesce((SELECT DAT_VZNIK_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdDokla)::date, current_date));
    SELECT count(*), string_agg(radek, E'\r\n' ORDER BY radek) INTO Pocet, Msg FROM (
        SELECT format('Předkontace "%s": %s', z.Text, CASE
                   WHEN z.UcetMd IS NULL THEN 'chybí účet Má dáti'
                   WHEN z.UcetDal IS NULL THEN 'chybí účet Dal'
                   ELSE 'účet ' || (SELECT string_agg(u, ', ') FROM unnest(ARRAY[z.UcetMd, z.UcetDal]) u
                                    WHERE NOT EXISTS (SELECT 1 FROM TUROZA WHERE UCET_UROZA = u AND IDI_UCOBD_UROZA = ucobd))
                        || ' není v účtovém rozvrhu' END) AS radek
            FROM Zapisy_Zauctovani(IdDokla) z
            WHERE z.UcetMd IS NULL OR z.UcetDal IS NULL
               OR EXISTS (SELECT 1 FROM unnest(ARRAY[z.UcetMd, z.UcetDal]) u
                          WHERE NOT EXISTS (SELECT 1 FROM TUROZA WHERE UCET_UROZA = u AND IDI_UCOBD_UROZA = ucobd))) x;
    Msg := coalesce(Msg, '');
END $$;

-- The header's totals from the rows: with VAT in the document's currency
-- and, asked to, in the home one. Not for an issued document, whose
-- amounts are fixed.
CREATE PROCEDURE Refr_castky_dokla(IdDokla bigint, VcetneNM boolean DEFAULT true)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdDokla) THEN
        PERFORM Odmitni(format('%s je vystaven, jeho částky nelze přepočítat.', Popis_Dokladu(IdDokla)));
    END IF;
    UPDATE TDOKLA SET
        CAST_CELK_DOKLA = (SELECT coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB), 0) FROM TDOKOB
                           WHERE ID_DOKLA_DOKOB = IdDokla),
        CAST_C_NM_DOKLA = CASE WHEN coalesce(VcetneNM, true)
            THEN (SELECT coalesce(sum(CASTKA_Z_NM_DOKOB + CASTKA_D_NM_DOKOB), 0) FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla)
            ELSE CAST_C_NM_DOKLA END
        WHERE ID_DOKLA = IdDokla;
END $$;

-- The date of taxable supply of a document not issued yet.
CREATE PROCEDURE Nastav_Dat_Plneni_Dokla(IdDokla bigint, DatPlneni timestamp)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdDokla) THEN
        PERFORM Odmitni(format('%s je vystaven, datum plnění nelze změnit.', Popis_Dokladu(IdDokla)));
    END IF;
    UPDATE TDOKLA SET DAT_PLNENI_DOKLA = DatPlneni WHERE ID_DOKLA = IdDokla;
END $$;

-- Cancels an issued document that is not posted: nothing of it is to be
-- paid any more, so its calendar rows go and its pairing row is settled.
CREATE PROCEDURE Stornuj_Dokla(IdDokla bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    SELECT VYSTAVEN_DOKLA, ZAUCTOVAN_DOKLA INTO d FROM TDOKLA WHERE ID_DOKLA = IdDokla FOR UPDATE;
    IF NOT d.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s nelze stornovat: není vystaven.', Popis_Dokladu(IdDokla)));
    END IF;
    IF d.ZAUCTOVAN_DOKLA THEN
        PERFORM Odmitni(format('%s nelze stornovat: je zaúčtován.', Popis_Dokladu(IdDokla)));
    END IF;
    IF EXISTS (SELECT 1 FROM TPLAKA WHERE ID_PARDO_PLAKA = IdDokla AND ID_PLAPR_PLAKA IS NOT NULL) THEN
        PERFORM Odmitni(format('%s nelze stornovat: jeho platba je v platebním příkazu.', Popis_Dokladu(IdDokla)));
    END IF;
    DELETE FROM TPLAKA WHERE ID_PARDO_PLAKA = IdDokla;
    UPDATE TPARDO SET CASTKA_AKT_PARDO = 0, CASTKA_A_NM_PARDO = 0, VYROVNAN_PARDO = true, UHRAZEN_PARDO = true
        WHERE ID_PARDO = IdDokla;
END $$;

-- A contact's receivables limits: of those past due and of all; empty, no
-- limit.
ALTER TABLE TSUBJC ADD COLUMN LIMIT_POHL_PO_SUBJC numeric(18, 2),
    ADD COLUMN LIMIT_POHL_SUBJC numeric(18, 2);

-- Whether the contact's receivables keep within its limit (false: over it):
-- the open home-currency amounts of its issued documents on the debit side,
-- past due before the user's day or all of them; for all of them also the
-- document asked about while it is not issued, with its rows' amounts. The
-- caller must be able to read the document.
CREATE FUNCTION Kontrola_limitu_pohl(IdKontakt bigint, IdDokla bigint, PoSplatnosti boolean)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    limita numeric;
    pohledavky numeric;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'R') THEN
        PERFORM Odmitni(format('Doklad %s neexistuje.', IdDokla));
    END IF;
    SELECT CASE WHEN PoSplatnosti THEN LIMIT_POHL_PO_SUBJC ELSE LIMIT_POHL_SUBJC END INTO limita
        FROM TSUBJC WHERE ID_SUBJC = IdKontakt;
    IF limita IS NULL THEN
        RETURN true;
    END IF;
    SELECT coalesce(sum(coalesce(p.CASTKA_A_NM_PARDO, p.CASTKA_P_NM_PARDO, 0)), 0) INTO pohledavky
        FROM TDOKLA d JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
        WHERE d.ID_ACTOR_DOKLA = IdKontakt AND d.VYSTAVEN_DOKLA AND d.STRANA_PAROV_DOKLA = 'M'
          AND NOT p.VYROVNAN_PARDO AND NOT o.DELETED_OBJCT AND NOT o.SABLONA_OBJCT
          AND (NOT PoSplatnosti OR p.DAT_SPLAT_PARDO::date < Curr_Lumra_Date());
    IF NOT PoSplatnosti THEN
        pohledavky := pohledavky + coalesce((
            SELECT sum(b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB) FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
            WHERE b.ID_DOKLA_DOKOB = IdDokla AND NOT d.VYSTAVEN_DOKLA AND d.STRANA_PAROV_DOKLA = 'M'), 0);
    END IF;
    RETURN pohledavky <= limita;
END $$;

-- The ledger's sums over an account prefix and a range of part periods of
-- one accounting period, for the whole organisation, one centre or one
-- division (the centres whose division it is). Druh "P" the opening
-- balance at the first period (per account and centre the closing of its
-- latest earlier row, else the opening of its first row in the range),
-- "M" the debit and "D" the credit turnover.
CREATE FUNCTION Dej_obraty_hlkni(Ucet text, Druh text, DucobOd bigint, DucobDo bigint, Stred text DEFAULT NULL,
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

-- The account inventory's rows: each account, and after an inventory
-- account the pairable documents whose balance is on it now (the printed
-- columns UCET_RADKU and NAZEV_RADKU tell the two apart).
CREATE OR REPLACE VIEW VTISK_INVENTURA_DOKLADY WITH (security_invoker = true) AS
WITH i AS (SELECT * FROM UKV_Tisk_Inventury())
SELECT i.UCET, i.NAZEV, i.TRIDA, i.ZUSTATEK, i.STAV, i.UCET AS UCET_RADKU, i.NAZEV AS NAZEV_RADKU,
       NULL::text AS DOKLAD, NULL::numeric AS ZUSTATEK_DOKLADU
FROM i
UNION ALL
SELECT i.UCET, NULL, i.TRIDA, NULL, i.STAV, '', concat('    ', d.CISLO_OBJCT, ' ', d.PARTNER), d.CISLO_OBJCT::text,
       d.ZBYVA_NM
FROM i
JOIN TUROZA a ON a.UCET_UROZA = i.UCET AND a.INVENT_UROZA
 AND a.IDI_UCOBD_UROZA = nullif(_lumra_sys.session_variable('prnucobd'), '')::integer
JOIN VTISK_PAR_DOKL d ON d.UCET = i.UCET
ORDER BY 1, 8 NULLS FIRST;

-- The chart of accounts of the period PrnUcobd for its print: each
-- synthetic account with its kind, then its analytic accounts and what
-- marks them.
CREATE OR REPLACE VIEW VTISK_UCT_ROZVRH WITH (security_invoker = true) AS
SELECT s.UCET_UROZS::text AS SYNT, s.NAZEV_UROZS::text AS NAZEV_SYNT,
       CASE s.TYP_RV_UROZS WHEN 'R' THEN 'rozvahový' WHEN 'V' THEN 'výsledkový' ELSE 'podrozvahový' END AS TYP,
       coalesce(a.UCET_UROZA, '')::text AS UCET, coalesce(a.NAZEV_UROZA, '')::text AS NAZEV,
       concat_ws(', ', CASE WHEN a.INVENT_UROZA THEN 'inventarizační' END,
                 CASE WHEN a.KOREKCE_UROZA THEN 'korekce' END,
                 CASE WHEN s.TYP_RV_UROZS = 'V' AND NOT a.DZPR_UROZA THEN 'daňově neuznatelný' END) AS VLASTNOSTI,
       o.NAZEV_UCOBD::text AS OBDOBI
FROM TUROZS s
JOIN TUCOBD o ON o.IDI_UCOBD = s.IDI_UCOBD_UROZS
LEFT JOIN TUROZA a ON a.IDI_UCOBD_UROZA = s.IDI_UCOBD_UROZS AND a.UCET_UROZS_UROZA = s.UCET_UROZS
WHERE s.IDI_UCOBD_UROZS = nullif(_lumra_sys.session_variable('prnucobd'), '')::integer
ORDER BY s.UCET_UROZS, a.UCET_UROZA;

-- The number series of the period PrnUcobd: the class each numbers, the
-- last number given and the one that comes next.
CREATE OR REPLACE VIEW VTISK_CIS_RADY WITH (security_invoker = true) AS
SELECT r.KOD_CRADY::text AS KOD, coalesce(r.NAZEV_CRADY, '')::text AS NAZEV, r.TRIDA_CRADY::text AS TRIDA,
       coalesce(t.NAZEV_OBJCT, r.TRIDA_CRADY)::text AS NAZEV_TRIDY, r.POSLEDNI_CRADY AS POSLEDNI,
       CISLO_Z_RADY(r.KOD_CRADY, r.UCOBD_CRADY, r.POSLEDNI_CRADY + 1) AS DALSI,
       o.NAZEV_UCOBD::text AS OBDOBI
FROM TCRADY r
JOIN TUCOBD o ON o.IDI_UCOBD = r.UCOBD_CRADY
LEFT JOIN TSMTRI c ON c.KOD_TRIDY_SMTRI = r.TRIDA_CRADY
LEFT JOIN TOBJCT t ON t.ID_OBJCT = c.ID_SMTRI
WHERE r.UCOBD_CRADY = nullif(_lumra_sys.session_variable('prnucobd'), '')::integer
ORDER BY r.TRIDA_CRADY, r.KOD_CRADY;

-- The firm's result by cost centre in the period PrnUcobd (the working
-- date's when none is set): the costs (class 5) and revenues (class 6) of
-- the ledger, the entries without a centre apart.
CREATE OR REPLACE VIEW VTISK_VYSLEDKY_STRED WITH (security_invoker = true) AS
SELECT h.STRED_HLKNI::text AS STRED,
       coalesce(nullif(s.NAZEV_STRED, ''), nullif(h.STRED_HLKNI, ''), 'Bez střediska')::text AS NAZEV,
       sum(CASE WHEN left(h.UCET_HLKNI, 1) = '5' THEN h.OBRAT_MD_HLKNI - h.OBRAT_DAL_HLKNI ELSE 0 END) AS NAKLADY,
       sum(CASE WHEN left(h.UCET_HLKNI, 1) = '6' THEN h.OBRAT_DAL_HLKNI - h.OBRAT_MD_HLKNI ELSE 0 END) AS VYNOSY,
       sum(h.OBRAT_DAL_HLKNI - h.OBRAT_MD_HLKNI) AS VYSLEDEK,
       o.NAZEV_UCOBD::text AS OBDOBI
FROM (SELECT coalesce(nullif(_lumra_sys.session_variable('prnucobd'), '')::integer,
                      Dej_IDI_Akt_UcObd(Curr_Lumra_Date())) AS obd) p
JOIN TUCOBD o ON o.IDI_UCOBD = p.obd
JOIN TDUCOB d ON d.IDI_UCOBD_DUCOB = p.obd
JOIN THLKNI h ON h.IDI_DUCOB_HLKNI = d.IDI_DUCOB AND left(h.UCET_HLKNI, 1) IN ('5', '6')
LEFT JOIN TSTRED s ON s.IDS_STRED = h.STRED_HLKNI
GROUP BY h.STRED_HLKNI, s.NAZEV_STRED, o.NAZEV_UCOBD
ORDER BY h.STRED_HLKNI;

-- Rebuilds the main ledger of an accounting period (of the accounts that
-- begin with Ucet; all when empty) from the journal: one row per account,
-- centre and part period with entries, each opening the sum of the
-- earlier periods' turnovers. Account administrators only.
CREATE PROCEDURE UKV_PREPOCET_UCTU(Obdobi bigint, Ucet text DEFAULT '')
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
