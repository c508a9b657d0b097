-- The branch's schema and master data as the first release shipped them
-- (commit 9aec5ed0: the files of db/lumravia/ and db/master/ in their order).
-- Frozen: never edited; a change of the branch goes into a step of
-- db/upgrades/, which the upgrade test runs over this release.

-- 100_ids_upgrades.sql
-- IDs of objects and rows, and the table of upgrade steps.
--
-- Every table of the branch carries the hidden record number _recnum (last
-- column, unique) that the kernel's cursors read records by.

-- Object IDs: one sequence for the whole branch, 64-bit. An ID handed back
-- unused is simply forgotten; a gap costs nothing and reusing IDs would let
-- a late writer hit someone else's object.
CREATE SEQUENCE SEQ_ID_OBJCT AS bigint START WITH 1000;
-- Row IDs of content tables (SEQ_ID_RADEK.NextVal in the dialect).
CREATE SEQUENCE SEQ_ID_RADEK AS bigint START WITH 1000;

-- PL/pgSQL keeps the plan for the session (an SQL function with a SET
-- clause is planned at every call).
CREATE FUNCTION DEJ_CIS_ID() RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN nextval('seq_id_objct');
END $$;

CREATE PROCEDURE UVOLNI_CIS_ID(Id bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    -- Nothing to give back: IDs are never reused (see SEQ_ID_OBJCT).
    IF Id IS NULL OR Id <= 0 THEN
        RAISE EXCEPTION 'Neplatné ID objektu: %', Id USING ERRCODE = '22023';
    END IF;
END $$;

-- Upgrade steps, one row per step: the master branch ships them (the files
-- of db/upgrades/, numbered by the data version they lead to) and
-- Upgra_prepare copies them into a branch, where Upgra_exec_one runs them
-- (530_upgrades.sql). A branch records the last step it went through in
-- TGLINF (LUMRAVIA/LAST_UPGRA). EXEC_SOURCE_UPGRA and EXEC_TARGET_UPGRA are
-- the error codes of the execution in the source branch and in this one:
-- empty not executed, 0 done, above 0 failed.
CREATE TABLE TUPGRA (
    ID_UPGRA integer PRIMARY KEY,
    ENABLED_UPGRA boolean NOT NULL DEFAULT true,
    DT_CRE_UPGRA timestamp(0) NOT NULL DEFAULT localtimestamp(0),
    OBJ_NAME_UPGRA varchar(128),
    OBJ_CATEG_UPGRA integer,
    OBJ_FOLDER_UPGRA varchar(128),
    OBJ_FLAGS_UPGRA integer,
    ID_UZIVA_UPGRA bigint,
    EXEC_SOURCE_UPGRA integer,
    EXEC_TARGET_UPGRA integer,
    COMMAND_UPGRA text NOT NULL DEFAULT '',
    POZN_UPGRA text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The definitions of the branch's routines as Fix_modif_objects last saw
-- them (a hash each), so that it records only what changed since.
CREATE TABLE TUPGRO (
    OBJ_NAME_UPGRO varchar(128) PRIMARY KEY,
    HASH_UPGRO varchar(32) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);


-- 110_objects.sql
-- Objects, relations, relation types, object texts, the word index and the
-- object log. Every object of every class is one TOBJCT row; a class adds
-- one table per level whose ID column is the object's ID.

CREATE TABLE TOBJCT (
    ID_OBJCT bigint PRIMARY KEY,
    TRIDA_OBJCT varchar(16) NOT NULL,
    TYP_OBJCT integer NOT NULL DEFAULT 0,
    NAZEV_OBJCT varchar(255) NOT NULL DEFAULT '',
    NAZEV_EXT_OBJCT varchar(255),
    CISLO_OBJCT varchar(40),
    CIS_RADA_OBJCT varchar(20),
    TEXT_OBJCT text,
    TEXT_FORM_OBJCT char(1) NOT NULL DEFAULT 'T',
    OTEC_OBJCT bigint,
    SABLONA_OBJCT boolean NOT NULL DEFAULT false,
    DELETED_OBJCT boolean NOT NULL DEFAULT false,
    MATR_OBJCT boolean NOT NULL DEFAULT false,
    -- The order among the siblings of a tree (a new object gets MAX + 1).
    PORADI_OBJCT integer NOT NULL DEFAULT 0,
    -- Rights: letters R (read), W (write), D (delete) of the owner user,
    -- of the members of the owner group and of everybody else.
    ID_OWNUSR_OBJCT bigint,
    ID_OWNGRP_OBJCT bigint,
    PRAVA_OWN_OBJCT varchar(3) NOT NULL DEFAULT 'RWD',
    PRAVA_GRP_OBJCT varchar(3) NOT NULL DEFAULT 'RW',
    PRAVA_OTH_OBJCT varchar(3) NOT NULL DEFAULT '',
    ID_AUTOR_OBJCT bigint,
    ID_ACTOR_OBJCT bigint,
    ID_REFET_OBJCT bigint,
    ID_STAGE_OBJCT bigint,
    ID_NEXTSTAGE_OBJCT bigint,
    ID_FIRST_OBJCT bigint,
    ID_VAZBY_STG_OBJCT bigint,
    ID_SABLO_OBJCT bigint,
    LANG_LANGS_OBJCT varchar(3),
    DAT_CREATE_OBJCT timestamp NOT NULL DEFAULT localtimestamp(0),
    DAT_MODIF_OBJCT timestamp,
    DAT_VZNIK_OBJCT date,
    DAT_ZANIK_OBJCT date,
    DATOBL_OBJCT date,
    DTL_END_PROC_OBJCT timestamp,
    DTL_END_STG_OBJCT timestamp,
    IDI_UCOBD_OBJCT integer,
    DUCOB_OBJCT integer,
    -- The priority of the one responsible (code list PRIORITA5, 5 the highest).
    PRIORITA_ZODPOVED_OBJCT smallint,
    SIZE_OBJCT bigint,
    OPENED_OBJCT boolean NOT NULL DEFAULT false,
    IMG_IND_OBJCT integer,
    PRILOHY_EXIST_OBJCT boolean NOT NULL DEFAULT false,
    -- The object itself, for Has_update_privil(RF_ACCESSIBLE_OBJCT, n).
    RF_ACCESSIBLE_OBJCT bigint GENERATED ALWAYS AS (ID_OBJCT) STORED,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT CHK_PRAVA_OBJCT CHECK (PRAVA_OWN_OBJCT ~ '^R?W?D?$' AND PRAVA_GRP_OBJCT ~ '^R?W?D?$'
        AND PRAVA_OTH_OBJCT ~ '^R?W?D?$')
);
CREATE INDEX IDX_TRIDA_OBJCT ON TOBJCT (TRIDA_OBJCT text_pattern_ops);
CREATE INDEX IDX_OTEC_OBJCT ON TOBJCT (OTEC_OBJCT);
CREATE INDEX IDX_CISLO_OBJCT ON TOBJCT (CISLO_OBJCT);
CREATE INDEX IDX_OWNUSR_OBJCT ON TOBJCT (ID_OWNUSR_OBJCT);
-- Object lists are ordered by name by default: the first page of a large
-- list is read along this index instead of sorting every row.
CREATE INDEX IDX_NAZEV_OBJCT ON TOBJCT (NAZEV_OBJCT);

-- Relation types: a relation of a type joins an object of class A (side A)
-- with one of class B.
CREATE TABLE TROLES (
    ID_ROLES integer PRIMARY KEY,
    KOD_ROLES varchar(30) NOT NULL DEFAULT '',
    NAZEV_ROLES varchar(100) NOT NULL DEFAULT '',
    NAZEV_A_ROLES varchar(100) NOT NULL DEFAULT '',
    NAZEV_B_ROLES varchar(100) NOT NULL DEFAULT '',
    TRIDA_A_ROLES varchar(16) NOT NULL DEFAULT 'OB',
    TRIDA_B_ROLES varchar(16) NOT NULL DEFAULT 'OB',
    SYSTEM_ROLES boolean NOT NULL DEFAULT false,
    KEEP_ELADR_ROLES boolean NOT NULL DEFAULT false,
    DT_CONTROL_SIDE_ROLES char(1),
    -- The type's help (shown from the link window) and its description.
    HELP_ROLES text,
    POPIS_ROLES text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TVAZBY (
    ID_VAZBY bigint PRIMARY KEY,
    ID_ROLES_VAZBY integer NOT NULL REFERENCES TROLES,
    ID_A_VAZBY bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    ID_B_VAZBY bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    TRIDA_A_VAZBY varchar(16) NOT NULL,
    TRIDA_B_VAZBY varchar(16) NOT NULL,
    ID_OBJCT_VAZBY bigint,
    ID_AUTOR_VAZBY bigint,
    DT_CREATE_VAZBY timestamp NOT NULL DEFAULT localtimestamp(0),
    DT_VALID_VAZBY timestamp,
    DT_ACTUAL_START_VAZBY timestamp,
    DT_ACTUAL_END_VAZBY timestamp,
    DT_LIMIT_END_VAZBY timestamp,
    NALEH_VAZBY integer,
    ODEZVA_VAZBY varchar(255),
    STAT_AKT_VAZBY char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ROLE_IDA_IDB_VAZBY ON TVAZBY (ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY);
CREATE INDEX IDX_ROLE_IDB_IDA_VAZBY ON TVAZBY (ID_ROLES_VAZBY, ID_B_VAZBY, ID_A_VAZBY);
CREATE INDEX IDX_IDA_TRB_ROLE_VAZBY ON TVAZBY (ID_A_VAZBY, TRIDA_B_VAZBY, ID_ROLES_VAZBY);
CREATE INDEX IDX_IDB_TRA_ROLE_VAZBY ON TVAZBY (ID_B_VAZBY, TRIDA_A_VAZBY, ID_ROLES_VAZBY);
-- The statements name it as the relation's key index.
CREATE UNIQUE INDEX IDX_ID_VAZBY ON TVAZBY (ID_VAZBY);

-- Extensions of relations of one type: "TVA" + the type's letters, keyed by
-- the relation's ID. Members of a distribution list (type 181).
CREATE TABLE TVADLU (
    ID_VADLU bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    SMI_ODESILAT_VADLU boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- The postal address a relation uses.
CREATE TABLE TVVADR (
    ID_VAZBY_VVADR bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    IDI_POST_VVADR integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Texts of an object by kind (KVAL: qualifiers).
CREATE TABLE TCLOBY (
    ID_OBJCT_CLOBY bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    KOD_CLOBY varchar(10) NOT NULL,
    TXT_CLOBY text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_OBJCT_CLOBY, KOD_CLOBY)
);

-- Words of objects' names, numbers and texts, kept by the server.
CREATE TABLE TWORDS (
    ID_WORDS bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    TEXT_WORDS varchar(60) NOT NULL,
    TRIDA_WORDS varchar(16) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_WORDS, TEXT_WORDS)
);
CREATE INDEX IDX_TEXT_TRIDA_WORDS ON TWORDS (TEXT_WORDS, TRIDA_WORDS);
CREATE INDEX IDX_ID_TEXT_WORDS ON TWORDS (TEXT_WORDS, ID_WORDS);
CREATE INDEX IDX_CAST_TEXT_WORDS ON TWORDS (TEXT_WORDS text_pattern_ops);
CREATE INDEX IDX_ID_CAST_TEXT_WORDS ON TWORDS (TEXT_WORDS text_pattern_ops, ID_WORDS);
CREATE INDEX IDX_TR4_CAST_TEXT_WORDS ON TWORDS (substr(TRIDA_WORDS, 1, 4), TEXT_WORDS text_pattern_ops);
CREATE INDEX IDX_TR6_CAST_TEXT_WORDS ON TWORDS (substr(TRIDA_WORDS, 1, 6), TEXT_WORDS text_pattern_ops);
CREATE INDEX IDX_TR8_CAST_TEXT_WORDS ON TWORDS (substr(TRIDA_WORDS, 1, 8), TEXT_WORDS text_pattern_ops);

-- The log: events of objects (errors, dialogs, saves) and the changed
-- values of one save.
CREATE TABLE TOBJES (
    ID_OBJES bigint PRIMARY KEY,
    ID_OBJCT_OBJES bigint,
    TYPE_OBJES char(1) NOT NULL,
    SUBSYS_OBJES varchar(10),
    EXCODE_OBJES varchar(20),
    MESSAGE_OBJES text,
    RESP_OBJES integer,
    ROUTINE_OBJES varchar(255),
    VALUE_OBJES varchar(255),
    CLASSNAME_OBJES varchar(64),
    COMPNAME_OBJES varchar(64),
    ID_UZIVA_OBJES bigint,
    LOGIN_OBJES varchar(64) NOT NULL DEFAULT session_user,
    DAT_OBJES timestamp NOT NULL DEFAULT localtimestamp(3),
    -- The end of the event: when a viewer stopped showing the object.
    DT_END_OBJES timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_KOMPLEX_PVL_OBJES ON TOBJES (ID_OBJCT_OBJES, TYPE_OBJES);

CREATE TABLE TOBJVL (
    ID_OBJVL bigint PRIMARY KEY,
    ID_OBJES_OBJVL bigint NOT NULL REFERENCES TOBJES ON DELETE CASCADE,
    ID_OBJCT_OBJVL bigint,
    FIELD_OBJVL varchar(64) NOT NULL,
    OLD_OBJVL text,
    NEW_OBJVL text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBJCT_OBJVL ON TOBJVL (ID_OBJCT_OBJVL);

-- The notice events of the log and the relations they made: the notice
-- itself (its own relation) and, for a response, the notice answered.
-- TS_OBJEA groups the notices sent together.
CREATE TABLE TOBJEA (
    ID_OBJES_OBJEA bigint NOT NULL REFERENCES TOBJES ON DELETE CASCADE,
    ID_VAZBY_VLASTNI_OBJEA bigint NOT NULL,
    ID_VAZBY_PROTI_OBJEA bigint,
    TS_OBJEA timestamp NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_OBJES_OBJEA, ID_VAZBY_VLASTNI_OBJEA)
);
CREATE INDEX IDX_VLASTNI_OBJEA ON TOBJEA (ID_VAZBY_VLASTNI_OBJEA);
CREATE INDEX IDX_PROTI_OBJEA ON TOBJEA (ID_VAZBY_PROTI_OBJEA);


-- 120_model.sql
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
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_NAZEV_TECH_SMKOM ON TSMKOM (NAZEV_TECH_SMKOM);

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


-- 130_users.sql
-- Users and groups of the branch. A user is an object of class OBSUOSUZ
-- (a person) with a TUZIVA row naming its login; a group an object of
-- class OBSUGR. Administrator capabilities are columns here, set only by
-- administrators: the server decides them, never the client.

CREATE TABLE TUZIVA (
    ID_UZIVA bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    WBLOGNM_UZIVA varchar(64) UNIQUE,
    HOME_GRP_UZIVA bigint,
    INTERNI_UZIVA boolean NOT NULL DEFAULT true,
    CLIENT_LANG_UZIVA varchar(3),
    TOP_ADMIN_UZIVA boolean NOT NULL DEFAULT false,
    -- The user whose rights this one was given as a template.
    ID_VZOR_UZIVA bigint,
    VYVOJAR_UZIVA boolean NOT NULL DEFAULT false,
    TOP_MANAGER_UZIVA boolean NOT NULL DEFAULT false,
    SABL_ADMIN_UZIVA boolean NOT NULL DEFAULT false,
    PRINT_ADMIN_UZIVA boolean NOT NULL DEFAULT false,
    MAIL_ADMIN_UZIVA boolean NOT NULL DEFAULT false,
    GRPUSR_ADMIN_UZIVA boolean NOT NULL DEFAULT false,
    ACCOUNT_ADMIN_UZIVA boolean NOT NULL DEFAULT false,
    ODVYSTAVOVATEL_UZIVA boolean NOT NULL DEFAULT false,
    LZE_MENIT_NAZ_DOKOV_UZIVA boolean NOT NULL DEFAULT false,
    MAIL_PRIVATE_UZIVA boolean NOT NULL DEFAULT false,
    LIMIT_EMAIL_SEND_UZIVA integer,
    LIMIT_POVOL_PLAT_UZIVA numeric(14, 2),
    ELADR_DFLT_ODES_UZIVA bigint,
    PODPIS_ZAS_TXT_UZIVA text,
    -- Where the SMS echo of the user's messages is mailed.
    ELADR_ECHO_SMS_UZIVA varchar(255),
    CLASS_PREF_UZIVA text,
    -- The day of the user's last run of the main client.
    LAST_RUN_DT_UZIVA date,
    -- The automatic reply to mail from the Internet, kept by the user.
    TXT_REMAIL_UZIVA text,
    ENABLED_REMAIL_UZIVA boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- A user in a group, in a role (a TSMKOM component) or in none.
CREATE TABLE TUROGR (
    ID_UROGR bigint PRIMARY KEY,
    ID_UZIVA_UROGR bigint NOT NULL REFERENCES TUZIVA ON DELETE CASCADE,
    ID_GROUP_UROGR bigint REFERENCES TOBJCT ON DELETE CASCADE,
    ID_SMROU_UROGR bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_UZIVA_UROGR ON TUROGR (ID_UZIVA_UROGR, ID_GROUP_UROGR);

-- Activities a user or group may perform: on objects of a class (and its
-- subclasses) or, with an empty class, globally.
CREATE TABLE TPRCIN (
    ID_PRCIN bigint PRIMARY KEY,
    KOD_CINN_PRCIN varchar(30) NOT NULL,
    TRIDA_PRCIN varchar(16) NOT NULL DEFAULT '',
    ID_SUBJ_PRCIN bigint NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_CINN_PRCIN ON TPRCIN (KOD_CINN_PRCIN, ID_SUBJ_PRCIN);


-- 140_folders.sql
-- Folders (classes OBSL...) and search folders.

CREATE TABLE TSLOZK (
    ID_SLOZK bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    VYHLEDAVACI_SLOZK boolean NOT NULL DEFAULT false,
    UCTOVAT_SLOZK boolean NOT NULL DEFAULT false,
    ORD_TYP_CONT_SLOZK varchar(255),
    PORADI_SLOUPCU_SLOZK text,
    -- 1: the sub-folders are ordered by PORADI_OBJCT, else by name.
    ORD_TYP_NODE_SLOZK smallint NOT NULL DEFAULT 0,
    -- "S": the folder classifies (a shared root and what hangs in it).
    ZARAZENI_SLOZK char(1),
    ID_ACTOR_SLOZK bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TSLVYH (
    ID_SLVYH bigint PRIMARY KEY REFERENCES TSLOZK ON DELETE CASCADE,
    ID_TRIDY_OBSAHU_SLVYH varchar(16),
    ID_MASTER_SLVYH bigint,
    DRUH_MASTER_SLVYH integer,
    ID_TYPVAZ_SLVYH integer,
    NALEHAVOST_SLVYH integer,
    FIRST_SUBSELECT_SLVYH text,
    FILTER_FULLTXT_SLVYH text,
    FILTER_PANEL_SLVYH text,
    FILTER_UZIV_SLVYH text,
    FILTER_VZOREK_TXT_SLVYH varchar(255),
    FILTER_VZOREK_TYP_SLVYH integer,
    FPOPIS_FULLTXT_SLVYH text,
    FPOPIS_PANEL_SLVYH text,
    FPOPIS_UZIV_SLVYH text,
    -- The folder is to stay empty (its content is looked for, not kept).
    MA_BYT_PRAZDNA_SLVYH boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The row of a databox folder (OBSLPS). Its specialisation makes it a case
-- file ("S", with the actor's file number) or a receivable under
-- collection ("P"); a new sub-folder takes its parent's.
CREATE TABLE TSLPRO (
    ID_SLPRO bigint PRIMARY KEY REFERENCES TSLOZK ON DELETE CASCADE,
    SPECIALIZACE_SLPRO char(1),
    VASE_CISLO_SLPRO varchar(50),
    VICE_DLUZNIKU_SLPRO boolean NOT NULL DEFAULT false,
    VICE_VERITELU_SLPRO boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The root folders of a folder class (folders without a parent): the
-- user's own one and the shared one (no owner user); 0 when there is none.
-- The class loader asks them for every folder class in one statement: in
-- PL/pgSQL with one generic plan, each is planned once per session, not
-- once per class.
CREATE FUNCTION Dej_id_root_private(Trida text, IdUziv bigint) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(min(o.ID_OBJCT), 0) FROM TOBJCT o JOIN TSLOZK s ON s.ID_SLOZK = o.ID_OBJCT
            WHERE o.TRIDA_OBJCT = Trida AND o.OTEC_OBJCT IS NULL AND NOT o.DELETED_OBJCT AND o.ID_OWNUSR_OBJCT = IdUziv);
END $$;

CREATE FUNCTION Dej_id_root_shared(Trida text) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(min(o.ID_OBJCT), 0) FROM TOBJCT o JOIN TSLOZK s ON s.ID_SLOZK = o.ID_OBJCT
            WHERE o.TRIDA_OBJCT = Trida AND o.OTEC_OBJCT IS NULL AND NOT o.DELETED_OBJCT AND o.ID_OWNUSR_OBJCT IS NULL);
END $$;

-- Renumbers the order of a folder's siblings of the class 1, 2, 3 ... : by
-- their order so far (PodlePoradi) or by name, and as many levels below
-- them as Hloubka says. Only folders the user may change are renumbered.
CREATE PROCEDURE REFRESH_PORADI_STROMU(IdUzlu bigint, KodTridy text, PodlePoradi boolean, Hloubka integer)
LANGUAGE plpgsql SECURITY INVOKER SET search_path FROM CURRENT AS $$
DECLARE
    otec bigint;
BEGIN
    SELECT OTEC_OBJCT INTO otec FROM TOBJCT WHERE ID_OBJCT = IdUzlu;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdUzlu));
    END IF;
    CALL Precisluj_Sourozence(otec, KodTridy, PodlePoradi, greatest(coalesce(Hloubka, 0), 0));
END $$;

CREATE PROCEDURE Precisluj_Sourozence(Otec bigint, KodTridy text, PodlePoradi boolean, Hloubka integer)
LANGUAGE plpgsql SECURITY INVOKER SET search_path FROM CURRENT AS $$
DECLARE
    r record;
BEGIN
    UPDATE TOBJCT o SET PORADI_OBJCT = c.nove
    FROM (SELECT ID_OBJCT, row_number() OVER (ORDER BY CASE WHEN PodlePoradi THEN PORADI_OBJCT END, NAZEV_OBJCT, ID_OBJCT) AS nove
          FROM TOBJCT WHERE OTEC_OBJCT IS NOT DISTINCT FROM Otec AND TRIDA_OBJCT = KodTridy AND NOT DELETED_OBJCT) c
    WHERE o.ID_OBJCT = c.ID_OBJCT AND o.PORADI_OBJCT IS DISTINCT FROM c.nove;
    IF Hloubka > 0 THEN
        FOR r IN SELECT ID_OBJCT FROM TOBJCT WHERE OTEC_OBJCT IS NOT DISTINCT FROM Otec AND TRIDA_OBJCT = KodTridy LOOP
            CALL Precisluj_Sourozence(r.ID_OBJCT, KodTridy, PodlePoradi, Hloubka - 1);
        END LOOP;
    END IF;
END $$;

-- The names of a folder's ancestors from the root down, each followed by
-- "\" (by a line break when PoRadcich), so that a caller appends the
-- folder's own name. An ancestor the user may not read ends the path.
CREATE FUNCTION Dej_celou_cestu(IdSlozky bigint, PoRadcich boolean DEFAULT false) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH RECURSIVE predci (id, uroven) AS (
        SELECT OTEC_OBJCT, 1 FROM TOBJCT WHERE ID_OBJCT = IdSlozky AND OTEC_OBJCT IS NOT NULL
        UNION ALL
        SELECT o.OTEC_OBJCT, p.uroven + 1 FROM predci p JOIN TOBJCT o ON o.ID_OBJCT = p.id
        WHERE o.OTEC_OBJCT IS NOT NULL AND p.uroven < 100)
    SELECT coalesce(string_agg(o.NAZEV_OBJCT || CASE WHEN PoRadcich THEN E'\n' ELSE '\' END, '' ORDER BY p.uroven DESC), '')
    FROM predci p JOIN TOBJCT o ON o.ID_OBJCT = p.id
$$;

-- A folder's place in the folder tree as the tree stores a node path: the
-- "kind:ID" of each folder from the root down to it, joined by "/"; the
-- kind is the tree's node kind of the folder's class (2 an ordinary folder).
CREATE FUNCTION Dej_Celou_Cestu_Pro_TreeFolders(IdSlozky bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH RECURSIVE cesta (id, trida, uroven) AS (
        SELECT ID_OBJCT, TRIDA_OBJCT, 0 FROM TOBJCT WHERE ID_OBJCT = IdSlozky
        UNION ALL
        SELECT o.ID_OBJCT, o.TRIDA_OBJCT, c.uroven + 1 FROM cesta c
        JOIN TOBJCT s ON s.ID_OBJCT = c.id JOIN TOBJCT o ON o.ID_OBJCT = s.OTEC_OBJCT
        WHERE c.uroven < 100)
    SELECT coalesce(string_agg(CASE left(trida, 6) WHEN 'OBSLPS' THEN '20' WHEN 'OBSLSS' THEN '13'
                                   WHEN 'OBSLSK' THEN '6' WHEN 'OBSLDO' THEN '23' WHEN 'OBSLDS' THEN '19'
                                   WHEN 'OBSLPO' THEN '21' WHEN 'OBSLOP' THEN '16' WHEN 'OBSLPR' THEN '22'
                                   ELSE '2' END || ':' || id, '/' ORDER BY uroven DESC), '')
    FROM cesta
$$;


-- 150_subjects.sql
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
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ICO_ORGAN ON TORGAN (ICO_ORGAN);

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

-- Whether the first address of a contact lies in the region: each code
-- given (not empty) must match.
CREATE FUNCTION Je_Kontakt_V_Regionu(IdKontaktu bigint, Zeme text, Kraj text, Okres text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdKontaktu
        AND (coalesce(Zeme, '') = '' OR STAT_1_SUBJC = Zeme)
        AND (coalesce(Kraj, '') = '' OR KRAJ_1_SUBJC = Kraj)
        AND (coalesce(Okres, '') = '' OR OKRES_1_SUBJC = Okres))
$$;


-- 160_documents.sql
-- Documents (class OBDO...), their content rows and products (OBPD...).

CREATE TABLE TDOKLA (
    ID_DOKLA bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    DPH_AGENDA_DOKLA char(1),
    IDI_DPHDR_DFLT_DOKLA integer,
    IDI_DPHOB_DOKLA integer,
    ID_OBJED_DOKLA bigint,
    STRANA_PAROV_DOKLA char(1),
    PAN_VYSTAVEN_DOKLA boolean NOT NULL DEFAULT false,
    PAN_VYTISTEN_DOKLA boolean NOT NULL DEFAULT false,
    PAN_ZAUCTOVAN_DOKLA boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TPRODU (
    ID_PRODU bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    KOD_PRODU varchar(40),
    MER_JED_PRODU varchar(10),
    CENA_PRODEJ_PRODU numeric(18, 4),
    DEC_CENA_PRODU integer NOT NULL DEFAULT 2,
    DEC_MNOZ_PRODU integer NOT NULL DEFAULT 0,
    ENABLED_PRODU boolean NOT NULL DEFAULT true,
    SPEC_PROD_PRODU char(1),
    ZPUS_ZDAN_PRODU char(1),
    ID_PRIM_DODAVATEL_PRODU bigint,
    ID_EXCL_ODBERATEL_PRODU bigint,
    MNOZ_SKLADEM_PRODU numeric(18, 4),
    MNOZ_ZAPUJC_PRODU numeric(18, 4),
    -- What went wrong with the product's last supplies, until reset.
    PROBL_DODAV_PRODU text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_KOD_PRODU ON TPRODU (KOD_PRODU);

-- Content rows of a document: row IDs come from SEQ_ID_RADEK.
CREATE TABLE TDOKOV (
    ID_DOKOV bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_DOKLA_DOKOV bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    ID_PRODU_DOKOV bigint REFERENCES TPRODU,
    ID_DOLIS_DOKOV bigint,
    ID_OBJED_DOKOV bigint,
    ID_ZAKAZ_DOKOV bigint,
    NAZEV_DOKOV varchar(255),
    MER_JED_DOKOV varchar(10),
    MER_JED_ZAKL_DOKOV varchar(10),
    MER_JED_ALTER_DOKOV varchar(10),
    MNOZ_DL_DOKOV numeric(18, 4),
    MNOZ_DL_ALT_DOKOV numeric(18, 4),
    MNOZ_BLOKOV_DOKOV numeric(18, 4),
    MNOZ_DOOBJEDNAT_DOKOV numeric(18, 4),
    PROD_CENA_DOKOV numeric(18, 4),
    CENA_OBJED_DOKOV numeric(18, 4),
    CENA_OBJ_CELK_DOKOV numeric(18, 2),
    CENA_KALKNAK_CELK_DOKOV numeric(18, 2),
    KALK_NAKLAD_DOKOV numeric(18, 4),
    CASTKA_DOCEN_DOKOV numeric(18, 2),
    CASTKA_FAKT_DOKOV numeric(18, 2),
    CASTKA_SKLAD_DOKOV numeric(18, 2),
    PRIJMY_BUDOU_DOKOV numeric(18, 2),
    DEJ_PV_BUDOU_DOKOV numeric(18, 2),
    DAT_POTVR_DOD_DOKOV date,
    STAV_OBJED_DOKOV char(1),
    UCEL_DODAVKY_DOKOV char(1),
    DOPORUCENI_DOKOV varchar(255),
    NUTNY_PRODUKT_DOKOV boolean NOT NULL DEFAULT false,
    OK_DODAV_DOKOV boolean NOT NULL DEFAULT false,
    VYPORADAN_DOKOV boolean NOT NULL DEFAULT false,
    VYPOR_UPL_DOKOV boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_DOKLA_DOKOV ON TDOKOV (ID_DOKLA_DOKOV);
CREATE INDEX IDX_ID_ZAKAZ_DOKOV ON TDOKOV (ID_ZAKAZ_DOKOV);
CREATE INDEX IDX_ID_DOLIS_STAV_UCEL_DOKOV ON TDOKOV (ID_DOLIS_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV);
CREATE INDEX IDX_ID_OBJED_STAV_UCEL_DOKOV ON TDOKOV (ID_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV);


-- 170_rights.sql
-- Rights. The user is always the one the server knows from the login
-- (session_user), looked up in TUZIVA; a session variable the client sets
-- decides nothing here. Routines that read the tables on the user's behalf
-- run as the branch's owner (SECURITY DEFINER) with the search path fixed to
-- the branch as it was when they were created.
-- The routines that the read policy of objects calls for every statement
-- are in PL/pgSQL: a session keeps their plans, where an SQL function's body
-- is planned again at every statement that calls it (half a millisecond a
-- statement for an ordinary user).

CREATE INDEX IDX_LOGIN_UZIVA ON TUZIVA (lower(WBLOGNM_UZIVA));

-- The logged-in user's user object; null for a login that is no user of
-- the branch.
CREATE FUNCTION Dej_Id_Uziv() RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text));
END $$;

-- A login of a server superuser is the server's administrator and may do
-- everything in any branch.
CREATE FUNCTION Je_Superuser() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN (SELECT coalesce((SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = session_user), false));
END $$;

-- An administrator capability of the user (top administrator, else
-- developer), or of the server's administrator when asked about the
-- logged-in user. The read policy of objects asks it in every statement:
-- one statement reads the flag, without the nested routines of the user's
-- ID, and whether the login is the server's administrator is asked only
-- when the flag is not set.
CREATE FUNCTION Ma_Uziv_Schopnost(TopAdmin boolean, IdUziv bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN coalesce((SELECT CASE WHEN TopAdmin THEN TOP_ADMIN_UZIVA ELSE VYVOJAR_UZIVA END FROM TUZIVA
                     WHERE ID_UZIVA = coalesce(IdUziv, (SELECT ID_UZIVA FROM TUZIVA
                                                        WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text)))),
                    false)
        OR (IdUziv IS NULL AND Je_Superuser());
END $$;

-- An expression, not a statement: PL/pgSQL starts a statement's executor
-- at every call.
CREATE FUNCTION Je_Top_Admin(IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Ma_Uziv_Schopnost(true, IdUziv);
END $$;

-- Developer mode is a fact of the user, not of the server's name.
CREATE FUNCTION Je_Vyvojar(IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Ma_Uziv_Schopnost(false, IdUziv)
$$;

-- May change users, groups and their memberships.
CREATE FUNCTION Je_Admin_Uziv() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT GRPUSR_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

-- Configures print definitions (the report manager, stored report queries
-- and views, a class's default report): top administrators, developers and
-- print administrators.
CREATE FUNCTION Je_Admin_Tisku() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR Je_Vyvojar()
        OR coalesce((SELECT PRINT_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

-- The user itself, its home group and the groups it is a member of.
CREATE FUNCTION Dej_Subjekty_Uziv(IdUziv bigint) RETURNS SETOF bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN QUERY SELECT IdUziv
                 UNION SELECT HOME_GRP_UZIVA FROM TUZIVA WHERE ID_UZIVA = IdUziv AND HOME_GRP_UZIVA IS NOT NULL
                 UNION SELECT ID_GROUP_UROGR FROM TUROGR WHERE ID_UZIVA_UROGR = IdUziv AND ID_GROUP_UROGR IS NOT NULL;
END $$;

CREATE FUNCTION Je_Clen_Skupiny(IdUziv bigint, IdGroup bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT IdGroup IN (SELECT Dej_Subjekty_Uziv(IdUziv))
$$;

-- The rights functions answer for another user than the logged-in one only
-- to who may administer users and their rights; anyone else could learn
-- another user's rights and, through them, what objects there are.
CREATE FUNCTION Over_Dotaz_Na_Prava(IdUziv bigint) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdUziv IS DISTINCT FROM Dej_Id_Uziv() AND NOT Je_Admin_Uziv() THEN
        RAISE EXCEPTION 'Práva jiného uživatele smí zjišťovat jen správce uživatelů.' USING ERRCODE = '42501';
    END IF;
END $$;

-- Class rights: a class without rows in TPRTRI is open to everybody.
-- Kind 'D': the class is accessible, 'I': its objects may be created.
CREATE FUNCTION Pravo_Tridy(Trida text, Druh char, IdUziv bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Dotaz_Na_Prava(IdUziv);
    RETURN (SELECT NOT EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = Trida)
                OR EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = Trida
                           AND ID_SUBJ_PRTRI IN (SELECT Dej_Subjekty_Uziv(IdUziv))
                           AND CASE Druh WHEN 'I' THEN PRAVO_INS_PRTRI ELSE DOSTUP_PRTRI END));
END $$;

-- Classes that have rights and none of them lets the logged-in user in
-- (kind 'D') or create objects (kind 'I'). Computed once per statement, so
-- that a list of classes or objects pays the rights once, not per row.
CREATE FUNCTION Dej_Nepristupne_Tridy(Druh char DEFAULT 'D') RETURNS text[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (SELECT coalesce(array_agg(DISTINCT p.KOD_TRIDY_PRTRI), '{}') FROM TPRTRI p
            WHERE NOT Pravo_Tridy(p.KOD_TRIDY_PRTRI, Druh, Dej_Id_Uziv()));
END $$;

-- Whether a rights string ("RWD") gives the right of the letter.
CREATE FUNCTION Prava_Dovoluji(Prava text, Pismeno text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT strpos(Prava, 'R') > 0 AND strpos(Prava, Pismeno) > 0
$$;

-- Which of the object's rights strings applies to the user and why: the
-- explanation is what the rights window shows. An object the logged-in
-- user may not read is answered as one that does not exist. Every right
-- needs reading: an object the user cannot see he cannot change either.
CREATE FUNCTION Pravo_Objct_Rozbor(IdObjct bigint, Typ text, IdUziv bigint, OUT Povoleno boolean, OUT Popis text)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
    pismeno char := upper(left(coalesce(Typ, ''), 1));
    o record;
BEGIN
    Povoleno := false;
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    IF pismeno NOT IN ('R', 'W', 'D', 'I') THEN
        Popis := format('Neznámý druh přístupu "%s".', Typ);
        RETURN;
    END IF;
    -- Inserting into an object (placing objects in a folder) is writing it.
    IF pismeno = 'I' THEN
        pismeno := 'W';
    END IF;
    SELECT ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, TRIDA_OBJCT
        INTO o FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        Popis := format('Objekt %s neexistuje.', IdObjct);
    ELSIF Je_Top_Admin(IdUziv) THEN
        Povoleno := true;
        Popis := 'Uživatel je vrcholový administrátor.';
    ELSIF uziv IS NULL THEN
        Popis := 'Přihlášený uživatel není uživatelem této datové větve.';
    ELSIF NOT Pravo_Tridy(o.TRIDA_OBJCT, 'D', uziv) THEN
        Popis := format('Třída %s uživateli není přístupná.', o.TRIDA_OBJCT);
    ELSIF o.ID_OWNUSR_OBJCT = uziv THEN
        Povoleno := Prava_Dovoluji(o.PRAVA_OWN_OBJCT, pismeno);
        Popis := format('Uživatel je vlastníkem objektu; práva vlastníka: "%s".', o.PRAVA_OWN_OBJCT);
    ELSIF o.ID_OWNGRP_OBJCT IS NOT NULL AND Je_Clen_Skupiny(uziv, o.ID_OWNGRP_OBJCT) THEN
        Povoleno := Prava_Dovoluji(o.PRAVA_GRP_OBJCT, pismeno);
        Popis := format('Uživatel je členem vlastnické skupiny; práva skupiny: "%s".', o.PRAVA_GRP_OBJCT);
    ELSE
        Povoleno := Prava_Dovoluji(o.PRAVA_OTH_OBJCT, pismeno);
        Popis := format('Uživatel není vlastníkem ani členem vlastnické skupiny; práva ostatních: "%s".',
            o.PRAVA_OTH_OBJCT);
    END IF;
END $$;

-- The third argument (a class code) is accepted for the callers that pass
-- one; the object's own class decides. The answer of Pravo_Objct_Rozbor
-- without its explanation: lists and policies ask it for every row, where
-- the nested routines and the text cost a hundred times more. An object
-- that does not exist, or a right string that is empty, is no right; every
-- right needs the read right too. Asked for another user, an object the
-- logged-in user may not read is no right either.
-- A call is a transaction of its own as often as not, and PL/pgSQL starts
-- the executor of every statement and every expression afresh in each
-- transaction, so the usual case (the rules grant) runs one statement and
-- few expressions: the object's row by its key with the logged-in user's
-- ID and whether the class has rights, read from one table each (a join
-- builds the two tables' whole rows). The user's groups are read only when
-- the class's rights or the object's group ask for them, and whether the
-- user is a top administrator or the login the server's administrator
-- only when the rules refuse. PL/pgSQL keeps the statements' plans for the
-- session, where a SQL function that cannot be inlined (a definer's) is
-- planned at every call. The fixed search path costs a few microseconds a
-- call and stays: the branch's schema is named at import, so the body
-- cannot name it, and the path keeps a user's temporary tables out.
CREATE FUNCTION Pravo_Objct_Uziv(IdObjct bigint, Typ text, Trida text DEFAULT NULL, IdUziv bigint DEFAULT NULL)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    -- Inserting into an object (placing objects in a folder) is writing it.
    -- Only these letters count, so no upper() with its locale.
    pismeno text := translate(left(coalesce(Typ, ''), 1), 'rwdiI', 'RWDWW');
    uziv bigint;
    vlastnik bigint;
    skupina bigint;
    prava_vlastnika text;
    prava_skupiny text;
    prava_ostatnich text;
    trida_objektu text;
    tridni boolean;
    subjekty bigint[];
    prava text;
BEGIN
    IF IdUziv IS NOT NULL AND IdUziv IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
        IF NOT Pravo_Objct_Uziv(IdObjct, 'R') OR NOT EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = IdUziv) THEN
            RETURN false;
        END IF;
    END IF;
    IF pismeno NOT IN ('R', 'W', 'D') THEN
        RETURN false;
    END IF;
    SELECT ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, TRIDA_OBJCT,
           EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = TRIDA_OBJCT),
           coalesce(IdUziv, (SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text)))
        INTO vlastnik, skupina, prava_vlastnika, prava_skupiny, prava_ostatnich, trida_objektu, tridni, uziv
        FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR uziv IS NULL THEN
        RETURN FOUND AND IdUziv IS NULL AND Je_Superuser();
    END IF;
    <<pravidla>>
    BEGIN
        IF tridni OR (skupina IS NOT NULL AND vlastnik IS DISTINCT FROM uziv) THEN
            subjekty := ARRAY(SELECT uziv
                              UNION SELECT HOME_GRP_UZIVA FROM TUZIVA WHERE ID_UZIVA = uziv AND HOME_GRP_UZIVA IS NOT NULL
                              UNION SELECT ID_GROUP_UROGR FROM TUROGR
                                    WHERE ID_UZIVA_UROGR = uziv AND ID_GROUP_UROGR IS NOT NULL);
            IF tridni AND NOT EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = trida_objektu
                                      AND ID_SUBJ_PRTRI = ANY (subjekty) AND DOSTUP_PRTRI) THEN
                EXIT pravidla;
            END IF;
        END IF;
        prava := CASE WHEN vlastnik = uziv THEN prava_vlastnika
                      WHEN skupina = ANY (subjekty) THEN prava_skupiny
                      ELSE prava_ostatnich END;
        IF strpos(prava, 'R') > 0 AND strpos(prava, pismeno) > 0 THEN
            RETURN true;
        END IF;
    END;
    -- Refused by the rules: a top administrator may do everything, and so
    -- may the server's administrator asked about himself.
    RETURN coalesce((SELECT TOP_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = uziv), false)
        OR (IdUziv IS NULL AND Je_Superuser());
END $$;

CREATE FUNCTION Pravo_Objct_Uziv_Vypis(IdObjct bigint, Typ text, IdUziv bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN r.Povoleno THEN 'Povoleno: ' ELSE 'Zakázáno: ' END || r.Popis
    FROM Pravo_Objct_Rozbor(IdObjct, Typ, IdUziv) r
$$;

-- The list filter Has_update_privil(RF_ACCESSIBLE_OBJCT, n): RF_ACCESSIBLE_OBJCT
-- is the object's ID; kind 1 asks for writing, any other kind for reading.
-- It reads nothing itself, so it runs as the caller and the planner puts
-- the rights function in its place.
CREATE FUNCTION Has_update_privil(IdObjct bigint, Druh integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT Pravo_Objct_Uziv(IdObjct, CASE WHEN Druh = 1 THEN 'W' ELSE 'R' END)
$$;

-- Whether objects of the class may be created. The second argument's
-- meaning belongs to its callers; the flag likewise.
CREATE FUNCTION Pravo_Uziv_Insert(Trida text, Text text DEFAULT NULL, Priznak boolean DEFAULT false,
    IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
BEGIN
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    RETURN EXISTS (SELECT 1 FROM TSMTRI WHERE KOD_TRIDY_SMTRI = Trida AND CAN_CREATE_SMTRI)
       AND (Je_Top_Admin(IdUziv)
            OR (uziv IS NOT NULL AND Pravo_Tridy(Trida, 'D', uziv) AND Pravo_Tridy(Trida, 'I', uziv)));
END $$;

-- Whether a new object of the class may be placed in the parent: no parent,
-- an object the user may insert into, or the class's own object, under
-- which the trees list the class's books of documents (whoever may create
-- them may file them there).
CREATE FUNCTION Smi_Vlozit_Do(IdOtce bigint, Trida text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce(IdOtce, 0) <= 0
        OR EXISTS (SELECT 1 FROM TSMTRI WHERE ID_SMTRI = IdOtce AND KOD_TRIDY_SMTRI = Trida)
        OR Pravo_Objct_Uziv(IdOtce, 'I')
$$;

CREATE FUNCTION Dostup_Tridy(Trida text, IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
BEGIN
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    RETURN Je_Top_Admin(IdUziv) OR (uziv IS NOT NULL AND Pravo_Tridy(Trida, 'D', uziv));
END $$;

-- Activities: on an object (the user must be able to read it, and the
-- activity be granted for the object's class or a class above it) or
-- global (granted with an empty class).
CREATE FUNCTION Pravo_Cinnost_Rozbor(IdObjct bigint, KodCinn text, IdUziv bigint,
    OUT Povoleno boolean, OUT Popis text)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
    trida text := '';
BEGIN
    Povoleno := false;
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    IF IdObjct IS NOT NULL THEN
        SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
        -- An object the logged-in user may not read is answered as missing.
        IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
            Popis := format('Objekt %s neexistuje.', IdObjct);
            RETURN;
        END IF;
    END IF;
    IF Je_Top_Admin(IdUziv) THEN
        Povoleno := true;
        Popis := 'Uživatel je vrcholový administrátor.';
    ELSIF uziv IS NULL THEN
        Popis := 'Přihlášený uživatel není uživatelem této datové větve.';
    ELSIF IdObjct IS NOT NULL AND NOT Pravo_Objct_Uziv(IdObjct, 'R', NULL, uziv) THEN
        Popis := 'Uživatel nemá právo číst objekt.';
    ELSIF EXISTS (SELECT 1 FROM TPRCIN WHERE KOD_CINN_PRCIN = KodCinn
                  AND ID_SUBJ_PRCIN IN (SELECT Dej_Subjekty_Uziv(uziv))
                  AND CASE WHEN IdObjct IS NULL THEN TRIDA_PRCIN = ''
                           ELSE starts_with(trida, TRIDA_PRCIN) END) THEN
        Povoleno := true;
        Popis := format('Činnost %s je uživateli nebo jeho skupině povolena.', KodCinn);
    ELSE
        Popis := format('Činnost %s není uživateli ani jeho skupinám povolena.', KodCinn);
    END IF;
END $$;

CREATE FUNCTION Pravo_Uziv_Cinnost(IdObjct bigint, Trida text, KodCinn text, IdUziv bigint DEFAULT NULL)
RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT IdObjct IS NOT NULL AND (Pravo_Cinnost_Rozbor(IdObjct, KodCinn, IdUziv)).Povoleno
$$;

CREATE FUNCTION Pravo_Uziv_Cinn_Glob(KodCinn text, IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT (Pravo_Cinnost_Rozbor(NULL, KodCinn, IdUziv)).Povoleno
$$;

CREATE FUNCTION Pravo_Uziv_Cinnost_Vypis(IdObjct bigint, KodCinn text, IdUziv bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN r.Povoleno THEN 'Povoleno: ' ELSE 'Zakázáno: ' END || r.Popis
    FROM Pravo_Cinnost_Rozbor(IdObjct, KodCinn, IdUziv) r
$$;

-- Classes as the logged-in user sees them, with its rights on each. The
-- view reads with the reader's rights (a view would otherwise read as its
-- owner, past the row-level security of TOBJCT). The rights say what
-- Dostup_Tridy and Pravo_Uziv_Insert say, from what depends on the user
-- alone, computed once per statement: those functions called for every
-- class are planned again at each call, ten milliseconds for the tree.
CREATE VIEW TTRIDY WITH (security_invoker = true) AS
SELECT t.ID_SMTRI AS ID_TRIDY, t.KOD_TRIDY_SMTRI AS KOD_TRIDY, t.KOD_OTEC_SMTRI AS KOD_OTEC_TRIDY,
       o.NAZEV_OBJCT AS NAZEV_TRIDY, t.NAZEV_MNOZ_SMTRI AS NAZEV_MNOZ_TRIDY, t.ROD_SMTRI AS ROD_TRIDY,
       t.PORADI_SMTRI AS PORADI_TRIDY, t.TABULKA_SMTRI AS TABULKA_TRIDY, t.T_OBSAH_SMTRI AS T_OBSAH_TRIDY,
       t.KOD_TRIDY_OBSAHU_SMTRI AS KOD_TRIDY_OBSAHU_TRIDY, t.CAN_CREATE_SMTRI AS CAN_CREATE_TRIDY,
       t.READY_FOR_USE_SMTRI AS READY_FOR_USE_TRIDY, t.CISLO_AUTOGEN_SMTRI AS CISLO_AUTOGEN_TRIDY,
       t.POVINNE_CISLO_SMTRI AS POVINNE_CISLO_TRIDY, t.NUTNA_SABLONA_SMTRI AS NUTNA_SABLONA_TRIDY,
       t.NUTNE_DAT_VZNIK_SMTRI AS NUTNE_DAT_VZNIK_TRIDY, t.NUTNO_DO_SLOZKY_SMTRI AS NUTNO_DO_SLOZKY_TRIDY,
       t.OWNGRP_NEED_SMTRI AS OWNGRP_NEED_TRIDY, t.INIT_PROCS_SMTRI AS INIT_PROCS_TRIDY,
       t.ID_DFLT_SCENA_SMTRI AS ID_DFLT_SCENA_TRIDY, t.STD_ID_DEFPR_SMTRI AS STD_ID_DEFPR_TRIDY,
       t.FIELD_ACTOR_SMTRI AS FIELD_ACTOR_TRIDY, t.COLOR_SMTRI AS COLOR_TRIDY,
       t.NUM_ICON_DATOBJ_SMTRI AS NUM_ICON_DATOBJ_TRIDY, t.NUM_ICON_NODE_SMTRI AS NUM_ICON_NODE_TRIDY,
       t.NAZEXT_ZNAKU_SMTRI AS NAZEXT_ZNAKU_TRIDY, t.NAZOBJ_DISP_SMTRI AS NAZOBJ_DISP_TRIDY,
       t.SEZNAM_FIELDU_SMTRI AS SEZNAM_FIELDU_TRIDY,
       a.ADMIN OR (a.UZIV IS NOT NULL AND NOT (t.KOD_TRIDY_SMTRI::text = ANY (a.NEPRISTUPNE))) AS DOSTUP_TRIDA,
       t.CAN_CREATE_SMTRI AND (a.ADMIN OR (a.UZIV IS NOT NULL AND NOT (t.KOD_TRIDY_SMTRI::text = ANY (a.NEPRISTUPNE))
                                           AND NOT (t.KOD_TRIDY_SMTRI::text = ANY (a.BEZ_VKLADANI)))) AS PRAVO_INS
FROM TSMTRI t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_SMTRI
-- OFFSET 0 keeps the user's facts one row, asked once, not copied into each use.
CROSS JOIN (SELECT Je_Top_Admin() AS ADMIN, Dej_Id_Uziv() AS UZIV, Dej_Nepristupne_Tridy('D') AS NEPRISTUPNE,
                   Dej_Nepristupne_Tridy('I') AS BEZ_VKLADANI OFFSET 0) a;

-- The letters of both rights strings, in the order R, W, D, I.
CREATE FUNCTION Prava_Sjednot(Prava text, Pridat text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT string_agg(p, '' ORDER BY strpos('RWDI', p)) FROM (
        SELECT DISTINCT p FROM regexp_split_to_table(coalesce(Prava, '') || coalesce(Pridat, ''), '') p
        WHERE p <> '') x
$$;

-- Gives every subfolder below the folder (children by OTEC_OBJCT, down to
-- the hundredth level, where a cycle must be) the folder's owner group and
-- rights: Srovnat makes them equal, else only the letters a subfolder
-- lacks are added. Uroven is the folder's own level. Runs with the
-- caller's rights: only an owner may change an object's rights, and the
-- server says so.
CREATE PROCEDURE Prava_Objct_Copy_Recurse(IdObjct bigint, Srovnat boolean, Uroven integer)
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT ID_OWNGRP_OBJCT, PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT INTO vzor
        FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Složka % neexistuje.', IdObjct;
    END IF;
    WITH RECURSIVE pod (ID, HLOUBKA) AS (
        SELECT ID_OBJCT, coalesce(Uroven, 0) + 1 FROM TOBJCT WHERE OTEC_OBJCT = IdObjct AND NOT DELETED_OBJCT
        UNION
        SELECT o.ID_OBJCT, p.HLOUBKA + 1 FROM TOBJCT o JOIN pod p ON o.OTEC_OBJCT = p.ID
        WHERE NOT o.DELETED_OBJCT AND p.HLOUBKA < 99)
    UPDATE TOBJCT o SET
        ID_OWNGRP_OBJCT = CASE WHEN Srovnat THEN vzor.ID_OWNGRP_OBJCT
                               ELSE coalesce(o.ID_OWNGRP_OBJCT, vzor.ID_OWNGRP_OBJCT) END,
        PRAVA_OWN_OBJCT = CASE WHEN Srovnat THEN vzor.PRAVA_OWN_OBJCT
                               ELSE Prava_Sjednot(o.PRAVA_OWN_OBJCT, vzor.PRAVA_OWN_OBJCT) END,
        PRAVA_GRP_OBJCT = CASE WHEN Srovnat THEN vzor.PRAVA_GRP_OBJCT
                               ELSE Prava_Sjednot(o.PRAVA_GRP_OBJCT, vzor.PRAVA_GRP_OBJCT) END,
        PRAVA_OTH_OBJCT = CASE WHEN Srovnat THEN vzor.PRAVA_OTH_OBJCT
                               ELSE Prava_Sjednot(o.PRAVA_OTH_OBJCT, vzor.PRAVA_OTH_OBJCT) END
    FROM (SELECT DISTINCT ID FROM pod) d WHERE o.ID_OBJCT = d.ID AND o.ID_OBJCT <> IdObjct;
END $$;


-- 175_object_routines.sql
-- Creating and deleting objects and relations, the log, the word index.
-- Each routine checks the rights of the logged-in user itself and then
-- writes as the branch's owner. An object the user may not read, and a
-- relation he does not see, get the answer of a missing one: the refusal
-- must not tell that it exists, nor what it joins.

CREATE FUNCTION Odmitni(Zprava text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION '%', Zprava USING ERRCODE = '42501';
END $$;

-- The level tables of a class from the root down: TSMTRI.TABULKA_SMTRI of
-- the class and of each class above it (TOBJCT itself left out).
CREATE FUNCTION Dej_Tabulky_Tridy(Trida text) RETURNS TABLE (Tabulka text, Uroven integer)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    WITH RECURSIVE chain(kod, tabulka, uroven) AS (
        SELECT KOD_OTEC_SMTRI, TABULKA_SMTRI, 0 FROM TSMTRI WHERE KOD_TRIDY_SMTRI = Trida
        UNION ALL
        SELECT t.KOD_OTEC_SMTRI, t.TABULKA_SMTRI, c.uroven + 1
        FROM chain c JOIN TSMTRI t ON t.KOD_TRIDY_SMTRI = c.kod
        WHERE c.uroven < 20
    )
    SELECT lower(tabulka), -uroven FROM chain
    WHERE tabulka IS NOT NULL AND upper(tabulka) <> 'TOBJCT'
    GROUP BY lower(tabulka), uroven
$$;

CREATE FUNCTION CREATE_OBJCT(KodTridy text, NazevObjct text, IdOwnUsr bigint DEFAULT NULL,
    IdOwnGrp bigint DEFAULT NULL, TypObjct integer DEFAULT NULL, OtecObjct bigint DEFAULT NULL)
RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida record;
    id bigint;
    tabulka text;
BEGIN
    SELECT * INTO trida FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridy;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Třída objektů "%s" neexistuje.', KodTridy));
    END IF;
    IF NOT Pravo_Uziv_Insert(KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vytvářet objekty třídy "%s".', KodTridy));
    END IF;
    IF NOT Smi_Vlozit_Do(OtecObjct, KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vkládat objekty do objektu %s.', OtecObjct));
    END IF;
    id := DEJ_CIS_ID();
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, OTEC_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT,
                        PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, ID_AUTOR_OBJCT, PORADI_OBJCT)
        VALUES (id, KodTridy, coalesce(TypObjct, trida.NUM_ICON_DATOBJ_SMTRI), left(coalesce(NazevObjct, ''), 255),
                nullif(OtecObjct, 0), coalesce(IdOwnUsr, Dej_Id_Uziv()), IdOwnGrp,
                trida.PRAVA_GRP_SMTRI, trida.PRAVA_OTH_SMTRI, Dej_Id_Uziv(),
                CASE WHEN coalesce(OtecObjct, 0) > 0 THEN
                    coalesce((SELECT max(PORADI_OBJCT) FROM TOBJCT WHERE OTEC_OBJCT = OtecObjct), 0) + 1 ELSE 0 END);
    FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(KodTridy) d ORDER BY d.Uroven LOOP
        EXECUTE format('INSERT INTO %I (%I) VALUES ($1)', tabulka, 'id_' || substr(tabulka, 2, 5)) USING id;
    END LOOP;
    RETURN id;
END $$;

CREATE PROCEDURE Delete_Objct(IdObjct bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjct));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjct, 'D') THEN
        PERFORM Odmitni(format('Nemáte právo smazat objekt %s.', IdObjct));
    END IF;
    -- Level rows, relations, texts and words go with it (ON DELETE CASCADE).
    DELETE FROM TOBJCT WHERE ID_OBJCT = IdObjct;
END $$;

-- The two checks below are PL/pgSQL, as every routine that other routines
-- and policies call once a statement: an SQL function with a SET clause is
-- never inlined, so the server parses and plans its body at each call
-- (some 0.1 ms), where PL/pgSQL keeps its plans for the session.

-- A relation is seen by who may read both its objects (its read policy).
CREATE FUNCTION Vidi_Vazbu(IdA bigint, IdB bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Pravo_Objct_Uziv(IdA, 'R') AND Pravo_Objct_Uziv(IdB, 'R');
END $$;

-- A relation may be made by whoever may read both objects and write one.
CREATE FUNCTION Smi_Menit_Vazbu(IdA bigint, IdB bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Pravo_Objct_Uziv(IdA, 'R') AND Pravo_Objct_Uziv(IdB, 'R')
       AND (Pravo_Objct_Uziv(IdA, 'W') OR Pravo_Objct_Uziv(IdB, 'W'));
END $$;

CREATE PROCEDURE Create_Vazba(IdA bigint, IdB bigint, IdTypVazby integer, INOUT IdVazby bigint DEFAULT NULL,
    CountStage integer DEFAULT NULL, IdStage bigint DEFAULT NULL, DtActualStart timestamp DEFAULT NULL,
    DtLimitEnd timestamp DEFAULT NULL, DtActualEnd timestamp DEFAULT NULL, TextVazby text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    typ record;
    trida_a text;
    trida_b text;
BEGIN
    SELECT * INTO typ FROM TROLES WHERE ID_ROLES = IdTypVazby;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Typ vazby %s neexistuje.', IdTypVazby));
    END IF;
    SELECT TRIDA_OBJCT INTO trida_a FROM TOBJCT WHERE ID_OBJCT = IdA AND Pravo_Objct_Uziv(IdA, 'R');
    SELECT TRIDA_OBJCT INTO trida_b FROM TOBJCT WHERE ID_OBJCT = IdB AND Pravo_Objct_Uziv(IdB, 'R');
    IF trida_a IS NULL OR trida_b IS NULL THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', CASE WHEN trida_a IS NULL THEN IdA ELSE IdB END));
    END IF;
    IF NOT (starts_with(trida_a, typ.TRIDA_A_ROLES) AND starts_with(trida_b, typ.TRIDA_B_ROLES)) THEN
        PERFORM Odmitni(format('Vazba typu %s nemůže spojit objekty tříd "%s" a "%s".', IdTypVazby, trida_a, trida_b));
    END IF;
    -- Both are read above: what is left of Smi_Menit_Vazbu is writing one.
    IF NOT (Pravo_Objct_Uziv(IdA, 'W') OR Pravo_Objct_Uziv(IdB, 'W')) THEN
        PERFORM Odmitni(format('Nemáte právo vytvořit vazbu mezi objekty %s a %s.', IdA, IdB));
    END IF;
    IdVazby := DEJ_CIS_ID();
    -- The author owns the relation until the client hands it on.
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, DT_ACTUAL_START_VAZBY, DT_LIMIT_END_VAZBY,
                        DT_ACTUAL_END_VAZBY, POZNAMKA_VAZBY)
        VALUES (IdVazby, IdTypVazby, IdA, IdB, trida_a, trida_b, Dej_Id_Uziv(), Dej_Id_Uziv(), DtActualStart,
                DtLimitEnd, DtActualEnd, TextVazby);
END $$;

-- Relations of a system type go only with MazeSystem (the system's own
-- deletions), except the few types users keep by hand: mail in mailboxes,
-- notices and the entries of task lists.
CREATE PROCEDURE Delete_Vazba(IdVazby bigint, MazeSystem boolean DEFAULT false)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby;
    IF NOT FOUND OR NOT Vidi_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        PERFORM Odmitni(format('Vazba %s neexistuje.', IdVazby));
    END IF;
    IF NOT coalesce(MazeSystem, false) AND v.ID_ROLES_VAZBY NOT IN (4, 5, 171, 172)
       AND EXISTS (SELECT 1 FROM TROLES WHERE ID_ROLES = v.ID_ROLES_VAZBY AND SYSTEM_ROLES) THEN
        PERFORM Odmitni(format('Systémovou vazbu %s nelze smazat.', IdVazby));
    END IF;
    IF NOT Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        PERFORM Odmitni(format('Nemáte právo zrušit vazbu %s.', IdVazby));
    END IF;
    DELETE FROM TVAZBY WHERE ID_VAZBY = IdVazby;
END $$;

-- The logged-in user's right to a relation: reading ("R") by the relation's
-- read rule, editing ("W") by its change rule, deleting ("D") as editing,
-- except system relations that only the system deletes (MazeSystem). IdUziv
-- is kept for the callers' argument list; rights are always the caller's.
CREATE FUNCTION Pravo_Vazba(IdVazby bigint, Typ text, IdUziv text DEFAULT NULL, MazeSystem boolean DEFAULT false)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby;
    IF NOT FOUND OR NOT Vidi_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        RETURN false;
    END IF;
    CASE upper(Typ)
    WHEN 'R' THEN
        RETURN true;
    WHEN 'W' THEN
        RETURN Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY);
    WHEN 'D' THEN
        RETURN Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY)
            AND (coalesce(MazeSystem, false) OR v.ID_ROLES_VAZBY IN (4, 5, 171, 172)
                 OR NOT EXISTS (SELECT 1 FROM TROLES WHERE ID_ROLES = v.ID_ROLES_VAZBY AND SYSTEM_ROLES));
    ELSE
        RETURN false;
    END CASE;
END $$;

-- Moves a relation from its old other side to a new one: the side that is
-- not IdObjct becomes IdNovy. The user must be allowed to change the
-- relation and to relate the object with the new side; system relations
-- stay where the system put them, except notices.
CREATE PROCEDURE Move_Vazba(IdVazby bigint, IdObjct bigint, IdNovy bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
    typ record;
    trida text;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby;
    IF NOT FOUND OR NOT Vidi_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        PERFORM Odmitni(format('Vazba %s neexistuje.', IdVazby));
    END IF;
    IF IdObjct IS DISTINCT FROM v.ID_A_VAZBY AND IdObjct IS DISTINCT FROM v.ID_B_VAZBY THEN
        PERFORM Odmitni(format('Objekt %s není stranou vazby %s.', IdObjct, IdVazby));
    END IF;
    SELECT * INTO typ FROM TROLES WHERE ID_ROLES = v.ID_ROLES_VAZBY;
    IF coalesce(typ.SYSTEM_ROLES, false) AND v.ID_ROLES_VAZBY <> 171 THEN
        PERFORM Odmitni(format('Systémovou vazbu %s nelze přesunout.', IdVazby));
    END IF;
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdNovy AND Pravo_Objct_Uziv(IdNovy, 'R');
    IF trida IS NULL THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdNovy));
    END IF;
    IF NOT Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) OR NOT Smi_Menit_Vazbu(IdObjct, IdNovy) THEN
        PERFORM Odmitni(format('Nemáte právo přesunout vazbu %s.', IdVazby));
    END IF;
    IF v.ID_A_VAZBY = IdObjct THEN
        IF NOT starts_with(trida, typ.TRIDA_B_ROLES) THEN
            PERFORM Odmitni(format('Vazba typu %s nemůže vést k objektu třídy "%s".', v.ID_ROLES_VAZBY, trida));
        END IF;
        UPDATE TVAZBY SET ID_B_VAZBY = IdNovy, TRIDA_B_VAZBY = trida WHERE ID_VAZBY = IdVazby;
    ELSE
        IF NOT starts_with(trida, typ.TRIDA_A_ROLES) THEN
            PERFORM Odmitni(format('Vazba typu %s nemůže vést k objektu třídy "%s".', v.ID_ROLES_VAZBY, trida));
        END IF;
        UPDATE TVAZBY SET ID_A_VAZBY = IdNovy, TRIDA_A_VAZBY = trida WHERE ID_VAZBY = IdVazby;
    END IF;
END $$;

-- Log events are numbered apart from objects: the clients keep the number
-- as a 32-bit integer.
CREATE SEQUENCE SEQ_ID_OBJES AS integer START WITH 1;

CREATE FUNCTION OBJCT_LOG_EVENT(IdObjct bigint, Type text, SubSys text DEFAULT NULL, ExCode text DEFAULT NULL,
    Message text DEFAULT NULL, Resp integer DEFAULT NULL, Routine text DEFAULT NULL, Value text DEFAULT NULL,
    ClassName text DEFAULT NULL, CompName text DEFAULT NULL, Zacatek timestamp DEFAULT NULL)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id integer := nextval('seq_id_objes');
BEGIN
    IF Type IS NULL OR Type = '' THEN
        RAISE EXCEPTION 'Druh záznamu protokolu musí být vyplněn.' USING ERRCODE = '22023';
    END IF;
    -- A value change keeps the moment of editing as its end: its start
    -- (from when the value holds) may be moved back later. The start given
    -- moves it back only (least() passes over a null).
    INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, RESP_OBJES,
                        ROUTINE_OBJES, VALUE_OBJES, CLASSNAME_OBJES, COMPNAME_OBJES, ID_UZIVA_OBJES, DAT_OBJES,
                        DT_END_OBJES)
        VALUES (id, nullif(IdObjct, 0), left(Type, 1), left(SubSys, 10), left(ExCode, 20), Message, Resp,
                left(Routine, 255), left(Value, 255), left(ClassName, 64), left(CompName, 64), Dej_Id_Uziv(),
                least(localtimestamp(3), Zacatek), CASE WHEN left(Type, 1) = 'V' THEN localtimestamp(3) END);
    RETURN id;
END $$;

-- The end of a logged event (a viewer no longer shows the object); only the
-- login's own events, the log being written by the server alone.
CREATE PROCEDURE Objct_Log_End(IdObjes bigint)
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    UPDATE TOBJES SET DT_END_OBJES = localtimestamp(3) WHERE ID_OBJES = IdObjes AND LOGIN_OBJES = session_user
$$;

-- A viewer's open of a new object, logged in one call with its start moved
-- back to when the user began to create the object (only to an earlier
-- time). Gives the event.
CREATE FUNCTION Objct_Log_Open_Since(IdObjct bigint, Routine text, Zacatek timestamp) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN OBJCT_LOG_EVENT(IdObjct, 'D', 'VIW', 'OPEN', NULL, 1, Routine, Zacatek => Zacatek);
END $$;

-- A changed value of one save, under a log event of the same login.
CREATE PROCEDURE Objct_Log_Value(IdObjct bigint, IdObjes integer, FieldName text, OldValue text, NewValue text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJES = IdObjes AND LOGIN_OBJES = session_user) THEN
        PERFORM Odmitni(format('Záznam protokolu %s neexistuje nebo nepatří přihlášenému uživateli.', IdObjes));
    END IF;
    IF nullif(IdObjct, 0) IS NOT NULL AND NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Nemáte právo číst objekt %s, jeho změny do protokolu nezapíšete.', IdObjct));
    END IF;
    INSERT INTO TOBJVL (ID_OBJVL, ID_OBJES_OBJVL, ID_OBJCT_OBJVL, FIELD_OBJVL, OLD_OBJVL, NEW_OBJVL)
        VALUES (nextval('seq_id_radek'), IdObjes, IdObjct, left(FieldName, 64), OldValue, NewValue);
END $$;

-- The short name of a logged event, as the history lists show it (at most
-- 31 characters): its kind and what it was about.
CREATE FUNCTION Get_MsgShort_Objes(Typ text, SubSys text, ExCode text, Message text, Value text, Routine text,
    IdObjct bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT left(CASE upper(coalesce(Typ, ''))
        WHEN 'E' THEN concat_ws(': ', 'Výjimka ' || coalesce(SubSys, ''), nullif(split_part(Message, E'\n', 1), ''))
        WHEN 'D' THEN CASE
            WHEN SubSys = 'VIW' AND ExCode = 'OPEN' THEN 'Otevření prohlížeče'
            WHEN SubSys = 'VIW' AND ExCode = 'PRINT' THEN 'Tisk standardní sestavy'
            WHEN SubSys = 'VIW' THEN concat_ws(' ', 'Prohlížeč', ExCode)
            ELSE concat_ws(': ', 'Dialog', nullif(coalesce(nullif(split_part(Message, E'\n', 1), ''), Routine), ''))
            END
        WHEN 'V' THEN CASE
            WHEN SubSys = 'PVL' THEN concat_ws(' ', 'Procesní vlastnost',
                CASE WHEN starts_with(coalesce(Routine, ''), 'PAN_') THEN substr(Routine, 5) ELSE Routine END)
            ELSE 'Změna hodnot'
            END
        WHEN 'A' THEN CASE
            WHEN SubSys = 'AVR' THEN 'Odezva na avízo'
            ELSE concat_ws(' ', 'Avízo', ExCode)
            END
        ELSE coalesce(split_part(Message, E'\n', 1), '')
        END, 31)
$$;

-- The comment of a logged viewer opening: by the user who opened the
-- viewer, or the top administrator.
CREATE PROCEDURE Objct_Log_Komentar(IdObjes bigint, Komentar text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TOBJES SET MESSAGE_OBJES = Komentar
    WHERE ID_OBJES = IdObjes AND TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'VIW'
      AND (LOGIN_OBJES = session_user OR Je_Top_Admin());
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Komentář události %s nemůžete změnit.', IdObjes));
    END IF;
END $$;

-- From when a logged value change of a person or an organisation holds:
-- never after it was edited, and only by whoever may change the object.
CREATE PROCEDURE Objct_Log_Platnost(IdObjes bigint, Zacatek timestamp)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    r record;
BEGIN
    SELECT e.ID_OBJCT_OBJES, coalesce(e.DT_END_OBJES, e.DAT_OBJES) AS editovano, o.TRIDA_OBJCT INTO r
    FROM TOBJES e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_OBJCT_OBJES
    WHERE e.ID_OBJES = IdObjes AND e.TYPE_OBJES = 'V' AND e.SUBSYS_OBJES = 'VAL';
    IF NOT FOUND OR NOT (r.TRIDA_OBJCT = 'OBSUOR' OR starts_with(r.TRIDA_OBJCT, 'OBSUOS'))
       OR NOT Pravo_Objct_Uziv(r.ID_OBJCT_OBJES, 'W') THEN
        PERFORM Odmitni(format('Začátek platnosti změny %s nemůžete změnit.', IdObjes));
    END IF;
    IF Zacatek IS NULL OR Zacatek > r.editovano THEN
        PERFORM Odmitni('Změna nemůže platit až po svém zadání.');
    END IF;
    UPDATE TOBJES SET DAT_OBJES = Zacatek WHERE ID_OBJES = IdObjes;
END $$;

-- Words of a text: lower case, letters and digits, two characters or more.
CREATE FUNCTION Dej_Slova(Txt text) RETURNS SETOF text
LANGUAGE sql IMMUTABLE AS $$
    SELECT DISTINCT left(w, 60) FROM regexp_split_to_table(lower(coalesce(Txt, '')), '[^[:alnum:]]+') w
    WHERE char_length(w) >= 2
$$;

CREATE FUNCTION Obnov_Slova(IdObjct bigint) RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    DELETE FROM TWORDS WHERE ID_WORDS = IdObjct;
    INSERT INTO TWORDS (ID_WORDS, TEXT_WORDS, TRIDA_WORDS)
        SELECT o.ID_OBJCT, w, o.TRIDA_OBJCT
        FROM TOBJCT o, Dej_Slova(concat_ws(' ', o.NAZEV_OBJCT, o.NAZEV_EXT_OBJCT, o.CISLO_OBJCT, o.TEXT_OBJCT)) w
        WHERE o.ID_OBJCT = IdObjct
        ON CONFLICT DO NOTHING;
$$;

-- A word taken out of an object's index by whoever may write the object;
-- the next change of its name, number or text indexes them anew.
CREATE PROCEDURE Smaz_Slovo_Objektu(IdObjct bigint, Slovo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    DELETE FROM TWORDS WHERE ID_WORDS = IdObjct AND TEXT_WORDS = Slovo;
END $$;

-- Whether the object's content (name, number, text) holds the pattern,
-- ignoring case; only for objects the user may read. The first argument
-- (where to search) is accepted for the callers and not used.
CREATE FUNCTION Fulltext(Kde text, IdObjct bigint, Vzorek text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce(Vzorek, '') <> '' AND Pravo_Objct_Uziv(IdObjct, 'R') AND EXISTS (
        SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct
          AND strpos(lower(concat_ws(' ', NAZEV_OBJCT, NAZEV_EXT_OBJCT, CISLO_OBJCT, TEXT_OBJCT)), lower(Vzorek)) > 0)
$$;

-- The server's name of a session-private table.
CREATE FUNCTION Dej_Jmeno_TMP_Table(Jmeno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT 'KTMP_' || _lumra_sys.client_number() || '_' || Jmeno
$$;

-- A user of the branch for an existing login: a person object with its
-- user row, in the given groups (IDs separated by commas). Administrators
-- of users only.
CREATE FUNCTION Create_Uzivatel(Login text, Nazev text, Skupiny text DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint;
BEGIN
    IF NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Uživatele smí zakládat jen administrátor uživatelů.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = lower(Login) AND rolcanlogin) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" na serveru neexistuje.', Login));
    END IF;
    id := CREATE_OBJCT('OBSUOSUZ', Nazev);
    UPDATE TOBJCT SET ID_OWNUSR_OBJCT = id, PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = id;
    UPDATE TUZIVA SET WBLOGNM_UZIVA = lower(Login) WHERE ID_UZIVA = id;
    INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR)
        SELECT nextval('seq_id_radek'), id, g::bigint
        FROM unnest(string_to_array(nullif(Skupiny, ''), ',')) g;
    RETURN id;
END $$;

-- The language of an object's texts (a code of TLANGS, or none) and its
-- stored size in kB, set by whoever may write the object; anybody else is
-- refused rather than left with an update that changed nothing.
CREATE PROCEDURE Nastav_Jazyk_Objektu(IdObjct bigint, Jazyk text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    IF nullif(Jazyk, '') IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TLANGS WHERE LANG_LANGS = Jazyk) THEN
        PERFORM Odmitni(format('Jazyk "%s" není v číselníku jazyků.', Jazyk));
    END IF;
    UPDATE TOBJCT SET LANG_LANGS_OBJCT = nullif(Jazyk, '') WHERE ID_OBJCT = IdObjct;
END $$;

CREATE PROCEDURE Nastav_Velikost_Objektu(IdObjct bigint, Velikost bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    UPDATE TOBJCT SET SIZE_OBJCT = Velikost WHERE ID_OBJCT = IdObjct;
END $$;

-- The developers' own procedure over the objects of the basket; what it
-- does is theirs to write on a development branch. As shipped it names the
-- object it was given. Only developers run it.
CREATE PROCEDURE U_Temp_Proc_Develop(IdObjct bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Je_Vyvojar() THEN
        PERFORM Odmitni('Proceduru U_Temp_Proc_Develop smí spouštět jen vývojář.');
    END IF;
    RAISE NOTICE 'U_Temp_Proc_Develop: %', IdObjct;
END $$;


-- 178_deleted_objects.sql
-- What the system still knows of a deleted object: its header at the
-- moment it was deleted, who deleted it and when, so that an id searched
-- later can be told apart from one that never existed. Written by the
-- server's trigger only (no login may insert: no policy allows it); every
-- login reads it.
CREATE TABLE TOBJDE (
    ID_OBJCT_OBJDE bigint PRIMARY KEY,
    NAZEV_OBJDE varchar(255) NOT NULL DEFAULT '',
    CISLO_OBJDE varchar(40),
    TRIDA_OBJDE varchar(16) NOT NULL,
    DAT_VZNIK_OBJDE date,
    DAT_DEL_OBJDE timestamp NOT NULL DEFAULT localtimestamp(0),
    ID_DELETER_OBJDE bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
ALTER TABLE TOBJDE ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJDE FOR SELECT USING (true);

CREATE FUNCTION Trg_Objct_Smazan() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO TOBJDE (ID_OBJCT_OBJDE, NAZEV_OBJDE, CISLO_OBJDE, TRIDA_OBJDE, DAT_VZNIK_OBJDE, DAT_DEL_OBJDE,
                        ID_DELETER_OBJDE)
    VALUES (OLD.ID_OBJCT, OLD.NAZEV_OBJCT, OLD.CISLO_OBJCT, OLD.TRIDA_OBJCT,
            coalesce(OLD.DAT_VZNIK_OBJCT, OLD.DAT_CREATE_OBJCT::date), localtimestamp(0), Dej_Id_Uziv())
    ON CONFLICT (ID_OBJCT_OBJDE) DO UPDATE SET NAZEV_OBJDE = EXCLUDED.NAZEV_OBJDE, CISLO_OBJDE = EXCLUDED.CISLO_OBJDE,
        TRIDA_OBJDE = EXCLUDED.TRIDA_OBJDE, DAT_VZNIK_OBJDE = EXCLUDED.DAT_VZNIK_OBJDE,
        DAT_DEL_OBJDE = EXCLUDED.DAT_DEL_OBJDE, ID_DELETER_OBJDE = EXCLUDED.ID_DELETER_OBJDE;
    RETURN OLD;
END $$;
CREATE TRIGGER TRG_OBJCT_SMAZAN AFTER DELETE ON TOBJCT FOR EACH ROW EXECUTE FUNCTION Trg_Objct_Smazan();


-- 180_events.sql
-- Server events and upkeep on changes of objects and relations. Events go
-- out at commit (NOTIFY), once per distinct text in a transaction.
--   @UK_INS_OBJCT, @UK_UPD_OBJCT, @UK_DEL_OBJCT: class code:object ID:user ID
--   @UK_INS_VAZBA, @UK_UPD_VAZBA, @UK_DEL_VAZBA: relation ID:relation type:ID of
--     side A:ID of side B
--   @UK_AVIZO (a relation to a user made or removed): user ID:I or D:relation
--     type:ID of side A:class code of side A

CREATE FUNCTION Text_Udalosti_Objct(Trida text, IdObjct bigint) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Trida || ':' || IdObjct || ':' || coalesce(Dej_Id_Uziv()::text, '')
$$;

-- The guards below run with the rights of the statement (no SECURITY
-- DEFINER): a change made by a routine of the branch (current_user is the
-- branch's owner, who owns the table) was checked by that routine; every
-- other statement is checked here, also one a user runs under another role
-- of his (SET ROLE), where current_user is no longer the login.
CREATE FUNCTION Bezi_Za_Vlastnika_Vetve(Tabulka oid) RETURNS boolean
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT c.relowner = (SELECT r.oid FROM pg_catalog.pg_roles r WHERE r.rolname = current_user)
                     FROM pg_catalog.pg_class c WHERE c.oid = Tabulka), false)
$$;

CREATE FUNCTION Trg_Objct_Pred() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    -- Owner, owner group and the rights strings are the owner's (or a top
    -- administrator's) to change: a group member who may write must not
    -- make the object his own.
    IF NOT Bezi_Za_Vlastnika_Vetve(TG_RELID)
       AND (NEW.ID_OWNUSR_OBJCT, NEW.ID_OWNGRP_OBJCT, NEW.PRAVA_OWN_OBJCT, NEW.PRAVA_GRP_OBJCT, NEW.PRAVA_OTH_OBJCT)
            IS DISTINCT FROM
           (OLD.ID_OWNUSR_OBJCT, OLD.ID_OWNGRP_OBJCT, OLD.PRAVA_OWN_OBJCT, OLD.PRAVA_GRP_OBJCT, OLD.PRAVA_OTH_OBJCT)
       AND NOT (Je_Top_Admin() OR coalesce(OLD.ID_OWNUSR_OBJCT = Dej_Id_Uziv(), false)) THEN
        PERFORM Odmitni(format('Vlastníka a práva objektu %s smí měnit jen jeho vlastník.', OLD.ID_OBJCT));
    END IF;
    -- Which template an object came from is the top administrator's to
    -- change; objects are made from templates by the branch's routines.
    IF NOT Bezi_Za_Vlastnika_Vetve(TG_RELID) AND NEW.ID_SABLO_OBJCT IS DISTINCT FROM OLD.ID_SABLO_OBJCT
       AND NOT Je_Top_Admin() THEN
        PERFORM Odmitni(format('Šablonu objektu %s smí změnit jen TOP administrátor.', OLD.ID_OBJCT));
    END IF;
    NEW.DAT_MODIF_OBJCT := localtimestamp(0);
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_OBJCT_PRED BEFORE UPDATE ON TOBJCT FOR EACH ROW EXECUTE FUNCTION Trg_Objct_Pred();

CREATE FUNCTION Trg_Objct_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP = 'DELETE' THEN
        PERFORM _lumra_sys.invoke_event('@UK_DEL_OBJCT', Text_Udalosti_Objct(OLD.TRIDA_OBJCT, OLD.ID_OBJCT));
        RETURN OLD;
    END IF;
    IF TG_OP = 'INSERT' OR (NEW.NAZEV_OBJCT, NEW.NAZEV_EXT_OBJCT, NEW.CISLO_OBJCT, NEW.TEXT_OBJCT, NEW.TRIDA_OBJCT)
            IS DISTINCT FROM (OLD.NAZEV_OBJCT, OLD.NAZEV_EXT_OBJCT, OLD.CISLO_OBJCT, OLD.TEXT_OBJCT, OLD.TRIDA_OBJCT) THEN
        PERFORM Obnov_Slova(NEW.ID_OBJCT);
    END IF;
    PERFORM _lumra_sys.invoke_event(CASE TG_OP WHEN 'INSERT' THEN '@UK_INS_OBJCT' ELSE '@UK_UPD_OBJCT' END,
        Text_Udalosti_Objct(NEW.TRIDA_OBJCT, NEW.ID_OBJCT));
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_OBJCT_PO AFTER INSERT OR UPDATE OR DELETE ON TOBJCT FOR EACH ROW EXECUTE FUNCTION Trg_Objct_Po();

-- A change of a level row is a change of its object (its rows come with
-- the object and need no event of their own). The first argument
-- names the table's ID column.
CREATE FUNCTION Trg_Uroven_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint := (to_jsonb(NEW) ->> TG_ARGV[0])::bigint;
BEGIN
    PERFORM _lumra_sys.invoke_event('@UK_UPD_OBJCT', Text_Udalosti_Objct(TRIDA_OBJCT, ID_OBJCT))
        FROM TOBJCT WHERE ID_OBJCT = id;
    RETURN NEW;
END $$;

CREATE FUNCTION Trg_Vazby_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v TVAZBY := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
BEGIN
    PERFORM _lumra_sys.invoke_event(
        CASE TG_OP WHEN 'DELETE' THEN '@UK_DEL_VAZBA' WHEN 'UPDATE' THEN '@UK_UPD_VAZBA' ELSE '@UK_INS_VAZBA' END,
        concat_ws(':', v.ID_VAZBY, v.ID_ROLES_VAZBY, v.ID_A_VAZBY, v.ID_B_VAZBY));
    -- A notice comes and goes with its relation, not with a change of it.
    IF TG_OP <> 'UPDATE' AND EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = v.ID_B_VAZBY) THEN
        PERFORM _lumra_sys.invoke_event('@UK_AVIZO', concat_ws(':', v.ID_B_VAZBY,
            CASE TG_OP WHEN 'DELETE' THEN 'D' ELSE 'I' END, v.ID_ROLES_VAZBY, v.ID_A_VAZBY, v.TRIDA_A_VAZBY));
    END IF;
    RETURN v;
END $$;
CREATE TRIGGER TRG_VAZBY_PO AFTER INSERT OR UPDATE OR DELETE ON TVAZBY FOR EACH ROW EXECUTE FUNCTION Trg_Vazby_Po();

-- Users: the administrator columns, the login and the home group are set
-- by administrators of users only, and only a top administrator makes top
-- administrators and developers.
CREATE FUNCTION Trg_Uziva_Pred() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF Bezi_Za_Vlastnika_Vetve(TG_RELID) THEN
        RETURN NEW;
    END IF;
    IF (NEW.TOP_ADMIN_UZIVA, NEW.VYVOJAR_UZIVA) IS DISTINCT FROM (OLD.TOP_ADMIN_UZIVA, OLD.VYVOJAR_UZIVA)
            AND NOT Je_Top_Admin() THEN
        PERFORM Odmitni('Vrcholového administrátora a vývojáře smí určit jen vrcholový administrátor.');
    END IF;
    IF (NEW.WBLOGNM_UZIVA, NEW.HOME_GRP_UZIVA, NEW.TOP_MANAGER_UZIVA, NEW.SABL_ADMIN_UZIVA, NEW.PRINT_ADMIN_UZIVA,
        NEW.MAIL_ADMIN_UZIVA, NEW.GRPUSR_ADMIN_UZIVA, NEW.ACCOUNT_ADMIN_UZIVA, NEW.INTERNI_UZIVA,
        NEW.LIMIT_EMAIL_SEND_UZIVA, NEW.LIMIT_POVOL_PLAT_UZIVA)
            IS DISTINCT FROM
       (OLD.WBLOGNM_UZIVA, OLD.HOME_GRP_UZIVA, OLD.TOP_MANAGER_UZIVA, OLD.SABL_ADMIN_UZIVA, OLD.PRINT_ADMIN_UZIVA,
        OLD.MAIL_ADMIN_UZIVA, OLD.GRPUSR_ADMIN_UZIVA, OLD.ACCOUNT_ADMIN_UZIVA, OLD.INTERNI_UZIVA,
        OLD.LIMIT_EMAIL_SEND_UZIVA, OLD.LIMIT_POVOL_PLAT_UZIVA)
            AND NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Oprávnění a přihlašovací jméno uživatele smí měnit jen administrátor uživatelů.');
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_UZIVA_PRED BEFORE UPDATE ON TUZIVA FOR EACH ROW EXECUTE FUNCTION Trg_Uziva_Pred();


-- 190_security.sql
-- Who may do what with the tables of the branch, whatever program the user
-- connects with. Every login (role Everybody) may use the branch (granted in
-- 990_grants.sql, after every table exists); rows are filtered by the rights
-- functions (row-level security). The branch's owner, which runs the
-- routines, is not bound by the policies. The helpers below stay for the
-- files that declare further tables.

-- Reading rights as the planner can see them: the read policy of the
-- objects says the same as Pravo_Objct_Uziv(ID, 'R') as an expression over
-- the row, where what depends on the user only is computed once per
-- statement (a function would be paid for every row a list skips). A table
-- that holds an object's ID is readable where that object is. Writing and
-- deleting keep the function.

-- The subjects (the user, its home group and groups) of the logged-in user.
CREATE FUNCTION Dej_Subjekty_Prihlaseneho() RETURNS bigint[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (SELECT coalesce(array_agg(s), '{}') FROM Dej_Subjekty_Uziv(Dej_Id_Uziv()) s);
END $$;

-- Run first by a new connection of a login that the client makes in the
-- background (its cursors' reader): the new server process compiles the
-- rights routines and reads their tables' catalogue entries there, not in
-- the first list the user waits for. It reads nothing it returns and
-- changes nothing.
CREATE FUNCTION Priprav_Spojeni() RETURNS void
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Je_Top_Admin(), Dej_Id_Uziv(), Dej_Nepristupne_Tridy(), Dej_Subjekty_Prihlaseneho();
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = 0;
END $$;

ALTER TABLE TOBJCT ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJCT FOR SELECT USING (
    (SELECT Je_Top_Admin())
    OR ((SELECT Dej_Id_Uziv()) IS NOT NULL
        AND NOT (TRIDA_OBJCT::text = ANY ((SELECT Dej_Nepristupne_Tridy())::text[]))
        AND strpos(CASE WHEN ID_OWNUSR_OBJCT = (SELECT Dej_Id_Uziv()) THEN PRAVA_OWN_OBJCT
                        WHEN ID_OWNGRP_OBJCT = ANY ((SELECT Dej_Subjekty_Prihlaseneho())::bigint[]) THEN PRAVA_GRP_OBJCT
                        ELSE PRAVA_OTH_OBJCT END, 'R') > 0));
CREATE POLICY zmen ON TOBJCT FOR UPDATE USING (Pravo_Objct_Uziv(ID_OBJCT, 'W'))
    WITH CHECK (Pravo_Objct_Uziv(ID_OBJCT, 'W'));
CREATE POLICY smaz ON TOBJCT FOR DELETE USING (Pravo_Objct_Uziv(ID_OBJCT, 'D'));
-- Inserting an object: objects of a class the user may create, placed where
-- he may place them.
CREATE POLICY vloz ON TOBJCT FOR INSERT WITH CHECK (
    Pravo_Uziv_Insert(TRIDA_OBJCT) AND Smi_Vlozit_Do(OTEC_OBJCT, TRIDA_OBJCT));

-- The level tables of objects and the tables that belong to one object:
-- each row is as readable, changeable and deletable as its object. The
-- column names the object.
CREATE FUNCTION Chran_Objektovou_Tabulku(Tabulka text, Sloupec text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', Tabulka);
    EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = %I))',
                   Tabulka, Sloupec);
    EXECUTE format('CREATE POLICY zmen ON %I FOR UPDATE USING (Pravo_Objct_Uziv(%I, ''W'')) '
                   'WITH CHECK (Pravo_Objct_Uziv(%I, ''W''))', Tabulka, Sloupec, Sloupec);
    EXECUTE format('CREATE POLICY smaz ON %I FOR DELETE USING (Pravo_Objct_Uziv(%I, ''D''))', Tabulka, Sloupec);
    EXECUTE format('CREATE POLICY vloz ON %I FOR INSERT WITH CHECK (Pravo_Objct_Uziv(%I, ''W''))', Tabulka, Sloupec);
    EXECUTE format('CREATE TRIGGER TRG_UROVEN_PO AFTER UPDATE ON %I FOR EACH ROW '
                   'EXECUTE FUNCTION Trg_Uroven_Po(%L)', Tabulka, Sloupec);
END $$;

-- Tables that everybody reads and only the given administrators change.
CREATE FUNCTION Chran_Spravcovskou_Tabulku(Tabulka text, Podminka text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', Tabulka);
    EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (true)', Tabulka);
    EXECUTE format('CREATE POLICY spravuj ON %I FOR ALL USING (%s) WITH CHECK (%s)', Tabulka, Podminka, Podminka);
END $$;

-- Rows that belong to a relation: there for whoever sees the relation,
-- made, changed and removed by whoever may change it. The column names the
-- relation.
CREATE FUNCTION Chran_Vazebni_Tabulku(Tabulka text, Sloupec text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    smi text := format('EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = %I AND Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY))',
                       Sloupec);
BEGIN
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', Tabulka);
    EXECUTE format('CREATE POLICY vazba ON %I FOR SELECT USING (EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = %I))',
        Tabulka, Sloupec);
    EXECUTE format('CREATE POLICY vloz ON %I FOR INSERT WITH CHECK (%s)', Tabulka, smi);
    EXECUTE format('CREATE POLICY zmen ON %I FOR UPDATE USING (%s) WITH CHECK (%s)', Tabulka, smi, smi);
    EXECUTE format('CREATE POLICY smaz ON %I FOR DELETE USING (%s)', Tabulka, smi);
END $$;

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tsubjc', 'id_subjc'), ('torgan', 'id_organ'), ('tosoby', 'id_osoby'), ('tdokla', 'id_dokla'),
    ('tdokov', 'id_dokla_dokov'), ('tprodu', 'id_produ'), ('tslozk', 'id_slozk'), ('tslvyh', 'id_slvyh'), ('tslpro', 'id_slpro'),
    ('tcloby', 'id_objct_cloby'), ('tzames', 'id_zames')) AS x(t, c);

-- Relations: seen when both objects are, made and removed by whoever may
-- read both and write one; their extensions follow their relation. The
-- writing policies leave reading alone: a policy FOR ALL would call the
-- function for every row a user reads, beside the expression of reading.
ALTER TABLE TVAZBY ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TVAZBY FOR SELECT USING (
    EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_A_VAZBY) AND EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_B_VAZBY));
CREATE POLICY vloz ON TVAZBY FOR INSERT WITH CHECK (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY));
CREATE POLICY zmen ON TVAZBY FOR UPDATE USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY))
    WITH CHECK (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY));
CREATE POLICY smaz ON TVAZBY FOR DELETE USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY));
SELECT Chran_Vazebni_Tabulku(t, c) FROM (VALUES ('tvadlu', 'id_vadlu'), ('tvvadr', 'id_vazby_vvadr')) AS x(t, c);

-- Words and the log are written by the server only (990_grants.sql); a
-- user sees the words of the objects he may read and the log of those
-- objects and his own. Whether he is a top administrator is asked once a
-- statement, not for every row of another login.
ALTER TABLE TWORDS ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TWORDS FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_WORDS));
ALTER TABLE TOBJES ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJES FOR SELECT USING (LOGIN_OBJES = session_user OR (SELECT Je_Top_Admin())
    OR (ID_OBJCT_OBJES IS NOT NULL AND Pravo_Objct_Uziv(ID_OBJCT_OBJES, 'R')));
ALTER TABLE TOBJVL ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJVL FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJES = ID_OBJES_OBJVL));
ALTER TABLE TOBJEA ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJEA FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJES = ID_OBJES_OBJEA));

-- The user table: administrators of users add and remove users; a user
-- edits his own row, where a trigger keeps the administrator columns.
ALTER TABLE TUZIVA ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TUZIVA FOR SELECT USING (true);
CREATE POLICY spravuj ON TUZIVA FOR ALL USING (Je_Admin_Uziv()) WITH CHECK (Je_Admin_Uziv());
CREATE POLICY sam ON TUZIVA FOR UPDATE USING (ID_UZIVA = Dej_Id_Uziv()) WITH CHECK (ID_UZIVA = Dej_Id_Uziv());

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uziv()') FROM (VALUES ('turogr'), ('tprtri'), ('tprcin')) AS x(t);
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin() OR Je_Vyvojar()') FROM (VALUES
    ('tupgra'), ('tupgro'), ('troles'), ('tsmtri'), ('ttrcin'), ('tsmkom'), ('tsment'), ('tsmrei'), ('tsmtfl'), ('tsmfld'), ('tsmcis'), ('tcisob'),
    ('tsmdtt'), ('tsmprc'), ('tsmsou'),
    ('tstaty'), ('tkraje'), ('tokrsy')) AS x(t);

-- Deleting rows. No ordinary login may delete from a table of the branch
-- (990_grants.sql): PostgreSQL would let it lock the table in any mode, and
-- one open transaction holding such a lock stops every login. The rows go
-- through here instead (the kernel's DELETE and a cursor's deleted record,
-- _lumra_sys.delete_rows): as the branch's owner, only those that the
-- table's policies for deleting and for reading let the logged-in user
-- delete, as PostgreSQL would have decided. The policies of the branch
-- check the rights through the rights functions, which answer for the
-- logged-in user whoever runs them; a subquery of a policy reads here as
-- the owner. The server's administrator deletes as his own DELETE would.
CREATE FUNCTION Smaz_Radky(Tabulka regclass, Radky tid[]) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    podminka text := '';
    mazani text;
    cteni text;
    omezeni text;
    n integer;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class WHERE oid = Tabulka AND relkind = 'r' AND relrowsecurity
                   AND relnamespace = current_schema()::regnamespace) THEN
        RAISE EXCEPTION 'Tabulka % nepatří datové větvi.', Tabulka USING ERRCODE = '42501';
    END IF;
    IF NOT Je_Superuser() THEN
        SELECT string_agg('(' || pg_catalog.pg_get_expr(polqual, polrelid) || ')', ' OR ')
                   FILTER (WHERE polpermissive AND polcmd IN ('d', '*')),
               string_agg('(' || pg_catalog.pg_get_expr(polqual, polrelid) || ')', ' OR ')
                   FILTER (WHERE polpermissive AND polcmd IN ('r', '*')),
               string_agg('(' || pg_catalog.pg_get_expr(polqual, polrelid) || ')', ' AND ')
                   FILTER (WHERE NOT polpermissive AND polcmd IN ('d', 'r', '*'))
            INTO mazani, cteni, omezeni
            FROM pg_catalog.pg_policy WHERE polrelid = Tabulka AND polroles = '{0}' AND polqual IS NOT NULL;
        podminka := format(' AND (%s) AND (%s) AND (%s)', coalesce(mazani, 'false'), coalesce(cteni, 'false'),
                           coalesce(omezeni, 'true'));
    END IF;
    EXECUTE format('DELETE FROM %s WHERE ctid = ANY ($1)%s', Tabulka, podminka) USING Radky;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;

REVOKE EXECUTE ON FUNCTION Chran_Objektovou_Tabulku(text, text), Chran_Spravcovskou_Tabulku(text, text),
    Chran_Vazebni_Tabulku(text, text) FROM PUBLIC;


-- 195_model_routines.sql
-- Writing the system model: classes, entities and fields. For the master
-- data files and the developers; top administrators and developers only.
-- Classes are upserted, so that several data files may name one class.

CREATE FUNCTION Smi_Menit_Model() RETURNS void
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        PERFORM Odmitni('Systémový model smí měnit jen vrcholový administrátor nebo vývojář.');
    END IF;
END $$;

-- A model component: an object of the class with its technical name.
CREATE FUNCTION Model_Komponenta(Id bigint, Trida text, Nazev text, NazevTech text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Smi_Menit_Model();
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT)
        VALUES (Id, Trida, Nazev, 'R')
        ON CONFLICT (ID_OBJCT) DO UPDATE SET NAZEV_OBJCT = excluded.NAZEV_OBJCT;
    INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) VALUES (Id, NazevTech)
        ON CONFLICT (ID_SMKOM) DO UPDATE SET NAZEV_TECH_SMKOM = excluded.NAZEV_TECH_SMKOM;
    RETURN Id;
END $$;

-- A class: its fixed ID, code, parent code, name and the table it adds
-- (null when it adds none).
CREATE FUNCTION Model_Trida(Id bigint, Kod text, KodOtce text, Nazev text, Tabulka text, Poradi integer DEFAULT 0)
RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Model_Komponenta(Id, 'OBSMTR', Nazev, Kod);
    INSERT INTO TSMTRI (ID_SMTRI, KOD_TRIDY_SMTRI, KOD_OTEC_SMTRI, TABULKA_SMTRI, PORADI_SMTRI)
        VALUES (Id, Kod, KodOtce, Tabulka, Poradi)
        ON CONFLICT (ID_SMTRI) DO UPDATE SET KOD_TRIDY_SMTRI = excluded.KOD_TRIDY_SMTRI,
            KOD_OTEC_SMTRI = excluded.KOD_OTEC_SMTRI, TABULKA_SMTRI = excluded.TABULKA_SMTRI,
            PORADI_SMTRI = excluded.PORADI_SMTRI;
    RETURN Id;
END $$;

CREATE FUNCTION Dej_Id_Entity(Tabulka text) RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT e.ID_SMENT FROM TSMENT e JOIN TSMKOM k ON k.ID_SMKOM = e.ID_SMENT
    WHERE k.NAZEV_TECH_SMKOM = upper(Tabulka)
$$;

CREATE FUNCTION Model_Entita(Tabulka text, Nazev text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint := Dej_Id_Entity(Tabulka);
BEGIN
    IF id IS NULL THEN
        id := Model_Komponenta(DEJ_CIS_ID(), 'OBSMEN', Nazev, upper(Tabulka));
        INSERT INTO TSMENT (ID_SMENT) VALUES (id);
    ELSE
        PERFORM Model_Komponenta(id, 'OBSMEN', Nazev, upper(Tabulka));
    END IF;
    RETURN id;
END $$;

-- A field (column) of an entity with its Czech label.
CREATE FUNCTION Model_Pole(Tabulka text, Sloupec text, Popis text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    entita bigint := Dej_Id_Entity(Tabulka);
    id bigint;
BEGIN
    IF entita IS NULL THEN
        RAISE EXCEPTION 'Entita % v systémovém modelu není.', Tabulka USING ERRCODE = '22023';
    END IF;
    SELECT f.ID_SMFLD INTO id FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
        WHERE f.ID_SMENT_SMFLD = entita AND k.NAZEV_TECH_SMKOM = upper(Sloupec);
    id := Model_Komponenta(coalesce(id, DEJ_CIS_ID()), 'OBSMFL', Popis, upper(Sloupec));
    INSERT INTO TSMFLD (ID_SMFLD, ID_SMENT_SMFLD, LABEL_SMFLD, TITULEK_SMFLD) VALUES (id, entita, Popis, Popis)
        ON CONFLICT (ID_SMFLD) DO UPDATE SET LABEL_SMFLD = excluded.LABEL_SMFLD, TITULEK_SMFLD = excluded.TITULEK_SMFLD;
    RETURN id;
END $$;


-- 200_glinf_preferences.sql
-- Application variables (TGLINF) and user preferences (TPREDE definitions,
-- TPREUS the users' own values). Sections and names are stored in upper
-- case; Booleans as "TRUE"/"FALSE", and "TRUE" or "ANO" read as true.

CREATE TABLE TGLINF (
    SEKCE_GLINF varchar(31) NOT NULL,
    PROMENNA_GLINF varchar(63) NOT NULL,
    HODNOTA_GLINF varchar(254),
    BLOB_GLINF text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SEKCE_PROMENNA_GLINF PRIMARY KEY (SEKCE_GLINF, PROMENNA_GLINF)
);

CREATE FUNCTION GLINF_GetString(Sekce text, Promenna text, Dflt text DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT HODNOTA_GLINF FROM TGLINF
                     WHERE SEKCE_GLINF = upper(Sekce) AND PROMENNA_GLINF = upper(Promenna)), Dflt)
$$;

-- The firm's own currency (home currency of its books), CZK unless set.
CREATE FUNCTION Vlastni_Mena() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT GLINF_GetString('LUMRAVIA', 'OWN_CURRENCY', 'CZK')
$$;

CREATE FUNCTION GLINF_GetBoolean(Sekce text, Promenna text, Dflt boolean DEFAULT false) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce(upper(btrim(nullif(btrim(GLINF_GetString(Sekce, Promenna)), ''))) IN ('TRUE', 'ANO'), Dflt)
$$;

-- A value that is no whole number reads as the default.
CREATE FUNCTION GLINF_GetInteger(Sekce text, Promenna text, Dflt integer DEFAULT 0) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(Str2Int(GLINF_GetString(Sekce, Promenna)), Dflt)
$$;

CREATE FUNCTION GLINF_GetBlob(Sekce text, Promenna text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT BLOB_GLINF FROM TGLINF WHERE SEKCE_GLINF = upper(Sekce) AND PROMENNA_GLINF = upper(Promenna)
$$;

CREATE PROCEDURE GLINF_SetString(Sekce text, Promenna text, Hodnota text)
LANGUAGE sql AS $$
    INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES (upper(Sekce), upper(Promenna), Hodnota)
    ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = excluded.HODNOTA_GLINF;
$$;

CREATE PROCEDURE GLINF_SetBoolean(Sekce text, Promenna text, Hodnota boolean)
LANGUAGE sql AS $$
    CALL GLINF_SetString(Sekce, Promenna, CASE WHEN Hodnota THEN 'TRUE' WHEN NOT Hodnota THEN 'FALSE' END);
$$;

CREATE PROCEDURE GLINF_SetInteger(Sekce text, Promenna text, Hodnota integer)
LANGUAGE sql AS $$
    CALL GLINF_SetString(Sekce, Promenna, Hodnota::text);
$$;

CREATE PROCEDURE GLINF_SetBlob(Sekce text, Promenna text, Hodnota text)
LANGUAGE sql AS $$
    INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, BLOB_GLINF) VALUES (upper(Sekce), upper(Promenna), Hodnota)
    ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET BLOB_GLINF = excluded.BLOB_GLINF;
$$;

-- Preference definitions: one row per module, group and property, with the
-- default value and what the preference editor needs to offer it.
CREATE TABLE TPREDE (
    KOD_MOD_PREDE varchar(3) NOT NULL,
    KOD_SKUP_PREDE varchar(30) NOT NULL,
    KOD_VLAST_PREDE varchar(40) NOT NULL,
    NAZEV_PREDE varchar(80),
    DATTYP_PREDE smallint NOT NULL DEFAULT 2,
    DFLT_HODNOTA_PREDE varchar(254),
    LOCK_PREDE boolean NOT NULL DEFAULT false,
    HIDE_PREDE boolean NOT NULL DEFAULT false,
    STD1_PREDE varchar(30),
    STD2_PREDE varchar(30),
    STD3_PREDE varchar(30),
    STD4_PREDE varchar(30),
    STD5_PREDE varchar(30),
    STD6_PREDE varchar(30),
    STD99_PREDE varchar(30),
    KODCIS_PREDE varchar(12),
    MINHODN_PREDE varchar(30),
    MAXHODN_PREDE varchar(30),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_PRIM_PREDE PRIMARY KEY (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE)
);

-- The users' own values; a locked definition keeps its default for all.
CREATE TABLE TPREUS (
    ID_UZIVA_PREUS bigint NOT NULL,
    KOD_MOD_PREUS varchar(3) NOT NULL,
    KOD_SKUP_PREUS varchar(30) NOT NULL,
    KOD_VLAST_PREUS varchar(40) NOT NULL,
    HODNOTA_PREUS varchar(254),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_UZIV_MODSKVL_PREUS PRIMARY KEY (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS)
);

-- The logged-in user's value of a preference, else the definition's
-- default, else the given default. Group and property ignore case.
CREATE FUNCTION USER_PREF_READ_STRING(KodMod text, KodSkup text, KodVlast text, Dflt text DEFAULT '')
RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT u.HODNOTA_PREUS FROM TPREUS u JOIN TPREDE d
             ON d.KOD_MOD_PREDE = u.KOD_MOD_PREUS AND d.KOD_SKUP_PREDE = u.KOD_SKUP_PREUS
            AND d.KOD_VLAST_PREDE = u.KOD_VLAST_PREUS
         WHERE u.ID_UZIVA_PREUS = Dej_Id_Uziv() AND NOT d.LOCK_PREDE
           AND u.KOD_MOD_PREUS = upper(KodMod) AND upper(u.KOD_SKUP_PREUS) = upper(KodSkup)
           AND upper(u.KOD_VLAST_PREUS) = upper(KodVlast)),
        (SELECT d.DFLT_HODNOTA_PREDE FROM TPREDE d
         WHERE d.KOD_MOD_PREDE = upper(KodMod) AND upper(d.KOD_SKUP_PREDE) = upper(KodSkup)
           AND upper(d.KOD_VLAST_PREDE) = upper(KodVlast)),
        Dflt)
$$;


-- 210_messages.sql
-- The catalogue of standard texts: the system's messages by subsystem and
-- code with their severity (TEXCPT), and their texts per language (TMSGTX).
-- The texts may hold placeholders (%NazevObj, %CisloObj, %Value, %s...)
-- that the clients fill in.

CREATE TABLE TEXCPT (
    SUBSYS_EXCPT varchar(10) NOT NULL,
    EXCODE_EXCPT varchar(80) NOT NULL,
    RESP_EXCPT smallint NOT NULL DEFAULT 2,
    ID_HLPDOC_EXCPT bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SUBSYS_EXCODE_EXCPT PRIMARY KEY (SUBSYS_EXCPT, EXCODE_EXCPT),
    CONSTRAINT CHK_RESP_EXCPT CHECK (RESP_EXCPT BETWEEN 0 AND 4)
);

CREATE TABLE TMSGTX (
    SUBSYS_EXCPT_MSGTX varchar(10) NOT NULL,
    EXCODE_EXCPT_MSGTX varchar(80) NOT NULL,
    LANG_LANGS_MSGTX varchar(3) NOT NULL DEFAULT 'CSY',
    TEXT_MSGTX text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SUBSYS_EXCODE_LANG_MSGTX PRIMARY KEY (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX),
    CONSTRAINT FK_EXCPT_MSGTX FOREIGN KEY (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX)
        REFERENCES TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT) ON DELETE CASCADE
);

-- The text of a catalogue entry in the client's language, else in the
-- system's language, else in Czech; null when the entry has no text.
CREATE FUNCTION Dej_Text_Excpt(SubSys text, ExCode text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT TEXT_MSGTX FROM TMSGTX
    WHERE SUBSYS_EXCPT_MSGTX = upper(SubSys) AND EXCODE_EXCPT_MSGTX = ExCode
    ORDER BY CASE LANG_LANGS_MSGTX
                 WHEN coalesce(_lumra_sys.session_variable('clientlang'), '') THEN 0
                 WHEN coalesce(_lumra_sys.session_variable('systemlang'), '') THEN 1
                 WHEN 'CSY' THEN 2 ELSE 3 END
    LIMIT 1
$$;

-- The standard text of an exception and its severity. An unknown entry
-- answers severity 2 (medium) and no text, so the caller's own message
-- stands alone.
CREATE PROCEDURE Dej_Excpt_MsgStd(SubSys text, ExCode text, OUT Resp integer, OUT ErrText text)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT RESP_EXCPT, Dej_Text_Excpt(SUBSYS_EXCPT, EXCODE_EXCPT) INTO Resp, ErrText
    FROM TEXCPT WHERE SUBSYS_EXCPT = upper(SubSys) AND EXCODE_EXCPT = ExCode;
    IF NOT FOUND THEN
        Resp := 2;
        ErrText := NULL;
    END IF;
END $$;

-- As Dej_Excpt_MsgStd, for an error about one value (the index of a
-- duplicate key, the value of a field): an entry of the code + "/" + the
-- value in upper case wins over the code's general entry.
CREATE PROCEDURE Dej_Excpt_MsgIO(Value text, SubSys text, ExCode text, OUT Resp integer, OUT ErrText text)
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(Value, '') <> '' AND EXISTS (SELECT 1 FROM TEXCPT WHERE SUBSYS_EXCPT = upper(SubSys)
                                             AND EXCODE_EXCPT = ExCode || '/' || upper(Value)) THEN
        CALL Dej_Excpt_MsgStd(SubSys, ExCode || '/' || upper(Value), Resp, ErrText);
    ELSE
        CALL Dej_Excpt_MsgStd(SubSys, ExCode, Resp, ErrText);
    END IF;
END $$;


-- 220_session.sql
-- The work of a login in a data branch: the after-login procedure that sets
-- the session variables the system's texts use (IdUserLumra, ClientLang,
-- GlobalParams, IdDfltGroup...), the logout notice, whether clients may
-- work now, and the system's current date and time.

-- The system's date and time: the server's, never the workstation's. The
-- operating date the user chose at the branch choice (the session variable
-- xCurrLumraDate, set as a typed date) stands in for today's date.
CREATE FUNCTION Curr_Lumra_Date() RETURNS date
LANGUAGE sql STABLE AS $$
    SELECT coalesce(_lumra_sys.session_variable('xcurrlumradate')::date, current_date)
$$;

CREATE FUNCTION Curr_Lumra_TimeStamp() RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT coalesce(_lumra_sys.session_variable('xcurrlumradate')::date + localtime(0), localtimestamp(0))
$$;

-- The day of a timestamp, as list filters compare dates with it.
CREATE FUNCTION TimeStamp2Date(ts timestamp) RETURNS date
LANGUAGE sql IMMUTABLE AS $$
    SELECT ts::date
$$;

-- Sets the session variables of the logged-in user for this data branch.
-- IdiUcObd: the accounting period to work in (null or 0: the current one).
-- Znovu: the settings are being read again (nothing else differs).
-- Klient: a program of the system logged in (as opposed to a tool).
-- A login that is no user of the branch gets no user ID, and every right
-- that depends on it is refused.
CREATE PROCEDURE After_login_lumra(IdiUcObd integer DEFAULT NULL, Znovu boolean DEFAULT false,
    Klient boolean DEFAULT true)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    uzivatel bigint := Dej_Id_Uziv();
    jazyk text;
BEGIN
    SELECT CLIENT_LANG_UZIVA INTO jazyk FROM TUZIVA WHERE ID_UZIVA = uzivatel;
    PERFORM _lumra_sys.set_session_variable('iduserlumra', uzivatel::text);
    PERFORM _lumra_sys.set_session_variable('systemlang', GLINF_GetString('LUMRAVIA', 'SYSTEM_LANG', 'CSY'));
    PERFORM _lumra_sys.set_session_variable('clientlang',
        coalesce(nullif(btrim(jazyk), ''), GLINF_GetString('LUMRAVIA', 'SYSTEM_LANG', 'CSY')));
    PERFORM _lumra_sys.set_session_variable('owncountry', GLINF_GetString('LUMRAVIA', 'OWN_COUNTRY', 'CZ'));
    PERFORM _lumra_sys.set_session_variable('owncurrency', Vlastni_Mena());
    PERFORM _lumra_sys.set_session_variable('globalparams', GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', ''));
    PERFORM _lumra_sys.set_session_variable('pravanaostro',
        GLINF_GetBoolean('LUMRAVIA', 'PRAVA_NAOSTRO', true)::text);
    PERFORM _lumra_sys.set_session_variable('jsem_platce_dph',
        GLINF_GetBoolean('LUMRAVIA', 'PLATCE_DPH', true)::text);
    PERFORM _lumra_sys.set_session_variable(v.nazev, Str2BigInt(GLINF_GetString('LUMRAVIA', v.promenna))::text)
    FROM (VALUES ('iddfltgroup', 'ID_DFLT_GROUP'), ('iduserorgan', 'ID_USER_ORGAN'),
                 ('idusersystem', 'ID_USER_SYSTEM'), ('idzaklprodcenik', 'ID_ZAKL_PROD_CENIK'),
                 ('idnonameosoba', 'ID_NONAME_OSOBA'), ('idnonameorgan', 'ID_NONAME_ORGAN')) AS v(nazev, promenna);
    PERFORM _lumra_sys.set_session_variable('idakucobd',
        coalesce(nullif(IdiUcObd, 0), Dej_IDI_Akt_UcObd(Curr_Lumra_Date()))::text);
    PERFORM _lumra_sys.set_session_variable('nrmmzobdotevrene',
        GLINF_GetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 0)::text);
    IF NOT Znovu THEN
        PERFORM _lumra_sys.set_session_variable(v.nazev, _lumra_sys.session_variable('nrmmzobdotevrene'))
        FROM (VALUES ('nrmmzobdpracovni'), ('prnmzdobstart'), ('prnmzdobend')) AS v(nazev);
        CALL Zrus_Delegaty_Pripojeni();
    END IF;
END $$;

-- The anonymous organisation of the branch, for texts that cannot name
-- the session variable bare (the lists' filters).
CREATE FUNCTION Dej_Id_NoName_Organ() RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN'));
END $$;

-- The user leaves the data branch: the variables of the user go, so that
-- nothing done later on this login acts as that user.
CREATE PROCEDURE Before_LogOut_Lumra()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM _lumra_sys.set_session_variable('iduserlumra', NULL);
END $$;

-- Drops the calling session's temporary tables, which a long session (a
-- cash desk, an administrator's client) would otherwise keep to its end.
-- The server drops them itself when a session ends or crashes; a session
-- cannot reach another's. Druh names the caller's kind of clean-up ("W"
-- at the daily start) and does not change what is dropped.
CREATE PROCEDURE Drop_tmp_tables(Druh text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT c.relname FROM pg_catalog.pg_class c
             WHERE c.relnamespace = pg_my_temp_schema() AND c.relkind IN ('r', 'p') LOOP
        EXECUTE format('DROP TABLE IF EXISTS pg_temp.%I CASCADE', t.relname);
    END LOOP;
END $$;

-- Whether clients may work in the data branch now. The branch is closed
-- while LUMRAVIA/BLOKACE_KLIENTU is set (an upgrade, a closing of periods);
-- its top administrators may still work. Interaktivni: the asking program
-- has a user at the screen; Stanice: the asking computer.
CREATE FUNCTION Klient_smi_pracovat(Interaktivni boolean, TxtDuv text DEFAULT NULL, Rezerva text DEFAULT NULL,
    Stanice text DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT NOT GLINF_GetBoolean('LUMRAVIA', 'BLOKACE_KLIENTU', false) OR Je_Top_Admin()
$$;

-- The reason why clients may not work now, for the message to the user;
-- read from the branch's own settings, also when asked from another branch.
CREATE FUNCTION Duvod_Blokace_Klientu() RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(nullif(GLINF_GetString('LUMRAVIA', 'BLOKACE_KLIENTU_DUVOD'), ''),
                    'Datová větev je dočasně uzavřena pro údržbu, zkuste to prosím později.')
$$;

-- Sets one position (from 1) of the global parameters, a text of one
-- letter per switch. Position 1 is the batch switch of the calling session
-- (a batch delete holds it while it runs): any user may set it, and only
-- his session's parameters change. The other positions are the branch's
-- settings, which only a top administrator may change.
CREATE PROCEDURE Set_Global_Params(Pozice integer, Hodnota text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    relace boolean := Pozice IS NOT DISTINCT FROM 1;
    parametry text;
BEGIN
    IF NOT relace AND NOT Je_Top_Admin() THEN
        CALL _lumra_sys.raise_exception('KDE', 9, 'Globální parametry může měnit jen vrcholový administrátor.');
    END IF;
    IF Pozice IS NULL OR Pozice < 1 OR Pozice > 254 OR length(coalesce(Hodnota, '')) <> 1 THEN
        CALL _lumra_sys.raise_exception('KDE', 10,
            format('Neplatný globální parametr: pozice %s, hodnota "%s".', Pozice, Hodnota));
    END IF;
    parametry := CASE WHEN relace THEN coalesce(_lumra_sys.session_variable('globalparams'),
                                                GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', ''))
                      ELSE GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', '') END;
    parametry := overlay(rpad(parametry, greatest(Pozice, length(parametry)), ' ') PLACING Hodnota FROM Pozice FOR 1);
    IF NOT relace THEN
        CALL GLINF_SetString('LUMRAVIA', 'GLOBAL_PARAMS', parametry);
    END IF;
    PERFORM _lumra_sys.set_session_variable('globalparams', parametry);
END $$;

-- What the branch choice of the main client shows of every branch of the
-- server, asked in the master branch with the branch's name. They read the
-- other branch with their owner's rights and answer only these small facts.

-- A LUMRAVIA variable of another branch's TGLINF: empty when the branch
-- lacks it, null when the branch cannot be read (no such schema or table,
-- no right of the owner).
CREATE FUNCTION Glinf_Jine_Vetve(Vetev text, Promenna text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    hodnota text;
BEGIN
    EXECUTE format('SELECT HODNOTA_GLINF FROM %I.TGLINF WHERE SEKCE_GLINF = ''LUMRAVIA'' AND PROMENNA_GLINF = $1',
                   lower(Vetev)) INTO hodnota USING upper(Promenna);
    RETURN coalesce(hodnota, '');
EXCEPTION WHEN invalid_schema_name OR undefined_table OR undefined_column OR insufficient_privilege THEN
    RETURN NULL;
END $$;

-- Whether the branch is behind the data version a client requires: its last
-- upgrade step (LAST_UPGRA) is below Verze. A branch that never recorded a
-- step is behind them all; one that cannot be read answers false (nobody
-- can work in it anyway).
CREATE FUNCTION Get_Upgra_Needed(Verze bigint, Vetev text) RETURNS boolean
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN h IS NULL THEN false
                ELSE (CASE WHEN btrim(h) COLLATE "C" ~ '^[0-9]{1,9}$' THEN btrim(h)::integer ELSE 0 END) < Verze END
    FROM (SELECT Glinf_Jine_Vetve(Vetev, 'LAST_UPGRA') AS h) AS v
$$;

-- The comment beside the branch's name (START_KOMENT).
CREATE FUNCTION Dej_Start_Koment(Vetev text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(Glinf_Jine_Vetve(Vetev, 'START_KOMENT'), '')
$$;

-- The kind of the branch (APPL_TYPE): "X" a demonstration branch, empty an
-- ordinary one, "?" one that cannot be read.
CREATE FUNCTION Get_Appl_Type(Vetev text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(upper(btrim(Glinf_Jine_Vetve(Vetev, 'APPL_TYPE'))), '?')
$$;

-- Whether the logged-in user may enter the branch: a superuser always, any
-- other login when it may use the branch's schema and is a user of the
-- branch (its TUZIVA knows the login, as the session checks on entering).
CREATE FUNCTION Get_Appl_Accessible(Vetev text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uzivatel boolean;
BEGIN
    IF Je_Superuser() THEN
        RETURN true;
    END IF;
    IF NOT has_schema_privilege(session_user, lower(Vetev), 'USAGE') THEN
        RETURN false;
    END IF;
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %I.TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower($1))', lower(Vetev))
        INTO uzivatel USING session_user::text;
    RETURN uzivatel;
EXCEPTION WHEN invalid_schema_name OR undefined_table OR insufficient_privilege THEN
    RETURN false;
END $$;


-- 230_periods_vat.sql
-- Accounting periods (TUCOBD) with their part periods (TDUCOB, usually
-- months), VAT periods with their rates (TDPHOB) and VAT kinds (TDPHDR),
-- and the functions that find a period by date and name periods and kinds.

CREATE TABLE TUCOBD (
    IDI_UCOBD integer NOT NULL,
    KOD_UCOBD varchar(10) NOT NULL,
    NAZEV_UCOBD varchar(60) NOT NULL,
    DT_START_UCOBD date NOT NULL,
    DT_END_UCOBD date NOT NULL,
    UZAVRENO_UCOBD boolean NOT NULL DEFAULT false,
    UMASK_CISLO_UCOBD varchar(30) NOT NULL DEFAULT '%K-%R-%C',
    LN_NUM_CRADY_UCOBD smallint NOT NULL DEFAULT 5,
    LN_KOD_CRADY_UCOBD smallint NOT NULL DEFAULT 4,
    STRED_ZUCT_UCOBD varchar(10),
    UCET_ZDAN_ZALVYD_UCOBD varchar(7),
    UCET_ZDAN_ZALPRI_UCOBD varchar(7),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD PRIMARY KEY (IDI_UCOBD),
    CONSTRAINT IDX_KOD_UCOBD UNIQUE (KOD_UCOBD),
    CONSTRAINT CHK_DT_UCOBD CHECK (DT_END_UCOBD >= DT_START_UCOBD)
);

CREATE TABLE TDUCOB (
    IDI_DUCOB integer NOT NULL,
    IDI_UCOBD_DUCOB integer NOT NULL,
    NAZEV_DUCOB varchar(60) NOT NULL,
    DT_START_DUCOB date NOT NULL,
    DT_END_DUCOB date NOT NULL,
    UZAVRENO_DUCOB boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_DUCOB PRIMARY KEY (IDI_DUCOB),
    CONSTRAINT FK_UCOBD_DUCOB FOREIGN KEY (IDI_UCOBD_DUCOB) REFERENCES TUCOBD (IDI_UCOBD),
    CONSTRAINT CHK_DT_DUCOB CHECK (DT_END_DUCOB >= DT_START_DUCOB)
);
CREATE INDEX IDX_DT_DUCOB ON TDUCOB (DT_START_DUCOB, DT_END_DUCOB);

-- Rates in percent: basic (Z) and reduced (S).
CREATE TABLE TDPHOB (
    IDI_DPHOB integer NOT NULL,
    NAZEV_DPHOB varchar(60) NOT NULL,
    DT_START_DPHOB date NOT NULL,
    DT_END_DPHOB date NOT NULL,
    UZAVRENO_DPHOB boolean NOT NULL DEFAULT false,
    ZAKL_SAZ_DPH_DPHOB numeric(5, 2) NOT NULL,
    SNIZ_SAZ_DPH_DPHOB numeric(5, 2) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_DPHOB PRIMARY KEY (IDI_DPHOB),
    CONSTRAINT CHK_DT_DPHOB CHECK (DT_END_DPHOB >= DT_START_DPHOB)
);
CREATE INDEX IDX_DT_DPHOB ON TDPHOB (DT_START_DPHOB, DT_END_DPHOB);

-- Kinds of taxable supply, valid from one VAT period to another (to any
-- later one when IDI_DPHOB_DO_DPHDR is null). The letters describe the
-- supply; "X" means any value. IDI_DPHDR numbers the kinds 1..n, which is
-- the number the documents keep (0 is "not taxed").
CREATE TABLE TDPHDR (
    IDI_DPHDR integer NOT NULL,
    IDI_DPHOB_OD_DPHDR integer NOT NULL DEFAULT 0,
    IDI_DPHOB_DO_DPHDR integer,
    STAT_DPHDR varchar(3) NOT NULL DEFAULT 'CZ',
    TYP_PLNENI_DPHDR char(1) NOT NULL DEFAULT 'X',
    OBLAST_SIDLA_DPHDR char(1) NOT NULL DEFAULT 'X',
    JE_PLATCE_DPHDR char(1) NOT NULL DEFAULT 'X',
    ZPUS_ZDAN_DPHDR char(1) NOT NULL DEFAULT 'X',
    NAROK_ODP_DPHDR char(1) NOT NULL DEFAULT 'X',
    SPEC_PROD_DPHDR char(1) NOT NULL DEFAULT 'X',
    PRIZ_ODP_DPHDR char(1) NOT NULL DEFAULT 'X',
    STRANA_DPH_UCTU_DPHDR char(1),
    UCET_MD_DPHDR varchar(7),
    UCET_DAL_DPHDR varchar(7),
    NAZEV_DPHDR varchar(70) NOT NULL,
    C_RADKU_DPHDR varchar(5),
    EDITABLE_DPHDR boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_DPHDR PRIMARY KEY (IDI_DPHDR)
);

-- The period containing a date (its day: the time is ignored); 0 when none.
CREATE FUNCTION Dej_IDI_UcObd(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT IDI_UCOBD FROM TUCOBD WHERE Datum BETWEEN DT_START_UCOBD AND DT_END_UCOBD
                     ORDER BY IDI_UCOBD LIMIT 1), 0)
$$;

CREATE FUNCTION Dej_IDI_Ducob(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT IDI_DUCOB FROM TDUCOB WHERE Datum BETWEEN DT_START_DUCOB AND DT_END_DUCOB
                     ORDER BY IDI_DUCOB LIMIT 1), 0)
$$;

CREATE FUNCTION Dej_IDI_Dphob(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT IDI_DPHOB FROM TDPHOB WHERE Datum BETWEEN DT_START_DPHOB AND DT_END_DPHOB
                     ORDER BY IDI_DPHOB LIMIT 1), 0)
$$;

-- The current accounting period: the open one containing the day, else
-- the latest open one; 0 when every period is closed.
CREATE FUNCTION Dej_IDI_Akt_UcObd(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT IDI_UCOBD FROM TUCOBD WHERE NOT UZAVRENO_UCOBD AND Datum BETWEEN DT_START_UCOBD AND DT_END_UCOBD
         ORDER BY IDI_UCOBD LIMIT 1),
        (SELECT max(IDI_UCOBD) FROM TUCOBD WHERE NOT UZAVRENO_UCOBD), 0)
$$;

CREATE FUNCTION Dej_Nazev_UcObd(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD = Idi $$;

CREATE FUNCTION Dej_Nazev_Ducob(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = Idi $$;

-- The names that sort lists: the same texts, empty instead of null.
CREATE FUNCTION Dej_Nazev_Ucobd_I(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_UcObd(Idi), '') $$;

CREATE FUNCTION Dej_Nazev_Ducob_I(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_Ducob(Idi), '') $$;

CREATE FUNCTION Dej_Nazev_Dphdr(IdDruh integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN IdDruh = 0 THEN 'Nezdaněno - mimo agendu DPH'
                ELSE (SELECT NAZEV_DPHDR FROM TDPHDR WHERE IDI_DPHDR = IdDruh) END
$$;

-- The VAT rate in percent of a day: "Z" basic, "S" reduced, any other
-- letter 0; null when no VAT period holds the day.
CREATE FUNCTION Dej_Sazbu_DPH(Datum date, Sazba text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE upper(Sazba) WHEN 'Z' THEN ZAKL_SAZ_DPH_DPHOB WHEN 'S' THEN SNIZ_SAZ_DPH_DPHOB ELSE 0 END
    FROM TDPHOB WHERE IDI_DPHOB = Dej_IDI_Dphob(Datum)
$$;

-- VAT of a base amount at the rate of the day, rounded to hundredths,
-- halves away from zero.
CREATE FUNCTION Dej_DPH_Shora(Datum date, Sazba text, Castka numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT round(Castka * Dej_Sazbu_DPH(Datum, Sazba) / 100, 2) $$;

-- A number rounded to the given places with halves to even, as the
-- clients round money.
CREATE FUNCTION Zaokrouhli_Sude(Cislo numeric, Mista integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN abs(x - trunc(x)) = 0.5 AND mod(trunc(x), 2) = 0
                THEN round(trunc(x) / 10::numeric ^ Mista, Mista)
                ELSE round(Cislo, Mista) END
    FROM (SELECT Cislo * 10::numeric ^ Mista AS x) s
$$;

-- The VAT contained in an amount that includes it, at a rate in percent,
-- by the law in force on the date of taxable supply, as the clients work
-- it out: until 31 March 2019 the amount times the coefficient
-- rate / (100 + rate) rounded to four places, since 1 April 2019 the amount
-- x rate / (100 + rate); the VAT rounded to hundredths, halves to even.
CREATE FUNCTION Dph_V_Castce(Datum date, Sazba numeric, Castka numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN Datum < DATE '2019-04-01'
                THEN Zaokrouhli_Sude(Castka * Zaokrouhli_Sude(Sazba / (100 + Sazba), 4), 2)
                ELSE Zaokrouhli_Sude(Castka * Sazba / (100 + Sazba), 2) END
$$;

-- The same at the rate of a letter on that day, and the base that remains;
-- null when no VAT period holds the day.
CREATE FUNCTION Dej_DPH_V_Castce(Datum date, Sazba text, Castka numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Dph_V_Castce(Datum, Dej_Sazbu_DPH(Datum, Sazba), Castka) $$;

CREATE FUNCTION Dej_Castku_Bez_DPH(Datum date, Sazba text, Castka numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Castka - Dej_DPH_V_Castce(Datum, Sazba, Castka) $$;

-- A VAT kind for use in another VAT period: the kind itself while it is
-- valid there, else the kind of the same description valid there, else 0.
CREATE FUNCTION Konvertuj_Druh_DPH(IdiDphob integer, IdDruh integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT n.IDI_DPHDR FROM TDPHDR d JOIN TDPHDR n
             ON n.STAT_DPHDR = d.STAT_DPHDR AND n.TYP_PLNENI_DPHDR = d.TYP_PLNENI_DPHDR
            AND n.OBLAST_SIDLA_DPHDR = d.OBLAST_SIDLA_DPHDR AND n.JE_PLATCE_DPHDR = d.JE_PLATCE_DPHDR
            AND n.ZPUS_ZDAN_DPHDR = d.ZPUS_ZDAN_DPHDR AND n.NAROK_ODP_DPHDR = d.NAROK_ODP_DPHDR
            AND n.SPEC_PROD_DPHDR = d.SPEC_PROD_DPHDR AND n.PRIZ_ODP_DPHDR = d.PRIZ_ODP_DPHDR
         WHERE d.IDI_DPHDR = IdDruh
           AND IdiDphob >= n.IDI_DPHOB_OD_DPHDR AND IdiDphob <= coalesce(n.IDI_DPHOB_DO_DPHDR, 2147483647)
         ORDER BY n.IDI_DPHDR <> IdDruh, n.IDI_DPHDR LIMIT 1), 0)
$$;


-- 235_chart_of_accounts.sql
-- The chart of accounts of each accounting period: synthetic accounts
-- (TUROZS, three digits: class, group, account; type R balance sheet, V
-- profit and loss) and analytic accounts (TUROZA, the synthetic account, "-"
-- and three digits). Everybody reads it; top administrators keep it.

CREATE TABLE TUROZS (
    UCET_UROZS varchar(3) NOT NULL,
    IDI_UCOBD_UROZS integer NOT NULL REFERENCES TUCOBD (IDI_UCOBD),
    NAZEV_UROZS varchar(100) NOT NULL,
    TYP_RV_UROZS char(1) NOT NULL DEFAULT 'R' CHECK (TYP_RV_UROZS IN ('R', 'V')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD_UCET_UROZS PRIMARY KEY (IDI_UCOBD_UROZS, UCET_UROZS)
);

CREATE TABLE TUROZA (
    UCET_UROZA varchar(7) NOT NULL CHECK (UCET_UROZA ~ '^[0-9]{3}-[0-9]{3}$'),
    IDI_UCOBD_UROZA integer NOT NULL,
    UCET_UROZS_UROZA varchar(3) NOT NULL,
    NAZEV_UROZA varchar(100) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD_UCET_UROZA PRIMARY KEY (IDI_UCOBD_UROZA, UCET_UROZA),
    FOREIGN KEY (IDI_UCOBD_UROZA, UCET_UROZS_UROZA) REFERENCES TUROZS (IDI_UCOBD_UROZS, UCET_UROZS),
    CHECK (left(UCET_UROZA, 3) = UCET_UROZS_UROZA)
);
CREATE INDEX IDX_UCET_UROZA ON TUROZA (UCET_UROZA);

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin()') FROM (VALUES ('turozs'), ('turoza')) AS x(t);


-- 240_number_series.sql
-- Number series of objects (TCRADY): per accounting period, a series code
-- for one class of objects and the last number it gave. A number is built
-- by the period's mask: %K the series code, %R the period's code, %C the
-- counter with leading zeros to the period's counter length.

CREATE TABLE TCRADY (
    KOD_CRADY varchar(10) NOT NULL,
    UCOBD_CRADY integer NOT NULL,
    TRIDA_CRADY varchar(16) NOT NULL,
    NAZEV_CRADY varchar(60),
    POSLEDNI_CRADY integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_UCOBD_CRADY PRIMARY KEY (KOD_CRADY, UCOBD_CRADY),
    CONSTRAINT FK_UCOBD_CRADY FOREIGN KEY (UCOBD_CRADY) REFERENCES TUCOBD (IDI_UCOBD),
    CONSTRAINT CHK_POSLEDNI_CRADY CHECK (POSLEDNI_CRADY >= 0)
);
CREATE INDEX IDX_TRIDA_UCOBD_CRADY ON TCRADY (TRIDA_CRADY, UCOBD_CRADY);

-- The next number of a series. The row lock of the update makes concurrent
-- callers wait for each other, so no number is given twice; a rolled-back
-- caller gives its number back. Users need no right to change TCRADY,
-- only the right to create objects of the series' class.
CREATE FUNCTION GENERUJ_CISLO_OBJCT(CisRada text, Obdobi integer) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    citac integer;
    maska text;
    kod_obdobi text;
    delka integer;
BEGIN
    SELECT TRIDA_CRADY INTO trida FROM TCRADY WHERE KOD_CRADY = CisRada AND UCOBD_CRADY = Obdobi;
    IF FOUND AND NOT Pravo_Uziv_Insert(trida) THEN
        CALL _lumra_sys.raise_exception('KDE', 3,
            format('Nemáte právo vytvářet objekty třídy "%s", číslo z řady %s nedostanete.', trida, CisRada), CisRada);
    END IF;
    UPDATE TCRADY SET POSLEDNI_CRADY = POSLEDNI_CRADY + 1
    WHERE KOD_CRADY = CisRada AND UCOBD_CRADY = Obdobi
    RETURNING POSLEDNI_CRADY INTO citac;
    IF NOT FOUND THEN
        CALL _lumra_sys.raise_exception('KDE', 5,
            format('Taková číselná řada v období "%s" neexistuje',
                   coalesce(Dej_Nazev_UcObd(Obdobi), Obdobi::text)), CisRada);
    END IF;
    SELECT UMASK_CISLO_UCOBD, KOD_UCOBD, LN_NUM_CRADY_UCOBD INTO maska, kod_obdobi, delka
    FROM TUCOBD WHERE IDI_UCOBD = Obdobi;
    RETURN regexp_replace(regexp_replace(regexp_replace(coalesce(nullif(maska, ''), '%K-%R-%C'),
               '%K', replace(CisRada, '\', '\\'), 'i'),
               '%R', replace(kod_obdobi, '\', '\\'), 'i'),
               '%C', lpad(citac::text, greatest(delka, length(citac::text)), '0'), 'i');
END $$;


-- 250_templates_stages.sql
-- Templates of objects (TSABLO: a template is an object of its class with
-- SABLONA_OBJCT set, this row its template data) and the stages of the
-- workflow (TSTAGE) with the classes they serve (TSTGCL), the process
-- templates of a class (TSCENA) and the processes that run on objects
-- (TSERVO). Durations are in seconds.

CREATE TABLE TSABLO (
    ID_SABLO bigint NOT NULL,
    NAZEV_SABLO varchar(100) NOT NULL,
    PORADI_SABLO integer NOT NULL DEFAULT 0,
    DFLT_SABLO boolean NOT NULL DEFAULT false,
    ID_SCENA_SABLO bigint,
    STD_ID_DEFPR_SABLO bigint,
    NAZ_KARTY_PRID_ATTR_SABLO varchar(60),
    DFM_SABLO text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SABLO PRIMARY KEY (ID_SABLO),
    CONSTRAINT FK_OBJCT_SABLO FOREIGN KEY (ID_SABLO) REFERENCES TOBJCT (ID_OBJCT) ON DELETE CASCADE
);

-- Who may use a template: users and groups; a template without rows is
-- everybody's. Rows are read with the template and kept by whoever may
-- write it.
CREATE TABLE TSABPR (
    ID_SABPR bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_SABLO_SABPR bigint NOT NULL REFERENCES TSABLO ON DELETE CASCADE,
    ID_SUBJC_SABPR bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SABLO_SUBJC_SABPR UNIQUE (ID_SABLO_SABPR, ID_SUBJC_SABPR)
);
SELECT Chran_Objektovou_Tabulku('tsabpr', 'id_sablo_sabpr');
DROP POLICY smaz ON TSABPR;
CREATE POLICY smaz ON TSABPR FOR DELETE USING (Pravo_Objct_Uziv(ID_SABLO_SABPR, 'W'));

-- Whether the user (the logged-in one by default) may use the template:
-- its rows name the user, his home group or one of his groups, or it has
-- none.
CREATE FUNCTION Smi_Pouzit_Sablonu(IdSablo bigint, IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT NOT EXISTS (SELECT 1 FROM TSABPR WHERE ID_SABLO_SABPR = IdSablo)
        OR EXISTS (SELECT 1 FROM TSABPR WHERE ID_SABLO_SABPR = IdSablo
                   AND ID_SUBJC_SABPR IN (SELECT Dej_Subjekty_Uziv(coalesce(IdUziv, Dej_Id_Uziv()))))
$$;

CREATE TABLE TSTAGE (
    ID_STAGE bigint NOT NULL,
    NAME_STAGE varchar(60) NOT NULL,
    TEXT_STAGE varchar(254),
    DURAT_SEC_STAGE integer,
    ROLE_STAGE bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_STAGE PRIMARY KEY (ID_STAGE)
);

CREATE TABLE TSTGCL (
    ID_STAGE_STGCL bigint NOT NULL,
    CLASS_STGCL varchar(20) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_STGCL PRIMARY KEY (ID_STAGE_STGCL, CLASS_STGCL),
    CONSTRAINT FK_STAGE_STGCL FOREIGN KEY (ID_STAGE_STGCL) REFERENCES TSTAGE (ID_STAGE) ON DELETE CASCADE
);

-- A scenario: the process template of a class, with the duration of the
-- whole process and of its first stage.
CREATE TABLE TSCENA (
    ID_SCENA bigint NOT NULL,
    CLASS_SCENA varchar(20) NOT NULL,
    NAZEV_SCENA varchar(100) NOT NULL,
    DURAT_SEC_SCENA integer,
    FIRST_STG_DURAT_SEC_SCENA integer,
    -- The scenario's methodology document (class OBDMPL).
    ID_DESCRIPTION_SCENA bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SCENA PRIMARY KEY (ID_SCENA)
);
CREATE INDEX IDX_CLASS_SCENA ON TSCENA (CLASS_SCENA);

-- A process (SCLASS_SERVO "PRO") or another service record of an object.
CREATE TABLE TSERVO (
    ID_SERVO bigint NOT NULL,
    OWNERID_SERVO bigint NOT NULL,
    SCLASS_SERVO varchar(3) NOT NULL,
    ACTIVE_SERVO boolean NOT NULL DEFAULT true,
    CREATED_SERVO timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SERVO PRIMARY KEY (ID_SERVO)
);
CREATE INDEX IDX_OWNERID_SCLASS_SERVO ON TSERVO (OWNERID_SERVO, SCLASS_SERVO);

CREATE FUNCTION Dej_Nazev_Etapy(IdStage bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAME_STAGE FROM TSTAGE WHERE ID_STAGE = IdStage $$;

-- Templates of a class (the class code a prefix) that a user may read,
-- whose name begins with the filter (none: all). The result names its
-- columns: an exported branch creates its routines before its tables.
CREATE FUNCTION Dej_Sablony(IdUziv bigint, KodTridy text, Filtr text)
RETURNS TABLE (ID_SABLO bigint, PORADI_SABLO integer, DFLT_SABLO boolean)
LANGUAGE sql STABLE AS $$
    SELECT s.ID_SABLO, s.PORADI_SABLO, s.DFLT_SABLO FROM TSABLO s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SABLO
    WHERE o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT AND _lumra_sys.begins_with(o.TRIDA_OBJCT, KodTridy)
      AND (coalesce(Filtr, '') = '' OR starts_with(upper(s.NAZEV_SABLO), upper(Filtr)))
      AND Pravo_Objct_Uziv(o.ID_OBJCT, 'R', NULL, coalesce(IdUziv, _lumra_sys.session_variable('iduserlumra')::bigint))
      AND Smi_Pouzit_Sablonu(s.ID_SABLO, coalesce(IdUziv, _lumra_sys.session_variable('iduserlumra')::bigint))
$$;

CREATE FUNCTION Dej_Pocet_Sablon(IdUziv bigint, KodTridy text, Filtr text DEFAULT NULL) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT count(*)::integer FROM Dej_Sablony(IdUziv, KodTridy, Filtr) $$;

-- The user's default template of a class: the only one there is, else the
-- one marked default (the first in order); null when none.
CREATE FUNCTION Dej_Id_Dflt_Sablo(IdUziv bigint, KodTridy text, Filtr text DEFAULT NULL) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN count(*) = 1 THEN min(ID_SABLO)
                ELSE (array_agg(ID_SABLO ORDER BY PORADI_SABLO, ID_SABLO) FILTER (WHERE DFLT_SABLO))[1] END
    FROM Dej_Sablony(IdUziv, KodTridy, Filtr)
$$;

-- The stage that marks a process scenario done; the stages still open lie
-- below it. A function, not a bare constant, so that list conditions (which
-- open cursors) can use it too.
CREATE FUNCTION EtpScen_Vyrizeno() RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT 1000::bigint $$;


-- 260_electronic_addresses.sql
-- Electronic addresses of contacts (TELADR): e-mail (E), data box (D),
-- phone (T), mobile (M), fax (F), web (W). An address belongs to a subject
-- (organisation or person) and, for a person in an organisation, to the
-- relation between them; PORADI_ELADR orders the addresses of one kind, the
-- first being the default.

CREATE TABLE TELADR (
    ID_ELADR bigint NOT NULL,
    ID_SUBJC_ELADR bigint,
    ID_VAZBY_ELADR bigint,
    TYP_ELADR char(1) NOT NULL,
    ADR_ELADR varchar(254),
    PORADI_ELADR integer NOT NULL DEFAULT 1,
    POZNAMKA_ELADR varchar(254),
    LOCAL_ELADR boolean NOT NULL DEFAULT false,
    NO_SPAM_ELADR boolean NOT NULL DEFAULT false,
    UTAJENI_ELADR boolean NOT NULL DEFAULT false,
    DFLT_SRC_CHARSET_ELADR varchar(30),
    PREFIX_POPISU_ELADR varchar(30),
    ID_AUTOR_ELADR bigint,
    TS_MODIF_ELADR timestamp DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_ELADR PRIMARY KEY (ID_ELADR),
    CONSTRAINT CHK_TYP_ELADR CHECK (TYP_ELADR IN ('E', 'D', 'T', 'M', 'F', 'W')),
    CONSTRAINT CHK_VLASTNIK_ELADR CHECK (ID_SUBJC_ELADR IS NOT NULL OR ID_VAZBY_ELADR IS NOT NULL)
);
CREATE INDEX IDX_ID_SUBJC_ELADR ON TELADR (ID_SUBJC_ELADR);
CREATE INDEX IDX_ID_VAZBY_ELADR ON TELADR (ID_VAZBY_ELADR);
CREATE INDEX IDX_ADR_TYP_SUBJC_VAZBA_ELADR ON TELADR (ADR_ELADR, TYP_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR);
CREATE INDEX IDX_ID_SUBJC_TYP_PORADI_ELADR ON TELADR (ID_SUBJC_ELADR, TYP_ELADR, PORADI_ELADR);
CREATE INDEX IDX_ID_VAZBY_TYP_PORADI_ELADR ON TELADR (ID_VAZBY_ELADR, TYP_ELADR, PORADI_ELADR);

-- The address of a kind a relation to a contact was told to use: the
-- contact's own, or one of its relations to other contacts; one per
-- relation and kind, gone with the relation or the address.
CREATE TABLE TVVELA (
    ID_VAZBY_VVELA bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    TYP_VVELA char(1) NOT NULL,
    ID_ELADR_VVELA bigint NOT NULL REFERENCES TELADR ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_VAZBY_TYP_VVELA PRIMARY KEY (ID_VAZBY_VVELA, TYP_VVELA)
);
CREATE INDEX IDX_ID_ELADR_VVELA ON TVVELA (ID_ELADR_VVELA);
SELECT Chran_Vazebni_Tabulku('tvvela', 'id_vazby_vvela');

-- The default address of a kind: the one the relation was told to use,
-- else the relation's own when a relation is given and has one, else the
-- contact's; null when none has one. PL/pgSQL keeps the plan for the
-- session: as an SQL function, whose subqueries keep it from being inlined,
-- it was planned at every call (half a millisecond, asked with every save).
CREATE FUNCTION Dej_Id_Dflt_El_Adr(IdVazby bigint, IdKontakt bigint, TypAdr text) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce(
        (SELECT ID_ELADR_VVELA FROM TVVELA WHERE IdVazby IS NOT NULL AND ID_VAZBY_VVELA = IdVazby
            AND TYP_VVELA = upper(TypAdr)),
        (SELECT ID_ELADR FROM TELADR WHERE IdVazby IS NOT NULL AND ID_VAZBY_ELADR = IdVazby
            AND TYP_ELADR = upper(TypAdr) AND ADR_ELADR IS NOT NULL ORDER BY PORADI_ELADR, ID_ELADR LIMIT 1),
        (SELECT ID_ELADR FROM TELADR WHERE IdKontakt IS NOT NULL AND ID_SUBJC_ELADR = IdKontakt
            AND ID_VAZBY_ELADR IS NULL AND TYP_ELADR = upper(TypAdr) AND ADR_ELADR IS NOT NULL
         ORDER BY PORADI_ELADR, ID_ELADR LIMIT 1));
END $$;

-- One address with the subject it belongs to: the organisation and the
-- person (for an address of a relation, its two sides).
CREATE PROCEDURE Nacti_El_Adr(IdEladr bigint, OUT EAdresa text, OUT TypElAdr text, OUT IdOrgan bigint,
    OUT IdOsoby bigint, OUT Pozn text, OUT LocalEladr boolean, OUT NoSpam boolean, OUT DfltCharset text,
    OUT UtajeniEladr boolean)
LANGUAGE plpgsql AS $$
DECLARE
    subjekt bigint;
    vazba bigint;
BEGIN
    SELECT ADR_ELADR, TYP_ELADR, POZNAMKA_ELADR, LOCAL_ELADR, NO_SPAM_ELADR, DFLT_SRC_CHARSET_ELADR, UTAJENI_ELADR,
           ID_SUBJC_ELADR, ID_VAZBY_ELADR
    INTO EAdresa, TypElAdr, Pozn, LocalEladr, NoSpam, DfltCharset, UtajeniEladr, subjekt, vazba
    FROM TELADR WHERE ID_ELADR = IdEladr;
    IF vazba IS NOT NULL THEN
        SELECT CASE WHEN _lumra_sys.begins_with(TRIDA_A_VAZBY, 'OBSUOR') THEN ID_A_VAZBY
                    WHEN _lumra_sys.begins_with(TRIDA_B_VAZBY, 'OBSUOR') THEN ID_B_VAZBY END,
               CASE WHEN _lumra_sys.begins_with(TRIDA_A_VAZBY, 'OBSUOS') THEN ID_A_VAZBY
                    WHEN _lumra_sys.begins_with(TRIDA_B_VAZBY, 'OBSUOS') THEN ID_B_VAZBY END
        INTO IdOrgan, IdOsoby FROM TVAZBY WHERE ID_VAZBY = vazba;
    ELSIF subjekt IS NOT NULL THEN
        SELECT CASE WHEN _lumra_sys.begins_with(TRIDA_OBJCT, 'OBSUOR') THEN ID_OBJCT END,
               CASE WHEN _lumra_sys.begins_with(TRIDA_OBJCT, 'OBSUOS') THEN ID_OBJCT END
        INTO IdOrgan, IdOsoby FROM TOBJCT WHERE ID_OBJCT = subjekt;
    END IF;
END $$;

-- An address as the system keeps it: trimmed, e-mail and data-box IDs
-- without blanks and e-mail in lower case, phone numbers without blanks,
-- dashes, dots and brackets. The note is kept as it is.
CREATE FUNCTION Dej_Eladr_Cistou(TypAdr text, Adresa text, Poznamka text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE upper(TypAdr)
               WHEN 'E' THEN lower(regexp_replace(Adresa, '\s', '', 'g'))
               WHEN 'D' THEN regexp_replace(Adresa, '\s', '', 'g')
               WHEN 'T' THEN regexp_replace(Adresa, '[\s().-]', '', 'g')
               WHEN 'M' THEN regexp_replace(Adresa, '[\s().-]', '', 'g')
               WHEN 'F' THEN regexp_replace(Adresa, '[\s().-]', '', 'g')
               ELSE btrim(Adresa) END
$$;

-- The default address of a contact (through the relation it is listed by,
-- when given) among the kinds given by their letters, the first kind that
-- has one winning; every output is null when none has one. The secrecy is
-- "U" for a secret address, else "V".
CREATE PROCEDURE Nacti_Dflt_El_Adr(IdKontakt bigint, IdVazby bigint, TypyAdr text, OUT EAdresa text,
    OUT TypEladr text, OUT IdElAdr bigint, OUT IdOsoby bigint, OUT IdOrgan bigint, OUT LocalEladr boolean,
    OUT UtajeniEladr text)
LANGUAGE plpgsql AS $$
DECLARE
    pozn text;
    nospam boolean;
    charset text;
    utajena boolean;
BEGIN
    SELECT d.id INTO IdElAdr
    FROM regexp_split_to_table(upper(coalesce(TypyAdr, '')), '') WITH ORDINALITY AS t(typ, n)
    CROSS JOIN LATERAL (SELECT Dej_Id_Dflt_El_Adr(IdVazby, IdKontakt, t.typ) AS id) d
    WHERE d.id IS NOT NULL ORDER BY t.n LIMIT 1;
    IF IdElAdr IS NOT NULL THEN
        CALL Nacti_El_Adr(IdElAdr, EAdresa, TypEladr, IdOrgan, IdOsoby, pozn, LocalEladr, nospam, charset, utajena);
        UtajeniEladr := CASE WHEN utajena THEN 'U' ELSE 'V' END;
    END IF;
END $$;

-- The addresses a contact (ID_KONTAKTU) may be reached at: its own and
-- those of its relations to other contacts (an organisation's people, a
-- person's organisations), each with the contact it leads to (ID_OBJCT,
-- NAZEV_OBJCT). Tasks, calendars, notices and group and list memberships
-- are no such relations.
CREATE VIEW VELADR_KONTAKTU WITH (security_invoker = true) AS
    SELECT e.ID_SUBJC_ELADR AS ID_KONTAKTU, e.ADR_ELADR, o.NAZEV_OBJCT, o.ID_OBJCT, e.TYP_ELADR, e.LOCAL_ELADR,
           e.ID_ELADR
    FROM TELADR e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_SUBJC_ELADR
    WHERE e.ID_VAZBY_ELADR IS NULL AND coalesce(e.ADR_ELADR, '') <> ''
    UNION ALL
    SELECT k.ID_KONTAKTU, e.ADR_ELADR, o.NAZEV_OBJCT, o.ID_OBJCT, e.TYP_ELADR, e.LOCAL_ELADR, e.ID_ELADR
    FROM TVAZBY v
         CROSS JOIN LATERAL (VALUES (v.ID_A_VAZBY, v.ID_B_VAZBY), (v.ID_B_VAZBY, v.ID_A_VAZBY)) AS k(ID_KONTAKTU, ID_PROTI)
         JOIN TELADR e ON e.ID_VAZBY_ELADR = v.ID_VAZBY
         JOIN TOBJCT o ON o.ID_OBJCT = k.ID_PROTI
         JOIN TOBJCT s ON s.ID_OBJCT = k.ID_KONTAKTU
    WHERE _lumra_sys.begins_with(o.TRIDA_OBJCT, 'OBSU') AND _lumra_sys.begins_with(s.TRIDA_OBJCT, 'OBSU')
      AND v.ID_ROLES_VAZBY NOT IN (140, 171, 172, 181, 182)
      AND coalesce(e.ADR_ELADR, '') <> '';

-- Makes the address the default of its kind for the contact or the
-- relation that owns it: it goes first, the others of its owner and kind
-- keep their order behind it. Given a relation of the contact, the choice
-- is also kept as the relation's own (TVVELA), which may then be an
-- address the contact is reached at through its other relations. Any
-- other address is refused.
CREATE PROCEDURE Nastav_Id_Dflt_El_Adr(IdVazby bigint, IdElAdr bigint, IdKontakt bigint)
LANGUAGE plpgsql AS $$
DECLARE
    subjekt bigint;
    vazba bigint;
    typ text;
    vazba_kontaktu boolean := EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                      AND IdKontakt IN (ID_A_VAZBY, ID_B_VAZBY));
BEGIN
    UPDATE TELADR SET PORADI_ELADR = 0
    WHERE ID_ELADR = IdElAdr
      AND ((IdVazby IS NOT NULL AND ID_VAZBY_ELADR = IdVazby)
           OR (ID_VAZBY_ELADR IS NULL AND IdKontakt IS NOT NULL AND ID_SUBJC_ELADR = IdKontakt))
    RETURNING ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR INTO subjekt, vazba, typ;
    IF FOUND THEN
        CALL Uprav_Poradi_Eladr(subjekt, vazba, typ);
    ELSE
        SELECT d.TYP_ELADR INTO typ FROM VELADR_KONTAKTU d WHERE d.ID_KONTAKTU = IdKontakt AND d.ID_ELADR = IdElAdr;
        IF typ IS NULL OR NOT vazba_kontaktu THEN
            RAISE EXCEPTION 'Adresa % nepatří kontaktu ani vazbě, nelze ji nastavit jako výchozí.', IdElAdr;
        END IF;
    END IF;
    IF vazba_kontaktu THEN
        INSERT INTO TVVELA (ID_VAZBY_VVELA, TYP_VVELA, ID_ELADR_VVELA) VALUES (IdVazby, typ, IdElAdr)
        ON CONFLICT (ID_VAZBY_VVELA, TYP_VVELA) DO UPDATE SET ID_ELADR_VVELA = excluded.ID_ELADR_VVELA;
    END IF;
END $$;


-- 270_text_helpers.sql
-- Texts of values for lists and sorting: names and numbers of objects,
-- names of classes and of code-list entries. Each answers null (or, in its
-- _I form used to sort, an empty text) for an unknown value.

-- Text that is no whole 64-bit number gives null, not an error.
CREATE FUNCTION Str2BigInt(s text) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN btrim(s) ~ '^[+-]?[0-9]{1,18}$' THEN btrim(s)::bigint END
$$;

-- A number that may be null, as 0.
CREATE FUNCTION Dej_Numeric_Bez_Null(Hodnota numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT coalesce(Hodnota, 0) $$;

CREATE FUNCTION Dej_Nazev_Objct(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct $$;

CREATE FUNCTION Dej_Cislo_Objct(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct $$;

CREATE FUNCTION DejNazevObjct_I(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_Objct(IdObjct), '') $$;

CREATE FUNCTION DejCisloObjct_I(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Cislo_Objct(IdObjct), '') $$;

-- The name of a class: of the class object whose code it is.
CREATE FUNCTION Dej_Nazev_Tridy(KodTridy text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT o.NAZEV_OBJCT FROM TSMTRI t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_SMTRI WHERE t.KOD_TRIDY_SMTRI = KodTridy
$$;

CREATE FUNCTION DejNazevTridy_I(KodTridy text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_Tridy(KodTridy), '') $$;

-- The text of a code-list entry by the list's code and the entry's key.
-- Jazyk is kept for the callers that name a language; the lists hold one.
CREATE FUNCTION Dej_Text_Ciselnik(KodCis text, Klic text, Jazyk text DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = KodCis AND KLIC_CISOB = Klic
$$;

CREATE FUNCTION Dej_Text_Ciselnik_I(KodCis text, Klic text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Text_Ciselnik(KodCis, Klic), '') $$;


-- 280_contact_queries.sql
-- Server side of the contact-connection and account-assignment queries:
-- the on-line address kind of the contact forms, the procedures that write
-- one address of a kind and order and renumber a contact's addresses, the
-- names of the users holding a record lock, and the account assignments.

-- The contact forms keep one on-line address ("I") beside the web ("W").
ALTER TABLE TELADR DROP CONSTRAINT CHK_TYP_ELADR;
ALTER TABLE TELADR ADD CONSTRAINT CHK_TYP_ELADR CHECK (TYP_ELADR IN ('E', 'D', 'T', 'M', 'F', 'W', 'I'));

-- Stores, replaces or (for an empty address) deletes the address of one
-- kind and order of a subject or of a relation. Runs with the caller's
-- rights, so the address rules of TELADR apply.
CREATE PROCEDURE Uloz_El_Adr_Ext(Adresa text, Poznamka text, IdSubjc bigint, Typ text, Poradi integer,
    IdVazby bigint)
LANGUAGE plpgsql AS $$
DECLARE
    idAdresy bigint;
BEGIN
    IF (IdSubjc IS NULL) = (IdVazby IS NULL) THEN
        RAISE EXCEPTION 'Adresa patří buď subjektu, nebo vazbě';
    END IF;
    SELECT ID_ELADR INTO idAdresy FROM TELADR
    WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjc AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazby
      AND TYP_ELADR = upper(Typ) AND PORADI_ELADR = Poradi
    ORDER BY ID_ELADR LIMIT 1;
    IF coalesce(btrim(Adresa), '') = '' THEN
        PERFORM _lumra_sys.delete_rows('teladr', ARRAY(SELECT ctid FROM TELADR WHERE ID_ELADR = idAdresy));
    ELSIF idAdresy IS NULL THEN
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, POZNAMKA_ELADR)
        VALUES (DEJ_CIS_ID(), IdSubjc, IdVazby, upper(Typ), btrim(Adresa), Poradi, Poznamka);
    ELSE
        UPDATE TELADR SET ADR_ELADR = btrim(Adresa), POZNAMKA_ELADR = Poznamka, TS_MODIF_ELADR = localtimestamp(0)
        WHERE ID_ELADR = idAdresy;
    END IF;
END $$;

-- Numbers the addresses of each of the kinds 1, 2, ... in their present
-- order, so that the first of a kind is its default.
CREATE PROCEDURE Uprav_Poradi_Eladr(IdSubjc bigint, IdVazby bigint, Typy text)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TELADR t SET PORADI_ELADR = n.poradi
    FROM (SELECT ID_ELADR, row_number() OVER (PARTITION BY TYP_ELADR ORDER BY PORADI_ELADR, ID_ELADR) AS poradi
          FROM TELADR
          WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjc AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazby
            AND strpos(upper(Typy), TYP_ELADR) > 0) n
    WHERE t.ID_ELADR = n.ID_ELADR AND t.PORADI_ELADR <> n.poradi;
END $$;

-- The logins of the other sessions that hold a lock on the record of the
-- table (record locks are advisory locks keyed by the table's oid and the
-- record number); empty when nobody does.
CREATE FUNCTION Dej_Jmena_Drzitelu_Zamku(TableName text, RecNo bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(string_agg(DISTINCT a.usename::text, ', '), '')
    FROM pg_catalog.pg_locks l JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid
    WHERE l.locktype = 'advisory' AND l.objsubid = 1 AND l.granted AND l.pid <> pg_backend_pid()
      AND l.classid = to_regclass(quote_ident(current_schema()) || '.' || quote_ident(lower(TableName)))::oid
      AND l.objid = RecNo::oid
$$;

-- Account assignments: a named pair of debit and credit accounts.
CREATE TABLE TUCSOU (
    ID_UCSOU bigint NOT NULL,
    NAZEV_UCSOU varchar(100),
    UC_MD_UCSOU varchar(20),
    UC_DAL_UCSOU varchar(20),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_UCSOU PRIMARY KEY (ID_UCSOU)
);
SELECT Chran_Spravcovskou_Tabulku('tucsou', 'Je_Top_Admin()');


-- 290_session_security.sql
-- Who may change the tables of the files 200 to 270, whatever program the
-- user connects with (row-level security; the branch's owner, which runs
-- the routines, is not bound by it). Everybody reads them, except where a
-- row belongs to an object or to a user.

-- Administrators of accounting: periods, VAT and number series.
CREATE FUNCTION Je_Admin_Uctu() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT ACCOUNT_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

GRANT SELECT, INSERT, UPDATE, DELETE ON TGLINF, TPREDE, TPREUS, TEXCPT, TMSGTX, TUCOBD, TDUCOB, TDPHOB, TDPHDR,
    TCRADY, TSABLO, TSTAGE, TSTGCL, TSCENA, TELADR TO everybody;
-- Processes are started and moved by the server's routines only.
GRANT SELECT ON TSERVO TO everybody;

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
            ('tglinf', 'Je_Top_Admin() OR Je_Vyvojar()'), ('tprede', 'Je_Top_Admin() OR Je_Vyvojar()'),
            ('texcpt', 'Je_Top_Admin() OR Je_Vyvojar()'), ('tmsgtx', 'Je_Top_Admin() OR Je_Vyvojar()'),
            ('tstage', 'Je_Top_Admin()'), ('tstgcl', 'Je_Top_Admin()'), ('tscena', 'Je_Top_Admin()'),
            ('tucobd', 'Je_Admin_Uctu()'), ('tducob', 'Je_Admin_Uctu()'), ('tdphob', 'Je_Admin_Uctu()'),
            ('tdphdr', 'Je_Admin_Uctu()'), ('tcrady', 'Je_Admin_Uctu()')) AS x(tabulka, podminka) LOOP
        EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t.tabulka);
        EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (true)', t.tabulka);
        EXECUTE format('CREATE POLICY spravuj ON %I FOR ALL USING (%s) WITH CHECK (%s)', t.tabulka, t.podminka,
                       t.podminka);
    END LOOP;
END $$;

-- A user's own preferences; administrators of users see and set anyone's.
ALTER TABLE TPREUS ENABLE ROW LEVEL SECURITY;
CREATE POLICY sam ON TPREUS FOR ALL USING (ID_UZIVA_PREUS = Dej_Id_Uziv() OR Je_Admin_Uziv())
    WITH CHECK (ID_UZIVA_PREUS = Dej_Id_Uziv() OR Je_Admin_Uziv());

-- A template is as readable and changeable as its object.
ALTER TABLE TSABLO ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TSABLO FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_SABLO));
CREATE POLICY pis ON TSABLO FOR ALL USING (Pravo_Objct_Uziv(ID_SABLO, 'W')) WITH CHECK (Pravo_Objct_Uziv(ID_SABLO, 'W'));

ALTER TABLE TSERVO ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TSERVO FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = OWNERID_SERVO));

-- An address follows its subject and, for the address of a relation, the
-- relation.
CREATE FUNCTION Smi_Cist_Eladr(IdSubjc bigint, IdVazby bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT (IdSubjc IS NULL OR Pravo_Objct_Uziv(IdSubjc, 'R'))
       AND (IdVazby IS NULL OR EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                       AND Pravo_Objct_Uziv(ID_A_VAZBY, 'R') AND Pravo_Objct_Uziv(ID_B_VAZBY, 'R')))
$$;

CREATE FUNCTION Smi_Menit_Eladr(IdSubjc bigint, IdVazby bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT (IdSubjc IS NULL OR Pravo_Objct_Uziv(IdSubjc, 'W'))
       AND (IdVazby IS NULL OR EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                       AND Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)))
$$;

ALTER TABLE TELADR ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TELADR FOR SELECT USING (Smi_Cist_Eladr(ID_SUBJC_ELADR, ID_VAZBY_ELADR));
CREATE POLICY pis ON TELADR FOR ALL USING (Smi_Menit_Eladr(ID_SUBJC_ELADR, ID_VAZBY_ELADR))
    WITH CHECK (Smi_Menit_Eladr(ID_SUBJC_ELADR, ID_VAZBY_ELADR));


-- 292_class_query.sql
-- What the class query of the clients asks of the server when it creates,
-- prints, exports and imports one object: export and print definitions
-- (TDEFPR), import definitions (TDFIMP), the integrity check of a new
-- object, its rights, the copy of its template's texts, the information
-- panels and the check that a routine is an import routine of a class.

-- Export and print definitions (a text key such as "PROEX-1"): the class
-- they serve (a prefix), the routine or query that makes the output, its
-- kind ("P" PDF, "D" XML by the server, "S" a file of its own extension,
-- anything else data by GET_DATA_PROEX) and a command to run first.
-- EXEC_BEFORE_PRINT_DEFPR and PRAVO_EXPR_DEFPR run on the client's own
-- login (the user's own rights); only those who configure reports write the
-- table, and only top administrators and developers those two columns, so
-- no user can plant a statement that another user runs.
CREATE TABLE TDEFPR (
    ID_DEFPR varchar(34) NOT NULL,
    KOD_TRIDY_DEFPR varchar(20) NOT NULL DEFAULT 'OB',
    NAZEV_DEFPR varchar(100) NOT NULL DEFAULT '',
    QVNM_DOTAZ_DEFPR varchar(31),
    PROC_NAME_DEFPR varchar(63),
    EXP_TYPE_DEFPR varchar(1),
    FNM_EXT_DEFPR varchar(10),
    CONV_CHARSET_DEFPR char(2) NOT NULL DEFAULT 'XX',
    EXEC_BEFORE_PRINT_DEFPR text,
    XSLT_DEFPR text,
    -- The application started after an export: an ini text with a section
    -- per station (or ALL_STATIONS) of EXP_APPL_NAME, EXP_APPL_PARAMS and
    -- EXP_ASK_RUN; NULL for none.
    EXPORT_PARAMS_DEFPR text,
    -- A condition on the object (its id as :ID_OBJCT) under which a kind-4
    -- definition is offered; empty: always.
    ENAB_EXPR_DEFPR text,
    -- The print of a stored report: its view, its kind (3 overview of a
    -- list, 4 one object, 5 special), output (0 printer, 1 screen, 2 file;
    -- negative: by the kind), orientation ("S" portrait, "V" landscape), the
    -- classification (its second letter "E": the object's language and
    -- signing), the filter parameters (ini text), and a rights expression
    -- that must hold for the user who prints.
    QVNM_POHLED_DEFPR varchar(31),
    TYP_DEFPR smallint NOT NULL DEFAULT 3,
    ORIG_DEFPR boolean NOT NULL DEFAULT true,
    ENABLED_DEFPR boolean NOT NULL DEFAULT true,
    KLASIFIKACE_DEFPR varchar(7) NOT NULL DEFAULT '',
    DIRECTION_DEFPR integer,
    ORIENTACE_DEFPR char(1) NOT NULL DEFAULT 'S',
    FILT_PARS_DEF_DEFPR text,
    PRAVO_EXPR_DEFPR text,
    POPIS_DEFPR text,
    -- The report manager's tree: the parent (the class code at the top
    -- level), whether the node holds children, its order among its
    -- siblings, the node it was made under and the number of sub-reports
    -- made so far (their names count on).
    OTEC_DEFPR varchar(34),
    SLOZKA_DEFPR boolean NOT NULL DEFAULT false,
    PORADI_DEFPR integer NOT NULL DEFAULT 0,
    ID_VLASTNIK_DEFPR varchar(34),
    DET_COUNT_DEFPR integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPR PRIMARY KEY (ID_DEFPR)
);
SELECT Chran_Spravcovskou_Tabulku('tdefpr', 'Je_Admin_Tisku()');
-- Ids of the definitions the report manager makes.
CREATE SEQUENCE SEQ_ID_DEFPR START WITH 1;

-- A definition without a parent hangs at its class's top level. The
-- statement run before a print and the rights expression run on the login
-- of whoever prints, and so do the condition that offers a definition and
-- the application started after an export, so only top administrators and
-- developers set them
-- (a print administrator configures everything else). Original
-- definitions are the system's own: nobody deletes them but the server's
-- administrator (an upgrade).
CREATE FUNCTION TDEFPR_Kontrola() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP = 'DELETE' THEN
        IF OLD.ORIG_DEFPR AND NOT Je_Superuser() THEN
            PERFORM Odmitni(format('Původní definici sestavy %s nelze smazat.', OLD.NAZEV_DEFPR));
        END IF;
        RETURN OLD;
    END IF;
    NEW.OTEC_DEFPR := coalesce(NEW.OTEC_DEFPR, NEW.KOD_TRIDY_DEFPR);
    IF NOT (Je_Top_Admin() OR Je_Vyvojar())
       AND (CASE WHEN TG_OP = 'INSERT'
                 THEN NEW.EXEC_BEFORE_PRINT_DEFPR IS NOT NULL OR NEW.PRAVO_EXPR_DEFPR IS NOT NULL
                      OR NEW.ENAB_EXPR_DEFPR IS NOT NULL OR NEW.EXPORT_PARAMS_DEFPR IS NOT NULL
                 ELSE NEW.EXEC_BEFORE_PRINT_DEFPR IS DISTINCT FROM OLD.EXEC_BEFORE_PRINT_DEFPR
                      OR NEW.PRAVO_EXPR_DEFPR IS DISTINCT FROM OLD.PRAVO_EXPR_DEFPR
                      OR NEW.ENAB_EXPR_DEFPR IS DISTINCT FROM OLD.ENAB_EXPR_DEFPR
                      OR NEW.EXPORT_PARAMS_DEFPR IS DISTINCT FROM OLD.EXPORT_PARAMS_DEFPR END) THEN
        PERFORM Odmitni('Příkaz před tiskem, výraz práva, podmínku nabídky a aplikaci po exportu sestavy smí '
                        'měnit jen hlavní správce nebo vývojář.');
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TDEFPR_Kontrola BEFORE INSERT OR UPDATE OR DELETE ON TDEFPR
    FOR EACH ROW EXECUTE FUNCTION TDEFPR_Kontrola();

-- The text of a stored query (the object table's category 27) that a
-- stored report reads. Its rows go to whoever prints the report, so it is
-- rewritten by the same users who write TDEFPR, and only here: the routine
-- runs as the branch's owner, who may rewrite the branch's stored queries.
CREATE PROCEDURE Uloz_Dotaz_Sestavy(Nazev text, Definice text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Je_Admin_Tisku() THEN
        PERFORM Odmitni('Dotaz tiskové sestavy smí měnit jen správce tisku, hlavní správce nebo vývojář.');
    END IF;
    UPDATE _lumra_sys.objects SET definition = coalesce(Definice, ''), modified = now()
    WHERE category = 27 AND lower(obj_name) = lower(Nazev)
      AND apl_uuid = (SELECT a.uuid FROM _lumra_sys.applications a WHERE a.schema_name = current_schema());
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Uložený dotaz %s v aplikaci není.', Nazev));
    END IF;
END $$;

-- The import routine of a definition: its name when an import definition
-- of the class, matrix and code exists and a routine of exactly that name
-- exists in the branch; null otherwise. The client calls nothing else, so a
-- definition text cannot name an arbitrary routine.
-- (plpgsql: TDFIMP is declared by a later file.)
CREATE FUNCTION Dej_Import_Proceduru(KodTridy text, Matricni text, KodDef text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (SELECT 'Imp_' || d.KOD_TRIDY_DFIMP || '_' || d.MATRICNI_DFIMP || '_' || d.KOD_DFIMP
            FROM TDFIMP d
            WHERE d.KOD_TRIDY_DFIMP = KodTridy AND d.MATRICNI_DFIMP = Matricni AND d.KOD_DFIMP = KodDef
              AND EXISTS (SELECT 1 FROM pg_catalog.pg_proc p
                          WHERE p.pronamespace = current_schema()::regnamespace
                            AND p.proname = lower('imp_' || d.KOD_TRIDY_DFIMP || '_' || d.MATRICNI_DFIMP || '_'
                                                  || d.KOD_DFIMP))
            LIMIT 1);
END $$;

-- The integrity check of a new object: it exists, is of the class and has
-- one row in every level table of the class under its own ID.
CREATE PROCEDURE ICOBJ(IdObjct bigint, KodTridy text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    tabulka text;
    ma boolean;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjct));
    END IF;
    IF trida IS DISTINCT FROM KodTridy THEN
        PERFORM Odmitni(format('Objekt %s je třídy "%s", ne "%s".', IdObjct, trida, KodTridy));
    END IF;
    FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(KodTridy) d ORDER BY d.Uroven LOOP
        EXECUTE format('SELECT EXISTS (SELECT 1 FROM %I WHERE %I = $1)', tabulka, 'id_' || substr(tabulka, 2, 5))
            INTO ma USING IdObjct;
        IF NOT ma THEN
            PERFORM Odmitni(format('Objektu %s chybí řádek v tabulce %s.', IdObjct, upper(tabulka)));
        END IF;
    END LOOP;
END $$;

-- The rights of a new object: its owners and the class's default rights of
-- the group and of the others. Whoever may write the object may set them.
CREATE PROCEDURE Rights_init_object(IdObjct bigint, IdOwnUsr bigint, IdOwnGrp bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    UPDATE TOBJCT o SET ID_OWNUSR_OBJCT = coalesce(nullif(IdOwnUsr, 0), o.ID_OWNUSR_OBJCT, Dej_Id_Uziv()),
                        ID_OWNGRP_OBJCT = nullif(IdOwnGrp, 0),
                        PRAVA_GRP_OBJCT = t.PRAVA_GRP_SMTRI, PRAVA_OTH_OBJCT = t.PRAVA_OTH_SMTRI
    FROM TSMTRI t WHERE o.ID_OBJCT = IdObjct AND t.KOD_TRIDY_SMTRI = o.TRIDA_OBJCT;
END $$;

-- What belongs to a template beside its row: its texts, except the
-- qualifiers, go to the new object (with the caller's own rights).
CREATE PROCEDURE CP_SABL_EXT(IdSablo bigint, IdObjct bigint, KodTridy text)
LANGUAGE sql AS $$
    INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY)
        SELECT IdObjct, c.KOD_CLOBY, c.TXT_CLOBY FROM TCLOBY c
        WHERE c.ID_OBJCT_CLOBY = IdSablo AND c.KOD_CLOBY <> 'KVAL'
        ON CONFLICT DO NOTHING;
$$;

-- A fundamental change of an object (a save of a new object, a change of
-- its number): an existing object is locked for the rest of the
-- transaction, so two such changes of one object never run side by side.
CREATE PROCEDURE Lock_Zasadni_Update(IdObjct bigint, Popis text)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct FOR UPDATE;
END $$;

-- Which information panels a viewer shows for an object of a class.
CREATE PROCEDURE Dej_Info_Ukazat(IdObjct bigint, IdUziva bigint, INOUT InfoEkonom boolean DEFAULT NULL,
    INOUT InfoProdej boolean DEFAULT NULL, INOUT InfoNakup boolean DEFAULT NULL,
    INOUT InfoZisky boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    trida text := coalesce((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), '');
BEGIN
    InfoEkonom := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBDO');
    InfoProdej := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBPD');
    InfoNakup := InfoProdej;
    InfoZisky := starts_with(trida, 'OBPD');
END $$;

-- The data of an object for an export definition, as XML, read with the
-- caller's rights; the definition's style sheet.
CREATE FUNCTION GET_DATA_PROEX(IdObjct bigint, IdDefExport text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT xmlelement(name "OBJEKT", xmlattributes(o.ID_OBJCT AS "ID", o.TRIDA_OBJCT AS "TRIDA"),
               xmlforest(o.NAZEV_OBJCT AS "NAZEV", o.CISLO_OBJCT AS "CISLO", o.DAT_VZNIK_OBJCT AS "DAT_VZNIK"))::text
    FROM TOBJCT o WHERE o.ID_OBJCT = IdObjct
$$;

CREATE FUNCTION GET_XSLT_PROEX(IdObjct bigint, IdDefExport text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT XSLT_DEFPR FROM TDEFPR WHERE ID_DEFPR = IdDefExport
$$;

-- The scenario of an object's process (a TSERVO record of class "PRO") and
-- the transitions between its stages with their solvers and default
-- durations in seconds. Written by the
-- server's process routines only; read as the process's object.
CREATE TABLE TSRPRO (
    ID_SRPRO bigint NOT NULL,
    ID_SCENA_SRPRO bigint,
    -- When the whole process is expected to end.
    DT_LIMIT_END_SRPRO timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SRPRO PRIMARY KEY (ID_SRPRO),
    CONSTRAINT FK_SERVO_SRPRO FOREIGN KEY (ID_SRPRO) REFERENCES TSERVO (ID_SERVO) ON DELETE CASCADE
);
CREATE TABLE TRLTMP (
    ID_RLTMP bigint NOT NULL,
    SERVOID_RLTMP bigint NOT NULL,
    PREVSTAGEID_RLTMP bigint,
    NEXTSTAGEID_RLTMP bigint,
    SOLVER_RLTMP bigint,
    DEF_DURAT_SEC_RLTMP integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_RLTMP PRIMARY KEY (ID_RLTMP),
    CONSTRAINT FK_SERVO_RLTMP FOREIGN KEY (SERVOID_RLTMP) REFERENCES TSERVO (ID_SERVO) ON DELETE CASCADE
);
ALTER TABLE TSRPRO ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TSRPRO FOR SELECT USING (EXISTS (SELECT 1 FROM TSERVO WHERE ID_SERVO = ID_SRPRO));
ALTER TABLE TRLTMP ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TRLTMP FOR SELECT USING (EXISTS (SELECT 1 FROM TSERVO WHERE ID_SERVO = SERVOID_RLTMP));


-- 296_window_settings.sql
-- Per-user window settings: one row per user and settings name (a form's
-- class name, or that name, "-" and a code), holding an ini text with the
-- window's geometry and the sections of its toolbars, grids and panels.
-- The client reads and writes them with plain statements.

CREATE TABLE TGLIFK (
    ID_UZIVA_GLIFK bigint NOT NULL,
    FORM_NAME_GLIFK varchar(127) NOT NULL,
    COMP_PROP_GLIFK text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_UZIVA_FORM_NAME_GLIFK PRIMARY KEY (ID_UZIVA_GLIFK, FORM_NAME_GLIFK)
);

-- A user's own windows; administrators of users see and clear anyone's.
ALTER TABLE TGLIFK ENABLE ROW LEVEL SECURITY;
CREATE POLICY sam ON TGLIFK FOR ALL USING (ID_UZIVA_GLIFK = Dej_Id_Uziv() OR Je_Admin_Uziv())
    WITH CHECK (ID_UZIVA_GLIFK = Dej_Id_Uziv() OR Je_Admin_Uziv());


-- 300_application_roles.sql
-- The role "Author" of the branch (role APPLICATION.Author): its members are
-- the branch's authors, whom the master's re-import keeps and the demo
-- installation names. Roles are shared by the databases of a cluster, so an
-- existing one is reused.
SELECT _lumra_sys.create_application_role(current_schema(), lower(current_schema() || '.Author'));


-- 310_distribution_lists.sql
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


-- 320_global_settings.sql
-- What the global settings read after login besides TGLINF: the firm's own
-- organisations with their default stock, cash desk and bank account
-- (TVLORG), cost centres (TSTRED), payroll periods (TMZOBD), VAT numbers
-- (TVATNO) and those of the own organisations (TVATOR); with them the
-- import definitions (TDFIMP), the templates assigned to users (TPRSAB), the
-- translations of texts of objects (TPREKL) and the small questions the
-- object classes ask.

CREATE TABLE TVLORG (
    ID_VLORG bigint NOT NULL,
    ID_ORGAN_VLORG bigint NOT NULL REFERENCES TORGAN ON DELETE CASCADE,
    ID_DFLT_STOCK_VLORG bigint,
    ID_DFLT_CASH_VLORG bigint,
    ID_DFLT_BANK_ACC_VLORG bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_VLORG PRIMARY KEY (ID_VLORG),
    CONSTRAINT IDX_ID_ORGAN_VLORG UNIQUE (ID_ORGAN_VLORG)
);

-- A cost centre, valid from one accounting period to another (none: open).
CREATE TABLE TSTRED (
    IDS_STRED varchar(4) NOT NULL,
    NAZEV_STRED varchar(60) NOT NULL DEFAULT '',
    IMPLICIT_STRED boolean NOT NULL DEFAULT false,
    IDI_UCOBD_OD_STRED integer NOT NULL DEFAULT 0,
    IDI_UCOBD_DO_STRED integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDS_STRED PRIMARY KEY (IDS_STRED)
);
-- At most one default cost centre.
CREATE UNIQUE INDEX IDX_IMPLICIT_STRED ON TSTRED (IMPLICIT_STRED) WHERE IMPLICIT_STRED;

-- A payroll period YYYYMM and its phase: P preparation, Z entry,
-- O corrections, U closed.
CREATE TABLE TMZOBD (
    NRM_MZOBD integer NOT NULL,
    FAZE_MZOBD char(1) NOT NULL DEFAULT 'P' CHECK (FAZE_MZOBD IN ('P', 'Z', 'O', 'U')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_NRM_MZOBD PRIMARY KEY (NRM_MZOBD)
);

CREATE TABLE TVATNO (
    VATNO_VATNO varchar(14) NOT NULL,
    STAT_VATNO varchar(3) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_VATNO_VATNO PRIMARY KEY (VATNO_VATNO)
);

-- The further VAT numbers (other countries) of an own organisation.
CREATE TABLE TVATOR (
    ID_ORGAN_VATOR bigint NOT NULL REFERENCES TORGAN ON DELETE CASCADE,
    VATNO_VATOR varchar(14) NOT NULL REFERENCES TVATNO ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ORGAN_VATNO_VATOR PRIMARY KEY (ID_ORGAN_VATOR, VATNO_VATOR)
);

-- An import definition: DRUH_DFIMP "R" reads received mail, NOVY_OBJEKT_DFIMP
-- makes new objects of the class (its code a prefix of theirs).
CREATE TABLE TDFIMP (
    ID_DFIMP bigint NOT NULL,
    NAZEV_DFIMP varchar(100) NOT NULL DEFAULT '',
    KOD_TRIDY_DFIMP varchar(16) NOT NULL,
    DRUH_DFIMP char(1) NOT NULL,
    NOVY_OBJEKT_DFIMP boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DFIMP PRIMARY KEY (ID_DFIMP)
);

-- Templates offered to a user.
CREATE TABLE TPRSAB (
    ID_SABLO_PRSAB bigint NOT NULL REFERENCES TSABLO ON DELETE CASCADE,
    ID_OSOBY_PRSAB bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SABLO_OSOBY_PRSAB PRIMARY KEY (ID_SABLO_PRSAB, ID_OSOBY_PRSAB)
);

-- A text of an object (a column of one of its rows) in another language.
CREATE TABLE TPREKL (
    ID_OBJCT_PREKL bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    SLOUPEC_PREKL varchar(30) NOT NULL,
    JAZYK_PREKL varchar(3) NOT NULL,
    TEXT_PREKL varchar(1000) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_OBJCT_SLOUPEC_JAZYK_PREKL PRIMARY KEY (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL)
);

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uziv()') FROM (VALUES
    ('tvlorg'), ('tstred'), ('tmzobd'), ('tvatno'), ('tvator'), ('tdfimp'), ('tprsab')) AS x(t);
SELECT Chran_Spravcovskou_Tabulku('tprekl', 'Je_Top_Admin() OR Je_Vyvojar()');

-- The text of a column of an object in a language: its translation when
-- there is one, else the column's own value. The column names its table by
-- its last five letters (NAZEV_OBJCT: TOBJCT, keyed by ID_OBJCT); a column
-- of a field type (..._SMTFL) asked for a field falls back to the field's
-- type. The table and column go into the statement as quoted identifiers;
-- the row is read with the caller's rights.
CREATE FUNCTION Preklad(IdObjct bigint, Sloupec text, Jazyk text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    pripona text := lower(right(Sloupec, 5));
    id bigint := IdObjct;
    vysledek text;
BEGIN
    SELECT TEXT_PREKL INTO vysledek FROM TPREKL
        WHERE ID_OBJCT_PREKL = IdObjct AND SLOUPEC_PREKL = upper(Sloupec) AND JAZYK_PREKL = upper(Jazyk);
    IF FOUND THEN
        RETURN vysledek;
    END IF;
    IF pripona = 'smtfl' AND NOT EXISTS (SELECT 1 FROM TSMTFL WHERE ID_SMTFL = IdObjct) THEN
        SELECT ID_TYPPOLE_SMFLD INTO id FROM TSMFLD WHERE ID_SMFLD = IdObjct;
        SELECT TEXT_PREKL INTO vysledek FROM TPREKL
            WHERE ID_OBJCT_PREKL = id AND SLOUPEC_PREKL = upper(Sloupec) AND JAZYK_PREKL = upper(Jazyk);
        IF FOUND THEN
            RETURN vysledek;
        END IF;
    END IF;
    IF id IS NULL THEN
        RETURN NULL;
    END IF;
    EXECUTE format('SELECT %I::text FROM %I WHERE %I = $1', lower(Sloupec), 't' || pripona, 'id_' || pripona)
        INTO vysledek USING id;
    RETURN vysledek;
END $$;

-- The relation type by which objects are placed into a folder of the class:
-- the type whose side B is the longest class code that begins the class's
-- code and lies below the folders; 0 for other classes.
CREATE FUNCTION Dej_typ_vazby_obsahu(KodTridy text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_ROLES FROM TROLES
                     WHERE _lumra_sys.begins_with(KodTridy, TRIDA_B_ROLES) AND TRIDA_B_ROLES LIKE 'OBSL%'
                     ORDER BY length(TRIDA_B_ROLES) DESC, ID_ROLES LIMIT 1), 0)
$$;

-- What the class query's import by definition reads: a definition is named
-- by class, matrix and code, with its character-set conversion and the
-- subject advised of a new object.
ALTER TABLE TDFIMP
    ADD COLUMN MATRICNI_DFIMP varchar(10) NOT NULL DEFAULT '',
    ADD COLUMN KOD_DFIMP varchar(20) NOT NULL DEFAULT '',
    ADD COLUMN CONV_CHARSET_DFIMP char(2) NOT NULL DEFAULT 'XX',
    ADD COLUMN ID_SUBJC_AVI_DFIMP bigint,
    -- The folder and file mask the import's open dialog starts with.
    ADD COLUMN FILE_NAME_MASK_DFIMP text;
CREATE INDEX IDX_KOD_DFIMP ON TDFIMP (KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP);


-- 330_object_lookups.sql
-- What objects and relations need beyond the object table: the object's own
-- rights rows, the keys by which typed text finds an object (serial numbers
-- of items, variable symbols of documents, alternative product identifiers,
-- bank accounts of contacts), the languages, the owner, parent and note of
-- a relation and its advice extension.

-- Rights given to a subject on one object (in a role, possibly through a
-- notice relation) beyond its owners.
CREATE TABLE TOBPRV (
    ID_OBPRV bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_OBJCT_OBPRV bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    ID_SUBJC_OBPRV bigint NOT NULL,
    ID_SMROU_OBPRV bigint,
    ID_VAZBY_OBPRV bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBJCT_OBPRV ON TOBPRV (ID_OBJCT_OBPRV);

-- The logo of an object (a firm's, a contract's...) as a JPEG picture,
-- printed on its documents; kept by whoever may write the object.
CREATE TABLE TOBLOG (
    ID_OBLOG bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    LOGO_OBLOG bytea NOT NULL,
    DT_MODIF_OBLOG timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Whether the logged-in user may configure the code list of the object:
-- writing the object, or a rights row naming him its administrator (role
-- 41145). The user is the login's, never the client's word.
CREATE FUNCTION Pravo_Cfg_Ciselniku(IdObjct bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce(Pravo_Objct_Uziv(IdObjct, 'W')
        OR EXISTS (SELECT 1 FROM TOBPRV WHERE ID_OBJCT_OBPRV = IdObjct AND ID_SUBJC_OBPRV = Dej_Id_Uziv()
                   AND ID_SMROU_OBPRV = 41145), false)
$$;

-- Items (class OBPR): the serial number, the price in the home currency,
-- the manufacturer, the model product, the owner, the location (a
-- warehouse when its type is SK, else a contact; type X none) and the user
-- who cares for the item.
CREATE TABLE TPREDM (
    ID_PREDM bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    SERIAL_NO_PREDM varchar(40),
    CENA_NM_PREDM numeric(18, 2),
    ID_VYROBCE_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_PRODU_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_VLASTNIK_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_UMISTENI_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TYP_UMISTENI_PREDM char(2) NOT NULL DEFAULT 'XX',
    ID_PECUJE_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Fixed assets (class OBPRMJ): the form of evidence, the accounts of
-- evidence, acquisition and accumulated depreciation, the cost centre, the
-- depreciation group and the life flags.
CREATE TABLE TMAJET (
    ID_MAJET bigint PRIMARY KEY REFERENCES TPREDM ON DELETE CASCADE,
    FORMA_EVID_MAJET char(1) NOT NULL DEFAULT 'X',
    UCET_EVID_MAJET varchar(10),
    UCET_PORIZ_MAJET varchar(10),
    UCET_OPRAV_MAJET varchar(10),
    STRED_MAJET varchar(10),
    ODPIS_SKUP_MAJET char(2) NOT NULL DEFAULT 'XX',
    HMOTNY_MAJET boolean NOT NULL DEFAULT true,
    START_PORIZENI_MAJET boolean NOT NULL DEFAULT false,
    PREVZAT_PECUJICIM_MAJET boolean NOT NULL DEFAULT false,
    START_UZIVANI_MAJET boolean NOT NULL DEFAULT false,
    VYRAZEN_Z_EVID_MAJET boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_SERIAL_NO_PREDM ON TPREDM (SERIAL_NO_PREDM);

-- Payment data of a document.
CREATE TABLE TPARDO (
    ID_PARDO bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    VARS_PARDO varchar(20),
    CISLO_BANUC_PARDO varchar(40),
    SWIFT_BANUC_PARDO varchar(20),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_VARS_PARDO ON TPARDO (VARS_PARDO);

-- Alternative identifiers of a product (EAN codes and the like).
CREATE TABLE TPROCI (
    ID_PRODU_PROCI bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    IDENT_PROCI varchar(40) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_PRODU_PROCI, IDENT_PROCI)
);
CREATE INDEX IDX_IDENT_PROCI ON TPROCI (IDENT_PROCI);

-- The banks of each country: SWIFT code, the country's routing code (the
-- Czech four-digit bank code) and the name.
CREATE TABLE TBANKY (
    SWIFT_BANKY varchar(20) NOT NULL,
    SMER_KOD_BANKY varchar(10),
    ZEME_BANKY varchar(3) NOT NULL REFERENCES TSTATY,
    NAZEV_BANKY varchar(100) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SWIFT PRIMARY KEY (SWIFT_BANKY)
);
CREATE INDEX IDX_ZEME_BANKY ON TBANKY (ZEME_BANKY, NAZEV_BANKY);

-- Known bank accounts (number and bank code) and the accounts of contacts.
CREATE TABLE TBANUC (
    SWIFT_BANUC varchar(20) NOT NULL,
    CISLO_BANUC varchar(40) NOT NULL,
    MENA_BANUC varchar(3),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (SWIFT_BANUC, CISLO_BANUC)
);
CREATE TABLE TSUBUC (
    ID_SUBJC_SUBUC bigint NOT NULL REFERENCES TSUBJC ON DELETE CASCADE,
    SWIFT_BANUC_SUBUC varchar(20) NOT NULL,
    CISLO_BANUC_SUBUC varchar(40) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC),
    FOREIGN KEY (SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) REFERENCES TBANUC
);
CREATE INDEX IDX_CISLO_SUBUC ON TSUBUC (CISLO_BANUC_SUBUC, SWIFT_BANUC_SUBUC);

-- Languages: the system's three-letter code and the ISO 639-2 one.
CREATE TABLE TLANGS (
    LANG_LANGS varchar(3) PRIMARY KEY,
    ALPHA3_LANA3_LANGS char(3) NOT NULL,
    NAZEV_LANGS varchar(60),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Translations of an object's texts: one row per object, field (its
-- technical name in the dictionary) and language; as readable and
-- changeable as the object.
CREATE TABLE TOBLTX (
    ID_OBJCT_OBLTX bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    NAZEV_TECH_SMKOM_OBLTX varchar(31) NOT NULL,
    LANG_LANGS_OBLTX varchar(3) NOT NULL REFERENCES TLANGS CHECK (LANG_LANGS_OBLTX = upper(LANG_LANGS_OBLTX)),
    PREKLAD_OBLTX varchar(254),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_OBJCT_OBLTX, NAZEV_TECH_SMKOM_OBLTX, LANG_LANGS_OBLTX)
);
SELECT Chran_Objektovou_Tabulku('tobltx', 'id_objct_obltx');

-- The advice (notice) extension of a relation, keyed by the relation.
CREATE TABLE TVAAVI (
    ID_VAAVI bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    ID_VAZBY_VAAVI bigint,
    TYP_AVIZA_VAAVI varchar(4),
    PROC_VLAST_VAAVI varchar(32),
    OTEVRENO_VAAVI boolean,
    FEED_BACK_VAAVI integer,
    ZPRACOVANO_VAAVI boolean,
    POZAD_HODN_VAAVI boolean,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Documents: currency and total; relations: owner, parent relation, note.
ALTER TABLE TDOKLA ADD COLUMN MENA_DOKLA varchar(3), ADD COLUMN CAST_CELK_DOKLA numeric(18, 4);
ALTER TABLE TVAZBY ADD COLUMN ID_VLASTNIK_VAZBY bigint, ADD COLUMN ID_OTEC_VAZBY bigint,
    ADD COLUMN POZNAMKA_VAZBY text;

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tobprv', 'id_objct_obprv'), ('tpredm', 'id_predm'), ('tmajet', 'id_majet'), ('tpardo', 'id_pardo'), ('tproci', 'id_produ_proci'),
    ('tsubuc', 'id_subjc_subuc'), ('toblog', 'id_oblog')) AS x(t, c);
-- Removing a logo is changing the object.
DROP POLICY smaz ON TOBLOG;
CREATE POLICY smaz ON TOBLOG FOR DELETE USING (Pravo_Objct_Uziv(ID_OBLOG, 'W'));
-- A right on an object is given by its owner or the top administrator
-- only, whoever else may write the object.
DROP POLICY vloz ON TOBPRV;
CREATE POLICY vloz ON TOBPRV FOR INSERT WITH CHECK (Je_Top_Admin() OR EXISTS (
    SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_OBJCT_OBPRV AND ID_OWNUSR_OBJCT = Dej_Id_Uziv()));
DROP POLICY smaz ON TOBPRV;
CREATE POLICY smaz ON TOBPRV FOR DELETE USING (Je_Top_Admin() OR EXISTS (
    SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_OBJCT_OBPRV AND ID_OWNUSR_OBJCT = Dej_Id_Uziv()));
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin() OR Je_Vyvojar()') FROM (VALUES ('tlangs'), ('tbanky')) AS x(t);
-- A known account is a fact anybody who records a payment may add.
ALTER TABLE TBANUC ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TBANUC FOR SELECT USING (true);
CREATE POLICY vloz ON TBANUC FOR INSERT WITH CHECK (true);
CREATE POLICY spravuj ON TBANUC FOR ALL USING (Je_Admin_Uziv()) WITH CHECK (Je_Admin_Uziv());
SELECT Chran_Vazebni_Tabulku('tvaavi', 'id_vaavi');

-- The subject that acts for an object (its actor), 0 when none.
CREATE FUNCTION Dej_Id_Actor(IdObjct bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_ACTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), 0)
$$;

-- The contact holding a bank account; 0 when no contact or several do.
CREATE FUNCTION Dej_Id_Subj_Podle_BanUc(Cislo text, Swift text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN count(*) = 1 THEN min(ID_SUBJC_SUBUC) ELSE 0 END
    FROM TSUBUC WHERE CISLO_BANUC_SUBUC = trim(Cislo) AND SWIFT_BANUC_SUBUC = trim(Swift)
$$;


-- 340_export_definitions.sql
-- The export definitions themselves (TDEFPR) are declared with the class
-- query's server objects (292).

-- The extension of the file that a definition writes for an object: the
-- definition's own, null when it has none. The object is part of the call
-- for definitions whose files take the extension of what they export.
CREATE FUNCTION GET_EXT_FNM_EXPORT(IdDefPr text, IdObjct bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT nullif(trim(FNM_EXT_DEFPR), '') FROM TDEFPR WHERE ID_DEFPR = IdDefPr
$$;


-- 350_addresses_processes.sql
-- What a new object asks of the server beside its rows: the relation that
-- keeps one of its fields (the actor, the party of a document) in step with
-- a contact and the postal address that relation uses, the start of its
-- workflow process, and the notices sent about it.

-- The relation that binds the field of an object to a contact: a relation
-- of the field's relation type (TSMFLD) between the two, in either
-- direction; 0 when the field has no type or no such relation is visible.
CREATE FUNCTION Dej_Id_Sync_Vazby(IdObjct bigint, Pole text, IdSubj bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT min(v.ID_VAZBY) FROM TVAZBY v
        WHERE v.ID_ROLES_VAZBY = (SELECT f.ID_ROLES_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
                                  WHERE upper(k.NAZEV_TECH_SMKOM) = upper(Pole) AND f.ID_ROLES_SMFLD IS NOT NULL
                                  ORDER BY f.ID_SMFLD LIMIT 1)
          AND ((v.ID_A_VAZBY = IdObjct AND v.ID_B_VAZBY = IdSubj) OR (v.ID_A_VAZBY = IdSubj AND v.ID_B_VAZBY = IdObjct))
    ), 0)
$$;

-- The postal address (its number at the contact: 1 the main one, 2 the
-- second, others the further addresses) that a contact is written to: the
-- one chosen for the relation (given, or the one binding the object's field
-- to the contact) when a number was chosen, else the one the contact's
-- letters go to (DFLT_POST_ADR_SUBJC), else the main address; 0 for a
-- contact the caller cannot see.
CREATE FUNCTION Subjc_vychozi_post_adr(IdSubjc bigint, IdVazby bigint DEFAULT NULL, IdObjct bigint DEFAULT NULL,
    Pole text DEFAULT NULL) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc) THEN 0
                ELSE coalesce((SELECT nullif(a.IDI_POST_VVADR, 0) FROM TVVADR a
                               WHERE a.ID_VAZBY_VVADR = coalesce(nullif(IdVazby, 0),
                                                                 Dej_Id_Sync_Vazby(IdObjct, Pole, IdSubjc))),
                              (SELECT nullif(DFLT_POST_ADR_SUBJC, '0')::integer FROM TSUBJC WHERE ID_SUBJC = IdSubjc),
                              1) END
$$;

-- The further postal addresses of a contact beside its first and second
-- one, numbered from 3 (PORADI_POADR) as links choose them.
CREATE TABLE TPOADR (
    ID_SUBJC_POADR bigint NOT NULL REFERENCES TSUBJC ON DELETE CASCADE,
    PORADI_POADR integer NOT NULL CHECK (PORADI_POADR > 2),
    ULICE_POADR varchar(100),
    ULICE_EXT_POADR varchar(64),
    MISTO_POADR varchar(100),
    PSC_POADR varchar(20),
    STAT_POADR varchar(3),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SUBJC_PORADI_POADR PRIMARY KEY (ID_SUBJC_POADR, PORADI_POADR)
);
SELECT Chran_Objektovou_Tabulku('tpoadr', 'id_subjc_poadr');

-- Fixes the postal address a relation to the contact uses: 0 leaves it to
-- the contact's default, 1 and 2 are the contact's first and second
-- address, a higher number one of its further addresses (TPOADR).
CREATE PROCEDURE Nastav_Id_Dflt_Post_Adr(IdVazby bigint, Cislo integer, IdKontakt bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby AND IdKontakt IN (ID_A_VAZBY, ID_B_VAZBY)) THEN
        RAISE EXCEPTION 'Kontakt % není stranou vazby %.', IdKontakt, IdVazby;
    END IF;
    IF Cislo IS NULL OR Cislo < 0
       OR (Cislo > 2 AND NOT EXISTS (SELECT 1 FROM TPOADR WHERE ID_SUBJC_POADR = IdKontakt AND PORADI_POADR = Cislo)) THEN
        RAISE EXCEPTION 'Poštovní adresa číslo % kontaktu neexistuje.', Cislo;
    END IF;
    INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES (IdVazby, Cislo)
    ON CONFLICT (ID_VAZBY_VVADR) DO UPDATE SET IDI_POST_VVADR = excluded.IDI_POST_VVADR;
END $$;

-- Whether the caller may choose which address a contact's letters go to:
-- one who may write the contact, when it has more than its first address.
CREATE FUNCTION Subjc_muze_menit_dflt_post_adr(IdSubjc bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce(Pravo_Objct_Uziv(IdSubjc, 'W') AND (
               EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc
                       AND (nullif(btrim(ULICE_2_SUBJC), '') IS NOT NULL OR nullif(btrim(MISTO_2_SUBJC), '') IS NOT NULL))
               OR EXISTS (SELECT 1 FROM TPOADR WHERE ID_SUBJC_POADR = IdSubjc)), false)
$$;

-- The stage of an object's process in the hands of its responsible user: a
-- relation of type 136, side A the user, side B the object, accepted
-- (ACTUAL_VAZBY) while the user holds it; this row follows its rights.
-- The relation names its stage and its place among the object's stages.
ALTER TABLE TVAZBY ADD COLUMN ID_STAGE_VAZBY bigint REFERENCES TSTAGE ON DELETE SET NULL,
    ADD COLUMN COUNT_STAGE_VAZBY integer;
CREATE TABLE TVAODP (
    ID_VAODP bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    -- The comments written to the stage (rich text) and the hand-over
    -- record of the stage before it.
    TXT_REF_VAODP text,
    ID_LAST_VAODP bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku('tvaodp', 'id_vaodp');

-- The address supplement of a sender's or addressee's relation (type 200).
CREATE TABLE TVAOAP (
    ID_VAOAP bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    DOPL_ADR_VAOAP varchar(2000),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- The statutory representative and the contact person of a business
-- relation of an organisation (type 165 to anything but a sale price list).
CREATE TABLE TVAASM (
    ID_VAASM bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    ID_STAT_ZAST_VAASM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_STYC_DUST_VAASM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- A person's membership of an organisation (type 131): its kind and place.
CREATE TABLE TVAOPO (
    ID_VAOPO bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    PRAC_POMER_VAOPO varchar(100),
    PRACOVISTE_VAOPO varchar(100),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku(t, c) FROM (VALUES ('tvaoap', 'id_vaoap'), ('tvaasm', 'id_vaasm'), ('tvaopo', 'id_vaopo'))
    AS x(t, c);

-- Starts the workflow process of an object by a scenario: the process
-- record with its scenario and the first stage in the hands of the solver
-- (the referent, else the caller). Whoever may write the object may start
-- its process, once. Gives the stage relation.
CREATE PROCEDURE CREATE_PROC_SERVO(IdObjct bigint, IdReferent bigint, IdScena bigint, StartFirstStg timestamp,
    LimitEndFirstStg timestamp, LimitEndProc timestamp, INOUT IdVazbyStgObjct bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    resitel bigint := coalesce(nullif(IdReferent, 0), Dej_Id_Uziv());
    proces bigint;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    IF coalesce(IdScena, 0) <= 0 THEN
        PERFORM Odmitni(format('Pro objekt %s není zadán scénář procesu.', IdObjct));
    END IF;
    IF EXISTS (SELECT 1 FROM TSERVO WHERE OWNERID_SERVO = IdObjct AND SCLASS_SERVO = 'PRO' AND ACTIVE_SERVO) THEN
        PERFORM Odmitni(format('Objekt %s už má proces.', IdObjct));
    END IF;
    proces := DEJ_CIS_ID();
    INSERT INTO TSERVO (ID_SERVO, OWNERID_SERVO, SCLASS_SERVO) VALUES (proces, IdObjct, 'PRO');
    INSERT INTO TSRPRO (ID_SRPRO, ID_SCENA_SRPRO, DT_LIMIT_END_SRPRO) VALUES (proces, IdScena, LimitEndProc);
    CALL Create_Vazba(resitel, IdObjct, 136, IdVazbyStgObjct, DtActualStart => StartFirstStg,
                      DtLimitEnd => LimitEndFirstStg);
    UPDATE TVAZBY SET ACTUAL_VAZBY = true, COUNT_STAGE_VAZBY = 1 WHERE ID_VAZBY = IdVazbyStgObjct;
    INSERT INTO TVAODP (ID_VAODP) VALUES (IdVazbyStgObjct);
    UPDATE TOBJCT SET ID_VAZBY_STG_OBJCT = IdVazbyStgObjct, ID_REFET_OBJCT = resitel,
                      DTL_END_STG_OBJCT = LimitEndFirstStg, DTL_END_PROC_OBJCT = LimitEndProc
        WHERE ID_OBJCT = IdObjct;
END $$;

-- Where an object stands in the workflow: a process runs (IsProc), the
-- object ran through one before (LastTimeProc), or a scenario of its class
-- would let a process start (CanBeProc). An object the user may not read
-- answers false everywhere.
CREATE PROCEDURE GET_PROC_INFO(OBJID bigint, INOUT IsProc boolean DEFAULT NULL,
    INOUT LastTimeProc boolean DEFAULT NULL, INOUT CanBeProc boolean DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    citelny boolean := coalesce(Pravo_Objct_Uziv(OBJID, 'R'), false);
BEGIN
    IsProc := citelny AND EXISTS (SELECT 1 FROM TSERVO WHERE OWNERID_SERVO = OBJID AND SCLASS_SERVO = 'PRO'
                                                   AND ACTIVE_SERVO);
    LastTimeProc := citelny AND EXISTS (SELECT 1 FROM TSERVO WHERE OWNERID_SERVO = OBJID AND SCLASS_SERVO = 'PRO'
                                                         AND NOT ACTIVE_SERVO);
    CanBeProc := citelny AND NOT IsProc AND EXISTS (
        SELECT 1 FROM TOBJCT o, TSCENA s WHERE o.ID_OBJCT = OBJID AND NOT o.SABLONA_OBJCT
                                         AND starts_with(o.TRIDA_OBJCT, s.CLASS_SCENA));
END $$;

-- A notice about an object to a user: a relation of the notice type (171)
-- between the object and the recipient with its extension. Whoever may
-- read the object may send one; the recipient must be a user. Gives the
-- notice relation.
CREATE FUNCTION Create_Avizo(IdSubjektu bigint, IdObjektu bigint, IdVazby bigint DEFAULT NULL,
    TypAviza text DEFAULT 'INF', TsAviGrp timestamp DEFAULT NULL, ProcVlastName text DEFAULT NULL,
    PozadHodn boolean DEFAULT NULL, TextVazby text DEFAULT NULL, FeedBack integer DEFAULT NULL,
    Priorita integer DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    avizo bigint;
    typ text := upper(coalesce(nullif(btrim(TypAviza), ''), 'INF'));
    udalost integer;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjektu, 'R') THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjektu));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdSubjektu AND starts_with(TRIDA_OBJCT, 'OBSUOSUZ')) THEN
        PERFORM Odmitni(format('Adresát avíza %s není uživatel.', IdSubjektu));
    END IF;
    avizo := DEJ_CIS_ID();
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, NALEH_VAZBY, POZNAMKA_VAZBY)
        SELECT avizo, 171, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv(),
               Priorita, TextVazby
        FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = IdObjektu AND b.ID_OBJCT = IdSubjektu;
    INSERT INTO TVAAVI (ID_VAAVI, ID_VAZBY_VAAVI, TYP_AVIZA_VAAVI, PROC_VLAST_VAAVI, OTEVRENO_VAAVI, FEED_BACK_VAAVI,
                        ZPRACOVANO_VAAVI, POZAD_HODN_VAAVI)
        VALUES (avizo, nullif(IdVazby, 0), typ, ProcVlastName, false, FeedBack, false, PozadHodn);
    -- The object's history: a response (ODE) answers the notice of IdVazby.
    udalost := OBJCT_LOG_EVENT(IdObjektu, 'A', CASE WHEN typ = 'ODE' THEN 'AVR' ELSE 'AVS' END, typ, TextVazby, 1,
                               NULL, IdSubjektu::text);
    INSERT INTO TOBJEA (ID_OBJES_OBJEA, ID_VAZBY_VLASTNI_OBJEA, ID_VAZBY_PROTI_OBJEA, TS_OBJEA)
        VALUES (udalost, avizo, nullif(IdVazby, 0), coalesce(TsAviGrp, localtimestamp(3)));
    RETURN avizo;
END $$;

-- The addressee's answer to a notice: it becomes processed and opened; a
-- shared folder accepted is filed into the addressee's folder given as the
-- counter-object; the author who asked to be told of this answer (bit
-- value 2 of an acceptance, 4 of a refusal) gets a response notice ("ODE")
-- with the comment. Only the addressee answers, once.
CREATE PROCEDURE User_Act_Avi(IdAviza bigint, Souhlasi boolean, Koment text DEFAULT NULL,
    IdProtiObj bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
    a record;
    odezva bigint;
    -- The feedback bit of this answer.
    chce integer := CASE WHEN Souhlasi THEN 2 ELSE 4 END;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdAviza AND ID_ROLES_VAZBY = 171;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Avízo %s neexistuje.', IdAviza));
    END IF;
    IF v.ID_B_VAZBY IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Odmitni(format('Avízo %s není určeno vám.', IdAviza));
    END IF;
    SELECT * INTO a FROM TVAAVI WHERE ID_VAAVI = IdAviza;
    IF NOT FOUND OR coalesce(a.ZPRACOVANO_VAAVI, false) THEN
        PERFORM Odmitni(format('Avízo %s již bylo vyřízeno.', IdAviza));
    END IF;
    IF NOT Souhlasi AND a.TYP_AVIZA_VAAVI = 'ODE' THEN
        PERFORM Odmitni('Odezvu na avízo nelze odmítnout.');
    END IF;
    IF Souhlasi AND a.TYP_AVIZA_VAAVI = 'SHF' AND coalesce(IdProtiObj, 0) > 0 THEN
        CALL Create_Vazba(IdProtiObj, v.ID_A_VAZBY, 195, odezva);
    END IF;
    UPDATE TVAAVI SET ZPRACOVANO_VAAVI = true, OTEVRENO_VAAVI = true WHERE ID_VAAVI = IdAviza;
    IF v.ID_AUTOR_VAZBY IS NOT NULL AND v.ID_AUTOR_VAZBY IS DISTINCT FROM v.ID_B_VAZBY
       AND coalesce(a.FEED_BACK_VAAVI, 0) & chce <> 0 THEN
        odezva := Create_Avizo(v.ID_AUTOR_VAZBY, v.ID_A_VAZBY, IdAviza, 'ODE', TextVazby => Koment);
    END IF;
END $$;
-- The identifier of the notices a user sent together, as the notice tree
-- of an object names them.
CREATE FUNCTION Dej_Id_Aviza_Tree(IdUziv bigint, Ts timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT concat(IdUziv, ' ', to_char(Ts, 'YYYY-MM-DD HH24:MI:SS.MS'))
$$;

-- The notice trees of objects (ID_OBJCT_AVIZA; a tree narrows to its
-- object): a node for each sending (its sender and moment) under the
-- object, and under it a node for each addressee's notice (its relation),
-- marked answered when a response to it was logged.
CREATE VIEW Q_tree_aviza WITH (security_invoker = true) AS
SELECT e.ID_OBJCT_OBJES AS ID_OBJCT_AVIZA, e.ID_OBJCT_OBJES::text AS OTEC_AVIZA,
       Dej_Id_Aviza_Tree(e.ID_UZIVA_OBJES, a.TS_OBJEA) AS SYN_AVIZA,
       concat_ws(', ', Dej_Nazev_Objct(e.ID_UZIVA_OBJES), to_char(a.TS_OBJEA, 'DD.MM.YYYY HH24:MI')) AS NAZEV_AVIZA,
       53 AS TYP_AVIZA, min(e.ID_OBJES) AS ID_OBJES_AVIZA, true AS SLOZKA_AVIZA,
       (row_number() OVER (PARTITION BY e.ID_OBJCT_OBJES ORDER BY a.TS_OBJEA, e.ID_UZIVA_OBJES))::integer AS PORADI_AVIZA
FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
WHERE e.TYPE_OBJES = 'A' AND e.SUBSYS_OBJES = 'AVS'
GROUP BY e.ID_OBJCT_OBJES, e.ID_UZIVA_OBJES, a.TS_OBJEA
UNION ALL
SELECT e.ID_OBJCT_OBJES, Dej_Id_Aviza_Tree(e.ID_UZIVA_OBJES, a.TS_OBJEA), a.ID_VAZBY_VLASTNI_OBJEA::text,
       coalesce(Dej_Nazev_Objct(Str2BigInt(e.VALUE_OBJES)), e.VALUE_OBJES)
           || CASE WHEN o.zodpovezeno THEN ' (odpověděl)' ELSE '' END,
       CASE WHEN o.zodpovezeno THEN 234 ELSE 89 END, e.ID_OBJES, false,
       (row_number() OVER (PARTITION BY e.ID_OBJCT_OBJES, e.ID_UZIVA_OBJES, a.TS_OBJEA ORDER BY e.ID_OBJES))::integer
FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
CROSS JOIN LATERAL (SELECT EXISTS (SELECT 1 FROM TOBJEA p JOIN TOBJES r ON r.ID_OBJES = p.ID_OBJES_OBJEA
                                   WHERE p.ID_VAZBY_PROTI_OBJEA = a.ID_VAZBY_VLASTNI_OBJEA
                                     AND r.SUBSYS_OBJES = 'AVR') AS zodpovezeno) o
WHERE e.TYPE_OBJES = 'A' AND e.SUBSYS_OBJES = 'AVS';

-- The text of a node of an object's notice tree: of a sending its
-- message, of an addressee's notice the newest response to it (empty
-- without one).
CREATE FUNCTION Dej_Avi_Tree_Koment(IdObjct bigint, Identifikator text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(CASE WHEN position(' ' IN Identifikator) > 0 THEN (
        SELECT e.MESSAGE_OBJES FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
        WHERE e.ID_OBJCT_OBJES = IdObjct AND e.TYPE_OBJES = 'A' AND e.SUBSYS_OBJES = 'AVS'
          AND Dej_Id_Aviza_Tree(e.ID_UZIVA_OBJES, a.TS_OBJEA) = Identifikator
        ORDER BY e.ID_OBJES LIMIT 1)
    ELSE (
        SELECT e.MESSAGE_OBJES FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
        WHERE e.ID_OBJCT_OBJES = IdObjct AND e.SUBSYS_OBJES = 'AVR'
          AND a.ID_VAZBY_PROTI_OBJEA = Str2BigInt(Identifikator)
        ORDER BY e.ID_OBJES DESC LIMIT 1)
    END, '')
$$;

-- The postal address of a contact as the address labels show it, one part
-- a line: the name (VcetneNazvu), the street and the place, and the
-- registration and VAT numbers of an organisation (VcetneIcoDic). The
-- branch keeps one address a contact and no country, so the date, the kind
-- of address (1 main, 2 other) and VcetneStatu change nothing yet. Empty
-- for a contact the caller cannot see.
CREATE FUNCTION Dej_Adresu(IdObjct bigint, Datum date DEFAULT NULL, DruhAdresy bigint DEFAULT 1,
    VcetneNazvu boolean DEFAULT true, VcetneStatu boolean DEFAULT true, VcetneIcoDic boolean DEFAULT false)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(concat_ws(E'\r\n',
               CASE WHEN VcetneNazvu THEN nullif(o.NAZEV_OBJCT, '') END,
               nullif(s.DFLT_ULICE_SUBJC, ''),
               nullif(s.DFLT_MISTO_SUBJC, ''),
               CASE WHEN VcetneIcoDic AND nullif(g.ICO_ORGAN, '') IS NOT NULL THEN 'IČ: ' || g.ICO_ORGAN END,
               CASE WHEN VcetneIcoDic AND nullif(g.VATNO_ORGAN, '') IS NOT NULL THEN 'DIČ: ' || g.VATNO_ORGAN END),
           '')
    FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT LEFT JOIN TORGAN g ON g.ID_ORGAN = s.ID_SUBJC
    WHERE o.ID_OBJCT = IdObjct
$$;


-- The postal address of a contact by its parts, as address boxes show it:
-- the kind asked for (0 the contact's own default, 1 the first, 2 the
-- second, 3 and more a further address) gives the address; a kind the
-- contact has not filled falls back to the first address, and DrAdrSkut
-- tells the kind actually given. The name is the contact's name (the
-- branch keeps no history of names, so Datum changes nothing yet); the
-- registration and VAT numbers are an organisation's. All empty for a
-- contact the caller cannot see.
CREATE PROCEDURE Dej_Adresu(Datum timestamp, IdObjct bigint, INOUT DruhAdresy integer, INOUT Nazev text,
    INOUT Stat text, INOUT PSC text, INOUT Ulice text, INOUT Misto text, INOUT Ico text, INOUT Dic text,
    INOUT UliceExt1 text DEFAULT NULL, INOUT UliceExt2 text DEFAULT NULL, INOUT UliceExt text DEFAULT NULL,
    INOUT DrAdrSkut integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    s record;
    druh integer;
BEGIN
    Nazev := ''; Stat := ''; PSC := ''; Ulice := ''; Misto := ''; Ico := ''; Dic := '';
    UliceExt1 := ''; UliceExt2 := ''; UliceExt := ''; DrAdrSkut := 0;
    SELECT o.NAZEV_OBJCT, t.*, g.ICO_ORGAN, g.VATNO_ORGAN INTO s
        FROM TOBJCT o JOIN TSUBJC t ON t.ID_SUBJC = o.ID_OBJCT LEFT JOIN TORGAN g ON g.ID_ORGAN = t.ID_SUBJC
        WHERE o.ID_OBJCT = IdObjct;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    Nazev := coalesce(s.NAZEV_OBJCT, '');
    Ico := coalesce(s.ICO_ORGAN, '');
    Dic := coalesce(s.VATNO_ORGAN, '');
    druh := coalesce(nullif(DruhAdresy, 0), nullif(s.DFLT_POST_ADR_SUBJC, '0')::integer, 1);
    IF druh = 2 AND (nullif(btrim(s.ULICE_2_SUBJC), '') IS NOT NULL OR nullif(btrim(s.MISTO_2_SUBJC), '') IS NOT NULL) THEN
        Ulice := coalesce(s.ULICE_2_SUBJC, ''); Misto := coalesce(s.MISTO_2_SUBJC, '');
        PSC := coalesce(s.PSC_2_SUBJC, ''); Stat := coalesce(s.STAT_2_SUBJC, '');
        DrAdrSkut := 2;
        RETURN;
    END IF;
    IF druh > 2 THEN
        SELECT coalesce(a.ULICE_POADR, ''), coalesce(a.MISTO_POADR, ''), coalesce(a.PSC_POADR, ''),
               coalesce(a.STAT_POADR, ''), coalesce(a.ULICE_EXT_POADR, '')
            INTO Ulice, Misto, PSC, Stat, UliceExt
            FROM TPOADR a WHERE a.ID_SUBJC_POADR = IdObjct AND a.PORADI_POADR = druh;
        IF FOUND THEN
            DrAdrSkut := druh;
            RETURN;
        END IF;
    END IF;
    Ulice := coalesce(s.DFLT_ULICE_SUBJC, ''); Misto := coalesce(s.DFLT_MISTO_SUBJC, '');
    PSC := coalesce(s.PSC_1_SUBJC, ''); Stat := coalesce(s.STAT_1_SUBJC, '');
    UliceExt1 := coalesce(s.ULICE_EXT_1_SUBJC, ''); UliceExt2 := coalesce(s.ULICE_EXT_2_SUBJC, '');
    DrAdrSkut := 1;
END $$;


-- 360_search_folders.sql
-- Search folders: the stored definition of an object list (TSLVYH). The
-- class is kept as the ID of its TSMTRI row, the master kind as "US" (the
-- user who opens the folder) or "XX" (the stored master), the relation
-- dates' selection as one character.
ALTER TABLE TSLVYH
    ALTER COLUMN ID_TRIDY_OBSAHU_SLVYH TYPE bigint USING NULL,
    ALTER COLUMN DRUH_MASTER_SLVYH TYPE varchar(2) USING NULL,
    ALTER COLUMN NALEHAVOST_SLVYH TYPE char(1) USING NULL;

-- A folder with a definition is a search folder whatever its class.
CREATE FUNCTION Trg_Slvyh_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TSLOZK SET VYHLEDAVACI_SLOZK = true WHERE ID_SLOZK = NEW.ID_SLVYH AND NOT VYHLEDAVACI_SLOZK;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_SLVYH_PO AFTER INSERT ON TSLVYH FOR EACH ROW EXECUTE FUNCTION Trg_Slvyh_Po();

-- Writes a search folder's definition with the rights of the caller: the
-- row is changed only by those who may change the folder (row-level
-- security), and anybody else is refused in words rather than left with
-- nothing changed. The stored conditions run later in the statements of
-- whoever opens the folder, with that user's rights.
CREATE FUNCTION Uloz_Vyhl_Slozku(IdSlozky bigint, KodTridy text, IdMaster bigint, IdTypVaz integer,
    Nalehavost text, DruhMaster text, FilterFullTxt text, PopisFullTxt text, FilterPanel text, PopisPanel text,
    FilterUziv text, PopisUziv text, FilterVzorTxt text, FilterVzorTyp integer) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TSLVYH SET
        ID_TRIDY_OBSAHU_SLVYH = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridy),
        ID_MASTER_SLVYH = IdMaster, ID_TYPVAZ_SLVYH = IdTypVaz, NALEHAVOST_SLVYH = left(Nalehavost, 1),
        DRUH_MASTER_SLVYH = DruhMaster, FILTER_FULLTXT_SLVYH = FilterFullTxt, FPOPIS_FULLTXT_SLVYH = PopisFullTxt,
        FILTER_PANEL_SLVYH = FilterPanel, FPOPIS_PANEL_SLVYH = PopisPanel, FILTER_UZIV_SLVYH = FilterUziv,
        FPOPIS_UZIV_SLVYH = PopisUziv, FILTER_VZOREK_TXT_SLVYH = FilterVzorTxt,
        FILTER_VZOREK_TYP_SLVYH = FilterVzorTyp
    WHERE ID_SLVYH = IdSlozky;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Vyhledávací složku %s nemůžete měnit.', IdSlozky));
    END IF;
END $$;

-- The columns an advice list shows: its priority, and who sent it (the
-- relation's author, by name).
ALTER TABLE TVAAVI ADD COLUMN PRIORITA_VAAVI integer;

CREATE FUNCTION Dej_Odesilatel_VaAvi(IdAutor bigint, Trida text, IdObjct bigint, TypAviza text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdAutor
$$;

-- The object list computes a relation's state from its dates and the
-- object on the far side of the master (STAT_AKT_VAZBY, ID_OBJCT_VAZBY)
-- beside all columns of the relation; stored columns of the same names
-- were never written and would make those columns ambiguous.
ALTER TABLE TVAZBY DROP COLUMN STAT_AKT_VAZBY, DROP COLUMN ID_OBJCT_VAZBY;

-- Lists read the first rows of cursors over large tables. Compiling a
-- statement (JIT) costs more than such a page takes to read, and a cursor
-- is planned for the rows a list shows first, not for a tenth of them all.
-- Sessions of the database take these from their next login on; an import
-- by a login that may not change the database leaves the server's own.
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET jit = off', current_database());
    EXECUTE format('ALTER DATABASE %I SET cursor_tuple_fraction = 0.01', current_database());
EXCEPTION WHEN insufficient_privilege THEN
    RAISE NOTICE 'Nastavení databáze % ponechána: %', current_database(), SQLERRM;
END $$;


-- 370_documents_communications.sql
-- Documents (classes OBDM...) with their files and web designs,
-- communications (OBKO...) with ordinary letters (OBKOBP), and the folders
-- of communication (OBSLSK...) with discussions (OBSLSKDI).

-- Web designs (style sheets) an HTML document may be shown with.
CREATE TABLE TWDSGN (
    IDI_WDSGN integer PRIMARY KEY,
    NAZEV_WDSGN varchar(100) NOT NULL DEFAULT '',
    FILENAME_WDSGN varchar(255) NOT NULL DEFAULT '',
    ENABLE_FOR_WINGUI_WDSGN boolean NOT NULL DEFAULT true,
    SIRKA_WINGUI_WDSGN integer,
    PORADI_WDSGN integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- A document: DRUH_DOKUM 0 internal (text of the system), 1 a file kept in
-- OBSAH_DOKUM, 2 not determined. The extension is upper case, no dot.
CREATE TABLE TDOKUM (
    ID_DOKUM bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    DRUH_DOKUM integer NOT NULL DEFAULT 0,
    FILE_NAME_DOKUM varchar(1000),
    FILE_EXT_DOKUM varchar(8),
    CONTENT_TYPE_DOKUM varchar(100),
    OBSAH_DOKUM bytea,
    VASE_CISLO_DOKUM varchar(40),
    IDI_WDSGN_DOKUM integer REFERENCES TWDSGN ON DELETE SET NULL,
    IDI_BINFM_DOKUM integer,
    SKARTACE_DOKUM varchar(10),
    DAT_ARCH_DO_DOKUM date,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_FILE_EXT_DOKUM ON TDOKUM (FILE_EXT_DOKUM);

-- A communication: the matter it belongs to and the user who handles it
-- (the handling itself is a relation of role 180 from that user).
CREATE TABLE TKOMUN (
    ID_KOMUN bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    ID_OBCHOD_KOMUN bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_VEC_KOMUN bigint REFERENCES TOBJCT ON DELETE SET NULL,
    DAT_ODES_AS_STR_KOMUN varchar(64),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBCHOD_KOMUN ON TKOMUN (ID_OBCHOD_KOMUN);
CREATE INDEX IDX_VEC_KOMUN ON TKOMUN (ID_VEC_KOMUN);

-- An ordinary letter: DO_POSTA "D" received, "O" being sent.
CREATE TABLE TPOSTA (
    ID_POSTA bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    DO_POSTA char(1) NOT NULL DEFAULT 'O' CHECK (DO_POSTA IN ('D', 'O')),
    VICE_STRAN_POSTA boolean NOT NULL DEFAULT false,
    OSLOVENI_POSTA varchar(100),
    VLASTNI_TEXT_POSTA boolean NOT NULL DEFAULT false,
    DOPORUCENE_POSTA boolean NOT NULL DEFAULT false,
    DODEJKA_POSTA boolean NOT NULL DEFAULT false,
    DO_VLAST_RUKOU_POSTA boolean NOT NULL DEFAULT false,
    EXPRES_POSTA boolean NOT NULL DEFAULT false,
    KREHKE_POSTA boolean NOT NULL DEFAULT false,
    NESKLADNE_POSTA boolean NOT NULL DEFAULT false,
    ZNAMKY_POSTA boolean NOT NULL DEFAULT false,
    POZDRZENO_POSTA boolean NOT NULL DEFAULT false,
    CISLO_PROTI_POSTA varchar(40),
    ID_PROTISTRANA_POSTA bigint REFERENCES TOBJCT ON DELETE SET NULL,
    BALENI_POSTA varchar(10),
    PREPRAVCE_POSTA varchar(10),
    CENA_POJIST_POSTA numeric(18, 2),
    DOBIRKA_KC_POSTA numeric(18, 2),
    POSTOVNE_POSTA numeric(18, 2),
    HMOT_GRAM_POSTA integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_PROTISTRANA_POSTA ON TPOSTA (ID_PROTISTRANA_POSTA);
CREATE INDEX IDX_CISLO_PROTI_POSTA ON TPOSTA (CISLO_PROTI_POSTA);

-- The user's templates of paper letters whose kind is "O" (a letter, not a
-- parcel); a new letter to a folder's contacts chooses among them when
-- there are two or more. Null: the logged-in user.
CREATE FUNCTION Dej_Pocet_Sablon_Dopisu(IdUziv bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM Dej_Sablony(IdUziv, 'OBKOBP', NULL) s
    WHERE (SELECT p.DO_POSTA FROM TPOSTA p WHERE p.ID_POSTA = s.ID_SABLO) = 'O'
$$;

-- A folder of communication.
CREATE TABLE TSLKOM (
    ID_SLKOM bigint PRIMARY KEY REFERENCES TSLOZK ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- A discussion: the object it is about, who may post (TYP_DISKU: "D" a
-- distribution list, "J" named users, "S" a user group, "V" anybody) and
-- the list or group for "D" and "S". Begin and end are the object's
-- DAT_VZNIK_OBJCT and DAT_ZANIK_OBJCT.
CREATE TABLE TDISKU (
    ID_DISKU bigint PRIMARY KEY REFERENCES TSLKOM ON DELETE CASCADE,
    ID_OBJCT_DISKU bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_SESUB_DISKU bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TYP_DISKU char(1) NOT NULL DEFAULT 'V' CHECK (TYP_DISKU IN ('D', 'J', 'S', 'V')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBJCT_DISKU ON TDISKU (ID_OBJCT_DISKU);

-- The reference number under which an object is kept in a file (type 102).
CREATE TABLE TVAOBX (
    ID_VAOBX bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    CISLO_JEDNACI_VAOBX varchar(50),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku('tvaobx', 'id_vaobx');

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tdokum', 'id_dokum'), ('tkomun', 'id_komun'), ('tposta', 'id_posta'), ('tslkom', 'id_slkom'),
    ('tdisku', 'id_disku')) AS x(t, c);
SELECT Chran_Spravcovskou_Tabulku('twdsgn', 'Je_Top_Admin() OR Je_Vyvojar()');

-- The content type of a document's file: the stored one, else the one its
-- extension names; "application/octet-stream" for an unknown extension and
-- null for a document the user may not read.
CREATE FUNCTION Get_document_content_type(IdDokum bigint) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(nullif(CONTENT_TYPE_DOKUM, ''), CASE upper(coalesce(FILE_EXT_DOKUM, ''))
        WHEN 'HTM' THEN 'text/html' WHEN 'HTML' THEN 'text/html' WHEN 'TXT' THEN 'text/plain'
        WHEN 'CSV' THEN 'text/csv' WHEN 'XML' THEN 'text/xml' WHEN 'RTF' THEN 'application/rtf'
        WHEN 'PDF' THEN 'application/pdf' WHEN 'JPG' THEN 'image/jpeg' WHEN 'JPEG' THEN 'image/jpeg'
        WHEN 'PNG' THEN 'image/png' WHEN 'GIF' THEN 'image/gif' WHEN 'ZIP' THEN 'application/zip'
        WHEN 'DOC' THEN 'application/msword' WHEN 'XLS' THEN 'application/vnd.ms-excel'
        WHEN 'DOCX' THEN 'application/vnd.openxmlformats-officedocument.wordprocessingml.document'
        WHEN 'XLSX' THEN 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet'
        WHEN 'ODT' THEN 'application/vnd.oasis.opendocument.text'
        WHEN 'ODS' THEN 'application/vnd.oasis.opendocument.spreadsheet'
        ELSE 'application/octet-stream' END)
    FROM TDOKUM WHERE ID_DOKUM = IdDokum
$$;


-- 375_process_objects.sql
-- Objects that run through a workflow process (a scenario with stages):
-- the process part of every activity (TPROCS), work items and product
-- modifications below it, and requests, which are documents. Their
-- process is the TSERVO row of class "PRO" that the object owns.

CREATE TABLE TPROCS (
    ID_PROCS bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    -- The customer's own number of the matter.
    VASE_CISLO_PROCS varchar(50),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Work items (OBPCPP): done for a customer at the customer's priority
-- (code list PRIORITA5).
CREATE TABLE TPRACE (
    ID_PRACE bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    ID_ZAKAZNIK_PRACE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    PRIORITA_ZAKAZNIK_PRACE char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Product modifications (OBPCUP): a change of the thing (a product) that
-- someone asked for, the class it concerns, the requester's priority (code
-- list PRIORITA5) and its yes/no properties.
CREATE TABLE TUPRAV (
    ID_UPRAV bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    ID_VEC_UPRAV bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_ZADAVATEL_UPRAV bigint REFERENCES TOBJCT ON DELETE SET NULL,
    KOD_SMTRI_UPRAV varchar(16),
    PRIORITA_UPRAV char(1),
    INFO_KOMPLET_UPRAV boolean NOT NULL DEFAULT false,
    VYRESEN_UPRAV boolean NOT NULL DEFAULT false,
    ZDOKUMENTOVAN_UPRAV boolean NOT NULL DEFAULT false,
    PROVEREN_UPRAV boolean NOT NULL DEFAULT false,
    FINAL_CTR_UPRAV boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Requests (OBDMPO): a document asking for something about a thing, with
-- its requester, the requester's priority (code list PRIORITA5) and the
-- difficulty (code list OBTIZNOST5).
CREATE TABLE TPOZAD (
    ID_POZAD bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
    ID_VEC_POZAD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_ZADAVATEL_POZAD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    PRIORITA_ZADAV_POZAD char(1),
    OBTIZNOST_POZAD char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tprocs', 'id_procs'), ('tprace', 'id_prace'), ('tuprav', 'id_uprav'), ('tpozad', 'id_pozad')) AS x(t, c);


-- 380_xml_gateway.sql
-- The XML gateway: an object's path in the folder tree.

-- The names from the root folder down to the object, each after "/". An
-- object hangs in the tree by its parent (OTEC_OBJCT); an object without a
-- parent that is no folder hangs in the folder it is placed into by the
-- folder class's content relation (the oldest such relation). Null for an
-- object the user may not read, for one in no folder and for a cycle of
-- parents. The path of a readable object names its folders even when the
-- user may not read them: it is the object's address.
CREATE FUNCTION ID2URI(IdObjct bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    cesta text := '';
    aktualni bigint := IdObjct;
    nazev text;
    otec bigint;
    trida text;
    kroku integer := 0;
BEGIN
    IF IdObjct IS NULL OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        RETURN NULL;
    END IF;
    LOOP
        SELECT NAZEV_OBJCT, OTEC_OBJCT, TRIDA_OBJCT INTO nazev, otec, trida FROM TOBJCT WHERE ID_OBJCT = aktualni;
        IF NOT FOUND THEN
            RETURN NULL;
        END IF;
        cesta := '/' || nazev || cesta;
        IF coalesce(otec, 0) = 0 AND trida NOT LIKE 'OBSL%' THEN
            SELECT v.ID_B_VAZBY INTO otec FROM TVAZBY v
                WHERE v.ID_A_VAZBY = aktualni AND v.TRIDA_B_VAZBY LIKE 'OBSL%'
                  AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(v.TRIDA_B_VAZBY)
                ORDER BY v.ID_VAZBY LIMIT 1;
            IF otec IS NULL THEN
                RETURN NULL;
            END IF;
        END IF;
        IF coalesce(otec, 0) = 0 THEN
            RETURN cesta;
        END IF;
        kroku := kroku + 1;
        IF kroku > 256 THEN
            RETURN NULL;
        END IF;
        aktualni := otec;
    END LOOP;
END $$;


-- 385_calendar_tasks.sql
-- Calendar entries and tasks. A calendar entry is a relation of type 182
-- (TypVaz_Calendar): side A the user or group whose calendar holds it (or a
-- contact taking part), side B the entered object; its displayed span and
-- reminders live in its time rows (TVCASY), the primary one first. A task is
-- a relation of type 172: side A the solver, side B the object that is the
-- task or that the task is about; its priority and short topic live in
-- TVAUKO. The relation's own dates carry the plan: actual start, limit end,
-- actual end (fulfilment); ACTUAL_VAZBY is the taker's answer (null: not yet
-- told, true: accepted, false: declined) and DT_VALID_VAZBY 31.12.2032 marks
-- an invitation still waiting for it.

ALTER TABLE TVAZBY ADD COLUMN ACTUAL_VAZBY boolean, ADD COLUMN VIEW_STEND_VAZBY boolean NOT NULL DEFAULT false;

CREATE TABLE TVCASY (
    ID_VCASY bigint PRIMARY KEY,
    ID_VAZBY_VCASY bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    DT_VIEW_START_VCASY timestamp,
    DT_VIEW_END_VCASY timestamp,
    ID_PRODU_VCASY bigint,
    ID_DOKOV_VCASY bigint,
    PRIMARY_VCASY boolean NOT NULL DEFAULT false,
    PRIORITA_VCASY integer NOT NULL DEFAULT 0,
    TRANSPARENT_VCASY boolean NOT NULL DEFAULT false,
    ATTR_VCASY integer NOT NULL DEFAULT 0,
    UMISTENI_VCASY varchar(4),
    ALARM_BEGIN_VCASY varchar(2),
    ALARM_END_VCASY varchar(2),
    ALARM_BEGIN_LOSE_VCASY boolean NOT NULL DEFAULT false,
    ALARM_END_LOSE_VCASY boolean NOT NULL DEFAULT false,
    TYPE_VCASY varchar(2),
    VIEW_TYPE_VCASY varchar(2),
    ID_ALARM_BEGIN_VCASY bigint,
    ID_ALARM_END_VCASY bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_VAZBY_VCASY ON TVCASY (ID_VAZBY_VCASY, PRIMARY_VCASY);

-- Priorities are the keys of the code list PRIORITA5 ("5" the highest, as a mail's X-Priority 1).
CREATE TABLE TVAUKO (
    ID_VAUKO bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    PRIORITA_VAUKO varchar(2) NOT NULL DEFAULT '3',
    NAZEV_VAUKO varchar(100) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Vazebni_Tabulku(t, c) FROM (VALUES ('tvcasy', 'id_vazby_vcasy'), ('tvauko', 'id_vauko')) AS x(t, c);

-- The task views write their alternatives as a call so that each stays a
-- condition of its own; a null (an unknown comparison) counts as false.
CREATE FUNCTION Dej_Vysledek_OR(A boolean, B boolean) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT coalesce(A, false) OR coalesce(B, false)
$$;

-- The state of a task relation as one letter: "S" fulfilled (an actual end
-- before 1.1.2033, later dates stand for "open"), "O" declined by the
-- solver, "P" accepted (also a task the solver gave himself), "N" the solver
-- was not told yet, "A" the solver was told and has not answered, "E" no
-- task relation of that id is visible.
CREATE FUNCTION Dej_Stav_Vazby_Ukolove(IdVazby bigint) RETURNS char(1)
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT CASE
            WHEN v.DT_ACTUAL_END_VAZBY < DATE '2033-01-01' THEN 'S'
            WHEN v.ACTUAL_VAZBY = false THEN 'O'
            WHEN v.ID_A_VAZBY = v.ID_AUTOR_VAZBY THEN 'P'
            WHEN v.ACTUAL_VAZBY IS NULL THEN 'N'
            WHEN v.DT_VALID_VAZBY = DATE '2032-12-31' THEN 'A'
            ELSE 'P' END
        FROM TVAZBY v WHERE v.ID_VAZBY = IdVazby AND v.ID_ROLES_VAZBY = 172), 'E')
$$;

-- An object put into a user's calendar from the start time on, for an hour:
-- the entry relation with its dates and its primary time row. Only an
-- activity (OBPC...) can be a calendar entry; the caller's rights decide.
CREATE FUNCTION Vloz_Do_Kalendare(IdUziv bigint, IdObjct bigint, Zacatek timestamp) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    vazba bigint;
    konec timestamp := Zacatek + interval '1 hour';
BEGIN
    IF IdUziv IS NULL OR IdObjct IS NULL OR Zacatek IS NULL THEN
        RAISE EXCEPTION 'Uživatel, objekt i začátek záznamu kalendáře musí být zadány.' USING ERRCODE = '22023';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct AND starts_with(TRIDA_OBJCT, 'OBPC')) THEN
        RAISE EXCEPTION 'Do kalendáře lze vložit jen aktivitu.' USING ERRCODE = '22023';
    END IF;
    CALL Create_Vazba(IdUziv, IdObjct, 182, vazba, NULL, NULL, Zacatek, konec, konec);
    INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY)
        VALUES (DEJ_CIS_ID(), vazba, Zacatek, konec, true);
    RETURN vazba;
END $$;

-- An object given to a user as a task due on the day, its topic the
-- object's name; the fulfilment stays open.
CREATE FUNCTION Vloz_Do_Ukolu(IdUziv bigint, IdObjct bigint, Termin timestamp) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    vazba bigint;
BEGIN
    IF IdUziv IS NULL OR IdObjct IS NULL THEN
        RAISE EXCEPTION 'Uživatel i objekt úkolu musí být zadány.' USING ERRCODE = '22023';
    END IF;
    CALL Create_Vazba(IdUziv, IdObjct, 172, vazba, NULL, NULL, Termin, Termin, TIMESTAMP '2033-01-01 00:00:00');
    INSERT INTO TVAUKO (ID_VAUKO, NAZEV_VAUKO)
        VALUES (vazba, left(coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), ''), 100));
    RETURN vazba;
END $$;

-- Alarms: short messages to a user, calendar reminders (type "C", the
-- target a time row) or what other users send (type "0", the target an
-- object or none). The receiver's client learns of a new one by the event
-- "@UK_ALARM" (the receiver's ID); reading it registers an event
-- (ID_EVREG_ALARM), until then it is pending.
CREATE TABLE TALARM (
    ID_ALARM bigint PRIMARY KEY,
    ID_SENDER_ALARM bigint,
    ID_RECEIVER_ALARM bigint NOT NULL REFERENCES TUZIVA ON DELETE CASCADE,
    ID_TARGET_ALARM bigint,
    TS_ALARM timestamp NOT NULL DEFAULT localtimestamp(0),
    EXCODE_ALARM varchar(5),
    TEXT_ALARM text,
    PRIORITY_ALARM char(1),
    TYPE_ALARM char(1) NOT NULL DEFAULT '0',
    TIMETOALARM_ALARM timestamp,
    VIEWTIME_ALARM timestamp,
    ID_EVREG_ALARM bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_RECEIVER_ALARM ON TALARM (ID_RECEIVER_ALARM, ID_EVREG_ALARM);

-- Only the sender and the receiver see an alarm; it is made by Create_alarm.
ALTER TABLE TALARM ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TALARM FOR SELECT USING (Dej_Id_Uziv() IN (ID_RECEIVER_ALARM, ID_SENDER_ALARM));
CREATE POLICY zmen ON TALARM FOR UPDATE USING (ID_RECEIVER_ALARM = Dej_Id_Uziv())
    WITH CHECK (ID_RECEIVER_ALARM = Dej_Id_Uziv());
CREATE POLICY smaz ON TALARM FOR DELETE USING (ID_RECEIVER_ALARM = Dej_Id_Uziv());

-- One alarm for the receiver from the logged-in user; its ID comes back,
-- null when only logged-in receivers were asked for and he is not. A code
-- of the alarm texts (subsystem "TXA") without a text of its own takes the
-- code's text. The sender is always the logged-in user: another ID given
-- is refused, so nobody sends in another's name.
CREATE FUNCTION Create_alarm(OnlyLogged boolean, IdReceiver bigint, IdSender bigint, IdTarget bigint, ExCode text,
    Text text, Priority text, Type text, TimeToAlarm timestamp, ViewTime timestamp) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    odesilatel bigint := Dej_Id_Uziv();
    prijemce text;
    text_alarmu text := nullif(Text, '');
    id bigint;
BEGIN
    IF odesilatel IS NULL OR (IdSender IS NOT NULL AND IdSender <> odesilatel) THEN
        PERFORM Odmitni('Alarm lze poslat jen za sebe.');
    END IF;
    SELECT WBLOGNM_UZIVA INTO prijemce FROM TUZIVA WHERE ID_UZIVA = IdReceiver;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Příjemce alarmu %s není uživatel.', IdReceiver));
    END IF;
    IF coalesce(OnlyLogged, false) AND User_Prihlasen(prijemce) >= 3 THEN
        RETURN NULL;
    END IF;
    IF text_alarmu IS NULL AND nullif(ExCode, '') IS NOT NULL THEN
        SELECT TEXT_MSGTX INTO text_alarmu FROM TMSGTX
            WHERE SUBSYS_EXCPT_MSGTX = 'TXA' AND EXCODE_EXCPT_MSGTX = ExCode ORDER BY LANG_LANGS_MSGTX LIMIT 1;
    END IF;
    IF text_alarmu IS NULL THEN
        PERFORM Odmitni('Prázdný alarm nemá smysl...');
    END IF;
    id := DEJ_CIS_ID();
    INSERT INTO TALARM (ID_ALARM, ID_SENDER_ALARM, ID_RECEIVER_ALARM, ID_TARGET_ALARM, EXCODE_ALARM, TEXT_ALARM,
                        PRIORITY_ALARM, TYPE_ALARM, TIMETOALARM_ALARM, VIEWTIME_ALARM)
        VALUES (id, odesilatel, IdReceiver, IdTarget, nullif(ExCode, ''), text_alarmu, left(Priority, 1),
                coalesce(nullif(left(Type, 1), ''), '0'), TimeToAlarm, ViewTime);
    PERFORM _lumra_sys.invoke_event('@UK_ALARM', IdReceiver::text);
    RETURN id;
END $$;


-- 400_document_tables.sql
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
    ADD COLUMN CAST_C_NM_DOKLA numeric(18, 4);
CREATE INDEX IDX_ID_OBJED_DOKLA ON TDOKLA (ID_OBJED_DOKLA);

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
    PAN_PROVIZE_ZUCTOVANA_DOLIS boolean NOT NULL DEFAULT false,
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

-- Internal documents (OBDOIN): the specialisation ("B" general, "M"
-- payroll...) and the payroll period they belong to.
CREATE TABLE TDOKLI (
    ID_DOKLI bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    SPECIALIZACE_DOKLI char(1) DEFAULT 'B',
    MZD_SPEC_DOKLI char(1),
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
    ('tdadok', 'id_dadok'), ('tprode', 'id_prode'), ('tdolis', 'id_dolis'), ('tdlvyd', 'id_dlvyd'),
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


-- 401_document_routines.sql
-- What the document queries ask of the server: exchange rates and amounts
-- in another currency, the area of a counter-party, a VAT kind carried into
-- another VAT period, totals and weights, the printed switch, the lock that
-- serialises inserting and deleting content rows, the currency check of a
-- pairing row and the operative account of a row. Each runs with the
-- caller's rights, so the rows it reads and writes are those the user may.

-- The rate of a currency at a moment: home-currency units (Kurs) for
-- KursJedn units, and the day the rate holds from (the latest on or before
-- the moment). The home currency is 1 for 1. A bank's own rates (IdBanky)
-- come before the central bank's of the same day.
CREATE FUNCTION Dej_Kurs_Dne(Mena text, Okamzik timestamp, IdBanky bigint,
    OUT Datum timestamp, OUT Kurs double precision, OUT KursJedn integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF Mena IS NULL OR Mena = '' OR Mena = Vlastni_Mena() THEN
        Datum := Okamzik;
        Kurs := 1;
        KursJedn := 1;
        RETURN;
    END IF;
    SELECT DAT_KURZY, KURS_KURZY, JEDN_KURZY INTO Datum, Kurs, KursJedn FROM TKURZY
        WHERE MENA_KURZY = Mena AND DAT_KURZY <= coalesce(Okamzik, now())::date
          AND (ID_BANKY_KURZY IS NULL OR ID_BANKY_KURZY = IdBanky)
        ORDER BY DAT_KURZY DESC, ID_BANKY_KURZY IS NULL LIMIT 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Kurz měny % k datu % není zadán.', Mena, to_char(coalesce(Okamzik, now()), 'DD.MM.YYYY')
            USING ERRCODE = '22023';
    END IF;
END $$;

-- The same for the clients. The way of choosing (ZpVolby; "R" is a rate the
-- user typed, which the caller keeps) and KomKurs do not change the rate of
-- the day.
CREATE PROCEDURE Dej_Kurs_Meny(Mena text, Okamzik timestamp, IdBanky bigint, ZpVolby text, KomKurs text,
    OUT OkamzikSkut timestamp, OUT Kurs double precision, OUT KursJedn integer)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT k.Datum, k.Kurs, k.KursJedn INTO OkamzikSkut, Kurs, KursJedn FROM Dej_Kurs_Dne(Mena, Okamzik, IdBanky) k;
END $$;

-- The rate of one unit of a currency: the target document's own rate when
-- the document is in that currency, else the rate of the day.
CREATE FUNCTION Dej_Kurs_Jednotky(Mena text, Okamzik timestamp, IdDokl bigint) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    d record;
BEGIN
    SELECT MENA_DOKLA, KURS_DOKLA, KURS_JEDN_DOKLA INTO d FROM TDOKLA WHERE ID_DOKLA = IdDokl;
    IF FOUND AND d.MENA_DOKLA = Mena AND d.KURS_DOKLA > 0 AND d.KURS_JEDN_DOKLA > 0 THEN
        RETURN d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA;
    END IF;
    RETURN (SELECT k.Kurs::numeric / k.KursJedn FROM Dej_Kurs_Dne(Mena, Okamzik, NULL) k);
END $$;

-- An amount in another currency (empty: the home one), rounded to the
-- currency's four places.
CREATE FUNCTION Dej_Castku_v_mene(CastkaIn numeric, MenaIn text, MenaOut text, Okamzik timestamp, ZpVolby text,
    IdCilDokl bigint) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    domaci text := Vlastni_Mena();
    z text := coalesce(nullif(MenaIn, ''), domaci);
    na text := coalesce(nullif(MenaOut, ''), domaci);
BEGIN
    IF CastkaIn IS NULL OR z = na THEN
        RETURN CastkaIn;
    END IF;
    RETURN round(CastkaIn * Dej_Kurs_Jednotky(z, Okamzik, IdCilDokl) / Dej_Kurs_Jednotky(na, Okamzik, IdCilDokl), 4);
END $$;

-- The rate of a document and, asked to, the home-currency amounts of its
-- rows at a new moment; a rate the user typed ("R") stays.
CREATE PROCEDURE Refr_Dokla_Kurs(IdDokla bigint, Okamzik timestamp, KomKurs text, VcetneObsahu boolean)
LANGUAGE plpgsql AS $$
DECLARE
    d record;
    k record;
BEGIN
    SELECT MENA_DOKLA, ZP_VOLBY_KURSU_DOKLA, KURS_DOKLA, KURS_JEDN_DOKLA INTO d FROM TDOKLA WHERE ID_DOKLA = IdDokla;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Doklad %s neexistuje.', IdDokla));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF coalesce(d.ZP_VOLBY_KURSU_DOKLA, 'D') <> 'R' THEN
        SELECT * INTO k FROM Dej_Kurs_Dne(d.MENA_DOKLA, Okamzik, NULL);
        UPDATE TDOKLA SET KURS_DOKLA = k.Kurs, KURS_JEDN_DOKLA = k.KursJedn WHERE ID_DOKLA = IdDokla;
        d.KURS_DOKLA := k.Kurs;
        d.KURS_JEDN_DOKLA := k.KursJedn;
    END IF;
    IF VcetneObsahu AND coalesce(d.KURS_JEDN_DOKLA, 0) > 0 THEN
        UPDATE TDOKOB SET
            CASTKA_Z_NM_DOKOB = round(CASTKA_ZAKL_DOKOB * d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA, 2),
            CASTKA_D_NM_DOKOB = round(CASTKA_DPH_DOKOB * d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA, 2)
        WHERE ID_DOKLA_DOKOB = IdDokla;
    END IF;
END $$;

-- A VAT kind of one VAT period for use in another (the clients send the
-- numbers as 64-bit values).
CREATE FUNCTION Konvertuj_Druh_DPH(IdiDphobZ bigint, IdDruh bigint, IdiDphobDo bigint) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT Konvertuj_Druh_DPH(IdiDphobDo::integer, IdDruh::integer) $$;

-- The area of a counter-party by its VAT number's country: "T" the own
-- country (or no VAT number), "E" another EU state, "M" outside the EU.
CREATE FUNCTION Dej_Oblast_Dle_Adresy(IdSubjc bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN stat IS NULL OR stat = GLINF_GetString('LUMRAVIA', 'OWN_COUNTRY', 'CZ') THEN 'T'
        WHEN stat IN ('AT', 'BE', 'BG', 'CY', 'DE', 'DK', 'EE', 'EL', 'ES', 'FI', 'FR', 'HR', 'HU', 'IE', 'IT',
                      'LT', 'LU', 'LV', 'MT', 'NL', 'PL', 'PT', 'RO', 'SE', 'SI', 'SK', 'CZ') THEN 'E'
        ELSE 'M' END
    FROM (SELECT upper(substring(btrim(VATNO_ORGAN) FROM '^[A-Za-z]{2}')) AS stat
          FROM (SELECT IdSubjc) x LEFT JOIN TORGAN ON ID_ORGAN = IdSubjc) s
$$;

-- The total of a document with VAT in its currency.
CREATE FUNCTION UKV_Dej_CelkCast(IdDokla bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB), 0) FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla
$$;

-- Weights of a document's goods: products keep no weights yet, so 0.
CREATE FUNCTION Dej_Hmot_Brutto_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 0::numeric $$;
CREATE FUNCTION Dej_Hmot_Netto_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 0::numeric $$;
CREATE FUNCTION Dej_Hmot_Tara_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 0::numeric $$;

-- The printed switch of a document; Naostro false only checks.
CREATE PROCEDURE PAN_VYTISTEN_DOKLA(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdObjct));
    END IF;
    IF Naostro THEN
        UPDATE TDOKLA SET PAN_VYTISTEN_DOKLA = coalesce(Hodnota, false) WHERE ID_DOKLA = IdObjct;
    END IF;
END $$;

-- The posted switch of a document with its posting date; Naostro false
-- only checks. Only who may write the document; a template is never posted.
CREATE PROCEDURE PAN_ZAUCTOVAN_DOKLA(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdObjct));
    END IF;
    IF coalesce(Hodnota, false) AND EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct AND SABLONA_OBJCT) THEN
        PERFORM Odmitni('Šablonu dokladu nelze zaúčtovat.');
    END IF;
    IF Naostro THEN
        UPDATE TDOKLA SET PAN_ZAUCTOVAN_DOKLA = coalesce(Hodnota, false),
                          DAT_ZAUCT_DOKLA = CASE WHEN coalesce(Hodnota, false) THEN localtimestamp(0) END
            WHERE ID_DOKLA = IdObjct;
    END IF;
END $$;

-- Inserting or deleting a content row: the header is locked until the
-- transaction ends, so two clients never change the rows of one document at
-- once; a document the user may not change, or an issued one, is refused.
-- An order, contract or job (no TDOKLA row) is locked through its object row.
CREATE PROCEDURE Lock_Doklad_Obsah_Ins_Del(IdDokla bigint)
LANGUAGE plpgsql AS $$
DECLARE
    vystaven boolean;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit obsah dokladu %s.', IdDokla));
    END IF;
    SELECT PAN_VYSTAVEN_DOKLA INTO vystaven FROM TDOKLA WHERE ID_DOKLA = IdDokla FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdDokla FOR UPDATE;
        IF NOT FOUND THEN
            PERFORM Odmitni(format('Doklad %s neexistuje.', IdDokla));
        END IF;
        RETURN;
    END IF;
    IF vystaven THEN
        PERFORM Odmitni(format('Doklad %s je vystaven, jeho obsah nelze měnit.', IdDokla));
    END IF;
END $$;

-- A pairing row pays a pairable document in the row's document currency,
-- or in the home currency when the paying document is a money document.
CREATE PROCEDURE Check_Parovaci_Meny(IdDokob bigint)
LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    SELECT d.MENA_DOKLA AS mena, p.MENA_DOKLA AS mena_par, p.STRANA_PAROV_DOKLA AS strana, o.TRIDA_OBJCT AS trida
        INTO r
        FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
        LEFT JOIN TDOKLA p ON p.ID_DOKLA = b.ID_PARDO_DOKOB
        WHERE b.ID_DOKOB = IdDokob;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek dokladu %s neexistuje.', IdDokob));
    END IF;
    IF r.strana IS NULL OR r.strana NOT IN ('M', 'D') THEN
        PERFORM Odmitni('Párovaný doklad neexistuje nebo jej nelze párovat.');
    END IF;
    IF r.mena IS DISTINCT FROM r.mena_par
       AND NOT (r.trida LIKE 'OBDOPE%' AND coalesce(r.mena, Vlastni_Mena()) = Vlastni_Mena()) THEN
        PERFORM Odmitni(format('Měna párovaného dokladu (%s) neodpovídá měně tohoto dokladu (%s).',
                               r.mena_par, r.mena));
    END IF;
END $$;

-- The operative account of a row: the ledger account of the book the
-- document lies in (the warehouse or cash desk of stock and cash documents),
-- else none. The book may be left out.
CREATE FUNCTION Dej_Operativni_Ucet(UcelDodavky text, KodTridy text, IdOtec bigint DEFAULT NULL,
    IdProdu bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT UCET_ZASOB_SLDKL FROM TSLDKL WHERE ID_SLDKL = IdOtec), '')
$$;

-- The taxation letter of a row: that of the VAT kind of its VAT
-- pre-contation; "N" without one.
CREATE FUNCTION Dej_Zpus_Zdaneni_Radku(IdDokob bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT h.ZPUS_ZDAN_DPHDR FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB
                     JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU WHERE b.ID_DOKOB = IdDokob), 'N')
$$;

-- Balances of the book folders (warehouses, cash desks, bank accounts),
-- from the content rows of the issued documents filed in them. A receipt
-- (a stock receipt, a cash or bank income) counts up, an issue down;
-- templates and documents still being written count nothing.
CREATE FUNCTION Smer_Dokladu_Slozky(IdDokla bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
            WHEN o.TRIDA_OBJCT LIKE 'OBDOSKPR%' OR p.PV_PODOK = 'P' THEN 1
            WHEN o.TRIDA_OBJCT LIKE 'OBDOSKVY%' OR p.PV_PODOK = 'V' THEN -1
            ELSE 0 END
        FROM TOBJCT o LEFT JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdDokla
$$;

-- The balance of a stock card (the relation of a product or a means of
-- payment, side A, to a book folder, side B) in the documents' currency: for
-- a product its content rows, for a means of payment the totals of the
-- documents in its currency. An unknown card gives 0.
CREATE FUNCTION Dej_Zust_Produ_Oper_SlDkl(IdKarty bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    WITH karta AS (
        SELECT v.ID_A_VAZBY AS produkt, v.ID_B_VAZBY AS slozka, pp.MENA_PRPEN AS mena
            FROM TVAZBY v LEFT JOIN TPRPEN pp ON pp.ID_PRPEN = v.ID_A_VAZBY
            WHERE v.ID_VAZBY = IdKarty),
    doklady AS (
        SELECT d.*, Smer_Dokladu_Slozky(o.ID_OBJCT) AS smer
            FROM karta k JOIN TOBJCT o ON o.OTEC_OBJCT = k.slozka
            JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
            WHERE NOT o.SABLONA_OBJCT AND d.PAN_VYSTAVEN_DOKLA)
    SELECT coalesce(CASE WHEN (SELECT mena FROM karta) IS NOT NULL THEN
            (SELECT sum(d.smer * coalesce(d.CAST_CELK_DOKLA, 0)) FROM doklady d
                WHERE coalesce(d.MENA_DOKLA, Vlastni_Mena()) = (SELECT mena FROM karta))
        ELSE
            (SELECT sum(d.smer * coalesce(r.CASTKA_OPER_DOKOB, r.CASTKA_ZAKL_DOKOB))
                FROM doklady d JOIN TDOKOB r ON r.ID_DOKLA_DOKOB = d.ID_DOKLA
                JOIN TDOKOV i ON i.ID_DOKOV = r.ID_DOKOV_DOKOB
                WHERE i.ID_PRODU_DOKOV = (SELECT produkt FROM karta))
        END, 0)
$$;

-- The stock value of a warehouse's rows in the home currency, by the
-- accounting period of their documents: Smer 1 the receipts, -1 the issues.
CREATE FUNCTION Obrat_Zasob_NM(IdZasobniku bigint, Smer integer, DucObStart bigint, DucObEnd bigint)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(r.CASTKA_Z_NM_DOKOB), 0)
        FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
        JOIN TDOKOB r ON r.ID_DOKLA_DOKOB = d.ID_DOKLA
        WHERE o.OTEC_OBJCT = IdZasobniku AND NOT o.SABLONA_OBJCT AND d.PAN_VYSTAVEN_DOKLA
            AND coalesce(o.DUCOB_OBJCT, 0) BETWEEN DucObStart AND DucObEnd
            AND Smer_Dokladu_Slozky(o.ID_OBJCT) = Smer
$$;

-- The warehouse's balance after the period DUcOb (receipts less issues of
-- every period up to it).
CREATE FUNCTION Dej_Stav_Zasob_NM(IdZasobniku bigint, DUcOb bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT Obrat_Zasob_NM(IdZasobniku, 1, -2147483647, DUcOb) - Obrat_Zasob_NM(IdZasobniku, -1, -2147483647, DUcOb)
$$;

-- The receipts ("má dáti") of a warehouse in the periods from start to end.
CREATE FUNCTION Dej_omd_zasob_nm(IdZasobniku bigint, DucObStart bigint, DucObEnd bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Obrat_Zasob_NM(IdZasobniku, 1, DucObStart, DucObEnd) $$;

-- The issues ("dal") of a warehouse in the periods from start to end.
CREATE FUNCTION Dej_odal_zasob_nm(IdZasobniku bigint, DucObStart bigint, DucObEnd bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Obrat_Zasob_NM(IdZasobniku, -1, DucObStart, DucObEnd) $$;

-- Who switched the issued, printed and posted flags of a document and when,
-- one row a switch. Only the trigger writes; a user reads the rows of the
-- objects he may read.
CREATE TABLE TZMNPV (
    ID_ZMNPV bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_OBJCT_ZMNPV bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    PRIZNAK_ZMNPV varchar(31) NOT NULL,
    HODNOTA_ZMNPV boolean NOT NULL,
    ID_UZIVA_ZMNPV bigint,
    DAT_ZMNPV timestamp NOT NULL DEFAULT localtimestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBJCT_PRIZNAK_ZMNPV ON TZMNPV (ID_OBJCT_ZMNPV, PRIZNAK_ZMNPV, HODNOTA_ZMNPV, ID_ZMNPV);
ALTER TABLE TZMNPV ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TZMNPV FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_OBJCT_ZMNPV));

-- The flags are named without their "PAN_" prefix ("VYSTAVEN_DOKLA"). A
-- superuser's change (no user object: the demo data, imports) is the
-- object's author's.
CREATE FUNCTION Trg_Dokla_Priznaky() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    kdo bigint := coalesce(Dej_Id_Uziv(), (SELECT ID_AUTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = NEW.ID_DOKLA));
    stare boolean[] := CASE WHEN TG_OP = 'INSERT' THEN ARRAY[false, false, false]
        ELSE ARRAY[OLD.PAN_VYSTAVEN_DOKLA, OLD.PAN_VYTISTEN_DOKLA, OLD.PAN_ZAUCTOVAN_DOKLA] END;
    nove boolean[] := ARRAY[NEW.PAN_VYSTAVEN_DOKLA, NEW.PAN_VYTISTEN_DOKLA, NEW.PAN_ZAUCTOVAN_DOKLA];
    nazvy text[] := ARRAY['VYSTAVEN_DOKLA', 'VYTISTEN_DOKLA', 'ZAUCTOVAN_DOKLA'];
BEGIN
    FOR i IN 1..3 LOOP
        IF nove[i] IS DISTINCT FROM stare[i] THEN
            INSERT INTO TZMNPV (ID_OBJCT_ZMNPV, PRIZNAK_ZMNPV, HODNOTA_ZMNPV, ID_UZIVA_ZMNPV)
                VALUES (NEW.ID_DOKLA, nazvy[i], coalesce(nove[i], false), kdo);
        END IF;
    END LOOP;
    RETURN NULL;
END $$;
CREATE TRIGGER TRG_DOKLA_PRIZNAKY AFTER INSERT OR UPDATE OF PAN_VYSTAVEN_DOKLA, PAN_VYTISTEN_DOKLA,
    PAN_ZAUCTOVAN_DOKLA ON TDOKLA FOR EACH ROW EXECUTE FUNCTION Trg_Dokla_Priznaky();

-- The last switch of a flag to the value (true: switched on), its row's
-- id; the flag named with or without its "PAN_" prefix.
CREATE FUNCTION Posledni_Zmena_PV(IdObjct bigint, Priznak text, Hodnota boolean) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT max(ID_ZMNPV) FROM TZMNPV
        WHERE ID_OBJCT_ZMNPV = IdObjct AND PRIZNAK_ZMNPV = regexp_replace(upper(Priznak), '^PAN_', '')
            AND HODNOTA_ZMNPV = coalesce(Hodnota, true)
$$;

-- The name of the user who last switched the flag to the value; empty when
-- nobody did.
CREATE FUNCTION Dej_UsrName_Zmeny_PV(IdObjct bigint, Priznak text, Hodnota boolean) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT o.NAZEV_OBJCT FROM TZMNPV z JOIN TOBJCT o ON o.ID_OBJCT = z.ID_UZIVA_ZMNPV
        WHERE z.ID_ZMNPV = Posledni_Zmena_PV(IdObjct, Priznak, Hodnota)), '')
$$;

-- When the flag was last switched to the value; null when never.
CREATE FUNCTION DEJ_DATUM_ZMENY_PV(IdObjct bigint, Priznak text, Hodnota boolean) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT DAT_ZMNPV FROM TZMNPV WHERE ID_ZMNPV = Posledni_Zmena_PV(IdObjct, Priznak, Hodnota)
$$;

-- What a contact owes or is owed in the home currency: the open amounts of
-- the documents whose actor it is. Druh "P" counts receivables (the debit
-- side of pairing, "M"), anything else payables ("D"); Typ "P" counts only
-- what is past its due date (to the day K, today without it), anything else
-- everything open. The arguments between take their defaults.
CREATE FUNCTION Dej_ZP_Kontaktu(IdKontaktu bigint, K date DEFAULT NULL, Mena text DEFAULT NULL,
                                IdFirmy bigint DEFAULT NULL, IdDokla bigint DEFAULT NULL,
                                Druh text DEFAULT 'P', Typ text DEFAULT 'V') RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(p.CASTKA_A_NM_PARDO), 0)
    FROM TDOKLA d JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
    WHERE d.ID_ACTOR_DOKLA = IdKontaktu AND NOT o.DELETED_OBJCT AND NOT p.VYROVNAN_PARDO
      AND d.STRANA_PAROV_DOKLA = CASE WHEN Druh = 'P' THEN 'M' ELSE 'D' END
      AND (Typ <> 'P' OR p.DAT_SPLAT_PARDO < coalesce(K, current_date))
$$;

-- Whether a delivery note belongs into the Intrastat agenda: its
-- counterparty lies in another country of the European Union.
CREATE FUNCTION DL_By_Mel_Byt_zarazen_do_ist(IdDolis bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT Dej_Oblast_Dle_Adresy(ID_PROTISTRANA_DOLIS) = 'E' FROM TDOLIS
                     WHERE ID_DOLIS = IdDolis AND ID_PROTISTRANA_DOLIS IS NOT NULL), false)
$$;


-- 420_cash_desk_routines.sql
-- What the cash desk asks of the server: its balance in the home currency.
-- It runs with the caller's rights, so it counts the documents the user may
-- read.

-- The money in a cash desk in the home currency: the issued cash documents
-- filed under the desk, receipts ("P") added and issues subtracted, each by
-- its total in the home currency. Templates and documents still being
-- written hold no money yet.
CREATE FUNCTION Dej_Stav_Zasob_D_NM(IdPokl bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(CASE WHEN p.PV_PODOK = 'P' THEN 1 ELSE -1 END * coalesce(d.CAST_C_NM_DOKLA, 0)), 0)
        FROM TOBJCT o
        JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
        JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
        WHERE o.OTEC_OBJCT = IdPokl AND NOT o.SABLONA_OBJCT AND d.PAN_VYSTAVEN_DOKLA
$$;

-- The issued cash documents of a desk kept in a currency: their day and
-- total, receipts up, issues down.
CREATE FUNCTION Pohyby_Meny_Pokladny(IdPokl bigint, Mena text) RETURNS TABLE (den date, castka numeric)
LANGUAGE sql STABLE AS $$
    SELECT o.DAT_VZNIK_OBJCT::date, CASE WHEN p.PV_PODOK = 'P' THEN 1 ELSE -1 END * coalesce(d.CAST_CELK_DOKLA, 0)
        FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
        WHERE o.OTEC_OBJCT = IdPokl AND NOT o.SABLONA_OBJCT AND d.PAN_VYSTAVEN_DOKLA
            AND coalesce(d.MENA_DOKLA, Vlastni_Mena()) = Mena
$$;

-- The state of one currency of a cash desk: IdVaskl is the stock relation
-- of the currency's means of payment (side A) to the desk (side B). The
-- opening balance is that at the desk's last closing (0 when never closed),
-- the closing one that at DatumStavu inclusive; without a DatumStavu, that
-- of every document, and DatumStavu becomes the last document's day (the
-- closing day, or today, without one). Result false for a relation that is
-- no currency of a cash desk.
CREATE PROCEDURE Dej_stav_meny_pokladny(IdVaskl bigint, INOUT DatumStavu timestamp DEFAULT NULL,
    INOUT PocZustatek numeric DEFAULT NULL, INOUT KonZustatek numeric DEFAULT NULL,
    INOUT Result boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    pokladna bigint;
    mena text;
    uzaverka date;
BEGIN
    SELECT v.ID_B_VAZBY, p.MENA_PRPEN, s.DAT_UZAV_SLPOK::date INTO pokladna, mena, uzaverka
        FROM TVAZBY v JOIN TPRPEN p ON p.ID_PRPEN = v.ID_A_VAZBY JOIN TSLPOK s ON s.ID_SLPOK = v.ID_B_VAZBY
        WHERE v.ID_VAZBY = IdVaskl;
    Result := FOUND;
    PocZustatek := 0;
    KonZustatek := 0;
    IF NOT Result THEN
        RETURN;
    END IF;
    IF uzaverka IS NOT NULL THEN
        PocZustatek := (SELECT coalesce(sum(castka), 0) FROM Pohyby_Meny_Pokladny(pokladna, mena) WHERE den <= uzaverka);
    END IF;
    IF DatumStavu IS NULL THEN
        DatumStavu := coalesce((SELECT max(den) FROM Pohyby_Meny_Pokladny(pokladna, mena)), uzaverka, current_date);
    END IF;
    KonZustatek := (SELECT coalesce(sum(castka), 0) FROM Pohyby_Meny_Pokladny(pokladna, mena)
        WHERE den <= DatumStavu::date);
END $$;


-- 430_products.sql
-- The product side: what a product adds to TPRODU, units of measure and a
-- product's alternative units, default accounts (TUDOUC), selling and
-- purchase price lists with their dated prices, stock cards (TVASKL) and
-- the extension row of a document item (TDOKOW); with them the routines
-- that answer prices, stock prices and accounts.

ALTER TABLE TPRODU
    ADD COLUMN KOD_EAN13_PRODU varchar(13),
    ADD COLUMN TYP_ZARUKY_PRODU char(1),
    ADD COLUMN CENA_PREDP_NAK_PRODU numeric(18, 4) NOT NULL DEFAULT 0,
    ADD COLUMN ID_VYROBCE_PRODU bigint;
-- A product without its own decimals takes the global numbers.
ALTER TABLE TPRODU ALTER COLUMN DEC_CENA_PRODU DROP NOT NULL, ALTER COLUMN DEC_MNOZ_PRODU DROP NOT NULL;
CREATE INDEX IDX_KOD_EAN13_PRODU ON TPRODU (KOD_EAN13_PRODU);

-- Units of measure that products and rows may name.
CREATE TABLE TMERJE (
    IDS_MERJE varchar(10) NOT NULL,
    NAZEV_MERJE varchar(40) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDS_MERJE PRIMARY KEY (IDS_MERJE)
);

-- An alternative unit of a product: KOEF_PROMJ basic units make one.
CREATE TABLE TPROMJ (
    ID_PRODU_PROMJ bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    IDS_PROMJ varchar(10) NOT NULL,
    NAZEV_PROMJ varchar(40) NOT NULL DEFAULT '',
    KOEF_PROMJ double precision NOT NULL DEFAULT 1 CHECK (KOEF_PROMJ > 0),
    BARCODE_PROMJ varchar(40),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_PRODU_IDS_PROMJ PRIMARY KEY (ID_PRODU_PROMJ, IDS_PROMJ)
);

-- A default account by delivery purpose and document class, narrowed to a
-- warehouse and/or a product; the row with neither is the class's general
-- (operative) account. One row per combination: nulls count as equal.
CREATE TABLE TUDOUC (
    ID_UDOUC bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    UCEL_DODAV_UDOUC varchar(2) NOT NULL,
    KOD_TRIDY_UDOUC varchar(16) NOT NULL,
    ID_SLDKL_UDOUC bigint,
    ID_PRODU_UDOUC bigint REFERENCES TPRODU ON DELETE CASCADE,
    UCET_UDOUC varchar(20) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE UNIQUE INDEX IDX_UCEL_TRIDA_SKL_PRODU_UDOUC
    ON TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, coalesce(ID_SLDKL_UDOUC, 0), coalesce(ID_PRODU_UDOUC, 0));
CREATE INDEX IDX_PRODU_UDOUC ON TUDOUC (ID_PRODU_UDOUC);

-- A selling price list (an object); ID_ODBER_CNPRO is the customer whose
-- exclusive list it is.
CREATE TABLE TCNPRO (
    ID_CNPRO bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    PRIORITA_CNPRO integer NOT NULL DEFAULT 0,
    VSECHNY_PROD_CNPRO boolean NOT NULL DEFAULT false,
    ID_ODBER_CNPRO bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ODBER_CNPRO ON TCNPRO (ID_ODBER_CNPRO);

-- A product in a selling price list.
CREATE TABLE TCNPOB (
    ID_CNPOB bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_CNPRO_CNPOB bigint NOT NULL REFERENCES TCNPRO ON DELETE CASCADE,
    ID_PRODU_CNPOB bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    CENA_STR_CNPOB varchar(40),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNPRO_PRODU_CNPOB UNIQUE (ID_CNPRO_CNPOB, ID_PRODU_CNPOB)
);
CREATE INDEX IDX_PRODU_CNPOB ON TCNPOB (ID_PRODU_CNPOB);

-- The dated prices (without VAT) of a product in a selling price list; a
-- price holds until the next one starts.
CREATE TABLE TCNPOC (
    ID_CNPOB_CNPOC bigint NOT NULL REFERENCES TCNPOB ON DELETE CASCADE,
    DT_START_CNPOC timestamp NOT NULL,
    CENA_OPER_BEZ_CNPOC numeric(18, 4) NOT NULL DEFAULT 0,
    ID_USER_CNPOC bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNPOB_START_CNPOC PRIMARY KEY (ID_CNPOB_CNPOC, DT_START_CNPOC)
);

-- A purchase price list (an object) of one supplier.
CREATE TABLE TCNNAK (
    ID_CNNAK bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    ID_DODAV_CNNAK bigint NOT NULL,
    INFORMATIVNI_CNNAK boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_DODAV_CNNAK ON TCNNAK (ID_DODAV_CNNAK);

-- The dated purchase prices of a product in a purchase price list, by
-- price kind (three letters).
CREATE TABLE TCNNAC (
    ID_CNNAK_CNNAC bigint NOT NULL REFERENCES TCNNAK ON DELETE CASCADE,
    ID_PRODU_CNNAC bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    DRUH_CENY_CNNAC varchar(3) NOT NULL DEFAULT 'NAK',
    DT_START_CNNAC timestamp NOT NULL,
    CENA_CNNAC numeric(18, 4) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNNAK_PRODU_DRUH_START_CNNAC
        PRIMARY KEY (ID_CNNAK_CNNAC, ID_PRODU_CNNAC, DRUH_CENY_CNNAC, DT_START_CNNAC)
);

-- A stock card: the relation (type 178) of a product to a warehouse, with
-- the quantity in stock, its value and the unit stock price.
CREATE TABLE TVASKL (
    ID_VASKL bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    ZUST_MNOZ_VASKL numeric(18, 4) NOT NULL DEFAULT 0,
    ZUST_NM_VASKL numeric(18, 2) NOT NULL DEFAULT 0,
    JEDN_CENA_VASKL numeric(18, 4) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The extension of a document item: external comment, realiser, seller
-- and the date of an additional delivery.
CREATE TABLE TDOKOW (
    ID_DOKOW bigint PRIMARY KEY REFERENCES TDOKOV ON DELETE CASCADE,
    EXT_KOMENT_DOKOW varchar(2000),
    ID_REALIZATOR_DOKOW bigint,
    ID_PRODEJCE_DOKOW bigint,
    DAT_DODATECNE_DOKOW date,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Spravcovskou_Tabulku('tmerje', 'Je_Admin_Uziv()');
SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tpromj', 'id_produ_promj'), ('tcnpro', 'id_cnpro'), ('tcnpob', 'id_cnpro_cnpob'),
    ('tcnnak', 'id_cnnak'), ('tcnnac', 'id_cnnak_cnnac')) AS x(t, c);
-- A product's own accounts follow the product; the general ones are kept
-- by administrators.
ALTER TABLE TUDOUC ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TUDOUC FOR SELECT USING (true);
CREATE POLICY produkt ON TUDOUC FOR ALL
    USING (ID_PRODU_UDOUC IS NOT NULL AND Pravo_Objct_Uziv(ID_PRODU_UDOUC, 'W'))
    WITH CHECK (ID_PRODU_UDOUC IS NOT NULL AND Pravo_Objct_Uziv(ID_PRODU_UDOUC, 'W'));
CREATE POLICY spravuj ON TUDOUC FOR ALL USING (Je_Admin_Uziv()) WITH CHECK (Je_Admin_Uziv());
ALTER TABLE TCNPOC ENABLE ROW LEVEL SECURITY;
CREATE POLICY cenik ON TCNPOC FOR ALL USING (EXISTS (SELECT 1 FROM TCNPOB WHERE ID_CNPOB = ID_CNPOB_CNPOC))
    WITH CHECK (EXISTS (SELECT 1 FROM TCNPOB WHERE ID_CNPOB = ID_CNPOB_CNPOC));
SELECT Chran_Vazebni_Tabulku('tvaskl', 'id_vaskl');

-- Type prescriptions: the methods by which a price condition computes the
-- default selling price. Kept by whoever may write the branch's object of
-- the code list (setting ID_OBJ_PRAVA_TTPPSC, 20338 by default).
CREATE TABLE TTPPSC (
    ID_TPPSC integer PRIMARY KEY,
    NAZEV_TPPSC varchar(100) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE SEQUENCE SEQ_ID_TPPSC START 100 OWNED BY TTPPSC.ID_TPPSC;
ALTER TABLE TTPPSC ALTER COLUMN ID_TPPSC SET DEFAULT nextval('seq_id_tppsc');
-- The price conditions of a customer's relation to a price list (types 165
-- and 179), ordered within the relation; an empty end is no end.
CREATE TABLE TPPSPC (
    ID_VAZBY_PPSPC bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    -- 0 (the default) takes the next order value of the relation.
    PORADI_PPSPC integer NOT NULL DEFAULT 0,
    ID_TPPSC_PPSPC integer REFERENCES TTPPSC,
    PARAM_PPSPC numeric(18, 4),
    PARAM_MIN_PPSPC numeric(18, 4),
    PARAM_MAX_PPSPC numeric(18, 4),
    DT_START_PPSPC timestamp,
    DT_END_PPSPC timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_VAZBY_PPSPC, PORADI_PPSPC)
);
-- A new condition goes to the end of its relation's list.
CREATE FUNCTION Trg_Ppspc_Poradi() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(NEW.PORADI_PPSPC, 0) = 0 THEN
        NEW.PORADI_PPSPC := coalesce((SELECT max(abs(PORADI_PPSPC)) FROM TPPSPC
                                      WHERE ID_VAZBY_PPSPC = NEW.ID_VAZBY_PPSPC), 0) + 1;
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_PPSPC_PORADI BEFORE INSERT ON TPPSPC FOR EACH ROW EXECUTE FUNCTION Trg_Ppspc_Poradi();
-- Turnovers in sub-periods, the table the turnover relations (type 186) show.
CREATE TABLE TPEOBR (
    ID_PEOBR bigint PRIMARY KEY,
    OD_PEOBR date NOT NULL,
    DO_PEOBR date NOT NULL,
    OBRAT_PEOBR numeric(18, 2) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Spravcovskou_Tabulku('ttppsc',
    'Pravo_Objct_Uziv(coalesce(nullif(GLINF_GetString(''LUMRAVIA'', ''ID_OBJ_PRAVA_TTPPSC''), ''''), ''20338'')::bigint, ''W'')');
SELECT Chran_Vazebni_Tabulku('tppspc', 'id_vazby_ppspc');
SELECT Chran_Spravcovskou_Tabulku('tpeobr', 'Je_Admin_Uziv()');
ALTER TABLE TDOKOW ENABLE ROW LEVEL SECURITY;
CREATE POLICY radek ON TDOKOW FOR ALL USING (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOW))
    WITH CHECK (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOW));

CREATE OR REPLACE FUNCTION BigInt2Str(Hodnota bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT Hodnota::text $$;

-- The exclusive selling price list of a customer (the lowest ID when
-- there are several).
CREATE FUNCTION Dej_id_cenik_excl_odber(IdOdber bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdOdber
$$;

-- The price of a product in a selling price list valid at a moment.
CREATE FUNCTION Cen_Dej_Cenu_V_Ceniku(IdProduktu bigint, IdCeniku bigint, Okamzik timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT c.CENA_OPER_BEZ_CNPOC FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
    WHERE o.ID_PRODU_CNPOB = IdProduktu AND o.ID_CNPRO_CNPOB = IdCeniku AND c.DT_START_CNPOC <= Okamzik
    ORDER BY c.DT_START_CNPOC DESC LIMIT 1
$$;

-- The selling price of a product for a customer: from the preferred price
-- list when it holds the product, else from the customer's exclusive list,
-- else from the basic selling price list (setting ID_ZAKL_PROD_CENIK).
-- Prices are kept in the own currency; Mena is answered as that currency.
-- Quantity and choice mode select among equal lists only by priority.
CREATE PROCEDURE Cen_Dej_Prod_Cenu_Ext(IdProduktu bigint, DtUskutecneni timestamp, INOUT Mena text,
    ZpVolby integer, Mnozstvi numeric, IdZakaznika bigint, IdPrefCeniku bigint,
    INOUT CenikCena numeric, INOUT Cena numeric)
LANGUAGE plpgsql AS $$
DECLARE
    cenik bigint;
BEGIN
    FOR cenik IN
        SELECT c FROM (VALUES (1, IdPrefCeniku), (2, Dej_id_cenik_excl_odber(IdZakaznika)),
                              (3, Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))) AS v(poradi, c)
        WHERE c IS NOT NULL ORDER BY poradi
    LOOP
        CenikCena := Cen_Dej_Cenu_V_Ceniku(IdProduktu, cenik, coalesce(DtUskutecneni, localtimestamp));
        EXIT WHEN CenikCena IS NOT NULL;
    END LOOP;
    CenikCena := coalesce(CenikCena, 0);
    Cena := CenikCena;
    Mena := Vlastni_Mena();
END $$;

-- The price-list price of a product (its basic selling price list, as for a
-- customer without lists of his own) valid at a moment, now when none.
CREATE FUNCTION Cen_Dej_Prod_Cenik_Cenu(IdProduktu bigint, DtUskutecneni timestamp) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    mena text;
    cenikCena numeric;
    cena numeric;
BEGIN
    IF IdProduktu IS NULL THEN
        RETURN 0;
    END IF;
    CALL Cen_Dej_Prod_Cenu_Ext(IdProduktu, DtUskutecneni, mena, 0, 1, NULL, NULL, cenikCena, cena);
    RETURN cenikCena;
END $$;

-- The purchase price list of a supplier that holds the product (the most
-- recent price first); null when none does.
CREATE FUNCTION Cen_dej_nak_cenik(IdProduktu bigint, IdDodavatele bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT k.ID_CNNAK FROM TCNNAK k JOIN TCNNAC c ON c.ID_CNNAK_CNNAC = k.ID_CNNAK
    WHERE k.ID_DODAV_CNNAK = IdDodavatele AND c.ID_PRODU_CNNAC = IdProduktu
    ORDER BY k.INFORMATIVNI_CNNAK, c.DT_START_CNNAC DESC, k.ID_CNNAK LIMIT 1
$$;

-- The purchase price of a kind valid at a date in a purchase price list,
-- 0 when there is none. The rate choice matters only for lists in another
-- currency, which are not kept yet.
CREATE FUNCTION Cen_dej_nak_cenik_cenu(IdProduktu bigint, IdCeniku bigint, DruhCeny text, ZpVolbyKursu text,
    DatumPlatnosti timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CENA_CNNAC FROM TCNNAC WHERE ID_CNNAK_CNNAC = IdCeniku AND ID_PRODU_CNNAC = IdProduktu
                         AND DRUH_CENY_CNNAC = upper(DruhCeny) AND DT_START_CNNAC <= DatumPlatnosti
                     ORDER BY DT_START_CNNAC DESC LIMIT 1), 0)
$$;

-- The unit stock price of a stock card: the unit price kept, else the
-- value of the stock divided by its quantity, else 0.
CREATE FUNCTION Dej_Skl_Cenu(IdVaskl bigint) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN JEDN_CENA_VASKL <> 0 THEN JEDN_CENA_VASKL
                                 WHEN ZUST_MNOZ_VASKL <> 0 THEN round(ZUST_NM_VASKL / ZUST_MNOZ_VASKL, 4)
                                 ELSE 0 END FROM TVASKL WHERE ID_VASKL = IdVaskl), 0)::double precision
$$;

-- Puts a product into a selling price list with a price valid from now
-- (a price of the same moment is replaced).
CREATE PROCEDURE Cen_Vloz_CnPro_Cenu(IdProduktu bigint, IdProdCeniku bigint, CenaOperBez numeric)
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
BEGIN
    INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (IdProdCeniku, IdProduktu)
        ON CONFLICT (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) DO NOTHING;
    SELECT ID_CNPOB INTO radek FROM TCNPOB WHERE ID_CNPRO_CNPOB = IdProdCeniku AND ID_PRODU_CNPOB = IdProduktu;
    INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC, ID_USER_CNPOC)
        VALUES (radek, localtimestamp, CenaOperBez, Dej_Id_Uziv())
        ON CONFLICT (ID_CNPOB_CNPOC, DT_START_CNPOC) DO UPDATE SET CENA_OPER_BEZ_CNPOC = excluded.CENA_OPER_BEZ_CNPOC;
END $$;

-- The rule by which a selling price list proposes its prices: the base
-- (ZAKLAD_PPPCC: PNC the product's expected purchase price, CNC the
-- primary supplier's purchase list price, HNC that of a purchase list
-- chosen for the rule, DPC the price in another selling list, SKC the
-- stock price) and the method (METODA_PPPCC: ABS adds the parameter, PRO
-- multiplies by it). A list without a rule of its own takes the expected
-- purchase price as it is.
ALTER TABLE TCNPRO
    ADD COLUMN ZAKLAD_CNPRO varchar(3) NOT NULL DEFAULT 'PNC'
        CHECK (ZAKLAD_CNPRO IN ('PNC', 'CNC', 'HNC', 'DPC', 'SKC')),
    ADD COLUMN METODA_CNPRO varchar(3) NOT NULL DEFAULT 'PRO' CHECK (METODA_CNPRO IN ('ABS', 'PRO')),
    ADD COLUMN PARAMETR_CNPRO numeric(18, 4) NOT NULL DEFAULT 1,
    ADD COLUMN ID_ZAKL_CENIK_CNPRO bigint REFERENCES TOBJCT ON DELETE SET NULL;

-- Recomputes a product's price in a selling price list by the list's rule
-- and answers it (CenaVysl) with what it came from: the purchase list
-- used (IdNakCeniku), the base and its price, the method and its
-- parameter. With Naostro the price is written as the list's price from
-- now, unless the list already has one and ForceWrite is off. A product
-- whose base has no price gets none (CenaVysl null) and nothing written.
CREATE PROCEDURE Cen_prepocti_CnPro_cenu(IdProduktu bigint, IdProdCeniku bigint, DatumPlatnosti timestamp,
    Naostro boolean, ForceWrite boolean DEFAULT false, INOUT CenaVysl numeric DEFAULT NULL,
    INOUT IdNakCeniku bigint DEFAULT NULL, INOUT Zakladna text DEFAULT NULL, INOUT CenaZakl numeric DEFAULT NULL,
    INOUT Metoda text DEFAULT NULL, INOUT Parametr numeric DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    okamzik timestamp := coalesce(DatumPlatnosti, localtimestamp);
    zaklCenik bigint;
BEGIN
    SELECT ZAKLAD_CNPRO, METODA_CNPRO, PARAMETR_CNPRO, ID_ZAKL_CENIK_CNPRO
        INTO Zakladna, Metoda, Parametr, zaklCenik FROM TCNPRO WHERE ID_CNPRO = IdProdCeniku;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Prodejní ceník % neexistuje.', IdProdCeniku USING ERRCODE = '22023';
    END IF;
    IdNakCeniku := NULL;
    CASE Zakladna
        WHEN 'CNC', 'HNC' THEN
            IdNakCeniku := CASE WHEN Zakladna = 'HNC' THEN zaklCenik ELSE
                Cen_dej_nak_cenik(IdProduktu, (SELECT ID_PRIM_DODAVATEL_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu))
                END;
            CenaZakl := nullif(Cen_dej_nak_cenik_cenu(IdProduktu, IdNakCeniku, 'NAK', NULL, okamzik), 0);
        WHEN 'DPC' THEN
            CenaZakl := Cen_Dej_Cenu_V_Ceniku(IdProduktu, zaklCenik, okamzik);
        WHEN 'SKC' THEN
            CenaZakl := nullif(Dej_Skl_Cenu(-1, IdProduktu), 0);
        ELSE
            CenaZakl := (SELECT CENA_PREDP_NAK_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu);
    END CASE;
    CenaVysl := CASE WHEN CenaZakl IS NULL THEN NULL
                     WHEN Metoda = 'ABS' THEN round(CenaZakl + Parametr, 4)
                     ELSE round(CenaZakl * Parametr, 4) END;
    IF NOT coalesce(Naostro, false) OR CenaVysl IS NULL THEN
        RETURN;
    END IF;
    IF NOT coalesce(ForceWrite, false) AND Cen_Dej_Cenu_V_Ceniku(IdProduktu, IdProdCeniku, okamzik) IS NOT NULL THEN
        RETURN;
    END IF;
    CALL Cen_Vloz_CnPro_Cenu(IdProduktu, IdProdCeniku, CenaVysl);
END $$;

-- Delivery purposes are two letters ("PR" sales, "XX" undetermined), as the
-- documents keep them; the item's column held only one.
ALTER TABLE TDOKOV ALTER COLUMN UCEL_DODAVKY_DOKOV TYPE char(2);

-- The delivery purpose a new content row or item starts with: its
-- document's, or its order's or contract's.
CREATE FUNCTION U_Dej_Dflt_Ucel_Dodavky(IdDokla bigint, IdProdu bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT UCEL_DODAV_DOKLA::text FROM TDOKLA WHERE ID_DOKLA = IdDokla),
                    (SELECT UCEL_DODAV_SMLOU::text FROM TSMLOU WHERE ID_SMLOU = IdDokla))
$$;

-- Price groups of products; a product names its group by KOD_PROSK_PRODU
-- (upper case, four characters at most) and its customs tariff by
-- KOD_CS_PRODU.
CREATE TABLE TPROSK (
    KOD_PROSK varchar(4) NOT NULL CHECK (KOD_PROSK = upper(KOD_PROSK)),
    NAZEV_PROSK varchar(60) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_PROSK PRIMARY KEY (KOD_PROSK)
);
ALTER TABLE TPRODU
    ADD COLUMN KOD_PROSK_PRODU varchar(4) REFERENCES TPROSK ON UPDATE CASCADE,
    ADD COLUMN KOD_CS_PRODU varchar(20);
CREATE INDEX IDX_KOD_PROSK_PRODU ON TPRODU (KOD_PROSK_PRODU);
SELECT Chran_Spravcovskou_Tabulku('tprosk', 'Je_Admin_Uziv()');

-- The stock card's relation type, for texts that cannot name the constant
-- bare (the lists' filters).
CREATE FUNCTION TypVaz_ProduktSkladem() RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT 178 $$;

-- Forgets what went wrong with the product's supplies; the product's
-- write right is the caller's.
CREATE PROCEDURE Reset_probl_dodav_produ(IdProdu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdProdu, 'W') THEN
        RAISE EXCEPTION 'Produkt % nelze měnit: chybí právo zápisu.', IdProdu;
    END IF;
    UPDATE TPRODU SET PROBL_DODAV_PRODU = NULL WHERE ID_PRODU = IdProdu;
END $$;

-- The shelf labels of the stores: one row per stock card of an enabled
-- product, the store, the product's code, name, EAN, unit and selling
-- price, by store and name.
CREATE VIEW VTISK_SKLAD_REGLETA WITH (security_invoker = true) AS
SELECT p.ID_PRODU AS ID_OBJCT, s.NAZEV_OBJCT AS SKLAD, p.KOD_PRODU, o.NAZEV_OBJCT, p.KOD_EAN13_PRODU,
       p.MER_JED_PRODU, p.CENA_PRODEJ_PRODU, k.ZUST_MNOZ_VASKL
FROM TVAZBY v
JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
JOIN TPRODU p ON p.ID_PRODU = v.ID_A_VAZBY
JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU
JOIN TOBJCT s ON s.ID_OBJCT = v.ID_B_VAZBY
WHERE v.ID_ROLES_VAZBY = 178 AND p.ENABLED_PRODU
ORDER BY s.NAZEV_OBJCT, o.NAZEV_OBJCT;


-- 435_assets.sql
-- Fixed assets: what an asset (an object of class OBPRMJ) adds, the
-- coefficients of the tax depreciation groups, the depreciation plan (one
-- accounting and one tax row per asset and accounting period) and the two
-- runs that fill the plan of a period for every asset.

-- The tax depreciation groups: years of depreciation, the straight-line
-- rates (percent of the input price in the first and in every further
-- year) and the accelerated coefficients (first year, further years).
CREATE TABLE TMAJKS (
    SKUPINA_MAJKS smallint NOT NULL CHECK (SKUPINA_MAJKS BETWEEN 1 AND 9),
    DOBA_LET_MAJKS smallint NOT NULL CHECK (DOBA_LET_MAJKS > 0),
    SAZBA_PRVNI_MAJKS numeric(6, 2) NOT NULL CHECK (SAZBA_PRVNI_MAJKS > 0 AND SAZBA_PRVNI_MAJKS <= 100),
    SAZBA_DALSI_MAJKS numeric(6, 2) NOT NULL CHECK (SAZBA_DALSI_MAJKS > 0 AND SAZBA_DALSI_MAJKS <= 100),
    KOEF_PRVNI_MAJKS smallint NOT NULL CHECK (KOEF_PRVNI_MAJKS > 0),
    KOEF_DALSI_MAJKS smallint NOT NULL CHECK (KOEF_DALSI_MAJKS > 1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SKUPINA_MAJKS PRIMARY KEY (SKUPINA_MAJKS)
);
SELECT Chran_Spravcovskou_Tabulku('tmajks', 'Je_Admin_Uctu()');

-- What the depreciation of an asset (TMAJET, an item's row in
-- 330_object_lookups.sql) needs: inventory number, when it was put to use
-- and disposed of, its input price, tax group and method (R straight-line,
-- Z accelerated), its accounting life in months, where it stands and who
-- looks after it.
ALTER TABLE TMAJET
    ADD COLUMN INV_CISLO_MAJET varchar(20),
    ADD COLUMN DAT_ZARAZENI_MAJET date,
    ADD COLUMN DAT_VYRAZENI_MAJET date,
    ADD COLUMN VSTUPNI_CENA_MAJET numeric(18, 2) NOT NULL DEFAULT 0 CHECK (VSTUPNI_CENA_MAJET >= 0),
    ADD COLUMN SKUPINA_MAJET smallint REFERENCES TMAJKS,
    ADD COLUMN ZPUSOB_DAN_MAJET char(1) NOT NULL DEFAULT 'R' CHECK (ZPUSOB_DAN_MAJET IN ('R', 'Z')),
    ADD COLUMN DOBA_UCET_MES_MAJET smallint CHECK (DOBA_UCET_MES_MAJET > 0),
    ADD COLUMN UMISTENI_MAJET varchar(60),
    ADD COLUMN ID_PECUJE_MAJET bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ADD CONSTRAINT CHK_DT_MAJET CHECK (DAT_VYRAZENI_MAJET >= DAT_ZARAZENI_MAJET);
CREATE INDEX IDX_PECUJE_MAJET ON TMAJET (ID_PECUJE_MAJET);

-- The dates of the asset's life as its card keeps them (acquisition, start
-- of use) and the years it was depreciated before it came into the
-- register (an asset taken over keeps its date of use editable).
ALTER TABLE TMAJET
    ADD COLUMN DAT_PORIZENI_MAJET date,
    ADD COLUMN DAT_UZIVANI_MAJET date,
    ADD COLUMN POC_LET_DRIV_ODEPS_MAJET smallint NOT NULL DEFAULT 0 CHECK (POC_LET_DRIV_ODEPS_MAJET >= 0);

-- The asset card: its records by type ("OU" a depreciation written for a
-- part period), each with the part period and, once it was accounted, the
-- accounting row.
CREATE TABLE TKARMA (
    ID_KARMA bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_MAJET_KARMA bigint NOT NULL REFERENCES TMAJET ON DELETE CASCADE,
    TYP_REC_KARMA char(2) NOT NULL,
    IDI_DUCOB_KARMA integer,
    ID_DOKOB_KARMA bigint REFERENCES TDOKOB ON DELETE SET NULL,
    CASTKA_KARMA numeric(18, 2) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_MAJET_TYP_KARMA ON TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA);
SELECT Chran_Objektovou_Tabulku('tkarma', 'id_majet_karma');

-- The balance (debit less credit, home currency) of an asset's acquisition
-- account: the issued documents' rows of the asset's items posted to it.
-- (plpgsql: the items' column of the rows comes with the order items, later.)
CREATE FUNCTION Majet_Dej_bilanci_uctu_poriz(IdMajet bigint) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT coalesce(sum(CASE WHEN p.UCET_MD_DOKPU = m.UCET_PORIZ_MAJET THEN b.CASTKA_Z_NM_DOKOB ELSE 0 END)
                          - sum(CASE WHEN p.UCET_DAL_DOKPU = m.UCET_PORIZ_MAJET THEN b.CASTKA_Z_NM_DOKOB ELSE 0 END), 0)
            FROM TMAJET m
            JOIN TDOKOV v ON v.ID_PREDM_DOKOV = m.ID_MAJET
            JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV
            JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB AND d.PAN_VYSTAVEN_DOKLA
            JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_Z_DOKOB
            WHERE m.ID_MAJET = IdMajet);
END $$;

-- The plan: the depreciation of an asset in a period, U accounting or D
-- tax, with the method and coefficient it was computed by (L monthly
-- straight-line over KOEF months; R straight-line at KOEF percent; Z
-- accelerated with the coefficient KOEF), which year of depreciation it is
-- and the value left after it.
CREATE TABLE TMAJOD (
    ID_MAJET_MAJOD bigint NOT NULL REFERENCES TMAJET ON DELETE CASCADE,
    IDI_UCOBD_MAJOD integer NOT NULL REFERENCES TUCOBD,
    DRUH_MAJOD char(1) NOT NULL CHECK (DRUH_MAJOD IN ('U', 'D')),
    METODA_MAJOD char(1) NOT NULL CHECK (METODA_MAJOD IN ('L', 'R', 'Z')),
    KOEF_MAJOD numeric(8, 2) NOT NULL CHECK (KOEF_MAJOD > 0),
    PORADI_MAJOD smallint NOT NULL CHECK (PORADI_MAJOD > 0),
    ODPIS_MAJOD numeric(18, 2) NOT NULL,
    ZUSTATEK_MAJOD numeric(18, 2) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_MAJET_UCOBD_DRUH_MAJOD PRIMARY KEY (ID_MAJET_MAJOD, IDI_UCOBD_MAJOD, DRUH_MAJOD)
);
CREATE INDEX IDX_UCOBD_MAJOD ON TMAJOD (IDI_UCOBD_MAJOD, DRUH_MAJOD);
SELECT Chran_Objektovou_Tabulku('tmajod', 'id_majet_majod');

-- The checks both runs share: an accounting administrator, an open period
-- that exists, and the mode R (a new plan) or E (recompute what exists).
CREATE FUNCTION Majet_Over_Beh(IdiUcObd integer, Rezim text) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uzavreno boolean;
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        PERFORM Odmitni('Odpisy smí generovat jen administrátor účetnictví.');
    END IF;
    IF Rezim IS NULL OR Rezim NOT IN ('R', 'E') THEN
        RAISE EXCEPTION 'Neznámý způsob generování odpisů: %', coalesce(Rezim, '') USING ERRCODE = '22023';
    END IF;
    SELECT UZAVRENO_UCOBD INTO uzavreno FROM TUCOBD WHERE IDI_UCOBD = IdiUcObd;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Účetní období % neexistuje.', IdiUcObd USING ERRCODE = '22023';
    END IF;
    IF uzavreno THEN
        RAISE EXCEPTION 'Účetní období % je uzavřené, odpisy v něm nelze generovat.', Dej_Nazev_UcObd(IdiUcObd)
            USING ERRCODE = '22023';
    END IF;
END $$;

-- The depreciation of one asset's row by its method: L the months of the
-- period in use (from the month after it was put to use, to the month it
-- was disposed of) times the input price over KOEF months; R the rate of
-- the input price, Z the price over the coefficient in the first year and
-- twice the value left over (coefficient - years done) later. Tax amounts
-- round up to whole crowns, the year of disposal gives half; no row takes
-- more than is left.
CREATE FUNCTION Majet_Odpis_Castka(Metoda text, Koef numeric, Poradi integer, Cena numeric, Zbyva numeric,
    Mesicu integer, Vyrazen boolean) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    castka numeric;
BEGIN
    IF Zbyva <= 0 THEN
        RETURN 0;
    END IF;
    CASE Metoda
    WHEN 'L' THEN
        castka := round(Cena * Mesicu / Koef, 2);
    WHEN 'R' THEN
        castka := ceil(Cena * Koef / 100);
    ELSE
        IF Poradi = 1 THEN
            castka := ceil(Cena / Koef);
        ELSIF Koef - (Poradi - 1) <= 1 THEN
            castka := Zbyva;
        ELSE
            castka := ceil(2 * Zbyva / (Koef - (Poradi - 1)));
        END IF;
    END CASE;
    IF Metoda <> 'L' AND Vyrazen THEN
        castka := ceil(castka / 2);
    END IF;
    RETURN least(castka, Zbyva);
END $$;

-- Fills the plan of one kind (U or D) in a period for every asset in use
-- in it. R removes the kind's rows of the period and of every later one and
-- computes them anew from the asset's present method (accounting: its life
-- in months; tax: its group's rate or coefficient for the year); E keeps
-- each row's method and coefficient, computes its amount again and adds the
-- rows that are missing. Both continue from the rows of the earlier periods.
CREATE FUNCTION Majet_Odpis_Generuj(IdiUcObd integer, Rezim text, Druh text) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    obd record;
    m record;
    metoda text;
    koef numeric;
    poradi integer;
    zbyva numeric;
    mesicu integer;
    od timestamp;
    az timestamp;
    castka numeric;
    celkem numeric := 0;
BEGIN
    PERFORM Majet_Over_Beh(IdiUcObd, Rezim);
    SELECT * INTO obd FROM TUCOBD WHERE IDI_UCOBD = IdiUcObd;
    IF Rezim = 'R' THEN
        DELETE FROM TMAJOD WHERE DRUH_MAJOD = Druh
            AND IDI_UCOBD_MAJOD IN (SELECT IDI_UCOBD FROM TUCOBD WHERE DT_START_UCOBD >= obd.DT_START_UCOBD);
    END IF;
    FOR m IN SELECT a.*, k.* FROM TMAJET a LEFT JOIN TMAJKS k ON k.SKUPINA_MAJKS = a.SKUPINA_MAJET
             WHERE a.DAT_ZARAZENI_MAJET <= obd.DT_END_UCOBD
               AND (a.DAT_VYRAZENI_MAJET IS NULL OR a.DAT_VYRAZENI_MAJET >= obd.DT_START_UCOBD)
             ORDER BY a.ID_MAJET LOOP
        SELECT count(*) + 1, m.VSTUPNI_CENA_MAJET - coalesce(sum(p.ODPIS_MAJOD), 0) INTO poradi, zbyva
            FROM TMAJOD p JOIN TUCOBD o ON o.IDI_UCOBD = p.IDI_UCOBD_MAJOD
            WHERE p.ID_MAJET_MAJOD = m.ID_MAJET AND p.DRUH_MAJOD = Druh AND o.DT_END_UCOBD < obd.DT_START_UCOBD;
        SELECT p.METODA_MAJOD, p.KOEF_MAJOD INTO metoda, koef FROM TMAJOD p
            WHERE p.ID_MAJET_MAJOD = m.ID_MAJET AND p.IDI_UCOBD_MAJOD = IdiUcObd AND p.DRUH_MAJOD = Druh;
        IF NOT FOUND THEN
            IF Druh = 'U' THEN
                metoda := 'L';
                koef := m.DOBA_UCET_MES_MAJET;
            ELSE
                metoda := m.ZPUSOB_DAN_MAJET;
                koef := CASE WHEN metoda = 'R' THEN
                             CASE WHEN poradi = 1 THEN m.SAZBA_PRVNI_MAJKS ELSE m.SAZBA_DALSI_MAJKS END
                        ELSE CASE WHEN poradi = 1 THEN m.KOEF_PRVNI_MAJKS ELSE m.KOEF_DALSI_MAJKS END END;
            END IF;
        END IF;
        -- An asset without its life or group has nothing to depreciate by.
        CONTINUE WHEN koef IS NULL OR zbyva <= 0;
        od := greatest(date_trunc('month', obd.DT_START_UCOBD), date_trunc('month', m.DAT_ZARAZENI_MAJET) + interval '1 month');
        az := date_trunc('month', least(obd.DT_END_UCOBD, coalesce(m.DAT_VYRAZENI_MAJET, obd.DT_END_UCOBD)));
        mesicu := greatest(0, (extract(year FROM az) * 12 + extract(month FROM az))
                              - (extract(year FROM od) * 12 + extract(month FROM od)) + 1);
        castka := Majet_Odpis_Castka(metoda, koef, poradi, m.VSTUPNI_CENA_MAJET, zbyva, mesicu,
                                     m.DAT_VYRAZENI_MAJET IS NOT NULL AND m.DAT_VYRAZENI_MAJET <= obd.DT_END_UCOBD);
        CONTINUE WHEN castka <= 0;
        INSERT INTO TMAJOD (ID_MAJET_MAJOD, IDI_UCOBD_MAJOD, DRUH_MAJOD, METODA_MAJOD, KOEF_MAJOD, PORADI_MAJOD,
                            ODPIS_MAJOD, ZUSTATEK_MAJOD)
        VALUES (m.ID_MAJET, IdiUcObd, Druh, metoda, koef, poradi, castka, zbyva - castka)
        ON CONFLICT (ID_MAJET_MAJOD, IDI_UCOBD_MAJOD, DRUH_MAJOD) DO UPDATE
            SET PORADI_MAJOD = excluded.PORADI_MAJOD, ODPIS_MAJOD = excluded.ODPIS_MAJOD,
                ZUSTATEK_MAJOD = excluded.ZUSTATEK_MAJOD;
        celkem := celkem + castka;
    END LOOP;
    RETURN celkem;
END $$;

-- The accounting plan of the period for every asset.
CREATE PROCEDURE Majet_Odpis_Ucet_Gen_Plan_Vse(IdiUcObd integer, Rezim text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Majet_Odpis_Generuj(IdiUcObd, Rezim, 'U');
END $$;

-- The tax depreciation of the period for every asset; the total of the period.
CREATE FUNCTION Majet_Odpis_Danovy_Pocitej_Vse(IdiUcObd integer, Rezim text) RETURNS numeric
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Majet_Odpis_Generuj(IdiUcObd, Rezim, 'D')
$$;

REVOKE EXECUTE ON FUNCTION Majet_Odpis_Generuj(integer, text, text) FROM PUBLIC;

-- The rows of the assets' printed reports (each read whole by the report
-- query; what the user may read of the assets).
CREATE VIEW VTISK_MAJ_INVENTURA WITH (security_invoker = true) AS
SELECT i.*, i.VSTUPNI_CENA_MAJET - i.OPRAVKY_UCET AS ZUSTATKOVA
FROM (SELECT a.ID_MAJET AS ID_OBJCT, a.INV_CISLO_MAJET, o.NAZEV_OBJCT, a.DAT_ZARAZENI_MAJET, a.SKUPINA_MAJET,
             a.UMISTENI_MAJET, a.VSTUPNI_CENA_MAJET,
             coalesce((SELECT sum(p.ODPIS_MAJOD) FROM TMAJOD p
                       WHERE p.ID_MAJET_MAJOD = a.ID_MAJET AND p.DRUH_MAJOD = 'U'), 0) AS OPRAVKY_UCET,
             coalesce((SELECT sum(p.ODPIS_MAJOD) FROM TMAJOD p
                       WHERE p.ID_MAJET_MAJOD = a.ID_MAJET AND p.DRUH_MAJOD = 'D'), 0) AS OPRAVKY_DAN
      FROM TMAJET a JOIN TOBJCT o ON o.ID_OBJCT = a.ID_MAJET
      WHERE a.DAT_VYRAZENI_MAJET IS NULL) i
ORDER BY i.INV_CISLO_MAJET;

-- The plan's rows with the period and the asset, accounting beside tax.
CREATE VIEW VTISK_MAJ_ODPISY WITH (security_invoker = true) AS
SELECT a.ID_MAJET AS ID_OBJCT, u.NAZEV_UCOBD, u.DT_START_UCOBD, a.INV_CISLO_MAJET, o.NAZEV_OBJCT,
       coalesce(uc.ODPIS_MAJOD, 0) AS ODPIS_UCET, coalesce(da.ODPIS_MAJOD, 0) AS ODPIS_DAN,
       coalesce(da.ODPIS_MAJOD, 0) - coalesce(uc.ODPIS_MAJOD, 0) AS ROZDIL,
       coalesce(uc.ZUSTATEK_MAJOD, da.ZUSTATEK_MAJOD) AS ZUSTATEK_UCET, da.ZUSTATEK_MAJOD AS ZUSTATEK_DAN,
       CASE da.METODA_MAJOD WHEN 'R' THEN 'rovnoměrný' WHEN 'Z' THEN 'zrychlený' ELSE '' END AS ZPUSOB_DAN
FROM (SELECT DISTINCT ID_MAJET_MAJOD, IDI_UCOBD_MAJOD FROM TMAJOD) k
JOIN TMAJET a ON a.ID_MAJET = k.ID_MAJET_MAJOD
JOIN TOBJCT o ON o.ID_OBJCT = a.ID_MAJET
JOIN TUCOBD u ON u.IDI_UCOBD = k.IDI_UCOBD_MAJOD
LEFT JOIN TMAJOD uc ON uc.ID_MAJET_MAJOD = k.ID_MAJET_MAJOD AND uc.IDI_UCOBD_MAJOD = k.IDI_UCOBD_MAJOD
                   AND uc.DRUH_MAJOD = 'U'
LEFT JOIN TMAJOD da ON da.ID_MAJET_MAJOD = k.ID_MAJET_MAJOD AND da.IDI_UCOBD_MAJOD = k.IDI_UCOBD_MAJOD
                   AND da.DRUH_MAJOD = 'D'
ORDER BY u.DT_START_UCOBD, a.INV_CISLO_MAJET;

-- The assets in use by who looks after them, for counting them in place.
CREATE VIEW VTISK_MAJ_FYZ_INV WITH (security_invoker = true) AS
SELECT a.ID_MAJET AS ID_OBJCT, coalesce(p.NAZEV_OBJCT, '(nikdo)') AS PECUJE, a.INV_CISLO_MAJET, o.NAZEV_OBJCT,
       a.UMISTENI_MAJET
FROM TMAJET a JOIN TOBJCT o ON o.ID_OBJCT = a.ID_MAJET
LEFT JOIN TOBJCT p ON p.ID_OBJCT = a.ID_PECUJE_MAJET
WHERE a.DAT_VYRAZENI_MAJET IS NULL
ORDER BY 2, a.INV_CISLO_MAJET;


-- 440_accounting_statements.sql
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


-- 450_payroll.sql
-- Payroll: the global parameters of the payroll agenda by period (TMZPAR)
-- and the routines the main client's payroll module calls: the period of a
-- date and a period as text, a parameter valid in a period, and the
-- initialisation of the agenda that makes its first period. The periods
-- themselves are TMZOBD (db/lumravia/320); their numbers are YYYYMM, 0 the
-- start period and 220012 unlimited.

-- A global payroll parameter from a period on (until the next row of the
-- same name).
CREATE TABLE TMZPAR (
    NAZEV_MZPAR varchar(40) NOT NULL,
    NRM_MZOBD_OD_MZPAR integer NOT NULL,
    HODNOTA_MZPAR numeric(18, 4) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_NAZEV_OBD_MZPAR PRIMARY KEY (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR)
);

SELECT Chran_Spravcovskou_Tabulku('tmzpar', 'Je_Admin_Uctu()');

-- The payroll period of a date: its year and month as YYYYMM.
CREATE FUNCTION Mz_Dej_Nrm_MzObd_pro_Datum(Datum date) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT (extract(year FROM Datum) * 100 + extract(month FROM Datum))::integer
$$;

-- A payroll period as the user reads it: "MM / YYYY", "Start" or "Neomezeno".
CREATE FUNCTION Mz_Dej_Nrm_MzObd_as_String(NrmMzObd integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE NrmMzObd
               WHEN 0 THEN 'Start'
               WHEN 220012 THEN 'Neomezeno'
               ELSE lpad((NrmMzObd % 100)::text, 2, '0') || ' / ' || (NrmMzObd / 100)::text
           END
$$;

-- The value of a global payroll parameter in a period: the row of the
-- latest period up to it (with JenObdobi only a row of exactly that
-- period). Without one the default, or with Povinny a refusal.
CREATE FUNCTION Mz_Dej_Glob_Param(Nazev text, NrmMzObd integer, Dflt numeric, Povinny boolean,
                                  JenObdobi boolean) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    hodnota numeric;
BEGIN
    SELECT HODNOTA_MZPAR INTO hodnota FROM TMZPAR
    WHERE NAZEV_MZPAR = upper(Nazev)
      AND (NRM_MZOBD_OD_MZPAR = NrmMzObd OR (NOT JenObdobi AND NRM_MZOBD_OD_MZPAR < NrmMzObd))
    ORDER BY NRM_MZOBD_OD_MZPAR DESC LIMIT 1;
    IF FOUND THEN
        RETURN hodnota;
    END IF;
    IF Povinny THEN
        PERFORM Odmitni(format('Mzdový parametr "%s" pro období %s není zadán.', Nazev,
                               Mz_Dej_Nrm_MzObd_as_String(NrmMzObd)));
    END IF;
    RETURN Dflt;
END $$;

CREATE PROCEDURE Mz_Zapis_Glob_Param(Nazev text, NrmMzObd integer, Hodnota numeric)
LANGUAGE sql AS $$
    INSERT INTO TMZPAR (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR, HODNOTA_MZPAR) VALUES (upper(Nazev), NrmMzObd, Hodnota)
    ON CONFLICT (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR) DO UPDATE SET HODNOTA_MZPAR = excluded.HODNOTA_MZPAR;
$$;
REVOKE EXECUTE ON PROCEDURE Mz_Zapis_Glob_Param(text, integer, numeric) FROM PUBLIC;

-- Starts the payroll agenda of a branch that has no payroll period yet:
-- the first period (in preparation) becomes the open one, the holiday
-- entitlement and the two accounting switches are the parameters from it
-- on, and the number series of payroll documents the global setting
-- MZDY/CIS_RADA_DOKL. Accounting administrators only; a series the
-- accounting period's series code length does not fit is refused.
CREATE PROCEDURE Mz_Init_Global(NrmMzdObdobi integer, NarokNaDovolenou integer, PodporujePodnikatele boolean,
                                VytvaretDoklady boolean, CisRadaDokl text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    delka integer := (SELECT LN_KOD_CRADY_UCOBD FROM TUCOBD
                      WHERE Current_Date BETWEEN DT_START_UCOBD AND DT_END_UCOBD);
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        PERFORM Odmitni('Mzdovou agendu smí inicializovat jen správce účetnictví.');
    END IF;
    IF EXISTS (SELECT * FROM TMZOBD) THEN
        PERFORM Odmitni('Mzdová agenda je již inicializována.');
    END IF;
    IF NrmMzdObdobi IS NULL OR NrmMzdObdobi / 100 NOT BETWEEN 1900 AND 2199
       OR NrmMzdObdobi % 100 NOT BETWEEN 1 AND 12 THEN
        PERFORM Odmitni(format('Období %s není platné mzdové období.', NrmMzdObdobi));
    END IF;
    IF NarokNaDovolenou IS NULL OR NarokNaDovolenou < 0 THEN
        PERFORM Odmitni('Roční nárok na dovolenou nesmí být záporný.');
    END IF;
    IF CisRadaDokl IS NULL OR (delka IS NOT NULL AND length(CisRadaDokl) <> delka) THEN
        PERFORM Odmitni(format('Číselná řada mzdových dokladů musí mít %s znaky.', coalesce(delka, 0)));
    END IF;
    INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES (NrmMzdObdobi, 'P');
    CALL Mz_Zapis_Glob_Param('DOVOL_NAROK_HOD', NrmMzdObdobi, NarokNaDovolenou);
    CALL Mz_Zapis_Glob_Param('PODPORA_PODNIKATELU', NrmMzdObdobi, PodporujePodnikatele::integer);
    CALL Mz_Zapis_Glob_Param('TVORIT_UC_DOKLADY', NrmMzdObdobi, VytvaretDoklady::integer);
    CALL GLINF_SetString('MZDY', 'CIS_RADA_DOKL', upper(CisRadaDokl));
    CALL GLINF_SetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', NrmMzdObdobi);
    PERFORM _lumra_sys.set_session_variable('nrmmzobdotevrene', NrmMzdObdobi::text);
END $$;


-- 460_payment_rows.sql
-- Rows of money documents (cash documents, bank statements): what a content
-- row of such a document adds. A row pays or settles a paired document that
-- it finds by the variable symbol; the paired document's currency and rate
-- (KURS_PEDOB home-currency units for KURS_JEDN_PEDOB units of MENA_PEDOB)
-- convert the row's amount, and its payer is kept with the row.
CREATE TABLE TPEDOB (
    ID_PEDOB bigint PRIMARY KEY REFERENCES TDOKOB ON DELETE CASCADE,
    ID_DOKLA_PEDOB bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    VARS_PEDOB varchar(20),
    MENA_PEDOB varchar(3),
    KURS_PEDOB double precision DEFAULT 1,
    KURS_JEDN_PEDOB integer DEFAULT 1,
    ID_SUBJC_PEDOB bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_DOKLA_PEDOB ON TPEDOB (ID_DOKLA_PEDOB);
CREATE INDEX IDX_VARS_PEDOB ON TPEDOB (VARS_PEDOB);

-- The document of a payment row is always that of its content row, so the
-- rights of the row are those of its document whatever the client sends.
CREATE FUNCTION Trg_Pedob_Doklad() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    SELECT ID_DOKLA_DOKOB INTO NEW.ID_DOKLA_PEDOB FROM TDOKOB WHERE ID_DOKOB = NEW.ID_PEDOB;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek dokladu %s neexistuje.', NEW.ID_PEDOB));
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_PEDOB_DOKLAD BEFORE INSERT OR UPDATE OF ID_PEDOB, ID_DOKLA_PEDOB ON TPEDOB
    FOR EACH ROW EXECUTE FUNCTION Trg_Pedob_Doklad();

SELECT Chran_Objektovou_Tabulku('tpedob', 'id_dokla_pedob');

-- Issued documents not yet settled whose pairing row carries the variable
-- symbol, as the user may read them (the caller's rights).
CREATE FUNCTION Dej_Otevrene_Doklady_VarSym(VarSym text) RETURNS SETOF bigint
LANGUAGE sql STABLE AS $$
    SELECT ID_PARDO FROM TPARDO JOIN TDOKLA ON ID_DOKLA = ID_PARDO
    WHERE VARS_PARDO = VarSym AND PAN_VYSTAVEN_DOKLA AND NOT VYROVNAN_PARDO
    ORDER BY ID_PARDO
$$;

-- The same for the clients' statements: how many there are, and the first.
CREATE FUNCTION Pocet_Otevrenych_Dokladu_VarSym(VarSym text) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT count(*)::integer FROM Dej_Otevrene_Doklady_VarSym(VarSym) $$;
CREATE FUNCTION Dej_Otevreny_Doklad_VarSym(VarSym text) RETURNS bigint
LANGUAGE sql STABLE AS $$ SELECT min(d) FROM Dej_Otevrene_Doklady_VarSym(VarSym) AS d $$;


-- 461_content_transfer.sql
-- Proposals of what the items of a document would carry into a target
-- document of another class (TDOKXX: quantity and price per item), which the
-- content list shows beside each row. Rezim " " proposes each item's
-- quantity and unit price without VAT, "D" (valuation) its price alone, "R"
-- shares Castka among the items by their amounts without VAT
-- (MetodaRozdel "C") or by their quantities ("M"), as a price per unit.
-- Without Natvrdo the values a user already has are kept. With
-- PouzeVystavene a document not yet issued proposes nothing. Surpluses
-- (OddelDoNakladu) are the target's to book: the proposal is the same.
-- It runs with the caller's rights: only what the user may read is
-- proposed and only what he may change is written.
-- Items of delivery notes, orders, contracts and jobs are proposed with their
-- own quantity and ordered price (no document rows carry their amount).
CREATE PROCEDURE Synchron_DokXX(IdObjct bigint, TridaCilDokl text, IdDokov bigint, Natvrdo boolean,
    Rezim text, Castka numeric, MetodaRozdel text, OddelDoNakladu boolean DEFAULT false,
    PouzeVystavene boolean DEFAULT false)
LANGUAGE plpgsql AS $$
BEGIN
    IF IdObjct IS NULL OR coalesce(TridaCilDokl, '') = '' THEN
        PERFORM Odmitni('Není určen doklad nebo třída cílového dokladu.');
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Nemáte právo číst doklad %s.', IdObjct));
    END IF;
    IF PouzeVystavene AND NOT coalesce((SELECT PAN_VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdObjct), false) THEN
        PERFORM _lumra_sys.delete_rows('tdokxx', ARRAY(SELECT ctid FROM TDOKXX WHERE ID_OBJCT_DOKXX = IdObjct
                                                                            AND (IdDokov IS NULL OR ID_DOKOV_DOKXX = IdDokov)));
        RETURN;
    END IF;
    INSERT INTO TDOKXX AS x (ID_OBJCT_DOKXX, ID_DOKOV_DOKXX, MNOZ_USER_DOKXX, MNOZ_DOPOR_DOKXX, CENA_USER_DOKXX,
                             CENA_DOPOR_DOKXX)
    WITH polozky AS (
        SELECT v.ID_DOKOV AS id, coalesce(sum(b.MNOZ_DOKOB), v.MNOZ_DL_DOKOV, 0) AS mnoz,
               CASE WHEN v.ID_DOKLA_DOKOV = IdObjct OR count(b.ID_DOKOB) > 0
                    THEN coalesce(sum(b.CASTKA_ZAKL_DOKOB), 0)
                    ELSE coalesce(v.MNOZ_DL_DOKOV * v.CENA_OBJED_DOKOV, 0) END AS zaklad
        FROM TDOKOV v LEFT JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV AND b.ID_DOKLA_DOKOB = IdObjct
        WHERE (IdObjct IN (v.ID_DOKLA_DOKOV, v.ID_DOLIS_DOKOV, v.ID_OBJED_DOKOV, v.ID_ZAKAZ_DOKOV)
               OR b.ID_DOKOB IS NOT NULL)
          AND (IdDokov IS NULL OR v.ID_DOKOV = IdDokov)
        GROUP BY v.ID_DOKOV, v.MNOZ_DL_DOKOV, v.CENA_OBJED_DOKOV, v.ID_DOKLA_DOKOV),
    vahy AS (
        SELECT p.*, CASE WHEN MetodaRozdel = 'M' THEN abs(p.mnoz) ELSE abs(p.zaklad) END AS vaha FROM polozky p),
    navrhy AS (
        SELECT id, CASE WHEN coalesce(Rezim, ' ') IN ('D', 'R') THEN 0 ELSE mnoz END AS mnoz_user, mnoz,
            CASE
                WHEN Rezim = 'R' THEN
                    CASE WHEN sum(vaha) OVER () = 0 THEN 0
                    ELSE round(coalesce(Castka, 0) * vaha / sum(vaha) OVER ()
                               / (CASE WHEN mnoz = 0 THEN 1 ELSE mnoz END), 4) END
                WHEN mnoz = 0 THEN zaklad
                ELSE round(zaklad / mnoz, 4)
            END AS cena
        FROM vahy)
    SELECT IdObjct, id, mnoz_user, mnoz, cena, cena FROM navrhy
    ON CONFLICT (ID_OBJCT_DOKXX, ID_DOKOV_DOKXX) DO UPDATE SET
        MNOZ_USER_DOKXX = CASE WHEN Natvrdo THEN excluded.MNOZ_USER_DOKXX ELSE x.MNOZ_USER_DOKXX END,
        CENA_USER_DOKXX = CASE WHEN Natvrdo THEN excluded.CENA_USER_DOKXX ELSE x.CENA_USER_DOKXX END,
        MNOZ_DOPOR_DOKXX = excluded.MNOZ_DOPOR_DOKXX,
        CENA_DOPOR_DOKXX = excluded.CENA_DOPOR_DOKXX;
END $$;


-- 465_receivables_reports.sql
-- The rows of the printed books of receivables and liabilities: the
-- documents not yet settled (pairing side M receivables, D liabilities)
-- with their partner, due date, amount left and the band of days past due
-- on the operating date. What the user may read of the documents.
CREATE VIEW VTISK_SALDO_DOKLADY WITH (security_invoker = true) AS
SELECT s.*,
       CASE WHEN s.DNU_PO_SPLATNOSTI <= 0 THEN 1 WHEN s.DNU_PO_SPLATNOSTI <= 30 THEN 2
            WHEN s.DNU_PO_SPLATNOSTI <= 60 THEN 3 WHEN s.DNU_PO_SPLATNOSTI <= 90 THEN 4
            WHEN s.DNU_PO_SPLATNOSTI <= 180 THEN 5 ELSE 6 END AS PASMO,
       CASE WHEN s.DNU_PO_SPLATNOSTI <= 0 THEN 'do splatnosti' WHEN s.DNU_PO_SPLATNOSTI <= 30 THEN '1 - 30 dnů'
            WHEN s.DNU_PO_SPLATNOSTI <= 60 THEN '31 - 60 dnů' WHEN s.DNU_PO_SPLATNOSTI <= 90 THEN '61 - 90 dnů'
            WHEN s.DNU_PO_SPLATNOSTI <= 180 THEN '91 - 180 dnů' ELSE 'nad 180 dnů' END AS NAZEV_PASMA
FROM (SELECT o.ID_OBJCT, d.STRANA_PAROV_DOKLA AS STRANA, o.CISLO_OBJCT, o.NAZEV_OBJCT,
             coalesce(a.NAZEV_OBJCT, '') AS PARTNER, o.DAT_VZNIK_OBJCT::date AS VYSTAVENO,
             p.DAT_SPLAT_PARDO::date AS SPLATNO, coalesce(p.CASTKA_POC_PARDO, 0) AS CASTKA,
             coalesce(p.CASTKA_AKT_PARDO, p.CASTKA_POC_PARDO, 0) AS ZBYVA,
             coalesce(Curr_Lumra_Date() - p.DAT_SPLAT_PARDO::date, 0) AS DNU_PO_SPLATNOSTI
      FROM TPARDO p
      JOIN TDOKLA d ON d.ID_DOKLA = p.ID_PARDO
      JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PARDO
      LEFT JOIN TOBJCT a ON a.ID_OBJCT = o.ID_ACTOR_OBJCT
      WHERE NOT p.VYROVNAN_PARDO AND d.STRANA_PAROV_DOKLA IN ('M', 'D')) s;

CREATE VIEW VTISK_KNIHA_POHLEDAVEK WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'M' ORDER BY SPLATNO, CISLO_OBJCT;
CREATE VIEW VTISK_KNIHA_ZAVAZKU WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'D' ORDER BY SPLATNO, CISLO_OBJCT;

-- The bands summed: one row per band with receivables and liabilities.
CREATE VIEW VTISK_SALDO_PASMA WITH (security_invoker = true) AS
SELECT b.PASMO, b.NAZEV_PASMA,
       coalesce(sum(s.ZBYVA) FILTER (WHERE s.STRANA = 'M'), 0) AS POHLEDAVKY,
       coalesce(sum(s.ZBYVA) FILTER (WHERE s.STRANA = 'D'), 0) AS ZAVAZKY
FROM (VALUES (1, 'do splatnosti'), (2, '1 - 30 dnů'), (3, '31 - 60 dnů'), (4, '61 - 90 dnů'), (5, '91 - 180 dnů'),
             (6, 'nad 180 dnů')) AS b(PASMO, NAZEV_PASMA)
LEFT JOIN VTISK_SALDO_DOKLADY s ON s.PASMO = b.PASMO
GROUP BY b.PASMO, b.NAZEV_PASMA;

-- The documents of one side by band and due date, for the itemised prints.
CREATE VIEW VTISK_POH_PASMA_ROZP WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'M' ORDER BY PASMO, SPLATNO, CISLO_OBJCT;
CREATE VIEW VTISK_ZAV_PASMA_ROZP WITH (security_invoker = true) AS
SELECT * FROM VTISK_SALDO_DOKLADY WHERE STRANA = 'D' ORDER BY PASMO, SPLATNO, CISLO_OBJCT;


-- 470_order_items.sql
-- Items of delivery notes, orders, contracts and jobs (TDOKOV rows whose
-- header is the delivery note, the order or the job): what the item adds
-- to TDOKOV, the commissions of its extension row (TDOKOW), the commission
-- rates and stock limits of products, an offer's validity (TSMLBZ) and the
-- routines the item row asks: units, the default delivery purpose, the
-- stock price over all warehouses, purchase prices, the quantity up to a
-- stock limit, the recommendation and the delete.

-- An item of an order or a job has no accounting document; the header is
-- whichever of the four columns is set, first the document.
ALTER TABLE TDOKOV ALTER COLUMN ID_DOKLA_DOKOV DROP NOT NULL;
-- The base and alternative units and the alternative quantity are
-- computed from the product whenever an item is read (Dej_Dokov_Mer_*),
-- so they are not kept.
ALTER TABLE TDOKOV
    DROP COLUMN MER_JED_ZAKL_DOKOV,
    DROP COLUMN MER_JED_ALTER_DOKOV,
    DROP COLUMN MNOZ_DL_ALT_DOKOV,
    ADD COLUMN ID_PREDM_DOKOV bigint,
    ADD COLUMN ID_SLOZK_DOKOV bigint,
    ADD COLUMN MENA_OBJED_DOKOV varchar(3),
    ADD COLUMN KALK_VYNOS_DOKOV numeric(18, 4),
    ADD COLUMN VLASTNI_PRACE_DOKOV boolean NOT NULL DEFAULT false,
    ADD COLUMN DODATECNE_DOKOV boolean NOT NULL DEFAULT false,
    ADD COLUMN TS_DODAT_OD_DOKOV timestamp,
    ADD COLUMN TS_DODAT_DO_DOKOV timestamp;

CREATE FUNCTION Dej_Hlavicku_Dokov(IdDokla bigint, IdDolis bigint, IdObjed bigint, IdZakaz bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(IdDokla, IdDolis, IdObjed, IdZakaz) $$;

-- Rights on an item are the rights on its header.
DROP POLICY cti ON TDOKOV;
DROP POLICY zmen ON TDOKOV;
DROP POLICY smaz ON TDOKOV;
DROP POLICY vloz ON TDOKOV;
CREATE POLICY cti ON TDOKOV FOR SELECT
    USING (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'R'));
CREATE POLICY zmen ON TDOKOV FOR UPDATE
    USING (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'W'))
    WITH CHECK (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'W'));
CREATE POLICY smaz ON TDOKOV FOR DELETE
    USING (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'D'));
CREATE POLICY vloz ON TDOKOV FOR INSERT
    WITH CHECK (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'W'));

-- Who earns a commission on the item, the reward objects, the rates
-- (percent) and the commissions in the home currency.
ALTER TABLE TDOKOW
    ADD COLUMN ID_ODMENA_REAL_DOKOW bigint,
    ADD COLUMN ID_ODMENA_PROD_DOKOW bigint,
    ADD COLUMN SAZ_PROVIZ_REAL_DOKOW double precision NOT NULL DEFAULT 0,
    ADD COLUMN SAZ_PROVIZ_PRODE_DOKOW double precision NOT NULL DEFAULT 0,
    ADD COLUMN CAST_PROVIZ_REAL_NM_DOKOW numeric(18, 4) NOT NULL DEFAULT 0,
    ADD COLUMN CAST_PROVIZ_PRODE_NM_DOKOW numeric(18, 4) NOT NULL DEFAULT 0;

-- A product's commission rates (percent of the price) and its stock
-- limits (minimum, optimum, maximum).
ALTER TABLE TPRODU
    ADD COLUMN SAZ_PROVIZ_REAL_PRODU double precision NOT NULL DEFAULT 0,
    ADD COLUMN SAZ_PROVIZ_PROD_PRODU double precision NOT NULL DEFAULT 0,
    ADD COLUMN LIMIT_MIN_PRODU numeric(18, 4),
    ADD COLUMN LIMIT_OPT_PRODU numeric(18, 4),
    ADD COLUMN LIMIT_MAX_PRODU numeric(18, 4);

-- The level of a customer order: until when the offer holds and the kind
-- of order (code list DRUH_OBJ_ZAK, X none).
CREATE TABLE TSMLBZ (
    ID_SMLBZ bigint PRIMARY KEY REFERENCES TSMLOU ON DELETE CASCADE,
    PLATNOST_NABIDKY_SMLBZ timestamp,
    DRUH_SMLBZ char(1) NOT NULL DEFAULT 'X',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tsmlbz', 'id_smlbz');

-- The level of a production order: its items entered completely, the
-- production approved, the order settled.
CREATE TABLE TSMLBV (
    ID_SMLBV bigint PRIMARY KEY REFERENCES TSMLOU ON DELETE CASCADE,
    ZADANI_KOMPLET_SMLBV boolean NOT NULL DEFAULT false,
    SCHVALENI_VYROBY_SMLBV boolean NOT NULL DEFAULT false,
    VYPORADANO_SMLBV boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tsmlbv', 'id_smlbv');

-- Whether the stock covers a customer order's items, by the quantity of
-- each item's product over all warehouses: "3" every item fully (also an
-- order without stock items), "2" some item at least partly, "1" none.
CREATE FUNCTION Lze_Vykryt_Objed_Zakaz(IdObjed bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH polozky AS (
        SELECT p.MNOZ_DL_DOKOV AS potreba,
               coalesce((SELECT sum(k.ZUST_MNOZ_VASKL) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
                         WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = p.ID_PRODU_DOKOV), 0) AS skladem
        FROM TDOKOV p WHERE p.ID_OBJED_DOKOV = IdObjed AND p.ID_PRODU_DOKOV IS NOT NULL
            AND coalesce(p.MNOZ_DL_DOKOV, 0) > 0)
    SELECT CASE WHEN bool_and(skladem >= potreba) IS NOT FALSE THEN '3'
                WHEN bool_or(skladem > 0) THEN '2'
                ELSE '1' END
    FROM polozky
$$;

-- The item's base unit: the product's, else the item's own.
CREATE FUNCTION Dej_Dokov_Mer_Jed_Zakl(IdProdu bigint, MerJed text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT MER_JED_PRODU FROM TPRODU WHERE ID_PRODU = IdProdu), MerJed)::text
$$;

-- The item's unit when it is one of the product's alternative units.
CREATE FUNCTION Dej_Dokov_Mer_Jed_Alter(IdProdu bigint, MerJed text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT IDS_PROMJ::text FROM TPROMJ WHERE ID_PRODU_PROMJ = IdProdu AND upper(IDS_PROMJ) = upper(MerJed)
    LIMIT 1
$$;

-- The item's quantity (kept in the base unit) in its alternative unit;
-- null when the item is in the base unit.
CREATE FUNCTION Dej_Dokov_Mnoz_Alter(IdDokov bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT round(v.MNOZ_DL_DOKOV / m.KOEF_PROMJ::numeric, 4)
    FROM TDOKOV v JOIN TPROMJ m ON m.ID_PRODU_PROMJ = v.ID_PRODU_DOKOV AND upper(m.IDS_PROMJ) = upper(v.MER_JED_DOKOV)
    WHERE v.ID_DOKOV = IdDokov
    LIMIT 1
$$;

-- Whether a product is the firm's own work: own production ('V') or a
-- service without an outside maker.
CREATE FUNCTION U_Je_to_vlastni_prace(IdProdu bigint, Trida text, SpecProd text, IdVyrobce bigint) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(SpecProd = 'V', false) OR (coalesce(Trida, '') LIKE 'OBPDNS%' AND IdVyrobce IS NULL)
$$;

-- The unit stock price of a product in a warehouse (-1: over all its
-- warehouses, the value of the stock divided by its quantity), 0 without
-- a stock card.
CREATE FUNCTION Dej_Skl_Cenu(IdSkladu bigint, IdProdu bigint) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN IdSkladu = -1 THEN
        coalesce((SELECT CASE WHEN sum(k.ZUST_MNOZ_VASKL) <> 0 THEN round(sum(k.ZUST_NM_VASKL) / sum(k.ZUST_MNOZ_VASKL), 4)
                              ELSE max(k.JEDN_CENA_VASKL) END
                  FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
                  WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu), 0)::double precision
    ELSE
        Dej_Skl_Cenu((SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY = IdProdu
                      AND ID_B_VAZBY = IdSkladu LIMIT 1))
    END
$$;

-- The purchase price list of a supplier for a product in a currency; the
-- lists are kept in the home currency, so any currency finds them.
CREATE FUNCTION Cen_dej_nak_cenik(IdProduktu bigint, IdDodavatele bigint, Mena text) RETURNS bigint
LANGUAGE sql STABLE AS $$ SELECT Cen_dej_nak_cenik(IdProduktu, IdDodavatele) $$;

-- The purchase price of a kind at a date: from the given list, else from
-- the product's primary supplier's list; the price (output Cena) is in the
-- home currency, which Mena answers.
CREATE PROCEDURE Cen_dej_nak_cenik_cenu_Ext(IdProduktu bigint, DruhCeny text, INOUT Mena text,
    DatumPlatnosti timestamp, IdCeniku bigint, INOUT Cena numeric)
LANGUAGE plpgsql AS $$
DECLARE
    cenik bigint := coalesce(IdCeniku,
        Cen_dej_nak_cenik(IdProduktu, (SELECT ID_PRIM_DODAVATEL_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu)));
BEGIN
    Cena := coalesce(Cen_dej_nak_cenik_cenu(IdProduktu, cenik, DruhCeny, NULL, coalesce(DatumPlatnosti, localtimestamp)), 0);
    Mena := Vlastni_Mena();
END $$;

-- Whether an item state lies in a range of two letters (from, to).
CREATE FUNCTION Stav_V_Rozsahu(Stav text, Rozsah text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(nullif(Stav, ''), 'N') BETWEEN substr(Rozsah, 1, 1) AND substr(Rozsah, 2, 1)
$$;

-- The quantity of a product that open orders expect to move: "P" what
-- supplier and production orders bring, "V" what customer orders take;
-- their items in the state range, due before TsEnd when it is given.
CREATE FUNCTION Dej_Predpoklad_PV(IdProdu bigint, Druh text, TsEnd timestamp, RozsahStavu text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(d.MNOZ_DL_DOKOV), 0)
    FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_OBJED_DOKOV
    WHERE d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL
      AND CASE upper(Druh) WHEN 'P' THEN o.TRIDA_OBJCT IN ('OBDMSMBD', 'OBDMSMBV')
                           WHEN 'V' THEN o.TRIDA_OBJCT = 'OBDMSMBZ' ELSE false END
      AND Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, RozsahStavu)
      AND (TsEnd IS NULL OR d.TS_DODAT_OD_DOKOV IS NULL OR d.TS_DODAT_OD_DOKOV <= TsEnd)
$$;

-- How much of a product to order to reach its stock limit: the limit less
-- the stock, less what open supplier and production orders bring and plus
-- what open customer orders take (items in the state ranges, due before
-- TsEnd when it is given); never below 0, 0 without the limit. With a
-- percentage (the product filter) TypHranice is the index of the limit (0
-- zero, 1 minimum, 2 optimum, 3 maximum) and the percentage of it counts;
-- without one (the item list, a new purchase item) 0 is the whole minimum
-- and 1 the whole maximum.
CREATE FUNCTION Dej_Mnoz_produ_do_limitu(IdProdu bigint, TypHranice integer, TsEnd timestamp,
    RozsahStavuPolDodav text, RozsahStavuPolZakaz text, Procento numeric DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    WITH limit_ AS (
        SELECT CASE WHEN Procento IS NULL THEN
                        CASE WHEN TypHranice = 1 THEN LIMIT_MAX_PRODU ELSE LIMIT_MIN_PRODU END
                    ELSE CASE TypHranice WHEN 0 THEN 0 WHEN 1 THEN LIMIT_MIN_PRODU WHEN 2 THEN LIMIT_OPT_PRODU
                                         WHEN 3 THEN LIMIT_MAX_PRODU END * Procento / 100 END AS hodnota
        FROM TPRODU WHERE ID_PRODU = IdProdu),
    sklad AS (
        SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) AS mnoz FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
        WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu)
    SELECT coalesce(greatest(l.hodnota - s.mnoz
                             - Dej_Predpoklad_PV(IdProdu, 'P', TsEnd, RozsahStavuPolDodav)
                             + Dej_Predpoklad_PV(IdProdu, 'V', TsEnd, RozsahStavuPolZakaz), 0), 0)
    FROM limit_ l, sklad s
$$;

-- The recommendation for an item of a stock product: "SKL" when the stock
-- covers its quantity, "OBJ" when it has to be ordered; null for other
-- items.
CREATE FUNCTION Dej_Dopor_Dokov(IdDokov bigint, IdHlava bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce((SELECT sum(k.ZUST_MNOZ_VASKL) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
                               WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = d.ID_PRODU_DOKOV), 0)
                     >= coalesce(d.MNOZ_DL_DOKOV, 0)
                THEN 'SKL' ELSE 'OBJ' END
    FROM TDOKOV d JOIN TOBJCT p ON p.ID_OBJCT = d.ID_PRODU_DOKOV
    WHERE d.ID_DOKOV = IdDokov AND p.TRIDA_OBJCT LIKE 'OBPDSK%'
      AND Dej_Hlavicku_Dokov(d.ID_DOKLA_DOKOV, d.ID_DOLIS_DOKOV, d.ID_OBJED_DOKOV, d.ID_ZAKAZ_DOKOV) = IdHlava
$$;

-- Deletes an item of a header under the header's lock. An item of another
-- header, or one that document rows were made from, is refused.
CREATE PROCEDURE Delete_Radek_Dokov(IdDokov bigint, IdObjDeletor bigint)
LANGUAGE plpgsql AS $$
BEGIN
    CALL Lock_Doklad_Obsah_Ins_Del(IdObjDeletor);
    IF NOT EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = IdDokov AND IdObjDeletor IN
                       (ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV)) THEN
        PERFORM Odmitni(format('Položka %s nepatří k objektu %s.', IdDokov, IdObjDeletor));
    END IF;
    IF EXISTS (SELECT 1 FROM TDOKOB WHERE ID_DOKOV_DOKOB = IdDokov AND ID_DOKLA_DOKOB <> IdObjDeletor) THEN
        PERFORM Odmitni(format('Z položky %s už vznikly řádky dokladů, nelze ji smazat.', IdDokov));
    END IF;
    IF _lumra_sys.delete_rows('tdokov', ARRAY(SELECT ctid FROM TDOKOV WHERE ID_DOKOV = IdDokov)) = 0 THEN
        PERFORM Odmitni(format('Položku %s nelze smazat.', IdDokov));
    END IF;
END $$;


-- Sets a product's stock limits from its turnover: the quantity delivered
-- on document items of the last PocetDni days, times Koeficient, is the
-- optimum; the minimum is half of it, the maximum twice. Only who may
-- write the product.
CREATE PROCEDURE U_Reset_Produkt_Limity(IdProdu bigint, PocetDni integer, Koeficient numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    obrat numeric;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TPRODU WHERE ID_PRODU = IdProdu) OR NOT Pravo_Objct_Uziv(IdProdu, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit limity produktu %s.', IdProdu));
    END IF;
    IF coalesce(PocetDni, 0) <= 0 OR coalesce(Koeficient, 0) < 0 THEN
        PERFORM Odmitni('Počet dní musí být kladný a koeficient nezáporný.');
    END IF;
    SELECT coalesce(sum(i.MNOZ_DL_DOKOV), 0) INTO obrat FROM TDOKOV i JOIN TOBJCT d ON d.ID_OBJCT = i.ID_DOKLA_DOKOV
        WHERE i.ID_PRODU_DOKOV = IdProdu AND d.DAT_VZNIK_OBJCT >= localtimestamp - make_interval(days => PocetDni);
    UPDATE TPRODU SET LIMIT_OPT_PRODU = round(obrat * Koeficient, 4), LIMIT_MIN_PRODU = round(obrat * Koeficient / 2, 4),
                      LIMIT_MAX_PRODU = round(obrat * Koeficient * 2, 4)
        WHERE ID_PRODU = IdProdu;
END $$;


-- 480_item_lists.sql
-- The item list of delivery notes, orders, contracts and jobs: what its
-- statement reads beside the items (settlement, blocked stock, amounts
-- already in documents, operational stock, future revenues, the selling
-- price, the kind of a product's stock card), the items' order, and the
-- transfer proposals of a source object's items in TDOKXX.

-- The values the list computes for every item it reads are not kept in
-- the item (the same names would come twice out of "TDOKOV.*").
ALTER TABLE TDOKOV
    DROP COLUMN IF EXISTS VYPORADAN_DOKOV,
    DROP COLUMN IF EXISTS VYPOR_UPL_DOKOV,
    DROP COLUMN IF EXISTS MNOZ_BLOKOV_DOKOV,
    DROP COLUMN IF EXISTS DOPORUCENI_DOKOV,
    DROP COLUMN IF EXISTS OK_DODAV_DOKOV,
    DROP COLUMN IF EXISTS PROD_CENA_DOKOV,
    DROP COLUMN IF EXISTS CASTKA_SKLAD_DOKOV,
    DROP COLUMN IF EXISTS CASTKA_FAKT_DOKOV,
    DROP COLUMN IF EXISTS CASTKA_DOCEN_DOKOV,
    DROP COLUMN IF EXISTS CENA_OBJ_CELK_DOKOV,
    DROP COLUMN IF EXISTS CENA_KALKNAK_CELK_DOKOV,
    DROP COLUMN IF EXISTS PRIJMY_BUDOU_DOKOV,
    DROP COLUMN IF EXISTS MNOZ_DOOBJEDNAT_DOKOV,
    -- The items of a header are listed in this order within a kind of
    -- stock card.
    ADD COLUMN IF NOT EXISTS PORADI_DOKOV integer NOT NULL DEFAULT 0;

-- The product's stock card kind (code list DRUH_SKL_PRO), the first key
-- of every item and row order. The document content list reads it too,
-- so it is declared once.
DO $$
BEGIN
    IF to_regclass('tprska') IS NULL THEN
        CREATE TABLE TPRSKA (
            ID_PRSKA bigint PRIMARY KEY REFERENCES TPRODU ON DELETE CASCADE,
            DRUH_PRSKA char(1),
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        PERFORM Chran_Objektovou_Tabulku('tprska', 'id_prska');
    END IF;
END $$;

-- A partner's own code of a product, which the item list shows beside
-- the product when the head has an actor.
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS ID_SUBJC_PROCI bigint REFERENCES TSUBJC ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS IDX_ID_SUBJC_ID_PRODU_PROCI ON TPROCI (ID_SUBJC_PROCI, ID_PRODU_PROCI);

-- Whether a product stands in an open order of a customer (the question
-- of a product put into an issued delivery note).
CREATE INDEX IF NOT EXISTS IDX_ID_PRODU_STAV_OBJED_DOKOV ON TDOKOV (ID_PRODU_DOKOV, STAV_OBJED_DOKOV);

-- An open item is in state N, O or P (an empty state counts as N).
CREATE FUNCTION Je_Dokov_Otevreny(Stav text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(nullif(trim(Stav), ''), 'N') IN ('N', 'O', 'P') $$;

-- Whether an item is settled: covered (V) or cancelled (X); fully settled
-- only when covered.
CREATE FUNCTION Je_Vyporadan_Radek_Dokov(IdDokov bigint, Uplne boolean DEFAULT false) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(Uplne, false) THEN left(STAV_OBJED_DOKOV, 1) = 'V'
                ELSE left(STAV_OBJED_DOKOV, 1) IN ('V', 'X') END
    FROM TDOKOV WHERE ID_DOKOV = IdDokov
$$;

-- The quantity an item holds back from the stock: the whole quantity of an
-- open item, nothing of a settled one. Ucel and Vcetne are the caller's
-- refinements (delivery purpose, items of issued documents), which do not
-- change the blocking yet.
CREATE FUNCTION Dej_Mnoz_Blokace(IdDokov bigint, Stav text, Ucel text, Vcetne boolean) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Je_Dokov_Otevreny(Stav) THEN coalesce(MNOZ_DL_DOKOV, 0) ELSE 0 END
    FROM TDOKOV WHERE ID_DOKOV = IdDokov
$$;

-- The amounts without VAT of the document rows made from an item: "S" in
-- stock documents, "F" in invoices, "D" in the other documents (valuation).
CREATE FUNCTION Dej_Cast_Dokov_SFD(IdDokov bigint, Druh text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(b.CASTKA_ZAKL_DOKOB), 0)::numeric(18, 2)
    FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB
    WHERE b.ID_DOKOV_DOKOB = IdDokov
      AND CASE upper(Druh)
              WHEN 'S' THEN o.TRIDA_OBJCT LIKE 'OBDOSK%'
              WHEN 'F' THEN o.TRIDA_OBJCT LIKE 'OBDODD%'
              WHEN 'D' THEN o.TRIDA_OBJCT NOT LIKE 'OBDOSK%' AND o.TRIDA_OBJCT NOT LIKE 'OBDODD%'
              ELSE false END
$$;

-- A product's operational stock: the quantities of all its stock cards.
CREATE FUNCTION Dej_Zust_Produ_Oper_Sum(IdProdu bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
    WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu
$$;

-- What an item of a quantity still brings ("P": its price less what is
-- invoiced) or costs ("V": its calculated costs less what went through
-- the stock); never below 0. Without Vcetne a settled item gives 0.
CREATE FUNCTION Dej_PV_Budou_DOKOV(IdDokov bigint, Mnoz numeric, Druh text, Vcetne boolean) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN NOT coalesce(Vcetne, false) AND NOT Je_Dokov_Otevreny(STAV_OBJED_DOKOV) THEN 0
                WHEN upper(Druh) = 'P' THEN
                    greatest(round(coalesce(Mnoz, 0) * coalesce(CENA_OBJED_DOKOV, 0), 2)
                             - Dej_Cast_Dokov_SFD(ID_DOKOV, 'F'), 0)
                ELSE greatest(round(coalesce(Mnoz, 0) * coalesce(KALK_NAKLAD_DOKOV, 0), 2)
                              - Dej_Cast_Dokov_SFD(ID_DOKOV, 'S'), 0)
           END::numeric(18, 2)
    FROM TDOKOV WHERE ID_DOKOV = IdDokov
$$;

-- A product's selling price for a customer today (his exclusive price
-- list, else the basic one), 0 when no list holds it.
CREATE FUNCTION Cen_Dej_Prod_Cenu(IdZakaznika bigint, IdProdu bigint) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    mena text;
    cenikCena numeric;
    cena numeric;
BEGIN
    IF IdProdu IS NULL THEN
        RETURN 0;
    END IF;
    CALL Cen_Dej_Prod_Cenu_Ext(IdProdu, localtimestamp, mena, 0, 1, IdZakaznika, NULL, cenikCena, cena);
    RETURN coalesce(cena, 0);
END $$;

-- A component row of a product made from parts hangs under the row of the
-- product; the tree of a row's components reads them through the view.
ALTER TABLE TDOKOV ADD COLUMN IF NOT EXISTS ID_MASTER_DOKOV bigint REFERENCES TDOKOV ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS IDX_ID_MASTER_DOKOV ON TDOKOV (ID_MASTER_DOKOV);
CREATE VIEW Q_DOKOV_TREE WITH (security_invoker = true) AS
SELECT v.ID_DOKOV, v.ID_MASTER_DOKOV, v.NAZEV_DOKOV AS NAZEV, 0 AS TYP,
       EXISTS (SELECT 1 FROM TDOKOV k WHERE k.ID_MASTER_DOKOV = v.ID_DOKOV) AS JESLOZKA, v.PORADI_DOKOV
FROM TDOKOV v;


-- 485_intrastat.sql
-- Intrastat: the tariff code list and the statistical record of a content
-- item (its id is the item's), with the defaults the server fills in.

-- The combined nomenclature: a tariff code, its name and the code of its
-- supplementary unit (code list CELSAZ_MJ).
CREATE TABLE TCELSA (
    KOD_CELSA varchar(10) PRIMARY KEY,
    NAZEV_CELSA varchar(255) NOT NULL DEFAULT '',
    MER_JED_CELSA varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Spravcovskou_Tabulku('tcelsa', 'Je_Top_Admin() OR Je_Vyvojar()');

-- The record of an item: period, direction (O dispatch, P arrival),
-- countries and region, transaction, transport, delivery terms, special
-- movement, tariff code and statistical sign, weight, quantity in the
-- supplementary unit, invoiced and statistical value, the record's state,
-- whether the user changed the defaults, and its history.
CREATE TABLE TDOKOR (
    ID_DOKOR bigint PRIMARY KEY REFERENCES TDOKOV ON DELETE CASCADE,
    MESIC_DOKOR smallint CHECK (MESIC_DOKOR BETWEEN 1 AND 12),
    ROK_DOKOR smallint,
    SMER_DOKOR char(1) CHECK (SMER_DOKOR IN ('O', 'P')),
    ZEME_DOKOR varchar(2),
    KRAJ_DOKOR varchar(3),
    ZEME_PUVODU_DOKOR varchar(2),
    TRANSAKCE_DOKOR varchar(2),
    DRUH_DOPRAVY_DOKOR varchar(1),
    DOD_PODMINKY_DOKOR varchar(3),
    ZVLAST_POHYB_DOKOR varchar(2),
    KOD_CS_DOKOR varchar(10),
    STAT_ZNAK_DOKOR varchar(2),
    HMOTNOST_DOKOR numeric(18, 3),
    MNOZ_DOPLN_MJ_DOKOR numeric(18, 3),
    FAKT_HODNOTA_DOKOR numeric(18, 2),
    STAT_HODNOTA_DOKOR numeric(18, 2),
    STAV_DOKOR char(1) NOT NULL DEFAULT 'N',
    RUCNI_ZMENA_DOKOR boolean NOT NULL DEFAULT false,
    HISTORIE_DOKOR text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
ALTER TABLE TDOKOR ENABLE ROW LEVEL SECURITY;
CREATE POLICY radek ON TDOKOR FOR ALL USING (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOR))
    WITH CHECK (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOR));

-- A change by hand marks the record as the user's (the defaults do not).
CREATE FUNCTION Trg_Dokor_Rucne() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF current_setting('lumra.intrastat_vychozi', true) IS DISTINCT FROM 'ano' THEN
        NEW.RUCNI_ZMENA_DOKOR := true;
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER rucne BEFORE UPDATE ON TDOKOR FOR EACH ROW EXECUTE FUNCTION Trg_Dokor_Rucne();

-- Creates or refills the record of an item with its defaults: the period of
-- its document's date, the direction by the document's kind (received
-- notes and orders from suppliers arrive), the product's weight and the
-- item's value; the history keeps when it was done.
CREATE PROCEDURE Nacti_Data_Intrastat_Dokov(IdDokov bigint)
LANGUAGE plpgsql AS $$
DECLARE
    v record;
    datum date;
    smer char(1);
BEGIN
    SELECT d.*, o.DAT_VZNIK_OBJCT, o.TRIDA_OBJCT INTO v
    FROM TDOKOV d LEFT JOIN TOBJCT o
        ON o.ID_OBJCT = Dej_Hlavicku_Dokov(d.ID_DOKLA_DOKOV, d.ID_DOLIS_DOKOV, d.ID_OBJED_DOKOV, d.ID_ZAKAZ_DOKOV)
    WHERE d.ID_DOKOV = IdDokov;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Řádek dokladu % neexistuje.', IdDokov USING ERRCODE = '22023';
    END IF;
    datum := coalesce(v.DAT_VZNIK_OBJCT::date, current_date);
    smer := CASE WHEN v.TRIDA_OBJCT LIKE 'OBDODLPR%' OR v.TRIDA_OBJCT LIKE 'OBDMSMBD%'
                      OR v.TRIDA_OBJCT LIKE 'OBDODDNA%' THEN 'P' ELSE 'O' END;
    PERFORM set_config('lumra.intrastat_vychozi', 'ano', true);
    INSERT INTO TDOKOR (ID_DOKOR, MESIC_DOKOR, ROK_DOKOR, SMER_DOKOR, FAKT_HODNOTA_DOKOR, STAT_HODNOTA_DOKOR,
        HISTORIE_DOKOR)
    VALUES (IdDokov, extract(month FROM datum), extract(year FROM datum), smer,
            round(coalesce(v.MNOZ_DL_DOKOV, 0) * coalesce(v.CENA_OBJED_DOKOV, 0), 2),
            round(coalesce(v.MNOZ_DL_DOKOV, 0) * coalesce(v.CENA_OBJED_DOKOV, 0), 2),
            to_char(localtimestamp, 'DD.MM.YYYY HH24:MI') || ' výchozí hodnoty')
    ON CONFLICT (ID_DOKOR) DO UPDATE SET MESIC_DOKOR = excluded.MESIC_DOKOR, ROK_DOKOR = excluded.ROK_DOKOR,
        SMER_DOKOR = excluded.SMER_DOKOR, FAKT_HODNOTA_DOKOR = excluded.FAKT_HODNOTA_DOKOR,
        STAT_HODNOTA_DOKOR = excluded.STAT_HODNOTA_DOKOR, RUCNI_ZMENA_DOKOR = false,
        HISTORIE_DOKOR = coalesce(TDOKOR.HISTORIE_DOKOR || E'\r\n', '') || excluded.HISTORIE_DOKOR;
    PERFORM set_config('lumra.intrastat_vychozi', '', true);
END $$;


-- 490_communication_kinds.sql
-- The kind tables of communications beside letters (TPOSTA): e-mails
-- (OBKOEM), phone calls (OBKOHV), questionnaires (OBKODO) and surveys
-- (OBKOAN); the table of ordinary documents (OBDMBE); and the file formats
-- a document's content may have, with the content types and extensions
-- that name them.

-- An e-mail. STAV_EMAIL is its queue state (100 draft, 50 to be sent,
-- 80 sending delayed, 0 sent, 120 support mail), SOURCE_EMAIL "K" a mail
-- written in the client, FLAGS_EMAIL bit flags (bit 7, value 64: a message
-- of a data box), STRUKT_EMAIL the attachment labels, DATA_EMAIL the raw
-- message, PLAIN_TXT_EMAIL its plain text.
CREATE TABLE TEMAIL (
    ID_EMAIL bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    ADR_ODES_EMAIL varchar(255),
    ID_ELADR_ODES_EMAIL bigint REFERENCES TELADR ON DELETE SET NULL,
    POC_ADR_ODES_EMAIL char(1) NOT NULL DEFAULT '1',
    ID_ACTOR_EMAIL bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TYP_EMAIL smallint NOT NULL DEFAULT 0,
    STAV_EMAIL integer NOT NULL DEFAULT 100,
    SOURCE_EMAIL char(1) NOT NULL DEFAULT 'K',
    DRAFT_EMAIL boolean NOT NULL DEFAULT true,
    FLAGS_EMAIL integer NOT NULL DEFAULT 0,
    PRIORITA_EMAIL smallint,
    DIAKRITIKA_EMAIL char(1),
    INFO_OPEN_EMAIL integer NOT NULL DEFAULT 0,
    PUBLIC_EMAIL boolean NOT NULL DEFAULT false,
    POUZE_INT_EMAIL boolean NOT NULL DEFAULT false,
    RESP_NO_SPAM_EMAIL boolean NOT NULL DEFAULT false,
    SPAM_EMAIL boolean NOT NULL DEFAULT false,
    ALT_TEXT_EMAIL boolean NOT NULL DEFAULT false,
    LIMIT_SEND_KB_EMAIL integer,
    RFC_ID_MSG_EMAIL varchar(998),
    KEYS_EMAIL text,
    STRUKT_EMAIL text,
    PLAIN_TXT_EMAIL text,
    DATA_EMAIL text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_ELADR_ODES_EMAIL ON TEMAIL (ID_ELADR_ODES_EMAIL);
CREATE INDEX IDX_RFC_ID_MSG_EMAIL ON TEMAIL (RFC_ID_MSG_EMAIL);
CREATE INDEX IDX_STAV_EMAIL ON TEMAIL (STAV_EMAIL);
-- When the sender handed the mail to the SMTP server.
ALTER TABLE TEMAIL ADD COLUMN DAT_ODESL_EMAIL timestamp;

-- The addressees of an e-mail in their order, each with its kind of copy:
-- "O" the original (To), "C" a copy (Cc), "S" a blind copy (Bcc).
CREATE TABLE TEMADR (
    ID_EMADR bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_EMAIL_EMADR bigint NOT NULL REFERENCES TEMAIL ON DELETE CASCADE,
    PORADI_EMADR integer NOT NULL DEFAULT 0,
    ADRESA_EMADR varchar(255) NOT NULL,
    DRUH_KOPIE_EMADR char(1) NOT NULL DEFAULT 'O' CHECK (DRUH_KOPIE_EMADR IN ('O', 'C', 'S')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_EMAIL_EMADR ON TEMADR (ID_EMAIL_EMADR, PORADI_EMADR);

-- The e-mail address rows a mail was addressed to: its addressees whose
-- address an e-mail address row holds, read with the reader's rights.
CREATE VIEW TVAOZX WITH (security_invoker = true) AS
    SELECT e.ID_ELADR AS ID_ELADR_VAOZX, a.ID_EMAIL_EMADR AS ID_EMAIL_VAOZX
    FROM TEMADR a JOIN TELADR e ON e.ADR_ELADR = a.ADRESA_EMADR AND e.TYP_ELADR = 'E';

-- The addresses of one kind of copy of a mail, a line each, in their order.
CREATE FUNCTION Dej_Adresaty_Zasilky(IdEmail bigint, DruhKopie text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(string_agg(ADRESA_EMADR, chr(10) ORDER BY PORADI_EMADR, ID_EMADR), '')
        FROM TEMADR WHERE ID_EMAIL_EMADR = IdEmail AND DRUH_KOPIE_EMADR = DruhKopie
$$;

-- A phone call: its type (code list TYP_HOVORU), whether it was planned and
-- carried out, the counterparty and the person spoken to there, and the
-- counterparty's numbers as text.
CREATE TABLE THOVOR (
    ID_HOVOR bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    TYP_HOVOR varchar(10),
    PLANOVANY_HOVOR boolean NOT NULL DEFAULT false,
    USKUTECNEN_HOVOR boolean NOT NULL DEFAULT false,
    ID_PROTISTRANA_HOVOR bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_PROTI_UPRES_HOVOR bigint REFERENCES TOBJCT ON DELETE SET NULL,
    SPOJE_HOVOR text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_PROTISTRANA_HOVOR ON THOVOR (ID_PROTISTRANA_HOVOR);

-- A questionnaire: its sender or addressee and that side's reference.
CREATE TABLE TDOTAZ (
    ID_DOTAZ bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    ID_ACTOR_DOTAZ bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ZNACKA_ACTOR_DOTAZ varchar(40),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ACTOR_DOTAZ ON TDOTAZ (ID_ACTOR_DOTAZ);

-- A survey: its question.
CREATE TABLE TANKET (
    ID_ANKET bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    OTAZKA_ANKET text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- An ordinary document: the contact it came from or goes to.
CREATE TABLE TDOKBE (
    ID_DOKBE bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
    ID_ACTOR_DOKBE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ACTOR_DOKBE ON TDOKBE (ID_ACTOR_DOKBE);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('temail', 'id_email'), ('thovor', 'id_hovor'), ('tdotaz', 'id_dotaz'), ('tanket', 'id_anket'),
    ('tdokbe', 'id_dokbe'), ('temadr', 'id_email_emadr')) AS x(t, c);

-- File formats, and the content types and extensions that name them (one
-- format may have several of each; the lower priority is the usual one).
CREATE TABLE TBINFM (
    IDI_BINFM integer PRIMARY KEY,
    NAME_BINFM varchar(100) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TCOTEX (
    IDI_COTEX integer PRIMARY KEY,
    CONTENT_TYPE_COTEX varchar(100) NOT NULL,
    EXTENSION_COTEX varchar(10),
    PRIORITY_COTEX integer NOT NULL DEFAULT 0,
    IDI_BINFM_COTEX integer REFERENCES TBINFM ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_CONTENT_TYPE_COTEX ON TCOTEX (lower(CONTENT_TYPE_COTEX));
CREATE INDEX IDX_EXTENSION_COTEX ON TCOTEX (lower(EXTENSION_COTEX));

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin() OR Je_Vyvojar()') FROM (VALUES ('tbinfm'), ('tcotex')) AS x(t);

-- The format of a document's file by its extension (with or without the
-- dot, any case) and its content type: a row naming both wins, then one
-- naming the extension, then one naming the content type; lower priority
-- first. 0 when no format is known.
CREATE FUNCTION Get_document_binfm(Pripona text, ContentType text) RETURNS integer
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    WITH hledane AS (
        SELECT nullif(lower(ltrim(btrim(Pripona), '.')), '') AS pripona, nullif(lower(btrim(ContentType)), '') AS typ)
    SELECT coalesce((
        SELECT IDI_BINFM_COTEX FROM TCOTEX, hledane
        WHERE IDI_BINFM_COTEX IS NOT NULL
          AND (lower(EXTENSION_COTEX) = pripona OR lower(CONTENT_TYPE_COTEX) = typ)
        ORDER BY coalesce(lower(EXTENSION_COTEX) = pripona, false) DESC,
                 coalesce(lower(CONTENT_TYPE_COTEX) = typ, false) DESC,
                 PRIORITY_COTEX, IDI_BINFM_COTEX
        LIMIT 1), 0)
$$;

-- Mailboxes: a mail (class OBKOEM) is held by a user, a distribution list
-- or a contact through a relation of type 4 or 5 while that relation is
-- valid (DT_VALID_VAZBY empty or still to come).

-- Whether the logged-in user may take mail out of the holder's mailbox: the
-- top administrator always; a list's member with the right "D"; a user
-- only out of his own; a contact's whoever may write it.
CREATE FUNCTION Smi_Odebrat_Ze_Schranky(IdDrzitele bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce(Je_Top_Admin() OR (
        SELECT CASE
            WHEN starts_with(o.TRIDA_OBJCT, 'OBSUDL') THEN EXISTS (
                SELECT 1 FROM TVAZBY v JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
                WHERE v.ID_ROLES_VAZBY = 181 AND v.ID_A_VAZBY = IdDrzitele AND v.ID_B_VAZBY = Dej_Id_Uziv()
                  AND d.TYP_PRAVA_VADLU = 'D')
            WHEN starts_with(o.TRIDA_OBJCT, 'OBSUOSUZ') THEN IdDrzitele = Dej_Id_Uziv()
            ELSE Pravo_Objct_Uziv(IdDrzitele, 'W')
        END
        FROM TOBJCT o WHERE o.ID_OBJCT = IdDrzitele), false)
$$;

-- Takes the mail out of the holder's mailbox: the relation stops being
-- valid now and stays as a record.
CREATE PROCEDURE Ukonci_Drzeni_Emailu(IdVazby bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
    drzitel bigint;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY IN (4, 5);
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Vazba %s nedrží zásilku ve schránce.', IdVazby));
    END IF;
    drzitel := CASE WHEN starts_with(v.TRIDA_A_VAZBY, 'OBKOEM') THEN v.ID_B_VAZBY ELSE v.ID_A_VAZBY END;
    IF NOT Smi_Odebrat_Ze_Schranky(drzitel) THEN
        PERFORM Odmitni(format('Nemáte právo odstranit zásilku ze schránky objektu %s.', drzitel));
    END IF;
    UPDATE TVAZBY SET DT_VALID_VAZBY = current_timestamp WHERE ID_VAZBY = IdVazby;
END $$;

-- How many mailboxes still hold the mail.
CREATE FUNCTION Dej_pocet_drzitelu_email(IdEmail bigint) RETURNS integer
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT count(*)::integer FROM TVAZBY
    WHERE ID_ROLES_VAZBY IN (4, 5) AND (ID_A_VAZBY = IdEmail OR ID_B_VAZBY = IdEmail)
      AND (DT_VALID_VAZBY IS NULL OR DT_VALID_VAZBY > current_timestamp)
$$;

-- A holder's relation to a mail changes or goes, by the user's own SQL too,
-- only with the right to that mailbox.
CREATE FUNCTION Smi_Menit_Schranku(Typ integer, TridaA text, IdA bigint, IdB bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Typ NOT IN (4, 5)
        OR Smi_Odebrat_Ze_Schranky(CASE WHEN starts_with(TridaA, 'OBKOEM') THEN IdB ELSE IdA END)
$$;
DROP POLICY zmen ON TVAZBY;
CREATE POLICY zmen ON TVAZBY FOR UPDATE
    USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)
           AND Smi_Menit_Schranku(ID_ROLES_VAZBY, TRIDA_A_VAZBY, ID_A_VAZBY, ID_B_VAZBY))
    WITH CHECK (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)
                AND Smi_Menit_Schranku(ID_ROLES_VAZBY, TRIDA_A_VAZBY, ID_A_VAZBY, ID_B_VAZBY));
DROP POLICY smaz ON TVAZBY;
CREATE POLICY smaz ON TVAZBY FOR DELETE
    USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)
           AND Smi_Menit_Schranku(ID_ROLES_VAZBY, TRIDA_A_VAZBY, ID_A_VAZBY, ID_B_VAZBY));

-- A mail handed over to a contact: the copy in the contact's mailbox (a
-- relation of type 5) with who handed it over and whether the addressee
-- is to confirm opening it.
CREATE TABLE TVAPZA (
    ID_VAPZA bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    POSTOUPENO_VAPZA boolean NOT NULL DEFAULT false,
    ID_POSTOUPIL_VAPZA bigint,
    OPEN_CONFIRM_VAPZA boolean NOT NULL DEFAULT false,
    ADR_PRIJ_VAPZA varchar(255),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku('tvapza', 'id_vapza');

-- Whether the logged-in user may hand the mail over: a received mail (not
-- a draft) that a mailbox he may take mail out of holds.
CREATE PROCEDURE Povol_Email_Akce(IdEmail bigint, INOUT SmiPredat boolean DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    SmiPredat := Pravo_Objct_Uziv(IdEmail, 'R')
        AND EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdEmail AND NOT DRAFT_EMAIL)
        AND EXISTS (SELECT 1 FROM TVAZBY v
                    WHERE v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdEmail
                      AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
                      AND Smi_Odebrat_Ze_Schranky(v.ID_B_VAZBY));
END $$;

-- Hands the mail over to a contact (a user or a distribution list): its
-- copy goes into the contact's mailbox (type 5) unless a mailbox of the
-- contact holds it already, and the contact gets a notice with the note and
-- the feedback wanted. The relation to delete (the mail among the user's
-- undeliverable ones) stops holding it. Gives the mailbox relation, 0 when
-- the contact held the mail already.
CREATE FUNCTION Email_propojit_prijemce(IdEmail bigint, AviText text, PostupujeSe boolean,
    IdSubjektu bigint, FeedBack integer DEFAULT NULL, IdVazbySmazat bigint DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    smi boolean;
    schranka bigint := 0;
    avizo bigint;
BEGIN
    CALL Povol_Email_Akce(IdEmail, smi);
    IF NOT smi THEN
        PERFORM Odmitni(format('Zásilku %s nemůžete postoupit.', IdEmail));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdSubjektu
                   AND (starts_with(TRIDA_OBJCT, 'OBSUOSUZ') OR starts_with(TRIDA_OBJCT, 'OBSUDL'))) THEN
        PERFORM Odmitni(format('Příjemce %s není uživatel ani distribuční seznam.', IdSubjektu));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY IN (4, 5) AND ID_A_VAZBY = IdEmail
                   AND ID_B_VAZBY = IdSubjektu AND (DT_VALID_VAZBY IS NULL OR DT_VALID_VAZBY > current_timestamp)) THEN
        schranka := DEJ_CIS_ID();
        INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                            ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
            SELECT schranka, 5, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv()
            FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = IdEmail AND b.ID_OBJCT = IdSubjektu;
        INSERT INTO TVAPZA (ID_VAPZA, POSTOUPENO_VAPZA, ID_POSTOUPIL_VAPZA)
            VALUES (schranka, coalesce(PostupujeSe, false), Dej_Id_Uziv());
    END IF;
    IF starts_with((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdSubjektu), 'OBSUOSUZ') THEN
        avizo := Create_Avizo(IdSubjektu, IdEmail, NULL, 'INF', TextVazby => AviText, FeedBack => FeedBack);
    END IF;
    IF coalesce(IdVazbySmazat, 0) > 0 THEN
        CALL Ukonci_Drzeni_Emailu(IdVazbySmazat);
    END IF;
    RETURN schranka;
END $$;

-- The icon of a mail in lists: spam 142, a draft 139, one waiting to be
-- sent 140, one written here and sent 141, a received one not opened yet
-- 89; null (the class's own icon) for any other and for a mail the caller
-- cannot see.
CREATE FUNCTION GET_IMG_IND_OBKOEM(IdEmail bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN e.SPAM_EMAIL THEN 142
                WHEN e.DRAFT_EMAIL THEN 139
                WHEN e.STAV_EMAIL BETWEEN 1 AND 99 THEN 140
                WHEN e.STAV_EMAIL = 0 AND e.SOURCE_EMAIL = 'K' THEN 141
                WHEN e.SOURCE_EMAIL <> 'K' AND e.INFO_OPEN_EMAIL = 0 THEN 89 END
    FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail
$$;

-- A payment reminder made through a communication (a mail, letter or call):
-- noted in the contact's log (kind "U" a reminder, "P" one with a promise
-- of payment; Odeslana: we remind a debtor, else a creditor reminds us; the
-- communication as its value), and with an interval the contact's next
-- reminder falls that many days after the day (the operating date when
-- none is given).
-- It runs with the caller's rights (the row security of TSUBJC): a contact
-- the caller cannot see is refused, one the caller may not change keeps
-- its date.
CREATE PROCEDURE Zaznam_Upominky_Kontaktu(IdSubjc bigint, IdKomun bigint, Odeslana boolean, TypZaznamu text,
    Datum date DEFAULT NULL, ForceInterval integer DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF TypZaznamu IS NULL OR TypZaznamu NOT IN ('U', 'P') THEN
        RAISE EXCEPTION 'Neznámý druh záznamu upomínky "%".', TypZaznamu USING ERRCODE = '22023';
    END IF;
    IF ForceInterval < 0 THEN
        RAISE EXCEPTION 'Počet dní do příští upomínky nesmí být záporný.' USING ERRCODE = '22023';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc) THEN
        RAISE EXCEPTION 'Upomínku lze zapsat jen ke kontaktu.' USING ERRCODE = '22023';
    END IF;
    PERFORM OBJCT_LOG_EVENT(IdSubjc, 'U', 'UPO', TypZaznamu,
        CASE WHEN Odeslana THEN 'Upomínka dlužníkovi' ELSE 'Upomínka od věřitele' END
            || CASE WHEN TypZaznamu = 'P' THEN ' s příslibem platby' ELSE '' END,
        1, 'Zaznam_Upominky_Kontaktu', IdKomun::text);
    IF ForceInterval IS NOT NULL THEN
        UPDATE TSUBJC SET DAT_PRISTI_UPOM_SUBJC = coalesce(Datum, Curr_Lumra_Date()) + ForceInterval
        WHERE ID_SUBJC = IdSubjc;
    END IF;
END $$;


-- 500_print.sql
-- Printing: the project of the listing print's client variables, which the
-- client sets on its connection before a listing print and the views read
-- (TiskSestNadpis: the title, TiskSestFiltPopis: the filter's description).
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestNadpis', 7, 1000);
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestFiltPopis', 7, 4000);

-- Every print variable back to its default: no object, Czech, the session's
-- accounting and payroll periods, nothing chosen. The report query calls
-- it after each print, so that the next one starts from here.
CREATE PROCEDURE Set_PrnVar_Defaults()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM _lumra_sys.set_session_variable(v.nazev, NULL)
    FROM (VALUES ('prnid'), ('prnactor'), ('prnidvazby'), ('prndphobdobi'), ('prnducobstart'), ('prnducobend'),
                 ('prndatumod'), ('prndatumdo'), ('prndatetimeod'), ('prndatetimedo'), ('prnreal1'), ('prnreal2'),
                 ('prnmoney1'), ('prnmoney2'), ('prnmoney3'), ('prnstring1'), ('prnstring2'), ('prnstring255'),
                 ('prnoslovdflt'), ('prnclob'), ('prnbigint1'), ('prnbigint2'), ('prnstred'), ('prnucet'),
                 ('prnusek')) AS v(nazev);
    PERFORM _lumra_sys.set_session_variable(v.nazev, v.hodnota)
    FROM (VALUES ('prnklasifikace', ''), ('prnlang', 'CZE'), ('prntitle', ''), ('prnanone', 'false'),
                 ('prnbool1', 'false'), ('prnbool2', 'false'), ('prnbool3', 'false'), ('prnbool4', 'false'))
         AS v(nazev, hodnota);
    PERFORM _lumra_sys.set_session_variable('prnucobd', _lumra_sys.session_variable('idakucobd'));
    PERFORM _lumra_sys.set_session_variable(v.nazev, _lumra_sys.session_variable('nrmmzobdpracovni'))
    FROM (VALUES ('prnmzdobstart'), ('prnmzdobend')) AS v(nazev);
END $$;

-- What the report manager keeps of a stored report query: named filters
-- (conditions of the query's rows), named sorts (an ORDER BY list) and, of
-- a definition, its sub-reports (a query and a view of their own, named
-- after the definition's query). Those who configure reports write them.
CREATE TABLE TDEFPF (
    WBNM_DOTAZ_DEFPF varchar(31) NOT NULL,
    NAZEV_DEFPF varchar(50) NOT NULL,
    DEFINICE_DEFPF text NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPF PRIMARY KEY (WBNM_DOTAZ_DEFPF, NAZEV_DEFPF)
);
CREATE TABLE TDEFPS (
    WBNM_DOTAZ_DEFPS varchar(31) NOT NULL,
    NAZEV_DEFPS varchar(50) NOT NULL,
    DEFINICE_DEFPS text NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPS PRIMARY KEY (WBNM_DOTAZ_DEFPS, NAZEV_DEFPS)
);
CREATE TABLE TDEFPD (
    SID_DEFPD varchar(34) NOT NULL,
    NAZEV_DEFPD varchar(50) NOT NULL DEFAULT '',
    WBNM_DOTAZ_DEFPD varchar(50) NOT NULL,
    WBNM_POHLED_DEFPD varchar(50) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPD PRIMARY KEY (SID_DEFPD, WBNM_DOTAZ_DEFPD),
    CONSTRAINT FK_DEFPR_DEFPD FOREIGN KEY (SID_DEFPD) REFERENCES TDEFPR (ID_DEFPR) ON DELETE CASCADE
);
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Tisku()') FROM (VALUES ('tdefpf'), ('tdefps'), ('tdefpd')) AS x(t);

-- A stored report query (category 27) or print view (3) of the branch,
-- made when missing and given its text (a null text keeps the one there). The text goes to whoever
-- prints, so only those who configure reports write it; the routine runs
-- as the branch's owner, whom the object table lets add and rewrite the
-- branch's report texts. A print view never replaces a text that is no
-- print view (the server's own views share the category).
CREATE PROCEDURE Uloz_Objekt_Sestavy(Nazev text, Kategorie integer, Definice text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    aplikace bytea := (SELECT a.uuid FROM _lumra_sys.applications a WHERE a.schema_name = current_schema());
    stavajici text;
BEGIN
    IF NOT Je_Admin_Tisku() THEN
        PERFORM Odmitni('Dotazy a pohledy tiskových sestav smí měnit jen správce tisku, hlavní správce nebo vývojář.');
    END IF;
    IF Kategorie IS NULL OR Kategorie NOT IN (3, 27) THEN
        RAISE EXCEPTION 'Kategorie % není kategorií dotazu ani pohledu sestavy.', Kategorie USING ERRCODE = '22023';
    END IF;
    IF coalesce(btrim(Nazev), '') = '' OR Nazev !~ '^[A-Za-z_][A-Za-z0-9_]*$' THEN
        RAISE EXCEPTION 'Neplatné jméno dotazu nebo pohledu sestavy: „%“.', coalesce(Nazev, '') USING ERRCODE = '22023';
    END IF;
    SELECT o.definition INTO stavajici FROM _lumra_sys.objects o
        WHERE o.category = Kategorie AND o.apl_uuid = aplikace AND lower(o.obj_name) = lower(Nazev);
    IF NOT FOUND THEN
        INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
            VALUES (Kategorie, Nazev, aplikace, coalesce(Definice, ''));
        RETURN;
    ELSIF Definice IS NULL THEN
        RETURN;
    END IF;
    IF Kategorie = 3 AND stavajici <> '' AND stavajici !~* 'CURSORVIEW' THEN
        PERFORM Odmitni(format('Objekt %s není pohledem tisku.', Nazev));
    END IF;
    UPDATE _lumra_sys.objects SET definition = coalesce(Definice, ''), modified = now()
        WHERE category = Kategorie AND apl_uuid = aplikace AND lower(obj_name) = lower(Nazev);
END $$;

-- The default report of a class (a document report of the class or of a
-- class it descends from), set by those who configure reports.
CREATE PROCEDURE Nastav_Vychozi_Sestavu(KodTridy text, IdDefpr text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Je_Admin_Tisku() THEN
        PERFORM Odmitni('Výchozí sestavu druhu objektu smí nastavit jen správce tisku, hlavní správce nebo vývojář.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TDEFPR WHERE ID_DEFPR = IdDefpr AND TYP_DEFPR = 4
                   AND starts_with(KodTridy, KOD_TRIDY_DEFPR)) THEN
        PERFORM Odmitni(format('Sestava %s není dokladovou sestavou druhu objektu %s.', IdDefpr, KodTridy));
    END IF;
    UPDATE TSMTRI SET STD_ID_DEFPR_SMTRI = IdDefpr WHERE KOD_TRIDY_SMTRI = KodTridy;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Druh objektu %s neexistuje.', KodTridy));
    END IF;
END $$;


-- 500_shell_modules.sql
-- The modules of the main client: each module is a component of the
-- system model (class OBSMMO, its code in TSMKOM.NAZEV_TECH_SMKOM) placed
-- in the module tree under the module root by TOBJCT.OTEC_OBJCT. A grouping
-- node (SUBSYSTEM_SMMOD) only holds other modules; a negative variant
-- hides a module from the client.

CREATE TABLE TSMMOD (
    ID_SMMOD bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    SUBSYSTEM_SMMOD boolean NOT NULL DEFAULT false,
    COLOR_SMMOD integer,
    VARIANTA_SMMOD integer NOT NULL DEFAULT 0,
    SYNC_PAUZA_SMMOD integer,
    -- The order among the modules of one parent.
    PORADI_SMMOD integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Spravcovskou_Tabulku('tsmmod', 'Je_Top_Admin() OR Je_Vyvojar()');

-- A module or a grouping node under its parent (the module root when
-- null); its ID comes back. Writes the system model, so top administrators
-- and developers only.
CREATE FUNCTION Model_Modul(Kod text, Nazev text, KodOtce text, Skupina boolean, Poradi integer) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    otec bigint := 9707;
    id bigint;
BEGIN
    IF KodOtce IS NOT NULL THEN
        SELECT m.ID_SMMOD INTO otec FROM TSMMOD m JOIN TSMKOM k ON k.ID_SMKOM = m.ID_SMMOD
            WHERE k.NAZEV_TECH_SMKOM = KodOtce;
        IF NOT FOUND THEN
            PERFORM Odmitni(format('Nadřízený modul "%s" neexistuje.', KodOtce));
        END IF;
    END IF;
    SELECT m.ID_SMMOD INTO id FROM TSMMOD m JOIN TSMKOM k ON k.ID_SMKOM = m.ID_SMMOD
        WHERE k.NAZEV_TECH_SMKOM = Kod;
    id := Model_Komponenta(coalesce(id, DEJ_CIS_ID()), 'OBSMMO', Nazev, Kod);
    UPDATE TOBJCT SET OTEC_OBJCT = otec WHERE ID_OBJCT = id;
    INSERT INTO TSMMOD (ID_SMMOD, SUBSYSTEM_SMMOD, PORADI_SMMOD) VALUES (id, Skupina, Poradi)
        ON CONFLICT (ID_SMMOD) DO UPDATE SET SUBSYSTEM_SMMOD = excluded.SUBSYSTEM_SMMOD,
            PORADI_SMMOD = excluded.PORADI_SMMOD;
    RETURN id;
END $$;
REVOKE EXECUTE ON FUNCTION Model_Modul(text, text, text, boolean, integer) FROM PUBLIC;

-- Whether the branch holds an object of the name in the platform's
-- category numbering (16 a procedure or function); the module windows ask
-- before they call a check procedure named after a module or class.
CREATE FUNCTION EXIST_QV_OBJEKT(Nazev text, Kategorie bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT * FROM _lumra_sys.objtab o
                   WHERE o.obj_name = Nazev COLLATE _lumra_sys.csistring AND o.category = chr(Kategorie::integer)
                     AND o.apl_uuid = (SELECT a.apl_uuid FROM _lumra_sys.objtab a
                                       WHERE a.obj_name = current_schema()::text COLLATE _lumra_sys.csistring AND a.category = chr(7)))
$$;

-- The text of the branch's object of the name and category (the XML
-- export's DaD definitions, category 4); null when there is none.
CREATE FUNCTION DEJ_QV_OBJEKT(Nazev text, Kategorie bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT o.defin FROM _lumra_sys.objtab o
    WHERE o.obj_name = Nazev COLLATE _lumra_sys.csistring AND o.category = chr(Kategorie::integer)
      AND o.apl_uuid = (SELECT a.apl_uuid FROM _lumra_sys.objtab a
                        WHERE a.obj_name = current_schema()::text COLLATE _lumra_sys.csistring AND a.category = chr(7))
$$;

-- The developers' "Kontrola syntaxe komponent" of this branch: one line
-- per routine or view that fails (see _lumra_sys.check_components).
CREATE FUNCTION Kontrola_Komponent() RETURNS text
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Je_Vyvojar() THEN
        RAISE EXCEPTION 'Kontrolu syntaxe komponent smí spustit jen vývojář.';
    END IF;
    RETURN _lumra_sys.check_components(current_schema()::text);
END $$;


-- 505_shell_run.sql
-- The run watch of the main client: the day of the user's last run tells
-- the first run of a day, whose morning checks run once. Only the user's
-- own row, which the user may not write directly.
CREATE PROCEDURE Zapis_Posledni_Beh()
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    UPDATE TUZIVA SET LAST_RUN_DT_UZIVA = current_date WHERE ID_UZIVA = Dej_Id_Uziv()
$$;


-- 506_product_labels.sql
-- Product labels: the label kind a product prints with, the kind a
-- contact has for it (keys of the code list PROD_LBL_TYP, four
-- characters; "XXXX" or none: no kind given), and the rows of a print.
ALTER TABLE TPRODU ADD COLUMN LBL_TYP_PRODU varchar(4);
ALTER TABLE TPROCI ADD COLUMN LBL_TYP_PROCI varchar(4);

-- One row per label (PrnBigInt1 of them) of each product, with the contact
-- PrnActor's own code of it when a contact is given: what the label source
-- of the product labels reads for the product PrnID, with the reader's
-- rights.
CREATE VIEW VPROD_LBL_ZDROJ WITH (security_invoker = true) AS
SELECT p.ID_PRODU, s.PORADI AS PORADI_STITKU, p.KOD_PRODU, o.NAZEV_OBJCT AS NAZEV_PRODU, p.KOD_EAN13_PRODU,
       p.MER_JED_PRODU, p.CENA_PRODEJ_PRODU,
       (SELECT min(c.IDENT_PROCI) FROM TPROCI c
        WHERE c.ID_PRODU_PROCI = p.ID_PRODU
          AND c.ID_SUBJC_PROCI = CAST(_lumra_sys.session_variable('prnactor') AS bigint)) AS IDENT_PROCI,
       (SELECT k.NAZEV_OBJCT FROM TOBJCT k
        WHERE k.ID_OBJCT = CAST(_lumra_sys.session_variable('prnactor') AS bigint)) AS NAZEV_KONTAKTU
FROM TPRODU p
JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU
CROSS JOIN generate_series(1, CAST(_lumra_sys.session_variable('prnbigint1') AS integer)) AS s(PORADI);


-- 510_filters.sql
-- Stored filters of object lists (TDEFTF): a named condition in the user
-- filter editor's text form for the lists of one class. Every user's lists
-- may apply them, so only developers write them; the client reads a stored
-- condition through the editor's grammar before it applies one.

CREATE TABLE TDEFTF (
    ID_DEFTF bigint GENERATED BY DEFAULT AS IDENTITY,
    TRIDA_DEFTF varchar(16) NOT NULL,
    NAZEV_DEFTF varchar(100) NOT NULL,
    DEFINICE_DEFTF text NOT NULL DEFAULT '',
    ID_AUTOR_DEFTF bigint DEFAULT Dej_Id_Uziv(),
    DAT_CREATE_DEFTF timestamp NOT NULL DEFAULT localtimestamp(0),
    DAT_MODIF_DEFTF timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFTF PRIMARY KEY (ID_DEFTF)
);
CREATE INDEX IDX_TRIDA_DEFTF ON TDEFTF (TRIDA_DEFTF);
SELECT Chran_Spravcovskou_Tabulku('tdeftf', 'Je_Vyvojar()');

CREATE FUNCTION Zmena_Deftf() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.DAT_MODIF_DEFTF := localtimestamp(0);
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_ZMENA_DEFTF BEFORE UPDATE ON TDEFTF FOR EACH ROW EXECUTE FUNCTION Zmena_Deftf();


-- 515_web_portal.sql
-- The web portal: the web systems the portal serves (TWBSYS) and each
-- system's profiles (TWPROF), which the portal blocks of folders name.
-- Top and mail administrators configure them; everybody reads them.

CREATE FUNCTION Je_Admin_Portalu() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT MAIL_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

CREATE TABLE TWBSYS (
    KOD_WBSYS varchar(20) PRIMARY KEY CHECK (KOD_WBSYS <> ''),
    NAZEV_WBSYS varchar(80) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TWPROF (
    KOD_WBSYS_WPROF varchar(20) NOT NULL REFERENCES TWBSYS ON UPDATE CASCADE ON DELETE CASCADE,
    KOD_WPROF varchar(20) NOT NULL CHECK (KOD_WPROF <> ''),
    NAZEV_WPROF varchar(80) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (KOD_WBSYS_WPROF, KOD_WPROF)
);

SELECT Chran_Spravcovskou_Tabulku('twbsys', 'Je_Admin_Portalu()');
SELECT Chran_Spravcovskou_Tabulku('twprof', 'Je_Admin_Portalu()');


-- 520_integrity.sql
-- Row counts of the tables and the check of the references that the model
-- declares (TSMREI), for the maintenance windows of administrators. Every
-- routine runs as the branch's owner, so that it sees whole tables, and
-- therefore refuses anybody but a top administrator or a developer.

CREATE FUNCTION Over_Spravce_Tabulek() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        RAISE EXCEPTION 'Počty záznamů a integritu tabulek smí kontrolovat jen správce.' USING ERRCODE = '42501';
    END IF;
END $$;

-- The entities whose table the branch has, with the table's name.
CREATE FUNCTION Tabulky_Entit() RETURNS TABLE (IdEnt bigint, Tabulka text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT e.ID_SMENT, upper(c.relname::text)
    FROM TSMENT e JOIN TSMKOM k ON k.ID_SMKOM = e.ID_SMENT
    JOIN pg_catalog.pg_class c ON c.relname = lower(k.NAZEV_TECH_SMKOM) AND c.relkind = 'r'
        AND c.relnamespace = current_schema()::regnamespace
$$;

-- Stores the current row count of every table: before an operation
-- (DODRUHEHO false) or after it (true).
CREATE PROCEDURE _ku_table_recount_save(DODRUHEHO boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
    n bigint;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    FOR t IN SELECT * FROM Tabulky_Entit() LOOP
        EXECUTE format('SELECT count(*) FROM %I', lower(t.Tabulka)) INTO n;
        IF DODRUHEHO THEN
            UPDATE TSMENT SET RECCOUNT_END_SMENT = n WHERE ID_SMENT = t.IdEnt;
        ELSE
            UPDATE TSMENT SET RECCOUNT_SMENT = n WHERE ID_SMENT = t.IdEnt;
        END IF;
    END LOOP;
END $$;

-- A declared reference's columns: the backquoted names between commas, as
-- plain upper-case names; null when one of them is no plain name, since
-- such a reference cannot be checked by a text built from it.
CREATE FUNCTION Sloupce_Reference(Seznam text) RETURNS text[]
LANGUAGE sql IMMUTABLE SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN bool_and(s ~ '^[A-Z_][A-Z0-9_]*$') THEN array_agg(s ORDER BY i) END
    FROM unnest(string_to_array(upper(replace(replace(Seznam, '`', ''), ' ', '')), ',')) WITH ORDINALITY AS x(s, i)
$$;

-- The condition (over the alias X) of the rows of a table that break one
-- declared reference: every local column filled and no row of the target
-- table with those values. Null for a reference that cannot be checked.
CREATE FUNCTION Podminka_Reference(Mistni text, DoTabulky text, Vzdalene text) RETURNS text
LANGUAGE plpgsql IMMUTABLE SET search_path FROM CURRENT AS $$
DECLARE
    m text[] := Sloupce_Reference(Mistni);
    v text[] := Sloupce_Reference(Vzdalene);
    vyplneno text := '';
    shoda text := '';
BEGIN
    IF m IS NULL OR v IS NULL OR cardinality(m) <> cardinality(v) OR upper(DoTabulky) !~ '^[A-Z_][A-Z0-9_]*$' THEN
        RETURN NULL;
    END IF;
    FOR i IN 1 .. cardinality(m) LOOP
        vyplneno := vyplneno || format('X.%s IS NOT NULL AND ', m[i]);
        shoda := shoda || CASE WHEN i > 1 THEN ' AND ' ELSE '' END || format('Y.%s = X.%s', v[i], m[i]);
    END LOOP;
    RETURN vyplneno || format('NOT EXISTS (SELECT 1 FROM %s Y WHERE %s)', upper(DoTabulky), shoda);
END $$;

-- The rows of the entity's table that break one of its declared references,
-- each with the name of the reference: a statement both for the server and
-- for the client's detail list. Null when nothing can be checked.
CREATE FUNCTION Dotaz_Vadnych_Zaznamu(IdEnt bigint, Tabulka text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT string_agg(format('SELECT %s AS INTEGRITA, X.* FROM %s X WHERE %s', quote_literal(r.NAZEV_SMREI),
                             upper(Tabulka), p), ' UNION ALL ' ORDER BY r.NAZEV_SMREI)
    FROM TSMREI r, Podminka_Reference(r.MISTNI_SMREI, r.DOTABULKY_SMREI, r.VZDALENY_SMREI) p
    WHERE r.ID_ENT_SMREI = IdEnt AND p IS NOT NULL AND upper(Tabulka) ~ '^[A-Z_][A-Z0-9_]*$'
        AND to_regclass(lower(r.DOTABULKY_SMREI)) IS NOT NULL
$$;

-- The rows (counted once) of the entity's table that break any of its
-- declared references.
CREATE FUNCTION Pocet_Vadnych_Zaznamu(IdEnt bigint, Tabulka text) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    dotaz text := Dotaz_Vadnych_Zaznamu(IdEnt, Tabulka);
    n bigint;
BEGIN
    IF dotaz IS NULL THEN
        RETURN 0;
    END IF;
    EXECUTE format('SELECT count(DISTINCT _recnum) FROM (%s) v', dotaz) INTO n;
    RETURN n;
END $$;

-- Checks every table: VC_COUNT_SMENT becomes the number of its rows that
-- break a declared reference.
CREATE PROCEDURE Vc_all()
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    UPDATE TSMENT SET VC_COUNT_SMENT = 0 WHERE VC_COUNT_SMENT <> 0;
    FOR t IN SELECT * FROM Tabulky_Entit() LOOP
        UPDATE TSMENT SET VC_COUNT_SMENT = Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka) WHERE ID_SMENT = t.IdEnt;
    END LOOP;
END $$;

-- One table: the number of its violating rows and the statement that lists
-- them, its first column the name of the broken reference.
CREATE PROCEDURE Vc_table(TABLENAME varchar(31), OUT ERRCNT integer, OUT RESULT varchar(4000))
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    SELECT * INTO t FROM Tabulky_Entit() WHERE Tabulka = upper(TABLENAME);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Tabulka % v systémovém modelu není.', TABLENAME USING ERRCODE = '22023';
    END IF;
    ERRCNT := Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka);
    RESULT := coalesce(Dotaz_Vadnych_Zaznamu(t.IdEnt, t.Tabulka),
                       format('SELECT %s AS INTEGRITA, X.* FROM %s X WHERE false', quote_literal(''), t.Tabulka));
END $$;

-- Deletes the rows of the table that break a declared reference, as one
-- statement: only when their number is still the one the user confirmed,
-- so that nothing else goes.
CREATE PROCEDURE IC_Table_Err_RI_Delete(TableName varchar(31), PocetPredpoklDelRec integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
    dotaz text;
    n bigint;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    SELECT * INTO t FROM Tabulky_Entit() WHERE Tabulka = upper(TableName);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Tabulka % v systémovém modelu není.', TableName USING ERRCODE = '22023';
    END IF;
    dotaz := Dotaz_Vadnych_Zaznamu(t.IdEnt, t.Tabulka);
    n := Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka);
    IF n <> PocetPredpoklDelRec THEN
        RAISE EXCEPTION 'V tabulce % je vadných záznamů % místo potvrzených %, nic nebylo smazáno. Proveďte kontrolu znovu.',
            t.Tabulka, n, PocetPredpoklDelRec USING ERRCODE = '40001';
    END IF;
    IF dotaz IS NOT NULL THEN
        EXECUTE format('DELETE FROM %I WHERE _recnum IN (SELECT _recnum FROM (%s) v)', lower(t.Tabulka), dotaz);
    END IF;
    UPDATE TSMENT SET VC_COUNT_SMENT = Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka) WHERE ID_SMENT = t.IdEnt;
END $$;

REVOKE EXECUTE ON FUNCTION Tabulky_Entit(), Dotaz_Vadnych_Zaznamu(bigint, text), Pocet_Vadnych_Zaznamu(bigint, text)
    FROM PUBLIC;


-- 530_server_diagnostics.sql
-- The server diagnostics of the main client: the database server's log
-- imported into TLGTBL and the copy of the server's profile kept in
-- TKPROF. Both show statement texts with every user's values, so only
-- database administrators read or fill them.

CREATE TABLE TLGTBL (
    ID_LGTBL bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    DT_LGTBL date,
    TM_LGTBL time(0),
    -- One letter: what the line is about (the log viewer's situation list).
    SITUATION_LGTBL char(1),
    APL_LGTBL varchar(64),
    USER_LGTBL varchar(64),
    CLNUM_LGTBL integer,
    MESSAGE_LGTBL text,
    SESSION_LGTBL varchar(40),
    CONTEXT_LGTBL text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TKPROF (
    CATEGORY_NAME_KPROF varchar(40),
    OBJECT_NUMBER_KPROF bigint,
    OBJECT_NAME_KPROF varchar(128),
    LINE_NUMBER_KPROF integer,
    SQL_KPROF text,
    HIT_COUNT_KPROF bigint,
    BRUTTO_TIME_KPROF numeric(18, 3),
    NETTO_TIME_KPROF numeric(18, 3),
    ACTIVE_TIME_KPROF numeric(18, 3),
    BRUTTO_TIME_AVG_KPROF numeric(18, 3),
    NETTO_TIME_AVG_KPROF numeric(18, 3),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['tlgtbl', 'tkprof'] LOOP
        EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('CREATE POLICY spravce_databaze ON %I FOR ALL USING (_lumra_sys.is_admin(''db_admin''))'
                       ' WITH CHECK (_lumra_sys.is_admin(''db_admin''))', t);
    END LOOP;
END $$;

-- The situation letter of a line of the server's CSV log.
CREATE FUNCTION Situace_Logu(Zavaznost text, Zprava text, DruhProcesu text) RETURNS char(1)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN Zavaznost = 'PANIC' THEN 'F'
        WHEN Zavaznost IN ('ERROR', 'FATAL') THEN 'E'
        WHEN Zavaznost = 'WARNING' THEN 'I'
        WHEN Zavaznost IN ('NOTICE', 'INFO') THEN 'W'
        WHEN Zprava LIKE 'connection %' OR Zprava LIKE 'disconnection:%' THEN 'L'
        WHEN Zprava LIKE 'statement: %' OR Zprava LIKE 'execute %' OR Zprava LIKE 'duration: %' THEN 'S'
        WHEN DruhProcesu = 'postmaster' OR Zprava LIKE 'database system %' THEN 'A'
        ELSE 'B'
    END
$$;

-- Imports a CSV log file of the server (null: the one it writes now) into
-- TLGTBL, after emptying the table when asked; the number of lines comes
-- back. The file is read by the system schema, which lists and reads only
-- the server's own log files and refuses whoever is not a database
-- administrator.
CREATE FUNCTION Nacti_Log_Serveru(Soubor text, Vycistit boolean) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    pocet integer;
BEGIN
    PERFORM _lumra_sys.require_db_admin();
    IF Vycistit THEN
        TRUNCATE TLGTBL;
    END IF;
    INSERT INTO TLGTBL (DT_LGTBL, TM_LGTBL, SITUATION_LGTBL, APL_LGTBL, USER_LGTBL, CLNUM_LGTBL, MESSAGE_LGTBL,
                        SESSION_LGTBL, CONTEXT_LGTBL)
    SELECT l.log_time::date, l.log_time::time(0), Situace_Logu(l.error_severity, l.message, l.backend_type),
           left(coalesce(l.application_name, ''), 64), left(coalesce(l.user_name, ''), 64), l.process_id, l.message,
           l.session_id,
           nullif(concat_ws(E'\n', nullif(l.detail, ''), nullif(l.hint, ''), nullif(l.context, ''),
                            'Příkaz: ' || nullif(l.query, '')), '')
    FROM _lumra_sys.server_log(Soubor) l
    ORDER BY l.log_time, l.session_line_num;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;

-- Replaces the content of TKPROF by the server's current profile, with the
-- average times of a hit (0 for a row without hits).
CREATE FUNCTION Kopiruj_Profil() RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    pocet integer;
BEGIN
    PERFORM _lumra_sys.require_db_admin();
    TRUNCATE TKPROF;
    INSERT INTO TKPROF (CATEGORY_NAME_KPROF, OBJECT_NUMBER_KPROF, OBJECT_NAME_KPROF, LINE_NUMBER_KPROF, SQL_KPROF,
                        HIT_COUNT_KPROF, BRUTTO_TIME_KPROF, NETTO_TIME_KPROF, ACTIVE_TIME_KPROF,
                        BRUTTO_TIME_AVG_KPROF, NETTO_TIME_AVG_KPROF)
    SELECT p.category_name, p.object_number, p.object_name, p.line_number, p.sql, p.hit_count, p.brutto_time,
           p.netto_time, p.active_time,
           CASE WHEN p.hit_count <> 0 THEN round(p.brutto_time / p.hit_count, 3) ELSE 0 END,
           CASE WHEN p.hit_count <> 0 THEN round(p.netto_time / p.hit_count, 3) ELSE 0 END
    FROM _lumra_sys._iv_profile p;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;

-- How far the login works with the system now: 0 in the main client, 1 in
-- another program of the system, 2 logged in to the server without one,
-- 3 not at all. The programs note themselves in _SysExt.TCLNTS by their
-- client number, which only counts while that session lives.
CREATE FUNCTION User_Prihlasen(Login text) RETURNS integer
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    stav integer;
BEGIN
    IF to_regclass('_sysext.tclnts') IS NOT NULL THEN
        EXECUTE 'SELECT min(CASE WHEN upper(rtrim(c.client_program_clnts)) = ''LUMRAVIA'' THEN 0 ELSE 1 END)'
                ' FROM _sysext.tclnts c JOIN _lumra_sys._iv_logged_users u ON u.client_number = c.client_number_clnts'
                ' WHERE lower(rtrim(c.user_logname_clnts)) = lower($1) AND lower(u.login_name) = lower($1)'
                ' AND coalesce(rtrim(c.client_program_clnts), '''') <> '''''
            INTO stav USING Login;
    END IF;
    IF stav IS NULL THEN
        stav := CASE WHEN EXISTS (SELECT 1 FROM _lumra_sys._iv_logged_users u WHERE lower(u.login_name) = lower(Login))
                     THEN 2 ELSE 3 END;
    END IF;
    RETURN stav;
END $$;


-- 530_upgrades.sql
-- Upgrading a data branch to the data version the program requires: the
-- upgrade list TUPGRA (100_ids_upgrades.sql) comes from the service branch
-- (Upgra_prepare), its steps run here one by one (Upgra_exec_one), the
-- master data follow (Upgra_Master_Data). The client's upgrade wizard leads
-- the administrator through them (docs/branch-upgrade.md).
--
-- Running steps needs the branch's owner (a step may change any table), so
-- Upgra_exec_one and Fix_modif_objects run as the owner and refuse anybody
-- but a top administrator or a developer. The routines that read or write
-- another branch run with the caller's rights: that branch's own rights
-- and policies decide.

CREATE FUNCTION Over_Spravce_Upgrade() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        RAISE EXCEPTION 'Aktualizaci datové větve smí provádět jen správce nebo vývojář.' USING ERRCODE = '42501';
    END IF;
END $$;

-- The first step still to do: the lowest enabled step above the last one
-- done (LAST_UPGRA); 0 when none is left.
CREATE FUNCTION Get_First_Seq_Step_Num() RETURNS integer
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(min(ID_UPGRA), 0) FROM TUPGRA
    WHERE ENABLED_UPGRA AND ID_UPGRA > Str2BigInt(GLINF_GetString('LUMRAVIA', 'LAST_UPGRA', '0'))
$$;

-- The error code of a failed step: the SQLSTATE read as a number in base
-- 36 (always above 0), so that the code names the error exactly.
CREATE FUNCTION Kod_Chyby_Upgrade(Stav text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT greatest(1, sum((CASE WHEN c ~ '[0-9]' THEN ascii(c) - 48 ELSE ascii(upper(c)) - 55 END)
                           * 36 ^ (5 - i))::integer)
    FROM unnest(string_to_array(Stav, NULL)) WITH ORDINALITY AS x(c, i)
$$;

-- Runs one step in this branch. A step that fails leaves the branch as it
-- was (its block is rolled back), keeps its error code in
-- EXEC_TARGET_UPGRA, fills the exception variables (Show_Except shows
-- them) and answers false; LAST_UPGRA rises only with a step done. A
-- disabled step counts as done without running. The rights of the tables
-- a step adds are given at once (Dej_Prava_Vetve).
CREATE FUNCTION Upgra_exec_one(IDUPGRA integer, APPLSOURCE varchar(31) DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    krok TUPGRA%ROWTYPE;
    stav text;
    zprava text;
    rutina text;
BEGIN
    PERFORM Over_Spravce_Upgrade();
    SELECT * INTO krok FROM TUPGRA WHERE ID_UPGRA = IDUPGRA;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Krok % v seznamu příkazů aktualizace není.', IDUPGRA USING ERRCODE = '22023';
    END IF;
    BEGIN
        IF krok.ENABLED_UPGRA AND btrim(krok.COMMAND_UPGRA) <> '' THEN
            EXECUTE krok.COMMAND_UPGRA;
            PERFORM Dej_Prava_Vetve();
        END IF;
    EXCEPTION WHEN OTHERS THEN
        GET STACKED DIAGNOSTICS stav = RETURNED_SQLSTATE, zprava = MESSAGE_TEXT, rutina = PG_EXCEPTION_CONTEXT;
        UPDATE TUPGRA SET EXEC_TARGET_UPGRA = Kod_Chyby_Upgrade(stav) WHERE ID_UPGRA = IDUPGRA;
        PERFORM _lumra_sys.set_session_variable('excpt_message', zprava),
                _lumra_sys.set_session_variable('excpt_subsystem', 'UPGRA'),
                _lumra_sys.set_session_variable('excpt_code', Kod_Chyby_Upgrade(stav)::text),
                _lumra_sys.set_session_variable('excpt_routine', 'Upgra_exec_one'),
                _lumra_sys.set_session_variable('excpt_value', stav),
                _lumra_sys.set_session_variable('excpt_idobjct', IDUPGRA::text);
        CALL _lumra_sys.log_write(format('Upgra_exec_one %s: %s (%s)', IDUPGRA, zprava, rutina));
        RETURN false;
    END;
    UPDATE TUPGRA SET EXEC_TARGET_UPGRA = 0 WHERE ID_UPGRA = IDUPGRA;
    UPDATE TGLINF SET HODNOTA_GLINF = IDUPGRA::text
    WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'LAST_UPGRA'
      AND coalesce(Str2BigInt(HODNOTA_GLINF), 0) < IDUPGRA;
    CALL _lumra_sys.log_write(format('Upgra_exec_one %s: OK', IDUPGRA));
    RETURN true;
END $$;

-- Logs the exception variables of the last failure (the client shows them
-- in its report of a failed step).
CREATE PROCEDURE Show_Except()
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    CALL _lumra_sys.log_write(format('Show_Except: %s/%s %s: %s (%s)',
        _lumra_sys.session_variable('excpt_subsystem'), _lumra_sys.session_variable('excpt_code'),
        _lumra_sys.session_variable('excpt_routine'), _lumra_sys.session_variable('excpt_message'),
        _lumra_sys.session_variable('excpt_value')));
END $$;

-- Whether the target's list holds every step of the source's (the lists
-- agree, nothing to load). Names are the server's, compared ignoring case.
CREATE FUNCTION Upgra_prepare_compare(ApplSource text, ApplTarget text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    chybi boolean;
BEGIN
    EXECUTE format('SELECT EXISTS (SELECT ID_UPGRA FROM %I.TUPGRA EXCEPT SELECT ID_UPGRA FROM %I.TUPGRA)',
                   lower(ApplSource), lower(ApplTarget))
        INTO chybi;
    RETURN NOT chybi;
END $$;

-- Loads the steps of this (the service) branch that the target lacks into
-- the target's list. A step the target already went through (up to its
-- LAST_UPGRA) is marked done there; a newer one waits. A step the target
-- has not run yet takes the service branch's command and note again.
CREATE FUNCTION Upgra_prepare(ApplTarget text) RETURNS boolean
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    cil text := lower(ApplTarget);
    posledni bigint;
BEGIN
    IF cil = lower(current_schema()) THEN
        RAISE EXCEPTION 'Servisní datovou větev nelze aktualizovat sama ze sebe.' USING ERRCODE = '22023';
    END IF;
    EXECUTE format('SELECT Str2BigInt(HODNOTA_GLINF) FROM %I.TGLINF '
                   'WHERE SEKCE_GLINF = ''LUMRAVIA'' AND PROMENNA_GLINF = ''LAST_UPGRA''', cil)
        INTO posledni;
    EXECUTE format('UPDATE %I.TUPGRA t SET COMMAND_UPGRA = z.COMMAND_UPGRA, POZN_UPGRA = z.POZN_UPGRA, '
                   'ENABLED_UPGRA = z.ENABLED_UPGRA, EXEC_SOURCE_UPGRA = z.EXEC_TARGET_UPGRA '
                   'FROM TUPGRA z WHERE z.ID_UPGRA = t.ID_UPGRA AND t.EXEC_TARGET_UPGRA IS NULL', cil);
    EXECUTE format('INSERT INTO %I.TUPGRA (ID_UPGRA, ENABLED_UPGRA, DT_CRE_UPGRA, OBJ_NAME_UPGRA, OBJ_CATEG_UPGRA, '
                   'OBJ_FOLDER_UPGRA, OBJ_FLAGS_UPGRA, ID_UZIVA_UPGRA, EXEC_SOURCE_UPGRA, EXEC_TARGET_UPGRA, '
                   'COMMAND_UPGRA, POZN_UPGRA) '
                   'SELECT ID_UPGRA, ENABLED_UPGRA, DT_CRE_UPGRA, OBJ_NAME_UPGRA, OBJ_CATEG_UPGRA, OBJ_FOLDER_UPGRA, '
                   'OBJ_FLAGS_UPGRA, ID_UZIVA_UPGRA, EXEC_TARGET_UPGRA, '
                   'CASE WHEN ID_UPGRA <= $1 THEN 0 END, COMMAND_UPGRA, POZN_UPGRA FROM TUPGRA '
                   'WHERE ID_UPGRA NOT IN (SELECT ID_UPGRA FROM %I.TUPGRA)', cil, cil)
        USING coalesce(posledni, 0);
    CALL _lumra_sys.log_write(format('Upgra_prepare %s -> %s: OK', current_schema(), cil));
    RETURN true;
END $$;

-- The rows of one table of the source that the target lacks (by primary
-- key), over the columns both have. Rows the target has stay its own.
CREATE FUNCTION Upgra_Kopiruj_Chybejici(ApplSource text, ApplTarget text, Tabulka text) RETURNS bigint
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    sloupce text;
    klic text;
    n bigint;
BEGIN
    SELECT string_agg(format('%I', a.attname), ', ' ORDER BY a.attnum) INTO sloupce
    FROM pg_catalog.pg_attribute a
    WHERE a.attrelid = format('%I.%I', lower(ApplSource), lower(Tabulka))::regclass AND a.attnum > 0
      AND NOT a.attisdropped AND a.attidentity = '' AND a.attgenerated = ''
      AND EXISTS (SELECT 1 FROM pg_catalog.pg_attribute b
                  WHERE b.attrelid = format('%I.%I', lower(ApplTarget), lower(Tabulka))::regclass
                    AND b.attname = a.attname AND NOT b.attisdropped);
    SELECT string_agg(format('t.%1$I = z.%1$I', a.attname), ' AND ') INTO klic
    FROM pg_catalog.pg_index i
    JOIN pg_catalog.pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY (i.indkey)
    WHERE i.indrelid = format('%I.%I', lower(ApplTarget), lower(Tabulka))::regclass AND i.indisprimary;
    IF sloupce IS NULL OR klic IS NULL THEN
        RETURN 0;
    END IF;
    EXECUTE format('INSERT INTO %1$I.%3$I (%4$s) SELECT %4$s FROM %2$I.%3$I z '
                   'WHERE NOT EXISTS (SELECT 1 FROM %1$I.%3$I t WHERE %5$s)',
                   lower(ApplTarget), lower(ApplSource), lower(Tabulka), sloupce, klic);
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;

-- The master data a new program version needs: the standard texts and
-- application variables the target lacks; what the target has it keeps.
CREATE PROCEDURE Upgra_Master_Data(ApplSource text, ApplTarget text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    t text;
    n bigint;
BEGIN
    IF lower(ApplSource) = lower(ApplTarget) THEN
        RAISE EXCEPTION 'Zdroj a cíl matričních dat jsou táž datová větev.' USING ERRCODE = '22023';
    END IF;
    FOREACH t IN ARRAY ARRAY['TEXCPT', 'TMSGTX', 'TGLINF'] LOOP
        n := Upgra_Kopiruj_Chybejici(ApplSource, ApplTarget, t);
        CALL _lumra_sys.log_write(format('Upgra_Master_Data %s: %s nových záznamů', t, n));
    END LOOP;
END $$;

-- A routine's definition as a step runs it in any branch: its name and
-- search path without this branch's schema.
CREATE FUNCTION Definice_Pro_Krok(Rutina oid) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT regexp_replace(
               regexp_replace(pg_catalog.pg_get_functiondef(Rutina),
                              '^(CREATE OR REPLACE (FUNCTION|PROCEDURE) )' || quote_ident(current_schema()) || '\.',
                              '\1'),
               E'\n SET search_path TO [^\n]*', E'\n SET search_path FROM CURRENT')
$$;

-- Records the branch's routines changed since the last call as new steps
-- (the routine's definition, category 16), for developers of the service
-- branch. The first call only notes every routine's definition.
CREATE PROCEDURE Fix_modif_objects(OUT NewObjCount integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    prvni boolean;
    r record;
    krok integer;
BEGIN
    PERFORM Over_Spravce_Upgrade();
    prvni := NOT EXISTS (SELECT 1 FROM TUPGRO);
    NewObjCount := 0;
    FOR r IN SELECT upper(p.proname::text) AS jmeno, md5(Definice_Pro_Krok(p.oid)) AS otisk, p.oid
             FROM pg_catalog.pg_proc p
             WHERE p.pronamespace = current_schema()::regnamespace
               AND (SELECT count(*) FROM pg_catalog.pg_proc q
                    WHERE q.pronamespace = p.pronamespace AND q.proname = p.proname) = 1
             ORDER BY p.proname LOOP
        IF NOT prvni AND r.otisk IS DISTINCT FROM (SELECT HASH_UPGRO FROM TUPGRO WHERE OBJ_NAME_UPGRO = r.jmeno) THEN
            SELECT coalesce(max(ID_UPGRA), 0) + 1 INTO krok FROM TUPGRA;
            INSERT INTO TUPGRA (ID_UPGRA, OBJ_NAME_UPGRA, OBJ_CATEG_UPGRA, ID_UZIVA_UPGRA, EXEC_TARGET_UPGRA,
                                COMMAND_UPGRA)
            VALUES (krok, r.jmeno, 16, Dej_Id_Uziv(), 0, Definice_Pro_Krok(r.oid));
            UPDATE TGLINF SET HODNOTA_GLINF = krok::text
            WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'LAST_UPGRA';
            NewObjCount := NewObjCount + 1;
        END IF;
        INSERT INTO TUPGRO (OBJ_NAME_UPGRO, HASH_UPGRO) VALUES (r.jmeno, r.otisk)
        ON CONFLICT (OBJ_NAME_UPGRO) DO UPDATE SET HASH_UPGRO = EXCLUDED.HASH_UPGRO;
    END LOOP;
END $$;

-- A clean installation: the master just imported as a new branch gets its
-- top administrator (the login's user, a person), the default group of new
-- users with him in it, the own organisation with its default bank account
-- and its default cost centre, and the preference set new users start from. Run once, by a security
-- administrator of the server. The rights checks of the object routines
-- answer for the logged-in user, so the administrator is either the one
-- who runs it or the server's administrator runs it.
CREATE PROCEDURE Upgra_Cisty_Install(Prijmeni text, Jmeno text, UserName text, Skupina text, Firma text, ICO text,
    DIC text, Domena text, Swift text, CisloUctu text, MenaUctu text, Zeme text, SadaZdrojova text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    login text := lower(btrim(coalesce(UserName, '')));
    adresa text := lower(btrim(coalesce(UserName, ''))) || '@' || btrim(coalesce(Domena, ''));
    spravce bigint := DEJ_CIS_ID();
    skup bigint;
    organizace bigint;
    ucet bigint;
    vazba bigint;
BEGIN
    IF NOT _lumra_sys.is_admin('security_admin') THEN
        PERFORM Odmitni('Novou datovou větev smí založit jen správce zabezpečení (Security_Admin).');
    END IF;
    IF NOT (Je_Superuser() OR login = lower(session_user::text)) THEN
        PERFORM Odmitni(format('Administrátora "%s" může v nové datové větvi založit jen on sám nebo správce serveru.',
                               UserName));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = login AND rolcanlogin) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" na serveru neexistuje.', UserName));
    END IF;
    IF EXISTS (SELECT 1 FROM TVLORG) OR EXISTS (SELECT 1 FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = login) THEN
        PERFORM Odmitni('Datová větev už je nainstalovaná: má vlastní organizaci nebo tohoto uživatele.');
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(ARRAY[Prijmeni, Jmeno, Skupina, Firma, ICO, Domena, Swift, CisloUctu, MenaUctu,
                                          Zeme]) AS u(h) WHERE btrim(coalesce(h, '')) = '') THEN
        PERFORM Odmitni('Všechny údaje kromě DIČ musí být vyplněné.');
    END IF;

    -- The administrator first: the objects below are his.
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT)
        VALUES (spravce, 'OBSUOSUZ', Prijmeni || ' ' || Jmeno, spravce, 'R');
    INSERT INTO TSUBJC (ID_SUBJC, EMAILDFLT_SUBJC) VALUES (spravce, adresa);
    INSERT INTO TOSOBY (ID_OSOBY, JMENO_OSOBY, PRIJMENI_OSOBY, ZKRATKA_OSOBY)
        VALUES (spravce, Jmeno, Prijmeni, upper(left(Jmeno, 1) || left(Prijmeni, 1)));
    INSERT INTO TUZIVA (ID_UZIVA, WBLOGNM_UZIVA, CLIENT_LANG_UZIVA, TOP_ADMIN_UZIVA, ACCOUNT_ADMIN_UZIVA,
                        GRPUSR_ADMIN_UZIVA)
        VALUES (spravce, login, 'CSY', true, true, true);
    INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR)
        VALUES (DEJ_CIS_ID(), spravce, 'E', adresa, 1, true);

    skup := CREATE_OBJCT('OBSUGR', Skupina, spravce);
    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = skup WHERE ID_OBJCT IN (spravce, skup);
    UPDATE TUZIVA SET HOME_GRP_UZIVA = skup WHERE ID_UZIVA = spravce;
    INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR) VALUES (nextval('seq_id_radek'), spravce, skup);
    CALL Create_Vazba(spravce, skup, 140, vazba);
    CALL GLINF_SetString('LUMRAVIA', 'ID_DFLT_GROUP', skup::text);

    organizace := CREATE_OBJCT('OBSUOR', Firma, spravce, skup);
    UPDATE TSUBJC SET DOMENA_SUBJC = Domena, STAT_1_SUBJC = Zeme, WWW_ADRESA_SUBJC = 'www.' || Domena
    WHERE ID_SUBJC = organizace;
    UPDATE TORGAN SET ICO_ORGAN = ICO, VATNO_ORGAN = nullif(btrim(coalesce(DIC, '')), '') WHERE ID_ORGAN = organizace;
    CALL GLINF_SetString('LUMRAVIA', 'ID_USER_ORGAN', organizace::text);

    INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES (Swift, CisloUctu, MenaUctu)
    ON CONFLICT (SWIFT_BANUC, CISLO_BANUC) DO UPDATE SET MENA_BANUC = excluded.MENA_BANUC;
    INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) VALUES (organizace, Swift, CisloUctu);
    ucet := CREATE_OBJCT('OBSLDKBU', 'Běžný účet', spravce, skup);
    UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '221000' WHERE ID_SLDKL = ucet;
    UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = Swift, CISLO_BANUC_SLBUC = CisloUctu, CRADA_BANVY_SLBUC = 'BV'
    WHERE ID_SLBUC = ucet;
    INSERT INTO TVLORG (ID_VLORG, ID_ORGAN_VLORG, ID_DFLT_BANK_ACC_VLORG) VALUES (DEJ_CIS_ID(), organizace, ucet);
    -- The start-up needs a cost centre to propose.
    INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED, IMPLICIT_STRED) VALUES ('HL', 'Hlavní středisko', true)
    ON CONFLICT DO NOTHING;

    CALL GLINF_SetString('LUMRAVIA', 'SADA_PREF_ZDROJ', SadaZdrojova);
END $$;


-- 990_grants.sql
-- The rights of every login (role Everybody) on the branch, given once all
-- tables exist. A table without row-level security would be open to every
-- user's own SQL, so the import refuses it.
--
-- PostgreSQL lets whoever may update, delete or empty a table as a whole
-- lock it in any mode, and one open transaction holding such a lock would
-- stop every login that reads the table. So no login gets those rights on
-- a table of the branch: changing rows is the right to change their
-- columns (the policies say which rows), and rows are deleted through
-- Smaz_Radky (190_security.sql) by the same policies. Reading and inserting
-- allow the shared modes of reading and writing rows only.
--
-- Dej_Prava_Vetve gives the rights again, for a table or column that an
-- upgrade adds as well; safe to run again.
CREATE FUNCTION Dej_Prava_Vetve() RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    bez text;
    t record;
BEGIN
    SELECT string_agg(relname, ', ' ORDER BY relname) INTO bez FROM pg_catalog.pg_class
        WHERE relnamespace = current_schema()::regnamespace AND relkind = 'r' AND NOT relrowsecurity;
    IF bez IS NOT NULL THEN
        RAISE EXCEPTION 'Tabulky bez ochrany řádků (row-level security): %', bez;
    END IF;
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO everybody', current_schema());
    -- Views are read only: locking a view locks its tables with its owner's rights.
    FOR t IN SELECT c.relname FROM pg_catalog.pg_class c
             WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('v', 'm') LOOP
        EXECUTE format('REVOKE ALL ON %I FROM everybody, PUBLIC', t.relname);
        EXECUTE format('GRANT SELECT ON %I TO everybody', t.relname);
    END LOOP;
    FOR t IN SELECT c.oid, c.relname, c.relname IN ('twords', 'tobjes', 'tobjvl', 'tobjea') AS jen_server
             FROM pg_catalog.pg_class c
             WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind = 'r' LOOP
        EXECUTE format('REVOKE UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON %I FROM everybody, PUBLIC', t.relname);
        EXECUTE format('GRANT SELECT ON %I TO everybody', t.relname);
        -- Words and the log are written by the server's routines
        -- and triggers only.
        IF t.jen_server THEN
            EXECUTE format('REVOKE INSERT ON %I FROM everybody', t.relname);
            CONTINUE;
        END IF;
        EXECUTE format('GRANT INSERT ON %I TO everybody', t.relname);
        EXECUTE format('GRANT UPDATE (%s) ON %I TO everybody', (
            SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FROM pg_catalog.pg_attribute a
            WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> '_recnum'), t.relname);
    END LOOP;
END $$;
REVOKE EXECUTE ON FUNCTION Dej_Prava_Vetve() FROM PUBLIC;

SELECT Dej_Prava_Vetve();
GRANT USAGE ON SEQUENCE SEQ_ID_RADEK TO everybody;
GRANT USAGE ON SEQUENCE SEQ_ID_DEFPR TO everybody;
GRANT USAGE ON SEQUENCE SEQ_ID_TPPSC TO everybody;


-- 100_model_objects.sql
-- The system model of the object model's own tables: the classes they
-- belong to, one entity per table and one field per column with its Czech
-- label. Classes have fixed IDs below 100 (the ID sequence starts at 1000).

SELECT Model_Trida(i, k, o, n, t, p) FROM (VALUES
    (1, 'OB', NULL, 'Objekt', 'TOBJCT', 1),
    (2, 'OBSM', 'OB', 'Systémový model', 'TSMKOM', 90),
    (3, 'OBSMTR', 'OBSM', 'Třída objektů', 'TSMTRI', 91),
    (4, 'OBSMEN', 'OBSM', 'Entita', 'TSMENT', 92),
    (5, 'OBSMFL', 'OBSM', 'Pole', 'TSMFLD', 93),
    (6, 'OBSMTF', 'OBSM', 'Typ pole', 'TSMTFL', 94),
    (7, 'OBSMCI', 'OBSM', 'Číselník', 'TSMCIS', 95),
    (8, 'OBSMRU', 'OBSM', 'Role uživatele', NULL, 96),
    (9, 'OBSMPC', 'OBSM', 'Proces', 'TSMPRC', 97),
    (15, 'OBSMSO', 'OBSM', 'Součástka', 'TSMSOU', 98),
    (10, 'OBSU', 'OB', 'Subjekt', 'TSUBJC', 10),
    (11, 'OBSUOR', 'OBSU', 'Organizace', 'TORGAN', 11),
    (12, 'OBSUOS', 'OBSU', 'Osoba', 'TOSOBY', 12),
    (13, 'OBSUOSUZ', 'OBSUOS', 'Uživatel', 'TUZIVA', 13),
    (14, 'OBSUGR', 'OBSU', 'Skupina uživatelů', NULL, 14),
    (20, 'OBSL', 'OB', 'Složka', 'TSLOZK', 20),
    (21, 'OBSLDS', 'OBSL', 'Složka dokumentů', NULL, 21),
    (22, 'OBSLVS', 'OBSL', 'Vyhledávací složka', 'TSLVYH', 22),
    (30, 'OBDO', 'OB', 'Doklad', 'TDOKLA', 30),
    (40, 'OBPD', 'OB', 'Produkt', 'TPRODU', 40)
) AS x(i, k, o, n, t, p);
-- A user object is seen by everybody; a group likewise.
UPDATE TSMTRI SET PRAVA_OTH_SMTRI = 'R' WHERE KOD_TRIDY_SMTRI IN ('OBSUOSUZ', 'OBSUGR');
UPDATE TSMTRI SET CAN_CREATE_SMTRI = false WHERE KOD_TRIDY_SMTRI IN ('OB', 'OBSM');

SELECT Model_Entita(t, n) FROM (VALUES
    ('TUPGRA', 'Kroky upgrade'), ('TUPGRO', 'Otisky rutin pro upgrade'), ('TOBJCT', 'Objekty'), ('TROLES', 'Typy vazeb'), ('TVAZBY', 'Vazby'),
    ('TVADLU', 'Členové distribučních seznamů'), ('TVVADR', 'Poštovní adresy vazeb'), ('TVVELA', 'Výchozí elektronické adresy vazeb'), ('TCLOBY', 'Texty objektů'),
    ('TWORDS', 'Slova objektů'), ('TOBJES', 'Protokol událostí objektů'), ('TOBJVL', 'Protokol změn hodnot'), ('TOBJEA', 'Protokol avíz'),
    ('TOBJDE', 'Smazané objekty'),
    ('TSMTRI', 'Třídy objektů'), ('TPRTRI', 'Práva ke třídám'), ('TTRCIN', 'Činnosti tříd'), ('TSMKOM', 'Komponenty modelu'),
    ('TSMENT', 'Entity'), ('TSMTFL', 'Typy polí'), ('TSMFLD', 'Pole'), ('TSMCIS', 'Číselníky'),
    ('TSMDTT', 'Datové typy'), ('TSMPRC', 'Procesy modelu'), ('TSMSOU', 'Součástky'),
    ('TCISOB', 'Položky číselníků'), ('TUZIVA', 'Uživatelé'), ('TUROGR', 'Členství uživatelů ve skupinách a rolích'),
    ('TPRCIN', 'Práva k činnostem'), ('TSLOZK', 'Složky'), ('TSLVYH', 'Vyhledávací složky'), ('TSLPRO', 'Databoxy'), ('TSUBJC', 'Subjekty'),
    ('TORGAN', 'Organizace'), ('TOSOBY', 'Osoby'), ('TDOKLA', 'Doklady'), ('TPRODU', 'Produkty'),
    ('TDOKOV', 'Řádky dokladů'), ('TPOADR', 'Další poštovní adresy')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUPGRA', 'ID_UPGRA', 'Příkaz'), ('TUPGRA', 'ENABLED_UPGRA', 'Provádět'),
    ('TUPGRA', 'DT_CRE_UPGRA', 'Datum vzniku příkazu'), ('TUPGRA', 'OBJ_NAME_UPGRA', 'Jméno objektu'),
    ('TUPGRA', 'OBJ_CATEG_UPGRA', 'Kategorie'), ('TUPGRA', 'ID_UZIVA_UPGRA', 'Autor'),
    ('TUPGRA', 'EXEC_SOURCE_UPGRA', 'Prov.zdroj'), ('TUPGRA', 'EXEC_TARGET_UPGRA', 'Prov.na cíli'),
    ('TUPGRA', 'COMMAND_UPGRA', 'Příkaz SQL'), ('TUPGRA', 'POZN_UPGRA', 'Poznámka'),
    ('TUPGRA', 'OBJ_FOLDER_UPGRA', 'Složka objektu'), ('TUPGRA', 'OBJ_FLAGS_UPGRA', 'Příznaky objektu'),
    ('TUPGRO', 'OBJ_NAME_UPGRO', 'Jméno rutiny'), ('TUPGRO', 'HASH_UPGRO', 'Otisk definice'),

    ('TOBJCT', 'ID_OBJCT', 'ID objektu'), ('TOBJCT', 'TRIDA_OBJCT', 'Třída'), ('TOBJCT', 'TYP_OBJCT', 'Typ objektu'),
    ('TOBJCT', 'NAZEV_OBJCT', 'Název'), ('TOBJCT', 'NAZEV_EXT_OBJCT', 'Rozšíření názvu'),
    ('TOBJCT', 'CISLO_OBJCT', 'Číslo'), ('TOBJCT', 'CIS_RADA_OBJCT', 'Číselná řada'), ('TOBJCT', 'TEXT_OBJCT', 'Text'),
    ('TOBJCT', 'TEXT_FORM_OBJCT', 'Formát textu'), ('TOBJCT', 'OTEC_OBJCT', 'Nadřízený objekt'),
    ('TOBJCT', 'SABLONA_OBJCT', 'Šablona'), ('TOBJCT', 'DELETED_OBJCT', 'Smazáno'),
    ('TOBJCT', 'MATR_OBJCT', 'Matriční objekt'), ('TOBJCT', 'PORADI_OBJCT', 'Pořadí ve stromu'),
    ('TOBJCT', 'ID_OWNUSR_OBJCT', 'Vlastník'),
    ('TOBJCT', 'ID_OWNGRP_OBJCT', 'Vlastnická skupina'), ('TOBJCT', 'PRAVA_OWN_OBJCT', 'Práva vlastníka'),
    ('TOBJCT', 'PRAVA_GRP_OBJCT', 'Práva skupiny'), ('TOBJCT', 'PRAVA_OTH_OBJCT', 'Práva ostatních'),
    ('TOBJCT', 'ID_AUTOR_OBJCT', 'Autor'), ('TOBJCT', 'ID_ACTOR_OBJCT', 'Aktér'),
    ('TOBJCT', 'ID_REFET_OBJCT', 'Referent etapy'), ('TOBJCT', 'ID_STAGE_OBJCT', 'Etapa'),
    ('TOBJCT', 'ID_NEXTSTAGE_OBJCT', 'Následující etapa'), ('TOBJCT', 'ID_FIRST_OBJCT', 'První objekt procesu'),
    ('TOBJCT', 'ID_VAZBY_STG_OBJCT', 'Vazba etapy'), ('TOBJCT', 'ID_SABLO_OBJCT', 'Předloha'),
    ('TOBJCT', 'LANG_LANGS_OBJCT', 'Jazyk'), ('TOBJCT', 'DAT_CREATE_OBJCT', 'Vytvořeno'),
    ('TOBJCT', 'DAT_MODIF_OBJCT', 'Změněno'), ('TOBJCT', 'DAT_VZNIK_OBJCT', 'Datum vzniku'),
    ('TOBJCT', 'DAT_ZANIK_OBJCT', 'Datum zániku'), ('TOBJCT', 'DATOBL_OBJCT', 'Datum zdanitelného plnění'),
    ('TOBJCT', 'DTL_END_PROC_OBJCT', 'Termín procesu'), ('TOBJCT', 'DTL_END_STG_OBJCT', 'Termín etapy'),
    ('TOBJCT', 'IDI_UCOBD_OBJCT', 'Účetní období'), ('TOBJCT', 'DUCOB_OBJCT', 'Období DPH'),
    ('TOBJCT', 'PRIORITA_ZODPOVED_OBJCT', 'Priorita'),
    ('TOBJCT', 'SIZE_OBJCT', 'Velikost'), ('TOBJCT', 'OPENED_OBJCT', 'Otevřeno'),
    ('TOBJCT', 'IMG_IND_OBJCT', 'Ikona'), ('TOBJCT', 'PRILOHY_EXIST_OBJCT', 'Má přílohy'),
    ('TOBJCT', 'RF_ACCESSIBLE_OBJCT', 'Přístupnost'),

    ('TROLES', 'ID_ROLES', 'ID typu vazby'), ('TROLES', 'KOD_ROLES', 'Kód typu vazby'),
    ('TROLES', 'NAZEV_ROLES', 'Název typu vazby'), ('TROLES', 'NAZEV_A_ROLES', 'Název strany A'),
    ('TROLES', 'NAZEV_B_ROLES', 'Název strany B'), ('TROLES', 'TRIDA_A_ROLES', 'Třída strany A'),
    ('TROLES', 'TRIDA_B_ROLES', 'Třída strany B'), ('TROLES', 'SYSTEM_ROLES', 'Systémový typ'),
    ('TROLES', 'KEEP_ELADR_ROLES', 'Držet elektronickou adresu'), ('TROLES', 'DT_CONTROL_SIDE_ROLES', 'Strana řídící termíny'),
    ('TROLES', 'HELP_ROLES', 'Nápověda k typu vazby'), ('TROLES', 'POPIS_ROLES', 'Popis typu vazby'),

    ('TVAZBY', 'ID_VAZBY', 'ID vazby'), ('TVAZBY', 'ID_ROLES_VAZBY', 'Typ vazby'), ('TVAZBY', 'ID_A_VAZBY', 'Objekt A'),
    ('TVAZBY', 'ID_B_VAZBY', 'Objekt B'), ('TVAZBY', 'TRIDA_A_VAZBY', 'Třída objektu A'),
    ('TVAZBY', 'TRIDA_B_VAZBY', 'Třída objektu B'), ('TVAZBY', 'ID_OBJCT_VAZBY', 'Objekt vazby'),
    ('TVAZBY', 'ID_AUTOR_VAZBY', 'Autor vazby'), ('TVAZBY', 'DT_CREATE_VAZBY', 'Vytvořeno'),
    ('TVAZBY', 'DT_VALID_VAZBY', 'Platnost do'), ('TVAZBY', 'DT_ACTUAL_START_VAZBY', 'Skutečný začátek'),
    ('TVAZBY', 'DT_ACTUAL_END_VAZBY', 'Skutečný konec'), ('TVAZBY', 'DT_LIMIT_END_VAZBY', 'Termín'),
    ('TVAZBY', 'NALEH_VAZBY', 'Naléhavost'), ('TVAZBY', 'ODEZVA_VAZBY', 'Odezva'),
    ('TVAZBY', 'STAT_AKT_VAZBY', 'Stav aktivity'),

    ('TVADLU', 'ID_VADLU', 'ID vazby'), ('TVADLU', 'SMI_ODESILAT_VADLU', 'Smí odesílat'),
    ('TVVADR', 'ID_VAZBY_VVADR', 'ID vazby'), ('TVVADR', 'IDI_POST_VVADR', 'Poštovní adresa'),
    ('TVVELA', 'ID_VAZBY_VVELA', 'ID vazby'), ('TVVELA', 'TYP_VVELA', 'Typ adresy'), ('TVVELA', 'ID_ELADR_VVELA', 'Výchozí adresa'),
    ('TCLOBY', 'ID_OBJCT_CLOBY', 'Objekt'), ('TCLOBY', 'KOD_CLOBY', 'Druh textu'), ('TCLOBY', 'TXT_CLOBY', 'Text'),
    ('TWORDS', 'ID_WORDS', 'Objekt'), ('TWORDS', 'TEXT_WORDS', 'Slovo'), ('TWORDS', 'TRIDA_WORDS', 'Třída objektu'),

    ('TOBJES', 'ID_OBJES', 'ID události'), ('TOBJES', 'ID_OBJCT_OBJES', 'Objekt'), ('TOBJES', 'TYPE_OBJES', 'Druh události'),
    ('TOBJES', 'SUBSYS_OBJES', 'Subsystém'), ('TOBJES', 'EXCODE_OBJES', 'Kód'), ('TOBJES', 'MESSAGE_OBJES', 'Zpráva'),
    ('TOBJES', 'RESP_OBJES', 'Závažnost'), ('TOBJES', 'ROUTINE_OBJES', 'Rutina'), ('TOBJES', 'VALUE_OBJES', 'Hodnota'),
    ('TOBJES', 'CLASSNAME_OBJES', 'Třída komponenty'), ('TOBJES', 'COMPNAME_OBJES', 'Komponenta'),
    ('TOBJES', 'ID_UZIVA_OBJES', 'Uživatel'), ('TOBJES', 'LOGIN_OBJES', 'Přihlašovací jméno'),
    ('TOBJES', 'DAT_OBJES', 'Čas události'), ('TOBJES', 'DT_END_OBJES', 'Konec události'),
    ('TOBJVL', 'ID_OBJVL', 'ID změny'), ('TOBJVL', 'ID_OBJES_OBJVL', 'Událost'), ('TOBJVL', 'ID_OBJCT_OBJVL', 'Objekt'),
    ('TOBJVL', 'FIELD_OBJVL', 'Pole'), ('TOBJVL', 'OLD_OBJVL', 'Původní hodnota'), ('TOBJVL', 'NEW_OBJVL', 'Nová hodnota'),
    ('TOBJEA', 'ID_OBJES_OBJEA', 'Událost'), ('TOBJEA', 'ID_VAZBY_VLASTNI_OBJEA', 'Avízo'),
    ('TOBJEA', 'ID_VAZBY_PROTI_OBJEA', 'Avízo, na které odpovídá'), ('TOBJEA', 'TS_OBJEA', 'Odesláno'),
    ('TOBJDE', 'ID_OBJCT_OBJDE', 'Objekt'), ('TOBJDE', 'NAZEV_OBJDE', 'Název'), ('TOBJDE', 'CISLO_OBJDE', 'Číslo'),
    ('TOBJDE', 'TRIDA_OBJDE', 'Třída objektu'), ('TOBJDE', 'DAT_VZNIK_OBJDE', 'Datum vzniku'),
    ('TOBJDE', 'DAT_DEL_OBJDE', 'Smazáno'), ('TOBJDE', 'ID_DELETER_OBJDE', 'Smazal'),

    ('TSMTRI', 'ID_SMTRI', 'ID třídy'), ('TSMTRI', 'KOD_TRIDY_SMTRI', 'Kód třídy'),
    ('TSMTRI', 'KOD_OTEC_SMTRI', 'Kód nadřízené třídy'), ('TSMTRI', 'NAZEV_MNOZ_SMTRI', 'Název v množném čísle'),
    ('TSMTRI', 'NAZEV_2P_SMTRI', 'Název ve 2. pádě'), ('TSMTRI', 'NAZEV_3P_SMTRI', 'Název ve 3. pádě'),
    ('TSMTRI', 'NAZEV_4P_SMTRI', 'Název ve 4. pádě'), ('TSMTRI', 'NAZEV_6P_SMTRI', 'Název v 6. pádě'),
    ('TSMTRI', 'NAZEV_7P_SMTRI', 'Název v 7. pádě'), ('TSMTRI', 'ROD_SMTRI', 'Rod'),
    ('TSMTRI', 'PORADI_SMTRI', 'Pořadí'), ('TSMTRI', 'TABULKA_SMTRI', 'Tabulka'),
    ('TSMTRI', 'T_OBSAH_SMTRI', 'Tabulka obsahu'), ('TSMTRI', 'KOD_TRIDY_OBSAHU_SMTRI', 'Třída obsahu'),
    ('TSMTRI', 'CAN_CREATE_SMTRI', 'Lze vytvářet'), ('TSMTRI', 'READY_FOR_USE_SMTRI', 'Připraveno k použití'),
    ('TSMTRI', 'CISLO_AUTOGEN_SMTRI', 'Číslo se generuje'), ('TSMTRI', 'POVINNE_CISLO_SMTRI', 'Povinné číslo'),
    ('TSMTRI', 'NUTNA_SABLONA_SMTRI', 'Nutná šablona'), ('TSMTRI', 'NUTNE_DAT_VZNIK_SMTRI', 'Nutné datum vzniku'),
    ('TSMTRI', 'NUTNO_DO_SLOZKY_SMTRI', 'Nutno zařadit do složky'),
    ('TSMTRI', 'OWNGRP_NEED_SMTRI', 'Nutná vlastnická skupina'), ('TSMTRI', 'INIT_PROCS_SMTRI', 'Spouští proces'),
    ('TSMTRI', 'ID_DFLT_SCENA_SMTRI', 'Výchozí scénář'), ('TSMTRI', 'STD_ID_DEFPR_SMTRI', 'Standardní definice exportu'),
    ('TSMTRI', 'FIELD_ACTOR_SMTRI', 'Pole aktéra'), ('TSMTRI', 'COLOR_SMTRI', 'Barva'),
    ('TSMTRI', 'NUM_ICON_DATOBJ_SMTRI', 'Ikona objektu'), ('TSMTRI', 'NUM_ICON_NODE_SMTRI', 'Ikona uzlu'),
    ('TSMTRI', 'NAZEXT_ZNAKU_SMTRI', 'Znaků rozšíření názvu'), ('TSMTRI', 'NAZOBJ_DISP_SMTRI', 'Zobrazení názvu'),
    ('TSMTRI', 'SEZNAM_FIELDU_SMTRI', 'Seznam polí'), ('TSMTRI', 'SQL_LIST_SMTRI', 'SQL seznamu'),
    ('TSMTRI', 'SQL_ONE_SMTRI', 'SQL objektu'), ('TSMTRI', 'W_SEZNAM_FIELDU_SMTRI', 'Webový seznam polí'),
    ('TSMTRI', 'W_SEZNAM_FLD_EXT_SMTRI', 'Rozšířený webový seznam polí'),
    ('TSMTRI', 'W_TITLE_FIELDU_SMTRI', 'Webové titulky polí'),
    ('TSMTRI', 'W_TITLE_FLD_EXT_SMTRI', 'Rozšířené webové titulky polí'),
    ('TSMTRI', 'PRAVA_GRP_SMTRI', 'Práva skupiny nového objektu'),
    ('TSMTRI', 'PRAVA_OTH_SMTRI', 'Práva ostatních k novému objektu'),

    ('TPRTRI', 'ID_PRTRI', 'ID práva'), ('TPRTRI', 'KOD_TRIDY_PRTRI', 'Kód třídy'),
    ('TPRTRI', 'ID_SUBJ_PRTRI', 'Uživatel nebo skupina'), ('TPRTRI', 'DOSTUP_PRTRI', 'Třída přístupná'),
    ('TPRTRI', 'PRAVO_INS_PRTRI', 'Smí vytvářet'),
    ('TSMKOM', 'ID_SMKOM', 'ID komponenty'), ('TSMKOM', 'NAZEV_TECH_SMKOM', 'Technický název'),
    ('TSMKOM', 'JE_TO_POJEM_SMKOM', 'Pojem'), ('TSMKOM', 'JE_TO_HELP_SMKOM', 'Help'),
    ('TSMKOM', 'UROVEN_ZPRAC_SMKOM', 'Úroveň zpracování'), ('TSMKOM', 'SCHVALEN_SMKOM', 'Schváleno'),
    ('TSMENT', 'TYP_SMENT', 'Typ entity'),
    ('TSMENT', 'ID_SMENT', 'ID entity'), ('TSMENT', 'REVIZE_INDEXU_PRIOR_SMENT', 'Přednostně při revizi indexů'),

    ('TSMTFL', 'ID_SMTFL', 'ID typu pole'), ('TSMTFL', 'TYP_SMTFL', 'Datový typ'), ('TSMTFL', 'LABEL_SMTFL', 'Popisek'),
    ('TSMTFL', 'TITULEK_SMTFL', 'Titulek'), ('TSMTFL', 'HINT_SMTFL', 'Nápověda'), ('TSMTFL', 'MASKA_SMTFL', 'Maska'),
    ('TSMTFL', 'SIRKA_SMTFL', 'Šířka'), ('TSMTFL', 'DISP_WIDTH_SMTFL', 'Zobrazovaná šířka'),
    ('TSMTFL', 'ALIGNMENT_SMTFL', 'Zarovnání'), ('TSMTFL', 'ZOBRAZENI_SMTFL', 'Způsob zobrazení'),
    ('TSMTFL', 'DEFAULT_VALUE_SMTFL', 'Výchozí hodnota'), ('TSMTFL', 'CISELNIK_SMTFL', 'Číselník'),

    ('TSMDTT', 'ID_SMDTT', 'ID datového typu'), ('TSMDTT', 'KOD_SMDTT', 'Datový typ'),
    ('TSMPRC', 'ID_SMPRC', 'ID procesu'), ('TSMPRC', 'KRITICKY_SMPRC', 'Kritický (scénář)'),
    ('TSMPRC', 'DRUH_SMPRC', 'Druh procesu'),
    ('TSMSOU', 'ID_SMSOU', 'ID součástky'), ('TSMSOU', 'KAPI_LOG_SMSOU', 'Logická vrstva API'),
    ('TSMSOU', 'KAPI_FYZ_SMSOU', 'Fyzická vrstva API'), ('TSMSOU', 'STAV_IMPLEMENT_SMSOU', 'Stav implementace'),

    ('TSMFLD', 'ID_SMFLD', 'ID pole'), ('TSMFLD', 'ID_SMENT_SMFLD', 'Entita'), ('TSMFLD', 'ID_TYPPOLE_SMFLD', 'Typ pole'),
    ('TSMFLD', 'TYP_SMFLD', 'Datový typ'), ('TSMFLD', 'LABEL_SMFLD', 'Popisek'), ('TSMFLD', 'TITULEK_SMFLD', 'Titulek'),
    ('TSMFLD', 'HINT_SMFLD', 'Nápověda'), ('TSMFLD', 'MASKA_SMFLD', 'Maska'), ('TSMFLD', 'SIRKA_SMFLD', 'Šířka'),
    ('TSMFLD', 'DISP_WIDTH_SMFLD', 'Zobrazovaná šířka'), ('TSMFLD', 'ALIGNMENT_SMFLD', 'Zarovnání'),
    ('TSMFLD', 'ZOBRAZENI_SMFLD', 'Způsob zobrazení'), ('TSMFLD', 'DEFAULT_VALUE_SMFLD', 'Výchozí hodnota'),
    ('TSMFLD', 'CISELNIK_SMFLD', 'Číselník'), ('TSMFLD', 'ID_ROLES_SMFLD', 'Typ vazby'),
    ('TSMFLD', 'MS_ROLES_SMFLD', 'Strana vazby'), ('TSMFLD', 'POVINNY_SMFLD', 'Povinné'),
    ('TSMFLD', 'POVIN_USR_SMFLD', 'Povinné pro uživatele'), ('TSMFLD', 'KOPIROVAT_SMFLD', 'Kopírovat'),
    ('TSMFLD', 'LOGOVAT_SMFLD', 'Protokolovat změny'), ('TSMFLD', 'PREKLADAT_SMFLD', 'Překládat'),
    ('TSMFLD', 'SERVISNI_SMFLD', 'Servisní'), ('TSMFLD', 'TYPOVY_SMFLD', 'Typové'),
    ('TSMFLD', 'VIEW_EXT_USER_SMFLD', 'Vidí externí uživatel'), ('TSMFLD', 'VIRTUAL_SMFLD', 'Virtuální'),
    ('TSMFLD', 'VYHLEDAVACI_SMFLD', 'Vyhledávací'),
    ('TSMFLD', 'IGNORE_CASE_SMFLD', 'Ignorovat velikost písmen'), ('TSMFLD', 'COLLATION_NAME_SMFLD', 'Řazení'),

    ('TSMCIS', 'ID_SMCIS', 'ID číselníku'), ('TSMCIS', 'KOD_SMCIS', 'Kód číselníku'),
    ('TSMCIS', 'MALY_CISHL_SMCIS', 'Malý číselník'), ('TSMCIS', 'DEFAULT_KLIC_SMCIS', 'Výchozí klíč'),
    ('TSMCIS', 'FLD_KLIC_SMCIS', 'Pole klíče'), ('TSMCIS', 'FLD_NAZEV_SMCIS', 'Pole názvu'),
    ('TSMCIS', 'FLD_ORDER_SMCIS', 'Pole pořadí'), ('TSMCIS', 'FLD_TRIDA_SMCIS', 'Pole třídy'),
    ('TSMCIS', 'FLD_UCOBD_SMCIS', 'Pole účetního období'), ('TSMCIS', 'FLD_ZOBRAZ_SMCIS', 'Pole zobrazení'),
    ('TSMCIS', 'DELKA_KLICE_SMCIS', 'Délka klíče'),
    ('TCISOB', 'KOD_SMCIS_CISOB', 'Číselník'), ('TCISOB', 'KLIC_CISOB', 'Klíč'), ('TCISOB', 'NAZEV_CISOB', 'Název'),
    ('TCISOB', 'PORADI_CISOB', 'Pořadí'),

    ('TUZIVA', 'ID_UZIVA', 'ID uživatele'), ('TUZIVA', 'WBLOGNM_UZIVA', 'Přihlašovací jméno'),
    ('TUZIVA', 'HOME_GRP_UZIVA', 'Domovská skupina'), ('TUZIVA', 'INTERNI_UZIVA', 'Interní uživatel'),
    ('TUZIVA', 'CLIENT_LANG_UZIVA', 'Jazyk klienta'), ('TUZIVA', 'TOP_ADMIN_UZIVA', 'Vrcholový administrátor'),
    ('TUZIVA', 'VYVOJAR_UZIVA', 'Vývojář'), ('TUZIVA', 'TOP_MANAGER_UZIVA', 'Vrcholový manažer'),
    ('TUZIVA', 'SABL_ADMIN_UZIVA', 'Administrátor šablon'), ('TUZIVA', 'PRINT_ADMIN_UZIVA', 'Administrátor tisků'),
    ('TUZIVA', 'MAIL_ADMIN_UZIVA', 'Administrátor pošty'),
    ('TUZIVA', 'GRPUSR_ADMIN_UZIVA', 'Administrátor skupin a uživatelů'),
    ('TUZIVA', 'ACCOUNT_ADMIN_UZIVA', 'Administrátor účetnictví'), ('TUZIVA', 'ODVYSTAVOVATEL_UZIVA', 'Odvystavovatel'),
    ('TUZIVA', 'LZE_MENIT_NAZ_DOKOV_UZIVA', 'Smí měnit názvy řádků dokladů'),
    ('TUZIVA', 'MAIL_PRIVATE_UZIVA', 'Soukromá pošta'), ('TUZIVA', 'LIMIT_EMAIL_SEND_UZIVA', 'Limit odeslaných e-mailů'),
    ('TUZIVA', 'LIMIT_POVOL_PLAT_UZIVA', 'Limit povolení plateb'),
    ('TUZIVA', 'ELADR_DFLT_ODES_UZIVA', 'Výchozí adresa odesílatele'),
    ('TUZIVA', 'PODPIS_ZAS_TXT_UZIVA', 'Podpis zásilek'), ('TUZIVA', 'CLASS_PREF_UZIVA', 'Nastavení tříd'),
    ('TUZIVA', 'ELADR_ECHO_SMS_UZIVA', 'E-mail pro SMS-echo'),
    ('TUZIVA', 'LAST_RUN_DT_UZIVA', 'Poslední spuštění'),
    ('TUZIVA', 'TXT_REMAIL_UZIVA', 'Text automatické odpovědi'),
    ('TUZIVA', 'ENABLED_REMAIL_UZIVA', 'Automatická odpověď na e-mail je zapnuta'),
    ('TUROGR', 'ID_UROGR', 'ID členství'), ('TUROGR', 'ID_UZIVA_UROGR', 'Uživatel'),
    ('TUROGR', 'ID_GROUP_UROGR', 'Skupina'), ('TUROGR', 'ID_SMROU_UROGR', 'Role'),
    ('TPRCIN', 'ID_PRCIN', 'ID práva'), ('TPRCIN', 'KOD_CINN_PRCIN', 'Kód činnosti'), ('TPRCIN', 'TRIDA_PRCIN', 'Třída'),
    ('TPRCIN', 'ID_SUBJ_PRCIN', 'Uživatel nebo skupina'),
    ('TTRCIN', 'ID_TRCIN', 'ID činnosti třídy'), ('TTRCIN', 'KOD_TRIDY_TRCIN', 'Třída'),
    ('TTRCIN', 'KOD_CINNOSTI_TRCIN', 'Kód činnosti'), ('TTRCIN', 'NAZEV_TRCIN', 'Název činnosti'),
    ('TTRCIN', 'PROC_VLASTNOST_TRCIN', 'Procesní vlastnost'), ('TTRCIN', 'IMG_INDEX_TRCIN', 'Obrázek'),
    ('TTRCIN', 'HINT_TRCIN', 'Nápověda'), ('TTRCIN', 'ENABLED_TRCIN', 'Povolena'),
    ('TTRCIN', 'PORADI_TRCIN', 'Pořadí'), ('TTRCIN', 'LZE_MENIT_V_SABLO_TRCIN', 'Lze měnit v šabloně'),

    ('TSLOZK', 'ID_SLOZK', 'ID složky'), ('TSLOZK', 'VYHLEDAVACI_SLOZK', 'Vyhledávací složka'),
    ('TSLOZK', 'UCTOVAT_SLOZK', 'Účtovat'), ('TSLOZK', 'ORD_TYP_CONT_SLOZK', 'Řazení obsahu'),
    ('TSLOZK', 'PORADI_SLOUPCU_SLOZK', 'Pořadí sloupců'), ('TSLOZK', 'ORD_TYP_NODE_SLOZK', 'Řazení podsložek'),
    ('TSLOZK', 'ZARAZENI_SLOZK', 'Zařazení'), ('TSLOZK', 'ID_ACTOR_SLOZK', 'Aktér'),
    ('TSLPRO', 'ID_SLPRO', 'ID databoxu'), ('TSLPRO', 'SPECIALIZACE_SLPRO', 'Specializace'),
    ('TSLPRO', 'VASE_CISLO_SLPRO', 'Č.spisu aktéra'), ('TSLPRO', 'VICE_DLUZNIKU_SLPRO', 'Více dlužníků'),
    ('TSLPRO', 'VICE_VERITELU_SLPRO', 'Více věřitelů'),
    ('TSLVYH', 'ID_SLVYH', 'ID vyhledávací složky'), ('TSLVYH', 'ID_TRIDY_OBSAHU_SLVYH', 'Třída obsahu'),
    ('TSLVYH', 'MA_BYT_PRAZDNA_SLVYH', 'Má být prázdná'),
    ('TSLVYH', 'ID_MASTER_SLVYH', 'Nadřízený objekt seznamu'), ('TSLVYH', 'DRUH_MASTER_SLVYH', 'Druh vztahu k nadřízenému'),
    ('TSLVYH', 'ID_TYPVAZ_SLVYH', 'Typ vazby'), ('TSLVYH', 'NALEHAVOST_SLVYH', 'Naléhavost'),
    ('TSLVYH', 'FIRST_SUBSELECT_SLVYH', 'První dotaz'), ('TSLVYH', 'FILTER_FULLTXT_SLVYH', 'Filtr plného textu'),
    ('TSLVYH', 'FILTER_PANEL_SLVYH', 'Filtr panelu'), ('TSLVYH', 'FILTER_UZIV_SLVYH', 'Uživatelský filtr'),
    ('TSLVYH', 'FILTER_VZOREK_TXT_SLVYH', 'Hledaný vzorek'), ('TSLVYH', 'FILTER_VZOREK_TYP_SLVYH', 'Způsob hledání'),
    ('TSLVYH', 'FPOPIS_FULLTXT_SLVYH', 'Popis filtru plného textu'), ('TSLVYH', 'FPOPIS_PANEL_SLVYH', 'Popis filtru panelu'),
    ('TSLVYH', 'FPOPIS_UZIV_SLVYH', 'Popis uživatelského filtru'),

    ('TSUBJC', 'ID_SUBJC', 'ID subjektu'), ('TSUBJC', 'DFLT_ULICE_SUBJC', 'Ulice'), ('TSUBJC', 'DFLT_MISTO_SUBJC', 'Místo'),
    ('TSUBJC', 'EMAILDFLT_SUBJC', 'E-mail'), ('TSUBJC', 'WWW_ADRESA_SUBJC', 'WWW adresa'),
    ('TSUBJC', 'DOMENA_SUBJC', 'Doména'), ('TSUBJC', 'VAR_SYMBOL_SUBJC', 'Variabilní symbol'),
    ('TSUBJC', 'PSC_1_SUBJC', 'PSČ'), ('TSUBJC', 'ULICE_2_SUBJC', 'Ulice 2'), ('TSUBJC', 'MISTO_2_SUBJC', 'Místo 2'),
    ('TSUBJC', 'PSC_2_SUBJC', 'PSČ 2'), ('TSUBJC', 'STAT_2_SUBJC', 'Stát 2'),
    ('TSUBJC', 'ULICE_EXT_1_SUBJC', 'Ulice (rozšíření 1)'), ('TSUBJC', 'ULICE_EXT_2_SUBJC', 'Ulice (rozšíření 2)'),
    ('TSUBJC', 'DFLT_POST_ADR_SUBJC', 'Výchozí poštovní adresa'),
    ('TSUBJC', 'INTERVAL_UPOM_SUBJC', 'Dní do příští upomínky'), ('TSUBJC', 'DAT_PRISTI_UPOM_SUBJC', 'Příští upomínka'),
    ('TSUBJC', 'PLATNOST_MAILU_SUBJC', 'Std. platnost e-mailů (dny)'),
    ('TPOADR', 'ID_SUBJC_POADR', 'Kontakt'), ('TPOADR', 'PORADI_POADR', 'Číslo adresy'),
    ('TPOADR', 'ULICE_POADR', 'Ulice'), ('TPOADR', 'ULICE_EXT_POADR', 'Ulice (rozšíření)'),
    ('TPOADR', 'MISTO_POADR', 'Místo'), ('TPOADR', 'PSC_POADR', 'PSČ'), ('TPOADR', 'STAT_POADR', 'Stát'),
    ('TORGAN', 'ID_ORGAN', 'ID organizace'), ('TORGAN', 'ICO_ORGAN', 'IČO'), ('TORGAN', 'VATNO_ORGAN', 'DIČ'),
    ('TOSOBY', 'ID_OSOBY', 'ID osoby'), ('TOSOBY', 'JMENO_OSOBY', 'Jméno'), ('TOSOBY', 'PRIJMENI_OSOBY', 'Příjmení'),
    ('TOSOBY', 'ZKRATKA_OSOBY', 'Zkratka'), ('TOSOBY', 'RODNE_CISLO_OSOBY', 'Rodné číslo'),
    ('TOSOBY', 'PRACOVISTE_OSOBY', 'Pracoviště'), ('TOSOBY', 'PRAC_ZARAZ_OSOBY', 'Pracovní zařazení'),
    ('TOSOBY', 'POHL_OSOBY', 'Pohlaví'),

    ('TDOKLA', 'ID_DOKLA', 'ID dokladu'), ('TDOKLA', 'DPH_AGENDA_DOKLA', 'Agenda DPH'),
    ('TDOKLA', 'IDI_DPHDR_DFLT_DOKLA', 'Výchozí druh DPH'), ('TDOKLA', 'IDI_DPHOB_DOKLA', 'Období DPH'),
    ('TDOKLA', 'ID_OBJED_DOKLA', 'Objednávka'), ('TDOKLA', 'STRANA_PAROV_DOKLA', 'Strana párování'),
    ('TDOKLA', 'PAN_VYSTAVEN_DOKLA', 'Vystaven'), ('TDOKLA', 'PAN_VYTISTEN_DOKLA', 'Vytištěn'),
    ('TDOKLA', 'PAN_ZAUCTOVAN_DOKLA', 'Zaúčtován'),
    ('TPRODU', 'ID_PRODU', 'ID produktu'), ('TPRODU', 'KOD_PRODU', 'Kód produktu'), ('TPRODU', 'MER_JED_PRODU', 'Měrná jednotka'),
    ('TPRODU', 'CENA_PRODEJ_PRODU', 'Prodejní cena'), ('TPRODU', 'DEC_CENA_PRODU', 'Desetinná místa ceny'),
    ('TPRODU', 'DEC_MNOZ_PRODU', 'Desetinná místa množství'), ('TPRODU', 'ENABLED_PRODU', 'Povolen'),
    ('TPRODU', 'SPEC_PROD_PRODU', 'Zvláštní druh produktu'), ('TPRODU', 'ZPUS_ZDAN_PRODU', 'Způsob zdanění'),
    ('TPRODU', 'ID_PRIM_DODAVATEL_PRODU', 'Hlavní dodavatel'), ('TPRODU', 'ID_EXCL_ODBERATEL_PRODU', 'Výhradní odběratel'),
    ('TPRODU', 'MNOZ_SKLADEM_PRODU', 'Množství skladem'), ('TPRODU', 'MNOZ_ZAPUJC_PRODU', 'Množství zapůjčené'),
    ('TPRODU', 'PROBL_DODAV_PRODU', 'Problémy dodávky'),

    ('TDOKOV', 'ID_DOKOV', 'ID řádku'), ('TDOKOV', 'ID_DOKLA_DOKOV', 'Doklad'), ('TDOKOV', 'ID_PRODU_DOKOV', 'Produkt'),
    ('TDOKOV', 'ID_DOLIS_DOKOV', 'Dodací list'), ('TDOKOV', 'ID_OBJED_DOKOV', 'Objednávka'),
    ('TDOKOV', 'ID_ZAKAZ_DOKOV', 'Zakázka'), ('TDOKOV', 'NAZEV_DOKOV', 'Název'), ('TDOKOV', 'MER_JED_DOKOV', 'Měrná jednotka'),
    ('TDOKOV', 'MER_JED_ZAKL_DOKOV', 'Základní měrná jednotka'), ('TDOKOV', 'MER_JED_ALTER_DOKOV', 'Alternativní měrná jednotka'),
    ('TDOKOV', 'MNOZ_DL_DOKOV', 'Množství'), ('TDOKOV', 'MNOZ_DL_ALT_DOKOV', 'Množství v alternativní jednotce'),
    ('TDOKOV', 'MNOZ_BLOKOV_DOKOV', 'Blokované množství'), ('TDOKOV', 'MNOZ_DOOBJEDNAT_DOKOV', 'Množství k doobjednání'),
    ('TDOKOV', 'PROD_CENA_DOKOV', 'Prodejní cena'), ('TDOKOV', 'CENA_OBJED_DOKOV', 'Cena objednávky'),
    ('TDOKOV', 'CENA_OBJ_CELK_DOKOV', 'Celková cena objednávky'), ('TDOKOV', 'CENA_KALKNAK_CELK_DOKOV', 'Celkové kalkulované náklady'),
    ('TDOKOV', 'KALK_NAKLAD_DOKOV', 'Kalkulované náklady'), ('TDOKOV', 'CASTKA_DOCEN_DOKOV', 'Částka docenění'),
    ('TDOKOV', 'CASTKA_FAKT_DOKOV', 'Fakturovaná částka'), ('TDOKOV', 'CASTKA_SKLAD_DOKOV', 'Skladová částka'),
    ('TDOKOV', 'PRIJMY_BUDOU_DOKOV', 'Příjmy příštích období'), ('TDOKOV', 'DEJ_PV_BUDOU_DOKOV', 'Výdaje příštích období'),
    ('TDOKOV', 'DAT_POTVR_DOD_DOKOV', 'Potvrzené datum dodání'), ('TDOKOV', 'STAV_OBJED_DOKOV', 'Stav objednávky'),
    ('TDOKOV', 'UCEL_DODAVKY_DOKOV', 'Účel dodávky'), ('TDOKOV', 'DOPORUCENI_DOKOV', 'Doporučení'),
    ('TDOKOV', 'NUTNY_PRODUKT_DOKOV', 'Nutný produkt'), ('TDOKOV', 'OK_DODAV_DOKOV', 'Dodávka v pořádku'),
    ('TDOKOV', 'VYPORADAN_DOKOV', 'Vypořádán'), ('TDOKOV', 'VYPOR_UPL_DOKOV', 'Vypořádán úplně')
) AS x(t, c, l);

-- The tables that nearly every window reads: the index revision of the
-- most important tables goes through these alone.
UPDATE TSMENT SET REVIZE_INDEXU_PRIOR_SMENT = true
WHERE ID_SMENT IN (SELECT Dej_Id_Entity(t) FROM unnest(ARRAY['TOBJCT', 'TVAZBY', 'TROLES', 'TSMKOM', 'TSMTRI', 'TUZIVA']) t);

-- An object's owner group shows as the group's name, not its number.
UPDATE TSMFLD f SET ZOBRAZENI_SMFLD = '1' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TOBJCT') AND k.NAZEV_TECH_SMKOM = 'ID_OWNGRP_OBJCT';


-- 150_regions.sql
-- Countries with the regions and districts of the home country, and the
-- code lists of the contacts: legal forms and customer classification.

INSERT INTO TSTATY (ZEME_STATY, NAZEV_STATY) VALUES
    ('CZ', 'Česká republika'), ('SK', 'Slovensko'), ('DE', 'Německo'), ('AT', 'Rakousko'), ('PL', 'Polsko');

INSERT INTO TKRAJE (ZEME_KRAJE, KRAJ_KRAJE, NAZEV_KRAJE) VALUES
    ('CZ', 'PHA', 'Hlavní město Praha'), ('CZ', 'STC', 'Středočeský kraj'), ('CZ', 'JHC', 'Jihočeský kraj'),
    ('CZ', 'PLK', 'Plzeňský kraj'), ('CZ', 'KVK', 'Karlovarský kraj'), ('CZ', 'ULK', 'Ústecký kraj'),
    ('CZ', 'LBK', 'Liberecký kraj'), ('CZ', 'HKK', 'Královéhradecký kraj'), ('CZ', 'PAK', 'Pardubický kraj'),
    ('CZ', 'VYS', 'Kraj Vysočina'), ('CZ', 'JHM', 'Jihomoravský kraj'), ('CZ', 'OLK', 'Olomoucký kraj'),
    ('CZ', 'ZLK', 'Zlínský kraj'), ('CZ', 'MSK', 'Moravskoslezský kraj'),
    ('SK', 'BA', 'Bratislavský kraj'), ('SK', 'KE', 'Košický kraj');

INSERT INTO TOKRSY (ZEME_OKRSY, KRAJ_OKRSY, OKRES_OKRSY, NAZEV_OKRSY) VALUES
    ('CZ', 'PHA', 'CZ01', 'Praha'),
    ('CZ', 'STC', 'BN', 'Benešov'), ('CZ', 'STC', 'KL', 'Kladno'), ('CZ', 'STC', 'KO', 'Kolín'),
    ('CZ', 'STC', 'MB', 'Mladá Boleslav'),
    ('CZ', 'JHM', 'BM', 'Brno-město'), ('CZ', 'JHM', 'BO', 'Brno-venkov'), ('CZ', 'JHM', 'ZN', 'Znojmo'),
    ('CZ', 'MSK', 'OV', 'Ostrava-město'), ('CZ', 'MSK', 'OP', 'Opava'), ('CZ', 'MSK', 'FM', 'Frýdek-Místek'),
    ('SK', 'BA', 'BA1', 'Bratislava I');

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('PRAV_FORMA', 'Právní forma', 'SRO'),
    ('KLASIF_ZAKAZ', 'Klasifikace zákazníka', 'B')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('PRAV_FORMA', 'SRO', 'Společnost s ručením omezeným', 1),
    ('PRAV_FORMA', 'AS', 'Akciová společnost', 2),
    ('PRAV_FORMA', 'OSV', 'Fyzická osoba podnikající', 3),
    ('PRAV_FORMA', 'VOS', 'Veřejná obchodní společnost', 4),
    ('PRAV_FORMA', 'DRU', 'Družstvo', 5),
    ('PRAV_FORMA', 'SPO', 'Spolek', 6),
    ('KLASIF_ZAKAZ', 'A', 'Klíčový zákazník', 1),
    ('KLASIF_ZAKAZ', 'B', 'Běžný zákazník', 2),
    ('KLASIF_ZAKAZ', 'C', 'Příležitostný zákazník', 3);

SELECT Model_Entita(t, n) FROM (VALUES
    ('TZAMES', 'Zaměstnanci'), ('TSTATY', 'Státy'), ('TKRAJE', 'Kraje'), ('TOKRSY', 'Okresy')) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSUBJC', 'IMAGE_SUBJC', 'Obrázek'), ('TSUBJC', 'STAT_1_SUBJC', 'Stát'), ('TSUBJC', 'KRAJ_1_SUBJC', 'Kraj'),
    ('TSUBJC', 'OKRES_1_SUBJC', 'Okres'), ('TSUBJC', 'KLASIF_ZAKAZ_SUBJC', 'Klasifikace zákazníka'),
    ('TSUBJC', 'ID_OBCHODNIK_SUBJC', 'Obchodník'),
    ('TORGAN', 'PRAVNI_FORMA_ORGAN', 'Právní forma'), ('TORGAN', 'BANKA_ORGAN', 'Banka'),
    ('TORGAN', 'ZDRAV_POJ_ORGAN', 'Zdravotní pojišťovna'), ('TORGAN', 'POC_ZAMEST_ORGAN', 'Počet zaměstnanců'),
    ('TUZIVA', 'ID_VZOR_UZIVA', 'Šablona práv'),
    ('TZAMES', 'ID_ZAMES', 'Zaměstnanec'), ('TZAMES', 'OSOBNI_CISLO_ZAMES', 'Osobní číslo'),
    ('TSTATY', 'ZEME_STATY', 'Stát'), ('TSTATY', 'NAZEV_STATY', 'Název státu'),
    ('TKRAJE', 'ZEME_KRAJE', 'Stát'), ('TKRAJE', 'KRAJ_KRAJE', 'Kraj'), ('TKRAJE', 'NAZEV_KRAJE', 'Název kraje'),
    ('TOKRSY', 'ZEME_OKRSY', 'Stát'), ('TOKRSY', 'KRAJ_OKRSY', 'Kraj'), ('TOKRSY', 'OKRES_OKRSY', 'Okres'),
    ('TOKRSY', 'NAZEV_OKRSY', 'Název okresu')) AS x(t, c, l);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('PRAVNI_FORMA_ORGAN', 'PRAV_FORMA'), ('KLASIF_ZAKAZ_SUBJC', 'KLASIF_ZAKAZ')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);


-- 200_classes.sql
-- The class tree: "OB" the root, the groups below it (subjects,
-- communications, documents and contracts, accounting documents, activities,
-- assets, products, folders, the system model) and their subclasses.
-- Classes have fixed IDs (below the first ID the branch hands out); a class
-- that an earlier file declared keeps its ID. TABULKA_SMTRI is the table the
-- class adds to its parent's chain. ROD_SMTRI: grammatical gender,
-- 0 masculine, 1 feminine, 2 neuter.

DO $$
DECLARE
    t record;
    id bigint;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        ('OB', NULL, 'Objekt', 'Objekty', '0', 'TOBJCT', 1),
        ('OBSU', 'OB', 'Subjekt', 'Subjekty', '0', 'TSUBJC', 10),
        ('OBSUOR', 'OBSU', 'Organizace', 'Organizace', '1', 'TORGAN', 11),
        ('OBSUOJ', 'OBSU', 'Organizační jednotka', 'Organizační jednotky', '1', NULL, 12),
        ('OBSUOS', 'OBSU', 'Osoba', 'Osoby', '1', 'TOSOBY', 13),
        ('OBSUOSUZ', 'OBSUOS', 'Uživatel', 'Uživatelé', '0', 'TUZIVA', 14),
        ('OBSUGR', 'OBSU', 'Skupina uživatelů', 'Skupiny uživatelů', '1', NULL, 15),
        ('OBSUDL', 'OBSU', 'Distribuční seznam', 'Distribuční seznamy', '0', NULL, 16),
        ('OBKO', 'OB', 'Komunikace', 'Komunikace', '1', NULL, 20),
        ('OBKOEM', 'OBKO', 'E-mail', 'E-maily', '0', NULL, 21),
        ('OBKOBP', 'OBKO', 'Zpráva datové schránky', 'Zprávy datových schránek', '1', NULL, 22),
        ('OBKOHV', 'OBKO', 'Telefonát', 'Telefonáty', '0', NULL, 23),
        ('OBKODP', 'OBKO', 'Dopis', 'Dopisy', '0', NULL, 24),
        ('OBKOAN', 'OBKO', 'Dotazník', 'Dotazníky', '0', NULL, 25),
        ('OBDM', 'OB', 'Dokument', 'Dokumenty', '0', NULL, 30),
        ('OBDMSM', 'OBDM', 'Smlouva', 'Smlouvy', '1', NULL, 31),
        ('OBDMSMBZ', 'OBDMSM', 'Objednávka od zákazníka', 'Objednávky od zákazníků', '1', NULL, 32),
        ('OBDMSMBD', 'OBDMSM', 'Objednávka dodavateli', 'Objednávky dodavatelům', '1', NULL, 33),
        ('OBDMSMBV', 'OBDMSM', 'Výrobní zakázka', 'Výrobní zakázky', '1', NULL, 34),
        ('OBDMSMCN', 'OBDMSM', 'Cenová nabídka', 'Cenové nabídky', '1', NULL, 35),
        ('OBDMSMOD', 'OBDMSM', 'Odvolávka', 'Odvolávky', '1', NULL, 36),
        ('OBDMSMPL', 'OBDMSM', 'Platební příkaz', 'Platební příkazy', '0', NULL, 37),
        ('OBDO', 'OB', 'Doklad', 'Doklady', '0', 'TDOKLA', 40),
        ('OBDODD', 'OBDO', 'Faktura', 'Faktury', '1', NULL, 41),
        ('OBDODDPR', 'OBDODD', 'Faktura vydaná', 'Faktury vydané', '1', NULL, 42),
        ('OBDODDNA', 'OBDODD', 'Faktura přijatá', 'Faktury přijaté', '1', NULL, 43),
        ('OBDOZL', 'OBDO', 'Zálohový list', 'Zálohové listy', '0', NULL, 44),
        ('OBDOZLVY', 'OBDOZL', 'Zálohový list vydaný', 'Zálohové listy vydané', '0', NULL, 45),
        ('OBDOZLPR', 'OBDOZL', 'Zálohový list přijatý', 'Zálohové listy přijaté', '0', NULL, 46),
        ('OBDOPE', 'OBDO', 'Peněžní doklad', 'Peněžní doklady', '0', NULL, 47),
        ('OBDOPEPO', 'OBDOPE', 'Pokladní doklad', 'Pokladní doklady', '0', NULL, 48),
        ('OBDOPEBV', 'OBDOPE', 'Bankovní výpis', 'Bankovní výpisy', '0', NULL, 49),
        ('OBDOSK', 'OBDO', 'Skladový doklad', 'Skladové doklady', '0', NULL, 50),
        ('OBDOSKVY', 'OBDOSK', 'Výdejka', 'Výdejky', '1', NULL, 51),
        ('OBDOSKPR', 'OBDOSK', 'Příjemka', 'Příjemky', '1', NULL, 52),
        ('OBDODL', 'OBDO', 'Dodací list', 'Dodací listy', '0', NULL, 53),
        ('OBDODLVY', 'OBDODL', 'Dodací list vydaný', 'Dodací listy vydané', '0', NULL, 54),
        ('OBDODLPR', 'OBDODL', 'Dodací list přijatý', 'Dodací listy přijaté', '0', NULL, 55),
        ('OBDOIN', 'OBDO', 'Interní doklad', 'Interní doklady', '0', NULL, 56),
        ('OBPC', 'OB', 'Činnost', 'Činnosti', '1', NULL, 60),
        ('OBPCZA', 'OBPC', 'Zakázka', 'Zakázky', '1', NULL, 61),
        ('OBPCUP', 'OBPC', 'Úprava produktu', 'Úpravy produktu', '1', NULL, 62),
        ('OBPCTS', 'OBPC', 'Úkol', 'Úkoly', '0', NULL, 63),
        ('OBPR', 'OB', 'Prostředek', 'Prostředky', '0', NULL, 70),
        ('OBPRMJ', 'OBPR', 'Dlouhodobý majetek', 'Dlouhodobý majetek', '0', NULL, 71),
        ('OBPD', 'OB', 'Produkt', 'Produkty', '0', 'TPRODU', 80),
        ('OBPDSK', 'OBPD', 'Skladový produkt', 'Skladové produkty', '0', NULL, 81),
        ('OBPDNS', 'OBPD', 'Služba', 'Služby', '1', NULL, 82),
        ('OBSL', 'OB', 'Složka', 'Složky', '1', 'TSLOZK', 90),
        ('OBSLDS', 'OBSL', 'Složka dokumentů', 'Složky dokumentů', '1', NULL, 91),
        ('OBSLPS', 'OBSL', 'Účetní složka', 'Účetní složky', '1', 'TSLPRO', 92),
        ('OBSLDK', 'OBSL', 'Kniha dokladů', 'Knihy dokladů', '1', NULL, 93),
        ('OBSLDKSK', 'OBSLDK', 'Sklad', 'Sklady', '0', NULL, 94),
        ('OBSLDKPO', 'OBSLDK', 'Pokladna', 'Pokladny', '1', NULL, 95),
        ('OBSLDKBU', 'OBSLDK', 'Bankovní účet', 'Bankovní účty', '0', NULL, 96),
        ('OBSLPR', 'OBSL', 'Projekt', 'Projekty', '0', NULL, 97),
        ('OBSLVS', 'OBSL', 'Vyhledávací složka', 'Vyhledávací složky', '1', 'TSLVYH', 98),
        ('OBSLSS', 'OBSL', 'Kategorie kontaktů', 'Kategorie kontaktů', '1', NULL, 99),
        ('OBSM', 'OB', 'Komponenta modelu', 'Systémový model', '1', 'TSMKOM', 100),
        ('OBSMTR', 'OBSM', 'Třída', 'Třídy', '1', 'TSMTRI', 101),
        ('OBSMEN', 'OBSM', 'Entita', 'Entity', '1', 'TSMENT', 102),
        ('OBSMFL', 'OBSM', 'Pole', 'Pole', '2', 'TSMFLD', 103),
        ('OBSMTF', 'OBSM', 'Typ pole', 'Typy polí', '0', 'TSMTFL', 104),
        ('OBSMCI', 'OBSM', 'Číselník', 'Číselníky', '0', 'TSMCIS', 105),
        ('OBSMRU', 'OBSM', 'Role uživatele', 'Role uživatelů', '1', NULL, 106),
        ('OBSMMO', 'OBSM', 'Modul', 'Moduly', '0', NULL, 107)) AS x(kod, otec, nazev, mnozne, rod, tabulka, poradi) LOOP
        id := Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = t.kod), 100 + t.poradi),
                          t.kod, t.otec, t.nazev, t.tabulka, t.poradi);
        UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = t.mnozne, ROD_SMTRI = t.rod,
            CAN_CREATE_SMTRI = t.kod NOT IN ('OB', 'OBSU', 'OBKO', 'OBDM', 'OBDO', 'OBPC', 'OBPR', 'OBSM')
        WHERE ID_SMTRI = id;
    END LOOP;
END $$;


-- 210_relation_types.sql
-- Relation types (roles). Side A and side B name the classes allowed on
-- each side; system types are kept by the system and not offered to users.
-- The texts of the system name some of them by constant: TypVaz_ClenSkupiny
-- 140, TypVaz_OrgZamesOsobu 141, TypVaz_Ukol 172, TypVaz_ClenDistList 181,
-- TypVaz_Calendar 182, TypVaz_PrijemUnkMail 190. A mail is held in a mailbox
-- by 4 or 5, a deleted object waits in its user's recycle bin by 177, a
-- task is given to its solver by 172, an activity enters a calendar by 182
-- and the stage of an object's process is in the hands of its responsible
-- user by 136. They are made by their own windows and routines, never
-- offered as a link, and their classes are narrow so that no pair of
-- contacts is offered them.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (4, 'SCHR', 'Zásilka ve schránce', 'Zásilka', 'Schránka', 'OBKOEM', 'OBSU', true, false, NULL),
    (5, 'SCHK', 'Kopie zásilky ve schránce', 'Zásilka', 'Schránka', 'OBKOEM', 'OBSU', true, false, NULL),
    (101, 'SLDS', 'Dokument ve složce', 'Dokument', 'Složka', 'OB', 'OBSLDS', false, false, NULL),
    (102, 'SLPS', 'Objekt v účetní složce', 'Objekt', 'Účetní složka', 'OB', 'OBSLPS', false, false, NULL),
    (104, 'SLSS', 'Kontakt v kategorii', 'Kontakt', 'Kategorie', 'OBSU', 'OBSLSS', false, false, NULL),
    (131, 'TERM', 'Termín', 'Objekt', 'Termín', 'OB', 'OBPCTS', false, false, 'B'),
    (136, 'ODP', 'Referent etapy procesu', 'Referent', 'Objekt', 'OBSUOSUZ', 'OB', true, false, NULL),
    (140, 'CLSK', 'Člen skupiny', 'Uživatel', 'Skupina', 'OBSUOSUZ', 'OBSUGR', true, false, NULL),
    (141, 'ZAMS', 'Zaměstnanec organizace', 'Osoba', 'Organizace', 'OBSUOS', 'OBSUOR', false, true, NULL),
    (171, 'AVI', 'Avízo', 'Objekt', 'Adresát', 'OB', 'OBSUOSUZ', true, false, NULL),
    (172, 'UKUZ', 'Úkol řešitele', 'Řešitel', 'Úkol', 'OBSUOSUZ', 'OB', true, false, NULL),
    (174, 'PRIL', 'Příloha zprávy', 'Objekt', 'Zpráva', 'OB', 'OBKOEM', true, false, NULL),
    (177, 'KOS', 'Objekt v koši', 'Objekt', 'Koš', 'OB', 'OBSUOSUZ', true, false, NULL),
    (180, 'RESI', 'Vyřizuje', 'Osoba', 'Komunikace', 'OBSUOS', 'OBKO', false, false, NULL),
    (181, 'DLU', 'Člen distribučního seznamu', 'Distribuční seznam', 'Člen', 'OBSUDL', 'OBSU', true, true, NULL),
    (182, 'KAL', 'Položka kalendáře', 'Kalendář', 'Položka kalendáře', 'OBSU', 'OBPC', true, false, NULL),
    (190, 'UNKM', 'Příjemce nezařazené pošty', 'Organizace', 'Uživatel', 'OBSUOR', 'OBSUOSUZ', true, false, NULL),
    (195, 'SLSL', 'Složka propojená do složky', 'Složka', 'Propojená složka', 'OBSL', 'OB', true, false, NULL),
    (197, 'HOV', 'Telefonát s kontaktem', 'Telefonát', 'Kontakt', 'OBKOHV', 'OBSU', false, false, NULL),
    (213, 'KONT', 'Kontaktní osoba', 'Osoba', 'Organizace', 'OBSUOS', 'OBSUOR', true, true, NULL),
    (216, 'RODI', 'Člen rodiny', 'Osoba', 'Člen rodiny', 'OBSUOS', 'OBSUOS', true, false, NULL),
    (222, 'SKAL', 'Sdílení kalendáře', 'Vlastník kalendáře', 'Nahlížející uživatel', 'OBSUOSUZ', 'OBSUOSUZ', true, false, NULL),
    (226, 'ROZC', 'Objekt v rozcestníku', 'Objekt', 'Rozcestník uživatele', 'OB', 'OBSUOSUZ', true, false, NULL),
    (227, 'PREH', 'Složka v přehledech', 'Složka', 'Přehledy uživatele', 'OBSL', 'OBSUOSUZ', true, false, NULL),
    (246, 'UCSL', 'Doklad v účetní složce', 'Doklad', 'Účetní složka', 'OBDO', 'OBSLPS', true, false, NULL);

-- The relations that carry kind-specific details in the link window:
-- business terms of a contact (contact persons, or the price conditions
-- towards a sale price list), price prescriptions, turnovers in
-- sub-periods and the address supplement of a letter's sender or
-- addressee. Their own windows make them; they are not offered as links.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (165, 'OBCH', 'Obchodní podmínky', 'Kontakt', 'Podmínky', 'OBSU', 'OBDM', true, false, NULL),
    (179, 'PPSC', 'Cenový předpis', 'Kontakt', 'Ceník', 'OBSU', 'OBDM', true, false, NULL),
    (186, 'OBRA', 'Obraty v dílčích obdobích', 'Kontakt', 'Obraty', 'OBSU', 'OBDM', true, false, NULL),
    (200, 'DOPA', 'Doplněk adresy', 'Dopis', 'Odesílatel / adresát', 'OBKOBP', 'OBSU', true, false, NULL);

-- The methodology document of a module, a data class or a code list (side
-- A the thing, side B the document); the help menu makes it.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (206, 'MTDK', 'Výchozí metodika', 'Popisovaný objekt', 'Metodika', 'OB', 'OBDMPL', false, false, NULL);


-- 220_code_lists.sql
-- Small code lists: their definitions (TSMCIS, objects of class OBSMCI) and
-- entries (TCISOB). The large code lists are tables of their own.

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('TYP_ELADR', 'Typ elektronické adresy', 'E'),
    ('NALEH_VAZBY', 'Naléhavost', '2'),
    ('METODA_PPTSC', 'Metoda výpočtu slevy', 'PCT'),
    ('TMST_FORMAT', 'Formát data a času', 'K'),
    ('SAZBA_DPH', 'Sazba DPH', 'Z'),
    ('DPH_ZPUSZDAN', 'Způsob zdanění', 'Z'),
    ('MENA', 'Měna', 'CZK'),
    ('STAT', 'Stát', 'CZ'),
    ('JAZYK', 'Jazyk', 'CSY'),
    ('TYP_AVIZA', 'Typ avíza', 'INF'),
    ('PRIORITA5', 'Priorita', '3')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('TYP_AVIZA', 'INF', 'Pro informaci', 1),
    ('TYP_AVIZA', 'SPO', 'Ke spolupráci', 2),
    ('TYP_AVIZA', 'SHF', 'Ke schválení', 3),
    ('TYP_AVIZA', 'NPV', 'Nastavení procesní vlastnosti', 4),
    ('TYP_AVIZA', 'UKO', 'Úkol', 5),
    ('TYP_AVIZA', 'ODE', 'Odeslaná zásilka', 6),
    ('TYP_AVIZA', 'ODP', 'Odpověď', 7),
    ('TYP_AVIZA', 'UCA', 'Účast', 8),
    ('PRIORITA5', '1', 'Nejnižší', 1),
    ('PRIORITA5', '2', 'Nízká', 2),
    ('PRIORITA5', '3', 'Normální', 3),
    ('PRIORITA5', '4', 'Vysoká', 4),
    ('PRIORITA5', '5', 'Nejvyšší', 5),
    ('TYP_ELADR', 'E', 'E-mail', 1),
    ('TYP_ELADR', 'D', 'Datová schránka', 2),
    ('TYP_ELADR', 'T', 'Telefon', 3),
    ('TYP_ELADR', 'M', 'Mobilní telefon', 4),
    ('TYP_ELADR', 'F', 'Fax', 5),
    ('TYP_ELADR', 'W', 'Webová stránka', 6),
    ('NALEH_VAZBY', '1', 'Vysoká', 1),
    ('NALEH_VAZBY', '2', 'Běžná', 2),
    ('NALEH_VAZBY', '3', 'Nízká', 3),
    ('METODA_PPTSC', 'PCT', 'Procento z ceny', 1),
    ('METODA_PPTSC', 'CAS', 'Pevná částka', 2),
    ('METODA_PPTSC', 'SPM', 'Sleva z množství - procento', 3),
    ('METODA_PPTSC', 'SPF', 'Sleva z množství - procento za fakturu', 4),
    ('METODA_PPTSC', 'SAM', 'Sleva z množství - částka', 5),
    ('METODA_PPTSC', 'SAF', 'Sleva z množství - částka za fakturu', 6),
    ('TMST_FORMAT', 'K', 'dd.mm.yy hh:nn (krátký)', 1),
    ('TMST_FORMAT', 'D', 'dd.mm.yyyy hh:nn:ss (dlouhý)', 2),
    ('TMST_FORMAT', 'S', 'd.m. hh:nn (bez roku)', 3),
    ('SAZBA_DPH', 'Z', 'Základní sazba', 1),
    ('SAZBA_DPH', 'S', 'Snížená sazba', 2),
    ('SAZBA_DPH', 'N', 'Nulová sazba', 3),
    ('DPH_ZPUSZDAN', 'Z', 'Základní sazba', 1),
    ('DPH_ZPUSZDAN', 'S', 'Snížená sazba', 2),
    ('DPH_ZPUSZDAN', 'O', 'Osvobozeno', 3),
    ('DPH_ZPUSZDAN', 'R', 'Přenesená daňová povinnost', 4),
    ('DPH_ZPUSZDAN', 'N', 'Nezdaněno', 5),
    ('DPH_ZPUSZDAN', 'X', 'Mimo DPH', 6),
    ('MENA', 'CZK', 'Česká koruna', 1),
    ('MENA', 'EUR', 'Euro', 2),
    ('MENA', 'USD', 'Americký dolar', 3),
    ('STAT', 'CZ', 'Česká republika', 1),
    ('STAT', 'SK', 'Slovensko', 2),
    ('STAT', 'DE', 'Německo', 3),
    ('STAT', 'AT', 'Rakousko', 4),
    ('STAT', 'PL', 'Polsko', 5),
    ('JAZYK', 'CSY', 'Čeština', 1),
    ('JAZYK', 'ENU', 'Angličtina', 2),
    ('JAZYK', 'DEU', 'Němčina', 3);

-- A product's way of taxation shows as its name, not its letter.
UPDATE TSMFLD f SET CISELNIK_SMFLD = 'DPH_ZPUSZDAN' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TPRODU') AND k.NAZEV_TECH_SMKOM = 'ZPUS_ZDAN_PRODU';

-- The content order of a folder and the specialisation of a databox folder.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('ORD_TYP_CONT', 'Způsob třídění obsahu složky', 'D'),
    ('SPEC_SLPRO', 'Specializace databoxu', 'S')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('ORD_TYP_CONT', 'D', 'Standardní pořadí', 1),
    ('ORD_TYP_CONT', 'U', 'Vlastní pořadí', 2),
    ('SPEC_SLPRO', 'S', 'Spis', 1),
    ('SPEC_SLPRO', 'P', 'Pohledávka ve vymáhání', 2);

-- The types of the system model's entities.
WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Typ entity', 'ENTITA_TYP') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'ENTITA_TYP', true, 'DT'
FROM komponenta;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('ENTITA_TYP', 'DT', 'Datová tabulka', 1),
    ('ENTITA_TYP', 'CI', 'Číselník', 2),
    ('ENTITA_TYP', 'VZ', 'Vazební tabulka', 3),
    ('ENTITA_TYP', 'SY', 'Systémová tabulka', 4),
    ('ENTITA_TYP', 'PT', 'Polotřídní tabulka', 5);

-- What a new data branch is set up with: the preference set new users start
-- from (ST99 is the makers' own) and the documents the VAT report counts.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('PREST', 'Sada preferencí', 'ST01'),
    ('DOKL_VYK_DPH', 'Doklady výkazu DPH', 'Z')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('PREST', 'ST01', 'Standardní sada', 1),
    ('PREST', 'ST02', 'Sada pro účetní', 2),
    ('PREST', 'ST99', 'Sada dodavatele', 99),
    ('DOKL_VYK_DPH', 'V', 'Vystavené doklady', 1),
    ('DOKL_VYK_DPH', 'Z', 'Zaúčtované doklady', 2);


-- 225_model_components.sql
-- The data types of the model's fields, the code lists of its processes
-- and components, and the model's own first processes and components.

INSERT INTO TSMDTT (ID_SMDTT, KOD_SMDTT) VALUES
    (1, 'Boolean'), (2, 'Char'), (3, 'Short'), (4, 'Integer'), (5, 'Money'), (6, 'Real'), (7, 'String'),
    (8, 'CsString'), (9, 'CsiString'), (10, 'Binary'), (11, 'Date'), (12, 'Time'), (13, 'TimeStamp'),
    (14, 'Pointer'), (15, 'BiPointer'), (16, 'Autorizace'), (17, 'Datumovka'), (18, 'Historie'), (19, 'Raster'),
    (20, 'Text'), (21, 'OLE'), (22, 'Signature'), (45, 'TinyInt'), (46, 'BigInt');

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('DRUHSMPROC', 'Druh procesu', 'XX'),
    ('KAPI_LOG', 'Logická vrstva API', 'X'),
    ('KAPI_FYZ', 'Fyzická vrstva API', 'XXX'),
    ('STAV_IMPLEME', 'Stav implementace', 'NA')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DRUHSMPROC', 'XX', 'Neurčen', 1),
    ('DRUHSMPROC', 'OB', 'Obchodní proces', 2),
    ('DRUHSMPROC', 'SY', 'Systémový proces', 3),
    ('DRUHSMPROC', 'DA', 'Dávkové zpracování', 4),
    ('KAPI_LOG', 'X', 'Neurčena', 1),
    ('KAPI_LOG', 'D', 'Datová', 2),
    ('KAPI_LOG', 'B', 'Aplikační logika', 3),
    ('KAPI_LOG', 'P', 'Prezentační', 4),
    ('KAPI_FYZ', 'XXX', 'Neurčena', 1),
    ('KAPI_FYZ', 'SRV', 'Databázový server', 2),
    ('KAPI_FYZ', 'KLI', 'Klient', 3),
    ('KAPI_FYZ', 'PRG', 'Samostatný program', 4),
    ('STAV_IMPLEME', 'NA', 'Nezahájena', 1),
    ('STAV_IMPLEME', 'RO', 'Rozpracována', 2),
    ('STAV_IMPLEME', 'HO', 'Hotova', 3),
    ('STAV_IMPLEME', 'OV', 'Ověřena', 4);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('TSMPRC', 'DRUH_SMPRC', 'DRUHSMPROC'), ('TSMSOU', 'KAPI_LOG_SMSOU', 'KAPI_LOG'),
             ('TSMSOU', 'KAPI_FYZ_SMSOU', 'KAPI_FYZ'), ('TSMSOU', 'STAV_IMPLEMENT_SMSOU', 'STAV_IMPLEME'))
    AS x(tabulka, pole, ciselnik)
WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity(x.tabulka)
  AND f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

WITH procesy (tech, nazev, kriticky, druh) AS (VALUES
    ('PRC_UZAVERKA', 'Měsíční uzávěrka', true, 'OB'),
    ('PRC_UPGRADE', 'Upgrade datové větve', true, 'SY'),
    ('PRC_ZALOHA', 'Noční záloha', false, 'DA')),
komponenty AS (SELECT procesy.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMPC', nazev, tech) AS id FROM procesy)
INSERT INTO TSMPRC (ID_SMPRC, KRITICKY_SMPRC, DRUH_SMPRC) SELECT id, kriticky, druh FROM komponenty;

WITH soucastky (tech, nazev, kapiLog, kapiFyz, stav) AS (VALUES
    ('SOU_SLOVNIK', 'Datový slovník', 'D', 'KLI', 'HO'),
    ('SOU_FILTRY', 'Filtry seznamů', 'P', 'KLI', 'RO'),
    ('SOU_PRAVA', 'Práva k objektům', 'D', 'SRV', 'OV'),
    ('SOU_EXPORT', 'Export dat', 'B', 'PRG', 'NA')),
komponenty AS (SELECT soucastky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMSO', nazev, tech) AS id FROM soucastky)
INSERT INTO TSMSOU (ID_SMSOU, KAPI_LOG_SMSOU, KAPI_FYZ_SMSOU, STAV_IMPLEMENT_SMSOU)
SELECT id, kapiLog, kapiFyz, stav FROM komponenty;


-- 230_glinf_preferences.sql
-- Application variables of a new data branch and the definitions of the
-- users' general preferences (module IFC).

INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES
    ('LUMRAVIA', 'LAST_UPGRA', '17235'),
    ('LUMRAVIA', 'SYSTEM_LANG', 'CSY'),
    ('LUMRAVIA', 'OWN_COUNTRY', 'CZ'),
    ('LUMRAVIA', 'OWN_CURRENCY', 'CZK'),
    ('LUMRAVIA', 'PLATCE_DPH', 'TRUE'),
    ('LUMRAVIA', 'PRAVA_NAOSTRO', 'TRUE'),
    -- One letter per switch; position 9: S mails go to the bin, H deleted for good.
    ('LUMRAVIA', 'GLOBAL_PARAMS', 'NNNNNNNNSNNNNNNN'),
    ('LUMRAVIA', 'STRED_DELKA_ID', '3'),
    ('LUMRAVIA', 'USEK_DELKA_ID', '3'),
    ('LUMRAVIA', 'POCET_MIST_MNOZ', '3'),
    ('LUMRAVIA', 'POCET_MIST_CENA', '2'),
    ('LUMRAVIA', 'POCET_MIST_ALTER', 'FALSE'),
    ('LUMRAVIA', 'NEW_STRUCT_SELECT', 'TRUE'),
    ('LUMRAVIA', 'FULLTXT_REFR_ONLINE', 'V'),
    ('LUMRAVIA', 'ZP_URC_DAT_VYSTAV', 'U'),
    ('LUMRAVIA', 'LOG_LEVEL', '2'),
    ('LUMRAVIA', 'MAX_FRAMES', '50'),
    ('LUMRAVIA', 'INBOX_MAX_REC_COUNT', '500'),
    ('LUMRAVIA', 'VALID_CHARS_TEL_NUM', '0123456789 ()+-/'),
    -- Colours as the settings store them: blue, green, red in one number.
    ('LUMRAVIA', 'COLOR_EDT', '16777215'),
    ('LUMRAVIA', 'COLOR_DIS', '14671839'),
    -- A soft yellow: the focus shows without a glaring fill.
    ('LUMRAVIA', 'COLOR_EDT_FOCUS', '13434879'),
    ('LUMRAVIA', 'COLOR_DIS_FOCUS', '16776176'),
    ('LUMRAVIA', 'COLOR_FOLDER_PANEL', '14671839'),
    ('LUMRAVIA', 'COLOR_FOLDER_TEXT', '0'),
    ('LUMRAVIA', 'BLOKACE_KLIENTU', 'FALSE'),
    ('OBKOEM', 'LIMIT_EMAIL_RCV_KB', '10240'),
    ('OBKOEM', 'PERIODA_OVER_DZ', '60'),
    ('OBKOEM', 'AVIZO_POVOLENO', 'TRUE'),
    ('OBDO', 'UCT_SLOZK_REZIM', 'X'),
    ('OBPD', 'RESET_CEN_NOVY_DOKL', 'V'),
    ('OBPD', 'ZPUSOB_BLOKACI', 'N'),
    -- The product label export of the workstations: an ini text in BLOB_GLINF.
    ('OBPD', 'LBL_EXP_DFLT_TYP', NULL),
    -- The states of order items that count towards a reorder (code list
    -- RSPOBJ_DOKOV), of supplier and of customer orders.
    ('OBPD', 'DFLT_RSP_OBJ_DODAV', 'NP'),
    ('OBPD', 'DFLT_RSP_OBJ_ZAKAZ', 'NP'),
    ('OBMZ', 'NRM_MZ_OBD_OTEVRENE', '0');

-- Data types of preferences: 1 yes/no, 2 text, 3 whole number.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'TREE', 'INS_CTR_PROTIOBJ', 'Vkládat protiobjekt do stromu', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'UNIV', 'EDIT_VYB_POLE_DELAY', 'Zpoždění výběrových polí (ms)', 3, '500', NULL, NULL, '0', '5000'),
    ('IFC', 'UNIV', 'ENAB_ENTER_LIKE_TAB', 'Enter přechází na další pole', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'VIRE', 'USER_BG_LBL_ZVYRAZNIT', 'Zvýraznit pozadí popisků', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'AVPR', 'EVENT_CTR_ABORT_NOTIF', 'Upozornit na přerušení centra událostí', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'AVPR', 'ZOBR_V_SOUVISI', 'Zobrazovat avíza v souvislostech', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'UNIV', 'POUZ_DOC_ACTIVEX', 'Dokumenty otevírat ve vloženém editoru', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'PODSVITIT_RADEK', 'Podsvítit aktuální řádek tabulky', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'OZNAC_LUMRA_BASK', 'Označit objekty v košíku', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'ORDER_OBPD_KOD', 'Řadit produkty podle kódu', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'STYL_GRIDU', 'Vzhled tabulek (STD standardní, FLT plochý, ULF velmi plochý)', 2, 'FLT', NULL, NULL, NULL, NULL),
    ('IFC', 'UNIV', 'POVOLIT_ZVUKY', 'Povolit zvuky událostí', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'UNIV', 'DOTAZ_NA_ZAVRENI_LUMRA', 'Ptát se před ukončením programu', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'PROB', 'SPENDLIK_SHORTCUT', 'Připínáček v prohlížečích', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'PROB', 'VH_LOOK', 'Vlastní vzhled prohlížečů', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'PROB', 'ZOBRAZIT_STROM_TRID', 'Strom druhů na kartě Souvisí', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'VIRE', 'TMST_FORMAT_CRE_AVI', 'Formát data a času', 2, 'K', NULL, NULL, NULL, NULL);
UPDATE TPREDE SET KODCIS_PREDE = 'TMST_FORMAT' WHERE KOD_VLAST_PREDE = 'TMST_FORMAT_CRE_AVI';


-- 235_model_chart_of_accounts.sql
-- The chart of accounts (db/lumravia/235) in the model.

SELECT Model_Entita(t, n) FROM (VALUES ('TUROZS', 'Syntetické účty'), ('TUROZA', 'Analytické účty')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUROZS', 'UCET_UROZS', 'Syntetický účet'), ('TUROZS', 'IDI_UCOBD_UROZS', 'Účetní období'),
    ('TUROZS', 'NAZEV_UROZS', 'Název účtu'), ('TUROZS', 'TYP_RV_UROZS', 'Rozvahový nebo výsledkový'),
    ('TUROZA', 'UCET_UROZA', 'Účet'), ('TUROZA', 'IDI_UCOBD_UROZA', 'Účetní období'),
    ('TUROZA', 'UCET_UROZS_UROZA', 'Syntetický účet'), ('TUROZA', 'NAZEV_UROZA', 'Název účtu')
) AS x(t, c, l);


-- 240_messages.sql
-- The standard texts of the system's exceptions, in Czech. KDE: errors of
-- the system itself; QV8: errors of the database server, by the kernel's
-- error number. Placeholders (%NazevObj, %CisloObj, %Value, %s...) are
-- filled in by the clients. Severity: 0 none, 1 low, 2 medium, 3 high,
-- 4 critical.

WITH texty (subsys, excode, resp, txt) AS (VALUES
    ('KDE', '1', 3, 'Není přiřazeno spojení s databází.'),
    ('KDE', '2', 2, 'Objekt %NazevObj (%CisloObj) nelze uložit.'),
    ('KDE', '3', 2, 'K objektu %NazevObj nemáte potřebné právo.'),
    ('KDE', '4', 2, 'Objekt %NazevObj je právě editován jiným uživatelem.'),
    ('KDE', '5', 2, 'Číselná řada %s neexistuje.'),
    ('KDE', '6', 0, 'Číselná řada %s je určena pro jinou třídu objektů.'),
    ('KDE', '7', 2, 'Objekt %s nebyl nalezen.'),
    ('KDE', '8', 2, 'Přihlášený uživatel %Value není uživatelem Lumravie.'),
    ('KDE', '9', 2, 'Tuto činnost smí provést jen vrcholový administrátor.'),
    ('KDE', '10', 1, 'Neplatná hodnota parametru.'),
    ('KDE', '11', 2, 'Uživatele %Value nelze připojit k datové větvi.'),
    ('KDE', '12', 2, 'Datová větev je dočasně uzavřena pro údržbu.'),
    ('QV8', '129', 2, 'Hodnota je mimo povolený rozsah.'),
    ('QV8', '130', 2, 'Hodnotu nelze převést na požadovaný typ.'),
    ('QV8', '135', 1, 'Do tohoto výběru nelze vkládat záznamy.'),
    ('QV8', '136', 1, 'Záznam je uzamčen jiným uživatelem.'),
    ('QV8', '149', 2, 'Na tuto operaci nemáte právo.'),
    ('QV8', '156', 4, 'Spojení s SQL serverem bylo ztraceno.'),
    ('QV8', '160', 2, 'Povinná hodnota %Value nebyla zadána.'),
    ('QV8', '172', 2, 'Záznam se stejným klíčem (%Value) již existuje.'),
    ('QV8', '174', 2, 'Hodnota %Value porušuje integritní omezení.'),
    ('QV8', '175', 2, 'Na záznam %Value se odkazují jiné záznamy, nelze jej smazat.'),
    ('QV8', '209', 2, 'Chyba při zpracování na serveru.'),
    ('QV8', '172/IDX_KOD_UCOBD_CRADY', 2, 'Číselná řada s tímto kódem v daném období již existuje.'),
    ('QV8', '172/IDX_SEKCE_PROMENNA_GLINF', 2, 'Tato proměnná aplikace již existuje.'),
    ('MSI', '1', 2, 'Interní chyba programu.'),
    ('VAL', 'R', 0, 'Změna hodnoty objektu %NazevObj.')),
zaznamy AS (
    INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) SELECT subsys, excode, resp::smallint FROM texty)
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX)
    SELECT subsys, excode, 'CSY', txt FROM texty;


-- 250_periods_vat.sql
-- Accounting periods 2026 and 2027 (calendar years) with their months as
-- part periods, monthly VAT periods with the Czech rates (basic 21 %,
-- reduced 12 %, as in force since 2024) and the kinds of taxable supply.
-- Periods are numbered by year (2026) and by year and month (202601).

INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD)
SELECT rok, rok::text, 'Účetní období ' || rok, make_date(rok, 1, 1), make_date(rok, 12, 31)
FROM generate_series(2026, 2027) AS rok;

WITH mesice (rok, mesic, nazev) AS (
    SELECT rok, mesic, (ARRAY['Leden', 'Únor', 'Březen', 'Duben', 'Květen', 'Červen', 'Červenec', 'Srpen', 'Září',
                              'Říjen', 'Listopad', 'Prosinec'])[mesic] || ' ' || rok
    FROM generate_series(2026, 2027) AS rok CROSS JOIN generate_series(1, 12) AS mesic),
dilci AS (
    INSERT INTO TDUCOB (IDI_DUCOB, IDI_UCOBD_DUCOB, NAZEV_DUCOB, DT_START_DUCOB, DT_END_DUCOB)
    SELECT rok * 100 + mesic, rok, nazev, make_date(rok, mesic, 1),
           (make_date(rok, mesic, 1) + interval '1 month - 1 day')::date
    FROM mesice)
INSERT INTO TDPHOB (IDI_DPHOB, NAZEV_DPHOB, DT_START_DPHOB, DT_END_DPHOB, ZAKL_SAZ_DPH_DPHOB, SNIZ_SAZ_DPH_DPHOB)
SELECT rok * 100 + mesic, 'DPH ' || lower(nazev), make_date(rok, mesic, 1),
       (make_date(rok, mesic, 1) + interval '1 month - 1 day')::date, 21, 12
FROM mesice;

-- Letters: TYP_PLNENI U issued, P received; OBLAST_SIDLA T home country,
-- E other EU state, M outside the EU; JE_PLATCE A/N; ZPUS_ZDAN Z basic
-- rate, S reduced rate, O exempt (0 %), R reverse charge; NAROK_ODP P full
-- deduction, B none; X any. Lines are those of the Czech VAT return.
INSERT INTO TDPHDR (IDI_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, JE_PLATCE_DPHDR, ZPUS_ZDAN_DPHDR,
    NAROK_ODP_DPHDR, STRANA_DPH_UCTU_DPHDR, UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR, NAZEV_DPHDR) VALUES
    (1, 'U', 'T', 'X', 'Z', 'X', 'D', NULL, '343021', '1', 'Uskutečněné plnění v tuzemsku - základní sazba 21 %'),
    (2, 'U', 'T', 'X', 'S', 'X', 'D', NULL, '343012', '2', 'Uskutečněné plnění v tuzemsku - snížená sazba 12 %'),
    (3, 'U', 'T', 'X', 'O', 'X', NULL, NULL, NULL, '50', 'Osvobozené plnění v tuzemsku bez nároku na odpočet (0 %)'),
    (4, 'U', 'E', 'A', 'O', 'X', NULL, NULL, NULL, '20', 'Dodání zboží do jiného členského státu (0 %)'),
    (5, 'U', 'M', 'X', 'O', 'X', NULL, NULL, NULL, '22', 'Vývoz zboží mimo EU (0 %)'),
    (6, 'U', 'T', 'A', 'R', 'X', NULL, NULL, NULL, '25', 'Přenesení daňové povinnosti - dodavatel'),
    (7, 'P', 'T', 'A', 'Z', 'P', 'M', '343121', NULL, '40', 'Přijaté plnění v tuzemsku - základní sazba 21 %, plný nárok'),
    (8, 'P', 'T', 'A', 'S', 'P', 'M', '343112', NULL, '41', 'Přijaté plnění v tuzemsku - snížená sazba 12 %, plný nárok'),
    (9, 'P', 'T', 'A', 'Z', 'B', NULL, NULL, NULL, NULL, 'Přijaté plnění v tuzemsku - základní sazba 21 %, bez nároku'),
    (10, 'P', 'E', 'A', 'Z', 'P', 'M', '343121', '343021', '3', 'Pořízení zboží z jiného členského státu - základní sazba 21 %'),
    (11, 'P', 'E', 'A', 'S', 'P', 'M', '343112', '343012', '4', 'Pořízení zboží z jiného členského státu - snížená sazba 12 %'),
    (12, 'P', 'T', 'A', 'R', 'P', 'M', '343121', '343021', '10', 'Přenesení daňové povinnosti - příjemce, základní sazba 21 %'),
    (13, 'P', 'M', 'X', 'Z', 'P', 'M', '343121', NULL, '7', 'Dovoz zboží - základní sazba 21 %');


-- 260_number_series.sql
-- Number series of both periods: invoices, cash and bank documents,
-- delivery notes, orders and contracts.
INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY)
SELECT r.kod, o.IDI_UCOBD, r.trida, r.nazev
FROM TUCOBD o CROSS JOIN (VALUES
    ('FV', 'OBDODDPR', 'Faktury vydané'),
    ('FP', 'OBDODDNA', 'Faktury přijaté'),
    ('PPD', 'OBDOPEPO', 'Pokladní doklady'),
    ('BV', 'OBDOPEBV', 'Bankovní výpisy'),
    ('ID', 'OBDOIN', 'Interní doklady'),
    ('DLV', 'OBDODLVY', 'Dodací listy vydané'),
    ('DLP', 'OBDODLPR', 'Dodací listy přijaté'),
    ('OBZ', 'OBDMSMBZ', 'Objednávky od zákazníků'),
    ('OBD', 'OBDMSMBD', 'Objednávky dodavatelům'),
    ('SML', 'OBDMSMPL', 'Smlouvy')) AS r(kod, trida, nazev)
WHERE o.IDI_UCOBD IN (2026, 2027);


-- 270_special_objects.sql
-- Objects every branch needs: the organisation and the person that stand
-- for "nobody in particular" (retail customers, unknown senders), readable
-- by every user, and the application variables that name them.
DO $$
DECLARE
    organizace bigint := CREATE_OBJCT('OBSUOR', 'Neznámá organizace');
    osoba bigint := CREATE_OBJCT('OBSUOS', 'Neznámá osoba');
BEGIN
    UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (organizace, osoba);
    CALL GLINF_SetString('LUMRAVIA', 'ID_NONAME_ORGAN', organizace::text);
    CALL GLINF_SetString('LUMRAVIA', 'ID_NONAME_OSOBA', osoba::text);
END $$;


-- 280_model_contact_queries.sql
-- The system model of the tables of db/lumravia/280.

SELECT Model_Entita('TUCSOU', 'Účetní souvztažnosti');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TUCSOU', 'ID_UCSOU', 'Souvztažnost'),
    ('TUCSOU', 'NAZEV_UCSOU', 'Název'),
    ('TUCSOU', 'UC_MD_UCSOU', 'Účet MD'),
    ('TUCSOU', 'UC_DAL_UCSOU', 'Účet Dal')) AS x(tabulka, sloupec, nazev);


-- 290_model_session.sql
-- The system model of the tables of db/lumravia/200 to 270: entities and
-- fields with their Czech labels.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TGLINF', 'Proměnné aplikace'),
    ('TPREDE', 'Definice preferencí'),
    ('TPREUS', 'Preference uživatelů'),
    ('TEXCPT', 'Číselník textů a hlášení'),
    ('TMSGTX', 'Texty hlášení v jazycích'),
    ('TUCOBD', 'Účetní období'),
    ('TDUCOB', 'Dílčí účetní období'),
    ('TDPHOB', 'Období DPH'),
    ('TDPHDR', 'Druhy DPH'),
    ('TCRADY', 'Číselné řady'),
    ('TSABLO', 'Šablony'),
    ('TSABPR', 'Práva uživatelů k šablonám'),
    ('TSTAGE', 'Etapy procesů'),
    ('TSTGCL', 'Etapy tříd'),
    ('TSCENA', 'Scénáře procesů'),
    ('TSERVO', 'Procesy objektů'),
    ('TELADR', 'Elektronické adresy')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TGLINF', 'SEKCE_GLINF', 'Sekce'),
    ('TGLINF', 'PROMENNA_GLINF', 'Proměnná'),
    ('TGLINF', 'HODNOTA_GLINF', 'Hodnota'),
    ('TGLINF', 'BLOB_GLINF', 'Dlouhá hodnota'),
    ('TPREDE', 'KOD_MOD_PREDE', 'Modul'),
    ('TPREDE', 'KOD_SKUP_PREDE', 'Skupina'),
    ('TPREDE', 'KOD_VLAST_PREDE', 'Vlastnost'),
    ('TPREDE', 'NAZEV_PREDE', 'Název'),
    ('TPREDE', 'DATTYP_PREDE', 'Datový typ'),
    ('TPREDE', 'DFLT_HODNOTA_PREDE', 'Výchozí hodnota'),
    ('TPREDE', 'LOCK_PREDE', 'Zamčeno'),
    ('TPREDE', 'HIDE_PREDE', 'Skryto'),
    ('TPREDE', 'STD1_PREDE', 'Standardní hodnota 1'),
    ('TPREDE', 'STD2_PREDE', 'Standardní hodnota 2'),
    ('TPREDE', 'STD3_PREDE', 'Standardní hodnota 3'),
    ('TPREDE', 'STD4_PREDE', 'Standardní hodnota 4'),
    ('TPREDE', 'STD5_PREDE', 'Standardní hodnota 5'),
    ('TPREDE', 'STD6_PREDE', 'Standardní hodnota 6'),
    ('TPREDE', 'STD99_PREDE', 'Jiná standardní hodnota'),
    ('TPREDE', 'KODCIS_PREDE', 'Číselník'),
    ('TPREDE', 'MINHODN_PREDE', 'Nejmenší hodnota'),
    ('TPREDE', 'MAXHODN_PREDE', 'Největší hodnota'),
    ('TPREUS', 'ID_UZIVA_PREUS', 'Uživatel'),
    ('TPREUS', 'KOD_MOD_PREUS', 'Modul'),
    ('TPREUS', 'KOD_SKUP_PREUS', 'Skupina'),
    ('TPREUS', 'KOD_VLAST_PREUS', 'Vlastnost'),
    ('TPREUS', 'HODNOTA_PREUS', 'Hodnota'),
    ('TEXCPT', 'SUBSYS_EXCPT', 'Skupina'),
    ('TEXCPT', 'EXCODE_EXCPT', 'Kód'),
    ('TEXCPT', 'RESP_EXCPT', 'Vážnost'),
    ('TEXCPT', 'ID_HLPDOC_EXCPT', 'ID helpu'),
    ('TMSGTX', 'SUBSYS_EXCPT_MSGTX', 'Skupina'),
    ('TMSGTX', 'EXCODE_EXCPT_MSGTX', 'Kód'),
    ('TMSGTX', 'LANG_LANGS_MSGTX', 'Jazyk'),
    ('TMSGTX', 'TEXT_MSGTX', 'Text'),
    ('TUCOBD', 'IDI_UCOBD', 'Číslo období'),
    ('TUCOBD', 'KOD_UCOBD', 'Kód období'),
    ('TUCOBD', 'NAZEV_UCOBD', 'Název'),
    ('TUCOBD', 'DT_START_UCOBD', 'Začátek'),
    ('TUCOBD', 'DT_END_UCOBD', 'Konec'),
    ('TUCOBD', 'UZAVRENO_UCOBD', 'Uzavřeno'),
    ('TUCOBD', 'UMASK_CISLO_UCOBD', 'Maska čísla objektu'),
    ('TUCOBD', 'LN_NUM_CRADY_UCOBD', 'Délka pořadí v čísle'),
    ('TUCOBD', 'LN_KOD_CRADY_UCOBD', 'Délka kódu řady'),
    ('TUCOBD', 'STRED_ZUCT_UCOBD', 'Středisko zúčtování'),
    ('TUCOBD', 'UCET_ZDAN_ZALVYD_UCOBD', 'Účet daňových záloh vydaných'),
    ('TUCOBD', 'UCET_ZDAN_ZALPRI_UCOBD', 'Účet daňových záloh přijatých'),
    ('TDUCOB', 'IDI_DUCOB', 'Číslo dílčího období'),
    ('TDUCOB', 'IDI_UCOBD_DUCOB', 'Účetní období'),
    ('TDUCOB', 'NAZEV_DUCOB', 'Název'),
    ('TDUCOB', 'DT_START_DUCOB', 'Začátek'),
    ('TDUCOB', 'DT_END_DUCOB', 'Konec'),
    ('TDUCOB', 'UZAVRENO_DUCOB', 'Uzavřeno'),
    ('TDPHOB', 'IDI_DPHOB', 'Číslo období DPH'),
    ('TDPHOB', 'NAZEV_DPHOB', 'Název'),
    ('TDPHOB', 'DT_START_DPHOB', 'Začátek'),
    ('TDPHOB', 'DT_END_DPHOB', 'Konec'),
    ('TDPHOB', 'UZAVRENO_DPHOB', 'Uzavřeno'),
    ('TDPHOB', 'ZAKL_SAZ_DPH_DPHOB', 'Základní sazba DPH (%)'),
    ('TDPHOB', 'SNIZ_SAZ_DPH_DPHOB', 'Snížená sazba DPH (%)'),
    ('TDPHDR', 'IDI_DPHDR', 'Číslo druhu DPH'),
    ('TDPHDR', 'IDI_DPHOB_OD_DPHDR', 'Platí od období'),
    ('TDPHDR', 'IDI_DPHOB_DO_DPHDR', 'Platí do období'),
    ('TDPHDR', 'STAT_DPHDR', 'Stát'),
    ('TDPHDR', 'TYP_PLNENI_DPHDR', 'Typ plnění'),
    ('TDPHDR', 'OBLAST_SIDLA_DPHDR', 'Oblast sídla'),
    ('TDPHDR', 'JE_PLATCE_DPHDR', 'Plátce DPH'),
    ('TDPHDR', 'ZPUS_ZDAN_DPHDR', 'Způsob zdanění'),
    ('TDPHDR', 'NAROK_ODP_DPHDR', 'Nárok na odpočet'),
    ('TDPHDR', 'SPEC_PROD_DPHDR', 'Zvláštní produkt'),
    ('TDPHDR', 'PRIZ_ODP_DPHDR', 'Příznak odpočtu'),
    ('TDPHDR', 'STRANA_DPH_UCTU_DPHDR', 'Strana účtu DPH'),
    ('TDPHDR', 'UCET_MD_DPHDR', 'Účet MD'),
    ('TDPHDR', 'UCET_DAL_DPHDR', 'Účet Dal'),
    ('TDPHDR', 'NAZEV_DPHDR', 'Název'),
    ('TDPHDR', 'C_RADKU_DPHDR', 'Řádek přiznání'),
    ('TDPHDR', 'EDITABLE_DPHDR', 'Upravitelný'),
    ('TCRADY', 'KOD_CRADY', 'Kód řady'),
    ('TCRADY', 'UCOBD_CRADY', 'Účetní období'),
    ('TCRADY', 'TRIDA_CRADY', 'Třída objektů'),
    ('TCRADY', 'NAZEV_CRADY', 'Název'),
    ('TCRADY', 'POSLEDNI_CRADY', 'Poslední pořadí'),
    ('TSABLO', 'ID_SABLO', 'Šablona'),
    ('TSABLO', 'NAZEV_SABLO', 'Název šablony'),
    ('TSABLO', 'PORADI_SABLO', 'Pořadí'),
    ('TSABLO', 'DFLT_SABLO', 'Výchozí'),
    ('TSABLO', 'ID_SCENA_SABLO', 'Scénář procesu'),
    ('TSABLO', 'STD_ID_DEFPR_SABLO', 'Tisková sestava'),
    ('TSABLO', 'NAZ_KARTY_PRID_ATTR_SABLO', 'Karta přidaných atributů'),
    ('TSABLO', 'DFM_SABLO', 'Formulář atributů'),
    ('TSABPR', 'ID_SABPR', 'ID práva k šabloně'),
    ('TSABPR', 'ID_SABLO_SABPR', 'Šablona'),
    ('TSABPR', 'ID_SUBJC_SABPR', 'Uživatel nebo skupina'),
    ('TSTAGE', 'ID_STAGE', 'Etapa'),
    ('TSTAGE', 'NAME_STAGE', 'Název etapy'),
    ('TSTAGE', 'TEXT_STAGE', 'Popis'),
    ('TSTAGE', 'DURAT_SEC_STAGE', 'Trvání (s)'),
    ('TSTAGE', 'ROLE_STAGE', 'Role řešitele'),
    ('TSTGCL', 'ID_STAGE_STGCL', 'Etapa'),
    ('TSTGCL', 'CLASS_STGCL', 'Třída objektů'),
    ('TSCENA', 'ID_SCENA', 'Scénář'),
    ('TSCENA', 'CLASS_SCENA', 'Třída objektů'),
    ('TSCENA', 'NAZEV_SCENA', 'Název scénáře'),
    ('TSCENA', 'DURAT_SEC_SCENA', 'Trvání procesu (s)'),
    ('TSCENA', 'FIRST_STG_DURAT_SEC_SCENA', 'Trvání první etapy (s)'),
    ('TSCENA', 'ID_DESCRIPTION_SCENA', 'Metodika'),
    ('TSERVO', 'ID_SERVO', 'Proces'),
    ('TSERVO', 'OWNERID_SERVO', 'Objekt'),
    ('TSERVO', 'SCLASS_SERVO', 'Druh'),
    ('TSERVO', 'ACTIVE_SERVO', 'Aktivní'),
    ('TSERVO', 'CREATED_SERVO', 'Vytvořeno'),
    ('TELADR', 'ID_ELADR', 'Adresa'),
    ('TELADR', 'ID_SUBJC_ELADR', 'Subjekt'),
    ('TELADR', 'ID_VAZBY_ELADR', 'Vazba'),
    ('TELADR', 'TYP_ELADR', 'Typ adresy'),
    ('TELADR', 'ADR_ELADR', 'Adresa'),
    ('TELADR', 'PORADI_ELADR', 'Pořadí'),
    ('TELADR', 'POZNAMKA_ELADR', 'Poznámka'),
    ('TELADR', 'LOCAL_ELADR', 'Vlastní adresa'),
    ('TELADR', 'NO_SPAM_ELADR', 'Nekontrolovat spam'),
    ('TELADR', 'UTAJENI_ELADR', 'Utajená'),
    ('TELADR', 'DFLT_SRC_CHARSET_ELADR', 'Znaková sada'),
    ('TELADR', 'PREFIX_POPISU_ELADR', 'Předpona popisu'),
    ('TELADR', 'ID_AUTOR_ELADR', 'Autor'),
    ('TELADR', 'TS_MODIF_ELADR', 'Změněno')) AS x(tabulka, sloupec, nazev);


-- 292_model_class_query.sql
-- The system model of the tables of db/lumravia/292: export definitions and
-- process scenarios.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TDEFPR', 'Definice tisků a exportů'),
    ('TSRPRO', 'Scénáře procesů objektů'),
    ('TRLTMP', 'Přechody mezi etapami procesů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDEFPR', 'ID_DEFPR', 'Definice'),
    ('TDEFPR', 'NAZEV_DEFPR', 'Název'),
    ('TDEFPR', 'KOD_TRIDY_DEFPR', 'Třída'),
    ('TDEFPR', 'QVNM_DOTAZ_DEFPR', 'Dotaz'),
    ('TDEFPR', 'FNM_EXT_DEFPR', 'Přípona souboru'),
    ('TDEFPR', 'EXP_TYPE_DEFPR', 'Druh exportu'),
    ('TDEFPR', 'CONV_CHARSET_DEFPR', 'Převod znakové sady'),
    ('TDEFPR', 'EXEC_BEFORE_PRINT_DEFPR', 'Příkaz před tiskem'),
    ('TDEFPR', 'PROC_NAME_DEFPR', 'Procedura exportu'),
    ('TDEFPR', 'XSLT_DEFPR', 'Styl XSLT'),
    ('TDEFPR', 'EXPORT_PARAMS_DEFPR', 'Aplikace po exportu'),
    ('TDEFPR', 'ENAB_EXPR_DEFPR', 'Podmínka nabídky'),
    ('TDEFPR', 'QVNM_POHLED_DEFPR', 'Pohled'),
    ('TDEFPR', 'TYP_DEFPR', 'Typ'),
    ('TDEFPR', 'ORIG_DEFPR', 'Originál'),
    ('TDEFPR', 'ENABLED_DEFPR', 'Dostupná'),
    ('TDEFPR', 'KLASIFIKACE_DEFPR', 'Klasifikace'),
    ('TDEFPR', 'DIRECTION_DEFPR', 'Výstup'),
    ('TDEFPR', 'ORIENTACE_DEFPR', 'Orientace'),
    ('TDEFPR', 'FILT_PARS_DEF_DEFPR', 'Parametry filtru'),
    ('TDEFPR', 'PRAVO_EXPR_DEFPR', 'Výraz práva'),
    ('TDEFPR', 'POPIS_DEFPR', 'Popis'),
    ('TDEFPR', 'OTEC_DEFPR', 'Nadřízená definice'),
    ('TDEFPR', 'SLOZKA_DEFPR', 'Složka'),
    ('TDEFPR', 'PORADI_DEFPR', 'Pořadí'),
    ('TDEFPR', 'ID_VLASTNIK_DEFPR', 'Vytvořena pod'),
    ('TDEFPR', 'DET_COUNT_DEFPR', 'Počet podsestav'),
    ('TSRPRO', 'ID_SRPRO', 'Proces'),
    ('TSRPRO', 'ID_SCENA_SRPRO', 'Scénář'),
    ('TSRPRO', 'DT_LIMIT_END_SRPRO', 'Předpokládaný konec'),
    ('TRLTMP', 'ID_RLTMP', 'Přechod'),
    ('TRLTMP', 'SERVOID_RLTMP', 'Proces'),
    ('TRLTMP', 'PREVSTAGEID_RLTMP', 'Předchozí etapa'),
    ('TRLTMP', 'NEXTSTAGEID_RLTMP', 'Následující etapa'),
    ('TRLTMP', 'SOLVER_RLTMP', 'Řešitel'),
    ('TRLTMP', 'DEF_DURAT_SEC_RLTMP', 'Výchozí trvání (s)')) AS x(tabulka, sloupec, nazev);


-- 296_model_window_settings.sql
-- The system model of the per-user window settings (db/lumravia/296).

SELECT Model_Entita('TGLIFK', 'Nastavení oken uživatelů');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TGLIFK', 'ID_UZIVA_GLIFK', 'Uživatel'),
    ('TGLIFK', 'FORM_NAME_GLIFK', 'Název okna'),
    ('TGLIFK', 'COMP_PROP_GLIFK', 'Nastavení okna')) AS x(tabulka, sloupec, nazev);

-- How windows keep their settings at close: 0 keep what is stored, 1 save,
-- 2 delete.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'UNIV', 'TYP_UKLADANI_STAVU', 'Ukládání stavu oken po zavření', 3, '0', NULL, NULL, '0', '2');


-- 310_distribution_lists.sql
-- The system model of the distribution lists' table.

SELECT Model_Entita('TDLIST', 'Distribuční seznamy');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'ID_DLIST', 'ID distribučního seznamu'),
    ('TDLIST', 'ODESILAT_SMI_DLIST', 'Odesílat smí')
) AS x(t, c, l);
SELECT Model_Pole('TVADLU', 'TYP_PRAVA_VADLU', 'Právo ke schránce');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'AVIZO_VSEM_DLIST', 'Avízo všem členům'),
    ('TVADLU', 'DELEGAT_VADLU', 'Delegát')
) AS x(t, c, l);

-- Whether the delegate dialog of the distribution lists opens when the
-- program starts.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'UNIV', 'DELEGAT_PRI_STARTU', 'Nabízet delegáta distribučních seznamů při startu', 1, '1', '0', '1',
     NULL, NULL);


-- 320_global_settings.sql
-- The system model of the tables of db/lumravia/320: entities and fields
-- with their Czech labels.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TVLORG', 'Vlastní organizace'),
    ('TSTRED', 'Střediska'),
    ('TMZOBD', 'Mzdová období'),
    ('TVATNO', 'DIČ'),
    ('TVATOR', 'DIČ vlastních organizací'),
    ('TDFIMP', 'Definice importu'),
    ('TPRSAB', 'Šablony uživatelů'),
    ('TPREKL', 'Překlady textů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVLORG', 'ID_VLORG', 'Vlastní organizace'),
    ('TVLORG', 'ID_ORGAN_VLORG', 'Organizace'),
    ('TVLORG', 'ID_DFLT_STOCK_VLORG', 'Výchozí sklad'),
    ('TVLORG', 'ID_DFLT_CASH_VLORG', 'Výchozí pokladna'),
    ('TVLORG', 'ID_DFLT_BANK_ACC_VLORG', 'Výchozí bankovní účet'),
    ('TSTRED', 'IDS_STRED', 'Středisko'),
    ('TSTRED', 'NAZEV_STRED', 'Název střediska'),
    ('TSTRED', 'IMPLICIT_STRED', 'Výchozí středisko'),
    ('TSTRED', 'IDI_UCOBD_OD_STRED', 'Platí od období'),
    ('TSTRED', 'IDI_UCOBD_DO_STRED', 'Platí do období'),
    ('TMZOBD', 'NRM_MZOBD', 'Mzdové období'),
    ('TMZOBD', 'FAZE_MZOBD', 'Fáze'),
    ('TVATNO', 'VATNO_VATNO', 'DIČ'),
    ('TVATNO', 'STAT_VATNO', 'Stát'),
    ('TVATOR', 'ID_ORGAN_VATOR', 'Organizace'),
    ('TVATOR', 'VATNO_VATOR', 'DIČ'),
    ('TDFIMP', 'ID_DFIMP', 'Definice importu'),
    ('TDFIMP', 'NAZEV_DFIMP', 'Název'),
    ('TDFIMP', 'KOD_TRIDY_DFIMP', 'Třída'),
    ('TDFIMP', 'DRUH_DFIMP', 'Druh'),
    ('TDFIMP', 'NOVY_OBJEKT_DFIMP', 'Vytváří nové objekty'),
    ('TPRSAB', 'ID_SABLO_PRSAB', 'Šablona'),
    ('TPRSAB', 'ID_OSOBY_PRSAB', 'Uživatel'),
    ('TPREKL', 'ID_OBJCT_PREKL', 'Objekt'),
    ('TPREKL', 'SLOUPEC_PREKL', 'Sloupec'),
    ('TPREKL', 'JAZYK_PREKL', 'Jazyk'),
    ('TPREKL', 'TEXT_PREKL', 'Přeložený text')) AS x(tabulka, sloupec, nazev);

-- The columns of import definitions that the class query reads.
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDFIMP', 'MATRICNI_DFIMP', 'Matriční kód'),
    ('TDFIMP', 'KOD_DFIMP', 'Kód importu'),
    ('TDFIMP', 'CONV_CHARSET_DFIMP', 'Převod znakové sady'),
    ('TDFIMP', 'ID_SUBJC_AVI_DFIMP', 'Avizovaný subjekt'),
    ('TDFIMP', 'FILE_NAME_MASK_DFIMP', 'Maska souboru')) AS x(tabulka, sloupec, nazev);


-- 330_model_object_lookups.sql
-- The model of the object lookups, relation extensions and languages, and
-- the languages the system knows.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TOBPRV', 'Práva k objektům'), ('TPREDM', 'Předměty'), ('TPARDO', 'Platební údaje dokladů'),
    ('TPROCI', 'Identifikátory produktů'), ('TBANUC', 'Bankovní účty'), ('TSUBUC', 'Bankovní účty kontaktů'),
    ('TLANGS', 'Jazyky'), ('TVAAVI', 'Avíza vazeb'), ('TOBLTX', 'Překlady údajů objektů'), ('TBANKY', 'Banky'),
    ('TOBLOG', 'Loga objektů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TOBPRV', 'ID_OBPRV', 'ID práva'), ('TOBPRV', 'ID_OBJCT_OBPRV', 'Objekt'), ('TOBPRV', 'ID_SUBJC_OBPRV', 'Subjekt'),
    ('TOBPRV', 'ID_SMROU_OBPRV', 'Role'), ('TOBPRV', 'ID_VAZBY_OBPRV', 'Vazba'),
    ('TOBLOG', 'ID_OBLOG', 'Objekt'), ('TOBLOG', 'LOGO_OBLOG', 'Logo'), ('TOBLOG', 'DT_MODIF_OBLOG', 'Změněno'),
    ('TPREDM', 'ID_PREDM', 'ID předmětu'), ('TPREDM', 'SERIAL_NO_PREDM', 'Výrobní číslo'),
    ('TPARDO', 'ID_PARDO', 'Doklad'), ('TPARDO', 'VARS_PARDO', 'Variabilní symbol'),
    ('TPARDO', 'CISLO_BANUC_PARDO', 'Číslo účtu'), ('TPARDO', 'SWIFT_BANUC_PARDO', 'Kód banky'),
    ('TPROCI', 'ID_PRODU_PROCI', 'Produkt'), ('TPROCI', 'IDENT_PROCI', 'Identifikátor'),
    ('TBANUC', 'SWIFT_BANUC', 'Kód banky'), ('TBANUC', 'CISLO_BANUC', 'Číslo účtu'), ('TBANUC', 'MENA_BANUC', 'Měna'),
    ('TSUBUC', 'ID_SUBJC_SUBUC', 'Kontakt'), ('TSUBUC', 'SWIFT_BANUC_SUBUC', 'Kód banky'),
    ('TSUBUC', 'CISLO_BANUC_SUBUC', 'Číslo účtu'),
    ('TBANKY', 'SWIFT_BANKY', 'SWIFT'), ('TBANKY', 'SMER_KOD_BANKY', 'Kód banky'), ('TBANKY', 'ZEME_BANKY', 'Země'),
    ('TBANKY', 'NAZEV_BANKY', 'Název banky'),
    ('TLANGS', 'LANG_LANGS', 'Jazyk'), ('TLANGS', 'ALPHA3_LANA3_LANGS', 'Kód ISO 639-2'),
    ('TLANGS', 'NAZEV_LANGS', 'Název jazyka'),
    ('TOBLTX', 'ID_OBJCT_OBLTX', 'Objekt'), ('TOBLTX', 'NAZEV_TECH_SMKOM_OBLTX', 'Údaj'),
    ('TOBLTX', 'LANG_LANGS_OBLTX', 'Jazyk'), ('TOBLTX', 'PREKLAD_OBLTX', 'Překlad'),
    ('TVAAVI', 'ID_VAAVI', 'Vazba'), ('TVAAVI', 'ID_VAZBY_VAAVI', 'Odkazovaná vazba'),
    ('TVAAVI', 'TYP_AVIZA_VAAVI', 'Typ avíza'), ('TVAAVI', 'PROC_VLAST_VAAVI', 'Vlastnost'),
    ('TVAAVI', 'OTEVRENO_VAAVI', 'Otevřeno'), ('TVAAVI', 'FEED_BACK_VAAVI', 'Odezva'),
    ('TVAAVI', 'ZPRACOVANO_VAAVI', 'Zpracováno'), ('TVAAVI', 'POZAD_HODN_VAAVI', 'Požadovaná hodnota'),
    ('TDOKLA', 'MENA_DOKLA', 'Měna'), ('TDOKLA', 'CAST_CELK_DOKLA', 'Částka celkem'),
    ('TVAZBY', 'ID_VLASTNIK_VAZBY', 'Vlastník vazby'), ('TVAZBY', 'ID_OTEC_VAZBY', 'Nadřízená vazba'),
    ('TVAZBY', 'POZNAMKA_VAZBY', 'Poznámka')
) AS x(t, c, l);

INSERT INTO TLANGS (LANG_LANGS, ALPHA3_LANA3_LANGS, NAZEV_LANGS) VALUES
    ('CSY', 'ces', 'Čeština'), ('SKY', 'slk', 'Slovenština'), ('ENU', 'eng', 'Angličtina'),
    ('DEU', 'deu', 'Němčina');

-- The banks a new branch's own account may be kept at.
INSERT INTO TBANKY (SWIFT_BANKY, SMER_KOD_BANKY, ZEME_BANKY, NAZEV_BANKY) VALUES
    ('CNBACZPPXXX', '0710', 'CZ', 'Česká národní banka'), ('KOMBCZPPXXX', '0100', 'CZ', 'Komerční banka'),
    ('CEKOCZPPXXX', '0300', 'CZ', 'Československá obchodní banka'), ('AGBACZPPXXX', '0600', 'CZ', 'MONETA Money Bank'),
    ('GIBACZPXXXX', '0800', 'CZ', 'Česká spořitelna'), ('FIOBCZPPXXX', '2010', 'CZ', 'Fio banka'),
    ('BACXCZPPXXX', '2700', 'CZ', 'UniCredit Bank Czech Republic and Slovakia'), ('AIRACZPPXXX', '3030', 'CZ', 'Air Bank'),
    ('RZBCCZPPXXX', '5500', 'CZ', 'Raiffeisenbank'), ('BREXCZPPXXX', '6210', 'CZ', 'mBank'),
    ('TATRSKBXXXX', '1100', 'SK', 'Tatra banka'), ('GIBASKBXXXX', '0900', 'SK', 'Slovenská sporiteľňa'),
    ('SUBASKBXXXX', '0200', 'SK', 'Všeobecná úverová banka');

-- Items and fixed assets: their tables, fields and code lists.
SELECT Model_Entita('TMAJET', 'Dlouhodobý majetek');
UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka
FROM (VALUES ('OBPR', 'TPREDM'), ('OBPRMJ', 'TMAJET')) AS t(kod, tabulka)
WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPREDM', 'CENA_NM_PREDM', 'Cena'), ('TPREDM', 'ID_VYROBCE_PREDM', 'Výrobce'),
    ('TPREDM', 'ID_PRODU_PREDM', 'Vzorový produkt'), ('TPREDM', 'ID_VLASTNIK_PREDM', 'Vlastník'),
    ('TPREDM', 'ID_UMISTENI_PREDM', 'Umístění'), ('TPREDM', 'TYP_UMISTENI_PREDM', 'Typ umístění'),
    ('TPREDM', 'ID_PECUJE_PREDM', 'Kdo pečuje'),
    ('TMAJET', 'ID_MAJET', 'Majetek'), ('TMAJET', 'FORMA_EVID_MAJET', 'Forma evidence'),
    ('TMAJET', 'UCET_EVID_MAJET', 'Evidenční účet'), ('TMAJET', 'UCET_PORIZ_MAJET', 'Účet pořízení'),
    ('TMAJET', 'UCET_OPRAV_MAJET', 'Účet oprávek'), ('TMAJET', 'STRED_MAJET', 'Středisko'),
    ('TMAJET', 'ODPIS_SKUP_MAJET', 'Odpisová skupina'), ('TMAJET', 'HMOTNY_MAJET', 'Hmotný majetek'),
    ('TMAJET', 'START_PORIZENI_MAJET', 'Pořizování zahájeno'),
    ('TMAJET', 'PREVZAT_PECUJICIM_MAJET', 'Převzat pečujícím'),
    ('TMAJET', 'START_UZIVANI_MAJET', 'Užívání zahájeno'),
    ('TMAJET', 'VYRAZEN_Z_EVID_MAJET', 'Vyřazen z evidence')) AS x(t, c, l);

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('UMIST_PREDM', 'Typ umístění předmětu', 'SK'),
    ('FRM_EVID_MAJ', 'Forma evidence majetku', 'U'),
    ('STAV_MAJETKU', 'Stav majetku', 'U'),
    ('ODPIS_SKUP', 'Odpisová skupina', '01')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('UMIST_PREDM', 'SK', 'Sklad', 1),
    ('UMIST_PREDM', 'KO', 'Kontakt', 2),
    ('UMIST_PREDM', 'ZA', 'Zaměstnanec', 3),
    ('FRM_EVID_MAJ', 'U', 'Účetní evidence', 1),
    ('FRM_EVID_MAJ', 'V', 'Vedlejší evidence', 2),
    ('STAV_MAJETKU', 'N', 'Nepořízený', 1),
    ('STAV_MAJETKU', 'P', 'V pořizování', 2),
    ('STAV_MAJETKU', 'U', 'V užívání', 3),
    ('STAV_MAJETKU', 'V', 'Vyřazený', 4),
    ('STAV_MAJETKU', 'E', 'Ve vedlejší evidenci', 5),
    ('ODPIS_SKUP', '01', 'Odpisová skupina 1', 1),
    ('ODPIS_SKUP', '02', 'Odpisová skupina 2', 2),
    ('ODPIS_SKUP', '03', 'Odpisová skupina 3', 3),
    ('ODPIS_SKUP', '04', 'Odpisová skupina 4', 4),
    ('ODPIS_SKUP', '05', 'Odpisová skupina 5', 5),
    ('ODPIS_SKUP', '06', 'Odpisová skupina 6', 6);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('TYP_UMISTENI_PREDM', 'UMIST_PREDM'), ('FORMA_EVID_MAJET', 'FRM_EVID_MAJ'),
             ('ODPIS_SKUP_MAJET', 'ODPIS_SKUP')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);


-- 350_model_processes.sql
-- The model of process stages: the row of the relation that puts a stage
-- in the hands of its responsible user.

SELECT Model_Entita('TVAODP', 'Odpovědnosti za etapy');
SELECT Model_Pole('TVAODP', 'ID_VAODP', 'Vazba');
SELECT Model_Pole('TVAODP', 'TXT_REF_VAODP', 'Komentáře k etapě');
SELECT Model_Pole('TVAODP', 'ID_LAST_VAODP', 'Předchozí etapa');
SELECT Model_Pole('TVAZBY', 'ID_STAGE_VAZBY', 'Etapa');
SELECT Model_Pole('TVAZBY', 'COUNT_STAGE_VAZBY', 'Pořadí etapy');

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TVAOAP', 'Doplňky adres vazeb'), ('TVAASM', 'Kontakty obchodních vazeb'),
    ('TVAOPO', 'Členství osob v organizacích')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAOAP', 'ID_VAOAP', 'Vazba'), ('TVAOAP', 'DOPL_ADR_VAOAP', 'Doplněk adresy'),
    ('TVAASM', 'ID_VAASM', 'Vazba'), ('TVAASM', 'ID_STAT_ZAST_VAASM', 'Statutární zástupce'),
    ('TVAASM', 'ID_STYC_DUST_VAASM', 'Kontaktní osoba'),
    ('TVAOPO', 'ID_VAOPO', 'Vazba'), ('TVAOPO', 'PRAC_POMER_VAOPO', 'Typ členství'),
    ('TVAOPO', 'PRACOVISTE_VAOPO', 'Pracoviště')) AS x(tabulka, sloupec, nazev);


-- 360_search_folders.sql
SELECT Model_Pole('TVAAVI', 'PRIORITA_VAAVI', 'Priorita');
-- The relation's state and far object are computed by the object list, not stored.
DELETE FROM TOBJCT WHERE ID_OBJCT IN (SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TVAZBY') AND k.NAZEV_TECH_SMKOM IN ('STAT_AKT_VAZBY', 'ID_OBJCT_VAZBY'));


-- 370_documents_communications.sql
-- Classes and the system model of the tables of db/lumravia/370: documents
-- keep their file in TDOKUM, communications share TKOMUN and ordinary
-- letters add TPOSTA; communication folders (TSLKOM) hold discussions
-- (TDISKU). Ordinary documents are OBDMBE. The new classes take IDs of
-- their own (370 and up).

UPDATE TSMTRI SET TABULKA_SMTRI = 'TDOKUM' WHERE KOD_TRIDY_SMTRI = 'OBDM';
UPDATE TSMTRI SET TABULKA_SMTRI = 'TKOMUN' WHERE KOD_TRIDY_SMTRI = 'OBKO';
UPDATE TSMTRI SET TABULKA_SMTRI = 'TPOSTA' WHERE KOD_TRIDY_SMTRI = 'OBKOBP';
UPDATE TOBJCT SET NAZEV_OBJCT = 'Běžná pošta'
    WHERE ID_OBJCT = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBKOBP');
UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Běžná pošta', ROD_SMTRI = '1' WHERE KOD_TRIDY_SMTRI = 'OBKOBP';
-- Questionnaires are OBKODO (below); OBKOAN are surveys.
UPDATE TOBJCT SET NAZEV_OBJCT = 'Anketa'
    WHERE ID_OBJCT = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBKOAN');
UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Ankety', ROD_SMTRI = '1' WHERE KOD_TRIDY_SMTRI = 'OBKOAN';

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        (370, 'OBSLSK', 'OBSL', 'Složka komunikace', 'Složky komunikace', '1', 'TSLKOM', 99),
        (371, 'OBSLSKDI', 'OBSLSK', 'Diskuse', 'Diskuse', '1', 'TDISKU', 99),
        (372, 'OBKODO', 'OBKO', 'Dotazník', 'Dotazníky', '0', NULL, 25),
        (373, 'OBDMBE', 'OBDM', 'Běžný dokument', 'Běžné dokumenty', '0', NULL, 38),
        -- The methodology of a module, a data class, a scenario or a code
        -- list, opened from the help menu.
        (389, 'OBDMPL', 'OBDM', 'Metodika', 'Metodiky', '1', NULL, 39))
        AS x(id, kod, otec, nazev, mnozne, rod, tabulka, poradi) LOOP
        PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = t.kod), t.id),
                            t.kod, t.otec, t.nazev, t.tabulka, t.poradi);
        UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = t.mnozne, ROD_SMTRI = t.rod WHERE KOD_TRIDY_SMTRI = t.kod;
    END LOOP;
END $$;

-- A call is linked to its contact or to the discussion it was posted to.
UPDATE TROLES SET TRIDA_B_ROLES = 'OB', NAZEV_B_ROLES = 'Kontakt nebo diskuse' WHERE ID_ROLES = 197;

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TWDSGN', 'Webové vzhledy'),
    ('TDOKUM', 'Dokumenty'),
    ('TKOMUN', 'Komunikace'),
    ('TPOSTA', 'Běžná pošta'),
    ('TSLKOM', 'Složky komunikace'),
    ('TDISKU', 'Diskuse')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TWDSGN', 'IDI_WDSGN', 'Webový vzhled'),
    ('TWDSGN', 'NAZEV_WDSGN', 'Název'),
    ('TWDSGN', 'FILENAME_WDSGN', 'Soubor stylu'),
    ('TWDSGN', 'ENABLE_FOR_WINGUI_WDSGN', 'Nabízet v klientovi'),
    ('TWDSGN', 'SIRKA_WINGUI_WDSGN', 'Šířka v klientovi'),
    ('TWDSGN', 'PORADI_WDSGN', 'Pořadí'),
    ('TDOKUM', 'ID_DOKUM', 'Dokument'),
    ('TDOKUM', 'DRUH_DOKUM', 'Druh dokumentu'),
    ('TDOKUM', 'FILE_NAME_DOKUM', 'Soubor'),
    ('TDOKUM', 'FILE_EXT_DOKUM', 'Přípona'),
    ('TDOKUM', 'CONTENT_TYPE_DOKUM', 'Typ obsahu'),
    ('TDOKUM', 'OBSAH_DOKUM', 'Obsah'),
    ('TDOKUM', 'VASE_CISLO_DOKUM', 'Vaše číslo'),
    ('TDOKUM', 'IDI_WDSGN_DOKUM', 'Webový vzhled'),
    ('TDOKUM', 'IDI_BINFM_DOKUM', 'Binární formát'),
    ('TDOKUM', 'SKARTACE_DOKUM', 'Skartace'),
    ('TDOKUM', 'DAT_ARCH_DO_DOKUM', 'Archivovat do'),
    ('TKOMUN', 'ID_KOMUN', 'Komunikace'),
    ('TKOMUN', 'ID_OBCHOD_KOMUN', 'Vyřizuje'),
    ('TKOMUN', 'ID_VEC_KOMUN', 'Souvisí s'),
    ('TKOMUN', 'DAT_ODES_AS_STR_KOMUN', 'Datum odeslání'),
    ('TPOSTA', 'ID_POSTA', 'Dopis'),
    ('TPOSTA', 'DO_POSTA', 'Typ pošty'),
    ('TPOSTA', 'VICE_STRAN_POSTA', 'Hromadná'),
    ('TPOSTA', 'OSLOVENI_POSTA', 'Oslovení'),
    ('TPOSTA', 'VLASTNI_TEXT_POSTA', 'Vlastní text'),
    ('TPOSTA', 'DOPORUCENE_POSTA', 'Doporučeně'),
    ('TPOSTA', 'DODEJKA_POSTA', 'S dodejkou'),
    ('TPOSTA', 'DO_VLAST_RUKOU_POSTA', 'Do vlastních rukou'),
    ('TPOSTA', 'EXPRES_POSTA', 'Expres'),
    ('TPOSTA', 'KREHKE_POSTA', 'Křehké'),
    ('TPOSTA', 'NESKLADNE_POSTA', 'Neskladné'),
    ('TPOSTA', 'ZNAMKY_POSTA', 'Uhrazeno známkami'),
    ('TPOSTA', 'POZDRZENO_POSTA', 'Odeslání pozdrženo'),
    ('TPOSTA', 'CISLO_PROTI_POSTA', 'Číslo protistrany'),
    ('TPOSTA', 'ID_PROTISTRANA_POSTA', 'Protistrana'),
    ('TPOSTA', 'BALENI_POSTA', 'Balení'),
    ('TPOSTA', 'PREPRAVCE_POSTA', 'Přepravce'),
    ('TPOSTA', 'CENA_POJIST_POSTA', 'Udaná cena'),
    ('TPOSTA', 'DOBIRKA_KC_POSTA', 'Dobírka'),
    ('TPOSTA', 'POSTOVNE_POSTA', 'Poštovné'),
    ('TPOSTA', 'HMOT_GRAM_POSTA', 'Hmotnost (g)'),
    ('TSLKOM', 'ID_SLKOM', 'Složka komunikace'),
    ('TDISKU', 'ID_DISKU', 'Diskuse'),
    ('TDISKU', 'ID_OBJCT_DISKU', 'Téma'),
    ('TDISKU', 'ID_SESUB_DISKU', 'Členové'),
    ('TDISKU', 'TYP_DISKU', 'Diskutující')) AS x(tabulka, sloupec, nazev);

-- The carriers and packings of ordinary post; keys of three letters, so
-- that "XXX" is the undetermined one.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('POSTA_PREPRA', 'Přepravce pošty', 'CPO'),
    ('POSTA_BALENI', 'Balení pošty', 'OBA')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('POSTA_PREPRA', 'CPO', 'Česká pošta', 1),
    ('POSTA_PREPRA', 'KUR', 'Kurýrní služba', 2),
    ('POSTA_PREPRA', 'OSO', 'Osobní doručení', 3),
    ('POSTA_BALENI', 'OBA', 'Obálka', 1),
    ('POSTA_BALENI', 'BAL', 'Balík', 2),
    ('POSTA_BALENI', 'TUB', 'Tubus', 3);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('PREPRAVCE_POSTA', 'POSTA_PREPRA'), ('BALENI_POSTA', 'POSTA_BALENI')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

SELECT Model_Entita('TVAOBX', 'Čísla jednací vazeb');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAOBX', 'ID_VAOBX', 'Vazba'), ('TVAOBX', 'CISLO_JEDNACI_VAOBX', 'Číslo jednací')) AS x(tabulka, sloupec, nazev);

-- The knowledge base of the documents module: the fixed object 6268 holds
-- the knowledge groups by relation type 156 (kept by the system, not
-- offered as a link of two objects); what a group is about is linked to it
-- by any other relation. The knowledge base is a component of the system
-- model, so that the type is no candidate for a link of other objects nor
-- the content relation of a folder.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (156, 'ZNAL', 'Skupina znalostní báze', 'Znalostní báze', 'Skupina znalostí', 'OBSM', 'OB', true, false, NULL);
SELECT setval('seq_id_objct', greatest(6268, (SELECT last_value FROM seq_id_objct)));
SELECT Model_Komponenta(6268, 'OBSM', 'Znalostní báze', 'ZNALOSTNI_BAZE');


-- 375_model_process_objects.sql
-- Classes and the system model of the tables of db/lumravia/375 and of the
-- bank statements of db/lumravia/400: requests, work items, product
-- modifications and calendar events, the process part of activities, and
-- the difficulty code list of requests.

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        (374, 'OBDMPO', 'OBDM', 'Požadavek', 'Požadavky', '0', 'TPOZAD', 39),
        (375, 'OBPCPP', 'OBPC', 'Průvodka práce', 'Průvodky práce', '1', 'TPRACE', 64),
        (376, 'OBPCCE', 'OBPC', 'Událost', 'Události', '1', NULL, 65))
        AS x(id, kod, otec, nazev, mnozne, rod, tabulka, poradi) LOOP
        PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = t.kod), t.id),
                            t.kod, t.otec, t.nazev, t.tabulka, t.poradi);
        UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = t.mnozne, ROD_SMTRI = t.rod, CAN_CREATE_SMTRI = true
        WHERE KOD_TRIDY_SMTRI = t.kod;
    END LOOP;
END $$;

UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka FROM (VALUES
    ('OBPC', 'TPROCS'), ('OBPCUP', 'TUPRAV'), ('OBDOPEBV', 'TBANVY')) AS t(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Entita(t, n) FROM (VALUES
    ('TPROCS', 'Procesy'), ('TPRACE', 'Průvodky práce'), ('TUPRAV', 'Úpravy produktů'),
    ('TPOZAD', 'Požadavky'), ('TBANVY', 'Bankovní výpisy'), ('TBANOB', 'Řádky bankovních výpisů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPROCS', 'ID_PROCS', 'Proces'), ('TPROCS', 'VASE_CISLO_PROCS', 'Číslo zákazníka'),
    ('TPRACE', 'ID_PRACE', 'Průvodka'), ('TPRACE', 'ID_ZAKAZNIK_PRACE', 'Zákazník'),
    ('TPRACE', 'PRIORITA_ZAKAZNIK_PRACE', 'Priorita zákazníka'),
    ('TUPRAV', 'ID_UPRAV', 'Úprava'), ('TUPRAV', 'ID_VEC_UPRAV', 'Věc'),
    ('TUPRAV', 'ID_ZADAVATEL_UPRAV', 'Zadavatel'), ('TUPRAV', 'INFO_KOMPLET_UPRAV', 'Informace kompletní'),
    ('TUPRAV', 'VYRESEN_UPRAV', 'Vyřešeno'),
    ('TUPRAV', 'KOD_SMTRI_UPRAV', 'Týká se třídy'), ('TUPRAV', 'PRIORITA_UPRAV', 'Priorita zadavatele'),
    ('TUPRAV', 'ZDOKUMENTOVAN_UPRAV', 'Zdokumentováno'), ('TUPRAV', 'PROVEREN_UPRAV', 'Prověřeno'),
    ('TUPRAV', 'FINAL_CTR_UPRAV', 'Finální kontrola'), ('TPOZAD', 'PRIORITA_ZADAV_POZAD', 'Priorita zadavatele'),
    ('TPOZAD', 'ID_POZAD', 'Požadavek'), ('TPOZAD', 'ID_VEC_POZAD', 'Věc'),
    ('TPOZAD', 'ID_ZADAVATEL_POZAD', 'Zadavatel'), ('TPOZAD', 'OBTIZNOST_POZAD', 'Obtížnost'),
    ('TBANVY', 'ID_BANVY', 'Výpis'), ('TBANVY', 'CAST_POCSK_OPER_BANVY', 'Skutečný počáteční zůstatek'),
    ('TBANVY', 'CAST_POCAT_OPER_BANVY', 'Počát. zůstatek'), ('TBANVY', 'CAST_CELK_MD_OPER_BANVY', 'Příjmy celkem'),
    ('TBANVY', 'CAST_CELK_DAL_OPER_BANVY', 'Výdaje celkem'),
    ('TBANOB', 'ID_BANOB', 'Řádek'), ('TBANOB', 'PV_BANOB', 'Příjem / výdej')
) AS x(t, c, l);

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('OBTIZNOST5', 'Obtížnost', '3')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('OBTIZNOST5', '1', 'Velmi snadné', 1),
    ('OBTIZNOST5', '2', 'Snadné', 2),
    ('OBTIZNOST5', '3', 'Běžné', 3),
    ('OBTIZNOST5', '4', 'Obtížné', 4),
    ('OBTIZNOST5', '5', 'Velmi obtížné', 5);


-- 385_model_calendar_tasks.sql
-- The model of calendar entries and tasks: the time rows and the task rows
-- of relations, and the relation's answer and time-line flag.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TVCASY', 'Časy vazeb'), ('TVAUKO', 'Úkoly vazeb')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TVAZBY', 'ACTUAL_VAZBY', 'Přijato'), ('TVAZBY', 'VIEW_STEND_VAZBY', 'Zobrazit v časové ose'),
    ('TVCASY', 'ID_VCASY', 'ID času'), ('TVCASY', 'ID_VAZBY_VCASY', 'Vazba'),
    ('TVCASY', 'DT_VIEW_START_VCASY', 'Zobrazit od'), ('TVCASY', 'DT_VIEW_END_VCASY', 'Zobrazit do'),
    ('TVCASY', 'ID_PRODU_VCASY', 'Produkt'), ('TVCASY', 'ID_DOKOV_VCASY', 'Řádek dokladu'),
    ('TVCASY', 'PRIMARY_VCASY', 'Hlavní čas'), ('TVCASY', 'PRIORITA_VCASY', 'Priorita'),
    ('TVCASY', 'TRANSPARENT_VCASY', 'Průhledný'), ('TVCASY', 'ATTR_VCASY', 'Atributy'),
    ('TVCASY', 'UMISTENI_VCASY', 'Umístění'), ('TVCASY', 'ALARM_BEGIN_VCASY', 'Připomenout začátek'),
    ('TVCASY', 'ALARM_END_VCASY', 'Připomenout konec'),
    ('TVCASY', 'ALARM_BEGIN_LOSE_VCASY', 'Připomenutí začátku zmeškáno'),
    ('TVCASY', 'ALARM_END_LOSE_VCASY', 'Připomenutí konce zmeškáno'), ('TVCASY', 'TYPE_VCASY', 'Druh'),
    ('TVCASY', 'VIEW_TYPE_VCASY', 'Druh zobrazení'), ('TVCASY', 'ID_ALARM_BEGIN_VCASY', 'Upomínka začátku'),
    ('TVCASY', 'ID_ALARM_END_VCASY', 'Upomínka konce'),
    ('TVAUKO', 'ID_VAUKO', 'Vazba'), ('TVAUKO', 'PRIORITA_VAUKO', 'Priorita'), ('TVAUKO', 'NAZEV_VAUKO', 'Téma')
) AS x(t, c, l);

SELECT Model_Entita('TALARM', 'Alarmy');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TALARM', 'ID_ALARM', 'ID alarmu'),
    ('TALARM', 'ID_SENDER_ALARM', 'Odesílatel'),
    ('TALARM', 'ID_RECEIVER_ALARM', 'Příjemce'),
    ('TALARM', 'ID_TARGET_ALARM', 'Cíl'),
    ('TALARM', 'TS_ALARM', 'Datum a čas'),
    ('TALARM', 'EXCODE_ALARM', 'Kód textu'),
    ('TALARM', 'TEXT_ALARM', 'Text'),
    ('TALARM', 'PRIORITY_ALARM', 'Priorita'),
    ('TALARM', 'TYPE_ALARM', 'Druh'),
    ('TALARM', 'TIMETOALARM_ALARM', 'Čas alarmu'),
    ('TALARM', 'VIEWTIME_ALARM', 'Čas zobrazení'),
    ('TALARM', 'ID_EVREG_ALARM', 'Registrace události')) AS x(tabulka, sloupec, nazev);


-- 400_model_documents.sql
-- The model of the document tables of db/lumravia/400 (entities, fields
-- with their code lists), the tables the document classes add to their
-- chain, the code lists of documents (payment methods, purposes of supply,
-- ways of transport, delivery terms, rate choice, areas, supply types,
-- sides, price modes), the relation types the document texts name and the
-- way the classes choose their exchange rate.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TDADOK', 'Faktury'), ('TPRODE', 'Faktury vydané'), ('TDOLIS', 'Dodací listy'),
    ('TDLVYD', 'Dodací listy vydané'), ('TDOKLI', 'Interní doklady'), ('TPEDOK', 'Peněžní doklady'),
    ('TPODOK', 'Pokladní doklady'), ('TSKDOK', 'Skladové doklady'), ('TZALPR', 'Zálohové listy'),
    ('TZALEX', 'Rozpis DPH záloh'), ('TDOKPU', 'Předkontace dokladů'), ('TDOKOB', 'Řádky dokladů'),
    ('TDOKXX', 'Uživatelské hodnoty řádků'), ('TSLDKL', 'Knihy dokladů'), ('TSLSKL', 'Sklady'),
    ('TSLPOK', 'Pokladny'), ('TSLPVD', 'Prodejní dny pokladen'), ('TSLBUC', 'Vlastní bankovní účty'),
    ('TSLDOK', 'Dokladové vlastnosti složek'), ('TPRPEN', 'Platidla'), ('TSMLOU', 'Smlouvy'),
    ('TKURZY', 'Kurzy měn'), ('TZMNPV', 'Změny přepínačů dokladů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TZMNPV', 'ID_ZMNPV', 'Změna přepínače'), ('TZMNPV', 'ID_OBJCT_ZMNPV', 'Doklad'),
    ('TZMNPV', 'PRIZNAK_ZMNPV', 'Přepínač'), ('TZMNPV', 'HODNOTA_ZMNPV', 'Zapnut'),
    ('TZMNPV', 'ID_UZIVA_ZMNPV', 'Přepnul'), ('TZMNPV', 'DAT_ZMNPV', 'Kdy'),
    ('TDOKLA', 'STRANA_ZASOB_DOKLA', 'Strana zásob'), ('TDOKLA', 'DPH_TYPPLN_DOKLA', 'Typ plnění DPH'),
    ('TDOKLA', 'UCET_MD_DOKLA', 'Účet MD'), ('TDOKLA', 'UCET_DAL_DOKLA', 'Účet Dal'),
    ('TDOKLA', 'SAZ_DPH_SNIZ_DOKLA', 'Snížená sazba DPH'), ('TDOKLA', 'SAZ_DPH_ZAKL_DOKLA', 'Základní sazba DPH'),
    ('TDOKLA', 'OBLAST_URC_DOKLA', 'Oblast určení'), ('TDOKLA', 'VATNO_OWN_DOKLA', 'Vlastní DIČ'),
    ('TDOKLA', 'VATNO_ACTOR_DOKLA', 'DIČ protistrany'), ('TDOKLA', 'ZP_VOLBY_KURSU_DOKLA', 'Způsob volby kurzu'),
    ('TDOKLA', 'KURS_DOKLA', 'Kurz'), ('TDOKLA', 'KURS_JEDN_DOKLA', 'Jednotka kurzu'),
    ('TDOKLA', 'KROK_ZAOKR_DOKLA', 'Krok zaokrouhlení'), ('TDOKLA', 'CDPH_DOKLA', 'Ceny s DPH / bez DPH'),
    ('TDOKLA', 'ID_ZAKAZ_DOKLA', 'Zakázka'), ('TDOKLA', 'ID_ACTOR_DOKLA', 'Protistrana'),
    ('TDOKLA', 'UCEL_DODAV_DOKLA', 'Účel dodávky'), ('TDOKLA', 'DAT_PLNENI_DOKLA', 'Datum zdanitelného plnění'),
    ('TDOKLA', 'DAT_VYSTAV_DOKLA', 'Datum vystavení'), ('TDOKLA', 'DAT_ZAUCT_DOKLA', 'Datum zaúčtování'),
    ('TDOKLA', 'DOBROPIS_DOKLA', 'Dobropis'), ('TDOKLA', 'VASE_CISLO_DOKLA', 'Vaše číslo'),
    ('TDOKLA', 'CAST_C_NM_DOKLA', 'Částka celkem v domácí měně'),
    ('TPARDO', 'FORMA_UHR_PARDO', 'Forma úhrady'), ('TPARDO', 'ID_DFLT_PEN_KONT_PARDO', 'Účet / pokladna'),
    ('TPARDO', 'DAT_SPLAT_PARDO', 'Datum splatnosti'), ('TPARDO', 'KONS_PARDO', 'Konstantní symbol'),
    ('TPARDO', 'SPES_PARDO', 'Specifický symbol'), ('TPARDO', 'UCET_PAROV_PARDO', 'Účet párování'),
    ('TPARDO', 'CASTKA_POC_PARDO', 'Částka k úhradě'), ('TPARDO', 'CASTKA_AKT_PARDO', 'Zbývá uhradit'),
    ('TPARDO', 'CASTKA_P_NM_PARDO', 'Částka k úhradě v domácí měně'),
    ('TPARDO', 'CASTKA_A_NM_PARDO', 'Zbývá uhradit v domácí měně'),
    ('TPARDO', 'VYROVNAN_PARDO', 'Vyrovnáno'), ('TPARDO', 'UHRAZEN_PARDO', 'Uhrazeno'),
    ('TSUBJC', 'MENA_SUBJC', 'Měna'), ('TSUBJC', 'POC_DNI_SPLAT_SUBJC', 'Počet dní splatnosti'),
    ('TSUBJC', 'FORMA_UHR_SUBJC', 'Forma úhrady'), ('TSUBJC', 'ZPUS_DOPR_SUBJC', 'Způsob dopravy'),
    ('TSUBJC', 'DOD_POD_IC_KOD_SUBJC', 'Dodací podmínky'),
    ('TSUBJC', 'DFLT_TTP_PRODE_SUBJC', 'Tisk položek faktury'),
    ('TSUBJC', 'DFLT_TTP_DLVYD_SUBJC', 'Tisk položek dodacího listu'),
    ('TSUBJC', 'PREVOD_POVOL_SUBJC', 'Povolen bankovní převod'),
    ('TDPHDR', 'CTR_SKUP_DPHDR', 'Skupina kontrolního hlášení'),
    ('TSMTRI', 'ZP_VOLBY_KURSU_SMTRI', 'Způsob volby kurzu'),
    ('TVATNO', 'DT_START_VATNO', 'Platnost od'), ('TVATNO', 'DT_END_VATNO', 'Platnost do'),
    ('TDADOK', 'ID_DADOK', 'Doklad'), ('TDADOK', 'SPLAT_DADOK', 'Počet dní splatnosti'),
    ('TDADOK', 'ZAKL_SPLAT_DADOK', 'Splatnost od'), ('TDADOK', 'PROC_PEN_DADOK', 'Penále v procentech'),
    ('TDADOK', 'ZPUS_DOPR_DADOK', 'Způsob dopravy'),
    ('TPRODE', 'ID_PRODE', 'Doklad'), ('TPRODE', 'TYP_TISK_POLOZ_PRODE', 'Tisk položek'),
    ('TDOLIS', 'ID_DOLIS', 'Doklad'), ('TDOLIS', 'ID_SKLAD_DOLIS', 'Sklad'),
    ('TDOLIS', 'ZPUS_DOPR_DOLIS', 'Způsob dopravy'), ('TDOLIS', 'DOD_POD_IC_KOD_DOLIS', 'Dodací podmínky'),
    ('TDOLIS', 'DOD_POD_IC_MISTO_DOLIS', 'Místo dodání'), ('TDOLIS', 'ZEME_PUVOD_DOLIS', 'Země původu'),
    ('TDOLIS', 'ID_PROTISTRANA_DOLIS', 'Protistrana'), ('TDOLIS', 'ID_VLASTNISTRANA_DOLIS', 'Vlastní strana'),
    ('TDOLIS', 'ID_FAKTURACE_DOLIS', 'Fakturace'), ('TDOLIS', 'ID_PRODEJCE_DOLIS', 'Prodejce'),
    ('TDOLIS', 'ID_REALIZATOR_DOLIS', 'Realizátor'), ('TDOLIS', 'PROC_PROD_PROV_DOLIS', 'Provize prodejce (%)'),
    ('TDOLIS', 'PROC_REAL_PROV_DOLIS', 'Provize realizátora (%)'),
    ('TDOLIS', 'PROVIZE_STANOVENA_DOLIS', 'Provize stanovena'),
    ('TDOLIS', 'PAN_PROVIZE_ZUCTOVANA_DOLIS', 'Provize zúčtována'), ('TDOLIS', 'VYPORADAN_DOLIS', 'Vypořádán'),
    ('TDOLIS', 'UHRAZEN_DOLIS', 'Uhrazen'), ('TDOLIS', 'RUZNE_POST_ADR_DOLIS', 'Různé poštovní adresy'),
    ('TDOLIS', 'CASTKA_VCET_DPH_DOLIS', 'Částka včetně DPH'),
    ('TDLVYD', 'ID_DLVYD', 'Doklad'), ('TDLVYD', 'TYP_TISK_POLOZ_DLVYD', 'Tisk položek'),
    ('TDOKLI', 'ID_DOKLI', 'Doklad'), ('TDOKLI', 'SPECIALIZACE_DOKLI', 'Specializace'),
    ('TDOKLI', 'MZD_SPEC_DOKLI', 'Mzdová specializace'), ('TDOKLI', 'NRM_MZOBD_DOKLI', 'Mzdové období'),
    ('TPEDOK', 'ID_PEDOK', 'Doklad'), ('TPEDOK', 'MENA_PEDOK', 'Měna platidla'),
    ('TPEDOK', 'KURS_PEDOK', 'Kurz platidla'), ('TPEDOK', 'ID_PLAT_PRIJ_PEDOK', 'Platba'),
    ('TPODOK', 'ID_PODOK', 'Doklad'), ('TPODOK', 'PV_PODOK', 'Příjem / výdej'),
    ('TPODOK', 'LOCK_PODOK', 'Uzamčen'), ('TPODOK', 'JEDNORADKOVY_PODOK', 'Jednořádkový'),
    ('TSKDOK', 'ID_SKDOK', 'Doklad'), ('TSKDOK', 'POVOL_MINUS_SKDOK', 'Povolit záporný stav'),
    ('TZALPR', 'ID_ZALPR', 'Doklad'), ('TZALPR', 'SCHVALEN_ZALPR', 'Schválen'),
    ('TZALPR', 'POVOL_PLATBU_ZALPR', 'Platba povolena'), ('TZALPR', 'ID_DODAVATEL_ZALPR', 'Dodavatel'),
    ('TZALEX', 'ID_ZALEX', 'ID řádku'), ('TZALEX', 'ID_DOKLA_ZALEX', 'Doklad'),
    ('TZALEX', 'IDI_DPHDR_ZALEX', 'Druh DPH'), ('TZALEX', 'NAZEV_ZALEX', 'Název'),
    ('TZALEX', 'CAST_ZAKL_OPER_ZALEX', 'Základ'), ('TZALEX', 'CAST_DPH_OPER_ZALEX', 'DPH'),
    ('TZALEX', 'CAST_CELK_OPER_ZALEX', 'Celkem'), ('TZALEX', 'CAST_ZAKL_NM_ZALEX', 'Základ v domácí měně'),
    ('TZALEX', 'CAST_DPH_NM_ZALEX', 'DPH v domácí měně'), ('TZALEX', 'CAST_CELK_NM_ZALEX', 'Celkem v domácí měně'),
    ('TZALEX', 'TMP_ZALEX', 'Dočasný'),
    ('TDOKPU', 'ID_DOKPU', 'ID předkontace'), ('TDOKPU', 'ID_DOKLA_DOKPU', 'Doklad'),
    ('TDOKPU', 'DRUH_DOKPU', 'Druh předkontace'), ('TDOKPU', 'IDI_DPHDR_DOKPU', 'Druh DPH'),
    ('TDOKPU', 'UCET_MD_DOKPU', 'Účet MD'), ('TDOKPU', 'UCET_DAL_DOKPU', 'Účet Dal'),
    ('TDOKPU', 'STRED_MD_DOKPU', 'Středisko MD'), ('TDOKPU', 'STRED_DAL_DOKPU', 'Středisko Dal'),
    ('TDOKPU', 'ID_UCSOU_DOKPU', 'Účetní souvztažnost'), ('TDOKPU', 'NAZEV_DOKPU', 'Název'),
    ('TDOKPU', 'IMPLICIT_DOKPU', 'Výchozí'),
    ('TDOKOB', 'ID_DOKOB', 'ID řádku'), ('TDOKOB', 'ID_DOKLA_DOKOB', 'Doklad'),
    ('TDOKOB', 'ID_DOKOV_DOKOB', 'Položka'), ('TDOKOB', 'ID_PARDO_DOKOB', 'Párovaný doklad'),
    ('TDOKOB', 'ID_DOKPU_Z_DOKOB', 'Předkontace'), ('TDOKOB', 'ID_DOKPU_D_DOKOB', 'Předkontace DPH'),
    ('TDOKOB', 'TYP_POL_DOKOB', 'Typ položky'), ('TDOKOB', 'PORADI_DOKOB', 'Pořadí'),
    ('TDOKOB', 'FLAGS_DOKOB', 'Příznaky'), ('TDOKOB', 'MNOZ_DOKOB', 'Množství'),
    ('TDOKOB', 'CENA_JEDN_DOKOB', 'Jednotková cena'), ('TDOKOB', 'JEDN_ZAKL_DOKOB', 'Jednotková cena bez DPH'),
    ('TDOKOB', 'JEDN_DPH_DOKOB', 'Jednotková DPH'), ('TDOKOB', 'JEDN_SLB_DOKOB', 'Jednotková sleva bez DPH'),
    ('TDOKOB', 'JEDN_SLV_DOKOB', 'Jednotková sleva s DPH'), ('TDOKOB', 'CASTKA_ZAKL_DOKOB', 'Základ'),
    ('TDOKOB', 'CASTKA_DPH_DOKOB', 'DPH'), ('TDOKOB', 'CASTKA_Z_NM_DOKOB', 'Základ v domácí měně'),
    ('TDOKOB', 'CASTKA_D_NM_DOKOB', 'DPH v domácí měně'), ('TDOKOB', 'CASTKA_NM_DOKOB', 'Částka v domácí měně'),
    ('TDOKOB', 'CASTKA_NM_MD_DOKOB', 'Částka MD v domácí měně'),
    ('TDOKOB', 'CASTKA_NM_DAL_DOKOB', 'Částka Dal v domácí měně'), ('TDOKOB', 'CASTKA_OPER_DOKOB', 'Částka'),
    ('TDOKOB', 'CASTKA_OPER_MD_DOKOB', 'Částka MD'), ('TDOKOB', 'CASTKA_OPER_DAL_DOKOB', 'Částka Dal'),
    ('TDOKOB', 'CASTKA_SOUCET_NM_DOKOB', 'Celkem v domácí měně'), ('TDOKOB', 'PROTIUCET_DOKOB', 'Protiúčet'),
    ('TDOKXX', 'ID_OBJCT_DOKXX', 'Objekt'), ('TDOKXX', 'ID_DOKOV_DOKXX', 'Položka'),
    ('TDOKXX', 'MNOZ_USER_DOKXX', 'Množství uživatele'), ('TDOKXX', 'MNOZ_DOPOR_DOKXX', 'Doporučené množství'),
    ('TDOKXX', 'MNOZ_POZAD_DOKXX', 'Požadované množství'), ('TDOKXX', 'MNOZ_SKUT_DOKXX', 'Skutečné množství'),
    ('TDOKXX', 'CENA_USER_DOKXX', 'Cena uživatele'), ('TDOKXX', 'CENA_DOPOR_DOKXX', 'Doporučená cena'),
    ('TDOKXX', 'CENA_USR_NAK_DOKXX', 'Nákupní cena uživatele'),
    ('TDOKXX', 'CENA_DOP_NAK_DOKXX', 'Doporučená nákupní cena'), ('TDOKXX', 'MENA_DOKXX', 'Měna'),
    ('TSLDKL', 'ID_SLDKL', 'Kniha'), ('TSLDKL', 'UCET_ZASOB_SLDKL', 'Evidenční účet'),
    ('TSLDKL', 'SPOLECNY_UCET_SLDKL', 'Společný účet'), ('TSLDKL', 'METODA_OCENENI_SLDKL', 'Metoda ocenění'),
    ('TSLDKL', 'PROC_DIFF_SKLCN_SLDKL', 'Povolená odchylka ceny (%)'),
    ('TSLDKL', 'UZIV_CTRL_SLDKL', 'Uživatelská kontrola'), ('TSLDKL', 'IMP_PATH_SLDKL', 'Složka importu'),
    ('TSLDKL', 'IMP_PROC_NAME_SLDKL', 'Procedura importu'), ('TSLDKL', 'EXP_PATH_SLDKL', 'Složka exportu'),
    ('TSLDKL', 'EXP_PROC_NAME_SLDKL', 'Procedura exportu'),
    ('TSLDKL', 'EXP_FILENAME_MASK_SLDKL', 'Maska souboru exportu'),
    ('TSLSKL', 'ID_SLSKL', 'Sklad'), ('TSLSKL', 'CRADA_VYDEJ_SLSKL', 'Řada výdejek'),
    ('TSLSKL', 'CRADA_PRIJEM_SLSKL', 'Řada příjemek'), ('TSLSKL', 'UZAVRENA_SLSKL', 'Uzavřen'),
    ('TSLSKL', 'OBJEDNAVKOVY_SLSKL', 'Objednávkový'), ('TSLSKL', 'IDI_DUCOB_UZAV_SLSKL', 'Uzavřen do období'),
    ('TSLSKL', 'DUCOB_INV_SLSKL', 'Období inventury'),
    ('TSLPOK', 'ID_SLPOK', 'Pokladna'), ('TSLPOK', 'CRADA_VYDEJ_SLPOK', 'Řada výdajů'),
    ('TSLPOK', 'CRADA_PRIJEM_SLPOK', 'Řada příjmů'), ('TSLPOK', 'DFLT_MENA_PRPEN_SLPOK', 'Výchozí měna'),
    ('TSLPOK', 'DAT_UZAV_SLPOK', 'Poslední uzávěrka'), ('TSLPOK', 'UZAVRENA_SLPOK', 'Uzavřena'),
    ('TSLPOK', 'POVOLIT_VROK_SLPOK', 'Maloobchodní prodej'), ('TSLPOK', 'CENTRALA_VROK_SLPOK', 'Centrála'),
    ('TSLPOK', 'DAT_PROD_VROK_SLPOK', 'Prodejní den'), ('TSLPOK', 'CFG_ZNAKOVY_TISK_SLPOK', 'Znakový tisk'),
    ('TSLPOK', 'NAB_DLG_SABL_IND_PR_SLPOK', 'Nabízet šablonu faktury'),
    ('TSLPOK', 'ID_SLSKL_SLPOK', 'Sklad'), ('TSLPOK', 'ID_PRODE_SLPOK', 'Souhrnná faktura'),
    ('TSLPOK', 'ID_SKDKV_SLPOK', 'Souhrnná výdejka'), ('TSLPOK', 'ID_PODOK_SLPOK', 'Souhrnný příjem'),
    ('TSLPOK', 'ID_SABLO_PRODE_SLPOK', 'Šablona faktury'), ('TSLPOK', 'ID_SABLO_PRODI_SLPOK', 'Šablona účtenky'),
    ('TSLPOK', 'ID_SABLO_SKDKV_SLPOK', 'Šablona výdejky'), ('TSLPOK', 'ID_SABLO_PODOK_SLPOK', 'Šablona příjmu'),
    ('TSLPOK', 'ID_SABLO_DLVYD_SLPOK', 'Šablona dodacího listu'),
    ('TSLPVD', 'ID_SLPOK_SLPVD', 'Pokladna'), ('TSLPVD', 'DAT_PROD_SLPVD', 'Prodejní den'),
    ('TSLPVD', 'ID_SLSKL_SLPVD', 'Sklad'), ('TSLPVD', 'ID_PRODE_SLPVD', 'Souhrnná faktura'),
    ('TSLPVD', 'ID_SKDKV_SLPVD', 'Souhrnná výdejka'), ('TSLPVD', 'ID_PODOK_SLPVD', 'Souhrnný příjem'),
    ('TSLPVD', 'POCET_UCTENEK_SLPVD', 'Počet účtenek'), ('TSLPVD', 'TRZBY_BEZ_DPH_SLPVD', 'Tržby bez DPH'),
    ('TSLPVD', 'TRZBY_VCET_DPH_SLPVD', 'Tržby včetně DPH'),
    ('TSLBUC', 'ID_SLBUC', 'Bankovní účet'), ('TSLBUC', 'SWIFT_BANUC_SLBUC', 'Kód banky'),
    ('TSLBUC', 'CISLO_BANUC_SLBUC', 'Číslo účtu'), ('TSLBUC', 'CRADA_BANVY_SLBUC', 'Řada výpisů'),
    ('TSLBUC', 'CRADA_PLAPR_SLBUC', 'Řada platebních příkazů'),
    ('TSLBUC', 'NAB_VYD_FAKT_SLBUC', 'Nabízet na fakturách'),
    ('TSLBUC', 'CASTKA_LIMIT_OPER_SLBUC', 'Limit operace'), ('TSLBUC', 'MAX_POC_POLOZEK_SLBUC', 'Nejvýše položek'),
    ('TSLDOK', 'ID_SLDOK', 'Objekt'), ('TSLDOK', 'IST_SLDOK', 'Intrastat'),
    ('TSLDOK', 'IST_UZAVREN_SLDOK', 'Intrastat uzavřen'), ('TSLDOK', 'IST_ROK_SLDOK', 'Rok Intrastatu'),
    ('TSLDOK', 'IST_MESIC_SLDOK', 'Měsíc Intrastatu'), ('TSLDOK', 'DODAVKA_SLDOK', 'Dodávka'),
    ('TSLDOK', 'DODAV_CISLO_SLDOK', 'Číslo dodávky'), ('TSLDOK', 'DODAV_DP_DRUH_SLDOK', 'Druh dopravy'),
    ('TSLDOK', 'DODAV_DP_CISLO_SLDOK', 'Číslo dopravy'), ('TSLDOK', 'DODAV_ID_PREPRAV_SLDOK', 'Přepravce'),
    ('TSLDOK', 'DODAV_TS_PLAN_SLDOK', 'Plánované dodání'), ('TSLDOK', 'DODAV_TS_SKUT_SLDOK', 'Skutečné dodání'),
    ('TSLDOK', 'DODAV_EXP_DEF_SLDOK', 'Definice exportu'), ('TSLDOK', 'DODAV_EXP_TS_SLDOK', 'Exportováno'),
    ('TSLDOK', 'DODAV_EXP_ID_UZIVA_SLDOK', 'Exportoval'),
    ('TPRPEN', 'ID_PRPEN', 'Platidlo'), ('TPRPEN', 'MENA_PRPEN', 'Měna'), ('TPRPEN', 'SYMBOL_PRPEN', 'Symbol'),
    ('TSMLOU', 'ID_SMLOU', 'Smlouva'), ('TSMLOU', 'DAT_START_SMLOU', 'Platnost od'),
    ('TSMLOU', 'DAT_END_SMLOU', 'Platnost do'), ('TSMLOU', 'START_SMLOU', 'Zahájení'),
    ('TSMLOU', 'UKONCENA_SMLOU', 'Ukončena'), ('TSMLOU', 'PRUBEZNA_SMLOU', 'Průběžná'),
    ('TSMLOU', 'VICE_STRAN_SMLOU', 'Více stran'), ('TSMLOU', 'MENA_SMLOU', 'Měna'),
    ('TSMLOU', 'CENA_SMLOU', 'Cena'), ('TSMLOU', 'KOEF_SMLOU', 'Koeficient'),
    ('TSMLOU', 'POC_DNI_SPLAT_SMLOU', 'Počet dní splatnosti'),
    ('TSMLOU', 'POC_DNI_UPOZOR_SMLOU', 'Upozornit dní předem'), ('TSMLOU', 'FORMA_UHR_SMLOU', 'Forma úhrady'),
    ('TSMLOU', 'ZPUSOB_DOPR_SMLOU', 'Způsob dopravy'), ('TSMLOU', 'DOD_POD_IC_KOD_SMLOU', 'Dodací podmínky'),
    ('TSMLOU', 'UCEL_DODAV_SMLOU', 'Účel dodávky'), ('TSMLOU', 'ID_SKLAD_SMLOU', 'Sklad'),
    ('TSMLOU', 'ID_SML_PARTNER_SMLOU', 'Smluvní partner'), ('TSMLOU', 'ID_PRIJEMCE_SMLOU', 'Příjemce'),
    ('TSMLOU', 'ID_PRODEJCE_SMLOU', 'Prodejce'), ('TSMLOU', 'ID_REALIZATOR_SMLOU', 'Realizátor'),
    ('TSMLOU', 'ID_PREDM_SMLOU', 'Předmět'), ('TSMLOU', 'PROC_PROD_PROV_SMLOU', 'Provize prodejce (%)'),
    ('TSMLOU', 'PROC_REAL_PROV_SMLOU', 'Provize realizátora (%)'), ('TSMLOU', 'SML_POZICE_SMLOU', 'Smluvní pozice'),
    ('TSMLOU', 'SML_POZ_OWN_SMLOU', 'Vlastní smluvní pozice'), ('TSMLOU', 'TRIDA_VECI_SMLOU', 'Třída věci'),
    ('TSMLOU', 'TYP_TISK_POLOZ_SMLOU', 'Tisk položek'),
    ('TSMLOU', 'URC_DAT_RESET_CEN_SMLOU', 'Datum pro ceny'), ('TSMLOU', 'VLASTNI_OBSAH_SMLOU', 'Vlastní obsah'),
    ('TSMLOU', 'RUZNE_POST_ADR_SMLOU', 'Různé poštovní adresy'),
    ('TSMLOU', 'REALIZACE_SCHVALENA_SMLOU', 'Realizace schválena'),
    ('TSMLOU', 'ORIG_ULOZEN_SMLOU', 'Originál uložen'), ('TSMLOU', 'PASMO_DOD_SMLOU', 'Pásmo dodání'),
    ('TSMLOU', 'VERZE_NABIDKY_SMLOU', 'Verze nabídky'), ('TSMLOU', 'VYRAZ_SMLOU', 'Výraz'),
    ('TSMLOU', 'ZAL_DRUH_SMLOU', 'Druh zálohy'), ('TSMLOU', 'ZAL_PROC_SMLOU', 'Záloha (%)'),
    ('TSMLOU', 'ZAL_CASTKA_SMLOU', 'Záloha'),
    ('TKURZY', 'ID_KURZY', 'ID kurzu'), ('TKURZY', 'MENA_KURZY', 'Měna'), ('TKURZY', 'DAT_KURZY', 'Platí od'),
    ('TKURZY', 'KURS_KURZY', 'Kurz'), ('TKURZY', 'JEDN_KURZY', 'Jednotka'), ('TKURZY', 'ID_BANKY_KURZY', 'Banka')
) AS x(t, c, l);

-- The tables the document classes add to their chain.
UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka
FROM (VALUES ('OBDODD', 'TDADOK'), ('OBDODDPR', 'TPRODE'), ('OBDODL', 'TDOLIS'), ('OBDODLVY', 'TDLVYD'),
             ('OBDOIN', 'TDOKLI'), ('OBDOPE', 'TPEDOK'), ('OBDOPEPO', 'TPODOK'), ('OBDOSK', 'TSKDOK'),
             ('OBDOZL', 'TZALPR'), ('OBSLDK', 'TSLDKL'), ('OBSLDKSK', 'TSLSKL'), ('OBSLDKPO', 'TSLPOK'),
             ('OBSLDKBU', 'TSLBUC'), ('OBDMSM', 'TSMLOU')) AS t(kod, tabulka)
WHERE KOD_TRIDY_SMTRI = t.kod;

-- Every document class takes the rate of the day of the document.
UPDATE TSMTRI SET ZP_VOLBY_KURSU_SMTRI = 'D' WHERE KOD_TRIDY_SMTRI LIKE 'OBDO%';

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('FORMA_UHR', 'Forma úhrady', 'BP'),
    ('UCEL_DODAV', 'Účel dodávky', 'PR'),
    ('ZPUS_DOPR', 'Způsob dopravy', 'XXX'),
    ('DOD_POD_IC', 'Dodací podmínky', 'XXXX'),
    ('ZP_VOLBY_KURSU', 'Způsob volby kurzu', 'D'),
    ('OBLAST_URC', 'Oblast určení', 'T'),
    ('DPH_TYPPLN', 'Typ plnění DPH', 'U'),
    ('STRANA_DOKLA', 'Strana dokladu', 'X'),
    ('CDPH', 'Zadávání cen', 'B'),
    ('TYP_TISK_POLOZ', 'Tisk položek', 'X')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('FORMA_UHR', 'BP', 'Bankovní převod', 1),
    ('FORMA_UHR', 'HO', 'Hotově', 2),
    ('FORMA_UHR', 'PK', 'Platební karta', 3),
    ('FORMA_UHR', 'IN', 'Inkaso', 4),
    ('FORMA_UHR', 'SL', 'Složenka', 5),
    ('FORMA_UHR', 'DO', 'Dobírka', 6),
    ('FORMA_UHR', 'UC', 'Zápočet', 7),
    ('FORMA_UHR', 'ZA', 'Uhrazeno zálohou', 8),
    ('UCEL_DODAV', 'PR', 'Prodej', 1),
    ('UCEL_DODAV', 'PZ', 'Nákup zboží', 2),
    ('UCEL_DODAV', 'SP', 'Spotřeba', 3),
    ('UCEL_DODAV', 'VY', 'Výroba', 4),
    ('UCEL_DODAV', 'PV', 'Převod mezi sklady', 5),
    ('ZPUS_DOPR', 'OSO', 'Osobní odběr', 1),
    ('ZPUS_DOPR', 'POS', 'Pošta', 2),
    ('ZPUS_DOPR', 'KUR', 'Kurýr', 3),
    ('ZPUS_DOPR', 'VLA', 'Vlastní doprava', 4),
    ('DOD_POD_IC', 'EXW', 'EXW - ze závodu', 1),
    ('DOD_POD_IC', 'FCA', 'FCA - vyplaceně dopravci', 2),
    ('DOD_POD_IC', 'CPT', 'CPT - přeprava placena do', 3),
    ('DOD_POD_IC', 'DAP', 'DAP - s dodáním v místě určení', 4),
    ('DOD_POD_IC', 'DDP', 'DDP - s dodáním clo placeno', 5),
    ('ZP_VOLBY_KURSU', 'D', 'Denní kurz ke dni uskutečnění', 1),
    ('ZP_VOLBY_KURSU', 'R', 'Ručně zadaný kurz', 2),
    ('OBLAST_URC', 'T', 'Tuzemsko', 1),
    ('OBLAST_URC', 'E', 'Jiný stát EU', 2),
    ('OBLAST_URC', 'M', 'Mimo EU', 3),
    ('DPH_TYPPLN', 'U', 'Uskutečněné plnění', 1),
    ('DPH_TYPPLN', 'P', 'Přijaté plnění', 2),
    ('DPH_TYPPLN', 'X', 'Mimo DPH', 3),
    ('STRANA_DOKLA', 'M', 'Má dáti', 1),
    ('STRANA_DOKLA', 'D', 'Dal', 2),
    ('STRANA_DOKLA', 'O', 'Obě strany', 3),
    ('STRANA_DOKLA', 'X', 'Žádná', 4),
    ('CDPH', 'B', 'Ceny bez DPH', 1),
    ('CDPH', 'V', 'Ceny včetně DPH', 2),
    ('TYP_TISK_POLOZ', 'P', 'Položkově', 1),
    ('TYP_TISK_POLOZ', 'S', 'Souhrnně', 2);

-- The fields that show a code list.
UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES
    ('FORMA_UHR_PARDO', 'FORMA_UHR'), ('FORMA_UHR_SUBJC', 'FORMA_UHR'), ('FORMA_UHR_SMLOU', 'FORMA_UHR'),
    ('UCEL_DODAV_DOKLA', 'UCEL_DODAV'), ('UCEL_DODAV_SMLOU', 'UCEL_DODAV'),
    ('ZPUS_DOPR_DADOK', 'ZPUS_DOPR'), ('ZPUS_DOPR_DOLIS', 'ZPUS_DOPR'), ('ZPUS_DOPR_SUBJC', 'ZPUS_DOPR'),
    ('ZPUSOB_DOPR_SMLOU', 'ZPUS_DOPR'), ('DOD_POD_IC_KOD_DOLIS', 'DOD_POD_IC'),
    ('DOD_POD_IC_KOD_SUBJC', 'DOD_POD_IC'), ('DOD_POD_IC_KOD_SMLOU', 'DOD_POD_IC'),
    ('ZP_VOLBY_KURSU_DOKLA', 'ZP_VOLBY_KURSU'), ('OBLAST_URC_DOKLA', 'OBLAST_URC'),
    ('DPH_TYPPLN_DOKLA', 'DPH_TYPPLN'), ('STRANA_PAROV_DOKLA', 'STRANA_DOKLA'),
    ('STRANA_ZASOB_DOKLA', 'STRANA_DOKLA'), ('CDPH_DOKLA', 'CDPH'), ('MENA_DOKLA', 'MENA'),
    ('MENA_SUBJC', 'MENA'), ('MENA_SMLOU', 'MENA'), ('MENA_PEDOK', 'MENA'), ('MENA_PRPEN', 'MENA'),
    ('MENA_KURZY', 'MENA'), ('TYP_TISK_POLOZ_PRODE', 'TYP_TISK_POLOZ'),
    ('TYP_TISK_POLOZ_DLVYD', 'TYP_TISK_POLOZ'), ('TYP_TISK_POLOZ_SMLOU', 'TYP_TISK_POLOZ'),
    ('DFLT_TTP_PRODE_SUBJC', 'TYP_TISK_POLOZ'), ('DFLT_TTP_DLVYD_SUBJC', 'TYP_TISK_POLOZ')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

-- A document in a document folder (Intrastat, deliveries). A product kept by
-- a warehouse or a cash desk is the stock card, type 178.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (400, 'SLDO', 'Doklad ve složce dokladů', 'Doklad', 'Složka', 'OBDO', 'OB', true, false, NULL);

-- A document's counter-party is the object's actor.
UPDATE TSMTRI SET FIELD_ACTOR_SMTRI = 'ID_ACTOR_OBJCT' WHERE KOD_TRIDY_SMTRI = 'OBDO';

-- The specialisations of internal documents, the payroll ones of a payroll
-- document ("M"), and the advance's order.
SELECT Model_Pole('TZALPR', 'ID_SMLOU_ZALIS', 'Určeno pro objednávku');

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('SPC_INT_DOKL', 'Specializace interního dokladu', 'B'),
    ('MZD_SPEC_DOK', 'Mzdová specializace dokladu', 'V')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('SPC_INT_DOKL', 'B', 'Běžný doklad', 1),
    ('SPC_INT_DOKL', 'M', 'Mzdový doklad', 2),
    ('SPC_INT_DOKL', 'O', 'Odpisy majetku', 3),
    ('MZD_SPEC_DOK', 'V', 'Výplata mezd', 1),
    ('MZD_SPEC_DOK', 'Z', 'Zálohy na mzdy', 2),
    ('MZD_SPEC_DOK', 'O', 'Odvody pojistného', 3);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('SPECIALIZACE_DOKLI', 'SPC_INT_DOKL'), ('MZD_SPEC_DOKLI', 'MZD_SPEC_DOK')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

-- The process properties a document's viewer lists: printed (also on a
-- template, whose copies start printed or not) and posted.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN) VALUES
    ('OBDO', 'VYTISTEN_DOKLA', 'Vytištěn', true, 1, true),
    ('OBDO', 'ZAUCTOVAN_DOKLA', 'Zaúčtován', true, 2, false);


-- 420_cash_desk_messages.sql
-- The standard text of a cash document in a currency that its cash desk
-- keeps no means of payment for; "%s" is the currency.
INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) VALUES ('KDE', '38506', 0)
    ON CONFLICT DO NOTHING;
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX)
    VALUES ('KDE', '38506', 'CSY', 'Měna %s není v této pokladně povolena.')
    ON CONFLICT DO NOTHING;


-- 430_model_products.sql
-- The system model of the tables of db/lumravia/430 (and the columns it adds
-- to TPRODU), and the stock-card relation type.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TMERJE', 'Měrné jednotky'),
    ('TPROMJ', 'Alternativní jednotky produktů'),
    ('TUDOUC', 'Výchozí účty'),
    ('TCNPRO', 'Prodejní ceníky'),
    ('TCNPOB', 'Produkty v prodejních cenících'),
    ('TCNPOC', 'Prodejní ceny'),
    ('TCNNAK', 'Nákupní ceníky'),
    ('TCNNAC', 'Nákupní ceny'),
    ('TVASKL', 'Skladové karty'),
    ('TDOKOW', 'Rozšíření položek dokladů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRODU', 'KOD_EAN13_PRODU', 'Kód EAN13'),
    ('TPRODU', 'TYP_ZARUKY_PRODU', 'Typ záruky'),
    ('TPRODU', 'CENA_PREDP_NAK_PRODU', 'Předpokládaná nákupní cena'),
    ('TPRODU', 'ID_VYROBCE_PRODU', 'Výrobce'),
    ('TMERJE', 'IDS_MERJE', 'Měrná jednotka'),
    ('TMERJE', 'NAZEV_MERJE', 'Název jednotky'),
    ('TPROMJ', 'ID_PRODU_PROMJ', 'Produkt'),
    ('TPROMJ', 'IDS_PROMJ', 'Jednotka'),
    ('TPROMJ', 'NAZEV_PROMJ', 'Název jednotky'),
    ('TPROMJ', 'KOEF_PROMJ', 'Koeficient'),
    ('TPROMJ', 'BARCODE_PROMJ', 'Čárový kód'),
    ('TUDOUC', 'ID_UDOUC', 'Výchozí účet'),
    ('TUDOUC', 'UCEL_DODAV_UDOUC', 'Účel dodávky'),
    ('TUDOUC', 'KOD_TRIDY_UDOUC', 'Třída dokladu'),
    ('TUDOUC', 'ID_SLDKL_UDOUC', 'Sklad'),
    ('TUDOUC', 'ID_PRODU_UDOUC', 'Produkt'),
    ('TUDOUC', 'UCET_UDOUC', 'Účet'),
    ('TCNPRO', 'ID_CNPRO', 'Prodejní ceník'),
    ('TCNPRO', 'PRIORITA_CNPRO', 'Priorita'),
    ('TCNPRO', 'VSECHNY_PROD_CNPRO', 'Všechny produkty'),
    ('TCNPRO', 'ID_ODBER_CNPRO', 'Exkluzivní odběratel'),
    ('TCNPOB', 'ID_CNPOB', 'Produkt v ceníku'),
    ('TCNPOB', 'ID_CNPRO_CNPOB', 'Ceník'),
    ('TCNPOB', 'ID_PRODU_CNPOB', 'Produkt'),
    ('TCNPOB', 'CENA_STR_CNPOB', 'Cena (text)'),
    ('TCNPOC', 'ID_CNPOB_CNPOC', 'Produkt v ceníku'),
    ('TCNPOC', 'DT_START_CNPOC', 'Platí od'),
    ('TCNPOC', 'CENA_OPER_BEZ_CNPOC', 'Cena bez DPH'),
    ('TCNPOC', 'ID_USER_CNPOC', 'Zadal'),
    ('TCNNAK', 'ID_CNNAK', 'Nákupní ceník'),
    ('TCNNAK', 'ID_DODAV_CNNAK', 'Dodavatel'),
    ('TCNNAK', 'INFORMATIVNI_CNNAK', 'Informativní'),
    ('TCNNAC', 'ID_CNNAK_CNNAC', 'Nákupní ceník'),
    ('TCNNAC', 'ID_PRODU_CNNAC', 'Produkt'),
    ('TCNNAC', 'DRUH_CENY_CNNAC', 'Druh ceny'),
    ('TCNNAC', 'DT_START_CNNAC', 'Platí od'),
    ('TCNNAC', 'CENA_CNNAC', 'Cena'),
    ('TVASKL', 'ID_VASKL', 'Skladová karta'),
    ('TVASKL', 'ZUST_MNOZ_VASKL', 'Zůstatek množství'),
    ('TVASKL', 'ZUST_NM_VASKL', 'Zůstatek v Kč'),
    ('TVASKL', 'JEDN_CENA_VASKL', 'Skladová cena'),
    ('TDOKOW', 'ID_DOKOW', 'Položka dokladu'),
    ('TDOKOW', 'EXT_KOMENT_DOKOW', 'Externí komentář'),
    ('TDOKOW', 'ID_REALIZATOR_DOKOW', 'Realizátor'),
    ('TDOKOW', 'ID_PRODEJCE_DOKOW', 'Prodejce'),
    ('TDOKOW', 'DAT_DODATECNE_DOKOW', 'Datum dodatečné dodávky')) AS x(tabulka, sloupec, nazev);

-- A stock card relates a product (side A) to a warehouse or, for a means of
-- payment, to a cash desk (side B).
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (178, 'SKLK', 'Skladová karta', 'Produkt', 'Sklad / pokladna', 'OBPD', 'OB', true, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

SELECT Model_Entita('TPROSK', 'Cenové skupiny produktů');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPROSK', 'KOD_PROSK', 'Cenová skupina'),
    ('TPROSK', 'NAZEV_PROSK', 'Název cenové skupiny'),
    ('TPRODU', 'KOD_PROSK_PRODU', 'Cenová skupina'),
    ('TPRODU', 'KOD_CS_PRODU', 'Kód celního sazebníku'),
    ('TCNPRO', 'ZAKLAD_CNPRO', 'Základna přepočtu'),
    ('TCNPRO', 'METODA_CNPRO', 'Metoda přepočtu'),
    ('TCNPRO', 'PARAMETR_CNPRO', 'Parametr přepočtu'),
    ('TCNPRO', 'ID_ZAKL_CENIK_CNPRO', 'Ceník základny')) AS x(tabulka, sloupec, nazev);

-- The code lists of products and their filter: what the product is for
-- VAT, its warranty, to whom it sells, which states of order items count
-- towards a reorder (a range of two state letters), and the price rule of
-- a selling price list (its base and method).
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('DPH_SPECPROD', 'Specifikace produktu pro DPH', 'Z'),
    ('TYP_ZARUK', 'Typ záruky', 'Z'),
    ('PRODEJNOST', 'Prodejnost', 'N'),
    ('RSPOBJ_DOKOV', 'Rozsah stavů položek objednávek', 'NP'),
    ('ZAKLAD_PPPCC', 'Základna přepočtu prodejní ceny', 'PNC'),
    ('METODA_PPPCC', 'Metoda přepočtu prodejní ceny', 'PRO')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DPH_SPECPROD', 'Z', 'Zboží', 1),
    ('DPH_SPECPROD', 'S', 'Služba', 2),
    ('DPH_SPECPROD', 'N', 'Nemovitost', 3),
    ('DPH_SPECPROD', 'P', 'Poukaz', 4),
    ('TYP_ZARUK', 'Z', 'Zákonná záruka', 1),
    ('TYP_ZARUK', 'S', 'Smluvní záruka', 2),
    ('TYP_ZARUK', 'B', 'Bez záruky', 3),
    ('PRODEJNOST', 'N', 'prodejný všem odběratelům', 1),
    ('PRODEJNOST', 'B', 'blokovaný pro prodej', 2),
    ('PRODEJNOST', 'E', 'prodejný exkluzivnímu odběrateli', 3),
    ('RSPOBJ_DOKOV', 'NN', 'Nové', 1),
    ('RSPOBJ_DOKOV', 'NO', 'Nové a potvrzené', 2),
    ('RSPOBJ_DOKOV', 'NP', 'Otevřené', 3),
    ('RSPOBJ_DOKOV', 'OP', 'Potvrzené a částečně vykryté', 4),
    ('RSPOBJ_DOKOV', 'NV', 'Otevřené a vykryté', 5),
    ('ZAKLAD_PPPCC', 'PNC', 'Předpokládaná nákupní cena', 1),
    ('ZAKLAD_PPPCC', 'CNC', 'Nákupní ceník primárního dodavatele', 2),
    ('ZAKLAD_PPPCC', 'HNC', 'Zvolený nákupní ceník', 3),
    ('ZAKLAD_PPPCC', 'DPC', 'Jiný prodejní ceník', 4),
    ('ZAKLAD_PPPCC', 'SKC', 'Skladová cena', 5),
    ('METODA_PPPCC', 'ABS', 'Přičtení částky', 1),
    ('METODA_PPPCC', 'PRO', 'Násobení koeficientem', 2);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik FROM TSMKOM k, (VALUES
    ('TPRODU', 'SPEC_PROD_PRODU', 'DPH_SPECPROD'), ('TPRODU', 'TYP_ZARUKY_PRODU', 'TYP_ZARUK'),
    ('TCNPRO', 'ZAKLAD_CNPRO', 'ZAKLAD_PPPCC'), ('TCNPRO', 'METODA_CNPRO', 'METODA_PPPCC')) AS x(tabulka, sloupec, ciselnik)
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity(x.tabulka) AND k.NAZEV_TECH_SMKOM = x.sloupec;

-- Price conditions of a customer's price-list relation, their type
-- prescriptions (a code list with its own editor) and the turnovers.
SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TTPPSC', 'Typové cenové podmínky'), ('TPPSPC', 'Cenové podmínky vazeb'),
    ('TPEOBR', 'Obraty v dílčích obdobích')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TTPPSC', 'ID_TPPSC', 'Typový předpis'), ('TTPPSC', 'NAZEV_TPPSC', 'Název typového předpisu'),
    ('TPPSPC', 'ID_VAZBY_PPSPC', 'Vazba'), ('TPPSPC', 'PORADI_PPSPC', 'Pořadí'),
    ('TPPSPC', 'ID_TPPSC_PPSPC', 'Typový předpis'), ('TPPSPC', 'PARAM_PPSPC', 'Parametr'),
    ('TPPSPC', 'PARAM_MIN_PPSPC', 'Minimum'), ('TPPSPC', 'PARAM_MAX_PPSPC', 'Maximum'),
    ('TPPSPC', 'DT_START_PPSPC', 'Platnost od'), ('TPPSPC', 'DT_END_PPSPC', 'Platnost do'),
    ('TPEOBR', 'ID_PEOBR', 'ID'), ('TPEOBR', 'OD_PEOBR', 'Od'), ('TPEOBR', 'DO_PEOBR', 'Do'),
    ('TPEOBR', 'OBRAT_PEOBR', 'Obrat')) AS x(tabulka, sloupec, nazev);
INSERT INTO TTPPSC (ID_TPPSC, NAZEV_TPPSC) VALUES
    (1, 'Sleva z ceníkové ceny v %'), (2, 'Přirážka k nákupní ceně v %'), (3, 'Pevná cena');


-- 435_model_assets.sql
-- The system model of the tables of db/lumravia/435 (fixed assets), and
-- the tax depreciation groups of the income tax law: years, straight-line
-- rates of the first and the further years, accelerated coefficients.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TMAJKS', 'Koeficienty odpisových skupin'),
    ('TMAJET', 'Dlouhodobý majetek'),
    ('TMAJOD', 'Odpisový plán'),
    ('TKARMA', 'Karta majetku')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TMAJKS', 'SKUPINA_MAJKS', 'Odpisová skupina'),
    ('TMAJKS', 'DOBA_LET_MAJKS', 'Doba odpisování (roky)'),
    ('TMAJKS', 'SAZBA_PRVNI_MAJKS', 'Sazba v prvním roce'),
    ('TMAJKS', 'SAZBA_DALSI_MAJKS', 'Sazba v dalších letech'),
    ('TMAJKS', 'KOEF_PRVNI_MAJKS', 'Koeficient v prvním roce'),
    ('TMAJKS', 'KOEF_DALSI_MAJKS', 'Koeficient v dalších letech'),
    ('TMAJET', 'ID_MAJET', 'Majetek'),
    ('TMAJET', 'INV_CISLO_MAJET', 'Inventární číslo'),
    ('TMAJET', 'DAT_ZARAZENI_MAJET', 'Datum zařazení'),
    ('TMAJET', 'DAT_VYRAZENI_MAJET', 'Datum vyřazení'),
    ('TMAJET', 'VSTUPNI_CENA_MAJET', 'Vstupní cena'),
    ('TMAJET', 'SKUPINA_MAJET', 'Odpisová skupina'),
    ('TMAJET', 'ZPUSOB_DAN_MAJET', 'Způsob daňového odpisování'),
    ('TMAJET', 'DOBA_UCET_MES_MAJET', 'Doba účetního odpisování (měsíce)'),
    ('TMAJET', 'UMISTENI_MAJET', 'Umístění'),
    ('TMAJET', 'ID_PECUJE_MAJET', 'Pečuje'),
    ('TMAJET', 'DAT_PORIZENI_MAJET', 'Datum pořízení'),
    ('TMAJET', 'DAT_UZIVANI_MAJET', 'Datum zahájení užívání'),
    ('TMAJET', 'POC_LET_DRIV_ODEPS_MAJET', 'Počet let dříve odepsaných'),
    ('TKARMA', 'ID_KARMA', 'Záznam karty'),
    ('TKARMA', 'ID_MAJET_KARMA', 'Majetek'),
    ('TKARMA', 'TYP_REC_KARMA', 'Typ záznamu'),
    ('TKARMA', 'IDI_DUCOB_KARMA', 'Dílčí účetní období'),
    ('TKARMA', 'ID_DOKOB_KARMA', 'Účetní řádek'),
    ('TKARMA', 'CASTKA_KARMA', 'Částka'),
    ('TMAJOD', 'ID_MAJET_MAJOD', 'Majetek'),
    ('TMAJOD', 'IDI_UCOBD_MAJOD', 'Účetní období'),
    ('TMAJOD', 'DRUH_MAJOD', 'Druh odpisu'),
    ('TMAJOD', 'METODA_MAJOD', 'Metoda'),
    ('TMAJOD', 'KOEF_MAJOD', 'Koeficient'),
    ('TMAJOD', 'PORADI_MAJOD', 'Rok odpisování'),
    ('TMAJOD', 'ODPIS_MAJOD', 'Odpis'),
    ('TMAJOD', 'ZUSTATEK_MAJOD', 'Zůstatková cena')) AS x(tabulka, sloupec, nazev);

INSERT INTO TMAJKS (SKUPINA_MAJKS, DOBA_LET_MAJKS, SAZBA_PRVNI_MAJKS, SAZBA_DALSI_MAJKS, KOEF_PRVNI_MAJKS,
    KOEF_DALSI_MAJKS) VALUES
    (1, 3, 20, 40, 3, 4),
    (2, 5, 11, 22.25, 5, 6),
    (3, 10, 5.5, 10.5, 10, 11),
    (4, 20, 2.15, 5.15, 20, 21),
    (5, 30, 1.4, 3.4, 30, 31),
    (6, 50, 1.02, 2.02, 50, 51);


-- 440_model_accounting_statements.sql
-- The model statements of the master branch, from which a branch renews
-- the definition of its own statements, and their place in the model.

SELECT Model_Entita('TUVYHL', 'Účetní výkazy');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUVYHL', 'ID_UVYHL', 'ID výkazu'), ('TUVYHL', 'NAZEV_UVYHL', 'Název výkazu'),
    ('TUVYHL', 'IDI_UCOBD_UVYHL', 'Účetní období'), ('TUVYHL', 'TYP_UVYHL', 'Typ výkazu'),
    ('TUVYHL', 'SESTAVA_UVYHL', 'Sestava'), ('TUVYHL', 'RADEK_HV_UVYHL', 'Řádek výsledku hospodaření'),
    ('TUVYHL', 'CTR_COMMAND_UVYHL', 'Kontrolní příkaz'), ('TUVYHL', 'DT_GENER_UVYHL', 'Poslední generování'),
    ('TUVYHL', 'IDI_DUCOB_OD_UVYHL', 'Od části období'), ('TUVYHL', 'IDI_DUCOB_DO_UVYHL', 'Do části období'),
    ('TUVYHL', 'IDS_USEKY_UVYHL', 'Úsek'), ('TUVYHL', 'IDS_STRED_UVYHL', 'Středisko')
) AS x(t, c, l);

INSERT INTO TUVYHL (NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL, SESTAVA_UVYHL) VALUES
    ('Rozvaha v plném rozsahu', 2026, 'R', 'UC_ROZVAHA'),
    ('Rozvaha ve zkráceném rozsahu', 2026, 'R', 'UC_ROZVAHA_ZKR'),
    ('Výkaz zisku a ztráty v druhovém členění', 2026, 'V', 'UC_VZZ_DRUH');


-- 450_model_payroll.sql
-- The system model of the payroll tables of db/lumravia/450 and the
-- global payroll setting the payroll module offers before the agenda is
-- initialised.

SELECT Model_Entita('TMZPAR', 'Mzdové parametry');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TMZPAR', 'NAZEV_MZPAR', 'Parametr'),
    ('TMZPAR', 'NRM_MZOBD_OD_MZPAR', 'Platí od období'),
    ('TMZPAR', 'HODNOTA_MZPAR', 'Hodnota')) AS x(tabulka, sloupec, nazev);

-- The number series of payroll (internal) documents, four letters like
-- every series code of the accounting periods.
CALL GLINF_SetString('MZDY', 'CIS_RADA_DOKL', 'MZDY');


-- 460_model_payment_rows.sql
-- The system model of the payment rows of db/lumravia/460.

SELECT Model_Entita('TPEDOB', 'Řádky peněžních dokladů');

SELECT Model_Pole('TPEDOB', sloupec, nazev) FROM (VALUES
    ('ID_PEDOB', 'ID řádku'),
    ('ID_DOKLA_PEDOB', 'Doklad'),
    ('VARS_PEDOB', 'Variabilní symbol'),
    ('MENA_PEDOB', 'Měna párovaného dokladu'),
    ('KURS_PEDOB', 'Kurz párovaného dokladu'),
    ('KURS_JEDN_PEDOB', 'Jednotka kurzu'),
    ('ID_SUBJC_PEDOB', 'Plátce')) AS x(sloupec, nazev);

-- Accounting documents list their content rows (TDOKOB), money documents
-- with their payment rows (TPEDOB).
UPDATE TSMTRI SET T_OBSAH_SMTRI = v.tabulka
    FROM (VALUES ('OBDO', 'TDOKOB'), ('OBDOPE', 'TPEDOB')) AS v(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = v.kod;


-- 470_model_order_items.sql
-- The system model of what db/lumravia/470 adds for the items of delivery
-- notes, orders and jobs, and the code list of item recommendations.

SELECT Model_Entita('TSMLBZ', 'Objednávky od zákazníků');
SELECT Model_Entita('TSMLBV', 'Výrobní zakázky');
UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka
FROM (VALUES ('OBDMSMBZ', 'TSMLBZ'), ('OBDMSMBV', 'TSMLBV')) AS t(kod, tabulka)
WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDOKOV', 'ID_PREDM_DOKOV', 'Předmět'),
    ('TDOKOV', 'ID_SLOZK_DOKOV', 'Účetní složka'),
    ('TDOKOV', 'MENA_OBJED_DOKOV', 'Měna ceny'),
    ('TDOKOV', 'KALK_VYNOS_DOKOV', 'Kalkulovaný výnos'),
    ('TDOKOV', 'VLASTNI_PRACE_DOKOV', 'Vlastní práce'),
    ('TDOKOV', 'DODATECNE_DOKOV', 'Dodatečná položka'),
    ('TDOKOV', 'TS_DODAT_OD_DOKOV', 'Dodat od'),
    ('TDOKOV', 'TS_DODAT_DO_DOKOV', 'Dodat do'),
    ('TDOKOW', 'ID_ODMENA_REAL_DOKOW', 'Odměna realizátora'),
    ('TDOKOW', 'ID_ODMENA_PROD_DOKOW', 'Odměna prodejce'),
    ('TDOKOW', 'SAZ_PROVIZ_REAL_DOKOW', 'Sazba provize realizátora (%)'),
    ('TDOKOW', 'SAZ_PROVIZ_PRODE_DOKOW', 'Sazba provize prodejce (%)'),
    ('TDOKOW', 'CAST_PROVIZ_REAL_NM_DOKOW', 'Provize realizátora'),
    ('TDOKOW', 'CAST_PROVIZ_PRODE_NM_DOKOW', 'Provize prodejce'),
    ('TPRODU', 'SAZ_PROVIZ_REAL_PRODU', 'Sazba provize realizátora (%)'),
    ('TPRODU', 'SAZ_PROVIZ_PROD_PRODU', 'Sazba provize prodejce (%)'),
    ('TPRODU', 'LIMIT_MIN_PRODU', 'Minimální zásoba'),
    ('TPRODU', 'LIMIT_OPT_PRODU', 'Optimální zásoba'),
    ('TPRODU', 'LIMIT_MAX_PRODU', 'Maximální zásoba'),
    ('TSMLBZ', 'ID_SMLBZ', 'Objednávka'),
    ('TSMLBZ', 'PLATNOST_NABIDKY_SMLBZ', 'Platnost nabídky'),
    ('TSMLBZ', 'DRUH_SMLBZ', 'Druh objednávky'),
    ('TSMLBV', 'ID_SMLBV', 'Výrobní zakázka'),
    ('TSMLBV', 'ZADANI_KOMPLET_SMLBV', 'Zadání položek kompletní'),
    ('TSMLBV', 'SCHVALENI_VYROBY_SMLBV', 'Schválení výroby'),
    ('TSMLBV', 'VYPORADANO_SMLBV', 'Vypořádáno')) AS x(tabulka, sloupec, nazev);

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('DRUH_OBJ_ZAK', 'Druh objednávky od zákazníka', 'B')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DRUH_OBJ_ZAK', 'B', 'Běžná objednávka', 1),
    ('DRUH_OBJ_ZAK', 'R', 'Rámcová objednávka', 2),
    ('DRUH_OBJ_ZAK', 'E', 'Exportní objednávka', 3);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'DRUH_OBJ_ZAK'
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'DRUH_SMLBZ');

-- The units and the alternative quantity of an item are computed, no
-- longer columns.
DELETE FROM TOBJCT WHERE ID_OBJCT IN (
    SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOV')
      AND k.NAZEV_TECH_SMKOM IN ('MER_JED_ZAKL_DOKOV', 'MER_JED_ALTER_DOKOV', 'MNOZ_DL_ALT_DOKOV'));

WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Doporučení k položce', 'DOPOR_DOKOV') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'DOPOR_DOKOV', true, 'SKL'
FROM komponenta;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DOPOR_DOKOV', 'SKL', 'Dodat ze skladu', 1),
    ('DOPOR_DOKOV', 'OBJ', 'Objednat', 2);


-- 480_model_item_lists.sql
-- The system model of what db/lumravia/480 changes for the item lists of
-- delivery notes, orders and jobs.

SELECT Model_Entita('TPRSKA', 'Skladové produkty');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRSKA', 'ID_PRSKA', 'Produkt'),
    ('TPRSKA', 'DRUH_PRSKA', 'Druh skladové karty'),
    ('TDOKOV', 'PORADI_DOKOV', 'Pořadí'),
    ('TPROCI', 'ID_SUBJC_PROCI', 'Partner')) AS x(tabulka, sloupec, nazev);

-- What the item list computes for each item is no longer a column.
DELETE FROM TOBJCT WHERE ID_OBJCT IN (
    SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOV')
      AND k.NAZEV_TECH_SMKOM IN ('VYPORADAN_DOKOV', 'VYPOR_UPL_DOKOV', 'MNOZ_BLOKOV_DOKOV', 'DOPORUCENI_DOKOV',
                                 'OK_DODAV_DOKOV', 'PROD_CENA_DOKOV', 'CASTKA_SKLAD_DOKOV', 'CASTKA_FAKT_DOKOV',
                                 'CASTKA_DOCEN_DOKOV', 'CENA_OBJ_CELK_DOKOV', 'CENA_KALKNAK_CELK_DOKOV',
                                 'PRIJMY_BUDOU_DOKOV', 'MNOZ_DOOBJEDNAT_DOKOV'));

-- An item's product shows as the product's name.
UPDATE TSMFLD f SET ZOBRAZENI_SMFLD = '1' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOV') AND k.NAZEV_TECH_SMKOM = 'ID_PRODU_DOKOV';

-- The heads of item lists in the second case, for the lists' print titles.
UPDATE TSMTRI t SET NAZEV_2P_SMTRI = x.nazev FROM (VALUES
    ('OBDODLPR', 'dodacího listu přijatého'), ('OBDODLVY', 'dodacího listu vydaného'),
    ('OBDMSMBD', 'objednávky dodavateli'), ('OBDMSMBZ', 'objednávky od zákazníka'),
    ('OBDMSMBV', 'výrobní zakázky'), ('OBPCZA', 'zakázky')) AS x(kod, nazev)
WHERE t.KOD_TRIDY_SMTRI = x.kod AND t.NAZEV_2P_SMTRI IS NULL;

-- The row a component row hangs under.
SELECT Model_Pole('TDOKOV', 'ID_MASTER_DOKOV', 'Nadřízený řádek');


-- 485_model_intrastat.sql
-- The system model of the Intrastat tables (db/lumravia/485) and the code
-- list of the tariff codes' supplementary units.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TCELSA', 'Celní sazebník'),
    ('TDOKOR', 'Intrastat řádků dokladů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TCELSA', 'KOD_CELSA', 'Kód celního sazebníku'),
    ('TCELSA', 'NAZEV_CELSA', 'Název'),
    ('TCELSA', 'MER_JED_CELSA', 'Doplňková měrná jednotka'),
    ('TDOKOR', 'ID_DOKOR', 'Řádek dokladu'),
    ('TDOKOR', 'MESIC_DOKOR', 'Měsíc'),
    ('TDOKOR', 'ROK_DOKOR', 'Rok'),
    ('TDOKOR', 'SMER_DOKOR', 'Směr pohybu'),
    ('TDOKOR', 'ZEME_DOKOR', 'Země odeslání'),
    ('TDOKOR', 'KRAJ_DOKOR', 'Kraj odeslání'),
    ('TDOKOR', 'ZEME_PUVODU_DOKOR', 'Země původu'),
    ('TDOKOR', 'TRANSAKCE_DOKOR', 'Transakce'),
    ('TDOKOR', 'DRUH_DOPRAVY_DOKOR', 'Druh dopravy'),
    ('TDOKOR', 'DOD_PODMINKY_DOKOR', 'Dodací podmínky'),
    ('TDOKOR', 'ZVLAST_POHYB_DOKOR', 'Zvláštní pohyb'),
    ('TDOKOR', 'KOD_CS_DOKOR', 'Kód celního sazebníku'),
    ('TDOKOR', 'STAT_ZNAK_DOKOR', 'Statistický znak'),
    ('TDOKOR', 'HMOTNOST_DOKOR', 'Vlastní hmotnost'),
    ('TDOKOR', 'MNOZ_DOPLN_MJ_DOKOR', 'Množství v doplňkové m.j.'),
    ('TDOKOR', 'FAKT_HODNOTA_DOKOR', 'Fakturovaná hodnota'),
    ('TDOKOR', 'STAT_HODNOTA_DOKOR', 'Statistická hodnota'),
    ('TDOKOR', 'STAV_DOKOR', 'Stav záznamu'),
    ('TDOKOR', 'RUCNI_ZMENA_DOKOR', 'Změněno uživatelem'),
    ('TDOKOR', 'HISTORIE_DOKOR', 'Historie')) AS x(tabulka, sloupec, nazev);

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('CELSAZ_MJ', 'Doplňkové měrné jednotky celního sazebníku', 'KS'),
    ('SMER_DOKOR', 'Směr pohybu zboží', 'P'),
    ('TRANSAKCE_DOKOR', 'Povaha transakce', '11'),
    ('DRUH_DOPRAVY_DOKOR', 'Druh dopravy', '3'),
    ('DOD_PODMINKY_DOKOR', 'Dodací podmínky', 'EXW'),
    ('ZVLAST_POHYB_DOKOR', 'Zvláštní pohyb zboží', '')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('CELSAZ_MJ', 'KS', 'kusy', 1),
    ('CELSAZ_MJ', 'KG', 'kilogramy', 2),
    ('CELSAZ_MJ', 'L', 'litry', 3),
    ('CELSAZ_MJ', 'M2', 'metry čtvereční', 4),
    ('SMER_DOKOR', 'P', 'Přijetí', 1),
    ('SMER_DOKOR', 'O', 'Odeslání', 2),
    ('TRANSAKCE_DOKOR', '11', 'Koupě nebo prodej', 1),
    ('TRANSAKCE_DOKOR', '21', 'Vrácení zboží', 2),
    ('TRANSAKCE_DOKOR', '31', 'Bezplatná dodávka', 3),
    ('DRUH_DOPRAVY_DOKOR', '1', 'Námořní doprava', 1),
    ('DRUH_DOPRAVY_DOKOR', '2', 'Železniční doprava', 2),
    ('DRUH_DOPRAVY_DOKOR', '3', 'Silniční doprava', 3),
    ('DRUH_DOPRAVY_DOKOR', '4', 'Letecká doprava', 4),
    ('DOD_PODMINKY_DOKOR', 'EXW', 'Ze závodu', 1),
    ('DOD_PODMINKY_DOKOR', 'FCA', 'Vyplaceně dopravci', 2),
    ('DOD_PODMINKY_DOKOR', 'DAP', 'S dodáním v místě určení', 3),
    ('DOD_PODMINKY_DOKOR', 'DDP', 'S dodáním clo placeno', 4),
    ('ZVLAST_POHYB_DOKOR', 'ST', 'Díly zboží dodávané postupně', 1),
    ('ZVLAST_POHYB_DOKOR', 'LV', 'Plavidla a letadla', 2);


-- 490_communication_kinds.sql
-- Classes and the system model of the tables of db/lumravia/490: the kind
-- tables of e-mails, calls, questionnaires, surveys and ordinary documents,
-- and the file formats with a first set of content types and extensions.

UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka FROM (VALUES
    ('OBKOEM', 'TEMAIL'), ('OBKOHV', 'THOVOR'), ('OBKODO', 'TDOTAZ'), ('OBKOAN', 'TANKET'),
    ('OBDMBE', 'TDOKBE')) AS t(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TEMAIL', 'E-maily'),
    ('THOVOR', 'Telefonáty'),
    ('TDOTAZ', 'Dotazníky'),
    ('TANKET', 'Ankety'),
    ('TDOKBE', 'Běžné dokumenty'),
    ('TBINFM', 'Formáty souborů'),
    ('TCOTEX', 'Typy obsahu a přípony'),
    ('TEMADR', 'Adresáti e-mailů'),
    ('TVAPZA', 'Postoupení zásilek')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAPZA', 'ID_VAPZA', 'Vazba ve schránce'),
    ('TVAPZA', 'POSTOUPENO_VAPZA', 'Postoupeno'),
    ('TVAPZA', 'ID_POSTOUPIL_VAPZA', 'Postoupil'),
    ('TVAPZA', 'OPEN_CONFIRM_VAPZA', 'Potvrdit otevření'),
    ('TVAPZA', 'ADR_PRIJ_VAPZA', 'Adresa příjemce'),
    ('TEMAIL', 'ID_EMAIL', 'E-mail'),
    ('TEMAIL', 'ADR_ODES_EMAIL', 'Od'),
    ('TEMAIL', 'ID_ELADR_ODES_EMAIL', 'Adresa odesílatele'),
    ('TEMAIL', 'POC_ADR_ODES_EMAIL', 'Počet adres odesílatele'),
    ('TEMAIL', 'ID_ACTOR_EMAIL', 'Aktér'),
    ('TEMAIL', 'TYP_EMAIL', 'Typ'),
    ('TEMAIL', 'STAV_EMAIL', 'Stav'),
    ('TEMAIL', 'SOURCE_EMAIL', 'Zdroj'),
    ('TEMAIL', 'DRAFT_EMAIL', 'Koncept'),
    ('TEMAIL', 'FLAGS_EMAIL', 'Příznaky'),
    ('TEMAIL', 'PRIORITA_EMAIL', 'Priorita'),
    ('TEMAIL', 'DIAKRITIKA_EMAIL', 'Diakritika'),
    ('TEMAIL', 'INFO_OPEN_EMAIL', 'Potvrzení otevření'),
    ('TEMAIL', 'PUBLIC_EMAIL', 'Veřejný'),
    ('TEMAIL', 'POUZE_INT_EMAIL', 'Pouze interní'),
    ('TEMAIL', 'RESP_NO_SPAM_EMAIL', 'Respektovat nezájem o hromadnou poštu'),
    ('TEMAIL', 'SPAM_EMAIL', 'Nevyžádaná pošta'),
    ('TEMAIL', 'ALT_TEXT_EMAIL', 'Alternativní text'),
    ('TEMAIL', 'LIMIT_SEND_KB_EMAIL', 'Limit odeslání (kB)'),
    ('TEMAIL', 'RFC_ID_MSG_EMAIL', 'RFC ID'),
    ('TEMAIL', 'KEYS_EMAIL', 'Atributy'),
    ('TEMAIL', 'STRUKT_EMAIL', 'Přílohy'),
    ('TEMAIL', 'PLAIN_TXT_EMAIL', 'Prostý text'),
    ('TEMAIL', 'DATA_EMAIL', 'Zpráva'),
    ('TEMAIL', 'DAT_ODESL_EMAIL', 'Odesláno'),
    ('TEMADR', 'ID_EMADR', 'Adresát e-mailu'),
    ('TEMADR', 'ID_EMAIL_EMADR', 'E-mail'),
    ('TEMADR', 'PORADI_EMADR', 'Pořadí'),
    ('TEMADR', 'ADRESA_EMADR', 'Adresa'),
    ('TEMADR', 'DRUH_KOPIE_EMADR', 'Druh kopie'),
    ('THOVOR', 'ID_HOVOR', 'Telefonát'),
    ('THOVOR', 'TYP_HOVOR', 'Typ hovoru'),
    ('THOVOR', 'PLANOVANY_HOVOR', 'Plánovaný'),
    ('THOVOR', 'USKUTECNEN_HOVOR', 'Uskutečněný'),
    ('THOVOR', 'ID_PROTISTRANA_HOVOR', 'Protistrana'),
    ('THOVOR', 'ID_PROTI_UPRES_HOVOR', 'Osoba'),
    ('THOVOR', 'SPOJE_HOVOR', 'Spoje'),
    ('TDOTAZ', 'ID_DOTAZ', 'Dotazník'),
    ('TDOTAZ', 'ID_ACTOR_DOTAZ', 'Odesílatel / Adresát'),
    ('TDOTAZ', 'ZNACKA_ACTOR_DOTAZ', 'Značka protistrany'),
    ('TANKET', 'ID_ANKET', 'Anketa'),
    ('TANKET', 'OTAZKA_ANKET', 'Anketní otázka'),
    ('TDOKBE', 'ID_DOKBE', 'Běžný dokument'),
    ('TDOKBE', 'ID_ACTOR_DOKBE', 'Aktér'),
    ('TBINFM', 'IDI_BINFM', 'Formát'),
    ('TBINFM', 'NAME_BINFM', 'Název formátu'),
    ('TCOTEX', 'IDI_COTEX', 'Typ obsahu a přípona'),
    ('TCOTEX', 'CONTENT_TYPE_COTEX', 'Typ obsahu'),
    ('TCOTEX', 'EXTENSION_COTEX', 'Přípona'),
    ('TCOTEX', 'PRIORITY_COTEX', 'Priorita'),
    ('TCOTEX', 'IDI_BINFM_COTEX', 'Formát')) AS x(tabulka, sloupec, nazev);

INSERT INTO TBINFM (IDI_BINFM, NAME_BINFM) VALUES
    (1, 'Dokument PDF'), (2, 'Prostý text'), (3, 'Stránka HTML'), (4, 'Formátovaný text RTF'),
    (5, 'Dokument Word'), (6, 'Sešit Excel'), (7, 'Textový dokument OpenDocument'),
    (8, 'Tabulka OpenDocument'), (9, 'Obrázek JPEG'), (10, 'Obrázek PNG'), (11, 'Obrázek GIF'),
    (12, 'Archiv ZIP'), (13, 'Data XML'), (14, 'Data CSV');

INSERT INTO TCOTEX (IDI_COTEX, CONTENT_TYPE_COTEX, EXTENSION_COTEX, PRIORITY_COTEX, IDI_BINFM_COTEX) VALUES
    (1, 'application/pdf', 'pdf', 0, 1),
    (2, 'text/plain', 'txt', 0, 2),
    (3, 'text/html', 'htm', 1, 3),
    (4, 'text/html', 'html', 0, 3),
    (5, 'application/rtf', 'rtf', 0, 4),
    (6, 'text/rtf', 'rtf', 1, 4),
    (7, 'application/msword', 'doc', 0, 5),
    (8, 'application/vnd.openxmlformats-officedocument.wordprocessingml.document', 'docx', 0, 5),
    (9, 'application/vnd.ms-excel', 'xls', 0, 6),
    (10, 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet', 'xlsx', 0, 6),
    (11, 'application/vnd.oasis.opendocument.text', 'odt', 0, 7),
    (12, 'application/vnd.oasis.opendocument.spreadsheet', 'ods', 0, 8),
    (13, 'image/jpeg', 'jpg', 0, 9),
    (14, 'image/jpeg', 'jpeg', 1, 9),
    (15, 'image/png', 'png', 0, 10),
    (16, 'image/gif', 'gif', 0, 11),
    (17, 'application/zip', 'zip', 0, 12),
    (18, 'text/xml', 'xml', 0, 13),
    (19, 'application/xml', 'xml', 1, 13),
    (20, 'text/csv', 'csv', 0, 14);

-- The types of a mail (TYP_EMAIL).
WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Typ zásilky', 'TYP_ZASILKY') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'TYP_ZASILKY', true, '0'
FROM komponenta;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('TYP_ZASILKY', '0', 'Běžná zásilka', 1),
    ('TYP_ZASILKY', '1', 'Oběžník', 2),
    ('TYP_ZASILKY', '2', 'Zpráva datové schránky', 3);


-- 500_model_print.sql
-- The system model of the report manager's tables of db/lumravia/500:
-- filters, sorts and sub-reports of stored report queries.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TDEFPF', 'Filtry dotazů tiskových sestav'),
    ('TDEFPS', 'Setřídění dotazů tiskových sestav'),
    ('TDEFPD', 'Podsestavy tiskových sestav')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDEFPF', 'WBNM_DOTAZ_DEFPF', 'Dotaz'),
    ('TDEFPF', 'NAZEV_DEFPF', 'Název'),
    ('TDEFPF', 'DEFINICE_DEFPF', 'Definice'),
    ('TDEFPS', 'WBNM_DOTAZ_DEFPS', 'Dotaz'),
    ('TDEFPS', 'NAZEV_DEFPS', 'Název'),
    ('TDEFPS', 'DEFINICE_DEFPS', 'Definice'),
    ('TDEFPD', 'SID_DEFPD', 'Definice'),
    ('TDEFPD', 'NAZEV_DEFPD', 'Název'),
    ('TDEFPD', 'WBNM_DOTAZ_DEFPD', 'Dotaz'),
    ('TDEFPD', 'WBNM_POHLED_DEFPD', 'Pohled')) AS x(tabulka, sloupec, nazev);


-- 500_print_views.sql
-- Stored print views: the parts every listing print takes (the report
-- header with the firm's name and the page footer, portrait and landscape)
-- and the address label report. Texts of the report engine's view language
-- (docs/report.md), kept in the branch's object table as print views
-- (category 3); a branch that has one keeps it.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_zahl_interni', 3, $v$`Pkvs_zahl_interni` CURSORVIEW 0 0 708 40
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,0 500 20 0 0
  VALUE _ DejNazevObjct_I(Str2BigInt(GLINF_GetString("LUMRAVIA", "ID_USER_ORGAN"))) _
  FONT 12 238 34 "Arial" BOLD
 RTEXT 2,508,4 169 14 0 0
  VALUE _ "Vytištěno " + PrintDate() _
 LTEXT 3,0,24 677 1 7 0
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_zahl_interni_na_sirku', 3, $v$`Pkvs_zahl_interni_na_sirku` CURSORVIEW 0 0 1012 40
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,0 800 20 0 0
  VALUE _ DejNazevObjct_I(Str2BigInt(GLINF_GetString("LUMRAVIA", "ID_USER_ORGAN"))) _
  FONT 12 238 34 "Arial" BOLD
 RTEXT 2,812,4 200 14 0 0
  VALUE _ "Vytištěno " + PrintDate() _
 LTEXT 3,0,24 1012 1 7 0
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_pata_stranky', 3, $v$`Pkvs_pata_stranky` CURSORVIEW 0 0 677 26
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,2 677 1 7 0
 LTEXT 2,0,6 400 14 0 0
  VALUE _ "Lumravia, " + PrintDate() + " " + PrintTime() _
 RTEXT 3,477,6 200 14 0 0
  VALUE _ "Strana " + PageNo() _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_pata_stranky_na_sirku', 3, $v$`Pkvs_pata_stranky_na_sirku` CURSORVIEW 0 0 1012 26
FONT 8 238 34 "Arial"
BEGIN
 LTEXT 1,0,2 1012 1 7 0
 LTEXT 2,0,6 600 14 0 0
  VALUE _ "Lumravia, " + PrintDate() + " " + PrintTime() _
 RTEXT 3,812,6 200 14 0 0
  VALUE _ "Strana " + PageNo() _
END
$v$, true);

-- Address labels, three across an A4 sheet, eight down: the rows give
-- each address (column Adresa) as lines.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'PK_stitky', 3, $v$`PK_stitky` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
COLUMNS 3
BEGIN
 LTEXT ""1,0,0 225 125 0 0
 LTEXT 2,12,14 201 100 65536 0
  VALUE _ Adresa _
END
$v$, true);


-- 500_shell_modules.sql
-- The module dictionary and the module tree of the main client
-- (db/lumravia/500). The root has the fixed ID 9707, which the client
-- starts the tree from; the ID sequence is moved past it.

SELECT Model_Entita('TSMMOD', 'Moduly');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSMMOD', 'ID_SMMOD', 'ID modulu'),
    ('TSMMOD', 'SUBSYSTEM_SMMOD', 'Skupina modulů'),
    ('TSMMOD', 'COLOR_SMMOD', 'Barva'),
    ('TSMMOD', 'VARIANTA_SMMOD', 'Varianta'),
    ('TSMMOD', 'SYNC_PAUZA_SMMOD', 'Prodleva synchronizace'),
    ('TSMMOD', 'PORADI_SMMOD', 'Pořadí')) AS x(tabulka, sloupec, nazev);

DO $$
BEGIN
    PERFORM setval('seq_id_objct', greatest(9707, (SELECT last_value FROM seq_id_objct)));
    PERFORM Model_Komponenta(9707, 'OBSMMO', 'Moduly', 'MODULY');
END $$;

-- Parents before their children.
DO $$
DECLARE
    m record;
BEGIN
    FOR m IN SELECT * FROM (VALUES
        ('IFC', 'Informační centrum', NULL, false, 10),
        ('AGENDY', 'Agendy', NULL, true, 20),
        ('PRJ', 'Projekty', 'AGENDY', false, 10),
        ('DKL', 'Doklady', 'AGENDY', false, 20),
        ('PRO', 'Produkty a ceníky', 'AGENDY', false, 30),
        ('MAJ', 'Sklady a majetek', 'AGENDY', false, 40),
        ('MZD', 'Mzdy', 'AGENDY', false, 50),
        ('DOC', 'Dokumenty', 'AGENDY', false, 60),
        ('LIDE', 'Lidé a čas', NULL, true, 30),
        ('KON', 'Kontakty', 'LIDE', false, 10),
        ('KAL', 'Kalendář', 'LIDE', false, 20),
        ('SPRAVA', 'Správa', NULL, true, 40),
        ('SWM', 'Systémový model', 'SPRAVA', false, 10),
        ('PDP', 'Podpora', 'SPRAVA', false, 20)
    ) AS x(kod, nazev, otec, skupina, poradi) LOOP
        PERFORM Model_Modul(m.kod, m.nazev, m.otec, m.skupina, m.poradi);
    END LOOP;
END $$;


-- 505_module_preferences.sql
-- The module settings that choose the top nodes of the module windows'
-- folder trees (group TREE of the documents and workgroup modules), the
-- workgroup agenda's navigation bar and the bold branches of every tree.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE) VALUES
    ('DKL', 'TREE', 'NODE_ALL_DOKL', 'Uzel Všechny doklady', 1, '1', '0', '1'),
    ('DKL', 'TREE', 'NODE_SKLADY', 'Uzel Sklady', 1, '1', '0', '1'),
    ('DKL', 'TREE', 'NODE_POKLADNY', 'Uzel Pokladny', 1, '1', '0', '1'),
    ('DKL', 'TREE', 'NODE_BAN_UCTY', 'Uzel Bankovní účty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_INBOX', 'Uzel InBox', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_KOMUNIKACE', 'Uzel Zásilky', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_PROJEKTY', 'Uzel Datová schránka', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_KONTAKTY', 'Uzel Kontakty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_OBCH_PRIPADY', 'Uzel Položky', 1, '0', '0', '1'),
    ('PRJ', 'TREE', 'NODE_KALENDAR', 'Uzel Kalendář', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_UKOLY', 'Uzel Úkoly', 1, '0', '0', '1'),
    ('PRJ', 'TREE', 'NODE_DOKUMENTY', 'Uzel Dokumenty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_PRODUKTY', 'Uzel Produkty', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_DOKLADY', 'Uzel Složky dokladů', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_DENIK', 'Uzel Deník', 1, '1', '0', '1'),
    ('PRJ', 'TREE', 'NODE_ARCHIV', 'Uzel Archiv', 1, '0', '0', '1'),
    ('PRJ', 'TREE', 'NODES_KOMUN_UZIV', 'Uzly komunikace uživatelů', 1, '0', '0', '1'),
    ('PRJ', 'OBOA', 'SELECTCOLAPS_OUTLOOK', 'Sbalovat ostatní skupiny navigační lišty', 1, '1', '0', '1'),
    ('IFC', 'TREE', 'TUCNY_CAPTION', 'Tučné popisky větví stromu', 1, '0', '0', '1');


-- 505_print_label_kinds.sql
-- The kinds of address-label sheets the viewers print (columns "X" rows;
-- the places of their fields are the client's, app/viewers/TiskAdresy).

WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Druh štítku', 'DRUH_STITEK') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS)
SELECT id, 'DRUH_STITEK', true, '3X06' FROM komponenta;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DRUH_STITEK', '3X06', 'Arch A4, 3 x 6 štítků 70 x 49,5 mm', 1),
    ('DRUH_STITEK', '3X07', 'Arch A4, 3 x 7 štítků 70 x 42,4 mm', 2),
    ('DRUH_STITEK', '3X08', 'Arch A4, 3 x 8 štítků 70 x 37 mm', 3),
    ('DRUH_STITEK', '2X07', 'Arch A4, 2 x 7 štítků 105 x 42,4 mm', 4),
    ('DRUH_STITEK', '1X12', 'Pás 1 x 12 štítků 89 x 23 mm', 5);


-- 505_shell_module_windows.sql
-- The settings of the module windows (db/lumravia/500): the delay after
-- which a window's content follows its folder tree, and per module the
-- folder a window opens on (P the last one, I the InBox, K the calendar,
-- R the start page).
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, STD3_PREDE, STD4_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'TREE', 'OPEN_INTERVAL', 'Prodleva zobrazení obsahu složky (ms)', 3, '500', NULL, NULL, NULL, NULL,
     '0', '5000');

INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, STD3_PREDE, STD4_PREDE)
SELECT m, 'GLOA', 'START_AGENDY', 'Složka po otevření modulu', 2, 'P', 'P', 'I', 'K', 'R'
FROM (VALUES ('PRJ'), ('DKL'), ('KON'), ('MAJ'), ('PRO'), ('MZD')) AS x(m);

-- The module a user's client opens first ("Tento modul je výchozím"), and
-- whether the quick view under a module's list shows the object's plain
-- text instead of the style sheet's page.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'UNIV', 'VYCHOZI_MODUL', 'Výchozí modul po startu', 2, '', NULL, NULL, NULL, NULL),
    ('IFC', 'VIRE', 'QV_DELPHI', 'Náhled objektu jako prostý text', 1, '0', '0', '1', NULL, NULL);


-- 506_product_labels.sql
-- Product labels: the label kinds (the print templates of the stations'
-- label application), the fields that name them, the label source and the
-- transfer program that writes it into the label data file
-- (docs/printing-and-export.md).

WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Druh produktového štítku', 'PROD_LBL_TYP') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS)
SELECT id, 'PROD_LBL_TYP', true, NULL FROM komponenta;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('PROD_LBL_TYP', 'ZAKL', 'Základní štítek 50 x 30 mm', 1),
    ('PROD_LBL_TYP', 'MALY', 'Malý štítek 38 x 25 mm', 2),
    ('PROD_LBL_TYP', 'REGL', 'Regálový štítek 70 x 36 mm', 3);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRODU', 'LBL_TYP_PRODU', 'Druh štítku'),
    ('TPROCI', 'LBL_TYP_PROCI', 'Druh štítku')) AS x(tabulka, sloupec, nazev);
UPDATE TSMFLD f SET CISELNIK_SMFLD = 'PROD_LBL_TYP' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND k.NAZEV_TECH_SMKOM IN ('LBL_TYP_PRODU', 'LBL_TYP_PROCI');

-- The label source: the labels of the product PrnID (the view of
-- db/lumravia/506). A cursor that names a session variable in its own text
-- stays on the session's connection, where the variables are.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Q_prod_lbl_zdroj', 27,
$q$SELECT * FROM VPROD_LBL_ZDROJ WHERE ID_PRODU = CAST(_lumra_sys.session_variable('prnid') AS BIGINT)
ORDER BY PORADI_STITKU$q$, true);

-- The label data file: semicolon text, one line per label.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Prod_lbl_export_prg', 4,
$p$<Prenos format="csv">
    <Sloupec zdroj="PORADI_STITKU" cil="PORADI"/>
    <Sloupec zdroj="KOD_PRODU" cil="KOD"/>
    <Sloupec zdroj="NAZEV_PRODU" cil="NAZEV"/>
    <Sloupec zdroj="KOD_EAN13_PRODU" cil="EAN"/>
    <Sloupec zdroj="MER_JED_PRODU" cil="MJ"/>
    <Sloupec zdroj="CENA_PRODEJ_PRODU" cil="CENA"/>
    <Sloupec zdroj="IDENT_PROCI" cil="KOD_KONTAKTU"/>
    <Sloupec zdroj="NAZEV_KONTAKTU" cil="KONTAKT"/>
</Prenos>$p$, true);


-- 510_model_filters.sql
-- The system model of the tables of db/lumravia/510: the stored filters of
-- object lists.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TDEFTF', 'Uložené filtry seznamů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDEFTF', 'ID_DEFTF', 'Filtr'),
    ('TDEFTF', 'TRIDA_DEFTF', 'Třída'),
    ('TDEFTF', 'NAZEV_DEFTF', 'Název'),
    ('TDEFTF', 'DEFINICE_DEFTF', 'Definice'),
    ('TDEFTF', 'ID_AUTOR_DEFTF', 'Autor'),
    ('TDEFTF', 'DAT_CREATE_DEFTF', 'Vytvořeno'),
    ('TDEFTF', 'DAT_MODIF_DEFTF', 'Změněno')) AS x(tabulka, sloupec, nazev);


-- 515_model_web_portal.sql
-- The model of the web portal's tables of db/lumravia/515.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TWBSYS', 'Webové systémy'), ('TWPROF', 'Profily webových systémů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TWBSYS', 'KOD_WBSYS', 'Kód webového systému'), ('TWBSYS', 'NAZEV_WBSYS', 'Název webového systému'),
    ('TWPROF', 'KOD_WBSYS_WPROF', 'Webový systém'), ('TWPROF', 'KOD_WPROF', 'Kód profilu'),
    ('TWPROF', 'NAZEV_WPROF', 'Název profilu')
) AS x(t, c, l);

-- The web system and profile the user chose last in the portal's configuration.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE) VALUES
    ('IFC', 'LUMRARS', 'WBSYS', 'Naposledy použitý webový systém', 2, ''),
    ('IFC', 'LUMRARS', 'WPROF', 'Naposledy použitý profil webového systému', 2, '');


-- 530_model_server_diagnostics.sql
-- The server diagnostics' tables (db/lumravia/530).

SELECT Model_Entita('TLGTBL', 'Log databázového serveru');
SELECT Model_Entita('TKPROF', 'Profil SQL serveru');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TLGTBL', 'ID_LGTBL', 'ID řádku logu'),
    ('TLGTBL', 'DT_LGTBL', 'Datum'),
    ('TLGTBL', 'TM_LGTBL', 'Čas'),
    ('TLGTBL', 'SITUATION_LGTBL', 'Situace'),
    ('TLGTBL', 'APL_LGTBL', 'Aplikace'),
    ('TLGTBL', 'USER_LGTBL', 'Uživatel'),
    ('TLGTBL', 'CLNUM_LGTBL', 'Číslo klienta'),
    ('TLGTBL', 'MESSAGE_LGTBL', 'Zpráva'),
    ('TLGTBL', 'SESSION_LGTBL', 'Relace'),
    ('TLGTBL', 'CONTEXT_LGTBL', 'Kontext'),
    ('TKPROF', 'CATEGORY_NAME_KPROF', 'Kategorie'),
    ('TKPROF', 'OBJECT_NUMBER_KPROF', 'Číslo objektu'),
    ('TKPROF', 'OBJECT_NAME_KPROF', 'Objekt'),
    ('TKPROF', 'LINE_NUMBER_KPROF', 'Číslo řádku'),
    ('TKPROF', 'SQL_KPROF', 'SQL'),
    ('TKPROF', 'HIT_COUNT_KPROF', 'Hit count'),
    ('TKPROF', 'BRUTTO_TIME_KPROF', 'Brutto čas'),
    ('TKPROF', 'NETTO_TIME_KPROF', 'Netto čas'),
    ('TKPROF', 'ACTIVE_TIME_KPROF', 'Aktivní čas'),
    ('TKPROF', 'BRUTTO_TIME_AVG_KPROF', 'Brutto prům.'),
    ('TKPROF', 'NETTO_TIME_AVG_KPROF', 'Netto prům.')) AS x(tabulka, sloupec, nazev);


-- 600_agenda_reports.sql
-- The stored reports that the agenda module windows print by their fixed
-- ids: the assets' inventories, depreciation overviews and physical
-- inventory base, the books of receivables and liabilities with their
-- bands of days past due, and the stores' shelf labels. Each is a special report (kind 5) that reads its
-- view of the branch whole; the print views are texts of the report
-- engine's view language (docs/report.md).

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_maj_inventura', 3, $v$`Pkvs_maj_inventura` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Inventarizace majetku" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Inv. číslo" 3,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 4,80,0 227 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Zařazeno" 5,307,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Skupina" 6,377,0 50 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Vstupní cena" 7,427,0 125 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatková cena" 8,552,0 125 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 80 15 65536 0
  VALUE _ INV_CISLO_MAJET _
 LTEXT 11,80,0 227 15 65536 0
  VALUE _ NAZEV_OBJCT _
 LTEXT 12,307,0 70 15 65536 0
  VALUE _ DAT_ZARAZENI_MAJET _
 RTEXT 13,377,0 50 15 65536 0
  VALUE _ SKUPINA_MAJET _
 RTEXT 14,427,0 125 15 65538 0
  PRECISION 102
  VALUE _ VSTUPNI_CENA_MAJET _
 RTEXT 15,552,0 125 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATKOVA _
 LTEXT 16,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 17,0,3 80 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 18,427,3 125 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(VSTUPNI_CENA_MAJET) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,552,3 125 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZUSTATKOVA) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 20,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_maj_opravky', 3, $v$`Pkvs_maj_opravky` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Inventarizace oprávek" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Inv. číslo" 3,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 4,80,0 197 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Vstupní cena" 5,277,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Oprávky účetní" 6,377,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Oprávky daňové" 7,477,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatková cena" 8,577,0 100 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 80 15 65536 0
  VALUE _ INV_CISLO_MAJET _
 LTEXT 11,80,0 197 15 65536 0
  VALUE _ NAZEV_OBJCT _
 RTEXT 12,277,0 100 15 65538 0
  PRECISION 102
  VALUE _ VSTUPNI_CENA_MAJET _
 RTEXT 13,377,0 100 15 65538 0
  PRECISION 102
  VALUE _ OPRAVKY_UCET _
 RTEXT 14,477,0 100 15 65538 0
  PRECISION 102
  VALUE _ OPRAVKY_DAN _
 RTEXT 15,577,0 100 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATKOVA _
 LTEXT 16,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 17,0,3 80 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 18,277,3 100 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(VSTUPNI_CENA_MAJET) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,377,3 100 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(OPRAVKY_UCET) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,477,3 100 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(OPRAVKY_DAN) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,577,3 100 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZUSTATKOVA) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 22,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_maj_odpisy', 3, $v$`Pkvs_maj_odpisy` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D NAZEV_UCOBD
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Přehled odpisů za období" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Inv. číslo" 3,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 4,80,0 217 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Účetní odpis" 5,297,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Daňový odpis" 6,392,0 95 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Způsob" 7,487,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zůstatek" 8,567,0 110 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ NAZEV_UCOBD _
  FONT 9 238 34 "Arial" BOLD
 LTEXT 11,0,0 80 15 65536 0
  VALUE _ INV_CISLO_MAJET _
 LTEXT 12,80,0 217 15 65536 0
  VALUE _ NAZEV_OBJCT _
 RTEXT 13,297,0 95 15 65538 0
  PRECISION 102
  VALUE _ ODPIS_UCET _
 RTEXT 14,392,0 95 15 65538 0
  PRECISION 102
  VALUE _ ODPIS_DAN _
 LTEXT 15,487,0 80 15 65536 0
  VALUE _ ZPUSOB_DAN _
 RTEXT 16,567,0 110 15 65538 0
  PRECISION 102
  VALUE _ ZUSTATEK_UCET _
 LTEXT 17,0,1 677 1 7 0
  PANE DFOOTER
 LTEXT "Celkem za skupinu" 18,0,3 80 15 65536 0
  PANE DFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,297,3 95 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_UCET) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,392,3 95 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_DAN) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 21,567,3 110 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZUSTATEK_UCET) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 22,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 23,0,3 80 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 24,297,3 95 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_UCET) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 25,392,3 95 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_DAN) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 26,567,3 110 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZUSTATEK_UCET) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 27,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_maj_rozdily', 3, $v$`Pkvs_maj_rozdily` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D NAZEV_UCOBD
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Rozdíl daňových a účetních odpisů" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Inv. číslo" 3,0,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 4,80,0 237 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Daňový odpis" 5,317,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Účetní odpis" 6,437,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Rozdíl" 7,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 8,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 9,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ NAZEV_UCOBD _
  FONT 9 238 34 "Arial" BOLD
 LTEXT 10,0,0 80 15 65536 0
  VALUE _ INV_CISLO_MAJET _
 LTEXT 11,80,0 237 15 65536 0
  VALUE _ NAZEV_OBJCT _
 RTEXT 12,317,0 120 15 65538 0
  PRECISION 102
  VALUE _ ODPIS_DAN _
 RTEXT 13,437,0 120 15 65538 0
  PRECISION 102
  VALUE _ ODPIS_UCET _
 RTEXT 14,557,0 120 15 65538 0
  PRECISION 102
  VALUE _ ROZDIL _
 LTEXT 15,0,1 677 1 7 0
  PANE DFOOTER
 LTEXT "Celkem za skupinu" 16,0,3 80 15 65536 0
  PANE DFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 17,317,3 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_DAN) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 18,437,3 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_UCET) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,557,3 120 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ROZDIL) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 20,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 21,0,3 80 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 22,317,3 120 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_DAN) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 23,437,3 120 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ODPIS_UCET) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 24,557,3 120 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ROZDIL) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 25,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_maj_fyz_inv', 3, $v$`Pkvs_maj_fyz_inv` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D PECUJE
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Podklad pro fyzickou inventuru" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Inv. číslo" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 4,90,0 277 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Umístění" 5,367,0 190 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Skutečnost" 6,557,0 120 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 7,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 8,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ PECUJE _
  FONT 9 238 34 "Arial" BOLD
 LTEXT 9,0,0 90 15 65536 0
  VALUE _ INV_CISLO_MAJET _
 LTEXT 10,90,0 277 15 65536 0
  VALUE _ NAZEV_OBJCT _
 LTEXT 11,367,0 190 15 65536 0
  VALUE _ UMISTENI_MAJET _
 LTEXT 12,557,13 120 1 7 0
 LTEXT 13,0,1 677 1 7 0
  PANE DFOOTER
 LTEXT "Celkem za skupinu" 14,0,3 90 15 65536 0
  PANE DFOOTER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 15,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 16,0,3 90 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 17,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_kniha_pohledavek', 3, $v$`Pkvs_kniha_pohledavek` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Kniha pohledávek" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Doklad" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Partner" 4,90,0 197 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Vystaveno" 5,287,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Splatnost" 6,357,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Částka" 7,427,0 125 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá uhradit" 8,552,0 125 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 90 15 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 11,90,0 197 15 65536 0
  VALUE _ PARTNER _
 LTEXT 12,287,0 70 15 65536 0
  VALUE _ VYSTAVENO _
 LTEXT 13,357,0 70 15 65536 0
  VALUE _ SPLATNO _
 RTEXT 14,427,0 125 15 65538 0
  PRECISION 102
  VALUE _ CASTKA _
 RTEXT 15,552,0 125 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA _
 LTEXT 16,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 17,0,3 90 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 18,427,3 125 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(CASTKA) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,552,3 125 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 20,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_kniha_zavazku', 3, $v$`Pkvs_kniha_zavazku` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Kniha závazků" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Doklad" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Partner" 4,90,0 197 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Vystaveno" 5,287,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Splatnost" 6,357,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Částka" 7,427,0 125 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá uhradit" 8,552,0 125 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 9,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 10,0,0 90 15 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 11,90,0 197 15 65536 0
  VALUE _ PARTNER _
 LTEXT 12,287,0 70 15 65536 0
  VALUE _ VYSTAVENO _
 LTEXT 13,357,0 70 15 65536 0
  VALUE _ SPLATNO _
 RTEXT 14,427,0 125 15 65538 0
  PRECISION 102
  VALUE _ CASTKA _
 RTEXT 15,552,0 125 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA _
 LTEXT 16,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 17,0,3 90 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 18,427,3 125 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(CASTKA) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 19,552,3 125 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 20,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_saldo_pasma', 3, $v$`Pkvs_saldo_pasma` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Závazky a pohledávky dle pásem splatnosti" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Pásmo" 3,0,0 277 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Pohledávky" 4,277,0 200 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Závazky" 5,477,0 200 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 6,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 7,0,0 277 15 65536 0
  VALUE _ NAZEV_PASMA _
 RTEXT 8,277,0 200 15 65538 0
  PRECISION 102
  VALUE _ POHLEDAVKY _
 RTEXT 9,477,0 200 15 65538 0
  PRECISION 102
  VALUE _ ZAVAZKY _
 LTEXT 10,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 11,0,3 277 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 12,277,3 200 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(POHLEDAVKY) _
  FONT 8 238 34 "Arial" BOLD
 RTEXT 13,477,3 200 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZAVAZKY) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 14,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_zav_pasma_rozp', 3, $v$`Pkvs_zav_pasma_rozp` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D NAZEV_PASMA
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Závazky dle pásem splatnosti - rozpis" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Doklad" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Partner" 4,90,0 232 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Splatnost" 5,322,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Dnů po spl." 6,392,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá uhradit" 7,452,0 225 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 8,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 9,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ NAZEV_PASMA _
  FONT 9 238 34 "Arial" BOLD
 LTEXT 10,0,0 90 15 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 11,90,0 232 15 65536 0
  VALUE _ PARTNER _
 LTEXT 12,322,0 70 15 65536 0
  VALUE _ SPLATNO _
 RTEXT 13,392,0 60 15 65536 0
  VALUE _ DNU_PO_SPLATNOSTI _
 RTEXT 14,452,0 225 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA _
 LTEXT 15,0,1 677 1 7 0
  PANE DFOOTER
 LTEXT "Celkem za skupinu" 16,0,3 90 15 65536 0
  PANE DFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 17,452,3 225 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 18,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 19,0,3 90 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,452,3 225 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 21,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_poh_pasma_rozp', 3, $v$`Pkvs_poh_pasma_rozp` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
GROUP D NAZEV_PASMA
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,44 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Pohledávky dle pásem splatnosti - rozpis" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Doklad" 3,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Partner" 4,90,0 232 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Splatnost" 5,322,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Dnů po spl." 6,392,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Zbývá uhradit" 7,452,0 225 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 8,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 9,0,2 677 16 65536 0
  PANE DHEADER
  VALUE _ NAZEV_PASMA _
  FONT 9 238 34 "Arial" BOLD
 LTEXT 10,0,0 90 15 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 11,90,0 232 15 65536 0
  VALUE _ PARTNER _
 LTEXT 12,322,0 70 15 65536 0
  VALUE _ SPLATNO _
 RTEXT 13,392,0 60 15 65536 0
  VALUE _ DNU_PO_SPLATNOSTI _
 RTEXT 14,452,0 225 15 65538 0
  PRECISION 102
  VALUE _ ZBYVA _
 LTEXT 15,0,1 677 1 7 0
  PANE DFOOTER
 LTEXT "Celkem za skupinu" 16,0,3 90 15 65536 0
  PANE DFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 17,452,3 225 15 65538 0
  PANE DFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA) _
  FONT 8 238 34 "Arial" BOLD
 LTEXT 18,0,1 677 1 7 0
  PANE REPORTFOOTER
 LTEXT "Celkem" 19,0,3 90 15 65536 0
  PANE REPORTFOOTER
  FONT 8 238 34 "Arial" BOLD
 RTEXT 20,452,3 225 15 65538 0
  PANE REPORTFOOTER
  PRECISION 102
  VALUE _ sum(ZBYVA) _
  FONT 8 238 34 "Arial" BOLD
 SUBVIEW 21,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_sklad_regleta', 3, $v$`Pkvs_sklad_regleta` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
COLUMNS 3
BEGIN
 LTEXT ""1,0,0 225 125 0 0
 LTEXT 2,8,6 209 34 66048 0
  VALUE _ NAZEV_OBJCT _
  FONT 10 238 34 "Arial" BOLD
 LTEXT 3,8,42 120 15 65536 0
  VALUE _ "Kód: " + KOD_PRODU _
 LTEXT 4,8,58 120 15 65536 0
  VALUE _ "EAN: " + KOD_EAN13_PRODU _
 RTEXT 5,105,76 112 24 65538 0
  PRECISION 102
  VALUE _ CENA_PRODEJ_PRODU _
  FONT 14 238 34 "Arial" BOLD
 LTEXT 6,8,82 95 15 65536 0
  VALUE _ "Kč / " + MER_JED_PRODU _
 LTEXT 7,8,104 209 15 65536 0
  VALUE _ SKLAD _
  FONT 7 238 34 "Arial"
END
$v$, true);

-- The liabilities are for the accounting administrators alone.
INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR,
    PRAVO_EXPR_DEFPR) VALUES
    ('S_OBPRMJ_INVENTURA_MAJ', 'OBPRMJ', 'Inventarizace majetku', 5, 'VTISK_MAJ_INVENTURA', 'Pkvs_maj_inventura', 1, NULL),
    ('S_OBPRMJ_INVENTURA_OPR', 'OBPRMJ', 'Inventarizace oprávek', 5, 'VTISK_MAJ_INVENTURA', 'Pkvs_maj_opravky', 1, NULL),
    ('S_OBPRMJ_INVENTURA_ODPISY', 'OBPRMJ', 'Přehled odpisů za období', 5, 'VTISK_MAJ_ODPISY', 'Pkvs_maj_odpisy', 1, NULL),
    ('S_OBPRMJ_ROZDILY_ODPISU', 'OBPRMJ', 'Rozdíl daňových a účetních odpisů', 5, 'VTISK_MAJ_ODPISY', 'Pkvs_maj_rozdily', 1, NULL),
    ('S_OBPRMJ_FYZ_INV_PECUJE', 'OBPRMJ', 'Podklad pro fyzickou inventuru', 5, 'VTISK_MAJ_FYZ_INV', 'Pkvs_maj_fyz_inv', 1, NULL),
    ('377776', 'OBDO', 'Kniha pohledávek', 5, 'VTISK_KNIHA_POHLEDAVEK', 'Pkvs_kniha_pohledavek', 1, NULL),
    ('377775', 'OBDO', 'Kniha závazků', 5, 'VTISK_KNIHA_ZAVAZKU', 'Pkvs_kniha_zavazku', 1, 'Je_Admin_Uctu()'),
    ('X_PK_ZAV_POHL_PASMA', 'OBDO', 'Závazky a pohledávky dle pásem splatnosti', 5, 'VTISK_SALDO_PASMA', 'Pkvs_saldo_pasma', 1, 'Je_Admin_Uctu()'),
    ('X_PK_ZAV_PASMA_ROZP', 'OBDO', 'Závazky dle pásem splatnosti - rozpis', 5, 'VTISK_ZAV_PASMA_ROZP', 'Pkvs_zav_pasma_rozp', 1, 'Je_Admin_Uctu()'),
    ('X_PK_POH_PASMA_ROZP', 'OBDO', 'Pohledávky dle pásem splatnosti - rozpis', 5, 'VTISK_POH_PASMA_ROZP', 'Pkvs_poh_pasma_rozp', 1, NULL),
    ('X_SKLAD_REGLETA_MES_ALL', 'OBPD', 'Skladové reglety', 5, 'VTISK_SKLAD_REGLETA', 'Pkvs_sklad_regleta', 1, NULL);


-- 605_note_reports.sql
-- The stored reports of a note and of a notice, which the note window and
-- the notice frame print by their ids. Special reports (kind 5): each reads
-- its one row whole from a stored query (category 27) over the print
-- variables the caller sets. A cursor's text knows no session variable by
-- its bare name, so the queries read them through the system schema,
-- which also keeps them on the session's own connection, where the
-- variables are.

SELECT _lumra_sys.create_front_object(current_schema()::text, 'DK_Pripominka', 27,
$q$SELECT _lumra_sys.session_variable('prnclob') AS TEXT_PRIPOMINKY,
       _lumra_sys.session_variable('prnstring1') AS FORMAT_PRIPOMINKY$q$, true);

-- The notice relation the print names, with its object, addressee, author,
-- dates, urgency and text, as far as the printing user may read it.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Dk_avizo', 27,
$q$SELECT o.ID_OBJCT, o.NAZEV_OBJCT, o.TRIDA_OBJCT, k.NAZEV_OBJCT AS ADRESAT_AVIZA, u.NAZEV_OBJCT AS AUTOR_AVIZA,
       v.DT_CREATE_VAZBY, v.DT_LIMIT_END_VAZBY, v.NALEH_VAZBY, v.ODEZVA_VAZBY, v.POZNAMKA_VAZBY
FROM TVAZBY v
JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY
JOIN TOBJCT k ON k.ID_OBJCT = v.ID_B_VAZBY
LEFT OUTER JOIN TOBJCT u ON u.ID_OBJCT = v.ID_AUTOR_VAZBY
WHERE v.ID_ROLES_VAZBY = 171 AND v.ID_VAZBY = CAST(_lumra_sys.session_variable('prnidvazby') AS BIGINT)$q$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'PK_Pripominka', 3, $v$`PK_Pripominka` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Poznámka" 2,0,44 677 24 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT 3,0,0 677 18 512 0
  VALUE _ TEXT_PRIPOMINKY _
 SUBVIEW 4,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pk_avizo', 3, $v$`Pk_avizo` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 LTEXT "Avízo" 2,0,44 677 24 1 0
  PANE REPORTHEADER
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Objekt:" 3,0,0 100 18 0 0
 LTEXT 4,100,0 577 18 512 0
  VALUE _ NAZEV_OBJCT _
 LTEXT "Komu:" 5,0,20 100 18 0 0
 LTEXT 6,100,20 577 18 0 0
  VALUE _ ADRESAT_AVIZA _
 LTEXT "Od:" 7,0,40 100 18 0 0
 LTEXT 8,100,40 577 18 0 0
  VALUE _ AUTOR_AVIZA _
 LTEXT "Vytvořeno:" 9,0,60 100 18 0 0
 LTEXT 10,100,60 577 18 0 0
  VALUE _ DT_CREATE_VAZBY _
 LTEXT "Termín:" 11,0,80 100 18 0 0
 LTEXT 12,100,80 577 18 0 0
  VALUE _ DT_LIMIT_END_VAZBY _
 LTEXT 13,0,104 677 18 512 0
  VALUE _ POZNAMKA_VAZBY _
 SUBVIEW 14,0,0 677 26 66560 0
  PANE PAGEFOOTER
  DEFAULT _ "Pkvs_pata_stranky" _
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('X_PRIPOMINKA', 'OB', 'Poznámka', 5, 'DK_Pripominka', 'PK_Pripominka', 1),
       ('X_AVIZO', 'OB', 'Avízo', 5, 'Dk_avizo', 'Pk_avizo', 1);


-- 900_integrity.sql
-- The references that the model declares: every foreign key of a table
-- that has an entity, so that the integrity check and the analysis of a
-- violated reference know them by the server's constraint name. A table
-- of a class is a data-class table.

SELECT Model_Entita('TSMREI', 'Referenční integrity');

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSMENT', 'RECCOUNT_SMENT', 'Počet záznamů před'),
    ('TSMENT', 'RECCOUNT_END_SMENT', 'Počet záznamů po'), ('TSMENT', 'VC_COUNT_SMENT', 'Porušené integrity'),
    ('TSMREI', 'ID_SMREI', 'ID integrity'), ('TSMREI', 'ID_ENT_SMREI', 'Entita'), ('TSMREI', 'NAZEV_SMREI', 'Název'),
    ('TSMREI', 'MISTNI_SMREI', 'Místní sloupce'), ('TSMREI', 'DOTABULKY_SMREI', 'Vzdálená tabulka'),
    ('TSMREI', 'VZDALENY_SMREI', 'Vzdálené sloupce'), ('TSMREI', 'AKCE_ZMENA_SMREI', 'Při změně'),
    ('TSMREI', 'AKCE_RUSENI_SMREI', 'Při zrušení'), ('TSMREI', 'SQL_SELECT_SMREI', 'Identifikační select'),
    ('TSMREI', 'EXCODE_EXCPT_SMREI', 'Kód hlášení')
) AS x(t, c, l);

UPDATE TSMENT e SET TYP_SMENT = 'DT'
FROM TSMKOM k
WHERE k.ID_SMKOM = e.ID_SMENT AND k.NAZEV_TECH_SMKOM IN (SELECT upper(TABULKA_SMTRI) FROM TSMTRI WHERE TABULKA_SMTRI IS NOT NULL);

INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       -- The rows that hold the key; a data-class table is asked by its objects instead.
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
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

