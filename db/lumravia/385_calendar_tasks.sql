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

-- A link's note as the client may show it: another user's calendar entry
-- (type 182 whose side A is a user other than the logged-in one, who is
-- not its author either) gives the placeholder, never the private text.
CREATE OR REPLACE FUNCTION Dej_Poznamku_Vazby(IdVazby bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN v.ID_ROLES_VAZBY = 182 AND v.TRIDA_A_VAZBY = 'OBSUOSUZ' AND v.ID_A_VAZBY <> Dej_Id_Uziv()
             AND v.ID_AUTOR_VAZBY IS DISTINCT FROM Dej_Id_Uziv()
        THEN '<nedostupný text jiného uživatele>'
        ELSE v.POZNAMKA_VAZBY END
    FROM TVAZBY v WHERE v.ID_VAZBY = IdVazby
$$;

-- An object put into a user's calendar from the start time on, for an hour:
-- the entry relation with its dates and its primary time row. Only an
-- activity (OBPC...) can be a calendar entry; the caller's rights decide.
CREATE FUNCTION Vloz_Do_Kalendare(IdUziv bigint, IdObjct bigint, Zacatek timestamp) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    vazba bigint;
    konec timestamp := Zacatek + interval '1 hour';
BEGIN
    IF IdUziv IS NULL OR IdObjct IS NULL OR Zacatek IS NULL THEN
        RAISE EXCEPTION 'Uživatel, objekt i začátek záznamu kalendáře musí být zadány.' USING ERRCODE = '22023';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct AND starts_with(TRIDA_OBJCT, 'OBPC')) THEN
        RAISE EXCEPTION 'Do kalendáře lze vložit jen aktivitu.' USING ERRCODE = '22023';
    END IF;
    CALL Create_Vazba(IdUziv, IdObjct, 182, vazba, NULL, NULL, Zacatek, konec, konec);
    INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY)
        VALUES (DEJ_CIS_ID(), vazba, Zacatek, konec, true);
    RETURN vazba;
END $$;

-- An object given to a user as a task due on the day, its topic the
-- object's name; the fulfilment stays open.
CREATE FUNCTION Vloz_Do_Ukolu(IdUziv bigint, IdObjct bigint, Termin timestamp) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    vazba bigint;
BEGIN
    IF IdUziv IS NULL OR IdObjct IS NULL THEN
        RAISE EXCEPTION 'Uživatel i objekt úkolu musí být zadány.' USING ERRCODE = '22023';
    END IF;
    CALL Create_Vazba(IdUziv, IdObjct, 172, vazba, NULL, NULL, Termin, Termin, TIMESTAMP '2033-01-01 00:00:00');
    INSERT INTO TVAUKO (ID_VAUKO, NAZEV_VAUKO)
        VALUES (vazba, left(coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), ''), 100));
    RETURN vazba;
END $$;

-- Alarms: short messages to a user, calendar reminders (type "C", the
-- target a time row) or what other users send (type "0", the target an
-- object or none). The receiver's client learns of a new one by the event
-- "@UK_ALARM" (the receiver's ID, ":" and the alarm's ID); reading it
-- registers an event (ID_EVREG_ALARM), until then it is pending.
CREATE TABLE TALARM (
    ID_ALARM bigint PRIMARY KEY,
    ID_SENDER_ALARM bigint,
    ID_RECEIVER_ALARM bigint NOT NULL REFERENCES TUZIVA ON DELETE CASCADE,
    ID_TARGET_ALARM bigint,
    TS_ALARM timestamp NOT NULL DEFAULT localtimestamp(0),
    EXCODE_ALARM varchar(5),
    TEXT_ALARM text,
    PRIORITY_ALARM char(1),
    TYPE_ALARM char(1) NOT NULL DEFAULT '0',
    TIMETOALARM_ALARM timestamp,
    VIEWTIME_ALARM timestamp,
    ID_EVREG_ALARM bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_RECEIVER_ALARM ON TALARM (ID_RECEIVER_ALARM, ID_EVREG_ALARM);

-- Only the sender and the receiver see an alarm; it is made by Create_alarm.
ALTER TABLE TALARM ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TALARM FOR SELECT USING (Dej_Id_Uziv() IN (ID_RECEIVER_ALARM, ID_SENDER_ALARM));
CREATE POLICY zmen ON TALARM FOR UPDATE USING (ID_RECEIVER_ALARM = Dej_Id_Uziv())
    WITH CHECK (ID_RECEIVER_ALARM = Dej_Id_Uziv());
CREATE POLICY smaz ON TALARM FOR DELETE USING (ID_RECEIVER_ALARM = Dej_Id_Uziv());

-- One alarm for the receiver from the logged-in user; its ID comes back,
-- null when only logged-in receivers were asked for and he is not. A code
-- of the alarm texts (subsystem "TXA") without a text of its own takes the
-- code's text. The sender is always the logged-in user: another ID given
-- is refused, so nobody sends in another's name.
CREATE FUNCTION Create_alarm(OnlyLogged boolean, IdReceiver bigint, IdSender bigint, IdTarget bigint, ExCode text,
    Text text, Priority text, Type text, TimeToAlarm timestamp, ViewTime timestamp) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    odesilatel bigint := Dej_Id_Uziv();
    prijemce text;
    text_alarmu text := nullif(Text, '');
    id bigint;
BEGIN
    IF odesilatel IS NULL OR (IdSender IS NOT NULL AND IdSender <> odesilatel) THEN
        PERFORM Odmitni('Alarm lze poslat jen za sebe.');
    END IF;
    SELECT WBLOGNM_UZIVA INTO prijemce FROM TUZIVA WHERE ID_UZIVA = IdReceiver;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Příjemce alarmu %s není uživatel.', IdReceiver));
    END IF;
    IF coalesce(OnlyLogged, false) AND User_Prihlasen(prijemce) >= 3 THEN
        RETURN NULL;
    END IF;
    IF text_alarmu IS NULL AND nullif(ExCode, '') IS NOT NULL THEN
        SELECT TEXT_MSGTX INTO text_alarmu FROM TMSGTX
            WHERE SUBSYS_EXCPT_MSGTX = 'TXA' AND EXCODE_EXCPT_MSGTX = ExCode ORDER BY LANG_LANGS_MSGTX LIMIT 1;
    END IF;
    IF text_alarmu IS NULL THEN
        PERFORM Odmitni('Prázdný alarm nemá smysl...');
    END IF;
    id := DEJ_CIS_ID();
    INSERT INTO TALARM (ID_ALARM, ID_SENDER_ALARM, ID_RECEIVER_ALARM, ID_TARGET_ALARM, EXCODE_ALARM, TEXT_ALARM,
                        PRIORITY_ALARM, TYPE_ALARM, TIMETOALARM_ALARM, VIEWTIME_ALARM)
        VALUES (id, odesilatel, IdReceiver, IdTarget, nullif(ExCode, ''), text_alarmu, left(Priority, 1),
                coalesce(nullif(left(Type, 1), ''), '0'), TimeToAlarm, ViewTime);
    PERFORM _lumra_sys.invoke_event('@UK_ALARM', IdReceiver || ':' || id);
    RETURN id;
END $$;

-- The receiver deletes an alarm he has read; nobody else's, the table
-- being written by the server's routines alone.
CREATE PROCEDURE Delete_alarm(IdAlarm bigint, IdReceiver bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdReceiver IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Odmitni('Smazat lze jen alarm poslaný vám.');
    END IF;
    DELETE FROM TALARM WHERE ID_ALARM = IdAlarm AND ID_RECEIVER_ALARM = IdReceiver;
END $$;

-- The days on which a user opened objects in viewers: the journal's bold
-- days in the navigator, kept by the log's trigger so that marking a month
-- reads a few rows, not the log. Each user sees his own days.
CREATE TABLE TOBJEX (
    ID_USER_OBJEX bigint NOT NULL,
    DATE_OBJEX date NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_USER_OBJEX, DATE_OBJEX)
);
ALTER TABLE TOBJEX ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJEX FOR SELECT USING (ID_USER_OBJEX = (SELECT Dej_Id_Uziv()) OR (SELECT Je_Top_Admin()));

-- The journal reads a user's openings by the day.
CREATE INDEX IDX_USER_TSE_DATE_OBJES ON TOBJES (ID_UZIVA_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES,
    DAT_OBJES);

CREATE FUNCTION Trg_Dny_Deniku() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP <> 'INSERT' AND OLD.TYPE_OBJES = 'D' AND OLD.SUBSYS_OBJES = 'VIW' AND OLD.EXCODE_OBJES = 'OPEN' THEN
        DELETE FROM TOBJEX WHERE ID_USER_OBJEX = OLD.ID_UZIVA_OBJES AND DATE_OBJEX = OLD.DAT_OBJES::date
            AND NOT EXISTS (SELECT 1 FROM TOBJES WHERE ID_UZIVA_OBJES = OLD.ID_UZIVA_OBJES AND TYPE_OBJES = 'D'
                            AND SUBSYS_OBJES = 'VIW' AND EXCODE_OBJES = 'OPEN'
                            AND DAT_OBJES >= OLD.DAT_OBJES::date AND DAT_OBJES < OLD.DAT_OBJES::date + 1);
    END IF;
    IF TG_OP <> 'DELETE' AND NEW.TYPE_OBJES = 'D' AND NEW.SUBSYS_OBJES = 'VIW' AND NEW.EXCODE_OBJES = 'OPEN'
       AND NEW.ID_UZIVA_OBJES IS NOT NULL THEN
        INSERT INTO TOBJEX (ID_USER_OBJEX, DATE_OBJEX) VALUES (NEW.ID_UZIVA_OBJES, NEW.DAT_OBJES::date)
            ON CONFLICT DO NOTHING;
        -- An open refreshes the journal from here: every opening of a
        -- viewer inserts one, and a second trigger was a second call.
        IF TG_OP = 'INSERT' THEN
            PERFORM _lumra_sys.invoke_event('@UK_CHANGE_OBJES',
                                            NEW.ID_UZIVA_OBJES || ':' || coalesce(NEW.ID_OBJCT_OBJES, 0));
        END IF;
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER TRG_DNY_DENIKU AFTER INSERT OR DELETE OR UPDATE OF ID_UZIVA_OBJES, TYPE_OBJES, SUBSYS_OBJES,
    EXCODE_OBJES, DAT_OBJES ON TOBJES FOR EACH ROW EXECUTE FUNCTION Trg_Dny_Deniku();

-- Whose journal the logged-in user may read: his own; another's only as
-- the top administrator (the log itself lets anybody see the openings of
-- objects he may read).
CREATE FUNCTION Pravo_Deniku(IdUzivatele bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT IdUzivatele = Dej_Id_Uziv() OR Je_Top_Admin()
$$;

-- The rows of the print of a link's properties (the report "X_VLAST_PROPOJ"
-- of the link frame, its stored query Dk_vlast_propoj adding the duration
-- the frame shows): one row per calendar entry or task the user may read,
-- keyed as ID_OBJCT by the link's ID so that the one-object report finds
-- it. The note only as Dej_Poznamku_Vazby gives it: another user's private
-- note never reaches a print either.
CREATE VIEW VTISK_VLAST_PROPOJ WITH (security_invoker = true) AS
SELECT v.ID_VAZBY AS ID_OBJCT,
       CASE v.ID_ROLES_VAZBY WHEN 172 THEN 'Úkol' WHEN 182 THEN 'Záznam v kalendáři' ELSE r.NAZEV_ROLES END AS DRUH,
       CASE v.ID_ROLES_VAZBY WHEN 172 THEN 'Řešitel' WHEN 182 THEN 'Kalendář' ELSE r.NAZEV_A_ROLES END AS POPIS_A,
       Dej_Nazev_Objct(v.ID_A_VAZBY) AS STRANA_A,
       Dej_Nazev_Tridy(v.TRIDA_B_VAZBY) AS TRIDA_B,
       Dej_Nazev_Objct(v.ID_B_VAZBY) AS STRANA_B,
       coalesce(u.NAZEV_VAUKO, '') AS TEMA,
       coalesce(Dej_Text_Ciselnik('PRIORITA5', u.PRIORITA_VAUKO), '') AS PRIORITA,
       coalesce(to_char(v.DT_ACTUAL_START_VAZBY, 'FMDD.FMMM.YYYY FMHH24:MI'), '') AS ZACATEK,
       coalesce(to_char(v.DT_LIMIT_END_VAZBY, 'FMDD.FMMM.YYYY FMHH24:MI'), '') AS KONEC,
       CASE WHEN v.DT_ACTUAL_END_VAZBY < DATE '2033-01-01' AND v.ID_ROLES_VAZBY = 172
            THEN to_char(v.DT_ACTUAL_END_VAZBY, 'FMDD.FMMM.YYYY FMHH24:MI') ELSE '' END AS SPLNENO,
       coalesce(Dej_Nazev_Objct(v.ID_AUTOR_VAZBY), '') AS AUTOR,
       coalesce(Dej_Poznamku_Vazby(v.ID_VAZBY), '') AS POZNAMKA
FROM TVAZBY v
JOIN TROLES r ON r.ID_ROLES = v.ID_ROLES_VAZBY
LEFT JOIN TVAUKO u ON u.ID_VAUKO = v.ID_VAZBY;
