-- The kernel's system schema: standing roles, bookkeeping of logins and
-- passwords, applications, the object catalogue and server properties.
-- Applied by a superuser to every server database; safe to apply again.

CREATE SCHEMA IF NOT EXISTS _lumra_sys;
GRANT USAGE ON SCHEMA _lumra_sys TO PUBLIC;

-- Roles are shared by all databases of a cluster; several databases may be
-- set up at once, so a role created meanwhile is no error.
DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['everybody', 'anonymous', 'db_admin', 'config_admin', 'security_admin'] LOOP
        BEGIN
            EXECUTE format('CREATE ROLE %I NOLOGIN', r);
        EXCEPTION WHEN duplicate_object OR unique_violation THEN
            NULL;
        END;
    END LOOP;
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.is_admin(admin_role name) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce((SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = session_user), false)
        OR pg_has_role(session_user, admin_role, 'MEMBER')
$$;

-- What the catalogue shows of a client session beyond the server's own
-- statistics. A row counts only while its session (pid and start) lives.
CREATE UNLOGGED TABLE IF NOT EXISTS _lumra_sys.client_sessions (
    pid integer PRIMARY KEY,
    backend_start timestamptz NOT NULL,
    worker boolean NOT NULL DEFAULT false,
    application name
);
REVOKE ALL ON _lumra_sys.client_sessions FROM PUBLIC;

-- Every session notes only itself; rows of ended sessions go meanwhile. A
-- session without a row is an ordinary client outside applications, so a
-- login writes nothing; a row left by an ended session whose process number
-- came round again tells nothing of the new one.
-- The statistics function of one session spares it the view's catalogue
-- joins.
CREATE OR REPLACE FUNCTION _lumra_sys.note_session(p_worker boolean, p_application name)
RETURNS void LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    DELETE FROM _lumra_sys.client_sessions WHERE pid IN (
        SELECT s.pid FROM _lumra_sys.client_sessions s
        WHERE s.pid <> pg_backend_pid()
          AND NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(s.pid) a WHERE a.backend_start = s.backend_start)
        FOR UPDATE SKIP LOCKED);
    INSERT INTO _lumra_sys.client_sessions (pid, backend_start, worker, application)
        SELECT pg_backend_pid(), a.backend_start, coalesce(p_worker, false), p_application
        FROM pg_stat_get_activity(pg_backend_pid()) a
        ON CONFLICT (pid) DO UPDATE
            SET backend_start = excluded.backend_start,
                worker = coalesce(p_worker, CASE WHEN _lumra_sys.client_sessions.backend_start = excluded.backend_start
                                                 THEN _lumra_sys.client_sessions.worker END, false),
                application = excluded.application;
$$;

-- Small client numbers: a session holds an advisory lock on its number, so
-- the number is free again as soon as the session ends, however it ends.
-- Every client also holds the server lock shared; cd_Lock_server takes it
-- alone, so no login gets through while the server is locked.
-- Only the system schema's functions may take these locks (040), so this
-- one runs with its owner's rights.
-- Written in SQL: a login is its backend's first call, and loading the
-- procedural language there would cost more than the rest of the login's
-- bookkeeping. The numbers are tried in turn from 1 (the set-returning
-- select list is read one row at a time); only a locked server raises,
-- through a routine of its own.
CREATE OR REPLACE FUNCTION _lumra_sys.refuse_locked_server() RETURNS integer
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'the server is locked for maintenance' USING ERRCODE = '57P03';
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.claim_client_number() RETURNS integer
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT CASE WHEN pg_try_advisory_lock_shared(1280066900, 0)
        THEN (SELECT n FROM (SELECT generate_series(1, 2147483646) AS n) numbers
              WHERE pg_try_advisory_lock(1280066899, n) LIMIT 1)
        ELSE _lumra_sys.refuse_locked_server() END
$$;

-- Password expiry: checked by the kernel at login (192), cleared when the
-- password changes.
CREATE TABLE IF NOT EXISTS _lumra_sys.password_expiry (
    role_name name PRIMARY KEY,
    expires timestamptz NOT NULL
);
REVOKE ALL ON _lumra_sys.password_expiry FROM PUBLIC;
GRANT SELECT ON _lumra_sys.password_expiry TO PUBLIC;

-- Gives the role the verifier. The statement carries the verifier, so no
-- statement text of it may reach what others read: the statement
-- statistics do not record it, and a failure (a lock wait given up, a
-- cancel) is raised again without the statement as its context, which the
-- client and the server's log would show. Only the routines below call it.
CREATE OR REPLACE FUNCTION _lumra_sys.store_verifier(p_role name, p_verifier text)
RETURNS void LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp SET pg_stat_statements.track_utility = off AS $$
DECLARE
    message text;
    state text;
BEGIN
    EXECUTE format('ALTER ROLE %I PASSWORD %L', p_role, p_verifier);
EXCEPTION WHEN OTHERS OR query_canceled THEN
    GET STACKED DIAGNOSTICS message = MESSAGE_TEXT, state = RETURNED_SQLSTATE;
    RAISE EXCEPTION USING MESSAGE = message, ERRCODE = state;
END $$;
REVOKE ALL ON FUNCTION _lumra_sys.store_verifier(name, text) FROM PUBLIC;

-- Only the password's SCRAM verifier ever reaches the server.
CREATE OR REPLACE FUNCTION _lumra_sys.set_password(p_role name, p_verifier text, p_expires timestamptz)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF p_role <> session_user AND NOT _lumra_sys.is_admin('security_admin') THEN
        RAISE EXCEPTION 'permission denied to set the password of %', p_role USING ERRCODE = '42501';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = p_role AND rolcanlogin) THEN
        RAISE EXCEPTION 'user % does not exist', p_role USING ERRCODE = '42704';
    END IF;
    -- Another's password, only of the platform's users: logging in as a
    -- role with powers beyond the platform would hand them on.
    IF p_role <> session_user AND NOT _lumra_sys.is_platform_role(p_role)
            AND NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = session_user) THEN
        RAISE EXCEPTION 'permission denied to set the password of %', p_role USING ERRCODE = '42501';
    END IF;
    IF p_verifier NOT LIKE 'SCRAM-SHA-256$%' THEN
        RAISE EXCEPTION 'the password must be given as a SCRAM verifier' USING ERRCODE = '22023';
    END IF;
    PERFORM _lumra_sys.store_verifier(p_role, p_verifier);
    DELETE FROM _lumra_sys.password_expiry WHERE role_name = p_role;
    IF p_expires IS NOT NULL THEN
        INSERT INTO _lumra_sys.password_expiry VALUES (p_role, p_expires);
    END IF;
END $$;

-- Users of the platform: login roles, members of Everybody.
CREATE TABLE IF NOT EXISTS _lumra_sys.users (
    role_name name PRIMARY KEY,
    first_name text NOT NULL DEFAULT '',
    initials text NOT NULL DEFAULT '',
    surname text NOT NULL DEFAULT '',
    identification text NOT NULL DEFAULT '',
    uuid bytea NOT NULL UNIQUE DEFAULT substr(uuid_send(gen_random_uuid()), 1, 12)
);
REVOKE ALL ON _lumra_sys.users FROM PUBLIC;
GRANT SELECT ON _lumra_sys.users TO PUBLIC;

CREATE OR REPLACE FUNCTION _lumra_sys.create_user(p_role name, p_verifier text, p_first text, p_initials text,
    p_surname text, p_identification text, p_uuid bytea)
RETURNS oid LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.is_admin('security_admin') THEN
        RAISE EXCEPTION 'permission denied to create users' USING ERRCODE = '42501';
    END IF;
    IF p_verifier IS NOT NULL AND p_verifier NOT LIKE 'SCRAM-SHA-256$%' THEN
        RAISE EXCEPTION 'the password must be given as a SCRAM verifier' USING ERRCODE = '22023';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN IN ROLE everybody', p_role);
    -- A statement of a platform user waits for a lock half a minute at most,
    -- and a transaction left open ends after ten idle minutes: a forgotten
    -- open transaction of a tool does not stop the administrator's changes
    -- and everybody's logins queued behind them for ever.
    EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', p_role, '30s');
    EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', p_role, '10min');
    IF p_verifier IS NOT NULL THEN
        PERFORM _lumra_sys.store_verifier(p_role, p_verifier);
    END IF;
    INSERT INTO _lumra_sys.users (role_name, first_name, initials, surname, identification, uuid)
        VALUES (p_role, p_first, p_initials, p_surname, p_identification,
                coalesce(nullif(p_uuid, '\x000000000000000000000000'::bytea), substr(uuid_send(gen_random_uuid()), 1, 12)))
        ON CONFLICT (role_name) DO NOTHING;
    RETURN (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = p_role);
END $$;

-- Membership of a user or group in a group or role. Roles of an application
-- are named "<application>.<role>". Only the platform's own roles take part,
-- whoever asks.
CREATE OR REPLACE FUNCTION _lumra_sys.set_membership(p_subject text, p_subject_categ integer, p_group text,
    p_group_categ integer, p_member boolean)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.is_admin('security_admin') THEN
        RAISE EXCEPTION 'permission denied to change memberships' USING ERRCODE = '42501';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = lower(p_subject))
            OR NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = lower(p_group)) THEN
        RAISE EXCEPTION 'no such user, group or role' USING ERRCODE = '42704';
    END IF;
    IF NOT (_lumra_sys.is_platform_role(lower(p_subject)) AND _lumra_sys.is_platform_role(lower(p_group))) THEN
        RAISE EXCEPTION 'memberships of % in % are not managed by the platform', lower(p_subject), lower(p_group)
            USING ERRCODE = '42501';
    END IF;
    IF p_member THEN
        EXECUTE format('GRANT %I TO %I', lower(p_group), lower(p_subject));
    ELSE
        EXECUTE format('REVOKE %I FROM %I', lower(p_group), lower(p_subject));
    END IF;
END $$;

-- A role named without its application (category 10, no ".") is the
-- caller's application's: the first schema of the caller's path, which is
-- why the function keeps the caller's search path and names every object
-- it uses by its schema.
CREATE OR REPLACE FUNCTION _lumra_sys.get_membership(p_subject text, p_subject_categ integer, p_group text,
    p_group_categ integer, p_direct boolean DEFAULT true)
RETURNS boolean LANGUAGE sql STABLE AS $$
    -- Names compared as the catalogue keeps them: a name of a catalogue
    -- view (USERTAB's case-insensitive LOGNAME) brings its own collation.
    SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_roles s, pg_catalog.pg_roles g
                   WHERE s.rolname = pg_catalog.lower(p_subject) COLLATE "C"
                     AND g.rolname = pg_catalog.lower(CASE WHEN p_group_categ = 10 AND pg_catalog.strpos(p_group COLLATE "C", '.') = 0
                                                      THEN pg_catalog.concat(pg_catalog.current_schema(), '.', p_group) COLLATE "C"
                                                      ELSE p_group COLLATE "C" END)
                     AND pg_catalog.pg_has_role(s.oid, g.oid, 'MEMBER'))
$$;

-- Applications: schemas with an identifier of their own.
CREATE TABLE IF NOT EXISTS _lumra_sys.applications (
    schema_name name PRIMARY KEY,
    uuid bytea NOT NULL UNIQUE DEFAULT substr(uuid_send(gen_random_uuid()), 1, 12)
);
REVOKE ALL ON _lumra_sys.applications FROM PUBLIC;
GRANT SELECT ON _lumra_sys.applications TO PUBLIC;

-- The roles whose memberships the platform manages: its standing roles, its
-- users and the roles of its applications. Never a role of the server itself
-- (pg_*), one with powers beyond the platform (superuser, creating roles or
-- databases, replication, bypassing row security), nor one that is a member
-- of such a role: a membership in it would hand those powers on.
CREATE OR REPLACE FUNCTION _lumra_sys.is_platform_role(p_role name) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (
        SELECT 1 FROM pg_catalog.pg_roles r
        WHERE r.rolname = p_role
          AND (r.rolname IN ('everybody', 'anonymous', 'db_admin', 'config_admin', 'security_admin')
               OR EXISTS (SELECT 1 FROM _lumra_sys.users u WHERE u.role_name = r.rolname)
               OR EXISTS (SELECT 1 FROM _lumra_sys.applications a WHERE starts_with(r.rolname, a.schema_name || '.')))
          AND NOT EXISTS (
              SELECT 1 FROM pg_catalog.pg_roles x
              WHERE pg_has_role(r.oid, x.oid, 'MEMBER')
                AND (x.rolname LIKE 'pg\_%' OR x.rolsuper OR x.rolcreaterole OR x.rolcreatedb OR x.rolreplication
                     OR x.rolbypassrls)))
$$;

-- Objects of an application that have no PostgreSQL counterpart (folders...).
CREATE TABLE IF NOT EXISTS _lumra_sys.objects (
    objnum serial PRIMARY KEY,
    category integer NOT NULL,
    obj_name text NOT NULL,
    apl_uuid bytea,
    folder text NOT NULL DEFAULT '',
    definition text NOT NULL DEFAULT '',
    flags integer NOT NULL DEFAULT 0,
    modified timestamptz NOT NULL DEFAULT now(),
    UNIQUE (category, apl_uuid, obj_name)
);
REVOKE ALL ON _lumra_sys.objects FROM PUBLIC;
GRANT SELECT ON _lumra_sys.objects TO PUBLIC;
-- An application's stored queries (category 27) and print views (3) may
-- also be added and rewritten by a role that may create in the
-- application's schema: the branch's own routines, running as the branch's
-- owner, that check the branch's right to configure reports for whoever
-- calls them. Such a role may also add the application's data-to-XML
-- definitions (4), as the branch's upgrade steps ship them. Everything
-- else changes through the catalogue's routines, which own the table.
ALTER TABLE _lumra_sys.objects ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS everybody_reads ON _lumra_sys.objects;
CREATE POLICY everybody_reads ON _lumra_sys.objects FOR SELECT USING (true);
DROP POLICY IF EXISTS schema_owner_rewrites_queries ON _lumra_sys.objects;
CREATE POLICY schema_owner_rewrites_queries ON _lumra_sys.objects FOR UPDATE
    USING (category IN (3, 27) AND has_schema_privilege(
        (SELECT a.schema_name FROM _lumra_sys.applications a WHERE a.uuid = apl_uuid), 'CREATE'))
    WITH CHECK (category IN (3, 27));
GRANT UPDATE (definition, modified) ON _lumra_sys.objects TO PUBLIC;
DROP POLICY IF EXISTS schema_owner_adds_report_texts ON _lumra_sys.objects;
CREATE POLICY schema_owner_adds_report_texts ON _lumra_sys.objects FOR INSERT
    WITH CHECK (category IN (3, 4, 27) AND has_schema_privilege(
        (SELECT a.schema_name FROM _lumra_sys.applications a WHERE a.uuid = apl_uuid), 'CREATE'));
GRANT INSERT (category, obj_name, apl_uuid, definition) ON _lumra_sys.objects TO PUBLIC;
GRANT USAGE ON SEQUENCE _lumra_sys.objects_objnum_seq TO PUBLIC;

-- What the catalogue keeps of an application's routine beside the server's
-- own text: the dialect text it was last compiled from through OBJTAB (valid
-- while the routine is that compilation, routine_oid), its folder and flags.
CREATE TABLE IF NOT EXISTS _lumra_sys.routine_sources (
    schema_name name NOT NULL,
    routine name NOT NULL,
    routine_oid oid,
    definition text,
    folder text NOT NULL DEFAULT '',
    flags integer NOT NULL DEFAULT 0,
    PRIMARY KEY (schema_name, routine)
);
REVOKE ALL ON _lumra_sys.routine_sources FROM PUBLIC;
GRANT SELECT ON _lumra_sys.routine_sources TO PUBLIC;

-- Creating an application or its objects: database admins, or whoever may
-- create in the application's schema.
CREATE OR REPLACE FUNCTION _lumra_sys.may_change_application(p_schema name) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT _lumra_sys.is_admin('db_admin')
        OR (EXISTS (SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = p_schema)
            AND has_schema_privilege(session_user, p_schema, 'CREATE'))
$$;

-- The owner of an application: a role of its own, named by the
-- application's identifier (a fixed length, never cut, and unknown before
-- the application exists), without a login and without powers beyond it.
-- It owns the schema and what is in it, so the application's definer
-- routines and whatever they run have its rights, never the server's
-- administrator's. Like every login it is a member of Everybody, so what
-- another application grants to all it reads too.
CREATE OR REPLACE FUNCTION _lumra_sys.application_owner(p_schema name) RETURNS name
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT ('_lumra_owner_' || encode(uuid, 'hex'))::name FROM _lumra_sys.applications WHERE schema_name = p_schema
$$;

-- Makes the application's owner (created when missing) the owner of the
-- schema and of everything in it. It runs with the caller's rights: the
-- creation of an application (as the system schema's owner), or the upgrade
-- of a branch made before applications had owners, as the owner of that
-- branch's routines. A caller who is no superuser becomes a member of the
-- owner, as he needs to be to give it his objects.
CREATE OR REPLACE FUNCTION _lumra_sys.hand_over_application(p_schema name) RETURNS name
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    vlastnik name := _lumra_sys.application_owner(p_schema);
    r record;
BEGIN
    IF vlastnik IS NULL OR to_regnamespace(quote_ident(p_schema)) IS NULL
       OR p_schema IN ('public', '_lumra_sys', 'information_schema') OR p_schema LIKE 'pg\_%' THEN
        RAISE EXCEPTION 'application % does not exist', p_schema USING ERRCODE = '42704';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = vlastnik) THEN
        EXECUTE format('CREATE ROLE %I NOLOGIN IN ROLE everybody', vlastnik);
    ELSIF EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = vlastnik
                  AND (rolcanlogin OR rolsuper OR rolcreaterole OR rolcreatedb OR rolreplication OR rolbypassrls)) THEN
        RAISE EXCEPTION 'role % cannot own application %', vlastnik, p_schema USING ERRCODE = '42501';
    END IF;
    IF NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = current_user)
       AND NOT pg_has_role(current_user, vlastnik, 'MEMBER') THEN
        EXECUTE format('GRANT %I TO %I', vlastnik, current_user);
    END IF;
    EXECUTE format('ALTER SCHEMA %I OWNER TO %I', p_schema, vlastnik);
    -- Tables first: their sequences and indexes go with them.
    FOR r IN SELECT c.oid::regclass AS objekt,
                    CASE c.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW' WHEN 'S' THEN 'SEQUENCE'
                                   WHEN 'f' THEN 'FOREIGN TABLE' ELSE 'TABLE' END AS druh
             FROM pg_catalog.pg_class c
             WHERE c.relnamespace = to_regnamespace(quote_ident(p_schema))
               AND c.relkind IN ('r', 'p', 'f', 'v', 'm', 'S')
             ORDER BY c.relkind = 'S' LOOP
        IF (SELECT relowner FROM pg_catalog.pg_class WHERE oid = r.objekt) <> vlastnik::regrole THEN
            EXECUTE format('ALTER %s %s OWNER TO %I', r.druh, r.objekt, vlastnik);
        END IF;
    END LOOP;
    FOR r IN SELECT p.oid::regprocedure AS objekt,
                    CASE p.prokind WHEN 'p' THEN 'PROCEDURE' WHEN 'a' THEN 'AGGREGATE' ELSE 'FUNCTION' END AS druh
             FROM pg_catalog.pg_proc p
             WHERE p.pronamespace = to_regnamespace(quote_ident(p_schema)) AND p.proowner <> vlastnik::regrole LOOP
        EXECUTE format('ALTER %s %s OWNER TO %I', r.druh, r.objekt, vlastnik);
    END LOOP;
    -- Types of their own (not the row and array types of tables).
    FOR r IN SELECT t.oid::regtype AS objekt FROM pg_catalog.pg_type t
             WHERE t.typnamespace = to_regnamespace(quote_ident(p_schema)) AND t.typowner <> vlastnik::regrole
               AND t.typelem = 0
               AND (t.typrelid = 0 OR (SELECT relkind FROM pg_catalog.pg_class WHERE oid = t.typrelid) = 'c') LOOP
        EXECUTE format('ALTER TYPE %s OWNER TO %I', r.objekt, vlastnik);
    END LOOP;
    RETURN vlastnik;
END $$;

-- A new application, or one whose schema has gone (its identifier is kept,
-- so is its owner); never a schema that is no application.
CREATE OR REPLACE FUNCTION _lumra_sys.create_application(p_schema name, p_uuid bytea)
RETURNS bytea LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'permission denied to create applications' USING ERRCODE = '42501';
    END IF;
    IF to_regnamespace(quote_ident(p_schema)) IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM _lumra_sys.applications WHERE schema_name = p_schema) THEN
        RAISE EXCEPTION 'schema % is no application', p_schema USING ERRCODE = '42P06';
    END IF;
    INSERT INTO _lumra_sys.applications (schema_name, uuid)
        VALUES (p_schema, coalesce(p_uuid, substr(uuid_send(gen_random_uuid()), 1, 12)))
        ON CONFLICT (schema_name) DO NOTHING;
    EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I', p_schema);
    PERFORM _lumra_sys.hand_over_application(p_schema);
    -- Whoever creates it works in it as its owner (the import does); the
    -- server's administrator may be any role anyway.
    IF NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = session_user) THEN
        EXECUTE format('GRANT %I TO %I', _lumra_sys.application_owner(p_schema), session_user);
    END IF;
    RETURN (SELECT uuid FROM _lumra_sys.applications WHERE schema_name = p_schema);
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.insert_object(p_schema name, p_category integer, p_name text)
RETURNS integer LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    n integer;
BEGIN
    IF NOT _lumra_sys.may_change_application(p_schema) THEN
        RAISE EXCEPTION 'permission denied to change application %', p_schema USING ERRCODE = '42501';
    END IF;
    INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid)
        VALUES (p_category, p_name, (SELECT uuid FROM _lumra_sys.applications WHERE schema_name = p_schema))
        RETURNING objnum INTO n;
    RETURN n;
END $$;

-- Properties of the server ("@SQLSERVER") and of applications ("@NAME").
CREATE TABLE IF NOT EXISTS _lumra_sys.properties (
    owner text NOT NULL,
    name text NOT NULL,
    idx integer NOT NULL DEFAULT 0,
    value text NOT NULL,
    PRIMARY KEY (owner, name, idx)
);
REVOKE ALL ON _lumra_sys.properties FROM PUBLIC;
GRANT SELECT ON _lumra_sys.properties TO PUBLIC;
INSERT INTO _lumra_sys.properties (owner, name, value)
    VALUES ('@SQLSERVER', 'minpasswordlen', '0'), ('@SQLSERVER', 'reportslowstatement', '0')
    ON CONFLICT DO NOTHING;

CREATE OR REPLACE FUNCTION _lumra_sys.set_property(p_owner text, p_name text, p_idx integer, p_value text)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT (_lumra_sys.is_admin('config_admin')
            OR (p_owner <> '@SQLSERVER' AND _lumra_sys.may_change_application(lower(substr(p_owner, 2))::name))) THEN
        RAISE EXCEPTION 'permission denied to set property % of %', p_name, p_owner USING ERRCODE = '42501';
    END IF;
    INSERT INTO _lumra_sys.properties (owner, name, idx, value) VALUES (p_owner, p_name, p_idx, p_value)
        ON CONFLICT (owner, name, idx) DO UPDATE SET value = excluded.value;
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.create_application_role(p_schema name, p_role name)
RETURNS oid LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.may_change_application(p_schema) THEN
        RAISE EXCEPTION 'permission denied to change application %', p_schema USING ERRCODE = '42501';
    END IF;
    IF NOT starts_with(p_role, p_schema || '.') THEN
        RAISE EXCEPTION 'role % does not belong to application %', p_role, p_schema USING ERRCODE = '22023';
    END IF;
    -- Roles are shared by the databases of a cluster: one that exists is reused.
    BEGIN
        EXECUTE format('CREATE ROLE %I NOLOGIN', p_role);
    EXCEPTION WHEN duplicate_object OR unique_violation THEN
        NULL;
    END;
    RETURN (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = p_role);
END $$;
