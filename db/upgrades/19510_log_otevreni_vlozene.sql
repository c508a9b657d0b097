-- Záznam otevření prohlížeče jako prosté SQL, vložené do dotazu volajícího:
-- práva vlastníka má rutina protokolu, obal s vlastními právy a cestou
-- hledání jen přepínal nastavení při každém otevření. Tytéž záznamy.

-- A plain SQL body is inlined into the caller's statement: the definer's
-- rights are the log routine's, and a wrapper of its own would switch the
-- search path twice more at every opening.
CREATE OR REPLACE FUNCTION Objct_Log_Open_Since(IdObjct bigint, Routine text, Zacatek timestamp) RETURNS bigint
LANGUAGE sql VOLATILE AS $$
    SELECT OBJCT_LOG_EVENT(IdObjct, 'D', 'VIW', 'OPEN', NULL, 1, Routine, Zacatek => Zacatek)::bigint
$$;
