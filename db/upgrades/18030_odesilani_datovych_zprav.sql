-- Odesílání datových zpráv: fronta zpráv ve stavech 20 a 10 pro odesílač
-- (Email_DZ_Fronta, Email_DZ_K_Odeslani, Email_DZ_Prihlaseni,
-- Email_DZ_Zapis_Id, Email_DZ_Odeslana, Email_DZ_Podepsana,
-- Email_DZ_Dorucenka) a avízo členům odesílajícího seznamu (Email_DZ_Avizo).

-- Data-box messages (FLAGS_EMAIL 64, one addressee of type "D"): queued in
-- state 50 like a mail; after the service created it the message has its
-- ISDS ID in RFC_ID_MSG_EMAIL and state 20, with its signed copy in
-- DATA_EMAIL state 10, and once its delivery is final state 0 (the
-- delivery data in KEYS_EMAIL).

-- The data-box messages in state 20 or 10, oldest first: a JSON array of IDs.
CREATE OR REPLACE FUNCTION Email_DZ_Fronta(Stav bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN (SELECT coalesce(json_agg(e.ID_EMAIL ORDER BY e.ID_EMAIL)::text, '[]') FROM TEMAIL e
            WHERE e.STAV_EMAIL = Stav AND Stav IN (20, 10) AND e.FLAGS_EMAIL & 64 <> 0);
END $$;

-- A data-box message as the send program works it, a JSON object: its
-- state ("stav"), its data ("data": the message's XML, after state 20 its
-- signed copy), its delivery data ("keys"), its ISDS ID ("rfcid"), the
-- sender's address row ("odesilatel", 0 for none) and the number of its
-- addressees of type "D" ("prijemcu"). Null for a row that is no data-box message.
CREATE OR REPLACE FUNCTION Email_DZ_K_Odeslani(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    RETURN (SELECT json_build_object('stav', e.STAV_EMAIL, 'data', coalesce(e.DATA_EMAIL, ''),
                       'keys', coalesce(e.KEYS_EMAIL, ''), 'rfcid', coalesce(btrim(e.RFC_ID_MSG_EMAIL), ''),
                       'odesilatel', coalesce(e.ID_ELADR_ODES_EMAIL, 0)::text,
                       'prijemcu', (SELECT count(*) FROM TVAOZX x WHERE x.ID_EMAIL_VAOZX = e.ID_EMAIL
                                      AND x.TYP_ADR_VAOZX = 'D'))::text
            FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.FLAGS_EMAIL & 64 <> 0);
END $$;

-- The data-box logins for a message, a JSON object: the list that owns
-- the sender's data-box address ("seznam", 0 for none), the mail's author
-- ("autor", 0 for none), his membership in the list ("clenstvi", 0 for
-- none) with its login ("vlastni", as Dej_Prihlaseni_DS gives it), and the
-- system user's (111) membership ("systemove") with its login ("system").
-- For the mail programs and the mail administrators only.
CREATE OR REPLACE FUNCTION Email_DZ_Prihlaseni(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    seznam bigint;
    autor bigint;
BEGIN
    PERFORM Over_Odesilani_Posty();
    SELECT a.ID_SUBJC_ELADR, o.ID_AUTOR_OBJCT INTO seznam, autor
        FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL
        LEFT JOIN TELADR a ON a.ID_ELADR = e.ID_ELADR_ODES_EMAIL AND a.TYP_ELADR = 'D'
        WHERE e.ID_EMAIL = IdEmail AND e.FLAGS_EMAIL & 64 <> 0;
    RETURN json_build_object('seznam', coalesce(seznam, 0)::text, 'autor', coalesce(autor, 0)::text,
        'clenstvi', coalesce((SELECT min(v.ID_VAZBY) FROM TVAZBY v WHERE v.ID_A_VAZBY = seznam
                              AND v.ID_B_VAZBY = autor AND v.ID_ROLES_VAZBY = 181), 0)::text,
        'vlastni', Dej_Prihlaseni_DS(seznam, autor)::json,
        'systemove', coalesce((SELECT min(v.ID_VAZBY) FROM TVAZBY v WHERE v.ID_A_VAZBY = seznam
                               AND v.ID_B_VAZBY = 111 AND v.ID_ROLES_VAZBY = 181), 0)::text,
        'system', Dej_Prihlaseni_DS(seznam, 111)::json)::text;
END $$;

-- The service's ISDS ID of a created message, written before anything
-- else so that a message the service holds is never created again. False
-- when the message is not queued or has its ID already.
CREATE OR REPLACE FUNCTION Email_DZ_Zapis_Id(IdEmail bigint, DmId text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    IF coalesce(btrim(DmId), '') = '' THEN
        PERFORM Odmitni(format('Datová zpráva %s nemá ID z ISDS.', IdEmail));
    END IF;
    UPDATE TEMAIL SET RFC_ID_MSG_EMAIL = btrim(DmId)
        WHERE ID_EMAIL = IdEmail AND STAV_EMAIL = 50 AND FLAGS_EMAIL & 64 <> 0
          AND coalesce(btrim(RFC_ID_MSG_EMAIL), '') = '';
    RETURN FOUND;
END $$;

-- A queued message the service created (its ID written): state 20, its
-- data-box addressee sent, the time. False when it was not so.
CREATE OR REPLACE FUNCTION Email_DZ_Odeslana(IdEmail bigint) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    UPDATE TEMAIL SET STAV_EMAIL = 20, DAT_ODESL_EMAIL = localtimestamp(0)
        WHERE ID_EMAIL = IdEmail AND STAV_EMAIL = 50 AND FLAGS_EMAIL & 64 <> 0
          AND coalesce(btrim(RFC_ID_MSG_EMAIL), '') <> '';
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    UPDATE TVAOZX SET ODESLANO_VAOZX = true WHERE ID_EMAIL_VAOZX = IdEmail AND TYP_ADR_VAOZX = 'D';
    RETURN true;
END $$;

-- The signed copy of a sent message (Base64) in place of its XML: state 10.
CREATE OR REPLACE FUNCTION Email_DZ_Podepsana(IdEmail bigint, Podpis text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    IF coalesce(Podpis, '') = '' THEN
        PERFORM Odmitni(format('Podepsaná verze datové zprávy %s je prázdná.', IdEmail));
    END IF;
    UPDATE TEMAIL SET DATA_EMAIL = Podpis, STAV_EMAIL = 10
        WHERE ID_EMAIL = IdEmail AND STAV_EMAIL = 20 AND FLAGS_EMAIL & 64 <> 0;
    RETURN FOUND;
END $$;

-- The delivery data of a sent message; a final delivery ends its tracking
-- (state 0).
CREATE OR REPLACE FUNCTION Email_DZ_Dorucenka(IdEmail bigint, Keys text, Konecna boolean) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Odesilani_Posty();
    UPDATE TEMAIL SET KEYS_EMAIL = Keys, STAV_EMAIL = CASE WHEN Konecna THEN 0 ELSE 10 END
        WHERE ID_EMAIL = IdEmail AND STAV_EMAIL = 10 AND FLAGS_EMAIL & 64 <> 0;
    RETURN FOUND;
END $$;

-- A notice about a data-box message to the members of the list that sent
-- it (Create_avizo_DL). Gives how many got it.
CREATE OR REPLACE FUNCTION Email_DZ_Avizo(IdEmail bigint, Text text) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    seznam bigint;
BEGIN
    PERFORM Over_Odesilani_Posty();
    SELECT a.ID_SUBJC_ELADR INTO seznam FROM TEMAIL e JOIN TELADR a ON a.ID_ELADR = e.ID_ELADR_ODES_EMAIL
        WHERE e.ID_EMAIL = IdEmail AND a.TYP_ELADR = 'D';
    IF seznam IS NULL THEN
        RETURN 0;
    END IF;
    RETURN Create_avizo_DL(seznam, IdEmail, 'INF', Text);
END $$;
