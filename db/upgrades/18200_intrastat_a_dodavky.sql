-- Období Intrastatu ve složce: úplnost záznamu položky (U_Je_Radek_IST_OK)
-- a reset záznamů všech dodacích listů období (Nacti_Data_Intrastat_All_Dolis);
-- dodací list zařazený do dodávky (typ vazby 218); objekt propojený do složky,
-- která předává práva obsahu, dostane její práva (TRG_VAZBY_PRAVA_OBSAHU);
-- činnost předání práv složky má kód PRAVA_PRO_OBSAH; činnosti dodávky a období
-- Intrastatu.

-- Whether an item's Intrastat record is complete enough to be reported:
-- the period, direction, partner country, transaction, transport, delivery
-- terms and tariff code set, a positive weight, both values, the country
-- of origin of an arrival and the supplementary quantity where the tariff
-- code has a supplementary unit. An item without a record is not.
CREATE OR REPLACE FUNCTION U_Je_Radek_IST_OK(IdDokov bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT r.MESIC_DOKOR IS NOT NULL AND r.ROK_DOKOR IS NOT NULL AND r.SMER_DOKOR IS NOT NULL
            AND coalesce(r.ZEME_DOKOR, '') <> '' AND coalesce(r.TRANSAKCE_DOKOR, '') <> ''
            AND coalesce(r.DRUH_DOPRAVY_DOKOR, '') <> '' AND coalesce(r.DOD_PODMINKY_DOKOR, '') <> ''
            AND coalesce(r.KOD_CS_DOKOR, '') <> '' AND coalesce(r.HMOTNOST_DOKOR, 0) > 0
            AND r.FAKT_HODNOTA_DOKOR IS NOT NULL AND r.STAT_HODNOTA_DOKOR IS NOT NULL
            AND (r.SMER_DOKOR <> 'P' OR coalesce(r.ZEME_PUVODU_DOKOR, '') <> '')
            AND (coalesce(c.MER_JED_CELSA, '') = '' OR coalesce(r.MNOZ_DOPLN_MJ_DOKOR, 0) > 0)
        FROM TDOKOR r LEFT JOIN TCELSA c ON c.KOD_CELSA = r.KOD_CS_DOKOR
        WHERE r.ID_DOKOR = IdDokov), false)
$$;

-- Refills with their defaults the Intrastat records of every delivery note
-- in an Intrastat period (the folder, relation 400 from the note), for a
-- writer of the folder and only while the period is open.
CREATE OR REPLACE PROCEDURE Nacti_Data_Intrastat_All_Dolis(IdSlozky bigint)
LANGUAGE plpgsql AS $$
DECLARE
    dolis bigint;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSLDOK WHERE ID_SLDOK = IdSlozky AND IST_SLDOK) THEN
        PERFORM Odmitni(format('Složka %s není obdobím Intrastatu.', IdSlozky));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit složku %s.', IdSlozky));
    END IF;
    IF EXISTS (SELECT 1 FROM TSLDOK WHERE ID_SLDOK = IdSlozky AND IST_UZAVREN_SLDOK) THEN
        PERFORM Odmitni(E'Období Intrastatu je uzavřeno.\r\nNelze provést reset položek');
    END IF;
    FOR dolis IN SELECT v.ID_A_VAZBY FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY
            WHERE v.ID_ROLES_VAZBY = 400 AND v.ID_B_VAZBY = IdSlozky AND o.TRIDA_OBJCT LIKE 'OBDODL%'
            ORDER BY v.ID_A_VAZBY LOOP
        CALL Nacti_Data_Intrastat_Dolis(dolis);
    END LOOP;
END $$;

INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES)
VALUES (218, 'DLDD', 'Dodací list v dodávce', 'Dodací list', 'Dodávka', 'OBDODL', 'OBSL', false, false, NULL)
ON CONFLICT (ID_ROLES) DO NOTHING;

-- An object linked into a folder that passes its rights to what comes into
-- it (PRAVA_PRO_OBSAH_SLOZK, by the folder class's content relation) takes
-- the folder's owner group and rights, as Set_Prava_Obj_ve_slozce gives
-- them: with the linking user's rights, only to an object he owns unless he
-- is a top administrator.
CREATE OR REPLACE FUNCTION Trg_Vazby_Prava_Obsahu() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT o.ID_OWNGRP_OBJCT, o.PRAVA_GRP_OBJCT, o.PRAVA_OTH_OBJCT INTO vzor
    FROM TSLOZK s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SLOZK
    WHERE s.ID_SLOZK = NEW.ID_B_VAZBY AND s.PRAVA_PRO_OBSAH_SLOZK
        AND NEW.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(o.TRIDA_OBJCT);
    IF FOUND THEN
        UPDATE TOBJCT SET ID_OWNGRP_OBJCT = vzor.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = vzor.PRAVA_GRP_OBJCT,
                          PRAVA_OTH_OBJCT = vzor.PRAVA_OTH_OBJCT
        WHERE ID_OBJCT = NEW.ID_A_VAZBY AND NOT DELETED_OBJCT
            AND (ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
    END IF;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS TRG_VAZBY_PRAVA_OBSAHU ON TVAZBY;
CREATE TRIGGER TRG_VAZBY_PRAVA_OBSAHU AFTER INSERT ON TVAZBY FOR EACH ROW EXECUTE FUNCTION Trg_Vazby_Prava_Obsahu();

-- An older step run again brings the old row back: the new one stays.
DELETE FROM TTRCIN o
WHERE o.KOD_TRIDY_TRCIN = 'OBSL' AND o.KOD_CINNOSTI_TRCIN = 'PRAVA_SLOZKY_NA_OBJEKTY'
    AND o.NAZEV_TRCIN = 'Předání práv objektům ve složce'
    AND EXISTS (SELECT 1 FROM TTRCIN n WHERE n.KOD_TRIDY_TRCIN = 'OBSL' AND n.KOD_CINNOSTI_TRCIN = 'PRAVA_PRO_OBSAH');
UPDATE TTRCIN SET KOD_CINNOSTI_TRCIN = 'PRAVA_PRO_OBSAH', NAZEV_TRCIN = 'Práva složky přenést na objekty v obsahu'
WHERE KOD_TRIDY_TRCIN = 'OBSL' AND KOD_CINNOSTI_TRCIN = 'PRAVA_SLOZKY_NA_OBJEKTY'
    AND NAZEV_TRCIN = 'Předání práv objektům ve složce';

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN)
SELECT 'OBSL', c.kod, c.nazev, false, 0, false
FROM (VALUES ('PROPOJ_DL_DODAVKA', 'Zařadit do dodávky dodací listy'),
             ('RESET_ALL_IST_DL', 'Resetovat informace pro Intrastat ve všech DL')) AS c(kod, nazev)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBSL' AND KOD_CINNOSTI_TRCIN = c.kod);
