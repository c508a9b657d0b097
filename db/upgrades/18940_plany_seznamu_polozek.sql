-- Seznamy položek: prodejní cena produktu procedurou s dotazem na ceníky
-- a obecnými plány, doporučení a budoucí příjmy položky s obecnými plány
-- (čtenář plánuje své příkazy pro jejich hodnoty, plány procedur by se
-- jinak sestavovaly při každém volání).

CREATE OR REPLACE FUNCTION Cen_Dej_Prod_Cenu(IdZakaznika bigint, IdProdu bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    cena numeric;
BEGIN
    -- Procedural, the price lists' query written in, with its generic plan
    -- (the reader plans its own statements for their values): a list
    -- computes it for each of its items in each statement that reads them,
    -- and a plan kept for the session costs a fraction of the price
    -- functions, which were planned anew in every such statement. Of the
    -- valid prices of the two lists the customer's comes first (a price is
    -- never null).
    IF IdProdu IS NULL THEN
        RETURN 0;
    END IF;
    SELECT c.CENA_OPER_BEZ_CNPOC INTO cena
    FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
    CROSS JOIN LATERAL (SELECT min(ID_CNPRO) AS vyhradni FROM TCNPRO WHERE ID_ODBER_CNPRO = IdZakaznika) z
    WHERE o.ID_PRODU_CNPOB = IdProdu AND c.DT_START_CNPOC <= localtimestamp
      AND (o.ID_CNPRO_CNPOB = z.vyhradni
           OR o.ID_CNPRO_CNPOB = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))
    ORDER BY o.ID_CNPRO_CNPOB IS DISTINCT FROM z.vyhradni, c.DT_START_CNPOC DESC
    LIMIT 1;
    RETURN coalesce(cena, 0);
END $$;

ALTER FUNCTION Dej_Dopor_Dokov(bigint, bigint) SET search_path FROM CURRENT;
ALTER FUNCTION Dej_Dopor_Dokov(bigint, bigint) SET plan_cache_mode = force_generic_plan;
ALTER FUNCTION Dej_PV_Budou_DOKOV(bigint, numeric, text, boolean) SET search_path FROM CURRENT;
ALTER FUNCTION Dej_PV_Budou_DOKOV(bigint, numeric, text, boolean) SET plan_cache_mode = force_generic_plan;
