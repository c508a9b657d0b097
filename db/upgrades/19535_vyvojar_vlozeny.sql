-- Vývojářský režim uživatele (Je_Vyvojar), na který se ptá každé otevření
-- prohlížeče, jako prosté SQL vložené do dotazu volajícího: práva vlastníka
-- má rutina schopnosti uživatele, obal s vlastními právy a cestou hledání
-- jen přepínal nastavení při každém volání. Tytéž odpovědi.

CREATE OR REPLACE FUNCTION Je_Vyvojar(IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE
RETURN Ma_Uziv_Schopnost(false, IdUziv);
