-- Objekty bez sloupce OPENED_OBJCT: nic ho nepoužívá a každý seznam
-- objektů ho jinak načítá (klient pak hlásí, že tu už nemá být).
DELETE FROM TOBJCT WHERE ID_OBJCT IN (
    SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TOBJCT') AND k.NAZEV_TECH_SMKOM = 'OPENED_OBJCT');
ALTER TABLE TOBJCT DROP COLUMN IF EXISTS OPENED_OBJCT;
