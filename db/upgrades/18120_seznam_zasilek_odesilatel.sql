-- Seznam zásilek: odesílatel ("Od") jako sloupec seznamů e-mailů.

-- A class whose lists the firm set itself keeps its columns.
UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = 'ADR_ODES_EMAIL'
WHERE KOD_TRIDY_SMTRI = 'OBKOEM' AND coalesce(trim(SEZNAM_FIELDU_SMTRI), '') IN ('', '*');
