-- Správce procesu: popis a testovací funkce scénáře, přechody scénáře
-- (TSTGRL), aktuální etapa, přechod do další etapy, délka jako text a
-- úpravy přechodů a konce procesu vlastníkem; vazba obrázku složky (238) a
-- zobrazení účetního obrazu složky, předávání práv složky jejímu obsahu.
ALTER TABLE TSCENA ADD COLUMN IF NOT EXISTS POPIS_SCENA text,
    ADD COLUMN IF NOT EXISTS APPROVE_SQLPROC_SCENA varchar(31);

CREATE TABLE IF NOT EXISTS TSTGRL (
    ID_SCENA_STGRL bigint NOT NULL REFERENCES TSCENA ON DELETE CASCADE,
    PREVSTAGE_STGRL bigint REFERENCES TSTAGE ON DELETE CASCADE,
    NEXTSTAGE_STGRL bigint NOT NULL REFERENCES TSTAGE ON DELETE CASCADE,
    DFLT_STGRL boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE UNIQUE INDEX IF NOT EXISTS IDX_STGRL ON TSTGRL (ID_SCENA_STGRL, coalesce(PREVSTAGE_STGRL, 0), NEXTSTAGE_STGRL);
GRANT SELECT, INSERT, UPDATE, DELETE ON TSTGRL TO everybody;
ALTER TABLE TSTGRL ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS cti ON TSTGRL;
CREATE POLICY cti ON TSTGRL FOR SELECT USING (true);
DROP POLICY IF EXISTS spravuj ON TSTGRL;
CREATE POLICY spravuj ON TSTGRL FOR ALL USING (Je_Top_Admin()) WITH CHECK (Je_Top_Admin());

-- A duration in seconds as a text: the days ("5 d") before the time of
-- day, the seconds only when asked; NULL stays NULL.
CREATE OR REPLACE FUNCTION Sekundy_Cas(Sekundy integer, SeSekundami boolean DEFAULT true) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN Sekundy IS NULL THEN NULL ELSE
        CASE WHEN Sekundy < 0 THEN '-' ELSE '' END
        || CASE WHEN abs(Sekundy) >= 86400 THEN (abs(Sekundy) / 86400)::text || ' d ' ELSE '' END
        || lpad((abs(Sekundy) % 86400 / 3600)::text, 2, '0') || ':' || lpad((abs(Sekundy) % 3600 / 60)::text, 2, '0')
        || CASE WHEN coalesce(SeSekundami, true) THEN ':' || lpad((abs(Sekundy) % 60)::text, 2, '0') ELSE '' END
    END
$$;

-- The owner of a process's object sets the default solvers and durations
-- of its transitions and the expected end of the whole process.
CREATE OR REPLACE FUNCTION Je_Vlastnik_Procesu(IdServo bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT EXISTS (SELECT 1 FROM TSERVO s JOIN TOBJCT o ON o.ID_OBJCT = s.OWNERID_SERVO
                   WHERE s.ID_SERVO = IdServo AND o.ID_OWNUSR_OBJCT = Dej_Id_Uziv())
$$;
GRANT UPDATE (SOLVER_RLTMP, DEF_DURAT_SEC_RLTMP) ON TRLTMP TO everybody;
DROP POLICY IF EXISTS vlastnik ON TRLTMP;
CREATE POLICY vlastnik ON TRLTMP FOR UPDATE USING (Je_Vlastnik_Procesu(SERVOID_RLTMP))
    WITH CHECK (Je_Vlastnik_Procesu(SERVOID_RLTMP));
GRANT UPDATE (DT_LIMIT_END_SRPRO) ON TSRPRO TO everybody;
DROP POLICY IF EXISTS vlastnik ON TSRPRO;
CREATE POLICY vlastnik ON TSRPRO FOR UPDATE USING (Je_Vlastnik_Procesu(ID_SRPRO))
    WITH CHECK (Je_Vlastnik_Procesu(ID_SRPRO));

-- Starts the workflow process of an object by a scenario: the process
-- record with its scenario, its own copy of the scenario's transitions
-- (the starter the default solver of each) and the first stage (the
-- transition from no stage) in the hands of the solver (the referent,
-- else the caller). Whoever may write the object may start its process,
-- once. Gives the stage relation.
CREATE OR REPLACE PROCEDURE CREATE_PROC_SERVO(IdObjct bigint, IdReferent bigint, IdScena bigint, StartFirstStg timestamp,
    LimitEndFirstStg timestamp, LimitEndProc timestamp, INOUT IdVazbyStgObjct bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    resitel bigint := coalesce(nullif(IdReferent, 0), Dej_Id_Uziv());
    proces bigint;
    prvni bigint;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    IF coalesce(IdScena, 0) <= 0 THEN
        PERFORM Odmitni(format('Pro objekt %s není zadán scénář procesu.', IdObjct));
    END IF;
    IF EXISTS (SELECT 1 FROM TSERVO WHERE OWNERID_SERVO = IdObjct AND SCLASS_SERVO = 'PRO' AND ACTIVE_SERVO) THEN
        PERFORM Odmitni(format('Objekt %s už má proces.', IdObjct));
    END IF;
    prvni := (SELECT NEXTSTAGE_STGRL FROM TSTGRL WHERE ID_SCENA_STGRL = IdScena AND PREVSTAGE_STGRL IS NULL
              ORDER BY DFLT_STGRL DESC, NEXTSTAGE_STGRL LIMIT 1);
    proces := DEJ_CIS_ID();
    INSERT INTO TSERVO (ID_SERVO, OWNERID_SERVO, SCLASS_SERVO) VALUES (proces, IdObjct, 'PRO');
    INSERT INTO TSRPRO (ID_SRPRO, ID_SCENA_SRPRO, DT_LIMIT_END_SRPRO) VALUES (proces, IdScena, LimitEndProc);
    INSERT INTO TRLTMP (ID_RLTMP, SERVOID_RLTMP, PREVSTAGEID_RLTMP, NEXTSTAGEID_RLTMP, SOLVER_RLTMP,
                        DEF_DURAT_SEC_RLTMP)
    SELECT DEJ_CIS_ID(), proces, r.PREVSTAGE_STGRL, r.NEXTSTAGE_STGRL, resitel, g.DURAT_SEC_STAGE
    FROM TSTGRL r JOIN TSTAGE g ON g.ID_STAGE = r.NEXTSTAGE_STGRL
    WHERE r.ID_SCENA_STGRL = IdScena AND r.PREVSTAGE_STGRL IS NOT NULL;
    CALL Create_Vazba(resitel, IdObjct, 136, IdVazbyStgObjct, DtActualStart => StartFirstStg, DtLimitEnd => LimitEndFirstStg);
    UPDATE TVAZBY SET ACTUAL_VAZBY = true, COUNT_STAGE_VAZBY = 1, ID_STAGE_VAZBY = prvni
        WHERE ID_VAZBY = IdVazbyStgObjct;
    INSERT INTO TVAODP (ID_VAODP) VALUES (IdVazbyStgObjct);
    UPDATE TOBJCT SET ID_VAZBY_STG_OBJCT = IdVazbyStgObjct, ID_REFET_OBJCT = resitel, ID_STAGE_OBJCT = prvni,
                      ID_NEXTSTAGE_OBJCT = (SELECT NEXTSTAGE_STGRL FROM TSTGRL WHERE ID_SCENA_STGRL = IdScena
                                            AND PREVSTAGE_STGRL = prvni AND DFLT_STGRL
                                            ORDER BY NEXTSTAGE_STGRL LIMIT 1),
                      DTL_END_STG_OBJCT = LimitEndFirstStg, DTL_END_PROC_OBJCT = LimitEndProc
        WHERE ID_OBJCT = IdObjct;
END $$;

-- The scenario and the stage in which an object's running process stands;
-- NULLs for an object that is no process or that the user may not read.
CREATE OR REPLACE PROCEDURE GET_CURRENT_STAGE(OBJID bigint, INOUT IdScena bigint DEFAULT NULL, INOUT IDSTAGE bigint DEFAULT NULL,
    INOUT NazevScena text DEFAULT NULL, INOUT NameStage text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IdScena := NULL; IDSTAGE := NULL; NazevScena := NULL; NameStage := NULL;
    IF NOT coalesce(Pravo_Objct_Uziv(OBJID, 'R'), false) THEN
        RETURN;
    END IF;
    SELECT c.ID_SCENA, c.NAZEV_SCENA INTO IdScena, NazevScena
    FROM TSERVO s JOIN TSRPRO p ON p.ID_SRPRO = s.ID_SERVO JOIN TSCENA c ON c.ID_SCENA = p.ID_SCENA_SRPRO
    WHERE s.OWNERID_SERVO = OBJID AND s.SCLASS_SERVO = 'PRO' AND s.ACTIVE_SERVO;
    SELECT g.ID_STAGE, g.NAME_STAGE INTO IDSTAGE, NameStage
    FROM TOBJCT o JOIN TVAZBY v ON v.ID_VAZBY = o.ID_VAZBY_STG_OBJCT JOIN TSTAGE g ON g.ID_STAGE = v.ID_STAGE_VAZBY
    WHERE o.ID_OBJCT = OBJID;
END $$;

-- Whether a stage change of an object's process passes the scenario's test
-- function. The function's name is taken only when it is a plain name of
-- an existing function; it may refuse by raising, which goes to the caller.
CREATE OR REPLACE FUNCTION Test_Prechodu_Procesu(IdObjct bigint, IdNewStage bigint) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    funkce text;
    vysledek boolean;
BEGIN
    SELECT lower(c.APPROVE_SQLPROC_SCENA) INTO funkce
    FROM TSERVO s JOIN TSRPRO p ON p.ID_SRPRO = s.ID_SERVO JOIN TSCENA c ON c.ID_SCENA = p.ID_SCENA_SRPRO
    WHERE s.OWNERID_SERVO = IdObjct AND s.SCLASS_SERVO = 'PRO' AND s.ACTIVE_SERVO;
    IF coalesce(funkce, '') = '' THEN
        RETURN true;
    END IF;
    IF funkce !~ '^[a-z_][a-z0-9_]*$' OR NOT EXISTS (SELECT 1 FROM pg_proc WHERE proname = funkce
                                                      AND pronamespace = current_schema()::regnamespace) THEN
        PERFORM Odmitni(format('Testovací funkce scénáře "%s" neexistuje.', funkce));
    END IF;
    EXECUTE format('SELECT %I($1, $2)', funkce) INTO vysledek USING IdObjct, IdNewStage;
    RETURN coalesce(vysledek, false);
END $$;

-- Moves an object's process from its current stage into the next one by
-- one of the process's transitions: the current stage relation ends, a new
-- one starts for the solver with its documentation row, and the object
-- names the new stage and referent. The referent of the current stage or
-- the object's owner may do it, and the scenario's test must pass (its
-- refusal goes to the caller). The end stage (PROCMGMT_ENDSTAGE) ends the
-- process. A notice text goes to the new solver. False when the process
-- may not pass into that stage.
CREATE OR REPLACE FUNCTION GO_TO_STAGE_EXT(IdObjct bigint, IdNextStage bigint, IdSolver bigint, DtActualStart timestamp,
    DtLimitEnd timestamp, FeedBack integer DEFAULT 0, TextVazby text DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    o record;
    proces bigint;
    konec bigint := (SELECT nullif(HODNOTA_GLINF, '')::bigint FROM TGLINF
                     WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'PROCMGMT_ENDSTAGE');
    resitel bigint;
    nova bigint;
BEGIN
    SELECT t.ID_OBJCT, t.ID_VAZBY_STG_OBJCT, t.ID_STAGE_OBJCT, t.ID_REFET_OBJCT, t.ID_OWNUSR_OBJCT INTO o
        FROM TOBJCT t WHERE t.ID_OBJCT = IdObjct;
    proces := (SELECT ID_SERVO FROM TSERVO WHERE OWNERID_SERVO = IdObjct AND SCLASS_SERVO = 'PRO' AND ACTIVE_SERVO);
    IF o.ID_OBJCT IS NULL OR proces IS NULL OR NOT Pravo_Objct_Uziv(IdObjct, 'R')
            OR Dej_Id_Uziv() NOT IN (coalesce(o.ID_REFET_OBJCT, 0), coalesce(o.ID_OWNUSR_OBJCT, 0)) THEN
        RETURN false;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TRLTMP WHERE SERVOID_RLTMP = proces AND PREVSTAGEID_RLTMP = o.ID_STAGE_OBJCT
                   AND NEXTSTAGEID_RLTMP = IdNextStage) THEN
        RETURN false;
    END IF;
    IF NOT Test_Prechodu_Procesu(IdObjct, IdNextStage) THEN
        RETURN false;
    END IF;
    UPDATE TVAZBY SET ACTUAL_VAZBY = false, DT_ACTUAL_END_VAZBY = localtimestamp(0) WHERE ID_VAZBY = o.ID_VAZBY_STG_OBJCT;
    IF IdNextStage = konec THEN
        UPDATE TSERVO SET ACTIVE_SERVO = false WHERE ID_SERVO = proces;
        UPDATE TOBJCT SET ID_VAZBY_STG_OBJCT = NULL, ID_REFET_OBJCT = NULL, ID_STAGE_OBJCT = NULL,
                          ID_NEXTSTAGE_OBJCT = NULL WHERE ID_OBJCT = IdObjct;
        RETURN true;
    END IF;
    resitel := coalesce(nullif(IdSolver, 0), (SELECT SOLVER_RLTMP FROM TRLTMP WHERE SERVOID_RLTMP = proces
                        AND PREVSTAGEID_RLTMP = o.ID_STAGE_OBJCT AND NEXTSTAGEID_RLTMP = IdNextStage LIMIT 1),
                        Dej_Id_Uziv());
    IF NOT EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = resitel) THEN
        PERFORM Odmitni(format('Uživatel %s neexistuje.', resitel));
    END IF;
    CALL Create_Vazba(resitel, IdObjct, 136, nova, DtActualStart => coalesce(DtActualStart, localtimestamp(0)),
                      DtLimitEnd => DtLimitEnd);
    UPDATE TVAZBY SET ACTUAL_VAZBY = true, ID_STAGE_VAZBY = IdNextStage,
        COUNT_STAGE_VAZBY = coalesce((SELECT max(COUNT_STAGE_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 136
                                      AND ID_B_VAZBY = IdObjct AND ID_VAZBY <> nova), 0) + 1
        WHERE ID_VAZBY = nova;
    INSERT INTO TVAODP (ID_VAODP, ID_LAST_VAODP) VALUES (nova, o.ID_VAZBY_STG_OBJCT);
    UPDATE TOBJCT SET ID_VAZBY_STG_OBJCT = nova, ID_REFET_OBJCT = resitel, ID_STAGE_OBJCT = IdNextStage,
                      DTL_END_STG_OBJCT = DtLimitEnd,
                      ID_NEXTSTAGE_OBJCT = (SELECT r.NEXTSTAGE_STGRL FROM TSRPRO p JOIN TSTGRL r
                                            ON r.ID_SCENA_STGRL = p.ID_SCENA_SRPRO
                                            WHERE p.ID_SRPRO = proces AND r.PREVSTAGE_STGRL = IdNextStage
                                            AND r.DFLT_STGRL ORDER BY r.NEXTSTAGE_STGRL LIMIT 1)
        WHERE ID_OBJCT = IdObjct;
    IF coalesce(TextVazby, '') <> '' AND resitel <> Dej_Id_Uziv() THEN
        PERFORM Create_Avizo(resitel, IdObjct, nova, TextVazby => TextVazby, FeedBack => FeedBack);
    END IF;
    RETURN true;
END $$;

SELECT Model_Entita('TSTGRL', 'Přechody scénářů');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSCENA', 'POPIS_SCENA', 'Popis scénáře'), ('TSCENA', 'APPROVE_SQLPROC_SCENA', 'Testovací funkce přechodu'),
    ('TSTGRL', 'ID_SCENA_STGRL', 'Scénář'), ('TSTGRL', 'PREVSTAGE_STGRL', 'Z etapy'),
    ('TSTGRL', 'NEXTSTAGE_STGRL', 'Do etapy'), ('TSTGRL', 'DFLT_STGRL', 'Výchozí přechod')
) AS x(t, c, l);

-- The references of the new table, as the fresh install lists them.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tstgrl')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (238, 'OBRS', 'Obrázek složky', 'Složka', 'Dokument s obrázkem', 'OBSL', 'OBDMBE', false, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

ALTER TABLE TSLOZK ADD COLUMN IF NOT EXISTS SHOW_UCET_OBR_SLOZK boolean NOT NULL DEFAULT false;
SELECT Model_Pole('TSLOZK', 'SHOW_UCET_OBR_SLOZK', 'Zobrazit účetní obraz');

ALTER TABLE TSLOZK ADD COLUMN IF NOT EXISTS PRAVA_PRO_OBSAH_SLOZK boolean NOT NULL DEFAULT false;
SELECT Model_Pole('TSLOZK', 'PRAVA_PRO_OBSAH_SLOZK', 'Předávat práva obsahu');

-- Gives the objects in a folder (its content relation type) the folder's
-- owner group and the group's and others' rights. Runs with the caller's
-- rights and touches only the objects whose rights the caller may change:
-- those he owns, all of them for a top administrator.
CREATE OR REPLACE PROCEDURE Set_Prava_Obj_ve_slozce(IdSlozky bigint)
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, TRIDA_OBJCT INTO vzor
        FROM TOBJCT WHERE ID_OBJCT = IdSlozky AND starts_with(TRIDA_OBJCT, 'OBSL');
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Složka %s neexistuje.', IdSlozky));
    END IF;
    UPDATE TOBJCT o SET ID_OWNGRP_OBJCT = vzor.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = vzor.PRAVA_GRP_OBJCT,
                        PRAVA_OTH_OBJCT = vzor.PRAVA_OTH_OBJCT
    FROM TVAZBY v
    WHERE v.ID_B_VAZBY = IdSlozky AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(vzor.TRIDA_OBJCT)
        AND o.ID_OBJCT = v.ID_A_VAZBY AND NOT o.DELETED_OBJCT
        AND (o.ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
END $$;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN)
SELECT 'OBSL', 'PRAVA_SLOZKY_NA_OBJEKTY', 'Předání práv objektům ve složce', false, 0, false
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBSL' AND KOD_CINNOSTI_TRCIN = 'PRAVA_SLOZKY_NA_OBJEKTY');
