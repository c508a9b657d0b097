-- The platform's catalogue views, over pg_catalog and the kernel's own
-- bookkeeping. Names are compared ignoring case, as the clients write them
-- in any case (collation csistring); the names here are the server's (folded
-- to lower case).

CREATE OR REPLACE FUNCTION _lumra_sys.current_database_oid() RETURNS oid
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT oid FROM pg_catalog.pg_database WHERE datname = current_database()
$$;

-- Logged-in clients. The server hides other users' session details from
-- ordinary logins, so the list is read with the schema owner's rights; it
-- shows no statement texts.
CREATE OR REPLACE FUNCTION _lumra_sys.logged_users()
RETURNS TABLE (login_name text, client_number integer, open_cursors integer, sel_schema_name text,
    state integer, connection integer, net_address text, detached boolean, worker_thread boolean,
    own_connection boolean, transaction_open boolean, isolation_level integer, sql_options integer,
    lock_waiting_timeout integer, comm_encryption integer, profiled_thread boolean, session_number integer,
    thread_name text, req_proc_time integer)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT a.usename::text, l.objid::integer, 0, coalesce(s.application::text, ''),
           CASE a.state WHEN 'idle' THEN 0 WHEN 'active' THEN 1 WHEN 'idle in transaction' THEN 2
                        WHEN 'idle in transaction (aborted)' THEN 3 ELSE 4 END,
           CASE WHEN a.client_addr IS NULL THEN 0 ELSE 1 END,
           coalesce(host(a.client_addr), ''), false, coalesce(s.worker, false), a.pid = pg_backend_pid(),
           a.xact_start IS NOT NULL, 0, 0, 0, CASE WHEN ssl.ssl THEN 1 ELSE 0 END, false, a.pid,
           a.application_name::text,
           CASE WHEN a.state = 'active' THEN (extract(epoch FROM clock_timestamp() - a.query_start) * 1000)::integer
                ELSE 0 END
    FROM pg_catalog.pg_stat_activity a
    JOIN pg_catalog.pg_locks l ON l.pid = a.pid AND l.locktype = 'advisory' AND l.classid = 1280066899
                   AND l.objsubid = 2 AND l.granted AND l.database = _lumra_sys.current_database_oid()
    LEFT JOIN _lumra_sys.client_sessions s ON s.pid = a.pid AND s.backend_start = a.backend_start
    LEFT JOIN pg_catalog.pg_stat_ssl ssl ON ssl.pid = a.pid
    WHERE a.datname = current_database()
$$;

CREATE OR REPLACE VIEW _lumra_sys._iv_logged_users AS
    SELECT login_name COLLATE _lumra_sys.csistring AS login_name, client_number, open_cursors,
           sel_schema_name COLLATE _lumra_sys.csistring AS sel_schema_name, state, connection, net_address,
           detached, worker_thread, own_connection, transaction_open, isolation_level, sql_options,
           lock_waiting_timeout, comm_encryption, profiled_thread, session_number, thread_name, req_proc_time
    FROM _lumra_sys.logged_users();

-- Record locks: advisory locks keyed by table oid (high half) and record
-- number (low half). Lock_type 64 is a write lock, 128 a read lock.
CREATE OR REPLACE VIEW _lumra_sys._iv_locks AS
    SELECT n.nspname::text COLLATE _lumra_sys.csistring AS schema_name,
           c.relname::text COLLATE _lumra_sys.csistring AS table_name,
           l.objid::bigint AS record_number,
           CASE WHEN l.mode = 'ExclusiveLock' THEN 64 ELSE 128 END AS lock_type,
           cn.objid::integer AS owner_usernum,
           a.usename::text COLLATE _lumra_sys.csistring AS owner_name,
           ''::text AS object_name
    FROM pg_catalog.pg_locks l
    JOIN pg_catalog.pg_class c ON c.oid = l.classid
    JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
    LEFT JOIN pg_catalog.pg_locks cn ON cn.pid = l.pid AND cn.locktype = 'advisory' AND cn.classid = 1280066899
                         AND cn.objsubid = 2 AND cn.granted AND cn.database = l.database
    LEFT JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid
    WHERE l.locktype = 'advisory' AND l.objsubid = 1 AND l.granted
      AND l.database = _lumra_sys.current_database_oid();

-- Indexes and keys of tables: type 1 primary key, 2 unique, 3 other. The
-- definition is the list of key columns (expressions as the server writes
-- them); _recnum numbers the indexes of a table from 0.
CREATE OR REPLACE VIEW _lumra_sys._iv_indicies AS
    SELECT n.nspname::text COLLATE _lumra_sys.csistring AS schema_name,
           t.relname::text COLLATE _lumra_sys.csistring AS table_name,
           i.relname::text COLLATE _lumra_sys.csistring AS constraint_name,
           CASE WHEN x.indisprimary THEN 1 WHEN x.indisunique THEN 2 ELSE 3 END AS index_type,
           (SELECT string_agg(pg_get_indexdef(x.indexrelid, k, true), ', ' ORDER BY k)
              FROM generate_series(1, x.indnkeyatts) k) AS definition,
           NOT x.indisprimary AND NOT x.indnullsnotdistinct AS has_nulls,
           (row_number() OVER (PARTITION BY x.indrelid ORDER BY x.indexrelid) - 1)::integer AS _recnum
    FROM pg_catalog.pg_index x
    JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid
    JOIN pg_catalog.pg_class t ON t.oid = x.indrelid
    JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace
    WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast');

-- The platform's object table: applications (category 7), views (3),
-- procedures (16) and the catalogue's own objects; Category is one
-- character, as the clients compare it with Chr(n). A routine's definition
-- is the dialect text it was compiled from through OBJTAB, else the
-- server's text of it.
CREATE OR REPLACE VIEW _lumra_sys.objtab AS
    SELECT o.obj_name COLLATE _lumra_sys.csistring AS obj_name, o.category, o.apl_uuid, o.defin,
           o.folder_name COLLATE _lumra_sys.csistring AS folder_name, o.flags, o._recnum
    FROM (
        SELECT a.schema_name::text AS obj_name, chr(7) AS category, a.uuid AS apl_uuid, ''::text AS defin,
               ''::text AS folder_name, 0 AS flags, n.oid::integer AS _recnum
        FROM _lumra_sys.applications a JOIN pg_catalog.pg_namespace n ON n.nspname = a.schema_name
        UNION ALL
        SELECT c.relname::text, chr(3), a.uuid, coalesce(pg_get_viewdef(c.oid, true), ''), '', 0, c.oid::integer
        FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
        JOIN _lumra_sys.applications a ON a.schema_name = n.nspname
        WHERE c.relkind IN ('v', 'm')
        UNION ALL
        SELECT p.proname::text, chr(16), a.uuid,
               coalesce(CASE WHEN s.routine_oid = p.oid THEN s.definition END, pg_get_functiondef(p.oid), ''),
               coalesce(s.folder, ''), coalesce(s.flags, 0), p.oid::integer
        FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
        JOIN _lumra_sys.applications a ON a.schema_name = n.nspname
        LEFT JOIN _lumra_sys.routine_sources s ON s.schema_name = n.nspname AND s.routine = p.proname
        WHERE p.prokind IN ('f', 'p')
        UNION ALL
        SELECT o.obj_name, chr(o.category), o.apl_uuid, o.definition, o.folder, o.flags, o.objnum
        FROM _lumra_sys.objects o
    ) o;

-- The platform's table of tables: every table, with the identifier of its
-- application (null outside applications); _recnum is the table number.
CREATE OR REPLACE VIEW _lumra_sys.tabtab AS
    SELECT c.relname::text COLLATE _lumra_sys.csistring AS tab_name, chr(0) AS category, a.uuid AS apl_uuid,
           ''::text COLLATE _lumra_sys.csistring AS folder_name, 0 AS flags, c.oid::integer AS _recnum
    FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
    LEFT JOIN _lumra_sys.applications a ON a.schema_name = n.nspname
    WHERE c.relkind IN ('r', 'p') AND n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast');

-- The platform's users (category 1: login roles) and groups (9).
CREATE OR REPLACE VIEW _lumra_sys.usertab AS
    SELECT r.rolname::text COLLATE _lumra_sys.csistring AS logname,
           CASE WHEN r.rolcanlogin THEN chr(1) ELSE chr(9) END AS category,
           u.uuid AS usr_uuid, r.oid::integer AS _recnum
    FROM pg_catalog.pg_roles r LEFT JOIN _lumra_sys.users u ON u.role_name = r.rolname
    WHERE r.rolname NOT LIKE 'pg\_%' AND (r.rolcanlogin OR strpos(r.rolname, '.') = 0);

-- Columns of tables and views with the kernel's value types.
CREATE OR REPLACE VIEW _lumra_sys._iv_table_columns AS
    SELECT n.nspname::text COLLATE _lumra_sys.csistring AS schema_name,
           c.relname::text COLLATE _lumra_sys.csistring AS table_name,
           a.attname::text COLLATE _lumra_sys.csistring AS column_name,
           a.attnum::integer AS ordinal_position,
           _lumra_sys.kernel_type(a.atttypid) AS data_type,
           CASE WHEN a.atttypid IN ('character varying'::regtype, 'character'::regtype) AND a.atttypmod > 4
                THEN a.atttypmod - 4 ELSE 0 END AS length,
           CASE WHEN a.atttypid = 'numeric'::regtype AND a.atttypmod > 4
                THEN ((a.atttypmod - 4) >> 16) & 65535 ELSE 0 END AS precision,
           CASE WHEN a.atttypid = 'numeric'::regtype AND a.atttypmod > 4
                THEN (a.atttypmod - 4) & 65535 ELSE 0 END AS scale,
           NOT a.attnotnull AS nullable,
           pg_get_expr(d.adbin, d.adrelid) AS default_value
    FROM pg_catalog.pg_attribute a
    JOIN pg_catalog.pg_class c ON c.oid = a.attrelid
    JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
    LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
    WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p', 'v', 'm')
      AND n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast')
      AND a.attname <> '_recnum';

-- Foreign keys: the referencing table and columns, and the referenced
-- ("foreign") table and columns; rules as the server names them.
CREATE OR REPLACE VIEW _lumra_sys._iv_foreign_keys AS
    SELECT n.nspname::text COLLATE _lumra_sys.csistring AS schema_name,
           t.relname::text COLLATE _lumra_sys.csistring AS table_name,
           k.conname::text COLLATE _lumra_sys.csistring AS constraint_name,
           (SELECT string_agg(a.attname, ', ' ORDER BY u.i) FROM unnest(k.conkey) WITH ORDINALITY u(attnum, i)
              JOIN pg_catalog.pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = u.attnum) AS definition,
           fn.nspname::text COLLATE _lumra_sys.csistring AS for_schema_name,
           f.relname::text COLLATE _lumra_sys.csistring AS for_table_name,
           (SELECT string_agg(a.attname, ', ' ORDER BY u.i) FROM unnest(k.confkey) WITH ORDINALITY u(attnum, i)
              JOIN pg_catalog.pg_attribute a ON a.attrelid = k.confrelid AND a.attnum = u.attnum) AS for_definition,
           CASE k.confupdtype WHEN 'c' THEN 'CASCADE' WHEN 'n' THEN 'SET NULL' WHEN 'd' THEN 'SET DEFAULT'
                              WHEN 'r' THEN 'RESTRICT' ELSE 'NO ACTION' END AS update_rule,
           CASE k.confdeltype WHEN 'c' THEN 'CASCADE' WHEN 'n' THEN 'SET NULL' WHEN 'd' THEN 'SET DEFAULT'
                              WHEN 'r' THEN 'RESTRICT' ELSE 'NO ACTION' END AS delete_rule
    FROM pg_catalog.pg_constraint k
    JOIN pg_catalog.pg_class t ON t.oid = k.conrelid
    JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace
    JOIN pg_catalog.pg_class f ON f.oid = k.confrelid
    JOIN pg_catalog.pg_namespace fn ON fn.oid = f.relnamespace
    WHERE k.contype = 'f';

CREATE OR REPLACE VIEW _lumra_sys._iv_check_constrains AS
    SELECT n.nspname::text COLLATE _lumra_sys.csistring AS schema_name,
           t.relname::text COLLATE _lumra_sys.csistring AS table_name,
           k.conname::text COLLATE _lumra_sys.csistring AS constraint_name,
           pg_get_expr(k.conbin, k.conrelid, true) AS definition
    FROM pg_catalog.pg_constraint k
    JOIN pg_catalog.pg_class t ON t.oid = k.conrelid
    JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace
    WHERE k.contype = 'c';

-- Direct memberships of users and groups in groups and application roles;
-- categories as the kernel numbers them (1 user, 9 group, 10 role).
CREATE OR REPLACE VIEW _lumra_sys._iv_subject_membership AS
    SELECT s.rolname::text COLLATE _lumra_sys.csistring AS subject_name,
           CASE WHEN s.rolcanlogin THEN 1 WHEN strpos(s.rolname, '.') > 0 THEN 10 ELSE 9 END AS subject_category,
           g.rolname::text COLLATE _lumra_sys.csistring AS container_name,
           CASE WHEN strpos(g.rolname, '.') > 0 THEN 10 ELSE 9 END AS container_category
    FROM pg_catalog.pg_auth_members m
    JOIN pg_catalog.pg_roles s ON s.oid = m.member
    JOIN pg_catalog.pg_roles g ON g.oid = m.roleid
    WHERE g.rolname NOT LIKE 'pg\_%';

GRANT SELECT ON _lumra_sys._iv_logged_users, _lumra_sys._iv_locks, _lumra_sys._iv_indicies,
    _lumra_sys._iv_table_columns, _lumra_sys._iv_foreign_keys,
    _lumra_sys._iv_check_constrains, _lumra_sys._iv_subject_membership, _lumra_sys.objtab, _lumra_sys.tabtab,
    _lumra_sys.usertab TO PUBLIC;
