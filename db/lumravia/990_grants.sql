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
-- The branch's views and tables whose rights are not yet those that
-- Dej_Prava_Vetve gives, as far as it gives them (of everybody and
-- PUBLIC): a view read only, a table read, inserted into unless the server
-- alone writes it, and changed column by column. A grant rewrites the
-- catalogue row even when nothing changes, and an upgrade gives the rights
-- after every step: only these are granted again.
CREATE FUNCTION Relace_K_Pravum() RETURNS TABLE (oid oid, relname name, pohled boolean, jen_server boolean)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    WITH r AS (
        SELECT c.oid, c.relname, c.relacl, c.relkind IN ('v', 'm') AS pohled,
               -- Words and the log are written by the server's routines and triggers only.
               c.relname IN ('twords', 'tobjes', 'tobjvl', 'tobjea') AS jen_server
        FROM pg_catalog.pg_class c
        WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('r', 'v', 'm')),
    prava AS (
        SELECT r.oid, r.pohled, r.jen_server, ''::name AS sloupec, x.grantee, x.privilege_type AS pravo
        FROM r CROSS JOIN LATERAL aclexplode(r.relacl) x
        UNION ALL
        SELECT r.oid, r.pohled, r.jen_server, a.attname, x.grantee, x.privilege_type
        FROM r JOIN pg_catalog.pg_attribute a ON a.attrelid = r.oid AND a.attnum > 0 AND NOT a.attisdropped
        CROSS JOIN LATERAL aclexplode(a.attacl) x),
    ma AS (
        SELECT p.oid, p.sloupec, p.grantee, p.pravo FROM prava p
        WHERE p.grantee IN (0, 'everybody'::regrole)
          AND (p.pohled OR p.pravo IN ('UPDATE', 'DELETE', 'TRUNCATE', 'REFERENCES', 'TRIGGER')
               OR (p.grantee <> 0 AND p.pravo IN ('SELECT', 'INSERT') AND p.sloupec = '')
               OR (p.jen_server AND p.grantee <> 0 AND p.pravo = 'INSERT'))),
    ma_mit AS (
        SELECT r.oid, ''::name AS sloupec, 'everybody'::regrole::oid AS grantee, 'SELECT' AS pravo FROM r
        UNION ALL
        SELECT r.oid, '', 'everybody'::regrole, 'INSERT' FROM r WHERE NOT r.pohled AND NOT r.jen_server
        UNION ALL
        SELECT r.oid, a.attname, 'everybody'::regrole, 'UPDATE'
        FROM r JOIN pg_catalog.pg_attribute a ON a.attrelid = r.oid AND a.attnum > 0 AND NOT a.attisdropped
        WHERE NOT r.pohled AND NOT r.jen_server AND a.attname <> '_recnum'),
    rozdil AS (
        (SELECT * FROM ma EXCEPT ALL SELECT * FROM ma_mit)
        UNION ALL
        (SELECT * FROM ma_mit EXCEPT ALL SELECT * FROM ma))
    SELECT r.oid, r.relname, r.pohled, r.jen_server FROM r WHERE r.oid IN (SELECT rozdil.oid FROM rozdil)
$$;
REVOKE EXECUTE ON FUNCTION Relace_K_Pravum() FROM PUBLIC;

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
    FOR t IN SELECT * FROM Relace_K_Pravum() LOOP
        -- Views are read only: locking a view locks its tables with its owner's rights.
        IF t.pohled THEN
            EXECUTE format('REVOKE ALL ON %I FROM everybody, PUBLIC', t.relname);
            EXECUTE format('GRANT SELECT ON %I TO everybody', t.relname);
            CONTINUE;
        END IF;
        EXECUTE format('REVOKE UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON %I FROM everybody, PUBLIC', t.relname);
        EXECUTE format('GRANT SELECT ON %I TO everybody', t.relname);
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
