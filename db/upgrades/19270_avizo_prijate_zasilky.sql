-- Avízo o přijaté zásilce zapisuje Zapis_Avizo bez kontrol a bez
-- opakovaného hledání přihlášeného uživatele: doručující rutiny
-- (Email_receive_finish, Email_propoj_dalsi_adr) právo doručit i existenci
-- zásilky ověřily a příjemci jsou uživatelé podle třídy. Create_Avizo
-- kontroluje jako dřív a zapisuje toutéž rutinou. Tytéž řádky a odmítnutí.

CREATE OR REPLACE FUNCTION Zapis_Avizo(IdSubjektu bigint, IdObjektu bigint, Uziv bigint, IdVazby bigint DEFAULT NULL,
    TypAviza text DEFAULT 'INF', TsAviGrp timestamp DEFAULT NULL, ProcVlastName text DEFAULT NULL,
    PozadHodn boolean DEFAULT NULL, TextVazby text DEFAULT NULL, FeedBack integer DEFAULT NULL,
    Priorita integer DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    avizo bigint := DEJ_CIS_ID();
    typ text := upper(coalesce(nullif(btrim(TypAviza), ''), 'INF'));
    udalost integer;
BEGIN
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, NALEH_VAZBY, POZNAMKA_VAZBY)
        SELECT avizo, 171, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Uziv, Uziv, Priorita, TextVazby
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
-- It checks nothing: only the routines that checked call it.
REVOKE EXECUTE ON FUNCTION Zapis_Avizo(bigint, bigint, bigint, bigint, text, timestamp, text, boolean, text, integer,
    integer) FROM PUBLIC;

-- A notice about an object to a user. Whoever may read the object may
-- send one, and the send program about the mails it could not send; the
-- recipient must be a user. Gives the notice relation.
CREATE OR REPLACE FUNCTION Create_Avizo(IdSubjektu bigint, IdObjektu bigint, IdVazby bigint DEFAULT NULL,
    TypAviza text DEFAULT 'INF', TsAviGrp timestamp DEFAULT NULL, ProcVlastName text DEFAULT NULL,
    PozadHodn boolean DEFAULT NULL, TextVazby text DEFAULT NULL, FeedBack integer DEFAULT NULL,
    Priorita integer DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    -- The mail program's login first: its check asks no rights.
    IF NOT ((Je_Postovni_Program() AND EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdObjektu))
            OR Pravo_Objct_Uziv(IdObjektu, 'R')
            OR (Je_Admin_Posty() AND EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdObjektu))) THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjektu));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdSubjektu AND starts_with(TRIDA_OBJCT, 'OBSUOSUZ')) THEN
        PERFORM Odmitni(format('Adresát avíza %s není uživatel.', IdSubjektu));
    END IF;
    RETURN Zapis_Avizo(IdSubjektu, IdObjektu, Dej_Id_Uziv(), IdVazby, TypAviza, TsAviGrp, ProcVlastName, PozadHodn,
                       TextVazby, FeedBack, Priorita);
END $$;

CREATE OR REPLACE FUNCTION Email_do_schranky_drzitele(IdEmail bigint, IdDrzitele bigint) RETURNS boolean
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
