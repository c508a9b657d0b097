-- What the quick search and the help menu find in the demonstration
-- branch: an accounting file holding two delivered letters of the tax
-- office under their reference numbers, the second sharing the first one's
-- beginning; a few accounts of the 2026 chart; and the
-- methodology of the contacts module.

DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    spis bigint;
    metodika bigint;
    r record;
    dokument bigint;
    modul bigint := (SELECT m.ID_SMMOD FROM TSMMOD m JOIN TSMKOM k ON k.ID_SMKOM = m.ID_SMMOD
                     WHERE k.NAZEV_TECH_SMKOM = 'KON');
    vazba bigint;
BEGIN
    spis := CREATE_OBJCT('OBSLPS', 'Spis 2026 – nákup a prodej', spravce, vsichni);
    FOR r IN SELECT * FROM (VALUES
            ('Výzva finančního úřadu k součinnosti', 'FU-2026/0042'),
            ('Rozhodnutí finančního úřadu o vratce', 'FU-2026/0042-1'))
            AS x(nazev, cislo) LOOP
        vazba := NULL;
        dokument := CREATE_OBJCT('OBDMBE', r.nazev, spravce, vsichni);
        CALL Create_Vazba(dokument, spis, 102, vazba);
        INSERT INTO TVAOBX (ID_VAOBX, CISLO_JEDNACI_VAOBX) VALUES (vazba, r.cislo);
    END LOOP;

    INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) VALUES
        ('211', 2026, 'Pokladna', 'R'), ('221', 2026, 'Bankovní účty', 'R'), ('311', 2026, 'Odběratelé', 'R'),
        ('321', 2026, 'Dodavatelé', 'R'), ('604', 2026, 'Tržby za zboží', 'V');
    INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA) VALUES
        ('211-001', 2026, '211', 'Pokladna Brno'), ('221-001', 2026, '221', 'Běžný účet'),
        ('311-001', 2026, '311', 'Odběratelé tuzemsko'), ('321-001', 2026, '321', 'Dodavatelé tuzemsko'),
        ('604-001', 2026, '604', 'Tržby za zboží tuzemsko');

    metodika := CREATE_OBJCT('OBDMPL', 'Metodika evidence kontaktů', spravce, vsichni);
    vazba := NULL;
    CALL Create_Vazba(modul, metodika, 206, vazba);
END $$;
