-- Projects of the presentation layer: named sets of typed variables of an
-- application that the client holds in its own memory while a project is
-- open. Declared here by those who may change the application; the
-- application's users (whoever may use its schema) read the declarations.
-- Names are kept in lower case, as the platform's names ignore case.

CREATE TABLE IF NOT EXISTS _lumra_sys.projects (
    apl_uuid bytea NOT NULL REFERENCES _lumra_sys.applications (uuid) ON DELETE CASCADE,
    project_name text NOT NULL,
    PRIMARY KEY (apl_uuid, project_name)
);

-- kernel_type: the platform's value type; capacity: characters of a string,
-- bytes of a binary value, 0 for the other types.
CREATE TABLE IF NOT EXISTS _lumra_sys.project_variables (
    apl_uuid bytea NOT NULL,
    project_name text NOT NULL,
    var_name text NOT NULL,
    kernel_type integer NOT NULL,
    capacity integer NOT NULL DEFAULT 0,
    PRIMARY KEY (apl_uuid, project_name, var_name),
    FOREIGN KEY (apl_uuid, project_name) REFERENCES _lumra_sys.projects ON DELETE CASCADE
);

CREATE OR REPLACE FUNCTION _lumra_sys.may_use_application(p_uuid bytea) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM _lumra_sys.applications a JOIN pg_catalog.pg_namespace n ON n.nspname = a.schema_name
                   WHERE a.uuid = p_uuid AND has_schema_privilege(n.oid, 'USAGE'))
$$;

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['projects', 'project_variables'] LOOP
        EXECUTE format('REVOKE ALL ON _lumra_sys.%I FROM PUBLIC', t);
        EXECUTE format('GRANT SELECT ON _lumra_sys.%I TO PUBLIC', t);
        EXECUTE format('ALTER TABLE _lumra_sys.%I ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('DROP POLICY IF EXISTS application_users ON _lumra_sys.%I', t);
        EXECUTE format('CREATE POLICY application_users ON _lumra_sys.%I FOR SELECT USING (_lumra_sys.may_use_application(apl_uuid))', t);
    END LOOP;
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.declare_project(p_schema name, p_project text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT _lumra_sys.may_change_application(p_schema) THEN
        RAISE EXCEPTION 'permission denied to change application %', p_schema USING ERRCODE = '42501';
    END IF;
    IF coalesce(btrim(p_project), '') = '' THEN
        RAISE EXCEPTION 'a project needs a name' USING ERRCODE = '22023';
    END IF;
    INSERT INTO _lumra_sys.projects (apl_uuid, project_name)
        SELECT uuid, lower(btrim(p_project)) FROM _lumra_sys.applications WHERE schema_name = p_schema
        ON CONFLICT DO NOTHING;
    IF NOT FOUND AND NOT EXISTS (SELECT 1 FROM _lumra_sys.applications WHERE schema_name = p_schema) THEN
        RAISE EXCEPTION 'application % does not exist', p_schema USING ERRCODE = '3F000';
    END IF;
END $$;

-- Declares the project too; declaring a variable again changes its type.
-- Large values have no place in the client's fixed storage of a variable.
CREATE OR REPLACE FUNCTION _lumra_sys.declare_project_variable(p_schema name, p_project text, p_variable text,
    p_type integer, p_capacity integer DEFAULT 0) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF coalesce(btrim(p_variable), '') = ''
       OR p_type IS NULL OR NOT (p_type BETWEEN 1 AND 17 OR p_type IN (45, 46))
       OR (p_type IN (7, 8, 9, 10) AND NOT coalesce(p_capacity BETWEEN 1 AND 65535, false)) THEN
        RAISE EXCEPTION 'project variable % cannot have type % of capacity %', p_variable, p_type, p_capacity
            USING ERRCODE = '22023';
    END IF;
    PERFORM _lumra_sys.declare_project(p_schema, p_project);
    INSERT INTO _lumra_sys.project_variables (apl_uuid, project_name, var_name, kernel_type, capacity)
        SELECT uuid, lower(btrim(p_project)), lower(btrim(p_variable)), p_type,
               CASE WHEN p_type IN (7, 8, 9, 10) THEN p_capacity ELSE 0 END
        FROM _lumra_sys.applications WHERE schema_name = p_schema
        ON CONFLICT (apl_uuid, project_name, var_name)
        DO UPDATE SET kernel_type = excluded.kernel_type, capacity = excluded.capacity;
END $$;
