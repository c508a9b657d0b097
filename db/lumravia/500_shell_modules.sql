-- The modules of the main client: each module is a component of the
-- system model (class OBSMMO, its code in TSMKOM.NAZEV_TECH_SMKOM) placed
-- in the module tree under the module root by TOBJCT.OTEC_OBJCT. A grouping
-- node (SUBSYSTEM_SMMOD) only holds other modules; a negative variant
-- hides a module from the client.

CREATE TABLE TSMMOD (
    ID_SMMOD bigint PRIMARY KEY REFERENCES TSMKOM ON DELETE CASCADE,
    SUBSYSTEM_SMMOD boolean NOT NULL DEFAULT false,
    COLOR_SMMOD integer,
    VARIANTA_SMMOD integer NOT NULL DEFAULT 0,
    SYNC_PAUZA_SMMOD integer,
    -- The order among the modules of one parent.
    PORADI_SMMOD integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Spravcovskou_Tabulku('tsmmod', 'Je_Top_Admin() OR Je_Vyvojar()');

-- A module or a grouping node under its parent (the module root when
-- null); its ID comes back. Writes the system model, so top administrators
-- and developers only.
CREATE FUNCTION Model_Modul(Kod text, Nazev text, KodOtce text, Skupina boolean, Poradi integer) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    otec bigint := 9707;
    id bigint;
BEGIN
    IF KodOtce IS NOT NULL THEN
        SELECT m.ID_SMMOD INTO otec FROM TSMMOD m JOIN TSMKOM k ON k.ID_SMKOM = m.ID_SMMOD
            WHERE k.NAZEV_TECH_SMKOM = KodOtce;
        IF NOT FOUND THEN
            PERFORM Odmitni(format('Nadřízený modul "%s" neexistuje.', KodOtce));
        END IF;
    END IF;
    SELECT m.ID_SMMOD INTO id FROM TSMMOD m JOIN TSMKOM k ON k.ID_SMKOM = m.ID_SMMOD
        WHERE k.NAZEV_TECH_SMKOM = Kod;
    id := Model_Komponenta(coalesce(id, DEJ_CIS_ID()), 'OBSMMO', Nazev, Kod);
    UPDATE TOBJCT SET OTEC_OBJCT = otec WHERE ID_OBJCT = id;
    INSERT INTO TSMMOD (ID_SMMOD, SUBSYSTEM_SMMOD, PORADI_SMMOD) VALUES (id, Skupina, Poradi)
        ON CONFLICT (ID_SMMOD) DO UPDATE SET SUBSYSTEM_SMMOD = excluded.SUBSYSTEM_SMMOD,
            PORADI_SMMOD = excluded.PORADI_SMMOD;
    RETURN id;
END $$;
REVOKE EXECUTE ON FUNCTION Model_Modul(text, text, text, boolean, integer) FROM PUBLIC;

-- Whether the branch holds an object of the name in the platform's
-- category numbering (16 a procedure or function); the module windows ask
-- before they call a check procedure named after a module or class.
-- A table (category 0, which no text can hold as its character) is looked
-- for among the branch's tables.
CREATE FUNCTION EXIST_QV_OBJEKT(Nazev text, Kategorie bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Kategorie = 0 THEN
               EXISTS (SELECT 1 FROM pg_catalog.pg_class c
                       WHERE c.relnamespace = current_schema()::regnamespace AND c.relname = lower(Nazev)
                         AND c.relkind IN ('r', 'p'))
           ELSE EXISTS (SELECT * FROM _lumra_sys.objtab o
                        WHERE o.obj_name = Nazev COLLATE _lumra_sys.csistring AND o.category = chr(Kategorie::integer)
                          AND o.apl_uuid = (SELECT a.apl_uuid FROM _lumra_sys.objtab a
                                            WHERE a.obj_name = current_schema()::text COLLATE _lumra_sys.csistring
                                              AND a.category = chr(7))) END
$$;

-- The text of the branch's object of the name and category (the XML
-- export's DaD definitions, category 4); null when there is none.
CREATE FUNCTION DEJ_QV_OBJEKT(Nazev text, Kategorie bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT o.defin FROM _lumra_sys.objtab o
    WHERE o.obj_name = Nazev COLLATE _lumra_sys.csistring AND o.category = chr(Kategorie::integer)
      AND o.apl_uuid = (SELECT a.apl_uuid FROM _lumra_sys.objtab a
                        WHERE a.obj_name = current_schema()::text COLLATE _lumra_sys.csistring AND a.category = chr(7))
$$;

-- The developers' "Kontrola syntaxe komponent" of this branch: one line
-- per routine or view that fails (see _lumra_sys.check_components).
CREATE FUNCTION Kontrola_Komponent() RETURNS text
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Je_Vyvojar() THEN
        RAISE EXCEPTION 'Kontrolu syntaxe komponent smí spustit jen vývojář.';
    END IF;
    RETURN _lumra_sys.check_components(current_schema()::text);
END $$;
