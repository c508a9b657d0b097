-- Ceník, který prodejní cenu produktu určuje pro jeho prohlížeč, s vlastním
-- obecným plánem místo SQL funkcí plánovaných při každém volání. Tytéž
-- odpovědi.

-- The selling price list that prices a product for the product's viewer:
-- the exclusive list of the customer (null for a product for sale to
-- everybody) when it holds a price of the product at the moment, else the
-- basic one. What Cen_Dej_Prod_Cenik answers, on generic plans of its own
-- setting: the viewer's reader session plans for the values, and that SQL
-- function and those it calls were planned again at every call.
CREATE OR REPLACE FUNCTION Dej_Cenik_Prohlizece_Produ(IdOdber bigint, IdProdu bigint, Okamzik timestamp) RETURNS bigint
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    vyhradni bigint := (SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdOdber);
BEGIN
    IF EXISTS (SELECT FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
               WHERE o.ID_PRODU_CNPOB = IdProdu AND o.ID_CNPRO_CNPOB = vyhradni
                 AND c.DT_START_CNPOC <= coalesce(Okamzik, localtimestamp)) THEN
        RETURN vyhradni;
    END IF;
    RETURN Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK'));
END $$;
