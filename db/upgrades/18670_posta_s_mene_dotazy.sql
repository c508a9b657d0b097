-- Pošta s méně dotazy: Dej_IdEladr_from_Adr v PL/pgSQL (plán zůstává po
-- dobu spojení), Create_Avizo se nejdřív ptá na přihlášení poštovního
-- programu, Dej_Vlastnosti_Emailu dává povolené akce zásilky s její vazbou
-- a oknem odeslání jedním voláním.

-- The ID of an address the system holds with the text (as given or in its
-- cleaned form) and type, of the given contact when one is given; null
-- when there is none. PL/pgSQL keeps its plan for the session: every
-- received mail asks it for each address, and an SQL function with a query
-- is planned at each call.
CREATE OR REPLACE FUNCTION Dej_IdEladr_from_Adr(Adresa text, TypAdr text, IdSubjc bigint DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT ID_ELADR FROM TELADR
            WHERE TYP_ELADR = upper(btrim(TypAdr))
              AND ADR_ELADR IN (btrim(Adresa), Dej_Eladr_Cistou(TypAdr, Adresa))
              AND (IdSubjc IS NULL OR ID_SUBJC_ELADR = IdSubjc)
            ORDER BY ID_ELADR LIMIT 1);
END $$;

-- A notice about an object to a user: a relation of the notice type (171)
-- between the object and the recipient with its extension. Whoever may
-- read the object may send one, and the send program about the mails it
-- could not send; the recipient must be a user. Gives the notice relation.
CREATE OR REPLACE FUNCTION Create_Avizo(IdSubjektu bigint, IdObjektu bigint, IdVazby bigint DEFAULT NULL,
    TypAviza text DEFAULT 'INF', TsAviGrp timestamp DEFAULT NULL, ProcVlastName text DEFAULT NULL,
    PozadHodn boolean DEFAULT NULL, TextVazby text DEFAULT NULL, FeedBack integer DEFAULT NULL,
    Priorita integer DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    avizo bigint;
    typ text := upper(coalesce(nullif(btrim(TypAviza), ''), 'INF'));
    udalost integer;
BEGIN
    -- The mail program's login first: it sends a notice for every received
    -- mail, and its check asks no rights.
    IF NOT ((Je_Postovni_Program() AND EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdObjektu))
            OR Pravo_Objct_Uziv(IdObjektu, 'R')
            OR (Je_Admin_Posty() AND EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdObjektu))) THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjektu));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdSubjektu AND starts_with(TRIDA_OBJCT, 'OBSUOSUZ')) THEN
        PERFORM Odmitni(format('Adresát avíza %s není uživatel.', IdSubjektu));
    END IF;
    avizo := DEJ_CIS_ID();
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, NALEH_VAZBY, POZNAMKA_VAZBY)
        SELECT avizo, 171, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv(),
               Priorita, TextVazby
        FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = IdObjektu AND b.ID_OBJCT = IdSubjektu;
    INSERT INTO TVAAVI (ID_VAAVI, ID_VAZBY_VAAVI, TYP_AVIZA_VAAVI, PROC_VLAST_VAAVI, OTEVRENO_VAAVI, FEED_BACK_VAAVI,
                        ZPRACOVANO_VAAVI, POZAD_HODN_VAAVI)
        VALUES (avizo, nullif(IdVazby, 0), typ, ProcVlastName, false, FeedBack, false, PozadHodn);
    -- The object's history: a response (ODE) answers the notice of IdVazby.
    udalost := OBJCT_LOG_EVENT(IdObjektu, 'A', CASE WHEN typ = 'ODE' THEN 'AVR' ELSE 'AVS' END, typ, TextVazby, 1,
                               NULL, IdSubjektu::text);
    INSERT INTO TOBJEA (ID_OBJES_OBJEA, ID_VAZBY_VLASTNI_OBJEA, ID_VAZBY_PROTI_OBJEA, TS_OBJEA)
        VALUES (udalost, avizo, nullif(IdVazby, 0), coalesce(TsAviGrp, localtimestamp(3)));
    RETURN avizo;
END $$;

-- A mail's properties for the mail query in one call: what the user may
-- do (Povol_Email_Akce) and, for a relation role given (173 a draft's
-- sender relation with its window in TVAPRZ, else a sent mail's mailbox
-- relation with its window in TVAOZA), the first such relation, its side B
-- and its window as text. Read under the caller's rights.
CREATE OR REPLACE PROCEDURE Dej_Vlastnosti_Emailu(IdEmail bigint, Role integer, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL,
    INOUT IdVazby bigint DEFAULT NULL, INOUT IdB bigint DEFAULT NULL, INOUT Zacatek text DEFAULT NULL,
    INOUT Konec text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    CALL Povol_Email_Akce(IdEmail, SmiPredat, SmiOdeslat, SmiOdpovedet, SmiZnovuOdesl, IdDistrList);
    IdB := NULL;
    Zacatek := NULL;
    Konec := NULL;
    SELECT min(ID_VAZBY) INTO IdVazby FROM TVAZBY WHERE ID_A_VAZBY = IdEmail AND ID_ROLES_VAZBY = Role;
    IF IdVazby IS NULL THEN
        RETURN;
    END IF;
    SELECT ID_B_VAZBY INTO IdB FROM TVAZBY WHERE ID_VAZBY = IdVazby;
    IF Role = 173 THEN
        SELECT to_char(DAT_POC_ODES_VAPRZ, 'YYYY-MM-DD"T"HH24:MI:SS'), to_char(DAT_KONCE_ODES_VAPRZ, 'YYYY-MM-DD"T"HH24:MI:SS')
            INTO Zacatek, Konec FROM TVAPRZ WHERE ID_VAPRZ = IdVazby;
    ELSE
        SELECT to_char(DAT_POC_ODES_VAOZA, 'YYYY-MM-DD"T"HH24:MI:SS'), to_char(DAT_KONCE_ODES_VAOZA, 'YYYY-MM-DD"T"HH24:MI:SS')
            INTO Zacatek, Konec FROM TVAOZA WHERE ID_VAOZA = IdVazby;
    END IF;
END $$;
