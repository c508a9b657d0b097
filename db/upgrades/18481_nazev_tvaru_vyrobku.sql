-- Název tvaru výrobku podle začátku kódu produktu (součty plánované výroby
-- po skupinách produktů).

-- The name of the product form a beginning of product codes stands for
-- (the planned production's groups by the first five characters): the
-- name of the product whose code it is, else empty. A firm whose codes
-- say more may give its own.
CREATE OR REPLACE FUNCTION U_dej_nazev_tvaru_vyrobku(KodProdu text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT o.NAZEV_OBJCT FROM TPRODU p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU
                     WHERE p.KOD_PRODU = KodProdu AND NOT o.DELETED_OBJCT ORDER BY o.ID_OBJCT LIMIT 1), '')
$$;

