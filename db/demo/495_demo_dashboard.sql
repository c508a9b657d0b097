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
