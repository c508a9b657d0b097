-- The folder trees of the demonstration users: each has a private root of
-- documents and one of contacts; the top administrator's documents hold a few
-- folders (one with sub-folders), and the firm has a shared root of
-- documents that everybody reads. The private roots are the users' personal
-- folders (type 104); the sales group has a folder of its own (type 108,
-- owned by the group) under the class, which its members see.

-- The firm's shared roots "Sdílené" of every folder class whose root the
-- modules' trees show with its shared folders (documents, contacts, data
-- box, products, communications): no owner, read and written by everybody.
DO $$
DECLARE
    trida text;
    sdileny bigint;
BEGIN
    FOREACH trida IN ARRAY ARRAY['OBSLDS', 'OBSLSS', 'OBSLPS', 'OBSLPR', 'OBSLSK'] LOOP
        sdileny := CREATE_OBJCT(trida, 'Sdílené');
        UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT = sdileny;
        UPDATE TSLOZK SET ZARAZENI_SLOZK = 'S' WHERE ID_SLOZK = sdileny;
    END LOOP;
END $$;

DO $$
DECLARE
    u record;
    koren bigint;
    smlouvy bigint;
    sdileny bigint;
    obchod bigint;
    skupinova bigint;
BEGIN
    FOR u IN SELECT ID_UZIVA, WBLOGNM_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA LIKE 'demo%' ORDER BY ID_UZIVA LOOP
        koren := CREATE_OBJCT('OBSLDS', 'Dokumenty', u.ID_UZIVA);
        UPDATE TSLOZK SET ORD_TYP_NODE_SLOZK = 1 WHERE ID_SLOZK = koren;
        IF u.WBLOGNM_UZIVA = 'demospravce' THEN
            smlouvy := CREATE_OBJCT('OBSLDS', 'Smlouvy', u.ID_UZIVA, NULL, NULL, koren);
            PERFORM CREATE_OBJCT('OBSLDS', 'Smlouvy 2025', u.ID_UZIVA, NULL, NULL, smlouvy);
            PERFORM CREATE_OBJCT('OBSLDS', 'Smlouvy 2026', u.ID_UZIVA, NULL, NULL, smlouvy);
            PERFORM CREATE_OBJCT('OBSLDS', 'Faktury došlé', u.ID_UZIVA, NULL, NULL, koren);
            PERFORM CREATE_OBJCT('OBSLDS', 'Ceníky dodavatelů', u.ID_UZIVA, NULL, NULL, koren);
        END IF;
    END LOOP;
    sdileny := Dej_id_root_shared('OBSLDS');
    PERFORM CREATE_OBJCT('OBSLDS', 'Směrnice firmy', NULL, NULL, NULL, sdileny);
    UPDATE TOBJCT SET TYP_OBJCT = 104
    WHERE TRIDA_OBJCT = 'OBSLDS' AND OTEC_OBJCT IS NULL AND ID_OWNUSR_OBJCT IS NOT NULL;
    obchod := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Obchod');
    skupinova := CREATE_OBJCT('OBSLDS', 'Podklady obchodu', obchod, obchod, 108,
                              (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBSLDS'));
    PERFORM CREATE_OBJCT('OBSLDS', 'Nabídky 2026', obchod, obchod, NULL, skupinova);
END $$;

-- The contact categories: each user's own "Kontakty" (his personal folder,
-- type 104) holds the contacts he looks after, and under the firm's shared
-- root "Odběratelé" and "Dodavatelé" sort the partners, which every user
-- reads and fills. Here the hand-made partners with their
-- contact persons, the administrator's; the year's partners are filed as
-- the generator makes them (the salesman's customers, the accountant's
-- suppliers).
DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    spravce bigint;
    sdileny bigint;
    kategorie bigint;
    u record;
    r record;
    vazba bigint;
BEGIN
    FOR u IN SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA LIKE 'demo%' ORDER BY ID_UZIVA LOOP
        PERFORM CREATE_OBJCT('OBSLSS', 'Kontakty', u.ID_UZIVA, NULL, 104);
    END LOOP;
    spravce := Dej_id_root_private('OBSLSS', (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'));
    sdileny := Dej_id_root_shared('OBSLSS');
    FOR r IN SELECT * FROM (VALUES ('Odběratelé', ARRAY['31415920', '16180330']), ('Dodavatelé', ARRAY['14142139']))
            AS x(nazev, ico) LOOP
        kategorie := CREATE_OBJCT('OBSLSS', r.nazev, NULL, vsichni, NULL, sdileny);
        UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL WHERE ID_OBJCT = kategorie;
        -- The organisations and their contact persons, in the category and
        -- in the administrator's own folder.
        FOR u IN SELECT k.ID FROM TORGAN g CROSS JOIN LATERAL (
                    SELECT g.ID_ORGAN AS ID UNION ALL
                    SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = g.ID_ORGAN AND ID_ROLES_VAZBY = 141) k
                WHERE g.ICO_ORGAN = ANY (r.ico) LOOP
            vazba := NULL;
            CALL Create_Vazba(u.ID, kategorie, 104, vazba);
            vazba := NULL;
            CALL Create_Vazba(u.ID, spravce, 104, vazba);
        END LOOP;
    END LOOP;
END $$;
