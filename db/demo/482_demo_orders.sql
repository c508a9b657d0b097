-- The demonstration firm's trade documents: a contract with the bakery,
-- its customer order, a supplier order to the wholesaler bought for that
-- order, a production order and two jobs. The orders' rows take every state
-- (N, O, P open, V covered, X cancelled) and the purposes the rows frame
-- tells apart; one row of the customer order has rows under it.

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    zakaznik bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    dodavatel bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139');
    sklad bigint := (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKSK');
    papir bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4');
    toner bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01');
    kniha bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'KNI-UC');
    servis bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'SRV-HOD');
    smlouva bigint;
    objednavka bigint;
    nakup bigint;
    vyroba bigint;
    zakazka bigint;
    sestava bigint;
    radek bigint;
    vazba bigint;
BEGIN
    smlouva := CREATE_OBJCT('OBDMSMBE', 'Rámcová smlouva s pekárnou U Splavu', NULL, vsichni);
    UPDATE TOBJCT SET ID_ACTOR_OBJCT = zakaznik, CISLO_OBJCT = 'SML-2026-01' WHERE ID_OBJCT = smlouva;
    UPDATE TSMLOU SET DAT_START_SMLOU = date '2026-01-01', DAT_END_SMLOU = date '2026-12-31', MENA_SMLOU = 'CZK',
        POC_DNI_SPLAT_SMLOU = 21, FORMA_UHR_SMLOU = 'BP', UCEL_DODAV_SMLOU = 'PZ', POC_DNI_UPOZOR_SMLOU = 14,
        START_SMLOU = localtimestamp, ID_SML_PARTNER_SMLOU = zakaznik, ID_SKLAD_SMLOU = sklad
    WHERE ID_SMLOU = smlouva;
    UPDATE TSMLBE SET CISLO_PARTNERA_SMLBE = 'PUS/2026/7' WHERE ID_SMLBE = smlouva;
    -- The partner's relation (made with the partner) holds the bakery's
    -- contact person for the contract.
    vazba := (SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = zakaznik AND ID_B_VAZBY = smlouva AND ID_ROLES_VAZBY = 165);
    INSERT INTO TVAASM (ID_VAASM, ID_STYC_DUST_VAASM)
    SELECT vazba, min(ID_A_VAZBY) FROM TVAZBY WHERE ID_B_VAZBY = zakaznik AND ID_ROLES_VAZBY = 141;

    objednavka := CREATE_OBJCT('OBDMSMBZ', 'Objednávka pekárny na leden', NULL, vsichni, NULL, smlouva);
    UPDATE TOBJCT SET ID_ACTOR_OBJCT = zakaznik, CISLO_OBJCT = 'OBZ-2026-101' WHERE ID_OBJCT = objednavka;
    UPDATE TSMLOU SET DAT_START_SMLOU = date '2026-01-12', MENA_SMLOU = 'CZK', POC_DNI_SPLAT_SMLOU = 21,
        FORMA_UHR_SMLOU = 'BP', UCEL_DODAV_SMLOU = 'PZ', ID_SML_PARTNER_SMLOU = zakaznik, ID_PRIJEMCE_SMLOU = zakaznik,
        ID_SKLAD_SMLOU = sklad, START_SMLOU = localtimestamp
    WHERE ID_SMLOU = objednavka;
    INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV,
        KALK_NAKLAD_DOKOV, MER_JED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV)
    SELECT objednavka, r.produkt, r.nazev, r.poradi, r.mnoz, r.cena, r.naklad, r.jednotka, 'CZK', r.stav, r.ucel
    FROM (VALUES
        (papir, 'Kancelářský papír A4, 500 listů', 1, 40, 129.00, 95.00, 'bal', 'N', 'PZ'),
        (toner, 'Toner do laserové tiskárny', 2, 3, 1490.00, 1100.00, 'ks', 'O', 'EF'),
        (kniha, 'Kniha Účetnictví pro začátečníky', 3, 2, 349.00, 250.00, 'ks', 'P', 'ER'),
        (papir, 'Papír A4 – doplnění skladu', 4, 10, 129.00, 95.00, 'bal', 'V', 'PZ'),
        (toner, 'Toner – zrušená položka', 5, 1, 1490.00, 1100.00, 'ks', 'X', 'PZ'),
        (servis, 'Instalace a servis (hodina)', 6, 4, 650.00, 400.00, 'hod', 'N', 'SL'))
        AS r(produkt, nazev, poradi, mnoz, cena, naklad, jednotka, stav, ucel);
    -- The installation is done in three steps under its row.
    sestava := (SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = objednavka AND PORADI_DOKOV = 6);
    INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV,
        CENA_OBJED_DOKOV, MER_JED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV)
    SELECT objednavka, sestava, servis, r.nazev, r.poradi, r.mnoz, 650.00, 'hod', 'CZK', 'N', 'SL'
    FROM (VALUES ('Doprava technika', 7, 1), ('Instalace tiskárny', 8, 2), ('Zaškolení obsluhy', 9, 1))
        AS r(nazev, poradi, mnoz);
    -- The standard texts printed with the order.
    INSERT INTO TOBMSG (ID_OBJCT_OBMSG, SUBSYS_EXCPT_OBMSG, EXCODE_EXCPT_OBMSG, PORADI_OBMSG) VALUES
        (objednavka, 'TXT', 'DEKUJEME', 1), (objednavka, 'TXD', 'DOPRAVA_ZDARMA', 2),
        (objednavka, 'TXD', 'VLASTNICTVI', 3);

    -- The toner of the customer order is bought from the wholesaler for it.
    nakup := CREATE_OBJCT('OBDMSMBD', 'Objednávka toneru pro pekárnu', NULL, vsichni, NULL, smlouva);
    UPDATE TOBJCT SET ID_ACTOR_OBJCT = dodavatel, CISLO_OBJCT = 'OBD-2026-015' WHERE ID_OBJCT = nakup;
    UPDATE TSMLOU SET DAT_START_SMLOU = date '2026-01-13', MENA_SMLOU = 'CZK', FORMA_UHR_SMLOU = 'BP',
        UCEL_DODAV_SMLOU = 'NZ', ID_SML_PARTNER_SMLOU = dodavatel, ID_SKLAD_SMLOU = sklad
    WHERE ID_SMLOU = nakup;
    INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV,
        CENA_OBJED_DOKOV, MER_JED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV)
    SELECT nakup, r.master, r.produkt, r.nazev, r.poradi, r.mnoz, r.cena, r.jednotka, 'CZK', r.stav, r.ucel
    FROM (VALUES
        ((SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = objednavka AND PORADI_DOKOV = 2), toner,
         'Toner do laserové tiskárny', 1, 3, 1100.00, 'ks', 'O', 'NS'),
        (NULL::bigint, papir, 'Kancelářský papír A4, 500 listů', 2, 100, 95.00, 'bal', 'N', 'NZ'),
        (NULL::bigint, kniha, 'Kniha Účetnictví pro začátečníky', 3, 5, 250.00, 'ks', 'V', 'NZ'))
        AS r(master, produkt, nazev, poradi, mnoz, cena, jednotka, stav, ucel);

    -- The production order binds paper into notepads for stock.
    vyroba := CREATE_OBJCT('OBDMSMBV', 'Výroba poznámkových bloků', NULL, vsichni);
    UPDATE TOBJCT SET CISLO_OBJCT = 'VZ-2026-003' WHERE ID_OBJCT = vyroba;
    UPDATE TSMLOU SET DAT_START_SMLOU = date '2026-01-15', MENA_SMLOU = 'CZK', UCEL_DODAV_SMLOU = 'VS',
        ID_SKLAD_SMLOU = sklad
    WHERE ID_SMLOU = vyroba;
    INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, KALK_NAKLAD_DOKOV,
        MER_JED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV)
    SELECT vyroba, r.produkt, r.nazev, r.poradi, r.mnoz, r.naklad, r.jednotka, 'CZK', r.stav, r.ucel
    FROM (VALUES
        (papir, 'Poznámkové bloky A4', 1, 50, 60.00, 'bal', 'N', 'VS'),
        (papir, 'Papír do výroby', 2, 20, 95.00, 'bal', 'O', 'PS'),
        (NULL::bigint, 'Vazba bloků', 3, 50, 8.00, 'ks', 'P', 'PE'))
        AS r(produkt, nazev, poradi, mnoz, naklad, jednotka, stav, ucel);
    CALL Create_Vazba(objednavka, vyroba, 239, vazba);
    -- The orders' rows are due by the end of January: the ordered products
    -- list them by that date.
    UPDATE TDOKOV SET TS_DODAT_OD_DOKOV = timestamp '2026-01-19', TS_DODAT_DO_DOKOV = CASE ID_OBJED_DOKOV
            WHEN nakup THEN timestamp '2026-01-23' WHEN vyroba THEN timestamp '2026-01-28'
            ELSE timestamp '2026-01-30' END
    WHERE ID_OBJED_DOKOV IN (objednavka, nakup, vyroba);

    -- Jobs of the contract: the earlier installation and the servicing of
    -- the bakery's printers.
    zakazka := CREATE_OBJCT('OBPCZA', 'Instalace tiskáren v pekárně', NULL, vsichni);
    UPDATE TOBJCT SET ID_ACTOR_OBJCT = zakaznik, CISLO_OBJCT = 'ZAK-2026-001',
        DAT_VZNIK_OBJCT = localtimestamp - interval '30 days' WHERE ID_OBJCT = zakazka;
    UPDATE TPROCS SET VASE_CISLO_PROCS = 'PUS-INST-1' WHERE ID_PROCS = zakazka;
    UPDATE TZAKAZ SET ID_SMLOU_ZAKAZ = smlouva, ID_SUBJC_ZAKAZ = zakaznik WHERE ID_ZAKAZ = zakazka;
    CALL Create_Vazba(smlouva, zakazka, 223, vazba);
    zakazka := CREATE_OBJCT('OBPCZA', 'Servis tiskáren pekárny', NULL, vsichni);
    UPDATE TOBJCT SET ID_ACTOR_OBJCT = zakaznik, CISLO_OBJCT = 'ZAK-2026-004' WHERE ID_OBJCT = zakazka;
    UPDATE TPROCS SET VASE_CISLO_PROCS = 'PUS-SRV-4' WHERE ID_PROCS = zakazka;
    UPDATE TZAKAZ SET ID_SMLOU_ZAKAZ = smlouva, ID_SUBJC_ZAKAZ = zakaznik WHERE ID_ZAKAZ = zakazka;
    INSERT INTO TDOKOV (ID_ZAKAZ_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV,
        MER_JED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV)
    VALUES (zakazka, servis, 'Pravidelný servis (hodina)', 1, 6, 650.00, 'hod', 'CZK', 'N', 'SL');
    CALL Create_Vazba(smlouva, zakazka, 223, vazba);
END $$;
