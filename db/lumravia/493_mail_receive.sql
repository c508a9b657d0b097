-- What the receive program asks of the server when it stores a received
-- mail: the owners of an address, the mail's delivery into the mailboxes
-- of its local addressees with their notices, a further delivery address
-- of a mail stored already, and the POP3 messages it has stored (by their
-- UIDL), so that a message whose deletion did not reach the server is not
-- stored again.

-- The organisation and the person an address belongs to (either may be
-- null).
CREATE PROCEDURE Dej_IdOsoOrg_from_IdEladr(IdElAdr bigint, OUT IdOsoby bigint, OUT IdOrgan bigint)
LANGUAGE plpgsql AS $$
DECLARE
    adresa text;
    typ text;
    pozn text;
    lokalni boolean;
    nospam boolean;
    charset text;
    utajeni boolean;
BEGIN
    CALL Nacti_El_Adr(IdElAdr, adresa, typ, IdOrgan, IdOsoby, pozn, lokalni, nospam, charset, utajeni);
END $$;

-- The object that owns an address: its contact, or for an address of a
-- relation the relation's side A.
CREATE FUNCTION Dej_Id_Odes_From_Id_ElAdr(IdElAdr bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce(e.ID_SUBJC_ELADR, (SELECT v.ID_A_VAZBY FROM TVAZBY v WHERE v.ID_VAZBY = e.ID_VAZBY_ELADR))
    FROM TELADR e WHERE e.ID_ELADR = IdElAdr
$$;

-- The mailbox address of a sender or addressee text: what stands between
-- "<" and ">", else the whole text, trimmed.
CREATE FUNCTION Adresa_Z_Textu(Text text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT btrim(coalesce(substring(Text FROM '<([^<>]*)>'), Text))
$$;

-- Only the mail programs and the mail administrators deliver received mail.
-- The mail program's login is asked first: it is the one that delivers,
-- and its check costs no query.
CREATE FUNCTION Over_Prijem_Posty() RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT (Je_Postovni_Program() OR Je_Admin_Posty()) THEN
        PERFORM Odmitni('Přijatou poštu doručuje jen poštovní program.');
    END IF;
END $$;

-- Puts the mail into the mailbox (relation type 4) of the user or
-- distribution list that owns the local address, unless it is there, and
-- gives the notices: to the user, to every member of a list that announces
-- to all, else to its delegates. False when the address is no local address
-- of a user or list.
CREATE FUNCTION Email_do_schranky(IdEmail bigint, IdEladr bigint) RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
    drzitel record;
BEGIN
    SELECT o.ID_OBJCT, o.TRIDA_OBJCT INTO drzitel FROM TELADR e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_SUBJC_ELADR
        WHERE e.ID_ELADR = IdEladr AND e.LOCAL_ELADR
          AND (starts_with(o.TRIDA_OBJCT, 'OBSUOSUZ') OR starts_with(o.TRIDA_OBJCT, 'OBSUDL'));
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    RETURN Email_do_schranky_drzitele(IdEmail, drzitel.ID_OBJCT);
END $$;

-- The same for the holder itself. The delivering routines have checked
-- the right to deliver and that the mail exists, and the recipients are
-- users by their class: the notices go without Create_Avizo's checks, all
-- written for the one delivering user.
CREATE FUNCTION Email_do_schranky_drzitele(IdEmail bigint, IdDrzitele bigint) RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
    trida text;
    prijemce bigint;
    uziv bigint;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdDrzitele;
    IF EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY IN (4, 5) AND ID_A_VAZBY = IdEmail
               AND ID_B_VAZBY = IdDrzitele AND (DT_VALID_VAZBY IS NULL OR DT_VALID_VAZBY > current_timestamp)) THEN
        RETURN true;
    END IF;
    uziv := Dej_Id_Uziv();
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
        SELECT DEJ_CIS_ID(), 4, a.ID_OBJCT, IdDrzitele, a.TRIDA_OBJCT, trida, uziv, uziv
        FROM TOBJCT a WHERE a.ID_OBJCT = IdEmail;
    IF starts_with(trida, 'OBSUOSUZ') THEN
        PERFORM Zapis_Avizo(IdDrzitele, IdEmail, uziv);
    ELSE
        FOR prijemce IN SELECT v.ID_B_VAZBY FROM TVAZBY v JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
                JOIN TDLIST l ON l.ID_DLIST = v.ID_A_VAZBY JOIN TOBJCT u ON u.ID_OBJCT = v.ID_B_VAZBY
                WHERE v.ID_ROLES_VAZBY = 181 AND v.ID_A_VAZBY = IdDrzitele AND starts_with(u.TRIDA_OBJCT, 'OBSUOSUZ')
                  AND (l.AVIZO_VSEM_DLIST OR d.DELEGAT_VADLU <> 0)
                ORDER BY v.ID_VAZBY LOOP
            PERFORM Zapis_Avizo(prijemce, IdEmail, uziv);
        END LOOP;
    END IF;
    RETURN true;
END $$;
-- Only the delivering routines below call them.
REVOKE EXECUTE ON FUNCTION Email_do_schranky(bigint, bigint), Email_do_schranky_drzitele(bigint, bigint) FROM PUBLIC;

-- How many contacts hold the address of the type (its cleaned form), the
-- no-name person's rows not counted: "0", "1", or "2" for several.
-- PL/pgSQL keeps its plan for the session (the receive asks it for every
-- mail); an SQL function with a query is planned at each call.
CREATE FUNCTION Pocet_Drzitelu_Adresy(Adresa text, TypAdr text) RETURNS char
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT least(count(*), 2)::text FROM TELADR
            WHERE TYP_ELADR = upper(btrim(TypAdr)) AND ADR_ELADR = Dej_Eladr_Cistou(TypAdr, Adresa)
              AND ID_SUBJC_ELADR IS DISTINCT FROM Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA')));
END $$;

-- Finishes a received mail (IdEmail) or data-box message (IdEmail with
-- the recipient box IdDSchranky): the sender's and the addressees' known
-- addresses and owners, the mailboxes of the local addressees (of the
-- recipient box) with their notices, else the mailbox of the user for
-- unknown mail (ID_USER_FOR_UNKNOWN_MAIL), the relation to the mail sent
-- from here that it answers (AddrReferences its Message-ID, role 174),
-- and the state 0. Answers the number of mailboxes that hold it.
-- Called for every received mail from the client's reader session, which
-- plans for the values: it and the routines it calls keep generic plans.
CREATE FUNCTION Email_receive_finish(AddrReferences text DEFAULT NULL, IdEmail bigint DEFAULT NULL,
    IdDSchranky text DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    zasilka record;
    adresat record;
    osoba bigint;
    organ bigint;
    eladr bigint;
    puvodni bigint;
    neznamy bigint;
    pocet integer := 0;
BEGIN
    PERFORM Over_Prijem_Posty();
    SELECT ID_ELADR_ODES_EMAIL, ADR_ODES_EMAIL INTO zasilka FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilka %s neexistuje.', IdEmail));
    END IF;
    FOR adresat IN SELECT ID_VAOZX, ADRESA_VAOZX, coalesce(TYP_ADR_VAOZX, 'E') AS typ, ID_ELADR_VAOZX
            FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail ORDER BY DRUH_KOPIE_VAOZX, PORADI_VAOZX, ID_VAOZX LOOP
        eladr := coalesce(adresat.ID_ELADR_VAOZX, Dej_IdEladr_from_Adr(adresat.ADRESA_VAOZX, adresat.typ));
        CONTINUE WHEN eladr IS NULL;
        CALL Dej_IdOsoOrg_from_IdEladr(eladr, osoba, organ);
        UPDATE TVAOZX SET ID_ELADR_VAOZX = eladr, ID_OSOBY_VAOZX = coalesce(ID_OSOBY_VAOZX, osoba),
                          ID_ORGAN_VAOZX = coalesce(ID_ORGAN_VAOZX, organ)
            WHERE ID_VAOZX = adresat.ID_VAOZX;
        IF Email_do_schranky(IdEmail, eladr) THEN
            pocet := pocet + 1;
        END IF;
    END LOOP;
    IF nullif(btrim(IdDSchranky), '') IS NOT NULL THEN
        eladr := Dej_IdEladr_from_Adr(IdDSchranky, 'D');
        IF eladr IS NOT NULL AND Email_do_schranky(IdEmail, eladr) THEN
            pocet := pocet + 1;
        END IF;
    END IF;
    IF pocet = 0 THEN
        neznamy := Str2BigInt(GLINF_GetString('OBKOEM', 'ID_USER_FOR_UNKNOWN_MAIL'));
        IF EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = neznamy AND starts_with(TRIDA_OBJCT, 'OBSUOSUZ'))
           AND Email_do_schranky_drzitele(IdEmail, neznamy) THEN
            pocet := 1;
        END IF;
    END IF;
    IF nullif(btrim(AddrReferences), '') IS NOT NULL THEN
        SELECT ID_EMAIL INTO puvodni FROM TEMAIL
            WHERE SOURCE_EMAIL = 'K' AND RFC_ID_MSG_EMAIL = btrim(btrim(AddrReferences), '<>') AND ID_EMAIL <> IdEmail
            ORDER BY ID_EMAIL LIMIT 1;
        IF puvodni IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 174
                                               AND ID_A_VAZBY = puvodni AND ID_B_VAZBY = IdEmail) THEN
            INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                                ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
                SELECT DEJ_CIS_ID(), 174, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(),
                       Dej_Id_Uziv()
                FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = puvodni AND b.ID_OBJCT = IdEmail;
        END IF;
    END IF;
    -- The row changes once: the sender's address, how many contacts hold
    -- it (a mail whose sender no single contact holds waits for the user to
    -- tell who sent it; a data-box message is not counted) and the state.
    UPDATE TEMAIL SET
        ID_ELADR_ODES_EMAIL = CASE WHEN zasilka.ID_ELADR_ODES_EMAIL IS NULL
                                        AND nullif(zasilka.ADR_ODES_EMAIL, '') IS NOT NULL
                                   THEN Dej_IdEladr_from_Adr(Adresa_Z_Textu(zasilka.ADR_ODES_EMAIL), 'E')
                                   ELSE ID_ELADR_ODES_EMAIL END,
        POC_ADR_ODES_EMAIL = CASE WHEN nullif(btrim(IdDSchranky), '') IS NULL
                                       AND nullif(zasilka.ADR_ODES_EMAIL, '') IS NOT NULL
                                  THEN Pocet_Drzitelu_Adresy(Adresa_Z_Textu(zasilka.ADR_ODES_EMAIL), 'E')
                                  ELSE POC_ADR_ODES_EMAIL END,
        STAV_EMAIL = 0, DRAFT_EMAIL = false
        WHERE ID_EMAIL = IdEmail;
    RETURN pocet;
END $$;

-- A further delivery address of a mail stored already (another copy of it
-- came to another mailbox): a new addressee of the kind DruhKopie unless
-- the mail has the address already (in any letter case), and the mailbox of
-- its owner when it is a local address.
CREATE PROCEDURE Email_propoj_dalsi_adr(IdEmail bigint, Adresa text, DruhKopie integer DEFAULT 2)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    cista text := Dej_Eladr_Cistou('E', Adresa);
    eladr bigint;
    osoba bigint;
    organ bigint;
BEGIN
    PERFORM Over_Prijem_Posty();
    IF nullif(cista, '') IS NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdEmail) THEN
        PERFORM Odmitni(format('Zásilka %s neexistuje.', IdEmail));
    END IF;
    IF coalesce(DruhKopie, 2) NOT BETWEEN 0 AND 2 THEN
        PERFORM Odmitni(format('Druh kopie %s není 0 až 2.', DruhKopie));
    END IF;
    eladr := Dej_IdEladr_from_Adr(cista, 'E');
    IF NOT EXISTS (SELECT 1 FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail AND lower(ADRESA_VAOZX) = cista) THEN
        IF eladr IS NOT NULL THEN
            CALL Dej_IdOsoOrg_from_IdEladr(eladr, osoba, organ);
        END IF;
        INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, ID_OSOBY_VAOZX, ID_ORGAN_VAOZX, TYP_ADR_VAOZX,
                            DRUH_KOPIE_VAOZX, ID_ELADR_VAOZX, PORADI_VAOZX)
            SELECT IdEmail, cista, osoba, organ, 'E', coalesce(DruhKopie, 2), eladr,
                   coalesce(max(PORADI_VAOZX) + 1, 0)
            FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail AND DRUH_KOPIE_VAOZX = coalesce(DruhKopie, 2);
    END IF;
    IF eladr IS NOT NULL THEN
        PERFORM Email_do_schranky(IdEmail, eladr);
    END IF;
END $$;

-- Whether a mail sent from here has the Message-ID: the spam filter lets a
-- failure notice about it through. It answers the mail programs and the
-- mail administrators only, who cannot read the users' mails themselves.
CREATE FUNCTION Je_Odeslana_Zasilka(RfcId text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT (Je_Admin_Posty() OR Je_Postovni_Program())
        AND EXISTS (SELECT 1 FROM TEMAIL WHERE SOURCE_EMAIL = 'K' AND RFC_ID_MSG_EMAIL = RfcId)
$$;

-- The POP3 messages the receive program has dealt with (stored, or
-- recorded as refused), by mailbox ("host:port:login") and UIDL. POP3
-- deletes only at the end of a session: a message whose session broke
-- comes back and is skipped by its record. Records of messages gone from
-- the server are dropped.
CREATE TABLE TPOPUI (
    ID_POPUI bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    SCHRANKA_POPUI varchar(300) NOT NULL,
    UIDL_POPUI varchar(70) NOT NULL,
    TS_POPUI timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT UQ_UIDL_POPUI UNIQUE (SCHRANKA_POPUI, UIDL_POPUI)
);
ALTER TABLE TPOPUI ENABLE ROW LEVEL SECURITY;
CREATE POLICY spravuj ON TPOPUI FOR ALL USING (Je_Postovni_Program() OR Je_Admin_Posty())
    WITH CHECK (Je_Postovni_Program() OR Je_Admin_Posty());

-- Drops the records of a mailbox's messages gone from the server, their
-- UIDLs one a line (a UIDL is printable characters only), in one
-- statement; for those who keep the table.
CREATE PROCEDURE Zrus_Zaznamy_Uidl(Schranka text, Uidly text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Postovni_Program() OR Je_Admin_Posty()) THEN
        PERFORM Odmitni('Záznamy přijatých zpráv ruší jen poštovní program.');
    END IF;
    DELETE FROM TPOPUI WHERE SCHRANKA_POPUI = Schranka AND UIDL_POPUI = ANY (string_to_array(Uidly, chr(10)));
END $$;
