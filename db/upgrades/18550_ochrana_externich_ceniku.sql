-- Ochrana řádků tabulek externích ceníků (kontrola práv po každém kroku
-- odmítala větev s externím ceníkem).

-- An external list's table keeps row security as every table of the branch
-- does (each upgrade step's rights check refuses a table without it); its
-- rows are guarded by the table's grants alone, so one policy lets through
-- what they allow. Called by whoever made the table, right after.
CREATE OR REPLACE PROCEDURE Chran_Externi_Cenik(Kod text)
LANGUAGE plpgsql AS $$
DECLARE
    tabulka regclass := CASE WHEN Kod ~ '^[A-Za-z]+$' THEN to_regclass(quote_ident(lower('tcicen_' || Kod))) END;
BEGIN
    IF tabulka IS NULL THEN
        PERFORM Odmitni(format('Externí ceník %s nemá tabulku.', Kod));
    END IF;
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', tabulka);
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policy WHERE polrelid = tabulka) THEN
        EXECUTE format('CREATE POLICY vse ON %s USING (true) WITH CHECK (true)', tabulka);
    END IF;
END $$;

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT substr(relname, 8) AS kod FROM pg_catalog.pg_class
             WHERE relnamespace = current_schema()::regnamespace AND relkind = 'r'
               AND relname ~ '^tcicen_[a-z]+$' AND NOT relrowsecurity LOOP
        CALL Chran_Externi_Cenik(t.kod);
    END LOOP;
END $$;
