-- The work of a login in a data branch: the after-login procedure that sets
-- the session variables the system's texts use (IdUserLumra, ClientLang,
-- GlobalParams, IdDfltGroup...), the logout notice, whether clients may
-- work now, and the system's current date and time.

-- The system's date and time: the server's, never the workstation's. The
-- operating date the user chose at the branch choice (the session variable
-- xCurrLumraDate, set as a typed date) stands in for today's date.
CREATE FUNCTION Curr_Lumra_Date() RETURNS date
LANGUAGE sql STABLE AS $$
    SELECT coalesce(_lumra_sys.session_variable('xcurrlumradate')::date, current_date)
$$;

CREATE FUNCTION Curr_Lumra_TimeStamp() RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT coalesce(_lumra_sys.session_variable('xcurrlumradate')::date + localtime(0), localtimestamp(0))
$$;

-- The day of a timestamp, as list filters compare dates with it.
CREATE FUNCTION TimeStamp2Date(ts timestamp) RETURNS date
LANGUAGE sql IMMUTABLE AS $$
    SELECT ts::date
$$;

-- Sets the session variables of the logged-in user for this data branch.
-- IdiUcObd: the accounting period to work in (null or 0: the current one).
-- Znovu: the settings are being read again (nothing else differs).
-- Klient: a program of the system logged in (as opposed to a tool).
-- A login that is no user of the branch gets no user ID, and every right
-- that depends on it is refused.
CREATE PROCEDURE After_login_lumra(IdiUcObd integer DEFAULT NULL, Znovu boolean DEFAULT false,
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

-- The anonymous organisation of the branch, for texts that cannot name
-- the session variable bare (the lists' filters).
CREATE FUNCTION Dej_Id_NoName_Organ() RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN'));
END $$;

-- The user leaves the data branch: the variables of the user go, so that
-- nothing done later on this login acts as that user.
CREATE PROCEDURE Before_LogOut_Lumra()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM _lumra_sys.set_session_variable('iduserlumra', NULL);
END $$;

-- Drops the calling session's temporary tables, which a long session (a
-- cash desk, an administrator's client) would otherwise keep to its end.
-- The server drops them itself when a session ends or crashes; a session
-- cannot reach another's. Druh names the caller's kind of clean-up ("W"
-- at the daily start) and does not change what is dropped.
CREATE PROCEDURE Drop_tmp_tables(Druh text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT c.relname FROM pg_catalog.pg_class c
             WHERE c.relnamespace = pg_my_temp_schema() AND c.relkind IN ('r', 'p') LOOP
        EXECUTE format('DROP TABLE IF EXISTS pg_temp.%I CASCADE', t.relname);
    END LOOP;
END $$;

-- Whether clients may work in the data branch now. The branch is closed
-- while LUMRAVIA/BLOKACE_KLIENTU is set (an upgrade, a closing of periods);
-- its top administrators may still work. Interaktivni: the asking program
-- has a user at the screen; Stanice: the asking computer. Every viewer's
-- opening asks it: a standard SQL body, bound when the function is made (no
-- search path or settings of its own), is inlined into the asking
-- statement and planned with it, no call of its own.
CREATE FUNCTION Klient_smi_pracovat(Interaktivni boolean, TxtDuv text DEFAULT NULL, Rezerva text DEFAULT NULL,
    Stanice text DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE
RETURN NOT GLINF_GetBoolean('LUMRAVIA', 'BLOKACE_KLIENTU', false) OR Je_Top_Admin();

-- The reason why clients may not work now, for the message to the user;
-- read from the branch's own settings, also when asked from another branch.
CREATE FUNCTION Duvod_Blokace_Klientu() RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(nullif(GLINF_GetString('LUMRAVIA', 'BLOKACE_KLIENTU_DUVOD'), ''),
                    'Datová větev je dočasně uzavřena pro údržbu, zkuste to prosím později.')
$$;

-- Sets one position (from 1) of the global parameters, a text of one
-- letter per switch. Position 1 is the batch switch of the calling session
-- (a batch delete holds it while it runs): any user may set it, and only
-- his session's parameters change. The other positions are the branch's
-- settings, which only a top administrator may change.
CREATE PROCEDURE Set_Global_Params(Pozice integer, Hodnota text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    relace boolean := Pozice IS NOT DISTINCT FROM 1;
    parametry text;
BEGIN
    IF NOT relace AND NOT Je_Top_Admin() THEN
        CALL _lumra_sys.raise_exception('KDE', 9, 'Globální parametry může měnit jen vrcholový administrátor.');
    END IF;
    IF Pozice IS NULL OR Pozice < 1 OR Pozice > 254 OR length(coalesce(Hodnota, '')) <> 1 THEN
        CALL _lumra_sys.raise_exception('KDE', 10,
            format('Neplatný globální parametr: pozice %s, hodnota "%s".', Pozice, Hodnota));
    END IF;
    parametry := CASE WHEN relace THEN coalesce(_lumra_sys.session_variable('globalparams'),
                                                GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', ''))
                      ELSE GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', '') END;
    parametry := overlay(rpad(parametry, greatest(Pozice, length(parametry)), ' ') PLACING Hodnota FROM Pozice FOR 1);
    IF NOT relace THEN
        CALL GLINF_SetString('LUMRAVIA', 'GLOBAL_PARAMS', parametry);
    END IF;
    PERFORM _lumra_sys.set_session_variable('globalparams', parametry);
END $$;

-- What the branch choice of the main client shows of every branch of the
-- server, asked in the master branch with the branch's name. They read the
-- other branch with their owner's rights and answer only these small facts.

-- A LUMRAVIA variable of another branch's TGLINF: empty when the branch
-- lacks it, null when the branch cannot be read (no such schema or table,
-- no right of the owner).
CREATE FUNCTION Glinf_Jine_Vetve(Vetev text, Promenna text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    hodnota text;
BEGIN
    EXECUTE format('SELECT HODNOTA_GLINF FROM %I.TGLINF WHERE SEKCE_GLINF = ''LUMRAVIA'' AND PROMENNA_GLINF = $1',
                   lower(Vetev)) INTO hodnota USING upper(Promenna);
    RETURN coalesce(hodnota, '');
EXCEPTION WHEN invalid_schema_name OR undefined_table OR undefined_column OR insufficient_privilege THEN
    RETURN NULL;
END $$;

-- Whether the branch is behind the data version a client requires: its last
-- upgrade step (LAST_UPGRA) is below Verze. A branch that never recorded a
-- step is behind them all; one that cannot be read answers false (nobody
-- can work in it anyway).
CREATE FUNCTION Get_Upgra_Needed(Verze bigint, Vetev text) RETURNS boolean
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN h IS NULL THEN false
                ELSE (CASE WHEN btrim(h) COLLATE "C" ~ '^[0-9]{1,9}$' THEN btrim(h)::integer ELSE 0 END) < Verze END
    FROM (SELECT Glinf_Jine_Vetve(Vetev, 'LAST_UPGRA') AS h) AS v
$$;

-- The comment beside the branch's name (START_KOMENT).
CREATE FUNCTION Dej_Start_Koment(Vetev text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(Glinf_Jine_Vetve(Vetev, 'START_KOMENT'), '')
$$;

-- The kind of the branch (APPL_TYPE): "X" a demonstration branch, empty an
-- ordinary one, "?" one that cannot be read.
CREATE FUNCTION Get_Appl_Type(Vetev text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(upper(btrim(Glinf_Jine_Vetve(Vetev, 'APPL_TYPE'))), '?')
$$;

-- Whether the logged-in user may enter the branch: a superuser always, any
-- other login when it may use the branch's schema and is a user of the
-- branch (its TUZIVA knows the login, as the session checks on entering).
CREATE FUNCTION Get_Appl_Accessible(Vetev text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uzivatel boolean;
BEGIN
    IF Je_Superuser() THEN
        RETURN true;
    END IF;
    IF NOT has_schema_privilege(session_user, lower(Vetev), 'USAGE') THEN
        RETURN false;
    END IF;
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %I.TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower($1))', lower(Vetev))
        INTO uzivatel USING session_user::text;
    RETURN uzivatel;
EXCEPTION WHEN invalid_schema_name OR undefined_table OR insufficient_privilege THEN
    RETURN false;
END $$;
