-- Práva nového objektu (Rights_init_object) se nezapisují znovu, když je
-- řádek objektu už má.

-- The rights of a new object; a row that has them already (the class's
-- rights are the columns' defaults) is not written again: a second write
-- of the new row ran its triggers and told every window of a change.
CREATE OR REPLACE PROCEDURE Rights_init_object(IdObjct bigint, IdOwnUsr bigint, IdOwnGrp bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    UPDATE TOBJCT o SET ID_OWNUSR_OBJCT = coalesce(nullif(IdOwnUsr, 0), o.ID_OWNUSR_OBJCT, Dej_Id_Uziv()),
                        ID_OWNGRP_OBJCT = nullif(IdOwnGrp, 0),
                        PRAVA_GRP_OBJCT = t.PRAVA_GRP_SMTRI, PRAVA_OTH_OBJCT = t.PRAVA_OTH_SMTRI
    FROM TSMTRI t WHERE o.ID_OBJCT = IdObjct AND t.KOD_TRIDY_SMTRI = o.TRIDA_OBJCT
        AND (o.ID_OWNUSR_OBJCT, o.ID_OWNGRP_OBJCT, o.PRAVA_GRP_OBJCT, o.PRAVA_OTH_OBJCT) IS DISTINCT FROM
            (coalesce(nullif(IdOwnUsr, 0), o.ID_OWNUSR_OBJCT, Dej_Id_Uziv()), nullif(IdOwnGrp, 0),
             t.PRAVA_GRP_SMTRI, t.PRAVA_OTH_SMTRI);
END $$;
