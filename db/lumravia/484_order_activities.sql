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
-- is due now. TsEnd, when given, bounds the rows as in the other shape,
-- and like it this one keeps its generic plan (a list's columns ask it for
-- every row).
CREATE FUNCTION Dej_Predpoklad_PV(IdProdu bigint, Druh text, TsEnd timestamp, RozsahStavu text, Jednotka text,
    Den date, Posun integer) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (WITH obdobi AS (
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
                                < p.zacatek + p.krok * (Posun + 1) END);
END $$;

-- The name of the product form a beginning of product codes stands for
-- (the planned production's groups by the first five characters): the
-- name of the product whose code it is, else empty. A firm whose codes
-- say more may give its own.
CREATE FUNCTION U_dej_nazev_tvaru_vyrobku(KodProdu text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT o.NAZEV_OBJCT FROM TPRODU p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU
                     WHERE p.KOD_PRODU = KodProdu AND NOT o.DELETED_OBJCT ORDER BY o.ID_OBJCT LIMIT 1), '')
$$;

-- Call-offs: a customer's schedule of quantities and dates per product
-- (TSMLOD the header's own part with the order it was carried into and how
-- many times, TDODVO its lines), compared with the rows of a customer
-- order in the work table TODVOL. Each client connection fills, edits and
-- applies only its own work rows (the column's default and the policy),
-- so two users comparing the same order never meet.
CREATE TABLE TSMLOD (
    ID_SMLOD bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    ID_SMLBZ_SMLOD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    IMPORT_COUNT_SMLOD integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tsmlod', 'id_smlod');

CREATE TABLE TDODVO (
    ID_DODVO bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_HLAVA_DODVO bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    ID_PRODU_DODVO bigint NOT NULL REFERENCES TPRODU,
    MNOZSTVI_DODVO numeric(18, 4) NOT NULL,
    TS_POZAD_TERMIN_DODVO timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_HLAVA_DODVO ON TDODVO (ID_HLAVA_DODVO, ID_PRODU_DODVO);
SELECT Chran_Objektovou_Tabulku('tdodvo', 'id_hlava_dodvo');

-- OPERACE_ODVOL: "B" leave the row, "U" write the new values, "D" delete
-- the row, "I" insert a new one (proposed for a line the order lacks).
CREATE TABLE TODVOL (
    ID_ODVOL bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    CLIENT_NUMBER_ODVOL integer NOT NULL DEFAULT _lumra_sys.client_number(),
    ID_SMLBZ_ODVOL bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    ID_DOKOV_ODVOL bigint REFERENCES TDOKOV ON DELETE CASCADE,
    ID_PRODU_ODVOL bigint NOT NULL,
    OPERACE_ODVOL char(1) NOT NULL CHECK (OPERACE_ODVOL IN ('B', 'U', 'D', 'I')),
    OPER_ORIG_ODVOL char(1) NOT NULL,
    TS_OLD_ODVOL timestamp,
    MNOZ_OLD_ODVOL numeric(18, 4),
    MNOZ_NEW_ODVOL numeric(18, 4),
    TS_NEW_ODVOL timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_CLIENT_NUMBER_ODVOL ON TODVOL (CLIENT_NUMBER_ODVOL, ID_SMLBZ_ODVOL);
ALTER TABLE TODVOL ENABLE ROW LEVEL SECURITY;
CREATE POLICY vlastni ON TODVOL FOR ALL USING (CLIENT_NUMBER_ODVOL = _lumra_sys.client_number())
    WITH CHECK (CLIENT_NUMBER_ODVOL = _lumra_sys.client_number());

-- The customer order and the call-off of a comparison: the order the user
-- may change (locked), the call-off one he may read.
CREATE FUNCTION Over_Odvolavku(IdSmlbz bigint, IdOdvol bigint) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF Over_Objednavku_Cinnosti(IdSmlbz) <> 'OBDMSMBZ' THEN
        PERFORM Odmitni(format('Objekt %s není objednávkou od zákazníka.', IdSmlbz));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdOdvol AND TRIDA_OBJCT = 'OBDMSMOD') THEN
        PERFORM Odmitni(format('Objekt %s není odvolávkou.', IdOdvol));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdOdvol, 'R') THEN
        PERFORM Odmitni(format('Nemáte právo číst odvolávku %s.', IdOdvol));
    END IF;
END $$;

-- Replaces the connection's work rows by the proposals for the order's open rows
-- of the product: a row and a line of the same requested day pair ("B"
-- equal quantity, else "U"), a row without a line is to be deleted ("D"),
-- a line without a row inserted ("I").
CREATE PROCEDURE Odvolavka_Tmp_Table_Napln(IdSmlbz bigint, IdOdvol bigint, IdProdu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Odvolavku(IdSmlbz, IdOdvol);
    PERFORM _lumra_sys.delete_rows('todvol', ARRAY(SELECT ctid FROM TODVOL
                                                   WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number()));
    INSERT INTO TODVOL (ID_SMLBZ_ODVOL, ID_DOKOV_ODVOL, ID_PRODU_ODVOL, OPERACE_ODVOL, OPER_ORIG_ODVOL,
                        TS_OLD_ODVOL, MNOZ_OLD_ODVOL, MNOZ_NEW_ODVOL, TS_NEW_ODVOL)
    WITH radky AS (
        SELECT d.ID_DOKOV AS id, d.TS_DODAT_DO_DOKOV AS ts, d.MNOZ_DL_DOKOV AS mnoz,
               row_number() OVER (PARTITION BY d.TS_DODAT_DO_DOKOV::date ORDER BY d.ID_DOKOV) AS poradi
        FROM TDOKOV d
        WHERE d.ID_OBJED_DOKOV = IdSmlbz AND d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL
          AND Je_Dokov_Otevreny(d.STAV_OBJED_DOKOV)),
    linky AS (
        SELECT l.TS_POZAD_TERMIN_DODVO AS ts, l.MNOZSTVI_DODVO AS mnoz,
               row_number() OVER (PARTITION BY l.TS_POZAD_TERMIN_DODVO::date ORDER BY l.ID_DODVO) AS poradi
        FROM TDODVO l
        WHERE l.ID_HLAVA_DODVO = IdOdvol AND l.ID_PRODU_DODVO = IdProdu)
    SELECT IdSmlbz, r.id, IdProdu, o.kod, CASE WHEN r.id IS NULL THEN 'I' ELSE o.kod END,
           r.ts, r.mnoz, coalesce(l.mnoz, r.mnoz), coalesce(l.ts, r.ts)
    FROM radky r FULL JOIN linky l ON l.ts::date = r.ts::date AND l.poradi = r.poradi,
         LATERAL (SELECT CASE WHEN r.id IS NULL THEN 'I' WHEN l.mnoz IS NULL THEN 'D'
                              WHEN l.mnoz = r.mnoz THEN 'B' ELSE 'U' END AS kod) o;
END $$;

-- A connection's comparisons end with it: the login that takes its client
-- number over finds none of them.
CREATE PROCEDURE Zrus_Odvolavky_Pripojeni()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM _lumra_sys.delete_rows('todvol', ARRAY(SELECT ctid FROM TODVOL
                                                   WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number()));
END $$;

-- Carries the connection's chosen operations for the product into the
-- order's rows in one transaction, notes the order and the transfer at the
-- call-off and clears the work rows. A row to delete goes as the rows
-- frame deletes it (an accepted order's row is cancelled). A new row copies the order's row of
-- the product when there is one (purpose, price, unit), else it is a plain
-- row of the product for sale.
CREATE PROCEDURE Odvolavka_Tmp_Table_Zpracuj(IdSmlbz bigint, IdOdvol bigint, IdProdu bigint)
LANGUAGE plpgsql AS $$
DECLARE
    w record;
    vzor bigint;
    nove bigint;
BEGIN
    PERFORM Over_Odvolavku(IdSmlbz, IdOdvol);
    SELECT min(ID_DOKOV) INTO vzor FROM TDOKOV WHERE ID_OBJED_DOKOV = IdSmlbz AND ID_PRODU_DOKOV = IdProdu;
    FOR w IN SELECT * FROM TODVOL
             WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number() AND ID_SMLBZ_ODVOL = IdSmlbz
               AND ID_PRODU_ODVOL = IdProdu AND OPERACE_ODVOL <> 'B'
             ORDER BY ID_ODVOL LOOP
        IF w.OPERACE_ODVOL = 'U' AND w.ID_DOKOV_ODVOL IS NOT NULL THEN
            UPDATE TDOKOV SET MNOZ_DL_DOKOV = w.MNOZ_NEW_ODVOL, TS_DODAT_DO_DOKOV = w.TS_NEW_ODVOL
            WHERE ID_DOKOV = w.ID_DOKOV_ODVOL AND ID_OBJED_DOKOV = IdSmlbz;
        ELSIF w.OPERACE_ODVOL = 'D' AND w.ID_DOKOV_ODVOL IS NOT NULL THEN
            CALL Delete_Radek_Dokov(w.ID_DOKOV_ODVOL, IdSmlbz);
        ELSIF w.OPERACE_ODVOL = 'I' THEN
            IF vzor IS NOT NULL THEN
                nove := Kopie_Radku_Dokov(vzor, w.MNOZ_NEW_ODVOL);
                UPDATE TDOKOV SET TS_DODAT_DO_DOKOV = w.TS_NEW_ODVOL, STAV_OBJED_DOKOV = 'N', ID_DOLIS_DOKOV = NULL,
                                  DAT_POTVR_DOD_DOKOV = NULL
                WHERE ID_DOKOV = nove;
            ELSE
                INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, TS_DODAT_DO_DOKOV,
                                    STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
                SELECT IdSmlbz, IdProdu, (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdProdu),
                       w.MNOZ_NEW_ODVOL, w.TS_NEW_ODVOL, 'N', 'PZ',
                       (SELECT coalesce(max(PORADI_DOKOV), 0) + 1 FROM TDOKOV WHERE ID_OBJED_DOKOV = IdSmlbz);
            END IF;
        END IF;
    END LOOP;
    INSERT INTO TSMLOD AS s (ID_SMLOD, ID_SMLBZ_SMLOD, IMPORT_COUNT_SMLOD) VALUES (IdOdvol, IdSmlbz, 1)
    ON CONFLICT (ID_SMLOD) DO UPDATE SET ID_SMLBZ_SMLOD = IdSmlbz, IMPORT_COUNT_SMLOD = s.IMPORT_COUNT_SMLOD + 1;
    PERFORM _lumra_sys.delete_rows('todvol', ARRAY(SELECT ctid FROM TODVOL
                                                   WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number()
                                                     AND ID_SMLBZ_ODVOL = IdSmlbz));
    CALL InvokeUpdObjct(IdSmlbz);
END $$;

-- Assigns the open rows (their ids separated by commas) to a delivery note
-- the user may change, in one statement; a row that has a note already
-- stays. The row table's policy stands behind. How many were assigned.
CREATE PROCEDURE Prirad_Radky_Dolis(IdDolis bigint, Radky text, INOUT Pocet integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdDolis AND TRIDA_OBJCT LIKE 'OBDODL%') THEN
        PERFORM Odmitni(format('Objekt %s není dodacím listem.', IdDolis));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', IdDolis));
    END IF;
    UPDATE TDOKOV SET ID_DOLIS_DOKOV = IdDolis
    WHERE ID_DOKOV = ANY (string_to_array(Radky, ',')::bigint[]) AND ID_DOLIS_DOKOV IS NULL;
    GET DIAGNOSTICS Pocet = ROW_COUNT;
END $$;
