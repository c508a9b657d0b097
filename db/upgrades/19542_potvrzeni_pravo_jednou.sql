-- Zda je na řadě potvrzení přečtení (Vybudit_Potvrzeni, se štítky při
-- každém načtení prohlížeče zásilky): čte s právy vlastníka a na právo
-- čtení se ptá jen u zásilky, která o potvrzení žádá; pravidla řádků
-- tabulek zásilky se ptala na práva uživatele v každém jejím dotazu. Tytéž
-- odpovědi.

-- A read receipt is due: the mail, which the user may read, asks for one,
-- is not a draft, was not written by this user, and the user has not dealt
-- with it yet. Read as the owner, the read right asked only of a mail that
-- asks: the row policies of the mail's tables asked the user's rights in
-- each of its statements at every load of the mail viewer.
CREATE OR REPLACE FUNCTION Vybudit_Potvrzeni(IdEmail bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN coalesce((SELECT m.INFO_OPEN_EMAIL > 0 AND NOT m.DRAFT_EMAIL
                         AND (m.SOURCE_EMAIL IN ('I', 'F') OR o.ID_AUTOR_OBJCT IS DISTINCT FROM Dej_Id_Uziv())
                     FROM TEMAIL m JOIN TOBJCT o ON o.ID_OBJCT = m.ID_EMAIL
                     WHERE m.ID_EMAIL = IdEmail), false)
       AND NOT EXISTS (SELECT 1 FROM TEMPOT WHERE ID_EMAIL_EMPOT = IdEmail AND ID_UZIVA_EMPOT = Dej_Id_Uziv())
       AND coalesce(Pravo_Objct_Uziv(IdEmail, 'R'), false);
END $$;
