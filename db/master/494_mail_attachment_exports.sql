-- The exports a contact and a document offer when they are attached to a
-- mail or a data-box message (the attachment list's "Vybrat objekt(y)",
-- the basket's export): their data as XML (kind 4, data export "S"). A
-- firm's own definition of a more specific class comes before them.
INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, PORADI_DEFPR)
VALUES ('EXP-KONTAKT-XML', 'OBSU', 'Údaje kontaktu', 4, 'S', 'XML', 100),
       ('EXP-DOKLAD-XML', 'OBDO', 'Údaje dokladu', 4, 'S', 'XML', 100)
ON CONFLICT DO NOTHING;
