-- Další činnosti dokladu: modifikace částek všech řádků a položky Intrastatu
-- dodacího listu.
-- The factor that turns a total into what the user asked: "K" multiplies by
-- the value, "A" raises the total by it, "C" makes the total equal it. A
-- zero total cannot be raised or spread; a zero coefficient is no change
-- anyone asks for.
CREATE OR REPLACE FUNCTION Koeficient_Modifikace(Celkem numeric, Pevne numeric, Hodnota numeric, TypKoef text)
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

-- Modifies the amounts of all rows of a document not yet issued, or of an
-- order that is not binding, by a coefficient ("K"), so that the total
-- grows by an amount ("A") or equals a total ("C"). A document's rows
-- paired with another document keep their amounts (they settle it) but
-- count into the total of "C"; the rounding of "C" goes to the largest
-- row, so the total is exactly the one asked. The header's totals follow.
CREATE OR REPLACE PROCEDURE Modifikuj_Castky_Dokladu(IdDokla bigint, Hodnota double precision, TypKoef text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    celkem numeric;
    pevne numeric;
    koef numeric;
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
    SELECT coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB) FILTER (WHERE ID_PARDO_DOKOB IS NULL), 0),
           coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB) FILTER (WHERE ID_PARDO_DOKOB IS NOT NULL), 0)
    INTO celkem, pevne FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla;
    koef := Koeficient_Modifikace(celkem, pevne, Hodnota::numeric, TypKoef);
    UPDATE TDOKOB SET
        CENA_JEDN_DOKOB = round(CENA_JEDN_DOKOB * koef, 4), JEDN_ZAKL_DOKOB = round(JEDN_ZAKL_DOKOB * koef, 4),
        JEDN_DPH_DOKOB = round(JEDN_DPH_DOKOB * koef, 4), JEDN_SLB_DOKOB = round(JEDN_SLB_DOKOB * koef, 4),
        JEDN_SLV_DOKOB = round(JEDN_SLV_DOKOB * koef, 4),
        CASTKA_ZAKL_DOKOB = round(CASTKA_ZAKL_DOKOB * koef, 2), CASTKA_DPH_DOKOB = round(CASTKA_DPH_DOKOB * koef, 2),
        CASTKA_Z_NM_DOKOB = round(CASTKA_Z_NM_DOKOB * koef, 2), CASTKA_D_NM_DOKOB = round(CASTKA_D_NM_DOKOB * koef, 2),
        CASTKA_NM_DOKOB = round(CASTKA_NM_DOKOB * koef, 2), CASTKA_NM_MD_DOKOB = round(CASTKA_NM_MD_DOKOB * koef, 2),
        CASTKA_NM_DAL_DOKOB = round(CASTKA_NM_DAL_DOKOB * koef, 2),
        CASTKA_OPER_DOKOB = round(CASTKA_OPER_DOKOB * koef, 2),
        CASTKA_OPER_MD_DOKOB = round(CASTKA_OPER_MD_DOKOB * koef, 2),
        CASTKA_OPER_DAL_DOKOB = round(CASTKA_OPER_DAL_DOKOB * koef, 2),
        CASTKA_SOUCET_NM_DOKOB = round(CASTKA_SOUCET_NM_DOKOB * koef, 2)
    WHERE ID_DOKLA_DOKOB = IdDokla AND ID_PARDO_DOKOB IS NULL;
    -- Scaled VAT can miss the rate by a cent: a row priced without VAT whose
    -- VAT kind taxes at the basic or reduced rate takes its VAT from its
    -- new base again, at the rate of the date of supply.
    UPDATE TDOKOB b SET
        CASTKA_DPH_DOKOB = Dej_DPH_Shora(coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date, k.ZPUS_ZDAN_DPHDR,
                                         b.CASTKA_ZAKL_DOKOB),
        CASTKA_D_NM_DOKOB = CASE WHEN coalesce(d.KURS_JEDN_DOKLA, 0) > 0 THEN
            round(Dej_DPH_Shora(coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date, k.ZPUS_ZDAN_DPHDR,
                                b.CASTKA_ZAKL_DOKOB) * d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA, 2)
            ELSE b.CASTKA_D_NM_DOKOB END
    FROM TDOKLA d, TOBJCT o, TDOKPU p, TDPHDR k
    WHERE d.ID_DOKLA = IdDokla AND o.ID_OBJCT = IdDokla AND coalesce(d.CDPH_DOKLA, 'B') = 'B'
        AND b.ID_DOKLA_DOKOB = IdDokla AND b.ID_PARDO_DOKOB IS NULL AND p.ID_DOKPU = b.ID_DOKPU_D_DOKOB
        AND k.IDI_DPHDR = p.IDI_DPHDR_DOKPU AND k.ZPUS_ZDAN_DPHDR IN ('Z', 'S')
        AND Dej_Sazbu_DPH(coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date, k.ZPUS_ZDAN_DPHDR) IS NOT NULL;
    IF TypKoef IN ('A', 'C') THEN
        SELECT CASE TypKoef WHEN 'A' THEN celkem + Hodnota::numeric ELSE Hodnota::numeric - pevne END
               - sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB)
        INTO rozdil FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla AND ID_PARDO_DOKOB IS NULL;
        rozdil := round(rozdil, 2);
        IF rozdil <> 0 THEN
            UPDATE TDOKOB SET CASTKA_ZAKL_DOKOB = CASTKA_ZAKL_DOKOB + rozdil
            WHERE ID_DOKOB = (SELECT ID_DOKOB FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla AND ID_PARDO_DOKOB IS NULL
                              ORDER BY abs(CASTKA_ZAKL_DOKOB) DESC, ID_DOKOB LIMIT 1);
        END IF;
    END IF;
    CALL Refr_castky_dokla(IdDokla);
END $$;

-- The Intrastat records of every item of a delivery note, with their
-- defaults; only while the note's Intrastat period is open.
CREATE OR REPLACE PROCEDURE Nacti_Data_Intrastat_Dolis(IdDolis bigint)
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
