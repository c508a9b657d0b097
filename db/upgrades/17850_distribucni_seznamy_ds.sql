-- Distribuční seznamy datových schránek (DAT_SCHRANKA_DLIST, odesílání
-- "P"), přihlášení členů k datové schránce (heslo zvlášť v TVADLH), předání
-- práv složky jen jejím vlastníkem či zapisovatelem a zrušení poskytnutých
-- sdílení (Dej_Pocet_Sdileni, Zrus_Poskytnuta_Sdileni, činnost
-- ZRUS_POSKYT_SDILENI), kořen spisů kontaktu (ID_ROOT_SPISY_SUBJC).

-- A list that stands for a data box of the ISDS system (its box id is its
-- address of type "D"); set once when the list is made. "P" lets only the
-- members whose membership allows it send in the list's name.
ALTER TABLE TDLIST ADD COLUMN IF NOT EXISTS DAT_SCHRANKA_DLIST boolean NOT NULL DEFAULT false;
ALTER TABLE TDLIST DROP CONSTRAINT IF EXISTS CHK_ODESILAT_SMI_DLIST;
ALTER TABLE TDLIST ADD CONSTRAINT CHK_ODESILAT_SMI_DLIST CHECK (ODESILAT_SMI_DLIST IN ('V', 'P', 'N'));

-- The data-box login of a member of a data-box list: the login name and
-- the certificate ("name|Base64 of its SHA-1 hash") are read with the
-- membership; the password lives apart, read only by the mail programs'
-- login and the mail administrators, and is written by
-- Nastav_Prihlaseni_DS alone.
ALTER TABLE TVADLU ADD COLUMN IF NOT EXISTS ID_UZIV_DS_VADLU varchar(64);
ALTER TABLE TVADLU ADD COLUMN IF NOT EXISTS IDENT_CERT_DS_VADLU varchar(255);
CREATE TABLE IF NOT EXISTS TVADLH (
    ID_VADLH bigint PRIMARY KEY REFERENCES TVADLU ON DELETE CASCADE,
    PWD_UZIV_DS_VADLH text NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- The mail administrators' function is made with the mail settings, after
-- this file: the check runs when the policy is asked.
CREATE OR REPLACE FUNCTION Cte_Hesla_DS() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Je_Postovni_Program() OR Je_Admin_Posty();
END $$;
ALTER TABLE TVADLH ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS cti ON TVADLH;
CREATE POLICY cti ON TVADLH FOR SELECT USING (Cte_Hesla_DS());

-- The membership of a list of type 181 and whether the caller may change
-- its settings: he writes the list.
CREATE OR REPLACE FUNCTION Smi_Menit_Clenstvi_DL(IdVazby bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    seznam bigint;
BEGIN
    SELECT ID_A_VAZBY INTO seznam FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY = 181;
    RETURN seznam IS NOT NULL AND Pravo_Objct_Uziv(seznam, 'W');
END $$;

-- Writes a member's data-box login, and the password when ZmenitHeslo
-- (an empty one removes it). The membership row is made when missing.
CREATE OR REPLACE PROCEDURE Nastav_Prihlaseni_DS(IdVazby bigint, Login text, IdentCert text, ZmenitHeslo boolean, Heslo text)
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
CREATE OR REPLACE FUNCTION Ma_Heslo_DS(IdVazby bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    a bigint;
    b bigint;
BEGIN
    SELECT ID_A_VAZBY, ID_B_VAZBY INTO a, b FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY = 181;
    RETURN a IS NOT NULL AND Vidi_Vazbu(a, b) AND EXISTS (SELECT 1 FROM TVADLH WHERE ID_VADLH = IdVazby);
END $$;

-- Gives the objects in a folder (its content relation type) the folder's
-- owner group and the group's and others' rights. Runs with the caller's
-- rights and touches only the objects whose rights the caller may change:
-- those he owns, all of them for a top administrator. Only the folder's
-- owner or writer passes its rights.
CREATE OR REPLACE PROCEDURE Set_Prava_Obj_ve_slozce(IdSlozky bigint)
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, TRIDA_OBJCT INTO vzor
        FROM TOBJCT WHERE ID_OBJCT = IdSlozky AND starts_with(TRIDA_OBJCT, 'OBSL');
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Složka %s neexistuje.', IdSlozky));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'W') THEN
        PERFORM Odmitni('Práva složky smí předat jen její vlastník nebo kdo do ní smí zapisovat.');
    END IF;
    UPDATE TOBJCT o SET ID_OWNGRP_OBJCT = vzor.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = vzor.PRAVA_GRP_OBJCT,
                        PRAVA_OTH_OBJCT = vzor.PRAVA_OTH_OBJCT
    FROM TVAZBY v
    WHERE v.ID_B_VAZBY = IdSlozky AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(vzor.TRIDA_OBJCT)
        AND o.ID_OBJCT = v.ID_A_VAZBY AND NOT o.DELETED_OBJCT
        AND (o.ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
END $$;

-- The sharings of a folder given to other users: relations of type 195
-- from the folders in which they show it. The relations' other sides are
-- the recipients' folders, which the giver need not read: the server counts
-- and removes them for the folder's owner or writer.
CREATE OR REPLACE FUNCTION Dej_Pocet_Sdileni(IdSlozky bigint) RETURNS integer
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'R') THEN
        RETURN 0;
    END IF;
    RETURN (SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = IdSlozky AND ID_ROLES_VAZBY = 195);
END $$;

CREATE OR REPLACE PROCEDURE Zrus_Poskytnuta_Sdileni(IdSlozky bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'W') THEN
        PERFORM Odmitni('Sdílení složky smí zrušit jen její vlastník nebo kdo do ní smí zapisovat.');
    END IF;
    DELETE FROM TVAZBY WHERE ID_B_VAZBY = IdSlozky AND ID_ROLES_VAZBY = 195;
END $$;

ALTER TABLE TSUBJC ADD COLUMN IF NOT EXISTS ID_ROOT_SPISY_SUBJC bigint REFERENCES TOBJCT ON DELETE SET NULL;

SELECT Model_Entita('TVADLH', 'Hesla členů k datovým schránkám');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'DAT_SCHRANKA_DLIST', 'Datová schránka'),
    ('TVADLU', 'ID_UZIV_DS_VADLU', 'Přihlašovací jméno k datové schránce'),
    ('TVADLU', 'IDENT_CERT_DS_VADLU', 'Certifikát k datové schránce'),
    ('TSUBJC', 'ID_ROOT_SPISY_SUBJC', 'Kořen spisů'),
    ('TVADLH', 'ID_VADLH', 'ID vazby'),
    ('TVADLH', 'PWD_UZIV_DS_VADLH', 'Heslo k datové schránce')
) AS x(t, c, l);
-- The references of the new table and column, as the model declares every one.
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
  AND (s.relname = 'tvadlh' OR c.conname = 'tsubjc_id_root_spisy_subjc_fkey')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN)
SELECT 'OBSL', 'ZRUS_POSKYT_SDILENI', 'Zrušit poskytnutá sdílení', false, 0, false
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBSL' AND KOD_CINNOSTI_TRCIN = 'ZRUS_POSKYT_SDILENI');
