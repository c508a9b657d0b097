-- Definitions of exports and prints of objects (TDEFPR, a text key such as
-- "PROEX-1"): the class they serve (a prefix), the routine or query that
-- makes the output, its kind ("P" PDF, "D" XML, "S" a file of its own
-- extension) and a command to run first. Everybody reads them; top
-- administrators and developers maintain them.

CREATE TABLE TDEFPR (
    ID_DEFPR varchar(34) NOT NULL,
    KOD_TRIDY_DEFPR varchar(20) NOT NULL DEFAULT 'OB',
    NAZEV_DEFPR varchar(50) NOT NULL,
    QVNM_DOTAZ_DEFPR varchar(31),
    PROC_NAME_DEFPR varchar(31),
    EXP_TYPE_DEFPR varchar(1),
    FNM_EXT_DEFPR varchar(10),
    EXEC_BEFORE_PRINT_DEFPR text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPR PRIMARY KEY (ID_DEFPR)
);

SELECT Chran_Spravcovskou_Tabulku('tdefpr', 'Je_Top_Admin() OR Je_Vyvojar()');

-- The extension of the file that a definition writes for an object: the
-- definition's own, null when it has none. The object is part of the call
-- for definitions whose files take the extension of what they export.
CREATE FUNCTION GET_EXT_FNM_EXPORT(IdDefPr text, IdObjct bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT nullif(trim(FNM_EXT_DEFPR), '') FROM TDEFPR WHERE ID_DEFPR = IdDefPr
$$;
