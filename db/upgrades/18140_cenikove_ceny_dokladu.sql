-- Ceníkové ceny v řádcích faktur a dodacích listů (Nastav_Cenik_Ceny_Dokob,
-- Nastav_Cenik_Ceny_Dokov i pro dodací listy) a DPH řádků modifikovaných
-- částek podle jednotného pravidla (Sazba_Radku_Dokob, Dph_Radku_Dokob).

-- The VAT rate in percent of a content row: the document's own rate of the
-- row's VAT kind (the rate of the date of supply when the document holds
-- none), 0 for a kind that does not tax. Null where no VAT is worked out:
-- a row without a VAT pre-contation, a row whose VAT the user typed, a
-- rounding row.
CREATE OR REPLACE FUNCTION Sazba_Radku_Dokob(IdDokob bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE k.ZPUS_ZDAN_DPHDR
               WHEN 'Z' THEN coalesce(d.SAZ_DPH_ZAKL_DOKLA,
                                      Dej_Sazbu_DPH(coalesce(d.DAT_PLNENI_DOKLA::date, current_date), 'Z'))
               WHEN 'S' THEN coalesce(d.SAZ_DPH_SNIZ_DOKLA,
                                      Dej_Sazbu_DPH(coalesce(d.DAT_PLNENI_DOKLA::date, current_date), 'S'))
               ELSE 0 END
    FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
    JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB JOIN TDPHDR k ON k.IDI_DPHDR = p.IDI_DPHDR_DOKPU
    WHERE b.ID_DOKOB = IdDokob AND (coalesce(b.FLAGS_DOKOB, 1) & 1) = 1 AND coalesce(b.TYP_POL_DOKOB, 'B') <> 'Z'
$$;

-- The VAT of a content row as the clients work it out (KDph): a document
-- priced without VAT ("B") takes base x rate / 100 to ten-thousandths, one
-- priced with VAT the VAT contained in the row's total by the law of its
-- date of supply (today's without one); halves to even both. Null where the
-- row's rate is.
CREATE OR REPLACE FUNCTION Dph_Radku_Dokob(IdDokob bigint, Zaklad numeric, Celkem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(d.CDPH_DOKLA, 'B') = 'B' THEN Zaokrouhli_Sude(Zaklad * s.sazba / 100, 4)
                ELSE Dph_V_Castce(coalesce(d.DAT_PLNENI_DOKLA::date, current_date), s.sazba, Celkem) END
    FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
    CROSS JOIN LATERAL (SELECT Sazba_Radku_Dokob(IdDokob) AS sazba) s
    WHERE b.ID_DOKOB = IdDokob
$$;

-- What one unit of a document's currency is in the home currency, as the
-- clients count it: 1 for the home currency and without a rate unit.
CREATE OR REPLACE FUNCTION Kurs_Dokladu(IdDokla bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN coalesce(MENA_DOKLA, Vlastni_Mena()) = Vlastni_Mena() OR KURS_JEDN_DOKLA IS NULL
                                 THEN 1
                                 ELSE coalesce(KURS_DOKLA, 0)::numeric / coalesce(nullif(KURS_JEDN_DOKLA, 0), 1) END
                     FROM TDOKLA WHERE ID_DOKLA = IdDokla), 1)
$$;

-- Modifies the amounts of all rows of a document not yet issued, or of an
-- order that is not binding, by a coefficient ("K"), so that the total
-- grows by an amount ("A") or equals a total ("C"). A document's rows
-- paired with another document keep their amounts (they settle it) but
-- count into the total of "C"; the rounding of "C" goes to the largest
-- row, so the total is exactly the one asked. A row's VAT follows its new
-- amounts by the one rule (Dph_Radku_Dokob). The header's totals follow.
CREATE OR REPLACE PROCEDURE Modifikuj_Castky_Dokladu(IdDokla bigint, Hodnota double precision, TypKoef text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    celkem numeric;
    pevne numeric;
    koef numeric;
    vcetne boolean;
    kurs numeric;
    nejvetsi bigint;
    rozdil numeric;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdDokla;
    IF trida IS NULL OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdDokla FOR UPDATE;
    IF trida LIKE 'OBDMSMB%' THEN
        IF EXISTS (SELECT 1 FROM TSMLOU WHERE ID_SMLOU = IdDokla AND START_SMLOU IS NOT NULL
                   AND NOT coalesce(PRUBEZNA_SMLOU, false)) THEN
            PERFORM Odmitni('Objednávka je závazná, nelze modifikovat');
        END IF;
    ELSIF trida NOT LIKE 'OBDO%' OR trida LIKE 'OBDOZL%' OR trida LIKE 'OBDOPE%' THEN
        PERFORM Odmitni(format('Částky řádků objektu %s nelze modifikovat.', IdDokla));
    ELSIF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdDokla) THEN
        PERFORM Odmitni('Doklad je vystaven, nelze modifikovat');
    END IF;

    IF trida LIKE 'OBDMSMB%' OR trida LIKE 'OBDODL%' THEN
        -- Orders and delivery notes keep their amounts in the item rows.
        SELECT sum(round(coalesce(MNOZ_DL_DOKOV, 0) * coalesce(CENA_OBJED_DOKOV, 0), 2)) INTO celkem FROM TDOKOV
        WHERE CASE WHEN trida LIKE 'OBDODL%' THEN ID_DOLIS_DOKOV ELSE ID_OBJED_DOKOV END = IdDokla;
        koef := Koeficient_Modifikace(celkem, 0, Hodnota::numeric, TypKoef);
        UPDATE TDOKOV SET CENA_OBJED_DOKOV = round(CENA_OBJED_DOKOV * koef, 4)
        WHERE CASE WHEN trida LIKE 'OBDODL%' THEN ID_DOLIS_DOKOV ELSE ID_OBJED_DOKOV END = IdDokla;
        CALL InvokeUpdObjct(IdDokla);
        RETURN;
    END IF;

    PERFORM 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla FOR UPDATE;
    SELECT coalesce(CDPH_DOKLA, 'B') <> 'B' INTO vcetne FROM TDOKLA WHERE ID_DOKLA = IdDokla;
    kurs := Kurs_Dokladu(IdDokla);
    SELECT coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB) FILTER (WHERE ID_PARDO_DOKOB IS NULL), 0),
           coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB) FILTER (WHERE ID_PARDO_DOKOB IS NOT NULL), 0)
    INTO celkem, pevne FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla;
    koef := Koeficient_Modifikace(celkem, pevne, Hodnota::numeric, TypKoef);
    -- Every amount scales, but a scaled VAT can miss its rate: a row whose
    -- VAT is worked out takes it anew by the one rule, from its new base or
    -- contained in its new total (the base is then what remains), and its
    -- home-currency amounts follow. A row with a typed VAT or without a VAT
    -- kind keeps its VAT scaled.
    UPDATE TDOKOB b SET
        CENA_JEDN_DOKOB = round(b.CENA_JEDN_DOKOB * koef, 4), JEDN_ZAKL_DOKOB = round(b.JEDN_ZAKL_DOKOB * koef, 4),
        JEDN_DPH_DOKOB = CASE WHEN n.dph IS NULL THEN round(b.JEDN_DPH_DOKOB * koef, 4)
                              ELSE round(n.dph / coalesce(nullif(b.MNOZ_DOKOB, 0), 1), 4) END,
        JEDN_SLB_DOKOB = round(b.JEDN_SLB_DOKOB * koef, 4), JEDN_SLV_DOKOB = round(b.JEDN_SLV_DOKOB * koef, 4),
        CASTKA_ZAKL_DOKOB = n.zakl, CASTKA_DPH_DOKOB = coalesce(n.dph, round(b.CASTKA_DPH_DOKOB * koef, 2)),
        CASTKA_Z_NM_DOKOB = CASE WHEN n.dph IS NULL THEN round(b.CASTKA_Z_NM_DOKOB * koef, 2)
                                 ELSE round(n.zakl * kurs, 2) END,
        CASTKA_D_NM_DOKOB = CASE WHEN n.dph IS NULL THEN round(b.CASTKA_D_NM_DOKOB * koef, 2)
                                 ELSE round(n.dph * kurs, 2) END,
        CASTKA_NM_DOKOB = round(b.CASTKA_NM_DOKOB * koef, 2), CASTKA_NM_MD_DOKOB = round(b.CASTKA_NM_MD_DOKOB * koef, 2),
        CASTKA_NM_DAL_DOKOB = round(b.CASTKA_NM_DAL_DOKOB * koef, 2),
        CASTKA_OPER_DOKOB = round(b.CASTKA_OPER_DOKOB * koef, 2),
        CASTKA_OPER_MD_DOKOB = round(b.CASTKA_OPER_MD_DOKOB * koef, 2),
        CASTKA_OPER_DAL_DOKOB = round(b.CASTKA_OPER_DAL_DOKOB * koef, 2),
        CASTKA_SOUCET_NM_DOKOB = round(b.CASTKA_SOUCET_NM_DOKOB * koef, 2)
    FROM (SELECT x.ID_DOKOB, x.dph, CASE WHEN x.dph IS NOT NULL AND vcetne THEN x.celk - x.dph ELSE x.zakl END AS zakl
          FROM (SELECT s.ID_DOKOB, s.zakl, s.celk, Dph_Radku_Dokob(s.ID_DOKOB, s.zakl, s.celk) AS dph
                FROM (SELECT ID_DOKOB, round(CASTKA_ZAKL_DOKOB * koef, 2) AS zakl,
                             round((CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB) * koef, 2) AS celk
                      FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla AND ID_PARDO_DOKOB IS NULL) s) x) n
    WHERE b.ID_DOKOB = n.ID_DOKOB;
    IF TypKoef IN ('A', 'C') THEN
        SELECT CASE TypKoef WHEN 'A' THEN celkem + Hodnota::numeric ELSE Hodnota::numeric - pevne END
               - sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB)
        INTO rozdil FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla AND ID_PARDO_DOKOB IS NULL;
        rozdil := round(rozdil, 2);
        SELECT ID_DOKOB INTO nejvetsi FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla AND ID_PARDO_DOKOB IS NULL
        ORDER BY abs(CASTKA_ZAKL_DOKOB) DESC, ID_DOKOB LIMIT 1;
        -- The cent left goes to the largest row: priced with VAT into its
        -- total, whose VAT follows; priced without, into its base.
        IF rozdil <> 0 THEN
            UPDATE TDOKOB b SET CASTKA_DPH_DOKOB = coalesce(v.dph, b.CASTKA_DPH_DOKOB),
                CASTKA_ZAKL_DOKOB = CASE WHEN v.dph IS NULL THEN b.CASTKA_ZAKL_DOKOB + rozdil ELSE v.celk - v.dph END
            FROM (SELECT CASE WHEN vcetne THEN Dph_Radku_Dokob(ID_DOKOB, NULL, CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB + rozdil)
                         END AS dph, CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB + rozdil AS celk
                  FROM TDOKOB WHERE ID_DOKOB = nejvetsi) v
            WHERE b.ID_DOKOB = nejvetsi;
        END IF;
    END IF;
    CALL Refr_castky_dokla(IdDokla);
END $$;

-- Gives the rows of an invoice not yet issued that were made by choosing a
-- product (and pair no document) the product's current price-list price
-- without VAT: the selling price for the customer of an issued invoice,
-- the supplier's purchase price on a received one. It becomes the row's
-- unit price without a discount, in the invoice's currency; the row's
-- total and VAT follow by the one rule (a row whose VAT is not worked out
-- keeps its VAT). A product no list prices keeps its row. ZapisHist is the
-- caller's wish for a history of the prices, which is not kept. The answer
-- counts both.
CREATE OR REPLACE PROCEDURE Nastav_Cenik_Ceny_Dokob(IdHlava bigint, ZapisHist boolean, INOUT Vysledek text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    d record;
    kurs numeric;
    radek record;
    cena numeric;
    mnoz numeric;
    jedn numeric;
    sazba numeric;
    zakl numeric;
    dph numeric;
    prepsano integer := 0;
    bezCeny integer := 0;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdHlava;
    IF trida IS NULL OR NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdHlava)
       OR NOT Pravo_Objct_Uziv(IdHlava, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdHlava));
    END IF;
    IF trida NOT LIKE 'OBDODD%' THEN
        PERFORM Odmitni(format('%s není faktura, ceníkové ceny nastavuje jen faktuře.', Popis_Dokladu(IdHlava)));
    END IF;
    SELECT VYSTAVEN_DOKLA, ID_ACTOR_DOKLA, coalesce(CDPH_DOKLA, 'B') <> 'B' AS vcetne INTO d
    FROM TDOKLA WHERE ID_DOKLA = IdHlava FOR UPDATE;
    IF d.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni('Doklad je vystaven, nelze modifikovat');
    END IF;
    kurs := coalesce(nullif(Kurs_Dokladu(IdHlava), 0), 1);
    FOR radek IN
        SELECT b.ID_DOKOB, b.MNOZ_DOKOB, v.ID_PRODU_DOKOV FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB
        WHERE b.ID_DOKLA_DOKOB = IdHlava AND b.ID_PARDO_DOKOB IS NULL AND v.ID_PRODU_DOKOV IS NOT NULL
          AND coalesce(b.TYP_POL_DOKOB, 'B') NOT IN ('P', 'Z')
        ORDER BY b.PORADI_DOKOB, b.ID_DOKOB FOR UPDATE OF b
    LOOP
        cena := Cenikova_Cena_Produktu(trida LIKE 'OBDODDPR%', d.ID_ACTOR_DOKLA, radek.ID_PRODU_DOKOV);
        IF coalesce(cena, 0) = 0 THEN
            bezCeny := bezCeny + 1;
            CONTINUE;
        END IF;
        -- A row without a quantity counts one unit, as the row editor does.
        mnoz := coalesce(nullif(radek.MNOZ_DOKOB, 0), 1);
        jedn := Zaokrouhli_Sude(cena / kurs, 4);
        zakl := Zaokrouhli_Sude(mnoz * jedn, 4);
        sazba := Sazba_Radku_Dokob(radek.ID_DOKOB);
        IF sazba IS NULL THEN
            dph := NULL;
        ELSIF d.vcetne THEN
            dph := Dph_Radku_Dokob(radek.ID_DOKOB, NULL,
                                   Zaokrouhli_Sude(mnoz * (jedn + Zaokrouhli_Sude(jedn * sazba / 100, 4)), 4));
            zakl := Zaokrouhli_Sude(mnoz * (jedn + Zaokrouhli_Sude(jedn * sazba / 100, 4)), 4) - dph;
        ELSE
            dph := Dph_Radku_Dokob(radek.ID_DOKOB, zakl, NULL);
        END IF;
        UPDATE TDOKOB SET CENA_JEDN_DOKOB = jedn, JEDN_ZAKL_DOKOB = round(zakl / mnoz, 4), JEDN_SLB_DOKOB = 0,
            JEDN_SLV_DOKOB = 0, CASTKA_ZAKL_DOKOB = zakl, CASTKA_DPH_DOKOB = coalesce(dph, CASTKA_DPH_DOKOB),
            JEDN_DPH_DOKOB = round(coalesce(dph, CASTKA_DPH_DOKOB) / mnoz, 4), CASTKA_Z_NM_DOKOB = round(zakl * kurs, 2),
            CASTKA_D_NM_DOKOB = round(coalesce(dph, CASTKA_DPH_DOKOB) * kurs, 2)
        WHERE ID_DOKOB = radek.ID_DOKOB;
        prepsano := prepsano + 1;
    END LOOP;
    Vysledek := format(E'Přepsaných řádků: %s\r\nŘádků bez ceníkové ceny: %s', prepsano, bezCeny);
    CALL Refr_castky_dokla(IdHlava);
END $$;

-- A product's current price-list price without VAT in the home currency:
-- the selling price for a customer (Prodej), else the purchase price of
-- the supplier's list; 0 or null where no list prices it.
CREATE OR REPLACE FUNCTION Cenikova_Cena_Produktu(Prodej boolean, IdPartner bigint, IdProdu bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Prodej THEN Cen_Dej_Prod_Cenu(IdPartner, IdProdu)
                ELSE Cen_dej_nak_cenik_cenu(IdProdu, Cen_dej_nak_cenik(IdProdu, IdPartner), 'NAK', NULL, localtimestamp)
           END
$$;

-- Gives the product rows of a delivery note not yet issued, and the
-- unfinished rows (state N) with a product of a customer or supplier order
-- that is not binding (not accepted, or continuous), the product's current
-- price-list price times the coefficient: the selling price for the
-- customer of an order from a customer or an issued note, the supplier's
-- purchase price otherwise. A product no list prices keeps its row's
-- price. ZapisHist is the caller's wish for a history of the prices, which
-- is not kept. The answer counts both.
CREATE OR REPLACE PROCEDURE Nastav_Cenik_Ceny_Dokov(IdHlava bigint, ZapisHist boolean, Koeficient text,
    INOUT Vysledek text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    trida text;
    dodaci boolean;
    koef numeric := Koeficient_Z_Textu(Koeficient);
    partner bigint;
    zavazna boolean;
    radek record;
    cena numeric;
    prepsano integer := 0;
    bezCeny integer := 0;
BEGIN
    SELECT TRIDA_OBJCT LIKE 'OBDODL%' INTO dodaci FROM TOBJCT WHERE ID_OBJCT = IdHlava;
    IF coalesce(dodaci, false) THEN
        trida := (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdHlava);
        IF NOT Pravo_Objct_Uziv(IdHlava, 'W') THEN
            PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', IdHlava));
        END IF;
        PERFORM 1 FROM TDOKLA WHERE ID_DOKLA = IdHlava FOR UPDATE;
        IF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdHlava) THEN
            PERFORM Odmitni('Doklad je vystaven, nelze modifikovat');
        END IF;
        SELECT ID_PROTISTRANA_DOLIS INTO partner FROM TDOLIS WHERE ID_DOLIS = IdHlava;
    ELSE
        trida := Over_Objednavku_Cinnosti(IdHlava);
        IF left(trida, 8) NOT IN ('OBDMSMBZ', 'OBDMSMBD') THEN
            PERFORM Odmitni(format('Objednávka %s není objednávkou od zákazníka ani dodavateli.', IdHlava));
        END IF;
        SELECT START_SMLOU IS NOT NULL AND NOT PRUBEZNA_SMLOU, ID_SML_PARTNER_SMLOU INTO zavazna, partner
        FROM TSMLOU WHERE ID_SMLOU = IdHlava;
        IF coalesce(zavazna, false) THEN
            PERFORM Odmitni('Objednávka je závazná, nelze modifikovat');
        END IF;
    END IF;
    IF koef IS NULL THEN
        PERFORM Odmitni(format('Údaj "%s" není platným zápisem čísla.', Koeficient));
    END IF;
    FOR radek IN
        SELECT ID_DOKOV, ID_PRODU_DOKOV FROM TDOKOV
        WHERE ID_PRODU_DOKOV IS NOT NULL
          AND CASE WHEN dodaci THEN ID_DOLIS_DOKOV = IdHlava
                   ELSE ID_OBJED_DOKOV = IdHlava AND coalesce(nullif(trim(STAV_OBJED_DOKOV), ''), 'N') = 'N' END
        ORDER BY PORADI_DOKOV, ID_DOKOV
        FOR UPDATE
    LOOP
        cena := Cenikova_Cena_Produktu(left(trida, 8) IN ('OBDMSMBZ', 'OBDODLVY'), partner, radek.ID_PRODU_DOKOV);
        IF coalesce(cena, 0) = 0 THEN
            bezCeny := bezCeny + 1;
        ELSE
            UPDATE TDOKOV SET CENA_OBJED_DOKOV = round(cena * koef, 4) WHERE ID_DOKOV = radek.ID_DOKOV;
            prepsano := prepsano + 1;
        END IF;
    END LOOP;
    Vysledek := format(E'Přepsaných řádků: %s\r\nŘádků bez ceníkové ceny: %s', prepsano, bezCeny);
    CALL InvokeUpdObjct(IdHlava);
END $$;

