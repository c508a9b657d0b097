-- The model of the web portal's tables of db/lumravia/515.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TWBSYS', 'Webové systémy'), ('TWPROF', 'Profily webových systémů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TWBSYS', 'KOD_WBSYS', 'Kód webového systému'), ('TWBSYS', 'NAZEV_WBSYS', 'Název webového systému'),
    ('TWPROF', 'KOD_WBSYS_WPROF', 'Webový systém'), ('TWPROF', 'KOD_WPROF', 'Kód profilu'),
    ('TWPROF', 'NAZEV_WPROF', 'Název profilu')
) AS x(t, c, l);
