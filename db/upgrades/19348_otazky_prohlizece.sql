-- Otázky otevření prohlížeče, zda je objekt v rozcestníku uživatele
-- (Objct_V_Rozcestniku) a zda byl tištěn (Objct_Tisteno), jsou funkce,
-- které si drží obecný plán dotazu: poddotazy v otázce prohlížeče se
-- připravovaly při každém otevření. Tytéž odpovědi s právy volajícího.

-- Whether the object is in the user's crossroads (a relation of the role
-- from the object to the user), as the caller may see it: the invoker's
-- read policy of relations. Every opening of a viewer asks it: the generic
-- plan is kept for the session, where the subquery in the viewer's
-- question was planned at every opening.
CREATE OR REPLACE FUNCTION Objct_V_Rozcestniku(IdObjct bigint, IdUziv bigint, Role bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_A_VAZBY = IdObjct AND ID_B_VAZBY = IdUziv AND ID_ROLES_VAZBY = Role);
END $$;

-- Whether a standard report of the object was printed, among the log
-- events the caller may read (the invoker's read policy of the log). Asked
-- by every opening of a viewer, with the generic plan of its query: by the
-- index of the object's events, also when the plan was made while the log
-- was still small (a new branch), as every opening adds an event to it.
CREATE OR REPLACE FUNCTION Objct_Tisteno(IdObjct bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan SET enable_seqscan = off
AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJCT_OBJES = IdObjct AND TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'VIW'
                   AND EXCODE_OBJES = 'PRINT');
END $$;
