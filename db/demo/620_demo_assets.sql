-- A fixed asset of the demonstration firm: the copier bought in January,
-- in use since then, depreciated in the accounts over 24 months; its card
-- holds the acquisition and the plan of the year. Beside it an item kept
-- outside the assets: the salesman's notebook.
DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    stroj bigint;
    notebook bigint;
BEGIN
    stroj := CREATE_OBJCT('OBPRMJ', 'Kopírovací stroj', spravce, vsichni);
    UPDATE TOBJCT SET CISLO_OBJCT = 'DM-2027/0001', NAZEV_EXT_OBJCT = 'barevný, formát A3',
        DAT_VZNIK_OBJCT = DATE '2026-11-20', TEXT_OBJCT = 'Stojí v kanceláři u recepce.'
    WHERE ID_OBJCT = stroj;
    UPDATE TPREDM SET CENA_NM_PREDM = 48000, SERIAL_NO_PREDM = 'KS-7730-2291', DAT_ZAR_DOD_PREDM = DATE '2029-01-10',
        ID_VLASTNIK_PREDM = (SELECT ID_ORGAN FROM TORGAN ORDER BY ID_ORGAN LIMIT 1)
    WHERE ID_PREDM = stroj;
    UPDATE TMAJET SET FORMA_EVID_MAJET = 'D', START_PORIZENI_MAJET = true, START_UZIVANI_MAJET = true,
        DAT_PORIZENI_MAJET = DATE '2027-01-10', DAT_UZIVANI_MAJET = DATE '2027-01-15', HMOTNY_MAJET = true,
        OZNACEN_MAJET = true, UCET_PORIZ_MAJET = '042100', UCET_EVID_MAJET = '022100', UCET_OPRAV_MAJET = '082100',
        UCET_ODPIS_MAJET = '551100', MET_ODP_UCET_MAJET = 'C', KOEF_ODP_UCET_MAJET = 24, MET_ODP_DANE_MAJET = 'R',
        ODPIS_SKUP_MAJET = '02', CENA_ZUST_UCET_MAJET = 48000
    WHERE ID_MAJET = stroj;
    INSERT INTO TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA, IDI_DUCOB_KARMA, DAT_USKUT_KARMA, PORADI_KARMA, CASTKA_NM_KARMA,
                        CENA_PORIZ_NM_KARMA, ZUST_UCET_NM_KARMA, ZUST_DAN_NM_KARMA, UCET_EVID_KARMA, UCET_OPRAV_KARMA,
                        STAV_MAJETKU_KARMA, MET_ODP_UCET_KARMA, KOEF_ODP_UCET_KARMA, POPIS_KARMA)
    VALUES (stroj, 'PO', 202701, DATE '2027-01-10', 1, 48000, 48000, 48000, 48000, '022100', '082100', 'P', 'C', 24,
            'Pořízení dodávkou od prodejce kancelářské techniky');
    INSERT INTO TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA, IDI_DUCOB_KARMA, DAT_USKUT_KARMA, PORADI_KARMA, CASTKA_NM_KARMA,
                        CENA_PORIZ_NM_KARMA, ZUST_UCET_NM_KARMA, ZUST_DAN_NM_KARMA, UCET_EVID_KARMA, UCET_OPRAV_KARMA,
                        STAV_MAJETKU_KARMA, MET_ODP_UCET_KARMA, KOEF_ODP_UCET_KARMA)
    SELECT stroj, 'OU', 202700 + m, (DATE '2027-01-01' + make_interval(months => m) - 1)::date, 1, 2000, 48000,
           48000 - 2000 * (m - 1), 48000, '022100', '082100', 'U', 'C', 24
    FROM generate_series(2, 12) AS m;

    -- Items are made by the client (a delivery's serial numbers), never
    -- by the object routine: the class is not one to create.
    notebook := DEJ_CIS_ID();
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, NAZEV_EXT_OBJCT, DAT_VZNIK_OBJCT, TEXT_OBJCT,
                        ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT)
    VALUES (notebook, 'OBPR', 'Notebook obchodníka', '14", 16 GB RAM', DATE '2026-09-01',
            'Pro cesty k zákazníkům; nabíječka v tašce.', spravce, vsichni, 'RWD');
    INSERT INTO TPREDM (ID_PREDM, CENA_NM_PREDM, SERIAL_NO_PREDM, DAT_ZAR_DOD_PREDM, ID_VLASTNIK_PREDM)
    VALUES (notebook, 18900, 'NB-4410-0815', DATE '2028-09-01', (SELECT ID_ORGAN_VLORG FROM TVLORG LIMIT 1));
END $$;
