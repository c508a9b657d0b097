-- Strom kusovníku píše hodnoty sloupců rovnou jako JSON (json_agg), bez
-- mezipole: tytéž hodnoty, dříve.

-- The rows of a product's bill tree as one JSON text, a column an array
-- (the products' ids, the components' ids, names, types, true, orders; the
-- tree orders the rows), null without rows: the product's bill and the bill
-- of every component reached from it, each row once however often its bill
-- is reached, so a bill that holds itself further down ends. One recursion
-- over the bills, its plan made once for the session (not again at each of
-- the first calls); a column's values are written as JSON as they come
-- (json_agg), not gathered into an array first.
CREATE OR REPLACE FUNCTION Dej_Strom_Kusovniku(IdProdu bigint) RETURNS text
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (
        WITH RECURSIVE radky(otec, polozka, poradi) AS (
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS FROM TPRKUS k WHERE k.ID_PRODU_PRKUS = IdProdu
            UNION
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS
            FROM TPRKUS k JOIN radky r ON k.ID_PRODU_PRKUS = r.polozka)
        SELECT CAST(json_build_array(json_agg(r.otec), json_agg(r.polozka), json_agg(o.NAZEV_OBJCT),
                                     json_agg(o.TYP_OBJCT), json_agg(true), json_agg(r.poradi)) AS text)
        FROM radky r JOIN TOBJCT o ON o.ID_OBJCT = r.polozka
        HAVING count(*) > 0);
END $$;
