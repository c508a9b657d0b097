-- What the mail viewer and its activities ask of the server: the sender of
-- a received mail assigned to a contact, read receipts dealt with once per
-- user, a spam rule made from a mail, the internet image dropped, a queued
-- mail declared sent, and notices to a distribution list's members.

-- The number of addresses of the given types (letters, e.g. "EF") that a
-- contact has, its own and those of its connections.
CREATE FUNCTION Dej_Pocet_ElAdr(IdKontakt bigint, Typy text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM TELADR e
    WHERE strpos(upper(coalesce(Typy, '')), e.TYP_ELADR) > 0
      AND (e.ID_SUBJC_ELADR = IdKontakt
           OR e.ID_VAZBY_ELADR IN (SELECT ID_VAZBY FROM TVAZBY WHERE IdKontakt IN (ID_A_VAZBY, ID_B_VAZBY)))
$$;

-- The received mail IdEmail (empty: no mail, the address alone was
-- assigned) now comes from the address IdEladr: the mail keeps the
-- address, counts as having one sender, and gets the sender relations
-- (type 4) to the address's person and organisation.
CREATE PROCEDURE Upresni_odesilatele(IdEmail text, IdEladr bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    mail bigint := Str2BigInt(nullif(btrim(IdEmail), ''));
    osoba bigint;
    organ bigint;
    kontakt bigint;
BEGIN
    IF mail IS NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = mail AND SOURCE_EMAIL IN ('I', 'F'))
       OR NOT Pravo_Objct_Uziv(mail, 'R') THEN
        PERFORM Odmitni(format('Přijatá zásilka %s neexistuje.', mail));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TELADR WHERE ID_ELADR = IdEladr) THEN
        PERFORM Odmitni(format('Elektronická adresa %s neexistuje.', IdEladr));
    END IF;
    CALL Dej_IdOsoOrg_from_IdEladr(IdEladr, osoba, organ);
    UPDATE TEMAIL SET ID_ELADR_ODES_EMAIL = IdEladr, POC_ADR_ODES_EMAIL = '1' WHERE ID_EMAIL = mail;
    FOREACH kontakt IN ARRAY ARRAY[osoba, organ] LOOP
        CONTINUE WHEN kontakt IS NULL OR EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 4
                                                 AND ID_A_VAZBY = mail AND ID_B_VAZBY = kontakt);
        INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                            ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
            SELECT DEJ_CIS_ID(), 4, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv()
            FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = mail AND b.ID_OBJCT = kontakt;
    END LOOP;
END $$;

-- The single row of the no-name person with a sender's address goes to
-- the contact IdSubjc or to the person's connection IdVazby (the other
-- one null) that the user assigned the address to; its note is the
-- cleaned address's. Whoever may change that contact or connection may
-- take the row, which nobody else may write.
CREATE PROCEDURE Prevezmi_ElAdr_NoName(IdEladr bigint, IdSubjc bigint, IdVazby bigint, Poznamka text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    strana_a bigint;
    strana_b bigint;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TELADR WHERE ID_ELADR = IdEladr
                   AND ID_SUBJC_ELADR = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA'))) THEN
        PERFORM Odmitni(format('Elektronická adresa %s nepatří neznámé osobě.', IdEladr));
    END IF;
    IF IdVazby IS NOT NULL THEN
        SELECT ID_A_VAZBY, ID_B_VAZBY INTO strana_a, strana_b FROM TVAZBY WHERE ID_VAZBY = IdVazby;
        IF strana_a IS NULL OR NOT Smi_Menit_Vazbu(strana_a, strana_b) THEN
            PERFORM Odmitni(format('Nemáte právo měnit spojení %s.', IdVazby));
        END IF;
    ELSIF IdSubjc IS NULL OR NOT Pravo_Objct_Uziv(IdSubjc, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit kontakt %s.', IdSubjc));
    END IF;
    UPDATE TELADR SET ID_SUBJC_ELADR = CASE WHEN IdVazby IS NULL THEN IdSubjc END, ID_VAZBY_ELADR = IdVazby,
                      POZNAMKA_ELADR = Poznamka
        WHERE ID_ELADR = IdEladr;
    CALL Uprav_Poradi_Eladr(CASE WHEN IdVazby IS NULL THEN IdSubjc END, IdVazby, 'EMTF');
END $$;

-- The received mails from the address of IdEladr that no contact was
-- linked to get the same sender. Answers how many.
CREATE FUNCTION Upresni_odesilatele_dalsich(IdEladr bigint) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    mail bigint;
    pocet integer := 0;
BEGIN
    FOR mail IN SELECT m.ID_EMAIL FROM TEMAIL m JOIN TELADR e ON e.ID_ELADR = m.ID_ELADR_ODES_EMAIL
            WHERE e.ADR_ELADR = (SELECT ADR_ELADR FROM TELADR WHERE ID_ELADR = IdEladr)
              AND m.POC_ADR_ODES_EMAIL = '0' AND Pravo_Objct_Uziv(m.ID_EMAIL, 'R')
            ORDER BY m.ID_EMAIL LOOP
        CALL Upresni_odesilatele(mail::text, IdEladr);
        pocet := pocet + 1;
    END LOOP;
    RETURN pocet;
END $$;

-- The users who dealt with a mail's request for a read receipt (sent one
-- or declined): each is asked once.
CREATE TABLE TEMPOT (
    ID_EMAIL_EMPOT bigint NOT NULL REFERENCES TEMAIL ON DELETE CASCADE,
    ID_UZIVA_EMPOT bigint NOT NULL,
    TS_EMPOT timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT PK_EMPOT PRIMARY KEY (ID_EMAIL_EMPOT, ID_UZIVA_EMPOT)
);
ALTER TABLE TEMPOT ENABLE ROW LEVEL SECURITY;
CREATE POLICY vlastni ON TEMPOT FOR ALL USING (ID_UZIVA_EMPOT = Dej_Id_Uziv())
    WITH CHECK (ID_UZIVA_EMPOT = Dej_Id_Uziv());

-- A read receipt is due: the mail, which the user may read, asks for one,
-- is not a draft, was not written by this user, and the user has not dealt
-- with it yet. Read as the owner, the read right asked only of a mail that
-- asks: the row policies of the mail's tables asked the user's rights in
-- each of its statements at every load of the mail viewer.
CREATE FUNCTION Vybudit_Potvrzeni(IdEmail bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN coalesce((SELECT m.INFO_OPEN_EMAIL > 0 AND NOT m.DRAFT_EMAIL
                         AND (m.SOURCE_EMAIL IN ('I', 'F') OR o.ID_AUTOR_OBJCT IS DISTINCT FROM Dej_Id_Uziv())
                     FROM TEMAIL m JOIN TOBJCT o ON o.ID_OBJCT = m.ID_EMAIL
                     WHERE m.ID_EMAIL = IdEmail), false)
       AND NOT EXISTS (SELECT 1 FROM TEMPOT WHERE ID_EMAIL_EMPOT = IdEmail AND ID_UZIVA_EMPOT = Dej_Id_Uziv())
       AND coalesce(Pravo_Objct_Uziv(IdEmail, 'R'), false);
END $$;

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
CREATE FUNCTION Ctene_Vazby_Zasilky(IdEmail bigint)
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
CREATE PROCEDURE Dej_Stitky_Zasilky(IdEmail bigint, IdVazby bigint, INOUT Ukoly boolean DEFAULT NULL,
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

-- The labels above, the mail's properties (Dej_Vlastnosti_Emailu over the
-- role the viewer's query gives) and its addressee rows (Dej_Radky_Adresatu)
-- in one call: the viewer's load asks them at once instead of one after
-- the other.
CREATE PROCEDURE Dej_Stitky_Vlastnosti_Zasilky(IdEmail bigint, IdVazby bigint, Role integer,
    INOUT Ukoly boolean DEFAULT NULL, INOUT Kalendar boolean DEFAULT NULL, INOUT VazbaPlatnosti bigint DEFAULT NULL,
    INOUT Platnost timestamp DEFAULT NULL, INOUT TypVazby text DEFAULT NULL, INOUT Kontakt text DEFAULT NULL,
    INOUT PrijemceNeurcen boolean DEFAULT NULL, INOUT Potvrzeni boolean DEFAULT NULL,
    INOUT Odpovedi integer DEFAULT NULL, INOUT Fixovano boolean DEFAULT NULL, INOUT MaExpiraci boolean DEFAULT NULL,
    INOUT Expirace timestamp DEFAULT NULL, INOUT Drzitel text DEFAULT NULL, INOUT JenAviza boolean DEFAULT NULL,
    INOUT NutitUpresneni boolean DEFAULT NULL, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL,
    INOUT IdVazbyEmailu bigint DEFAULT NULL, INOUT IdB bigint DEFAULT NULL, INOUT Zacatek text DEFAULT NULL,
    INOUT Konec text DEFAULT NULL, INOUT Adresati text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    CALL Dej_Stitky_Zasilky(IdEmail, IdVazby, Ukoly, Kalendar, VazbaPlatnosti, Platnost, TypVazby, Kontakt,
        PrijemceNeurcen, Potvrzeni, Odpovedi, Fixovano, MaExpiraci, Expirace, Drzitel, JenAviza, NutitUpresneni);
    CALL Dej_Vlastnosti_Emailu(IdEmail, Role, SmiPredat, SmiOdeslat, SmiOdpovedet, SmiZnovuOdesl, IdDistrList,
        IdVazbyEmailu, IdB, Zacatek, Konec);
    Adresati := Dej_Radky_Adresatu(IdEmail);
END $$;

CREATE PROCEDURE Nastav_potvrzeni_prijmu(IdEmail bigint)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO TEMPOT (ID_EMAIL_EMPOT, ID_UZIVA_EMPOT) VALUES (IdEmail, Dej_Id_Uziv())
        ON CONFLICT (ID_EMAIL_EMPOT, ID_UZIVA_EMPOT) DO NOTHING;
END $$;

-- The user gave the read receipt of a mail he may read: his addressee rows
-- (his own addresses and those of his place in a firm, not a distribution
-- list's, which others share) get the moment, for the sender's overview.
-- Nothing else of the mail changes, so no write right is asked.
CREATE PROCEDURE Zaznamenej_precteni(IdEmail bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdEmail, 'R') THEN
        RAISE EXCEPTION 'Zásilku % nelze číst.', IdEmail;
    END IF;
    UPDATE TVAOZX x SET TS_PRECTENO_VAOZX = localtimestamp(0)
        WHERE x.ID_EMAIL_VAOZX = IdEmail AND x.TS_PRECTENO_VAOZX IS NULL
          AND EXISTS (SELECT 1 FROM TELADR a
                      WHERE (a.ID_SUBJC_ELADR = Dej_Id_Uziv()
                             OR a.ID_VAZBY_ELADR IN (SELECT v.ID_VAZBY FROM TVAZBY v WHERE v.ID_A_VAZBY = Dej_Id_Uziv()
                                                         AND v.ID_ROLES_VAZBY IN (140, 141, 213)))
                        AND (a.ID_ELADR = x.ID_ELADR_VAOZX OR lower(a.ADR_ELADR) = lower(x.ADRESA_VAOZX)));
END $$;

-- A notice for every user who is a member (relation type 181) of the
-- distribution list. Answers how many were given.
CREATE FUNCTION Create_avizo_DL(IdDistList bigint, IdObjektu bigint, TypAviza text DEFAULT 'INF',
    TextVazby text DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    clen bigint;
    pocet integer := 0;
BEGIN
    FOR clen IN SELECT DISTINCT v.ID_B_VAZBY FROM TVAZBY v
            WHERE v.ID_ROLES_VAZBY = 181 AND v.ID_A_VAZBY = IdDistList AND starts_with(v.TRIDA_B_VAZBY, 'OBSUOSUZ')
            ORDER BY v.ID_B_VAZBY LOOP
        PERFORM Create_Avizo(clen, IdObjektu, NULL, TypAviza, NULL, NULL, NULL, TextVazby);
        pocet := pocet + 1;
    END LOOP;
    RETURN pocet;
END $$;

-- A rejection rule made by a user from a mail: "OR" rejects the sender
-- address Hodnota, "OK" every sender address ending with it (a domain with
-- its "@"). 1 created (approved when a mail administrator made it, else
-- waiting for one), 2 there but inactive, 3 there and active, 0 refused:
-- a malformed value, or the address or domain of a registered contact or
-- of the own firm, whose mail no rule may reject.
CREATE FUNCTION Create_Antispam_Rules(Druh text, Hodnota text) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    typ text := upper(btrim(coalesce(Druh, '')));
    h text := lower(btrim(coalesce(Hodnota, '')));
    domena text;
    aktivni boolean;
    noname bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA'));
BEGIN
    IF Dej_Id_Uziv() IS NULL THEN
        RETURN 0;
    END IF;
    IF typ = 'OR' AND h ~ '^[^@\s]+@[^@\s]+$' THEN
        domena := substr(h, strpos(h, '@') + 1);
        IF EXISTS (SELECT 1 FROM TELADR WHERE lower(ADR_ELADR) = h AND TYP_ELADR = 'E'
                   AND ID_SUBJC_ELADR IS DISTINCT FROM noname) THEN
            RETURN 0;
        END IF;
    ELSIF typ = 'OK' AND h ~ '^@[^@\s]+$' THEN
        domena := substr(h, 2);
    ELSE
        RETURN 0;
    END IF;
    IF EXISTS (SELECT 1 FROM TSUBJC WHERE lower(btrim(DOMENA_SUBJC)) = domena) THEN
        RETURN 0;
    END IF;
    SELECT AKTIVNI_FSPAM INTO aktivni FROM TFSPAM WHERE TYPE_FSPAM = typ AND lower(VALUE_FSPAM) = h
        ORDER BY AKTIVNI_FSPAM DESC LIMIT 1;
    IF FOUND THEN
        RETURN CASE WHEN aktivni THEN 3 ELSE 2 END;
    END IF;
    INSERT INTO TFSPAM (ORDER_FSPAM, TYPE_FSPAM, VALUE_FSPAM)
        VALUES (coalesce((SELECT max(ORDER_FSPAM) FROM TFSPAM), 0) + 1, typ, h);
    RETURN 1;
END $$;

-- Drops a received or sent mail's internet image (the attachments go with
-- it); its text and relations stay. The flag 0x800000 tells it happened.
CREATE PROCEDURE Delete_data_email(IdEmail bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdEmail, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit zásilku %s.', IdEmail));
    END IF;
    UPDATE TEMAIL SET DATA_EMAIL = NULL, FLAGS_EMAIL = FLAGS_EMAIL | 8388608
        WHERE ID_EMAIL = IdEmail AND NOT DRAFT_EMAIL;
    IF NOT FOUND THEN
        PERFORM Odmitni('U konceptu nelze přílohy z těla zásilky odstranit.');
    END IF;
END $$;

-- The top administrator declares a mail of the sending queue sent (it
-- left by another way): it leaves the queue and is not sent again.
CREATE PROCEDURE Email_prohlas_odeslany(IdEmail bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Je_Top_Admin() THEN
        PERFORM Odmitni('Prohlásit zásilku za odeslanou smí jen hlavní administrátor.');
    END IF;
    UPDATE TEMAIL SET STAV_EMAIL = 0, DRAFT_EMAIL = false, DAT_ODESL_EMAIL = coalesce(DAT_ODESL_EMAIL, localtimestamp(0))
        WHERE ID_EMAIL = IdEmail AND STAV_EMAIL > 0 AND STAV_EMAIL < 100;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilka %s nečeká ve frontě k odeslání.', IdEmail));
    END IF;
END $$;
