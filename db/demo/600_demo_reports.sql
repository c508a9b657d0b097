-- The demo firm's invoice as a stored report of one object over the
-- master data's invoice print (VTISK_FAKTURY, Pkvs_faktura); its
-- parameters ask for a title and a note before the print.
INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR,
    DIRECTION_DEFPR, FILT_PARS_DEF_DEFPR)
VALUES ('DEMO-FAKTURA', 'OBDODD', 'Faktura', 4, 'VTISK_FAKTURY', 'Pkvs_faktura', 1,
    E'[PrnTitle]\nCaption=Nadpis\nDefault=Faktura – daňový doklad\n[PrnString255]\nCaption=Poznámka\nDefault=Děkujeme za spolupráci.\n');
