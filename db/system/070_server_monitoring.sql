-- What the server itself tells of its work, for the main client's
-- diagnostic windows: the statement statistics of pg_stat_statements, the
-- routine statistics that track_functions collects and the server's CSV
-- log. Each is read with the schema owner's rights, and only by database
-- administrators: statement texts and the log show every user's values.

CREATE EXTENSION IF NOT EXISTS pg_stat_statements SCHEMA _lumra_sys;

CREATE OR REPLACE FUNCTION _lumra_sys.require_db_admin() RETURNS void
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'Tuto akci smí provést jen správce databáze (DB_ADMIN).' USING ERRCODE = '42501';
    END IF;
END $$;

-- Whether the server loads the statement statistics; the setting is the
-- server's, which ordinary logins may not read.
CREATE OR REPLACE FUNCTION _lumra_sys.statements_preloaded() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT position('pg_stat_statements' IN current_setting('shared_preload_libraries')) > 0
        AND EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_stat_statements')
$$;

-- The schema of pg_stat_statements, after checking that the server loads it
-- (without the preload the extension's views only raise).
CREATE OR REPLACE FUNCTION _lumra_sys.statements_schema() RETURNS name
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    schema_name name;
BEGIN
    SELECT n.nspname INTO schema_name FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace
        WHERE e.extname = 'pg_stat_statements';
    IF schema_name IS NULL OR NOT _lumra_sys.statements_preloaded() THEN
        RAISE EXCEPTION 'Server nesbírá statistiku příkazů: chybí shared_preload_libraries = ''pg_stat_statements''.'
            USING ERRCODE = '55000';
    END IF;
    RETURN schema_name;
END $$;

-- The profile of this database: one row a statement (its calls and time
-- since the last reset) and one a routine (gross time with what it called,
-- net time of its own). Times are in milliseconds. PostgreSQL profiles
-- neither source lines nor single sessions, so LINE_NUMBER stays empty.
CREATE OR REPLACE FUNCTION _lumra_sys.profile()
RETURNS TABLE (category_name text, object_number bigint, object_name text, line_number integer, sql text,
    hit_count bigint, brutto_time numeric, netto_time numeric, active_time numeric)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM _lumra_sys.require_db_admin();
    RETURN QUERY EXECUTE format(
        'SELECT ''SQL statement''::text, s.queryid, coalesce(r.rolname::text, ''''), NULL::integer, s.query,'
        ' s.calls, round(s.total_exec_time::numeric, 3), round(s.total_exec_time::numeric, 3),'
        ' round(s.total_exec_time::numeric, 3)'
        ' FROM %I.pg_stat_statements s LEFT JOIN pg_catalog.pg_roles r ON r.oid = s.userid'
        ' WHERE s.dbid = _lumra_sys.current_database_oid()', _lumra_sys.statements_schema());
    RETURN QUERY
        SELECT 'Routine'::text, f.funcid::bigint, upper(f.funcname::text), NULL::integer, NULL::text, f.calls,
               round(f.total_time::numeric, 3), round(f.self_time::numeric, 3), round(f.total_time::numeric, 3)
        FROM pg_catalog.pg_stat_user_functions f
        WHERE f.schemaname <> '_lumra_sys';
END $$;

CREATE OR REPLACE VIEW _lumra_sys._iv_profile AS SELECT * FROM _lumra_sys.profile();

-- Empties the profile of this database (statements and routines); the
-- statistics of the other databases of the server stay.
CREATE OR REPLACE PROCEDURE _lumra_sys._sqp_profile_reset()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    f oid;
BEGIN
    PERFORM _lumra_sys.require_db_admin();
    EXECUTE format('SELECT %I.pg_stat_statements_reset(0, $1, 0)', _lumra_sys.statements_schema())
        USING _lumra_sys.current_database_oid();
    FOR f IN SELECT funcid FROM pg_catalog.pg_stat_user_functions LOOP
        PERFORM pg_catalog.pg_stat_reset_single_function_counters(f);
    END LOOP;
END $$;

-- The server's CSV log files, newest first: only what the server itself
-- wrote into its log folder.
CREATE OR REPLACE FUNCTION _lumra_sys.list_server_log_files()
RETURNS TABLE (name text, size bigint, modification timestamptz, current_file boolean)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM _lumra_sys.require_db_admin();
    IF pg_catalog.pg_current_logfile('csvlog') IS NULL THEN
        RAISE EXCEPTION 'Server nezapisuje log ve formátu CSV: chybí logging_collector = on a log_destination = ''csvlog''.'
            USING ERRCODE = '55000';
    END IF;
    RETURN QUERY
        SELECT l.name::text, l.size, l.modification,
               l.name = regexp_replace(pg_catalog.pg_current_logfile('csvlog'), '^.*/', '')
        FROM pg_catalog.pg_ls_logdir() l
        WHERE l.name LIKE '%.csv'
        ORDER BY l.modification DESC, l.name DESC;
END $$;

-- The lines of one CSV log file of the server (null: the current one), as
-- PostgreSQL 15 writes them. The name must be one of server_log_files:
-- no other file of the machine is ever read.
CREATE OR REPLACE FUNCTION _lumra_sys.server_log(file_name text DEFAULT NULL)
RETURNS TABLE (log_time timestamptz, user_name text, database_name text, process_id integer, connection_from text,
    session_id text, session_line_num bigint, command_tag text, session_start_time timestamptz,
    virtual_transaction_id text, transaction_id bigint, error_severity text, sql_state_code text, message text,
    detail text, hint text, internal_query text, internal_query_pos integer, context text, query text,
    query_pos integer, location text, application_name text, backend_type text, leader_pid integer,
    query_id bigint)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    chosen text := coalesce(file_name, regexp_replace(pg_catalog.pg_current_logfile('csvlog'), '^.*/', ''));
    folder text := current_setting('log_directory');
BEGIN
    IF NOT EXISTS (SELECT 1 FROM _lumra_sys.list_server_log_files() f WHERE f.name = chosen) THEN
        RAISE EXCEPTION 'Soubor "%" není log serveru.', coalesce(file_name, '') USING ERRCODE = '58P01';
    END IF;
    IF left(folder, 1) <> '/' THEN
        folder := current_setting('data_directory') || '/' || folder;
    END IF;
    -- The session keeps the table; every statement on it is dynamic, so no
    -- plan outlives a table that a failed import rolled back.
    EXECUTE 'CREATE TEMPORARY TABLE IF NOT EXISTS server_log_lines ('
        'log_time timestamptz, user_name text, database_name text, process_id integer, connection_from text,'
        ' session_id text, session_line_num bigint, command_tag text, session_start_time timestamptz,'
        ' virtual_transaction_id text, transaction_id bigint, error_severity text, sql_state_code text, message text,'
        ' detail text, hint text, internal_query text, internal_query_pos integer, context text, query text,'
        ' query_pos integer, location text, application_name text, backend_type text, leader_pid integer,'
        ' query_id bigint) ON COMMIT DELETE ROWS';
    EXECUTE 'TRUNCATE pg_temp.server_log_lines';
    -- A line the server could not finish (a full disk, a crash) leaves the
    -- file unreadable as CSV: said so, in the system's words.
    BEGIN
        EXECUTE format('COPY pg_temp.server_log_lines FROM %L WITH (FORMAT csv)', folder || '/' || chosen);
    EXCEPTION WHEN data_exception THEN
        RAISE EXCEPTION 'Log serveru "%" nelze načíst: %', chosen, SQLERRM USING ERRCODE = '22P04';
    END;
    -- The rows handed back may still point at the table's long values: it
    -- is emptied by the next read or at commit, never before the caller
    -- has them.
    RETURN QUERY EXECUTE 'SELECT * FROM pg_temp.server_log_lines';
END $$;

CREATE OR REPLACE VIEW _lumra_sys.server_log_files AS SELECT * FROM _lumra_sys.list_server_log_files();

-- Everybody may call them: each refuses whoever is not a database administrator.
GRANT SELECT ON _lumra_sys._iv_profile, _lumra_sys.server_log_files TO PUBLIC;
