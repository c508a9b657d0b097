-- Templates of objects (TSABLO: a template is an object of its class with
-- SABLONA_OBJCT set, this row its template data) and the stages of the
-- workflow (TSTAGE) with the classes they serve (TSTGCL), the process
-- templates of a class (TSCENA) and the processes that run on objects
-- (TSERVO). Durations are in seconds.

CREATE TABLE TSABLO (
    ID_SABLO bigint NOT NULL,
    NAZEV_SABLO varchar(100) NOT NULL,
    PORADI_SABLO integer NOT NULL DEFAULT 0,
    DFLT_SABLO boolean NOT NULL DEFAULT false,
    ID_SCENA_SABLO bigint,
    STD_ID_DEFPR_SABLO bigint,
    NAZ_KARTY_PRID_ATTR_SABLO varchar(60),
    DFM_SABLO text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SABLO PRIMARY KEY (ID_SABLO),
    CONSTRAINT FK_OBJCT_SABLO FOREIGN KEY (ID_SABLO) REFERENCES TOBJCT (ID_OBJCT) ON DELETE CASCADE
);

-- Who may use a template: users and groups; a template without rows is
-- everybody's. Rows are read with the template and kept by whoever may
-- write it.
CREATE TABLE TSABPR (
    ID_SABPR bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_SABLO_SABPR bigint NOT NULL REFERENCES TSABLO ON DELETE CASCADE,
    ID_SUBJC_SABPR bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SABLO_SUBJC_SABPR UNIQUE (ID_SABLO_SABPR, ID_SUBJC_SABPR)
);
SELECT Chran_Objektovou_Tabulku('tsabpr', 'id_sablo_sabpr');
DROP POLICY smaz ON TSABPR;
CREATE POLICY smaz ON TSABPR FOR DELETE USING (Pravo_Objct_Uziv(ID_SABLO_SABPR, 'W'));

-- Whether the user (the logged-in one by default) may use the template:
-- its rows name the user, his home group or one of his groups, or it has
-- none.
CREATE FUNCTION Smi_Pouzit_Sablonu(IdSablo bigint, IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT NOT EXISTS (SELECT 1 FROM TSABPR WHERE ID_SABLO_SABPR = IdSablo)
        OR EXISTS (SELECT 1 FROM TSABPR WHERE ID_SABLO_SABPR = IdSablo
                   AND ID_SUBJC_SABPR IN (SELECT Dej_Subjekty_Uziv(coalesce(IdUziv, Dej_Id_Uziv()))))
$$;

CREATE TABLE TSTAGE (
    ID_STAGE bigint NOT NULL,
    NAME_STAGE varchar(60) NOT NULL,
    TEXT_STAGE varchar(254),
    DURAT_SEC_STAGE integer,
    ROLE_STAGE bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_STAGE PRIMARY KEY (ID_STAGE)
);

CREATE TABLE TSTGCL (
    ID_STAGE_STGCL bigint NOT NULL,
    CLASS_STGCL varchar(20) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_STGCL PRIMARY KEY (ID_STAGE_STGCL, CLASS_STGCL),
    CONSTRAINT FK_STAGE_STGCL FOREIGN KEY (ID_STAGE_STGCL) REFERENCES TSTAGE (ID_STAGE) ON DELETE CASCADE
);

-- A scenario: the process template of a class, with the duration of the
-- whole process and of its first stage.
CREATE TABLE TSCENA (
    ID_SCENA bigint NOT NULL,
    CLASS_SCENA varchar(20) NOT NULL,
    NAZEV_SCENA varchar(100) NOT NULL,
    DURAT_SEC_SCENA integer,
    FIRST_STG_DURAT_SEC_SCENA integer,
    -- The scenario's methodology document (class OBDMPL).
    ID_DESCRIPTION_SCENA bigint REFERENCES TOBJCT ON DELETE SET NULL,
    -- The scenario's description (rich text) and the function that tests
    -- a transition (IdObjct, IdNewStage → boolean; none: any is allowed).
    POPIS_SCENA text,
    APPROVE_SQLPROC_SCENA varchar(31),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SCENA PRIMARY KEY (ID_SCENA)
);
CREATE INDEX IDX_CLASS_SCENA ON TSCENA (CLASS_SCENA);

-- The transitions of a scenario: from a stage (none: the first stage) into
-- the next; the default ones are offered first. A started process copies
-- them into its own list (TRLTMP).
CREATE TABLE TSTGRL (
    ID_SCENA_STGRL bigint NOT NULL REFERENCES TSCENA ON DELETE CASCADE,
    PREVSTAGE_STGRL bigint REFERENCES TSTAGE ON DELETE CASCADE,
    NEXTSTAGE_STGRL bigint NOT NULL REFERENCES TSTAGE ON DELETE CASCADE,
    DFLT_STGRL boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE UNIQUE INDEX IDX_STGRL ON TSTGRL (ID_SCENA_STGRL, coalesce(PREVSTAGE_STGRL, 0), NEXTSTAGE_STGRL);

-- A process (SCLASS_SERVO "PRO") or another service record of an object.
CREATE TABLE TSERVO (
    ID_SERVO bigint NOT NULL,
    OWNERID_SERVO bigint NOT NULL,
    SCLASS_SERVO varchar(3) NOT NULL,
    ACTIVE_SERVO boolean NOT NULL DEFAULT true,
    CREATED_SERVO timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SERVO PRIMARY KEY (ID_SERVO)
);
CREATE INDEX IDX_OWNERID_SCLASS_SERVO ON TSERVO (OWNERID_SERVO, SCLASS_SERVO);

CREATE FUNCTION Dej_Nazev_Etapy(IdStage bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAME_STAGE FROM TSTAGE WHERE ID_STAGE = IdStage $$;

-- A duration in seconds as a text: the days ("5 d") before the time of
-- day, the seconds only when asked; NULL stays NULL.
CREATE FUNCTION Sekundy_Cas(Sekundy integer, SeSekundami boolean DEFAULT true) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN Sekundy IS NULL THEN NULL ELSE
        CASE WHEN Sekundy < 0 THEN '-' ELSE '' END
        || CASE WHEN abs(Sekundy) >= 86400 THEN (abs(Sekundy) / 86400)::text || ' d ' ELSE '' END
        || lpad((abs(Sekundy) % 86400 / 3600)::text, 2, '0') || ':' || lpad((abs(Sekundy) % 3600 / 60)::text, 2, '0')
        || CASE WHEN coalesce(SeSekundami, true) THEN ':' || lpad((abs(Sekundy) % 60)::text, 2, '0') ELSE '' END
    END
$$;

-- Templates of a class (the class code a prefix) that a user may read,
-- whose name begins with the filter (none: all). The result names its
-- columns: an exported branch creates its routines before its tables.
CREATE FUNCTION Dej_Sablony(IdUziv bigint, KodTridy text, Filtr text)
RETURNS TABLE (ID_SABLO bigint, PORADI_SABLO integer, DFLT_SABLO boolean)
LANGUAGE sql STABLE AS $$
    SELECT s.ID_SABLO, s.PORADI_SABLO, s.DFLT_SABLO FROM TSABLO s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SABLO
    WHERE o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT AND _lumra_sys.begins_with(o.TRIDA_OBJCT, KodTridy)
      AND (coalesce(Filtr, '') = '' OR starts_with(upper(s.NAZEV_SABLO), upper(Filtr)))
      AND Pravo_Objct_Uziv(o.ID_OBJCT, 'R', NULL, coalesce(IdUziv, _lumra_sys.session_variable('iduserlumra')::bigint))
      AND Smi_Pouzit_Sablonu(s.ID_SABLO, coalesce(IdUziv, _lumra_sys.session_variable('iduserlumra')::bigint))
$$;

CREATE FUNCTION Dej_Pocet_Sablon(IdUziv bigint, KodTridy text, Filtr text DEFAULT NULL) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT count(*)::integer FROM Dej_Sablony(IdUziv, KodTridy, Filtr) $$;

-- The user's default template of a class: the only one there is, else the
-- one marked default (the first in order); null when none. In PL/pgSQL,
-- which keeps its plan for the session: it is asked at every new object.
CREATE FUNCTION Dej_Id_Dflt_Sablo(IdUziv bigint, KodTridy text, Filtr text DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT CASE WHEN count(*) = 1 THEN min(s.ID_SABLO)
                        ELSE (array_agg(s.ID_SABLO ORDER BY s.PORADI_SABLO, s.ID_SABLO) FILTER (WHERE s.DFLT_SABLO))[1] END
            FROM Dej_Sablony(IdUziv, KodTridy, Filtr) s);
END $$;

-- The stage that marks a process scenario done; the stages still open lie
-- below it. A function, not a bare constant, so that list conditions (which
-- open cursors) can use it too.
CREATE FUNCTION EtpScen_Vyrizeno() RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT 1000::bigint $$;
