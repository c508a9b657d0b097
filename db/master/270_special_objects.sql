-- Objects every branch needs: the organisation and the person that stand
-- for "nobody in particular" (retail customers, unknown senders), readable
-- by every user, and the application variables that name them.
DO $$
DECLARE
    organizace bigint := CREATE_OBJCT('OBSUOR', 'Neznámá organizace');
    osoba bigint := CREATE_OBJCT('OBSUOS', 'Neznámá osoba');
BEGIN
    UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (organizace, osoba);
    CALL GLINF_SetString('LUMRAVIA', 'ID_NONAME_ORGAN', organizace::text);
    CALL GLINF_SetString('LUMRAVIA', 'ID_NONAME_OSOBA', osoba::text);
END $$;
