-- Prohlížeč zásilky: propojení zásilky s kontaktem (Dej_IdVazby_Set_Platnost)
-- si plán volí samo: obvykle obecný plán bez plánování při každém volání,
-- ve větvi s avízy několika uživatelů dál plán pro danou zásilku. Tytéž odpovědi.

-- The relation of a mail with a contact whose validity the mail viewer
-- edits: the viewer's own link when it joins the mail with a contact, else
-- the mail's oldest relation with a contact; 0 when there is none. Its
-- statements choose their plans themselves (plan_cache_mode auto, whatever
-- the caller's setting): a branch where nearly every relation names one of
-- a few users on its side B (the notices) keeps planning the oldest for the
-- mail itself, each side along its own index, as a plan made for any mail
-- would read all of them; elsewhere the generic plan is kept and the call
-- no longer plans at every call.
CREATE OR REPLACE FUNCTION Dej_IdVazby_Set_Platnost(IdEmail bigint, IdVazby bigint) RETURNS bigint
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = auto AS $$
DECLARE
    id bigint;
BEGIN
    SELECT ID_VAZBY INTO id FROM TVAZBY
    WHERE ID_VAZBY = IdVazby
      AND ((ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%')
           OR (ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%'));
    IF id IS NULL THEN
        SELECT min(ID_VAZBY) INTO id FROM (
            SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%'
            UNION ALL SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%') v;
    END IF;
    RETURN coalesce(id, 0);
END
$$;
