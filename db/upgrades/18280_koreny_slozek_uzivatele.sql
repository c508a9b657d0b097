-- Kořenové složky uživatele: nový uživatel dostane svůj kořen zásilek,
-- kontaktů, dokumentů, datových schránek a kategorií produktů, aby uzly
-- stromů složek nestály bez složky (Vloz_Objct, Zaloz_Koreny_Uzivatele,
-- OSOBA_TO_UZIVA a Create_Uzivatel je volají).

-- A new object's rows, with no check of rights: CREATE_OBJCT after its
-- checks, and the routines that give a user what is his (his root folders).
CREATE OR REPLACE FUNCTION Vloz_Objct(KodTridy text, NazevObjct text, IdOwnUsr bigint, IdOwnGrp bigint, TypObjct integer,
    OtecObjct bigint) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida record;
    id bigint;
    tabulka text;
BEGIN
    SELECT * INTO trida FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridy;
    id := DEJ_CIS_ID();
    -- Objects made in one folder at once would all read the same highest
    -- position: the folder's row lock makes them take turns, and the insert's
    -- own snapshot, taken after the lock, sees the position the last one took.
    IF coalesce(OtecObjct, 0) > 0 THEN
        PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = OtecObjct FOR NO KEY UPDATE;
    END IF;
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, OTEC_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT,
                        PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, ID_AUTOR_OBJCT, PORADI_OBJCT)
        VALUES (id, KodTridy, coalesce(TypObjct, trida.NUM_ICON_DATOBJ_SMTRI), left(coalesce(NazevObjct, ''), 255),
                nullif(OtecObjct, 0), coalesce(IdOwnUsr, Dej_Id_Uziv()), IdOwnGrp,
                trida.PRAVA_GRP_SMTRI, trida.PRAVA_OTH_SMTRI, Dej_Id_Uziv(),
                CASE WHEN coalesce(OtecObjct, 0) > 0 THEN
                    coalesce((SELECT max(PORADI_OBJCT) FROM TOBJCT WHERE OTEC_OBJCT = OtecObjct), 0) + 1 ELSE 0 END);
    FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(KodTridy) d ORDER BY d.Uroven LOOP
        EXECUTE format('INSERT INTO %I (%I) VALUES ($1)', tabulka, 'id_' || substr(tabulka, 2, 5)) USING id;
    END LOOP;
    RETURN id;
END $$;
REVOKE EXECUTE ON FUNCTION Vloz_Objct(text, text, bigint, bigint, integer, bigint) FROM PUBLIC;

CREATE OR REPLACE FUNCTION CREATE_OBJCT(KodTridy text, NazevObjct text, IdOwnUsr bigint DEFAULT NULL,
    IdOwnGrp bigint DEFAULT NULL, TypObjct integer DEFAULT NULL, OtecObjct bigint DEFAULT NULL)
RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridy) THEN
        PERFORM Odmitni(format('Třída objektů "%s" neexistuje.', KodTridy));
    END IF;
    IF NOT Pravo_Uziv_Insert(KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vytvářet objekty třídy "%s".', KodTridy));
    END IF;
    IF NOT Smi_Vlozit_Do(OtecObjct, KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vkládat objekty do objektu %s.', OtecObjct));
    END IF;
    RETURN Vloz_Objct(KodTridy, NazevObjct, IdOwnUsr, IdOwnGrp, TypObjct, OtecObjct);
END $$;

-- Makes the user's missing private roots of the folder classes the folder
-- trees stand on ("Kontakty", "Dokumenty", ...), those the branch has: a
-- tree node without its root has no folder and would list the whole branch.
-- For the user himself or an administrator of users; answers how many.
CREATE OR REPLACE FUNCTION Zaloz_Koreny_Uzivatele(IdUziv bigint) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    k record;
    pocet integer := 0;
BEGIN
    IF IdUziv IS DISTINCT FROM Dej_Id_Uziv() AND NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Kořenové složky jiného uživatele smí zakládat jen administrátor uživatelů.');
    END IF;
    FOR k IN SELECT r.Kod, r.Nazev
             FROM (VALUES (1, 'OBSLSK', 'Zásilky'), (2, 'OBSLSS', 'Kontakty'), (3, 'OBSLOP', 'Předměty (kategorie)'),
                          (4, 'OBSLDS', 'Dokumenty'), (5, 'OBSLPS', 'DataBox'), (6, 'OBSLPO', 'Požadavky'),
                          (7, 'OBSLPR', 'Produkty (kategorie)')) r(Poradi, Kod, Nazev)
             JOIN TSMTRI t ON t.KOD_TRIDY_SMTRI = r.Kod
             WHERE Dej_id_root_private(r.Kod, IdUziv) = 0
             ORDER BY r.Poradi LOOP
        PERFORM Vloz_Objct(k.Kod, k.Nazev, IdUziv, NULL, 104, NULL);
        pocet := pocet + 1;
    END LOOP;
    RETURN pocet;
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
    PERFORM Zaloz_Koreny_Uzivatele(IdOsoby);
END $$;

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
    PERFORM Zaloz_Koreny_Uzivatele(id);
    RETURN id;
END $$;
