-- Záznam otevření prohlížeče jako prosté SQL, vložené do dotazu volajícího:
-- práva vlastníka má rutina protokolu, obal s vlastními právy a cestou
-- hledání jen přepínal nastavení při každém otevření. Tytéž záznamy.

-- A standard SQL body, bound when the function is made (no search path of
-- its own), is inlined into the caller's statement: the definer's rights
-- are the log routine's, and a wrapper of its own switched them and the
-- search path at every opening.
CREATE OR REPLACE FUNCTION Objct_Log_Open_Since(IdObjct bigint, Routine text, Zacatek timestamp) RETURNS bigint
LANGUAGE sql VOLATILE
RETURN OBJCT_LOG_EVENT(IdObjct, 'D', 'VIW', 'OPEN', NULL, 1, Routine, Zacatek => Zacatek);
