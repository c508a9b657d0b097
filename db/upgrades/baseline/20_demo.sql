-- The demonstration firm as the first release shipped it (db/demo/ and the
-- year the generator of that release wrote with seed 2026). Frozen like
-- 10_vetev.sql.

-- 200_demo_branch.sql
-- The demonstration branch says what it is: the branch choice of the main
-- client lists it as a demonstration branch (kind "X"), which only such a
-- branch may be replaced or deleted as.
INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES
    ('LUMRAVIA', 'APPL_TYPE', 'X'),
    ('LUMRAVIA', 'START_KOMENT', 'Demonstrační firma Modrásek s.r.o.')
ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = excluded.HODNOTA_GLINF;


-- 300_demo_firm.sql
-- The demonstration firm Modrásek s.r.o. (all names invented): its groups
-- and four users (the logins of demo/users.csv), customers and a supplier
-- with contact persons and addresses, products and services, and a few
-- invoices of 2026. Every object belongs to the group of all users, whose
-- members may read and change it.

DO $$
DECLARE
    prvni bigint := DEJ_CIS_ID();
    firma bigint;
    vsichni bigint;
    skupina bigint;
    id bigint;
    vazba bigint;
    doklady bigint[] := '{}';
    r record;
BEGIN
    -- Organisations: the firm itself first.
    FOR r IN SELECT * FROM (VALUES
            ('Modrásek s.r.o.', '27182819', 'Lipová 12', 'Brno', 'info@modrasek.example', '+420 541 000 111',
             'modrasek.example'),
            ('Pekárna U Splavu s.r.o.', '31415920', 'Náměstí Míru 3', 'Třebíč', 'objednavky@usplavu.example',
             '+420 568 000 222', 'usplavu.example'),
            ('Truhlářství Dubovec s.r.o.', '16180330', 'Polní 48', 'Jihlava', 'dubovec@dubovec.example',
             '+420 567 000 333', 'dubovec.example'),
            ('Velkoobchod Kvádr a.s.', '14142139', 'Průmyslová 7', 'Olomouc', 'prodej@kvadr.example',
             '+420 585 000 444', 'kvadr.example')) AS x(nazev, ico, ulice, misto, email, telefon, domena) LOOP
        id := CREATE_OBJCT('OBSUOR', r.nazev);
        UPDATE TSUBJC SET DFLT_ULICE_SUBJC = r.ulice, DFLT_MISTO_SUBJC = r.misto, EMAILDFLT_SUBJC = r.email,
            WWW_ADRESA_SUBJC = 'www.' || r.domena, DOMENA_SUBJC = r.domena WHERE ID_SUBJC = id;
        UPDATE TORGAN SET ICO_ORGAN = r.ico, VATNO_ORGAN = 'CZ' || r.ico WHERE ID_ORGAN = id;
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES
            (DEJ_CIS_ID(), id, 'E', r.email, 1), (DEJ_CIS_ID(), id, 'T', r.telefon, 1);
        firma := coalesce(firma, id);
    END LOOP;
    CALL GLINF_SetString('LUMRAVIA', 'ID_USER_ORGAN', firma::text);

    -- Contact persons, employees of the organisations (relation 141).
    FOR r IN SELECT * FROM (VALUES
            ('Jarmila', 'Vondroušková', 'JV', '31415920', 'vondrouskova@usplavu.example'),
            ('Kamil', 'Pešta', 'KP', '14142139', 'pesta@kvadr.example'),
            ('Hedvika', 'Dubovcová', 'HD', '16180330', 'hedvika@dubovec.example')) AS x(jmeno, prijmeni, zkratka, ico, email) LOOP
        id := CREATE_OBJCT('OBSUOS', r.prijmeni || ' ' || r.jmeno);
        UPDATE TOSOBY SET JMENO_OSOBY = r.jmeno, PRIJMENI_OSOBY = r.prijmeni, ZKRATKA_OSOBY = r.zkratka
        WHERE ID_OSOBY = id;
        vazba := NULL;
        skupina := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = r.ico);
        CALL Create_Vazba(id, skupina, 141, vazba);
        INSERT INTO TELADR (ID_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR)
            VALUES (DEJ_CIS_ID(), vazba, 'E', r.email, 1);
    END LOOP;

    -- Groups; the first is the default group of new objects.
    FOR r IN SELECT * FROM (VALUES ('Všichni uživatelé'), ('Účetnictví'), ('Obchod'), ('Sklad')) AS x(nazev) LOOP
        id := CREATE_OBJCT('OBSUGR', r.nazev);
        vsichni := coalesce(vsichni, id);
    END LOOP;
    CALL GLINF_SetString('LUMRAVIA', 'ID_DFLT_GROUP', vsichni::text);

    -- Users: person objects with their user rows, members of all users and
    -- of their own group. The first is the top administrator.
    FOR r IN SELECT * FROM (VALUES
            ('DEMOSPRAVCE', 'Alžběta', 'Kratochvílová', 'AK', NULL, true, false),
            ('DEMOUCETNI', 'Ludmila', 'Pospíchalová', 'LP', 'Účetnictví', false, true),
            ('DEMOOBCHODNIK', 'Radomír', 'Šebesta', 'RŠ', 'Obchod', false, false),
            ('DEMOSKLADNIK', 'Bořivoj', 'Hrubeš', 'BH', 'Sklad', false, false))
            AS x(login, jmeno, prijmeni, zkratka, skupina, spravce, ucetni) LOOP
        id := DEJ_CIS_ID();
        skupina := coalesce((SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = r.skupina
                             AND ID_OBJCT >= prvni), vsichni);
        INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, PRAVA_OTH_OBJCT)
            VALUES (id, 'OBSUOSUZ', r.prijmeni || ' ' || r.jmeno, id, vsichni, 'R');
        INSERT INTO TSUBJC (ID_SUBJC, EMAILDFLT_SUBJC) VALUES (id, lower(r.login) || '@modrasek.example');
        INSERT INTO TOSOBY (ID_OSOBY, JMENO_OSOBY, PRIJMENI_OSOBY, ZKRATKA_OSOBY)
            VALUES (id, r.jmeno, r.prijmeni, r.zkratka);
        INSERT INTO TUZIVA (ID_UZIVA, WBLOGNM_UZIVA, HOME_GRP_UZIVA, CLIENT_LANG_UZIVA, TOP_ADMIN_UZIVA,
                            ACCOUNT_ADMIN_UZIVA, GRPUSR_ADMIN_UZIVA)
            VALUES (id, lower(r.login), skupina, 'CSY', r.spravce, r.ucetni, r.spravce);
        INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR)
            SELECT nextval('seq_id_radek'), id, g FROM (SELECT DISTINCT unnest(ARRAY[vsichni, skupina])) AS s(g);
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR)
            VALUES (DEJ_CIS_ID(), id, 'E', lower(r.login) || '@modrasek.example', 1, true);
        vazba := NULL;
        CALL Create_Vazba(id, vsichni, 140, vazba);
        IF skupina <> vsichni THEN
            vazba := NULL;
            CALL Create_Vazba(id, skupina, 140, vazba);
        END IF;
    END LOOP;

    -- Products and services (prices without VAT; Z basic, S reduced rate).
    FOR r IN SELECT * FROM (VALUES
            ('OBPDSK', 'PAP-A4', 'Kancelářský papír A4, 500 listů', 'bal', 129.00, 'Z', 40),
            ('OBPDSK', 'TON-01', 'Toner do laserové tiskárny', 'ks', 1490.00, 'Z', 12),
            ('OBPDSK', 'KNI-UC', 'Kniha Účetnictví pro začátečníky', 'ks', 349.00, 'S', 25),
            ('OBPDNS', 'SRV-HOD', 'Instalace a servis (hodina)', 'hod', 650.00, 'Z', NULL))
            AS x(trida, kod, nazev, jednotka, cena, sazba, skladem) LOOP
        id := CREATE_OBJCT(r.trida, r.nazev);
        UPDATE TPRODU SET KOD_PRODU = r.kod, MER_JED_PRODU = r.jednotka, CENA_PRODEJ_PRODU = r.cena,
            ZPUS_ZDAN_PRODU = r.sazba, MNOZ_SKLADEM_PRODU = r.skladem, DEC_MNOZ_PRODU = 0
        WHERE ID_PRODU = id;
    END LOOP;
    -- Alternative units: how many basic units one of them makes.
    INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, NAZEV_PROMJ, KOEF_PROMJ)
    SELECT p.ID_PRODU, x.kod, x.nazev, x.koef FROM (VALUES
            ('PAP-A4', 'KRT', 'Karton (5 balení)', 5), ('PAP-A4', 'bal', 'Balení', 1),
            ('PAP-A4', 'PAL', 'Paleta (200 balení)', 200), ('PAP-A4', 'LIST', 'List', 0.002),
            ('TON-01', 'ks', 'Kus', 1), ('TON-01', 'KRT', 'Karton (10 ks)', 10))
        AS x(produkt, kod, nazev, koef)
    JOIN TPRODU p ON p.KOD_PRODU = x.produkt;

    -- Invoices: number, date and VAT period from the system's own routines.
    FOR r IN SELECT * FROM (VALUES
            (1, 'OBDODDPR', 'FV', '31415920', date '2026-02-10'),
            (2, 'OBDODDPR', 'FV', '16180330', date '2026-03-04'),
            (3, 'OBDODDNA', 'FP', '14142139', date '2026-01-20')) AS x(cislo, trida, rada, ico, datum) ORDER BY cislo LOOP
        id := CREATE_OBJCT(r.trida, (CASE r.trida WHEN 'OBDODDPR' THEN 'Faktura pro ' ELSE 'Faktura od ' END)
            || (SELECT o.NAZEV_OBJCT FROM TORGAN g JOIN TOBJCT o ON o.ID_OBJCT = g.ID_ORGAN WHERE g.ICO_ORGAN = r.ico));
        UPDATE TOBJCT SET CIS_RADA_OBJCT = r.rada, DAT_VZNIK_OBJCT = r.datum,
            CISLO_OBJCT = GENERUJ_CISLO_OBJCT(r.rada, Dej_IDI_UcObd(r.datum)),
            IDI_UCOBD_OBJCT = Dej_IDI_UcObd(r.datum), DUCOB_OBJCT = Dej_IDI_Ducob(r.datum)
        WHERE ID_OBJCT = id;
        UPDATE TDOKLA SET IDI_DPHOB_DOKLA = Dej_IDI_Dphob(r.datum), PAN_VYSTAVEN_DOKLA = true,
            IDI_DPHDR_DFLT_DOKLA = CASE r.trida WHEN 'OBDODDPR' THEN 1 ELSE 7 END
        WHERE ID_DOKLA = id;
        doklady := doklady || id;
    END LOOP;
    -- The selling price and the invoiced amount are computed when an item is read.
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV)
    SELECT doklady[x.cislo], p.ID_PRODU, o.NAZEV_OBJCT, p.MER_JED_PRODU, x.mnozstvi, p.CENA_PRODEJ_PRODU
    FROM (VALUES (1, 'PAP-A4', 10), (1, 'SRV-HOD', 2), (2, 'KNI-UC', 3), (3, 'TON-01', 5)) AS x(cislo, kod, mnozstvi)
    JOIN TPRODU p ON p.KOD_PRODU = x.kod JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU;

    -- The firm is the branch's own organisation, with two cost centres.
    INSERT INTO TVLORG (ID_VLORG, ID_ORGAN_VLORG) VALUES (DEJ_CIS_ID(), firma);
    INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED, IMPLICIT_STRED) VALUES
        ('REDI', 'Ředitelství', true), ('OBCH', 'Obchod', false);

    -- The firm's objects belong to all users.
    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = vsichni, PRAVA_GRP_OBJCT = 'RWD'
    WHERE ID_OBJCT >= prvni AND ID_OWNGRP_OBJCT IS NULL;
END $$;


-- 400_demo_documents.sql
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
    -- The books hang under their classes, where the trees list them.
    UPDATE TOBJCT o SET OTEC_OBJCT = t.ID_SMTRI FROM TSMTRI t
    WHERE t.KOD_TRIDY_SMTRI = o.TRIDA_OBJCT AND o.ID_OBJCT IN (sklad, pokladna, ucet);

    -- The stock products lie in the main warehouse, each with its stock
    -- card and limits; the toner is below its minimum.
    FOR r IN SELECT p.ID_PRODU AS produkt, x.* FROM (VALUES
            ('PAP-A4', 40, 20, 50, 100), ('TON-01', 12, 15, 20, 30), ('KNI-UC', 25, 5, 10, 40))
            AS x(kod, mnozstvi, minimum, optimum, maximum) JOIN TPRODU p ON p.KOD_PRODU = x.kod LOOP
        vazba := NULL;
        CALL Create_Vazba(r.produkt, sklad, 178, vazba);
        INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) VALUES (vazba, r.mnozstvi);
        UPDATE TPRODU SET LIMIT_MIN_PRODU = r.minimum, LIMIT_OPT_PRODU = r.optimum, LIMIT_MAX_PRODU = r.maximum
        WHERE ID_PRODU = r.produkt;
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
        ID_FAKTURACE_DOLIS = faktura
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

    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = vsichni, PRAVA_GRP_OBJCT = 'RWD'
    WHERE ID_OBJCT IN (sklad, pokladna, ucet, vyrobce, dodaci) OR ID_OBJCT IN (SELECT ID_PRPEN FROM TPRPEN);
END $$;


-- 450_demo_folders.sql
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


-- 460_demo_calendar_tasks.sql
-- Tasks and calendar entries of the demonstration users at the end of the
-- year: tasks the administrator gave to the others (one fulfilled, one
-- overdue, one declined, one not yet seen) and one of her own; meetings in
-- the calendars of users and of a group, with an invitation still waiting.

DO $$
DECLARE
    r record;
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    -- As every object of the firm, they belong to all users: a solver and
    -- the invited read them.
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    objekt bigint;
    vazba bigint;
    resitel bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES
            ('demospravce', 'Připravit uzávěrku roku 2026', '5', TIMESTAMP '2026-12-01 08:00', TIMESTAMP '2027-01-15 16:00', NULL::timestamp, true),
            ('demoucetni', 'Zaúčtovat bankovní výpisy za listopad', '4', TIMESTAMP '2026-12-01 08:00', TIMESTAMP '2026-12-10 16:00', TIMESTAMP '2026-12-09 14:30', true),
            ('demoucetni', 'Odeslat přiznání k DPH za listopad', '5', TIMESTAMP '2026-12-10 08:00', TIMESTAMP '2026-12-18 16:00', NULL, true),
            ('demoobchodnik', 'Obvolat zákazníky s neuhrazenými fakturami', '3', TIMESTAMP '2026-12-14 08:00', TIMESTAMP '2026-12-30 16:00', NULL, false),
            ('demoskladnik', 'Inventura hlavního skladu', '3', TIMESTAMP '2026-12-28 07:00', TIMESTAMP '2026-12-31 14:00', NULL, NULL))
            AS x(login, nazev, priorita, od, limit_konce, splneno, prijato) LOOP
        objekt := CREATE_OBJCT('OBPCTS', r.nazev, spravce, vsichni);
        resitel := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = r.login);
        vazba := NULL;
        CALL Create_Vazba(resitel, objekt, 172, vazba,
                          DtActualStart => r.od, DtLimitEnd => r.limit_konce, DtActualEnd => r.splneno);
        UPDATE TVAZBY SET ID_AUTOR_VAZBY = spravce, ID_VLASTNIK_VAZBY = spravce, ACTUAL_VAZBY = r.prijato
        WHERE ID_VAZBY = vazba;
        INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO) VALUES (vazba, r.priorita);
    END LOOP;

    -- Meetings: the first listed calendar owns the entry and invited the
    -- others; DT_VALID_VAZBY 31.12.2032 marks an invitation not answered.
    FOR r IN SELECT * FROM (VALUES
            ('Porada vedení', TIMESTAMP '2026-12-21 09:00', TIMESTAMP '2026-12-21 10:30',
             ARRAY['demospravce', 'demoucetni', 'demoobchodnik']),
            ('Vánoční večírek firmy', TIMESTAMP '2026-12-22 17:00', TIMESTAMP '2026-12-22 22:00',
             ARRAY['demospravce', 'Všichni uživatelé']),
            ('Schůzka s dodavatelem tonerů', TIMESTAMP '2027-01-07 13:00', TIMESTAMP '2027-01-07 14:00',
             ARRAY['demoobchodnik', 'demoskladnik']))
            AS x(nazev, od, do_, kalendare) LOOP
        DECLARE
            vlastnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = r.kalendare[1]);
            i integer;
            ucastnik bigint;
        BEGIN
            objekt := CREATE_OBJCT('OBPCCE', r.nazev, vlastnik, vsichni);
            FOR i IN 1 .. array_length(r.kalendare, 1) LOOP
                ucastnik := coalesce((SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = r.kalendare[i]),
                                     (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = r.kalendare[i]));
                vazba := NULL;
                CALL Create_Vazba(ucastnik, objekt, 182, vazba, DtActualStart => r.od, DtLimitEnd => r.do_,
                                  DtActualEnd => r.do_);
                UPDATE TVAZBY SET ID_AUTOR_VAZBY = vlastnik, ID_VLASTNIK_VAZBY = vlastnik, ACTUAL_VAZBY = true,
                    DT_VALID_VAZBY = CASE WHEN i = 3 THEN TIMESTAMP '2032-12-31 00:00' END,
                    ID_OTEC_VAZBY = CASE WHEN i > 1 THEN (SELECT min(ID_VAZBY) FROM TVAZBY
                                                          WHERE ID_ROLES_VAZBY = 182 AND ID_B_VAZBY = objekt) END
                WHERE ID_VAZBY = vazba;
                INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY)
                    VALUES (DEJ_CIS_ID(), vazba, r.od, r.do_, true);
            END LOOP;
        END;
    END LOOP;
END $$;


-- 470_demo_process_objects.sql
-- Objects of the demonstration firm that run through a process: a
-- customer's request about a product, a work item for a customer and a
-- modification of a product, each started in a scenario of its class with
-- the date by which the whole process should end.

DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    pekarna bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    truhlar bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '16180330');
    toner bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01');
    papir bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4');
    r record;
    objekt bigint;
    idScenare bigint;
    etapa bigint;
    idEtapy bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES
            (1, 'OBDMPO', 'Vyřízení požadavku', 'Reklamace toneru', 'PO-2026/0007',
             'Toner z listopadové dodávky tiskne šmouhy; zákazník žádá výměnu celého balení.'),
            (2, 'OBPCPP', 'Průběh práce', 'Montáž regálů ve skladu', 'PP-2026/0012',
             'Smontovat a ukotvit čtyři regály v zadní části skladu zákazníka.'),
            (3, 'OBPCUP', 'Schválení úpravy', 'Papír A4 v balení po 250 listech', 'UP-2026/0003',
             'Pekárna chce papír v menším balení; ověřit nákupní cenu u dodavatele.'))
            AS x(n, trida, scenar, nazev, cislo, popis) LOOP
        INSERT INTO TSCENA (ID_SCENA, CLASS_SCENA, NAZEV_SCENA, DURAT_SEC_SCENA, FIRST_STG_DURAT_SEC_SCENA)
            VALUES (DEJ_CIS_ID(), r.trida, r.scenar, 30 * 86400, 5 * 86400) RETURNING ID_SCENA INTO idScenare;
        objekt := CREATE_OBJCT(r.trida, r.nazev, spravce, vsichni);
        UPDATE TOBJCT SET CISLO_OBJCT = r.cislo, PRAVA_GRP_OBJCT = 'RWD', PRIORITA_ZODPOVED_OBJCT = '4',
            ID_AUTOR_OBJCT = spravce, TEXT_OBJCT = r.popis,
            DAT_VZNIK_OBJCT = TIMESTAMP '2026-12-01 09:00' + r.n * interval '1 day'
        WHERE ID_OBJCT = objekt;
        CASE r.trida
            WHEN 'OBDMPO' THEN
                UPDATE TPOZAD SET ID_VEC_POZAD = toner, ID_ZADAVATEL_POZAD = pekarna, OBTIZNOST_POZAD = '2'
                WHERE ID_POZAD = objekt;
                -- A request describes itself in its content.
                UPDATE TDOKUM SET OBSAH_DOKUM = convert_to(r.popis, 'UTF8'), VASE_CISLO_DOKUM = 'R-112'
                WHERE ID_DOKUM = objekt;
            WHEN 'OBPCPP' THEN
                UPDATE TPROCS SET VASE_CISLO_PROCS = 'OBJ-88/2026' WHERE ID_PROCS = objekt;
                UPDATE TPRACE SET ID_ZAKAZNIK_PRACE = truhlar, PRIORITA_ZAKAZNIK_PRACE = '5' WHERE ID_PRACE = objekt;
            ELSE
                UPDATE TUPRAV SET ID_VEC_UPRAV = papir, ID_ZADAVATEL_UPRAV = pekarna, INFO_KOMPLET_UPRAV = true
                WHERE ID_UPRAV = objekt;
        END CASE;
        etapa := NULL;
        CALL CREATE_PROC_SERVO(objekt, spravce, idScenare, TIMESTAMP '2026-12-02 08:00', TIMESTAMP '2026-12-07 16:00',
                               TIMESTAMP '2027-01-15 16:00' + r.n * interval '7 days', etapa);
        -- The first stage of each process, the request's with a comment.
        INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE, DURAT_SEC_STAGE)
            VALUES (DEJ_CIS_ID(), (ARRAY['Posouzení reklamace', 'Příprava montáže', 'Ověření ceny'])[r.n], 5 * 86400)
            RETURNING ID_STAGE INTO idEtapy;
        UPDATE TVAZBY SET ID_STAGE_VAZBY = idEtapy, DT_CREATE_VAZBY = TIMESTAMP '2026-12-02 08:00' WHERE ID_VAZBY = etapa;
        IF r.n = 1 THEN
            UPDATE TVAODP SET TXT_REF_VAODP = E'{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs18\\b 15.12.2026 10:20 Demo Spr\\u225?vce\\b0\\par Z\\u225?kazn\\u237?k poslal fotografie v\\u253?tisk\\u367?; \\u353?mouhy jsou na v\\u353?ech stran\\u225?ch.\\par}' WHERE ID_VAODP = etapa;
        END IF;
    END LOOP;
END $$;


-- 480_demo_payroll.sql
-- The demonstration firm's payroll: the agenda started in January 2026,
-- four months closed, May in corrections and June, the open period, in
-- entry.
INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES
    (202601, 'U'), (202602, 'U'), (202603, 'U'), (202604, 'U'), (202605, 'O'), (202606, 'Z');
INSERT INTO TMZPAR (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR, HODNOTA_MZPAR) VALUES
    ('DOVOL_NAROK_HOD', 202601, 160), ('PODPORA_PODNIKATELU', 202601, 0), ('TVORIT_UC_DOKLADY', 202601, 1);
CALL GLINF_SetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 202606);


-- 490_demo_mail.sql
-- The firm's distribution list "Obchodní pošta": what it receives is
-- announced to its delegates only. The salesman is its permanent delegate
-- and may send in its name; the accountant is a member who may make
-- herself a delegate when she logs in.

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    seznam bigint;
    vazba bigint;
    clen record;
BEGIN
    seznam := CREATE_OBJCT('OBSUDL', 'Obchodní pošta');
    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = vsichni, PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = seznam;
    INSERT INTO TDLIST (ID_DLIST, ODESILAT_SMI_DLIST, AVIZO_VSEM_DLIST) VALUES (seznam, 'N', false);
    INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR)
        VALUES (DEJ_CIS_ID(), seznam, 'E', 'obchod@modrasek.example', 1, true);
    FOR clen IN SELECT u.ID_UZIVA, x.delegat, x.odesila FROM (VALUES
            ('demoobchodnik', -1, true), ('demoucetni', 0, false)) AS x(login, delegat, odesila)
            JOIN TUZIVA u ON u.WBLOGNM_UZIVA = x.login LOOP
        vazba := NULL;
        CALL Create_Vazba(seznam, clen.ID_UZIVA, 181, vazba);
        INSERT INTO TVADLU (ID_VADLU, SMI_ODESILAT_VADLU, TYP_PRAVA_VADLU, DELEGAT_VADLU)
            VALUES (vazba, clen.odesila, 'W', clen.delegat);
    END LOOP;
END $$;


-- 490_demo_search_keys.sql
-- What the quick search and the help menu find in the demonstration
-- branch: an accounting file holding two delivered letters of the tax
-- office under their reference numbers, the second sharing the first one's
-- beginning; a few accounts of the 2026 chart; and the
-- methodology of the contacts module.

DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    spis bigint;
    metodika bigint;
    r record;
    dokument bigint;
    modul bigint := (SELECT m.ID_SMMOD FROM TSMMOD m JOIN TSMKOM k ON k.ID_SMKOM = m.ID_SMMOD
                     WHERE k.NAZEV_TECH_SMKOM = 'KON');
    vazba bigint;
BEGIN
    spis := CREATE_OBJCT('OBSLPS', 'Spis 2026 – nákup a prodej', spravce, vsichni);
    FOR r IN SELECT * FROM (VALUES
            ('Výzva finančního úřadu k součinnosti', 'FU-2026/0042'),
            ('Rozhodnutí finančního úřadu o vratce', 'FU-2026/0042-1'))
            AS x(nazev, cislo) LOOP
        vazba := NULL;
        dokument := CREATE_OBJCT('OBDMBE', r.nazev, spravce, vsichni);
        CALL Create_Vazba(dokument, spis, 102, vazba);
        INSERT INTO TVAOBX (ID_VAOBX, CISLO_JEDNACI_VAOBX) VALUES (vazba, r.cislo);
    END LOOP;

    INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) VALUES
        ('211', 2026, 'Pokladna', 'R'), ('221', 2026, 'Bankovní účty', 'R'), ('311', 2026, 'Odběratelé', 'R'),
        ('321', 2026, 'Dodavatelé', 'R'), ('604', 2026, 'Tržby za zboží', 'V');
    INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA) VALUES
        ('211-001', 2026, '211', 'Pokladna Brno'), ('221-001', 2026, '221', 'Běžný účet'),
        ('311-001', 2026, '311', 'Odběratelé tuzemsko'), ('321-001', 2026, '321', 'Dodavatelé tuzemsko'),
        ('604-001', 2026, '604', 'Tržby za zboží tuzemsko');

    metodika := CREATE_OBJCT('OBDMPL', 'Metodika evidence kontaktů', spravce, vsichni);
    vazba := NULL;
    CALL Create_Vazba(modul, metodika, 206, vazba);
END $$;


-- 515_demo_web_portal.sql
-- The demonstration firm's web portal: one web system with its profile, so
-- that the administrators see the portal's configuration.
INSERT INTO TWBSYS (KOD_WBSYS, NAZEV_WBSYS) VALUES ('DEMO', 'Portál demonstrační firmy');
INSERT INTO TWPROF (KOD_WBSYS_WPROF, KOD_WPROF, NAZEV_WPROF) VALUES ('DEMO', 'VEREJNY', 'Veřejný profil');


-- 600_demo_reports.sql
-- The demo firm's invoice as a stored report of one object (the report
-- query reads the row of the invoice it prints) with its customer and
-- amount; its parameters ask for a title and a note before the print.
CREATE VIEW VTISK_FAKTURY WITH (security_invoker = true) AS
SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT, a.NAZEV_OBJCT AS ODBERATEL,
       p.CASTKA_POC_PARDO AS CASTKA
FROM TOBJCT o
LEFT JOIN TOBJCT a ON a.ID_OBJCT = o.ID_ACTOR_OBJCT
LEFT JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT
WHERE o.TRIDA_OBJCT LIKE 'OBDODD%';
GRANT SELECT ON VTISK_FAKTURY TO everybody;

SELECT _lumra_sys.create_front_object(current_schema()::text, 'Pkvs_faktura', 3, $v$`Pkvs_faktura` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 SUBVIEW 1,0,0 708 40 66560 0
  PANE REPORTHEADER
  DEFAULT _ "Pkvs_zahl_interni" _
 CTEXT 2,0,50 677 26 513 0
  PANE REPORTHEADER
  VALUE _ "Faktura" _
  FONT 14 238 34 "Arial" BOLD
 LTEXT "Číslo dokladu" 3,0,10 140 18 0 0
 LTEXT 4,140,10 400 18 65536 0
  VALUE _ CISLO_OBJCT _
  FONT 10 238 34 "Arial" BOLD
 LTEXT "Předmět" 5,0,30 140 18 0 0
 LTEXT 6,140,30 500 18 65536 0
  VALUE _ NAZEV_OBJCT _
 LTEXT "Odběratel" 7,0,50 140 18 0 0
 LTEXT 8,140,50 500 18 65536 0
  VALUE _ ODBERATEL _
 LTEXT "Vystaveno" 9,0,70 140 18 0 0
 LTEXT 10,140,70 200 18 65536 0
  VALUE _ DAT_VZNIK_OBJCT _
 LTEXT "Částka" 11,0,90 140 18 0 0
 RTEXT 12,140,90 160 18 65538 0
  PRECISION 102
  VALUE _ CASTKA _
  FONT 10 238 34 "Arial" BOLD
END
$v$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR,
    DIRECTION_DEFPR, FILT_PARS_DEF_DEFPR)
VALUES ('DEMO-FAKTURA', 'OBDODD', 'Faktura', 4, 'VTISK_FAKTURY', 'Pkvs_faktura', 1,
    E'[PrnTitle]\nCaption=Nadpis\nDefault=Faktura – daňový doklad\n[PrnString255]\nCaption=Poznámka\nDefault=Děkujeme za spolupráci.\n');


-- 610_demo_product_labels.sql
-- Product labels of the demonstration firm: the office paper prints on the
-- basic label, and the bakery, which keeps it under its own code, on the
-- small one.
UPDATE TPRODU SET LBL_TYP_PRODU = 'ZAKL' WHERE KOD_PRODU = 'PAP-A4';

INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, IDENT_PROCI, LBL_TYP_PROCI)
SELECT p.ID_PRODU, g.ID_ORGAN, 'USP-PAPIR', 'MALY'
FROM TPRODU p, TORGAN g
WHERE p.KOD_PRODU = 'PAP-A4' AND g.ICO_ORGAN = '31415920';


-- 500_demo_year.sql
-- The demonstration firm's year 2026, written by lumra-demofirma --seed 2026: 96 partners, 200 products, 300 invoices.

-- Where the blocks find the objects made before them: kind (C selling
-- price list, S subject, P product, N purchase price list, D invoice,
-- O order, L delivery note, V bank statement of a month) and the
-- generator's number.
CREATE TEMP TABLE demo_id (druh char(1) NOT NULL, cislo integer NOT NULL, objekt bigint NOT NULL,
    PRIMARY KEY (druh, cislo)) ON COMMIT DROP;

INSERT INTO TMERJE (IDS_MERJE, NAZEV_MERJE) VALUES ('ks', 'Kus'), ('bal', 'Balení'), ('hod', 'Hodina'),
    ('KRT', 'Karton'), ('PAL', 'Paleta'), ('LIST', 'List') ON CONFLICT DO NOTHING;

-- The selling price list of the firm, the default of the branch.
DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    cenik bigint := CREATE_OBJCT('OBDMSM', 'Základní ceník 2026',
        (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'), vsichni);
BEGIN
    INSERT INTO TCNPRO (ID_CNPRO, VSECHNY_PROD_CNPRO) VALUES (cenik, true);
    CALL GLINF_SetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK', cenik::text);
    INSERT INTO pg_temp.demo_id VALUES ('C', 0, cenik);
END $$;

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    skladnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoskladnik');
    sklad bigint := (SELECT ID_DFLT_STOCK_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    pokladna bigint := (SELECT ID_DFLT_CASH_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    banka bigint := (SELECT ID_DFLT_BANK_ACC_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    rok date := date '2026-01-01';
    id bigint;
    vazba bigint;
    r record;
BEGIN
    FOR r IN SELECT * FROM (VALUES
        (1, 'OBSUOS', 'Bednářová Zuzana', 'Zuzana', 'Bednářová', NULL, 'Lipová 17', '140 00 Praha 4', 'zuzana.bednarova1@posta.example', '+420 777 498 356', NULL, '5500', '5644197227', 7, false),
        (2, 'OBSUOS', 'Doležalová Veronika', 'Veronika', 'Doležalová', NULL, 'Tyršova 75', '779 00 Olomouc', 'veronika.dolezalova2@posta.example', '+420 777 570 238', NULL, '0100', '7881127862', 7, false),
        (3, 'OBSUOS', 'Bednářová Petra', 'Petra', 'Bednářová', NULL, 'Krátká 101', '767 01 Kroměříž', 'petra.bednarova3@posta.example', '+420 777 360 480', NULL, '5500', '4457505066', 7, false),
        (4, 'OBSUOS', 'Bednářová Marta', 'Marta', 'Bednářová', NULL, 'Dlouhá 21', '760 01 Zlín', 'marta.bednarova4@posta.example', '+420 603 240 570', NULL, '5500', '9808856742', 7, false),
        (5, 'OBSUOS', 'Doležalová Zuzana', 'Zuzana', 'Doležalová', NULL, 'Školní 71', '767 01 Kroměříž', 'zuzana.dolezalova5@posta.example', '+420 603 899 833', NULL, '2010', '7414148330', 7, false),
        (6, 'OBSUOS', 'Doležal Vojtěch', 'Vojtěch', 'Doležal', NULL, 'Sadová 59', '760 01 Zlín', 'vojtech.dolezal6@posta.example', '+420 777 888 680', NULL, '2700', '8491794760', 7, false),
        (7, 'OBSUOS', 'Kalinová Petra', 'Petra', 'Kalinová', NULL, 'Zahradní 27', '760 01 Zlín', 'petra.kalinova7@posta.example', '+420 603 952 199', NULL, '3030', '2565106303', 7, false),
        (8, 'OBSUOS', 'Bednářová Zuzana', 'Zuzana', 'Bednářová', NULL, 'Dlouhá 84', '760 01 Zlín', 'zuzana.bednarova8@posta.example', '+420 603 577 226', NULL, '0300', '8546377906', 7, false),
        (9, 'OBSUOS', 'Havlíková Zuzana', 'Zuzana', 'Havlíková', NULL, 'Lipová 87', '674 01 Třebíč', 'zuzana.havlikova9@posta.example', '+420 777 522 449', NULL, '5500', '4524682012', 7, false),
        (10, 'OBSUOS', 'Sýkorová Tereza', 'Tereza', 'Sýkorová', NULL, 'Školní 68', '760 01 Zlín', 'tereza.sykorova10@posta.example', '+420 777 310 739', NULL, '5500', '4038361854', 7, false),
        (11, 'OBSUOS', 'Doležal Petr', 'Petr', 'Doležal', NULL, 'Polní 74', '390 02 Tábor', 'petr.dolezal11@posta.example', '+420 777 141 602', NULL, '0600', '3287724041', 7, false),
        (12, 'OBSUOS', 'Janoušek Lukáš', 'Lukáš', 'Janoušek', NULL, 'Nádražní 81', '602 00 Brno', 'lukas.janousek12@posta.example', '+420 603 551 387', NULL, '0800', '3002371394', 7, false),
        (13, 'OBSUOS', 'Stejskalová Zuzana', 'Zuzana', 'Stejskalová', NULL, 'Polní 90', '779 00 Olomouc', 'zuzana.stejskalova13@posta.example', '+420 603 280 365', NULL, '0600', '1615201057', 7, false),
        (14, 'OBSUOS', 'Kalinová Kateřina', 'Kateřina', 'Kalinová', NULL, 'Školní 2', '760 01 Zlín', 'katerina.kalinova14@posta.example', '+420 603 871 857', NULL, '0100', '2633805326', 7, false),
        (15, 'OBSUOS', 'Bednář Matěj', 'Matěj', 'Bednář', NULL, 'Sadová 104', '760 01 Zlín', 'matej.bednar15@posta.example', '+420 603 819 285', NULL, '6210', '6111055618', 7, false),
        (16, 'OBSUOS', 'Sýkora Tomáš', 'Tomáš', 'Sýkora', NULL, 'Husova 103', '530 02 Pardubice', 'tomas.sykora16@posta.example', '+420 603 531 339', NULL, '3030', '7052967354', 7, false),
        (17, 'OBSUOS', 'Stejskal Zdeněk', 'Zdeněk', 'Stejskal', NULL, 'Školní 23', '779 00 Olomouc', 'zdenek.stejskal17@posta.example', '+420 777 669 260', NULL, '0800', '2152510367', 7, false),
        (18, 'OBSUOS', 'Janoušek Jan', 'Jan', 'Janoušek', NULL, 'Husova 47', '674 01 Třebíč', 'jan.janousek18@posta.example', '+420 777 640 669', NULL, '2010', '3219523280', 7, false),
        (19, 'OBSUOS', 'Havlíková Marta', 'Marta', 'Havlíková', NULL, 'Sadová 99', '779 00 Olomouc', 'marta.havlikova19@posta.example', '+420 777 734 907', NULL, '5500', '2693391831', 7, false),
        (20, 'OBSUOS', 'Vlčková Jana', 'Jana', 'Vlčková', NULL, 'Školní 35', '760 01 Zlín', 'jana.vlckova20@posta.example', '+420 603 926 437', NULL, '0100', '7711330745', 7, false),
        (21, 'OBSUOS', 'Janoušková Petra', 'Petra', 'Janoušková', NULL, 'Lesní 115', '674 01 Třebíč', 'petra.janouskova21@posta.example', '+420 603 259 785', NULL, '0600', '2096988744', 7, false),
        (22, 'OBSUOS', 'Stejskal Lukáš', 'Lukáš', 'Stejskal', NULL, 'Sadová 60', '140 00 Praha 4', 'lukas.stejskal22@posta.example', '+420 777 734 355', NULL, '0100', '6737379964', 7, false),
        (23, 'OBSUOS', 'Stejskal Vojtěch', 'Vojtěch', 'Stejskal', NULL, 'Husova 112', '140 00 Praha 4', 'vojtech.stejskal23@posta.example', '+420 777 654 407', NULL, '0800', '5697290097', 7, false),
        (24, 'OBSUOS', 'Kalina Tomáš', 'Tomáš', 'Kalina', NULL, 'Tyršova 109', '779 00 Olomouc', 'tomas.kalina24@posta.example', '+420 603 173 600', NULL, '5500', '7189646260', 7, false),
        (25, 'OBSUOS', 'Kalina Matěj', 'Matěj', 'Kalina', NULL, 'Husova 96', '779 00 Olomouc', 'matej.kalina25@posta.example', '+420 603 736 565', NULL, '2010', '5126658206', 7, false),
        (26, 'OBSUOS', 'Kalinová Veronika', 'Veronika', 'Kalinová', NULL, 'Lipová 45', '674 01 Třebíč', 'veronika.kalinova26@posta.example', '+420 777 571 438', NULL, '2700', '5599842812', 7, false),
        (27, 'OBSUOS', 'Doležalová Tereza', 'Tereza', 'Doležalová', NULL, 'Palackého 102', '760 01 Zlín', 'tereza.dolezalova27@posta.example', '+420 777 709 417', NULL, '5500', '6731812448', 7, false),
        (28, 'OBSUOS', 'Sýkorová Lucie', 'Lucie', 'Sýkorová', NULL, 'Krátká 76', '602 00 Brno', 'lucie.sykorova28@posta.example', '+420 777 111 377', NULL, '0800', '6912035895', 7, false),
        (29, 'OBSUOR', 'Zahradnictví Žula spol. s r.o.', NULL, NULL, '75490358', 'Nádražní 8', '760 01 Zlín', 'info@zahradnictvizula.example', '+420 577 523 515', 'zahradnictvizula.example', '2010', '4022568877', 30, true),
        (30, 'OBSUOR', 'Cestovní agentura Javor a.s.', NULL, NULL, '38000202', 'Husova 30', '530 02 Pardubice', 'info@cestovniagenturajavor.example', '+420 466 977 619', 'cestovniagenturajavor.example', '0300', '6014651602', 14, false),
        (31, 'OBSUOR', 'Projekce Javor s.r.o.', NULL, NULL, '66529034', 'Tyršova 81', '674 01 Třebíč', 'info@projekcejavor.example', '+420 568 664 968', 'projekcejavor.example', '0600', '3241811633', 14, false),
        (32, 'OBSUOR', 'Pekárna Jasan a.s.', NULL, NULL, '84476699', 'Školní 17', '602 00 Brno', 'info@pekarnajasan.example', '+420 541 184 256', 'pekarnajasan.example', '0600', '7493714889', 30, true),
        (33, 'OBSUOR', 'Projekce Bříza a.s.', NULL, NULL, '60715928', 'Lesní 76', '140 00 Praha 4', 'info@projekcebriza.example', '+420 241 807 613', 'projekcebriza.example', '0100', '9023894167', 14, false),
        (34, 'OBSUOR', 'Zahradnictví Skalka v.o.s.', NULL, NULL, '26733374', 'Školní 81', '674 01 Třebíč', 'info@zahradnictviskalka.example', '+420 568 950 833', 'zahradnictviskalka.example', '5500', '3127810573', 14, false),
        (35, 'OBSUOR', 'Autoservis Lesík a.s.', NULL, NULL, '20054815', 'Sadová 5', '140 00 Praha 4', 'info@autoservislesik.example', '+420 241 895 906', 'autoservislesik.example', '0300', '8930775394', 30, true),
        (36, 'OBSUOR', 'Zahradnictví Lesík s.r.o.', NULL, NULL, '86243802', 'Sadová 88', '530 02 Pardubice', 'info@zahradnictvilesik.example', '+420 466 506 805', 'zahradnictvilesik.example', '2700', '4939076655', 14, false),
        (37, 'OBSUOR', 'Autoservis Lipka v.o.s.', NULL, NULL, '11977582', 'Husova 29', '586 01 Jihlava', 'info@autoservislipka.example', '+420 567 303 590', 'autoservislipka.example', '0100', '8990738122', 21, false),
        (38, 'OBSUOR', 'Instalatérství Sokol s.r.o.', NULL, NULL, '70710571', 'Lesní 40', '390 02 Tábor', 'info@instalaterstvisokol.example', '+420 381 725 284', 'instalaterstvisokol.example', '3030', '1796804323', 30, true),
        (39, 'OBSUOR', 'Truhlářství Potok spol. s r.o.', NULL, NULL, '40093069', 'Nádražní 113', '530 02 Pardubice', 'info@truhlarstvipotok.example', '+420 466 657 113', 'truhlarstvipotok.example', '0100', '2773000933', 14, false),
        (40, 'OBSUOR', 'Instalatérství Křemen a.s.', NULL, NULL, '93145039', 'Zahradní 68', '586 01 Jihlava', 'info@instalaterstvikremen.example', '+420 567 479 454', 'instalaterstvikremen.example', '6210', '7942790423', 21, false),
        (41, 'OBSUOR', 'Cestovní agentura Habr a.s.', NULL, NULL, '92191584', 'Nádražní 16', '669 02 Znojmo', 'info@cestovniagenturahabr.example', '+420 515 529 411', 'cestovniagenturahabr.example', '5500', '2055470113', 30, true),
        (42, 'OBSUOR', 'Účetní kancelář Žula spol. s r.o.', NULL, NULL, '80723365', 'Zahradní 96', '779 00 Olomouc', 'info@ucetnikancelarzula.example', '+420 585 166 193', 'ucetnikancelarzula.example', '6210', '7809256264', 21, false),
        (43, 'OBSUOR', 'Papírnictví Žula a.s.', NULL, NULL, '52542751', 'Polní 43', '767 01 Kroměříž', 'info@papirnictvizula.example', '+420 573 502 863', 'papirnictvizula.example', '0600', '8829124773', 14, false),
        (44, 'OBSUOR', 'Tiskárna Lipka a.s.', NULL, NULL, '21838976', 'Nádražní 110', '602 00 Brno', 'info@tiskarnalipka.example', '+420 541 527 443', 'tiskarnalipka.example', '0600', '4652403882', 30, true),
        (45, 'OBSUOR', 'Kovovýroba Lipka a.s.', NULL, NULL, '82889881', 'Tyršova 100', '140 00 Praha 4', 'info@kovovyrobalipka.example', '+420 241 972 731', 'kovovyrobalipka.example', '3030', '9334670558', 21, false),
        (46, 'OBSUOR', 'Projekce Žula spol. s r.o.', NULL, NULL, '71832459', 'Palackého 97', '530 02 Pardubice', 'info@projekcezula.example', '+420 466 179 891', 'projekcezula.example', '0800', '7945354037', 21, false),
        (47, 'OBSUOR', 'Velkoobchod Žula v.o.s.', NULL, NULL, '30793785', 'Tyršova 21', '767 01 Kroměříž', 'info@velkoobchodzula.example', '+420 573 201 368', 'velkoobchodzula.example', '6210', '9407786261', 30, true),
        (48, 'OBSUOR', 'Projekce Sokol s.r.o.', NULL, NULL, '63247097', 'Tyršova 48', '390 02 Tábor', 'info@projekcesokol.example', '+420 381 809 120', 'projekcesokol.example', '0600', '6496306544', 21, false),
        (49, 'OBSUOR', 'Kovovýroba Skalka spol. s r.o.', NULL, NULL, '69522286', 'Krátká 22', '602 00 Brno', 'info@kovovyrobaskalka.example', '+420 541 509 110', 'kovovyrobaskalka.example', '0800', '5262451525', 21, false),
        (50, 'OBSUOR', 'Účetní kancelář Lipka s.r.o.', NULL, NULL, '96206811', 'Lipová 55', '602 00 Brno', 'info@ucetnikancelarlipka.example', '+420 541 362 143', 'ucetnikancelarlipka.example', '3030', '5837435244', 30, true),
        (51, 'OBSUOR', 'Elektro Lipka a.s.', NULL, NULL, '54856027', 'Palackého 103', '140 00 Praha 4', 'info@elektrolipka.example', '+420 241 671 280', 'elektrolipka.example', '5500', '6380412847', 21, false),
        (52, 'OBSUOR', 'Pekárna Křemen s.r.o.', NULL, NULL, '67362681', 'Lipová 44', '140 00 Praha 4', 'info@pekarnakremen.example', '+420 241 735 672', 'pekarnakremen.example', '0100', '7789020907', 21, false),
        (53, 'OBSUOR', 'Elektro Habr a.s.', NULL, NULL, '10413715', 'Zahradní 26', '760 01 Zlín', 'info@elektrohabr.example', '+420 577 729 537', 'elektrohabr.example', '2700', '1643291977', 30, true),
        (54, 'OBSUOR', 'Truhlářství Modřín a.s.', NULL, NULL, '12346349', 'Lesní 51', '669 02 Znojmo', 'info@truhlarstvimodrin.example', '+420 515 595 968', 'truhlarstvimodrin.example', '0300', '6610489875', 14, false),
        (55, 'OBSUOR', 'Cestovní agentura Bříza s.r.o.', NULL, NULL, '33691134', 'Krátká 32', '602 00 Brno', 'info@cestovniagenturabriza.example', '+420 541 448 910', 'cestovniagenturabriza.example', '0100', '3863593415', 21, false),
        (56, 'OBSUOR', 'Vinařství Modřín spol. s r.o.', NULL, NULL, '46046852', 'Sadová 3', '760 01 Zlín', 'info@vinarstvimodrin.example', '+420 577 179 689', 'vinarstvimodrin.example', '3030', '7609103677', 30, true),
        (57, 'OBSUOR', 'Truhlářství Skalka s.r.o.', NULL, NULL, '41145569', 'Krátká 60', '530 02 Pardubice', 'info@truhlarstviskalka.example', '+420 466 497 560', 'truhlarstviskalka.example', '0300', '1750171786', 14, false),
        (58, 'OBSUOR', 'Papírnictví Modřín s.r.o.', NULL, NULL, '50916742', 'Husova 115', '767 01 Kroměříž', 'info@papirnictvimodrin.example', '+420 573 705 921', 'papirnictvimodrin.example', '2700', '5315885555', 14, false),
        (59, 'OBSUOR', 'Projekce Jasan a.s.', NULL, NULL, '93154721', 'Lesní 101', '760 01 Zlín', 'info@projekcejasan.example', '+420 577 233 128', 'projekcejasan.example', '3030', '8468512067', 30, true),
        (60, 'OBSUOR', 'Účetní kancelář Modřín v.o.s.', NULL, NULL, '19129114', 'Tyršova 49', '602 00 Brno', 'info@ucetnikancelarmodrin.example', '+420 541 169 149', 'ucetnikancelarmodrin.example', '0100', '6557299625', 21, false),
        (61, 'OBSUOR', 'Kovovýroba Sokol a.s.', NULL, NULL, '36649023', 'Husova 118', '140 00 Praha 4', 'info@kovovyrobasokol.example', '+420 241 325 663', 'kovovyrobasokol.example', '3030', '8389237511', 14, false),
        (62, 'OBSUOR', 'Instalatérství Modřín s.r.o.', NULL, NULL, '51023318', 'Dlouhá 50', '586 01 Jihlava', 'info@instalaterstvimodrin.example', '+420 567 531 694', 'instalaterstvimodrin.example', '6210', '2436928626', 30, true),
        (63, 'OBSUOR', 'Pekárna Lesík spol. s r.o.', NULL, NULL, '67630634', 'Lesní 99', '390 02 Tábor', 'info@pekarnalesik.example', '+420 381 255 705', 'pekarnalesik.example', '2700', '4711169767', 21, false),
        (64, 'OBSUOR', 'Vinařství Sokol spol. s r.o.', NULL, NULL, '82942099', 'Školní 54', '674 01 Třebíč', 'info@vinarstvisokol.example', '+420 568 191 836', 'vinarstvisokol.example', '2700', '6635500671', 14, false),
        (65, 'OBSUOR', 'Stavebniny Sokol v.o.s.', NULL, NULL, '90521013', 'Palackého 87', '602 00 Brno', 'info@stavebninysokol.example', '+420 541 676 348', 'stavebninysokol.example', '0300', '5671833970', 30, true),
        (66, 'OBSUOR', 'Stavebniny Lipka spol. s r.o.', NULL, NULL, '33210331', 'Lesní 80', '140 00 Praha 4', 'info@stavebninylipka.example', '+420 241 264 643', 'stavebninylipka.example', '0600', '7174870251', 21, false),
        (67, 'OBSUOR', 'Elektro Žula s.r.o.', NULL, NULL, '17933064', 'Husova 8', '669 02 Znojmo', 'info@elektrozula.example', '+420 515 684 377', 'elektrozula.example', '5500', '9827068565', 21, false),
        (68, 'OBSUOR', 'Elektro Bříza v.o.s.', NULL, NULL, '46653236', 'Palackého 66', '779 00 Olomouc', 'info@elektrobriza.example', '+420 585 334 947', 'elektrobriza.example', '2010', '2833956444', 30, true),
        (69, 'OBSUOR', 'Pekárna Orel v.o.s.', NULL, NULL, '50459945', 'Sadová 113', '779 00 Olomouc', 'info@pekarnaorel.example', '+420 585 927 501', 'pekarnaorel.example', '0800', '5593642203', 14, false),
        (70, 'OBSUOR', 'Tiskárna Modřín v.o.s.', NULL, NULL, '16226844', 'Dlouhá 54', '674 01 Třebíč', 'info@tiskarnamodrin.example', '+420 568 708 805', 'tiskarnamodrin.example', '3030', '1397252293', 14, false),
        (71, 'OBSUOR', 'Papírnictví Vřes spol. s r.o.', NULL, NULL, '65642317', 'Lipová 112', '779 00 Olomouc', 'info@papirnictvivres.example', '+420 585 122 259', 'papirnictvivres.example', '2010', '5237123108', 30, true),
        (72, 'OBSUOR', 'Stavebniny Křemen a.s.', NULL, NULL, '42870216', 'Tyršova 46', '779 00 Olomouc', 'info@stavebninykremen.example', '+420 585 847 377', 'stavebninykremen.example', '3030', '4196768780', 14, false),
        (73, 'OBSUOR', 'Papírnictví Skalka a.s.', NULL, NULL, '60771976', 'Sadová 41', '390 02 Tábor', 'info@papirnictviskalka.example', '+420 381 499 485', 'papirnictviskalka.example', '3030', '7175082222', 21, false),
        (74, 'OBSUOR', 'Zahradnictví Vřes a.s.', NULL, NULL, '80994164', 'Husova 53', '674 01 Třebíč', 'info@zahradnictvivres.example', '+420 568 758 235', 'zahradnictvivres.example', '0600', '3806850999', 30, true),
        (75, 'OBSUOR', 'Cestovní agentura Lesík a.s.', NULL, NULL, '54240972', 'Zahradní 86', '390 02 Tábor', 'info@cestovniagenturalesik.example', '+420 381 892 210', 'cestovniagenturalesik.example', '2010', '2679954052', 21, false),
        (76, 'OBSUOR', 'Knihkupectví Lipka s.r.o.', NULL, NULL, '68001151', 'Husova 82', '140 00 Praha 4', 'info@knihkupectvilipka.example', '+420 241 256 387', 'knihkupectvilipka.example', '5500', '2238831663', 21, false),
        (77, 'OBSUOR', 'Projekce Lesík s.r.o.', NULL, NULL, '87412349', 'Tyršova 40', '669 02 Znojmo', 'info@projekcelesik.example', '+420 515 567 675', 'projekcelesik.example', '5500', '4843559986', 30, true),
        (78, 'OBSUOR', 'Cestovní agentura Vřes a.s.', NULL, NULL, '66480647', 'Nádražní 14', '760 01 Zlín', 'info@cestovniagenturavres.example', '+420 577 420 778', 'cestovniagenturavres.example', '0300', '8279598447', 21, false),
        (79, 'OBSUOR', 'Elektro Skalka s.r.o.', NULL, NULL, '90284348', 'Polní 4', '140 00 Praha 4', 'info@elektroskalka.example', '+420 241 960 872', 'elektroskalka.example', '2700', '7745505945', 14, false),
        (80, 'OBSUOR', 'Elektro Křemen v.o.s.', NULL, NULL, '51586932', 'Sadová 118', '586 01 Jihlava', 'info@elektrokremen.example', '+420 567 209 991', 'elektrokremen.example', '2010', '9453608204', 30, true),
        (81, 'OBSUOR', 'Vinařství Orel v.o.s.', NULL, NULL, '18290540', 'Husova 106', '779 00 Olomouc', 'info@vinarstviorel.example', '+420 585 834 983', 'vinarstviorel.example', '2700', '9358511711', 21, false),
        (82, 'OBSUOR', 'Papírnictví Potok a.s.', NULL, NULL, '41998707', 'Zahradní 7', '669 02 Znojmo', 'info@papirnictvipotok.example', '+420 515 970 695', 'papirnictvipotok.example', '6210', '2562440728', 14, false),
        (83, 'OBSUOR', 'Autoservis Skalka s.r.o.', NULL, NULL, '14027623', 'Tyršova 63', '779 00 Olomouc', 'info@autoservisskalka.example', '+420 585 239 590', 'autoservisskalka.example', '5500', '6467451638', 30, true),
        (84, 'OBSUOR', 'Stavebniny Lesík v.o.s.', NULL, NULL, '74282344', 'Palackého 91', '140 00 Praha 4', 'info@stavebninylesik.example', '+420 241 803 431', 'stavebninylesik.example', '5500', '5595850356', 21, false),
        (85, 'OBSUOR', 'Instalatérství Vřes spol. s r.o.', NULL, NULL, '81553048', 'Školní 31', '602 00 Brno', 'info@instalaterstvivres.example', '+420 541 664 177', 'instalaterstvivres.example', '0100', '7498386837', 14, false),
        (86, 'OBSUOR', 'Velkoobchod Javor a.s.', NULL, NULL, '53792904', 'Palackého 101', '669 02 Znojmo', 'info@velkoobchodjavor.example', '+420 515 265 745', 'velkoobchodjavor.example', '0600', '9753567926', 30, true),
        (87, 'OBSUOR', 'Truhlářství Habr a.s.', NULL, NULL, '76335500', 'Školní 29', '760 01 Zlín', 'info@truhlarstvihabr.example', '+420 577 901 743', 'truhlarstvihabr.example', '0600', '5135999846', 14, false),
        (88, 'OBSUOR', 'Vinařství Vřes a.s.', NULL, NULL, '68002645', 'Školní 66', '140 00 Praha 4', 'info@vinarstvivres.example', '+420 241 665 228', 'vinarstvivres.example', '0100', '9976616932', 14, false),
        (89, 'OBSUOR', 'Pekárna Modřín spol. s r.o.', NULL, NULL, '77797914', 'Nádražní 63', '779 00 Olomouc', 'info@pekarnamodrin.example', '+420 585 840 997', 'pekarnamodrin.example', '6210', '4374404948', 30, true),
        (90, 'OBSUOR', 'Pekárna Vřes a.s.', NULL, NULL, '44507780', 'Dlouhá 55', '760 01 Zlín', 'info@pekarnavres.example', '+420 577 554 879', 'pekarnavres.example', '0100', '9296244127', 21, false),
        (91, 'OBSUOR', 'Papírnictví Jasan v.o.s.', NULL, NULL, '37802534', 'Nádražní 114', '530 02 Pardubice', 'info@papirnictvijasan.example', '+420 466 474 959', 'papirnictvijasan.example', '0100', '4916731434', 21, false),
        (92, 'OBSUOR', 'Instalatérství Skalka v.o.s.', NULL, NULL, '19667795', 'Polní 3', '669 02 Znojmo', 'info@instalaterstviskalka.example', '+420 515 828 991', 'instalaterstviskalka.example', '0300', '8907951601', 30, true),
        (93, 'OBSUOR', 'Stavebniny Potok v.o.s.', NULL, NULL, '64618048', 'Lipová 45', '674 01 Třebíč', 'info@stavebninypotok.example', '+420 568 160 482', 'stavebninypotok.example', '0600', '4083674446', 21, false),
        (94, 'OBSUOR', 'Autoservis Potok v.o.s.', NULL, NULL, '88951685', 'Nádražní 103', '767 01 Kroměříž', 'info@autoservispotok.example', '+420 573 595 485', 'autoservispotok.example', '0600', '6119806367', 14, false),
        (95, 'OBSUOR', 'Papírnictví Bříza s.r.o.', NULL, NULL, '78716675', 'Tyršova 64', '390 02 Tábor', 'info@papirnictvibriza.example', '+420 381 848 345', 'papirnictvibriza.example', '0600', '1056650517', 30, true),
        (96, 'OBSUOR', 'Knihkupectví Skalka s.r.o.', NULL, NULL, '30043158', 'Tyršova 99', '674 01 Třebíč', 'info@knihkupectviskalka.example', '+420 568 699 212', 'knihkupectviskalka.example', '2700', '6185656256', 14, false)) AS x(cislo, trida, nazev, jmeno, prijmeni, ico, ulice, misto, email, telefon, domena, banka, ucet, splatnost, dodavatel) ORDER BY 1 LOOP
        id := CREATE_OBJCT(r.trida, r.nazev, CASE WHEN r.dodavatel THEN ucetni ELSE obchodnik END, vsichni);
        UPDATE TSUBJC SET DFLT_ULICE_SUBJC = r.ulice, DFLT_MISTO_SUBJC = r.misto, EMAILDFLT_SUBJC = r.email,
            WWW_ADRESA_SUBJC = 'www.' || r.domena, DOMENA_SUBJC = r.domena,
            FORMA_UHR_SUBJC = CASE WHEN r.trida = 'OBSUOR' THEN 'BP' ELSE 'HO' END,
            POC_DNI_SPLAT_SUBJC = r.splatnost, MENA_SUBJC = 'CZK'
        WHERE ID_SUBJC = id;
        UPDATE TORGAN SET ICO_ORGAN = r.ico, VATNO_ORGAN = 'CZ' || r.ico WHERE ID_ORGAN = id;
        UPDATE TOSOBY SET JMENO_OSOBY = r.jmeno, PRIJMENI_OSOBY = r.prijmeni,
            ZKRATKA_OSOBY = left(r.jmeno, 1) || left(r.prijmeni, 1)
        WHERE ID_OSOBY = id;
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES
            (DEJ_CIS_ID(), id, 'E', r.email, 1), (DEJ_CIS_ID(), id, 'T', r.telefon, 1);
        INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES (r.banka, r.ucet, 'CZK')
            ON CONFLICT DO NOTHING;
        INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) VALUES (id, r.banka, r.ucet);
        INSERT INTO pg_temp.demo_id VALUES ('S', r.cislo, id);
    END LOOP;
END $$;

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    skladnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoskladnik');
    sklad bigint := (SELECT ID_DFLT_STOCK_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    pokladna bigint := (SELECT ID_DFLT_CASH_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    banka bigint := (SELECT ID_DFLT_BANK_ACC_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    rok date := date '2026-01-01';
    id bigint;
    vazba bigint;
    r record;
    cenik bigint := (SELECT objekt FROM pg_temp.demo_id WHERE druh = 'C');
    dodavatel bigint;
    nakupni bigint;
    radek bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES
        (1, false, 'PAP-001', 'Obálky DL, extra bílý', 'bal', 'Z', 71.00, NULL::numeric, 53.96, 219, 68),
        (2, false, 'PAP-002', 'Kancelářský papír A4, bílý', 'bal', 'Z', 329.90, NULL::numeric, 217.73, 201, 68),
        (3, false, 'NAP-001', 'Káva zrnková, 500 g', 'bal', 'S', 155.90, NULL::numeric, 123.16, 228, 50),
        (4, false, 'ELE-001', 'Webová kamera, plus', 'ks', 'Z', 1876.90, NULL::numeric, 1069.83, 262, 95),
        (5, false, 'KNI-001', 'Kalendář stolní, kapesní', 'ks', 'S', 780.90, 820.90, 616.91, 279, 41),
        (6, false, 'PAP-003', 'Kancelářský papír A4, recyklovaný', 'bal', 'Z', 477.00, NULL::numeric, 271.89, 386, 83),
        (7, false, 'NAP-002', 'Čaj zelený, 250 g', 'bal', 'S', 94.90, NULL::numeric, 67.37, 377, 59),
        (8, false, 'NAP-003', 'Minerální voda, rodinné balení', 'bal', 'S', 187.00, NULL::numeric, 106.59, 71, 47),
        (9, false, 'KAN-001', 'Sešívačka, žlutý', 'ks', 'Z', 254.90, 267.90, 147.84, 238, 83),
        (10, true, 'SLU-001', 'Úklid kanceláří, v pracovní době', 'hod', 'Z', 933.90, NULL::numeric, 691.08, 0, 59),
        (11, false, 'ELE-002', 'Sluchátka, eco', 'ks', 'Z', 4130.90, NULL::numeric, 2643.77, 59, 74),
        (12, false, 'ELE-003', 'Webová kamera, standard', 'ks', 'Z', 3373.00, NULL::numeric, 1888.88, 350, 44),
        (13, false, 'ELE-004', 'Myš bezdrátová, eco', 'ks', 'Z', 4478.00, NULL::numeric, 2462.90, 87, 44),
        (14, true, 'SLU-002', 'Grafické práce, mimo pracovní dobu', 'hod', 'Z', 469.00, NULL::numeric, 290.78, 0, 47),
        (15, true, 'SLU-003', 'Servis tiskáren, v pracovní době', 'hod', 'Z', 932.90, NULL::numeric, 671.68, 0, 62),
        (16, false, 'PAP-004', 'Obálky C5, extra bílý', 'bal', 'Z', 71.90, NULL::numeric, 55.36, 258, 65),
        (17, false, 'PAP-005', 'Obálky C5, recyklovaný', 'bal', 'Z', 668.00, NULL::numeric, 474.28, 281, 83),
        (18, false, 'ELE-005', 'Prodlužovací kabel, pro', 'ks', 'Z', 4757.90, NULL::numeric, 3235.37, 394, 95),
        (19, true, 'SLU-004', 'Úklid kanceláří, mimo pracovní dobu', 'hod', 'Z', 822.90, 864.90, 641.86, 0, 77),
        (20, false, 'NAP-004', 'Minerální voda, 250 g', 'bal', 'S', 200.90, NULL::numeric, 156.70, 215, 80),
        (21, false, 'NAP-005', 'Čaj zelený, 500 g', 'bal', 'S', 209.00, NULL::numeric, 119.13, 316, 41),
        (22, true, 'SLU-005', 'Servis tiskáren, expres', 'hod', 'Z', 1126.00, NULL::numeric, 641.82, 0, 53),
        (23, false, 'PAP-006', 'Fotopapír A4, barevný mix', 'bal', 'Z', 232.90, NULL::numeric, 181.66, 364, 53),
        (24, false, 'KAN-002', 'Sešit A5, modrý', 'ks', 'Z', 267.90, NULL::numeric, 152.70, 183, 59),
        (25, false, 'KAN-003', 'Sešit A5, červený', 'ks', 'Z', 369.90, NULL::numeric, 236.73, 259, 29),
        (26, false, 'KNI-002', 'Atlas Vysočiny, vázaná', 'ks', 'S', 329.00, NULL::numeric, 253.33, 278, 68),
        (27, false, 'NAP-006', 'Sušenky máslové, rodinné balení', 'bal', 'S', 124.90, NULL::numeric, 78.68, 147, 44),
        (28, false, 'NAP-007', 'Med květový, 500 g', 'bal', 'S', 370.00, NULL::numeric, 240.50, 386, 68),
        (29, false, 'KNI-003', 'Atlas Vysočiny, s CD', 'ks', 'S', 320.00, NULL::numeric, 233.60, 40, 50),
        (30, false, 'NAP-008', 'Káva zrnková, 250 g', 'bal', 'S', 195.00, NULL::numeric, 130.65, 190, 95),
        (31, false, 'NAP-009', 'Minerální voda, 1 kg', 'bal', 'S', 79.90, NULL::numeric, 50.33, 378, 50),
        (32, false, 'NAP-010', 'Sušenky máslové, 250 g', 'bal', 'S', 336.90, 353.90, 242.56, 4, 89),
        (33, true, 'SLU-006', 'Školení účetnictví, mimo pracovní dobu', 'hod', 'Z', 726.90, 763.90, 545.17, 0, 74),
        (34, false, 'KNI-004', 'Kniha Obchodní dopisy, vázaná', 'ks', 'S', 462.90, NULL::numeric, 319.40, 375, 95),
        (35, false, 'KAN-004', 'Sešívačka, černý', 'ks', 'Z', 350.00, NULL::numeric, 220.50, 372, 92),
        (36, true, 'SLU-007', 'Školení účetnictví, u zákazníka', 'hod', 'Z', 896.00, NULL::numeric, 618.24, 0, 59),
        (37, false, 'KNI-005', 'Kniha Mzdy prakticky, vázaná', 'ks', 'S', 472.00, 496.00, 354.00, 100, 89),
        (38, true, 'SLU-008', 'Instalace sítě, u zákazníka', 'hod', 'Z', 529.00, NULL::numeric, 412.62, 0, 86),
        (39, true, 'SLU-009', 'Instalace sítě, expres', 'hod', 'Z', 1159.90, NULL::numeric, 730.73, 0, 32),
        (40, false, 'ELE-006', 'Klávesnice, standard', 'ks', 'Z', 3755.90, NULL::numeric, 2892.04, 297, 80),
        (41, false, 'KNI-006', 'Kalendář stolní, s CD', 'ks', 'S', 347.90, NULL::numeric, 233.09, 281, 95),
        (42, false, 'NAP-011', 'Čaj zelený, 1 kg', 'bal', 'S', 199.90, NULL::numeric, 147.92, 162, 44),
        (43, false, 'ELE-007', 'Klávesnice, pro', 'ks', 'Z', 3358.00, 3526.00, 2484.92, 162, 44),
        (44, false, 'KAN-005', 'Sešit A5, zelený', 'ks', 'Z', 43.00, NULL::numeric, 32.68, 303, 77),
        (45, false, 'NAP-012', 'Oplatky lískové, 500 g', 'bal', 'S', 423.00, NULL::numeric, 253.80, 350, 83),
        (46, false, 'KAN-006', 'Desky s drukem, červený', 'ks', 'Z', 303.90, NULL::numeric, 194.49, 107, 41),
        (47, false, 'KAN-007', 'Kuličkové pero, červený', 'ks', 'Z', 227.90, 239.90, 139.01, 174, 38),
        (48, false, 'KAN-008', 'Kuličkové pero, modrý', 'ks', 'Z', 269.90, NULL::numeric, 178.13, 26, 95),
        (49, true, 'SLU-010', 'Školení účetnictví, vzdáleně', 'hod', 'Z', 531.00, NULL::numeric, 292.05, 0, 65),
        (50, false, 'KAN-009', 'Pořadač pákový, černý', 'ks', 'Z', 309.00, NULL::numeric, 191.58, 99, 62),
        (51, false, 'NAP-013', 'Sušenky máslové, 1 kg', 'bal', 'S', 272.00, NULL::numeric, 179.52, 95, 38),
        (52, true, 'SLU-011', 'Grafické práce, u zákazníka', 'hod', 'Z', 1111.00, NULL::numeric, 877.69, 0, 80),
        (53, true, 'SLU-012', 'Instalace sítě, v pracovní době', 'hod', 'Z', 1091.00, NULL::numeric, 600.05, 0, 35),
        (54, false, 'NAP-014', 'Med květový, rodinné balení', 'bal', 'S', 231.90, NULL::numeric, 155.37, 227, 53),
        (55, false, 'KAN-010', 'Pořadač pákový, zelený', 'ks', 'Z', 296.90, NULL::numeric, 195.95, 297, 41),
        (56, false, 'ELE-008', 'Toner do tiskárny, pro', 'ks', 'Z', 2466.00, NULL::numeric, 1800.18, 9, 44),
        (57, false, 'KNI-007', 'Kniha Obchodní dopisy, s CD', 'ks', 'S', 540.00, NULL::numeric, 378.00, 89, 29),
        (58, false, 'KAN-011', 'Sešívačka, modrý', 'ks', 'Z', 315.90, NULL::numeric, 183.22, 351, 68),
        (59, false, 'NAP-015', 'Káva zrnková, 1 kg', 'bal', 'S', 194.00, NULL::numeric, 116.40, 263, 53),
        (60, false, 'KNI-008', 'Atlas Vysočiny, brožovaná', 'ks', 'S', 543.90, NULL::numeric, 429.68, 32, 29),
        (61, false, 'NAP-016', 'Sušenky máslové, 500 g', 'bal', 'S', 141.90, 149.90, 82.30, 195, 68),
        (62, false, 'ELE-009', 'Prodlužovací kabel, standard', 'ks', 'Z', 4506.90, 4732.90, 2523.86, 364, 77),
        (63, true, 'SLU-013', 'Školení účetnictví, v pracovní době', 'hod', 'Z', 1061.90, NULL::numeric, 764.56, 0, 56),
        (64, false, 'ELE-010', 'Sluchátka, standard', 'ks', 'Z', 1919.00, NULL::numeric, 1516.01, 203, 95),
        (65, false, 'ELE-011', 'Klávesnice, mini', 'ks', 'Z', 626.90, NULL::numeric, 432.56, 185, 53),
        (66, false, 'ELE-012', 'Sluchátka, pro', 'ks', 'Z', 2767.00, NULL::numeric, 2075.25, 322, 89),
        (67, false, 'KNI-009', 'Kniha Sklad bez chyb, s CD', 'ks', 'S', 352.90, NULL::numeric, 222.32, 107, 56),
        (68, false, 'KAN-012', 'Sešívačka, zelený', 'ks', 'Z', 120.00, NULL::numeric, 72.00, 57, 59),
        (69, false, 'KNI-010', 'Kniha Daně v kostce, s CD', 'ks', 'S', 518.00, NULL::numeric, 341.88, 324, 56),
        (70, true, 'SLU-014', 'Instalace sítě, vzdáleně', 'hod', 'Z', 1030.00, NULL::numeric, 648.90, 0, 50),
        (71, false, 'ELE-013', 'Myš bezdrátová, mini', 'ks', 'Z', 2892.90, NULL::numeric, 1938.24, 124, 77),
        (72, false, 'PAP-007', 'Etikety samolepicí, extra bílý', 'bal', 'Z', 384.90, NULL::numeric, 257.88, 196, 38),
        (73, false, 'ELE-014', 'Myš bezdrátová, standard', 'ks', 'Z', 4773.00, 5012.00, 3818.40, 67, 83),
        (74, false, 'PAP-008', 'Fotopapír A4, extra bílý', 'bal', 'Z', 387.00, NULL::numeric, 216.72, 367, 92),
        (75, false, 'PAP-009', 'Fotopapír A4, recyklovaný', 'bal', 'Z', 334.90, 351.90, 207.63, 244, 41),
        (76, false, 'PAP-010', 'Obálky C5, pastelový', 'bal', 'Z', 124.00, NULL::numeric, 76.88, 388, 83),
        (77, false, 'KAN-013', 'Zvýrazňovač, modrý', 'ks', 'Z', 187.00, NULL::numeric, 138.38, 345, 47),
        (78, false, 'ELE-015', 'Toner do tiskárny, plus', 'ks', 'Z', 918.90, NULL::numeric, 514.58, 357, 44),
        (79, false, 'KNI-011', 'Kniha Obchodní dopisy, 2. vydání', 'ks', 'S', 805.00, 846.00, 555.45, 306, 83),
        (80, false, 'KNI-012', 'Kniha Mzdy prakticky, 2. vydání', 'ks', 'S', 336.00, NULL::numeric, 198.24, 39, 62),
        (81, false, 'ELE-016', 'Sluchátka, mini', 'ks', 'Z', 2550.00, NULL::numeric, 2040.00, 197, 77),
        (82, false, 'PAP-011', 'Obálky DL, bílý', 'bal', 'Z', 101.00, NULL::numeric, 69.69, 72, 38),
        (83, true, 'SLU-015', 'Konzultace skladu, u zákazníka', 'hod', 'Z', 856.00, NULL::numeric, 573.52, 0, 80),
        (84, false, 'KNI-013', 'Kniha Sklad bez chyb, kapesní', 'ks', 'S', 623.00, NULL::numeric, 461.02, 21, 29),
        (85, false, 'KAN-014', 'Pořadač pákový, žlutý', 'ks', 'Z', 155.90, NULL::numeric, 96.65, 325, 65),
        (86, false, 'KNI-014', 'Kniha Mzdy prakticky, s CD', 'ks', 'S', 708.90, NULL::numeric, 560.03, 29, 92),
        (87, false, 'KAN-015', 'Kuličkové pero, zelený', 'ks', 'Z', 57.00, NULL::numeric, 39.33, 56, 89),
        (88, false, 'ELE-017', 'Klávesnice, plus', 'ks', 'Z', 3201.00, NULL::numeric, 1920.60, 312, 62),
        (89, false, 'ELE-018', 'Prodlužovací kabel, plus', 'ks', 'Z', 3551.00, NULL::numeric, 2627.74, 383, 59),
        (90, false, 'KAN-016', 'Sešívačka, červený', 'ks', 'Z', 97.00, NULL::numeric, 59.17, 332, 68),
        (91, false, 'KNI-015', 'Kniha Sklad bez chyb, 2. vydání', 'ks', 'S', 871.00, NULL::numeric, 557.44, 219, 74),
        (92, true, 'SLU-016', 'Servis tiskáren, mimo pracovní dobu', 'hod', 'Z', 1003.90, 1054.90, 562.18, 0, 44),
        (93, false, 'ELE-019', 'Prodlužovací kabel, eco', 'ks', 'Z', 3547.90, NULL::numeric, 2412.57, 16, 77),
        (94, false, 'KAN-017', 'Pořadač pákový, červený', 'ks', 'Z', 206.90, 217.90, 155.17, 36, 68),
        (95, false, 'KNI-016', 'Atlas Vysočiny, 2. vydání', 'ks', 'S', 721.90, NULL::numeric, 541.42, 302, 65),
        (96, false, 'PAP-012', 'Kancelářský papír A4, barevný mix', 'bal', 'Z', 418.90, 439.90, 242.96, 85, 32),
        (97, false, 'NAP-017', 'Oplatky lískové, 250 g', 'bal', 'S', 354.00, NULL::numeric, 254.88, 112, 32),
        (98, false, 'ELE-020', 'Toner do tiskárny, standard', 'ks', 'Z', 4483.00, NULL::numeric, 3182.93, 136, 47),
        (99, false, 'PAP-013', 'Etikety samolepicí, barevný mix', 'bal', 'Z', 587.90, NULL::numeric, 376.25, 100, 74),
        (100, false, 'NAP-018', 'Oplatky lískové, dárkové balení', 'bal', 'S', 418.90, NULL::numeric, 309.98, 8, 68),
        (101, false, 'PAP-014', 'Bloček lepicí, bílý', 'bal', 'Z', 416.00, NULL::numeric, 278.72, 206, 47),
        (102, false, 'PAP-015', 'Obálky C5, bílý', 'bal', 'Z', 584.00, NULL::numeric, 414.64, 386, 53),
        (103, true, 'SLU-017', 'Konzultace skladu, expres', 'hod', 'Z', 474.00, NULL::numeric, 289.14, 0, 95),
        (104, false, 'KAN-018', 'Sešit A5, černý', 'ks', 'Z', 43.90, NULL::numeric, 26.34, 29, 89),
        (105, false, 'NAP-019', 'Čaj zelený, dárkové balení', 'bal', 'S', 180.90, 190.90, 110.34, 198, 86),
        (106, false, 'ELE-021', 'Toner do tiskárny, eco', 'ks', 'Z', 1040.90, NULL::numeric, 822.31, 299, 44),
        (107, false, 'PAP-016', 'Etikety samolepicí, pastelový', 'bal', 'Z', 532.00, 559.00, 313.88, 338, 80),
        (108, false, 'PAP-017', 'Obálky DL, barevný mix', 'bal', 'Z', 66.90, 70.90, 38.13, 322, 68),
        (109, false, 'NAP-020', 'Oplatky lískové, rodinné balení', 'bal', 'S', 363.90, NULL::numeric, 283.84, 312, 35),
        (110, false, 'KAN-019', 'Desky s drukem, žlutý', 'ks', 'Z', 79.90, NULL::numeric, 45.54, 293, 68),
        (111, false, 'KNI-017', 'Kniha Obchodní dopisy, brožovaná', 'ks', 'S', 208.90, NULL::numeric, 139.96, 21, 77),
        (112, false, 'KAN-020', 'Zvýrazňovač, černý', 'ks', 'Z', 242.90, NULL::numeric, 160.31, 5, 95),
        (113, false, 'PAP-018', 'Obálky C5, barevný mix', 'bal', 'Z', 673.90, NULL::numeric, 404.34, 222, 83),
        (114, false, 'NAP-021', 'Med květový, 1 kg', 'bal', 'S', 190.90, NULL::numeric, 125.99, 34, 68),
        (115, true, 'SLU-018', 'Konzultace skladu, mimo pracovní dobu', 'hod', 'Z', 781.90, NULL::numeric, 476.95, 0, 74),
        (116, false, 'KNI-018', 'Kniha Daně v kostce, vázaná', 'ks', 'S', 186.00, NULL::numeric, 109.74, 118, 44),
        (117, false, 'NAP-022', 'Med květový, 250 g', 'bal', 'S', 196.00, 206.00, 148.96, 57, 65),
        (118, false, 'PAP-019', 'Bloček lepicí, extra bílý', 'bal', 'Z', 145.00, NULL::numeric, 82.65, 126, 77),
        (119, false, 'KAN-021', 'Desky s drukem, černý', 'ks', 'Z', 91.00, 96.00, 69.16, 251, 77),
        (120, false, 'KNI-019', 'Kalendář stolní, brožovaná', 'ks', 'S', 471.00, NULL::numeric, 296.73, 376, 32),
        (121, false, 'KNI-020', 'Kniha Mzdy prakticky, brožovaná', 'ks', 'S', 295.90, NULL::numeric, 233.76, 3, 41),
        (122, false, 'PAP-020', 'Kancelářský papír A4, pastelový', 'bal', 'Z', 154.00, NULL::numeric, 104.72, 7, 71),
        (123, false, 'KAN-022', 'Kuličkové pero, černý', 'ks', 'Z', 125.90, NULL::numeric, 71.76, 26, 80),
        (124, false, 'PAP-021', 'Fotopapír A4, bílý', 'bal', 'Z', 422.90, NULL::numeric, 274.88, 334, 29),
        (125, false, 'PAP-022', 'Obálky DL, pastelový', 'bal', 'Z', 169.00, NULL::numeric, 111.54, 163, 83),
        (126, false, 'KAN-023', 'Zvýrazňovač, červený', 'ks', 'Z', 75.00, NULL::numeric, 60.00, 120, 83),
        (127, true, 'SLU-019', 'Úklid kanceláří, vzdáleně', 'hod', 'Z', 1060.00, NULL::numeric, 826.80, 0, 80),
        (128, false, 'KNI-021', 'Kniha Daně v kostce, 2. vydání', 'ks', 'S', 589.90, 619.90, 407.03, 103, 95),
        (129, false, 'NAP-023', 'Sušenky máslové, dárkové balení', 'bal', 'S', 372.90, NULL::numeric, 246.11, 293, 50),
        (130, false, 'ELE-022', 'Myš bezdrátová, plus', 'ks', 'Z', 258.00, NULL::numeric, 201.24, 283, 77),
        (131, false, 'PAP-023', 'Bloček lepicí, barevný mix', 'bal', 'Z', 547.90, NULL::numeric, 399.96, 38, 77),
        (132, true, 'SLU-020', 'Servis tiskáren, u zákazníka', 'hod', 'Z', 819.90, NULL::numeric, 516.53, 0, 74),
        (133, false, 'KNI-022', 'Kniha Sklad bez chyb, vázaná', 'ks', 'S', 334.00, NULL::numeric, 217.10, 384, 62),
        (134, true, 'SLU-021', 'Konzultace skladu, v pracovní době', 'hod', 'Z', 628.00, NULL::numeric, 483.56, 0, 89),
        (135, false, 'KAN-024', 'Sešit A5, žlutý', 'ks', 'Z', 158.90, 166.90, 127.12, 331, 92),
        (136, false, 'ELE-023', 'Klávesnice, eco', 'ks', 'Z', 4964.00, NULL::numeric, 3425.16, 399, 68),
        (137, false, 'PAP-024', 'Bloček lepicí, recyklovaný', 'bal', 'Z', 557.00, NULL::numeric, 373.19, 122, 71),
        (138, false, 'KNI-023', 'Atlas Vysočiny, kapesní', 'ks', 'S', 597.00, NULL::numeric, 399.99, 131, 65),
        (139, true, 'SLU-022', 'Grafické práce, vzdáleně', 'hod', 'Z', 1021.90, NULL::numeric, 797.08, 0, 92),
        (140, true, 'SLU-023', 'Instalace sítě, mimo pracovní dobu', 'hod', 'Z', 1058.90, NULL::numeric, 815.35, 0, 41),
        (141, false, 'NAP-024', 'Minerální voda, dárkové balení', 'bal', 'S', 452.90, NULL::numeric, 249.09, 236, 44),
        (142, false, 'KAN-025', 'Desky s drukem, modrý', 'ks', 'Z', 233.00, 245.00, 186.40, 332, 83),
        (143, false, 'PAP-025', 'Fotopapír A4, pastelový', 'bal', 'Z', 427.90, NULL::numeric, 316.64, 193, 68),
        (144, true, 'SLU-024', 'Konzultace skladu, vzdáleně', 'hod', 'Z', 541.90, NULL::numeric, 368.49, 0, 56),
        (145, false, 'KNI-024', 'Kniha Mzdy prakticky, kapesní', 'ks', 'S', 152.00, NULL::numeric, 121.60, 260, 95),
        (146, false, 'ELE-024', 'Toner do tiskárny, mini', 'ks', 'Z', 303.90, NULL::numeric, 203.61, 4, 86),
        (147, false, 'KAN-026', 'Pořadač pákový, modrý', 'ks', 'Z', 191.90, NULL::numeric, 109.38, 68, 62),
        (148, false, 'PAP-026', 'Obálky DL, recyklovaný', 'bal', 'Z', 215.00, NULL::numeric, 129.00, 320, 80),
        (149, false, 'KNI-025', 'Kniha Daně v kostce, kapesní', 'ks', 'S', 473.00, NULL::numeric, 331.10, 178, 83),
        (150, false, 'NAP-025', 'Čaj zelený, rodinné balení', 'bal', 'S', 113.00, NULL::numeric, 81.36, 131, 32),
        (151, false, 'NAP-026', 'Med květový, dárkové balení', 'bal', 'S', 312.90, NULL::numeric, 200.25, 120, 32),
        (152, false, 'NAP-027', 'Káva zrnková, dárkové balení', 'bal', 'S', 205.00, NULL::numeric, 114.80, 69, 68),
        (153, true, 'SLU-025', 'Školení účetnictví, expres', 'hod', 'Z', 757.00, NULL::numeric, 476.91, 0, 65),
        (154, false, 'KNI-026', 'Kniha Daně v kostce, brožovaná', 'ks', 'S', 628.00, NULL::numeric, 389.36, 280, 80),
        (155, true, 'SLU-026', 'Úklid kanceláří, expres', 'hod', 'Z', 728.90, NULL::numeric, 546.67, 0, 74),
        (156, false, 'KNI-027', 'Kniha Sklad bez chyb, brožovaná', 'ks', 'S', 301.90, NULL::numeric, 214.34, 57, 68),
        (157, false, 'KAN-027', 'Zvýrazňovač, zelený', 'ks', 'Z', 325.90, NULL::numeric, 198.79, 270, 35),
        (158, false, 'PAP-027', 'Etikety samolepicí, bílý', 'bal', 'Z', 259.90, 272.90, 207.92, 246, 77),
        (159, false, 'ELE-025', 'Sluchátka, plus', 'ks', 'Z', 1167.90, NULL::numeric, 735.77, 356, 86),
        (160, true, 'SLU-027', 'Grafické práce, v pracovní době', 'hod', 'Z', 739.00, NULL::numeric, 436.01, 0, 71),
        (161, true, 'SLU-028', 'Servis tiskáren, vzdáleně', 'hod', 'Z', 1192.90, NULL::numeric, 811.17, 0, 35),
        (162, false, 'ELE-026', 'Prodlužovací kabel, mini', 'ks', 'Z', 1412.90, NULL::numeric, 1073.80, 190, 59),
        (163, false, 'KAN-028', 'Zvýrazňovač, žlutý', 'ks', 'Z', 286.00, NULL::numeric, 228.80, 340, 80),
        (164, false, 'ELE-027', 'Myš bezdrátová, pro', 'ks', 'Z', 3155.90, 3313.90, 2082.89, 33, 53),
        (165, false, 'NAP-028', 'Káva zrnková, rodinné balení', 'bal', 'S', 141.90, NULL::numeric, 102.16, 131, 95),
        (166, false, 'KAN-029', 'Kuličkové pero, žlutý', 'ks', 'Z', 167.90, NULL::numeric, 110.81, 218, 44),
        (167, false, 'KNI-028', 'Kalendář stolní, vázaná', 'ks', 'S', 407.00, NULL::numeric, 252.34, 145, 89),
        (168, false, 'PAP-028', 'Kancelářský papír A4, extra bílý', 'bal', 'Z', 512.00, 538.00, 353.28, 19, 59),
        (169, false, 'PAP-029', 'Etikety samolepicí, recyklovaný', 'bal', 'Z', 441.00, NULL::numeric, 246.96, 394, 89),
        (170, false, 'NAP-029', 'Oplatky lískové, 1 kg', 'bal', 'S', 91.90, NULL::numeric, 71.68, 171, 77),
        (171, false, 'ELE-028', 'Webová kamera, eco', 'ks', 'Z', 3705.00, 3891.00, 2482.35, 329, 35),
        (172, false, 'KNI-029', 'Kniha Obchodní dopisy, kapesní', 'ks', 'S', 691.00, NULL::numeric, 511.34, 300, 47),
        (173, false, 'PAP-030', 'Bloček lepicí, pastelový', 'bal', 'Z', 565.00, NULL::numeric, 435.05, 307, 89),
        (174, false, 'KNI-030', 'Kalendář stolní, 2. vydání', 'ks', 'S', 758.90, NULL::numeric, 569.17, 112, 35),
        (175, true, 'SLU-029', 'Grafické práce, expres', 'hod', 'Z', 960.00, NULL::numeric, 681.60, 0, 44),
        (176, false, 'KAN-030', 'Desky s drukem, zelený', 'ks', 'Z', 143.90, NULL::numeric, 112.24, 66, 38),
        (177, false, 'ELE-029', 'Webová kamera, mini', 'ks', 'Z', 3245.90, NULL::numeric, 2109.83, 216, 50),
        (178, false, 'ELE-030', 'Webová kamera, pro', 'ks', 'Z', 4160.00, NULL::numeric, 3286.40, 296, 38),
        (179, false, 'NAP-030', 'Minerální voda, 500 g', 'bal', 'S', 159.00, NULL::numeric, 116.07, 3, 44),
        (180, true, 'SLU-030', 'Úklid kanceláří, u zákazníka', 'hod', 'Z', 711.00, 747.00, 533.25, 0, 47),
        (181, false, 'PAP-031', 'Obálky DL, extra bílý (2)', 'bal', 'Z', 399.00, NULL::numeric, 267.33, 198, 32),
        (182, false, 'PAP-032', 'Kancelářský papír A4, bílý (2)', 'bal', 'Z', 220.00, NULL::numeric, 132.00, 386, 38),
        (183, false, 'NAP-031', 'Káva zrnková, 500 g (2)', 'bal', 'S', 250.90, NULL::numeric, 200.72, 312, 77),
        (184, false, 'ELE-031', 'Webová kamera, plus (2)', 'ks', 'Z', 2618.90, 2749.90, 1597.52, 357, 53),
        (185, false, 'KNI-031', 'Kalendář stolní, kapesní (2)', 'ks', 'S', 271.90, 285.90, 187.61, 57, 71),
        (186, false, 'PAP-033', 'Kancelářský papír A4, recyklovaný (2)', 'bal', 'Z', 410.00, NULL::numeric, 303.40, 32, 44),
        (187, false, 'NAP-032', 'Čaj zelený, 250 g (2)', 'bal', 'S', 285.00, NULL::numeric, 173.85, 374, 59),
        (188, false, 'NAP-033', 'Minerální voda, rodinné balení (2)', 'bal', 'S', 183.00, NULL::numeric, 113.46, 140, 89),
        (189, false, 'KAN-031', 'Sešívačka, žlutý (2)', 'ks', 'Z', 172.90, NULL::numeric, 122.75, 278, 77),
        (190, true, 'SLU-031', 'Úklid kanceláří, v pracovní době (2)', 'hod', 'Z', 926.90, NULL::numeric, 685.90, 0, 71),
        (191, false, 'ELE-032', 'Sluchátka, eco (2)', 'ks', 'Z', 4558.90, NULL::numeric, 2826.51, 253, 71),
        (192, false, 'ELE-033', 'Webová kamera, standard (2)', 'ks', 'Z', 4165.00, NULL::numeric, 2415.70, 101, 86),
        (193, false, 'ELE-034', 'Myš bezdrátová, eco (2)', 'ks', 'Z', 3673.00, NULL::numeric, 2901.67, 46, 92),
        (194, true, 'SLU-032', 'Grafické práce, mimo pracovní dobu (2)', 'hod', 'Z', 1194.00, 1254.00, 704.46, 0, 77),
        (195, true, 'SLU-033', 'Servis tiskáren, v pracovní době (2)', 'hod', 'Z', 1176.00, NULL::numeric, 846.72, 0, 44),
        (196, false, 'PAP-034', 'Obálky C5, extra bílý (2)', 'bal', 'Z', 433.00, NULL::numeric, 342.07, 257, 77),
        (197, false, 'PAP-035', 'Obálky C5, recyklovaný (2)', 'bal', 'Z', 490.90, NULL::numeric, 309.26, 215, 35),
        (198, false, 'ELE-035', 'Prodlužovací kabel, pro (2)', 'ks', 'Z', 1331.00, NULL::numeric, 958.32, 1, 62),
        (199, true, 'SLU-034', 'Úklid kanceláří, mimo pracovní dobu (2)', 'hod', 'Z', 452.90, NULL::numeric, 312.50, 0, 47),
        (200, false, 'NAP-034', 'Minerální voda, 250 g (2)', 'bal', 'S', 294.90, 309.90, 185.78, 86, 77)) AS x(cislo, sluzba, kod, nazev, jednotka, sazba, cena, cena_od_cervence, nakup, skladem, dodavatel) ORDER BY 1 LOOP
        id := CREATE_OBJCT(CASE WHEN r.sluzba THEN 'OBPDNS' ELSE 'OBPDSK' END, r.nazev, skladnik, vsichni);
        dodavatel := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'S' AND d.cislo = r.dodavatel);
        UPDATE TPRODU SET KOD_PRODU = r.kod, MER_JED_PRODU = r.jednotka,
            CENA_PRODEJ_PRODU = coalesce(r.cena_od_cervence, r.cena), ZPUS_ZDAN_PRODU = r.sazba,
            MNOZ_SKLADEM_PRODU = CASE WHEN r.sluzba THEN NULL ELSE r.skladem END, DEC_MNOZ_PRODU = 0,
            CENA_PREDP_NAK_PRODU = r.nakup, ID_PRIM_DODAVATEL_PRODU = dodavatel
        WHERE ID_PRODU = id;
        INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (cenik, id) RETURNING ID_CNPOB INTO radek;
        INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC, ID_USER_CNPOC)
        SELECT radek, c.od, c.cena, spravce FROM (VALUES (rok, r.cena), (date '2026-07-01', r.cena_od_cervence)) AS c(od, cena)
        WHERE c.cena IS NOT NULL;
        nakupni := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'N' AND d.cislo = r.dodavatel);
        IF nakupni IS NULL THEN
            nakupni := CREATE_OBJCT('OBDMSM', 'Nákupní ceník ' || Dej_Nazev_Objct(dodavatel), ucetni, vsichni);
            INSERT INTO TCNNAK (ID_CNNAK, ID_DODAV_CNNAK) VALUES (nakupni, dodavatel);
            INSERT INTO pg_temp.demo_id VALUES ('N', r.dodavatel, nakupni);
        END IF;
        INSERT INTO TCNNAC (ID_CNNAK_CNNAC, ID_PRODU_CNNAC, DRUH_CENY_CNNAC, DT_START_CNNAC, CENA_CNNAC)
            VALUES (nakupni, id, 'NAK', rok, r.nakup);
        IF NOT r.sluzba THEN
            vazba := NULL;
            CALL Create_Vazba(id, sklad, 178, vazba);
            INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL, ZUST_NM_VASKL, JEDN_CENA_VASKL)
                VALUES (vazba, r.skladem, round(r.skladem * r.nakup, 2), r.nakup);
        END IF;
        INSERT INTO pg_temp.demo_id VALUES ('P', r.cislo, id);
    END LOOP;
END $$;

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    skladnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoskladnik');
    sklad bigint := (SELECT ID_DFLT_STOCK_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    pokladna bigint := (SELECT ID_DFLT_CASH_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    banka bigint := (SELECT ID_DFLT_BANK_ACC_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    rok date := date '2026-01-01';
    id bigint;
    vazba bigint;
    r record;
    datum date;
    partner bigint;
    osoba boolean;
    objednavka bigint;
    dodaci bigint;
    rada text;
    obdobi integer;
BEGIN
    FOR r IN SELECT * FROM (VALUES
        (1, true, 87, 4, 14, NULL, false, true),
        (2, true, 36, 5, 14, NULL, false, true),
        (3, true, 58, 8, 14, 0, true, true),
        (4, true, 48, 8, 21, NULL, false, true),
        (5, false, 68, 9, 30, NULL, false, true),
        (6, true, 54, 10, 14, 4, true, true),
        (7, true, 78, 14, 21, 10, true, true),
        (8, true, 6, 15, 7, NULL, false, true),
        (9, true, 63, 17, 21, NULL, false, true),
        (10, true, 39, 17, 14, 14, true, false),
        (11, true, 64, 23, 14, NULL, false, true),
        (12, true, 90, 25, 21, 20, true, true),
        (13, true, 2, 25, 7, NULL, false, true),
        (14, true, 43, 26, 14, NULL, false, true),
        (15, true, 94, 27, 14, NULL, false, true),
        (16, true, 70, 28, 14, NULL, false, true),
        (17, true, 37, 28, 21, 23, true, true),
        (18, false, 59, 29, 30, NULL, false, true),
        (19, true, 13, 29, 7, NULL, false, true),
        (20, true, 69, 30, 14, NULL, false, true),
        (21, false, 86, 30, 30, NULL, false, true),
        (22, true, 20, 38, 7, NULL, false, true),
        (23, false, 53, 38, 30, NULL, false, true),
        (24, true, 39, 40, 14, NULL, false, true),
        (25, false, 77, 40, 30, NULL, false, true),
        (26, true, 96, 42, 14, 36, true, true),
        (27, true, 94, 42, 14, 38, true, true),
        (28, false, 44, 42, 30, NULL, false, true),
        (29, true, 43, 43, 14, NULL, false, true),
        (30, true, 46, 48, 21, NULL, false, true),
        (31, true, 39, 49, 14, NULL, false, true),
        (32, true, 42, 51, 21, NULL, false, true),
        (33, true, 14, 54, 7, NULL, false, true),
        (34, true, 8, 54, 7, NULL, false, true),
        (35, true, 90, 54, 21, NULL, false, true),
        (36, true, 15, 55, 7, NULL, false, true),
        (37, true, 52, 56, 21, NULL, false, true),
        (38, true, 64, 57, 14, NULL, false, true),
        (39, true, 82, 59, 14, 52, true, true),
        (40, false, 83, 60, 30, NULL, false, true),
        (41, true, 85, 60, 14, 55, true, true),
        (42, true, 73, 61, 21, NULL, false, true),
        (43, true, 43, 61, 14, NULL, false, true),
        (44, true, 21, 62, 7, NULL, false, true),
        (45, true, 79, 67, 14, NULL, false, true),
        (46, false, 38, 67, 30, NULL, false, true),
        (47, true, 13, 68, 7, NULL, false, true),
        (48, true, 57, 70, 14, NULL, false, true),
        (49, true, 57, 70, 14, NULL, false, true),
        (50, false, 29, 72, 30, NULL, false, true),
        (51, false, 50, 72, 30, NULL, false, true),
        (52, false, 29, 72, 30, NULL, false, false),
        (53, false, 68, 74, 30, NULL, false, true),
        (54, true, 96, 74, 14, NULL, false, true),
        (55, true, 45, 75, 21, NULL, false, true),
        (56, false, 62, 76, 30, NULL, false, true),
        (57, true, 9, 76, 7, NULL, false, true),
        (58, true, 25, 78, 7, NULL, false, true),
        (59, true, 49, 80, 21, 70, true, true),
        (60, true, 57, 80, 14, NULL, false, true),
        (61, true, 70, 83, 14, 80, true, true),
        (62, true, 54, 83, 14, 73, true, true),
        (63, true, 64, 84, 14, 78, true, true),
        (64, true, 52, 84, 21, NULL, false, true),
        (65, false, 80, 84, 30, NULL, false, false),
        (66, true, 20, 85, 7, NULL, false, true),
        (67, false, 62, 85, 30, NULL, false, true),
        (68, true, 33, 85, 14, NULL, false, true),
        (69, true, 85, 86, 14, NULL, false, true),
        (70, true, 42, 87, 21, NULL, false, true),
        (71, true, 48, 88, 21, 80, true, true),
        (72, true, 91, 91, 21, 84, true, true),
        (73, true, 75, 92, 21, 86, true, true),
        (74, false, 95, 92, 30, NULL, false, true),
        (75, false, 77, 93, 30, NULL, false, true),
        (76, true, 18, 97, 7, NULL, false, true),
        (77, true, 45, 98, 21, NULL, false, true),
        (78, false, 71, 101, 30, NULL, false, true),
        (79, false, 92, 103, 30, NULL, false, true),
        (80, true, 57, 103, 14, 93, true, true),
        (81, false, 47, 103, 30, NULL, false, true),
        (82, false, 53, 104, 30, NULL, false, true),
        (83, true, 51, 104, 21, NULL, false, false),
        (84, true, 75, 105, 21, 95, true, false),
        (85, true, 27, 105, 7, NULL, false, true),
        (86, true, 93, 106, 21, 99, true, true),
        (87, true, 21, 106, 7, NULL, false, true),
        (88, true, 85, 108, 14, NULL, false, true),
        (89, false, 56, 109, 30, NULL, false, true),
        (90, true, 23, 109, 7, NULL, false, true),
        (91, true, 16, 111, 7, NULL, false, true),
        (92, false, 38, 111, 30, NULL, false, true),
        (93, false, 47, 113, 30, NULL, false, true),
        (94, false, 50, 113, 30, NULL, false, true),
        (95, true, 2, 113, 7, NULL, false, true),
        (96, true, 40, 115, 21, 113, true, true),
        (97, false, 38, 117, 30, NULL, false, true),
        (98, true, 54, 119, 14, NULL, false, false),
        (99, true, 94, 119, 14, NULL, false, true),
        (100, false, 86, 120, 30, NULL, false, false),
        (101, true, 18, 120, 7, NULL, false, true),
        (102, true, 72, 121, 14, NULL, false, true),
        (103, true, 26, 121, 7, NULL, false, true),
        (104, true, 28, 121, 7, NULL, false, true),
        (105, true, 73, 122, 21, 114, true, true),
        (106, true, 61, 123, 14, NULL, false, true),
        (107, true, 27, 126, 7, NULL, false, true),
        (108, false, 56, 126, 30, NULL, false, true),
        (109, true, 15, 129, 7, NULL, false, false),
        (110, true, 46, 129, 21, NULL, false, true),
        (111, true, 6, 130, 7, NULL, false, true),
        (112, true, 15, 130, 7, NULL, false, true),
        (113, true, 31, 134, 14, 131, true, true),
        (114, true, 43, 136, 14, NULL, false, true),
        (115, true, 49, 140, 21, 134, true, true),
        (116, false, 50, 141, 30, NULL, false, true),
        (117, true, 33, 143, 14, NULL, false, true),
        (118, true, 17, 149, 7, NULL, false, true),
        (119, true, 24, 150, 7, NULL, false, true),
        (120, false, 56, 151, 30, NULL, false, true),
        (121, false, 50, 151, 30, NULL, false, true),
        (122, true, 52, 152, 21, NULL, false, true),
        (123, false, 53, 152, 30, NULL, false, true),
        (124, true, 19, 153, 7, NULL, false, true),
        (125, false, 71, 154, 30, NULL, false, false),
        (126, true, 54, 155, 14, 150, true, true),
        (127, true, 88, 156, 14, NULL, false, true),
        (128, true, 81, 156, 21, 149, true, true),
        (129, true, 91, 157, 21, NULL, false, true),
        (130, true, 79, 160, 14, 151, true, true),
        (131, true, 27, 162, 7, NULL, false, true),
        (132, true, 69, 162, 14, NULL, false, true),
        (133, true, 93, 162, 21, NULL, false, true),
        (134, true, 7, 165, 7, NULL, false, true),
        (135, false, 77, 170, 30, NULL, false, true),
        (136, true, 11, 171, 7, NULL, false, true),
        (137, false, 44, 174, 30, NULL, false, false),
        (138, true, 23, 176, 7, NULL, false, true),
        (139, true, 39, 178, 14, NULL, false, true),
        (140, false, 50, 182, 30, NULL, false, true),
        (141, true, 37, 184, 21, NULL, false, true),
        (142, true, 88, 184, 14, NULL, false, true),
        (143, true, 19, 185, 7, NULL, false, true),
        (144, true, 13, 186, 7, NULL, false, false),
        (145, true, 88, 189, 14, NULL, false, true),
        (146, false, 38, 189, 30, NULL, false, true),
        (147, true, 90, 192, 21, NULL, false, true),
        (148, false, 83, 192, 30, NULL, false, true),
        (149, true, 79, 193, 14, NULL, false, true),
        (150, true, 12, 194, 7, NULL, false, true),
        (151, false, 71, 195, 30, NULL, false, true),
        (152, true, 23, 195, 7, NULL, false, true),
        (153, true, 49, 195, 21, NULL, false, true),
        (154, false, 65, 196, 30, NULL, false, true),
        (155, true, 49, 200, 21, NULL, false, true),
        (156, true, 21, 200, 7, NULL, false, true),
        (157, true, 85, 201, 14, NULL, false, true),
        (158, true, 72, 202, 14, NULL, false, true),
        (159, false, 80, 202, 30, NULL, false, true),
        (160, false, 56, 202, 30, NULL, false, true),
        (161, true, 94, 202, 14, NULL, false, true),
        (162, false, 71, 203, 30, NULL, false, true),
        (163, true, 79, 204, 14, 198, true, true),
        (164, true, 51, 205, 21, NULL, false, true),
        (165, false, 83, 205, 30, NULL, false, true),
        (166, true, 36, 205, 14, 203, true, true),
        (167, false, 86, 207, 30, NULL, false, true),
        (168, false, 44, 207, 30, NULL, false, true),
        (169, false, 71, 208, 30, NULL, false, true),
        (170, true, 19, 210, 7, NULL, false, true),
        (171, true, 61, 210, 14, NULL, false, true),
        (172, false, 89, 213, 30, NULL, false, true),
        (173, false, 62, 213, 30, NULL, false, true),
        (174, false, 89, 213, 30, NULL, false, true),
        (175, false, 83, 214, 30, NULL, false, true),
        (176, false, 92, 214, 30, NULL, false, true),
        (177, false, 50, 214, 30, NULL, false, true),
        (178, false, 32, 215, 30, NULL, false, true),
        (179, false, 41, 215, 30, NULL, false, true),
        (180, true, 93, 218, 21, 209, true, true),
        (181, true, 40, 219, 21, NULL, false, true),
        (182, false, 32, 220, 30, NULL, false, true),
        (183, true, 3, 221, 7, NULL, false, true),
        (184, false, 80, 222, 30, NULL, false, false),
        (185, false, 74, 223, 30, NULL, false, true),
        (186, true, 48, 225, 21, 216, true, true),
        (187, true, 52, 225, 21, NULL, false, true),
        (188, true, 42, 226, 21, NULL, false, true),
        (189, true, 39, 226, 14, NULL, false, true),
        (190, false, 38, 226, 30, NULL, false, true),
        (191, true, 26, 229, 7, NULL, false, true),
        (192, false, 56, 231, 30, NULL, false, true),
        (193, false, 80, 234, 30, NULL, false, true),
        (194, true, 46, 236, 21, 232, true, true),
        (195, true, 7, 236, 7, NULL, false, true),
        (196, true, 70, 237, 14, NULL, false, true),
        (197, true, 94, 238, 14, NULL, false, true),
        (198, false, 50, 238, 30, NULL, false, false),
        (199, true, 94, 238, 14, NULL, false, true),
        (200, true, 55, 239, 21, 231, true, false),
        (201, true, 4, 240, 7, NULL, false, true),
        (202, true, 22, 240, 7, NULL, false, true),
        (203, true, 24, 240, 7, NULL, false, true),
        (204, true, 94, 240, 14, 237, true, true),
        (205, true, 73, 242, 21, 239, true, false),
        (206, true, 8, 244, 7, NULL, false, true),
        (207, false, 47, 244, 30, NULL, false, true),
        (208, false, 89, 245, 30, NULL, false, true),
        (209, true, 33, 246, 14, 236, true, true),
        (210, true, 40, 247, 21, NULL, false, true),
        (211, false, 47, 247, 30, NULL, false, true),
        (212, false, 86, 249, 30, NULL, false, true),
        (213, false, 83, 251, 30, NULL, false, true),
        (214, true, 57, 254, 14, NULL, false, true),
        (215, true, 40, 256, 21, NULL, false, true),
        (216, true, 45, 257, 21, 253, true, true),
        (217, false, 47, 258, 30, NULL, false, false),
        (218, false, 59, 258, 30, NULL, false, true),
        (219, true, 33, 261, 14, NULL, false, true),
        (220, false, 44, 262, 30, NULL, false, true),
        (221, true, 84, 265, 21, NULL, false, true),
        (222, true, 78, 265, 21, 261, true, true),
        (223, false, 29, 266, 30, NULL, false, false),
        (224, true, 52, 268, 21, NULL, false, true),
        (225, true, 87, 268, 14, 263, true, true),
        (226, false, 47, 269, 30, NULL, false, true),
        (227, false, 68, 270, 30, NULL, false, true),
        (228, true, 42, 271, 21, NULL, false, true),
        (229, true, 79, 273, 14, 269, true, true),
        (230, true, 15, 276, 7, NULL, false, true),
        (231, true, 70, 276, 14, NULL, false, true),
        (232, false, 59, 276, 30, NULL, false, true),
        (233, false, 65, 277, 30, NULL, false, true),
        (234, false, 83, 277, 30, NULL, false, true),
        (235, false, 29, 278, 30, NULL, false, true),
        (236, false, 65, 278, 30, NULL, false, true),
        (237, true, 3, 281, 7, NULL, false, true),
        (238, true, 40, 282, 21, 275, true, true),
        (239, true, 58, 284, 14, NULL, false, false),
        (240, true, 6, 284, 7, NULL, false, true),
        (241, true, 21, 284, 7, NULL, false, true),
        (242, true, 6, 286, 7, NULL, false, true),
        (243, true, 27, 289, 7, NULL, false, true),
        (244, false, 83, 292, 30, NULL, false, true),
        (245, true, 2, 293, 7, NULL, false, true),
        (246, true, 51, 294, 21, 287, true, false),
        (247, true, 52, 295, 21, 286, true, false),
        (248, false, 59, 296, 30, NULL, false, true),
        (249, true, 28, 299, 7, NULL, false, true),
        (250, true, 17, 299, 7, NULL, false, true),
        (251, true, 76, 300, 21, NULL, false, false),
        (252, true, 82, 301, 14, 294, true, true),
        (253, true, 1, 302, 7, NULL, false, true),
        (254, false, 59, 304, 30, NULL, false, true),
        (255, false, 50, 304, 30, NULL, false, true),
        (256, true, 12, 306, 7, NULL, false, true),
        (257, false, 83, 306, 30, NULL, false, true),
        (258, false, 68, 306, 30, NULL, false, true),
        (259, true, 7, 306, 7, NULL, false, true),
        (260, true, 87, 308, 14, NULL, false, true),
        (261, true, 73, 308, 21, 302, true, true),
        (262, false, 32, 310, 30, NULL, false, true),
        (263, true, 16, 311, 7, NULL, false, true),
        (264, true, 23, 313, 7, NULL, false, true),
        (265, false, 41, 313, 30, NULL, false, true),
        (266, true, 34, 313, 14, 307, true, true),
        (267, false, 50, 316, 30, NULL, false, true),
        (268, true, 63, 316, 21, NULL, false, true),
        (269, false, 35, 316, 30, NULL, false, true),
        (270, false, 86, 317, 30, NULL, false, true),
        (271, true, 82, 318, 14, NULL, false, true),
        (272, true, 1, 321, 7, NULL, false, true),
        (273, true, 8, 321, 7, NULL, false, true),
        (274, true, 10, 322, 7, NULL, false, false),
        (275, true, 94, 322, 14, NULL, false, true),
        (276, true, 69, 323, 14, 320, true, true),
        (277, false, 95, 325, 30, NULL, false, false),
        (278, true, 31, 326, 14, NULL, false, true),
        (279, true, 78, 326, 21, 322, true, true),
        (280, true, 63, 327, 21, NULL, false, true),
        (281, true, 33, 330, 14, NULL, false, true),
        (282, true, 49, 331, 21, 323, true, false),
        (283, false, 92, 333, 30, NULL, false, false),
        (284, false, 65, 334, 30, NULL, false, false),
        (285, true, 45, 335, 21, 332, true, false),
        (286, true, 5, 336, 7, NULL, false, true),
        (287, false, 71, 337, 30, NULL, false, false),
        (288, true, 19, 340, 7, NULL, false, true),
        (289, true, 23, 340, 7, NULL, false, true),
        (290, false, 50, 342, 30, NULL, false, false),
        (291, true, 91, 343, 21, NULL, false, false),
        (292, false, 56, 344, 30, NULL, false, false),
        (293, false, 89, 344, 30, NULL, false, false),
        (294, false, 56, 344, 30, NULL, false, false),
        (295, false, 80, 345, 30, NULL, false, false),
        (296, true, 8, 345, 7, NULL, false, false),
        (297, false, 29, 345, 30, NULL, false, false),
        (298, false, 77, 346, 30, NULL, false, false),
        (299, true, 57, 347, 14, NULL, false, false),
        (300, true, 5, 348, 7, NULL, false, false)) AS x(cislo, vydany, partner, den, splatnost, objednavka, dodaci, uhrazeno) ORDER BY 1 LOOP
        datum := rok + r.den;
        obdobi := Dej_IDI_UcObd(datum);
        partner := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'S' AND d.cislo = r.partner);
        osoba := EXISTS (SELECT 1 FROM TOSOBY WHERE ID_OSOBY = partner);
        objednavka := NULL;
        IF r.objednavka IS NOT NULL THEN
            objednavka := CREATE_OBJCT('OBDMSMBZ', 'Objednávka od ' || Dej_Nazev_Objct(partner), obchodnik, vsichni);
            UPDATE TOBJCT SET CIS_RADA_OBJCT = 'OBZ', DAT_VZNIK_OBJCT = rok + r.objednavka,
                CISLO_OBJCT = GENERUJ_CISLO_OBJCT('OBZ', obdobi), IDI_UCOBD_OBJCT = obdobi,
                DUCOB_OBJCT = Dej_IDI_Ducob(rok + r.objednavka), ID_ACTOR_OBJCT = partner
            WHERE ID_OBJCT = objednavka;
            UPDATE TSMLOU SET DAT_START_SMLOU = rok + r.objednavka, MENA_SMLOU = 'CZK', ID_SML_PARTNER_SMLOU = partner,
                FORMA_UHR_SMLOU = 'BP', POC_DNI_SPLAT_SMLOU = r.splatnost, UKONCENA_SMLOU = true, ID_SKLAD_SMLOU = sklad
            WHERE ID_SMLOU = objednavka;
            INSERT INTO pg_temp.demo_id VALUES ('O', r.cislo, objednavka);
        END IF;
        rada := CASE WHEN r.vydany THEN 'FV' ELSE 'FP' END;
        id := CREATE_OBJCT(CASE WHEN r.vydany THEN 'OBDODDPR' ELSE 'OBDODDNA' END,
            CASE WHEN r.vydany THEN 'Faktura pro ' ELSE 'Faktura od ' END || Dej_Nazev_Objct(partner),
            CASE WHEN r.vydany THEN obchodnik ELSE ucetni END, vsichni);
        UPDATE TOBJCT SET CIS_RADA_OBJCT = rada, DAT_VZNIK_OBJCT = datum, CISLO_OBJCT = GENERUJ_CISLO_OBJCT(rada, obdobi),
            IDI_UCOBD_OBJCT = obdobi, DUCOB_OBJCT = Dej_IDI_Ducob(datum), ID_ACTOR_OBJCT = partner
        WHERE ID_OBJCT = id;
        UPDATE TDOKLA SET IDI_DPHOB_DOKLA = Dej_IDI_Dphob(datum), PAN_VYSTAVEN_DOKLA = true,
            IDI_DPHDR_DFLT_DOKLA = CASE WHEN r.vydany THEN 1 ELSE 7 END, DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK',
            STRANA_PAROV_DOKLA = CASE WHEN r.vydany THEN 'M' ELSE 'D' END,
            DPH_TYPPLN_DOKLA = CASE WHEN r.vydany THEN 'U' ELSE 'P' END,
            SAZ_DPH_ZAKL_DOKLA = Dej_Sazbu_DPH(datum, 'Z'), SAZ_DPH_SNIZ_DOKLA = Dej_Sazbu_DPH(datum, 'S'),
            DAT_PLNENI_DOKLA = datum, DAT_VYSTAV_DOKLA = datum, ID_ACTOR_DOKLA = partner, ID_OBJED_DOKLA = objednavka,
            VASE_CISLO_DOKLA = CASE WHEN r.vydany THEN NULL ELSE 'D' || to_char(datum, 'YYMM') || '-' || r.cislo END
        WHERE ID_DOKLA = id;
        INSERT INTO TPARDO (ID_PARDO, VARS_PARDO, FORMA_UHR_PARDO, ID_DFLT_PEN_KONT_PARDO, DAT_SPLAT_PARDO)
        SELECT id, regexp_replace(CISLO_OBJCT, '\D', '', 'g'), CASE WHEN osoba THEN 'HO' ELSE 'BP' END,
            CASE WHEN osoba THEN pokladna ELSE banka END, datum + r.splatnost
        FROM TOBJCT WHERE ID_OBJCT = id
        ON CONFLICT (ID_PARDO) DO UPDATE SET VARS_PARDO = excluded.VARS_PARDO, FORMA_UHR_PARDO = excluded.FORMA_UHR_PARDO,
            ID_DFLT_PEN_KONT_PARDO = excluded.ID_DFLT_PEN_KONT_PARDO, DAT_SPLAT_PARDO = excluded.DAT_SPLAT_PARDO;
        INSERT INTO pg_temp.demo_id VALUES ('D', r.cislo, id);
        IF r.dodaci THEN
            dodaci := CREATE_OBJCT('OBDODLVY', 'Dodací list pro ' || Dej_Nazev_Objct(partner), skladnik, vsichni);
            UPDATE TOBJCT SET CIS_RADA_OBJCT = 'DLV', DAT_VZNIK_OBJCT = datum, CISLO_OBJCT = GENERUJ_CISLO_OBJCT('DLV', obdobi),
                IDI_UCOBD_OBJCT = obdobi, DUCOB_OBJCT = Dej_IDI_Ducob(datum), ID_ACTOR_OBJCT = partner
            WHERE ID_OBJCT = dodaci;
            UPDATE TDOKLA SET DAT_PLNENI_DOKLA = datum, DAT_VYSTAV_DOKLA = datum, ID_ACTOR_DOKLA = partner,
                ID_OBJED_DOKLA = objednavka, MENA_DOKLA = 'CZK', PAN_VYSTAVEN_DOKLA = true
            WHERE ID_DOKLA = dodaci;
            UPDATE TDOLIS SET ID_SKLAD_DOLIS = sklad, ID_PROTISTRANA_DOLIS = partner, ID_VLASTNISTRANA_DOLIS = firma,
                ID_FAKTURACE_DOLIS = id, UHRAZEN_DOLIS = r.uhrazeno
            WHERE ID_DOLIS = dodaci;
            INSERT INTO pg_temp.demo_id VALUES ('L', r.cislo, dodaci);
        END IF;
    END LOOP;
END $$;

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    skladnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoskladnik');
    sklad bigint := (SELECT ID_DFLT_STOCK_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    pokladna bigint := (SELECT ID_DFLT_CASH_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    banka bigint := (SELECT ID_DFLT_BANK_ACC_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    rok date := date '2026-01-01';
    id bigint;
    vazba bigint;
    r record;
    cenik bigint := (SELECT objekt FROM pg_temp.demo_id WHERE druh = 'C');
    p record;
    datum date;
    vydany boolean;
    cena numeric;
    zaklad numeric;
    dph numeric;
    polozka bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES
        (1, 1, 95, 19),
        (1, 2, 76, 18),
        (1, 3, 88, 3),
        (2, 1, 168, 17),
        (2, 2, 129, 14),
        (2, 3, 73, 2),
        (2, 4, 96, 16),
        (2, 5, 128, 16),
        (3, 1, 131, 15),
        (3, 2, 83, 8),
        (4, 1, 131, 4),
        (4, 2, 173, 11),
        (5, 1, 152, 6),
        (5, 2, 76, 59),
        (5, 3, 31, 45),
        (5, 4, 145, 14),
        (6, 1, 124, 3),
        (6, 2, 57, 9),
        (6, 3, 58, 17),
        (6, 4, 11, 18),
        (6, 5, 194, 3),
        (7, 1, 77, 17),
        (7, 2, 15, 6),
        (8, 1, 95, 4),
        (8, 2, 144, 5),
        (8, 3, 77, 16),
        (8, 4, 142, 7),
        (9, 1, 197, 8),
        (9, 2, 27, 16),
        (9, 3, 97, 4),
        (9, 4, 174, 7),
        (10, 1, 142, 17),
        (10, 2, 50, 3),
        (10, 3, 75, 8),
        (10, 4, 16, 16),
        (11, 1, 37, 11),
        (11, 2, 147, 9),
        (12, 1, 116, 19),
        (13, 1, 72, 9),
        (13, 2, 94, 3),
        (14, 1, 91, 15),
        (14, 2, 126, 18),
        (14, 3, 103, 6),
        (14, 4, 103, 2),
        (15, 1, 39, 5),
        (15, 2, 48, 13),
        (16, 1, 153, 3),
        (17, 1, 37, 3),
        (17, 2, 52, 7),
        (17, 3, 189, 17),
        (17, 4, 13, 16),
        (18, 1, 116, 27),
        (18, 2, 96, 31),
        (18, 3, 85, 35),
        (19, 1, 52, 4),
        (19, 2, 122, 20),
        (19, 3, 166, 14),
        (20, 1, 116, 19),
        (20, 2, 187, 18),
        (20, 3, 131, 18),
        (20, 4, 176, 10),
        (20, 5, 11, 4),
        (21, 1, 168, 53),
        (21, 2, 146, 18),
        (21, 3, 152, 9),
        (21, 4, 105, 9),
        (22, 1, 5, 4),
        (22, 2, 22, 1),
        (22, 3, 52, 2),
        (23, 1, 54, 46),
        (23, 2, 123, 34),
        (24, 1, 2, 19),
        (24, 2, 129, 9),
        (25, 1, 108, 48),
        (25, 2, 82, 41),
        (26, 1, 150, 2),
        (27, 1, 53, 4),
        (27, 2, 30, 1),
        (27, 3, 31, 14),
        (28, 1, 42, 35),
        (28, 2, 32, 6),
        (28, 3, 184, 40),
        (28, 4, 27, 59),
        (28, 5, 151, 21),
        (29, 1, 164, 17),
        (30, 1, 112, 5),
        (30, 2, 123, 19),
        (30, 3, 14, 4),
        (30, 4, 55, 18),
        (31, 1, 71, 3),
        (32, 1, 156, 6),
        (32, 2, 76, 4),
        (32, 3, 42, 3),
        (32, 4, 173, 2),
        (32, 5, 57, 9),
        (33, 1, 111, 19),
        (33, 2, 68, 6),
        (33, 3, 62, 20),
        (33, 4, 49, 8),
        (33, 5, 117, 1),
        (34, 1, 23, 8),
        (35, 1, 117, 8),
        (35, 2, 152, 19),
        (35, 3, 18, 19),
        (35, 4, 9, 3),
        (35, 5, 177, 18),
        (36, 1, 194, 6),
        (36, 2, 198, 20),
        (36, 3, 113, 20),
        (36, 4, 189, 15),
        (36, 5, 117, 11),
        (37, 1, 61, 18),
        (37, 2, 172, 1),
        (37, 3, 32, 20),
        (37, 4, 65, 12),
        (38, 1, 40, 3),
        (39, 1, 85, 9),
        (39, 2, 15, 8),
        (39, 3, 73, 14),
        (40, 1, 125, 6),
        (41, 1, 79, 14),
        (41, 2, 170, 1),
        (42, 1, 111, 13),
        (42, 2, 174, 17),
        (42, 3, 34, 15),
        (42, 4, 50, 14),
        (43, 1, 127, 2),
        (44, 1, 189, 1),
        (44, 2, 38, 3),
        (45, 1, 194, 6),
        (45, 2, 157, 9),
        (45, 3, 75, 10),
        (45, 4, 43, 5),
        (46, 1, 176, 19),
        (46, 2, 183, 57),
        (47, 1, 33, 8),
        (48, 1, 158, 4),
        (48, 2, 181, 9),
        (48, 3, 23, 14),
        (48, 4, 89, 3),
        (48, 5, 152, 7),
        (49, 1, 188, 15),
        (49, 2, 58, 4),
        (49, 3, 49, 5),
        (49, 4, 74, 4),
        (50, 1, 60, 10),
        (50, 2, 138, 32),
        (50, 3, 124, 57),
        (50, 4, 25, 10),
        (51, 1, 96, 4),
        (51, 2, 42, 44),
        (51, 3, 177, 33),
        (51, 4, 61, 25),
        (52, 1, 60, 55),
        (53, 1, 100, 43),
        (53, 2, 61, 36),
        (53, 3, 26, 9),
        (53, 4, 1, 6),
        (53, 5, 18, 53),
        (54, 1, 22, 1),
        (54, 2, 78, 7),
        (54, 3, 2, 18),
        (54, 4, 97, 9),
        (54, 5, 96, 10),
        (55, 1, 25, 10),
        (55, 2, 166, 9),
        (55, 3, 34, 4),
        (56, 1, 163, 38),
        (56, 2, 50, 4),
        (56, 3, 187, 5),
        (56, 4, 104, 44),
        (56, 5, 143, 32),
        (57, 1, 128, 20),
        (57, 2, 37, 2),
        (57, 3, 182, 12),
        (58, 1, 27, 13),
        (58, 2, 169, 11),
        (58, 3, 60, 6),
        (58, 4, 124, 9),
        (58, 5, 47, 7),
        (59, 1, 11, 4),
        (59, 2, 80, 12),
        (60, 1, 158, 20),
        (60, 2, 47, 6),
        (60, 3, 184, 14),
        (60, 4, 35, 3),
        (60, 5, 108, 13),
        (61, 1, 84, 2),
        (62, 1, 6, 3),
        (62, 2, 100, 17),
        (62, 3, 46, 8),
        (62, 4, 148, 3),
        (63, 1, 87, 11),
        (63, 2, 10, 6),
        (64, 1, 171, 20),
        (64, 2, 60, 13),
        (64, 3, 158, 17),
        (64, 4, 134, 6),
        (64, 5, 157, 17),
        (65, 1, 99, 48),
        (66, 1, 199, 6),
        (66, 2, 185, 10),
        (66, 3, 132, 3),
        (67, 1, 193, 11),
        (68, 1, 174, 7),
        (68, 2, 166, 12),
        (68, 3, 30, 17),
        (68, 4, 164, 7),
        (69, 1, 1, 5),
        (69, 2, 122, 3),
        (70, 1, 6, 19),
        (71, 1, 129, 17),
        (71, 2, 173, 11),
        (72, 1, 197, 12),
        (73, 1, 36, 3),
        (73, 2, 54, 12),
        (73, 3, 122, 9),
        (74, 1, 187, 22),
        (74, 2, 110, 45),
        (74, 3, 66, 2),
        (75, 1, 189, 44),
        (75, 2, 181, 46),
        (75, 3, 89, 51),
        (76, 1, 12, 6),
        (76, 2, 193, 1),
        (77, 1, 43, 6),
        (77, 2, 109, 2),
        (77, 3, 84, 15),
        (77, 4, 86, 12),
        (77, 5, 73, 4),
        (78, 1, 133, 9),
        (78, 2, 126, 40),
        (78, 3, 13, 35),
        (78, 4, 26, 56),
        (79, 1, 60, 48),
        (79, 2, 193, 24),
        (80, 1, 82, 5),
        (80, 2, 69, 19),
        (80, 3, 83, 7),
        (80, 4, 59, 16),
        (81, 1, 8, 11),
        (81, 2, 68, 31),
        (81, 3, 112, 51),
        (81, 4, 185, 53),
        (81, 5, 94, 36),
        (82, 1, 149, 11),
        (82, 2, 102, 8),
        (83, 1, 115, 5),
        (83, 2, 11, 15),
        (83, 3, 107, 15),
        (83, 4, 45, 12),
        (83, 5, 154, 16),
        (84, 1, 192, 19),
        (84, 2, 115, 7),
        (84, 3, 33, 3),
        (84, 4, 141, 4),
        (85, 1, 55, 11),
        (85, 2, 73, 13),
        (85, 3, 188, 8),
        (85, 4, 195, 7),
        (85, 5, 55, 19),
        (86, 1, 113, 11),
        (86, 2, 135, 18),
        (86, 3, 88, 2),
        (86, 4, 144, 8),
        (86, 5, 140, 2),
        (87, 1, 65, 2),
        (87, 2, 41, 1),
        (87, 3, 177, 4),
        (88, 1, 174, 10),
        (89, 1, 110, 49),
        (89, 2, 104, 45),
        (89, 3, 69, 46),
        (89, 4, 3, 55),
        (90, 1, 192, 7),
        (90, 2, 188, 17),
        (91, 1, 79, 2),
        (91, 2, 12, 8),
        (91, 3, 53, 6),
        (92, 1, 72, 18),
        (92, 2, 32, 20),
        (92, 3, 72, 16),
        (93, 1, 124, 53),
        (93, 2, 54, 35),
        (93, 3, 54, 27),
        (94, 1, 31, 19),
        (95, 1, 100, 3),
        (96, 1, 126, 5),
        (96, 2, 83, 6),
        (96, 3, 135, 20),
        (96, 4, 102, 9),
        (97, 1, 163, 51),
        (97, 2, 50, 41),
        (97, 3, 182, 50),
        (97, 4, 90, 6),
        (97, 5, 118, 25),
        (98, 1, 19, 8),
        (98, 2, 124, 12),
        (99, 1, 127, 3),
        (99, 2, 176, 6),
        (100, 1, 68, 37),
        (100, 2, 105, 48),
        (100, 3, 94, 56),
        (100, 4, 13, 23),
        (100, 5, 146, 45),
        (101, 1, 32, 1),
        (101, 2, 75, 15),
        (101, 3, 5, 10),
        (101, 4, 189, 10),
        (102, 1, 45, 5),
        (102, 2, 145, 11),
        (103, 1, 114, 11),
        (104, 1, 35, 7),
        (104, 2, 139, 5),
        (105, 1, 122, 15),
        (105, 2, 144, 4),
        (105, 3, 10, 8),
        (105, 4, 61, 7),
        (105, 5, 99, 13),
        (106, 1, 143, 12),
        (107, 1, 85, 4),
        (108, 1, 156, 14),
        (108, 2, 26, 49),
        (108, 3, 154, 59),
        (109, 1, 76, 18),
        (109, 2, 31, 2),
        (109, 3, 75, 18),
        (109, 4, 82, 15),
        (110, 1, 195, 7),
        (110, 2, 87, 9),
        (111, 1, 37, 18),
        (111, 2, 75, 18),
        (112, 1, 160, 6),
        (112, 2, 16, 7),
        (112, 3, 187, 17),
        (112, 4, 47, 5),
        (112, 5, 49, 8),
        (113, 1, 13, 2),
        (113, 2, 89, 3),
        (114, 1, 146, 14),
        (115, 1, 134, 7),
        (115, 2, 50, 3),
        (115, 3, 131, 4),
        (116, 1, 181, 25),
        (116, 2, 71, 6),
        (116, 3, 107, 15),
        (117, 1, 33, 8),
        (117, 2, 28, 13),
        (117, 3, 10, 2),
        (117, 4, 70, 6),
        (117, 5, 25, 17),
        (118, 1, 150, 1),
        (118, 2, 134, 6),
        (118, 3, 10, 2),
        (118, 4, 67, 10),
        (118, 5, 145, 14),
        (119, 1, 51, 14),
        (120, 1, 66, 12),
        (120, 2, 69, 7),
        (121, 1, 136, 46),
        (121, 2, 118, 30),
        (121, 3, 162, 33),
        (121, 4, 3, 28),
        (122, 1, 21, 15),
        (123, 1, 57, 8),
        (123, 2, 8, 51),
        (123, 3, 164, 27),
        (123, 4, 101, 12),
        (123, 5, 128, 43),
        (124, 1, 48, 20),
        (124, 2, 150, 7),
        (124, 3, 100, 13),
        (124, 4, 172, 7),
        (125, 1, 21, 49),
        (125, 2, 41, 45),
        (125, 3, 157, 8),
        (125, 4, 138, 44),
        (126, 1, 27, 13),
        (126, 2, 171, 4),
        (126, 3, 68, 20),
        (127, 1, 76, 5),
        (127, 2, 194, 7),
        (127, 3, 111, 19),
        (127, 4, 92, 3),
        (127, 5, 38, 7),
        (128, 1, 103, 1),
        (128, 2, 81, 7),
        (128, 3, 53, 5),
        (128, 4, 67, 10),
        (129, 1, 3, 13),
        (129, 2, 130, 20),
        (129, 3, 104, 10),
        (130, 1, 76, 20),
        (130, 2, 51, 17),
        (131, 1, 159, 15),
        (132, 1, 193, 2),
        (133, 1, 108, 1),
        (133, 2, 85, 13),
        (133, 3, 199, 4),
        (133, 4, 135, 11),
        (133, 5, 55, 3),
        (134, 1, 5, 10),
        (135, 1, 189, 28),
        (136, 1, 28, 20),
        (137, 1, 56, 51),
        (137, 2, 85, 19),
        (138, 1, 49, 1),
        (138, 2, 60, 1),
        (138, 3, 33, 5),
        (138, 4, 33, 4),
        (139, 1, 89, 10),
        (140, 1, 177, 52),
        (140, 2, 18, 46),
        (140, 3, 200, 25),
        (140, 4, 129, 52),
        (141, 1, 27, 13),
        (141, 2, 82, 4),
        (141, 3, 172, 20),
        (141, 4, 126, 14),
        (141, 5, 153, 6),
        (142, 1, 61, 15),
        (142, 2, 118, 14),
        (142, 3, 97, 13),
        (142, 4, 2, 12),
        (143, 1, 181, 9),
        (144, 1, 21, 9),
        (144, 2, 129, 4),
        (145, 1, 18, 7),
        (145, 2, 178, 5),
        (145, 3, 187, 2),
        (145, 4, 154, 14),
        (145, 5, 72, 1),
        (146, 1, 82, 53),
        (146, 2, 112, 29),
        (147, 1, 69, 13),
        (148, 1, 106, 33),
        (148, 2, 185, 36),
        (149, 1, 27, 20),
        (150, 1, 29, 12),
        (150, 2, 85, 19),
        (150, 3, 73, 11),
        (150, 4, 139, 7),
        (151, 1, 67, 4),
        (151, 2, 193, 60),
        (151, 3, 88, 22),
        (151, 4, 135, 8),
        (152, 1, 92, 4),
        (152, 2, 99, 9),
        (152, 3, 65, 15),
        (152, 4, 134, 7),
        (153, 1, 24, 10),
        (153, 2, 168, 10),
        (154, 1, 171, 12),
        (154, 2, 50, 40),
        (154, 3, 143, 31),
        (155, 1, 8, 9),
        (155, 2, 177, 17),
        (155, 3, 103, 4),
        (155, 4, 72, 9),
        (155, 5, 116, 11),
        (156, 1, 117, 5),
        (156, 2, 180, 7),
        (156, 3, 178, 14),
        (156, 4, 61, 14),
        (156, 5, 30, 13),
        (157, 1, 46, 13),
        (157, 2, 185, 1),
        (157, 3, 145, 19),
        (157, 4, 87, 12),
        (158, 1, 81, 8),
        (158, 2, 27, 3),
        (158, 3, 29, 16),
        (159, 1, 149, 25),
        (160, 1, 68, 15),
        (161, 1, 97, 2),
        (161, 2, 15, 6),
        (161, 3, 180, 3),
        (161, 4, 102, 14),
        (162, 1, 137, 11),
        (163, 1, 146, 15),
        (163, 2, 40, 7),
        (163, 3, 72, 19),
        (163, 4, 126, 5),
        (163, 5, 112, 1),
        (164, 1, 188, 13),
        (164, 2, 32, 16),
        (164, 3, 49, 2),
        (165, 1, 76, 15),
        (165, 2, 8, 27),
        (165, 3, 17, 4),
        (166, 1, 26, 10),
        (166, 2, 135, 12),
        (167, 1, 29, 3),
        (167, 2, 146, 32),
        (167, 3, 143, 58),
        (167, 4, 164, 42),
        (167, 5, 104, 8),
        (168, 1, 18, 41),
        (168, 2, 55, 35),
        (169, 1, 165, 54),
        (169, 2, 191, 30),
        (169, 3, 54, 11),
        (169, 4, 126, 24),
        (169, 5, 191, 45),
        (170, 1, 7, 17),
        (170, 2, 141, 15),
        (170, 3, 147, 17),
        (170, 4, 85, 6),
        (171, 1, 135, 13),
        (172, 1, 178, 39),
        (172, 2, 169, 33),
        (172, 3, 173, 52),
        (173, 1, 154, 7),
        (173, 2, 133, 6),
        (173, 3, 177, 16),
        (173, 4, 163, 10),
        (173, 5, 133, 26),
        (174, 1, 66, 57),
        (174, 2, 66, 25),
        (174, 3, 188, 28),
        (175, 1, 25, 49),
        (175, 2, 6, 35),
        (175, 3, 51, 23),
        (175, 4, 73, 23),
        (175, 5, 179, 39),
        (176, 1, 193, 27),
        (176, 2, 51, 57),
        (176, 3, 198, 43),
        (176, 4, 69, 12),
        (177, 1, 29, 23),
        (177, 2, 81, 42),
        (177, 3, 46, 6),
        (177, 4, 29, 54),
        (177, 5, 177, 1),
        (178, 1, 147, 25),
        (179, 1, 77, 24),
        (179, 2, 75, 18),
        (179, 3, 82, 16),
        (179, 4, 65, 13),
        (179, 5, 169, 32),
        (180, 1, 25, 20),
        (180, 2, 85, 6),
        (180, 3, 25, 18),
        (181, 1, 140, 8),
        (181, 2, 91, 18),
        (182, 1, 96, 60),
        (182, 2, 68, 24),
        (182, 3, 173, 3),
        (182, 4, 5, 56),
        (182, 5, 120, 36),
        (183, 1, 68, 11),
        (184, 1, 32, 16),
        (184, 2, 185, 1),
        (184, 3, 30, 20),
        (185, 1, 44, 7),
        (185, 2, 91, 43),
        (185, 3, 56, 47),
        (185, 4, 177, 13),
        (185, 5, 42, 41),
        (186, 1, 53, 8),
        (186, 2, 167, 11),
        (187, 1, 176, 7),
        (187, 2, 146, 5),
        (187, 3, 162, 2),
        (187, 4, 4, 16),
        (187, 5, 96, 15),
        (188, 1, 101, 18),
        (188, 2, 14, 4),
        (188, 3, 191, 7),
        (188, 4, 199, 1),
        (189, 1, 103, 6),
        (190, 1, 135, 58),
        (191, 1, 73, 13),
        (191, 2, 76, 11),
        (192, 1, 43, 15),
        (192, 2, 40, 19),
        (193, 1, 176, 25),
        (193, 2, 24, 7),
        (193, 3, 55, 18),
        (194, 1, 147, 16),
        (194, 2, 115, 6),
        (194, 3, 42, 15),
        (194, 4, 67, 20),
        (194, 5, 103, 5),
        (195, 1, 163, 15),
        (195, 2, 178, 11),
        (195, 3, 193, 7),
        (195, 4, 7, 13),
        (195, 5, 106, 19),
        (196, 1, 14, 6),
        (196, 2, 43, 16),
        (197, 1, 72, 19),
        (197, 2, 200, 9),
        (197, 3, 24, 19),
        (197, 4, 189, 6),
        (198, 1, 177, 40),
        (198, 2, 9, 22),
        (199, 1, 72, 19),
        (199, 2, 41, 1),
        (199, 3, 46, 16),
        (199, 4, 182, 19),
        (199, 5, 162, 11),
        (200, 1, 85, 13),
        (201, 1, 181, 18),
        (201, 2, 166, 13),
        (202, 1, 17, 15),
        (202, 2, 134, 7),
        (203, 1, 100, 17),
        (203, 2, 145, 15),
        (203, 3, 42, 12),
        (203, 4, 82, 17),
        (203, 5, 49, 3),
        (204, 1, 22, 7),
        (205, 1, 110, 5),
        (206, 1, 153, 8),
        (206, 2, 67, 14),
        (206, 3, 53, 4),
        (206, 4, 50, 13),
        (207, 1, 60, 27),
        (207, 2, 183, 25),
        (208, 1, 13, 44),
        (208, 2, 173, 17),
        (208, 3, 122, 12),
        (208, 4, 104, 7),
        (209, 1, 182, 16),
        (209, 2, 16, 14),
        (209, 3, 31, 17),
        (210, 1, 12, 7),
        (210, 2, 38, 7),
        (210, 3, 94, 11),
        (211, 1, 123, 35),
        (211, 2, 109, 14),
        (212, 1, 164, 60),
        (213, 1, 45, 13),
        (214, 1, 76, 13),
        (215, 1, 5, 1),
        (215, 2, 1, 4),
        (215, 3, 174, 20),
        (216, 1, 119, 19),
        (216, 2, 189, 14),
        (216, 3, 186, 16),
        (216, 4, 27, 19),
        (217, 1, 138, 48),
        (217, 2, 59, 56),
        (217, 3, 182, 2),
        (217, 4, 26, 7),
        (218, 1, 24, 32),
        (218, 2, 55, 22),
        (218, 3, 166, 51),
        (218, 4, 187, 51),
        (219, 1, 84, 7),
        (219, 2, 6, 5),
        (219, 3, 139, 5),
        (219, 4, 37, 15),
        (220, 1, 116, 10),
        (220, 2, 111, 24),
        (220, 3, 56, 59),
        (220, 4, 119, 5),
        (221, 1, 43, 7),
        (221, 2, 37, 11),
        (221, 3, 3, 2),
        (221, 4, 177, 12),
        (222, 1, 113, 4),
        (222, 2, 89, 2),
        (223, 1, 124, 23),
        (223, 2, 131, 45),
        (224, 1, 189, 3),
        (224, 2, 154, 16),
        (224, 3, 145, 6),
        (224, 4, 60, 6),
        (224, 5, 127, 6),
        (225, 1, 152, 8),
        (226, 1, 43, 32),
        (226, 2, 106, 28),
        (226, 3, 182, 12),
        (226, 4, 170, 60),
        (227, 1, 114, 42),
        (227, 2, 76, 26),
        (227, 3, 1, 36),
        (228, 1, 6, 4),
        (228, 2, 142, 3),
        (228, 3, 14, 6),
        (228, 4, 5, 13),
        (228, 5, 2, 13),
        (229, 1, 93, 19),
        (229, 2, 95, 11),
        (229, 3, 197, 20),
        (230, 1, 118, 2),
        (230, 2, 105, 4),
        (230, 3, 193, 11),
        (230, 4, 168, 5),
        (231, 1, 125, 7),
        (231, 2, 58, 16),
        (232, 1, 111, 27),
        (232, 2, 87, 54),
        (232, 3, 60, 13),
        (233, 1, 11, 60),
        (234, 1, 18, 39),
        (234, 2, 32, 56),
        (234, 3, 73, 7),
        (234, 4, 73, 56),
        (235, 1, 57, 20),
        (235, 2, 106, 22),
        (235, 3, 167, 44),
        (235, 4, 27, 31),
        (235, 5, 198, 31),
        (236, 1, 69, 9),
        (236, 2, 18, 56),
        (236, 3, 95, 27),
        (237, 1, 103, 2),
        (237, 2, 196, 18),
        (238, 1, 88, 1),
        (238, 2, 87, 17),
        (239, 1, 130, 1),
        (239, 2, 72, 4),
        (239, 3, 121, 16),
        (239, 4, 145, 15),
        (239, 5, 154, 10),
        (240, 1, 4, 14),
        (240, 2, 24, 20),
        (240, 3, 193, 16),
        (240, 4, 158, 15),
        (241, 1, 152, 13),
        (242, 1, 4, 2),
        (242, 2, 43, 5),
        (242, 3, 69, 15),
        (243, 1, 93, 8),
        (243, 2, 154, 6),
        (243, 3, 49, 3),
        (243, 4, 26, 3),
        (244, 1, 95, 27),
        (244, 2, 17, 29),
        (244, 3, 122, 36),
        (244, 4, 142, 35),
        (244, 5, 82, 39),
        (245, 1, 197, 17),
        (245, 2, 160, 2),
        (245, 3, 45, 19),
        (246, 1, 24, 16),
        (246, 2, 28, 5),
        (247, 1, 88, 3),
        (247, 2, 83, 4),
        (247, 3, 101, 7),
        (248, 1, 67, 41),
        (248, 2, 2, 9),
        (249, 1, 80, 6),
        (249, 2, 62, 7),
        (250, 1, 27, 11),
        (251, 1, 87, 16),
        (251, 2, 28, 4),
        (251, 3, 117, 2),
        (251, 4, 114, 19),
        (251, 5, 45, 9),
        (252, 1, 78, 12),
        (252, 2, 187, 7),
        (252, 3, 44, 2),
        (253, 1, 198, 11),
        (253, 2, 45, 10),
        (254, 1, 13, 21),
        (254, 2, 142, 46),
        (254, 3, 109, 53),
        (254, 4, 24, 16),
        (254, 5, 174, 7),
        (255, 1, 93, 39),
        (255, 2, 71, 55),
        (256, 1, 159, 7),
        (256, 2, 11, 3),
        (257, 1, 126, 9),
        (257, 2, 5, 20),
        (257, 3, 152, 54),
        (257, 4, 94, 56),
        (257, 5, 9, 37),
        (258, 1, 164, 41),
        (258, 2, 107, 13),
        (258, 3, 62, 7),
        (258, 4, 174, 17),
        (259, 1, 153, 5),
        (259, 2, 73, 18),
        (259, 3, 102, 8),
        (259, 4, 22, 6),
        (260, 1, 149, 13),
        (260, 2, 162, 10),
        (260, 3, 113, 14),
        (260, 4, 18, 3),
        (260, 5, 10, 4),
        (261, 1, 172, 20),
        (262, 1, 3, 55),
        (262, 2, 164, 60),
        (262, 3, 48, 36),
        (262, 4, 45, 26),
        (262, 5, 67, 32),
        (263, 1, 78, 3),
        (264, 1, 149, 10),
        (265, 1, 75, 26),
        (265, 2, 67, 19),
        (265, 3, 188, 51),
        (265, 4, 118, 26),
        (265, 5, 85, 8),
        (266, 1, 169, 19),
        (266, 2, 24, 19),
        (267, 1, 104, 17),
        (267, 2, 129, 10),
        (267, 3, 57, 36),
        (267, 4, 80, 11),
        (267, 5, 172, 33),
        (268, 1, 91, 18),
        (268, 2, 177, 16),
        (268, 3, 2, 8),
        (268, 4, 79, 13),
        (269, 1, 85, 56),
        (269, 2, 174, 45),
        (269, 3, 93, 53),
        (269, 4, 197, 43),
        (269, 5, 121, 18),
        (270, 1, 192, 16),
        (271, 1, 181, 3),
        (272, 1, 59, 2),
        (272, 2, 167, 2),
        (272, 3, 122, 5),
        (273, 1, 54, 17),
        (274, 1, 11, 20),
        (274, 2, 60, 1),
        (274, 3, 57, 17),
        (274, 4, 104, 2),
        (274, 5, 40, 16),
        (275, 1, 197, 17),
        (275, 2, 70, 5),
        (275, 3, 159, 19),
        (275, 4, 138, 17),
        (275, 5, 83, 2),
        (276, 1, 66, 3),
        (276, 2, 23, 10),
        (276, 3, 35, 3),
        (277, 1, 145, 44),
        (277, 2, 45, 24),
        (277, 3, 186, 34),
        (277, 4, 112, 25),
        (278, 1, 122, 3),
        (278, 2, 114, 20),
        (278, 3, 107, 11),
        (278, 4, 110, 11),
        (278, 5, 47, 17),
        (279, 1, 82, 13),
        (279, 2, 51, 9),
        (279, 3, 95, 7),
        (280, 1, 187, 6),
        (280, 2, 174, 2),
        (280, 3, 20, 16),
        (280, 4, 175, 5),
        (280, 5, 196, 4),
        (281, 1, 55, 1),
        (282, 1, 119, 13),
        (282, 2, 153, 7),
        (282, 3, 152, 8),
        (283, 1, 74, 37),
        (283, 2, 12, 50),
        (283, 3, 168, 27),
        (283, 4, 89, 51),
        (284, 1, 159, 31),
        (284, 2, 173, 10),
        (284, 3, 16, 50),
        (285, 1, 97, 19),
        (286, 1, 180, 2),
        (286, 2, 27, 17),
        (286, 3, 24, 5),
        (286, 4, 178, 17),
        (286, 5, 197, 6),
        (287, 1, 129, 50),
        (287, 2, 58, 40),
        (287, 3, 191, 38),
        (288, 1, 48, 10),
        (288, 2, 162, 16),
        (288, 3, 149, 8),
        (289, 1, 72, 9),
        (289, 2, 197, 9),
        (290, 1, 125, 5),
        (291, 1, 20, 2),
        (291, 2, 93, 14),
        (291, 3, 187, 3),
        (291, 4, 54, 15),
        (291, 5, 159, 8),
        (292, 1, 109, 5),
        (292, 2, 193, 37),
        (292, 3, 106, 1),
        (292, 4, 69, 20),
        (293, 1, 37, 24),
        (293, 2, 173, 44),
        (293, 3, 188, 51),
        (293, 4, 80, 48),
        (294, 1, 67, 28),
        (294, 2, 90, 32),
        (294, 3, 74, 9),
        (294, 4, 196, 25),
        (294, 5, 129, 53),
        (295, 1, 110, 20),
        (296, 1, 175, 3),
        (296, 2, 187, 7),
        (296, 3, 39, 7),
        (296, 4, 19, 7),
        (297, 1, 62, 57),
        (297, 2, 55, 39),
        (297, 3, 141, 58),
        (297, 4, 181, 9),
        (298, 1, 158, 6),
        (298, 2, 62, 29),
        (298, 3, 119, 13),
        (298, 4, 4, 46),
        (299, 1, 179, 13),
        (300, 1, 30, 1),
        (300, 2, 184, 1),
        (300, 3, 130, 19)) AS x(doklad, poradi, produkt, mnozstvi) ORDER BY 1 LOOP
        id := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'D' AND d.cislo = r.doklad);
        SELECT DAT_VZNIK_OBJCT::date, TRIDA_OBJCT = 'OBDODDPR' INTO datum, vydany FROM TOBJCT WHERE ID_OBJCT = id;
        SELECT t.*, o.NAZEV_OBJCT INTO p FROM TPRODU t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_PRODU
        WHERE t.ID_PRODU = (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'P' AND d.cislo = r.produkt);
        cena := CASE WHEN vydany THEN Cen_Dej_Cenu_V_Ceniku(p.ID_PRODU, cenik, datum) ELSE p.CENA_PREDP_NAK_PRODU END;
        zaklad := round(r.mnozstvi * cena, 2);
        dph := Dej_DPH_Shora(datum, p.ZPUS_ZDAN_PRODU, zaklad);
        INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, ID_OBJED_DOKOV, ID_DOLIS_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV,
            MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
        VALUES (id, p.ID_PRODU, (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'O' AND d.cislo = r.doklad),
            (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'L' AND d.cislo = r.doklad), p.NAZEV_OBJCT,
            p.MER_JED_PRODU, r.mnozstvi, cena, 'CZK', CASE WHEN vydany THEN 'PR' ELSE 'XX' END, r.poradi)
        RETURNING ID_DOKOV INTO polozka;
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB,
            CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        VALUES (id, polozka, r.poradi, r.mnozstvi, cena, cena, zaklad, dph, zaklad, dph, zaklad + dph, zaklad + dph);
    END LOOP;
END $$;

INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, NAZEV_DOKPU)
SELECT DISTINCT b.ID_DOKLA_DOKOB, 'D', k.druh, Dej_Nazev_Dphdr(k.druh)
FROM TDOKOB b JOIN pg_temp.demo_id d ON d.druh = 'D' AND d.objekt = b.ID_DOKLA_DOKOB
JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB JOIN TPRODU p ON p.ID_PRODU = v.ID_PRODU_DOKOV
JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB
CROSS JOIN LATERAL (SELECT CASE WHEN o.TRIDA_OBJCT = 'OBDODDPR' THEN 0 ELSE 6 END
                           + CASE p.ZPUS_ZDAN_PRODU WHEN 'S' THEN 2 ELSE 1 END AS druh) k;
UPDATE TDOKOB b SET ID_DOKPU_D_DOKOB = u.ID_DOKPU
FROM TDOKOV v, TPRODU p, TOBJCT o, TDOKPU u
WHERE v.ID_DOKOV = b.ID_DOKOV_DOKOB AND p.ID_PRODU = v.ID_PRODU_DOKOV AND o.ID_OBJCT = b.ID_DOKLA_DOKOB
  AND u.ID_DOKLA_DOKPU = b.ID_DOKLA_DOKOB AND u.DRUH_DOKPU = 'D'
  AND u.IDI_DPHDR_DOKPU = CASE WHEN o.TRIDA_OBJCT = 'OBDODDPR' THEN 0 ELSE 6 END
                          + CASE p.ZPUS_ZDAN_PRODU WHEN 'S' THEN 2 ELSE 1 END
  AND b.ID_DOKLA_DOKOB IN (SELECT objekt FROM pg_temp.demo_id WHERE druh = 'D');
CREATE TEMP TABLE demo_souhrn ON COMMIT DROP AS
SELECT d.cislo, b.ID_DOKLA_DOKOB AS id, sum(b.CASTKA_ZAKL_DOKOB) AS zaklad, sum(b.CASTKA_NM_DOKOB) AS celkem
FROM TDOKOB b JOIN pg_temp.demo_id d ON d.druh = 'D' AND d.objekt = b.ID_DOKLA_DOKOB GROUP BY d.cislo, b.ID_DOKLA_DOKOB;
UPDATE TDOKLA SET CAST_C_NM_DOKLA = s.celkem FROM pg_temp.demo_souhrn s WHERE ID_DOKLA = s.id;
UPDATE TPARDO SET CASTKA_POC_PARDO = s.celkem, CASTKA_P_NM_PARDO = s.celkem, CASTKA_AKT_PARDO = s.celkem,
    CASTKA_A_NM_PARDO = s.celkem
FROM pg_temp.demo_souhrn s WHERE ID_PARDO = s.id;
UPDATE TDOLIS SET CASTKA_VCET_DPH_DOLIS = s.celkem
FROM pg_temp.demo_souhrn s JOIN pg_temp.demo_id l ON l.druh = 'L' AND l.cislo = s.cislo WHERE ID_DOLIS = l.objekt;
UPDATE TSMLOU SET CENA_SMLOU = s.zaklad
FROM pg_temp.demo_souhrn s JOIN pg_temp.demo_id o ON o.druh = 'O' AND o.cislo = s.cislo WHERE ID_SMLOU = o.objekt;

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    skladnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoskladnik');
    sklad bigint := (SELECT ID_DFLT_STOCK_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    pokladna bigint := (SELECT ID_DFLT_CASH_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    banka bigint := (SELECT ID_DFLT_BANK_ACC_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    rok date := date '2026-01-01';
    id bigint;
    vazba bigint;
    r record;
    doklad record;
    datum date;
    platba bigint;
    radek bigint;
    castka numeric;
BEGIN
    FOR r IN SELECT * FROM (VALUES
        (1, 2, 16),
        (2, 1, 21),
        (3, 8, 22),
        (4, 3, 24),
        (5, 6, 25),
        (6, 4, 29),
        (7, 13, 31),
        (8, 9, 34),
        (9, 5, 35),
        (10, 7, 35),
        (11, 11, 35),
        (12, 15, 38),
        (13, 20, 39),
        (14, 19, 40),
        (15, 22, 40),
        (16, 12, 41),
        (17, 16, 41),
        (18, 14, 42),
        (19, 17, 45),
        (20, 26, 52),
        (21, 18, 55),
        (22, 27, 56),
        (23, 34, 56),
        (24, 24, 58),
        (25, 29, 59),
        (26, 33, 61),
        (27, 21, 62),
        (28, 23, 64),
        (29, 30, 64),
        (30, 36, 66),
        (31, 31, 67),
        (32, 25, 69),
        (33, 38, 69),
        (34, 44, 71),
        (35, 32, 72),
        (36, 41, 72),
        (37, 43, 72),
        (38, 28, 74),
        (39, 37, 76),
        (40, 39, 77),
        (41, 42, 77),
        (42, 35, 78),
        (43, 47, 79),
        (44, 45, 82),
        (45, 48, 83),
        (46, 58, 83),
        (47, 57, 84),
        (48, 49, 86),
        (49, 54, 90),
        (50, 40, 91),
        (51, 60, 93),
        (52, 63, 93),
        (53, 66, 95),
        (54, 46, 98),
        (55, 61, 99),
        (56, 50, 100),
        (57, 51, 100),
        (58, 55, 100),
        (59, 62, 100),
        (60, 76, 100),
        (61, 68, 102),
        (62, 69, 102),
        (63, 53, 103),
        (64, 59, 105),
        (65, 71, 105),
        (66, 70, 107),
        (67, 64, 108),
        (68, 87, 108),
        (69, 56, 109),
        (70, 72, 109),
        (71, 73, 112),
        (72, 67, 113),
        (73, 85, 115),
        (74, 90, 116),
        (75, 88, 119),
        (76, 95, 119),
        (77, 74, 121),
        (78, 80, 121),
        (79, 91, 122),
        (80, 77, 123),
        (81, 75, 126),
        (82, 103, 127),
        (83, 101, 130),
        (84, 86, 131),
        (85, 81, 132),
        (86, 99, 132),
        (87, 102, 132),
        (88, 104, 132),
        (89, 78, 135),
        (90, 82, 135),
        (91, 111, 135),
        (92, 79, 137),
        (93, 107, 137),
        (94, 96, 138),
        (95, 92, 139),
        (96, 106, 139),
        (97, 112, 140),
        (98, 89, 141),
        (99, 105, 142),
        (100, 94, 143),
        (101, 93, 144),
        (102, 113, 144),
        (103, 97, 146),
        (104, 114, 147),
        (105, 110, 154),
        (106, 124, 155),
        (107, 108, 156),
        (108, 117, 157),
        (109, 118, 158),
        (110, 119, 161),
        (111, 115, 163),
        (112, 127, 165),
        (113, 116, 167),
        (114, 126, 169),
        (115, 131, 171),
        (116, 130, 173),
        (117, 136, 174),
        (118, 134, 175),
        (119, 122, 176),
        (120, 129, 177),
        (121, 132, 178),
        (122, 121, 179),
        (123, 128, 179),
        (124, 133, 184),
        (125, 120, 185),
        (126, 123, 185),
        (127, 138, 186),
        (128, 139, 194),
        (129, 142, 195),
        (130, 143, 195),
        (131, 135, 196),
        (132, 150, 196),
        (133, 145, 202),
        (134, 156, 204),
        (135, 149, 206),
        (136, 152, 206),
        (137, 147, 208),
        (138, 141, 209),
        (139, 140, 210),
        (140, 158, 212),
        (141, 153, 213),
        (142, 157, 213),
        (143, 170, 214),
        (144, 161, 218),
        (145, 163, 219),
        (146, 155, 220),
        (147, 171, 221),
        (148, 146, 222),
        (149, 148, 222),
        (150, 166, 223),
        (151, 164, 224),
        (152, 151, 226),
        (153, 160, 227),
        (154, 154, 230),
        (155, 183, 232),
        (156, 167, 233),
        (157, 162, 234),
        (158, 180, 234),
        (159, 159, 236),
        (160, 191, 236),
        (161, 165, 237),
        (162, 181, 238),
        (163, 175, 239),
        (164, 189, 240),
        (165, 168, 241),
        (166, 186, 241),
        (167, 169, 242),
        (168, 188, 242),
        (169, 179, 243),
        (170, 195, 244),
        (171, 173, 245),
        (172, 176, 245),
        (173, 203, 245),
        (174, 174, 246),
        (175, 172, 247),
        (176, 177, 247),
        (177, 178, 247),
        (178, 182, 248),
        (179, 187, 248),
        (180, 197, 248),
        (181, 199, 250),
        (182, 202, 250),
        (183, 201, 251),
        (184, 196, 253),
        (185, 206, 253),
        (186, 185, 254),
        (187, 194, 254),
        (188, 204, 256),
        (189, 192, 257),
        (190, 190, 258),
        (191, 209, 262),
        (192, 193, 268),
        (193, 208, 270),
        (194, 210, 272),
        (195, 214, 272),
        (196, 207, 274),
        (197, 216, 274),
        (198, 219, 274),
        (199, 215, 275),
        (200, 212, 276),
        (201, 211, 277),
        (202, 213, 279),
        (203, 225, 279),
        (204, 221, 283),
        (205, 222, 285),
        (206, 230, 285),
        (207, 229, 286),
        (208, 218, 287),
        (209, 231, 290),
        (210, 237, 291),
        (211, 220, 292),
        (212, 240, 292),
        (213, 242, 292),
        (214, 243, 292),
        (215, 224, 293),
        (216, 228, 293),
        (217, 241, 295),
        (218, 226, 299),
        (219, 238, 302),
        (220, 245, 302),
        (221, 249, 302),
        (222, 233, 303),
        (223, 227, 304),
        (224, 250, 305),
        (225, 232, 307),
        (226, 235, 308),
        (227, 259, 308),
        (228, 234, 311),
        (229, 236, 312),
        (230, 253, 312),
        (231, 252, 315),
        (232, 263, 315),
        (233, 256, 317),
        (234, 244, 323),
        (235, 264, 323),
        (236, 272, 323),
        (237, 273, 323),
        (238, 248, 325),
        (239, 260, 325),
        (240, 266, 325),
        (241, 261, 329),
        (242, 271, 330),
        (243, 268, 332),
        (244, 275, 332),
        (245, 254, 334),
        (246, 257, 334),
        (247, 262, 335),
        (248, 255, 336),
        (249, 258, 339),
        (250, 265, 341),
        (251, 276, 341),
        (252, 281, 343),
        (253, 278, 344),
        (254, 288, 344),
        (255, 279, 345),
        (256, 280, 345),
        (257, 269, 346),
        (258, 286, 346),
        (259, 267, 347),
        (260, 270, 348),
        (261, 289, 348)) AS x(poradi, doklad, den) ORDER BY 1 LOOP
        datum := rok + r.den;
        SELECT o.ID_OBJCT, o.TRIDA_OBJCT = 'OBDODDPR' AS vydany, o.ID_ACTOR_OBJCT AS partner, o.NAZEV_OBJCT, p.*
        INTO doklad FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT
        WHERE o.ID_OBJCT = (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'D' AND d.cislo = r.doklad);
        castka := CASE WHEN doklad.vydany THEN doklad.CASTKA_POC_PARDO ELSE -doklad.CASTKA_POC_PARDO END;
        IF doklad.FORMA_UHR_PARDO = 'BP' THEN
            platba := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'V' AND d.cislo = extract(month FROM datum));
            IF platba IS NULL THEN
                platba := CREATE_OBJCT('OBDOPEBV', 'Bankovní výpis ' || to_char(datum, 'MM/YYYY'), ucetni, vsichni, NULL,
                                       (SELECT min(ID_DFLT_BANK_ACC_VLORG) FROM TVLORG));
                -- The account held 4,500,000 at the start of the year; a
                -- statement opens where the previous ones closed.
                UPDATE TBANVY SET CAST_POCSK_OPER_BANVY = z.stav, CAST_POCAT_OPER_BANVY = z.stav
                FROM (SELECT 4500000 + coalesce(sum(CAST_CELK_MD_OPER_BANVY - CAST_CELK_DAL_OPER_BANVY), 0) AS stav
                      FROM TBANVY) z
                WHERE ID_BANVY = platba;
                UPDATE TOBJCT SET CIS_RADA_OBJCT = 'BV', CISLO_OBJCT = GENERUJ_CISLO_OBJCT('BV', Dej_IDI_UcObd(datum)),
                    IDI_UCOBD_OBJCT = Dej_IDI_UcObd(datum)
                WHERE ID_OBJCT = platba;
                INSERT INTO pg_temp.demo_id VALUES ('V', extract(month FROM datum), platba);
            END IF;
        ELSE
            platba := CREATE_OBJCT('OBDOPEPO', 'Příjem od ' || Dej_Nazev_Objct(doklad.partner), ucetni, vsichni);
            UPDATE TOBJCT SET CIS_RADA_OBJCT = 'PPD', CISLO_OBJCT = GENERUJ_CISLO_OBJCT('PPD', Dej_IDI_UcObd(datum)),
                IDI_UCOBD_OBJCT = Dej_IDI_UcObd(datum), ID_ACTOR_OBJCT = doklad.partner
            WHERE ID_OBJCT = platba;
            UPDATE TPODOK SET PV_PODOK = 'P', JEDNORADKOVY_PODOK = true WHERE ID_PODOK = platba;
        END IF;
        -- The statement's day is that of its last row.
        UPDATE TOBJCT SET DAT_VZNIK_OBJCT = datum, DUCOB_OBJCT = Dej_IDI_Ducob(datum) WHERE ID_OBJCT = platba;
        UPDATE TDOKLA SET DAT_VYSTAV_DOKLA = datum, DAT_PLNENI_DOKLA = datum, MENA_DOKLA = 'CZK', PAN_VYSTAVEN_DOKLA = true,
            ID_ACTOR_DOKLA = CASE WHEN doklad.FORMA_UHR_PARDO = 'BP' THEN NULL ELSE doklad.partner END
        WHERE ID_DOKLA = platba;
        UPDATE TPEDOK SET MENA_PEDOK = 'CZK', KURS_PEDOK = 1 WHERE ID_PEDOK = platba;
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, TYP_POL_DOKOB, FLAGS_DOKOB, PORADI_DOKOB,
            CASTKA_ZAKL_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        VALUES (platba, doklad.ID_OBJCT, 'U', 0,
            (SELECT count(*) + 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = platba), abs(castka), castka, castka)
        RETURNING ID_DOKOB INTO radek;
        IF doklad.FORMA_UHR_PARDO = 'BP' THEN
            INSERT INTO TBANOB (ID_BANOB, PV_BANOB) VALUES (radek, CASE WHEN castka >= 0 THEN 'P' ELSE 'V' END);
            UPDATE TBANVY SET CAST_CELK_MD_OPER_BANVY = CAST_CELK_MD_OPER_BANVY + greatest(castka, 0),
                CAST_CELK_DAL_OPER_BANVY = CAST_CELK_DAL_OPER_BANVY + greatest(-castka, 0)
            WHERE ID_BANVY = platba;
        END IF;
        INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB, MENA_PEDOB, ID_SUBJC_PEDOB)
            VALUES (radek, platba, doklad.VARS_PARDO, 'CZK', doklad.partner);
        UPDATE TDOKLA SET CAST_C_NM_DOKLA = (SELECT sum(CASTKA_NM_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = platba)
        WHERE ID_DOKLA = platba;
        UPDATE TPARDO SET CASTKA_AKT_PARDO = 0, CASTKA_A_NM_PARDO = 0, UHRAZEN_PARDO = true, VYROVNAN_PARDO = true
        WHERE ID_PARDO = doklad.ID_OBJCT;
    END LOOP;
END $$;

