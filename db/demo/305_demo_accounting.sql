-- The demonstration firm's accounting: its chart of accounts in both
-- periods (the tree of classes and groups, the synthetic and analytic
-- accounts the VAT kinds and purposes name), its divisions, the clearing
-- centre of 2026, cost-centre accounting switched on, the account
-- correspondences of issued and received invoices, and the issued invoices'
-- content rows, posted (their revenues and VAT, so a customer's
-- recapitulation has sales).

DO $$
DECLARE
    obdobi integer;
    slozka bigint;
    trida text;
    koren bigint;
    zapisy bigint[];
    r record;
BEGIN
    FOR obdobi IN SELECT IDI_UCOBD FROM TUCOBD ORDER BY IDI_UCOBD LOOP
        INSERT INTO TUROZT (KOD_UROZT, IDI_UCOBD_UROZT, OTEC_UROZT, NAZEV_UROZT, PORADI_UROZT)
        SELECT k, obdobi, o, n, p FROM (VALUES
            ('X', 'X', 'Účtová osnova', 0),
            ('0', 'X', 'Dlouhodobý majetek', 1), ('04', '0', 'Nedokončený dlouhodobý majetek', 1),
            ('1', 'X', 'Zásoby', 2), ('12', '1', 'Zásoby vlastní činnosti', 1), ('13', '1', 'Zboží', 2),
            ('2', 'X', 'Krátkodobý finanční majetek', 3), ('21', '2', 'Peníze', 1), ('22', '2', 'Účty v bankách', 2),
            ('3', 'X', 'Zúčtovací vztahy', 4), ('31', '3', 'Pohledávky', 1), ('32', '3', 'Závazky', 2),
            ('34', '3', 'Zúčtování daní', 3),
            ('5', 'X', 'Náklady', 5), ('50', '5', 'Spotřebované nákupy', 1), ('51', '5', 'Služby', 2),
            ('56', '5', 'Finanční náklady', 3),
            ('6', 'X', 'Výnosy', 6), ('60', '6', 'Tržby', 1)) AS x(k, o, n, p);

        INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS)
        SELECT u, obdobi, n, t FROM (VALUES
            ('042', 'Pořízení dlouhodobého hmotného majetku', 'R'), ('123', 'Výrobky', 'R'),
            ('131', 'Pořízení zboží', 'R'), ('132', 'Zboží na skladě', 'R'), ('211', 'Pokladna', 'R'),
            ('221', 'Bankovní účty', 'R'), ('311', 'Odběratelé', 'R'), ('321', 'Dodavatelé', 'R'),
            ('343', 'Daň z přidané hodnoty', 'R'), ('501', 'Spotřeba materiálu', 'V'),
            ('504', 'Prodané zboží', 'V'), ('518', 'Ostatní služby', 'V'), ('568', 'Ostatní finanční náklady', 'V'),
            ('602', 'Tržby z prodeje služeb', 'V'), ('604', 'Tržby za zboží', 'V')) AS x(u, n, t);
        -- The kinds the sales and margin figures go by, and those of the
        -- dashboard's current states (receivables, payables, money).
        UPDATE TUROZS SET DRUH_UROZS = d FROM (VALUES ('504', 'NAZ'), ('602', 'TRS'), ('604', 'TRZ'),
                ('311', 'POH'), ('321', 'ZAV'), ('211', 'PEN'), ('221', 'PEN')) AS x(u, d)
        WHERE UCET_UROZS = x.u AND IDI_UCOBD_UROZS = obdobi;

        INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA)
        SELECT u, obdobi, left(u, 3), n FROM (VALUES
            ('042-001', 'Pořízení majetku'), ('123-001', 'Výrobky'), ('131-001', 'Pořízení zboží'),
            ('132-001', 'Zboží na skladě'), ('211-001', 'Pokladna Brno'), ('221-001', 'Běžný účet'),
            ('311-001', 'Odběratelé tuzemsko'), ('311-002', 'Odběratelé EU'), ('321-001', 'Dodavatelé tuzemsko'),
            ('343-012', 'DPH na výstupu 12 %'), ('343-021', 'DPH na výstupu 21 %'),
            ('343-112', 'DPH na vstupu 12 %'), ('343-121', 'DPH na vstupu 21 %'),
            ('501-001', 'Spotřeba materiálu'), ('504-001', 'Prodané zboží'), ('518-001', 'Ostatní služby'),
            ('568-001', 'Bankovní poplatky'), ('602-001', 'Tržby za služby'), ('604-001', 'Tržby za zboží tuzemsko'))
            AS x(u, n);
        -- Receivables and payables are made of pairable documents; money
        -- accounts and receivables should not go negative.
        UPDATE TUROZA SET INVENT_UROZA = true WHERE IDI_UCOBD_UROZA = obdobi AND UCET_UROZS_UROZA IN ('311', '321');
        UPDATE TUROZA SET SIGN_UROZA = '+'
            WHERE IDI_UCOBD_UROZA = obdobi AND UCET_UROZS_UROZA IN ('211', '221', '311');
        UPDATE TUROZA SET SIGN_UROZA = '-' WHERE IDI_UCOBD_UROZA = obdobi AND UCET_UROZS_UROZA = '321';

        -- Correspondences: a folder of sales and one of purchases per class,
        -- the pairs inside them.
        FOR trida IN SELECT unnest(ARRAY['OBDODDPR', 'OBDODDNA']) LOOP
            koren := (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = trida);
            slozka := DEJ_CIS_ID();
            INSERT INTO TUCSOU (ID_UCSOU, OTEC_UCSOU, NAZEV_UCSOU, TYP_UCSOU, SLOZKA_UCSOU, PORADI_UCSOU, TRIDA_UCSOU,
                IDI_UCOBD_UCSOU)
            VALUES (slozka, koren, CASE trida WHEN 'OBDODDPR' THEN 'Prodej' ELSE 'Nákup' END, 100, true, 1, trida,
                    obdobi);
            FOR r IN SELECT * FROM (VALUES
                    ('OBDODDPR', 'Prodej zboží', '311-001', '604-001', 1),
                    ('OBDODDPR', 'Prodej služeb', '311-001', '602-001', 2),
                    ('OBDODDPR', 'Prodej zboží do EU', '311-002', '604-001', 3),
                    ('OBDODDNA', 'Nákup zboží', '131-001', '321-001', 1),
                    ('OBDODDNA', 'Nákup služeb', '518-001', '321-001', 2),
                    ('OBDODDNA', 'Pořízení majetku', '042-001', '321-001', 3)) AS x(t, n, md, dal, p)
                    WHERE x.t = trida LOOP
                INSERT INTO TUCSOU (ID_UCSOU, OTEC_UCSOU, NAZEV_UCSOU, TYP_UCSOU, SLOZKA_UCSOU, PORADI_UCSOU,
                    TRIDA_UCSOU, UC_MD_UCSOU, UC_DAL_UCSOU, IDI_UCOBD_UCSOU)
                VALUES (DEJ_CIS_ID(), slozka, r.n, 88, false, r.p, trida, r.md, r.dal, obdobi);
            END LOOP;
        END LOOP;
    END LOOP;

    INSERT INTO TUSEKY (IDS_USEKY, NAZEV_USEKY) VALUES ('VYR', 'Výroba'), ('SPR', 'Správa'), ('PRO', 'Prodej');
    UPDATE TUCOBD SET STRED_ZUCT_UCOBD = 'REDI' WHERE IDI_UCOBD = 2026;
    INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', 'STREDISKOVA', 'TRUE')
    ON CONFLICT DO NOTHING;

    -- An issued invoice has a content row per order row, as a user's
    -- invoice has: the pre-contation of the row's revenue (services, goods),
    -- the VAT pre-contation of the kind of the product's taxation (basic or
    -- reduced rate of the day), the base and its VAT in the home currency
    -- (the invoice's currency), so its account recapitulation names the
    -- accounts. It is posted on its date as the posting switch writes it: an
    -- entry per pre-contation (Zapisy_Zauctovani) in the journal and the main
    -- ledger, linked to the invoice; un-posting takes them back.
    WITH radky AS (
        SELECT f.ID_OBJCT AS faktura, v.ID_DOKOV AS polozka, v.MNOZ_DL_DOKOV AS mnoz, v.CENA_OBJED_DOKOV AS cena,
               v.MNOZ_DL_DOKOV * v.CENA_OBJED_DOKOV AS castka,
               Dej_Sazbu_DPH(f.DAT_VZNIK_OBJCT::date, t.ZPUS_ZDAN_PRODU) AS sazba,
               CASE t.ZPUS_ZDAN_PRODU WHEN 'S' THEN 2 ELSE 1 END AS druh,
               row_number() OVER (PARTITION BY f.ID_OBJCT ORDER BY v.ID_DOKOV) AS poradi,
               CASE p.TRIDA_OBJCT WHEN 'OBPDNS' THEN '602-001' ELSE '604-001' END AS ucet
        FROM TOBJCT f JOIN TDOKLA d ON d.ID_DOKLA = f.ID_OBJCT AND d.VYSTAVEN_DOKLA
        JOIN TDOKOV v ON v.ID_DOKLA_DOKOV = f.ID_OBJCT JOIN TOBJCT p ON p.ID_OBJCT = v.ID_PRODU_DOKOV
        JOIN TPRODU t ON t.ID_PRODU = v.ID_PRODU_DOKOV
        WHERE f.TRIDA_OBJCT = 'OBDODDPR'),
    zaklad AS (
        INSERT INTO TDOKPU (ID_DOKLA_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, STRED_MD_DOKPU, STRED_DAL_DOKPU, NAZEV_DOKPU)
        SELECT DISTINCT faktura, '311-001', ucet, 'OBCH', 'OBCH',
               CASE ucet WHEN '602-001' THEN 'Prodej služeb' ELSE 'Prodej zboží' END
        FROM radky
        RETURNING ID_DOKPU, ID_DOKLA_DOKPU, UCET_DAL_DOKPU),
    dph AS (
        INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, STRED_MD_DOKPU,
                            STRED_DAL_DOKPU, NAZEV_DOKPU)
        SELECT DISTINCT rad.faktura, 'D', k.IDI_DPHDR, '311-001', k.UCET_DAL_DPHDR, 'OBCH', 'OBCH', k.NAZEV_DPHDR
        FROM radky rad JOIN TDPHDR k ON k.IDI_DPHDR = rad.druh
        RETURNING ID_DOKPU, ID_DOKLA_DOKPU, IDI_DPHDR_DOKPU)
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_DOKPU_Z_DOKOB, ID_DOKPU_D_DOKOB, TYP_POL_DOKOB, PORADI_DOKOB,
                        MNOZ_DOKOB, CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB, JEDN_DPH_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB,
                        CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB, CASTKA_NM_DOKOB)
    SELECT rad.faktura, rad.polozka, z.ID_DOKPU, d.ID_DOKPU, 'B', rad.poradi, rad.mnoz, rad.cena, rad.cena,
           round(rad.cena * rad.sazba / 100, 4), rad.castka, round(rad.castka * rad.sazba / 100, 2), rad.castka,
           round(rad.castka * rad.sazba / 100, 2), rad.castka + round(rad.castka * rad.sazba / 100, 2)
    FROM radky rad JOIN zaklad z ON z.ID_DOKLA_DOKPU = rad.faktura AND z.UCET_DAL_DOKPU = rad.ucet
    JOIN dph d ON d.ID_DOKLA_DOKPU = rad.faktura AND d.IDI_DPHDR_DOKPU = rad.druh;
    UPDATE TDOKLA SET CAST_CELK_DOKLA = c.celkem, CAST_C_NM_DOKLA = c.celkem
    FROM (SELECT ID_DOKLA_DOKOB AS faktura, sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB) AS celkem FROM TDOKOB
          GROUP BY ID_DOKLA_DOKOB) c
    WHERE ID_DOKLA = c.faktura AND ID_DOKLA IN (SELECT ID_DOKLA_DOKPU FROM TDOKPU);
    WITH nove AS (
        INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI,
                            STRED_MD_UDENI, UCET_DAL_UDENI, STRED_DAL_UDENI, IDI_DUCOB_UDENI, ID_DOKPU_UDENI)
        SELECT left(z.Text, 255), f.CISLO_OBJCT, z.Castka, f.DAT_VZNIK_OBJCT::date, z.UcetMd, z.StredMd, z.UcetDal,
               z.StredDal, f.DUCOB_OBJCT, z.IdDokpu
        FROM TOBJCT f CROSS JOIN LATERAL Zapisy_Zauctovani(f.ID_OBJCT) z
        WHERE f.ID_OBJCT IN (SELECT ID_DOKLA_DOKPU FROM TDOKPU)
        RETURNING ID_UDENI)
    SELECT array_agg(ID_UDENI) INTO zapisy FROM nove;
    INSERT INTO TUDENO (ID_UDENI_UDENO, ID_OBJCT_UDENO)
    SELECT u.ID_UDENI, p.ID_DOKLA_DOKPU FROM TUDENI u JOIN TDOKPU p ON p.ID_DOKPU = u.ID_DOKPU_UDENI
    WHERE u.ID_UDENI = ANY (zapisy);
    PERFORM Hlk_Zapis_Zapisy(zapisy, 1);
    UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true, DAT_ZAUCT_DOKLA = DAT_VZNIK_OBJCT FROM TOBJCT
    WHERE ID_OBJCT = ID_DOKLA AND ID_DOKLA IN (SELECT ID_DOKLA_DOKPU FROM TDOKPU);
END $$;
