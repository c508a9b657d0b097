-- Vývojářský režim (Je_Vyvojar) je výraz PL/pgSQL jako Je_Top_Admin:
-- tělo SQL s vlastním nastavením se nevkládá do volajícího a připravovalo
-- se při každém dotazu, který se na něj ptal. Tytéž odpovědi.

-- Developer mode is a fact of the user, not of the server's name. An
-- expression as Je_Top_Admin: a definer's SQL body is not inlined, and was
-- parsed and planned at every statement that asked it (every opening of a
-- viewer asks it).
CREATE OR REPLACE FUNCTION Je_Vyvojar(IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Ma_Uziv_Schopnost(false, IdUziv);
END $$;
