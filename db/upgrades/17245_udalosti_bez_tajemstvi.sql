-- Události serveru nesou jen to, co smí znát každý uživatel: událost
-- objektu jen jeho ID (třídu a autora si příjemce přečte podle svých práv,
-- Dopln_Udalost_Objct), avízo bez třídy objektu, o kterém je.
CREATE OR REPLACE FUNCTION Text_Udalosti_Objct(IdObjct bigint) RETURNS text
LANGUAGE sql IMMUTABLE
RETURN ':' || IdObjct || ':';

CREATE OR REPLACE FUNCTION Dopln_Udalost_Objct(TextUdalosti text, Odesilatel bigint) RETURNS text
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

CREATE OR REPLACE FUNCTION Trg_Objct_Po() RETURNS trigger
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

CREATE OR REPLACE FUNCTION Trg_Uroven_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint;
BEGIN
    PERFORM _lumra_sys.invoke_event('@UK_UPD_OBJCT', Text_Udalosti_Objct(ID_OBJCT))
        FROM TOBJCT WHERE ID_OBJCT = id;
    RETURN NEW;
END $$;

CREATE OR REPLACE FUNCTION Trg_Vazby_Po() RETURNS trigger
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

DROP FUNCTION IF EXISTS Text_Udalosti_Objct(text, bigint);
