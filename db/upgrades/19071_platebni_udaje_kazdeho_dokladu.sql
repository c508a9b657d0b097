-- Platební údaje dokladu (TPARDO) vznikají s dokladem i v CREATE_OBJCT,
-- jako je zapisuje klient: doklad vytvořený jen na serveru se v prohlížeči
-- uloží.
CREATE OR REPLACE FUNCTION CREATE_OBJCT(KodTridy text, NazevObjct text, IdOwnUsr bigint DEFAULT NULL,
    IdOwnGrp bigint DEFAULT NULL, TypObjct integer DEFAULT NULL, OtecObjct bigint DEFAULT NULL)
RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida record;
    id bigint;
    tabulka text;
BEGIN
    SELECT * INTO trida FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridy;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Třída objektů "%s" neexistuje.', KodTridy));
    END IF;
    IF NOT Pravo_Uziv_Insert(KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vytvářet objekty třídy "%s".', KodTridy));
    END IF;
    IF NOT Smi_Vlozit_Do(OtecObjct, KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vkládat objekty do objektu %s.', OtecObjct));
    END IF;
    id := DEJ_CIS_ID();
    -- Objects made in one folder at once would all read the same highest
    -- position: the folder's row lock makes them take turns, and the insert's
    -- own snapshot, taken after the lock, sees the position the last one took.
    IF coalesce(OtecObjct, 0) > 0 THEN
        PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = OtecObjct FOR NO KEY UPDATE;
    END IF;
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, OTEC_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT,
                        PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, ID_AUTOR_OBJCT, PORADI_OBJCT)
        VALUES (id, KodTridy, coalesce(TypObjct, trida.NUM_ICON_DATOBJ_SMTRI), left(coalesce(NazevObjct, ''), 255),
                nullif(OtecObjct, 0), coalesce(IdOwnUsr, Dej_Id_Uziv()), IdOwnGrp,
                trida.PRAVA_GRP_SMTRI, trida.PRAVA_OTH_SMTRI, Dej_Id_Uziv(),
                CASE WHEN coalesce(OtecObjct, 0) > 0 THEN
                    coalesce((SELECT max(PORADI_OBJCT) FROM TOBJCT WHERE OTEC_OBJCT = OtecObjct), 0) + 1 ELSE 0 END);
    FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(KodTridy) d ORDER BY d.Uroven LOOP
        EXECUTE format('INSERT INTO %I (%I) VALUES ($1)', tabulka, 'id_' || substr(tabulka, 2, 5)) USING id;
        -- A document's pairing row comes with it, as the client's insert of a
        -- document writes it: the viewers read and save it with the document.
        IF tabulka = 'tdokla' THEN
            INSERT INTO TPARDO (ID_PARDO) VALUES (id);
        END IF;
    END LOOP;
    RETURN id;
END $$;
