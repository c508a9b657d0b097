-- The system model: classes, components with technical names, entities
-- (tables), fields (columns) with their Czech labels, field types, code
-- lists and their items. Components are objects (TOBJCT) whose ID is the
-- ID of their rows here.

-- Classes. TTRIDY (a view, below) shows them with the rights of the user
-- who reads it.
CREATE TABLE TSMTRI (
    ID_SMTRI bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    KOD_TRIDY_SMTRI varchar(16) NOT NULL UNIQUE,
    KOD_OTEC_SMTRI varchar(16),
    NAZEV_MNOZ_SMTRI varchar(100),
    NAZEV_2P_SMTRI varchar(100),
    NAZEV_3P_SMTRI varchar(100),
    NAZEV_4P_SMTRI varchar(100),
    NAZEV_6P_SMTRI varchar(100),
    NAZEV_7P_SMTRI varchar(100),
    ROD_SMTRI char(1),
    PORADI_SMTRI integer NOT NULL DEFAULT 0,
    TABULKA_SMTRI varchar(30),
    T_OBSAH_SMTRI varchar(30),
    KOD_TRIDY_OBSAHU_SMTRI varchar(16),
    CAN_CREATE_SMTRI boolean NOT NULL DEFAULT true,
    READY_FOR_USE_SMTRI boolean NOT NULL DEFAULT true,
    CISLO_AUTOGEN_SMTRI boolean NOT NULL DEFAULT false,
    POVINNE_CISLO_SMTRI char(1) NOT NULL DEFAULT 'N',
    NUTNA_SABLONA_SMTRI boolean NOT NULL DEFAULT false,
    NUTNE_DAT_VZNIK_SMTRI boolean NOT NULL DEFAULT false,
    NUTNO_DO_SLOZKY_SMTRI boolean NOT NULL DEFAULT false,
    OWNGRP_NEED_SMTRI boolean NOT NULL DEFAULT false,
    INIT_PROCS_SMTRI boolean NOT NULL DEFAULT false,
    ID_DFLT_SCENA_SMTRI bigint,
    STD_ID_DEFPR_SMTRI varchar(34),
    FIELD_ACTOR_SMTRI varchar(64),
    COLOR_SMTRI integer,
    NUM_ICON_DATOBJ_SMTRI integer NOT NULL DEFAULT 0,
    NUM_ICON_NODE_SMTRI integer NOT NULL DEFAULT 0,
    NAZEXT_ZNAKU_SMTRI integer NOT NULL DEFAULT 0,
    NAZOBJ_DISP_SMTRI varchar(255),
    SEZNAM_FIELDU_SMTRI text,
    SQL_LIST_SMTRI text,
    SQL_ONE_SMTRI text,
    W_SEZNAM_FIELDU_SMTRI text,
    W_SEZNAM_FLD_EXT_SMTRI text,
    W_TITLE_FIELDU_SMTRI text,
    W_TITLE_FLD_EXT_SMTRI text,
    -- Rights that a new object of the class gets (see TOBJCT).
    PRAVA_GRP_SMTRI varchar(3) NOT NULL DEFAULT 'RW',
    PRAVA_OTH_SMTRI varchar(3) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Who may see a class and create its objects. A class without rows is
-- open to every user; with rows, only to the users and groups named.
CREATE TABLE TPRTRI (
    ID_PRTRI bigint PRIMARY KEY,
    KOD_TRIDY_PRTRI varchar(16) NOT NULL,
    ID_SUBJ_PRTRI bigint NOT NULL,
    DOSTUP_PRTRI boolean NOT NULL DEFAULT true,
    PRAVO_INS_PRTRI boolean NOT NULL DEFAULT true,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_TRIDA_PRTRI ON TPRTRI (KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI);

-- The activities of a class (and of its subclasses, by class-code prefix).
-- A process property is an activity whose changes the server logs as
-- events of the routine "PAN_" + the activity's code; its code ends with
-- the five letters of a table "T" + those letters, whose Boolean column of
-- that name holds the property of an object (keyed by "ID_" + the
-- letters). A notice of the type "NPV" asks to set or unset one.
CREATE TABLE TTRCIN (
    ID_TRCIN bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    KOD_TRIDY_TRCIN varchar(26) NOT NULL,
    KOD_CINNOSTI_TRCIN varchar(30) NOT NULL,
    NAZEV_TRCIN varchar(255) NOT NULL DEFAULT '',
    PROC_VLASTNOST_TRCIN boolean NOT NULL DEFAULT false,
    -- How the activity's command shows: its image, its hint, and whether
    -- it is offered at all.
    IMG_INDEX_TRCIN integer NOT NULL DEFAULT 0,
    HINT_TRCIN varchar(255) NOT NULL DEFAULT '',
    ENABLED_TRCIN boolean NOT NULL DEFAULT true,
    -- The order of the class's process properties in a viewer's box, and
    -- whether the activity may change a template object.
    PORADI_TRCIN integer NOT NULL DEFAULT 0,
    LZE_MENIT_V_SABLO_TRCIN boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_CINNOST_TRCIN ON TTRCIN (KOD_CINNOSTI_TRCIN);

-- Components of the model by technical name (entities, fields, roles...):
-- whether one is a term or a help item, how far its processing got (per
-- cent) and whether it was approved.
CREATE TABLE TSMKOM (
    ID_SMKOM bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    NAZEV_TECH_SMKOM varchar(64) NOT NULL,
    JE_TO_POJEM_SMKOM boolean NOT NULL DEFAULT false,
    JE_TO_HELP_SMKOM boolean NOT NULL DEFAULT false,
    UROVEN_ZPRAC_SMKOM integer NOT NULL DEFAULT 0 CHECK (UROVEN_ZPRAC_SMKOM BETWEEN 0 AND 100),
    SCHVALEN_SMKOM boolean NOT NULL DEFAULT false,
    -- Marked for deletion by the model's editor; the user's comment beside
    -- the technical one (TEXT_OBJCT).
    DELETED_SMKOM boolean NOT NULL DEFAULT false,
    HELP_SMKOM text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_NAZEV_TECH_SMKOM ON TSMKOM (NAZEV_TECH_SMKOM);

-- A role of the users (class OBSMRU): a component the groups' members fill
-- (TUROGR.ID_SMROU_UROGR).
CREATE TABLE TSMROU (
    ID_SMROU bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TSMENT (
    ID_SMENT bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    -- The table is among the few that the index revision goes through
    -- when asked for the most important tables only.
    REVIZE_INDEXU_PRIOR_SMENT boolean NOT NULL DEFAULT false,
    -- The entity's type (code list ENTITA_TYP): "DT" a data-class table,
    -- "CI" a code-list table, "PT" a semi-class one; "XX" not yet known.
    TYP_SMENT varchar(2) NOT NULL DEFAULT 'XX',
    -- The row counts before and after an upgrade or maintenance step, and
    -- the rows that break a declared reference at the last check.
    RECCOUNT_SMENT bigint,
    RECCOUNT_END_SMENT bigint,
    VC_COUNT_SMENT bigint NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The references between tables that the model declares: the local columns
-- of an entity (backquoted names, comma-separated) and the columns of the
-- table they point to. The identifying select lists the records that hold
-- a key value (#Value) of a table that is no data-class table.
CREATE TABLE TSMREI (
    ID_SMREI bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    ID_ENT_SMREI bigint NOT NULL REFERENCES TSMENT ON DELETE CASCADE,
    NAZEV_SMREI varchar(64) NOT NULL UNIQUE,
    MISTNI_SMREI varchar(255) NOT NULL,
    DOTABULKY_SMREI varchar(64) NOT NULL,
    VZDALENY_SMREI varchar(255) NOT NULL,
    AKCE_ZMENA_SMREI char(1),
    AKCE_RUSENI_SMREI char(1),
    SQL_SELECT_SMREI text,
    EXCODE_EXCPT_SMREI varchar(20),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ENT_SMREI ON TSMREI (ID_ENT_SMREI);

-- The data types of the model's fields, keyed by the type numbers that
-- the dictionary reads from TYP_SMFLD and TYP_SMTFL; the code is the
-- type's name.
CREATE TABLE TSMDTT (
    ID_SMDTT integer PRIMARY KEY,
    KOD_SMDTT varchar(20) NOT NULL UNIQUE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Field types that fields may inherit their properties from.
CREATE TABLE TSMTFL (
    ID_SMTFL bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    TYP_SMTFL integer REFERENCES TSMDTT,
    LABEL_SMTFL varchar(100),
    TITULEK_SMTFL varchar(100),
    HINT_SMTFL varchar(255),
    MASKA_SMTFL varchar(60),
    SIRKA_SMTFL integer,
    DISP_WIDTH_SMTFL integer,
    ALIGNMENT_SMTFL integer,
    ZOBRAZENI_SMTFL char(1),
    DEFAULT_VALUE_SMTFL varchar(255),
    CISELNIK_SMTFL varchar(30),
    -- How a search compares the texts of the type's fields.
    IGNORE_CASE_SMTFL boolean NOT NULL DEFAULT true,
    COLLATION_NAME_SMTFL varchar(30),
    WIDE_CHAR_SMTFL boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TSMFLD (
    ID_SMFLD bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    -- The entity (table) the field is a column of.
    ID_SMENT_SMFLD bigint REFERENCES TSMENT ON DELETE CASCADE,
    ID_TYPPOLE_SMFLD bigint REFERENCES TSMTFL,
    TYP_SMFLD integer REFERENCES TSMDTT,
    LABEL_SMFLD varchar(100) NOT NULL DEFAULT '',
    TITULEK_SMFLD varchar(100),
    HINT_SMFLD varchar(255),
    MASKA_SMFLD varchar(60),
    SIRKA_SMFLD integer,
    DISP_WIDTH_SMFLD integer,
    ALIGNMENT_SMFLD integer,
    ZOBRAZENI_SMFLD char(1),
    DEFAULT_VALUE_SMFLD varchar(255),
    CISELNIK_SMFLD varchar(30),
    ID_ROLES_SMFLD integer,
    MS_ROLES_SMFLD char(1),
    POVINNY_SMFLD boolean NOT NULL DEFAULT false,
    POVIN_USR_SMFLD boolean NOT NULL DEFAULT false,
    KOPIROVAT_SMFLD boolean NOT NULL DEFAULT true,
    LOGOVAT_SMFLD boolean NOT NULL DEFAULT false,
    PREKLADAT_SMFLD boolean NOT NULL DEFAULT false,
    SERVISNI_SMFLD boolean NOT NULL DEFAULT false,
    TYPOVY_SMFLD boolean NOT NULL DEFAULT false,
    VIEW_EXT_USER_SMFLD boolean NOT NULL DEFAULT false,
    VIRTUAL_SMFLD boolean NOT NULL DEFAULT false,
    VYHLEDAVACI_SMFLD boolean NOT NULL DEFAULT false,
    -- How a search compares the column's texts: without regard to case
    -- (the server's own comparison) and in which collation.
    IGNORE_CASE_SMFLD boolean NOT NULL DEFAULT true,
    COLLATION_NAME_SMFLD varchar(30),
    -- Unprotected: whoever reaches the object's link may read and write it.
    PUBLIC_SMFLD boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_SMENT_SMFLD ON TSMFLD (ID_SMENT_SMFLD);

-- Processes of the model: whether one is a critical scenario, and its
-- kind (code list DRUHSMPROC, "XX" not yet known).
CREATE TABLE TSMPRC (
    ID_SMPRC bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    KRITICKY_SMPRC boolean NOT NULL DEFAULT false,
    DRUH_SMPRC varchar(10) NOT NULL DEFAULT 'XX',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Components (parts) of the system: the logical and physical layer of the
-- interface they belong to (code lists KAPI_LOG, KAPI_FYZ) and how far
-- their implementation got (STAV_IMPLEME).
CREATE TABLE TSMSOU (
    ID_SMSOU bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    KAPI_LOG_SMSOU varchar(10) NOT NULL DEFAULT 'X',
    KAPI_FYZ_SMSOU varchar(10) NOT NULL DEFAULT 'XXX',
    STAV_IMPLEMENT_SMSOU varchar(10) NOT NULL DEFAULT 'NA',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Code lists and their items.
CREATE TABLE TSMCIS (
    ID_SMCIS bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    KOD_SMCIS varchar(30) NOT NULL UNIQUE,
    MALY_CISHL_SMCIS boolean NOT NULL DEFAULT true,
    DEFAULT_KLIC_SMCIS varchar(30),
    FLD_KLIC_SMCIS varchar(64),
    FLD_NAZEV_SMCIS varchar(64),
    FLD_ORDER_SMCIS varchar(64),
    FLD_TRIDA_SMCIS varchar(64),
    FLD_UCOBD_SMCIS varchar(64),
    FLD_ZOBRAZ_SMCIS varchar(64),
    -- The length of the list's keys; the undetermined key is X repeated to it.
    DELKA_KLICE_SMCIS integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TCISOB (
    KOD_SMCIS_CISOB varchar(30) NOT NULL,
    KLIC_CISOB varchar(30) NOT NULL,
    NAZEV_CISOB varchar(255) NOT NULL DEFAULT '',
    PORADI_CISOB integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (KOD_SMCIS_CISOB, KLIC_CISOB)
);
CREATE INDEX IDX_KOD_SMCIS_CISOB ON TCISOB (KOD_SMCIS_CISOB, PORADI_CISOB);

-- A code list's key length grows with the longest key entered into it, its
-- default key included (a default of X's is the undetermined key).
CREATE FUNCTION Trg_Smcis_Delka() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.DELKA_KLICE_SMCIS := greatest(NEW.DELKA_KLICE_SMCIS, coalesce(char_length(NEW.DEFAULT_KLIC_SMCIS), 0));
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_SMCIS_DELKA BEFORE INSERT OR UPDATE ON TSMCIS
    FOR EACH ROW EXECUTE FUNCTION Trg_Smcis_Delka();
-- Run as the branch's owner: whoever may add an entry keeps the length true.
CREATE FUNCTION Trg_Cisob_Delka() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TSMCIS SET DELKA_KLICE_SMCIS = char_length(NEW.KLIC_CISOB)
    WHERE KOD_SMCIS = NEW.KOD_SMCIS_CISOB AND DELKA_KLICE_SMCIS < char_length(NEW.KLIC_CISOB);
    RETURN NULL;
END $$;
CREATE TRIGGER TRG_CISOB_DELKA AFTER INSERT OR UPDATE OF KLIC_CISOB ON TCISOB
    FOR EACH ROW EXECUTE FUNCTION Trg_Cisob_Delka();

-- The technical names of every dictionary field of a class's tables (the
-- object table and the tables of the class and of its parent classes),
-- comma-separated in the dictionary's order: the complete field list.
CREATE FUNCTION Seznam_Fieldu_Komplet(KodTridy text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT string_agg(k.NAZEV_TECH_SMKOM, ',' ORDER BY f._recnum)
    FROM TSMFLD f
    JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    JOIN TSMKOM e ON e.ID_SMKOM = f.ID_SMENT_SMFLD
    WHERE e.NAZEV_TECH_SMKOM = 'TOBJCT'
       OR e.NAZEV_TECH_SMKOM IN (SELECT t.TABULKA_SMTRI FROM TSMTRI t
                                 WHERE starts_with(KodTridy, t.KOD_TRIDY_SMTRI) AND t.TABULKA_SMTRI IS NOT NULL)
$$;

-- Whether a table of the branch (one plain name, on the search path) has the
-- column. Client code that writes table and column names set by a form into
-- its statements asks here first; a name that is no table or column is
-- simply not there.
CREATE FUNCTION Existuje_Sloupec(Tabulka text, Sloupec text) RETURNS boolean
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN Tabulka ~ '^[A-Za-z_][A-Za-z0-9_]*$' THEN EXISTS (
        SELECT 1 FROM pg_attribute a
        WHERE a.attrelid = to_regclass(lower(Tabulka)) AND a.attname = lower(Sloupec)
          AND a.attnum > 0 AND NOT a.attisdropped) ELSE false END
$$;
