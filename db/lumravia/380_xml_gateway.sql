-- The XML gateway: an object's path in the folder tree.

-- The names from the root folder down to the object, each after "/". An
-- object hangs in the tree by its parent (OTEC_OBJCT); an object without a
-- parent that is no folder hangs in the folder it is placed into by the
-- folder class's content relation (the oldest such relation). Null for an
-- object the user may not read, for one in no folder and for a cycle of
-- parents. The path of a readable object names its folders even when the
-- user may not read them: it is the object's address.
CREATE FUNCTION ID2URI(IdObjct bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    cesta text := '';
    aktualni bigint := IdObjct;
    nazev text;
    otec bigint;
    trida text;
    kroku integer := 0;
BEGIN
    IF IdObjct IS NULL OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        RETURN NULL;
    END IF;
    LOOP
        SELECT NAZEV_OBJCT, OTEC_OBJCT, TRIDA_OBJCT INTO nazev, otec, trida FROM TOBJCT WHERE ID_OBJCT = aktualni;
        IF NOT FOUND THEN
            RETURN NULL;
        END IF;
        cesta := '/' || nazev || cesta;
        IF coalesce(otec, 0) = 0 AND trida NOT LIKE 'OBSL%' THEN
            SELECT v.ID_B_VAZBY INTO otec FROM TVAZBY v
                WHERE v.ID_A_VAZBY = aktualni AND v.TRIDA_B_VAZBY LIKE 'OBSL%'
                  AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(v.TRIDA_B_VAZBY)
                ORDER BY v.ID_VAZBY LIMIT 1;
            IF otec IS NULL THEN
                RETURN NULL;
            END IF;
        END IF;
        IF coalesce(otec, 0) = 0 THEN
            RETURN cesta;
        END IF;
        kroku := kroku + 1;
        IF kroku > 256 THEN
            RETURN NULL;
        END IF;
        aktualni := otec;
    END LOOP;
END $$;
