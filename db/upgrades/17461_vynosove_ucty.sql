-- Výnosové účty osnovy (třída 6 výsledovky) pro účetní rekapitulaci
-- řádků obchodních dokladů.
ALTER TABLE TUROZS ADD COLUMN IF NOT EXISTS
    VYNOSY_UROZS boolean GENERATED ALWAYS AS (TYP_RV_UROZS = 'V' AND left(UCET_UROZS, 1) = '6') STORED;
