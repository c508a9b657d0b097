-- The model of the web portal's tables of db/lumravia/515.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TWBSYS', 'Webové systémy'), ('TWPROF', 'Profily webových systémů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TWBSYS', 'KOD_WBSYS', 'Kód webového systému'), ('TWBSYS', 'NAZEV_WBSYS', 'Název webového systému'),
    ('TWPROF', 'KOD_WBSYS_WPROF', 'Webový systém'), ('TWPROF', 'KOD_WPROF', 'Kód profilu'),
    ('TWPROF', 'NAZEV_WPROF', 'Název profilu')
) AS x(t, c, l);

-- The web system and profile the user chose last in the portal's configuration.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE) VALUES
    ('IFC', 'LUMRARS', 'WBSYS', 'Naposledy použitý webový systém', 2, ''),
    ('IFC', 'LUMRARS', 'WPROF', 'Naposledy použitý profil webového systému', 2, '');
