-- Search folders: the stored definition of an object list (TSLVYH). The
-- class is kept as the ID of its TSMTRI row, the master kind as "US" (the
-- user who opens the folder) or "XX" (the stored master), the relation
-- dates' selection as one character.
ALTER TABLE TSLVYH
    ALTER COLUMN ID_TRIDY_OBSAHU_SLVYH TYPE bigint USING NULL,
    ALTER COLUMN DRUH_MASTER_SLVYH TYPE varchar(2) USING NULL,
    ALTER COLUMN NALEHAVOST_SLVYH TYPE char(1) USING NULL;

-- A folder with a definition is a search folder whatever its class.
CREATE FUNCTION Trg_Slvyh_Po() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TSLOZK SET VYHLEDAVACI_SLOZK = true WHERE ID_SLOZK = NEW.ID_SLVYH AND NOT VYHLEDAVACI_SLOZK;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_SLVYH_PO AFTER INSERT ON TSLVYH FOR EACH ROW EXECUTE FUNCTION Trg_Slvyh_Po();

-- Writes a search folder's definition with the rights of the caller: the
-- row is changed only by those who may change the folder (row-level
-- security), and anybody else is refused in words rather than left with
-- nothing changed. The stored conditions run later in the statements of
-- whoever opens the folder, with that user's rights.
CREATE FUNCTION Uloz_Vyhl_Slozku(IdSlozky bigint, KodTridy text, IdMaster bigint, IdTypVaz integer,
    Nalehavost text, DruhMaster text, FilterFullTxt text, PopisFullTxt text, FilterPanel text, PopisPanel text,
    FilterUziv text, PopisUziv text, FilterVzorTxt text, FilterVzorTyp integer) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TSLVYH SET
        ID_TRIDY_OBSAHU_SLVYH = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridy),
        ID_MASTER_SLVYH = IdMaster, ID_TYPVAZ_SLVYH = IdTypVaz, NALEHAVOST_SLVYH = left(Nalehavost, 1),
        DRUH_MASTER_SLVYH = DruhMaster, FILTER_FULLTXT_SLVYH = FilterFullTxt, FPOPIS_FULLTXT_SLVYH = PopisFullTxt,
        FILTER_PANEL_SLVYH = FilterPanel, FPOPIS_PANEL_SLVYH = PopisPanel, FILTER_UZIV_SLVYH = FilterUziv,
        FPOPIS_UZIV_SLVYH = PopisUziv, FILTER_VZOREK_TXT_SLVYH = FilterVzorTxt,
        FILTER_VZOREK_TYP_SLVYH = FilterVzorTyp
    WHERE ID_SLVYH = IdSlozky;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Vyhledávací složku %s nemůžete měnit.', IdSlozky));
    END IF;
END $$;

-- The columns an advice list shows: its priority, and who sent it (the
-- relation's author, by name).
ALTER TABLE TVAAVI ADD COLUMN PRIORITA_VAAVI integer;

CREATE FUNCTION Dej_Odesilatel_VaAvi(IdAutor bigint, Trida text, IdObjct bigint, TypAviza text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdAutor
$$;

-- The object list computes a relation's state from its dates and the
-- object on the far side of the master (STAT_AKT_VAZBY, ID_OBJCT_VAZBY)
-- beside all columns of the relation; stored columns of the same names
-- were never written and would make those columns ambiguous.
ALTER TABLE TVAZBY DROP COLUMN STAT_AKT_VAZBY, DROP COLUMN ID_OBJCT_VAZBY;

-- Lists read the first rows of cursors over large tables. Compiling a
-- statement (JIT) costs more than such a page takes to read, and a cursor
-- is planned for about the window a list shows first (64 rows of tens of
-- thousands), not for a tenth of all rows: among a million objects, a
-- folder of 10,000, 100,000 or a million sorted all its objects for its
-- first page at a tenth, a fiftieth and (some) a hundredth (up to seconds),
-- where at a thousandth it walks the objects in name order (milliseconds);
-- a folder of one object is still read by its relation and sorted. A list
-- that fitted one window is read whole by a LIMIT, planned for that.
CREATE FUNCTION Nastaveni_Seznamu(OUT Nazev text, OUT Hodnota text) RETURNS SETOF record
LANGUAGE sql IMMUTABLE AS $$
    VALUES ('jit', 'off'), ('cursor_tuple_fraction', '0.001')
$$;

-- Sessions of the database take them from their next login on. An import
-- runs as the branch's owner, who may not change the database: then every
-- connection that reads lists takes them when it is prepared
-- (Priprav_Spojeni).
DO $$
DECLARE
    n record;
BEGIN
    FOR n IN SELECT * FROM Nastaveni_Seznamu() LOOP
        EXECUTE format('ALTER DATABASE %I SET %I = %L', current_database(), n.Nazev, n.Hodnota);
    END LOOP;
EXCEPTION WHEN insufficient_privilege THEN
    RAISE NOTICE 'Nastavení databáze % ponechána: %', current_database(), SQLERRM;
END $$;
