-- The demonstration firm's own organisation as its viewer's tabs show it:
-- two organisational units below it (the warehouse of its further postal
-- address and a shop), what it knows of its own information system, and a
-- root of case files with two folders under the shared root of case files.
DO $$
DECLARE
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    koren bigint;
    id bigint;
    r record;
BEGIN
    FOR r IN SELECT * FROM (VALUES ('Sklad Brno', 'Skladová 5', 'Brno'), ('Prodejna Jihlava', 'Masarykovo nám. 20', 'Jihlava'))
            AS x(nazev, ulice, misto) LOOP
        id := CREATE_OBJCT('OBSUOJ', r.nazev, NULL, vsichni, NULL, firma);
        UPDATE TSUBJC SET DFLT_ULICE_SUBJC = r.ulice, DFLT_MISTO_SUBJC = r.misto WHERE ID_SUBJC = id;
        UPDATE TORJED SET ID_ORGAN_ORJED = firma WHERE ID_ORJED = id;
    END LOOP;
    UPDATE TORGAN SET CF_POD_UC_ORGAN = true, CF_CELKEM_ZAM_ORGAN = 14, CF_CELKEM_ZAM_ADM_ORGAN = 4,
        CF_CELKEM_PC_ORGAN = 11, CF_IT_MANAGER_ORGAN = 'Kratochvílová Alžběta', CF_NAZEV_EIS_ORGAN = 'Lumravia',
        CF_CENA_LIC_EIS_ORGAN = 48000, CF_CENA_PAUSAL_EIS_ORGAN = 1200
    WHERE ID_ORGAN = firma;
    koren := CREATE_OBJCT('OBSLPS', 'Spisy Modrásek', NULL, vsichni, NULL, Dej_id_root_shared('OBSLPS'));
    PERFORM CREATE_OBJCT('OBSLPS', 'Smlouvy s dodavateli', NULL, vsichni, NULL, koren);
    PERFORM CREATE_OBJCT('OBSLPS', 'Kontroly a audity', NULL, vsichni, NULL, koren);
    UPDATE TSUBJC SET ID_ROOT_SPISY_SUBJC = koren WHERE ID_SUBJC = firma;
END $$;
