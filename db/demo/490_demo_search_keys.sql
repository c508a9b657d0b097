-- What the quick search and the help menu find in the demonstration
-- branch: an accounting file holding two delivered letters of the tax
-- office under their reference numbers, the second sharing the first one's
-- beginning (the accounts it finds are the chart of 305_demo_accounting.sql);
-- and the methodology of the contacts module.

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

    metodika := CREATE_OBJCT('OBDMPL', 'Metodika evidence kontaktů', spravce, vsichni);
    vazba := NULL;
    CALL Create_Vazba(modul, metodika, 206, vazba);
END $$;
