-- The purchase price list of the wholesaler Velkoobchod Kvádr a.s. with the
-- paper, the toner and the book at their prices of 2026, and the
-- wholesaler's own codes of them, under which his price list file
-- (cenik_kvadr.csv beside this file, Windows-1250, semicolons, a header
-- line, decimal comma) lists them among goods the firm does not keep.
DO $$
DECLARE
    dodavatel bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139');
    cenik bigint := CREATE_OBJCT('OBDMSMCN', 'Ceník Velkoobchod Kvádr 2026', NULL,
                                 Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')));
BEGIN
    UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = dodavatel, MENA_SMLOU = 'CZK', DAT_START_SMLOU = timestamp '2026-01-01'
    WHERE ID_SMLOU = cenik;
    WITH p AS (
        SELECT p.ID_PRODU, x.* FROM (VALUES ('PAP-A4', 'KV-P500', 95.00, 129.00), ('TON-01', 'KV-TON01', 1150.00, 1490.00),
                                            ('KNI-UC', 'KV-KNUC', 260.00, 349.00))
            AS x(kod, ident, cena, doporucena) JOIN TPRODU p ON p.KOD_PRODU = x.kod),
    o AS (INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) SELECT cenik, ID_PRODU FROM p
          RETURNING ID_CNNOB, ID_PRODU_CNNOB),
    c AS (INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
          SELECT o.ID_CNNOB, timestamp '2026-01-01', p.cena, p.doporucena FROM o JOIN p ON p.ID_PRODU = o.ID_PRODU_CNNOB)
    INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, IDENT_PROCI) SELECT ID_PRODU, dodavatel, ident FROM p;
END $$;

-- The wholesaler's external list as a load of his file leaves it: its
-- table, made here by the branch's owner (the demo users may not change
-- the application, so no demo session could make it), and the list's code,
-- so that its "Externí ceník" shows rows beside the list's prices.
DO $$
BEGIN
    CREATE TABLE tcicen_kvadr (
        kod_produ_cicen char(20) CONSTRAINT idx_kod_produ_cicen_kvadr PRIMARY KEY,
        nazev_produ_cicen char(64) COLLATE _lumra_sys.csistring,
        cena_nakup_cicen numeric(14, 2),
        cena_dopor_cicen numeric(14, 2),
        cena_prodej_cicen numeric(14, 2),
        mer_jed_cicen char(4),
        baleni_cicen real,
        min_odber_cicen real,
        _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
    );
    CREATE INDEX idx_nazev_produ_cicen_kvadr ON tcicen_kvadr (nazev_produ_cicen);
    CREATE INDEX idx_cena_nakup_cicen_kvadr ON tcicen_kvadr (cena_nakup_cicen);
    INSERT INTO tcicen_kvadr (kod_produ_cicen, nazev_produ_cicen, cena_nakup_cicen, cena_dopor_cicen,
        cena_prodej_cicen, mer_jed_cicen, baleni_cicen, min_odber_cicen) VALUES
        ('KV-P500', 'Papír kancelářský A4 80 g, 500 listů', 92.50, 129.00, 119.00, 'bal', 5, 5),
        ('KV-P250', 'Papír kancelářský A5 80 g, 500 listů', 54.90, 79.00, 72.00, 'bal', 5, 5),
        ('KV-TON01', 'Toner černý pro laserové tiskárny', 1120.00, 1490.00, 1390.00, 'ks', 1, 1),
        ('KV-TON02', 'Toner barevný, sada CMY', 3480.00, 4590.00, 4290.00, 'sada', 1, 1),
        ('KV-KNUC', 'Účetnictví pro začátečníky (kniha)', 255.00, 349.00, 329.00, 'ks', 1, 1),
        ('KV-OBA-C5', 'Obálky C5 samolepicí, 50 ks', 38.60, 59.00, 52.00, 'bal', 20, 1);
    GRANT SELECT ON tcicen_kvadr TO everybody;
    CALL Chran_Externi_Cenik('KVADR');
    UPDATE TCNNAK SET KOD_CICEN_CNNAK = 'KVADR', DT_PLAT_CICEN_CNNAK = timestamp '2026-01-01'
    WHERE ID_CNNAK = (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDMSMCN'
                      AND NAZEV_OBJCT = 'Ceník Velkoobchod Kvádr 2026');
END $$;
