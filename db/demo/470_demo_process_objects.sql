-- Objects of the demonstration firm that run through a process: a
-- customer's request about a product, a work item for a customer and a
-- modification of a product, each started in a scenario of its class with
-- the date by which the whole process should end. Each scenario runs from
-- its first stage through a second one into the common end stage; a
-- request may not be closed straight from its assessment (the scenario's
-- test refuses with a standard text).
INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) VALUES ('APS', '1', 1) ON CONFLICT DO NOTHING;
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX)
    VALUES ('APS', '1', 'CSY', 'Reklamaci nelze uzavřít dříve, než bude vyřízena.') ON CONFLICT DO NOTHING;

CREATE FUNCTION Test_Prechodu_Reklamace(IdObjct bigint, IdNewStage bigint) RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
    IF IdNewStage = (SELECT HODNOTA_GLINF::bigint FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA'
                     AND PROMENNA_GLINF = 'PROCMGMT_ENDSTAGE')
            AND (SELECT g.NAME_STAGE FROM TOBJCT o JOIN TSTAGE g ON g.ID_STAGE = o.ID_STAGE_OBJCT
                 WHERE o.ID_OBJCT = IdObjct) = 'Posouzení reklamace' THEN
        CALL _lumra_sys.raise_exception('APS', 1, 'Reklamaci nelze uzavřít dříve, než bude vyřízena.');
    END IF;
    RETURN true;
END $$;

INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE, TEXT_STAGE) VALUES (DEJ_CIS_ID(), 'Ukončeno', 'Konec procesu');
INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF)
    SELECT 'LUMRAVIA', 'PROCMGMT_ENDSTAGE', ID_STAGE::text FROM TSTAGE WHERE NAME_STAGE = 'Ukončeno'
    ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF;

DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    pekarna bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    truhlar bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '16180330');
    toner bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01');
    papir bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4');
    r record;
    objekt bigint;
    idScenare bigint;
    etapa bigint;
    idEtapy bigint;
    druha bigint;
    konec bigint := (SELECT ID_STAGE FROM TSTAGE WHERE NAME_STAGE = 'Ukončeno');
BEGIN
    FOR r IN SELECT * FROM (VALUES
            (1, 'OBDMPO', 'Vyřízení požadavku', 'Reklamace toneru', 'PO-2026/0007',
             'Toner z listopadové dodávky tiskne šmouhy; zákazník žádá výměnu celého balení.'),
            (2, 'OBPCPP', 'Průběh práce', 'Montáž regálů ve skladu', 'PP-2026/0012',
             'Smontovat a ukotvit čtyři regály v zadní části skladu zákazníka.'),
            (3, 'OBPCUP', 'Schválení úpravy', 'Papír A4 v balení po 250 listech', 'UP-2026/0003',
             'Pekárna chce papír v menším balení; ověřit nákupní cenu u dodavatele.'))
            AS x(n, trida, scenar, nazev, cislo, popis) LOOP
        INSERT INTO TSCENA (ID_SCENA, CLASS_SCENA, NAZEV_SCENA, DURAT_SEC_SCENA, FIRST_STG_DURAT_SEC_SCENA, POPIS_SCENA,
                            APPROVE_SQLPROC_SCENA)
            VALUES (DEJ_CIS_ID(), r.trida, r.scenar, 30 * 86400, 5 * 86400, r.popis,
                    CASE r.n WHEN 1 THEN 'Test_Prechodu_Reklamace' END)
            RETURNING ID_SCENA INTO idScenare;
        INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE, DURAT_SEC_STAGE)
            VALUES (DEJ_CIS_ID(), (ARRAY['Posouzení reklamace', 'Příprava montáže', 'Ověření ceny'])[r.n], 5 * 86400)
            RETURNING ID_STAGE INTO idEtapy;
        INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE, DURAT_SEC_STAGE)
            VALUES (DEJ_CIS_ID(), (ARRAY['Vyřízení reklamace', 'Montáž', 'Schválení ceny'])[r.n], 10 * 86400)
            RETURNING ID_STAGE INTO druha;
        INSERT INTO TSTGRL (ID_SCENA_STGRL, PREVSTAGE_STGRL, NEXTSTAGE_STGRL, DFLT_STGRL) VALUES
            (idScenare, NULL, idEtapy, true), (idScenare, idEtapy, druha, true), (idScenare, idEtapy, konec, false),
            (idScenare, druha, konec, true);
        objekt := CREATE_OBJCT(r.trida, r.nazev, spravce, vsichni);
        UPDATE TOBJCT SET CISLO_OBJCT = r.cislo, PRAVA_GRP_OBJCT = 'RWD', PRIORITA_ZODPOVED_OBJCT = '4',
            ID_AUTOR_OBJCT = spravce, TEXT_OBJCT = r.popis,
            DAT_VZNIK_OBJCT = TIMESTAMP '2026-12-01 09:00' + r.n * interval '1 day'
        WHERE ID_OBJCT = objekt;
        CASE r.trida
            WHEN 'OBDMPO' THEN
                UPDATE TPOZAD SET ID_VEC_POZAD = toner, ID_ZADAVATEL_POZAD = pekarna, OBTIZNOST_POZAD = '2'
                WHERE ID_POZAD = objekt;
                -- A request describes itself in its content.
                UPDATE TDOKUM SET OBSAH_DOKUM = convert_to(r.popis, 'UTF8'), VASE_CISLO_DOKUM = 'R-112'
                WHERE ID_DOKUM = objekt;
            WHEN 'OBPCPP' THEN
                UPDATE TPROCS SET VASE_CISLO_PROCS = 'OBJ-88/2026' WHERE ID_PROCS = objekt;
                UPDATE TPRACE SET ID_ZAKAZNIK_PRACE = truhlar, PRIORITA_ZAKAZNIK_PRACE = '5' WHERE ID_PRACE = objekt;
            ELSE
                UPDATE TUPRAV SET ID_VEC_UPRAV = papir, ID_ZADAVATEL_UPRAV = pekarna, INFO_KOMPLET_UPRAV = true
                WHERE ID_UPRAV = objekt;
        END CASE;
        etapa := NULL;
        CALL CREATE_PROC_SERVO(objekt, spravce, idScenare, TIMESTAMP '2026-12-02 08:00', TIMESTAMP '2026-12-07 16:00',
                               TIMESTAMP '2027-01-15 16:00' + r.n * interval '7 days', etapa);
        -- The process and its first stage began together, the request's
        -- stage with a comment.
        UPDATE TSERVO SET CREATED_SERVO = TIMESTAMP '2026-12-02 08:00' WHERE OWNERID_SERVO = objekt AND SCLASS_SERVO = 'PRO';
        UPDATE TVAZBY SET DT_CREATE_VAZBY = TIMESTAMP '2026-12-02 08:00' WHERE ID_VAZBY = etapa;
        IF r.n = 1 THEN
            UPDATE TVAODP SET TXT_REF_VAODP = E'{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs18\\b 15.12.2026 10:20 Demo Spr\\u225?vce\\b0\\par Z\\u225?kazn\\u237?k poslal fotografie v\\u253?tisk\\u367?; \\u353?mouhy jsou na v\\u353?ech stran\\u225?ch.\\par}' WHERE ID_VAODP = etapa;
        END IF;
    END LOOP;
END $$;

-- A marketing action of the firm: the spring offer of office paper and
-- toner to its customers, with its products, its leaflet and the contacts
-- it addresses.
DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    akce bigint;
    letak bigint;
    cil bigint;
BEGIN
    akce := CREATE_OBJCT('OBPCMA', 'Jarní nabídka kancelářského papíru', spravce, vsichni);
    UPDATE TOBJCT SET CISLO_OBJCT = 'MA-2027/0001', ID_AUTOR_OBJCT = spravce,
        NAZEV_EXT_OBJCT = 'a toneru pro stálé zákazníky', DAT_VZNIK_OBJCT = DATE '2027-03-01',
        TEXT_OBJCT = 'Sleva 10 % na papír A4 a tonery při odběru nad 20 balení, od března do konce dubna.'
    WHERE ID_OBJCT = akce;
    letak := CREATE_OBJCT('OBDMBE', 'Leták jarní nabídky', spravce, vsichni);
    UPDATE TDOKUM SET FILE_EXT_DOKUM = 'TXT', OBSAH_DOKUM = convert_to('Jarní nabídka: papír A4 a tonery se slevou 10 %.', 'UTF8')
    WHERE ID_DOKUM = letak;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY, ID_AUTOR_VAZBY,
                        DT_ACTUAL_START_VAZBY)
        SELECT DEJ_CIS_ID(), x.role, akce, o.ID_OBJCT, 'OBPCMA', o.TRIDA_OBJCT, spravce, TIMESTAMP '2027-03-01 08:00'
        FROM (VALUES (134, (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4')),
                     (134, (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01')),
                     (135, letak),
                     (133, (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920')),
                     (133, (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '16180330'))) AS x(role, id)
        JOIN TOBJCT o ON o.ID_OBJCT = x.id;
END $$;
