-- Zásilky vytvořené na serveru (Create_Email, stav 120) sestaví odesílač
-- za jejich autora přes rutiny poštovních programů (Email_Vytvorene,
-- Email_Vytvoreny_K_Sestaveni, Email_Vytvoreny_Zarad); zprávy pro
-- technickou podporu (_sysext.THLMSG) se stávají zásilkami
-- (Email_Hlaseni_Podpore). Odesílač čte zásilky fronty po dávkách
-- (Email_K_Odeslani_Davka) a odeslání zapíše jedním voláním s jednou
-- kontrolou volajícího, u poštovního programu nejdřív.

-- Only the mail program (and a mail administrator) works the queue. The
-- mail program's login is asked first: it is the one caller at every mail.
CREATE OR REPLACE FUNCTION Over_Odesilani_Posty() RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT (Je_Postovni_Program() OR Je_Admin_Posty()) THEN
        PERFORM Odmitni('Frontu odesílané pošty zpracovává jen poštovní program.');
    END IF;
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
-- that is not queued. Asked by the routines below only, which check the
-- caller: anyone else reads his own rows with it.
CREATE OR REPLACE FUNCTION Email_Zasilka_Json(IdEmail bigint) RETURNS json
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT json_build_object('zprava', e.DATA_EMAIL, 'rfcid', e.RFC_ID_MSG_EMAIL,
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
                              AND NOT x.ODESLANO_VAOZX AND x.TYP_ADR_VAOZX = 'F'))
    FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.STAV_EMAIL = 50
$$;

CREATE OR REPLACE FUNCTION Email_K_Odeslani(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN Email_Zasilka_Json(IdEmail)::text;
END $$;

-- The queued mails of the list (IDs separated by ",") read ahead at once,
-- a JSON object of Email_Zasilka_Json by ID, in the list's order as long
-- as their messages come to 4 MB together (the first one always): the
-- send program reads a mail a round trip less.
CREATE OR REPLACE FUNCTION Email_K_Odeslani_Davka(Ids text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN (SELECT coalesce(json_object_agg(d.ID_EMAIL, Email_Zasilka_Json(d.ID_EMAIL)), '{}'::json)::text
            FROM (SELECT e.ID_EMAIL, row_number() OVER w AS poradi,
                         sum(coalesce(length(e.DATA_EMAIL), 0)) OVER w AS celkem
                  FROM unnest(string_to_array(coalesce(Ids, ''), ',')::bigint[]) WITH ORDINALITY AS i(id, n)
                  JOIN TEMAIL e ON e.ID_EMAIL = i.id AND e.STAV_EMAIL = 50
                  WINDOW w AS (ORDER BY i.n)) d
            WHERE d.poradi = 1 OR d.celkem <= 4000000);
END $$;

-- The addressees the SMTP server took (their IDs separated by ","), for
-- the two routines below, which check the caller.
CREATE OR REPLACE FUNCTION Email_Oznac_Adresaty(IdEmail bigint, Adresati text) RETURNS void
LANGUAGE sql SET search_path FROM CURRENT AS $$
    UPDATE TVAOZX SET ODESLANO_VAOZX = true
        WHERE ID_EMAIL_VAOZX = IdEmail AND ID_VAOZX = ANY (string_to_array(coalesce(Adresati, ''), ',')::bigint[])
          AND NOT ODESLANO_VAOZX;
$$;

CREATE OR REPLACE PROCEDURE Email_Oznac_Odeslane(IdEmail bigint, Adresati text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    PERFORM Email_Oznac_Adresaty(IdEmail, Adresati);
END $$;

-- A queued mail was handed over: the addressees of its last part (their
-- IDs separated by ",") marked sent, state 0 and the time. False when it
-- was not queued (any more).
CREATE OR REPLACE FUNCTION Email_Odeslano(IdEmail bigint, Adresati text DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    PERFORM Email_Oznac_Adresaty(IdEmail, Adresati);
    UPDATE TEMAIL SET STAV_EMAIL = 0, DAT_ODESL_EMAIL = localtimestamp(0) WHERE ID_EMAIL = IdEmail AND STAV_EMAIL = 50;
    RETURN FOUND;
END $$;

-- Mails the server makes (Create_Email) wait in state 120 until the send
-- program builds their message and queues them (state 50). Their author is
-- whoever made them, as the login says: the send program acts for him only
-- through the routines below, which answer the mail programs alone.

-- A plain-text mail of the caller from AdresaOd to AdresaKomu (addresses
-- separated by "," or ";"), with its subject and text, to be sent; it is
-- kept in the author's mailbox of sent mail. The sender's address row is
-- taken only when it is one of the author's own addresses: a mail from
-- someone else's address goes back to its author unsent. Gives its ID.
CREATE OR REPLACE FUNCTION Create_Email(AdresaOd text, AdresaKomu text, Predmet text, Telo text) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    autor bigint := Dej_Id_Uziv();
    od text := Dej_Eladr_Cistou('E', Adresa_Z_Textu(AdresaOd));
    id bigint;
BEGIN
    IF autor IS NULL THEN
        PERFORM Odmitni('Zásilku může vytvořit jen uživatel Lumravie.');
    END IF;
    id := CREATE_OBJCT('OBKOEM', coalesce(nullif(btrim(Predmet), ''), '(bez předmětu)'));
    UPDATE TOBJCT SET TEXT_OBJCT = Telo, TEXT_FORM_OBJCT = 'T' WHERE ID_OBJCT = id;
    UPDATE TEMAIL SET ADR_ODES_EMAIL = left(btrim(AdresaOd), 255), STAV_EMAIL = 120, DRAFT_EMAIL = false,
                      SOURCE_EMAIL = 'K',
                      ID_ELADR_ODES_EMAIL = (SELECT min(a.ID_ELADR) FROM TELADR a WHERE a.ID_SUBJC_ELADR = autor
                                               AND a.TYP_ELADR = 'E' AND lower(a.ADR_ELADR) = od)
        WHERE ID_EMAIL = id;
    INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, PORADI_VAOZX, ID_ELADR_VAOZX)
        SELECT id, left(a.adresa, 254), 'E', a.poradi,
               (SELECT min(l.ID_ELADR) FROM TELADR l WHERE l.TYP_ELADR = 'E'
                  AND lower(l.ADR_ELADR) = Dej_Eladr_Cistou('E', Adresa_Z_Textu(a.adresa)))
        FROM (SELECT btrim(x) AS adresa, n::integer - 1 AS poradi
              FROM regexp_split_to_table(coalesce(AdresaKomu, ''), '[,;]') WITH ORDINALITY AS t(x, n)) a
        WHERE a.adresa <> '';
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
        SELECT DEJ_CIS_ID(), 4, id, u.ID_OBJCT, 'OBKOEM', u.TRIDA_OBJCT, autor, autor
        FROM TOBJCT u WHERE u.ID_OBJCT = autor;
    RETURN id;
END $$;

-- The mails made by the server waiting for their message, oldest first: a
-- JSON array of IDs.
CREATE OR REPLACE FUNCTION Email_Vytvorene() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN (SELECT coalesce(json_agg(e.ID_EMAIL ORDER BY o.DAT_VZNIK_OBJCT, e.ID_EMAIL)::text, '[]')
            FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE e.STAV_EMAIL = 120);
END $$;

-- A mail made by the server as its message is built from it, a JSON
-- object: the sender's address ("odesilatel", null without the author's
-- own address row), the sender text ("od"), the subject ("predmet"), the
-- text ("telo") and the addresses of its mail addressees ("adresati").
-- Null for a mail not waiting for its message.
CREATE OR REPLACE FUNCTION Email_Vytvoreny_K_Sestaveni(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN (SELECT json_build_object('odesilatel', a.ADR_ELADR, 'od', e.ADR_ODES_EMAIL,
                       'predmet', o.NAZEV_OBJCT, 'telo', coalesce(o.TEXT_OBJCT, ''),
                       'adresati', (SELECT coalesce(json_agg(x.ADRESA_VAOZX ORDER BY x.DRUH_KOPIE_VAOZX, x.PORADI_VAOZX,
                                                             x.ID_VAOZX), '[]'::json)
                                    FROM TVAOZX x WHERE x.ID_EMAIL_VAOZX = e.ID_EMAIL
                                      AND coalesce(nullif(x.TYP_ADR_VAOZX, ''), 'E') = 'E'))::text
            FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL
            LEFT JOIN TELADR a ON a.ID_ELADR = e.ID_ELADR_ODES_EMAIL AND a.ID_SUBJC_ELADR = o.ID_AUTOR_OBJCT
            WHERE e.ID_EMAIL = IdEmail AND e.STAV_EMAIL = 120);
END $$;

-- The built message of a mail made by the server, with its Message-ID:
-- queued (state 50), none of its addressees sent. False when it was not
-- waiting for its message (any more).
CREATE OR REPLACE FUNCTION Email_Vytvoreny_Zarad(IdEmail bigint, Zprava text, RfcId text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    IF coalesce(Zprava, '') = '' THEN
        PERFORM Odmitni(format('Zásilka %s nemá sestavenou zprávu, nelze ji odeslat.', IdEmail));
    END IF;
    UPDATE TEMAIL SET DATA_EMAIL = Zprava, RFC_ID_MSG_EMAIL = left(RfcId, 998), STAV_EMAIL = 50, DRAFT_EMAIL = false
        WHERE ID_EMAIL = IdEmail AND STAV_EMAIL = 120 AND ID_ELADR_ODES_EMAIL IS NOT NULL;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    UPDATE TVAOZX SET ODESLANO_VAOZX = false WHERE ID_EMAIL_VAOZX = IdEmail AND ODESLANO_VAOZX;
    RETURN true;
END $$;

-- The messages for the support of the server's branches (_sysext.THLMSG,
-- written by the branches' upgrades) become mails of the mail program
-- from its own address to AdresaKomu, the oldest first, each subject
-- after Uvod and cut to 64 characters; a message leaves the table with
-- its mail made, in one transaction, so none is lost or made twice.
-- Without an address nothing is made. A JSON object: the subjects made
-- ("vytvoreno") and the messages left waiting ("cekaji").
CREATE OR REPLACE FUNCTION Email_Hlaseni_Podpore(AdresaKomu text, Uvod text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    od text;
    tema text;
    obsah text;
    predmet text;
    predmety text[] := '{}';
    cekaji bigint := 0;
    -- Only some servers have the table: its statements are built at run time.
    zpravy regclass := to_regclass('_sysext.thlmsg');
BEGIN
    PERFORM Over_Odesilani_Posty();
    IF zpravy IS NULL THEN
        RETURN json_build_object('vytvoreno', predmety, 'cekaji', 0)::text;
    END IF;
    IF nullif(btrim(AdresaKomu), '') IS NULL THEN
        EXECUTE format('SELECT count(*) FROM %s', zpravy) INTO cekaji;
        RETURN json_build_object('vytvoreno', predmety, 'cekaji', cekaji)::text;
    END IF;
    SELECT a.ADR_ELADR INTO od FROM TELADR a WHERE a.ID_SUBJC_ELADR = Dej_Id_Uziv() AND a.TYP_ELADR = 'E'
        ORDER BY a.PORADI_ELADR, a.ID_ELADR LIMIT 1;
    -- A sender of another branch at the same time gets the rest only.
    FOR tema, obsah IN EXECUTE format('WITH v AS (DELETE FROM %s RETURNING subject_hlmsg, obsah_hlmsg, dt_hlmsg) '
                                      'SELECT subject_hlmsg::text, obsah_hlmsg::text FROM v ORDER BY dt_hlmsg', zpravy)
    LOOP
        predmet := left(coalesce(Uvod, '') || btrim(coalesce(tema, '')), 64);
        PERFORM Create_Email(od, AdresaKomu, predmet, obsah);
        predmety := predmety || predmet;
    END LOOP;
    RETURN json_build_object('vytvoreno', predmety, 'cekaji', 0)::text;
END $$;
