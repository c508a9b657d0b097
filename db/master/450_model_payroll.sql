-- The system model of the payroll tables of db/lumravia/450 and the
-- global payroll setting the payroll module offers before the agenda is
-- initialised.

SELECT Model_Entita('TMZPAR', 'Mzdové parametry');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TMZPAR', 'NAZEV_MZPAR', 'Parametr'),
    ('TMZPAR', 'NRM_MZOBD_OD_MZPAR', 'Platí od období'),
    ('TMZPAR', 'HODNOTA_MZPAR', 'Hodnota')) AS x(tabulka, sloupec, nazev);

-- The number series of payroll (internal) documents, four letters like
-- every series code of the accounting periods.
CALL GLINF_SetString('MZDY', 'CIS_RADA_DOKL', 'MZDY');
