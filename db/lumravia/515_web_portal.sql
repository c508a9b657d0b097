-- The web portal: the web systems the portal serves (TWBSYS) and each
-- system's profiles (TWPROF), which the portal blocks of folders name.
-- Top and mail administrators configure them; everybody reads them.

CREATE FUNCTION Je_Admin_Portalu() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT MAIL_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

CREATE TABLE TWBSYS (
    KOD_WBSYS varchar(20) PRIMARY KEY CHECK (KOD_WBSYS <> ''),
    NAZEV_WBSYS varchar(80) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TWPROF (
    KOD_WBSYS_WPROF varchar(20) NOT NULL REFERENCES TWBSYS ON UPDATE CASCADE ON DELETE CASCADE,
    KOD_WPROF varchar(20) NOT NULL CHECK (KOD_WPROF <> ''),
    NAZEV_WPROF varchar(80) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (KOD_WBSYS_WPROF, KOD_WPROF)
);

SELECT Chran_Spravcovskou_Tabulku('twbsys', 'Je_Admin_Portalu()');
SELECT Chran_Spravcovskou_Tabulku('twprof', 'Je_Admin_Portalu()');

-- The web shop's logins of contacts (TSUWEB) and the shop's access
-- statistics (TWSTAT). A login is seen by who reads the contact and written
-- only through the routines below by who may change it. The password is
-- kept as "sha256:<salt>:<digest>" of a random salt and the UTF-8 text;
-- none (NULL) means the login cannot sign in: an empty password is never
-- stored.
CREATE TABLE TSUWEB (
    ID_SUWEB bigint PRIMARY KEY REFERENCES TSUBJC ON DELETE CASCADE,
    LOGNAME_SUWEB varchar(64) NOT NULL UNIQUE CHECK (btrim(LOGNAME_SUWEB) <> ''),
    PASSWORD_SUWEB varchar(120),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
ALTER TABLE TSUWEB ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TSUWEB FOR SELECT USING (Pravo_Objct_Uziv(ID_SUWEB, 'R'));

CREATE TABLE TWSTAT (
    ID_WSTAT bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    ID_ALIAS_KONTAKT_WSTAT bigint REFERENCES TSUBJC ON DELETE CASCADE,
    ID_USER_LUMRA_WSTAT bigint REFERENCES TUZIVA ON DELETE CASCADE,
    KOD_WBSYS_WSTAT varchar(20),
    TS_START_WSTAT timestamp NOT NULL DEFAULT localtimestamp(0),
    TS_STOP_WSTAT timestamp,
    IP_WSTAT varchar(45),
    REFRESH_WSTAT integer NOT NULL DEFAULT 0,
    JS_READY_WSTAT boolean NOT NULL DEFAULT false,
    BROWSER_WSTAT varchar(255),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ALIAS_WSTAT ON TWSTAT (ID_ALIAS_KONTAKT_WSTAT, TS_START_WSTAT);
CREATE INDEX IDX_USER_WSTAT ON TWSTAT (ID_USER_LUMRA_WSTAT, TS_START_WSTAT);
ALTER TABLE TWSTAT ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TWSTAT FOR SELECT
    USING (Pravo_Objct_Uziv(coalesce(ID_ALIAS_KONTAKT_WSTAT, ID_USER_LUMRA_WSTAT), 'R'));

CREATE FUNCTION Over_Zapis_Eshop(IdSubjc bigint) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc) OR NOT Pravo_Objct_Uziv(IdSubjc, 'R') THEN
        PERFORM Odmitni(format('Kontakt %s neexistuje.', IdSubjc));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdSubjc, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit registraci kontaktu %s do eshopu.', IdSubjc));
    END IF;
END $$;

-- Registers the contact with the login, or renames its login.
CREATE PROCEDURE Uloz_Login_Eshop(IdSubjc bigint, Login text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Zapis_Eshop(IdSubjc);
    IF btrim(coalesce(Login, '')) = '' THEN
        PERFORM Odmitni('Přihlašovací jméno do eshopu musí být vyplněno.');
    END IF;
    IF EXISTS (SELECT 1 FROM TSUWEB WHERE LOGNAME_SUWEB = btrim(Login) AND ID_SUWEB <> IdSubjc) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" do eshopu již používá jiný kontakt.', btrim(Login)));
    END IF;
    INSERT INTO TSUWEB (ID_SUWEB, LOGNAME_SUWEB) VALUES (IdSubjc, btrim(Login))
        ON CONFLICT (ID_SUWEB) DO UPDATE SET LOGNAME_SUWEB = EXCLUDED.LOGNAME_SUWEB;
END $$;

CREATE FUNCTION Otisk_Hesla_Eshop(Heslo text, Sul text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'sha256:' || Sul || ':' || encode(sha256(convert_to(Sul || Heslo, 'UTF8')), 'hex')
$$;

-- Sets the password of a registered contact; an empty one is refused.
CREATE PROCEDURE Nastav_Heslo_Eshop(IdSubjc bigint, Heslo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Zapis_Eshop(IdSubjc);
    IF coalesce(Heslo, '') = '' THEN
        PERFORM Odmitni('Heslo do eshopu nesmí být prázdné; přístup zrušíte zrušením hesla.');
    END IF;
    UPDATE TSUWEB SET PASSWORD_SUWEB = Otisk_Hesla_Eshop(Heslo, replace(gen_random_uuid()::text, '-', ''))
        WHERE ID_SUWEB = IdSubjc;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Kontakt %s není registrován do eshopu.', IdSubjc));
    END IF;
END $$;

-- No password: the login stays, but cannot sign in.
CREATE PROCEDURE Zrus_Heslo_Eshop(IdSubjc bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Zapis_Eshop(IdSubjc);
    UPDATE TSUWEB SET PASSWORD_SUWEB = NULL WHERE ID_SUWEB = IdSubjc;
END $$;

CREATE PROCEDURE Zrus_Registraci_Eshop(IdSubjc bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Zapis_Eshop(IdSubjc);
    DELETE FROM TSUWEB WHERE ID_SUWEB = IdSubjc;
END $$;

-- The shop's sign-in: the contact of the login and password, none for a
-- wrong pair or a login without a password. Only the branch's owner (the
-- portal's connection) calls it.
CREATE FUNCTION Over_Heslo_Eshop(Login text, Heslo text) RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT ID_SUWEB FROM TSUWEB
    WHERE LOGNAME_SUWEB = btrim(Login) AND PASSWORD_SUWEB IS NOT NULL AND coalesce(Heslo, '') <> ''
      AND PASSWORD_SUWEB = Otisk_Hesla_Eshop(Heslo, split_part(PASSWORD_SUWEB, ':', 2))
$$;
REVOKE EXECUTE ON FUNCTION Over_Heslo_Eshop(text, text) FROM PUBLIC;
