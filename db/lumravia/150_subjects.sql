-- Subjects: organisations and persons (class OBSU...).

CREATE TABLE TSUBJC (
    ID_SUBJC bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    DFLT_ULICE_SUBJC varchar(100),
    DFLT_MISTO_SUBJC varchar(100),
    EMAILDFLT_SUBJC varchar(255),
    WWW_ADRESA_SUBJC varchar(255),
    DOMENA_SUBJC varchar(100),
    VAR_SYMBOL_SUBJC varchar(10),
    IMAGE_SUBJC bytea,
    -- The postcode, country, region and district of the first address.
    PSC_1_SUBJC varchar(20),
    STAT_1_SUBJC varchar(3),
    KRAJ_1_SUBJC varchar(3),
    OKRES_1_SUBJC varchar(4),
    KLASIF_ZAKAZ_SUBJC char(1) DEFAULT 'X',
    -- Payment reminders: the contact's own days until the next reminder
    -- (empty: the branch's default) and the day of the next one.
    INTERVAL_UPOM_SUBJC integer CHECK (INTERVAL_UPOM_SUBJC >= 0),
    DAT_PRISTI_UPOM_SUBJC date,
    -- The user, a salesperson, who cares for the contact.
    ID_OBCHODNIK_SUBJC bigint REFERENCES TOBJCT ON DELETE SET NULL,
    -- The second (secondary) postal address and the extended street lines
    -- of the first one.
    ULICE_2_SUBJC varchar(100),
    MISTO_2_SUBJC varchar(100),
    PSC_2_SUBJC varchar(20),
    STAT_2_SUBJC varchar(3),
    ULICE_EXT_1_SUBJC varchar(64),
    ULICE_EXT_2_SUBJC varchar(64),
    -- The address letters go to: '0' as the application chooses, '1' the
    -- first, '2' the second.
    DFLT_POST_ADR_SUBJC char(1) DEFAULT '0' CHECK (DFLT_POST_ADR_SUBJC IN ('0', '1', '2')),
    -- How many days a mail to the contact stays valid by default.
    PLATNOST_MAILU_SUBJC integer,
    -- The region and district of the second address, and how letters greet
    -- the contact.
    KRAJ_2_SUBJC varchar(3),
    OKRES_2_SUBJC varchar(4),
    OSLOVENI_SUBJC varchar(100),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TORGAN (
    ID_ORGAN bigint PRIMARY KEY REFERENCES TSUBJC ON DELETE CASCADE,
    ICO_ORGAN varchar(12),
    VATNO_ORGAN varchar(20),
    PRAVNI_FORMA_ORGAN varchar(3) DEFAULT 'XXX',
    BANKA_ORGAN boolean NOT NULL DEFAULT false,
    ZDRAV_POJ_ORGAN boolean NOT NULL DEFAULT false,
    POC_ZAMEST_ORGAN integer,
    -- What the firm knows of the organisation's information system (the
    -- viewer's tab "Informace o IS"); the double-entry flag may be unknown.
    CF_POD_UC_ORGAN boolean,
    CF_CELKEM_ZAM_ORGAN integer,
    CF_CELKEM_ZAM_ADM_ORGAN integer,
    CF_CELKEM_PC_ORGAN integer,
    CF_IT_MANAGER_ORGAN varchar(100),
    CF_NAZEV_EIS_ORGAN varchar(100),
    CF_CENA_LIC_EIS_ORGAN numeric(15, 2),
    CF_CENA_PAUSAL_EIS_ORGAN numeric(15, 2),
    CF_POZNAMKA_ORGAN text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ICO_ORGAN ON TORGAN (ICO_ORGAN);

-- An organisational unit (class OBSUOJ) of its mother organisation.
CREATE TABLE TORJED (
    ID_ORJED bigint PRIMARY KEY REFERENCES TSUBJC ON DELETE CASCADE,
    ID_ORGAN_ORJED bigint REFERENCES TORGAN ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_ORGAN_ORJED ON TORJED (ID_ORGAN_ORJED);

CREATE TABLE TOSOBY (
    ID_OSOBY bigint PRIMARY KEY REFERENCES TSUBJC ON DELETE CASCADE,
    JMENO_OSOBY varchar(60),
    PRIJMENI_OSOBY varchar(60),
    ZKRATKA_OSOBY varchar(10),
    RODNE_CISLO_OSOBY varchar(11),
    -- 'M' or 'Z'.
    POHL_OSOBY char(1),
    PRACOVISTE_OSOBY varchar(100),
    PRAC_ZARAZ_OSOBY varchar(100),
    -- Academic titles before and after the name.
    TIT_PRED_OSOBY varchar(30),
    TIT_ZA_OSOBY varchar(30),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The persons employed by the firm.
CREATE TABLE TZAMES (
    ID_ZAMES bigint PRIMARY KEY REFERENCES TOSOBY ON DELETE CASCADE,
    OSOBNI_CISLO_ZAMES varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The code lists of countries, their regions and the regions' districts;
-- the first address of a contact names one of each.
CREATE TABLE TSTATY (
    ZEME_STATY varchar(3) PRIMARY KEY,
    NAZEV_STATY varchar(60) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- The two letters the state's VAT numbers begin with (Greece: EL).
ALTER TABLE TSTATY ADD COLUMN VATNO_PREFIX_STATY varchar(2) NOT NULL DEFAULT '';
CREATE TABLE TKRAJE (
    ZEME_KRAJE varchar(3) NOT NULL REFERENCES TSTATY ON DELETE CASCADE,
    KRAJ_KRAJE varchar(3) NOT NULL,
    NAZEV_KRAJE varchar(60) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ZEME_KRAJE, KRAJ_KRAJE)
);
CREATE TABLE TOKRSY (
    ZEME_OKRSY varchar(3) NOT NULL,
    KRAJ_OKRSY varchar(3) NOT NULL,
    OKRES_OKRSY varchar(4) NOT NULL,
    NAZEV_OKRSY varchar(60) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ZEME_OKRSY, KRAJ_OKRSY, OKRES_OKRSY),
    FOREIGN KEY (ZEME_OKRSY, KRAJ_OKRSY) REFERENCES TKRAJE ON DELETE CASCADE
);
-- The postcodes of a country with the places they serve (one postcode may
-- serve several places) and the region and district they lie in; typing a
-- postcode completes it and fills the place, region and district.
CREATE TABLE TPSCIS (
    ZEME_PSCIS varchar(3) NOT NULL REFERENCES TSTATY ON DELETE CASCADE,
    PSC_PSCIS varchar(20) NOT NULL,
    NAZEV_PSCIS varchar(100) NOT NULL,
    KRAJ_PSCIS varchar(3),
    OKRES_PSCIS varchar(4),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ZEME_PSCIS, PSC_PSCIS, NAZEV_PSCIS)
);
-- The completion looks postcodes up by their beginning.
CREATE INDEX IDX_PSC_PSCIS ON TPSCIS (ZEME_PSCIS, PSC_PSCIS text_pattern_ops);

-- Whether the first address of a contact lies in the region: each code
-- given (not empty) must match.
CREATE FUNCTION Je_Kontakt_V_Regionu(IdKontaktu bigint, Zeme text, Kraj text, Okres text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdKontaktu
        AND (coalesce(Zeme, '') = '' OR STAT_1_SUBJC = Zeme)
        AND (coalesce(Kraj, '') = '' OR KRAJ_1_SUBJC = Kraj)
        AND (coalesce(Okres, '') = '' OR OKRES_1_SUBJC = Okres))
$$;

-- The folder under which a contact's new case files and receivables go
-- when they are made without a parent.
ALTER TABLE TSUBJC ADD COLUMN ID_ROOT_SPISY_SUBJC bigint REFERENCES TOBJCT ON DELETE SET NULL;
