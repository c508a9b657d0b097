-- Prohlížeč zásilky: adresáti zásilky přicházejí se štítky a vlastnostmi
-- zásilky v jednom volání při načtení. Tytéž odpovědi.

-- A mail's addressee rows as one JSON array, in the order they were
-- written: the address ID, address, address type, organisation and person
-- (the IDs as texts, which JSON's numbers could not all hold), order and
-- kind of copy; null without addressees.
CREATE OR REPLACE FUNCTION Dej_Radky_Adresatu(IdEmail bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CAST(json_agg(json_build_array(CAST(ID_ELADR_VAOZX AS text), ADRESA_VAOZX, TYP_ADR_VAOZX,
                                          CAST(ID_ORGAN_VAOZX AS text), CAST(ID_OSOBY_VAOZX AS text),
                                          PORADI_VAOZX, DRUH_KOPIE_VAOZX) ORDER BY ID_VAOZX) AS text)
        FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail
$$;

-- The call without the addressees' output goes first (an output more is
-- another signature).
DROP PROCEDURE IF EXISTS Dej_Stitky_Vlastnosti_Zasilky(bigint, bigint, integer, boolean, boolean, bigint, timestamp,
    text, text, boolean, boolean, integer, boolean, boolean, timestamp, text, boolean, boolean, boolean, boolean,
    boolean, boolean, bigint, bigint, bigint, text, text);

-- The labels (Dej_Stitky_Zasilky), the mail's properties
-- (Dej_Vlastnosti_Emailu over the role the viewer's query gives) and its
-- addressee rows (Dej_Radky_Adresatu) in one call: the viewer's load asks
-- them at once instead of one after the other.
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
    INOUT Konec text DEFAULT NULL, INOUT Adresati text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    CALL Dej_Stitky_Zasilky(IdEmail, IdVazby, Ukoly, Kalendar, VazbaPlatnosti, Platnost, TypVazby, Kontakt,
        PrijemceNeurcen, Potvrzeni, Odpovedi, Fixovano, MaExpiraci, Expirace, Drzitel, JenAviza, NutitUpresneni);
    CALL Dej_Vlastnosti_Emailu(IdEmail, Role, SmiPredat, SmiOdeslat, SmiOdpovedet, SmiZnovuOdesl, IdDistrList,
        IdVazbyEmailu, IdB, Zacatek, Konec);
    Adresati := Dej_Radky_Adresatu(IdEmail);
END $$;
