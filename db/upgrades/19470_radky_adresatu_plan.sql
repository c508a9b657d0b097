-- Řádky adresátů zásilky čtené s vlastním obecným plánem: tělo funkce SQL
-- se plánovalo v každé transakci, která ji volala (každé otevření
-- prohlížeče zásilky). Tytéž odpovědi.

-- A mail's addressee rows as one JSON array, in the order they were
-- written: the address ID, address, address type, organisation and person
-- (the IDs as texts, which JSON's numbers could not all hold), order and
-- kind of copy; null without addressees. In PL/pgSQL on a generic plan of
-- its own setting: an SQL function's body was planned at every transaction
-- that called it (each opening of the mail viewer).
CREATE OR REPLACE FUNCTION Dej_Radky_Adresatu(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT CAST(json_agg(json_build_array(CAST(ID_ELADR_VAOZX AS text), ADRESA_VAOZX, TYP_ADR_VAOZX,
                                                  CAST(ID_ORGAN_VAOZX AS text), CAST(ID_OSOBY_VAOZX AS text),
                                                  PORADI_VAOZX, DRUH_KOPIE_VAOZX) ORDER BY ID_VAOZX) AS text)
                FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail);
END $$;
