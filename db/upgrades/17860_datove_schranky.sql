-- Distribuční seznamy jako datové schránky: příznak DAT_SCHRANKA_DLIST,
-- přihlášení členů (ID_UZIV_DS_VADLU, IDENT_CERT_DS_VADLU) a jejich hesla
-- v TVADLH čitelná jen přes Dej_Heslo_DS_VADLU, zápis
-- Nastav_Prihlaseni_DS_VADLU.
-- A list that is a data box: its box ID is its address of type "D". Each
-- member's login to the box: the login name and the client certificate
-- (its display name, "|" and its hash text); the password lies apart in
-- TVADLH, which no one reads but through Dej_Heslo_DS_VADLU and
-- Dej_Prihlaseni_DS.
ALTER TABLE TDLIST ADD COLUMN IF NOT EXISTS DAT_SCHRANKA_DLIST boolean NOT NULL DEFAULT false;
ALTER TABLE TVADLU ADD COLUMN IF NOT EXISTS ID_UZIV_DS_VADLU text;
ALTER TABLE TVADLU ADD COLUMN IF NOT EXISTS IDENT_CERT_DS_VADLU text;
CREATE TABLE IF NOT EXISTS TVADLH (
    ID_VADLH bigint PRIMARY KEY REFERENCES TVADLU ON DELETE CASCADE,
    PWD_UZIV_DS_VADLU text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- No policy: rows only for the definer routines below.
ALTER TABLE TVADLH ENABLE ROW LEVEL SECURITY;

-- Who may see and set a membership's data-box login: the mail programs,
-- the mail administrators and whoever may write the list.
CREATE OR REPLACE FUNCTION Smi_Prihlaseni_DS(IdVadlu bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Je_Postovni_Program() OR Je_Admin_Posty()
        OR coalesce((SELECT Pravo_Objct_Uziv(v.ID_A_VAZBY, 'W') FROM TVAZBY v WHERE v.ID_VAZBY = IdVadlu), false);
END $$;

-- The data-box password of a membership; refused to anyone else.
CREATE OR REPLACE FUNCTION Dej_Heslo_DS_VADLU(IdVadlu bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Smi_Prihlaseni_DS(IdVadlu) THEN
        PERFORM Odmitni('Přihlašovací údaje k datové schránce smí číst jen poštovní program a správce seznamu.');
    END IF;
    RETURN (SELECT PWD_UZIV_DS_VADLU FROM TVADLH WHERE ID_VADLH = IdVadlu);
END $$;

-- Writes a membership's data-box login (empty texts clear it).
CREATE OR REPLACE PROCEDURE Nastav_Prihlaseni_DS_VADLU(IdVadlu bigint, Login text, Heslo text, IdentCert text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Smi_Prihlaseni_DS(IdVadlu) THEN
        PERFORM Odmitni('Přihlašovací údaje k datové schránce smí měnit jen správce seznamu.');
    END IF;
    UPDATE TVADLU SET ID_UZIV_DS_VADLU = nullif(Login, ''), IDENT_CERT_DS_VADLU = nullif(IdentCert, '')
        WHERE ID_VADLU = IdVadlu;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Členství %s v distribučním seznamu neexistuje.', IdVadlu));
    END IF;
    INSERT INTO TVADLH (ID_VADLH, PWD_UZIV_DS_VADLU) VALUES (IdVadlu, nullif(Heslo, ''))
        ON CONFLICT (ID_VADLH) DO UPDATE SET PWD_UZIV_DS_VADLU = excluded.PWD_UZIV_DS_VADLU;
END $$;
-- The data-box login of the user's membership in the list, as JSON
-- {"vazba", "login", "heslo", "certifikat"}; NULL without a membership.
CREATE OR REPLACE FUNCTION Dej_Prihlaseni_DS(IdSeznamu bigint, IdUziv bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    vazba bigint;
BEGIN
    SELECT v.ID_VAZBY INTO vazba FROM TVAZBY v JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
        WHERE v.ID_A_VAZBY = IdSeznamu AND v.ID_B_VAZBY = IdUziv AND v.ID_ROLES_VAZBY = 181
        ORDER BY v.ID_VAZBY LIMIT 1;
    IF vazba IS NULL THEN
        RETURN NULL;
    END IF;
    RETURN (SELECT json_build_object('vazba', d.ID_VADLU::text, 'login', coalesce(btrim(d.ID_UZIV_DS_VADLU), ''),
                                     'heslo', coalesce(btrim(Dej_Heslo_DS_VADLU(d.ID_VADLU)), ''),
                                     'certifikat', coalesce(btrim(d.IDENT_CERT_DS_VADLU), ''))::text
            FROM TVADLU d WHERE d.ID_VADLU = vazba);
END $$;
REVOKE EXECUTE ON FUNCTION Smi_Prihlaseni_DS(bigint) FROM PUBLIC;

-- A list that is a data box and its members' logins to it.
SELECT Model_Entita('TVADLH', 'Hesla členů k datovým schránkám');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'DAT_SCHRANKA_DLIST', 'Datová schránka'),
    ('TVADLU', 'ID_UZIV_DS_VADLU', 'Přihlašovací jméno k datové schránce'),
    ('TVADLU', 'IDENT_CERT_DS_VADLU', 'Certifikát k datové schránce'),
    ('TVADLH', 'ID_VADLH', 'ID vazby'),
    ('TVADLH', 'PWD_UZIV_DS_VADLU', 'Heslo k datové schránce')
) AS x(t, c, l);
-- The reference of the new table, as the model declares every one.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tvadlh'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
