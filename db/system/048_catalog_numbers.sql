-- Numbers of columns and of the objects that an error names, so that the
-- kernel's column lists, its error contexts and the catalogue views agree.

-- Columns of a table or view as the kernel numbers them: from 1 in the
-- table's order, the hidden record number left out.
CREATE OR REPLACE FUNCTION _lumra_sys.table_columns(tab oid)
RETURNS TABLE (column_name text, column_number integer)
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT a.attname::text, (row_number() OVER (ORDER BY a.attnum))::integer
    FROM pg_catalog.pg_attribute a
    WHERE a.attrelid = tab AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> '_recnum'
$$;

-- The table, column and index of a failure from the names the server
-- reported: the table's object number (TABTAB's @), the column's number
-- (table_columns; without a column, the only column of the constraint) and
-- the index's number (_IV_INDICIES's @). No row for an unknown table; null
-- for what is not known.
CREATE OR REPLACE FUNCTION _lumra_sys.error_context_numbers(p_schema text, p_table text, p_column text,
    p_constraint text, OUT table_number integer, OUT column_number integer, OUT index_number integer)
RETURNS SETOF record
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT c.oid::integer,
           (SELECT tc.column_number FROM _lumra_sys.table_columns(c.oid) tc
             WHERE tc.column_name = coalesce(nullif(p_column, ''),
                 (SELECT a.attname::text FROM pg_catalog.pg_constraint k
                    JOIN pg_catalog.pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = k.conkey[1]
                   WHERE k.conrelid = c.oid AND k.conname = p_constraint AND cardinality(k.conkey) = 1))),
           (SELECT i._recnum FROM _lumra_sys._iv_indicies i
             WHERE i.schema_name = p_schema COLLATE "C" AND i.table_name = p_table COLLATE "C"
               AND i.constraint_name = p_constraint COLLATE "C")
    FROM pg_catalog.pg_class c
    JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
    WHERE n.nspname = p_schema AND c.relname = p_table
$$;

GRANT EXECUTE ON FUNCTION _lumra_sys.table_columns(oid),
    _lumra_sys.error_context_numbers(text, text, text, text) TO PUBLIC;
