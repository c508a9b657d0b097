-- The stock ledger: the movements of a stock card (TSKPOH), its turnovers
-- per part accounting period (TSKOBR), the card's state (TVASKL) and the one
-- writer that issuing and taking back the issue of a warehouse document
-- call. A card is the relation of role 178 of a product (side A) to a
-- stock holder (side B); only the writer changes the three tables, so the
-- card's state always equals the sum of its movements.

-- How a warehouse values its issues (METODA_OCENENI_SLDKL): the code list
-- is in master data; the writer refuses a method it does not know.
ALTER TABLE TSLSKL ADD COLUMN POVOL_MINUS_SLSKL boolean NOT NULL DEFAULT false;

-- One movement: one row of an issued document on one card, with its
-- quantity and value in the home currency received or issued.
CREATE TABLE TSKPOH (
    ID_SKPOH bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_VASKL_SKPOH bigint NOT NULL REFERENCES TVASKL ON DELETE CASCADE,
    -- A row with a movement is not deleted: the document is taken back first.
    ID_DOKOB_SKPOH bigint NOT NULL REFERENCES TDOKOB,
    DT_VYSTAVENO_SKPOH date NOT NULL,
    IDI_DUCOB_SKPOH integer NOT NULL,
    MNOZ_PRIJ_SKPOH numeric(18, 4) NOT NULL DEFAULT 0,
    MNOZ_VYD_SKPOH numeric(18, 4) NOT NULL DEFAULT 0,
    CENA_PRIJ_SKPOH numeric(18, 2) NOT NULL DEFAULT 0,
    CENA_VYD_SKPOH numeric(18, 2) NOT NULL DEFAULT 0,
    DT_ZAPIS_SKPOH timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_VASKL_DATUM_SKPOH ON TSKPOH (ID_VASKL_SKPOH, DT_VYSTAVENO_SKPOH);
CREATE UNIQUE INDEX IDX_ID_DOKOB_SKPOH ON TSKPOH (ID_DOKOB_SKPOH);

-- The turnovers of a card in one part period: opening balance, receipts
-- and issues in the card's own unit (OPER) and in the home currency (NM),
-- and the unit price at the period's end.
CREATE TABLE TSKOBR (
    ID_VASKL_SKOBR bigint NOT NULL REFERENCES TVASKL ON DELETE CASCADE,
    IDI_DUCOB_SKOBR integer NOT NULL,
    POC_OPER_SKOBR numeric(18, 4) NOT NULL DEFAULT 0,
    OMD_OPER_SKOBR numeric(18, 4) NOT NULL DEFAULT 0,
    ODAL_OPER_SKOBR numeric(18, 4) NOT NULL DEFAULT 0,
    POC_NM_SKOBR numeric(18, 2) NOT NULL DEFAULT 0,
    OMD_NM_SKOBR numeric(18, 2) NOT NULL DEFAULT 0,
    ODAL_NM_SKOBR numeric(18, 2) NOT NULL DEFAULT 0,
    CENA_JEDN_SKOBR numeric(18, 4) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_VASKL_DUCOB_SKOBR PRIMARY KEY (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR)
);

-- Who sees the card sees its movements and turnovers; nobody but the
-- writer (and a top administrator mending a card) changes them or the
-- card's state.
ALTER TABLE TSKPOH ENABLE ROW LEVEL SECURITY;
CREATE POLICY vazba ON TSKPOH FOR SELECT USING (EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = ID_VASKL_SKPOH));
CREATE POLICY spravuj ON TSKPOH FOR ALL USING (Je_Top_Admin()) WITH CHECK (Je_Top_Admin());
ALTER TABLE TSKOBR ENABLE ROW LEVEL SECURITY;
CREATE POLICY vazba ON TSKOBR FOR SELECT USING (EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = ID_VASKL_SKOBR));
CREATE POLICY spravuj ON TSKOBR FOR ALL USING (Je_Top_Admin()) WITH CHECK (Je_Top_Admin());
DROP POLICY vloz ON TVASKL;
DROP POLICY zmen ON TVASKL;
DROP POLICY smaz ON TVASKL;
CREATE POLICY spravuj ON TVASKL FOR ALL USING (Je_Top_Admin()) WITH CHECK (Je_Top_Admin());

-- The card of a product in a holder, made with its empty state when it is
-- missing. Two sessions making a card of one product wait on the product's
-- row, so the card is made once.
CREATE FUNCTION Skl_Dej_Kartu(IdProdu bigint, IdZasob bigint) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    karta bigint;
BEGIN
    SELECT ID_VAZBY INTO karta FROM TVAZBY
        WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY = IdProdu AND ID_B_VAZBY = IdZasob ORDER BY ID_VAZBY LIMIT 1;
    IF karta IS NULL THEN
        PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdProdu FOR NO KEY UPDATE;
        SELECT ID_VAZBY INTO karta FROM TVAZBY
            WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY = IdProdu AND ID_B_VAZBY = IdZasob ORDER BY ID_VAZBY LIMIT 1;
        IF karta IS NULL THEN
            CALL Create_Vazba(IdProdu, IdZasob, 178, karta);
        END IF;
    END IF;
    INSERT INTO TVASKL (ID_VASKL) VALUES (karta) ON CONFLICT (ID_VASKL) DO NOTHING;
    RETURN karta;
END $$;

-- Adds a movement's quantity and value to the turnovers of its part
-- period and to the opening balances of the later ones (a negative
-- quantity and value take it away again).
CREATE FUNCTION Skl_Pricti_Obrat(IdVaskl bigint, Ducob integer, MnozPrij numeric, MnozVyd numeric,
    CenaPrij numeric, CenaVyd numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    poc_oper numeric := 0;
    poc_nm numeric := 0;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSKOBR WHERE ID_VASKL_SKOBR = IdVaskl AND IDI_DUCOB_SKOBR = Ducob) THEN
        SELECT POC_OPER_SKOBR + OMD_OPER_SKOBR - ODAL_OPER_SKOBR, POC_NM_SKOBR + OMD_NM_SKOBR - ODAL_NM_SKOBR
            INTO poc_oper, poc_nm FROM TSKOBR
            WHERE ID_VASKL_SKOBR = IdVaskl AND IDI_DUCOB_SKOBR < Ducob ORDER BY IDI_DUCOB_SKOBR DESC LIMIT 1;
        INSERT INTO TSKOBR (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR, POC_OPER_SKOBR, POC_NM_SKOBR)
            VALUES (IdVaskl, Ducob, coalesce(poc_oper, 0), coalesce(poc_nm, 0));
    END IF;
    UPDATE TSKOBR SET OMD_OPER_SKOBR = OMD_OPER_SKOBR + MnozPrij, ODAL_OPER_SKOBR = ODAL_OPER_SKOBR + MnozVyd,
                      OMD_NM_SKOBR = OMD_NM_SKOBR + CenaPrij, ODAL_NM_SKOBR = ODAL_NM_SKOBR + CenaVyd
        WHERE ID_VASKL_SKOBR = IdVaskl AND IDI_DUCOB_SKOBR = Ducob;
    UPDATE TSKOBR SET POC_OPER_SKOBR = POC_OPER_SKOBR + MnozPrij - MnozVyd,
                      POC_NM_SKOBR = POC_NM_SKOBR + CenaPrij - CenaVyd
        WHERE ID_VASKL_SKOBR = IdVaskl AND IDI_DUCOB_SKOBR > Ducob;
    UPDATE TSKOBR SET CENA_JEDN_SKOBR = CASE WHEN POC_OPER_SKOBR + OMD_OPER_SKOBR - ODAL_OPER_SKOBR <> 0 THEN
            round((POC_NM_SKOBR + OMD_NM_SKOBR - ODAL_NM_SKOBR) / (POC_OPER_SKOBR + OMD_OPER_SKOBR - ODAL_OPER_SKOBR), 4)
            ELSE CENA_JEDN_SKOBR END
        WHERE ID_VASKL_SKOBR = IdVaskl AND IDI_DUCOB_SKOBR >= Ducob;
END $$;

-- The rows of a warehouse document not written yet with a stock product
-- and a quantity, or a rounding row ("Z") of a value alone, in their order,
-- each with its product's card in the holder (null while there is none).
CREATE FUNCTION Skl_Radky_Dokladu(IdDokla bigint, IdZasob bigint)
RETURNS TABLE (poradi bigint, dokob bigint, karta bigint, produkt bigint, mnoz numeric, cena numeric)
LANGUAGE sql STABLE AS $$
    SELECT row_number() OVER (ORDER BY b.PORADI_DOKOB, b.ID_DOKOB), b.ID_DOKOB,
           (SELECT k.ID_VAZBY FROM TVAZBY k WHERE k.ID_ROLES_VAZBY = 178 AND k.ID_A_VAZBY = v.ID_PRODU_DOKOV
                AND k.ID_B_VAZBY = IdZasob ORDER BY k.ID_VAZBY LIMIT 1),
           v.ID_PRODU_DOKOV, b.MNOZ_DOKOB, coalesce(b.CASTKA_Z_NM_DOKOB, 0)
        FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB
        JOIN TOBJCT p ON p.ID_OBJCT = v.ID_PRODU_DOKOV
        WHERE b.ID_DOKLA_DOKOB = IdDokla AND p.TRIDA_OBJCT LIKE 'OBPDSK%'
          AND (coalesce(b.MNOZ_DOKOB, 0) <> 0 OR (b.TYP_POL_DOKOB = 'Z' AND b.CASTKA_Z_NM_DOKOB <> 0))
          AND NOT EXISTS (SELECT 1 FROM TSKPOH WHERE ID_DOKOB_SKPOH = b.ID_DOKOB)
$$;

-- Writes the movements of a warehouse document's rows not written yet: the
-- cards' states, the part period's turnovers and, for an issue, the rows'
-- stock values, all in the caller's transaction. Without BezVystaveni the
-- document is issued as well. The cards are locked in the order of their
-- ids, so two sessions writing onto one card queue and never deadlock. An
-- issue below zero is refused, naming the product, unless the warehouse or
-- the document allows it; a refusal leaves nothing written. Issues are
-- valued by the warehouse's method: "P" the weighted average of the card,
-- the last pieces taking the whole remaining value (so an issue of no
-- pieces from an empty card takes its rounding difference).
CREATE PROCEDURE Skl_Vystav(IdDokla bigint, BezVystaveni boolean DEFAULT false)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    doklad record;
    smer integer;
    datum date;
    ducob integer;
    metoda text;
    povol_minus boolean;
    karty bigint[];
    r record;
    k record;
    cena numeric;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo vystavit doklad %s.', IdDokla));
    END IF;
    SELECT o.TRIDA_OBJCT, o.OTEC_OBJCT, o.SABLONA_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT, d.VYSTAVEN_DOKLA,
           coalesce(s.POVOL_MINUS_SKDOK, false) AS povol_minus
        INTO doklad
        FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA LEFT JOIN TSKDOK s ON s.ID_SKDOK = d.ID_DOKLA
        WHERE d.ID_DOKLA = IdDokla FOR UPDATE OF d;
    IF doklad.SABLONA_OBJCT THEN
        PERFORM Odmitni(format('Šablonu dokladu "%s" nelze vystavit.', doklad.NAZEV_OBJCT));
    END IF;
    IF doklad.VYSTAVEN_DOKLA AND NOT coalesce(BezVystaveni, false) THEN
        PERFORM Odmitni(format('Doklad "%s" je již vystaven.', doklad.NAZEV_OBJCT));
    END IF;
    smer := CASE WHEN doklad.TRIDA_OBJCT LIKE 'OBDOSKPR%' THEN 1 WHEN doklad.TRIDA_OBJCT LIKE 'OBDOSKVY%' THEN -1 ELSE 0 END;
    IF smer <> 0 THEN
        SELECT coalesce(nullif(btrim(l.METODA_OCENENI_SLDKL), ''), 'P'), s.POVOL_MINUS_SLSKL, s.IDI_DUCOB_UZAV_SLSKL
            INTO metoda, povol_minus, ducob
            FROM TSLSKL s JOIN TSLDKL l ON l.ID_SLDKL = s.ID_SLSKL WHERE s.ID_SLSKL = doklad.OTEC_OBJCT;
        IF NOT FOUND THEN
            PERFORM Odmitni(format('Skladový doklad "%s" nemá určen sklad.', doklad.NAZEV_OBJCT));
        END IF;
        IF metoda <> 'P' THEN
            PERFORM Odmitni(format('Metodu ocenění "%s" skladu "%s" zápis do skladových karet nezná.', metoda,
                                   Dej_Nazev_Objct(doklad.OTEC_OBJCT)));
        END IF;
        povol_minus := povol_minus OR doklad.povol_minus;
        datum := coalesce(doklad.DAT_VZNIK_OBJCT::date, current_date);
        IF ducob IS NOT NULL AND Dej_IDI_Ducob(datum) <= ducob THEN
            PERFORM Odmitni(format('Sklad "%s" je k datu %s uzavřen.', Dej_Nazev_Objct(doklad.OTEC_OBJCT),
                                   to_char(datum, 'DD.MM.YYYY')));
        END IF;
        ducob := Dej_IDI_Ducob(datum);
        IF ducob = 0 THEN
            PERFORM Odmitni(format('Datum dokladu "%s" (%s) nepatří do žádného dílčího účetního období.',
                                   doklad.NAZEV_OBJCT, to_char(datum, 'DD.MM.YYYY')));
        END IF;
        FOR r IN SELECT * FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT) WHERE mnoz < 0 LIMIT 1 LOOP
            PERFORM Odmitni(format('Produkt "%s" má v dokladu "%s" záporné množství.', Dej_Nazev_Objct(r.produkt),
                                   doklad.NAZEV_OBJCT));
        END LOOP;
        -- Cards are made in the order of their products, so two documents
        -- making cards never wait on each other crosswise.
        FOR r IN SELECT * FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT) WHERE karta IS NULL ORDER BY produkt LOOP
            PERFORM Skl_Dej_Kartu(r.produkt, doklad.OTEC_OBJCT);
        END LOOP;
        SELECT array_agg(DISTINCT karta ORDER BY karta) INTO karty FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT);
        PERFORM 1 FROM TVASKL WHERE ID_VASKL = ANY (karty) ORDER BY ID_VASKL FOR UPDATE;
        FOR r IN SELECT * FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT) ORDER BY poradi LOOP
            SELECT * INTO k FROM TVASKL WHERE ID_VASKL = r.karta;
            IF smer > 0 THEN
                cena := round(r.cena, 2);
            ELSE
                IF k.ZUST_MNOZ_VASKL - r.mnoz < 0 AND NOT povol_minus THEN
                    PERFORM Odmitni(format('Produkt "%s" není na skladě "%s" v potřebném množství: skladem %s, vydává se %s.',
                                           Dej_Nazev_Objct(r.produkt), Dej_Nazev_Objct(doklad.OTEC_OBJCT),
                                           trim_scale(k.ZUST_MNOZ_VASKL), trim_scale(r.mnoz)));
                END IF;
                cena := CASE WHEN r.mnoz = k.ZUST_MNOZ_VASKL THEN k.ZUST_NM_VASKL
                             WHEN k.ZUST_MNOZ_VASKL > 0 THEN round(r.mnoz * k.ZUST_NM_VASKL / k.ZUST_MNOZ_VASKL, 2)
                             ELSE round(r.mnoz * k.JEDN_CENA_VASKL, 2) END;
                UPDATE TDOKOB SET CASTKA_Z_NM_DOKOB = cena,
                                  CENA_JEDN_DOKOB = CASE WHEN r.mnoz <> 0 THEN round(cena / r.mnoz, 4) END
                    WHERE ID_DOKOB = r.dokob;
            END IF;
            INSERT INTO TSKPOH (ID_VASKL_SKPOH, ID_DOKOB_SKPOH, DT_VYSTAVENO_SKPOH, IDI_DUCOB_SKPOH,
                                MNOZ_PRIJ_SKPOH, MNOZ_VYD_SKPOH, CENA_PRIJ_SKPOH, CENA_VYD_SKPOH)
                VALUES (r.karta, r.dokob, datum, ducob, CASE WHEN smer > 0 THEN r.mnoz ELSE 0 END,
                        CASE WHEN smer < 0 THEN r.mnoz ELSE 0 END, CASE WHEN smer > 0 THEN cena ELSE 0 END,
                        CASE WHEN smer < 0 THEN cena ELSE 0 END);
            PERFORM Skl_Uprav_Stav(r.karta, smer * r.mnoz, smer * cena);
            IF smer > 0 THEN
                PERFORM Skl_Pricti_Obrat(r.karta, ducob, r.mnoz, 0, cena, 0);
            ELSE
                PERFORM Skl_Pricti_Obrat(r.karta, ducob, 0, r.mnoz, 0, cena);
            END IF;
        END LOOP;
    END IF;
    IF NOT coalesce(BezVystaveni, false) THEN
        UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, DAT_VYSTAV_DOKLA = coalesce(DAT_VYSTAV_DOKLA, localtimestamp(0))
            WHERE ID_DOKLA = IdDokla;
    END IF;
END $$;

-- Changes a card's state by a quantity and a value; its unit price is the
-- value over the quantity while there is stock, else the last one stays.
CREATE FUNCTION Skl_Uprav_Stav(IdVaskl bigint, Mnoz numeric, Cena numeric) RETURNS void
LANGUAGE sql AS $$
    UPDATE TVASKL SET ZUST_MNOZ_VASKL = ZUST_MNOZ_VASKL + Mnoz, ZUST_NM_VASKL = ZUST_NM_VASKL + Cena,
        JEDN_CENA_VASKL = CASE WHEN ZUST_MNOZ_VASKL + Mnoz > 0 THEN round((ZUST_NM_VASKL + Cena) / (ZUST_MNOZ_VASKL + Mnoz), 4)
                               ELSE JEDN_CENA_VASKL END
        WHERE ID_VASKL = IdVaskl
$$;

-- Takes a warehouse document's movements back: the cards' states and the
-- turnovers lose them and the document is no longer issued. Taking back a
-- receipt whose pieces were issued since is refused where the stock may
-- not go below zero, naming the product.
CREATE PROCEDURE Skl_Odvystav(IdDokla bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    doklad record;
    povol_minus boolean;
    karty bigint[];
    p record;
    k record;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo odvystavit doklad %s.', IdDokla));
    END IF;
    SELECT o.OTEC_OBJCT, o.NAZEV_OBJCT, coalesce(s.POVOL_MINUS_SKDOK, false) AS povol_minus INTO doklad
        FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA LEFT JOIN TSKDOK s ON s.ID_SKDOK = d.ID_DOKLA
        WHERE d.ID_DOKLA = IdDokla FOR UPDATE OF d;
    povol_minus := doklad.povol_minus
        OR coalesce((SELECT POVOL_MINUS_SLSKL FROM TSLSKL WHERE ID_SLSKL = doklad.OTEC_OBJCT), false);
    SELECT array_agg(DISTINCT h.ID_VASKL_SKPOH ORDER BY h.ID_VASKL_SKPOH) INTO karty
        FROM TSKPOH h JOIN TDOKOB b ON b.ID_DOKOB = h.ID_DOKOB_SKPOH WHERE b.ID_DOKLA_DOKOB = IdDokla;
    PERFORM 1 FROM TVASKL WHERE ID_VASKL = ANY (karty) ORDER BY ID_VASKL FOR UPDATE;
    FOR p IN SELECT h.* FROM TSKPOH h JOIN TDOKOB b ON b.ID_DOKOB = h.ID_DOKOB_SKPOH
             WHERE b.ID_DOKLA_DOKOB = IdDokla ORDER BY h.ID_SKPOH DESC LOOP
        SELECT * INTO k FROM TVASKL WHERE ID_VASKL = p.ID_VASKL_SKPOH;
        IF k.ZUST_MNOZ_VASKL - p.MNOZ_PRIJ_SKPOH + p.MNOZ_VYD_SKPOH < 0 AND NOT povol_minus THEN
            PERFORM Odmitni(format('Doklad "%s" nelze odvystavit: produkt "%s" by na skladě "%s" klesl pod nulu.',
                doklad.NAZEV_OBJCT, Dej_Nazev_Objct((SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_VAZBY = p.ID_VASKL_SKPOH)),
                Dej_Nazev_Objct(doklad.OTEC_OBJCT)));
        END IF;
        PERFORM Skl_Uprav_Stav(p.ID_VASKL_SKPOH, p.MNOZ_VYD_SKPOH - p.MNOZ_PRIJ_SKPOH, p.CENA_VYD_SKPOH - p.CENA_PRIJ_SKPOH);
        PERFORM Skl_Pricti_Obrat(p.ID_VASKL_SKPOH, p.IDI_DUCOB_SKPOH, -p.MNOZ_PRIJ_SKPOH, -p.MNOZ_VYD_SKPOH,
                                 -p.CENA_PRIJ_SKPOH, -p.CENA_VYD_SKPOH);
        DELETE FROM TSKPOH WHERE ID_SKPOH = p.ID_SKPOH;
    END LOOP;
    UPDATE TDOKLA SET VYSTAVEN_DOKLA = false WHERE ID_DOKLA = IdDokla;
END $$;

-- A card's quantity and value at the end of a day: its turnovers up to the
-- part period of the day and the movements of that period up to the day, so
-- a card of many movements reads a month of them, not all. A day outside
-- the part periods (there are no movements there) sums every movement
-- before it.
CREATE FUNCTION Skl_Stav_Ke_Dni(IdVaskl bigint, Datum date, OUT Mnoz numeric, OUT Hodnota numeric)
LANGUAGE sql STABLE AS $$
    WITH o AS (
        SELECT d.IDI_DUCOB AS ducob, d.DT_START_DUCOB AS od FROM TDUCOB d
        WHERE Datum BETWEEN d.DT_START_DUCOB AND d.DT_END_DUCOB ORDER BY d.IDI_DUCOB LIMIT 1),
    t AS (
        SELECT CASE WHEN s.IDI_DUCOB_SKOBR = o.ducob THEN s.POC_OPER_SKOBR
                    ELSE s.POC_OPER_SKOBR + s.OMD_OPER_SKOBR - s.ODAL_OPER_SKOBR END AS m,
               CASE WHEN s.IDI_DUCOB_SKOBR = o.ducob THEN s.POC_NM_SKOBR
                    ELSE s.POC_NM_SKOBR + s.OMD_NM_SKOBR - s.ODAL_NM_SKOBR END AS c
        FROM o JOIN TSKOBR s ON s.ID_VASKL_SKOBR = IdVaskl AND s.IDI_DUCOB_SKOBR <= o.ducob
        ORDER BY s.IDI_DUCOB_SKOBR DESC LIMIT 1),
    h AS (
        SELECT sum(MNOZ_PRIJ_SKPOH - MNOZ_VYD_SKPOH) AS m, sum(CENA_PRIJ_SKPOH - CENA_VYD_SKPOH) AS c
        FROM TSKPOH
        WHERE ID_VASKL_SKPOH = IdVaskl AND DT_VYSTAVENO_SKPOH <= Datum
          AND DT_VYSTAVENO_SKPOH >= coalesce((SELECT od FROM o), DATE '-infinity'))
    SELECT coalesce((SELECT m FROM t), 0) + coalesce((SELECT m FROM h), 0),
           coalesce((SELECT c FROM t), 0) + coalesce((SELECT c FROM h), 0)
$$;

-- The unit stock price of a card at the end of a day: its value over its
-- quantity then, else the card's price.
CREATE FUNCTION Dej_Skl_Cenu(IdVaskl bigint, Datum timestamp) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN s.Mnoz <> 0 THEN round(s.Hodnota / s.Mnoz, 4) END
                     FROM Skl_Stav_Ke_Dni(IdVaskl, Datum::date) s),
                    Dej_Skl_Cenu(IdVaskl))::double precision
$$;

-- The balance of a card in the home currency at the end of a day (without
-- a day: now). Without a card, the money of a cash desk: its issued cash
-- documents, which keep no movements yet.
CREATE FUNCTION Dej_Stav_Zasob_D_NM(IdPokl bigint DEFAULT NULL, IdVaskl bigint DEFAULT NULL,
    Datum timestamp DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN IdVaskl IS NOT NULL AND Datum IS NULL THEN
            coalesce((SELECT ZUST_NM_VASKL FROM TVASKL WHERE ID_VASKL = IdVaskl), 0)
        WHEN IdVaskl IS NOT NULL THEN
            (SELECT Hodnota FROM Skl_Stav_Ke_Dni(IdVaskl, Datum::date))
        ELSE
            coalesce((SELECT sum(CASE WHEN p.PV_PODOK = 'P' THEN 1 ELSE -1 END * coalesce(d.CAST_C_NM_DOKLA, 0))
                FROM TOBJCT o
                JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
                JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
                WHERE o.OTEC_OBJCT = IdPokl AND NOT o.SABLONA_OBJCT AND d.VYSTAVEN_DOKLA), 0)
        END
$$;

-- The quantity on a card at the end of a day (without a day: now).
CREATE FUNCTION Dej_stav_zasob_d_oper(IdZasob bigint DEFAULT NULL, IdVaskl bigint DEFAULT NULL,
    Datum timestamp DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Datum IS NULL THEN
            coalesce((SELECT ZUST_MNOZ_VASKL FROM TVASKL WHERE ID_VASKL = IdVaskl), 0)
        ELSE
            (SELECT Mnoz FROM Skl_Stav_Ke_Dni(IdVaskl, Datum::date))
        END
$$;

-- The balance of a stock card (the relation of a product or a means of
-- payment, side A, to a book folder, side B) in the card's own unit: for a
-- product the quantity of the stock ledger, for a means of payment the
-- totals of the documents in its currency. An unknown card gives 0.
CREATE FUNCTION Dej_Zust_Produ_Oper_SlDkl(IdKarty bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    WITH karta AS (
        SELECT v.ID_A_VAZBY AS produkt, v.ID_B_VAZBY AS slozka, pp.MENA_PRPEN AS mena
            FROM TVAZBY v LEFT JOIN TPRPEN pp ON pp.ID_PRPEN = v.ID_A_VAZBY
            WHERE v.ID_VAZBY = IdKarty),
    doklady AS (
        SELECT d.*, Smer_Dokladu_Slozky(o.ID_OBJCT) AS smer
            FROM karta k JOIN TOBJCT o ON o.OTEC_OBJCT = k.slozka
            JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
            WHERE NOT o.SABLONA_OBJCT AND d.VYSTAVEN_DOKLA)
    SELECT coalesce(CASE WHEN (SELECT mena FROM karta) IS NOT NULL THEN
            (SELECT sum(d.smer * coalesce(d.CAST_CELK_DOKLA, 0)) FROM doklady d
                WHERE coalesce(d.MENA_DOKLA, Vlastni_Mena()) = (SELECT mena FROM karta))
        ELSE
            (SELECT ZUST_MNOZ_VASKL FROM TVASKL WHERE ID_VASKL = IdKarty)
        END, 0)
$$;

-- The stock card's print ("X_SKL_KARTA", "X_POKL_KNIHA"): for the card
-- PrnIDVazby and the days PrnDatumOd to PrnDatumDo, the opening balance,
-- each movement with the balance after it, and the closing balance with the
-- range's receipts and issues.
CREATE VIEW Dk_skl_karta WITH (security_invoker = true) AS
WITH k AS (
    SELECT v.ID_VAZBY AS karta, a.NAZEV_OBJCT AS produkt, b.NAZEV_OBJCT AS zasobnik,
           coalesce(CAST(_lumra_sys.session_variable('prndatumod') AS date), DATE '1900-01-01') AS od,
           coalesce(CAST(_lumra_sys.session_variable('prndatumdo') AS date), DATE '2999-12-31') AS az
    FROM TVAZBY v JOIN TOBJCT a ON a.ID_OBJCT = v.ID_A_VAZBY JOIN TOBJCT b ON b.ID_OBJCT = v.ID_B_VAZBY
    WHERE v.ID_VAZBY = CAST(_lumra_sys.session_variable('prnidvazby') AS bigint)),
poc AS (
    SELECT coalesce(sum(h.MNOZ_PRIJ_SKPOH - h.MNOZ_VYD_SKPOH), 0) AS mnoz,
           coalesce(sum(h.CENA_PRIJ_SKPOH - h.CENA_VYD_SKPOH), 0) AS hodnota
    FROM k JOIN TSKPOH h ON h.ID_VASKL_SKPOH = k.karta AND h.DT_VYSTAVENO_SKPOH < k.od),
pohyby AS (
    SELECT h.*, o.CISLO_OBJCT
    FROM k JOIN TSKPOH h ON h.ID_VASKL_SKPOH = k.karta AND h.DT_VYSTAVENO_SKPOH BETWEEN k.od AND k.az
    JOIN TDOKOB r ON r.ID_DOKOB = h.ID_DOKOB_SKPOH JOIN TOBJCT o ON o.ID_OBJCT = r.ID_DOKLA_DOKOB),
radky AS (
    SELECT 0 AS PORADI, 0::bigint AS ID_SKPOH, k.od AS DATUM, 'Počáteční zůstatek'::text AS DOKLAD,
           NULL::numeric AS PRIJEM, NULL::numeric AS VYDEJ, NULL::numeric AS PRIJEM_NM, NULL::numeric AS VYDEJ_NM,
           poc.mnoz AS ZUSTATEK, poc.hodnota AS ZUSTATEK_NM
    FROM k, poc
    UNION ALL
    SELECT 1, h.ID_SKPOH, h.DT_VYSTAVENO_SKPOH, h.CISLO_OBJCT::text, h.MNOZ_PRIJ_SKPOH, h.MNOZ_VYD_SKPOH,
           h.CENA_PRIJ_SKPOH, h.CENA_VYD_SKPOH,
           poc.mnoz + sum(h.MNOZ_PRIJ_SKPOH - h.MNOZ_VYD_SKPOH) OVER w,
           poc.hodnota + sum(h.CENA_PRIJ_SKPOH - h.CENA_VYD_SKPOH) OVER w
    FROM pohyby h, poc
    WINDOW w AS (ORDER BY h.DT_VYSTAVENO_SKPOH, h.ID_SKPOH)
    UNION ALL
    SELECT 2, 0, k.az, 'Konečný zůstatek', coalesce(s.prij, 0), coalesce(s.vyd, 0), coalesce(s.prij_nm, 0),
           coalesce(s.vyd_nm, 0), poc.mnoz + coalesce(s.prij, 0) - coalesce(s.vyd, 0),
           poc.hodnota + coalesce(s.prij_nm, 0) - coalesce(s.vyd_nm, 0)
    FROM k, poc, (SELECT sum(MNOZ_PRIJ_SKPOH) AS prij, sum(MNOZ_VYD_SKPOH) AS vyd, sum(CENA_PRIJ_SKPOH) AS prij_nm,
                         sum(CENA_VYD_SKPOH) AS vyd_nm FROM pohyby) s)
SELECT r.*, k.produkt AS PRODUKT, k.zasobnik AS ZASOBNIK FROM radky r, k
ORDER BY r.PORADI, r.DATUM, r.ID_SKPOH;

-- Closing and stock-taking of a warehouse. The closing is the last part
-- period closed for stock movements (IDI_DUCOB_UZAV_SLSKL, into which the
-- stock writer refuses to write); a stock-taking copies the book
-- quantities at the end of a part period into the cards
-- (ZUST_INV_TEOR_VASKL) beside the counted ones (ZUST_INV_SKUT_VASKL);
-- its differences are booked by the user's own stock documents.
ALTER TABLE TVASKL ADD COLUMN IF NOT EXISTS ZUST_INV_TEOR_VASKL numeric(18, 4);
ALTER TABLE TVASKL ADD COLUMN IF NOT EXISTS ZUST_INV_SKUT_VASKL numeric(18, 4);

-- A card's quantity and value at the end of a part period: its last
-- turnovers up to that period (a card with no movement in a period keeps
-- no turnovers there).
CREATE OR REPLACE FUNCTION Skl_Stav_K_Obdobi(IdVaskl bigint, Ducob bigint, OUT Mnoz numeric, OUT Hodnota numeric)
LANGUAGE sql STABLE AS $$
    SELECT coalesce(s.m, 0), coalesce(s.c, 0)
    FROM (SELECT 1) x LEFT JOIN LATERAL (
        SELECT POC_OPER_SKOBR + OMD_OPER_SKOBR - ODAL_OPER_SKOBR AS m, POC_NM_SKOBR + OMD_NM_SKOBR - ODAL_NM_SKOBR AS c
        FROM TSKOBR WHERE ID_VASKL_SKOBR = IdVaskl AND IDI_DUCOB_SKOBR <= Ducob
        ORDER BY IDI_DUCOB_SKOBR DESC LIMIT 1) s ON true
$$;

-- The unit price of a card at the end of a part period: its value over its
-- quantity then, else the card's price.
CREATE OR REPLACE FUNCTION Skl_Cena_K_Obdobi(IdVaskl bigint, Ducob bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN abs(s.Mnoz) > 0.00001 THEN round(s.Hodnota / s.Mnoz, 4) ELSE Dej_Skl_Cenu(IdVaskl)::numeric END
    FROM Skl_Stav_K_Obdobi(IdVaskl, Ducob) s
$$;

-- The value of a quantity of a card at the end of a part period: the book
-- value for the book quantity, else the quantity at the unit price then;
-- no quantity is worth 0.
CREATE OR REPLACE FUNCTION Dej_Skl_Oceneni_polozky(IdVaskl bigint, Ducob bigint, Mnozstvi numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Mnozstvi IS NULL THEN 0
                WHEN Mnozstvi = s.Mnoz THEN s.Hodnota
                ELSE round(Mnozstvi * Skl_Cena_K_Obdobi(IdVaskl, Ducob), 2) END
    FROM Skl_Stav_K_Obdobi(IdVaskl, Ducob) s
$$;

-- Moves the warehouse's closing to the part period IdiDucobUzav (Uzavrit)
-- or opens that period again, the closing going to the period before it.
-- A warehouse may not go back before the last period closed in
-- accounting.
CREATE OR REPLACE PROCEDURE Skl_uzav(IdSkladu bigint, IdiDucobUzav bigint, Uzavrit boolean DEFAULT true)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    sklad record;
    cil bigint := IdiDucobUzav;
    ucetne integer := coalesce((SELECT max(IDI_DUCOB) FROM TDUCOB WHERE UZAVRENO_DUCOB), 0);
BEGIN
    IF NOT Pravo_Uziv_Cinnost(IdSkladu, 'OBSLDKSK', 'UZAVRENA_SLSKL') THEN
        PERFORM Odmitni(format('Nemáte právo uzavřít sklad %s.', IdSkladu));
    END IF;
    SELECT * INTO sklad FROM TSLSKL WHERE ID_SLSKL = IdSkladu FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Objekt %s není sklad.', IdSkladu));
    END IF;
    IF NOT coalesce(Uzavrit, true) THEN
        cil := coalesce((SELECT max(IDI_DUCOB) FROM TDUCOB WHERE IDI_DUCOB < IdiDucobUzav), 0);
    END IF;
    IF coalesce(cil, -1) <> 0 AND NOT EXISTS (SELECT 1 FROM TDUCOB WHERE IDI_DUCOB = cil) THEN
        PERFORM Odmitni(format('Dílčí účetní období %s neexistuje.', coalesce(cil::text, 'NULL')));
    END IF;
    IF cil < coalesce(sklad.IDI_DUCOB_UZAV_SLSKL, 0) AND cil < ucetne THEN
        PERFORM Odmitni(format('Období %s je uzavřeno účetně a nelze se do něj vracet.',
                               (SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = cil)));
    END IF;
    UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = cil WHERE ID_SLSKL = IdSkladu;
END $$;

-- May the user write the counted quantity of the card: its warehouse has
-- a stock-taking open and the user may run the stock-taking on it.
CREATE OR REPLACE FUNCTION Smi_Zapsat_Inventuru(IdVaskl bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT s.DUCOB_INV_SLSKL IS NOT NULL
                         AND Pravo_Uziv_Cinnost(s.ID_SLSKL, 'OBSLDKSK', 'INVENTURA_SKLADU')
                     FROM TVAZBY v JOIN TSLSKL s ON s.ID_SLSKL = v.ID_B_VAZBY
                     WHERE v.ID_VAZBY = IdVaskl AND v.ID_ROLES_VAZBY = 178), false)
$$;

-- Beside the writer and a top administrator, a user changes nothing of a
-- card but its counted quantity.
CREATE OR REPLACE FUNCTION Skl_Hlidej_Kartu() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF current_user = (SELECT tableowner FROM pg_tables WHERE schemaname = TG_TABLE_SCHEMA AND tablename = TG_TABLE_NAME)
       OR Je_Top_Admin() THEN
        RETURN NEW;
    END IF;
    IF (NEW.ID_VASKL, NEW.ZUST_MNOZ_VASKL, NEW.ZUST_NM_VASKL, NEW.JEDN_CENA_VASKL, NEW.ZUST_INV_TEOR_VASKL)
       IS DISTINCT FROM (OLD.ID_VASKL, OLD.ZUST_MNOZ_VASKL, OLD.ZUST_NM_VASKL, OLD.JEDN_CENA_VASKL, OLD.ZUST_INV_TEOR_VASKL) THEN
        PERFORM Odmitni('Ve skladové kartě lze zapsat jen skutečný zůstatek inventury.');
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_HLIDEJ_VASKL ON TVASKL;
CREATE TRIGGER TRG_HLIDEJ_VASKL BEFORE UPDATE ON TVASKL FOR EACH ROW EXECUTE FUNCTION Skl_Hlidej_Kartu();
DROP POLICY IF EXISTS inventura ON TVASKL;
CREATE POLICY inventura ON TVASKL FOR UPDATE USING (Smi_Zapsat_Inventuru(ID_VASKL))
    WITH CHECK (Smi_Zapsat_Inventuru(ID_VASKL));

-- The stock-taking of a warehouse: START opens it for the part period
-- IdiDucob and copies the book quantities at its end, RESTART copies them
-- again and keeps the counted ones, CLEAR empties the counted ones, END
-- removes both and closes the stock-taking.
CREATE OR REPLACE PROCEDURE Inventura_Skladu(IdSkladu bigint, Rezim text, IdiDucob bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    sklad record;
    druh text := upper(btrim(coalesce(Rezim, '')));
    nazev text := Dej_Nazev_Objct(IdSkladu);
BEGIN
    IF NOT Pravo_Uziv_Cinnost(IdSkladu, 'OBSLDKSK', 'INVENTURA_SKLADU') THEN
        PERFORM Odmitni(format('Nemáte právo provádět inventuru skladu %s.', IdSkladu));
    END IF;
    IF druh NOT IN ('START', 'RESTART', 'CLEAR', 'END') THEN
        PERFORM Odmitni(format('Neznámý režim inventury "%s".', Rezim));
    END IF;
    SELECT * INTO sklad FROM TSLSKL WHERE ID_SLSKL = IdSkladu FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Objekt %s není sklad.', IdSkladu));
    END IF;
    IF druh = 'START' THEN
        IF sklad.DUCOB_INV_SLSKL IS NOT NULL THEN
            PERFORM Odmitni(format('Na skladě "%s" již probíhá inventura.', nazev));
        END IF;
        IF NOT EXISTS (SELECT 1 FROM TDUCOB WHERE IDI_DUCOB = IdiDucob) THEN
            PERFORM Odmitni(format('Dílčí účetní období %s neexistuje.', coalesce(IdiDucob::text, 'NULL')));
        END IF;
        UPDATE TSLSKL SET DUCOB_INV_SLSKL = IdiDucob WHERE ID_SLSKL = IdSkladu;
        sklad.DUCOB_INV_SLSKL := IdiDucob;
    ELSIF sklad.DUCOB_INV_SLSKL IS NULL THEN
        PERFORM Odmitni(format('Na skladě "%s" neprobíhá inventura.', nazev));
    END IF;
    IF druh IN ('START', 'RESTART') THEN
        UPDATE TVASKL k SET ZUST_INV_TEOR_VASKL = (SELECT s.Mnoz FROM Skl_Stav_K_Obdobi(k.ID_VASKL, sklad.DUCOB_INV_SLSKL) s),
                            ZUST_INV_SKUT_VASKL = CASE WHEN druh = 'START' THEN NULL ELSE k.ZUST_INV_SKUT_VASKL END
            FROM TVAZBY v WHERE v.ID_VAZBY = k.ID_VASKL AND v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu;
    ELSIF druh = 'CLEAR' THEN
        UPDATE TVASKL k SET ZUST_INV_SKUT_VASKL = NULL
            FROM TVAZBY v WHERE v.ID_VAZBY = k.ID_VASKL AND v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu;
    ELSE
        UPDATE TVASKL k SET ZUST_INV_TEOR_VASKL = NULL, ZUST_INV_SKUT_VASKL = NULL
            FROM TVAZBY v WHERE v.ID_VAZBY = k.ID_VASKL AND v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu;
        UPDATE TSLSKL SET DUCOB_INV_SLSKL = NULL WHERE ID_SLSKL = IdSkladu;
    END IF;
END $$;

-- Sets the purchase prices of the warehouse's products, in every purchase
-- price list the user may change that prices them, to their stock prices,
-- valid from today.
CREATE OR REPLACE PROCEDURE SKLCENA_TO_NAKCENA(IdSkladu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Pravo_Uziv_Cinnost(IdSkladu, 'OBSLDKSK', 'SKLCENA_TO_NAKCENA') THEN
        PERFORM Odmitni(format('Nemáte právo nastavit nákupní ceny podle skladu %s.', IdSkladu));
    END IF;
    INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
    SELECT DISTINCT ON (o.ID_CNNOB) o.ID_CNNOB, Curr_Lumra_Date()::timestamp, k.JEDN_CENA_VASKL,
           nullif(Cen_dej_nak_cenik_cenu(o.ID_PRODU_CNNOB, o.ID_CNNAK_CNNOB, 'DPC'), 0)
    FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
    JOIN TCNNOB o ON o.ID_PRODU_CNNOB = v.ID_A_VAZBY
    WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu AND k.JEDN_CENA_VASKL > 0
      AND Pravo_Objct_Uziv(o.ID_CNNAK_CNNOB, 'W')
    ORDER BY o.ID_CNNOB, v.ID_VAZBY
    ON CONFLICT (ID_CNNOB_CNNOC, DT_START_CNNOC)
        DO UPDATE SET CENA_CISTA_NAK_CNNOC = EXCLUDED.CENA_CISTA_NAK_CNNOC;
END $$;

-- Ends a stock holder's operation on a day, or renews it (no day): top
-- administrators and account administrators only.
CREATE OR REPLACE PROCEDURE Ukonci_Platnost_Zasobniku(IdZasobniku bigint, DatumKonce date)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR coalesce((SELECT ACCOUNT_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)) THEN
        PERFORM Odmitni('Ukončit nebo obnovit provoz skladu smí jen vrcholový administrátor nebo správce účtů.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TSLDKL WHERE ID_SLDKL = IdZasobniku) THEN
        PERFORM Odmitni(format('Objekt %s není zásobník.', IdZasobniku));
    END IF;
    UPDATE TOBJCT SET DAT_ZANIK_OBJCT = DatumKonce WHERE ID_OBJCT = IdZasobniku;
END $$;

-- The stock-taking sheets (reports 86909 and 417791): for the warehouse
-- PrnID each card with its book and counted quantities, the difference
-- and the values at the end of the stock-taking's part period.
CREATE OR REPLACE VIEW Dk_skl_inventura WITH (security_invoker = true) AS
SELECT o.NAZEV_OBJCT AS SKLAD, d.NAZEV_DUCOB AS OBDOBI, p.KOD_PRODU, a.NAZEV_OBJCT, p.MER_JED_PRODU,
       k.ZUST_INV_TEOR_VASKL, k.ZUST_INV_SKUT_VASKL,
       CASE WHEN coalesce(k.ZUST_INV_TEOR_VASKL, 0) > coalesce(k.ZUST_INV_SKUT_VASKL, 0)
            THEN coalesce(k.ZUST_INV_TEOR_VASKL, 0) - coalesce(k.ZUST_INV_SKUT_VASKL, 0) END AS CHYBI_VASKL,
       CASE WHEN coalesce(k.ZUST_INV_TEOR_VASKL, 0) < coalesce(k.ZUST_INV_SKUT_VASKL, 0)
            THEN coalesce(k.ZUST_INV_SKUT_VASKL, 0) - coalesce(k.ZUST_INV_TEOR_VASKL, 0) END AS PREBYVA_VASKL,
       Skl_Cena_K_Obdobi(k.ID_VASKL, s.DUCOB_INV_SLSKL)::numeric(14, 2) AS JEDN_CENA_VASKL,
       (SELECT t.Hodnota FROM Skl_Stav_K_Obdobi(k.ID_VASKL, s.DUCOB_INV_SLSKL) t) AS OCENENI_INV_TEOR_VASKL,
       Dej_Skl_Oceneni_polozky(k.ID_VASKL, s.DUCOB_INV_SLSKL, k.ZUST_INV_SKUT_VASKL) AS OCENENI_INV_SKUT_VASKL
FROM TSLSKL s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SLSKL
JOIN TDUCOB d ON d.IDI_DUCOB = s.DUCOB_INV_SLSKL
JOIN TVAZBY v ON v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = s.ID_SLSKL
JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
JOIN TPRODU p ON p.ID_PRODU = v.ID_A_VAZBY JOIN TOBJCT a ON a.ID_OBJCT = p.ID_PRODU
WHERE s.ID_SLSKL = CAST(_lumra_sys.session_variable('prnid') AS bigint)
ORDER BY a.NAZEV_OBJCT, p.KOD_PRODU;

-- Fills an unissued receipt, or an issue of supply purpose "BB", with the
-- rows that empty the cards of its warehouse holding no pieces but a value
-- (the rounding differences of the average): one rounding row ("Z") of no
-- pieces per such card, a receipt of minus the value, an issue of the
-- value, which its issue takes whole. A card the document has such a row
-- of already gets none again. For the top administrator only; the result
-- is the total of the rows made.
CREATE OR REPLACE FUNCTION Vyprazdni_Skl_Karty_v_NM(IdDokla bigint) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    doklad record;
    smer integer;
    celkem numeric := 0;
    k record;
    polozka bigint;
BEGIN
    SELECT o.TRIDA_OBJCT, o.OTEC_OBJCT, d.VYSTAVEN_DOKLA, nullif(btrim(d.UCEL_DODAV_DOKLA), '') AS ucel INTO doklad
        FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdDokla AND o.TRIDA_OBJCT IN ('OBDOSKPR', 'OBDOSKVY') FOR UPDATE OF d;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit skladový doklad %s.', IdDokla));
    END IF;
    IF NOT Je_Top_Admin() THEN
        PERFORM Odmitni('Tato činnost je k dispozici pouze vrcholovému administrátorovi');
    END IF;
    IF doklad.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s je vystaven, jeho obsah nelze měnit.', Popis_Dokladu(IdDokla)));
    END IF;
    smer := CASE WHEN doklad.TRIDA_OBJCT = 'OBDOSKPR' THEN 1 ELSE -1 END;
    IF smer < 0 AND doklad.ucel IS DISTINCT FROM 'BB' THEN
        PERFORM Odmitni('Doklad musí mít patřičný účel dodávky - a to tento nemá');
    END IF;
    IF doklad.OTEC_OBJCT IS NULL THEN
        PERFORM Odmitni(format('%s nemá určen sklad.', Popis_Dokladu(IdDokla)));
    END IF;
    FOR k IN SELECT v.ID_A_VAZBY AS produkt, s.ZUST_NM_VASKL AS hodnota, a.NAZEV_OBJCT AS nazev, p.MER_JED_PRODU AS jednotka
             FROM TVAZBY v JOIN TVASKL s ON s.ID_VASKL = v.ID_VAZBY
             JOIN TOBJCT a ON a.ID_OBJCT = v.ID_A_VAZBY AND a.TRIDA_OBJCT LIKE 'OBPDSK%'
             JOIN TPRODU p ON p.ID_PRODU = v.ID_A_VAZBY
             WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = doklad.OTEC_OBJCT
               AND s.ZUST_MNOZ_VASKL = 0 AND s.ZUST_NM_VASKL <> 0
               AND NOT EXISTS (SELECT 1 FROM TDOKOB b JOIN TDOKOV r ON r.ID_DOKOV = b.ID_DOKOV_DOKOB
                               WHERE b.ID_DOKLA_DOKOB = IdDokla AND b.TYP_POL_DOKOB = 'Z'
                                 AND r.ID_PRODU_DOKOV = v.ID_A_VAZBY)
             ORDER BY a.NAZEV_OBJCT, v.ID_A_VAZBY LOOP
        INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, UCEL_DODAVKY_DOKOV)
            VALUES (IdDokla, k.produkt, k.nazev, k.jednotka, doklad.ucel)
            RETURNING ID_DOKOV INTO polozka;
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, TYP_POL_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB,
                            CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB)
            VALUES (IdDokla, polozka, 'Z', (SELECT coalesce(max(PORADI_DOKOB), 0) + 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla),
                    0, 0, -smer * k.hodnota, -smer * k.hodnota);
        celkem := celkem - smer * k.hodnota;
    END LOOP;
    CALL Refr_castky_dokla(IdDokla);
    RETURN celkem;
END $$;
