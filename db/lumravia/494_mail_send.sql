-- Sending mail: the client queues a finished mail (Email_Send_Finish), the
-- send program reads the queue, the message and its addressees, marks the
-- addressees the SMTP server took, and moves each mail out of the queue:
-- sent (state 0), or back among its author's drafts with a notice
-- (Email_Return_To_Koncept). The mail program cannot read the users' mails
-- itself, so it reads and writes them through these routines only.

-- Only the mail program (and a mail administrator) works the queue.
CREATE FUNCTION Over_Odesilani_Posty() RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT (Je_Admin_Posty() OR Je_Postovni_Program()) THEN
        PERFORM Odmitni('Frontu odesílané pošty zpracovává jen poštovní program.');
    END IF;
END $$;

-- Queues a draft the caller may write whose message is built (DATA_EMAIL):
-- state 50, no longer a draft, no addressee sent yet.
CREATE PROCEDURE Email_Send_Finish(IdEmail bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    e record;
BEGIN
    SELECT DRAFT_EMAIL, SOURCE_EMAIL, DATA_EMAIL INTO e FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND OR NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false) THEN
        PERFORM Odmitni(format('Zásilku %s nemůžete odeslat.', IdEmail));
    END IF;
    IF NOT e.DRAFT_EMAIL OR e.SOURCE_EMAIL <> 'K' THEN
        PERFORM Odmitni(format('Zásilka %s není rozpracovaná, nelze ji odeslat.', IdEmail));
    END IF;
    IF coalesce(e.DATA_EMAIL, '') = '' THEN
        PERFORM Odmitni(format('Zásilka %s nemá sestavenou zprávu, nelze ji odeslat.', IdEmail));
    END IF;
    UPDATE TEMAIL SET STAV_EMAIL = 50, DRAFT_EMAIL = false WHERE ID_EMAIL = IdEmail;
    UPDATE TVAOZX SET ODESLANO_VAOZX = false WHERE ID_EMAIL_VAOZX = IdEmail AND ODESLANO_VAOZX;
END $$;

-- The queued mails and data-box messages, oldest first.
CREATE FUNCTION Email_Fronta_Odesilani() RETURNS TABLE (ID_EMAIL bigint, FLAGS_EMAIL integer)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN QUERY SELECT e.ID_EMAIL, e.FLAGS_EMAIL FROM TEMAIL e WHERE e.STAV_EMAIL = 50 ORDER BY e.ID_EMAIL;
END $$;

-- A queued mail as the send program hands it over: the message, its
-- Message-ID, the sender's address row and the envelope sender (the
-- address of that row, else the mailbox of the sender text), whether it
-- spares those who want no bulk mail, and its state. No row for a mail
-- that is not queued.
CREATE FUNCTION Email_K_Odeslani(IdEmail bigint) RETURNS TABLE (DATA_EMAIL text, RFC_ID_MSG_EMAIL text,
    ID_ELADR_ODES_EMAIL bigint, ODESILATEL text, RESP_NO_SPAM_EMAIL boolean, STAV_EMAIL integer)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN QUERY
        SELECT e.DATA_EMAIL, e.RFC_ID_MSG_EMAIL::text, e.ID_ELADR_ODES_EMAIL,
               coalesce(nullif((SELECT a.ADR_ELADR FROM TELADR a WHERE a.ID_ELADR = e.ID_ELADR_ODES_EMAIL), '')::text,
                        Dej_Eladr_Cistou('E', Adresa_Z_Textu(e.ADR_ODES_EMAIL))),
               e.RESP_NO_SPAM_EMAIL, e.STAV_EMAIL
        FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.STAV_EMAIL = 50;
END $$;

-- The addressees of a queued mail of the address type Typ ("E" also for
-- those without a type) not sent yet, in the order of the mail: the
-- address cleaned, whether it is a local one, and whether its owner wants
-- no bulk mail.
CREATE FUNCTION Email_Adresati_K_Odeslani(IdEmail bigint, Typ text) RETURNS TABLE (ID_VAOZX bigint, ADRESA text,
    LOCAL_ELADR boolean, NO_SPAM_ELADR boolean)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN QUERY
        SELECT x.ID_VAOZX, Dej_Eladr_Cistou(coalesce(nullif(left(x.TYP_ADR_VAOZX, 1), ''), 'E'), x.ADRESA_VAOZX),
               coalesce(a.LOCAL_ELADR, false), coalesce(a.NO_SPAM_ELADR, false)
        FROM TVAOZX x LEFT JOIN TELADR a ON a.ID_ELADR = x.ID_ELADR_VAOZX
        WHERE x.ID_EMAIL_VAOZX = IdEmail AND NOT x.ODESLANO_VAOZX
          AND coalesce(nullif(x.TYP_ADR_VAOZX, ''), 'E') = Typ
          AND EXISTS (SELECT 1 FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.STAV_EMAIL = 50)
        ORDER BY x.DRUH_KOPIE_VAOZX, x.PORADI_VAOZX, x.ID_VAOZX;
END $$;

-- A queued mail that spares those who want no bulk mail loses such
-- addressees; gives their addresses.
CREATE FUNCTION Email_Vyrad_Obtezovane(IdEmail bigint) RETURNS SETOF text
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN QUERY
        DELETE FROM TVAOZX x USING TELADR a, TEMAIL e
        WHERE x.ID_EMAIL_VAOZX = IdEmail AND a.ID_ELADR = x.ID_ELADR_VAOZX AND a.NO_SPAM_ELADR
          AND e.ID_EMAIL = IdEmail AND e.STAV_EMAIL = 50 AND e.RESP_NO_SPAM_EMAIL
        RETURNING x.ADRESA_VAOZX::text;
END $$;

-- The addressees the SMTP server took (their IDs separated by ",").
CREATE PROCEDURE Email_Oznac_Odeslane(IdEmail bigint, Adresati text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    UPDATE TVAOZX SET ODESLANO_VAOZX = true
        WHERE ID_EMAIL_VAOZX = IdEmail AND ID_VAOZX = ANY (string_to_array(Adresati, ',')::bigint[]) AND NOT ODESLANO_VAOZX;
END $$;

-- A queued mail was handed over: state 0 and the time. False when it was
-- not queued (any more).
CREATE FUNCTION Email_Odeslano(IdEmail bigint) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    UPDATE TEMAIL SET STAV_EMAIL = 0, DAT_ODESL_EMAIL = localtimestamp(0) WHERE ID_EMAIL = IdEmail AND STAV_EMAIL = 50;
    RETURN FOUND;
END $$;

-- A notice about a mail to its author (when the author is a user), with
-- the text.
CREATE PROCEDURE Email_Avizo_Autorovi(IdEmail bigint, Text text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    autor bigint;
BEGIN
    PERFORM Over_Odesilani_Posty();
    SELECT o.ID_AUTOR_OBJCT INTO autor FROM TOBJCT o WHERE o.ID_OBJCT = IdEmail;
    IF EXISTS (SELECT 1 FROM TOBJCT u WHERE u.ID_OBJCT = autor AND starts_with(u.TRIDA_OBJCT, 'OBSUOSUZ')) THEN
        PERFORM Create_Avizo(autor, IdEmail, TypAviza => 'INF', TextVazby => Text);
    END IF;
END $$;

-- A mail that could not be sent goes back among its author's drafts (state
-- 100, its addressees unsent), and the author gets a notice with the reason.
CREATE PROCEDURE Email_Return_To_Koncept(IdEmail bigint, KomentAviza text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    UPDATE TEMAIL SET STAV_EMAIL = 100, DRAFT_EMAIL = true WHERE ID_EMAIL = IdEmail AND STAV_EMAIL IN (50, 80, 120);
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilka %s není ve frontě k odeslání.', IdEmail));
    END IF;
    UPDATE TVAOZX SET ODESLANO_VAOZX = false WHERE ID_EMAIL_VAOZX = IdEmail AND ODESLANO_VAOZX;
    CALL Email_Avizo_Autorovi(IdEmail, KomentAviza);
END $$;
