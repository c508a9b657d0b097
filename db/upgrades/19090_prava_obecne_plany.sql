-- Práva, na která se ptají zásady čtení u každého procházeného řádku,
-- s obecnými plány: čtenář seznamů plánuje své příkazy pro jejich
-- hodnoty a PL/pgSQL pak plánoval dotazy těchto procedur při každém
-- volání. Tytéž odpovědi.

ALTER FUNCTION Ma_Uziv_Schopnost(boolean, bigint) SET plan_cache_mode = force_generic_plan;
ALTER FUNCTION Dej_Subjekty_Uziv(bigint) SET plan_cache_mode = force_generic_plan;
ALTER FUNCTION Pravo_Tridy(text, char, bigint) SET plan_cache_mode = force_generic_plan;
ALTER FUNCTION Dej_Nepristupne_Tridy(char) SET plan_cache_mode = force_generic_plan;
ALTER FUNCTION Pravo_Objct_Uziv(bigint, text, text, bigint) SET plan_cache_mode = force_generic_plan;
