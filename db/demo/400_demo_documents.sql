-- The demonstration firm's books of documents: a warehouse, a cash desk
-- keeping koruna and euro, a bank account (the firm's defaults), rates of
-- the euro and the dollar at the start of 2026, and the commercial defaults
-- of its customers. The invoices of 300_demo_firm.sql become payable by
-- bank transfer into the account. The toners of the received invoice came
-- with a received delivery note; their manufacturer is known, their serial
-- numbers are still to be entered.

DO $$
DECLARE
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    sklad bigint;
    pokladna bigint;
    ucet bigint;
    platidlo bigint;
    vazba bigint;
    vyrobce bigint;
    dodavatel bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139');
    faktura bigint := (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDNA');
    dodaci bigint;
    skladovy bigint;
    datum date;
    r record;
BEGIN
    sklad := CREATE_OBJCT('OBSLDKSK', 'Hlavní sklad');
    UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '132000' WHERE ID_SLDKL = sklad;
    UPDATE TSLSKL SET CRADA_VYDEJ_SLSKL = 'SV', CRADA_PRIJEM_SLSKL = 'SP' WHERE ID_SLSKL = sklad;

    pokladna := CREATE_OBJCT('OBSLDKPO', 'Pokladna Brno');
    UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '211000' WHERE ID_SLDKL = pokladna;
    UPDATE TSLPOK SET CRADA_VYDEJ_SLPOK = 'PV', CRADA_PRIJEM_SLPOK = 'PP', DFLT_MENA_PRPEN_SLPOK = 'CZK'
    WHERE ID_SLPOK = pokladna;
    -- The desk keeps koruna and euro (means of payment related to it).
    FOR r IN SELECT * FROM (VALUES ('Česká koruna (hotovost)', 'CZK', 'Kč'), ('Euro (hotovost)', 'EUR', '€'))
            AS x(nazev, mena, symbol) LOOP
        platidlo := CREATE_OBJCT('OBPDNS', r.nazev);
        INSERT INTO TPRPEN (ID_PRPEN, MENA_PRPEN, SYMBOL_PRPEN) VALUES (platidlo, r.mena, r.symbol);
        vazba := NULL;
        CALL Create_Vazba(platidlo, pokladna, 178, vazba);
    END LOOP;

    INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES ('0800', '1234567899', 'CZK');
    ucet := CREATE_OBJCT('OBSLDKBU', 'Běžný účet');
    UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '221000' WHERE ID_SLDKL = ucet;
    UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = '0800', CISLO_BANUC_SLBUC = '1234567899', CRADA_BANVY_SLBUC = 'BV'
    WHERE ID_SLBUC = ucet;
    UPDATE TSLDKL SET EXP_PROC_NAME_SLDKL = 'Export_BP_ABO', EXP_FILENAME_MASK_SLDKL = 'PP_%U_%D.kpc'
    WHERE ID_SLDKL = ucet;
    -- The money of the account: the koruna's money product and its stock
    -- card, whose balance the account's viewer shows. Nobody creates money
    -- products in the lists: they are made as financial products and
    -- become money.
    platidlo := CREATE_OBJCT('OBPDSKFI', 'Česká koruna');
    UPDATE TOBJCT SET TRIDA_OBJCT = 'OBPDSKPE' WHERE ID_OBJCT = platidlo;
    INSERT INTO TPRPEN (ID_PRPEN, MENA_PRPEN, SYMBOL_PRPEN) VALUES (platidlo, 'CZK', 'Kč');
    vazba := NULL;
    CALL Create_Vazba(platidlo, ucet, 178, vazba);
    INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) VALUES (firma, '0800', '1234567899')
        ON CONFLICT DO NOTHING;
    platidlo := CREATE_OBJCT('OBPDSKFI', 'Euro');
    UPDATE TOBJCT SET TRIDA_OBJCT = 'OBPDSKPE' WHERE ID_OBJCT = platidlo;
    INSERT INTO TPRPEN (ID_PRPEN, MENA_PRPEN, SYMBOL_PRPEN) VALUES (platidlo, 'EUR', '€');
    -- The books hang under their classes, where the trees list them.
    UPDATE TOBJCT o SET OTEC_OBJCT = t.ID_SMTRI FROM TSMTRI t
    WHERE t.KOD_TRIDY_SMTRI = o.TRIDA_OBJCT AND o.ID_OBJCT IN (sklad, pokladna, ucet);

    -- The stock products lie in the main warehouse, each with its stock
    -- card and limits; the toner is below its minimum. The cards' state
    -- comes from a receipt and an issue of January, issued as a user
    -- issues them, so the cards have their movements and turnovers.
    FOR r IN SELECT p.ID_PRODU AS produkt, x.* FROM (VALUES
            ('PAP-A4', 20, 50, 100), ('TON-01', 15, 20, 30), ('KNI-UC', 5, 10, 40))
            AS x(kod, minimum, optimum, maximum) JOIN TPRODU p ON p.KOD_PRODU = x.kod LOOP
        vazba := NULL;
        CALL Create_Vazba(r.produkt, sklad, 178, vazba);
        INSERT INTO TVASKL (ID_VASKL) VALUES (vazba);
        UPDATE TPRODU SET LIMIT_MIN_PRODU = r.minimum, LIMIT_OPT_PRODU = r.optimum, LIMIT_MAX_PRODU = r.maximum
        WHERE ID_PRODU = r.produkt;
    END LOOP;
    INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY)
    SELECT x.kod, o.IDI_UCOBD, x.trida, x.nazev
    FROM TUCOBD o CROSS JOIN (VALUES ('SP', 'OBDOSKPR', 'Skladové příjemky'), ('SV', 'OBDOSKVY', 'Skladové výdejky'))
        AS x(kod, trida, nazev)
    ON CONFLICT DO NOTHING;
    FOR r IN SELECT * FROM (VALUES ('OBDOSKPR', 'SP', 'Příjem zboží od Velkoobchod Kvádr a.s.', date '2026-01-05'),
                                   ('OBDOSKVY', 'SV', 'Výdej zboží do kanceláře', date '2026-01-19'))
            AS x(trida, rada, nazev, den) LOOP
        skladovy := CREATE_OBJCT(r.trida, r.nazev);
        UPDATE TOBJCT SET OTEC_OBJCT = sklad, CIS_RADA_OBJCT = r.rada, DAT_VZNIK_OBJCT = r.den,
            CISLO_OBJCT = GENERUJ_CISLO_OBJCT(r.rada, Dej_IDI_UcObd(r.den)), IDI_UCOBD_OBJCT = Dej_IDI_UcObd(r.den),
            DUCOB_OBJCT = Dej_IDI_Ducob(r.den)
        WHERE ID_OBJCT = skladovy;
        UPDATE TDOKLA SET DAT_PLNENI_DOKLA = r.den, MENA_DOKLA = 'CZK' WHERE ID_DOKLA = skladovy;
        -- A receipt's rows at the wholesaler's prices; the issue's value is
        -- the cards' average, which the issue writes, and the row's amounts
        -- follow it.
        WITH x AS (
            SELECT p.ID_PRODU, x.poradi, CASE WHEN r.trida = 'OBDOSKPR' THEN x.prijem ELSE x.prijem - x.stav END AS mnoz,
                CASE WHEN r.trida = 'OBDOSKPR' THEN x.cena ELSE 0 END AS cena
            FROM (VALUES ('PAP-A4', 50, 40, 95.00, 1), ('TON-01', 20, 12, 1150.00, 2), ('KNI-UC', 30, 25, 260.00, 3))
                AS x(kod, prijem, stav, cena, poradi) JOIN TPRODU p ON p.KOD_PRODU = x.kod),
        v AS (
            INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, MNOZ_DL_DOKOV)
            SELECT skladovy, ID_PRODU, mnoz FROM x
            RETURNING ID_DOKOV, ID_PRODU_DOKOV)
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_NM_DOKOB,
            CASTKA_Z_NM_DOKOB, PORADI_DOKOB)
        SELECT skladovy, v.ID_DOKOV, x.mnoz, x.cena, x.mnoz * x.cena, x.mnoz * x.cena, x.mnoz * x.cena, x.poradi
        FROM v JOIN x ON x.ID_PRODU = v.ID_PRODU_DOKOV;
        CALL Skl_Vystav(skladovy);
        UPDATE TDOKOB SET CASTKA_ZAKL_DOKOB = round(MNOZ_DOKOB * CENA_JEDN_DOKOB, 2),
            CASTKA_NM_DOKOB = round(MNOZ_DOKOB * CENA_JEDN_DOKOB, 2)
        WHERE ID_DOKLA_DOKOB = skladovy;
    END LOOP;

    vyrobce := CREATE_OBJCT('OBSUOR', 'Rosnička a.s.');
    UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Tovární 21', DFLT_MISTO_SUBJC = 'Pardubice',
        EMAILDFLT_SUBJC = 'obchod@rosnicka.example', WWW_ADRESA_SUBJC = 'www.rosnicka.example',
        DOMENA_SUBJC = 'rosnicka.example' WHERE ID_SUBJC = vyrobce;
    UPDATE TORGAN SET ICO_ORGAN = '26538717', VATNO_ORGAN = 'CZ26538717' WHERE ID_ORGAN = vyrobce;
    INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES
        (DEJ_CIS_ID(), vyrobce, 'E', 'obchod@rosnicka.example', 1), (DEJ_CIS_ID(), vyrobce, 'T', '+420 466 000 555', 1);
    UPDATE TPRODU SET ID_VYROBCE_PRODU = vyrobce WHERE KOD_PRODU = 'TON-01';

    -- The delivery note shares the invoice's item of the toners, as an
    -- issued one shares its invoice's.
    datum := (SELECT DAT_VZNIK_OBJCT::date FROM TOBJCT WHERE ID_OBJCT = faktura);
    dodaci := CREATE_OBJCT('OBDODLPR', 'Dodací list od Velkoobchod Kvádr a.s.');
    UPDATE TOBJCT SET CIS_RADA_OBJCT = 'DLP', DAT_VZNIK_OBJCT = datum,
        CISLO_OBJCT = GENERUJ_CISLO_OBJCT('DLP', Dej_IDI_UcObd(datum)), IDI_UCOBD_OBJCT = Dej_IDI_UcObd(datum),
        DUCOB_OBJCT = Dej_IDI_Ducob(datum), ID_ACTOR_OBJCT = dodavatel
    WHERE ID_OBJCT = dodaci;
    UPDATE TDOKLA SET DAT_PLNENI_DOKLA = datum, DAT_VYSTAV_DOKLA = datum, ID_ACTOR_DOKLA = dodavatel, MENA_DOKLA = 'CZK',
        VASE_CISLO_DOKLA = 'DL-26-0117'
    WHERE ID_DOKLA = dodaci;
    UPDATE TDOLIS SET ID_SKLAD_DOLIS = sklad, ID_PROTISTRANA_DOLIS = dodavatel, ID_VLASTNISTRANA_DOLIS = firma,
        ID_FAKTURACE_DOLIS = dodavatel
    WHERE ID_DOLIS = dodaci;
    UPDATE TDOKOV SET ID_DOLIS_DOKOV = dodaci
    WHERE ID_DOKLA_DOKOV = faktura AND ID_PRODU_DOKOV = (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01');

    UPDATE TVLORG SET ID_DFLT_STOCK_VLORG = sklad, ID_DFLT_CASH_VLORG = pokladna, ID_DFLT_BANK_ACC_VLORG = ucet
    WHERE ID_ORGAN_VLORG = firma;

    INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) VALUES
        ('EUR', date '2026-01-02', 24.275, 1), ('USD', date '2026-01-02', 20.810, 1),
        ('EUR', date '2026-02-02', 24.310, 1), ('USD', date '2026-02-02', 20.655, 1);

    -- Customers pay by transfer within 14 days; the supplier wants 30 days.
    UPDATE TSUBJC SET FORMA_UHR_SUBJC = 'BP', POC_DNI_SPLAT_SUBJC = 14, MENA_SUBJC = 'CZK'
    WHERE ID_SUBJC IN (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN IN ('31415920', '16180330'));
    UPDATE TSUBJC SET FORMA_UHR_SUBJC = 'BP', POC_DNI_SPLAT_SUBJC = 30, MENA_SUBJC = 'CZK'
    WHERE ID_SUBJC IN (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139');

    -- The demo invoices: in the VAT agenda, pairable, by transfer.
    UPDATE TDOKLA d SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK',
        STRANA_PAROV_DOKLA = CASE o.TRIDA_OBJCT WHEN 'OBDODDPR' THEN 'M' ELSE 'D' END,
        DPH_TYPPLN_DOKLA = CASE o.TRIDA_OBJCT WHEN 'OBDODDPR' THEN 'U' ELSE 'P' END,
        SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, DAT_PLNENI_DOKLA = o.DAT_VZNIK_OBJCT,
        ID_ACTOR_DOKLA = o.ID_ACTOR_OBJCT
    FROM TOBJCT o WHERE o.ID_OBJCT = d.ID_DOKLA AND o.TRIDA_OBJCT LIKE 'OBDODD%';
    INSERT INTO TPARDO (ID_PARDO, VARS_PARDO, FORMA_UHR_PARDO, ID_DFLT_PEN_KONT_PARDO, DAT_SPLAT_PARDO)
    SELECT o.ID_OBJCT, regexp_replace(o.CISLO_OBJCT, '\D', '', 'g'), 'BP', ucet, o.DAT_VZNIK_OBJCT + interval '14 days'
    FROM TOBJCT o WHERE o.TRIDA_OBJCT LIKE 'OBDODD%'
      AND NOT EXISTS (SELECT 1 FROM TPARDO WHERE ID_PARDO = o.ID_OBJCT);
    -- An issued invoice with content rows has the pairing amounts its issue writes.
    PERFORM Zapis_Castky_Pardo(d.ID_DOKLA, d.MENA_DOKLA, 1, 1, d.CAST_CELK_DOKLA, d.CAST_C_NM_DOKLA)
    FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
    WHERE o.TRIDA_OBJCT LIKE 'OBDODD%' AND d.VYSTAVEN_DOKLA AND d.CAST_C_NM_DOKLA IS NOT NULL;

    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = vsichni, PRAVA_GRP_OBJCT = 'RWD'
    WHERE ID_OBJCT IN (sklad, pokladna, ucet, vyrobce, dodaci) OR ID_OBJCT IN (SELECT ID_PRPEN FROM TPRPEN)
        OR (OTEC_OBJCT = sklad AND TRIDA_OBJCT LIKE 'OBDOSK%');
END $$;

-- Komerční banka is an organisation among the demo firm's contacts, a bank
-- whose exchange-rate list is read by the central bank's format.
DO $$
DECLARE
    banka bigint := CREATE_OBJCT('OBSUOR', 'Komerční banka');
BEGIN
    UPDATE TORGAN SET BANKA_ORGAN = true WHERE ID_ORGAN = banka;
    UPDATE TBANKY SET ID_BANKY = banka, IMP_PROC_KURZ_LIST_BANKY = 'Import_KL_CNB' WHERE SWIFT_BANKY = 'KOMBCZPPXXX';
    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')),
        PRAVA_GRP_OBJCT = 'RWD'
    WHERE ID_OBJCT = banka;
END $$;
