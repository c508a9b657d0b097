-- Odeslání, odpověď a postoupení zásilky: zařazení do fronty odesílání
-- (Email_Send_Finish), předpona odpovědi, adresáti zásilky jedním řádkem a
-- událost změny objektu vyvolaná klientem; postoupení ukončí i vazbu
-- nedoručitelné zásilky (nový typ vazby 15).

-- Hands a draft written here, whose message the client has built into
-- DATA_EMAIL, to the sending queue: the only writer of the queue state a
-- mail leaves the drafts with (50, to be sent). The draft's sender relation
-- (role 173) becomes the sent mail's mailbox relation (role 4) and takes
-- its sending window along (TVAPRZ to TVAOZA).
CREATE OR REPLACE PROCEDURE Email_Send_Finish(IdEmail bigint)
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
CREATE OR REPLACE FUNCTION Generuj_Re_Prefix(Predmet text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN btrim(coalesce(Predmet, '')) ~* '^(re|odp)\s*:' THEN btrim(Predmet)
                ELSE 'Re: ' || btrim(coalesce(Predmet, '')) END
$$;

-- The addressees of a mail in one line, in their order, "; " between them
-- (blind copies too: the list is its author's overview).
CREATE OR REPLACE FUNCTION Dej_Adresaty_AsString(IdEmail bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(string_agg(ADRESA_VAOZX, '; ' ORDER BY DRUH_KOPIE_VAOZX, PORADI_VAOZX, ID_VAOZX), '')
        FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail
$$;

-- An object's change told to the open windows by a client ("KOD:ID", the
-- class code optional). Only object events of an object the caller may
-- read, and the text is the server's own form of it, since every login
-- hears every event.
CREATE OR REPLACE PROCEDURE Invoke_event(Nazev text, Parametr text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id text := split_part(coalesce(Parametr, ''), ':', 2);
BEGIN
    IF upper(coalesce(Nazev, '')) NOT IN ('@UK_INS_OBJCT', '@UK_UPD_OBJCT', '@UK_DEL_OBJCT') THEN
        RAISE EXCEPTION 'Událost "%" nelze vyvolat z klienta.', Nazev USING ERRCODE = '22023';
    END IF;
    IF id !~ '^[0-9]{1,18}$' OR NOT coalesce(Pravo_Objct_Uziv(id::bigint, 'R'), false) THEN
        RAISE EXCEPTION 'Událost "%" nemá platný objekt (%).', Nazev, Parametr USING ERRCODE = '22023';
    END IF;
    PERFORM _lumra_sys.invoke_event(upper(Nazev), Text_Udalosti_Objct(id::bigint));
END $$;

-- Takes the mail out of the holder's mailbox (or out of the user's
-- undeliverable mails, role 15): the relation stops being valid now and
-- stays as a record.
CREATE OR REPLACE PROCEDURE Ukonci_Drzeni_Emailu(IdVazby bigint)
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

INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (15, 'NEDO', 'Nedoručitelná zásilka', 'Zásilka', 'Uživatel', 'OBKOEM', 'OBSUOSUZ', true, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;
