-- Web design složky dokumentů pro její obsah (IDI_WDSGN_SLOZK), který
-- předávání práv složky může dát i HTML dokumentům v ní
-- (Set_Prava_Obj_ve_slozce s druhým argumentem).

ALTER TABLE TSLOZK ADD COLUMN IF NOT EXISTS IDI_WDSGN_SLOZK integer REFERENCES TWDSGN ON DELETE SET NULL;
SELECT Model_Pole('TSLOZK', 'IDI_WDSGN_SLOZK', 'Web design pro obsah');
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
VALUES (Dej_Id_Entity('TSLOZK'), 'TSLOZK_IDI_WDSGN_SLOZK_FKEY', '`IDI_WDSGN_SLOZK`', 'TWDSGN', '`IDI_WDSGN`', 'A', 'N',
        'SELECT * FROM TSLOZK WHERE IDI_WDSGN_SLOZK = #Value')
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

DROP PROCEDURE IF EXISTS Set_Prava_Obj_ve_slozce(bigint);
-- Gives the objects in a folder (its content relation type) the folder's
-- owner group and the group's and others' rights; with WebDesign, the HTML
-- documents among them also take the web design the folder gives its
-- content (IDI_WDSGN_SLOZK of a document folder; none leaves them as they
-- are). Runs with the caller's rights and touches only the objects whose
-- rights the caller may change: those he owns, all of them for a top
-- administrator. Only the folder's owner or writer passes its rights.
CREATE OR REPLACE PROCEDURE Set_Prava_Obj_ve_slozce(IdSlozky bigint, WebDesign boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT o.ID_OWNGRP_OBJCT, o.PRAVA_GRP_OBJCT, o.PRAVA_OTH_OBJCT, o.TRIDA_OBJCT, s.IDI_WDSGN_SLOZK INTO vzor
        FROM TOBJCT o LEFT JOIN TSLOZK s ON s.ID_SLOZK = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdSlozky AND starts_with(o.TRIDA_OBJCT, 'OBSL');
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Složka %s neexistuje.', IdSlozky));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'W') THEN
        PERFORM Odmitni('Práva složky smí předat jen její vlastník nebo kdo do ní smí zapisovat.');
    END IF;
    IF coalesce(WebDesign, false) AND vzor.IDI_WDSGN_SLOZK IS NOT NULL THEN
        UPDATE TDOKUM d SET IDI_WDSGN_DOKUM = vzor.IDI_WDSGN_SLOZK
        FROM TVAZBY v, TOBJCT o
        WHERE v.ID_B_VAZBY = IdSlozky AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(vzor.TRIDA_OBJCT)
            AND d.ID_DOKUM = v.ID_A_VAZBY AND upper(d.FILE_EXT_DOKUM) IN ('HTM', 'HTML')
            AND o.ID_OBJCT = d.ID_DOKUM AND NOT o.DELETED_OBJCT
            AND (o.ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
    END IF;
    UPDATE TOBJCT o SET ID_OWNGRP_OBJCT = vzor.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = vzor.PRAVA_GRP_OBJCT,
                        PRAVA_OTH_OBJCT = vzor.PRAVA_OTH_OBJCT
    FROM TVAZBY v
    WHERE v.ID_B_VAZBY = IdSlozky AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(vzor.TRIDA_OBJCT)
        AND o.ID_OBJCT = v.ID_A_VAZBY AND NOT o.DELETED_OBJCT
        AND (o.ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
END $$;
