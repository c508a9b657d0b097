-- What a new object asks of the server beside its rows: the relation that
-- keeps one of its fields (the actor, the party of a document) in step with
-- a contact and the postal address that relation uses, the start of its
-- workflow process, and the notices sent about it.

-- The relation that binds the field of an object to a contact: a relation
-- of the field's relation type (TSMFLD) between the two, in either
-- direction; 0 when the field has no type or no such relation is visible.
CREATE FUNCTION Dej_Id_Sync_Vazby(IdObjct bigint, Pole text, IdSubj bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT min(v.ID_VAZBY) FROM TVAZBY v
        WHERE v.ID_ROLES_VAZBY = (SELECT f.ID_ROLES_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
                                  WHERE upper(k.NAZEV_TECH_SMKOM) = upper(Pole) AND f.ID_ROLES_SMFLD IS NOT NULL
                                  ORDER BY f.ID_SMFLD LIMIT 1)
          AND ((v.ID_A_VAZBY = IdObjct AND v.ID_B_VAZBY = IdSubj) OR (v.ID_A_VAZBY = IdSubj AND v.ID_B_VAZBY = IdObjct))
    ), 0)
$$;

-- The postal address (its number at the contact: 1 the main one, 2 the
-- second, others the further addresses) that a contact is written to: the
-- one chosen for the relation (given, or the one binding the object's field
-- to the contact) when a number was chosen, else the one the contact's
-- letters go to (DFLT_POST_ADR_SUBJC), else the main address; 0 for a
-- contact the caller cannot see.
CREATE FUNCTION Subjc_vychozi_post_adr(IdSubjc bigint, IdVazby bigint DEFAULT NULL, IdObjct bigint DEFAULT NULL,
    Pole text DEFAULT NULL) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc) THEN 0
                ELSE coalesce((SELECT nullif(a.IDI_POST_VVADR, 0) FROM TVVADR a
                               WHERE a.ID_VAZBY_VVADR = coalesce(nullif(IdVazby, 0),
                                                                 Dej_Id_Sync_Vazby(IdObjct, Pole, IdSubjc))),
                              (SELECT nullif(DFLT_POST_ADR_SUBJC, '0')::integer FROM TSUBJC WHERE ID_SUBJC = IdSubjc),
                              1) END
$$;

-- The further postal addresses of a contact beside its first and second
-- one, numbered from 3 (PORADI_POADR) as links choose them.
CREATE TABLE TPOADR (
    ID_SUBJC_POADR bigint NOT NULL REFERENCES TSUBJC ON DELETE CASCADE,
    PORADI_POADR integer NOT NULL CHECK (PORADI_POADR > 2),
    ULICE_POADR varchar(100),
    ULICE_EXT_POADR varchar(64),
    MISTO_POADR varchar(100),
    PSC_POADR varchar(20),
    STAT_POADR varchar(3),
    KRAJ_POADR varchar(3),
    OKRES_POADR varchar(4),
    -- The secrecy of the address (code list UTAJENI_ADR).
    UTAJENI_POADR char(1) DEFAULT 'V',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SUBJC_PORADI_POADR PRIMARY KEY (ID_SUBJC_POADR, PORADI_POADR)
);
SELECT Chran_Objektovou_Tabulku('tpoadr', 'id_subjc_poadr');

-- Fixes the postal address a relation to the contact uses: 0 leaves it to
-- the contact's default, 1 and 2 are the contact's first and second
-- address, a higher number one of its further addresses (TPOADR). One who
-- may not change the relation is refused with a message (the row security
-- alone would skip the row without a word).
CREATE PROCEDURE Nastav_Id_Dflt_Post_Adr(IdVazby bigint, Cislo integer, IdKontakt bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby AND IdKontakt IN (ID_A_VAZBY, ID_B_VAZBY)) THEN
        RAISE EXCEPTION 'Kontakt % není stranou vazby %.', IdKontakt, IdVazby;
    END IF;
    IF NOT Je_Superuser() AND NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                          AND Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)) THEN
        PERFORM Odmitni(format('Nemáte právo měnit výchozí poštovní adresu vazby %s.', IdVazby));
    END IF;
    IF Cislo IS NULL OR Cislo < 0
       OR (Cislo > 2 AND NOT EXISTS (SELECT 1 FROM TPOADR WHERE ID_SUBJC_POADR = IdKontakt AND PORADI_POADR = Cislo)) THEN
        RAISE EXCEPTION 'Poštovní adresa číslo % kontaktu neexistuje.', Cislo;
    END IF;
    INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES (IdVazby, Cislo)
    ON CONFLICT (ID_VAZBY_VVADR) DO UPDATE SET IDI_POST_VVADR = excluded.IDI_POST_VVADR;
END $$;

-- Whether the caller may choose which address a contact's letters go to:
-- one who may write the contact, when it has more than its first address.
-- The contact viewer asks at every read of a contact: PL/pgSQL with generic
-- plans (the rights routine's too) plans its queries once a session.
CREATE FUNCTION Subjc_muze_menit_dflt_post_adr(IdSubjc bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce(Pravo_Objct_Uziv(IdSubjc, 'W') AND (
               EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc
                       AND (nullif(btrim(ULICE_2_SUBJC), '') IS NOT NULL OR nullif(btrim(MISTO_2_SUBJC), '') IS NOT NULL))
               OR EXISTS (SELECT 1 FROM TPOADR WHERE ID_SUBJC_POADR = IdSubjc)), false);
END $$;

-- The stage of an object's process in the hands of its responsible user: a
-- relation of type 136, side A the user, side B the object, accepted
-- (ACTUAL_VAZBY) while the user holds it; this row follows its rights.
-- The relation names its stage and its place among the object's stages.
ALTER TABLE TVAZBY ADD COLUMN ID_STAGE_VAZBY bigint REFERENCES TSTAGE ON DELETE SET NULL,
    ADD COLUMN COUNT_STAGE_VAZBY integer;
CREATE TABLE TVAODP (
    ID_VAODP bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    -- The comments written to the stage (rich text) and the hand-over
    -- record of the stage before it.
    TXT_REF_VAODP text,
    ID_LAST_VAODP bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku('tvaodp', 'id_vaodp');

-- The address supplement of a sender's or addressee's relation (type 200).
CREATE TABLE TVAOAP (
    ID_VAOAP bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    DOPL_ADR_VAOAP varchar(2000),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- The statutory representative and the contact person of a business
-- relation of an organisation (type 165 to anything but a sale price list).
CREATE TABLE TVAASM (
    ID_VAASM bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    ID_STAT_ZAST_VAASM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_STYC_DUST_VAASM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- A person's membership of an organisation (type 131): its kind and place.
CREATE TABLE TVAOPO (
    ID_VAOPO bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    PRAC_POMER_VAOPO varchar(100),
    PRACOVISTE_VAOPO varchar(100),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku(t, c) FROM (VALUES ('tvaoap', 'id_vaoap'), ('tvaasm', 'id_vaasm'), ('tvaopo', 'id_vaopo'))
    AS x(t, c);
-- The work positions of a person in an organisation (an employee, type
-- 141, or a contact person, 213), numbered within their relation; an
-- empty end is no end.
CREATE TABLE TVAOPX (
    ID_VAZBY_VAOPX bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    -- 0 (the default) takes the next number of the relation.
    PORADI_VAOPX integer NOT NULL DEFAULT 0,
    POZICE_VAOPX varchar(100) NOT NULL,
    UTVAR_VAOPX varchar(100),
    OD_VAOPX date,
    DO_VAOPX date,
    POZNAMKA_VAOPX varchar(254),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_VAZBY_VAOPX, PORADI_VAOPX)
);
-- A position belongs to a person's relation to an organisation only, has
-- a name and does not end before it begins; the messages say which.
CREATE FUNCTION Trg_Vaopx_Kontrola() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = NEW.ID_VAZBY_VAOPX AND ID_ROLES_VAZBY IN (141, 213)) THEN
        RAISE EXCEPTION 'Pracovní zařazení má jen propojení typu "Zaměstnanec organizace" a "Kontaktní osoba".'
            USING ERRCODE = '22023';
    END IF;
    IF coalesce(btrim(NEW.POZICE_VAOPX), '') = '' THEN
        RAISE EXCEPTION 'Pracovní zařazení musí mít vyplněnou pozici.' USING ERRCODE = '22023';
    END IF;
    IF NEW.DO_VAOPX < NEW.OD_VAOPX THEN
        RAISE EXCEPTION 'Pracovní zařazení nemůže skončit (%) dříve, než začalo (%).',
            to_char(NEW.DO_VAOPX, 'DD.MM.YYYY'), to_char(NEW.OD_VAOPX, 'DD.MM.YYYY') USING ERRCODE = '22023';
    END IF;
    NEW.POZICE_VAOPX := btrim(NEW.POZICE_VAOPX);
    IF TG_OP = 'INSERT' AND coalesce(NEW.PORADI_VAOPX, 0) = 0 THEN
        NEW.PORADI_VAOPX := coalesce((SELECT max(abs(PORADI_VAOPX)) FROM TVAOPX
                                      WHERE ID_VAZBY_VAOPX = NEW.ID_VAZBY_VAOPX), 0) + 1;
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_VAOPX_KONTROLA BEFORE INSERT OR UPDATE ON TVAOPX FOR EACH ROW EXECUTE FUNCTION Trg_Vaopx_Kontrola();

-- The positions of a relation that have not ended, for the lists of a
-- contact's persons.
CREATE FUNCTION Dej_Prac_Zaraz_AsString(IdVazby bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(POZICE_VAOPX, ', ' ORDER BY PORADI_VAOPX) FROM TVAOPX
    WHERE ID_VAZBY_VAOPX = IdVazby AND (DO_VAOPX IS NULL OR DO_VAOPX >= current_date)
$$;
-- The place of work of a person's membership of an organisation.
CREATE FUNCTION Dej_Pracoviste_AsString(IdVazby bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT PRACOVISTE_VAOPO FROM TVAOPO WHERE ID_VAOPO = IdVazby
$$;
SELECT Chran_Vazebni_Tabulku('tvaopx', 'id_vazby_vaopx');

-- Starts the workflow process of an object by a scenario: the process
-- record with its scenario, its own copy of the scenario's transitions
-- (the starter the default solver of each) and the first stage (the
-- transition from no stage) in the hands of the solver (the referent,
-- else the caller). Whoever may write the object may start its process,
-- once. Gives the stage relation.
CREATE PROCEDURE CREATE_PROC_SERVO(IdObjct bigint, IdReferent bigint, IdScena bigint, StartFirstStg timestamp,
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

-- The referent of a process's current stage handed to another user: the
-- stage relation's side A and the object's referent. Refused unless the
-- caller may change the object and the process still stands in that stage.
CREATE PROCEDURE STAGE_CHANGE_REFERENT(proc_servo_id bigint, stage_to_enter bigint, new_solver bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    o record;
BEGIN
    SELECT t.ID_OBJCT, t.ID_VAZBY_STG_OBJCT, t.ID_STAGE_OBJCT INTO o
        FROM TSERVO s JOIN TOBJCT t ON t.ID_OBJCT = s.OWNERID_SERVO
        WHERE s.ID_SERVO = proc_servo_id AND s.SCLASS_SERVO = 'PRO' AND s.ACTIVE_SERVO;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(o.ID_OBJCT, 'W') THEN
        PERFORM Odmitni(format('Proces %s nelze předat.', proc_servo_id));
    END IF;
    IF o.ID_STAGE_OBJCT IS DISTINCT FROM stage_to_enter THEN
        PERFORM Odmitni(format('Proces %s už je v jiné etapě.', proc_servo_id));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = new_solver) THEN
        PERFORM Odmitni(format('Uživatel %s neexistuje.', new_solver));
    END IF;
    UPDATE TVAZBY SET ID_A_VAZBY = new_solver, TRIDA_A_VAZBY = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = new_solver)
        WHERE ID_VAZBY = o.ID_VAZBY_STG_OBJCT;
    UPDATE TOBJCT SET ID_REFET_OBJCT = new_solver WHERE ID_OBJCT = o.ID_OBJCT;
END $$;

-- The scenario and the stage in which an object's running process stands;
-- NULLs for an object that is no process or that the user may not read.
CREATE PROCEDURE GET_CURRENT_STAGE(OBJID bigint, INOUT IdScena bigint DEFAULT NULL, INOUT IDSTAGE bigint DEFAULT NULL,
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
CREATE FUNCTION Test_Prechodu_Procesu(IdObjct bigint, IdNewStage bigint) RETURNS boolean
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
CREATE FUNCTION GO_TO_STAGE_EXT(IdObjct bigint, IdNextStage bigint, IdSolver bigint, DtActualStart timestamp,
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

-- Where an object stands in the workflow: a process runs (IsProc), the
-- object ran through one before (LastTimeProc), or a scenario of its class
-- would let a process start (CanBeProc). An object the user may not read
-- answers false everywhere.
CREATE PROCEDURE GET_PROC_INFO(OBJID bigint, INOUT IsProc boolean DEFAULT NULL,
    INOUT LastTimeProc boolean DEFAULT NULL, INOUT CanBeProc boolean DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    citelny boolean := coalesce(Pravo_Objct_Uziv(OBJID, 'R'), false);
BEGIN
    IsProc := citelny AND EXISTS (SELECT 1 FROM TSERVO WHERE OWNERID_SERVO = OBJID AND SCLASS_SERVO = 'PRO'
                                                   AND ACTIVE_SERVO);
    LastTimeProc := citelny AND EXISTS (SELECT 1 FROM TSERVO WHERE OWNERID_SERVO = OBJID AND SCLASS_SERVO = 'PRO'
                                                         AND NOT ACTIVE_SERVO);
    CanBeProc := citelny AND NOT IsProc AND EXISTS (
        SELECT 1 FROM TOBJCT o, TSCENA s WHERE o.ID_OBJCT = OBJID AND NOT o.SABLONA_OBJCT
                                         AND starts_with(o.TRIDA_OBJCT, s.CLASS_SCENA));
END $$;

-- The rows of a notice about an object to a user, for the routines that
-- have checked both and know the writing user (Uziv): the relation of the
-- notice type (171) between the object and the recipient, its extension
-- and the object's history. A received mail's finish writes one for every
-- mail; the checks and the user's lookups of Create_Avizo were half of it.
-- Gives the notice relation.
CREATE FUNCTION Zapis_Avizo(IdSubjektu bigint, IdObjektu bigint, Uziv bigint, IdVazby bigint DEFAULT NULL,
    TypAviza text DEFAULT 'INF', TsAviGrp timestamp DEFAULT NULL, ProcVlastName text DEFAULT NULL,
    PozadHodn boolean DEFAULT NULL, TextVazby text DEFAULT NULL, FeedBack integer DEFAULT NULL,
    Priorita integer DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    avizo bigint := DEJ_CIS_ID();
    typ text := upper(coalesce(nullif(btrim(TypAviza), ''), 'INF'));
    udalost integer;
BEGIN
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, NALEH_VAZBY, POZNAMKA_VAZBY)
        SELECT avizo, 171, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Uziv, Uziv, Priorita, TextVazby
        FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = IdObjektu AND b.ID_OBJCT = IdSubjektu;
    INSERT INTO TVAAVI (ID_VAAVI, ID_VAZBY_VAAVI, TYP_AVIZA_VAAVI, PROC_VLAST_VAAVI, OTEVRENO_VAAVI, FEED_BACK_VAAVI,
                        ZPRACOVANO_VAAVI, POZAD_HODN_VAAVI)
        VALUES (avizo, nullif(IdVazby, 0), typ, ProcVlastName, false, FeedBack, false, PozadHodn);
    -- The object's history: a response (ODE) answers the notice of IdVazby.
    udalost := OBJCT_LOG_EVENT(IdObjektu, 'A', CASE WHEN typ = 'ODE' THEN 'AVR' ELSE 'AVS' END, typ, TextVazby, 1,
                               NULL, IdSubjektu::text);
    INSERT INTO TOBJEA (ID_OBJES_OBJEA, ID_VAZBY_VLASTNI_OBJEA, ID_VAZBY_PROTI_OBJEA, TS_OBJEA)
        VALUES (udalost, avizo, nullif(IdVazby, 0), coalesce(TsAviGrp, localtimestamp(3)));
    RETURN avizo;
END $$;
-- It checks nothing: only the routines that checked call it.
REVOKE EXECUTE ON FUNCTION Zapis_Avizo(bigint, bigint, bigint, bigint, text, timestamp, text, boolean, text, integer,
    integer) FROM PUBLIC;

-- A notice about an object to a user. Whoever may read the object may
-- send one, and the send program about the mails it could not send; the
-- recipient must be a user. Gives the notice relation.
CREATE FUNCTION Create_Avizo(IdSubjektu bigint, IdObjektu bigint, IdVazby bigint DEFAULT NULL,
    TypAviza text DEFAULT 'INF', TsAviGrp timestamp DEFAULT NULL, ProcVlastName text DEFAULT NULL,
    PozadHodn boolean DEFAULT NULL, TextVazby text DEFAULT NULL, FeedBack integer DEFAULT NULL,
    Priorita integer DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    -- The mail program's login first: its check asks no rights.
    IF NOT ((Je_Postovni_Program() AND EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdObjektu))
            OR Pravo_Objct_Uziv(IdObjektu, 'R')
            OR (Je_Admin_Posty() AND EXISTS (SELECT 1 FROM TEMAIL WHERE ID_EMAIL = IdObjektu))) THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjektu));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdSubjektu AND starts_with(TRIDA_OBJCT, 'OBSUOSUZ')) THEN
        PERFORM Odmitni(format('Adresát avíza %s není uživatel.', IdSubjektu));
    END IF;
    RETURN Zapis_Avizo(IdSubjektu, IdObjektu, Dej_Id_Uziv(), IdVazby, TypAviza, TsAviGrp, ProcVlastName, PozadHodn,
                       TextVazby, FeedBack, Priorita);
END $$;

-- The addressee's answer to a notice: it becomes processed and opened; a
-- shared folder accepted is filed into the addressee's folder given as the
-- counter-object; the author who asked to be told of this answer (bit
-- value 2 of an acceptance, 4 of a refusal) gets a response notice ("ODE")
-- with the comment. Only the addressee answers, once.
CREATE PROCEDURE User_Act_Avi(IdAviza bigint, Souhlasi boolean, Koment text DEFAULT NULL,
    IdProtiObj bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
    a record;
    odezva bigint;
    -- The feedback bit of this answer.
    chce integer := CASE WHEN Souhlasi THEN 2 ELSE 4 END;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdAviza AND ID_ROLES_VAZBY = 171;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Avízo %s neexistuje.', IdAviza));
    END IF;
    IF v.ID_B_VAZBY IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Odmitni(format('Avízo %s není určeno vám.', IdAviza));
    END IF;
    SELECT * INTO a FROM TVAAVI WHERE ID_VAAVI = IdAviza;
    IF NOT FOUND OR coalesce(a.ZPRACOVANO_VAAVI, false) THEN
        PERFORM Odmitni(format('Avízo %s již bylo vyřízeno.', IdAviza));
    END IF;
    IF NOT Souhlasi AND a.TYP_AVIZA_VAAVI = 'ODE' THEN
        PERFORM Odmitni('Odezvu na avízo nelze odmítnout.');
    END IF;
    IF Souhlasi AND a.TYP_AVIZA_VAAVI = 'SHF' AND coalesce(IdProtiObj, 0) > 0 THEN
        CALL Create_Vazba(IdProtiObj, v.ID_A_VAZBY, 195, odezva);
    END IF;
    UPDATE TVAAVI SET ZPRACOVANO_VAAVI = true, OTEVRENO_VAAVI = true WHERE ID_VAAVI = IdAviza;
    IF v.ID_AUTOR_VAZBY IS NOT NULL AND v.ID_AUTOR_VAZBY IS DISTINCT FROM v.ID_B_VAZBY
       AND coalesce(a.FEED_BACK_VAAVI, 0) & chce <> 0 THEN
        odezva := Create_Avizo(v.ID_AUTOR_VAZBY, v.ID_A_VAZBY, IdAviza, 'ODE', TextVazby => Koment);
    END IF;
END $$;
-- The identifier of the notices a user sent together, as the notice tree
-- of an object names them.
CREATE FUNCTION Dej_Id_Aviza_Tree(IdUziv bigint, Ts timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT concat(IdUziv, ' ', to_char(Ts, 'YYYY-MM-DD HH24:MI:SS.MS'))
$$;

-- The notice trees of objects (ID_OBJCT_AVIZA; a tree narrows to its
-- object): a node for each sending (its sender and moment) under the
-- object, and under it a node for each addressee's notice (its relation),
-- marked answered when a response to it was logged.
CREATE VIEW Q_tree_aviza WITH (security_invoker = true) AS
SELECT e.ID_OBJCT_OBJES AS ID_OBJCT_AVIZA, e.ID_OBJCT_OBJES::text AS OTEC_AVIZA,
       Dej_Id_Aviza_Tree(e.ID_UZIVA_OBJES, a.TS_OBJEA) AS SYN_AVIZA,
       concat_ws(', ', Dej_Nazev_Objct(e.ID_UZIVA_OBJES), to_char(a.TS_OBJEA, 'DD.MM.YYYY HH24:MI')) AS NAZEV_AVIZA,
       53 AS TYP_AVIZA, min(e.ID_OBJES) AS ID_OBJES_AVIZA, true AS SLOZKA_AVIZA,
       (row_number() OVER (PARTITION BY e.ID_OBJCT_OBJES ORDER BY a.TS_OBJEA, e.ID_UZIVA_OBJES))::integer AS PORADI_AVIZA
FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
WHERE e.TYPE_OBJES = 'A' AND e.SUBSYS_OBJES = 'AVS'
GROUP BY e.ID_OBJCT_OBJES, e.ID_UZIVA_OBJES, a.TS_OBJEA
UNION ALL
SELECT e.ID_OBJCT_OBJES, Dej_Id_Aviza_Tree(e.ID_UZIVA_OBJES, a.TS_OBJEA), a.ID_VAZBY_VLASTNI_OBJEA::text,
       coalesce(Dej_Nazev_Objct(Str2BigInt(e.VALUE_OBJES)), e.VALUE_OBJES)
           || CASE WHEN o.zodpovezeno THEN ' (odpověděl)' ELSE '' END,
       CASE WHEN o.zodpovezeno THEN 234 ELSE 89 END, e.ID_OBJES, false,
       (row_number() OVER (PARTITION BY e.ID_OBJCT_OBJES, e.ID_UZIVA_OBJES, a.TS_OBJEA ORDER BY e.ID_OBJES))::integer
FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
CROSS JOIN LATERAL (SELECT EXISTS (SELECT 1 FROM TOBJEA p JOIN TOBJES r ON r.ID_OBJES = p.ID_OBJES_OBJEA
                                   WHERE p.ID_VAZBY_PROTI_OBJEA = a.ID_VAZBY_VLASTNI_OBJEA
                                     AND r.SUBSYS_OBJES = 'AVR') AS zodpovezeno) o
WHERE e.TYPE_OBJES = 'A' AND e.SUBSYS_OBJES = 'AVS';

-- The text of a node of an object's notice tree: of a sending its
-- message, of an addressee's notice the newest response to it (empty
-- without one).
CREATE FUNCTION Dej_Avi_Tree_Koment(IdObjct bigint, Identifikator text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(CASE WHEN position(' ' IN Identifikator) > 0 THEN (
        SELECT e.MESSAGE_OBJES FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
        WHERE e.ID_OBJCT_OBJES = IdObjct AND e.TYPE_OBJES = 'A' AND e.SUBSYS_OBJES = 'AVS'
          AND Dej_Id_Aviza_Tree(e.ID_UZIVA_OBJES, a.TS_OBJEA) = Identifikator
        ORDER BY e.ID_OBJES LIMIT 1)
    ELSE (
        SELECT e.MESSAGE_OBJES FROM TOBJES e JOIN TOBJEA a ON a.ID_OBJES_OBJEA = e.ID_OBJES
        WHERE e.ID_OBJCT_OBJES = IdObjct AND e.SUBSYS_OBJES = 'AVR'
          AND a.ID_VAZBY_PROTI_OBJEA = Str2BigInt(Identifikator)
        ORDER BY e.ID_OBJES DESC LIMIT 1)
    END, '')
$$;

-- The postal address of a contact as the address labels show it, one part
-- a line: the name (VcetneNazvu), the street and the place, and the
-- registration and VAT numbers of an organisation (VcetneIcoDic). The
-- branch keeps one address a contact and no country, so the date, the kind
-- of address (1 main, 2 other) and VcetneStatu change nothing yet. Empty
-- for a contact the caller cannot see.
CREATE FUNCTION Dej_Adresu(IdObjct bigint, Datum date DEFAULT NULL, DruhAdresy bigint DEFAULT 1,
    VcetneNazvu boolean DEFAULT true, VcetneStatu boolean DEFAULT true, VcetneIcoDic boolean DEFAULT false)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(concat_ws(E'\r\n',
               CASE WHEN VcetneNazvu THEN nullif(o.NAZEV_OBJCT, '') END,
               nullif(s.DFLT_ULICE_SUBJC, ''),
               nullif(s.DFLT_MISTO_SUBJC, ''),
               CASE WHEN VcetneIcoDic AND nullif(g.ICO_ORGAN, '') IS NOT NULL THEN 'IČ: ' || g.ICO_ORGAN END,
               CASE WHEN VcetneIcoDic AND nullif(g.VATNO_ORGAN, '') IS NOT NULL THEN 'DIČ: ' || g.VATNO_ORGAN END),
           '')
    FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT LEFT JOIN TORGAN g ON g.ID_ORGAN = s.ID_SUBJC
    WHERE o.ID_OBJCT = IdObjct
$$;


-- The postal address of a contact by its parts, as address boxes show it:
-- the kind asked for (0 the contact's own default, 1 the first, 2 the
-- second, 3 and more a further address) gives the address; a kind the
-- contact has not filled falls back to the first address, and DrAdrSkut
-- tells the kind actually given. The name is the contact's name (the
-- branch keeps no history of names, so Datum changes nothing yet); the
-- registration and VAT numbers are an organisation's. All empty for a
-- contact the caller cannot see.
CREATE PROCEDURE Dej_Adresu(Datum timestamp, IdObjct bigint, INOUT DruhAdresy integer, INOUT Nazev text,
    INOUT Stat text, INOUT PSC text, INOUT Ulice text, INOUT Misto text, INOUT Ico text, INOUT Dic text,
    INOUT UliceExt1 text DEFAULT NULL, INOUT UliceExt2 text DEFAULT NULL, INOUT UliceExt text DEFAULT NULL,
    INOUT DrAdrSkut integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    s record;
    druh integer;
BEGIN
    Nazev := ''; Stat := ''; PSC := ''; Ulice := ''; Misto := ''; Ico := ''; Dic := '';
    UliceExt1 := ''; UliceExt2 := ''; UliceExt := ''; DrAdrSkut := 0;
    SELECT o.NAZEV_OBJCT, t.*, g.ICO_ORGAN, g.VATNO_ORGAN INTO s
        FROM TOBJCT o JOIN TSUBJC t ON t.ID_SUBJC = o.ID_OBJCT LEFT JOIN TORGAN g ON g.ID_ORGAN = t.ID_SUBJC
        WHERE o.ID_OBJCT = IdObjct;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    Nazev := coalesce(s.NAZEV_OBJCT, '');
    Ico := coalesce(s.ICO_ORGAN, '');
    Dic := coalesce(s.VATNO_ORGAN, '');
    druh := coalesce(nullif(DruhAdresy, 0), nullif(s.DFLT_POST_ADR_SUBJC, '0')::integer, 1);
    IF druh = 2 AND (nullif(btrim(s.ULICE_2_SUBJC), '') IS NOT NULL OR nullif(btrim(s.MISTO_2_SUBJC), '') IS NOT NULL) THEN
        Ulice := coalesce(s.ULICE_2_SUBJC, ''); Misto := coalesce(s.MISTO_2_SUBJC, '');
        PSC := coalesce(s.PSC_2_SUBJC, ''); Stat := coalesce(s.STAT_2_SUBJC, '');
        DrAdrSkut := 2;
        RETURN;
    END IF;
    IF druh > 2 THEN
        SELECT coalesce(a.ULICE_POADR, ''), coalesce(a.MISTO_POADR, ''), coalesce(a.PSC_POADR, ''),
               coalesce(a.STAT_POADR, ''), coalesce(a.ULICE_EXT_POADR, '')
            INTO Ulice, Misto, PSC, Stat, UliceExt
            FROM TPOADR a WHERE a.ID_SUBJC_POADR = IdObjct AND a.PORADI_POADR = druh;
        IF FOUND THEN
            DrAdrSkut := druh;
            RETURN;
        END IF;
    END IF;
    Ulice := coalesce(s.DFLT_ULICE_SUBJC, ''); Misto := coalesce(s.DFLT_MISTO_SUBJC, '');
    PSC := coalesce(s.PSC_1_SUBJC, ''); Stat := coalesce(s.STAT_1_SUBJC, '');
    UliceExt1 := coalesce(s.ULICE_EXT_1_SUBJC, ''); UliceExt2 := coalesce(s.ULICE_EXT_2_SUBJC, '');
    DrAdrSkut := 1;
END $$;
