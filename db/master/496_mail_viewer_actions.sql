-- The system model of the read receipts of db/lumravia/496.
SELECT Model_Entita('TEMPOT', 'Vyřízená potvrzení o přečtení');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TEMPOT', 'ID_EMAIL_EMPOT', 'Zásilka'), ('TEMPOT', 'ID_UZIVA_EMPOT', 'Uživatel'),
    ('TEMPOT', 'TS_EMPOT', 'Vyřízeno')
) AS x(t, c, l);

-- Raising a draft's size limit for sending is granted per activity.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBKOEM', 'SET_LIMIT_SEND_KB', 'Zvětšení limitu velikosti zásilky', false, 1)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
