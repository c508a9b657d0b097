-- A summed payment order of the demo firm's bank account: the received
-- invoice's payment to the supplier in two parts (one account, two
-- variable symbols) and the payment of the first issued invoice to come.
DO $$
DECLARE
    ucet bigint := (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKBU');
    nakup bigint := (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDNA');
    prodej bigint := (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR');
    prikaz bigint;
    banka bigint;
BEGIN
    IF ucet IS NULL OR nakup IS NULL OR prodej IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES ('KOMBCZPPXXX', '43-1234560217', 'CZK')
        ON CONFLICT DO NOTHING;
    prikaz := CREATE_OBJCT('OBDMSMPL', 'Platební příkaz účtu 1234567899 0800');
    UPDATE TOBJCT SET OTEC_OBJCT = ucet, DAT_VZNIK_OBJCT = date '2026-02-20',
        ID_OWNGRP_OBJCT = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR'
                                                             AND NAZEV_OBJCT = 'Všichni uživatelé'),
        PRAVA_GRP_OBJCT = 'RWD'
    WHERE ID_OBJCT = prikaz;
    UPDATE TPLAPR SET SOUHRN_UCTU_PLAPR = true WHERE ID_PLAPR = prikaz;
    -- The account's bank becomes an organisation the demo users read, as
    -- the firm's other contacts.
    banka := Dej_Organizaci_Banky((SELECT SWIFT_BANUC_SLBUC FROM TSLBUC WHERE ID_SLBUC = ucet));
    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')), PRAVA_GRP_OBJCT = 'RWD'
    WHERE ID_OBJCT = banka;
    UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = banka WHERE ID_SMLOU = prikaz;
    UPDATE TDOKLA SET ID_ACTOR_DOKLA = (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139')
    WHERE ID_DOKLA = nakup AND ID_ACTOR_DOKLA IS NULL;
    INSERT INTO TPLAKA (ID_PARDO_PLAKA, DAT_SPLAT_PLAKA, VARS_PLAKA, CASTKA_OPER_PLAKA, MENA_PRIKAZ_PLAKA,
                        FORMA_UHR_PLAKA, SWIFT_BANUC_PLAKA, CISLO_BANUC_PLAKA, STRANA_PLAKA, ID_PLAPR_PLAKA) VALUES
        (nakup, date '2026-02-19', '2026003', -1815.00, 'CZK', 'BP', 'KOMBCZPPXXX', '43-1234560217', 'D', prikaz),
        (nakup, date '2026-02-19', '2026004', -605.00, 'CZK', 'BP', 'KOMBCZPPXXX', '43-1234560217', 'D', prikaz),
        (prodej, date '2026-02-24', '2026001', 2420.00, 'CZK', 'BP', 'FIOBCZPPXXX', '2400112233', 'M', prikaz);
END $$;
