-- Seznam faktur ukazuje za číslem partnera, datum vystavení a částku
-- s měnou (jen kde firma seznam nenastavila); partner dokladu se zobrazuje
-- jménem kontaktu.
UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = '$$, ID_ACTOR_DOKLA, DAT_VYSTAV_DOKLA, CAST_CELK_DOKLA, MENA_DOKLA'
WHERE KOD_TRIDY_SMTRI = 'OBDODD' AND SEZNAM_FIELDU_SMTRI IS NULL;
UPDATE TSMFLD f SET ZOBRAZENI_SMFLD = '1' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKLA') AND k.NAZEV_TECH_SMKOM = 'ID_ACTOR_DOKLA';
