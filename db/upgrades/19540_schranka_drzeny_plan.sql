-- Právo vybrat zásilku ze schránky (Smi_Odebrat_Ze_Schranky), na které se
-- prohlížeč zásilky ptá u každé schránky zásilky při každém načtení: v
-- PL/pgSQL s plánem drženým pro sezení (tělo SQL s právy vlastníka se
-- plánovalo při každém volání, pětina milisekundy) a na vrcholového
-- administrátora se ptá, jen když pravidlo držitele odmítne. Tytéž
-- odpovědi.

-- Whether the logged-in user may take mail out of the holder's mailbox: the
-- top administrator always; a list's member with the right "D"; a user
-- only out of his own; a contact's whoever may write it. The mail viewer
-- asks it of every mailbox of a mail at each load: in PL/pgSQL with the
-- plan kept for the session (a definer's SQL body was planned at every
-- call, a fifth of a millisecond), and whether the user is a top
-- administrator asked only when the holder's own rule refuses.
CREATE OR REPLACE FUNCTION Smi_Odebrat_Ze_Schranky(IdDrzitele bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce((
        SELECT CASE
            WHEN starts_with(o.TRIDA_OBJCT, 'OBSUDL') THEN EXISTS (
                SELECT 1 FROM TVAZBY v JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
                WHERE v.ID_ROLES_VAZBY = 181 AND v.ID_A_VAZBY = IdDrzitele AND v.ID_B_VAZBY = Dej_Id_Uziv()
                  AND d.TYP_PRAVA_VADLU = 'D')
            WHEN starts_with(o.TRIDA_OBJCT, 'OBSUOSUZ') THEN IdDrzitele = Dej_Id_Uziv()
            ELSE Pravo_Objct_Uziv(IdDrzitele, 'W')
        END
        FROM TOBJCT o WHERE o.ID_OBJCT = IdDrzitele) OR Je_Top_Admin(), false);
END $$;
