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
