-- The kind tables of communications beside letters (TPOSTA): e-mails
-- (OBKOEM), phone calls (OBKOHV), questionnaires (OBKODO) and surveys
-- (OBKOAN); the table of ordinary documents (OBDMBE); and the file formats
-- a document's content may have, with the content types and extensions
-- that name them.

-- An e-mail. STAV_EMAIL is its queue state (100 draft, 50 to be sent,
-- 80 sending delayed, 0 sent, 120 support mail), SOURCE_EMAIL "K" a mail
-- written in the client, FLAGS_EMAIL bit flags (bit 7, value 64: a message
-- of a data box), STRUKT_EMAIL the attachment labels, DATA_EMAIL the raw
-- message, PLAIN_TXT_EMAIL its plain text.
CREATE TABLE TEMAIL (
    ID_EMAIL bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    ADR_ODES_EMAIL varchar(255),
    ID_ELADR_ODES_EMAIL bigint REFERENCES TELADR ON DELETE SET NULL,
    POC_ADR_ODES_EMAIL char(1) NOT NULL DEFAULT '1',
    ID_ACTOR_EMAIL bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TYP_EMAIL smallint NOT NULL DEFAULT 0,
    STAV_EMAIL integer NOT NULL DEFAULT 100,
    SOURCE_EMAIL char(1) NOT NULL DEFAULT 'K',
    DRAFT_EMAIL boolean NOT NULL DEFAULT true,
    FLAGS_EMAIL integer NOT NULL DEFAULT 0,
    PRIORITA_EMAIL smallint,
    DIAKRITIKA_EMAIL char(1),
    INFO_OPEN_EMAIL integer NOT NULL DEFAULT 0,
    PUBLIC_EMAIL boolean NOT NULL DEFAULT false,
    POUZE_INT_EMAIL boolean NOT NULL DEFAULT false,
    RESP_NO_SPAM_EMAIL boolean NOT NULL DEFAULT false,
    SPAM_EMAIL boolean NOT NULL DEFAULT false,
    ALT_TEXT_EMAIL boolean NOT NULL DEFAULT false,
    LIMIT_SEND_KB_EMAIL integer,
    RFC_ID_MSG_EMAIL varchar(998),
    KEYS_EMAIL text,
    STRUKT_EMAIL text,
    PLAIN_TXT_EMAIL text,
    DATA_EMAIL text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_ELADR_ODES_EMAIL ON TEMAIL (ID_ELADR_ODES_EMAIL);
CREATE INDEX IDX_RFC_ID_MSG_EMAIL ON TEMAIL (RFC_ID_MSG_EMAIL);
CREATE INDEX IDX_STAV_EMAIL ON TEMAIL (STAV_EMAIL);
-- When the sender handed the mail to the SMTP server.
ALTER TABLE TEMAIL ADD COLUMN DAT_ODESL_EMAIL timestamp;

-- The addressees of a mail or data-box message, each with the electronic
-- address it came from (when it did), its owners, its kind of copy (0 To,
-- 1 Cc, 2 Bcc) and its order among the addressees of that kind.
CREATE TABLE TVAOZX (
    ID_VAOZX bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_EMAIL_VAOZX bigint NOT NULL REFERENCES TEMAIL ON DELETE CASCADE,
    ADRESA_VAOZX varchar(254) NOT NULL,
    ID_OSOBY_VAOZX bigint,
    ID_ORGAN_VAOZX bigint,
    TYP_ADR_VAOZX char(1),
    DRUH_KOPIE_VAOZX smallint NOT NULL DEFAULT 0 CHECK (DRUH_KOPIE_VAOZX BETWEEN 0 AND 2),
    ID_ELADR_VAOZX bigint REFERENCES TELADR ON DELETE SET NULL,
    PORADI_VAOZX integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_EMAIL_VAOZX ON TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX);
CREATE INDEX IDX_ELADR_VAOZX ON TVAOZX (ID_ELADR_VAOZX);
-- The addressee has the mail: the send program marks each addressee the
-- SMTP server took, so that a mail sent in parts goes to the others only.
ALTER TABLE TVAOZX ADD COLUMN ODESLANO_VAOZX boolean NOT NULL DEFAULT false;
-- When the addressee confirmed reading the mail (a receipt he gave).
ALTER TABLE TVAOZX ADD COLUMN TS_PRECTENO_VAOZX timestamp;

-- The addresses of one kind of copy of a mail ("O" To, "C" Cc, "S" Bcc), a
-- line each, in their order.
CREATE FUNCTION Dej_Adresaty_Zasilky(IdEmail bigint, DruhKopie text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(string_agg(ADRESA_VAOZX, chr(10) ORDER BY PORADI_VAOZX, ID_VAOZX), '')
        FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail AND DRUH_KOPIE_VAOZX = strpos('OCS', upper(DruhKopie)) - 1
$$;

-- A mail's addressee rows as one JSON array, in the order they were
-- written: the address ID, address, address type, organisation and person
-- (the IDs as texts, which JSON's numbers could not all hold), order and
-- kind of copy; null without addressees. In PL/pgSQL on a generic plan of
-- its own setting: an SQL function's body was planned at every transaction
-- that called it (each opening of the mail viewer).
CREATE FUNCTION Dej_Radky_Adresatu(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT CAST(json_agg(json_build_array(CAST(ID_ELADR_VAOZX AS text), ADRESA_VAOZX, TYP_ADR_VAOZX,
                                                  CAST(ID_ORGAN_VAOZX AS text), CAST(ID_OSOBY_VAOZX AS text),
                                                  PORADI_VAOZX, DRUH_KOPIE_VAOZX) ORDER BY ID_VAOZX) AS text)
                FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail);
END $$;

-- A phone call: its type (code list TYP_HOVORU), whether it was planned and
-- carried out, the counterparty and the person spoken to there, and the
-- counterparty's numbers as text.
CREATE TABLE THOVOR (
    ID_HOVOR bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    TYP_HOVOR varchar(10),
    PLANOVANY_HOVOR boolean NOT NULL DEFAULT false,
    USKUTECNEN_HOVOR boolean NOT NULL DEFAULT false,
    ID_PROTISTRANA_HOVOR bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_PROTI_UPRES_HOVOR bigint REFERENCES TOBJCT ON DELETE SET NULL,
    SPOJE_HOVOR text,
    -- The process property "FINAL_CTR_HOVOR": the call's final check done.
    FINAL_CTR_HOVOR boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_PROTISTRANA_HOVOR ON THOVOR (ID_PROTISTRANA_HOVOR);

-- Refuses a call that is none or that the user may not change.
CREATE FUNCTION Over_Pravo_Hovoru(IdObjct bigint) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM THOVOR WHERE ID_HOVOR = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit hovor %s.', IdObjct));
    END IF;
END $$;

-- The process property "USKUTECNEN_HOVOR": the call took place. A dry run
-- (Naostro false) only checks the right.
CREATE PROCEDURE PAN_USKUTECNEN_HOVOR(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Pravo_Hovoru(IdObjct);
    IF Naostro THEN
        UPDATE THOVOR SET USKUTECNEN_HOVOR = coalesce(Hodnota, false) WHERE ID_HOVOR = IdObjct;
    END IF;
END $$;

-- The process property "FINAL_CTR_HOVOR", as "USKUTECNEN_HOVOR".
CREATE PROCEDURE PAN_FINAL_CTR_HOVOR(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Pravo_Hovoru(IdObjct);
    IF Naostro THEN
        UPDATE THOVOR SET FINAL_CTR_HOVOR = coalesce(Hodnota, false) WHERE ID_HOVOR = IdObjct;
    END IF;
END $$;

-- A questionnaire: its sender or addressee and that side's reference.
CREATE TABLE TDOTAZ (
    ID_DOTAZ bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    ID_ACTOR_DOTAZ bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ZNACKA_ACTOR_DOTAZ varchar(40),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ACTOR_DOTAZ ON TDOTAZ (ID_ACTOR_DOTAZ);

-- A survey: its question.
CREATE TABLE TANKET (
    ID_ANKET bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    OTAZKA_ANKET text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The answer variants of a survey in their order, each with the number of
-- answers given. IDI_ANVAR numbers the variants within their survey (so
-- two surveys have variants of the same numbers); a new variant takes the
-- next number and goes last unless given its place.
CREATE TABLE TANVAR (
    ID_ANKET_ANVAR bigint NOT NULL REFERENCES TANKET ON DELETE CASCADE,
    IDI_ANVAR integer NOT NULL,
    ODPOVED_ANVAR varchar(255) NOT NULL DEFAULT '',
    PORADI_ANVAR integer NOT NULL DEFAULT 0,
    POCET_ODPOVEDI_ANVAR integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_ANKET_ANVAR, IDI_ANVAR)
);
CREATE INDEX IDX_ANKET_ANVAR ON TANVAR (ID_ANKET_ANVAR, PORADI_ANVAR);
CREATE FUNCTION Trg_Nova_Varianta() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.IDI_ANVAR IS NULL THEN
        NEW.IDI_ANVAR := (SELECT coalesce(max(IDI_ANVAR), 0) + 1 FROM TANVAR WHERE ID_ANKET_ANVAR = NEW.ID_ANKET_ANVAR);
    END IF;
    IF coalesce(NEW.PORADI_ANVAR, 0) = 0 THEN
        NEW.PORADI_ANVAR := (SELECT coalesce(max(PORADI_ANVAR), 0) + 1 FROM TANVAR
                             WHERE ID_ANKET_ANVAR = NEW.ID_ANKET_ANVAR);
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_NOVA_VARIANTA BEFORE INSERT ON TANVAR FOR EACH ROW EXECUTE FUNCTION Trg_Nova_Varianta();

-- The answers recorded for a survey: the variant chosen, who answered (a
-- user or a contact's alias), when, and a comment.
CREATE TABLE TANKOD (
    ID_ANKOD bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_ANKET_ANKOD bigint NOT NULL REFERENCES TANKET ON DELETE CASCADE,
    IDI_ANVAR_ANKOD integer NOT NULL,
    ID_UZIVA_ANKOD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_ALIAS_KONT_ANKOD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TS_ZAZNAM_ANKOD timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP,
    KOMENT_ANKOD text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    FOREIGN KEY (ID_ANKET_ANKOD, IDI_ANVAR_ANKOD) REFERENCES TANVAR ON DELETE CASCADE
);
CREATE INDEX IDX_VARIANTA_ANKOD ON TANKOD (ID_ANKET_ANKOD, IDI_ANVAR_ANKOD);

-- An ordinary document: the contact it came from or goes to.
CREATE TABLE TDOKBE (
    ID_DOKBE bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
    ID_ACTOR_DOKBE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ACTOR_DOKBE ON TDOKBE (ID_ACTOR_DOKBE);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('temail', 'id_email'), ('thovor', 'id_hovor'), ('tdotaz', 'id_dotaz'), ('tanket', 'id_anket'),
    ('tdokbe', 'id_dokbe'), ('tvaozx', 'id_email_vaozx'), ('tanvar', 'id_anket_anvar'),
    ('tankod', 'id_anket_ankod')) AS x(t, c);
-- A draft's addressee list is part of its content: whoever may write the
-- draft rewrites its list, without the right to delete the mail; a sent
-- or received mail keeps who got it unless the mail may be deleted.
DROP POLICY smaz ON tvaozx;
CREATE POLICY smaz ON tvaozx FOR DELETE USING (Pravo_Objct_Uziv(id_email_vaozx, 'D')
    OR (Pravo_Objct_Uziv(id_email_vaozx, 'W')
        AND EXISTS (SELECT 1 FROM TEMAIL e WHERE e.ID_EMAIL = id_email_vaozx AND e.DRAFT_EMAIL)));

-- File formats, and the content types and extensions that name them (one
-- format may have several of each; the lower priority is the usual one).
CREATE TABLE TBINFM (
    IDI_BINFM integer PRIMARY KEY,
    NAME_BINFM varchar(100) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TCOTEX (
    IDI_COTEX integer PRIMARY KEY,
    CONTENT_TYPE_COTEX varchar(100) NOT NULL,
    EXTENSION_COTEX varchar(10),
    PRIORITY_COTEX integer NOT NULL DEFAULT 0,
    IDI_BINFM_COTEX integer REFERENCES TBINFM ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_CONTENT_TYPE_COTEX ON TCOTEX (lower(CONTENT_TYPE_COTEX));
CREATE INDEX IDX_EXTENSION_COTEX ON TCOTEX (lower(EXTENSION_COTEX));

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin() OR Je_Vyvojar()') FROM (VALUES ('tbinfm'), ('tcotex')) AS x(t);

-- The format of a document's file by its extension (with or without the
-- dot, any case) and its content type: a row naming both wins, then one
-- naming the extension, then one naming the content type; lower priority
-- first. 0 when no format is known.
CREATE FUNCTION Get_document_binfm(Pripona text, ContentType text) RETURNS integer
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    WITH hledane AS (
        SELECT nullif(lower(ltrim(btrim(Pripona), '.')), '') AS pripona, nullif(lower(btrim(ContentType)), '') AS typ)
    SELECT coalesce((
        SELECT IDI_BINFM_COTEX FROM TCOTEX, hledane
        WHERE IDI_BINFM_COTEX IS NOT NULL
          AND (lower(EXTENSION_COTEX) = pripona OR lower(CONTENT_TYPE_COTEX) = typ)
        ORDER BY coalesce(lower(EXTENSION_COTEX) = pripona, false) DESC,
                 coalesce(lower(CONTENT_TYPE_COTEX) = typ, false) DESC,
                 PRIORITY_COTEX, IDI_BINFM_COTEX
        LIMIT 1), 0)
$$;

-- Mailboxes: a mail (class OBKOEM) is held by a user, a distribution list
-- or a contact through a relation of type 4 or 5 while that relation is
-- valid (DT_VALID_VAZBY empty or still to come).

-- Whether the logged-in user may take mail out of the holder's mailbox: the
-- top administrator always; a list's member with the right "D"; a user
-- only out of his own; a contact's whoever may write it. The mail viewer
-- asks it of every mailbox of a mail at each load: in PL/pgSQL with the
-- plan kept for the session (a definer's SQL body was planned at every
-- call, a fifth of a millisecond), and whether the user is a top
-- administrator asked only when the holder's own rule refuses.
CREATE FUNCTION Smi_Odebrat_Ze_Schranky(IdDrzitele bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce((
        SELECT CASE
            WHEN starts_with(o.TRIDA_OBJCT, 'OBSUDL') THEN EXISTS (
                SELECT 1 FROM TVAZBY v JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
                WHERE v.ID_ROLES_VAZBY = 181 AND v.ID_A_VAZBY = IdDrzitele AND v.ID_B_VAZBY = Dej_Id_Uziv()
                  AND d.TYP_PRAVA_VADLU = 'D')
            WHEN starts_with(o.TRIDA_OBJCT, 'OBSUOSUZ') THEN IdDrzitele = Dej_Id_Uziv()
            ELSE Pravo_Objct_Uziv(IdDrzitele, 'W')
        END
        FROM TOBJCT o WHERE o.ID_OBJCT = IdDrzitele) OR Je_Top_Admin(), false);
END $$;

-- Takes the mail out of the holder's mailbox (or out of the user's
-- undeliverable mails, role 15): the relation stops being valid now and
-- stays as a record.
CREATE PROCEDURE Ukonci_Drzeni_Emailu(IdVazby bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
    drzitel bigint;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY IN (4, 5, 15);
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Vazba %s nedrží zásilku ve schránce.', IdVazby));
    END IF;
    drzitel := CASE WHEN starts_with(v.TRIDA_A_VAZBY, 'OBKOEM') THEN v.ID_B_VAZBY ELSE v.ID_A_VAZBY END;
    IF NOT Smi_Odebrat_Ze_Schranky(drzitel) THEN
        PERFORM Odmitni(format('Nemáte právo odstranit zásilku ze schránky objektu %s.', drzitel));
    END IF;
    UPDATE TVAZBY SET DT_VALID_VAZBY = current_timestamp WHERE ID_VAZBY = IdVazby;
END $$;

-- How many mailboxes still hold the mail.
CREATE FUNCTION Dej_pocet_drzitelu_email(IdEmail bigint) RETURNS integer
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT count(*)::integer FROM TVAZBY
    WHERE ID_ROLES_VAZBY IN (4, 5) AND (ID_A_VAZBY = IdEmail OR ID_B_VAZBY = IdEmail)
      AND (DT_VALID_VAZBY IS NULL OR DT_VALID_VAZBY > current_timestamp)
$$;

-- A holder's relation to a mail changes or goes, by the user's own SQL too,
-- only with the right to that mailbox.
CREATE FUNCTION Smi_Menit_Schranku(Typ integer, TridaA text, IdA bigint, IdB bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Typ NOT IN (4, 5)
        OR Smi_Odebrat_Ze_Schranky(CASE WHEN starts_with(TridaA, 'OBKOEM') THEN IdB ELSE IdA END)
$$;
DROP POLICY zmen ON TVAZBY;
CREATE POLICY zmen ON TVAZBY FOR UPDATE
    USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)
           AND Smi_Menit_Schranku(ID_ROLES_VAZBY, TRIDA_A_VAZBY, ID_A_VAZBY, ID_B_VAZBY))
    WITH CHECK (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)
                AND Smi_Menit_Schranku(ID_ROLES_VAZBY, TRIDA_A_VAZBY, ID_A_VAZBY, ID_B_VAZBY));
DROP POLICY smaz ON TVAZBY;
CREATE POLICY smaz ON TVAZBY FOR DELETE
    USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)
           AND Smi_Menit_Schranku(ID_ROLES_VAZBY, TRIDA_A_VAZBY, ID_A_VAZBY, ID_B_VAZBY));

-- A mail handed over to a contact: the copy in the contact's mailbox (a
-- relation of type 5) with who handed it over and whether the addressee
-- is to confirm opening it.
CREATE TABLE TVAPZA (
    ID_VAPZA bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    POSTOUPENO_VAPZA boolean NOT NULL DEFAULT false,
    ID_POSTOUPIL_VAPZA bigint,
    OPEN_CONFIRM_VAPZA boolean NOT NULL DEFAULT false,
    ADR_PRIJ_VAPZA varchar(255),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku('tvapza', 'id_vapza');

-- What the logged-in user may do with the mail: hand it over (a received
-- mail, not a draft, that a mailbox he may take mail out of holds), send
-- it (a draft written here that he may write), send it again (one written
-- here and sent) and reply to it (a received one); IdDistrList is the
-- distribution list whose mailbox he holds it in and in whose name he may
-- reply, null when none. A mail he cannot read allows nothing.
CREATE PROCEDURE Povol_Email_Akce(IdEmail bigint, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    e record;
BEGIN
    SmiPredat := false;
    SmiOdeslat := false;
    SmiOdpovedet := false;
    SmiZnovuOdesl := false;
    IdDistrList := NULL;
    SELECT SOURCE_EMAIL, DRAFT_EMAIL, STAV_EMAIL INTO e FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND OR NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'R'), false) THEN
        RETURN;
    END IF;
    SmiPredat := NOT e.DRAFT_EMAIL
        AND EXISTS (SELECT 1 FROM TVAZBY v
                    WHERE v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdEmail
                      AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
                      AND Smi_Odebrat_Ze_Schranky(v.ID_B_VAZBY));
    SmiOdeslat := e.DRAFT_EMAIL AND e.SOURCE_EMAIL = 'K' AND coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false);
    SmiZnovuOdesl := NOT e.DRAFT_EMAIL AND e.SOURCE_EMAIL = 'K' AND e.STAV_EMAIL = 0;
    SmiOdpovedet := NOT e.DRAFT_EMAIL AND e.SOURCE_EMAIL <> 'K';
    -- The holder's right is asked of the lists' mailboxes only (the
    -- planner would ask it of every mailbox before the join).
    SELECT s.ID_B_VAZBY INTO IdDistrList
        FROM (SELECT v.ID_VAZBY, v.ID_B_VAZBY FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY
              WHERE v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdEmail AND starts_with(o.TRIDA_OBJCT, 'OBSUDL')
                AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
              OFFSET 0) s
        WHERE Smi_Odebrat_Ze_Schranky(s.ID_B_VAZBY)
        ORDER BY s.ID_VAZBY LIMIT 1;
END $$;

-- A mail's properties for the mail query in one call: what the user may
-- do (Povol_Email_Akce) and, for a relation role given (173 a draft's
-- sender relation with its window in TVAPRZ, else a sent mail's mailbox
-- relation with its window in TVAOZA), the first such relation, its side B
-- and its window as text. Read under the caller's rights, the relation and
-- its side B in one read; the plans (the policies' generic ones, also of
-- Povol_Email_Akce) are kept for the session, as the client asks at every
-- post of a mail.
CREATE PROCEDURE Dej_Vlastnosti_Emailu(IdEmail bigint, Role integer, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL,
    INOUT IdVazby bigint DEFAULT NULL, INOUT IdB bigint DEFAULT NULL, INOUT Zacatek text DEFAULT NULL,
    INOUT Konec text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    CALL Povol_Email_Akce(IdEmail, SmiPredat, SmiOdeslat, SmiOdpovedet, SmiZnovuOdesl, IdDistrList);
    IdB := NULL;
    Zacatek := NULL;
    Konec := NULL;
    SELECT ID_VAZBY, ID_B_VAZBY INTO IdVazby, IdB FROM TVAZBY WHERE ID_A_VAZBY = IdEmail AND ID_ROLES_VAZBY = Role
        ORDER BY ID_VAZBY LIMIT 1;
    IF IdVazby IS NULL THEN
        RETURN;
    END IF;
    IF Role = 173 THEN
        SELECT to_char(DAT_POC_ODES_VAPRZ, 'YYYY-MM-DD"T"HH24:MI:SS'), to_char(DAT_KONCE_ODES_VAPRZ, 'YYYY-MM-DD"T"HH24:MI:SS')
            INTO Zacatek, Konec FROM TVAPRZ WHERE ID_VAPRZ = IdVazby;
    ELSE
        SELECT to_char(DAT_POC_ODES_VAOZA, 'YYYY-MM-DD"T"HH24:MI:SS'), to_char(DAT_KONCE_ODES_VAOZA, 'YYYY-MM-DD"T"HH24:MI:SS')
            INTO Zacatek, Konec FROM TVAOZA WHERE ID_VAOZA = IdVazby;
    END IF;
END $$;

-- Hands the mail over to a contact (a user or a distribution list): its
-- copy goes into the contact's mailbox (type 5) unless a mailbox of the
-- contact holds it already, and the contact gets a notice with the note and
-- the feedback wanted. The relation to delete (the mail among the user's
-- undeliverable ones) stops holding it. Gives the mailbox relation, 0 when
-- the contact held the mail already.
CREATE FUNCTION Email_propojit_prijemce(IdEmail bigint, AviText text, PostupujeSe boolean,
    IdSubjektu bigint, FeedBack integer DEFAULT NULL, IdVazbySmazat bigint DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    smi boolean;
    odeslat boolean;
    odpovedet boolean;
    znovu boolean;
    seznam bigint;
    schranka bigint := 0;
    avizo bigint;
BEGIN
    CALL Povol_Email_Akce(IdEmail, smi, odeslat, odpovedet, znovu, seznam);
    IF NOT smi THEN
        PERFORM Odmitni(format('Zásilku %s nemůžete postoupit.', IdEmail));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdSubjektu
                   AND (starts_with(TRIDA_OBJCT, 'OBSUOSUZ') OR starts_with(TRIDA_OBJCT, 'OBSUDL'))) THEN
        PERFORM Odmitni(format('Příjemce %s není uživatel ani distribuční seznam.', IdSubjektu));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY IN (4, 5) AND ID_A_VAZBY = IdEmail
                   AND ID_B_VAZBY = IdSubjektu AND (DT_VALID_VAZBY IS NULL OR DT_VALID_VAZBY > current_timestamp)) THEN
        schranka := DEJ_CIS_ID();
        INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                            ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
            SELECT schranka, 5, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv()
            FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = IdEmail AND b.ID_OBJCT = IdSubjektu;
        INSERT INTO TVAPZA (ID_VAPZA, POSTOUPENO_VAPZA, ID_POSTOUPIL_VAPZA)
            VALUES (schranka, coalesce(PostupujeSe, false), Dej_Id_Uziv());
    END IF;
    IF starts_with((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdSubjektu), 'OBSUOSUZ') THEN
        avizo := Create_Avizo(IdSubjektu, IdEmail, NULL, 'INF', TextVazby => AviText, FeedBack => FeedBack);
    END IF;
    IF coalesce(IdVazbySmazat, 0) > 0 THEN
        CALL Ukonci_Drzeni_Emailu(IdVazbySmazat);
    END IF;
    RETURN schranka;
END $$;

-- The icon of a mail in lists: spam 142, a draft 139, one waiting to be
-- sent 140, one written here and sent 141, a received one not opened yet
-- 89; null (the class's own icon) for any other and for a mail the caller
-- cannot see.
CREATE FUNCTION GET_IMG_IND_OBKOEM(IdEmail bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN e.SPAM_EMAIL THEN 142
                WHEN e.DRAFT_EMAIL THEN 139
                WHEN e.STAV_EMAIL BETWEEN 1 AND 99 THEN 140
                WHEN e.STAV_EMAIL = 0 AND e.SOURCE_EMAIL = 'K' THEN 141
                WHEN e.SOURCE_EMAIL <> 'K' AND e.INFO_OPEN_EMAIL = 0 THEN 89 END
    FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail
$$;

-- A payment reminder made through a communication (a mail, letter or call):
-- noted in the contact's log (kind "U" a reminder, "P" one with a promise
-- of payment; Odeslana: we remind a debtor, else a creditor reminds us; the
-- communication as its value), and with an interval the contact's next
-- reminder falls that many days after the day (the operating date when
-- none is given).
-- It runs with the caller's rights (the row security of TSUBJC): a contact
-- the caller cannot see is refused, one the caller may not change keeps
-- its date.
CREATE PROCEDURE Zaznam_Upominky_Kontaktu(IdSubjc bigint, IdKomun bigint, Odeslana boolean, TypZaznamu text,
    Datum date DEFAULT NULL, ForceInterval integer DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF TypZaznamu IS NULL OR TypZaznamu NOT IN ('U', 'P') THEN
        RAISE EXCEPTION 'Neznámý druh záznamu upomínky "%".', TypZaznamu USING ERRCODE = '22023';
    END IF;
    IF ForceInterval < 0 THEN
        RAISE EXCEPTION 'Počet dní do příští upomínky nesmí být záporný.' USING ERRCODE = '22023';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc) THEN
        RAISE EXCEPTION 'Upomínku lze zapsat jen ke kontaktu.' USING ERRCODE = '22023';
    END IF;
    PERFORM OBJCT_LOG_EVENT(IdSubjc, 'U', 'UPO', TypZaznamu,
        CASE WHEN Odeslana THEN 'Upomínka dlužníkovi' ELSE 'Upomínka od věřitele' END
            || CASE WHEN TypZaznamu = 'P' THEN ' s příslibem platby' ELSE '' END,
        1, 'Zaznam_Upominky_Kontaktu', IdKomun::text);
    IF ForceInterval IS NOT NULL THEN
        UPDATE TSUBJC SET DAT_PRISTI_UPOM_SUBJC = coalesce(Datum, Curr_Lumra_Date()) + ForceInterval
        WHERE ID_SUBJC = IdSubjc;
    END IF;
END $$;

-- The sending window of a draft on the relation to its sender (role 173):
-- the send engine hands the mail over not before its start and not after
-- its end (null: no bound). TVAOZA keeps the window a sent mail went with,
-- on its mailbox relation (role 4).
CREATE TABLE TVAPRZ (
    ID_VAPRZ bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    DAT_POC_ODES_VAPRZ timestamp,
    DAT_KONCE_ODES_VAPRZ timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE TABLE TVAOZA (
    ID_VAOZA bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    DAT_POC_ODES_VAOZA timestamp,
    DAT_KONCE_ODES_VAOZA timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku(t, c) FROM (VALUES ('tvaprz', 'id_vaprz'), ('tvaoza', 'id_vaoza')) AS x(t, c);

-- Writes the sending window of a draft's sender relation, with the
-- caller's rights (who may change the relation); an end before the start
-- is refused.
CREATE PROCEDURE Uloz_Okno_Odeslani(IdVazby bigint, Zacatek timestamp, Konec timestamp)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY = 173) THEN
        PERFORM Odmitni(format('Vazba %s není vazbou odesílatele zásilky.', IdVazby));
    END IF;
    IF Konec < Zacatek THEN
        RAISE EXCEPTION 'Odesílání zásilky nemůže skončit (%) dříve, než začne (%).',
            to_char(Konec, 'DD.MM.YYYY HH24:MI'), to_char(Zacatek, 'DD.MM.YYYY HH24:MI') USING ERRCODE = '22023';
    END IF;
    INSERT INTO TVAPRZ (ID_VAPRZ, DAT_POC_ODES_VAPRZ, DAT_KONCE_ODES_VAPRZ) VALUES (IdVazby, Zacatek, Konec)
        ON CONFLICT (ID_VAPRZ) DO UPDATE SET DAT_POC_ODES_VAPRZ = EXCLUDED.DAT_POC_ODES_VAPRZ,
                                             DAT_KONCE_ODES_VAPRZ = EXCLUDED.DAT_KONCE_ODES_VAPRZ;
END $$;

-- The replies written here to the mail: the mails made from it (their
-- template object is the mail) that went or are going; those the caller
-- cannot read are not counted. In PL/pgSQL on a generic plan of its own
-- setting (the partial index IDX_SABLO_OBJCT serves any mail): an SQL
-- function's body was planned at every transaction that called it (each
-- opening of the mail viewer, with its labels).
CREATE FUNCTION Dej_pocet_odpovedi_email(IdEmail bigint) RETURNS integer
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT count(*)::integer FROM TOBJCT o JOIN TEMAIL e ON e.ID_EMAIL = o.ID_OBJCT
            WHERE o.ID_SABLO_OBJCT = IdEmail AND o.ID_OBJCT <> IdEmail AND NOT o.SABLONA_OBJCT
              AND e.SOURCE_EMAIL = 'K' AND NOT e.DRAFT_EMAIL);
END $$;

-- Hands a draft the caller may write and send, whose message the client
-- has built into DATA_EMAIL, to the sending queue (no addressee sent yet): the only writer of the queue state a
-- mail leaves the drafts with (50, to be sent). The draft's sender relation
-- (role 173) becomes the sent mail's mailbox relation (role 4) and takes
-- its sending window along (TVAPRZ to TVAOZA).
CREATE PROCEDURE Email_Send_Finish(IdEmail bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    e record;
    smi boolean;
    odeslat boolean;
    odpovedet boolean;
    znovu boolean;
    seznam bigint;
BEGIN
    SELECT DRAFT_EMAIL, SOURCE_EMAIL, DATA_EMAIL INTO e FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND OR NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false) THEN
        PERFORM Odmitni(format('Zásilku %s nemůžete odeslat.', IdEmail));
    END IF;
    IF NOT e.DRAFT_EMAIL OR e.SOURCE_EMAIL <> 'K' THEN
        PERFORM Odmitni(format('Zásilka %s není rozpracovaná, nelze ji odeslat.', IdEmail));
    END IF;
    CALL Povol_Email_Akce(IdEmail, smi, odeslat, odpovedet, znovu, seznam);
    IF NOT odeslat THEN
        PERFORM Odmitni(format('Zásilku %s nemůžete odeslat.', IdEmail));
    END IF;
    IF coalesce(e.DATA_EMAIL, '') = '' THEN
        PERFORM Odmitni(format('Zásilka %s nemá sestavenou zprávu, nelze ji odeslat.', IdEmail));
    END IF;
    UPDATE TEMAIL SET STAV_EMAIL = 50, DRAFT_EMAIL = false WHERE ID_EMAIL = IdEmail;
    -- No addressee of a mail queued again counts as sent.
    UPDATE TVAOZX SET ODESLANO_VAOZX = false WHERE ID_EMAIL_VAOZX = IdEmail AND ODESLANO_VAOZX;
    INSERT INTO TVAOZA (ID_VAOZA, DAT_POC_ODES_VAOZA, DAT_KONCE_ODES_VAOZA)
        SELECT p.ID_VAPRZ, p.DAT_POC_ODES_VAPRZ, p.DAT_KONCE_ODES_VAPRZ
        FROM TVAPRZ p JOIN TVAZBY v ON v.ID_VAZBY = p.ID_VAPRZ
        WHERE v.ID_ROLES_VAZBY = 173 AND v.ID_A_VAZBY = IdEmail
        ON CONFLICT (ID_VAOZA) DO NOTHING;
    DELETE FROM TVAPRZ p USING TVAZBY v
        WHERE v.ID_VAZBY = p.ID_VAPRZ AND v.ID_ROLES_VAZBY = 173 AND v.ID_A_VAZBY = IdEmail;
    UPDATE TVAZBY SET ID_ROLES_VAZBY = 4 WHERE ID_ROLES_VAZBY = 173 AND ID_A_VAZBY = IdEmail;
    PERFORM _lumra_sys.invoke_event('@UK_UPD_OBJCT', Text_Udalosti_Objct(IdEmail));
END $$;

-- The subject of a reply: "Re: " before the subject unless it already
-- begins with a reply mark ("Re:", "RE:", "Odp:"), which is kept once.
CREATE FUNCTION Generuj_Re_Prefix(Predmet text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN btrim(coalesce(Predmet, '')) ~* '^(re|odp)\s*:' THEN btrim(Predmet)
                ELSE 'Re: ' || btrim(coalesce(Predmet, '')) END
$$;

-- The addressees of a mail in one line, in their order, "; " between them
-- (blind copies too: the list is its author's overview).
CREATE FUNCTION Dej_Adresaty_AsString(IdEmail bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(string_agg(ADRESA_VAOZX, '; ' ORDER BY DRUH_KOPIE_VAOZX, PORADI_VAOZX, ID_VAOZX), '')
        FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail
$$;

-- A mail's addressees written in one call: with Smazat the rows it had go
-- first; then a row for each element of Adresati (a JSON array of objects:
-- a address, o person, g organisation, t address type, d kind of copy,
-- e electronic address, p order; a missing or null value is null), in the
-- array's order. The rights are the table's policies', checked once for
-- the mail instead of at every row: the rows go only where the caller
-- deletes them (the right to delete the mail, or to write a draft), new
-- rows only into a mail the caller may write. Each element is parsed once
-- into its columns (json_to_recordset; taking each value by its key parsed
-- the element again for every column). Generic plans, as the receive's
-- finish: it is called for every stored mail.
CREATE PROCEDURE Email_Uloz_Adresaty(IdEmail bigint, Smazat boolean, Adresati text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF Smazat AND (coalesce(Pravo_Objct_Uziv(IdEmail, 'D'), false) OR (coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false)
            AND EXISTS (SELECT 1 FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.DRAFT_EMAIL))) THEN
        DELETE FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail;
    END IF;
    IF coalesce(Adresati, '[]') = '[]' THEN
        RETURN;
    END IF;
    IF NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false) THEN
        PERFORM Odmitni(format('Adresáty zásilky %s nelze zapsat: nemáte k ní právo zápisu.', IdEmail));
    END IF;
    INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, ID_OSOBY_VAOZX, ID_ORGAN_VAOZX, TYP_ADR_VAOZX,
        DRUH_KOPIE_VAOZX, ID_ELADR_VAOZX, PORADI_VAOZX)
        SELECT IdEmail, r.a, r.o, r.g, r.t, r.d, r.e, r.p
        FROM ROWS FROM (json_to_recordset(Adresati::json)
            AS (a text, o bigint, g bigint, t text, d smallint, e bigint, p integer)) WITH ORDINALITY AS r(a, o, g, t, d, e, p, n)
        ORDER BY r.n;
END $$;
