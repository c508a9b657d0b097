-- What the outgoing message and the mail settings ask of the server: the
-- sender's full address, the number of the object a mail is about, the
-- code page of an object's language, and the mail settings kept for the
-- mail administrators (the mailbox and SMTP passwords no one else reads
-- but the mail programs' login).

-- Mail administrators: top administrators and users with the mail
-- administrator's flag. PL/pgSQL keeps its plan for the session: the
-- settings' read policy and the mail routines ask it at every call.
CREATE FUNCTION Je_Admin_Posty() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Je_Top_Admin() OR coalesce((SELECT MAIL_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false);
END $$;

-- The settings rows that hold mail passwords: POP3_IP_ADDR's long value
-- lists the further mailboxes with theirs.
CREATE FUNCTION Je_Heslo_Posty(Sekce text, Promenna text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT Sekce = 'OBKOEM' AND Promenna IN ('POP3_BASKET_PASSW', 'SMTP_PASSW', 'POP3_IP_ADDR')
$$;

-- The login of the mail programs, which collect the mailboxes.
CREATE FUNCTION Je_Postovni_Program() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT upper(session_user) = 'LUMRAMAILER'
$$;

DROP POLICY IF EXISTS cti ON TGLINF;
CREATE POLICY cti ON TGLINF FOR SELECT
    USING (NOT Je_Heslo_Posty(SEKCE_GLINF, PROMENNA_GLINF) OR Je_Admin_Posty() OR Je_Vyvojar()
           OR Je_Postovni_Program());
-- Mail administrators keep the mail system's settings.
CREATE POLICY spravuj_postu ON TGLINF FOR ALL
    USING (SEKCE_GLINF = 'OBKOEM' AND Je_Admin_Posty()) WITH CHECK (SEKCE_GLINF = 'OBKOEM' AND Je_Admin_Posty());

-- The code page of the object's language (1250 for Czech and Slovak, and
-- for an object without one; 1251 for Cyrillic, 1252 for other Latin ones).
-- In PL/pgSQL, which keeps its plan: the object's read policy made an SQL
-- function's body dear to plan at every call.
CREATE FUNCTION Dej_CP_for_OBJCT(IdObjct bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN CASE upper(coalesce((SELECT LANG_LANGS_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), ''))
        WHEN '' THEN '1250' WHEN 'CSY' THEN '1250' WHEN 'SKY' THEN '1250' WHEN 'PLK' THEN '1250'
        WHEN 'HUN' THEN '1250' WHEN 'RUS' THEN '1251' WHEN 'UKR' THEN '1251' WHEN 'BGR' THEN '1251'
        ELSE '1252' END;
END $$;

-- The sender's address with the display name of the setting
-- PREFIX_POPISU_ELADR ("%u" the user's name), quoted; the bare address
-- when there is no name.
CREATE FUNCTION Generuj_ElAdr_Plnou(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    adresa text;
    jmeno text;
BEGIN
    SELECT btrim(ADR_ODES_EMAIL) INTO adresa FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF coalesce(adresa, '') = '' THEN
        RETURN NULL;
    END IF;
    jmeno := btrim(replace(coalesce(GLINF_GetString('OBKOEM', 'PREFIX_POPISU_ELADR'), ''), '%u',
        coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = Dej_Id_Uziv()), '')));
    -- Quotes and line breaks would end the quoted name.
    jmeno := btrim(translate(jmeno, E'"\\\r\n', ''));
    IF jmeno = '' THEN
        RETURN adresa;
    END IF;
    RETURN '"' || jmeno || '" <' || adresa || '>';
END $$;

-- The number of the object the mail is about: the first numbered object
-- related to the mail other than a mail, its sender or its addressees. In
-- PL/pgSQL, which keeps its plan (the two tables' read policies made it
-- dear to plan at every call).
CREATE FUNCTION Dej_Cis_Obj_Souvisi(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce((SELECT o.CISLO_OBJCT FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY
        WHERE v.ID_B_VAZBY = IdEmail AND v.ID_ROLES_VAZBY NOT IN (4, 173, 174) AND o.TRIDA_OBJCT <> 'OBKOEM'
          AND coalesce(o.CISLO_OBJCT, '') <> ''
        ORDER BY v.ID_VAZBY LIMIT 1), '');
END $$;

-- What a built message's headers take from the server, in one call with
-- its plans kept for the session: the full sender address, the related
-- object's number, the Message-ID of the mail answered (the first relation
-- of the role given), the sender's clean address and the code page of the
-- mail's language. Read under the caller's rights.
CREATE PROCEDURE Email_Udaje_Hlavicky(IdEmail bigint, Role integer, Adresa text, INOUT Plna text DEFAULT NULL,
    INOUT Souvisi text DEFAULT NULL, INOUT Rfc text DEFAULT NULL, INOUT Cista text DEFAULT NULL,
    INOUT Stranka text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    Plna := Generuj_ElAdr_Plnou(IdEmail);
    Souvisi := Dej_Cis_Obj_Souvisi(IdEmail);
    Rfc := (SELECT RFC_ID_MSG_EMAIL FROM TEMAIL WHERE ID_EMAIL = (SELECT ID_A_VAZBY FROM TVAZBY
        WHERE ID_B_VAZBY = IdEmail AND ID_ROLES_VAZBY = Role ORDER BY ID_VAZBY LIMIT 1));
    Cista := Dej_Eladr_Cistou('E', Adresa);
    Stranka := Dej_CP_for_OBJCT(IdEmail);
END $$;

-- The size in bytes of the mails a user owns: the live ones (not deleted)
-- or all. Mail administrators ask for anyone, others for themselves only.
CREATE FUNCTION Dej_Objem_Zasilek(IdUziv bigint, JenZive boolean) RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN IdUziv = Dej_Id_Uziv() OR Je_Admin_Posty() THEN
        (SELECT coalesce(sum(coalesce(o.SIZE_OBJCT, octet_length(e.DATA_EMAIL), 0)), 0)::bigint
            FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL
            WHERE o.ID_OWNUSR_OBJCT = IdUziv AND (NOT JenZive OR NOT o.DELETED_OBJCT)) END
$$;

-- The attachments of support mails, kept until the mail is built: a
-- support mail's label names one as "system id:code". The row goes once the
-- built mail is stored. A user reads and removes the rows he put there; mail
-- administrators (the send program) all of them.
CREATE TABLE TWCLOB (
    LUMRASID_WCLOB bigint NOT NULL,
    KOD_WCLOB varchar(64) NOT NULL,
    BLOB_WCLOB bytea,
    ID_AUTOR_WCLOB bigint DEFAULT Dej_Id_Uziv(),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (LUMRASID_WCLOB, KOD_WCLOB)
);
ALTER TABLE TWCLOB ENABLE ROW LEVEL SECURITY;
CREATE POLICY vlastni ON TWCLOB FOR ALL USING (ID_AUTOR_WCLOB = Dej_Id_Uziv() OR Je_Admin_Posty())
    WITH CHECK (ID_AUTOR_WCLOB = Dej_Id_Uziv() OR Je_Admin_Posty());

-- The relation of a mail with a contact whose validity the mail viewer
-- edits: the viewer's own link when it joins the mail with a contact, else
-- the mail's oldest relation with a contact; 0 when there is none. Its
-- plans are made once a session (generic, whatever the caller's setting),
-- each side probing its own index without a table scan: where nearly every
-- relation names one user on its side B (his notices), a generic plan
-- would read the whole table for that side, and choosing plans for each
-- mail instead planned both statements at every viewer load.
CREATE FUNCTION Dej_IdVazby_Set_Platnost(IdEmail bigint, IdVazby bigint) RETURNS bigint
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan
    SET enable_seqscan = off AS $$
DECLARE
    id bigint;
BEGIN
    SELECT ID_VAZBY INTO id FROM TVAZBY
    WHERE ID_VAZBY = IdVazby
      AND ((ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%')
           OR (ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%'));
    IF id IS NULL THEN
        SELECT min(ID_VAZBY) INTO id FROM (
            SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%'
            UNION ALL SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%') v;
    END IF;
    RETURN coalesce(id, 0);
END
$$;

-- The firm's mail volumes. A mail's size is its object's, else that of its
-- stored message. TDLIST.EML_OBJEM_CELK_DLIST: the size of the live mails
-- a distribution list's mailbox holds, as last recomputed.
ALTER TABLE TDLIST ADD COLUMN EML_OBJEM_CELK_DLIST bigint;

-- The mails of a mailbox (IdDrzitele; NULL: the whole firm's) made since
-- Od (NULL: all): the count and size of the live ones and of all (those in
-- the bin too), the share of the live volume that their largest twentieth
-- takes, and the largest live one. Another's mailbox is counted only for
-- mail administrators and those who may read its holder.
CREATE PROCEDURE Dej_objem_zasilek(IdDrzitele bigint, Od timestamp,
    OUT PocetPlatnych bigint, OUT ObjemPlatnych bigint, OUT PocetVsech bigint, OUT ObjemVsech bigint,
    OUT ProcPodilTop5 numeric(14, 2), OUT IdMaxZasilky bigint, OUT ObjemMaxZasilky bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    objem_top5 bigint;
BEGIN
    IF IdDrzitele IS NOT NULL AND IdDrzitele IS DISTINCT FROM Dej_Id_Uziv() AND NOT Je_Admin_Posty()
       AND NOT Pravo_Objct_Uziv(IdDrzitele, 'R') THEN
        PERFORM Odmitni(format('Objem zásilek schránky %s zjistí jen ten, kdo smí číst jejího držitele.', IdDrzitele));
    END IF;
    WITH drzene AS (
        SELECT v.ID_A_VAZBY AS id FROM TVAZBY v
        WHERE IdDrzitele IS NOT NULL AND v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_B_VAZBY = IdDrzitele
          AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
        UNION
        SELECT v.ID_B_VAZBY FROM TVAZBY v
        WHERE IdDrzitele IS NOT NULL AND v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdDrzitele
          AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)),
    zasilky AS (
        SELECT o.ID_OBJCT AS id, NOT o.DELETED_OBJCT AS platna,
            coalesce(o.SIZE_OBJCT, octet_length(e.DATA_EMAIL), 0) AS velikost
        FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL
        WHERE (Od IS NULL OR o.DAT_CREATE_OBJCT >= Od)
          AND (IdDrzitele IS NULL OR o.ID_OBJCT IN (SELECT id FROM drzene))),
    poradi AS (
        SELECT z.*, row_number() OVER (PARTITION BY platna ORDER BY velikost DESC, id) AS n,
            count(*) OVER (PARTITION BY platna) AS pocet
        FROM zasilky z)
    SELECT count(*) FILTER (WHERE platna), coalesce(sum(velikost) FILTER (WHERE platna), 0),
        count(*), coalesce(sum(velikost), 0),
        coalesce(sum(velikost) FILTER (WHERE platna AND n <= ceil(pocet * 0.05)), 0),
        max(id) FILTER (WHERE platna AND n = 1), coalesce(max(velikost) FILTER (WHERE platna AND n = 1), 0)
    INTO PocetPlatnych, ObjemPlatnych, PocetVsech, ObjemVsech, objem_top5, IdMaxZasilky, ObjemMaxZasilky
    FROM poradi;
    ProcPodilTop5 := CASE WHEN ObjemPlatnych > 0 THEN round(objem_top5 * 100.0 / ObjemPlatnych, 2) ELSE 0 END;
END $$;

-- Stores the firm's mail totals in the mail settings (OBKOEM: EML_POCET_SUM
-- and EML_OBJEM_SUM of all mails, EML_OBJEM_PLATNYCH_SUM of the live ones,
-- EML_PROC_TOP5, EML_ID_MAX and EML_OBJEM_MAX of the largest); Kompletne
-- recomputes every user's counters and every list's volume with them. Mail
-- administrators only: the totals are the firm's settings.
CREATE PROCEDURE Email_Objem_Sum_Modif(Kompletne boolean, PocetVsech bigint, ObjemVsech bigint,
    ProcPodilTop5 numeric, IdMaxZasilky bigint, ObjemMaxZasilky bigint, ObjemPlatnych bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    l record;
    pocet bigint;
    objem bigint;
    vse_pocet bigint;
    vse_objem bigint;
    top5 numeric;
    id_max bigint;
    objem_max bigint;
BEGIN
    IF NOT Je_Admin_Posty() THEN
        PERFORM Odmitni('Souhrnné údaje o objemu zásilek přepočítává jen správce pošty.');
    END IF;
    CALL GLINF_SetString('OBKOEM', 'EML_POCET_SUM', coalesce(PocetVsech, 0)::text);
    CALL GLINF_SetString('OBKOEM', 'EML_OBJEM_SUM', coalesce(ObjemVsech, 0)::text);
    CALL GLINF_SetString('OBKOEM', 'EML_OBJEM_PLATNYCH_SUM', coalesce(ObjemPlatnych, 0)::text);
    CALL GLINF_SetString('OBKOEM', 'EML_PROC_TOP5', to_char(coalesce(ProcPodilTop5, 0), 'FM9999990.00'));
    CALL GLINF_SetString('OBKOEM', 'EML_ID_MAX', IdMaxZasilky::text);
    CALL GLINF_SetString('OBKOEM', 'EML_OBJEM_MAX', coalesce(ObjemMaxZasilky, 0)::text);
    IF Kompletne THEN
        CALL Oda_OBSU_EML_Pocty_Refresh(NULL);
        FOR l IN SELECT ID_DLIST FROM TDLIST LOOP
            CALL Dej_objem_zasilek(l.ID_DLIST, NULL, pocet, objem, vse_pocet, vse_objem, top5, id_max, objem_max);
            UPDATE TDLIST SET EML_OBJEM_CELK_DLIST = objem WHERE ID_DLIST = l.ID_DLIST;
        END LOOP;
    END IF;
END $$;

-- An analysed message's own columns written into its existing mail row in
-- one call: its body (text, form, language; a null language keeps the
-- row's), the object's size, the plain alternative and the attachments'
-- labels, and the flag bits the analysis decides (Maska), the other bits
-- as the server holds them. The caller's rights are the row policies'.
CREATE PROCEDURE Email_Uloz_Zpravu(IdEmail bigint, Telo text, Forma text, Jazyk text, Velikost bigint,
    Alternativa text, Strukt text, Maska integer, Flags integer)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TOBJCT SET TEXT_OBJCT = Telo, TEXT_FORM_OBJCT = Forma, LANG_LANGS_OBJCT = coalesce(Jazyk, LANG_LANGS_OBJCT),
        SIZE_OBJCT = Velikost
    WHERE ID_OBJCT = IdEmail;
    UPDATE TEMAIL SET PLAIN_TXT_EMAIL = Alternativa, STRUKT_EMAIL = Strukt,
        FLAGS_EMAIL = (FLAGS_EMAIL & ~Maska) | (Flags & Maska)
    WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilku %s nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.', IdEmail));
    END IF;
END $$;

-- A built outgoing message's own columns written into its mail row in one
-- call: its Message-ID, the attachments' labels, the message, the object's
-- size and the flag bits the build decides (Maska, the signature's). The
-- caller's write right is checked once, as the tables' policies would ask
-- it of each row (four times), and the rows are written as the definer;
-- the columns written are none the object's guards watch.
CREATE PROCEDURE Email_Uloz_Sestavenou(IdEmail bigint, RfcId text, Strukt text, Data text, Velikost bigint,
    Maska integer, Flags integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false) THEN
        PERFORM Odmitni(format('Zásilku %s nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.', IdEmail));
    END IF;
    UPDATE TEMAIL SET RFC_ID_MSG_EMAIL = RfcId, STRUKT_EMAIL = Strukt, DATA_EMAIL = Data,
        FLAGS_EMAIL = (FLAGS_EMAIL & ~Maska) | (Flags & Maska)
    WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilku %s nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.', IdEmail));
    END IF;
    UPDATE TOBJCT SET SIZE_OBJCT = Velikost WHERE ID_OBJCT = IdEmail;
END $$;
