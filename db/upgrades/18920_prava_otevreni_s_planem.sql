-- Zda smí klient pracovat a zda smí uživatel činnost objektu: PL/pgSQL si
-- plán drží po celé spojení, funkce SQL s vlastním nastavením se plánuje
-- při každém volání. Ptá se na ně každé otevření prohlížeče. Tytéž
-- odpovědi, kratší čas.

CREATE OR REPLACE FUNCTION Klient_smi_pracovat(Interaktivni boolean, TxtDuv text DEFAULT NULL, Rezerva text DEFAULT NULL,
    Stanice text DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
BEGIN
    RETURN NOT GLINF_GetBoolean('LUMRAVIA', 'BLOKACE_KLIENTU', false) OR Je_Top_Admin();
END $$;

CREATE OR REPLACE FUNCTION Pravo_Uziv_Cinnost(IdObjct bigint, Trida text, KodCinn text, IdUziv bigint DEFAULT NULL)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN IdObjct IS NOT NULL AND (Pravo_Cinnost_Rozbor(IdObjct, KodCinn, IdUziv)).Povoleno;
END $$;
