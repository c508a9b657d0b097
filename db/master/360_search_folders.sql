SELECT Model_Pole('TVAAVI', 'PRIORITA_VAAVI', 'Priorita');
-- The relation's state and far object are computed by the object list, not stored.
DELETE FROM TOBJCT WHERE ID_OBJCT IN (SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TVAZBY') AND k.NAZEV_TECH_SMKOM IN ('STAT_AKT_VAZBY', 'ID_OBJCT_VAZBY'));

-- The folder's activity that passes its rights on to its content.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN)
VALUES ('OBSL', 'PRAVA_PRO_OBSAH', 'Práva složky přenést na objekty v obsahu', false, 0, false);

-- The folder's activity that removes the sharings it gave.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN)
VALUES ('OBSL', 'ZRUS_POSKYT_SDILENI', 'Zrušit poskytnutá sdílení', false, 0, false);

-- The delivery's and the Intrastat period's activities of a document folder.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN)
VALUES ('OBSL', 'PROPOJ_DL_DODAVKA', 'Zařadit do dodávky dodací listy', false, 0, false),
    ('OBSL', 'RESET_ALL_IST_DL', 'Resetovat informace pro Intrastat ve všech DL', false, 0, false);
