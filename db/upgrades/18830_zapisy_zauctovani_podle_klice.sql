-- Zápisy zaúčtování dokladu čtou hlavičku dokladu jednou podle klíče:
-- uložený plán jinak četl hlavičky všech dokladů a zaúčtování se
-- zpomalovalo s každým dalším dokladem.

-- The journal entries a posting of the document writes: one per
-- pre-contation whose rows add up to a non-zero home-currency amount (the
-- bases for a base pre-contation, the VAT for a VAT one; a document posted
-- row by row, FORM_GRP_UCT_DOKLA "Z", one per row and pre-contation), with
-- the pre-contation's accounts, else those of its document's header. No
-- fixed path, so the planner puts the query in its callers' statements
-- (their plans are kept) instead of planning it apart at each call; its
-- callers fix the path. Each row's pre-contation is looked up by its key
-- (OFFSET 0 keeps the lookup apart), the header once by the document's
-- key, a pre-contation of another document's header by that one's. Joined
-- freely, a kept plan (estimating the rows by the average document) read
-- every pre-contation or header of the firm, slower with each document.
CREATE OR REPLACE FUNCTION Zapisy_Zauctovani(IdDokla bigint)
RETURNS TABLE (IdDokpu bigint, Text text, Castka numeric, UcetMd text, StredMd text, UcetDal text, StredDal text)
LANGUAGE sql STABLE AS $$
    WITH castky AS (
        SELECT ID_DOKPU_Z_DOKOB AS pu, CASTKA_Z_NM_DOKOB AS c, ID_DOKOB AS r FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_Z_DOKOB IS NOT NULL
        UNION ALL
        SELECT ID_DOKPU_D_DOKOB, CASTKA_D_NM_DOKOB, ID_DOKOB FROM TDOKOB
            WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_D_DOKOB IS NOT NULL),
    doklad AS MATERIALIZED (
        SELECT d.ID_DOKLA, d.UCET_MD_DOKLA, d.UCET_DAL_DOKLA, d.FORM_GRP_UCT_DOKLA, o.NAZEV_OBJCT
            FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE d.ID_DOKLA = IdDokla)
    SELECT p.ID_DOKPU, coalesce(nullif(btrim(p.NAZEV_DOKPU), ''), h.NAZEV_OBJCT), round(sum(c.c), 2),
           coalesce(nullif(btrim(p.UCET_MD_DOKPU), ''), nullif(btrim(h.UCET_MD_DOKLA), '')),
           nullif(btrim(p.STRED_MD_DOKPU), ''),
           coalesce(nullif(btrim(p.UCET_DAL_DOKPU), ''), nullif(btrim(h.UCET_DAL_DOKLA), '')),
           nullif(btrim(p.STRED_DAL_DOKPU), '')
        FROM castky c
        CROSS JOIN LATERAL (SELECT * FROM TDOKPU WHERE ID_DOKPU = c.pu OFFSET 0) p
        CROSS JOIN LATERAL (
            SELECT * FROM doklad WHERE doklad.ID_DOKLA = p.ID_DOKLA_DOKPU
            UNION ALL
            SELECT d.ID_DOKLA, d.UCET_MD_DOKLA, d.UCET_DAL_DOKLA, d.FORM_GRP_UCT_DOKLA, o.NAZEV_OBJCT
                FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
                WHERE p.ID_DOKLA_DOKPU <> IdDokla AND d.ID_DOKLA = p.ID_DOKLA_DOKPU) h
        GROUP BY p.ID_DOKPU, p.NAZEV_DOKPU, h.NAZEV_OBJCT, p.UCET_MD_DOKPU, p.STRED_MD_DOKPU, p.UCET_DAL_DOKPU,
                 p.STRED_DAL_DOKPU, h.UCET_MD_DOKLA, h.UCET_DAL_DOKLA,
                 CASE WHEN h.FORM_GRP_UCT_DOKLA = 'Z' THEN c.r END
        HAVING round(sum(c.c), 2) <> 0
        ORDER BY p.ID_DOKPU, min(c.r)
$$;
