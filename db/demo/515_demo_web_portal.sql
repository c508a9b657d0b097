-- The demonstration firm's web portal: one web system with its profile, so
-- that the administrators see the portal's configuration.
INSERT INTO TWBSYS (KOD_WBSYS, NAZEV_WBSYS) VALUES ('DEMO', 'Portál demonstrační firmy');
INSERT INTO TWPROF (KOD_WBSYS_WPROF, KOD_WPROF, NAZEV_WPROF) VALUES ('DEMO', 'VEREJNY', 'Veřejný profil');

-- The case file of the demo firm shows on the portal: its external text
-- under its content with the picture on the right, in one block of the
-- public profile.
DO $$
DECLARE
    spis bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLPS' AND NAZEV_OBJCT = 'Spis 2026 – nákup a prodej');
    blok integer;
BEGIN
    UPDATE TSLOZK SET WEB_ZOBR_SLOZK = 'BR' WHERE ID_SLOZK = spis;
    INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY)
        VALUES (spis, 'EXTH', '<p>Doklady nákupu a prodeje roku 2026.</p>');
    INSERT INTO TWBLOK (ID_OBJCT_WBLOK, DRUH_WBLOK, ICO_DRUH_WBLOK, TITULEK_WBLOK, ZALAMOVAT_WBLOK, ORDER_WBLOK,
                        KOD_TRIDY_WBLOK)
        VALUES (spis, 'Obsah složky', 0, 'Nákup a prodej 2026', true, 'NAZEV_OBJCT', 'OBSLPS')
        RETURNING IDI_WBLOK INTO blok;
    INSERT INTO TWPRBL (IDI_WBLOK_WPRBL, KOD_WBSYS_WPRBL, KOD_WPROF_WPRBL, UMISTENI_WPRBL, PORADI_WPRBL)
        VALUES (blok, 'DEMO', 'VEREJNY', 'L', 1);
END $$;

-- The portal's designs: the firm's own offered in the client, and the
-- firm's directives folder gives it to the HTML documents in it.
INSERT INTO TWDSGN (IDI_WDSGN, NAZEV_WDSGN, FILENAME_WDSGN, ENABLE_FOR_WINGUI_WDSGN, SIRKA_WINGUI_WDSGN, PORADI_WDSGN)
VALUES (1, 'Firemní vzhled', 'styl_firma.css', true, 800, 1), (2, 'Tiskový vzhled', 'styl_tisk.css', false, 700, 2);
UPDATE TSLOZK SET IDI_WDSGN_SLOZK = 1
WHERE ID_SLOZK = (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDS' AND NAZEV_OBJCT = 'Směrnice firmy');
