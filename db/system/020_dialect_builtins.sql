-- What the platform's SQL dialect needs on the server: collations, operators,
-- built-in functions, the any_value aggregate, session variables and the
-- platform constants. The kernel's translator emits references to these
-- (schema _lumra_sys, which is on every session's search_path).
-- Safe to apply again.

CREATE SCHEMA IF NOT EXISTS _lumra_sys;
GRANT USAGE ON SCHEMA _lumra_sys TO PUBLIC;

-- Czech collations: CSISTRING ignores case (and is therefore
-- nondeterministic), CSSTRING does not.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_collation c JOIN pg_catalog.pg_namespace n ON n.oid = c.collnamespace
                   WHERE n.nspname = '_lumra_sys' AND c.collname = 'csistring') THEN
        CREATE COLLATION _lumra_sys.csistring (provider = icu, locale = 'cs-CZ-u-ks-level2', deterministic = false);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_collation c JOIN pg_catalog.pg_namespace n ON n.oid = c.collnamespace
                   WHERE n.nspname = '_lumra_sys' AND c.collname = 'csstring') THEN
        CREATE COLLATION _lumra_sys.csstring (provider = icu, locale = 'cs-CZ');
    END IF;
END $$;

-- "+" joins texts, as in the dialect.
CREATE OR REPLACE FUNCTION _lumra_sys.text_plus(a text, b text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT a || b $$;

-- A timestamp plus or minus a number of seconds.
CREATE OR REPLACE FUNCTION _lumra_sys.timestamp_plus(t timestamp, seconds numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT t + seconds * interval '1 second' $$;

CREATE OR REPLACE FUNCTION _lumra_sys.timestamp_minus(t timestamp, seconds numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT t - seconds * interval '1 second' $$;

DO $$
BEGIN
    IF to_regoperator('_lumra_sys.+(text,text)') IS NULL THEN
        CREATE OPERATOR _lumra_sys.+ (LEFTARG = text, RIGHTARG = text, FUNCTION = _lumra_sys.text_plus);
    END IF;
    IF to_regoperator('_lumra_sys.+(timestamp without time zone,numeric)') IS NULL THEN
        CREATE OPERATOR _lumra_sys.+ (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = _lumra_sys.timestamp_plus);
    END IF;
    IF to_regoperator('_lumra_sys.-(timestamp without time zone,numeric)') IS NULL THEN
        CREATE OPERATOR _lumra_sys.- (LEFTARG = timestamp, RIGHTARG = numeric, FUNCTION = _lumra_sys.timestamp_minus);
    END IF;
END $$;

-- a .= b: a begins with b, compared under the collation of the arguments
-- (so case-insensitively on CSISTRING columns).
CREATE OR REPLACE FUNCTION _lumra_sys.begins_with(a text, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT left(a, length(b)) = b $$;

-- a .=. b: b occurs in a, regardless of case.
CREATE OR REPLACE FUNCTION _lumra_sys.contains_text(a text, b text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT strpos(upper(a COLLATE "default"), upper(b COLLATE "default")) > 0
$$;

-- Built-in functions of the platform.
CREATE OR REPLACE FUNCTION _lumra_sys.ord(c text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ascii(c) $$;

CREATE OR REPLACE FUNCTION _lumra_sys.strlength(s text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT length(s) $$;

-- Whether bit i of the number is set, bit 1 the lowest (value 1); a null
-- number, or a bit outside 1 to 63, is not set.
CREATE OR REPLACE FUNCTION _lumra_sys.getbit(n bigint, i integer) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT coalesce(i BETWEEN 1 AND 63 AND (n >> (i - 1)) & 1 = 1, false)
$$;

CREATE OR REPLACE FUNCTION _lumra_sys.bigint2str(n bigint) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT n::text $$;

CREATE OR REPLACE FUNCTION _lumra_sys.int2str(n bigint) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT n::text $$;

-- Text that is not a number gives null, not an error.
CREATE OR REPLACE FUNCTION _lumra_sys.str2int(s text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN btrim(s) ~ '^[+-]?[0-9]{1,10}$' AND btrim(s)::bigint BETWEEN -2147483647 AND 2147483647
                THEN btrim(s)::integer END
$$;

-- The date part of a moment: lists of documents order by the day of
-- origin, then by number.
CREATE OR REPLACE FUNCTION _lumra_sys.timestamp2date(t timestamp) RETURNS date
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT t::date $$;

-- A date and a time of day as one time stamp (null when either is null).
CREATE OR REPLACE FUNCTION _lumra_sys.datetime2timestamp(d date, t time) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT d + t $$;

CREATE OR REPLACE FUNCTION _lumra_sys.timestamp2str(t timestamp) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT to_char(t, 'FMDD.FMMM.YYYY HH24:MI:SS') $$;

-- The platform's formats of dates and times as text: 0 writes day and
-- month without leading zeros (5.3.2024), any other format with them
-- (05.03.2024); times are always hours, minutes and seconds.
CREATE OR REPLACE FUNCTION _lumra_sys.date2str(d date, format integer DEFAULT 0) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT to_char(d, CASE WHEN coalesce(format, 0) = 0 THEN 'FMDD.FMMM.YYYY' ELSE 'DD.MM.YYYY' END)
$$;

CREATE OR REPLACE FUNCTION _lumra_sys.time2str(t time, format integer DEFAULT 0) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT to_char(t, 'HH24:MI:SS') $$;

CREATE OR REPLACE FUNCTION _lumra_sys.timestamp2str(t timestamp, format integer) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT to_char(t, CASE WHEN coalesce(format, 0) = 0 THEN 'FMDD.FMMM.YYYY HH24:MI:SS' ELSE 'DD.MM.YYYY HH24:MI:SS' END)
$$;

-- Numbers as text with a decimal point: Money2Str with exactly that many
-- decimals; Real2Str likewise, or with a negative count at most that many,
-- trailing zeros dropped (Real2Str(2.50, -2) = '2.5'). Halves round away
-- from zero.
CREATE OR REPLACE FUNCTION _lumra_sys.money2str(m numeric, decimals integer DEFAULT 2) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT round(m, greatest(coalesce(decimals, 2), 0))::text
$$;

CREATE OR REPLACE FUNCTION _lumra_sys.real2str(r double precision, decimals integer DEFAULT -2) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN coalesce(decimals, -2) >= 0 THEN round(r::numeric, decimals)::text
                ELSE trim_scale(round(r::numeric, -decimals))::text END
$$;

-- Text that is no date or time gives null, not an error. (The error is
-- caught in a subtransaction, which a parallel worker may not start.)
CREATE OR REPLACE FUNCTION _lumra_sys.str2date(s text) RETURNS date
LANGUAGE plpgsql STABLE PARALLEL RESTRICTED AS $$
BEGIN
    RETURN _lumra_sys.str2timestamp(s)::date;
EXCEPTION WHEN data_exception THEN
    RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.str2time(s text) RETURNS time
LANGUAGE plpgsql STABLE PARALLEL RESTRICTED AS $$
BEGIN
    RETURN btrim(s)::time;
EXCEPTION WHEN data_exception THEN
    RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.str2timestamp(s text) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN btrim(s) ~ '^[0-9]{1,2}\.[0-9]{1,2}\.[0-9]{4}( +[0-9]{1,2}:[0-9]{2}(:[0-9]{2}(\.[0-9]+)?)?)?$'
                THEN to_timestamp(btrim(s), 'DD.MM.YYYY HH24:MI:SS')::timestamp
                ELSE btrim(s)::timestamp END
$$;

CREATE OR REPLACE FUNCTION _lumra_sys.hours(t time) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT extract(hour FROM t)::integer $$;

CREATE OR REPLACE FUNCTION _lumra_sys.hours(t timestamp) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT extract(hour FROM t)::integer $$;

-- The application is the first schema of the session's search path.
CREATE OR REPLACE FUNCTION _lumra_sys.current_application() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT current_schema()::text $$;

CREATE OR REPLACE FUNCTION _lumra_sys.schema_uuid() RETURNS bytea
LANGUAGE sql STABLE AS $$
    SELECT uuid FROM _lumra_sys.applications WHERE schema_name = current_schema()
$$;

-- The identifier of the named application (its name ignores case); an
-- empty name is the session's own application.
CREATE OR REPLACE FUNCTION _lumra_sys.schema_uuid(p_name text) RETURNS bytea
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(p_name, '') = '' THEN _lumra_sys.schema_uuid()
                ELSE (SELECT uuid FROM _lumra_sys.applications WHERE lower(schema_name) = lower(p_name)) END
$$;

CREATE OR REPLACE FUNCTION _lumra_sys.who_am_i() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT session_user::text $$;

-- The client number is the advisory lock the session took at login.
CREATE OR REPLACE FUNCTION _lumra_sys.client_number() RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT min(objid)::integer FROM pg_catalog.pg_locks
    WHERE locktype = 'advisory' AND classid = 1280066899 AND pid = pg_backend_pid() AND granted
$$;

-- Some value of the group, for the columns a grouped query lists ungrouped.
CREATE OR REPLACE FUNCTION _lumra_sys.any_value_step(state anyelement, value anyelement) RETURNS anyelement
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT state $$;

DO $$
BEGIN
    IF to_regprocedure('_lumra_sys.any_value(anyelement)') IS NULL THEN
        CREATE AGGREGATE _lumra_sys.any_value(anyelement) (SFUNC = _lumra_sys.any_value_step, STYPE = anyelement);
    END IF;
END $$;

-- Session variables live as long as the session, as text. Their names are
-- identifiers of the dialect (or @@name for the platform's own).
CREATE OR REPLACE FUNCTION _lumra_sys.session_variable_key(name text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'lumra_session.' || CASE WHEN name LIKE '@@%' THEN 'at_' || substr(lower(name), 3) ELSE lower(name) END
$$;

-- A stored value begins with "v"; an empty setting is null.
CREATE OR REPLACE FUNCTION _lumra_sys.session_variable(name text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT substr(nullif(current_setting(_lumra_sys.session_variable_key(name), true), ''), 2)
$$;

CREATE OR REPLACE FUNCTION _lumra_sys.set_session_variable(name text, value text) RETURNS void
LANGUAGE sql AS $$
    SELECT set_config(_lumra_sys.session_variable_key(name), coalesce('v' || value, ''), false);
$$;

-- Constants of the platform: the translator writes their values inline;
-- the kernel reads this table to learn them.
CREATE TABLE IF NOT EXISTS _lumra_sys.platform_constants (
    name text PRIMARY KEY,
    value integer NOT NULL
);
GRANT SELECT ON _lumra_sys.platform_constants TO PUBLIC;
INSERT INTO _lumra_sys.platform_constants (name, value) VALUES
    ('categ_table', 0), ('categ_user', 1), ('categ_view', 3), ('categ_pgmsrc', 4), ('categ_pgmexe', 5),
    ('categ_menu', 6), ('categ_appl', 7), ('categ_pict', 8), ('categ_group', 9), ('categ_role', 10),
    ('categ_connection', 11), ('categ_relation', 12), ('categ_drawing', 13), ('categ_graph', 14),
    ('categ_replrel', 15), ('categ_proc', 16), ('categ_trigger', 17), ('categ_www', 18), ('categ_folder', 19),
    ('categ_upgra', 21), ('categ_seq', 23), ('categ_cursor', 27),
    ('trace_login', 1), ('trace_user_error', 2), ('trace_impl_rollback', 4), ('trace_bck_obj_error', 8)
ON CONFLICT (name) DO UPDATE SET value = EXCLUDED.value;

-- System routines the clients call.

-- SET_SQL_OPTION(mask, value): the options under the mask take the value's bits.
CREATE OR REPLACE PROCEDURE _lumra_sys.set_sql_option(mask integer, value integer)
LANGUAGE sql AS $$
    SELECT _lumra_sys.set_session_variable('@@sqloptions',
        ((coalesce(_lumra_sys.session_variable('@@sqloptions')::integer, 0) & ~mask) | (value & mask))::text);
$$;

-- _SQP_TRACE(situation, user, table, kontext, level): which situations the
-- server logs for this session, and how verbosely.
CREATE OR REPLACE PROCEDURE _lumra_sys._sqp_trace(situation integer, username text, tablename text, context text,
    level integer)
LANGUAGE sql AS $$
    SELECT _lumra_sys.set_session_variable('trace_' || situation, level::text);
$$;

-- The recent lines of the server's log that the clients show (the upgrade
-- windows' log): the last thousand, each with the login that wrote it.
CREATE TABLE IF NOT EXISTS _lumra_sys.recent_log (
    seq_num bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    log_name text,
    log_message text NOT NULL,
    login_name text NOT NULL DEFAULT session_user,
    logged_at timestamptz NOT NULL DEFAULT clock_timestamp()
);
REVOKE ALL ON _lumra_sys.recent_log FROM PUBLIC;

-- Log_Write(text): a line in the server's log and among its recent lines.
CREATE OR REPLACE PROCEDURE _lumra_sys.log_write(message text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RAISE LOG 'Lumravia: %', message;
    INSERT INTO _lumra_sys.recent_log (log_message) VALUES (message);
    DELETE FROM _lumra_sys.recent_log WHERE seq_num <= (SELECT max(seq_num) - 1000 FROM _lumra_sys.recent_log);
END $$;

-- A login reads its own recent lines; a database administrator all.
CREATE OR REPLACE VIEW _lumra_sys._iv_recent_log AS
    SELECT seq_num, log_name, log_message, login_name COLLATE _lumra_sys.csistring AS login_name, logged_at
    FROM _lumra_sys.recent_log
    WHERE login_name = session_user OR _lumra_sys.is_admin('db_admin');
GRANT SELECT ON _lumra_sys._iv_recent_log TO PUBLIC;

-- Truncate_table(name): empties a table with the caller's rights; the name
-- is resolved as a table name, never run as text.
CREATE OR REPLACE PROCEDURE _lumra_sys.truncate_table(table_name text)
LANGUAGE plpgsql AS $$
DECLARE
    t regclass := to_regclass(table_name);
BEGIN
    IF t IS NULL THEN
        RAISE EXCEPTION 'table % does not exist', table_name USING ERRCODE = '42P01';
    END IF;
    EXECUTE format('TRUNCATE TABLE %s', t);
END $$;

-- DELETE of the dialect on an unqualified table, and a cursor's record
-- deleted, come here with the rows the statement's WHERE found for the
-- login (read with its own rights). Who may delete from the table deletes
-- them himself. The tables of a data branch grant no ordinary login DELETE
-- (PostgreSQL lets whoever may delete from a table lock it in any mode);
-- their branch deletes them through its Smaz_Radky, by the table's own
-- policies.
CREATE OR REPLACE FUNCTION _lumra_sys.delete_rows(t regclass, rows tid[]) RETURNS integer
LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    n integer;
    schema_name text;
BEGIN
    IF has_table_privilege(t, 'DELETE') THEN
        EXECUTE format('DELETE FROM %s WHERE ctid = ANY ($1)', t) USING rows;
        GET DIAGNOSTICS n = ROW_COUNT;
        RETURN n;
    END IF;
    SELECT quote_ident(nspname) INTO schema_name FROM pg_catalog.pg_class c
        JOIN pg_catalog.pg_namespace ns ON ns.oid = c.relnamespace WHERE c.oid = t;
    IF to_regprocedure(schema_name || '.smaz_radky(regclass, tid[])') IS NULL THEN
        RAISE EXCEPTION 'permission denied for table %', t USING ERRCODE = '42501';
    END IF;
    EXECUTE format('SELECT %s.smaz_radky($1, $2)', schema_name) INTO n USING t, rows;
    RETURN n;
END $$;
