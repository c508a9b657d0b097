-- The demonstration firm's payroll: the agenda started in January 2026,
-- four months closed, May in corrections and June, the open period, in
-- entry.
INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES
    (202601, 'U'), (202602, 'U'), (202603, 'U'), (202604, 'U'), (202605, 'O'), (202606, 'Z');
INSERT INTO TMZPAR (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR, HODNOTA_MZPAR) VALUES
    ('DOVOL_NAROK_HOD', 202601, 160), ('PODPORA_PODNIKATELU', 202601, 0), ('TVORIT_UC_DOKLADY', 202601, 1);
CALL GLINF_SetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 202606);

-- The salesman Radomír Šebesta is the firm's employee: one employment
-- relation, his record of June with the relation's month, and June's
-- settlement document of the employees (where commissions settled into
-- payroll are accounted).
DO $$
DECLARE
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    pomer bigint;
    mesic bigint;
    doklad bigint;
BEGIN
    INSERT INTO TZAMES (ID_ZAMES, OSOBNI_CISLO_ZAMES) VALUES (obchodnik, '0003');
    INSERT INTO TPRPOM (ID_ZAMES_PRPOM, KOD_PRPOM, DT_START_PRPOM) VALUES (obchodnik, '1', date '2024-03-01')
        RETURNING ID_PRPOM INTO pomer;
    INSERT INTO TOSMES (ID_ZAMES_OSMES, NRM_MZOBD_OSMES) VALUES (obchodnik, 202606) RETURNING ID_OSMES INTO mesic;
    INSERT INTO TPPMES (ID_OSMES_PPMES, ID_PRPOM_PPMES) VALUES (mesic, pomer);
    doklad := CREATE_OBJCT('OBDOIN', 'Zúčtování mezd zaměstnanců 06 / 2026', ucetni, vsichni);
    UPDATE TDOKLA SET MENA_DOKLA = 'CZK' WHERE ID_DOKLA = doklad;
    UPDATE TDOKLI SET SPECIALIZACE_DOKLI = 'M', NRM_MZOBD_DOKLI = 202606 WHERE ID_DOKLI = doklad;
    INSERT INTO TMZDOK (NRM_MZOBD_MZDOK, DRUH_MZDOK, ID_DOKLA_MZDOK) VALUES (202606, 'FUZ', doklad);
END $$;
