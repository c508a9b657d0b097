-- Writing the object table: the definition, folder and flags of a client
-- program's object (the catalogue's own rows), and the folder, flags and
-- definition of a routine, change for whoever may change its application.
-- A routine's new definition is compiled by the kernel, which runs such an
-- UPDATE on its own (lumra.routine_definitions is on while it does);
-- views and applications change through their own statements only.
CREATE OR REPLACE FUNCTION _lumra_sys.objtab_update() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    objekt _lumra_sys.objects;
    aplikace text;
BEGIN
    IF lower(NEW.obj_name) IS DISTINCT FROM lower(OLD.obj_name) OR NEW.category IS DISTINCT FROM OLD.category
       OR NEW.apl_uuid IS DISTINCT FROM OLD.apl_uuid OR NEW._recnum IS DISTINCT FROM OLD._recnum THEN
        RAISE EXCEPTION 'Jméno, kategorii ani aplikaci objektu % nelze přes OBJTAB měnit', OLD.obj_name
            USING ERRCODE = '0A000';
    END IF;
    SELECT * INTO objekt FROM _lumra_sys.objects
        WHERE objnum = OLD._recnum AND category = ascii(OLD.category) AND apl_uuid IS NOT DISTINCT FROM OLD.apl_uuid
          AND lower(obj_name) = lower(OLD.obj_name);
    IF NOT FOUND AND OLD.category <> chr(16) THEN
        RAISE EXCEPTION 'Definici objektu % serveru nelze měnit přes OBJTAB', OLD.obj_name USING ERRCODE = '0A000';
    END IF;
    SELECT a.schema_name INTO aplikace FROM _lumra_sys.applications a WHERE a.uuid = OLD.apl_uuid;
    IF aplikace IS NULL OR NOT _lumra_sys.may_change_application(aplikace::name) THEN
        RAISE EXCEPTION 'permission denied to change application %', coalesce(aplikace, OLD.obj_name)
            USING ERRCODE = '42501';
    END IF;
    IF objekt.objnum IS NOT NULL THEN
        UPDATE _lumra_sys.objects SET definition = coalesce(NEW.defin, ''), folder = coalesce(NEW.folder_name, ''),
                                      flags = coalesce(NEW.flags, 0), modified = now()
            WHERE objnum = objekt.objnum;
        RETURN NEW;
    END IF;
    IF NEW.defin IS DISTINCT FROM OLD.defin
       AND coalesce(current_setting('lumra.routine_definitions', true), '') <> 'on' THEN
        RAISE EXCEPTION 'Definici procedury % lze změnit jen samostatným příkazem UPDATE OBJTAB SET DEFIN',
            OLD.obj_name USING ERRCODE = '0A000';
    END IF;
    INSERT INTO _lumra_sys.routine_sources (schema_name, routine, folder, flags)
        VALUES (aplikace, OLD.obj_name, coalesce(NEW.folder_name, ''), coalesce(NEW.flags, 0))
        ON CONFLICT (schema_name, routine) DO UPDATE SET folder = EXCLUDED.folder, flags = EXCLUDED.flags;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS objtab_update ON _lumra_sys.objtab;
CREATE TRIGGER objtab_update INSTEAD OF UPDATE ON _lumra_sys.objtab
    FOR EACH ROW EXECUTE FUNCTION _lumra_sys.objtab_update();
GRANT UPDATE ON _lumra_sys.objtab TO PUBLIC;

-- Drops every form of a routine of an application before the kernel
-- compiles its new definition; with the caller's rights, as the statement
-- that compiles it.
CREATE OR REPLACE FUNCTION _lumra_sys.drop_routines(p_schema text, p_routine text) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r regprocedure;
BEGIN
    FOR r IN SELECT p.oid::regprocedure FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname = p_schema AND p.proname = p_routine AND p.prokind IN ('f', 'p') LOOP
        EXECUTE format('DROP ROUTINE %s', r);
    END LOOP;
END $$;

-- Keeps the dialect text a routine was compiled from; the routine must now
-- exist under its name (the definition names the routine it creates).
CREATE OR REPLACE FUNCTION _lumra_sys.keep_routine_source(p_schema text, p_routine text, p_definition text)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    rutina oid := (SELECT max(p.oid) FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
                   WHERE n.nspname = p_schema AND p.proname = p_routine AND p.prokind IN ('f', 'p'));
BEGIN
    IF NOT _lumra_sys.may_change_application(p_schema::name) THEN
        RAISE EXCEPTION 'permission denied to change application %', p_schema USING ERRCODE = '42501';
    END IF;
    IF rutina IS NULL THEN
        RAISE EXCEPTION 'Definice procedury % nevytváří proceduru tohoto jména', p_routine USING ERRCODE = '42883';
    END IF;
    INSERT INTO _lumra_sys.routine_sources (schema_name, routine, routine_oid, definition)
        VALUES (p_schema, p_routine, rutina, p_definition)
        ON CONFLICT (schema_name, routine) DO UPDATE SET routine_oid = EXCLUDED.routine_oid,
                                                         definition = EXCLUDED.definition;
END $$;
