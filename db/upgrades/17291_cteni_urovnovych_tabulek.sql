-- Řádky úrovňových tabulek čte, kdo čte jejich objekt: objekt se hledá
-- podle klíče místo EXISTS, takže plánovač už nepočítá u běžného uživatele
-- každou úrovňovou tabulku třídy za polovinu řádků; nejvyšší správce se na
-- řádky neptá.
CREATE OR REPLACE FUNCTION Cteni_Objektu(Sloupec text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT format('(SELECT Je_Top_Admin()) OR (SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = %I) IS NOT NULL', Sloupec)
$$;

CREATE OR REPLACE FUNCTION Chran_Objektovou_Tabulku(Tabulka text, Sloupec text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', Tabulka);
    EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (%s)', Tabulka, Cteni_Objektu(Sloupec));
    EXECUTE format('CREATE POLICY zmen ON %I FOR UPDATE USING (Pravo_Objct_Uziv(%I, ''W'')) '
                   'WITH CHECK (Pravo_Objct_Uziv(%I, ''W''))', Tabulka, Sloupec, Sloupec);
    EXECUTE format('CREATE POLICY smaz ON %I FOR DELETE USING (Pravo_Objct_Uziv(%I, ''D''))', Tabulka, Sloupec);
    EXECUTE format('CREATE POLICY vloz ON %I FOR INSERT WITH CHECK (Pravo_Objct_Uziv(%I, ''W''))', Tabulka, Sloupec);
    EXECUTE format('CREATE TRIGGER TRG_UROVEN_PO AFTER UPDATE ON %I FOR EACH ROW '
                   'EXECUTE FUNCTION Trg_Uroven_Po(%L)', Tabulka, Sloupec);
END $$;
REVOKE EXECUTE ON FUNCTION Chran_Objektovou_Tabulku(text, text) FROM PUBLIC;

-- Každá dosavadní politika čtení tvaru EXISTS nad TOBJCT dostane nový tvar;
-- sloupec objektu je ten sloupec vlastní tabulky, na kterém politika závisí.
DO $$
DECLARE
    p record;
BEGIN
    FOR p IN
        SELECT c.relname AS tabulka, a.attname AS sloupec
        FROM pg_policy pol
        JOIN pg_class c ON c.oid = pol.polrelid
        JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = current_schema()
        JOIN pg_depend d ON d.classid = 'pg_policy'::regclass AND d.objid = pol.oid
             AND d.refclassid = 'pg_class'::regclass AND d.refobjid = pol.polrelid AND d.refobjsubid > 0
        JOIN pg_attribute a ON a.attrelid = pol.polrelid AND a.attnum = d.refobjsubid
        WHERE pol.polname = 'cti' AND pol.polcmd = 'r'
          AND pg_get_expr(pol.polqual, pol.polrelid) LIKE '(EXISTS ( SELECT 1%FROM tobjct%'
    LOOP
        EXECUTE format('DROP POLICY cti ON %I', p.tabulka);
        EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (%s)', p.tabulka, Cteni_Objektu(p.sloupec));
    END LOOP;
END $$;
