-- The administrator's dashboard at hand: two modules and a folder of
-- contracts (with a note) in the signpost, two folders among her
-- favourites.
DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    r record;
    vazba bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES
            ((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSMMO' AND NAZEV_OBJCT = 'Kontakty'), 226, NULL, NULL),
            ((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSMMO' AND NAZEV_OBJCT = 'Doklady'), 226, NULL, NULL),
            ((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS' AND NAZEV_OBJCT = 'Smlouvy 2025'
                AND ID_OWNUSR_OBJCT = spravce), 226, 'Smlouvy s dodavateli obnovit do konce ledna.', NULL),
            ((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS' AND NAZEV_OBJCT = 'Smlouvy 2026'
                AND ID_OWNUSR_OBJCT = spravce), 227, NULL, '2'),
            ((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS' AND NAZEV_OBJCT = 'Ceníky dodavatelů'
                AND ID_OWNUSR_OBJCT = spravce), 227, NULL, '4'))
            AS x(objekt, role, poznamka, poradi) WHERE objekt IS NOT NULL LOOP
        vazba := NULL;
        CALL Create_Vazba(r.objekt, spravce, r.role, vazba);
        UPDATE TVAZBY SET POZNAMKA_VAZBY = r.poznamka, ODEZVA_VAZBY = r.poradi WHERE ID_VAZBY = vazba;
    END LOOP;
END $$;

-- Two overviews for the sheet "Přehledy": SQL documents of the
-- administrator that every user of the firm reads.
DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    r record;
    dokument bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES
            ('Organizace podle názvu', 'SELECT NAZEV_OBJCT as Organizace, DAT_CREATE_OBJCT as Zalozeno FROM TOBJCT '
                || 'WHERE TRIDA_OBJCT = "OBSUOR" AND NOT DELETED_OBJCT ORDER BY NAZEV_OBJCT',
             'Všechny organizace adresáře s okamžikem založení.'),
            ('Účty rozvrhu', 'SELECT UCET_UROZA as Ucet, NAZEV_UROZA as Nazev FROM TUROZA '
                || 'WHERE IDI_UCOBD_UROZA = IdAkUcObd ORDER BY UCET_UROZA',
             'Analytické účty běžného účetního období.'))
            AS x(nazev, prikaz, popis) LOOP
        dokument := CREATE_OBJCT('OBDMBE', r.nazev, spravce, vsichni);
        UPDATE TOBJCT SET TEXT_OBJCT = r.popis, ID_AUTOR_OBJCT = spravce, PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = dokument;
        UPDATE TDOKUM SET FILE_EXT_DOKUM = 'SQL', OBSAH_DOKUM = convert_to(r.prikaz, 'UTF8') WHERE ID_DOKUM = dokument;
    END LOOP;
END $$;
