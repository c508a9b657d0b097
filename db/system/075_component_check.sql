-- The developers' check of a branch's components: every PL/pgSQL routine
-- of the schema through plpgsql_check (a trigger routine against a table
-- that fires it; one no trigger uses cannot be checked alone) and every
-- view planned. One line per failure, "druh název: zpráva", in name order;
-- empty when all is well. A server without the extension still takes the
-- system schema; the check then says what is missing.
DO $$
BEGIN
    CREATE EXTENSION IF NOT EXISTS plpgsql_check SCHEMA _lumra_sys;
EXCEPTION WHEN undefined_file OR feature_not_supported OR insufficient_privilege THEN
    NULL;
END $$;

CREATE OR REPLACE FUNCTION _lumra_sys.check_components(schema_name text) RETURNS text
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    r record;
    chyba record;
    vysledek text[] := '{}';
BEGIN
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_extension WHERE extname = 'plpgsql_check') THEN
        RAISE EXCEPTION 'Na serveru chybí rozšíření plpgsql_check (balíček postgresql-15-plpgsql-check).';
    END IF;
    PERFORM set_config('search_path', quote_ident(schema_name) || ', _lumra_sys, public, pg_temp', true);
    -- A statement trigger's transition tables are known by the trigger's
    -- names for them: the trigger naming most of them is checked against.
    FOR r IN SELECT p.oid, p.oid::regprocedure::text AS nazev, p.prorettype = 'trigger'::regtype AS spoustec,
                    t.tgrelid AS tabulka, t.tgoldtable AS stare, t.tgnewtable AS nove
             FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_language l ON l.oid = p.prolang
             LEFT JOIN LATERAL (SELECT g.tgrelid, g.tgoldtable, g.tgnewtable FROM pg_catalog.pg_trigger g
                                WHERE g.tgfoid = p.oid
                                ORDER BY (g.tgoldtable IS NOT NULL)::int + (g.tgnewtable IS NOT NULL)::int DESC
                                LIMIT 1) t ON true
             WHERE p.pronamespace = schema_name::regnamespace AND l.lanname = 'plpgsql'
             ORDER BY p.proname, p.oid LOOP
        CONTINUE WHEN r.spoustec AND r.tabulka IS NULL;
        FOR chyba IN SELECT c.message FROM _lumra_sys.plpgsql_check_function_tb(r.oid, coalesce(r.tabulka, 0),
                         fatal_errors := false, other_warnings := false, performance_warnings := false,
                         extra_warnings := false, oldtable := r.stare, newtable := r.nove) c
                     -- A dynamic statement is the routine's to guard (a table
                     -- that only some servers have): checked when it runs.
                     WHERE c.level = 'error' AND coalesce(c.statement, '') <> 'EXECUTE' LOOP
            vysledek := vysledek || format('rutina %s: %s', r.nazev, chyba.message);
        END LOOP;
    END LOOP;
    FOR r IN SELECT c.relname FROM pg_catalog.pg_class c
             WHERE c.relnamespace = schema_name::regnamespace AND c.relkind = 'v' ORDER BY c.relname LOOP
        BEGIN
            EXECUTE format('EXPLAIN SELECT * FROM %I.%I', schema_name, r.relname);
        EXCEPTION WHEN OTHERS THEN
            vysledek := vysledek || format('pohled %s: %s', r.relname, SQLERRM);
        END;
    END LOOP;
    RETURN array_to_string(vysledek, E'\n');
END $$;
