-- Založení uživatele se jmény a předlohou (Create_Uzivatel se šesti argumenty,
-- bez hesla) a převod osoby na uživatele (OSOBA_TO_UZIVA).

-- A new user from a server login, named by its surname and first name; the
-- groups and roles of the template user (when given) come along and the
-- template is recorded. The password is the platform's business, never a
-- branch routine's: a text in Heslo is refused, and a login made without
-- one cannot sign in until an administrator sets it.
CREATE OR REPLACE FUNCTION Create_Uzivatel(Login text, Heslo text, Prijmeni text, Jmeno text, IdVzor bigint,
    IdVzorPrefer bigint) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint;
BEGIN
    IF coalesce(Heslo, '') <> '' THEN
        PERFORM Odmitni('Heslo uživatele se nezadává při založení uživatele, ale nastavením hesla na serveru.');
    END IF;
    id := Create_Uzivatel(Login, btrim(concat_ws(' ', nullif(btrim(Prijmeni), ''), nullif(btrim(Jmeno), ''))));
    UPDATE TOSOBY SET PRIJMENI_OSOBY = nullif(btrim(Prijmeni), ''), JMENO_OSOBY = nullif(btrim(Jmeno), '')
        WHERE ID_OSOBY = id;
    PERFORM Prevezmi_Vzor_Uzivatele(id, IdVzor);
    RETURN id;
END $$;

-- The template's groups and roles for the user, the template recorded.
CREATE OR REPLACE FUNCTION Prevezmi_Vzor_Uzivatele(IdUziva bigint, IdVzor bigint) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdVzor IS NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = IdVzor) THEN
        PERFORM Odmitni(format('Předloha uživatele %s neexistuje.', IdVzor));
    END IF;
    UPDATE TUZIVA SET ID_VZOR_UZIVA = IdVzor WHERE ID_UZIVA = IdUziva;
    INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR, ID_SMROU_UROGR)
        SELECT nextval('seq_id_radek'), IdUziva, v.ID_GROUP_UROGR, v.ID_SMROU_UROGR FROM TUROGR v
        WHERE v.ID_UZIVA_UROGR = IdVzor
          AND NOT EXISTS (SELECT 1 FROM TUROGR u WHERE u.ID_UZIVA_UROGR = IdUziva
                          AND u.ID_GROUP_UROGR IS NOT DISTINCT FROM v.ID_GROUP_UROGR
                          AND u.ID_SMROU_UROGR IS NOT DISTINCT FROM v.ID_SMROU_UROGR);
END $$;

-- Makes the person a user of the server login; only administrators of
-- users, only for a person that is no user yet and a login no user has.
CREATE OR REPLACE PROCEDURE OSOBA_TO_UZIVA(IdOsoby bigint, WbLogNmUziva text, IdVzorUziva bigint DEFAULT NULL,
    IdVzorPrefer bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    login text := lower(btrim(WbLogNmUziva));
BEGIN
    IF NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Uživatele smí zakládat jen administrátor uživatelů.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdOsoby AND TRIDA_OBJCT = 'OBSUOS') THEN
        PERFORM Odmitni(format('Kontakt %s není osoba, kterou lze učinit uživatelem.', IdOsoby));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = login AND rolcanlogin) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" na serveru neexistuje.', WbLogNmUziva));
    END IF;
    IF EXISTS (SELECT 1 FROM TUZIVA WHERE WBLOGNM_UZIVA = login) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" již má jiný uživatel.', WbLogNmUziva));
    END IF;
    UPDATE TOBJCT SET TRIDA_OBJCT = 'OBSUOSUZ', ID_OWNUSR_OBJCT = IdOsoby WHERE ID_OBJCT = IdOsoby;
    INSERT INTO TUZIVA (ID_UZIVA, WBLOGNM_UZIVA) VALUES (IdOsoby, login);
    UPDATE TVAZBY SET TRIDA_A_VAZBY = 'OBSUOSUZ' WHERE ID_A_VAZBY = IdOsoby;
    UPDATE TVAZBY SET TRIDA_B_VAZBY = 'OBSUOSUZ' WHERE ID_B_VAZBY = IdOsoby;
    PERFORM Prevezmi_Vzor_Uzivatele(IdOsoby, IdVzorUziva);
END $$;
