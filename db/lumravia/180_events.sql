-- Server events and upkeep on changes of objects and relations. Events go
-- out at commit (NOTIFY), once per distinct text in a transaction. Every
-- login may listen to every event, whatever it may read, so a text holds
-- only what every user may know: IDs. The receiver reads the rest through
-- its own rights (Dopln_Udalost_Objct, the class of a notice's object).
--   @UK_INS_OBJCT, @UK_UPD_OBJCT, @UK_DEL_OBJCT: ":" object ID ":" (the
--     fields of the class code and of the user who changed it left empty)
--   @UK_INS_VAZBA, @UK_UPD_VAZBA, @UK_DEL_VAZBA: relation ID:relation type:ID of
--     side A:ID of side B
--   @UK_AVIZO (a relation to a user made or removed): user ID:I or D:relation
--     type:ID of side A: (the field of side A's class left empty)

CREATE FUNCTION Text_Udalosti_Objct(IdObjct bigint) RETURNS text
LANGUAGE sql IMMUTABLE
RETURN ':' || IdObjct || ':';

-- An object event's text as the receiving login may know it, with the
-- fields the server left empty filled: the class code of an object the
-- login may read (of a deleted one as every login reads it in TOBJDE), and
-- the user's own ID when the change came from a session of the same login
-- (Odesilatel: the server process that raised the event). Runs with the
-- receiver's rights, so the read policy decides. A text without an object
-- ID, or with nothing to add, comes back as it is.
CREATE FUNCTION Dopln_Udalost_Objct(TextUdalosti text, Odesilatel bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    trida text := split_part(TextUdalosti, ':', 1);
    id text := split_part(TextUdalosti, ':', 2);
    uziv text := split_part(TextUdalosti, ':', 3);
BEGIN
    IF coalesce(id, '') !~ '^[0-9]{1,18}$' THEN
        RETURN TextUdalosti;
    END IF;
    IF trida = '' THEN
        trida := coalesce((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = id::bigint),
                          (SELECT TRIDA_OBJDE FROM TOBJDE WHERE ID_OBJCT_OBJDE = id::bigint), '');
    END IF;
    IF uziv = '' AND Odesilatel BETWEEN 1 AND 2147483647
       AND EXISTS (SELECT 1 FROM pg_catalog.pg_stat_get_activity(Odesilatel::integer) a
                   JOIN pg_catalog.pg_roles r ON r.oid = a.usesysid WHERE r.rolname = session_user) THEN
        uziv := coalesce(Dej_Id_Uziv()::text, '');
    END IF;
    IF (trida, uziv) = (split_part(TextUdalosti, ':', 1), split_part(TextUdalosti, ':', 3)) THEN
        RETURN TextUdalosti;
    END IF;
    RETURN trida || ':' || id || ':' || uziv || coalesce(substring(TextUdalosti FROM '^[^:]*:[^:]*:[^:]*(:.*)$'), '');
END $$;

-- The guards below run with the rights of the statement (no SECURITY
-- DEFINER): a change made by a routine of the branch (current_user is the
-- branch's owner, who owns the table) was checked by that routine; every
-- other statement is checked here, also one a user runs under another role
-- of his (SET ROLE), where current_user is no longer the login.
CREATE FUNCTION Bezi_Za_Vlastnika_Vetve(Tabulka oid) RETURNS boolean
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT c.relowner = (SELECT r.oid FROM pg_catalog.pg_roles r WHERE r.rolname = current_user)
                     FROM pg_catalog.pg_class c WHERE c.oid = Tabulka), false)
$$;

CREATE FUNCTION Trg_Objct_Pred() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    -- Owner, owner group and the rights strings are the owner's (or a top
    -- administrator's) to change: a group member who may write must not
    -- make the object his own.
    IF NOT Bezi_Za_Vlastnika_Vetve(TG_RELID)
       AND (NEW.ID_OWNUSR_OBJCT, NEW.ID_OWNGRP_OBJCT, NEW.PRAVA_OWN_OBJCT, NEW.PRAVA_GRP_OBJCT, NEW.PRAVA_OTH_OBJCT)
            IS DISTINCT FROM
           (OLD.ID_OWNUSR_OBJCT, OLD.ID_OWNGRP_OBJCT, OLD.PRAVA_OWN_OBJCT, OLD.PRAVA_GRP_OBJCT, OLD.PRAVA_OTH_OBJCT)
       AND NOT (Je_Top_Admin() OR coalesce(OLD.ID_OWNUSR_OBJCT = Dej_Id_Uziv(), false)) THEN
        PERFORM Odmitni(format('Vlastníka a práva objektu %s smí měnit jen jeho vlastník.', OLD.ID_OBJCT));
    END IF;
    -- Which template an object came from is the top administrator's to
    -- change; objects are made from templates by the branch's routines.
    IF NOT Bezi_Za_Vlastnika_Vetve(TG_RELID) AND NEW.ID_SABLO_OBJCT IS DISTINCT FROM OLD.ID_SABLO_OBJCT
       AND NOT Je_Top_Admin() THEN
        PERFORM Odmitni(format('Šablonu objektu %s smí změnit jen TOP administrátor.', OLD.ID_OBJCT));
    END IF;
    NEW.DAT_MODIF_OBJCT := localtimestamp(0);
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_OBJCT_PRED BEFORE UPDATE ON TOBJCT FOR EACH ROW EXECUTE FUNCTION Trg_Objct_Pred();

CREATE FUNCTION Trg_Objct_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP = 'DELETE' THEN
        PERFORM _lumra_sys.invoke_event('@UK_DEL_OBJCT', Text_Udalosti_Objct(OLD.ID_OBJCT));
        RETURN OLD;
    END IF;
    IF TG_OP = 'INSERT' OR (NEW.NAZEV_OBJCT, NEW.NAZEV_EXT_OBJCT, NEW.CISLO_OBJCT, NEW.TEXT_OBJCT, NEW.TRIDA_OBJCT)
            IS DISTINCT FROM (OLD.NAZEV_OBJCT, OLD.NAZEV_EXT_OBJCT, OLD.CISLO_OBJCT, OLD.TEXT_OBJCT, OLD.TRIDA_OBJCT) THEN
        PERFORM Obnov_Slova(NEW.ID_OBJCT);
    END IF;
    PERFORM _lumra_sys.invoke_event(CASE TG_OP WHEN 'INSERT' THEN '@UK_INS_OBJCT' ELSE '@UK_UPD_OBJCT' END,
        Text_Udalosti_Objct(NEW.ID_OBJCT));
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_OBJCT_PO AFTER INSERT OR UPDATE OR DELETE ON TOBJCT FOR EACH ROW EXECUTE FUNCTION Trg_Objct_Po();

-- A change of a level row is a change of its object (its rows come with
-- the object and need no event of their own). The first argument
-- names the table's ID column.
CREATE FUNCTION Trg_Uroven_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint;
BEGIN
    PERFORM _lumra_sys.invoke_event('@UK_UPD_OBJCT', Text_Udalosti_Objct(ID_OBJCT))
        FROM TOBJCT WHERE ID_OBJCT = id;
    RETURN NEW;
END $$;

CREATE FUNCTION Trg_Vazby_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v TVAZBY := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
BEGIN
    PERFORM _lumra_sys.invoke_event(
        CASE TG_OP WHEN 'DELETE' THEN '@UK_DEL_VAZBA' WHEN 'UPDATE' THEN '@UK_UPD_VAZBA' ELSE '@UK_INS_VAZBA' END,
        concat_ws(':', v.ID_VAZBY, v.ID_ROLES_VAZBY, v.ID_A_VAZBY, v.ID_B_VAZBY));
    -- A notice comes and goes with its relation, not with a change of it.
    IF TG_OP <> 'UPDATE' AND EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = v.ID_B_VAZBY) THEN
        PERFORM _lumra_sys.invoke_event('@UK_AVIZO', concat_ws(':', v.ID_B_VAZBY,
            CASE TG_OP WHEN 'DELETE' THEN 'D' ELSE 'I' END, v.ID_ROLES_VAZBY, v.ID_A_VAZBY, ''));
    END IF;
    RETURN v;
END $$;
CREATE TRIGGER TRG_VAZBY_PO AFTER INSERT OR UPDATE OR DELETE ON TVAZBY FOR EACH ROW EXECUTE FUNCTION Trg_Vazby_Po();

-- Users: the administrator columns, the login and the home group are set
-- by administrators of users only, and only a top administrator makes top
-- administrators and developers.
CREATE FUNCTION Trg_Uziva_Pred() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF Bezi_Za_Vlastnika_Vetve(TG_RELID) THEN
        RETURN NEW;
    END IF;
    IF (NEW.TOP_ADMIN_UZIVA, NEW.VYVOJAR_UZIVA) IS DISTINCT FROM (OLD.TOP_ADMIN_UZIVA, OLD.VYVOJAR_UZIVA)
            AND NOT Je_Top_Admin() THEN
        PERFORM Odmitni('Vrcholového administrátora a vývojáře smí určit jen vrcholový administrátor.');
    END IF;
    IF (NEW.WBLOGNM_UZIVA, NEW.HOME_GRP_UZIVA, NEW.TOP_MANAGER_UZIVA, NEW.SABL_ADMIN_UZIVA, NEW.PRINT_ADMIN_UZIVA,
        NEW.MAIL_ADMIN_UZIVA, NEW.GRPUSR_ADMIN_UZIVA, NEW.ACCOUNT_ADMIN_UZIVA, NEW.INTERNI_UZIVA,
        NEW.LIMIT_EMAIL_SEND_UZIVA, NEW.LIMIT_POVOL_PLAT_UZIVA)
            IS DISTINCT FROM
       (OLD.WBLOGNM_UZIVA, OLD.HOME_GRP_UZIVA, OLD.TOP_MANAGER_UZIVA, OLD.SABL_ADMIN_UZIVA, OLD.PRINT_ADMIN_UZIVA,
        OLD.MAIL_ADMIN_UZIVA, OLD.GRPUSR_ADMIN_UZIVA, OLD.ACCOUNT_ADMIN_UZIVA, OLD.INTERNI_UZIVA,
        OLD.LIMIT_EMAIL_SEND_UZIVA, OLD.LIMIT_POVOL_PLAT_UZIVA)
            AND NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Oprávnění a přihlašovací jméno uživatele smí měnit jen administrátor uživatelů.');
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_UZIVA_PRED BEFORE UPDATE ON TUZIVA FOR EACH ROW EXECUTE FUNCTION Trg_Uziva_Pred();

-- An object's change told to the open windows by a client ("KOD:ID", the
-- class code optional). Only object events of an object the caller may
-- read, and the text is the server's own form of it, since every login
-- hears every event.
CREATE PROCEDURE Invoke_event(Nazev text, Parametr text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id text := split_part(coalesce(Parametr, ''), ':', 2);
BEGIN
    IF upper(coalesce(Nazev, '')) NOT IN ('@UK_INS_OBJCT', '@UK_UPD_OBJCT', '@UK_DEL_OBJCT') THEN
        RAISE EXCEPTION 'Událost "%" nelze vyvolat z klienta.', Nazev USING ERRCODE = '22023';
    END IF;
    IF id !~ '^[0-9]{1,18}$' OR NOT coalesce(Pravo_Objct_Uziv(id::bigint, 'R'), false) THEN
        RAISE EXCEPTION 'Událost "%" nemá platný objekt (%).', Nazev, Parametr USING ERRCODE = '22023';
    END IF;
    PERFORM _lumra_sys.invoke_event(upper(Nazev), Text_Udalosti_Objct(id::bigint));
END $$;
