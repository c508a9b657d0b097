-- Výskyt produktu a předmětu v dokladech: podíl jako peněžní částka.

-- A share as an amount of money (the unit price of a row's base over its
-- quantity): rounded to hundredths, 0 when there is nothing to divide by.
CREATE OR REPLACE FUNCTION Dej_Podil_As_Money(Citatel numeric, Jmenovatel numeric) RETURNS numeric(18, 2)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(Jmenovatel, 0) = 0 THEN 0 ELSE round(coalesce(Citatel, 0) / Jmenovatel, 2) END
$$;

-- A number with null read as 0.
CREATE OR REPLACE FUNCTION Dej_Numeric_bez_null(Hodnota numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(Hodnota, 0)
$$;
