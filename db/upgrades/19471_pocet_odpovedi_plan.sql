-- Počet odpovědí na zásilku čtený s vlastním obecným plánem: tělo funkce
-- SQL se plánovalo v každé transakci, která ji volala (každé otevření
-- prohlížeče zásilky se štítky). Tytéž odpovědi.

-- The replies written here to the mail: the mails made from it (their
-- template object is the mail) that went or are going; those the caller
-- cannot read are not counted. In PL/pgSQL on a generic plan of its own
-- setting (the partial index IDX_SABLO_OBJCT serves any mail): an SQL
-- function's body was planned at every transaction that called it (each
-- opening of the mail viewer, with its labels).
CREATE OR REPLACE FUNCTION Dej_pocet_odpovedi_email(IdEmail bigint) RETURNS integer
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT count(*)::integer FROM TOBJCT o JOIN TEMAIL e ON e.ID_EMAIL = o.ID_OBJCT
            WHERE o.ID_SABLO_OBJCT = IdEmail AND o.ID_OBJCT <> IdEmail AND NOT o.SABLONA_OBJCT
              AND e.SOURCE_EMAIL = 'K' AND NOT e.DRAFT_EMAIL);
END $$;
