-- Calendar entries and tasks. A calendar entry is a relation of type 182
-- (TypVaz_Calendar): side A the user or group whose calendar holds it (or a
-- contact taking part), side B the entered object; its displayed span and
-- reminders live in its time rows (TVCASY), the primary one first. A task is
-- a relation of type 172: side A the solver, side B the object that is the
-- task or that the task is about; its priority and short topic live in
-- TVAUKO. The relation's own dates carry the plan: actual start, limit end,
-- actual end (fulfilment); ACTUAL_VAZBY is the taker's answer (null: not yet
-- told, true: accepted, false: declined) and DT_VALID_VAZBY 31.12.2032 marks
-- an invitation still waiting for it.

ALTER TABLE TVAZBY ADD COLUMN ACTUAL_VAZBY boolean, ADD COLUMN VIEW_STEND_VAZBY boolean NOT NULL DEFAULT false;

CREATE TABLE TVCASY (
    ID_VCASY bigint PRIMARY KEY,
    ID_VAZBY_VCASY bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    DT_VIEW_START_VCASY timestamp,
    DT_VIEW_END_VCASY timestamp,
    ID_PRODU_VCASY bigint,
    ID_DOKOV_VCASY bigint,
    PRIMARY_VCASY boolean NOT NULL DEFAULT false,
    PRIORITA_VCASY integer NOT NULL DEFAULT 0,
    TRANSPARENT_VCASY boolean NOT NULL DEFAULT false,
    ATTR_VCASY integer NOT NULL DEFAULT 0,
    UMISTENI_VCASY varchar(4),
    ALARM_BEGIN_VCASY varchar(2),
    ALARM_END_VCASY varchar(2),
    ALARM_BEGIN_LOSE_VCASY boolean NOT NULL DEFAULT false,
    ALARM_END_LOSE_VCASY boolean NOT NULL DEFAULT false,
    TYPE_VCASY varchar(2),
    VIEW_TYPE_VCASY varchar(2),
    ID_ALARM_BEGIN_VCASY bigint,
    ID_ALARM_END_VCASY bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_VAZBY_VCASY ON TVCASY (ID_VAZBY_VCASY, PRIMARY_VCASY);

-- Priorities are the keys of the code list PRIORITA5 ("5" the highest, as a mail's X-Priority 1).
CREATE TABLE TVAUKO (
    ID_VAUKO bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    PRIORITA_VAUKO varchar(2) NOT NULL DEFAULT '3',
    NAZEV_VAUKO varchar(100) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Vazebni_Tabulku(t, c) FROM (VALUES ('tvcasy', 'id_vazby_vcasy'), ('tvauko', 'id_vauko')) AS x(t, c);

-- The task views write their alternatives as a call so that each stays a
-- condition of its own; a null (an unknown comparison) counts as false.
CREATE FUNCTION Dej_Vysledek_OR(A boolean, B boolean) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT coalesce(A, false) OR coalesce(B, false)
$$;

-- The state of a task relation as one letter: "S" fulfilled (an actual end
-- before 1.1.2033, later dates stand for "open"), "O" declined by the
-- solver, "P" accepted (also a task the solver gave himself), "N" the solver
-- was not told yet, "A" the solver was told and has not answered, "E" no
-- task relation of that id is visible.
CREATE FUNCTION Dej_Stav_Vazby_Ukolove(IdVazby bigint) RETURNS char(1)
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT CASE
            WHEN v.DT_ACTUAL_END_VAZBY < DATE '2033-01-01' THEN 'S'
            WHEN v.ACTUAL_VAZBY = false THEN 'O'
            WHEN v.ID_A_VAZBY = v.ID_AUTOR_VAZBY THEN 'P'
            WHEN v.ACTUAL_VAZBY IS NULL THEN 'N'
            WHEN v.DT_VALID_VAZBY = DATE '2032-12-31' THEN 'A'
            ELSE 'P' END
        FROM TVAZBY v WHERE v.ID_VAZBY = IdVazby AND v.ID_ROLES_VAZBY = 172), 'E')
$$;
