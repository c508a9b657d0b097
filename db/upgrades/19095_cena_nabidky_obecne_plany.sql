-- Prodejní cena produktu v nabídce (Cen_Dej_Prod_Cenu_Ext) s obecnými
-- plány: panel nabídky ji volá u každého zobrazeného produktu přes čtenáře
-- seznamů, který plánuje své příkazy pro jejich hodnoty, a dotaz na ceníky
-- se tak plánoval při každém volání. Tytéž odpovědi.

ALTER PROCEDURE Cen_Dej_Prod_Cenu_Ext(bigint, timestamp, text, integer, numeric, bigint, bigint, numeric, numeric)
    SET search_path FROM CURRENT;
ALTER PROCEDURE Cen_Dej_Prod_Cenu_Ext(bigint, timestamp, text, integer, numeric, bigint, bigint, numeric, numeric)
    SET plan_cache_mode = force_generic_plan;
