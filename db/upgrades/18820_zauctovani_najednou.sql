-- Zaúčtování dokladu rychleji: kontroly předkontací jedním dotazem, zápisy
-- deníku plánované v plánu procedury, popis dokladu v PL/pgSQL.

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
