-- The demonstration firm's received advance: the toner supplier asks for
-- an advance on the next delivery. It is a request (outside the VAT agenda
-- until its payment is taxed) not yet issued, so it pairs nothing yet; to
-- be paid by transfer from the firm's bank account within 14 days. Its one
-- expectation row is the amount asked.

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    dodavatel bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139');
    ucet bigint := (SELECT ID_DFLT_BANK_ACC_VLORG FROM TVLORG LIMIT 1);
    datum date := date '2026-02-16';
    zaloha bigint;
BEGIN
    zaloha := CREATE_OBJCT('OBDOZLPR', 'Záloha na dodávku tonerů', NULL, vsichni);
    UPDATE TOBJCT SET DAT_VZNIK_OBJCT = datum, ID_ACTOR_OBJCT = dodavatel, CISLO_OBJCT = 'ZP-2026-001',
        IDI_UCOBD_OBJCT = Dej_IDI_UcObd(datum), DUCOB_OBJCT = Dej_IDI_Ducob(datum), PRAVA_GRP_OBJCT = 'RWD'
    WHERE ID_OBJCT = zaloha;
    UPDATE TDOKLA SET DPH_AGENDA_DOKLA = false, MENA_DOKLA = 'CZK', STRANA_PAROV_DOKLA = 'D',
        ID_ACTOR_DOKLA = dodavatel, CAST_CELK_DOKLA = 12100
    WHERE ID_DOKLA = zaloha;
    UPDATE TZALPR SET ID_DODAVATEL_ZALPR = dodavatel WHERE ID_ZALPR = zaloha;
    INSERT INTO TPARDO (ID_PARDO) VALUES (zaloha) ON CONFLICT (ID_PARDO) DO NOTHING;
    UPDATE TPARDO SET VARS_PARDO = '2026001', FORMA_UHR_PARDO = 'BP', ID_DFLT_PEN_KONT_PARDO = ucet,
        DAT_SPLAT_PARDO = datum + 14
    WHERE ID_PARDO = zaloha;
    INSERT INTO TZALEX (ID_DOKLA_ZALEX, NAZEV_ZALEX, CAST_ZAKL_OPER_ZALEX, CAST_CELK_OPER_ZALEX, CAST_ZAKL_NM_ZALEX,
                        CAST_CELK_NM_ZALEX)
    VALUES (zaloha, 'Záloha na toner TON-01', 12100, 12100, 12100, 12100);
END $$;
