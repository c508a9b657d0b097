-- Výskyt produktu a předmětu v dokladech a účetnictví: podíl jako peněžní
-- částka, ekonomické údaje produktů a předmětů.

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

-- Which information panels a viewer shows for an object of a class: the
-- economic ones also for products and items (where they occur in the
-- accounts).
CREATE OR REPLACE PROCEDURE Dej_Info_Ukazat(IdObjct bigint, IdUziva bigint, INOUT InfoEkonom boolean DEFAULT NULL,
    INOUT InfoProdej boolean DEFAULT NULL, INOUT InfoNakup boolean DEFAULT NULL,
    INOUT InfoZisky boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    trida text := coalesce((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), '');
BEGIN
    InfoEkonom := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBDO') OR starts_with(trida, 'OBPD')
        OR starts_with(trida, 'OBPR');
    InfoProdej := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBPD');
    InfoNakup := InfoProdej;
    InfoZisky := starts_with(trida, 'OBPD');
END $$;
