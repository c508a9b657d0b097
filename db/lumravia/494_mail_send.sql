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

-- The queued mails and data-box messages, oldest first: a JSON array of
-- [ID_EMAIL, FLAGS_EMAIL] pairs.
CREATE FUNCTION Email_Fronta_Odesilani() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN (SELECT coalesce(json_agg(json_build_array(e.ID_EMAIL, e.FLAGS_EMAIL) ORDER BY e.ID_EMAIL)::text, '[]')
            FROM TEMAIL e WHERE e.STAV_EMAIL = 50);
END $$;

-- A queued mail as the send program hands it over, a JSON object: the
-- message ("zprava"), its Message-ID ("rfcid"), whether it has the
-- sender's address row ("maodesilatele"), the envelope sender
-- ("odesilatel": the address of that row, else the mailbox of the sender
-- text), whether it spares those who want no bulk mail ("nospam"), its
-- mail addressees not sent yet in the order of the mail ("adresati": the
-- addressee's row "id", the address cleaned "adresa", "mistni" for a local
-- one; those who want no bulk mail left out when the mail spares them) and
-- the number of its fax addressees not sent yet ("faxu"). Null for a mail
-- that is not queued.
CREATE FUNCTION Email_K_Odeslani(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN (SELECT json_build_object('zprava', e.DATA_EMAIL, 'rfcid', e.RFC_ID_MSG_EMAIL,
                       'maodesilatele', e.ID_ELADR_ODES_EMAIL IS NOT NULL,
                       'odesilatel', coalesce(nullif((SELECT a.ADR_ELADR FROM TELADR a
                                                      WHERE a.ID_ELADR = e.ID_ELADR_ODES_EMAIL), ''),
                                              Dej_Eladr_Cistou('E', Adresa_Z_Textu(e.ADR_ODES_EMAIL))),
                       'nospam', e.RESP_NO_SPAM_EMAIL,
                       'adresati', (SELECT coalesce(json_agg(json_build_object('id', x.ID_VAOZX,
                                               'adresa', Dej_Eladr_Cistou('E', x.ADRESA_VAOZX),
                                               'mistni', coalesce(a.LOCAL_ELADR, false))
                                           ORDER BY x.DRUH_KOPIE_VAOZX, x.PORADI_VAOZX, x.ID_VAOZX), '[]'::json)
                                    FROM TVAOZX x LEFT JOIN TELADR a ON a.ID_ELADR = x.ID_ELADR_VAOZX
                                    WHERE x.ID_EMAIL_VAOZX = e.ID_EMAIL AND NOT x.ODESLANO_VAOZX
                                      AND coalesce(nullif(x.TYP_ADR_VAOZX, ''), 'E') = 'E'
                                      AND NOT (e.RESP_NO_SPAM_EMAIL AND coalesce(a.NO_SPAM_ELADR, false))),
                       'faxu', (SELECT count(*) FROM TVAOZX x WHERE x.ID_EMAIL_VAOZX = e.ID_EMAIL
                                  AND NOT x.ODESLANO_VAOZX AND x.TYP_ADR_VAOZX = 'F'))::text
            FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.STAV_EMAIL = 50);
END $$;

-- A queued mail that spares those who want no bulk mail loses such
-- addressees; gives their addresses, a line each.
CREATE FUNCTION Email_Vyrad_Obtezovane(IdEmail bigint) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    adresy text;
BEGIN
    PERFORM Over_Odesilani_Posty();
    WITH vyrazeni AS (
        DELETE FROM TVAOZX x USING TELADR a, TEMAIL e
        WHERE x.ID_EMAIL_VAOZX = IdEmail AND a.ID_ELADR = x.ID_ELADR_VAOZX AND a.NO_SPAM_ELADR
          AND e.ID_EMAIL = IdEmail AND e.STAV_EMAIL = 50 AND e.RESP_NO_SPAM_EMAIL
        RETURNING x.ADRESA_VAOZX)
    SELECT string_agg(ADRESA_VAOZX, E'\n') INTO adresy FROM vyrazeni;
    RETURN adresy;
END $$;

-- The addressees the SMTP server took (their IDs separated by ",").
CREATE PROCEDURE Email_Oznac_Odeslane(IdEmail bigint, Adresati text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    UPDATE TVAOZX SET ODESLANO_VAOZX = true
        WHERE ID_EMAIL_VAOZX = IdEmail AND ID_VAOZX = ANY (string_to_array(coalesce(Adresati, ''), ',')::bigint[]) AND NOT ODESLANO_VAOZX;
END $$;

-- A queued mail was handed over: the addressees of its last part (their
-- IDs separated by ",") marked sent, state 0 and the time. False when it
-- was not queued (any more).
CREATE FUNCTION Email_Odeslano(IdEmail bigint, Adresati text DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    CALL Email_Oznac_Odeslane(IdEmail, Adresati);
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
-- Whoever may change the mail takes it back from the queue himself; a
-- notice then goes only with a reason.
CREATE PROCEDURE Email_Return_To_Koncept(IdEmail bigint, KomentAviza text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    program boolean := Je_Admin_Posty() OR Je_Postovni_Program();
BEGIN
    IF NOT (program OR Pravo_Objct_Uziv(IdEmail, 'W')) THEN
        PERFORM Over_Odesilani_Posty();
    END IF;
    UPDATE TEMAIL SET STAV_EMAIL = 100, DRAFT_EMAIL = true WHERE ID_EMAIL = IdEmail AND STAV_EMAIL IN (50, 80, 120);
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilka %s není ve frontě k odeslání.', IdEmail));
    END IF;
    UPDATE TVAOZX SET ODESLANO_VAOZX = false WHERE ID_EMAIL_VAOZX = IdEmail AND ODESLANO_VAOZX;
    IF program OR nullif(btrim(KomentAviza), '') IS NOT NULL THEN
        CALL Email_Avizo_Autorovi(IdEmail, KomentAviza);
    END IF;
END $$;
