-- Výnosové účty osnovy (třída 6 výsledovky) pro účetní rekapitulaci
-- řádků obchodních dokladů.
ALTER TABLE TUROZS ADD COLUMN IF NOT EXISTS
    VYNOSY_UROZS boolean GENERATED ALWAYS AS (TYP_RV_UROZS = 'V' AND left(UCET_UROZS, 1) = '6') STORED;
SELECT Model_Pole('TUROZS', 'VYNOSY_UROZS', 'Výnosový účet');

-- Řádky složky řádků podle stavu (dokladová rekapitulace složky).
CREATE INDEX IF NOT EXISTS IDX_ID_SLOZK_STAV_DOKOV ON TDOKOV (ID_SLOZK_DOKOV, STAV_OBJED_DOKOV);
