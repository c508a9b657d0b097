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

-- A group's own row below its subject part; its members are the users
-- linked with it by relation 140 and its rows of TUROGR.
CREATE TABLE TGROUP (
    ID_GROUP bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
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
