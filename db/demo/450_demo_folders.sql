-- The folder trees of the demonstration users: each has a private root of
-- documents; the top administrator's documents hold a few
-- folders (one with sub-folders), and the firm has a shared root of
-- documents that everybody reads. The private roots are the users' personal
-- folders (type 104); the sales group has a folder of its own (type 108,
-- owned by the group) under the class, which its members see.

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
    sdileny := CREATE_OBJCT('OBSLDS', 'Sdílené');
    UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, PRAVA_OTH_OBJCT = 'RW' WHERE ID_OBJCT = sdileny;
    UPDATE TSLOZK SET ZARAZENI_SLOZK = 'S' WHERE ID_SLOZK = sdileny;
    PERFORM CREATE_OBJCT('OBSLDS', 'Směrnice firmy', NULL, NULL, NULL, sdileny);
    UPDATE TOBJCT SET TYP_OBJCT = 104
    WHERE TRIDA_OBJCT = 'OBSLDS' AND OTEC_OBJCT IS NULL AND ID_OWNUSR_OBJCT IS NOT NULL;
    obchod := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Obchod');
    skupinova := CREATE_OBJCT('OBSLDS', 'Podklady obchodu', obchod, obchod, 108,
                              (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBSLDS'));
    PERFORM CREATE_OBJCT('OBSLDS', 'Nabídky 2026', obchod, obchod, NULL, skupinova);
END $$;
