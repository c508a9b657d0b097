-- The rights of every login (role Everybody) on the branch, given once all
-- tables exist. A table without row-level security would be open to every
-- user's own SQL, so the import refuses it.
--
-- PostgreSQL lets whoever may update, delete or empty a table as a whole
-- lock it in any mode, and one open transaction holding such a lock would
-- stop every login that reads the table. So no login gets those rights on
-- a table of the branch: changing rows is the right to change their
-- columns (the policies say which rows), and rows are deleted through
-- Smaz_Radky (190_security.sql) by the same policies. Reading and inserting
-- allow the shared modes of reading and writing rows only.
--
-- Dej_Prava_Vetve gives the rights again, for a table or column that an
-- upgrade adds as well; safe to run again.
CREATE FUNCTION Dej_Prava_Vetve() RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    bez text;
    t record;
BEGIN
    SELECT string_agg(relname, ', ' ORDER BY relname) INTO bez FROM pg_catalog.pg_class
        WHERE relnamespace = current_schema()::regnamespace AND relkind = 'r' AND NOT relrowsecurity;
    IF bez IS NOT NULL THEN
        RAISE EXCEPTION 'Tabulky bez ochrany řádků (row-level security): %', bez;
    END IF;
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO everybody', current_schema());
    -- Views are read only: locking a view locks its tables with its owner's rights.
    FOR t IN SELECT c.relname FROM pg_catalog.pg_class c
             WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('v', 'm') LOOP
        EXECUTE format('REVOKE ALL ON %I FROM everybody, PUBLIC', t.relname);
        EXECUTE format('GRANT SELECT ON %I TO everybody', t.relname);
    END LOOP;
    FOR t IN SELECT c.oid, c.relname, c.relname IN ('twords', 'tobjes', 'tobjvl', 'tobjea') AS jen_server
             FROM pg_catalog.pg_class c
             WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind = 'r' LOOP
        EXECUTE format('REVOKE UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON %I FROM everybody, PUBLIC', t.relname);
        EXECUTE format('GRANT SELECT ON %I TO everybody', t.relname);
        -- Words and the log are written by the server's routines
        -- and triggers only.
        IF t.jen_server THEN
            EXECUTE format('REVOKE INSERT ON %I FROM everybody', t.relname);
            CONTINUE;
        END IF;
        EXECUTE format('GRANT INSERT ON %I TO everybody', t.relname);
        EXECUTE format('GRANT UPDATE (%s) ON %I TO everybody', (
            SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FROM pg_catalog.pg_attribute a
            WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> '_recnum'), t.relname);
    END LOOP;
END $$;
REVOKE EXECUTE ON FUNCTION Dej_Prava_Vetve() FROM PUBLIC;

SELECT Dej_Prava_Vetve();
GRANT USAGE ON SEQUENCE SEQ_ID_RADEK TO everybody;
GRANT USAGE ON SEQUENCE SEQ_ID_DEFPR TO everybody;
GRANT USAGE ON SEQUENCE SEQ_ID_TPPSC TO everybody;
GRANT USAGE ON SEQUENCE SEQ_ID_MZDY_RUZNE TO everybody;
