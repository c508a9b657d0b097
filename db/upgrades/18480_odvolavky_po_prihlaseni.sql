-- Porovnání odvolávek končí s připojením: přihlášení, které převezme jeho
-- číslo klienta, najde pracovní řádky TODVOL smazané (Zrus_Odvolavky_Pripojeni
-- z After_login_lumra).

CREATE OR REPLACE PROCEDURE Zrus_Odvolavky_Pripojeni()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM _lumra_sys.delete_rows('todvol', ARRAY(SELECT ctid FROM TODVOL
                                                   WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number()));
END $$;

CREATE OR REPLACE PROCEDURE After_login_lumra(IdiUcObd integer DEFAULT NULL, Znovu boolean DEFAULT false,
    Klient boolean DEFAULT true)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    uzivatel bigint := Dej_Id_Uziv();
    jazyk text;
BEGIN
    SELECT CLIENT_LANG_UZIVA INTO jazyk FROM TUZIVA WHERE ID_UZIVA = uzivatel;
    PERFORM _lumra_sys.set_session_variable('iduserlumra', uzivatel::text);
    PERFORM _lumra_sys.set_session_variable('systemlang', GLINF_GetString('LUMRAVIA', 'SYSTEM_LANG', 'CSY'));
    PERFORM _lumra_sys.set_session_variable('clientlang',
        coalesce(nullif(btrim(jazyk), ''), GLINF_GetString('LUMRAVIA', 'SYSTEM_LANG', 'CSY')));
    PERFORM _lumra_sys.set_session_variable('owncountry', GLINF_GetString('LUMRAVIA', 'OWN_COUNTRY', 'CZ'));
    PERFORM _lumra_sys.set_session_variable('owncurrency', Vlastni_Mena());
    PERFORM _lumra_sys.set_session_variable('globalparams', GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', ''));
    PERFORM _lumra_sys.set_session_variable('pravanaostro',
        GLINF_GetBoolean('LUMRAVIA', 'PRAVA_NAOSTRO', true)::text);
    PERFORM _lumra_sys.set_session_variable('jsem_platce_dph',
        GLINF_GetBoolean('LUMRAVIA', 'PLATCE_DPH', true)::text);
    PERFORM _lumra_sys.set_session_variable(v.nazev, Str2BigInt(GLINF_GetString('LUMRAVIA', v.promenna))::text)
    FROM (VALUES ('iddfltgroup', 'ID_DFLT_GROUP'), ('iduserorgan', 'ID_USER_ORGAN'),
                 ('idusersystem', 'ID_USER_SYSTEM'), ('idzaklprodcenik', 'ID_ZAKL_PROD_CENIK'),
                 ('idnonameosoba', 'ID_NONAME_OSOBA'), ('idnonameorgan', 'ID_NONAME_ORGAN')) AS v(nazev, promenna);
    PERFORM _lumra_sys.set_session_variable('idakucobd',
        coalesce(nullif(IdiUcObd, 0), Dej_IDI_Akt_UcObd(Curr_Lumra_Date()))::text);
    PERFORM _lumra_sys.set_session_variable('nrmmzobdotevrene',
        GLINF_GetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 0)::text);
    IF NOT Znovu THEN
        PERFORM _lumra_sys.set_session_variable(v.nazev, _lumra_sys.session_variable('nrmmzobdotevrene'))
        FROM (VALUES ('nrmmzobdpracovni'), ('prnmzdobstart'), ('prnmzdobend')) AS v(nazev);
        CALL Zrus_Delegaty_Pripojeni();
        CALL Zrus_Odvolavky_Pripojeni();
    END IF;
END $$;
