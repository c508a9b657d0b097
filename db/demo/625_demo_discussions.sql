-- Groupware of the demonstration firm: a running discussion of two users
-- about the smaller paper packing with a post and its replies, a product
-- modification asked for by two customers with its version and result
-- document, and the bakery's framework contract in force over the copier
-- it has serviced (what a new work process for the bakery takes).
DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    pekarna bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    truhlar bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '16180330');
    papir bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4');
    uprava bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBPCUP' AND CISLO_OBJCT = 'UP-2026/0003');
    stroj bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBPRMJ' AND NAZEV_OBJCT = 'Kopírovací stroj');
    smlouva bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMSMBE' AND CISLO_OBJCT = 'SML-2026-01');
    diskuse bigint;
    hromadna bigint;
    vysledek bigint;
    r record;
    prispevek bigint;
    vazba bigint;
    vazby bigint[] := '{}';
BEGIN
    diskuse := CREATE_OBJCT('OBSLSKDI', 'Diskuse o menším balení papíru', spravce, vsichni);
    UPDATE TOBJCT SET ID_AUTOR_OBJCT = spravce, PRAVA_GRP_OBJCT = 'RW', DAT_VZNIK_OBJCT = DATE '2026-12-03',
        TEXT_OBJCT = 'Vyplatí se nabízet papír A4 po 250 listech i ostatním zákazníkům?'
    WHERE ID_OBJCT = diskuse;
    UPDATE TDISKU SET TYP_DISKU = 'J', ID_OBJCT_DISKU = uprava WHERE ID_DISKU = diskuse;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY, ID_AUTOR_VAZBY)
        SELECT DEJ_CIS_ID(), 219, u, diskuse, 'OBSUOSUZ', 'OBSLSKDI', spravce FROM unnest(ARRAY[spravce, obchodnik]) u;
    FOR r IN SELECT * FROM (VALUES
            (1, spravce, 'Menší balení', 'Pekárna chce papír po 250 listech. Nabídneme ho i dalším?', 0),
            (2, obchodnik, 'Re: Menší balení', 'Truhlářství se ptalo na totéž, zájem by byl.', 1),
            (3, spravce, 'Re: Menší balení', 'Dobře, ověřím nákupní cenu u dodavatele.', 2),
            (4, obchodnik, 'Cena dopravy', 'Při menších baleních roste podíl dopravy, počítejme s ním.', 0))
            AS x(n, autor, nazev, text, otec) LOOP
        prispevek := CREATE_OBJCT('OBKOHV', r.nazev, r.autor, vsichni);
        UPDATE TOBJCT SET ID_AUTOR_OBJCT = r.autor, PRAVA_GRP_OBJCT = 'RW', TEXT_FORM_OBJCT = 'R', TEXT_OBJCT = r.text,
            DAT_CREATE_OBJCT = TIMESTAMP '2026-12-03 09:00' + r.n * interval '2 hours'
        WHERE ID_OBJCT = prispevek;
        vazba := DEJ_CIS_ID();
        INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                            ID_AUTOR_VAZBY, ID_OTEC_VAZBY)
            VALUES (vazba, 197, prispevek, diskuse, 'OBKOHV', 'OBSLSKDI', r.autor,
                    CASE WHEN r.otec > 0 THEN vazby[r.otec] END);
        vazby := vazby || vazba;
    END LOOP;

    vysledek := CREATE_OBJCT('OBDMBE', 'Výsledek úpravy: logo na obalech', spravce, vsichni);
    UPDATE TDOKUM SET FILE_EXT_DOKUM = 'HTM', OBSAH_DOKUM = convert_to(
        '<html><body><h2>Logo na obalech</h2><p>Tisk loga zákazníka na obaly papíru je od verze 2026.12 '
        'v provozu; první dodávky odešly pekárně i truhlářství.</p></body></html>', 'UTF8')
    WHERE ID_DOKUM = vysledek;
    hromadna := CREATE_OBJCT('OBPCUP', 'Tisk loga zákazníka na obaly', spravce, vsichni);
    UPDATE TOBJCT SET ID_AUTOR_OBJCT = spravce, PRAVA_GRP_OBJCT = 'RWD', CISLO_OBJCT = 'UP-2026/0004',
        TEXT_OBJCT = 'Dva zákazníci chtějí na obalech papíru své logo.'
    WHERE ID_OBJCT = hromadna;
    UPDATE TUPRAV SET VICE_STRAN_UPRAV = true, ID_VEC_UPRAV = papir, KOD_SMTRI_UPRAV = 'OBPD', PRIORITA_UPRAV = '3',
        OBTIZNOST_UPRAV = '2', CAS_SKUT_UPRAV = 4 * 3600, DO_PROVOZU_DATUM_UPRAV = DATE '2026-12-15',
        DO_PROVOZU_VERZE_UPRAV = '2026.12', ID_VYSL_DOC_UPRAV = vysledek
    WHERE ID_UPRAV = hromadna;
    UPDATE TPROCS SET CAS_PREDP_PROCS = 6 * 3600 WHERE ID_PROCS = hromadna;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY, ID_AUTOR_VAZBY)
        SELECT DEJ_CIS_ID(), 159, hromadna, z, 'OBPCUP', 'OBSUOR', spravce FROM unnest(ARRAY[pekarna, truhlar]) z;
    CALL GLINF_SetString('OBPCUP', 'VE_VERZI', '2026.12');

    -- The bakery's contract is in force over the copier it has serviced.
    UPDATE TSMLOU SET ID_PREDM_SMLOU = stroj WHERE ID_SMLOU = smlouva;
    UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = TIMESTAMP '2026-01-01 00:00', DT_LIMIT_END_VAZBY = TIMESTAMP '2030-12-31 00:00'
    WHERE ID_ROLES_VAZBY = 165 AND ID_A_VAZBY = pekarna AND ID_B_VAZBY = smlouva;
END $$;
