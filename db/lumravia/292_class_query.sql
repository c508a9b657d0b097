-- What the class query of the clients asks of the server when it creates,
-- prints, exports and imports one object: export and print definitions
-- (TDEFPR), import definitions (TDFIMP), the integrity check of a new
-- object, its rights, the copy of its template's texts, the information
-- panels and the check that a routine is an import routine of a class.

-- Export and print definitions (a text key such as "PROEX-1"): the class
-- they serve (a prefix), the routine or query that makes the output, its
-- kind ("P" PDF, "D" XML by the server, "S" a file of its own extension,
-- anything else data by GET_DATA_PROEX) and a command to run first.
-- EXEC_BEFORE_PRINT_DEFPR and PRAVO_EXPR_DEFPR run on the client's own
-- login (the user's own rights); only those who configure reports write the
-- table, and only top administrators and developers those two columns, so
-- no user can plant a statement that another user runs.
CREATE TABLE TDEFPR (
    ID_DEFPR varchar(34) NOT NULL,
    KOD_TRIDY_DEFPR varchar(20) NOT NULL DEFAULT 'OB',
    NAZEV_DEFPR varchar(100) NOT NULL DEFAULT '',
    QVNM_DOTAZ_DEFPR varchar(31),
    PROC_NAME_DEFPR varchar(63),
    EXP_TYPE_DEFPR varchar(1),
    FNM_EXT_DEFPR varchar(10),
    CONV_CHARSET_DEFPR char(2) NOT NULL DEFAULT 'XX',
    EXEC_BEFORE_PRINT_DEFPR text,
    XSLT_DEFPR text,
    -- The application started after an export: an ini text with a section
    -- per station (or ALL_STATIONS) of EXP_APPL_NAME, EXP_APPL_PARAMS and
    -- EXP_ASK_RUN; NULL for none.
    EXPORT_PARAMS_DEFPR text,
    -- A condition on the object (its id as :ID_OBJCT) under which a kind-4
    -- definition is offered; empty: always.
    ENAB_EXPR_DEFPR text,
    -- The print of a stored report: its view, its kind (3 overview of a
    -- list, 4 one object, 5 special), output (0 printer, 1 screen, 2 file;
    -- negative: by the kind), orientation ("S" portrait, "V" landscape), the
    -- classification (its second letter "E": the object's language and
    -- signing), the filter parameters (ini text), and a rights expression
    -- that must hold for the user who prints.
    QVNM_POHLED_DEFPR varchar(31),
    TYP_DEFPR smallint NOT NULL DEFAULT 3,
    ORIG_DEFPR boolean NOT NULL DEFAULT true,
    ENABLED_DEFPR boolean NOT NULL DEFAULT true,
    KLASIFIKACE_DEFPR varchar(7) NOT NULL DEFAULT '',
    DIRECTION_DEFPR integer,
    ORIENTACE_DEFPR char(1) NOT NULL DEFAULT 'S',
    FILT_PARS_DEF_DEFPR text,
    PRAVO_EXPR_DEFPR text,
    POPIS_DEFPR text,
    -- The report manager's tree: the parent (the class code at the top
    -- level), whether the node holds children, its order among its
    -- siblings, the node it was made under and the number of sub-reports
    -- made so far (their names count on).
    OTEC_DEFPR varchar(34),
    SLOZKA_DEFPR boolean NOT NULL DEFAULT false,
    PORADI_DEFPR integer NOT NULL DEFAULT 0,
    ID_VLASTNIK_DEFPR varchar(34),
    DET_COUNT_DEFPR integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPR PRIMARY KEY (ID_DEFPR)
);
SELECT Chran_Spravcovskou_Tabulku('tdefpr', 'Je_Admin_Tisku()');
-- Ids of the definitions the report manager makes.
CREATE SEQUENCE SEQ_ID_DEFPR START WITH 1;

-- A definition without a parent hangs at its class's top level. The
-- statement run before a print and the rights expression run on the login
-- of whoever prints, and so do the condition that offers a definition and
-- the application started after an export, so only top administrators and
-- developers set them
-- (a print administrator configures everything else). Original
-- definitions are the system's own: nobody deletes them but the server's
-- administrator (an upgrade).
CREATE FUNCTION TDEFPR_Kontrola() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP = 'DELETE' THEN
        IF OLD.ORIG_DEFPR AND NOT Je_Superuser() THEN
            PERFORM Odmitni(format('Původní definici sestavy %s nelze smazat.', OLD.NAZEV_DEFPR));
        END IF;
        RETURN OLD;
    END IF;
    NEW.OTEC_DEFPR := coalesce(NEW.OTEC_DEFPR, NEW.KOD_TRIDY_DEFPR);
    IF NOT (Je_Top_Admin() OR Je_Vyvojar())
       AND (CASE WHEN TG_OP = 'INSERT'
                 THEN NEW.EXEC_BEFORE_PRINT_DEFPR IS NOT NULL OR NEW.PRAVO_EXPR_DEFPR IS NOT NULL
                      OR NEW.ENAB_EXPR_DEFPR IS NOT NULL OR NEW.EXPORT_PARAMS_DEFPR IS NOT NULL
                 ELSE NEW.EXEC_BEFORE_PRINT_DEFPR IS DISTINCT FROM OLD.EXEC_BEFORE_PRINT_DEFPR
                      OR NEW.PRAVO_EXPR_DEFPR IS DISTINCT FROM OLD.PRAVO_EXPR_DEFPR
                      OR NEW.ENAB_EXPR_DEFPR IS DISTINCT FROM OLD.ENAB_EXPR_DEFPR
                      OR NEW.EXPORT_PARAMS_DEFPR IS DISTINCT FROM OLD.EXPORT_PARAMS_DEFPR END) THEN
        PERFORM Odmitni('Příkaz před tiskem, výraz práva, podmínku nabídky a aplikaci po exportu sestavy smí '
                        'měnit jen hlavní správce nebo vývojář.');
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TDEFPR_Kontrola BEFORE INSERT OR UPDATE OR DELETE ON TDEFPR
    FOR EACH ROW EXECUTE FUNCTION TDEFPR_Kontrola();

-- The text of a stored query (the object table's category 27) that a
-- stored report reads. Its rows go to whoever prints the report, so it is
-- rewritten by the same users who write TDEFPR, and only here: the routine
-- runs as the branch's owner, who may rewrite the branch's stored queries.
CREATE PROCEDURE Uloz_Dotaz_Sestavy(Nazev text, Definice text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Je_Admin_Tisku() THEN
        PERFORM Odmitni('Dotaz tiskové sestavy smí měnit jen správce tisku, hlavní správce nebo vývojář.');
    END IF;
    UPDATE _lumra_sys.objects SET definition = coalesce(Definice, ''), modified = now()
    WHERE category = 27 AND lower(obj_name) = lower(Nazev)
      AND apl_uuid = (SELECT a.uuid FROM _lumra_sys.applications a WHERE a.schema_name = current_schema());
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Uložený dotaz %s v aplikaci není.', Nazev));
    END IF;
END $$;

-- The import routine of a definition: its name when an import definition
-- of the class, matrix and code exists and a routine of exactly that name
-- exists in the branch; null otherwise. The client calls nothing else, so a
-- definition text cannot name an arbitrary routine.
-- (plpgsql: TDFIMP is declared by a later file.)
CREATE FUNCTION Dej_Import_Proceduru(KodTridy text, Matricni text, KodDef text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (SELECT 'Imp_' || d.KOD_TRIDY_DFIMP || '_' || d.MATRICNI_DFIMP || '_' || d.KOD_DFIMP
            FROM TDFIMP d
            WHERE d.KOD_TRIDY_DFIMP = KodTridy AND d.MATRICNI_DFIMP = Matricni AND d.KOD_DFIMP = KodDef
              AND EXISTS (SELECT 1 FROM pg_catalog.pg_proc p
                          WHERE p.pronamespace = current_schema()::regnamespace
                            AND p.proname = lower('imp_' || d.KOD_TRIDY_DFIMP || '_' || d.MATRICNI_DFIMP || '_'
                                                  || d.KOD_DFIMP))
            LIMIT 1);
END $$;

-- The integrity check of a new object: it exists, is of the class and has
-- one row in every level table of the class under its own ID. One statement
-- asks all the levels from the root down and names the first that lacks the
-- row: it is parsed and planned once a check, not once a level.
-- Every new object's save calls it (and the rights' routine below) from
-- the client's reader session, which plans for the values: both keep the
-- generic plans of their other statements.
CREATE PROCEDURE ICOBJ(IdObjct bigint, KodTridy text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    trida text;
    urovne text;
    chybi text;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjct));
    END IF;
    IF trida IS DISTINCT FROM KodTridy THEN
        PERFORM Odmitni(format('Objekt %s je třídy "%s", ne "%s".', IdObjct, trida, KodTridy));
    END IF;
    SELECT string_agg(format(' WHEN NOT EXISTS (SELECT 1 FROM %I WHERE %I = $1) THEN %L', d.Tabulka,
                             'id_' || substr(d.Tabulka, 2, 5), d.Tabulka), '' ORDER BY d.Uroven)
        INTO urovne FROM Dej_Tabulky_Tridy(KodTridy) d;
    IF urovne IS NULL THEN
        RETURN;
    END IF;
    EXECUTE 'SELECT CASE' || urovne || ' END' INTO chybi USING IdObjct;
    IF chybi IS NOT NULL THEN
        PERFORM Odmitni(format('Objektu %s chybí řádek v tabulce %s.', IdObjct, upper(chybi)));
    END IF;
END $$;

-- The rights of a new object: its owners and the class's default rights of
-- the group and of the others. Whoever may write the object may set them.
-- A row that has them already (the class's rights are the columns'
-- defaults) is not written again: a second write of the new row ran its
-- triggers and told every window of a change.
CREATE PROCEDURE Rights_init_object(IdObjct bigint, IdOwnUsr bigint, IdOwnGrp bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    UPDATE TOBJCT o SET ID_OWNUSR_OBJCT = coalesce(nullif(IdOwnUsr, 0), o.ID_OWNUSR_OBJCT, Dej_Id_Uziv()),
                        ID_OWNGRP_OBJCT = nullif(IdOwnGrp, 0),
                        PRAVA_GRP_OBJCT = t.PRAVA_GRP_SMTRI, PRAVA_OTH_OBJCT = t.PRAVA_OTH_SMTRI
    FROM TSMTRI t WHERE o.ID_OBJCT = IdObjct AND t.KOD_TRIDY_SMTRI = o.TRIDA_OBJCT
        AND (o.ID_OWNUSR_OBJCT, o.ID_OWNGRP_OBJCT, o.PRAVA_GRP_OBJCT, o.PRAVA_OTH_OBJCT) IS DISTINCT FROM
            (coalesce(nullif(IdOwnUsr, 0), o.ID_OWNUSR_OBJCT, Dej_Id_Uziv()), nullif(IdOwnGrp, 0),
             t.PRAVA_GRP_SMTRI, t.PRAVA_OTH_SMTRI);
END $$;

-- What belongs to a template beside its row: its texts, except the
-- qualifiers, go to the new object (with the caller's own rights).
CREATE PROCEDURE CP_SABL_EXT(IdSablo bigint, IdObjct bigint, KodTridy text)
LANGUAGE sql AS $$
    INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY)
        SELECT IdObjct, c.KOD_CLOBY, c.TXT_CLOBY FROM TCLOBY c
        WHERE c.ID_OBJCT_CLOBY = IdSablo AND c.KOD_CLOBY <> 'KVAL'
        ON CONFLICT DO NOTHING;
$$;

-- A fundamental change of an object (a save of a new object, a change of
-- its number): an existing object is locked for the rest of the
-- transaction, so two such changes of one object never run side by side.
CREATE PROCEDURE Lock_Zasadni_Update(IdObjct bigint, Popis text)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct FOR UPDATE;
END $$;

-- Which information panels a viewer shows for an object of a class: the
-- economic ones also for products and items (where they occur in the
-- accounts).
CREATE PROCEDURE Dej_Info_Ukazat(IdObjct bigint, IdUziva bigint, INOUT InfoEkonom boolean DEFAULT NULL,
    INOUT InfoProdej boolean DEFAULT NULL, INOUT InfoNakup boolean DEFAULT NULL,
    INOUT InfoZisky boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    trida text := coalesce((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), '');
BEGIN
    InfoEkonom := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBDO') OR starts_with(trida, 'OBPD')
        OR starts_with(trida, 'OBPR');
    InfoProdej := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBPD');
    InfoNakup := InfoProdej;
    InfoZisky := starts_with(trida, 'OBPD');
END $$;

-- The data of an object for an export definition, as XML, read with the
-- caller's rights; the definition's style sheet.
CREATE FUNCTION GET_DATA_PROEX(IdObjct bigint, IdDefExport text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT xmlelement(name "OBJEKT", xmlattributes(o.ID_OBJCT AS "ID", o.TRIDA_OBJCT AS "TRIDA"),
               xmlforest(o.NAZEV_OBJCT AS "NAZEV", o.CISLO_OBJCT AS "CISLO", o.DAT_VZNIK_OBJCT AS "DAT_VZNIK"))::text
    FROM TOBJCT o WHERE o.ID_OBJCT = IdObjct
$$;

CREATE FUNCTION GET_XSLT_PROEX(IdObjct bigint, IdDefExport text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT XSLT_DEFPR FROM TDEFPR WHERE ID_DEFPR = IdDefExport
$$;

-- The scenario of an object's process (a TSERVO record of class "PRO") and
-- the transitions between its stages with their solvers and default
-- durations in seconds. Written by the
-- server's process routines only; read as the process's object.
CREATE TABLE TSRPRO (
    ID_SRPRO bigint NOT NULL,
    ID_SCENA_SRPRO bigint,
    -- When the whole process is expected to end.
    DT_LIMIT_END_SRPRO timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SRPRO PRIMARY KEY (ID_SRPRO),
    CONSTRAINT FK_SERVO_SRPRO FOREIGN KEY (ID_SRPRO) REFERENCES TSERVO (ID_SERVO) ON DELETE CASCADE
);
CREATE TABLE TRLTMP (
    ID_RLTMP bigint NOT NULL,
    SERVOID_RLTMP bigint NOT NULL,
    PREVSTAGEID_RLTMP bigint,
    NEXTSTAGEID_RLTMP bigint,
    SOLVER_RLTMP bigint,
    DEF_DURAT_SEC_RLTMP integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_RLTMP PRIMARY KEY (ID_RLTMP),
    CONSTRAINT FK_SERVO_RLTMP FOREIGN KEY (SERVOID_RLTMP) REFERENCES TSERVO (ID_SERVO) ON DELETE CASCADE
);
ALTER TABLE TSRPRO ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TSRPRO FOR SELECT USING (EXISTS (SELECT 1 FROM TSERVO WHERE ID_SERVO = ID_SRPRO));
ALTER TABLE TRLTMP ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TRLTMP FOR SELECT USING (EXISTS (SELECT 1 FROM TSERVO WHERE ID_SERVO = SERVOID_RLTMP));
-- The owner of a process's object sets the default solvers and durations
-- of its transitions and the expected end of the whole process.
CREATE FUNCTION Je_Vlastnik_Procesu(IdServo bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT EXISTS (SELECT 1 FROM TSERVO s JOIN TOBJCT o ON o.ID_OBJCT = s.OWNERID_SERVO
                   WHERE s.ID_SERVO = IdServo AND o.ID_OWNUSR_OBJCT = Dej_Id_Uziv())
$$;
GRANT UPDATE (SOLVER_RLTMP, DEF_DURAT_SEC_RLTMP) ON TRLTMP TO everybody;
CREATE POLICY vlastnik ON TRLTMP FOR UPDATE USING (Je_Vlastnik_Procesu(SERVOID_RLTMP))
    WITH CHECK (Je_Vlastnik_Procesu(SERVOID_RLTMP));
GRANT UPDATE (DT_LIMIT_END_SRPRO) ON TSRPRO TO everybody;
CREATE POLICY vlastnik ON TSRPRO FOR UPDATE USING (Je_Vlastnik_Procesu(ID_SRPRO))
    WITH CHECK (Je_Vlastnik_Procesu(ID_SRPRO));
