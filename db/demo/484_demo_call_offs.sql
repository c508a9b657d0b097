-- The bakery's call-off of paper for the January order: the quantity of
-- the order's date raised and a second delivery a month later, not yet
-- applied to the order.

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    zakaznik bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    papir bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4');
    objednavka bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBZ-2026-101');
    termin timestamp;
    odvolavka bigint;
BEGIN
    SELECT coalesce(min(TS_DODAT_DO_DOKOV), timestamp '2027-01-20') INTO termin FROM TDOKOV
    WHERE ID_OBJED_DOKOV = objednavka AND ID_PRODU_DOKOV = papir AND STAV_OBJED_DOKOV = 'N';
    odvolavka := CREATE_OBJCT('OBDMSMOD', 'Odvolávka pekárny – papír', NULL, vsichni);
    UPDATE TOBJCT SET ID_ACTOR_OBJCT = zakaznik, CISLO_OBJCT = 'ODV-2026-001' WHERE ID_OBJCT = odvolavka;
    INSERT INTO TDODVO (ID_HLAVA_DODVO, ID_PRODU_DODVO, MNOZSTVI_DODVO, TS_POZAD_TERMIN_DODVO) VALUES
        (odvolavka, papir, 50, termin), (odvolavka, papir, 30, termin + interval '1 month');
END $$;
