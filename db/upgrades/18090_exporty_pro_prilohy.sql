-- Exporty údajů kontaktu a dokladu pro přílohy zásilek a datových zpráv
-- (TDEFPR EXP-KONTAKT-XML, EXP-DOKLAD-XML).

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, EXP_TYPE_DEFPR, FNM_EXT_DEFPR, PORADI_DEFPR)
VALUES ('EXP-KONTAKT-XML', 'OBSU', 'Údaje kontaktu', 4, 'S', 'XML', 100),
       ('EXP-DOKLAD-XML', 'OBDO', 'Údaje dokladu', 4, 'S', 'XML', 100)
ON CONFLICT DO NOTHING;
