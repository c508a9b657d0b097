-- Strom kusovníku dá jedna funkce (Dej_Strom_Kusovniku) celý jako text
-- JSON z jediné rekurze kusovníky, bez druhého průchodu přes seznam
-- výrobků; její plán zůstává pro relaci.

-- The rows of a product's bill tree as one JSON text, a column an array
-- (the products' ids, the components' ids, names, types, true, orders; the
-- tree orders the rows), null without rows: the product's bill and the bill
-- of every component reached from it, each row once however often its bill
-- is reached, so a bill that holds itself further down ends. One recursion
-- over the bills, its plan made once for the session (not again at each of
-- the first calls); a column's values are written as JSON at once.
CREATE OR REPLACE FUNCTION Dej_Strom_Kusovniku(IdProdu bigint) RETURNS text
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (
        WITH RECURSIVE radky(otec, polozka, poradi) AS (
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS FROM TPRKUS k WHERE k.ID_PRODU_PRKUS = IdProdu
            UNION
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS
            FROM TPRKUS k JOIN radky r ON k.ID_PRODU_PRKUS = r.polozka)
        SELECT CAST(json_build_array(array_agg(r.otec), array_agg(r.polozka), array_agg(o.NAZEV_OBJCT),
                                     array_agg(o.TYP_OBJCT), array_agg(true), array_agg(r.poradi)) AS text)
        FROM radky r JOIN TOBJCT o ON o.ID_OBJCT = r.polozka
        HAVING count(*) > 0);
END $$;

DROP FUNCTION IF EXISTS Dej_Vyrobky_Kusovniku(bigint);
