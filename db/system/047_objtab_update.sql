-- Writing the object table: the definition, folder and flags of a client
-- program's object (the catalogue's own rows) change for whoever may change
-- its application. Server objects (views, routines, applications) change
-- through their own statements, never through a row of the table.
CREATE OR REPLACE FUNCTION _lumra_sys.objtab_update() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    objekt _lumra_sys.objects;
    aplikace text;
BEGIN
    SELECT * INTO objekt FROM _lumra_sys.objects
        WHERE objnum = OLD._recnum AND category = ascii(OLD.category) AND apl_uuid IS NOT DISTINCT FROM OLD.apl_uuid
          AND lower(obj_name) = lower(OLD.obj_name);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Definici objektu % serveru nelze měnit přes OBJTAB', OLD.obj_name USING ERRCODE = '0A000';
    END IF;
    IF lower(NEW.obj_name) IS DISTINCT FROM lower(OLD.obj_name) OR NEW.category IS DISTINCT FROM OLD.category
       OR NEW.apl_uuid IS DISTINCT FROM OLD.apl_uuid OR NEW._recnum IS DISTINCT FROM OLD._recnum THEN
        RAISE EXCEPTION 'Jméno, kategorii ani aplikaci objektu % nelze přes OBJTAB měnit', OLD.obj_name
            USING ERRCODE = '0A000';
    END IF;
    SELECT a.schema_name INTO aplikace FROM _lumra_sys.applications a WHERE a.uuid = objekt.apl_uuid;
    IF aplikace IS NULL OR NOT _lumra_sys.may_change_application(aplikace::name) THEN
        RAISE EXCEPTION 'permission denied to change application %', coalesce(aplikace, OLD.obj_name)
            USING ERRCODE = '42501';
    END IF;
    UPDATE _lumra_sys.objects SET definition = coalesce(NEW.defin, ''), folder = coalesce(NEW.folder_name, ''),
                                  flags = coalesce(NEW.flags, 0), modified = now()
        WHERE objnum = objekt.objnum;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS objtab_update ON _lumra_sys.objtab;
CREATE TRIGGER objtab_update INSTEAD OF UPDATE ON _lumra_sys.objtab
    FOR EACH ROW EXECUTE FUNCTION _lumra_sys.objtab_update();
GRANT UPDATE ON _lumra_sys.objtab TO PUBLIC;
