-- Štítky prohlížeče zásilky z jednoho čtení vazeb zásilky, které uživatel
-- vidí (Ctene_Vazby_Zasilky): práva se ptají jednou u zásilky a jednou u
-- druhé strany každé vazby, a jen kde vazby jsou; pravidlo čtení vazeb se
-- v každém dotazu ptalo znovu na práva obou stran každé vazby (u běžného
-- uživatele kolem dvou milisekund při otevření zásilky s pěti vazbami).
-- Tytéž odpovědi.

-- The relations of a mail that the logged-in user sees, each from the
-- mail's side (StranaA: the mail is side A) with its type, validity and the
-- other side's ID, class (the relation's column) and name: as the
-- relations' read policy shows them, those of a mail he may read whose
-- other side he may read too. The rights are asked once for the mail and
-- once for each relation's other side, and only where there are relations
-- (a top administrator reads every object): the policy asked the user's
-- rights again in every statement for both sides of each relation, about
-- two milliseconds of each opening of a mail with five relations. The
-- names are subqueries of the kept plan: where nearly every relation leads
-- to one holder (a firm's InBox notices to its few users), the plan took a
-- join for a read of the whole object table.
CREATE OR REPLACE FUNCTION Ctene_Vazby_Zasilky(IdEmail bigint)
RETURNS TABLE (Vazba bigint, StranaA boolean, Typ integer, DoKdy timestamp, Druhy bigint, TridaDruheho text,
               NazevDruheho text)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan
    SET enable_seqscan = off AS $$
BEGIN
    RETURN QUERY
        SELECT v.ID_VAZBY, v.Strana_A, v.ID_ROLES_VAZBY, v.DT_VALID_VAZBY, v.ID_DRUHE, v.TRIDA_DRUHE::text,
               (SELECT o.NAZEV_OBJCT FROM TOBJCT o WHERE o.ID_OBJCT = v.ID_DRUHE)::text
        FROM (SELECT ID_VAZBY, true AS Strana_A, ID_ROLES_VAZBY, DT_VALID_VAZBY, ID_B_VAZBY AS ID_DRUHE,
                     TRIDA_B_VAZBY AS TRIDA_DRUHE
              FROM TVAZBY WHERE ID_A_VAZBY = IdEmail
              UNION ALL
              SELECT ID_VAZBY, false, ID_ROLES_VAZBY, DT_VALID_VAZBY, ID_A_VAZBY, TRIDA_A_VAZBY
              FROM TVAZBY WHERE ID_B_VAZBY = IdEmail) v
        WHERE (SELECT Je_Top_Admin())
           OR ((SELECT Pravo_Objct_Uziv(IdEmail, 'R')) AND Pravo_Objct_Uziv(v.ID_DRUHE, 'R'));
END $$;

-- What the mail viewer shows beside the mail's row, asked once a load:
-- whether tasks (relation 172) and calendar entries (182) lead to the
-- mail, the relation whose validity it edits (as Dej_IdVazby_Set_Platnost
-- chooses it: the viewer's link IdVazby when it joins the mail with a
-- contact, else the oldest such relation) with its date, type and contact,
-- whether the mail went to the catch-all recipient (15), whether a read
-- receipt is due, the replies' count, and what keeps the mail from the
-- nightly clean-up: fixed by a valid relation other than the folders,
-- replies and senders; else the latest sent or received relation to a
-- contact (none: MaExpiraci false) and whether valid Inbox notices still
-- hold it; and whether the firm asks to name an unknown sender of a
-- received mail at its close (OBKOEM/NUTIT_UPRESNENI "TRUE" or "ANO"). What
-- comes from the relations comes from one read of those the user sees
-- (Ctene_Vazby_Zasilky), taken row by row: one statement over that read
-- with the answers' subqueries cost its executor's start at every load,
-- most mails having few relations. The plans are kept for the session by
-- a setting of its own, as the viewer's session plans its statements for
-- their values, which planned these at every load.
CREATE OR REPLACE PROCEDURE Dej_Stitky_Zasilky(IdEmail bigint, IdVazby bigint, INOUT Ukoly boolean DEFAULT NULL,
    INOUT Kalendar boolean DEFAULT NULL, INOUT VazbaPlatnosti bigint DEFAULT NULL,
    INOUT Platnost timestamp DEFAULT NULL, INOUT TypVazby text DEFAULT NULL, INOUT Kontakt text DEFAULT NULL,
    INOUT PrijemceNeurcen boolean DEFAULT NULL, INOUT Potvrzeni boolean DEFAULT NULL,
    INOUT Odpovedi integer DEFAULT NULL, INOUT Fixovano boolean DEFAULT NULL, INOUT MaExpiraci boolean DEFAULT NULL,
    INOUT Expirace timestamp DEFAULT NULL, INOUT Drzitel text DEFAULT NULL, INOUT JenAviza boolean DEFAULT NULL,
    INOUT NutitUpresneni boolean DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    v record;
    typ integer;
BEGIN
    Ukoly := false;
    Kalendar := false;
    PrijemceNeurcen := false;
    Fixovano := false;
    JenAviza := false;
    VazbaPlatnosti := 0;
    Platnost := NULL;
    TypVazby := NULL;
    Kontakt := NULL;
    MaExpiraci := false;
    Expirace := NULL;
    Drzitel := NULL;
    -- In the order of the relations' IDs: the oldest comes first.
    FOR v IN SELECT * FROM Ctene_Vazby_Zasilky(IdEmail) ORDER BY Vazba LOOP
        Ukoly := Ukoly OR (NOT v.StranaA AND v.Typ = 172);
        Kalendar := Kalendar OR (NOT v.StranaA AND v.Typ = 182);
        PrijemceNeurcen := PrijemceNeurcen OR (v.StranaA AND v.Typ = 15);
        Fixovano := Fixovano OR coalesce(v.DoKdy > current_timestamp AND v.Typ NOT IN (171, 174, 4, 5, 6), false);
        JenAviza := JenAviza OR coalesce(v.Typ = 171 AND v.DoKdy > current_timestamp, false);
        CONTINUE WHEN v.TridaDruheho NOT LIKE 'OBSU%';
        IF VazbaPlatnosti = 0 OR v.Vazba = IdVazby THEN
            VazbaPlatnosti := v.Vazba;
            typ := v.Typ;
            Platnost := v.DoKdy;
            Kontakt := v.NazevDruheho;
        END IF;
        -- The latest sent or received relation, one without a date the
        -- latest of all.
        IF v.StranaA AND v.Typ IN (4, 5)
           AND (NOT MaExpiraci OR (Expirace IS NOT NULL AND (v.DoKdy IS NULL OR v.DoKdy > Expirace))) THEN
            MaExpiraci := true;
            Expirace := v.DoKdy;
            Drzitel := v.NazevDruheho;
        END IF;
    END LOOP;
    IF VazbaPlatnosti <> 0 THEN
        TypVazby := coalesce((SELECT NAZEV_ROLES FROM TROLES WHERE ID_ROLES = typ), '');
    END IF;
    Potvrzeni := Vybudit_Potvrzeni(IdEmail);
    Odpovedi := Dej_pocet_odpovedi_email(IdEmail);
    NutitUpresneni := coalesce(upper(btrim((SELECT HODNOTA_GLINF FROM TGLINF
                                            WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'NUTIT_UPRESNENI'),
                                           E' \t\n\r\f\v')) IN ('TRUE', 'ANO'), false);
END $$;
