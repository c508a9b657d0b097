-- Strom kusovníku se čte jedním dotazem (Dej_Vyrobky_Kusovniku): celá
-- struktura výrobku najednou, rozbalení uzlu už se serveru neptá.

-- The products whose bills make a product's bill tree: the product and
-- every component reached from it, each once however often it is reached,
-- so a bill that holds itself further down ends.
CREATE OR REPLACE FUNCTION Dej_Vyrobky_Kusovniku(IdProdu bigint) RETURNS SETOF bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN QUERY
    WITH RECURSIVE vyrobky(id_vyrobku) AS (
        SELECT IdProdu
        UNION
        SELECT k.ID_POLOZ_PRODU_PRKUS FROM TPRKUS k JOIN vyrobky v ON k.ID_PRODU_PRKUS = v.id_vyrobku)
    SELECT id_vyrobku FROM vyrobky;
END $$;
