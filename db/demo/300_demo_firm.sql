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
    -- The partners' VAT numbers in the register, one checked with its
    -- history; the wholesaler also trades under a Slovak number that ended.
    INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO)
        SELECT VATNO_ORGAN, 'CZ', date '2015-01-01' FROM TORGAN
        WHERE VATNO_ORGAN IS NOT NULL AND ID_ORGAN <> firma ON CONFLICT DO NOTHING;
    INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR)
        SELECT ID_ORGAN, VATNO_ORGAN FROM TORGAN WHERE VATNO_ORGAN IS NOT NULL AND ID_ORGAN <> firma;
    UPDATE TVATNO SET DT_LAST_VALID_VATNO = date '2026-01-12',
        HIST_VALID_VATNO = '12.1.2026 10:15:00, Kratochvílová Alžběta, Ověření platnosti: DIČ JE platné'
    WHERE VATNO_VATNO = 'CZ14142139';
    INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO) VALUES
        ('SK2021414213', 'SK', date '2019-05-01', date '2025-06-30');
    INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR)
        SELECT ID_ORGAN, 'SK2021414213' FROM TORGAN WHERE VATNO_ORGAN = 'CZ14142139';
    -- The firm's warehouse, a further postal address.
    INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, ULICE_POADR, MISTO_POADR, PSC_POADR, STAT_POADR)
        VALUES (firma, 3, 'Skladová 5', 'Brno', '61600', 'CZ');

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

    -- Products and services (prices without VAT; Z basic, S reduced rate),
    -- all for sale to every customer (the no-name organisation as the
    -- product's "exclusive" one).
    FOR r IN SELECT * FROM (VALUES
            ('OBPDSK', 'PAP-A4', 'Kancelářský papír A4, 500 listů', 'bal', 129.00, 'Z', 40),
            ('OBPDSK', 'TON-01', 'Toner do laserové tiskárny', 'ks', 1490.00, 'Z', 12),
            ('OBPDSK', 'KNI-UC', 'Kniha Účetnictví pro začátečníky', 'ks', 349.00, 'S', 25),
            ('OBPDNS', 'SRV-HOD', 'Instalace a servis (hodina)', 'hod', 650.00, 'Z', NULL))
            AS x(trida, kod, nazev, jednotka, cena, sazba, skladem) LOOP
        id := CREATE_OBJCT(r.trida, r.nazev);
        UPDATE TPRODU SET KOD_PRODU = r.kod, MER_JED_PRODU = r.jednotka, CENA_PRODEJ_PRODU = r.cena,
            ZPUS_ZDAN_PRODU = r.sazba, MNOZ_SKLADEM_PRODU = r.skladem, DEC_MNOZ_PRODU = 0,
            ID_EXCL_ODBERATEL_PRODU = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN', ''))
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

    -- Invoices: number, date and VAT period from the system's own routines,
    -- the partner their name gives as actor.
    FOR r IN SELECT * FROM (VALUES
            (1, 'OBDODDPR', 'FV', '31415920', date '2026-02-10'),
            (2, 'OBDODDPR', 'FV', '16180330', date '2026-03-04'),
            (3, 'OBDODDNA', 'FP', '14142139', date '2026-01-20')) AS x(cislo, trida, rada, ico, datum) ORDER BY cislo LOOP
        id := CREATE_OBJCT(r.trida, (CASE r.trida WHEN 'OBDODDPR' THEN 'Faktura pro ' ELSE 'Faktura od ' END)
            || (SELECT o.NAZEV_OBJCT FROM TORGAN g JOIN TOBJCT o ON o.ID_OBJCT = g.ID_ORGAN WHERE g.ICO_ORGAN = r.ico));
        UPDATE TOBJCT SET CIS_RADA_OBJCT = r.rada, DAT_VZNIK_OBJCT = r.datum,
            ID_ACTOR_OBJCT = (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = r.ico),
            CISLO_OBJCT = GENERUJ_CISLO_OBJCT(r.rada, Dej_IDI_UcObd(r.datum)),
            IDI_UCOBD_OBJCT = Dej_IDI_UcObd(r.datum), DUCOB_OBJCT = Dej_IDI_Ducob(r.datum)
        WHERE ID_OBJCT = id;
        UPDATE TDOKLA SET IDI_DPHOB_DOKLA = Dej_IDI_Dphob(r.datum), VYSTAVEN_DOKLA = true,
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
