-- Accounting documents beyond their header: what the header and its pairing
-- row (TDOKLA, TPARDO) add, the tables of the document kinds (invoices,
-- issued invoices, delivery notes, internal, money, cash, stock and advance
-- documents), content rows (TDOKOB) with their pre-contations (TDOKPU), the
-- advance's VAT summary (TZALEX), user values of rows (TDOKXX), the books of
-- documents (TSLDKL) with warehouses, cash desks and bank accounts, the
-- sales days of a cash desk, document folders (TSLDOK), means of payment
-- (TPRPEN), contracts (TSMLOU), exchange rates (TKURZY) and what the
-- documents take from a subject (its commercial defaults).

-- The header: the issued, printed and posted switches stay the PAN_ columns
-- that their procedures set.
ALTER TABLE TDOKLA ALTER COLUMN DPH_AGENDA_DOKLA DROP DEFAULT;
ALTER TABLE TDOKLA ALTER COLUMN DPH_AGENDA_DOKLA TYPE boolean USING (DPH_AGENDA_DOKLA IN ('A', 'T', '1'));
ALTER TABLE TDOKLA ALTER COLUMN DPH_AGENDA_DOKLA SET DEFAULT false;
ALTER TABLE TDOKLA ALTER COLUMN STRANA_PAROV_DOKLA SET DEFAULT 'X';
ALTER TABLE TDOKLA
    ADD COLUMN STRANA_ZASOB_DOKLA char(1) DEFAULT 'X',
    ADD COLUMN DPH_TYPPLN_DOKLA char(1) DEFAULT 'X',
    ADD COLUMN UCET_MD_DOKLA varchar(10),
    ADD COLUMN UCET_DAL_DOKLA varchar(10),
    ADD COLUMN SAZ_DPH_SNIZ_DOKLA numeric(18, 4),
    ADD COLUMN SAZ_DPH_ZAKL_DOKLA numeric(18, 4),
    ADD COLUMN OBLAST_URC_DOKLA char(1) DEFAULT 'T',
    ADD COLUMN VATNO_OWN_DOKLA varchar(20),
    ADD COLUMN VATNO_ACTOR_DOKLA varchar(20),
    ADD COLUMN ZP_VOLBY_KURSU_DOKLA char(1) DEFAULT 'D',
    ADD COLUMN KURS_DOKLA double precision DEFAULT 1,
    ADD COLUMN KURS_JEDN_DOKLA integer DEFAULT 1,
    ADD COLUMN KROK_ZAOKR_DOKLA numeric(18, 4),
    ADD COLUMN CDPH_DOKLA char(1) DEFAULT 'B',
    ADD COLUMN ID_ZAKAZ_DOKLA bigint,
    ADD COLUMN ID_ACTOR_DOKLA bigint,
    ADD COLUMN UCEL_DODAV_DOKLA char(2) DEFAULT 'XX',
    ADD COLUMN DAT_PLNENI_DOKLA timestamp,
    ADD COLUMN DAT_VYSTAV_DOKLA timestamp,
    ADD COLUMN DAT_ZAUCT_DOKLA timestamp,
    ADD COLUMN DOBROPIS_DOKLA boolean NOT NULL DEFAULT false,
    ADD COLUMN VASE_CISLO_DOKLA varchar(30),
    ADD COLUMN FORM_GRP_UCT_DOKLA char(1) DEFAULT 'P',
    ADD COLUMN CAST_C_NM_DOKLA numeric(18, 4);
CREATE INDEX IDX_ID_OBJED_DOKLA ON TDOKLA (ID_OBJED_DOKLA);
-- A contact's balances and lists of its documents go by their actor.
CREATE INDEX IDX_ID_ACTOR_DOKLA ON TDOKLA (ID_ACTOR_DOKLA);

-- The pairing row: payment method, money account (a bank account or a cash
-- desk), due date, amounts to pair and what is still open.
ALTER TABLE TPARDO
    ADD COLUMN FORMA_UHR_PARDO char(2) DEFAULT 'XX',
    ADD COLUMN ID_DFLT_PEN_KONT_PARDO bigint,
    ADD COLUMN DAT_SPLAT_PARDO timestamp,
    ADD COLUMN KONS_PARDO varchar(10),
    ADD COLUMN SPES_PARDO varchar(20),
    ADD COLUMN UCET_PAROV_PARDO varchar(10),
    ADD COLUMN CASTKA_POC_PARDO numeric(18, 4),
    ADD COLUMN CASTKA_AKT_PARDO numeric(18, 4),
    ADD COLUMN CASTKA_P_NM_PARDO numeric(18, 4),
    ADD COLUMN CASTKA_A_NM_PARDO numeric(18, 4),
    ADD COLUMN VYROVNAN_PARDO boolean NOT NULL DEFAULT false,
    ADD COLUMN UHRAZEN_PARDO boolean NOT NULL DEFAULT false;

-- What a subject gives the documents made for it.
ALTER TABLE TSUBJC
    ADD COLUMN MENA_SUBJC varchar(3),
    ADD COLUMN POC_DNI_SPLAT_SUBJC integer,
    ADD COLUMN FORMA_UHR_SUBJC char(2) DEFAULT 'XX',
    ADD COLUMN ZPUS_DOPR_SUBJC varchar(3) DEFAULT 'XXX',
    ADD COLUMN DOD_POD_IC_KOD_SUBJC varchar(4) DEFAULT 'XXXX',
    ADD COLUMN DFLT_TTP_PRODE_SUBJC char(1) DEFAULT 'X',
    ADD COLUMN DFLT_TTP_DLVYD_SUBJC char(1) DEFAULT 'X',
    ADD COLUMN PREVOD_POVOL_SUBJC boolean NOT NULL DEFAULT true;

-- A control group of a VAT kind (kinds of the VAT control statement); empty
-- for none.
ALTER TABLE TDPHDR ADD COLUMN CTR_SKUP_DPHDR varchar(4) NOT NULL DEFAULT '';

-- Invoices (OBDODD): days to the due date and what they count from, the
-- penalty in percent per day, the way of transport.
CREATE TABLE TDADOK (
    ID_DADOK bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    SPLAT_DADOK integer,
    ZAKL_SPLAT_DADOK char(1) DEFAULT 'U',
    PROC_PEN_DADOK numeric(9, 4),
    ZPUS_DOPR_DADOK varchar(3) DEFAULT 'XXX',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Issued invoices (OBDODDPR): how their item lines print.
CREATE TABLE TPRODE (
    ID_PRODE bigint PRIMARY KEY REFERENCES TDADOK ON DELETE CASCADE,
    TYP_TISK_POLOZ_PRODE char(1) DEFAULT 'X',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Delivery notes (OBDODL).
CREATE TABLE TDOLIS (
    ID_DOLIS bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    ID_SKLAD_DOLIS bigint,
    ZPUS_DOPR_DOLIS varchar(3) DEFAULT 'XXX',
    DOD_POD_IC_KOD_DOLIS varchar(4) DEFAULT 'XXXX',
    DOD_POD_IC_MISTO_DOLIS varchar(60),
    ZEME_PUVOD_DOLIS varchar(3),
    ID_PROTISTRANA_DOLIS bigint,
    ID_VLASTNISTRANA_DOLIS bigint,
    ID_FAKTURACE_DOLIS bigint,
    ID_PRODEJCE_DOLIS bigint,
    ID_REALIZATOR_DOLIS bigint,
    PROC_PROD_PROV_DOLIS numeric(9, 4),
    PROC_REAL_PROV_DOLIS numeric(9, 4),
    PROVIZE_STANOVENA_DOLIS boolean NOT NULL DEFAULT false,
    PROVIZE_ZUCTOVANA_DOLIS boolean NOT NULL DEFAULT false,
    VYPORADAN_DOLIS boolean NOT NULL DEFAULT false,
    UHRAZEN_DOLIS boolean NOT NULL DEFAULT false,
    RUZNE_POST_ADR_DOLIS boolean NOT NULL DEFAULT false,
    CASTKA_VCET_DPH_DOLIS numeric(18, 4),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Issued delivery notes (OBDODLVY): how their item lines print.
CREATE TABLE TDLVYD (
    ID_DLVYD bigint PRIMARY KEY REFERENCES TDOLIS ON DELETE CASCADE,
    TYP_TISK_POLOZ_DLVYD char(1) DEFAULT 'X',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Received delivery notes (OBDODLPR): the level of the class's chain that
-- the received note's viewer reads; its data are in TDOLIS.
CREATE TABLE TDLPRI (
    ID_DLPRI bigint PRIMARY KEY REFERENCES TDOLIS ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Internal documents (OBDOIN): the specialisation ("B" general, "M"
-- payroll...) and the payroll period they belong to.
CREATE TABLE TDOKLI (
    ID_DOKLI bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    SPECIALIZACE_DOKLI char(1) DEFAULT 'B',
    MZD_SPEC_DOKLI varchar(4),
    NRM_MZOBD_DOKLI integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Money documents (OBDOPE): the currency of the money moved and its rate in
-- units of the document currency, the payment they receive.
CREATE TABLE TPEDOK (
    ID_PEDOK bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    MENA_PEDOK varchar(3),
    KURS_PEDOK double precision DEFAULT 1,
    ID_PLAT_PRIJ_PEDOK bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Cash documents (OBDOPEPO): income "P" or outgo "V", locked, single-row.
CREATE TABLE TPODOK (
    ID_PODOK bigint PRIMARY KEY REFERENCES TPEDOK ON DELETE CASCADE,
    PV_PODOK char(1) DEFAULT 'P',
    LOCK_PODOK boolean NOT NULL DEFAULT false,
    JEDNORADKOVY_PODOK boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Bank statements (OBDOPEBV): the actual opening balance, kept once the
-- statement is issued (before, it follows from the account), and the
-- control amounts the user copies from the bank's statement.
CREATE TABLE TBANVY (
    ID_BANVY bigint PRIMARY KEY REFERENCES TPEDOK ON DELETE CASCADE,
    CAST_POCSK_OPER_BANVY numeric(18, 2) NOT NULL DEFAULT 0,
    CAST_POCAT_OPER_BANVY numeric(18, 2) NOT NULL DEFAULT 0,
    CAST_CELK_MD_OPER_BANVY numeric(18, 2) NOT NULL DEFAULT 0,
    CAST_CELK_DAL_OPER_BANVY numeric(18, 2) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Stock documents (OBDOSK): whether stock may go below zero.
CREATE TABLE TSKDOK (
    ID_SKDOK bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    POVOL_MINUS_SKDOK boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Advance documents (OBDOZL).
CREATE TABLE TZALPR (
    ID_ZALPR bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    SCHVALEN_ZALPR boolean NOT NULL DEFAULT false,
    POVOL_PLATBU_ZALPR boolean NOT NULL DEFAULT false,
    ID_DODAVATEL_ZALPR bigint,
    -- The contract or order the advance is meant for.
    ID_SMLOU_ZALIS bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The VAT summary of an advance outside the VAT agenda: per VAT kind the
-- base, VAT and total in the document currency (OPER) and the home one (NM).
CREATE TABLE TZALEX (
    ID_ZALEX bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_DOKLA_ZALEX bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    IDI_DPHDR_ZALEX integer NOT NULL DEFAULT 0,
    NAZEV_ZALEX varchar(255),
    CAST_ZAKL_OPER_ZALEX numeric(18, 4) NOT NULL DEFAULT 0,
    CAST_DPH_OPER_ZALEX numeric(18, 4) NOT NULL DEFAULT 0,
    CAST_CELK_OPER_ZALEX numeric(18, 4) NOT NULL DEFAULT 0,
    CAST_ZAKL_NM_ZALEX numeric(18, 4) NOT NULL DEFAULT 0,
    CAST_DPH_NM_ZALEX numeric(18, 4) NOT NULL DEFAULT 0,
    CAST_CELK_NM_ZALEX numeric(18, 4) NOT NULL DEFAULT 0,
    TMP_ZALEX boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_DOKLA_ZALEX ON TZALEX (ID_DOKLA_ZALEX);
-- A temporary row of the advance taxation belongs to the server session
-- that made it: two users taxing one advance never see nor delete each
-- other's rows.
ALTER TABLE TZALEX ADD COLUMN SEANCE_ZALEX integer;

-- Pre-contations of a document: "Z" base ones that rows point to for their
-- amount, "D" VAT ones (one per VAT kind) for their VAT.
CREATE TABLE TDOKPU (
    ID_DOKPU bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_DOKLA_DOKPU bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    DRUH_DOKPU char(1) NOT NULL DEFAULT 'Z' CHECK (DRUH_DOKPU IN ('Z', 'D')),
    IDI_DPHDR_DOKPU integer,
    UCET_MD_DOKPU varchar(10),
    UCET_DAL_DOKPU varchar(10),
    STRED_MD_DOKPU varchar(10),
    STRED_DAL_DOKPU varchar(10),
    ID_UCSOU_DOKPU bigint,
    NAZEV_DOKPU varchar(255) NOT NULL DEFAULT '',
    IMPLICIT_DOKPU boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_DOKLA_DOKPU ON TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU);

-- Content rows of an accounting document; each has its item row in TDOKOV
-- (name, product, links). Amounts OPER in the document currency, NM in the
-- home one; FLAGS bit 0: VAT computed automatically.
CREATE TABLE TDOKOB (
    ID_DOKOB bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_DOKLA_DOKOB bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    ID_DOKOV_DOKOB bigint REFERENCES TDOKOV ON DELETE SET NULL,
    ID_PARDO_DOKOB bigint,
    ID_DOKPU_Z_DOKOB bigint REFERENCES TDOKPU ON DELETE SET NULL,
    ID_DOKPU_D_DOKOB bigint REFERENCES TDOKPU ON DELETE SET NULL,
    TYP_POL_DOKOB char(1) DEFAULT 'B',
    PORADI_DOKOB integer NOT NULL DEFAULT 0,
    FLAGS_DOKOB integer NOT NULL DEFAULT 1,
    MNOZ_DOKOB numeric(18, 4),
    CENA_JEDN_DOKOB numeric(18, 4),
    JEDN_ZAKL_DOKOB numeric(18, 4),
    JEDN_DPH_DOKOB numeric(18, 4),
    JEDN_SLB_DOKOB numeric(18, 4),
    JEDN_SLV_DOKOB numeric(18, 4),
    CASTKA_ZAKL_DOKOB numeric(18, 4) NOT NULL DEFAULT 0,
    CASTKA_DPH_DOKOB numeric(18, 4) NOT NULL DEFAULT 0,
    CASTKA_Z_NM_DOKOB numeric(18, 4) NOT NULL DEFAULT 0,
    CASTKA_D_NM_DOKOB numeric(18, 4) NOT NULL DEFAULT 0,
    CASTKA_NM_DOKOB numeric(18, 4),
    CASTKA_NM_MD_DOKOB numeric(18, 4),
    CASTKA_NM_DAL_DOKOB numeric(18, 4),
    CASTKA_OPER_DOKOB numeric(18, 4),
    CASTKA_OPER_MD_DOKOB numeric(18, 4),
    CASTKA_OPER_DAL_DOKOB numeric(18, 4),
    CASTKA_SOUCET_NM_DOKOB numeric(18, 4),
    PROTIUCET_DOKOB varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_DOKLA_DOKOB ON TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB);
CREATE INDEX IDX_ID_PARDO_DOKOB ON TDOKOB (ID_PARDO_DOKOB);
CREATE INDEX IDX_ID_DOKOV_DOKOB ON TDOKOB (ID_DOKOV_DOKOB);

-- What a user typed for an item row of an object against what was
-- recommended: quantities and prices (purchase ones too) in a currency.
CREATE TABLE TDOKXX (
    ID_OBJCT_DOKXX bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    ID_DOKOV_DOKXX bigint NOT NULL REFERENCES TDOKOV ON DELETE CASCADE,
    MNOZ_USER_DOKXX numeric(18, 4),
    MNOZ_DOPOR_DOKXX numeric(18, 4),
    MNOZ_POZAD_DOKXX numeric(18, 4),
    MNOZ_SKUT_DOKXX numeric(18, 4),
    CENA_USER_DOKXX numeric(18, 4),
    CENA_DOPOR_DOKXX numeric(18, 4),
    CENA_USR_NAK_DOKXX numeric(18, 4),
    CENA_DOP_NAK_DOKXX numeric(18, 4),
    MENA_DOKXX varchar(3),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_OBJCT_DOKXX, ID_DOKOV_DOKXX)
);

-- Books of documents (OBSLDK): the ledger account they keep (stock, cash,
-- bank) and their import and export settings.
CREATE TABLE TSLDKL (
    ID_SLDKL bigint PRIMARY KEY REFERENCES TSLOZK ON DELETE CASCADE,
    UCET_ZASOB_SLDKL varchar(10),
    SPOLECNY_UCET_SLDKL boolean NOT NULL DEFAULT false,
    METODA_OCENENI_SLDKL char(1) DEFAULT 'P',
    PROC_DIFF_SKLCN_SLDKL numeric(9, 4),
    UZIV_CTRL_SLDKL boolean NOT NULL DEFAULT false,
    IMP_PATH_SLDKL varchar(255),
    IMP_PROC_NAME_SLDKL varchar(63),
    EXP_PATH_SLDKL varchar(255),
    EXP_PROC_NAME_SLDKL varchar(63),
    EXP_FILENAME_MASK_SLDKL varchar(100),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Warehouses (OBSLDKSK): number series of issues and receipts.
CREATE TABLE TSLSKL (
    ID_SLSKL bigint PRIMARY KEY REFERENCES TSLDKL ON DELETE CASCADE,
    CRADA_VYDEJ_SLSKL varchar(10),
    CRADA_PRIJEM_SLSKL varchar(10),
    UZAVRENA_SLSKL boolean NOT NULL DEFAULT false,
    OBJEDNAVKOVY_SLSKL boolean NOT NULL DEFAULT false,
    IDI_DUCOB_UZAV_SLSKL integer,
    DUCOB_INV_SLSKL integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Cash desks (OBSLDKPO): number series, the default currency of the means
-- of payment, the last closing and the point of sale's settings.
CREATE TABLE TSLPOK (
    ID_SLPOK bigint PRIMARY KEY REFERENCES TSLDKL ON DELETE CASCADE,
    CRADA_VYDEJ_SLPOK varchar(10),
    CRADA_PRIJEM_SLPOK varchar(10),
    DFLT_MENA_PRPEN_SLPOK varchar(3),
    DAT_UZAV_SLPOK timestamp,
    UZAVRENA_SLPOK boolean NOT NULL DEFAULT false,
    POVOLIT_VROK_SLPOK boolean NOT NULL DEFAULT false,
    CENTRALA_VROK_SLPOK boolean NOT NULL DEFAULT false,
    DAT_PROD_VROK_SLPOK date,
    CFG_ZNAKOVY_TISK_SLPOK text,
    NAB_DLG_SABL_IND_PR_SLPOK boolean NOT NULL DEFAULT false,
    ID_SLSKL_SLPOK bigint,
    ID_PRODE_SLPOK bigint,
    ID_SKDKV_SLPOK bigint,
    ID_PODOK_SLPOK bigint,
    ID_SABLO_PRODE_SLPOK bigint,
    ID_SABLO_PRODI_SLPOK bigint,
    ID_SABLO_SKDKV_SLPOK bigint,
    ID_SABLO_PODOK_SLPOK bigint,
    ID_SABLO_DLVYD_SLPOK bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Sales days of a cash desk's point of sale and the summary documents of
-- each day.
CREATE TABLE TSLPVD (
    ID_SLPOK_SLPVD bigint NOT NULL REFERENCES TSLPOK ON DELETE CASCADE,
    DAT_PROD_SLPVD date NOT NULL,
    ID_SLSKL_SLPVD bigint,
    ID_PRODE_SLPVD bigint,
    ID_SKDKV_SLPVD bigint,
    ID_PODOK_SLPVD bigint,
    POCET_UCTENEK_SLPVD integer NOT NULL DEFAULT 0,
    TRZBY_BEZ_DPH_SLPVD numeric(18, 4) NOT NULL DEFAULT 0,
    TRZBY_VCET_DPH_SLPVD numeric(18, 4) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_SLPOK_SLPVD, DAT_PROD_SLPVD)
);

-- Own bank accounts (OBSLDKBU): the account in TBANUC (number, bank code,
-- currency), number series of statements and payment orders.
CREATE TABLE TSLBUC (
    ID_SLBUC bigint PRIMARY KEY REFERENCES TSLDKL ON DELETE CASCADE,
    SWIFT_BANUC_SLBUC varchar(20),
    CISLO_BANUC_SLBUC varchar(40),
    CRADA_BANVY_SLBUC varchar(10),
    CRADA_PLAPR_SLBUC varchar(10),
    NAB_VYD_FAKT_SLBUC boolean NOT NULL DEFAULT false,
    CASTKA_LIMIT_OPER_SLBUC numeric(18, 4),
    MAX_POC_POLOZEK_SLBUC integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    FOREIGN KEY (SWIFT_BANUC_SLBUC, CISLO_BANUC_SLBUC) REFERENCES TBANUC
);

-- Document settings of a folder or a template: Intrastat folders (year,
-- month, closed) and delivery folders with their export.
CREATE TABLE TSLDOK (
    ID_SLDOK bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    IST_SLDOK boolean NOT NULL DEFAULT false,
    IST_UZAVREN_SLDOK boolean NOT NULL DEFAULT false,
    IST_ROK_SLDOK integer,
    IST_MESIC_SLDOK integer,
    DODAVKA_SLDOK boolean NOT NULL DEFAULT false,
    DODAV_CISLO_SLDOK varchar(40),
    DODAV_DP_DRUH_SLDOK varchar(10),
    DODAV_DP_CISLO_SLDOK varchar(40),
    DODAV_ID_PREPRAV_SLDOK bigint,
    DODAV_TS_PLAN_SLDOK timestamp,
    DODAV_TS_SKUT_SLDOK timestamp,
    DODAV_EXP_DEF_SLDOK varchar(34),
    DODAV_EXP_TS_SLDOK timestamp,
    DODAV_EXP_ID_UZIVA_SLDOK bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Means of payment: an object (a product) that stands for money of one
-- currency; a cash desk keeps those related to it.
CREATE TABLE TPRPEN (
    ID_PRPEN bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    MENA_PRPEN varchar(3) NOT NULL,
    SYMBOL_PRPEN varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_MENA_PRPEN ON TPRPEN (MENA_PRPEN);

-- Contracts and orders (OBDMSM).
CREATE TABLE TSMLOU (
    ID_SMLOU bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    DAT_START_SMLOU timestamp,
    DAT_END_SMLOU timestamp,
    START_SMLOU timestamp,
    UKONCENA_SMLOU boolean NOT NULL DEFAULT false,
    PRUBEZNA_SMLOU boolean NOT NULL DEFAULT false,
    VICE_STRAN_SMLOU boolean NOT NULL DEFAULT false,
    MENA_SMLOU varchar(3),
    CENA_SMLOU numeric(18, 4),
    KOEF_SMLOU numeric(18, 6),
    POC_DNI_SPLAT_SMLOU integer,
    POC_DNI_UPOZOR_SMLOU integer,
    FORMA_UHR_SMLOU char(2) DEFAULT 'XX',
    ZPUSOB_DOPR_SMLOU varchar(3) DEFAULT 'XXX',
    DOD_POD_IC_KOD_SMLOU varchar(4) DEFAULT 'XXXX',
    UCEL_DODAV_SMLOU char(2) DEFAULT 'XX',
    ID_SKLAD_SMLOU bigint,
    ID_SML_PARTNER_SMLOU bigint,
    ID_PRIJEMCE_SMLOU bigint,
    ID_PRODEJCE_SMLOU bigint,
    ID_REALIZATOR_SMLOU bigint,
    ID_PREDM_SMLOU bigint,
    PROC_PROD_PROV_SMLOU numeric(9, 4),
    PROC_REAL_PROV_SMLOU numeric(9, 4),
    SML_POZICE_SMLOU char(1),
    SML_POZ_OWN_SMLOU char(1),
    TRIDA_VECI_SMLOU varchar(10),
    TYP_TISK_POLOZ_SMLOU char(1) DEFAULT 'X',
    URC_DAT_RESET_CEN_SMLOU char(1),
    VLASTNI_OBSAH_SMLOU boolean NOT NULL DEFAULT false,
    RUZNE_POST_ADR_SMLOU boolean NOT NULL DEFAULT false,
    REALIZACE_SCHVALENA_SMLOU boolean NOT NULL DEFAULT false,
    ORIG_ULOZEN_SMLOU varchar(255),
    PASMO_DOD_SMLOU varchar(10),
    VERZE_NABIDKY_SMLOU integer,
    VYRAZ_SMLOU text,
    ZAL_DRUH_SMLOU char(1),
    ZAL_PROC_SMLOU numeric(9, 4),
    ZAL_CASTKA_SMLOU numeric(18, 4),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Exchange rates: KURS_KURZY home-currency units for JEDN_KURZY units of the
-- currency, valid from the day on; a bank's own rates carry its ID (null:
-- the central bank).
CREATE TABLE TKURZY (
    ID_KURZY bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    MENA_KURZY varchar(3) NOT NULL,
    DAT_KURZY date NOT NULL,
    KURS_KURZY numeric(18, 6) NOT NULL CHECK (KURS_KURZY > 0),
    JEDN_KURZY integer NOT NULL DEFAULT 1 CHECK (JEDN_KURZY > 0),
    ID_BANKY_KURZY bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE UNIQUE INDEX IDX_MENA_DAT_KURZY ON TKURZY (MENA_KURZY, DAT_KURZY, coalesce(ID_BANKY_KURZY, 0));

-- The rows of a bank statement: money received "P" or paid out "V".
CREATE TABLE TBANOB (
    ID_BANOB bigint PRIMARY KEY REFERENCES TDOKOB ON DELETE CASCADE,
    PV_BANOB char(1) NOT NULL DEFAULT 'P',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tdadok', 'id_dadok'), ('tprode', 'id_prode'), ('tdolis', 'id_dolis'), ('tdlvyd', 'id_dlvyd'), ('tdlpri', 'id_dlpri'),
    ('tdokli', 'id_dokli'), ('tpedok', 'id_pedok'), ('tpodok', 'id_podok'), ('tbanvy', 'id_banvy'), ('tskdok', 'id_skdok'),
    ('tzalpr', 'id_zalpr'), ('tzalex', 'id_dokla_zalex'), ('tdokpu', 'id_dokla_dokpu'),
    ('tdokob', 'id_dokla_dokob'), ('tdokxx', 'id_objct_dokxx'), ('tsldkl', 'id_sldkl'), ('tslskl', 'id_slskl'),
    ('tslpok', 'id_slpok'), ('tslpvd', 'id_slpok_slpvd'), ('tslbuc', 'id_slbuc'), ('tsldok', 'id_sldok'),
    ('tprpen', 'id_prpen'), ('tsmlou', 'id_smlou')) AS x(t, c);
SELECT Chran_Spravcovskou_Tabulku('tkurzy', 'Je_Admin_Uziv()');
-- A statement row is its document's: the row of TDOKOB names it.
ALTER TABLE TBANOB ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TBANOB FOR SELECT USING (EXISTS (SELECT 1 FROM TDOKOB WHERE ID_DOKOB = ID_BANOB));
CREATE POLICY zmen ON TBANOB FOR ALL
    USING (Pravo_Objct_Uziv((SELECT ID_DOKLA_DOKOB FROM TDOKOB WHERE ID_DOKOB = ID_BANOB), 'W'))
    WITH CHECK (Pravo_Objct_Uziv((SELECT ID_DOKLA_DOKOB FROM TDOKOB WHERE ID_DOKOB = ID_BANOB), 'W'));

-- The way a new document of the class chooses its exchange rate.
ALTER TABLE TSMTRI ADD COLUMN ZP_VOLBY_KURSU_SMTRI char(1) DEFAULT 'D';

-- A VAT number's validity (null: open at that end).
ALTER TABLE TVATNO ADD COLUMN DT_START_VATNO date, ADD COLUMN DT_END_VATNO date;
-- The last verification of a VAT number and its history, a line per
-- verification or change of validity.
ALTER TABLE TVATNO ADD COLUMN DT_LAST_VALID_VATNO date, ADD COLUMN HIST_VALID_VATNO text NOT NULL DEFAULT '';
