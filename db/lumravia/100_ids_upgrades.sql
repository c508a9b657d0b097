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

CREATE FUNCTION DEJ_CIS_ID() RETURNS bigint
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT nextval('seq_id_objct')
$$;

CREATE PROCEDURE UVOLNI_CIS_ID(Id bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    -- Nothing to give back: IDs are never reused (see SEQ_ID_OBJCT).
    IF Id IS NULL OR Id <= 0 THEN
        RAISE EXCEPTION 'Neplatné ID objektu: %', Id USING ERRCODE = '22023';
    END IF;
END $$;

-- Upgrade steps of the master branch; a branch records the last step it
-- went through in TGLINF (LUMRAVIA/LAST_UPGRA).
CREATE TABLE TUPGRA (
    ID_UPGRA integer PRIMARY KEY,
    POPIS_UPGRA varchar(255) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
