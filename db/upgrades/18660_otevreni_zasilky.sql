-- Otevření zásilky: odpovědi na zásilku hledané indexem (IDX_SABLO_OBJCT),
-- propojení s kontaktem (Dej_IdVazby_Set_Platnost) po indexech obou stran.

-- The objects made from a template or in reply to a mail (a mail's
-- replies are counted at each opening); most objects have none.
CREATE INDEX IF NOT EXISTS IDX_SABLO_OBJCT ON TOBJCT (ID_SABLO_OBJCT) WHERE ID_SABLO_OBJCT IS NOT NULL;

-- The relation of a mail with a contact whose validity the mail viewer
-- edits: the viewer's own link when it joins the mail with a contact, else
-- the mail's oldest relation with a contact; 0 when there is none. The
-- oldest is planned for the mail itself, each side along its own index:
-- nearly every relation names one of a few users on its side B (the
-- notices), so a plan made for any mail reads all of them.
CREATE OR REPLACE FUNCTION Dej_IdVazby_Set_Platnost(IdEmail bigint, IdVazby bigint) RETURNS bigint
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    id bigint;
BEGIN
    SELECT ID_VAZBY INTO id FROM TVAZBY
    WHERE ID_VAZBY = IdVazby
      AND ((ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%')
           OR (ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%'));
    IF id IS NULL THEN
        EXECUTE 'SELECT min(ID_VAZBY) FROM ('
            'SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND TRIDA_B_VAZBY LIKE ''OBSU%'' '
            'UNION ALL SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = $1 AND TRIDA_A_VAZBY LIKE ''OBSU%'') v'
            INTO id USING IdEmail;
    END IF;
    RETURN coalesce(id, 0);
END
$$;
