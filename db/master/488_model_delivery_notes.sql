-- The system model of what the delivery-note viewers add to issued notes.
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDLVYD', 'TS_DODANI_DLVYD', 'Okamžik dodání'),
    ('TDLVYD', 'EXPED_READY_DLVYD', 'Připraveno k expedici'),
    ('TDLVYD', 'EXPED_POVOLENA_DLVYD', 'Expedice povolena'),
    ('TDLVYD', 'ID_PLATCE_DOPRAVY_DLVYD', 'Plátce dopravy'),
    ('TDLVYD', 'DOPRAVNI_POKYNY_DLVYD', 'Dopravní instrukce'),
    ('TDLVYD', 'PVR_PRN_DLVYD', 'Volných řádků')) AS x(tabulka, sloupec, nazev);
