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
    DATOBL_OBJCT integer DEFAULT 1,
    DTL_END_PROC_OBJCT timestamp,
    DTL_END_STG_OBJCT timestamp,
    IDI_UCOBD_OBJCT integer,
    DUCOB_OBJCT integer,
    -- The priority of the one responsible (code list PRIORITA5, 5 the highest).
    PRIORITA_ZODPOVED_OBJCT smallint,
    SIZE_OBJCT bigint,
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
-- The objects made from a template or in reply to a mail (a mail's
-- replies are counted at each opening); most objects have none.
CREATE INDEX IDX_SABLO_OBJCT ON TOBJCT (ID_SABLO_OBJCT) WHERE ID_SABLO_OBJCT IS NOT NULL;
-- Object lists are ordered by name by default: the first page of a large
-- list is read along this index instead of sorting every row.
CREATE INDEX IDX_NAZEV_OBJCT ON TOBJCT (NAZEV_OBJCT);
-- Document lists are ordered by the day of origin, newest first, then by
-- number: the same for a large book of documents.
CREATE INDEX IDX_DEN_CISLO_OBJCT ON TOBJCT (_lumra_sys.timestamp2date(DAT_VZNIK_OBJCT) DESC, CISLO_OBJCT);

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

-- The client kernel holds a moment as 32-bit seconds from 1900 (through
-- 18.8.2033 6:28:15, one second of 1966 being its null): a relation dated
-- outside would make every list showing it unreadable, so the server refuses
-- such a date when it is written, as the client refuses it when it is entered.
CREATE FUNCTION Cas_Pro_Klienta(Cas timestamp) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT Cas IS NULL OR (Cas >= TIMESTAMP '1900-01-01 00:00:00' AND Cas < TIMESTAMP '2033-08-18 06:28:16'
                           AND date_trunc('second', Cas) <> TIMESTAMP '1966-10-25 03:14:08')
$$;

CREATE FUNCTION Trg_Vazby_Casy() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT (Cas_Pro_Klienta(NEW.DT_CREATE_VAZBY) AND Cas_Pro_Klienta(NEW.DT_VALID_VAZBY)
            AND Cas_Pro_Klienta(NEW.DT_ACTUAL_START_VAZBY) AND Cas_Pro_Klienta(NEW.DT_ACTUAL_END_VAZBY)
            AND Cas_Pro_Klienta(NEW.DT_LIMIT_END_VAZBY)) THEN
        RAISE EXCEPTION 'Termín vazby musí ležet mezi 1.1.1900 0:00 a 18.8.2033 6:28:15.' USING ERRCODE = '22008';
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_VAZBY_CASY BEFORE INSERT OR UPDATE OF DT_CREATE_VAZBY, DT_VALID_VAZBY, DT_ACTUAL_START_VAZBY,
    DT_ACTUAL_END_VAZBY, DT_LIMIT_END_VAZBY ON TVAZBY FOR EACH ROW EXECUTE FUNCTION Trg_Vazby_Casy();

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
-- An object's events of one kind and source: every opening of a viewer asks
-- whether the object was printed, among as many open events as the object
-- was ever opened.
CREATE INDEX IDX_KOMPLEX_PVL_OBJES ON TOBJES (ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES);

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
