-- The accounting journal and the main ledger. Posting a document writes
-- one journal entry (TUDENI) per pre-contation row, debit and credit
-- account with their centres, in the document's part period; entries link
-- to any objects through TUDENO. The main ledger (THLKNI) holds per
-- account, centre and part period the opening balance and the turnovers.
-- Only the server's book-keeping writes the journal and the ledger, so
-- the ledger always equals the sum of its entries.

CREATE TABLE TUDENI (
    ID_UDENI bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    TEXT_UDENI varchar(255),
    CISLO_OBJCT_UDENI varchar(40),
    CASTKA_UDENI numeric(18, 2) NOT NULL DEFAULT 0,
    DATUM_UCTO_UDENI date NOT NULL,
    UCET_MD_UDENI varchar(7),
    STRED_MD_UDENI varchar(4),
    UCET_DAL_UDENI varchar(7),
    STRED_DAL_UDENI varchar(4),
    IDI_DUCOB_UDENI integer NOT NULL REFERENCES TDUCOB (IDI_DUCOB),
    -- A posted pre-contation is not deleted: the document is unposted first.
    ID_DOKPU_UDENI bigint REFERENCES TDOKPU,
    -- Whether objects are linked to the entry (TUDENO's triggers keep it),
    -- so a journal lists the mark as a plain column.
    SOUVISI_UDENI boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_CISLO_OBJCT_UDENI ON TUDENI (CISLO_OBJCT_UDENI);
CREATE INDEX IDX_ID_DOKPU_UDENI ON TUDENI (ID_DOKPU_UDENI);
CREATE INDEX IDX_UCET_MD_UDENI ON TUDENI (UCET_MD_UDENI, IDI_DUCOB_UDENI);
CREATE INDEX IDX_UCET_DAL_UDENI ON TUDENI (UCET_DAL_UDENI, IDI_DUCOB_UDENI);
SELECT Chran_Spravcovskou_Tabulku('tudeni', 'Je_Top_Admin()');

-- An entry's links to objects: made and removed by whoever may change the
-- linked object.
CREATE TABLE TUDENO (
    ID_UDENI_UDENO bigint NOT NULL REFERENCES TUDENI ON DELETE CASCADE,
    ID_OBJCT_UDENO bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_UDENI_UDENO, ID_OBJCT_UDENO)
);
CREATE INDEX IDX_ID_OBJCT_UDENO ON TUDENO (ID_OBJCT_UDENO);
ALTER TABLE TUDENO ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TUDENO FOR SELECT USING (true);
CREATE POLICY vloz ON TUDENO FOR INSERT WITH CHECK (Pravo_Objct_Uziv(ID_OBJCT_UDENO, 'W'));
CREATE POLICY smaz ON TUDENO FOR DELETE USING (Pravo_Objct_Uziv(ID_OBJCT_UDENO, 'W'));

-- The entries' link marks after a statement on TUDENO, as the linker may
-- not write the journal.
CREATE FUNCTION Trg_Udeno_Souvisi() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        UPDATE TUDENI SET SOUVISI_UDENI = true
        WHERE ID_UDENI IN (SELECT ID_UDENI_UDENO FROM nove) AND NOT SOUVISI_UDENI;
    END IF;
    IF TG_OP IN ('DELETE', 'UPDATE') THEN
        UPDATE TUDENI u SET SOUVISI_UDENI = false
        WHERE ID_UDENI IN (SELECT ID_UDENI_UDENO FROM stare) AND SOUVISI_UDENI
          AND NOT EXISTS (SELECT 1 FROM TUDENO WHERE ID_UDENI_UDENO = u.ID_UDENI);
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER TRG_UDENO_VLOZ AFTER INSERT ON TUDENO REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION Trg_Udeno_Souvisi();
CREATE TRIGGER TRG_UDENO_ZMEN AFTER UPDATE ON TUDENO REFERENCING OLD TABLE AS stare NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION Trg_Udeno_Souvisi();
CREATE TRIGGER TRG_UDENO_SMAZ AFTER DELETE ON TUDENO REFERENCING OLD TABLE AS stare
    FOR EACH STATEMENT EXECUTE FUNCTION Trg_Udeno_Souvisi();

CREATE TABLE THLKNI (
    UCET_HLKNI varchar(7) NOT NULL,
    STRED_HLKNI varchar(4) NOT NULL DEFAULT '',
    IDI_DUCOB_HLKNI integer NOT NULL REFERENCES TDUCOB (IDI_DUCOB),
    ZUST_POC_HLKNI numeric(18, 2) NOT NULL DEFAULT 0,
    OBRAT_MD_HLKNI numeric(18, 2) NOT NULL DEFAULT 0,
    OBRAT_DAL_HLKNI numeric(18, 2) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_UCET_STRED_DUCOB_HLKNI PRIMARY KEY (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI)
);
CREATE INDEX IDX_DUCOB_HLKNI ON THLKNI (IDI_DUCOB_HLKNI);
SELECT Chran_Spravcovskou_Tabulku('thlkni', 'Je_Top_Admin()');

-- A free description of an analytic account in one accounting period,
-- written by the account administrators (the chart's own, here beside
-- the ledger since its rule needs Je_Admin_Uctu).
CREATE TABLE TUROZP (
    UCET_UROZA_UROZP varchar(7) NOT NULL,
    IDI_UROZA_UROZP integer NOT NULL,
    POPIS_UROZP text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_UCET_IDI_UROZP PRIMARY KEY (UCET_UROZA_UROZP, IDI_UROZA_UROZP)
);
SELECT Chran_Spravcovskou_Tabulku('turozp', 'Je_Admin_Uctu()');
