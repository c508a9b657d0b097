-- What the cash desk asks of the server: its balance in the home currency.
-- It runs with the caller's rights, so it counts the documents the user may
-- read.

-- The money in a cash desk in the home currency: the issued cash documents
-- filed under the desk, receipts ("P") added and issues subtracted, each by
-- its total in the home currency. Templates and documents still being
-- written hold no money yet.
CREATE FUNCTION Dej_Stav_Zasob_D_NM(IdPokl bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(CASE WHEN p.PV_PODOK = 'P' THEN 1 ELSE -1 END * coalesce(d.CAST_C_NM_DOKLA, 0)), 0)
        FROM TOBJCT o
        JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
        JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
        WHERE o.OTEC_OBJCT = IdPokl AND NOT o.SABLONA_OBJCT AND d.PAN_VYSTAVEN_DOKLA
$$;
