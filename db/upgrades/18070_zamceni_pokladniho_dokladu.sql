-- Zamčení pokladního dokladu před tiskem (přepínač LOCK_PODOK).

-- The locked switch of a cash document: a locked document prints as a valid
-- one and its content no longer changes. Only a writer of the document
-- switches it, and an issued document keeps its lock; Naostro false only
-- checks.
CREATE OR REPLACE PROCEDURE PAN_LOCK_PODOK(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TPODOK WHERE ID_PODOK = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit pokladní doklad %s.', IdObjct));
    END IF;
    IF EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct AND VYSTAVEN_DOKLA) THEN
        PERFORM Odmitni(format('%s je vystaven, jeho zamčení nelze měnit.', Popis_Dokladu(IdObjct)));
    END IF;
    IF Naostro THEN
        UPDATE TPODOK SET LOCK_PODOK = coalesce(Hodnota, false) WHERE ID_PODOK = IdObjct;
    END IF;
END $$;
