-- Accounting statements: one header row per statement and accounting
-- period. The master branch keeps model statements in its own TUVYHL,
-- from which a branch renews the definition of one of its statements.

CREATE TABLE TUVYHL (
    ID_UVYHL bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    IDI_UCOBD_UVYHL integer REFERENCES TUCOBD (IDI_UCOBD),
    NAZEV_UVYHL varchar(100) NOT NULL,
    -- A code of the list TYPVYKAZU: R balance, V result, anything else other.
    TYP_UVYHL varchar(4),
    -- The report that prints the statement.
    SESTAVA_UVYHL varchar(31),
    RADEK_HV_UVYHL varchar(10),
    CTR_COMMAND_UVYHL text,
    DT_GENER_UVYHL timestamp,
    -- Part periods are numbered by year and month (202601).
    IDI_DUCOB_OD_UVYHL integer,
    IDI_DUCOB_DO_UVYHL integer,
    IDS_USEKY_UVYHL varchar(10),
    IDS_STRED_UVYHL varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_TYP_UVYHL ON TUVYHL (TYP_UVYHL);
SELECT Chran_Spravcovskou_Tabulku('tuvyhl', 'Je_Admin_Uctu()');

-- The rows of a statement and the assignment of a period's accounts to
-- them: an account counts with plus on one row and with minus on another
-- (or the same) row of a statement.
CREATE TABLE TUVYOB (
    ID_UVYOB bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_UVYHL_UVYOB bigint NOT NULL REFERENCES TUVYHL ON DELETE CASCADE,
    SKUP_UVYOB varchar(10),
    NAZEV_UVYOB varchar(200) NOT NULL,
    PORADI_UVYOB integer NOT NULL DEFAULT 0,
    RADEK_UVYOB varchar(10),
    -- "00" the first wave (the rows take the balances of their accounts),
    -- any later wave sums rows of the earlier waves by its expressions.
    VLNA_UVYOB varchar(2) NOT NULL DEFAULT '00',
    OTOCIT_UVYOB boolean NOT NULL DEFAULT false,
    -- The summation expressions: row numbers and account masks in brackets
    -- joined by + and -, evaluated by the server, never run as SQL.
    SQL_PLUS_UVYOB text,
    SQL_MINUS_UVYOB text,
    POC_BR_UVYOB numeric(18, 2) NOT NULL DEFAULT 0,
    POC_KOR_UVYOB numeric(18, 2) NOT NULL DEFAULT 0,
    KON_BR_UVYOB numeric(18, 2) NOT NULL DEFAULT 0,
    KON_KOR_UVYOB numeric(18, 2) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_UVYHL_UVYOB ON TUVYOB (ID_UVYHL_UVYOB, PORADI_UVYOB);

CREATE TABLE TUDVYA (
    ID_UDVYA bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    UCET_UROZA_UDVYA varchar(7) NOT NULL,
    IDI_UCOBD_UDVYA integer NOT NULL,
    ID_UVYOB_PLUS_UDVYA bigint REFERENCES TUVYOB ON DELETE SET NULL,
    ID_UVYOB_MINUS_UDVYA bigint REFERENCES TUVYOB ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_UCET_UDVYA ON TUDVYA (IDI_UCOBD_UDVYA, UCET_UROZA_UDVYA);
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uctu()') FROM (VALUES ('tuvyob'), ('tudvya')) AS x(t);
