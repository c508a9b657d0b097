-- Distribution lists (class OBSUDL): a subject whose members (relations of
-- type 181, the list as side A) receive what is sent to it. ODESILAT_SMI_DLIST
-- "V" lets every member send from the list's addresses; otherwise only the
-- members whose relation allows it (TVADLU.SMI_ODESILAT_VADLU).

CREATE TABLE TDLIST (
    ID_DLIST bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    ODESILAT_SMI_DLIST char(1) NOT NULL DEFAULT 'N',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT CHK_ODESILAT_SMI_DLIST CHECK (ODESILAT_SMI_DLIST IN ('V', 'N'))
);

SELECT Chran_Objektovou_Tabulku('tdlist', 'id_dlist');

-- A member's right on the list's mailbox: "D" lets him take mail out of it,
-- "W" write, "R" read.
ALTER TABLE TVADLU ADD COLUMN TYP_PRAVA_VADLU char(1) NOT NULL DEFAULT 'R'
    CONSTRAINT CHK_TYP_PRAVA_VADLU CHECK (TYP_PRAVA_VADLU IN ('R', 'W', 'D'));

-- AVIZO_VSEM_DLIST: what the list receives is announced to every member;
-- otherwise only to its delegates, the members who said they take the
-- list's mail in hand.
ALTER TABLE TDLIST ADD COLUMN AVIZO_VSEM_DLIST boolean NOT NULL DEFAULT true;
-- 0: not a delegate; -1: a permanent delegate; otherwise the client number
-- of the connection on which the member made himself one.
ALTER TABLE TVADLU ADD COLUMN DELEGAT_VADLU integer NOT NULL DEFAULT 0;

-- The user makes himself a delegate of a list he is a member of for as
-- long as this connection lasts, or stops being one. A permanent
-- delegation is the list administrator's and is left alone; so are other
-- members' memberships and lists that announce to everyone.
CREATE PROCEDURE Nastav_Delegata_DL(IdVazby bigint, Delegat boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TVADLU d SET DELEGAT_VADLU = CASE WHEN Delegat THEN _lumra_sys.client_number() ELSE 0 END
    FROM TVAZBY v JOIN TDLIST l ON l.ID_DLIST = v.ID_A_VAZBY
    WHERE d.ID_VADLU = IdVazby AND v.ID_VAZBY = d.ID_VADLU AND v.ID_ROLES_VAZBY = 181
      AND v.ID_B_VAZBY = Dej_Id_Uziv() AND NOT l.AVIZO_VSEM_DLIST AND d.DELEGAT_VADLU <> -1;
    IF NOT FOUND THEN
        PERFORM Odmitni('Delegáta tohoto distribučního seznamu nelze změnit.');
    END IF;
END $$;

-- A connection's delegations end with it: the login that takes its client
-- number over finds them cleared.
CREATE PROCEDURE Zrus_Delegaty_Pripojeni()
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    UPDATE TVADLU SET DELEGAT_VADLU = 0 WHERE DELEGAT_VADLU > 0 AND DELEGAT_VADLU = _lumra_sys.client_number()
$$;

-- A list that is a data box: its box ID is its address of type "D". Each
-- member's login to the box: the login name and the client certificate
-- (its display name, "|" and its hash text); the password lies apart in
-- TVADLH, which no one reads but through Dej_Heslo_DS_VADLU and
-- Dej_Prihlaseni_DS.
ALTER TABLE TDLIST ADD COLUMN DAT_SCHRANKA_DLIST boolean NOT NULL DEFAULT false;
ALTER TABLE TVADLU ADD COLUMN ID_UZIV_DS_VADLU text;
ALTER TABLE TVADLU ADD COLUMN IDENT_CERT_DS_VADLU text;
CREATE TABLE TVADLH (
    ID_VADLH bigint PRIMARY KEY REFERENCES TVADLU ON DELETE CASCADE,
    PWD_UZIV_DS_VADLU text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- No policy: rows only for the definer routines below.
ALTER TABLE TVADLH ENABLE ROW LEVEL SECURITY;

-- Who may see and set a membership's data-box login: the mail programs,
-- the mail administrators and whoever may write the list.
CREATE FUNCTION Smi_Prihlaseni_DS(IdVadlu bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Je_Postovni_Program() OR Je_Admin_Posty()
        OR coalesce((SELECT Pravo_Objct_Uziv(v.ID_A_VAZBY, 'W') FROM TVAZBY v WHERE v.ID_VAZBY = IdVadlu), false);
END $$;

-- The data-box password of a membership; refused to anyone else.
CREATE FUNCTION Dej_Heslo_DS_VADLU(IdVadlu bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Smi_Prihlaseni_DS(IdVadlu) THEN
        PERFORM Odmitni('Přihlašovací údaje k datové schránce smí číst jen poštovní program a správce seznamu.');
    END IF;
    RETURN (SELECT PWD_UZIV_DS_VADLU FROM TVADLH WHERE ID_VADLH = IdVadlu);
END $$;

-- Writes a membership's data-box login (empty texts clear it).
CREATE PROCEDURE Nastav_Prihlaseni_DS_VADLU(IdVadlu bigint, Login text, Heslo text, IdentCert text)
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
CREATE FUNCTION Dej_Prihlaseni_DS(IdSeznamu bigint, IdUziv bigint) RETURNS text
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
