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

-- In PL/pgSQL on a generic plan of its own setting: an SQL function's body
-- with the table's read policy was planned at every call, and so was this
-- one's statement in a session planning for the values (the viewers'
-- reader). Only the plan is kept: every call reads the value as it is.
CREATE FUNCTION GLINF_GetString(Sekce text, Promenna text, Dflt text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce((SELECT HODNOTA_GLINF FROM TGLINF
                     WHERE SEKCE_GLINF = upper(Sekce) AND PROMENNA_GLINF = upper(Promenna)), Dflt);
END $$;

-- The firm's own currency (home currency of its books), CZK unless set.
CREATE FUNCTION Vlastni_Mena() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT GLINF_GetString('LUMRAVIA', 'OWN_CURRENCY', 'CZK')
$$;

-- A standard SQL body, bound when the function is made: the statement that
-- inlines it reads this branch's variable whatever its search path.
CREATE FUNCTION GLINF_GetBoolean(Sekce text, Promenna text, Dflt boolean DEFAULT false) RETURNS boolean
LANGUAGE sql STABLE
RETURN coalesce(upper(btrim(nullif(btrim(GLINF_GetString(Sekce, Promenna)), ''))) IN ('TRUE', 'ANO'), Dflt);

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
