-- Checks and repairs of tables for the kernel's table calls: index checks
-- with amcheck where the server has it, else the indexes' validity.

DO $$
BEGIN
    CREATE EXTENSION IF NOT EXISTS amcheck SCHEMA _lumra_sys;
EXCEPTION WHEN undefined_file OR feature_not_supported OR insufficient_privilege THEN
    NULL;
END $$;

-- Whether the session may check and repair a table: its owner or a
-- database administrator.
CREATE OR REPLACE FUNCTION _lumra_sys.may_maintain_table(p_table oid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT _lumra_sys.is_admin('db_admin')
        OR EXISTS (SELECT 1 FROM pg_catalog.pg_class WHERE oid = p_table AND pg_has_role(session_user, relowner, 'MEMBER'))
$$;

-- The indexes of a table that fail their check: not valid or not ready, or
-- (for B-tree indexes, with amcheck) inconsistent with their table.
CREATE OR REPLACE FUNCTION _lumra_sys.check_table_indexes(p_table oid)
RETURNS TABLE (index_oid oid, healthy boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    i record;
    -- By its arguments: the name alone is overloaded, and to_regproc
    -- answers NULL for it.
    has_amcheck boolean := to_regprocedure('_lumra_sys.bt_index_check(regclass, boolean)') IS NOT NULL;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class WHERE oid = p_table AND relkind IN ('r', 'p')) THEN
        RAISE EXCEPTION 'table % does not exist', p_table USING ERRCODE = '42P01';
    END IF;
    IF NOT _lumra_sys.may_maintain_table(p_table) THEN
        RAISE EXCEPTION 'permission denied to check table %', p_table::regclass USING ERRCODE = '42501';
    END IF;
    FOR i IN SELECT x.indexrelid, x.indisvalid AND x.indisready AS valid, a.amname
             FROM pg_catalog.pg_index x JOIN pg_catalog.pg_class c ON c.oid = x.indexrelid JOIN pg_catalog.pg_am a ON a.oid = c.relam
             WHERE x.indrelid = p_table ORDER BY x.indexrelid LOOP
        index_oid := i.indexrelid;
        healthy := i.valid;
        IF healthy AND has_amcheck AND i.amname = 'btree' THEN
            BEGIN
                EXECUTE 'SELECT _lumra_sys.bt_index_check($1, true)' USING i.indexrelid;
            EXCEPTION WHEN index_corrupted OR data_corrupted THEN
                healthy := false;
            END;
        END IF;
        RETURN NEXT;
    END LOOP;
END $$;

-- Builds the indexes of a table again (one index, or all for NULL).
CREATE OR REPLACE FUNCTION _lumra_sys.rebuild_table_indexes(p_table oid, p_index oid)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.may_maintain_table(p_table) THEN
        RAISE EXCEPTION 'permission denied to rebuild the indexes of %', p_table::regclass USING ERRCODE = '42501';
    END IF;
    IF p_index IS NULL THEN
        EXECUTE format('REINDEX TABLE %s', p_table::regclass);
    ELSIF EXISTS (SELECT 1 FROM pg_catalog.pg_index WHERE indexrelid = p_index AND indrelid = p_table) THEN
        EXECUTE format('REINDEX INDEX %s', p_index::regclass);
    ELSE
        RAISE EXCEPTION 'index % is not an index of %', p_index, p_table::regclass USING ERRCODE = '42704';
    END IF;
END $$;
