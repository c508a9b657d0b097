-- Období Intrastatu ve složce: úplnost záznamu položky (U_Je_Radek_IST_OK)
-- a reset záznamů všech dodacích listů období (Nacti_Data_Intrastat_All_Dolis).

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
