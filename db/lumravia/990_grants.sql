-- The rights of every login (role Everybody) on the branch, given once all
-- tables exist. A table without row-level security would be open to every
-- user's own SQL, so the import refuses it.

DO $$
DECLARE
    bez text;
BEGIN
    SELECT string_agg(relname, ', ' ORDER BY relname) INTO bez FROM pg_catalog.pg_class
        WHERE relnamespace = current_schema()::regnamespace AND relkind = 'r' AND NOT relrowsecurity;
    IF bez IS NOT NULL THEN
        RAISE EXCEPTION 'Tabulky bez ochrany řádků (row-level security): %', bez;
    END IF;
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO everybody', current_schema());
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO everybody', current_schema());
END $$;
GRANT USAGE ON SEQUENCE SEQ_ID_RADEK TO everybody;

-- Written by the server's routines and triggers only.
REVOKE INSERT, UPDATE, DELETE ON TWORDS, TOBJES, TOBJVL FROM everybody;

-- Users, settings and number series, which every login reads: a user's
-- right to change them is the right to change their columns, and none may
-- delete or empty them (the server's routines and the branch's owner do).
-- PostgreSQL lets whoever may update, delete or empty a table as a whole
-- lock it in any mode, and one open transaction holding such a lock would
-- stop every login.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['tuziva', 'tglinf', 'tcrady'] LOOP
        EXECUTE format('REVOKE UPDATE, DELETE, TRUNCATE ON %I FROM everybody', t);
        EXECUTE format('GRANT UPDATE (%s) ON %I TO everybody', (
            SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FROM pg_catalog.pg_attribute a
            WHERE a.attrelid = t::regclass AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> '_recnum'), t);
    END LOOP;
END $$;
