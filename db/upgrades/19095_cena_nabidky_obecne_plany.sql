-- Prodejní cena produktu v nabídce (Cen_Dej_Prod_Cenu_Ext) jedním dotazem
-- s ceníky a cenami vepsanými a s obecnými plány: panel nabídky ji volá
-- u každého zobrazeného produktu přes čtenáře seznamů, který plánuje své
-- příkazy pro jejich hodnoty, a funkce SQL, které volala, se plánovaly při
-- každém volání. Tytéž ceny: preferovaný ceník, výhradní ceník zákazníka,
-- základní prodejní ceník, jinak 0.

CREATE OR REPLACE PROCEDURE Cen_Dej_Prod_Cenu_Ext(IdProduktu bigint, DtUskutecneni timestamp, INOUT Mena text,
    ZpVolby integer, Mnozstvi numeric, IdZakaznika bigint, IdPrefCeniku bigint,
    INOUT CenikCena numeric, INOUT Cena numeric)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    SELECT c.CENA_OPER_BEZ_CNPOC INTO CenikCena
    FROM (VALUES (1, IdPrefCeniku),
                 (2, (SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdZakaznika)),
                 (3, Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))) AS v(poradi, cenik)
    JOIN TCNPOB o ON o.ID_CNPRO_CNPOB = v.cenik AND o.ID_PRODU_CNPOB = IdProduktu
    JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB AND c.DT_START_CNPOC <= coalesce(DtUskutecneni, localtimestamp)
    ORDER BY v.poradi, c.DT_START_CNPOC DESC
    LIMIT 1;
    CenikCena := coalesce(CenikCena, 0);
    Cena := CenikCena;
    Mena := Vlastni_Mena();
END $$;
