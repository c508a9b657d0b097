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
    IDI_DUCOB_OD_UVYHL smallint,
    IDI_DUCOB_DO_UVYHL smallint,
    IDS_USEKY_UVYHL varchar(10),
    IDS_STRED_UVYHL varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_TYP_UVYHL ON TUVYHL (TYP_UVYHL);
SELECT Chran_Spravcovskou_Tabulku('tuvyhl', 'Je_Admin_Uctu()');
