-- Karta majetku v prohlížeči: změna částky plánovaného odpisu s přepočtem
-- karty, pro toho, kdo smí majetek měnit; datum konce záruky předmětu.

-- The day an item's warranty ends.
ALTER TABLE TPREDM ADD COLUMN IF NOT EXISTS DAT_ZAR_DOD_PREDM date;
SELECT Model_Pole('TPREDM', 'DAT_ZAR_DOD_PREDM', 'Záruka do');

CREATE OR REPLACE PROCEDURE Majet_Karma_Zmen_Castku(IdiKarma bigint, Castka numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    majetek bigint;
    planovany boolean;
BEGIN
    SELECT ID_MAJET_KARMA, TYP_REC_KARMA IN ('OU', 'OD') AND ID_DOKOB_KARMA IS NULL INTO majetek, planovany
      FROM TKARMA WHERE IDI_KARMA = IdiKarma;
    IF majetek IS NULL THEN
        PERFORM Odmitni(format('Záznam karty majetku %s neexistuje.', IdiKarma));
    END IF;
    PERFORM Majet_Over_Zapis(majetek);
    IF NOT planovany THEN
        PERFORM Odmitni(format('Záznam %s není plánovaný odpis.', IdiKarma));
    END IF;
    UPDATE TKARMA SET CASTKA_NM_KARMA = round(Castka, 2) WHERE IDI_KARMA = IdiKarma;
    CALL Majet_Prepocet_Karma(majetek);
END $$;
