-- Registrace kontaktů do eshopu (TSUWEB) s heslem uloženým jako solený otisk
-- a statistika přístupů do eshopu (TWSTAT).

-- The web shop's logins of contacts (TSUWEB) and the shop's access
-- statistics (TWSTAT). A login is seen by who reads the contact and written
-- only through the routines below by who may change it. The password is
-- kept as "sha256:<salt>:<digest>" of a random salt and the UTF-8 text;
-- none (NULL) means the login cannot sign in: an empty password is never
-- stored.
CREATE TABLE IF NOT EXISTS TSUWEB (
    ID_SUWEB bigint PRIMARY KEY REFERENCES TSUBJC ON DELETE CASCADE,
    LOGNAME_SUWEB varchar(64) NOT NULL UNIQUE CHECK (btrim(LOGNAME_SUWEB) <> ''),
    PASSWORD_SUWEB varchar(120),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
ALTER TABLE TSUWEB ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS cti ON TSUWEB;
CREATE POLICY cti ON TSUWEB FOR SELECT USING (Pravo_Objct_Uziv(ID_SUWEB, 'R'));

CREATE TABLE IF NOT EXISTS TWSTAT (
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
CREATE INDEX IF NOT EXISTS IDX_ALIAS_WSTAT ON TWSTAT (ID_ALIAS_KONTAKT_WSTAT, TS_START_WSTAT);
CREATE INDEX IF NOT EXISTS IDX_USER_WSTAT ON TWSTAT (ID_USER_LUMRA_WSTAT, TS_START_WSTAT);
ALTER TABLE TWSTAT ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS cti ON TWSTAT;
CREATE POLICY cti ON TWSTAT FOR SELECT
    USING (Pravo_Objct_Uziv(coalesce(ID_ALIAS_KONTAKT_WSTAT, ID_USER_LUMRA_WSTAT), 'R'));

CREATE OR REPLACE FUNCTION Over_Zapis_Eshop(IdSubjc bigint) RETURNS void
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
CREATE OR REPLACE PROCEDURE Uloz_Login_Eshop(IdSubjc bigint, Login text)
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

CREATE OR REPLACE FUNCTION Otisk_Hesla_Eshop(Heslo text, Sul text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT 'sha256:' || Sul || ':' || encode(sha256(convert_to(Sul || Heslo, 'UTF8')), 'hex')
$$;

-- Sets the password of a registered contact; an empty one is refused.
CREATE OR REPLACE PROCEDURE Nastav_Heslo_Eshop(IdSubjc bigint, Heslo text)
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
CREATE OR REPLACE PROCEDURE Zrus_Heslo_Eshop(IdSubjc bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Zapis_Eshop(IdSubjc);
    UPDATE TSUWEB SET PASSWORD_SUWEB = NULL WHERE ID_SUWEB = IdSubjc;
END $$;

CREATE OR REPLACE PROCEDURE Zrus_Registraci_Eshop(IdSubjc bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Zapis_Eshop(IdSubjc);
    DELETE FROM TSUWEB WHERE ID_SUWEB = IdSubjc;
END $$;

-- The shop's sign-in: the contact of the login and password, none for a
-- wrong pair or a login without a password. Only the branch's owner (the
-- portal's connection) calls it.
CREATE OR REPLACE FUNCTION Over_Heslo_Eshop(Login text, Heslo text) RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT ID_SUWEB FROM TSUWEB
    WHERE LOGNAME_SUWEB = btrim(Login) AND PASSWORD_SUWEB IS NOT NULL AND coalesce(Heslo, '') <> ''
      AND PASSWORD_SUWEB = Otisk_Hesla_Eshop(Heslo, split_part(PASSWORD_SUWEB, ':', 2))
$$;
REVOKE EXECUTE ON FUNCTION Over_Heslo_Eshop(text, text) FROM PUBLIC;


-- The contacts' web shop logins and the shop's access statistics.
SELECT Model_Entita(t, n) FROM (VALUES
    ('TSUWEB', 'Registrace kontaktů do eshopu'), ('TWSTAT', 'Statistika přístupů do eshopu')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSUWEB', 'ID_SUWEB', 'Kontakt'), ('TSUWEB', 'LOGNAME_SUWEB', 'Přihlašovací jméno do eshopu'),
    ('TSUWEB', 'PASSWORD_SUWEB', 'Otisk hesla do eshopu'),
    ('TWSTAT', 'ID_WSTAT', 'Přístup'), ('TWSTAT', 'ID_ALIAS_KONTAKT_WSTAT', 'Kontakt'),
    ('TWSTAT', 'ID_USER_LUMRA_WSTAT', 'Uživatel'), ('TWSTAT', 'KOD_WBSYS_WSTAT', 'Webový systém'),
    ('TWSTAT', 'TS_START_WSTAT', 'Začátek přístupu'), ('TWSTAT', 'TS_STOP_WSTAT', 'Konec přístupu'),
    ('TWSTAT', 'IP_WSTAT', 'Adresa IP'), ('TWSTAT', 'REFRESH_WSTAT', 'Počet obnovení'),
    ('TWSTAT', 'JS_READY_WSTAT', 'JavaScript připraven'), ('TWSTAT', 'BROWSER_WSTAT', 'Prohlížeč')
) AS x(t, c, l);

-- The references of the new tables as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tsuweb', 'twstat')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
