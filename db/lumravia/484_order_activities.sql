-- What the order activities do on the server: an order told it was
-- changed, cancelled and renewed, its open rows liquidated, its unfinished
-- rows given the price-list prices and a customer order's rows copied into
-- a production order; and the quantities open orders expect to move by
-- periods. Each writer checks the write right on the order before it
-- writes; the row tables' own policies stand behind.

-- The order of an activity: an object of an order class the user may
-- change, locked for the caller's statement.
CREATE FUNCTION Over_Objednavku_Cinnosti(IdObjct bigint) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    trida text;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF trida IS NULL OR trida NOT LIKE 'OBDMSM%' THEN
        PERFORM Odmitni(format('Objekt %s není objednávkou.', IdObjct));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objednávku %s.', IdObjct));
    END IF;
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct FOR UPDATE;
    RETURN trida;
END $$;

-- Tells the object's viewers that it changed (the modification time goes
-- through the object's update event).
CREATE PROCEDURE InvokeUpdObjct(IdObjct bigint)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TOBJCT SET DAT_MODIF_OBJCT = localtimestamp(0) WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
END $$;

-- Cancels an order (Storno true: its end date becomes Datum, today when
-- none) or renews a cancelled one (false). Only an order neither accepted
-- nor finished is cancelled.
CREATE PROCEDURE Storno_Objednavky(IdObjct bigint, Storno boolean, Datum date DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    prijata boolean;
    ukoncena boolean;
    zanik date;
BEGIN
    PERFORM Over_Objednavku_Cinnosti(IdObjct);
    SELECT s.START_SMLOU IS NOT NULL, s.UKONCENA_SMLOU, o.DAT_ZANIK_OBJCT INTO prijata, ukoncena, zanik
    FROM TOBJCT o LEFT JOIN TSMLOU s ON s.ID_SMLOU = o.ID_OBJCT WHERE o.ID_OBJCT = IdObjct;
    IF coalesce(Storno, false) THEN
        IF zanik IS NOT NULL THEN
            PERFORM Odmitni(format('Objednávka %s už je stornována.', IdObjct));
        END IF;
        IF coalesce(prijata, false) OR coalesce(ukoncena, false) THEN
            PERFORM Odmitni(format('Objednávka %s je přijata nebo ukončena, nelze ji stornovat.', IdObjct));
        END IF;
        UPDATE TOBJCT SET DAT_ZANIK_OBJCT = coalesce(Datum, current_date) WHERE ID_OBJCT = IdObjct;
    ELSE
        IF zanik IS NULL THEN
            PERFORM Odmitni(format('Objednávka %s není stornována.', IdObjct));
        END IF;
        UPDATE TOBJCT SET DAT_ZANIK_OBJCT = NULL WHERE ID_OBJCT = IdObjct;
    END IF;
END $$;

-- The quantity of an order row that issued stock documents and delivery
-- notes already carried out.
CREATE FUNCTION Mnoz_Vykryte_Dokov(IdDokov bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(b.MNOZ_DOKOB), 0) FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
    WHERE b.ID_DOKOV_DOKOB = IdDokov AND d.VYSTAVEN_DOKLA
$$;

-- Liquidates the open rows of an accepted, unfinished customer order that
-- no delivery note carries: a row nothing was carried out of is ended
-- (X), a row carried out in full is covered (V), and a row carried out in
-- part is split into the covered part and the ended rest.
CREATE PROCEDURE Likv_Nevykr_Pol_Objednavky(IdObjct bigint, INOUT PocCelkem integer DEFAULT NULL,
    INOUT PocProjitych integer DEFAULT NULL, INOUT PocUkoncenych integer DEFAULT NULL,
    INOUT PocRozdelenych integer DEFAULT NULL, INOUT PocCelkemNew integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    radek record;
    vykryto numeric;
    zbytek bigint;
BEGIN
    PERFORM Over_Objednavku_Cinnosti(IdObjct);
    IF NOT EXISTS (SELECT 1 FROM TSMLOU s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SMLOU
                   WHERE s.ID_SMLOU = IdObjct AND s.START_SMLOU IS NOT NULL AND NOT s.UKONCENA_SMLOU
                     AND o.DAT_ZANIK_OBJCT IS NULL) THEN
        PERFORM Odmitni(format('Objednávka %s není přijatá a neukončená, nevykryté položky nelze likvidovat.', IdObjct));
    END IF;
    SELECT count(*) INTO PocCelkem FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjct;
    PocProjitych := 0;
    PocUkoncenych := 0;
    PocRozdelenych := 0;
    FOR radek IN
        SELECT ID_DOKOV, coalesce(MNOZ_DL_DOKOV, 0) AS mnoz FROM TDOKOV
        WHERE ID_OBJED_DOKOV = IdObjct AND ID_DOLIS_DOKOV IS NULL AND Je_Dokov_Otevreny(STAV_OBJED_DOKOV)
        ORDER BY PORADI_DOKOV, ID_DOKOV FOR UPDATE
    LOOP
        PocProjitych := PocProjitych + 1;
        vykryto := Mnoz_Vykryte_Dokov(radek.ID_DOKOV);
        IF vykryto <= 0 THEN
            UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'X' WHERE ID_DOKOV = radek.ID_DOKOV;
            PocUkoncenych := PocUkoncenych + 1;
        ELSIF vykryto >= radek.mnoz THEN
            UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'V' WHERE ID_DOKOV = radek.ID_DOKOV;
        ELSE
            zbytek := Kopie_Radku_Dokov(radek.ID_DOKOV, radek.mnoz - vykryto);
            UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'X' WHERE ID_DOKOV = zbytek;
            UPDATE TDOKOV SET MNOZ_DL_DOKOV = vykryto, STAV_OBJED_DOKOV = 'V' WHERE ID_DOKOV = radek.ID_DOKOV;
            PocRozdelenych := PocRozdelenych + 1;
        END IF;
    END LOOP;
    SELECT count(*) INTO PocCelkemNew FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjct;
    CALL InvokeUpdObjct(IdObjct);
END $$;

-- A coefficient as the user typed it (a decimal comma or point); null
-- for anything that is no number.
CREATE FUNCTION Koeficient_Z_Textu(Text text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF Text IS NULL OR replace(trim(Text), ' ', '') !~ '^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$' THEN
        RETURN NULL;
    END IF;
    RETURN replace(replace(trim(Text), ' ', ''), ',', '.')::numeric;
END $$;

-- A product's current price-list price without VAT in the home currency:
-- the selling price for a customer (Prodej), else the purchase price of
-- the supplier's list; 0 or null where no list prices it.
CREATE FUNCTION Cenikova_Cena_Produktu(Prodej boolean, IdPartner bigint, IdProdu bigint) RETURNS numeric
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
CREATE PROCEDURE Nastav_Cenik_Ceny_Dokov(IdHlava bigint, ZapisHist boolean, Koeficient text,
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

-- Copies the open product rows of a customer order into a production order
-- the user may change (one that is not accepted yet), each as a row to be
-- produced for stock ("VS") of the same product, name, unit and quantity.
CREATE PROCEDURE Cp_Obj_zak_2_Obj_vyr(IdObjZak bigint, IdObjVyr bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjZak AND TRIDA_OBJCT = 'OBDMSMBZ') THEN
        PERFORM Odmitni(format('Objekt %s není objednávkou od zákazníka.', IdObjZak));
    END IF;
    IF Over_Objednavku_Cinnosti(IdObjVyr) <> 'OBDMSMBV' THEN
        PERFORM Odmitni(format('Objekt %s není objednávkou výroby.', IdObjVyr));
    END IF;
    IF EXISTS (SELECT 1 FROM TSMLOU WHERE ID_SMLOU = IdObjVyr AND (START_SMLOU IS NOT NULL OR UKONCENA_SMLOU)) THEN
        PERFORM Odmitni(format('Objednávka výroby %s už je závazná, řádky do ní nelze naplnit.', IdObjVyr));
    END IF;
    INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, KALK_NAKLAD_DOKOV,
        TS_DODAT_OD_DOKOV, TS_DODAT_DO_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
    SELECT IdObjVyr, d.ID_PRODU_DOKOV, d.NAZEV_DOKOV, d.MER_JED_DOKOV, d.MNOZ_DL_DOKOV, d.KALK_NAKLAD_DOKOV,
           d.TS_DODAT_OD_DOKOV, d.TS_DODAT_DO_DOKOV, 'N', 'VS',
           (SELECT coalesce(max(PORADI_DOKOV), 0) FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjVyr)
               + row_number() OVER (ORDER BY d.PORADI_DOKOV, d.ID_DOKOV)
    FROM TDOKOV d
    WHERE d.ID_OBJED_DOKOV = IdObjZak AND d.ID_PRODU_DOKOV IS NOT NULL AND d.ID_MASTER_DOKOV IS NULL
      AND Je_Dokov_Otevreny(d.STAV_OBJED_DOKOV);
    CALL InvokeUpdObjct(IdObjVyr);
END $$;

-- The same quantity by periods of days ("D"), weeks ("T") or months ("M")
-- counted from the period of Den (today when null): Posun 0 is that
-- period, 1 the next and so on, -1 everything before it. A row is due on
-- its requested completion date, else its earliest one; a row with neither
-- is due now. TsEnd, when given, bounds the rows as in the other shape.
CREATE FUNCTION Dej_Predpoklad_PV(IdProdu bigint, Druh text, TsEnd timestamp, RozsahStavu text, Jednotka text,
    Den date, Posun integer) RETURNS numeric
LANGUAGE sql STABLE AS $$
    WITH obdobi AS (
        SELECT u.krok, date_trunc(u.jednotka, coalesce(Den, current_date)::timestamp) AS zacatek
        FROM (SELECT CASE upper(Jednotka) WHEN 'T' THEN 'week' WHEN 'M' THEN 'month' ELSE 'day' END AS jednotka,
                     CASE upper(Jednotka) WHEN 'T' THEN interval '1 week' WHEN 'M' THEN interval '1 month'
                          ELSE interval '1 day' END AS krok) u)
    SELECT coalesce(sum(d.MNOZ_DL_DOKOV), 0)
    FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_OBJED_DOKOV, obdobi p
    WHERE d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL
      AND CASE upper(Druh) WHEN 'P' THEN o.TRIDA_OBJCT IN ('OBDMSMBD', 'OBDMSMBV')
                           WHEN 'V' THEN o.TRIDA_OBJCT = 'OBDMSMBZ' ELSE false END
      AND Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, RozsahStavu)
      AND (TsEnd IS NULL OR d.TS_DODAT_OD_DOKOV IS NULL OR d.TS_DODAT_OD_DOKOV <= TsEnd)
      AND CASE WHEN coalesce(Posun, 0) < 0
               THEN coalesce(d.TS_DODAT_DO_DOKOV, d.TS_DODAT_OD_DOKOV, localtimestamp) < p.zacatek
               ELSE coalesce(d.TS_DODAT_DO_DOKOV, d.TS_DODAT_OD_DOKOV, localtimestamp)
                        >= p.zacatek + p.krok * Posun
                    AND coalesce(d.TS_DODAT_DO_DOKOV, d.TS_DODAT_OD_DOKOV, localtimestamp)
                        < p.zacatek + p.krok * (Posun + 1) END
$$;
