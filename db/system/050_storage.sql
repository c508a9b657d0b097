-- Storage settings of a server database that its administrators change
-- through the kernel. Applied by a superuser; safe to apply again.

-- The space of temporary files one session may fill, for this session and
-- the logins that follow; 0 lifts the limit.
CREATE OR REPLACE FUNCTION _lumra_sys.set_temp_file_limit(p_kb bigint) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    setting text;
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'permission denied to change the storage settings' USING ERRCODE = '42501';
    END IF;
    IF p_kb IS NULL OR p_kb < 0 OR p_kb > 2147483647 THEN
        RAISE EXCEPTION 'temporary file limit % kB is out of range', p_kb USING ERRCODE = '22023';
    END IF;
    setting := CASE WHEN p_kb = 0 THEN '-1' ELSE p_kb::text END;
    EXECUTE format('ALTER DATABASE %I SET temp_file_limit = %s', current_database(), setting);
    PERFORM set_config('temp_file_limit', setting, false);
END $$;
REVOKE ALL ON FUNCTION _lumra_sys.set_temp_file_limit(bigint) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION _lumra_sys.set_temp_file_limit(bigint) TO PUBLIC;

-- An application made read-only: every grant to insert, change, delete or
-- empty rows of its tables goes, the owner's own included.
CREATE OR REPLACE FUNCTION _lumra_sys.make_application_read_only(p_schema name) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
BEGIN
    IF NOT _lumra_sys.is_admin('db_admin') THEN
        RAISE EXCEPTION 'permission denied to make application % read-only', p_schema USING ERRCODE = '42501';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = p_schema) THEN
        RAISE EXCEPTION 'application % does not exist', p_schema USING ERRCODE = '3F000';
    END IF;
    FOR r IN
        SELECT DISTINCT c.oid::regclass AS tab,
               CASE WHEN a.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(a.grantee)) END AS grantee
        FROM pg_catalog.pg_class c, aclexplode(coalesce(c.relacl, acldefault('r', c.relowner))) a
        WHERE c.relnamespace = (SELECT oid FROM pg_catalog.pg_namespace WHERE nspname = p_schema)
          AND c.relkind IN ('r', 'p')
          AND a.privilege_type IN ('INSERT', 'UPDATE', 'DELETE', 'TRUNCATE')
    LOOP
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON %s FROM %s', r.tab, r.grantee);
    END LOOP;
END $$;
