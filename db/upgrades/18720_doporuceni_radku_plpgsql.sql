-- Doporučení řádku objednávky (Dej_Dopor_Dokov) v PL/pgSQL: plán zůstává
-- po dobu spojení, editor řádku se na ně ptá při každém otevření.

-- The recommendation for an item of a stock product: "SKL" when the stock
-- covers its quantity, "OBJ" when it has to be ordered; null for other
-- items. PL/pgSQL keeps its plans for the session: the order row editor
-- asks it at every opening, and an SQL function with a query is planned at
-- each call.
CREATE OR REPLACE FUNCTION Dej_Dopor_Dokov(IdDokov bigint, IdHlava bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    produkt bigint;
    mnozstvi numeric;
BEGIN
    SELECT d.ID_PRODU_DOKOV, d.MNOZ_DL_DOKOV INTO produkt, mnozstvi
    FROM TDOKOV d JOIN TOBJCT p ON p.ID_OBJCT = d.ID_PRODU_DOKOV
    WHERE d.ID_DOKOV = IdDokov AND p.TRIDA_OBJCT LIKE 'OBPDSK%'
      AND Dej_Hlavicku_Dokov(d.ID_DOKLA_DOKOV, d.ID_DOLIS_DOKOV, d.ID_OBJED_DOKOV, d.ID_ZAKAZ_DOKOV) = IdHlava;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    RETURN CASE WHEN coalesce((SELECT sum(k.ZUST_MNOZ_VASKL) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
                               WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = produkt), 0)
                     >= coalesce(mnozstvi, 0)
                THEN 'SKL' ELSE 'OBJ' END;
END $$;
