-- Technické zhodnocení změny ceny majetku (Majet_Karma_Zhodnoceni, jen správce účtů).

-- Whether a price change of an asset in use counts as a technical
-- improvement for the tax depreciation: only an accounting administrator
-- who may change the asset sets it, and the record's note says who and when.
CREATE OR REPLACE PROCEDURE Majet_Karma_Zhodnoceni(IdiKarma bigint, Zhodnoceni boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    majetek bigint;
    zmena boolean;
    puvodni boolean;
BEGIN
    SELECT ID_MAJET_KARMA, TYP_REC_KARMA = 'ZC' AND STAV_MAJETKU_KARMA = 'U', ZHODNOCENI_KARMA
      INTO majetek, zmena, puvodni FROM TKARMA WHERE IDI_KARMA = IdiKarma;
    IF majetek IS NULL THEN
        PERFORM Odmitni(format('Záznam karty majetku %s neexistuje.', IdiKarma));
    END IF;
    IF NOT Je_Admin_Uctu() THEN
        PERFORM Odmitni('Technické zhodnocení smí nastavit jen správce účtů.');
    END IF;
    PERFORM Majet_Over_Zapis(majetek);
    IF NOT coalesce(zmena, false) THEN
        PERFORM Odmitni(format('Záznam %s není změna ceny užívaného majetku.', IdiKarma));
    END IF;
    IF Zhodnoceni IS NULL OR Zhodnoceni = puvodni THEN
        RETURN;
    END IF;
    UPDATE TKARMA SET ZHODNOCENI_KARMA = Zhodnoceni,
        POPIS_KARMA = coalesce(POPIS_KARMA, '') || to_char(localtimestamp, 'DD.MM.YYYY HH24:MI:SS') || ': Uživatel '
                      || coalesce(Dej_Nazev_Objct(Dej_Id_Uziv()), '') || ' ' || CASE WHEN Zhodnoceni THEN '' ELSE 'OD' END
                      || 'nastavil údaj Technické zhodnocení' || chr(13) || chr(10)
    WHERE IDI_KARMA = IdiKarma;
END $$;
