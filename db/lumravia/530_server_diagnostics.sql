-- The server diagnostics of the main client: the database server's log
-- imported into TLGTBL and the copy of the server's profile kept in
-- TKPROF. Both show statement texts with every user's values, so only
-- database administrators read or fill them.

CREATE TABLE TLGTBL (
    ID_LGTBL bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    DT_LGTBL date,
    TM_LGTBL time(0),
    -- One letter: what the line is about (the log viewer's situation list).
    SITUATION_LGTBL char(1),
    APL_LGTBL varchar(64),
    USER_LGTBL varchar(64),
    CLNUM_LGTBL integer,
    MESSAGE_LGTBL text,
    SESSION_LGTBL varchar(40),
    CONTEXT_LGTBL text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TKPROF (
    CATEGORY_NAME_KPROF varchar(40),
    OBJECT_NUMBER_KPROF bigint,
    OBJECT_NAME_KPROF varchar(128),
    LINE_NUMBER_KPROF integer,
    SQL_KPROF text,
    HIT_COUNT_KPROF bigint,
    BRUTTO_TIME_KPROF numeric(18, 3),
    NETTO_TIME_KPROF numeric(18, 3),
    ACTIVE_TIME_KPROF numeric(18, 3),
    BRUTTO_TIME_AVG_KPROF numeric(18, 3),
    NETTO_TIME_AVG_KPROF numeric(18, 3),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['tlgtbl', 'tkprof'] LOOP
        EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('CREATE POLICY spravce_databaze ON %I FOR ALL USING (_lumra_sys.is_admin(''db_admin''))'
                       ' WITH CHECK (_lumra_sys.is_admin(''db_admin''))', t);
    END LOOP;
END $$;

-- The situation letter of a line of the server's CSV log.
CREATE FUNCTION Situace_Logu(Zavaznost text, Zprava text, DruhProcesu text) RETURNS char(1)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN Zavaznost = 'PANIC' THEN 'F'
        WHEN Zavaznost IN ('ERROR', 'FATAL') THEN 'E'
        WHEN Zavaznost = 'WARNING' THEN 'I'
        WHEN Zavaznost IN ('NOTICE', 'INFO') THEN 'W'
        WHEN Zprava LIKE 'connection %' OR Zprava LIKE 'disconnection:%' THEN 'L'
        WHEN Zprava LIKE 'statement: %' OR Zprava LIKE 'execute %' OR Zprava LIKE 'duration: %' THEN 'S'
        WHEN DruhProcesu = 'postmaster' OR Zprava LIKE 'database system %' THEN 'A'
        ELSE 'B'
    END
$$;

-- Imports a CSV log file of the server (null: the one it writes now) into
-- TLGTBL, after emptying the table when asked; the number of lines comes
-- back. The file is read by the system schema, which lists and reads only
-- the server's own log files and refuses whoever is not a database
-- administrator.
CREATE FUNCTION Nacti_Log_Serveru(Soubor text, Vycistit boolean) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    pocet integer;
BEGIN
    PERFORM _lumra_sys.require_db_admin();
    IF Vycistit THEN
        TRUNCATE TLGTBL;
    END IF;
    INSERT INTO TLGTBL (DT_LGTBL, TM_LGTBL, SITUATION_LGTBL, APL_LGTBL, USER_LGTBL, CLNUM_LGTBL, MESSAGE_LGTBL,
                        SESSION_LGTBL, CONTEXT_LGTBL)
    SELECT l.log_time::date, l.log_time::time(0), Situace_Logu(l.error_severity, l.message, l.backend_type),
           left(coalesce(l.application_name, ''), 64), left(coalesce(l.user_name, ''), 64), l.process_id, l.message,
           l.session_id,
           nullif(concat_ws(E'\n', nullif(l.detail, ''), nullif(l.hint, ''), nullif(l.context, ''),
                            'Příkaz: ' || nullif(l.query, '')), '')
    FROM _lumra_sys.server_log(Soubor) l
    ORDER BY l.log_time, l.session_line_num;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;

-- Replaces the content of TKPROF by the server's current profile, with the
-- average times of a hit (0 for a row without hits).
CREATE FUNCTION Kopiruj_Profil() RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    pocet integer;
BEGIN
    PERFORM _lumra_sys.require_db_admin();
    TRUNCATE TKPROF;
    INSERT INTO TKPROF (CATEGORY_NAME_KPROF, OBJECT_NUMBER_KPROF, OBJECT_NAME_KPROF, LINE_NUMBER_KPROF, SQL_KPROF,
                        HIT_COUNT_KPROF, BRUTTO_TIME_KPROF, NETTO_TIME_KPROF, ACTIVE_TIME_KPROF,
                        BRUTTO_TIME_AVG_KPROF, NETTO_TIME_AVG_KPROF)
    SELECT p.category_name, p.object_number, p.object_name, p.line_number, p.sql, p.hit_count, p.brutto_time,
           p.netto_time, p.active_time,
           CASE WHEN p.hit_count <> 0 THEN round(p.brutto_time / p.hit_count, 3) ELSE 0 END,
           CASE WHEN p.hit_count <> 0 THEN round(p.netto_time / p.hit_count, 3) ELSE 0 END
    FROM _lumra_sys._iv_profile p;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;

-- How far the login works with the system now: 0 in the main client, 1 in
-- another program of the system, 2 logged in to the server without one,
-- 3 not at all. The programs note themselves in _SysExt.TCLNTS by their
-- client number, which only counts while that session lives.
CREATE FUNCTION User_Prihlasen(Login text) RETURNS integer
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    stav integer;
BEGIN
    IF to_regclass('_sysext.tclnts') IS NOT NULL THEN
        EXECUTE 'SELECT min(CASE WHEN upper(rtrim(c.client_program_clnts)) = ''LUMRAVIA'' THEN 0 ELSE 1 END)'
                ' FROM _sysext.tclnts c JOIN _lumra_sys._iv_logged_users u ON u.client_number = c.client_number_clnts'
                ' WHERE lower(rtrim(c.user_logname_clnts)) = lower($1) AND lower(u.login_name) = lower($1)'
                ' AND coalesce(rtrim(c.client_program_clnts), '''') <> '''''
            INTO stav USING Login;
    END IF;
    IF stav IS NULL THEN
        stav := CASE WHEN EXISTS (SELECT 1 FROM _lumra_sys._iv_logged_users u WHERE lower(u.login_name) = lower(Login))
                     THEN 2 ELSE 3 END;
    END IF;
    RETURN stav;
END $$;
