-- Routines as the clients see them: their parameters with kernel types, the
-- session variables the system declares, and the raising of exceptions
-- whose fields the kernel hands to the exception variables.

-- Session variables that texts use by bare name (besides the built-in
-- Excpt_* ones); the system's own schema declares its variables here.
CREATE TABLE IF NOT EXISTS _lumra_sys.session_variables (
    name text PRIMARY KEY,
    value_type text NOT NULL DEFAULT 'text'
);
GRANT SELECT ON _lumra_sys.session_variables TO PUBLIC;

-- The kernel type of a server type (0: none the kernel knows).
CREATE OR REPLACE FUNCTION _lumra_sys.kernel_type(p_type oid) RETURNS integer
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT CASE p_type
        WHEN 'boolean'::regtype THEN 1 WHEN '"char"'::regtype THEN 2 WHEN 'smallint'::regtype THEN 3
        WHEN 'integer'::regtype THEN 4 WHEN 'double precision'::regtype THEN 6 WHEN 'real'::regtype THEN 6
        WHEN 'character varying'::regtype THEN 7 WHEN 'character'::regtype THEN 7 WHEN 'name'::regtype THEN 7
        WHEN 'bytea'::regtype THEN 18 WHEN 'date'::regtype THEN 11 WHEN 'time'::regtype THEN 12
        WHEN 'timestamp'::regtype THEN 13 WHEN 'timestamptz'::regtype THEN 13 WHEN 'text'::regtype THEN 20
        WHEN 'bigint'::regtype THEN 46 WHEN 'numeric'::regtype THEN 46
        ELSE 0 END
$$;

-- One row per parameter (Ordinal_position from 1) and one for a
-- function's result (Ordinal_position 0). Length is a string's capacity or
-- a scaled integer's precision, Precision its scale; Direction 1 in,
-- 2 out, 3 in and out. Routines the user may not run are not listed.
CREATE OR REPLACE VIEW _lumra_sys._iv_procedure_parameters AS
WITH routines AS (
    SELECT p.oid, n.nspname::text AS schema_name, p.proname::text AS procedure_name, p.prokind, p.prorettype,
           p.proargnames, p.proargmodes, coalesce(p.proallargtypes, p.proargtypes::oid[]) AS types
    FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
    WHERE p.prokind IN ('f', 'p')
      AND n.nspname NOT IN ('pg_catalog', 'information_schema', '_lumra_sys') AND n.nspname NOT LIKE 'pg_%'
      AND has_function_privilege(p.oid, 'EXECUTE')
)
SELECT r.schema_name COLLATE _lumra_sys.csistring AS schema_name,
       r.procedure_name COLLATE _lumra_sys.csistring AS procedure_name,
       coalesce(r.proargnames[a.ordinal], '')::text AS parameter_name,
       a.ordinal::integer AS ordinal_position,
       _lumra_sys.kernel_type(a.type) AS data_type,
       CASE WHEN a.type = 'numeric'::regtype THEN 18 WHEN _lumra_sys.kernel_type(a.type) = 7 THEN 4090 ELSE 0 END
           AS length,
       CASE WHEN a.type = 'numeric'::regtype THEN 4 ELSE 0 END AS precision,
       CASE coalesce(r.proargmodes[a.ordinal], 'i') WHEN 'i' THEN 1 WHEN 'v' THEN 1 WHEN 'b' THEN 3 ELSE 2 END
           AS direction
FROM routines r CROSS JOIN LATERAL unnest(r.types) WITH ORDINALITY AS a(type, ordinal)
UNION ALL
SELECT r.schema_name, r.procedure_name, 'Result', 0, _lumra_sys.kernel_type(r.prorettype),
       CASE WHEN r.prorettype = 'numeric'::regtype THEN 18
            WHEN _lumra_sys.kernel_type(r.prorettype) = 7 THEN 4090 ELSE 0 END,
       CASE WHEN r.prorettype = 'numeric'::regtype THEN 4 ELSE 0 END, 2
FROM routines r
WHERE r.prokind = 'f' AND r.prorettype NOT IN ('void'::regtype, 'record'::regtype, 'trigger'::regtype)
  AND NOT coalesce(r.proargmodes && ARRAY['o', 'b', 't']::"char"[], false);
GRANT SELECT ON _lumra_sys._iv_procedure_parameters TO PUBLIC;

-- Raises an exception of the system: the kernel fills Excpt_Message,
-- Excpt_Subsystem, Excpt_Code, Excpt_Value, Excpt_IdObjct and Excpt_Respect
-- from it (Excpt_Routine from the routine that called this) and reports
-- the error number 209.
CREATE OR REPLACE PROCEDURE _lumra_sys.raise_exception(subsystem text, code integer, message text,
    value text DEFAULT NULL, idobjct bigint DEFAULT NULL, respect boolean DEFAULT false)
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = message, HINT = 'lumra.exception',
        DETAIL = json_build_object('subsystem', subsystem, 'code', code, 'value', value, 'idobjct', idobjct,
                                   'respect', respect)::text;
END $$;
