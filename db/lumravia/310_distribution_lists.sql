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
