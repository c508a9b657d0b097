-- Událost "@UK_ALARM" nese příjemce a ID nového alarmu (okno alarmů se na
-- něj nastaví) a příjemce maže své alarmy procedurou Delete_alarm; deník
-- se obnovuje událostí "@UK_CHANGE_OBJES" a cizí deník čte jen oprávněný
-- (Pravo_Deniku).
CREATE OR REPLACE FUNCTION Create_alarm(OnlyLogged boolean, IdReceiver bigint, IdSender bigint, IdTarget bigint, ExCode text,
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
CREATE OR REPLACE PROCEDURE Delete_alarm(IdAlarm bigint, IdReceiver bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdReceiver IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Odmitni('Smazat lze jen alarm poslaný vám.');
    END IF;
    DELETE FROM TALARM WHERE ID_ALARM = IdAlarm AND ID_RECEIVER_ALARM = IdReceiver;
END $$;

-- A viewer opened or closed an object: the journal of its user refreshes
-- ("@UK_CHANGE_OBJES", the user's ID ":" the object's ID).
CREATE OR REPLACE FUNCTION Trg_Zmena_Deniku() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM _lumra_sys.invoke_event('@UK_CHANGE_OBJES', NEW.ID_UZIVA_OBJES || ':' || coalesce(NEW.ID_OBJCT_OBJES, 0));
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER TRG_ZMENA_DENIKU AFTER INSERT OR UPDATE OF DT_END_OBJES ON TOBJES FOR EACH ROW
    WHEN (NEW.TYPE_OBJES = 'D' AND NEW.SUBSYS_OBJES = 'VIW' AND NEW.EXCODE_OBJES = 'OPEN'
          AND NEW.ID_UZIVA_OBJES IS NOT NULL)
    EXECUTE FUNCTION Trg_Zmena_Deniku();

-- Whose journal the logged-in user may read: his own; another's only as
-- the top administrator (the log itself lets anybody see the openings of
-- objects he may read).
CREATE OR REPLACE FUNCTION Pravo_Deniku(IdUzivatele bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT IdUzivatele = Dej_Id_Uziv() OR Je_Top_Admin()
$$;
