-- Who may do what with the tables of the branch, whatever program the user
-- connects with. Every login (role Everybody) may use the branch (granted in
-- 990_grants.sql, after every table exists); rows are filtered by the rights
-- functions (row-level security). The branch's owner, which runs the
-- routines, is not bound by the policies. The helpers below stay for the
-- files that declare further tables.

-- Reading rights as the planner can see them: the read policy of the
-- objects says the same as Pravo_Objct_Uziv(ID, 'R') as an expression over
-- the row, where what depends on the user only is computed once per
-- statement (a function would be paid for every row a list skips). A table
-- that holds an object's ID is readable where that object is. Writing and
-- deleting keep the function.

-- The subjects (the user, its home group and groups) of the logged-in user.
CREATE FUNCTION Dej_Subjekty_Prihlaseneho() RETURNS bigint[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (SELECT coalesce(array_agg(s), '{}') FROM Dej_Subjekty_Uziv(Dej_Id_Uziv()) s);
END $$;

-- Run first by a new connection of a login that the client makes in the
-- background (its cursors' reader): the new server process compiles the
-- rights routines and reads their tables' catalogue entries there, not in
-- the first list the user waits for, and takes the lists' planner settings
-- (Nastaveni_Seznamu) for its session. It reads nothing it returns and
-- changes no data.
CREATE FUNCTION Priprav_Spojeni() RETURNS void
LANGUAGE plpgsql VOLATILE SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM set_config(n.Nazev, n.Hodnota, false) FROM Nastaveni_Seznamu() n;
    PERFORM Je_Top_Admin(), Dej_Id_Uziv(), Dej_Nepristupne_Tridy(), Dej_Subjekty_Prihlaseneho();
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = 0;
END $$;

ALTER TABLE TOBJCT ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJCT FOR SELECT USING (
    (SELECT Je_Top_Admin())
    OR ((SELECT Dej_Id_Uziv()) IS NOT NULL
        AND NOT (TRIDA_OBJCT::text = ANY ((SELECT Dej_Nepristupne_Tridy())::text[]))
        AND strpos(CASE WHEN ID_OWNUSR_OBJCT = (SELECT Dej_Id_Uziv()) THEN PRAVA_OWN_OBJCT
                        WHEN ID_OWNGRP_OBJCT = ANY ((SELECT Dej_Subjekty_Prihlaseneho())::bigint[]) THEN PRAVA_GRP_OBJCT
                        ELSE PRAVA_OTH_OBJCT END, 'R') > 0));
CREATE POLICY zmen ON TOBJCT FOR UPDATE USING (Pravo_Objct_Uziv(ID_OBJCT, 'W'))
    WITH CHECK (Pravo_Objct_Uziv(ID_OBJCT, 'W'));
CREATE POLICY smaz ON TOBJCT FOR DELETE USING (Pravo_Objct_Uziv(ID_OBJCT, 'D'));
-- Inserting an object: objects of a class the user may create, placed where
-- he may place them.
CREATE POLICY vloz ON TOBJCT FOR INSERT WITH CHECK (
    Pravo_Uziv_Insert(TRIDA_OBJCT) AND Smi_Vlozit_Do(OTEC_OBJCT, TRIDA_OBJCT));

-- A row that belongs to an object is read by whoever reads the object. The
-- object is looked up by its key, "IS NOT NULL", not by EXISTS: the planner
-- takes an EXISTS for one row in two, so every level table of a class
-- halved what it expected of an ordinary user's list. A top administrator
-- reads every object, so his statements ask nothing per row.
CREATE FUNCTION Cteni_Objektu(Sloupec text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT format('(SELECT Je_Top_Admin()) OR (SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = %I) IS NOT NULL', Sloupec)
$$;

-- The level tables of objects and the tables that belong to one object:
-- each row is as readable, changeable and deletable as its object. The
-- column names the object.
CREATE FUNCTION Chran_Objektovou_Tabulku(Tabulka text, Sloupec text) RETURNS void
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

-- Tables that everybody reads and only the given administrators change.
CREATE FUNCTION Chran_Spravcovskou_Tabulku(Tabulka text, Podminka text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', Tabulka);
    EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (true)', Tabulka);
    EXECUTE format('CREATE POLICY spravuj ON %I FOR ALL USING (%s) WITH CHECK (%s)', Tabulka, Podminka, Podminka);
END $$;

-- Rows that belong to a relation: there for whoever sees the relation,
-- made, changed and removed by whoever may change it. The column names the
-- relation.
CREATE FUNCTION Chran_Vazebni_Tabulku(Tabulka text, Sloupec text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    smi text := format('EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = %I AND Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY))',
                       Sloupec);
BEGIN
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', Tabulka);
    EXECUTE format('CREATE POLICY vazba ON %I FOR SELECT USING (EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = %I))',
        Tabulka, Sloupec);
    EXECUTE format('CREATE POLICY vloz ON %I FOR INSERT WITH CHECK (%s)', Tabulka, smi);
    EXECUTE format('CREATE POLICY zmen ON %I FOR UPDATE USING (%s) WITH CHECK (%s)', Tabulka, smi, smi);
    EXECUTE format('CREATE POLICY smaz ON %I FOR DELETE USING (%s)', Tabulka, smi);
END $$;

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tsubjc', 'id_subjc'), ('torgan', 'id_organ'), ('tosoby', 'id_osoby'), ('tdokla', 'id_dokla'),
    ('tdokov', 'id_dokla_dokov'), ('tprodu', 'id_produ'), ('tslozk', 'id_slozk'), ('tslvyh', 'id_slvyh'), ('tslpro', 'id_slpro'),
    ('tcloby', 'id_objct_cloby'), ('tzames', 'id_zames'), ('torjed', 'id_orjed'), ('tgroup', 'id_group')) AS x(t, c);

-- Relations: seen when both objects are, made and removed by whoever may
-- read both and write one; their extensions follow their relation. The
-- writing policies leave reading alone: a policy FOR ALL would call the
-- function for every row a user reads, beside the expression of reading.
-- Reading is the objects' own read policy, asked for by their keys; a top
-- administrator reads every object, so his statements ask nothing per row.
-- The key looked up "IS NOT NULL" rather than EXISTS: the planner takes
-- an EXISTS for one row in two, so both of them made a folder's relations
-- a quarter of what they are to it, and it chose its plan for an ordinary
-- user by a count that small.
ALTER TABLE TVAZBY ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TVAZBY FOR SELECT USING (
    (SELECT Je_Top_Admin())
    OR ((SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_A_VAZBY) IS NOT NULL
        AND (SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_B_VAZBY) IS NOT NULL));
CREATE POLICY vloz ON TVAZBY FOR INSERT WITH CHECK (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY));
CREATE POLICY zmen ON TVAZBY FOR UPDATE USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY))
    WITH CHECK (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY));
CREATE POLICY smaz ON TVAZBY FOR DELETE USING (Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY));
SELECT Chran_Vazebni_Tabulku(t, c) FROM (VALUES ('tvadlu', 'id_vadlu'), ('tvvadr', 'id_vazby_vvadr')) AS x(t, c);

-- Words and the log are written by the server only (990_grants.sql); a
-- user sees the words of the objects he may read and the log of those
-- objects and his own. Whether he is a top administrator is asked once a
-- statement, not for every row of another login.
ALTER TABLE TWORDS ENABLE ROW LEVEL SECURITY;
DO $$ BEGIN EXECUTE format('CREATE POLICY cti ON TWORDS FOR SELECT USING (%s)', Cteni_Objektu('id_words')); END $$;
ALTER TABLE TOBJES ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJES FOR SELECT USING (LOGIN_OBJES = session_user OR (SELECT Je_Top_Admin())
    OR (ID_OBJCT_OBJES IS NOT NULL AND Pravo_Objct_Uziv(ID_OBJCT_OBJES, 'R')));
ALTER TABLE TOBJVL ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJVL FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJES = ID_OBJES_OBJVL));
ALTER TABLE TOBJEA ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJEA FOR SELECT USING (EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJES = ID_OBJES_OBJEA));

-- The user table: administrators of users add and remove users; a user
-- edits his own row, where a trigger keeps the administrator columns.
ALTER TABLE TUZIVA ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TUZIVA FOR SELECT USING (true);
CREATE POLICY spravuj ON TUZIVA FOR ALL USING (Je_Admin_Uziv()) WITH CHECK (Je_Admin_Uziv());
CREATE POLICY sam ON TUZIVA FOR UPDATE USING (ID_UZIVA = Dej_Id_Uziv()) WITH CHECK (ID_UZIVA = Dej_Id_Uziv());

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uziv()') FROM (VALUES ('turogr'), ('tprtri'), ('tprcin')) AS x(t);
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin() OR Je_Vyvojar()') FROM (VALUES
    ('tupgra'), ('tupgro'), ('troles'), ('tsmtri'), ('ttrcin'), ('tsmkom'), ('tsment'), ('tsmrei'), ('tsmtfl'), ('tsmfld'), ('tsmcis'), ('tcisob'),
    ('tsmdtt'), ('tsmprc'), ('tsmsou'), ('tsmrou'),
    ('tstaty'), ('tkraje'), ('tokrsy'), ('tpscis')) AS x(t);

-- The shipped steps are read by everybody and written by the branch's
-- owner alone (no policy lets a login write them).
ALTER TABLE TUPGRD ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TUPGRD FOR SELECT USING (true);

-- Deleting rows. No ordinary login may delete from a table of the branch
-- (990_grants.sql): PostgreSQL would let it lock the table in any mode, and
-- one open transaction holding such a lock stops every login. The rows go
-- through here instead (the kernel's DELETE and a cursor's deleted record,
-- _lumra_sys.delete_rows): as the branch's owner, only those that the
-- table's policies for deleting and for reading let the logged-in user
-- delete, as PostgreSQL would have decided. The policies of the branch
-- check the rights through the rights functions, which answer for the
-- logged-in user whoever runs them; a subquery of a policy reads here as
-- the owner. The server's administrator deletes as his own DELETE would.
CREATE FUNCTION Smaz_Radky(Tabulka regclass, Radky tid[]) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    podminka text := '';
    mazani text;
    cteni text;
    omezeni text;
    n integer;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class WHERE oid = Tabulka AND relkind = 'r' AND relrowsecurity
                   AND relnamespace = current_schema()::regnamespace) THEN
        RAISE EXCEPTION 'Tabulka % nepatří datové větvi.', Tabulka USING ERRCODE = '42501';
    END IF;
    IF NOT Je_Superuser() THEN
        SELECT string_agg('(' || pg_catalog.pg_get_expr(polqual, polrelid) || ')', ' OR ')
                   FILTER (WHERE polpermissive AND polcmd IN ('d', '*')),
               string_agg('(' || pg_catalog.pg_get_expr(polqual, polrelid) || ')', ' OR ')
                   FILTER (WHERE polpermissive AND polcmd IN ('r', '*')),
               string_agg('(' || pg_catalog.pg_get_expr(polqual, polrelid) || ')', ' AND ')
                   FILTER (WHERE NOT polpermissive AND polcmd IN ('d', 'r', '*'))
            INTO mazani, cteni, omezeni
            FROM pg_catalog.pg_policy WHERE polrelid = Tabulka AND polroles = '{0}' AND polqual IS NOT NULL;
        podminka := format(' AND (%s) AND (%s) AND (%s)', coalesce(mazani, 'false'), coalesce(cteni, 'false'),
                           coalesce(omezeni, 'true'));
    END IF;
    EXECUTE format('DELETE FROM %s WHERE ctid = ANY ($1)%s', Tabulka, podminka) USING Radky;
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;

REVOKE EXECUTE ON FUNCTION Chran_Objektovou_Tabulku(text, text), Chran_Spravcovskou_Tabulku(text, text),
    Chran_Vazebni_Tabulku(text, text) FROM PUBLIC;
