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
