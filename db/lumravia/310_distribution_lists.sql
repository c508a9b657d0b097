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

-- A list that stands for a data box of the ISDS system (its box id is its
-- address of type "D"); set once when the list is made. "P" lets only the
-- members whose membership allows it send in the list's name.
ALTER TABLE TDLIST ADD COLUMN DAT_SCHRANKA_DLIST boolean NOT NULL DEFAULT false;
ALTER TABLE TDLIST DROP CONSTRAINT CHK_ODESILAT_SMI_DLIST;
ALTER TABLE TDLIST ADD CONSTRAINT CHK_ODESILAT_SMI_DLIST CHECK (ODESILAT_SMI_DLIST IN ('V', 'P', 'N'));

-- The data-box login of a member of a data-box list: the login name and
-- the certificate ("name|Base64 of its SHA-1 hash") are read with the
-- membership; the password lives apart, read only by the mail programs'
-- login and the mail administrators, and is written by
-- Nastav_Prihlaseni_DS alone.
ALTER TABLE TVADLU ADD COLUMN ID_UZIV_DS_VADLU varchar(64);
ALTER TABLE TVADLU ADD COLUMN IDENT_CERT_DS_VADLU varchar(255);
CREATE TABLE TVADLH (
    ID_VADLH bigint PRIMARY KEY REFERENCES TVADLU ON DELETE CASCADE,
    PWD_UZIV_DS_VADLH text NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- The mail administrators' function is made with the mail settings, after
-- this file: the check runs when the policy is asked.
CREATE FUNCTION Cte_Hesla_DS() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Je_Postovni_Program() OR Je_Admin_Posty();
END $$;
ALTER TABLE TVADLH ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TVADLH FOR SELECT USING (Cte_Hesla_DS());

-- The membership of a list of type 181 and whether the caller may change
-- its settings: he writes the list.
CREATE FUNCTION Smi_Menit_Clenstvi_DL(IdVazby bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    seznam bigint;
BEGIN
    SELECT ID_A_VAZBY INTO seznam FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY = 181;
    RETURN seznam IS NOT NULL AND Pravo_Objct_Uziv(seznam, 'W');
END $$;

-- Writes a member's data-box login, and the password when ZmenitHeslo
-- (an empty one removes it). The membership row is made when missing.
CREATE PROCEDURE Nastav_Prihlaseni_DS(IdVazby bigint, Login text, IdentCert text, ZmenitHeslo boolean, Heslo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Smi_Menit_Clenstvi_DL(IdVazby) THEN
        PERFORM Odmitni('Přihlášení k datové schránce tohoto člena seznamu nemáte právo měnit.');
    END IF;
    INSERT INTO TVADLU (ID_VADLU, ID_UZIV_DS_VADLU, IDENT_CERT_DS_VADLU)
        VALUES (IdVazby, nullif(Login, ''), nullif(IdentCert, ''))
        ON CONFLICT (ID_VADLU) DO UPDATE SET ID_UZIV_DS_VADLU = EXCLUDED.ID_UZIV_DS_VADLU,
                                             IDENT_CERT_DS_VADLU = EXCLUDED.IDENT_CERT_DS_VADLU;
    IF NOT ZmenitHeslo THEN
        RETURN;
    ELSIF coalesce(Heslo, '') = '' THEN
        DELETE FROM TVADLH WHERE ID_VADLH = IdVazby;
    ELSE
        INSERT INTO TVADLH (ID_VADLH, PWD_UZIV_DS_VADLH) VALUES (IdVazby, Heslo)
            ON CONFLICT (ID_VADLH) DO UPDATE SET PWD_UZIV_DS_VADLH = EXCLUDED.PWD_UZIV_DS_VADLH;
    END IF;
END $$;

-- Whether a password is stored for the membership (what the members frame
-- shows instead of it), for whoever sees the membership.
CREATE FUNCTION Ma_Heslo_DS(IdVazby bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    a bigint;
    b bigint;
BEGIN
    SELECT ID_A_VAZBY, ID_B_VAZBY INTO a, b FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY = 181;
    RETURN a IS NOT NULL AND Vidi_Vazbu(a, b) AND EXISTS (SELECT 1 FROM TVADLH WHERE ID_VADLH = IdVazby);
END $$;

-- Whether the logged-in user may include his own identification in a
-- message sent from the data box: his membership in the distribution list
-- that owns the box carries a box login and a password. Only the answer
-- leaves the server; no membership means no.
CREATE FUNCTION Ma_Udaje_DS(IdSchranky text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT EXISTS (
        SELECT 1
          FROM TELADR e
          JOIN TOBJCT o ON o.ID_OBJCT = e.ID_SUBJC_ELADR AND o.TRIDA_OBJCT = 'OBSUDL'
          JOIN TVAZBY v ON v.ID_A_VAZBY = o.ID_OBJCT AND v.ID_B_VAZBY = Dej_Id_Uziv() AND v.ID_ROLES_VAZBY = 181
          JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
          JOIN TVADLH h ON h.ID_VADLH = v.ID_VAZBY
         WHERE e.TYP_ELADR = 'D' AND e.ADR_ELADR = Dej_Eladr_Cistou('D', IdSchranky)
           AND coalesce(d.ID_UZIV_DS_VADLU, '') <> '' AND coalesce(h.PWD_UZIV_DS_VADLH, '') <> '')
$$;

-- The data-box login of the user's membership in the list, as JSON
-- {"vazba", "login", "heslo", "certifikat"}, for the mail programs and the
-- mail administrators; NULL without a membership.
CREATE FUNCTION Dej_Prihlaseni_DS(IdSeznamu bigint, IdUziv bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    vazba bigint;
BEGIN
    IF NOT Cte_Hesla_DS() THEN
        PERFORM Odmitni('Přihlašovací údaje k datové schránce smí číst jen poštovní program a správce pošty.');
    END IF;
    SELECT v.ID_VAZBY INTO vazba FROM TVAZBY v JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
        WHERE v.ID_A_VAZBY = IdSeznamu AND v.ID_B_VAZBY = IdUziv AND v.ID_ROLES_VAZBY = 181
        ORDER BY v.ID_VAZBY LIMIT 1;
    IF vazba IS NULL THEN
        RETURN NULL;
    END IF;
    RETURN (SELECT json_build_object('vazba', d.ID_VADLU::text, 'login', coalesce(btrim(d.ID_UZIV_DS_VADLU), ''),
                                     'heslo', coalesce(btrim(h.PWD_UZIV_DS_VADLH), ''),
                                     'certifikat', coalesce(btrim(d.IDENT_CERT_DS_VADLU), ''))::text
            FROM TVADLU d LEFT JOIN TVADLH h ON h.ID_VADLH = d.ID_VADLU WHERE d.ID_VADLU = vazba);
END $$;
