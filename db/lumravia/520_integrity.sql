-- Row counts of the tables and the check of the references that the model
-- declares (TSMREI), for the maintenance windows of administrators. Every
-- routine runs as the branch's owner, so that it sees whole tables, and
-- therefore refuses anybody but a top administrator or a developer.

CREATE FUNCTION Over_Spravce_Tabulek() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        RAISE EXCEPTION 'Počty záznamů a integritu tabulek smí kontrolovat jen správce.' USING ERRCODE = '42501';
    END IF;
END $$;

-- The entities whose table the branch has, with the table's name.
CREATE FUNCTION Tabulky_Entit() RETURNS TABLE (IdEnt bigint, Tabulka text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT e.ID_SMENT, upper(c.relname::text)
    FROM TSMENT e JOIN TSMKOM k ON k.ID_SMKOM = e.ID_SMENT
    JOIN pg_catalog.pg_class c ON c.relname = lower(k.NAZEV_TECH_SMKOM) AND c.relkind = 'r'
        AND c.relnamespace = current_schema()::regnamespace
$$;

-- Stores the current row count of every table: before an operation
-- (DODRUHEHO false) or after it (true).
CREATE PROCEDURE _ku_table_recount_save(DODRUHEHO boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
    n bigint;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    FOR t IN SELECT * FROM Tabulky_Entit() LOOP
        EXECUTE format('SELECT count(*) FROM %I', lower(t.Tabulka)) INTO n;
        IF DODRUHEHO THEN
            UPDATE TSMENT SET RECCOUNT_END_SMENT = n WHERE ID_SMENT = t.IdEnt;
        ELSE
            UPDATE TSMENT SET RECCOUNT_SMENT = n WHERE ID_SMENT = t.IdEnt;
        END IF;
    END LOOP;
END $$;

-- A declared reference's columns: the backquoted names between commas, as
-- plain upper-case names; null when one of them is no plain name, since
-- such a reference cannot be checked by a text built from it.
CREATE FUNCTION Sloupce_Reference(Seznam text) RETURNS text[]
LANGUAGE sql IMMUTABLE SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN bool_and(s ~ '^[A-Z_][A-Z0-9_]*$') THEN array_agg(s ORDER BY i) END
    FROM unnest(string_to_array(upper(replace(replace(Seznam, '`', ''), ' ', '')), ',')) WITH ORDINALITY AS x(s, i)
$$;

-- The condition (over the alias X) of the rows of a table that break one
-- declared reference: every local column filled and no row of the target
-- table with those values. Null for a reference that cannot be checked.
CREATE FUNCTION Podminka_Reference(Mistni text, DoTabulky text, Vzdalene text) RETURNS text
LANGUAGE plpgsql IMMUTABLE SET search_path FROM CURRENT AS $$
DECLARE
    m text[] := Sloupce_Reference(Mistni);
    v text[] := Sloupce_Reference(Vzdalene);
    vyplneno text := '';
    shoda text := '';
BEGIN
    IF m IS NULL OR v IS NULL OR cardinality(m) <> cardinality(v) OR upper(DoTabulky) !~ '^[A-Z_][A-Z0-9_]*$' THEN
        RETURN NULL;
    END IF;
    FOR i IN 1 .. cardinality(m) LOOP
        vyplneno := vyplneno || format('X.%s IS NOT NULL AND ', m[i]);
        shoda := shoda || CASE WHEN i > 1 THEN ' AND ' ELSE '' END || format('Y.%s = X.%s', v[i], m[i]);
    END LOOP;
    RETURN vyplneno || format('NOT EXISTS (SELECT 1 FROM %s Y WHERE %s)', upper(DoTabulky), shoda);
END $$;

-- The rows of the entity's table that break one of its declared references,
-- each with the name of the reference: a statement both for the server and
-- for the client's detail list. Null when nothing can be checked.
CREATE FUNCTION Dotaz_Vadnych_Zaznamu(IdEnt bigint, Tabulka text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT string_agg(format('SELECT %s AS INTEGRITA, X.* FROM %s X WHERE %s', quote_literal(r.NAZEV_SMREI),
                             upper(Tabulka), p), ' UNION ALL ' ORDER BY r.NAZEV_SMREI)
    FROM TSMREI r, Podminka_Reference(r.MISTNI_SMREI, r.DOTABULKY_SMREI, r.VZDALENY_SMREI) p
    WHERE r.ID_ENT_SMREI = IdEnt AND p IS NOT NULL AND upper(Tabulka) ~ '^[A-Z_][A-Z0-9_]*$'
        AND to_regclass(lower(r.DOTABULKY_SMREI)) IS NOT NULL
$$;

-- The rows (counted once) of the entity's table that break any of its
-- declared references.
CREATE FUNCTION Pocet_Vadnych_Zaznamu(IdEnt bigint, Tabulka text) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    dotaz text := Dotaz_Vadnych_Zaznamu(IdEnt, Tabulka);
    n bigint;
BEGIN
    IF dotaz IS NULL THEN
        RETURN 0;
    END IF;
    EXECUTE format('SELECT count(DISTINCT _recnum) FROM (%s) v', dotaz) INTO n;
    RETURN n;
END $$;

-- Checks every table: VC_COUNT_SMENT becomes the number of its rows that
-- break a declared reference.
CREATE PROCEDURE Vc_all()
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    UPDATE TSMENT SET VC_COUNT_SMENT = 0 WHERE VC_COUNT_SMENT <> 0;
    FOR t IN SELECT * FROM Tabulky_Entit() LOOP
        UPDATE TSMENT SET VC_COUNT_SMENT = Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka) WHERE ID_SMENT = t.IdEnt;
    END LOOP;
END $$;

-- One table: the number of its violating rows and the statement that lists
-- them, its first column the name of the broken reference.
CREATE PROCEDURE Vc_table(TABLENAME varchar(31), OUT ERRCNT integer, OUT RESULT varchar(4000))
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    SELECT * INTO t FROM Tabulky_Entit() WHERE Tabulka = upper(TABLENAME);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Tabulka % v systémovém modelu není.', TABLENAME USING ERRCODE = '22023';
    END IF;
    ERRCNT := Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka);
    RESULT := coalesce(Dotaz_Vadnych_Zaznamu(t.IdEnt, t.Tabulka),
                       format('SELECT %s AS INTEGRITA, X.* FROM %s X WHERE false', quote_literal(''), t.Tabulka));
END $$;

-- Deletes the rows of the table that break a declared reference, as one
-- statement: only when their number is still the one the user confirmed,
-- so that nothing else goes.
CREATE PROCEDURE IC_Table_Err_RI_Delete(TableName varchar(31), PocetPredpoklDelRec integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    t record;
    dotaz text;
    n bigint;
BEGIN
    PERFORM Over_Spravce_Tabulek();
    SELECT * INTO t FROM Tabulky_Entit() WHERE Tabulka = upper(TableName);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Tabulka % v systémovém modelu není.', TableName USING ERRCODE = '22023';
    END IF;
    dotaz := Dotaz_Vadnych_Zaznamu(t.IdEnt, t.Tabulka);
    n := Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka);
    IF n <> PocetPredpoklDelRec THEN
        RAISE EXCEPTION 'V tabulce % je vadných záznamů % místo potvrzených %, nic nebylo smazáno. Proveďte kontrolu znovu.',
            t.Tabulka, n, PocetPredpoklDelRec USING ERRCODE = '40001';
    END IF;
    IF dotaz IS NOT NULL THEN
        EXECUTE format('DELETE FROM %I WHERE _recnum IN (SELECT _recnum FROM (%s) v)', lower(t.Tabulka), dotaz);
    END IF;
    UPDATE TSMENT SET VC_COUNT_SMENT = Pocet_Vadnych_Zaznamu(t.IdEnt, t.Tabulka) WHERE ID_SMENT = t.IdEnt;
END $$;

REVOKE EXECUTE ON FUNCTION Tabulky_Entit(), Dotaz_Vadnych_Zaznamu(bigint, text), Pocet_Vadnych_Zaznamu(bigint, text)
    FROM PUBLIC;
