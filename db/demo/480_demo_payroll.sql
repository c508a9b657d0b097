-- The demonstration firm's payroll: the agenda started in January 2026,
-- four months closed, May in corrections and June, the open period, in
-- entry.
INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES
    (202601, 'U'), (202602, 'U'), (202603, 'U'), (202604, 'U'), (202605, 'O'), (202606, 'Z');
INSERT INTO TMZPAR (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR, HODNOTA_MZPAR) VALUES
    ('DOVOL_NAROK_HOD', 202601, 160), ('PODPORA_PODNIKATELU', 202601, 0), ('TVORIT_UC_DOKLADY', 202601, 1);
CALL GLINF_SetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 202606);
