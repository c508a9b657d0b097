-- The product side: what a product adds to TPRODU, units of measure and a
-- product's alternative units, default accounts (TUDOUC), selling and
-- purchase price lists with their dated prices, stock cards (TVASKL) and
-- the extension row of a document item (TDOKOW); with them the routines
-- that answer prices, stock prices and accounts.

ALTER TABLE TPRODU
    ADD COLUMN KOD_EAN13_PRODU varchar(13),
    ADD COLUMN TYP_ZARUKY_PRODU char(1),
    ADD COLUMN CENA_PREDP_NAK_PRODU numeric(18, 4) NOT NULL DEFAULT 0,
    ADD COLUMN ID_VYROBCE_PRODU bigint,
    ADD COLUMN ZEME_PUVODU_PRODU varchar(3),
    ADD COLUMN MES_ZAR_DOD_PRODU integer,
    ADD COLUMN MES_ZAR_ZAK_PRODU integer,
    ADD COLUMN POVINNY_PREDM_PRODU boolean NOT NULL DEFAULT false;
-- A product without its own decimals takes the global numbers.
ALTER TABLE TPRODU ALTER COLUMN DEC_CENA_PRODU DROP NOT NULL, ALTER COLUMN DEC_MNOZ_PRODU DROP NOT NULL;
CREATE INDEX IDX_KOD_EAN13_PRODU ON TPRODU (KOD_EAN13_PRODU);

-- Units of measure that products and rows may name.
CREATE TABLE TMERJE (
    IDS_MERJE varchar(10) NOT NULL,
    NAZEV_MERJE varchar(40) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDS_MERJE PRIMARY KEY (IDS_MERJE)
);

-- An alternative unit of a product: KOEF_PROMJ basic units make one.
CREATE TABLE TPROMJ (
    ID_PRODU_PROMJ bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    IDS_PROMJ varchar(10) NOT NULL,
    NAZEV_PROMJ varchar(40) NOT NULL DEFAULT '',
    KOEF_PROMJ double precision NOT NULL DEFAULT 1 CHECK (KOEF_PROMJ > 0),
    BARCODE_PROMJ varchar(40),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_PRODU_IDS_PROMJ PRIMARY KEY (ID_PRODU_PROMJ, IDS_PROMJ)
);

-- A default account by delivery purpose and document class, narrowed to a
-- warehouse and/or a product; the row with neither is the class's general
-- (operative) account. One row per combination: nulls count as equal.
CREATE TABLE TUDOUC (
    ID_UDOUC bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    UCEL_DODAV_UDOUC varchar(2) NOT NULL,
    KOD_TRIDY_UDOUC varchar(16) NOT NULL,
    ID_SLDKL_UDOUC bigint,
    ID_PRODU_UDOUC bigint REFERENCES TPRODU ON DELETE CASCADE,
    UCET_UDOUC varchar(20) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE UNIQUE INDEX IDX_UCEL_TRIDA_SKL_PRODU_UDOUC
    ON TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, coalesce(ID_SLDKL_UDOUC, 0), coalesce(ID_PRODU_UDOUC, 0));
CREATE INDEX IDX_PRODU_UDOUC ON TUDOUC (ID_PRODU_UDOUC);

-- A selling price list (an object); ID_ODBER_CNPRO is the customer whose
-- exclusive list it is.
CREATE TABLE TCNPRO (
    ID_CNPRO bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    PRIORITA_CNPRO integer NOT NULL DEFAULT 0,
    VSECHNY_PROD_CNPRO boolean NOT NULL DEFAULT false,
    ID_ODBER_CNPRO bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ODBER_CNPRO ON TCNPRO (ID_ODBER_CNPRO);

-- A product in a selling price list.
CREATE TABLE TCNPOB (
    ID_CNPOB bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_CNPRO_CNPOB bigint NOT NULL REFERENCES TCNPRO ON DELETE CASCADE,
    ID_PRODU_CNPOB bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    CENA_STR_CNPOB varchar(40),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNPRO_PRODU_CNPOB UNIQUE (ID_CNPRO_CNPOB, ID_PRODU_CNPOB)
);
CREATE INDEX IDX_PRODU_CNPOB ON TCNPOB (ID_PRODU_CNPOB);

-- The dated prices (without VAT) of a product in a selling price list; a
-- price holds until the next one starts.
CREATE TABLE TCNPOC (
    ID_CNPOB_CNPOC bigint NOT NULL REFERENCES TCNPOB ON DELETE CASCADE,
    DT_START_CNPOC timestamp NOT NULL,
    CENA_OPER_BEZ_CNPOC numeric(18, 4) NOT NULL DEFAULT 0,
    ID_USER_CNPOC bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNPOB_START_CNPOC PRIMARY KEY (ID_CNPOB_CNPOC, DT_START_CNPOC)
);

-- A purchase price list (an object, also a contract: TDOKUM and TSMLOU) of
-- one supplier, the contract's partner (kept as its relation 165 too), with
-- the code, file and validity of the supplier's external list.
CREATE TABLE TCNNAK (
    ID_CNNAK bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    INFORMATIVNI_CNNAK boolean NOT NULL DEFAULT false,
    KOD_CICEN_CNNAK varchar(20),
    PATH_CICEN_CNNAK varchar(1000),
    DT_PLAT_CICEN_CNNAK timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- A product in a purchase price list, once.
CREATE TABLE TCNNOB (
    ID_CNNOB bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_CNNAK_CNNOB bigint NOT NULL REFERENCES TCNNAK ON DELETE CASCADE,
    ID_PRODU_CNNOB bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNNAK_PRODU_CNNOB UNIQUE (ID_CNNAK_CNNOB, ID_PRODU_CNNOB)
);
CREATE INDEX IDX_PRODU_CNNOB ON TCNNOB (ID_PRODU_CNNOB);

-- The dated purchase prices of an item (net and gross list price, the
-- supplier's recommended selling price); a price holds until the next one
-- starts. They go with their item.
CREATE TABLE TCNNOC (
    ID_CNNOB_CNNOC bigint NOT NULL REFERENCES TCNNOB ON DELETE CASCADE,
    DT_START_CNNOC timestamp NOT NULL,
    CENA_CISTA_NAK_CNNOC numeric(18, 4) NOT NULL,
    CENA_HRUBA_NAK_CNNOC numeric(18, 4),
    CENA_DOP_PROD_CNNOC numeric(18, 4),
    ID_USER_CNNOC bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNNOB_START_CNNOC PRIMARY KEY (ID_CNNOB_CNNOC, DT_START_CNNOC)
);

-- A stock card: the relation (type 178) of a product to a warehouse, with
-- the quantity in stock, its value and the unit stock price.
CREATE TABLE TVASKL (
    ID_VASKL bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    ZUST_MNOZ_VASKL numeric(18, 4) NOT NULL DEFAULT 0,
    ZUST_NM_VASKL numeric(18, 2) NOT NULL DEFAULT 0,
    JEDN_CENA_VASKL numeric(18, 4) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The extension of a document item: external comment, realiser, seller
-- and the date of an additional delivery.
CREATE TABLE TDOKOW (
    ID_DOKOW bigint PRIMARY KEY REFERENCES TDOKOV ON DELETE CASCADE,
    EXT_KOMENT_DOKOW varchar(2000),
    ID_REALIZATOR_DOKOW bigint,
    ID_PRODEJCE_DOKOW bigint,
    DAT_DODATECNE_DOKOW date,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Spravcovskou_Tabulku('tmerje', 'Je_Admin_Uziv()');
SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tpromj', 'id_produ_promj'), ('tcnpro', 'id_cnpro'), ('tcnpob', 'id_cnpro_cnpob'),
    ('tcnnak', 'id_cnnak'), ('tcnnob', 'id_cnnak_cnnob')) AS x(t, c);
-- A product's own accounts follow the product; the general ones are kept
-- by administrators.
ALTER TABLE TUDOUC ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TUDOUC FOR SELECT USING (true);
CREATE POLICY produkt ON TUDOUC FOR ALL
    USING (ID_PRODU_UDOUC IS NOT NULL AND Pravo_Objct_Uziv(ID_PRODU_UDOUC, 'W'))
    WITH CHECK (ID_PRODU_UDOUC IS NOT NULL AND Pravo_Objct_Uziv(ID_PRODU_UDOUC, 'W'));
CREATE POLICY spravuj ON TUDOUC FOR ALL USING (Je_Admin_Uziv()) WITH CHECK (Je_Admin_Uziv());
ALTER TABLE TCNPOC ENABLE ROW LEVEL SECURITY;
CREATE POLICY cenik ON TCNPOC FOR ALL USING (EXISTS (SELECT 1 FROM TCNPOB WHERE ID_CNPOB = ID_CNPOB_CNPOC))
    WITH CHECK (EXISTS (SELECT 1 FROM TCNPOB WHERE ID_CNPOB = ID_CNPOB_CNPOC));
-- The prices of a purchase price list: seen with the list, written by who
-- may change it.
ALTER TABLE TCNNOC ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TCNNOC FOR SELECT USING (EXISTS (SELECT 1 FROM TCNNOB WHERE ID_CNNOB = ID_CNNOB_CNNOC));
CREATE POLICY pis ON TCNNOC FOR ALL
    USING (EXISTS (SELECT 1 FROM TCNNOB WHERE ID_CNNOB = ID_CNNOB_CNNOC AND Pravo_Objct_Uziv(ID_CNNAK_CNNOB, 'W')))
    WITH CHECK (EXISTS (SELECT 1 FROM TCNNOB WHERE ID_CNNOB = ID_CNNOB_CNNOC AND Pravo_Objct_Uziv(ID_CNNAK_CNNOB, 'W')));
SELECT Chran_Vazebni_Tabulku('tvaskl', 'id_vaskl');

-- Type prescriptions: the methods by which a price condition computes the
-- default selling price. Kept by whoever may write the branch's object of
-- the code list (setting ID_OBJ_PRAVA_TTPPSC, 20338 by default).
CREATE TABLE TTPPSC (
    ID_TPPSC integer PRIMARY KEY,
    NAZEV_TPPSC varchar(100) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE SEQUENCE SEQ_ID_TPPSC START 100 OWNED BY TTPPSC.ID_TPPSC;
ALTER TABLE TTPPSC ALTER COLUMN ID_TPPSC SET DEFAULT nextval('seq_id_tppsc');
-- The price conditions of a customer's relation to a price list (types 165
-- and 179), ordered within the relation; an empty end is no end.
CREATE TABLE TPPSPC (
    ID_VAZBY_PPSPC bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    -- 0 (the default) takes the next order value of the relation.
    PORADI_PPSPC integer NOT NULL DEFAULT 0,
    ID_TPPSC_PPSPC integer REFERENCES TTPPSC,
    PARAM_PPSPC numeric(18, 4),
    PARAM_MIN_PPSPC numeric(18, 4),
    PARAM_MAX_PPSPC numeric(18, 4),
    DT_START_PPSPC timestamp,
    DT_END_PPSPC timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_VAZBY_PPSPC, PORADI_PPSPC)
);
-- A new condition goes to the end of its relation's list.
CREATE FUNCTION Trg_Ppspc_Poradi() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF coalesce(NEW.PORADI_PPSPC, 0) = 0 THEN
        NEW.PORADI_PPSPC := coalesce((SELECT max(abs(PORADI_PPSPC)) FROM TPPSPC
                                      WHERE ID_VAZBY_PPSPC = NEW.ID_VAZBY_PPSPC), 0) + 1;
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_PPSPC_PORADI BEFORE INSERT ON TPPSPC FOR EACH ROW EXECUTE FUNCTION Trg_Ppspc_Poradi();
-- Turnovers in sub-periods, the table the turnover relations (type 186) show.
CREATE TABLE TPEOBR (
    ID_PEOBR bigint PRIMARY KEY,
    OD_PEOBR date NOT NULL,
    DO_PEOBR date NOT NULL,
    OBRAT_PEOBR numeric(18, 2) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Spravcovskou_Tabulku('ttppsc',
    'Pravo_Objct_Uziv(coalesce(nullif(GLINF_GetString(''LUMRAVIA'', ''ID_OBJ_PRAVA_TTPPSC''), ''''), ''20338'')::bigint, ''W'')');
SELECT Chran_Vazebni_Tabulku('tppspc', 'id_vazby_ppspc');
SELECT Chran_Spravcovskou_Tabulku('tpeobr', 'Je_Admin_Uziv()');
ALTER TABLE TDOKOW ENABLE ROW LEVEL SECURITY;
CREATE POLICY radek ON TDOKOW FOR ALL USING (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOW))
    WITH CHECK (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOW));

CREATE OR REPLACE FUNCTION BigInt2Str(Hodnota bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT Hodnota::text $$;

-- The exclusive selling price list of a customer (the lowest ID when
-- there are several).
CREATE FUNCTION Dej_id_cenik_excl_odber(IdOdber bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdOdber
$$;

-- The price of a product in a selling price list valid at a moment.
CREATE FUNCTION Cen_Dej_Cenu_V_Ceniku(IdProduktu bigint, IdCeniku bigint, Okamzik timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT c.CENA_OPER_BEZ_CNPOC FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
    WHERE o.ID_PRODU_CNPOB = IdProduktu AND o.ID_CNPRO_CNPOB = IdCeniku AND c.DT_START_CNPOC <= Okamzik
    ORDER BY c.DT_START_CNPOC DESC LIMIT 1
$$;

-- What the product viewer shows beside the product's row, at a moment (now
-- when none), in its outputs: the basic selling price valid then and its
-- start, from the exclusive list of the customer (null for a product for
-- sale to everybody) when it holds a price of the product then, else from
-- the basic list (what Cen_Dej_Prod_Cenik chooses); whether the name has its
-- translation into the language; the product's warranty type, its own sales
-- account, the code generator's setting and its stock box (under its
-- columns' names, nulls for a product without one). In PL/pgSQL on generic
-- plans of its own setting: the viewer's reader session plans for the
-- values, and the statement it replaces was planned at every opening, at
-- about twice its execution.
CREATE PROCEDURE Dej_Udaje_Prohlizece_Produ(IdProdu bigint, IdOdber bigint, Okamzik timestamp, Jazyk text,
    OUT Cena numeric, OUT CenaOd timestamp, OUT MaPreklad boolean, OUT TypZaruky text, OUT Ucet text,
    OUT Generator text, OUT DRUH_PRSKA text, OUT UMISTENI_PRSKA text, OUT HMOTNOST_PRSKA numeric,
    OUT MINIMUM_PRSKA numeric, OUT OPTIMUM_PRSKA numeric, OUT MAXIMUM_PRSKA numeric,
    OUT KALK_OST_NAKL_PORIZ_PRSKA numeric, OUT KALK_OST_NAKL_EXPED_PRSKA numeric)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    ted timestamp := coalesce(Okamzik, localtimestamp);
    cenik bigint := (SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdOdber);
    zakladni text;
BEGIN
    IF cenik IS NULL OR NOT EXISTS (SELECT FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
                                    WHERE o.ID_PRODU_CNPOB = IdProdu AND o.ID_CNPRO_CNPOB = cenik
                                      AND c.DT_START_CNPOC <= ted) THEN
        -- Apart, so that the conversion is planned into the expression once:
        -- with the subquery for its argument it was planned at every call.
        zakladni := (SELECT HODNOTA_GLINF FROM TGLINF
                     WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'ID_ZAKL_PROD_CENIK');
        cenik := Str2BigInt(zakladni);
    END IF;
    SELECT c.CENA_OPER_BEZ_CNPOC, c.DT_START_CNPOC INTO Cena, CenaOd
    FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
    WHERE o.ID_PRODU_CNPOB = IdProdu AND o.ID_CNPRO_CNPOB = cenik AND c.DT_START_CNPOC <= ted
    ORDER BY c.DT_START_CNPOC DESC LIMIT 1;
    Cena := coalesce(Cena, 0);
    MaPreklad := EXISTS (SELECT FROM TOBLTX WHERE NAZEV_TECH_SMKOM_OBLTX = 'NAZEV_OBJCT' AND ID_OBJCT_OBLTX = IdProdu
                                             AND LANG_LANGS_OBLTX = Jazyk);
    TypZaruky := (SELECT p.TYP_ZARUKY_PRODU FROM TPRODU p WHERE p.ID_PRODU = IdProdu);
    Ucet := (SELECT UCET_UDOUC FROM TUDOUC WHERE UCEL_DODAV_UDOUC = 'PR' AND KOD_TRIDY_UDOUC = 'OBDODDPR'
                                           AND ID_SLDKL_UDOUC IS NULL AND ID_PRODU_UDOUC = IdProdu);
    Generator := (SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = 'GENERATOR_KODU');
    SELECT s.DRUH_PRSKA, s.UMISTENI_PRSKA, s.HMOTNOST_PRSKA, s.MINIMUM_PRSKA, s.OPTIMUM_PRSKA, s.MAXIMUM_PRSKA,
           s.KALK_OST_NAKL_PORIZ_PRSKA, s.KALK_OST_NAKL_EXPED_PRSKA
    INTO DRUH_PRSKA, UMISTENI_PRSKA, HMOTNOST_PRSKA, MINIMUM_PRSKA, OPTIMUM_PRSKA, MAXIMUM_PRSKA,
         KALK_OST_NAKL_PORIZ_PRSKA, KALK_OST_NAKL_EXPED_PRSKA
    FROM TPRSKA s WHERE s.ID_PRSKA = IdProdu;
END $$;

-- The selling price of a product valid at a moment (now when none) in the
-- first list that holds it: the preferred list, the customer's exclusive
-- list, the basic list given (no row when none does). One SELECT in SQL,
-- which a caller's statement takes in (inlines) when it reads it in FROM:
-- a caller asking two prices plans them in one statement of its own.
CREATE FUNCTION Cen_Cena_V_Cenicich(IdProduktu bigint, Okamzik timestamp, IdZakaznika bigint, IdPrefCeniku bigint,
    IdZaklCeniku bigint) RETURNS TABLE (CenaCeniku numeric)
LANGUAGE sql STABLE AS $$
    SELECT c.CENA_OPER_BEZ_CNPOC
    FROM (VALUES (1, IdPrefCeniku),
                 (2, (SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdZakaznika)),
                 (3, IdZaklCeniku)) AS v(poradi, cenik)
    JOIN TCNPOB o ON o.ID_CNPRO_CNPOB = v.cenik AND o.ID_PRODU_CNPOB = IdProduktu
    JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB AND c.DT_START_CNPOC <= coalesce(Okamzik, localtimestamp)
    ORDER BY v.poradi, c.DT_START_CNPOC DESC
    LIMIT 1
$$;

-- The selling price of a product for a customer at a moment (now when
-- none): from the preferred price list when it holds the product, else from
-- the customer's exclusive list, else from the basic selling price list
-- (setting ID_ZAKL_PROD_CENIK); 0 when none does. Prices are kept in the
-- own currency. On generic plans of its own setting: the offer's panel
-- selects it with each product it shows through the list reader, which
-- plans its statements for their values.
CREATE FUNCTION Cen_Dej_Prod_Cenu_K_Datu(IdProduktu bigint, DtUskutecneni timestamp, IdZakaznika bigint,
    IdPrefCeniku bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    cena numeric;
BEGIN
    SELECT p.CenaCeniku INTO cena
    FROM Cen_Cena_V_Cenicich(IdProduktu, DtUskutecneni, IdZakaznika, IdPrefCeniku,
                             Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK'))) p;
    RETURN coalesce(cena, 0);
END $$;

-- The price of Cen_Dej_Prod_Cenu_K_Datu as price-list and agreed price,
-- Mena answered as the own currency. Quantity and choice mode select among
-- equal lists only by priority.
CREATE PROCEDURE Cen_Dej_Prod_Cenu_Ext(IdProduktu bigint, DtUskutecneni timestamp, INOUT Mena text,
    ZpVolby integer, Mnozstvi numeric, IdZakaznika bigint, IdPrefCeniku bigint,
    INOUT CenikCena numeric, INOUT Cena numeric)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    CenikCena := Cen_Dej_Prod_Cenu_K_Datu(IdProduktu, DtUskutecneni, IdZakaznika, IdPrefCeniku);
    Cena := CenikCena;
    Mena := Vlastni_Mena();
END $$;

-- The price-list price of a product (its basic selling price list, as for a
-- customer without lists of his own) valid at a moment, now when none.
CREATE FUNCTION Cen_Dej_Prod_Cenik_Cenu(IdProduktu bigint, DtUskutecneni timestamp) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    mena text;
    cenikCena numeric;
    cena numeric;
BEGIN
    IF IdProduktu IS NULL THEN
        RETURN 0;
    END IF;
    CALL Cen_Dej_Prod_Cenu_Ext(IdProduktu, DtUskutecneni, mena, 0, 1, NULL, NULL, cenikCena, cena);
    RETURN cenikCena;
END $$;

-- The purchase price list of a supplier that holds the product (binding
-- lists before informative ones, the most recent price first); null when
-- none does.
CREATE FUNCTION Cen_dej_nak_cenik(IdProduktu bigint, IdDodavatele bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT k.ID_CNNAK FROM TCNNAK k JOIN TSMLOU s ON s.ID_SMLOU = k.ID_CNNAK
    JOIN TCNNOB o ON o.ID_CNNAK_CNNOB = k.ID_CNNAK JOIN TCNNOC c ON c.ID_CNNOB_CNNOC = o.ID_CNNOB
    WHERE s.ID_SML_PARTNER_SMLOU = IdDodavatele AND o.ID_PRODU_CNNOB = IdProduktu
    ORDER BY k.INFORMATIVNI_CNNAK, c.DT_START_CNNOC DESC, k.ID_CNNAK LIMIT 1
$$;

-- The end of a purchase price: the start of the item's next price, null
-- for the last one (open-ended).
CREATE FUNCTION Platnost_nakceny_produ_do(IdCnnob bigint, DtStart timestamp) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT min(DT_START_CNNOC) FROM TCNNOC WHERE ID_CNNOB_CNNOC = IdCnnob AND DT_START_CNNOC > DtStart
$$;

-- The purchase price of a product in a purchase price list valid at a
-- moment (now when left out), 0 when there is none: the net list price
-- (NAK, the default), the gross one (HRU) or the supplier's recommended
-- selling price (DPC). Prices stay in the list's currency: the rate choice is not
-- used.
CREATE FUNCTION Cen_dej_nak_cenik_cenu(IdProduktu bigint, IdCeniku bigint, DruhCeny text DEFAULT 'NAK',
    ZpVolbyKursu text DEFAULT NULL, DatumPlatnosti timestamp DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE upper(coalesce(DruhCeny, 'NAK'))
                                WHEN 'DPC' THEN c.CENA_DOP_PROD_CNNOC
                                WHEN 'HRU' THEN c.CENA_HRUBA_NAK_CNNOC
                                ELSE c.CENA_CISTA_NAK_CNNOC END
                     FROM TCNNOB o JOIN TCNNOC c ON c.ID_CNNOB_CNNOC = o.ID_CNNOB
                     WHERE o.ID_CNNAK_CNNOB = IdCeniku AND o.ID_PRODU_CNNOB = IdProduktu
                       AND c.DT_START_CNNOC <= coalesce(DatumPlatnosti, Curr_Lumra_TimeStamp())
                     ORDER BY c.DT_START_CNNOC DESC LIMIT 1), 0)
$$;

-- Who entered a purchase price, and the gross price as the net one when
-- none is given.
CREATE FUNCTION Trg_Cnnoc_Vloz() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.ID_USER_CNNOC := Dej_Id_Uziv();
    NEW.CENA_HRUBA_NAK_CNNOC := coalesce(NEW.CENA_HRUBA_NAK_CNNOC, NEW.CENA_CISTA_NAK_CNNOC);
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_CNNOC_VLOZ BEFORE INSERT ON TCNNOC FOR EACH ROW EXECUTE FUNCTION Trg_Cnnoc_Vloz();

-- The supplier of a purchase price list is its contract partner and also
-- its relation 165 (the lists' frames and dialogs look for it there): the
-- relation follows the partner.
CREATE FUNCTION Trg_Smlou_Dodavatel_Ceniku() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    -- Who may change the list's row may change its supplier.
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = NEW.ID_SMLOU AND starts_with(TRIDA_OBJCT, 'OBDMSMCN')) THEN
        RETURN NEW;
    END IF;
    DELETE FROM TVAZBY WHERE ID_B_VAZBY = NEW.ID_SMLOU AND ID_ROLES_VAZBY = 165
        AND ID_A_VAZBY IS DISTINCT FROM NEW.ID_SML_PARTNER_SMLOU;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
    SELECT DEJ_CIS_ID(), 165, a.ID_OBJCT, NEW.ID_SMLOU, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv()
    FROM TOBJCT a, TOBJCT b
    WHERE a.ID_OBJCT = NEW.ID_SML_PARTNER_SMLOU AND b.ID_OBJCT = NEW.ID_SMLOU AND NOT EXISTS (SELECT 1 FROM TVAZBY
        WHERE ID_B_VAZBY = NEW.ID_SMLOU AND ID_ROLES_VAZBY = 165 AND ID_A_VAZBY = NEW.ID_SML_PARTNER_SMLOU);
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_SMLOU_DODAVATEL_CENIKU AFTER INSERT OR UPDATE OF ID_SML_PARTNER_SMLOU ON TSMLOU
    FOR EACH ROW EXECUTE FUNCTION Trg_Smlou_Dodavatel_Ceniku();

-- The unit stock price of a stock card: the unit price kept, else the
-- value of the stock divided by its quantity, else 0.
CREATE FUNCTION Dej_Skl_Cenu(IdVaskl bigint) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN JEDN_CENA_VASKL <> 0 THEN JEDN_CENA_VASKL
                                 WHEN ZUST_MNOZ_VASKL <> 0 THEN round(ZUST_NM_VASKL / ZUST_MNOZ_VASKL, 4)
                                 ELSE 0 END FROM TVASKL WHERE ID_VASKL = IdVaskl), 0)::double precision
$$;

-- Puts a product into a selling price list with a price valid from the
-- given moment, now when none (a price of the same moment is replaced).
CREATE PROCEDURE Cen_Vloz_CnPro_Cenu(IdProduktu bigint, IdProdCeniku bigint, CenaOperBez numeric,
    DatumPlatnosti timestamp DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
BEGIN
    IF CenaOperBez IS NULL THEN
        CALL _lumra_sys.raise_exception('KSQ', 3010, 'Cena produktu musí být zadána.');
    END IF;
    INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (IdProdCeniku, IdProduktu)
        ON CONFLICT (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) DO NOTHING;
    SELECT ID_CNPOB INTO radek FROM TCNPOB WHERE ID_CNPRO_CNPOB = IdProdCeniku AND ID_PRODU_CNPOB = IdProduktu;
    INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC, ID_USER_CNPOC)
        VALUES (radek, coalesce(DatumPlatnosti, localtimestamp), CenaOperBez, Dej_Id_Uziv())
        ON CONFLICT (ID_CNPOB_CNPOC, DT_START_CNPOC) DO UPDATE SET CENA_OPER_BEZ_CNPOC = excluded.CENA_OPER_BEZ_CNPOC;
END $$;

-- The end of a selling price: the start of the next price of the same
-- product in the list, null for the last one (open-ended).
CREATE FUNCTION Platnost_prodceny_produ_do(IdCnpob bigint, DtStart timestamp) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT min(DT_START_CNPOC) FROM TCNPOC WHERE ID_CNPOB_CNPOC = IdCnpob AND DT_START_CNPOC > DtStart
$$;

-- The rule by which a selling price list proposes its prices: the base
-- (ZAKLAD_PPPCC: PNC the product's expected purchase price, CNC the
-- primary supplier's purchase list price, HNC that of a purchase list
-- chosen for the rule, DPC the price in another selling list, SKC the
-- stock price) and the method (METODA_PPPCC: ABS adds the parameter, PRO
-- multiplies by it). A list without a rule of its own takes the expected
-- purchase price as it is.
ALTER TABLE TCNPRO
    ADD COLUMN ZAKLAD_CNPRO varchar(3) NOT NULL DEFAULT 'PNC'
        CHECK (ZAKLAD_CNPRO IN ('PNC', 'CNC', 'HNC', 'DPC', 'SKC')),
    ADD COLUMN METODA_CNPRO varchar(3) NOT NULL DEFAULT 'PRO' CHECK (METODA_CNPRO IN ('ABS', 'PRO')),
    ADD COLUMN PARAMETR_CNPRO numeric(18, 4) NOT NULL DEFAULT 1,
    ADD COLUMN ID_ZAKL_CENIK_CNPRO bigint REFERENCES TOBJCT ON DELETE SET NULL;

-- Delivery purposes are two letters ("PR" sales, "XX" undetermined), as the
-- documents keep them; the item's column held only one.
ALTER TABLE TDOKOV ALTER COLUMN UCEL_DODAVKY_DOKOV TYPE char(2);

-- The delivery purpose a new content row or item starts with: its
-- document's, or its order's or contract's.
CREATE FUNCTION U_Dej_Dflt_Ucel_Dodavky(IdDokla bigint, IdProdu bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT UCEL_DODAV_DOKLA::text FROM TDOKLA WHERE ID_DOKLA = IdDokla),
                    (SELECT UCEL_DODAV_SMLOU::text FROM TSMLOU WHERE ID_SMLOU = IdDokla))
$$;

-- Price groups of products; a product names its group by KOD_PROSK_PRODU
-- (upper case, four characters at most) and its customs tariff by
-- KOD_CS_PRODU.
CREATE TABLE TPROSK (
    KOD_PROSK varchar(4) NOT NULL CHECK (KOD_PROSK = upper(KOD_PROSK)),
    NAZEV_PROSK varchar(60) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_PROSK PRIMARY KEY (KOD_PROSK)
);
ALTER TABLE TPRODU
    ADD COLUMN KOD_PROSK_PRODU varchar(4) REFERENCES TPROSK ON UPDATE CASCADE,
    ADD COLUMN KOD_CS_PRODU varchar(20);
CREATE INDEX IDX_KOD_PROSK_PRODU ON TPRODU (KOD_PROSK_PRODU);
SELECT Chran_Spravcovskou_Tabulku('tprosk', 'Je_Admin_Uziv()');
-- A group whose selling prices the product offer shows in red.
ALTER TABLE TPROSK ADD COLUMN VAROVAT_PROSK boolean NOT NULL DEFAULT false;

-- The rules by which a selling price list recalculates the prices of one
-- price group of products (base, method and its parameter as the list's
-- own rule in TCNPRO has them); the list's own rule holds for products
-- without a group and in a list without group rules.
CREATE TABLE TPPPCC (
    ID_CNPRO_PPPCC bigint NOT NULL REFERENCES TCNPRO ON DELETE CASCADE,
    KOD_PROSK_PPPCC varchar(4) NOT NULL REFERENCES TPROSK ON UPDATE CASCADE,
    ZAKLADNA_PPPCC varchar(3) NOT NULL DEFAULT 'PNC' CHECK (ZAKLADNA_PPPCC IN ('PNC', 'CNC', 'HNC', 'DPC', 'SKC')),
    METODA_PPPCC varchar(3) NOT NULL DEFAULT 'PRO' CHECK (METODA_PPPCC IN ('ABS', 'PRO')),
    -- The text of a number, as the rules frame writes it.
    PARAM_PPPCC varchar(30) NOT NULL DEFAULT '1' CHECK (PARAM_PPPCC ~ '^-?[0-9]+(\.[0-9]+)?$'),
    AUTOMAT_PPPCC boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_CNPRO_PPPCC PRIMARY KEY (ID_CNPRO_PPPCC, KOD_PROSK_PPPCC)
);
SELECT Chran_Objektovou_Tabulku('tpppcc', 'id_cnpro_pppcc');

-- Recomputes a product's price in a selling price list by the rule of the
-- product's price group (the list's own rule for a product without one)
-- and answers it (CenaVysl) with what it came from: the purchase list
-- used (IdNakCeniku), the base and its price, the method and its
-- parameter; with DelatReport also as a text (TxtReport). With Naostro the
-- price is written from DatumPlatnosti unless it equals the price then in
-- force and ForceWrite is off. Errors KSQ 3001 (no purchase list), 3002
-- (no rule for the product's group), 3003 (the base has no price).
CREATE PROCEDURE Cen_prepocti_CnPro_cenu(IdProduktu bigint, IdProdCeniku bigint,
    DatumPlatnosti timestamp, Naostro boolean, ForceWrite boolean DEFAULT false, INOUT CenaVysl numeric DEFAULT NULL,
    INOUT IdNakCeniku bigint DEFAULT NULL, INOUT Zakladna text DEFAULT NULL, INOUT CenaZakl numeric DEFAULT NULL,
    INOUT Metoda text DEFAULT NULL, INOUT Parametr numeric DEFAULT NULL, INOUT TxtReport text DEFAULT NULL,
    DelatReport boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
    okamzik timestamp := coalesce(DatumPlatnosti, localtimestamp);
    zaklCenik bigint;
    skupina text;
    dosavadni numeric;
    zapsano boolean := false;
BEGIN
    SELECT ZAKLAD_CNPRO, METODA_CNPRO, PARAMETR_CNPRO, ID_ZAKL_CENIK_CNPRO
        INTO Zakladna, Metoda, Parametr, zaklCenik FROM TCNPRO WHERE ID_CNPRO = IdProdCeniku;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Prodejní ceník % neexistuje.', IdProdCeniku USING ERRCODE = '22023';
    END IF;
    SELECT KOD_PROSK_PRODU INTO skupina FROM TPRODU WHERE ID_PRODU = IdProduktu;
    IF skupina IS NOT NULL AND EXISTS (SELECT 1 FROM TPPPCC WHERE ID_CNPRO_PPPCC = IdProdCeniku) THEN
        SELECT ZAKLADNA_PPPCC, METODA_PPPCC, PARAM_PPPCC::numeric INTO Zakladna, Metoda, Parametr
        FROM TPPPCC WHERE ID_CNPRO_PPPCC = IdProdCeniku AND KOD_PROSK_PPPCC = skupina;
        IF NOT FOUND THEN
            CALL _lumra_sys.raise_exception('KSQ', 3002,
                format('V tomto ceníku není pro cenovou skupinu "%s" definovaný předpis.', skupina), skupina);
        END IF;
    END IF;
    IdNakCeniku := NULL;
    CASE Zakladna
        WHEN 'CNC', 'HNC' THEN
            IdNakCeniku := CASE WHEN Zakladna = 'HNC' THEN zaklCenik ELSE
                Cen_dej_nak_cenik(IdProduktu, (SELECT ID_PRIM_DODAVATEL_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu))
                END;
            IF IdNakCeniku IS NULL THEN
                CALL _lumra_sys.raise_exception('KSQ', 3001, 'K tomuto produktu neexistuje nákupní ceník.', NULL,
                                                IdProduktu);
            END IF;
            CenaZakl := nullif(Cen_dej_nak_cenik_cenu(IdProduktu, IdNakCeniku, 'NAK', NULL, okamzik), 0);
        WHEN 'DPC' THEN
            CenaZakl := Cen_Dej_Cenu_V_Ceniku(IdProduktu, zaklCenik, okamzik);
        WHEN 'SKC' THEN
            CenaZakl := nullif(Dej_Skl_Cenu(-1, IdProduktu), 0);
        ELSE
            CenaZakl := (SELECT CENA_PREDP_NAK_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu);
    END CASE;
    IF CenaZakl IS NULL THEN
        CenaVysl := NULL;
        CALL _lumra_sys.raise_exception('KSQ', 3003, 'Použitý předpis nenalezl základnu pro přepočet.');
    END IF;
    CenaVysl := CASE WHEN Metoda = 'ABS' THEN round(CenaZakl + Parametr, 4) ELSE round(CenaZakl * Parametr, 4) END;
    IF coalesce(Naostro, false) THEN
        dosavadni := Cen_Dej_Cenu_V_Ceniku(IdProduktu, IdProdCeniku, okamzik);
        IF coalesce(ForceWrite, false) OR dosavadni IS DISTINCT FROM CenaVysl THEN
            CALL Cen_Vloz_CnPro_Cenu(IdProduktu, IdProdCeniku, CenaVysl, okamzik);
            zapsano := true;
        END IF;
    END IF;
    IF coalesce(DelatReport, false) THEN
        TxtReport := concat_ws(E'\r\n',
            'Produkt: ' || coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdProduktu), ''),
            'Ceník: ' || coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdProdCeniku), ''),
            'Základna: ' || Zakladna || ' ' || to_char(CenaZakl, 'FM999999999990.0099'),
            'Metoda: ' || Metoda || ' ' || Parametr::text,
            'Vypočtená cena: ' || to_char(CenaVysl, 'FM999999999990.0099'),
            CASE WHEN NOT coalesce(Naostro, false) THEN 'Cena nebyla zapsána (zkušební výpočet).'
                 WHEN zapsano THEN 'Cena zapsána s platností od ' || to_char(okamzik, 'DD.MM.YYYY HH24:MI') || '.'
                 ELSE 'Cena se nezměnila a nebyla zapsána.' END);
    END IF;
END $$;

-- The basic selling price list never loses a product's last price: neither
-- the price itself nor the product's row of the list goes, unless the
-- product or the list goes with it.
CREATE FUNCTION Zakl_Cenik_Odmitni_Smazani() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    CALL _lumra_sys.raise_exception('KSQ', 3004, 'Nelze smazat poslední cenu ze základního prodejního ceníku');
END $$;
CREATE FUNCTION Trg_Cnpob_Zakl_Cenik() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.ID_CNPRO_CNPOB = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK'))
       AND EXISTS (SELECT 1 FROM TPRODU WHERE ID_PRODU = OLD.ID_PRODU_CNPOB)
       AND EXISTS (SELECT 1 FROM TCNPRO WHERE ID_CNPRO = OLD.ID_CNPRO_CNPOB) THEN
        PERFORM Zakl_Cenik_Odmitni_Smazani();
    END IF;
    RETURN OLD;
END $$;
CREATE FUNCTION Trg_Cnpoc_Zakl_Cenik() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM TCNPOB WHERE ID_CNPOB = OLD.ID_CNPOB_CNPOC
                                      AND ID_CNPRO_CNPOB = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))
       AND NOT EXISTS (SELECT 1 FROM TCNPOC WHERE ID_CNPOB_CNPOC = OLD.ID_CNPOB_CNPOC
                                              AND DT_START_CNPOC <> OLD.DT_START_CNPOC) THEN
        PERFORM Zakl_Cenik_Odmitni_Smazani();
    END IF;
    RETURN OLD;
END $$;
CREATE TRIGGER TRG_CNPOB_ZAKL_CENIK BEFORE DELETE ON TCNPOB FOR EACH ROW EXECUTE FUNCTION Trg_Cnpob_Zakl_Cenik();
CREATE TRIGGER TRG_CNPOC_ZAKL_CENIK BEFORE DELETE ON TCNPOC FOR EACH ROW EXECUTE FUNCTION Trg_Cnpoc_Zakl_Cenik();

-- The stock card's relation type, for texts that cannot name the constant
-- bare (the lists' filters).
CREATE FUNCTION TypVaz_ProduktSkladem() RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT 178 $$;

-- Forgets what went wrong with the product's supplies; the product's
-- write right is the caller's.
CREATE PROCEDURE Reset_probl_dodav_produ(IdProdu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdProdu, 'W') THEN
        RAISE EXCEPTION 'Produkt % nelze měnit: chybí právo zápisu.', IdProdu;
    END IF;
    UPDATE TPRODU SET PROBL_DODAV_PRODU = NULL WHERE ID_PRODU = IdProdu;
END $$;

-- The shelf labels of the stores: one row per stock card of an enabled
-- product, the store, the product's code, name, EAN, unit and selling
-- price, by store and name.
CREATE VIEW VTISK_SKLAD_REGLETA WITH (security_invoker = true) AS
SELECT p.ID_PRODU AS ID_OBJCT, s.NAZEV_OBJCT AS SKLAD, p.KOD_PRODU, o.NAZEV_OBJCT, p.KOD_EAN13_PRODU,
       p.MER_JED_PRODU, p.CENA_PRODEJ_PRODU, k.ZUST_MNOZ_VASKL
FROM TVAZBY v
JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
JOIN TPRODU p ON p.ID_PRODU = v.ID_A_VAZBY
JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU
JOIN TOBJCT s ON s.ID_OBJCT = v.ID_B_VAZBY
WHERE v.ID_ROLES_VAZBY = 178 AND p.ENABLED_PRODU
ORDER BY s.NAZEV_OBJCT, o.NAZEV_OBJCT;

-- The kind of product name that a counter-party's documents print ("N" the
-- name, "K" the code and the name): the kind asked for, as contacts keep
-- no kind of their own.
CREATE FUNCTION Dej_Druh_Nazvu_Produktu(IdActor bigint, Druh text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN upper(Druh) = 'K' THEN 'K' ELSE 'N' END
$$;

-- The name of a document item as it is printed (255 characters at most):
-- the item's name, else its product's, with the product code before it for
-- the kind "K", and the item's external comment after it.
CREATE FUNCTION Dej_nazev_produktu(IdProdu bigint, IdActor bigint, DruhNazvu text, IdDokov bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT left(concat_ws(' ',
                   CASE WHEN DruhNazvu = 'K' THEN nullif(p.KOD_PRODU, '') END,
                   coalesce(nullif(v.NAZEV_DOKOV, ''), o.NAZEV_OBJCT),
                   nullif(btrim(w.EXT_KOMENT_DOKOW), '')), 255)
    FROM (SELECT IdProdu AS id) a
    LEFT JOIN TDOKOV v ON v.ID_DOKOV = IdDokov
    LEFT JOIN TDOKOW w ON w.ID_DOKOW = IdDokov
    LEFT JOIN TPRODU p ON p.ID_PRODU = a.id
    LEFT JOIN TOBJCT o ON o.ID_OBJCT = a.id
$$;

-- A free EAN-13 code of the firm's range: the nine digits of the setting
-- OBPD/EAN_PREFIX, the lowest three-digit item number whose code no product
-- and no alternative unit holds, and the check digit.
CREATE FUNCTION Create_EAN_kod() RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
DECLARE
    prefix text := GLINF_GetString('OBPD', 'EAN_PREFIX');
    kod text;
BEGIN
    IF prefix IS NULL OR prefix !~ '^[0-9]{9}$' THEN
        RAISE EXCEPTION 'V globální konfiguraci v sekci "OBPD" není proměnná EAN_PREFIX devítimístné číslo.';
    END IF;
    SELECT z || (10 - (SELECT sum(substr(z, i, 1)::integer * CASE WHEN i % 2 = 0 THEN 3 ELSE 1 END)
                       FROM generate_series(1, 12) i) % 10) % 10
      INTO kod
      FROM (SELECT prefix || lpad(n::text, 3, '0') AS z FROM generate_series(0, 999) n) c
     WHERE NOT EXISTS (SELECT 1 FROM TPRODU WHERE left(KOD_EAN13_PRODU, 12) = c.z)
       AND NOT EXISTS (SELECT 1 FROM TPROMJ WHERE left(BARCODE_PROMJ, 12) = c.z AND length(BARCODE_PROMJ) = 13)
     ORDER BY z LIMIT 1;
    IF kod IS NULL THEN
        RAISE EXCEPTION 'Všechny EAN kódy s předponou % jsou již použity.', prefix;
    END IF;
    RETURN kod::bigint;
END $$;

-- The columns that name a product: the single-column foreign keys that
-- point at a product's levels (TOBJCT, TPRODU), except the levels' own keys,
-- the relations (moved by their own rules) and the server's own word index
-- and logs, which go with the removed product.
CREATE FUNCTION Dej_Odkazy_Na_Produkt() RETURNS TABLE (Tabulka text, Sloupec text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT c.conrelid::regclass::text, a.attname::text
    FROM pg_catalog.pg_constraint c
    JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]
    WHERE c.contype = 'f' AND cardinality(c.conkey) = 1
      AND c.connamespace = (SELECT oid FROM pg_catalog.pg_namespace WHERE nspname = current_schema())
      AND lower(c.confrelid::regclass::text) IN ('tobjct', 'tprodu')
      AND lower(c.conrelid::regclass::text) NOT IN ('tvazby', 'twords', 'tobjes', 'tobjvl', 'tobjea')
      AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_constraint p
                      WHERE p.conrelid = c.conrelid AND p.contype = 'p' AND p.conkey = c.conkey)
$$;

-- Merges the product IdZdroj into IdCil in one transaction: its relations
-- and every row that names it pass to IdCil, then IdZdroj is deleted. A
-- relation between the two, or one IdCil already has with the same partner
-- and type, goes with IdZdroj; a relation that cannot lead to IdCil's class,
-- or a row that IdCil holds already (the same price list, unit, warehouse),
-- refuses the whole merge, so that nothing is lost.
CREATE PROCEDURE Prod_sloucit(IdZdroj bigint, IdCil bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida_zdroj text;
    trida_cil text;
    v record;
    odkaz record;
BEGIN
    SELECT TRIDA_OBJCT INTO trida_zdroj FROM TOBJCT WHERE ID_OBJCT = IdZdroj AND Pravo_Objct_Uziv(IdZdroj, 'R');
    SELECT TRIDA_OBJCT INTO trida_cil FROM TOBJCT WHERE ID_OBJCT = IdCil AND Pravo_Objct_Uziv(IdCil, 'R');
    IF trida_zdroj IS NULL OR trida_cil IS NULL THEN
        PERFORM Odmitni(format('Produkt %s neexistuje.', CASE WHEN trida_zdroj IS NULL THEN IdZdroj ELSE IdCil END));
    END IF;
    IF NOT (starts_with(trida_zdroj, 'OBPD') AND starts_with(trida_cil, 'OBPD')) THEN
        PERFORM Odmitni('Sloučit lze jen dva produkty.');
    END IF;
    IF IdZdroj = IdCil THEN
        PERFORM Odmitni('Produkt nelze sloučit sám se sebou.');
    END IF;
    IF NOT Pravo_Objct_Uziv(IdZdroj, 'D') OR NOT Pravo_Objct_Uziv(IdCil, 'W') THEN
        PERFORM Odmitni('Nemáte právo sloučit tyto produkty: rušený produkt musíte smět smazat a cílový měnit.');
    END IF;
    DELETE FROM TVAZBY WHERE (ID_A_VAZBY = IdZdroj AND ID_B_VAZBY = IdCil) OR (ID_A_VAZBY = IdCil AND ID_B_VAZBY = IdZdroj);
    FOR v IN SELECT z.*, r.TRIDA_A_ROLES, r.TRIDA_B_ROLES FROM TVAZBY z JOIN TROLES r ON r.ID_ROLES = z.ID_ROLES_VAZBY
             WHERE z.ID_A_VAZBY = IdZdroj OR z.ID_B_VAZBY = IdZdroj LOOP
        IF NOT starts_with(trida_cil, CASE WHEN v.ID_A_VAZBY = IdZdroj THEN v.TRIDA_A_ROLES ELSE v.TRIDA_B_ROLES END) THEN
            PERFORM Odmitni(format('Propojení typu %s nemůže vést k produktu třídy "%s"; produkty nebyly sloučeny.',
                                   v.ID_ROLES_VAZBY, trida_cil));
        END IF;
        IF EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = v.ID_ROLES_VAZBY
                   AND ((v.ID_A_VAZBY = IdZdroj AND ID_A_VAZBY = IdCil AND ID_B_VAZBY = v.ID_B_VAZBY)
                        OR (v.ID_B_VAZBY = IdZdroj AND ID_B_VAZBY = IdCil AND ID_A_VAZBY = v.ID_A_VAZBY))) THEN
            DELETE FROM TVAZBY WHERE ID_VAZBY = v.ID_VAZBY;
        ELSIF v.ID_A_VAZBY = IdZdroj THEN
            UPDATE TVAZBY SET ID_A_VAZBY = IdCil, TRIDA_A_VAZBY = trida_cil WHERE ID_VAZBY = v.ID_VAZBY;
        ELSE
            UPDATE TVAZBY SET ID_B_VAZBY = IdCil, TRIDA_B_VAZBY = trida_cil WHERE ID_VAZBY = v.ID_VAZBY;
        END IF;
    END LOOP;
    BEGIN
        FOR odkaz IN SELECT * FROM Dej_Odkazy_Na_Produkt() LOOP
            EXECUTE format('UPDATE %s SET %I = $1 WHERE %I = $2', odkaz.Tabulka, odkaz.Sloupec, odkaz.Sloupec)
                USING IdCil, IdZdroj;
        END LOOP;
    EXCEPTION WHEN foreign_key_violation OR unique_violation THEN
        PERFORM Odmitni(format('Údaje produktu %s nelze převést na produkt %s (%s); produkty nebyly sloučeny.',
                               IdZdroj, IdCil, SQLERRM));
    END;
    UPDATE TOBJCT SET OTEC_OBJCT = IdCil WHERE OTEC_OBJCT = IdZdroj;
    DELETE FROM TOBJCT WHERE ID_OBJCT = IdZdroj;
END $$;

-- A share as an amount of money (the unit price of a row's base over its
-- quantity): rounded to hundredths, 0 when there is nothing to divide by.
CREATE OR REPLACE FUNCTION Dej_Podil_As_Money(Citatel numeric, Jmenovatel numeric) RETURNS numeric(18, 2)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(Jmenovatel, 0) = 0 THEN 0 ELSE round(coalesce(Citatel, 0) / Jmenovatel, 2) END
$$;

-- A number with null read as 0.
CREATE OR REPLACE FUNCTION Dej_Numeric_bez_null(Hodnota numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(Hodnota, 0)
$$;

-- An external supplier price list of a purchase price list: its rows are
-- loaded into the table "TCICEN_" + the list's code, the supplier's product
-- code KOD_PRODU_CICEN its key. The code is letters only; the table is
-- named from it only after that check, as a quoted identifier.
CREATE OR REPLACE FUNCTION Cicen_Tabulka(IdCeniku bigint) RETURNS regclass
LANGUAGE plpgsql STABLE AS $$
DECLARE
    kod text := (SELECT KOD_CICEN_CNNAK FROM TCNNAK WHERE ID_CNNAK = IdCeniku);
BEGIN
    IF kod IS NULL OR kod !~ '^[A-Za-z]+$' THEN
        PERFORM Odmitni(format('Ceník %s nemá externí ceník.', IdCeniku));
    END IF;
    RETURN to_regclass(quote_ident(lower('tcicen_' || kod)));
END $$;

-- An external list's table keeps row security as every table of the branch
-- does (each upgrade step's rights check refuses a table without it); its
-- rows are guarded by the table's grants alone, so one policy lets through
-- what they allow. Called by whoever made the table, right after.
CREATE OR REPLACE PROCEDURE Chran_Externi_Cenik(Kod text)
LANGUAGE plpgsql AS $$
DECLARE
    tabulka regclass := CASE WHEN Kod ~ '^[A-Za-z]+$' THEN to_regclass(quote_ident(lower('tcicen_' || Kod))) END;
BEGIN
    IF tabulka IS NULL THEN
        PERFORM Odmitni(format('Externí ceník %s nemá tabulku.', Kod));
    END IF;
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', tabulka);
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policy WHERE polrelid = tabulka) THEN
        EXECUTE format('CREATE POLICY vse ON %s USING (true) WITH CHECK (true)', tabulka);
    END IF;
END $$;

-- The net purchase price of a product in a purchase price list now; null
-- without a product or a price (the external list's rows compare it with
-- the file's price). Not named after the row pricing's procedure
-- Cen_dej_nak_cenik_cenu_Ext: the clients describe a routine by its name,
-- and two of one name would give them both parameter lists.
CREATE OR REPLACE FUNCTION Cen_Dej_Nak_Cenu_V_Ceniku(IdProduktu bigint, IdCeniku bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT c.CENA_CISTA_NAK_CNNOC
    FROM TCNNOB o JOIN TCNNOC c ON c.ID_CNNOB_CNNOC = o.ID_CNNOB
    WHERE o.ID_CNNAK_CNNOB = IdCeniku AND o.ID_PRODU_CNNOB = IdProduktu
      AND c.DT_START_CNNOC <= Curr_Lumra_TimeStamp()
    ORDER BY c.DT_START_CNNOC DESC LIMIT 1
$$;

-- Records the price of the external list's row of the supplier's code for
-- its product (the product with that supplier identifier of the list's
-- supplier) from DtPlatOd (today when null): the net price and the
-- recommended one from the row, the product put into the list when it is
-- not there. A code without a row or a product changes nothing. The user's
-- rights on the list decide (the tables' policies).
CREATE OR REPLACE PROCEDURE Cicen_Refr_Ceny_Produktu(CiziKodProduktu text, IdCeniku bigint, DtPlatOd timestamp)
LANGUAGE plpgsql AS $$
DECLARE
    tabulka regclass := Cicen_Tabulka(IdCeniku);
    produkt bigint;
    polozka bigint;
    nakupni numeric;
    doporucena numeric;
BEGIN
    IF tabulka IS NULL THEN
        PERFORM Odmitni(format('Tabulka externího ceníku ceníku %s neexistuje.', IdCeniku));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdCeniku, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit ceník %s.', IdCeniku));
    END IF;
    SELECT i.ID_PRODU_PROCI INTO produkt
    FROM TPROCI i JOIN TSMLOU s ON s.ID_SMLOU = IdCeniku AND i.ID_SUBJC_PROCI = s.ID_SML_PARTNER_SMLOU
    WHERE i.IDENT_PROCI = CiziKodProduktu
    ORDER BY i.ID_PRODU_PROCI LIMIT 1;
    EXECUTE format('SELECT CENA_NAKUP_CICEN, CENA_DOPOR_CICEN FROM %s WHERE KOD_PRODU_CICEN = $1', tabulka)
        INTO nakupni, doporucena USING CiziKodProduktu;
    IF produkt IS NULL OR nakupni IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (IdCeniku, produkt)
        ON CONFLICT (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) DO NOTHING;
    SELECT ID_CNNOB INTO polozka FROM TCNNOB WHERE ID_CNNAK_CNNOB = IdCeniku AND ID_PRODU_CNNOB = produkt;
    INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
        VALUES (polozka, coalesce(DtPlatOd, Curr_Lumra_Date()::timestamp), nakupni, doporucena)
        ON CONFLICT (ID_CNNOB_CNNOC, DT_START_CNNOC) DO UPDATE
            SET CENA_CISTA_NAK_CNNOC = EXCLUDED.CENA_CISTA_NAK_CNNOC,
                CENA_HRUBA_NAK_CNNOC = EXCLUDED.CENA_CISTA_NAK_CNNOC,
                CENA_DOP_PROD_CNNOC = EXCLUDED.CENA_DOP_PROD_CNNOC;
END $$;

-- A product made from an external list's row (its ID returned): an object of the template's
-- class named and coded as given, with the template's texts, the planned
-- purchase and the selling price, the unit, and the supplier's identifier
-- (the list's supplier, with the package and the minimum order); the
-- purchase price also goes into the list from today. CREATE_OBJCT checks
-- the right to make the product, the list's policies the right to price it.
CREATE OR REPLACE FUNCTION Create_Produkt(IdSablony bigint, Nazev text, KodLumra text, KodCizi text,
    IdNakupCenik bigint, CenaNakupni numeric, CenaDoporProd numeric, CenaProdejni numeric, MerJed text,
    Baleni double precision, MinOdber double precision) RETURNS bigint
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    IdProdu bigint;
    trida text := (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdSablony);
    dodavatel bigint := (SELECT ID_SML_PARTNER_SMLOU FROM TSMLOU WHERE ID_SMLOU = IdNakupCenik);
    polozka bigint;
BEGIN
    IF trida IS NULL OR NOT starts_with(trida, 'OBPD') THEN
        PERFORM Odmitni(format('Šablona %s není šablonou produktu.', IdSablony));
    END IF;
    IdProdu := CREATE_OBJCT(trida, Nazev);
    CALL CP_SABL_EXT(IdSablony, IdProdu, trida);
    -- What the row does not say comes from the template.
    UPDATE TPRODU p SET KOD_PRODU = left(KodLumra, 40),
                        MER_JED_PRODU = coalesce(left(MerJed, 10), s.MER_JED_PRODU),
                        CENA_PREDP_NAK_PRODU = coalesce(CenaNakupni, 0),
                        CENA_PRODEJ_PRODU = coalesce(CenaProdejni, s.CENA_PRODEJ_PRODU),
                        DEC_CENA_PRODU = coalesce(s.DEC_CENA_PRODU, p.DEC_CENA_PRODU),
                        DEC_MNOZ_PRODU = coalesce(s.DEC_MNOZ_PRODU, p.DEC_MNOZ_PRODU)
        FROM (SELECT 1) j LEFT JOIN TPRODU s ON s.ID_PRODU = IdSablony
        WHERE p.ID_PRODU = IdProdu;
    IF dodavatel IS NOT NULL AND coalesce(KodCizi, '') <> '' THEN
        INSERT INTO TPROCI (ID_PRODU_PROCI, IDENT_PROCI, ID_SUBJC_PROCI, BALENI_PROCI, MIN_ODBER_PROCI, MER_JED_PROCI)
            VALUES (IdProdu, left(KodCizi, 40), dodavatel, Baleni, MinOdber, left(MerJed, 10));
    END IF;
    IF IdNakupCenik IS NOT NULL AND CenaNakupni IS NOT NULL THEN
        INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (IdNakupCenik, IdProdu) RETURNING ID_CNNOB INTO polozka;
        INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_HRUBA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
            VALUES (polozka, Curr_Lumra_Date()::timestamp, CenaNakupni, CenaNakupni, CenaDoporProd);
    END IF;
    RETURN IdProdu;
END $$;
