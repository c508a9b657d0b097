-- Přehledy nástěnky: SQL dokument se zobrazí jako přehled, jen když jeho
-- autor smí přehledy zveřejňovat.

-- Whether an SQL document's statement may be shown as an overview of the
-- dashboard: its author (else its owner) is a top administrator or a
-- developer. The reader runs it on his own login in a read-only
-- transaction, so it shows him only what he may read anyway.
CREATE OR REPLACE FUNCTION Smi_Publikovat_Sql_Prehled(IdDokumentu bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT Je_Top_Admin(coalesce(o.ID_AUTOR_OBJCT, o.ID_OWNUSR_OBJCT))
                            OR Je_Vyvojar(coalesce(o.ID_AUTOR_OBJCT, o.ID_OWNUSR_OBJCT))
                     FROM TOBJCT o WHERE o.ID_OBJCT = IdDokumentu
                       AND coalesce(o.ID_AUTOR_OBJCT, o.ID_OWNUSR_OBJCT) IS NOT NULL), false)
$$;
