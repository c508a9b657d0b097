-- Strom kusovníku dává sloupce jako prostý text (oddělovače chr(30) a
-- chr(31)) místo JSON: jména se neescapují, tytéž hodnoty dříve.

-- The rows of a product's bill tree as one text of columns (the products'
-- ids, the components' ids, names, types, "t", orders, an empty order for
-- none; the tree orders the rows), the columns separated by chr(30), a
-- column's values by chr(31), null without rows: the product's bill and
-- the bill of every component reached from it, each row once however often
-- its bill is reached, so a bill that holds itself further down ends. One
-- recursion over the bills, its plan made once for the session (not again
-- at each of the first calls); the values are joined as their texts, the
-- names unescaped (escaping each as JSON cost a tenth of the time more).
CREATE OR REPLACE FUNCTION Dej_Strom_Kusovniku(IdProdu bigint) RETURNS text
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (
        WITH RECURSIVE radky(otec, polozka, poradi) AS (
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS FROM TPRKUS k WHERE k.ID_PRODU_PRKUS = IdProdu
            UNION
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS
            FROM TPRKUS k JOIN radky r ON k.ID_PRODU_PRKUS = r.polozka)
        SELECT concat_ws(chr(30), string_agg(r.otec::text, chr(31)), string_agg(r.polozka::text, chr(31)),
                         string_agg(o.NAZEV_OBJCT, chr(31)), string_agg(o.TYP_OBJCT::text, chr(31)),
                         string_agg('t', chr(31)), string_agg(coalesce(r.poradi::text, ''), chr(31)))
        FROM radky r JOIN TOBJCT o ON o.ID_OBJCT = r.polozka
        HAVING count(*) > 0);
END $$;
