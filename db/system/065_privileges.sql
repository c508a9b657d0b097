-- The platform's questions about rights.

-- Has_Select_Privil(subject, category, table, column): whether the user or
-- group may read the column of the session's application's table.
-- Subjects are roles named in lower case; an unknown subject, table or
-- column may read nothing. It runs with the caller's search path, whose
-- first schema is the application.
CREATE OR REPLACE FUNCTION _lumra_sys.has_select_privil(p_subject text, p_categ integer, p_table text,
    p_column text)
RETURNS boolean LANGUAGE plpgsql STABLE AS $$
DECLARE
    tabulka oid := to_regclass(format('%I.%I', current_schema(), lower(p_table)));
BEGIN
    IF p_categ NOT IN (1, 9) OR tabulka IS NULL
       OR NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = lower(p_subject))
       OR NOT EXISTS (SELECT 1 FROM pg_catalog.pg_attribute
                      WHERE attrelid = tabulka AND attname = lower(p_column) AND NOT attisdropped) THEN
        RETURN false;
    END IF;
    RETURN has_column_privilege(lower(p_subject), tabulka, lower(p_column), 'SELECT');
END $$;
