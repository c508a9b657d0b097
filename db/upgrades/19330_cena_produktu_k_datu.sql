-- Prodejní cena produktu pro zákazníka k okamžiku jako funkce
-- (Cen_Dej_Prod_Cenu_K_Datu): panel nabídky produktů ji čte ve stejném
-- dotazu jako řádek produktu místo zvláštního volání procedury
-- Cen_Dej_Prod_Cenu_Ext, která teď počítá touž funkcí. Tytéž ceny.

CREATE OR REPLACE FUNCTION Cen_Dej_Prod_Cenu_K_Datu(IdProduktu bigint, DtUskutecneni timestamp, IdZakaznika bigint,
    IdPrefCeniku bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    cena numeric;
BEGIN
    SELECT c.CENA_OPER_BEZ_CNPOC INTO cena
    FROM (VALUES (1, IdPrefCeniku),
                 (2, (SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdZakaznika)),
                 (3, Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))) AS v(poradi, cenik)
    JOIN TCNPOB o ON o.ID_CNPRO_CNPOB = v.cenik AND o.ID_PRODU_CNPOB = IdProduktu
    JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB AND c.DT_START_CNPOC <= coalesce(DtUskutecneni, localtimestamp)
    ORDER BY v.poradi, c.DT_START_CNPOC DESC
    LIMIT 1;
    RETURN coalesce(cena, 0);
END $$;

-- The price of Cen_Dej_Prod_Cenu_K_Datu as price-list and agreed price,
-- Mena answered as the own currency. Quantity and choice mode select among
-- equal lists only by priority.
CREATE OR REPLACE PROCEDURE Cen_Dej_Prod_Cenu_Ext(IdProduktu bigint, DtUskutecneni timestamp, INOUT Mena text,
    ZpVolby integer, Mnozstvi numeric, IdZakaznika bigint, IdPrefCeniku bigint,
    INOUT CenikCena numeric, INOUT Cena numeric)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    CenikCena := Cen_Dej_Prod_Cenu_K_Datu(IdProduktu, DtUskutecneni, IdZakaznika, IdPrefCeniku);
    Cena := CenikCena;
    Mena := Vlastni_Mena();
END $$;
