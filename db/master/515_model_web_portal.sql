-- The model of the web portal's tables of db/lumravia/515.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TWBSYS', 'Webové systémy'), ('TWPROF', 'Profily webových systémů')
) AS x(t, n);
