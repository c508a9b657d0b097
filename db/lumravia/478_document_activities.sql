-- The routines of the further activities of a document.

-- Every row of a document made by choosing a product takes the product's
-- current name. Only for a document the caller may change and that is not
-- issued: an issued document's rows are what was issued.
CREATE PROCEDURE Reset_Nazvu_Radku_Dokladu(IdDokla bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdDokla) THEN
        PERFORM Odmitni(format('%s je vystaven, názvy jeho řádků nelze měnit.', Popis_Dokladu(IdDokla)));
    END IF;
    UPDATE TDOKOV v SET NAZEV_DOKOV = p.NAZEV_OBJCT
    FROM TDOKOB b, TOBJCT p
    WHERE b.ID_DOKLA_DOKOB = IdDokla AND v.ID_DOKOV = b.ID_DOKOV_DOKOB AND p.ID_OBJCT = v.ID_PRODU_DOKOV
        AND v.NAZEV_DOKOV IS DISTINCT FROM p.NAZEV_OBJCT;
END $$;

-- Copies the pre-contations of a template (or any document the caller may
-- read) into a document the caller may change that is not posted; one the
-- document already has (the same kind, VAT kind, accounts and centres) is
-- not copied again. The number copied.
CREATE FUNCTION Cp_predkontace(IdZdroj bigint, IdCil bigint) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    pocet integer;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdCil) OR NOT Pravo_Objct_Uziv(IdCil, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdCil));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdZdroj) OR NOT Pravo_Objct_Uziv(IdZdroj, 'R') THEN
        PERFORM Odmitni(format('Předloha %s neexistuje nebo ji nesmíte číst.', IdZdroj));
    END IF;
    IF (SELECT ZAUCTOVAN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdCil) THEN
        PERFORM Odmitni(format('%s je zaúčtován, jeho předkontace nelze měnit.', Popis_Dokladu(IdCil)));
    END IF;
    INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, STRED_MD_DOKPU,
        STRED_DAL_DOKPU, ID_UCSOU_DOKPU, NAZEV_DOKPU, IMPLICIT_DOKPU)
    SELECT IdCil, z.DRUH_DOKPU, z.IDI_DPHDR_DOKPU, z.UCET_MD_DOKPU, z.UCET_DAL_DOKPU, z.STRED_MD_DOKPU,
        z.STRED_DAL_DOKPU, z.ID_UCSOU_DOKPU, z.NAZEV_DOKPU,
        z.IMPLICIT_DOKPU AND NOT EXISTS (SELECT 1 FROM TDOKPU c WHERE c.ID_DOKLA_DOKPU = IdCil
                                         AND c.DRUH_DOKPU = z.DRUH_DOKPU AND c.IMPLICIT_DOKPU)
    FROM TDOKPU z
    WHERE z.ID_DOKLA_DOKPU = IdZdroj
        AND NOT EXISTS (SELECT 1 FROM TDOKPU c WHERE c.ID_DOKLA_DOKPU = IdCil AND c.DRUH_DOKPU = z.DRUH_DOKPU
                        AND c.IDI_DPHDR_DOKPU IS NOT DISTINCT FROM z.IDI_DPHDR_DOKPU
                        AND c.UCET_MD_DOKPU IS NOT DISTINCT FROM z.UCET_MD_DOKPU
                        AND c.UCET_DAL_DOKPU IS NOT DISTINCT FROM z.UCET_DAL_DOKPU
                        AND c.STRED_MD_DOKPU IS NOT DISTINCT FROM z.STRED_MD_DOKPU
                        AND c.STRED_DAL_DOKPU IS NOT DISTINCT FROM z.STRED_DAL_DOKPU)
    ORDER BY z.ID_DOKPU;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;

-- The factor that turns a total into what the user asked: "K" multiplies by
-- the value, "A" raises the total by it, "C" makes the total equal it. A
-- zero total cannot be raised or spread; a zero coefficient is no change
-- anyone asks for.
CREATE FUNCTION Koeficient_Modifikace(Celkem numeric, Pevne numeric, Hodnota numeric, TypKoef text)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF TypKoef NOT IN ('A', 'K', 'C') OR TypKoef IS NULL THEN
        PERFORM Odmitni(format('Způsob modifikace "%s" neexistuje (A, K nebo C).', TypKoef));
    END IF;
    IF Hodnota IS NULL OR (TypKoef = 'K' AND Hodnota = 0) THEN
        PERFORM Odmitni('Zadejte nenulovou hodnotu modifikace.');
    END IF;
    IF TypKoef = 'K' THEN
        RETURN Hodnota;
    END IF;
    IF coalesce(Celkem, 0) = 0 THEN
        PERFORM Odmitni('Součet řádků je nulový, nelze jej přepočítat.');
    END IF;
    IF TypKoef = 'A' THEN
        RETURN (Celkem + Hodnota) / Celkem;
    END IF;
    RETURN (Hodnota - coalesce(Pevne, 0)) / Celkem;
END $$;

-- The VAT rate in percent of a content row: the document's own rate of the
-- row's VAT kind (the rate of the date of supply when the document holds
-- none), 0 for a kind that does not tax. Null where no VAT is worked out:
-- a row without a VAT pre-contation, a row whose VAT the user typed, a
-- rounding row.
CREATE FUNCTION Sazba_Radku_Dokob(IdDokob bigint) RETURNS numeric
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
CREATE FUNCTION Dph_Radku_Dokob(IdDokob bigint, Zaklad numeric, Celkem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(d.CDPH_DOKLA, 'B') = 'B' THEN Zaokrouhli_Sude(Zaklad * s.sazba / 100, 4)
                ELSE Dph_V_Castce(coalesce(d.DAT_PLNENI_DOKLA::date, current_date), s.sazba, Celkem) END
    FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
    CROSS JOIN LATERAL (SELECT Sazba_Radku_Dokob(IdDokob) AS sazba) s
    WHERE b.ID_DOKOB = IdDokob
$$;

-- What one unit of a document's currency is in the home currency, as the
-- clients count it: 1 for the home currency and without a rate unit.
CREATE FUNCTION Kurs_Dokladu(IdDokla bigint) RETURNS numeric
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
CREATE PROCEDURE Modifikuj_Castky_Dokladu(IdDokla bigint, Hodnota double precision, TypKoef text)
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
CREATE PROCEDURE Nastav_Cenik_Ceny_Dokob(IdHlava bigint, ZapisHist boolean, INOUT Vysledek text DEFAULT NULL)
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

-- The Intrastat records of every item of a delivery note, with their
-- defaults; only while the note's Intrastat period is open.
CREATE PROCEDURE Nacti_Data_Intrastat_Dolis(IdDolis bigint)
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdDolis AND TRIDA_OBJCT LIKE 'OBDODL%')
       OR NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', IdDolis));
    END IF;
    IF EXISTS (SELECT 1 FROM TVAZBY JOIN TSLDOK ON ID_SLDOK = ID_B_VAZBY
               WHERE ID_ROLES_VAZBY = 400 AND ID_A_VAZBY = IdDolis AND IST_SLDOK AND IST_UZAVREN_SLDOK) THEN
        PERFORM Odmitni(E'Období, do kterého DL spadá, je uzavřeno.\r\nNelze provést reset položek');
    END IF;
    FOR radek IN SELECT ID_DOKOV FROM TDOKOV WHERE ID_DOLIS_DOKOV = IdDolis ORDER BY ID_DOKOV LOOP
        CALL Nacti_Data_Intrastat_Dokov(radek);
    END LOOP;
END $$;

-- The row settling the exchange-rate difference of a foreign-currency bank
-- account or cash desk, made in its unissued statement or cash document:
-- the container's balance in its currency (the rows of its issued documents
-- of that currency and of this one) at the document's rate, less the same
-- rows' home-currency balance. The row moves no money of the currency, only
-- its home value, posted against the exchange gain or loss account (global
-- settings OBDO/UCET_KURZ_ZISK, UCET_KURZ_ZTRATA). All the container's
-- documents count, not only those the caller may read, but only a writer
-- of the document makes the row. A zero difference makes no row.
CREATE FUNCTION Vytvor_Radek_Kurs_Rozdilu(IdDokla bigint, Trida text) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
    kurs numeric;
    oper numeric;
    nm numeric;
    rozdil numeric;
    smer integer;
    protiucet text;
    predkontace bigint;
    polozka bigint;
    radek bigint;
BEGIN
    SELECT o.OTEC_OBJCT, o.DAT_VZNIK_OBJCT, k.VYSTAVEN_DOKLA, coalesce(nullif(p.MENA_PEDOK, ''), k.MENA_DOKLA) AS mena,
           nullif(btrim(l.UCET_ZASOB_SLDKL), '') AS ucet, c.PV_PODOK
        INTO d
        FROM TOBJCT o JOIN TDOKLA k ON k.ID_DOKLA = o.ID_OBJCT JOIN TPEDOK p ON p.ID_PEDOK = o.ID_OBJCT
        LEFT JOIN TSLDKL l ON l.ID_SLDKL = o.OTEC_OBJCT LEFT JOIN TPODOK c ON c.ID_PODOK = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdDokla AND o.TRIDA_OBJCT LIKE Trida || '%' AND NOT o.SABLONA_OBJCT FOR UPDATE OF k;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF d.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s je vystaven, jeho obsah nelze měnit.', Popis_Dokladu(IdDokla)));
    END IF;
    IF coalesce(d.mena, Vlastni_Mena()) = Vlastni_Mena() THEN
        PERFORM Odmitni(format('%s není v cizí měně, kurzový rozdíl nevzniká.', Popis_Dokladu(IdDokla)));
    END IF;
    IF d.OTEC_OBJCT IS NULL THEN
        PERFORM Odmitni(format('%s nemá určen bankovní účet ani pokladnu.', Popis_Dokladu(IdDokla)));
    END IF;
    kurs := Dej_Kurs_Jednotky(d.mena, coalesce(d.DAT_VZNIK_OBJCT, localtimestamp), IdDokla);
    SELECT coalesce(sum(s.smer * (r.CASTKA_ZAKL_DOKOB + r.CASTKA_DPH_DOKOB)), 0),
           coalesce(sum(s.smer * (r.CASTKA_Z_NM_DOKOB + r.CASTKA_D_NM_DOKOB)), 0)
        INTO oper, nm
        FROM TOBJCT o JOIN TDOKLA k ON k.ID_DOKLA = o.ID_OBJCT JOIN TPEDOK p ON p.ID_PEDOK = o.ID_OBJCT
        JOIN TDOKOB r ON r.ID_DOKLA_DOKOB = o.ID_OBJCT
        LEFT JOIN TBANOB n ON n.ID_BANOB = r.ID_DOKOB LEFT JOIN TPODOK c ON c.ID_PODOK = o.ID_OBJCT
        CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(n.PV_BANOB, c.PV_PODOK) = 'V' THEN -1 ELSE 1 END AS smer) s
        WHERE o.OTEC_OBJCT = d.OTEC_OBJCT AND o.TRIDA_OBJCT LIKE Trida || '%' AND NOT o.SABLONA_OBJCT
          AND (k.VYSTAVEN_DOKLA OR o.ID_OBJCT = IdDokla)
          AND coalesce(nullif(p.MENA_PEDOK, ''), k.MENA_DOKLA, Vlastni_Mena()) = d.mena;
    rozdil := round(oper * kurs - nm, 2);
    IF rozdil = 0 THEN
        PERFORM Odmitni(format('Kurzový rozdíl dokladu %s je nulový, řádek se nevytváří.', Popis_Dokladu(IdDokla)));
    END IF;
    -- A statement's row has its own direction; a cash document's row goes
    -- the document's way, so a difference against it is negative.
    smer := CASE WHEN d.PV_PODOK IS NULL THEN sign(rozdil) WHEN d.PV_PODOK = 'V' THEN -1 ELSE 1 END;
    protiucet := CASE WHEN rozdil > 0 THEN GLINF_GetString('OBDO', 'UCET_KURZ_ZISK', '663')
                      ELSE GLINF_GetString('OBDO', 'UCET_KURZ_ZTRATA', '563') END;
    INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU)
        VALUES (IdDokla, 'Z', CASE WHEN smer > 0 THEN d.ucet ELSE protiucet END,
                CASE WHEN smer > 0 THEN protiucet ELSE d.ucet END, 'Kurzový rozdíl ' || d.mena)
        RETURNING ID_DOKPU INTO predkontace;
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV) VALUES (IdDokla, 'Kurzový rozdíl ' || d.mena)
        RETURNING ID_DOKOV INTO polozka;
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_DOKPU_Z_DOKOB, TYP_POL_DOKOB, PORADI_DOKOB, MNOZ_DOKOB,
                        CENA_JEDN_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        VALUES (IdDokla, polozka, predkontace, 'B',
                (SELECT coalesce(max(PORADI_DOKOB), 0) + 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla), 0, 0, 0,
                smer * rozdil, rozdil, 0)
        RETURNING ID_DOKOB INTO radek;
    IF d.PV_PODOK IS NULL THEN
        INSERT INTO TBANOB (ID_BANOB, PV_BANOB) VALUES (radek, CASE WHEN smer > 0 THEN 'P' ELSE 'V' END);
    END IF;
    INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, MENA_PEDOB, KURS_PEDOB) VALUES (radek, IdDokla, d.mena, kurs);
    CALL Refr_castky_dokla(IdDokla);
    RETURN rozdil;
END $$;

-- The exchange-rate difference row of a bank statement.
CREATE PROCEDURE Zuctuj_kurs_rozdil_BU(IdBanvy bigint)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Vytvor_Radek_Kurs_Rozdilu(IdBanvy, 'OBDOPEBV');
END $$;

-- The exchange-rate difference row of a cash document.
CREATE PROCEDURE Zuctuj_kurs_rozdil_PD(IdPodok bigint)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Vytvor_Radek_Kurs_Rozdilu(IdPodok, 'OBDOPEPO');
END $$;
