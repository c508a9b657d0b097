-- Seznamy produktů ukazují základní prodejní cenu a množství skladem
-- (součet skladových karet produktu), jen kde firma seznam nenastavila po
-- svém.
UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = 'CENA_PRODEJ_PRODU, MNOZ_SKLADEM_PRODU'
WHERE KOD_TRIDY_SMTRI = 'OBPD' AND coalesce(trim(SEZNAM_FIELDU_SMTRI), '') IN ('', '*');
