-- Front objects: the catalogue's objects of the client programs (program
-- sources, menus, pictures, data transfer descriptions...), which have no
-- server object of their own. They live in _lumra_sys.objects under the
-- application, so OBJTAB lists them. The dialect's CREATE [IF NOT EXISTS]
-- FRONT_OBJECT name IN category AS definition creates one, DROP [IF EXISTS]
-- FRONT_OBJECT name IN category removes it; names ignore case, as the
-- catalogue's names do.

-- The application of a client object about to be made or removed, after
-- the checks both need.
CREATE OR REPLACE FUNCTION _lumra_sys.front_object_application(p_schema text, p_name text, p_category bigint)
RETURNS bytea LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    appl bytea := (SELECT uuid FROM _lumra_sys.applications WHERE schema_name = p_schema);
BEGIN
    -- Categories that the server holds as its own objects (tables, users,
    -- applications, groups, roles, procedures, triggers, sequences) are
    -- refused. Views (3) are both: SQL views are the server's, print views
    -- (the report engine's texts) the clients'.
    IF p_category IS NULL OR p_category NOT IN (3, 4, 5, 6, 8, 11, 12, 13, 14, 15, 18, 19, 21, 27) THEN
        RAISE EXCEPTION 'Kategorie % není kategorií objektů klienta', coalesce(p_category::text, 'NULL')
            USING ERRCODE = '22023';
    END IF;
    IF coalesce(btrim(p_name), '') = '' THEN
        RAISE EXCEPTION 'Objekt klienta musí mít jméno' USING ERRCODE = '22023';
    END IF;
    IF appl IS NULL THEN
        RAISE EXCEPTION 'Schéma % není aplikací', p_schema USING ERRCODE = '3F000';
    END IF;
    IF NOT _lumra_sys.may_change_application(p_schema::name) THEN
        RAISE EXCEPTION 'permission denied to change application %', p_schema USING ERRCODE = '42501';
    END IF;
    RETURN appl;
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.create_front_object(p_schema text, p_name text, p_category bigint,
    p_definition text, p_if_missing boolean)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    appl bytea := _lumra_sys.front_object_application(p_schema, p_name, p_category);
BEGIN
    -- One name per category and application, whatever its case; a
    -- concurrent creator of the same name meets the unique key.
    IF NOT EXISTS (SELECT 1 FROM _lumra_sys.objects
                   WHERE category = p_category AND apl_uuid = appl AND lower(obj_name) = lower(p_name)) THEN
        BEGIN
            INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
                VALUES (p_category, p_name, appl, coalesce(p_definition, ''));
            RETURN;
        EXCEPTION WHEN unique_violation THEN
            NULL;
        END;
    END IF;
    IF NOT p_if_missing THEN
        RAISE EXCEPTION 'Objekt % kategorie % již existuje', p_name, p_category USING ERRCODE = '42710';
    END IF;
END $$;

-- DROP FRONT_OBJECT: removes a client object of the application, for whoever
-- may change it; a missing one is refused unless p_if_exists.
CREATE OR REPLACE FUNCTION _lumra_sys.drop_front_object(p_schema text, p_name text, p_category bigint,
    p_if_exists boolean)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    appl bytea := _lumra_sys.front_object_application(p_schema, p_name, p_category);
BEGIN
    DELETE FROM _lumra_sys.objects
        WHERE category = p_category AND apl_uuid = appl AND lower(obj_name) = lower(p_name);
    IF NOT FOUND AND NOT p_if_exists THEN
        RAISE EXCEPTION 'Objekt % kategorie % neexistuje', p_name, p_category USING ERRCODE = '42704';
    END IF;
END $$;
