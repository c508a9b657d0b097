-- Zamčení pokladního dokladu před tiskem (přepínač LOCK_PODOK); číselník druhu
-- pokladního dokladu (TYP_POKL_DOK).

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

-- The kind of a cash document: an income or an expense of the desk.
WITH komponenty AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Druh pokladního dokladu', 'TYP_POKL_DOK') AS id
                    WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'TYP_POKL_DOK'))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'TYP_POKL_DOK', true, 'P' FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT * FROM (VALUES ('TYP_POKL_DOK', 'P', 'Příjem', 1), ('TYP_POKL_DOK', 'V', 'Výdej', 2)) AS x(ciselnik, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB c WHERE c.KOD_SMCIS_CISOB = x.ciselnik AND c.KLIC_CISOB = x.klic);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'TYP_POKL_DOK' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TPODOK') AND k.NAZEV_TECH_SMKOM = 'PV_PODOK'
  AND f.CISELNIK_SMFLD IS DISTINCT FROM 'TYP_POKL_DOK';
