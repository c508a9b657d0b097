-- Co složky tříd obsahují a které sloupce seznamy tříd ukazují: kategorie
-- kontaktů obsahuje kontakty, doklady jdou podle čísla, platební příkazy
-- podle začátku. Třída, které větev už dala obsah nebo sloupce sama, je
-- má dál.

UPDATE TSMTRI SET KOD_TRIDY_OBSAHU_SMTRI = 'OBSU'
WHERE KOD_TRIDY_SMTRI = 'OBSLSS' AND coalesce(KOD_TRIDY_OBSAHU_SMTRI, '') = '';
UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = x.seznam
FROM (VALUES ('OBDO', 'CISLO_OBJCT'), ('OBDMSMPL', 'DAT_START_SMLOU')) AS x(kod, seznam)
WHERE KOD_TRIDY_SMTRI = x.kod AND coalesce(SEZNAM_FIELDU_SMTRI, '') = '';
