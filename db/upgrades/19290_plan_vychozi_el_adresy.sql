-- Výchozí elektronická adresa (Dej_Id_Dflt_El_Adr), na kterou se ptá každé
-- otevření prohlížeče kontaktu, si drží obecný plán svého příkazu: sezení
-- čtenáře klienta plánuje pro hodnoty a funkce by jinak plánovala při
-- každém volání. Tytéž odpovědi.

ALTER FUNCTION Dej_Id_Dflt_El_Adr(bigint, bigint, text)
    SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan;
