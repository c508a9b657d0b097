-- Konec záznamu otevření prohlížeče ohlašuje změnu deníku sám
-- (Objct_Log_End): spoušť konce byla při každém zavření prohlížeče další
-- vstup do rutiny a její podmínka se četla znovu. Nic jiného konec záznamu
-- nezapisuje. Tytéž zápisy a tytéž události.

-- The end of a viewer's open refreshes its user's journal from here: nothing
-- else ends an event, and a trigger of the end was a second routine, its
-- condition read anew, at every close.
CREATE OR REPLACE PROCEDURE Objct_Log_End(IdObjes bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    uzivatel bigint;
    objekt bigint;
BEGIN
    UPDATE TOBJES SET DT_END_OBJES = localtimestamp(3) WHERE ID_OBJES = IdObjes AND LOGIN_OBJES = session_user
        RETURNING CASE WHEN TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'VIW' AND EXCODE_OBJES = 'OPEN' THEN ID_UZIVA_OBJES END,
                  ID_OBJCT_OBJES
        INTO uzivatel, objekt;
    IF uzivatel IS NOT NULL THEN
        PERFORM _lumra_sys.invoke_event('@UK_CHANGE_OBJES', uzivatel || ':' || coalesce(objekt, 0));
    END IF;
END $$;

DROP TRIGGER IF EXISTS TRG_ZMENA_DENIKU ON TOBJES;
DROP FUNCTION IF EXISTS Trg_Zmena_Deniku();
