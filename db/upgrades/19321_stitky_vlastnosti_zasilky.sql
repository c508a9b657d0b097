-- Prohlížeč zásilky: štítky zásilky a její vlastnosti (povolené akce,
-- vazba odesílatele s oknem odeslání) jedním voláním při načtení místo
-- dvou. Tytéž odpovědi.

-- The labels (Dej_Stitky_Zasilky) and the mail's properties
-- (Dej_Vlastnosti_Emailu over the role the viewer's query gives) in one
-- call: the viewer's load asks both at once instead of one after the other.
CREATE OR REPLACE PROCEDURE Dej_Stitky_Vlastnosti_Zasilky(IdEmail bigint, IdVazby bigint, Role integer,
    INOUT Ukoly boolean DEFAULT NULL, INOUT Kalendar boolean DEFAULT NULL, INOUT VazbaPlatnosti bigint DEFAULT NULL,
    INOUT Platnost timestamp DEFAULT NULL, INOUT TypVazby text DEFAULT NULL, INOUT Kontakt text DEFAULT NULL,
    INOUT PrijemceNeurcen boolean DEFAULT NULL, INOUT Potvrzeni boolean DEFAULT NULL,
    INOUT Odpovedi integer DEFAULT NULL, INOUT Fixovano boolean DEFAULT NULL, INOUT MaExpiraci boolean DEFAULT NULL,
    INOUT Expirace timestamp DEFAULT NULL, INOUT Drzitel text DEFAULT NULL, INOUT JenAviza boolean DEFAULT NULL,
    INOUT NutitUpresneni boolean DEFAULT NULL, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL,
    INOUT IdVazbyEmailu bigint DEFAULT NULL, INOUT IdB bigint DEFAULT NULL, INOUT Zacatek text DEFAULT NULL,
    INOUT Konec text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    CALL Dej_Stitky_Zasilky(IdEmail, IdVazby, Ukoly, Kalendar, VazbaPlatnosti, Platnost, TypVazby, Kontakt,
        PrijemceNeurcen, Potvrzeni, Odpovedi, Fixovano, MaExpiraci, Expirace, Drzitel, JenAviza, NutitUpresneni);
    CALL Dej_Vlastnosti_Emailu(IdEmail, Role, SmiPredat, SmiOdeslat, SmiOdpovedet, SmiZnovuOdesl, IdDistrList,
        IdVazbyEmailu, IdB, Zacatek, Konec);
END $$;
