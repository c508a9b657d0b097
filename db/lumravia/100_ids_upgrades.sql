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

-- The steps the master ships, as the import of the branch wrote them: the
-- fingerprint of each step's command (Otisk_Kroku). Everybody reads it and
-- nobody but the branch's owner writes it (190_security.sql), so a step
-- whose text it holds, here or in the server's master branch, is one the
-- master shipped, whoever wrote the row of TUPGRA (Je_Dodany_Krok).
CREATE TABLE TUPGRD (
    ID_UPGRD integer PRIMARY KEY,
    OTISK_UPGRD varchar(64) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The definitions of the branch's routines as Fix_modif_objects last saw
-- them (a hash each), so that it records only what changed since.
CREATE TABLE TUPGRO (
    OBJ_NAME_UPGRO varchar(128) PRIMARY KEY,
    HASH_UPGRO varchar(32) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
