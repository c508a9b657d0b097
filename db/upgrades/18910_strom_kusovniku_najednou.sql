-- Strom kusovníku dá jedna funkce (Dej_Strom_Kusovniku) celý jako text
-- JSON z jediné rekurze kusovníky, bez druhého průchodu přes seznam
-- výrobků; její plán zůstává pro relaci.

-- The rows of a product's bill tree as one JSON text, each row under its
-- product as the tree reads a level (the product's id, the component's id,
-- name, type, true, order; the tree orders them): the product's bill and
-- the bill of every component reached from it, each row once however often
-- its bill is reached, so a bill that holds itself further down ends. One
-- recursion over the bills, its plan kept for the session.
CREATE OR REPLACE FUNCTION Dej_Strom_Kusovniku(IdProdu bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (
        WITH RECURSIVE radky(otec, polozka, poradi) AS (
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS FROM TPRKUS k WHERE k.ID_PRODU_PRKUS = IdProdu
            UNION
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS
            FROM TPRKUS k JOIN radky r ON k.ID_PRODU_PRKUS = r.polozka)
        SELECT CAST(json_agg(json_build_array(r.otec, r.polozka, o.NAZEV_OBJCT, o.TYP_OBJCT, true, r.poradi)) AS text)
        FROM radky r JOIN TOBJCT o ON o.ID_OBJCT = r.polozka);
END $$;

DROP FUNCTION IF EXISTS Dej_Vyrobky_Kusovniku(bigint);
