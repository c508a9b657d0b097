-- The system model of what the delivery-note viewers add to issued notes.
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDLVYD', 'TS_DODANI_DLVYD', 'Okamžik dodání'),
    ('TDLVYD', 'EXPED_READY_DLVYD', 'Připraveno k expedici'),
    ('TDLVYD', 'EXPED_POVOLENA_DLVYD', 'Expedice povolena'),
    ('TDLVYD', 'ID_PLATCE_DOPRAVY_DLVYD', 'Plátce dopravy'),
    ('TDLVYD', 'DOPRAVNI_POKYNY_DLVYD', 'Dopravní instrukce'),
    ('TDLVYD', 'PVR_PRN_DLVYD', 'Volných řádků')) AS x(tabulka, sloupec, nazev);

-- The process properties of the delivery notes' box, after the printed and
-- posted marks of every document: the dispatch marks of an issued note
-- first, then the settlement, payment and commission marks of any note
-- (the commission's settlement is marked by settling it only).
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBDODLVY', 'EXPED_READY_DLVYD', 'Připraveno k expedici', true, -2),
    ('OBDODLVY', 'EXPED_POVOLENA_DLVYD', 'Expedice povolena', true, -1),
    ('OBDODL', 'VYPORADAN_DOLIS', 'Vypořádán', true, 5),
    ('OBDODL', 'UHRAZEN_DOLIS', 'Uhrazen', true, 6),
    ('OBDODL', 'PROVIZE_STANOVENA_DOLIS', 'Provize stanovena', true, 7)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
