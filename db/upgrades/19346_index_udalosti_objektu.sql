-- Index událostí objektu i podle podsystému a kódu: otázka prohlížeče, zda
-- byl objekt tištěn, neprochází všechna otevření objektu. Tytéž odpovědi.

-- An object's events of one kind and source: every opening of a viewer asks
-- whether the object was printed, among as many open events as the object
-- was ever opened.
DROP INDEX IF EXISTS IDX_KOMPLEX_PVL_OBJES;
CREATE INDEX IDX_KOMPLEX_PVL_OBJES ON TOBJES (ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES);
