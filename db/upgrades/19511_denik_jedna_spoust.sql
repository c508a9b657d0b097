-- Otevření prohlížeče ohlašuje změnu deníku ze spouště dnů deníku: každé
-- otevření vkládá záznam protokolu a druhá spoušť byla druhým voláním.
-- Konec zobrazení ohlašuje spoušť změny deníku jako dosud. Tytéž události.

CREATE OR REPLACE FUNCTION Trg_Dny_Deniku() RETURNS trigger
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

-- A close only: an open notifies from TRG_DNY_DENIKU.
CREATE OR REPLACE TRIGGER TRG_ZMENA_DENIKU AFTER UPDATE OF DT_END_OBJES ON TOBJES FOR EACH ROW
    WHEN (NEW.TYPE_OBJES = 'D' AND NEW.SUBSYS_OBJES = 'VIW' AND NEW.EXCODE_OBJES = 'OPEN'
          AND NEW.ID_UZIVA_OBJES IS NOT NULL)
    EXECUTE FUNCTION Trg_Zmena_Deniku();
