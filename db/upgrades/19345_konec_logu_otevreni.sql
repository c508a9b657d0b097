-- Konec záznamu otevření prohlížeče (Objct_Log_End) si drží plán dotazu
-- po celé sezení místo jeho přípravy při každém zavření prohlížeče. Týž
-- zápis.

-- Every close of a viewer calls it: PL/pgSQL keeps its plan for the
-- session, where a SQL body was parsed and planned at every call.
CREATE OR REPLACE PROCEDURE Objct_Log_End(IdObjes bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    UPDATE TOBJES SET DT_END_OBJES = localtimestamp(3) WHERE ID_OBJES = IdObjes AND LOGIN_OBJES = session_user;
END $$;
