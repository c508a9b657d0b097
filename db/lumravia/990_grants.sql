-- The rights of every login (role Everybody) on the branch, given once all
-- tables exist. A table without row-level security would be open to every
-- user's own SQL, so the import refuses it.

DO $$
DECLARE
    bez text;
BEGIN
    SELECT string_agg(relname, ', ' ORDER BY relname) INTO bez FROM pg_class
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
