-- The export definitions themselves (TDEFPR) are declared with the class
-- query's server objects (292).

-- The extension of the file that a definition writes for an object: the
-- definition's own, null when it has none. The object is part of the call
-- for definitions whose files take the extension of what they export.
CREATE FUNCTION GET_EXT_FNM_EXPORT(IdDefPr text, IdObjct bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT nullif(trim(FNM_EXT_DEFPR), '') FROM TDEFPR WHERE ID_DEFPR = IdDefPr
$$;
