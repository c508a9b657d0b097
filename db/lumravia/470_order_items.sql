-- Items of delivery notes, orders, contracts and jobs (TDOKOV rows whose
-- header is the delivery note, the order or the job): what the item adds
-- to TDOKOV, the commissions of its extension row (TDOKOW), the commission
-- rates and stock limits of products, an offer's validity (TSMLBZ) and the
-- routines the item row asks: units, the default delivery purpose, the
-- stock price over all warehouses, purchase prices, the quantity up to a
-- stock limit, the recommendation and the delete.

-- An item of an order or a job has no accounting document; the header is
-- whichever of the four columns is set, first the document.
ALTER TABLE TDOKOV ALTER COLUMN ID_DOKLA_DOKOV DROP NOT NULL;
-- The base and alternative units and the alternative quantity are
-- computed from the product whenever an item is read (Dej_Dokov_Mer_*),
-- so they are not kept.
ALTER TABLE TDOKOV
    DROP COLUMN MER_JED_ZAKL_DOKOV,
    DROP COLUMN MER_JED_ALTER_DOKOV,
    DROP COLUMN MNOZ_DL_ALT_DOKOV,
    ADD COLUMN ID_PREDM_DOKOV bigint,
    ADD COLUMN ID_SLOZK_DOKOV bigint,
    ADD COLUMN MENA_OBJED_DOKOV varchar(3),
    ADD COLUMN KALK_VYNOS_DOKOV numeric(18, 4),
    ADD COLUMN VLASTNI_PRACE_DOKOV boolean NOT NULL DEFAULT false,
    ADD COLUMN DODATECNE_DOKOV boolean NOT NULL DEFAULT false,
    ADD COLUMN TS_DODAT_OD_DOKOV timestamp,
    ADD COLUMN TS_DODAT_DO_DOKOV timestamp;

CREATE FUNCTION Dej_Hlavicku_Dokov(IdDokla bigint, IdDolis bigint, IdObjed bigint, IdZakaz bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(IdDokla, IdDolis, IdObjed, IdZakaz) $$;

-- Rights on an item are the rights on its header.
DROP POLICY cti ON TDOKOV;
DROP POLICY zmen ON TDOKOV;
DROP POLICY smaz ON TDOKOV;
DROP POLICY vloz ON TDOKOV;
CREATE POLICY cti ON TDOKOV FOR SELECT
    USING (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'R'));
CREATE POLICY zmen ON TDOKOV FOR UPDATE
    USING (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'W'))
    WITH CHECK (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'W'));
CREATE POLICY smaz ON TDOKOV FOR DELETE
    USING (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'D'));
CREATE POLICY vloz ON TDOKOV FOR INSERT
    WITH CHECK (Pravo_Objct_Uziv(Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV), 'W'));

-- Who earns a commission on the item, the reward objects, the rates
-- (percent) and the commissions in the home currency.
ALTER TABLE TDOKOW
    ADD COLUMN ID_ODMENA_REAL_DOKOW bigint,
    ADD COLUMN ID_ODMENA_PROD_DOKOW bigint,
    ADD COLUMN SAZ_PROVIZ_REAL_DOKOW double precision NOT NULL DEFAULT 0,
    ADD COLUMN SAZ_PROVIZ_PRODE_DOKOW double precision NOT NULL DEFAULT 0,
    ADD COLUMN CAST_PROVIZ_REAL_NM_DOKOW numeric(18, 4) NOT NULL DEFAULT 0,
    ADD COLUMN CAST_PROVIZ_PRODE_NM_DOKOW numeric(18, 4) NOT NULL DEFAULT 0;

-- A product's commission rates (percent of the price) and its stock
-- limits (minimum, optimum, maximum).
ALTER TABLE TPRODU
    ADD COLUMN SAZ_PROVIZ_REAL_PRODU double precision NOT NULL DEFAULT 0,
    ADD COLUMN SAZ_PROVIZ_PROD_PRODU double precision NOT NULL DEFAULT 0,
    ADD COLUMN LIMIT_MIN_PRODU numeric(18, 4),
    ADD COLUMN LIMIT_OPT_PRODU numeric(18, 4),
    ADD COLUMN LIMIT_MAX_PRODU numeric(18, 4);

-- The level of a customer order: until when the offer holds and the kind
-- of order (code list DRUH_OBJ_ZAK, X none).
CREATE TABLE TSMLBZ (
    ID_SMLBZ bigint PRIMARY KEY REFERENCES TSMLOU ON DELETE CASCADE,
    PLATNOST_NABIDKY_SMLBZ timestamp,
    DRUH_SMLBZ char(1) NOT NULL DEFAULT 'X',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tsmlbz', 'id_smlbz');

-- The level of a production order: its items entered completely, the
-- production approved, the order settled.
CREATE TABLE TSMLBV (
    ID_SMLBV bigint PRIMARY KEY REFERENCES TSMLOU ON DELETE CASCADE,
    ZADANI_KOMPLET_SMLBV boolean NOT NULL DEFAULT false,
    SCHVALENI_VYROBY_SMLBV boolean NOT NULL DEFAULT false,
    VYPORADANO_SMLBV boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tsmlbv', 'id_smlbv');

-- Whether the stock covers a customer order's items, by the quantity of
-- each item's product over all warehouses: "3" every item fully (also an
-- order without stock items), "2" some item at least partly, "1" none.
CREATE FUNCTION Lze_Vykryt_Objed_Zakaz(IdObjed bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH polozky AS (
        SELECT p.MNOZ_DL_DOKOV AS potreba,
               coalesce((SELECT sum(k.ZUST_MNOZ_VASKL) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
                         WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = p.ID_PRODU_DOKOV), 0) AS skladem
        FROM TDOKOV p WHERE p.ID_OBJED_DOKOV = IdObjed AND p.ID_PRODU_DOKOV IS NOT NULL
            AND coalesce(p.MNOZ_DL_DOKOV, 0) > 0)
    SELECT CASE WHEN bool_and(skladem >= potreba) IS NOT FALSE THEN '3'
                WHEN bool_or(skladem > 0) THEN '2'
                ELSE '1' END
    FROM polozky
$$;

-- The item's base unit: the product's, else the item's own. This, the
-- next two and the quantity are PL/pgSQL with generic plans of their own
-- setting: the item lists compute them for every item they read.
CREATE FUNCTION Dej_Dokov_Mer_Jed_Zakl(IdProdu bigint, MerJed text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce((SELECT MER_JED_PRODU FROM TPRODU WHERE ID_PRODU = IdProdu), MerJed)::text;
END $$;

-- The item's unit when it is one of the product's alternative units.
CREATE FUNCTION Dej_Dokov_Mer_Jed_Alter(IdProdu bigint, MerJed text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT IDS_PROMJ::text FROM TPROMJ WHERE ID_PRODU_PROMJ = IdProdu AND upper(IDS_PROMJ) = upper(MerJed)
            LIMIT 1);
END $$;

-- The item's quantity (kept in the base unit) in its alternative unit;
-- null when the item is in the base unit.
CREATE FUNCTION Dej_Dokov_Mnoz_Alter(IdDokov bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT round(v.MNOZ_DL_DOKOV / m.KOEF_PROMJ::numeric, 4)
            FROM TDOKOV v JOIN TPROMJ m ON m.ID_PRODU_PROMJ = v.ID_PRODU_DOKOV AND upper(m.IDS_PROMJ) = upper(v.MER_JED_DOKOV)
            WHERE v.ID_DOKOV = IdDokov
            LIMIT 1);
END $$;

-- Whether a product is the firm's own work: own production ('V') or a
-- service without an outside maker.
CREATE FUNCTION U_Je_to_vlastni_prace(IdProdu bigint, Trida text, SpecProd text, IdVyrobce bigint) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(SpecProd = 'V', false) OR (coalesce(Trida, '') LIKE 'OBPDNS%' AND IdVyrobce IS NULL)
$$;

-- The unit stock price of a product in a warehouse (-1: over all its
-- warehouses, the value of the stock divided by its quantity), 0 without
-- a stock card.
CREATE FUNCTION Dej_Skl_Cenu(IdSkladu bigint, IdProdu bigint) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN IdSkladu = -1 THEN
        coalesce((SELECT CASE WHEN sum(k.ZUST_MNOZ_VASKL) <> 0 THEN round(sum(k.ZUST_NM_VASKL) / sum(k.ZUST_MNOZ_VASKL), 4)
                              ELSE max(k.JEDN_CENA_VASKL) END
                  FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
                  WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu), 0)::double precision
    ELSE
        Dej_Skl_Cenu((SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY = IdProdu
                      AND ID_B_VAZBY = IdSkladu LIMIT 1))
    END
$$;

-- The purchase price list of a supplier for a product in a currency; the
-- lists are kept in the home currency, so any currency finds them.
CREATE FUNCTION Cen_dej_nak_cenik(IdProduktu bigint, IdDodavatele bigint, Mena text) RETURNS bigint
LANGUAGE sql STABLE AS $$ SELECT Cen_dej_nak_cenik(IdProduktu, IdDodavatele) $$;

-- The purchase price of a kind at a date: from the given list, else from
-- the product's primary supplier's list; the price (output Cena) is in the
-- home currency, which Mena answers.
CREATE PROCEDURE Cen_dej_nak_cenik_cenu_Ext(IdProduktu bigint, DruhCeny text, INOUT Mena text,
    DatumPlatnosti timestamp, IdCeniku bigint, INOUT Cena numeric)
LANGUAGE plpgsql AS $$
DECLARE
    cenik bigint := coalesce(IdCeniku,
        Cen_dej_nak_cenik(IdProduktu, (SELECT ID_PRIM_DODAVATEL_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu)));
BEGIN
    Cena := coalesce(Cen_dej_nak_cenik_cenu(IdProduktu, cenik, DruhCeny, NULL, coalesce(DatumPlatnosti, localtimestamp)), 0);
    Mena := Vlastni_Mena();
END $$;

-- Whether an item state lies in a range of two letters (from, to).
CREATE FUNCTION Stav_V_Rozsahu(Stav text, Rozsah text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(nullif(Stav, ''), 'N') BETWEEN substr(Rozsah, 1, 1) AND substr(Rozsah, 2, 1)
$$;

-- The quantity of a product that open orders expect to move: "P" what
-- supplier and production orders bring, "V" what customer orders take;
-- their items in the state range, due before TsEnd when it is given.
-- Procedural with a generic plan kept for the session: lists and the
-- product filter ask it for every row (twice a row through
-- Dej_Mnoz_produ_do_limitu), and an SQL function's body, never inlined
-- with its FROM, was parsed and planned at each call (the plan was
-- generic then too, so it is the same plan).
CREATE FUNCTION Dej_Predpoklad_PV(IdProdu bigint, Druh text, TsEnd timestamp, RozsahStavu text) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(d.MNOZ_DL_DOKOV), 0)
            FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_OBJED_DOKOV
            WHERE d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL
              AND CASE upper(Druh) WHEN 'P' THEN o.TRIDA_OBJCT IN ('OBDMSMBD', 'OBDMSMBV')
                                   WHEN 'V' THEN o.TRIDA_OBJCT = 'OBDMSMBZ' ELSE false END
              AND Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, RozsahStavu)
              AND (TsEnd IS NULL OR d.TS_DODAT_OD_DOKOV IS NULL OR d.TS_DODAT_OD_DOKOV <= TsEnd));
END $$;

-- How much of a product to order to reach its stock limit: the limit less
-- the stock, less what open supplier and production orders bring and plus
-- what open customer orders take (items in the state ranges, due before
-- TsEnd when it is given); never below 0, 0 without the limit. With a
-- percentage (the product filter) TypHranice is the index of the limit (0
-- zero, 1 minimum, 2 optimum, 3 maximum) and the percentage of it counts;
-- without one (the item list, a new purchase item) 0 is the whole minimum
-- and 1 the whole maximum.
CREATE FUNCTION Dej_Mnoz_produ_do_limitu(IdProdu bigint, TypHranice integer, TsEnd timestamp,
    RozsahStavuPolDodav text, RozsahStavuPolZakaz text, Procento numeric DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    WITH limit_ AS (
        SELECT CASE WHEN Procento IS NULL THEN
                        CASE WHEN TypHranice = 1 THEN LIMIT_MAX_PRODU ELSE LIMIT_MIN_PRODU END
                    ELSE CASE TypHranice WHEN 0 THEN 0 WHEN 1 THEN LIMIT_MIN_PRODU WHEN 2 THEN LIMIT_OPT_PRODU
                                         WHEN 3 THEN LIMIT_MAX_PRODU END * Procento / 100 END AS hodnota
        FROM TPRODU WHERE ID_PRODU = IdProdu),
    sklad AS (
        SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) AS mnoz FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
        WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu)
    SELECT coalesce(greatest(l.hodnota - s.mnoz
                             - Dej_Predpoklad_PV(IdProdu, 'P', TsEnd, RozsahStavuPolDodav)
                             + Dej_Predpoklad_PV(IdProdu, 'V', TsEnd, RozsahStavuPolZakaz), 0), 0)
    FROM limit_ l, sklad s
$$;

-- The recommendation for an item of a stock product: "SKL" when the stock
-- covers its quantity, "OBJ" when it has to be ordered; null for other
-- items. PL/pgSQL keeps its plans for the session: the order row editor
-- asks it at every opening and the item lists for every item they read,
-- and an SQL function with a query is planned at each call. The plans are
-- generic of its own setting: the reader plans its statements for their
-- values, which would plan these anew at each call too.
CREATE FUNCTION Dej_Dopor_Dokov(IdDokov bigint, IdHlava bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    produkt bigint;
    mnozstvi numeric;
BEGIN
    SELECT d.ID_PRODU_DOKOV, d.MNOZ_DL_DOKOV INTO produkt, mnozstvi
    FROM TDOKOV d JOIN TOBJCT p ON p.ID_OBJCT = d.ID_PRODU_DOKOV
    WHERE d.ID_DOKOV = IdDokov AND p.TRIDA_OBJCT LIKE 'OBPDSK%'
      AND Dej_Hlavicku_Dokov(d.ID_DOKLA_DOKOV, d.ID_DOLIS_DOKOV, d.ID_OBJED_DOKOV, d.ID_ZAKAZ_DOKOV) = IdHlava;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    RETURN CASE WHEN coalesce((SELECT sum(k.ZUST_MNOZ_VASKL) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
                               WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = produkt), 0)
                     >= coalesce(mnozstvi, 0)
                THEN 'SKL' ELSE 'OBJ' END;
END $$;

-- What the order and delivery row editor shows of a row's product, in one
-- round trip: with prices, the partner's price (a purchase one from the
-- supplier's price list, else the selling price for the customer at the
-- header's date, with its currency), the basic selling price at a moment
-- and the customer's code of the product; the balance of the product's
-- card in a store (0 without a card) when a store is given; the row's
-- recommendation when a row is given; whether a saved row has components
-- under it when it is given; and with units the product's further units, a
-- line each.
CREATE PROCEDURE Dokov_Udaje_Produktu(IdProdu bigint, IdPartnera bigint, Nakup boolean, DatVzniku timestamp,
    Okamzik timestamp, IdSkladu bigint, IdDokov bigint, IdHlava bigint, IdRadku bigint, SCenami boolean,
    SJednotkami boolean, INOUT CenaPartnera numeric DEFAULT NULL, INOUT MenaPartnera text DEFAULT NULL, INOUT ZaklCena numeric DEFAULT NULL,
    INOUT KodOdberatele text DEFAULT NULL, INOUT Zustatek double precision DEFAULT NULL,
    INOUT Doporuceni text DEFAULT NULL, INOUT MaKomponenty boolean DEFAULT NULL, INOUT Jednotky text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF SCenami THEN
        -- The customer's price and the basic one in one statement, both
        -- settings (the basic price list, the own currency, CZK unset) read
        -- by one query of TGLINF.
        SELECT CASE WHEN NOT Nakup
                    THEN coalesce((SELECT CenaCeniku FROM Cen_Cena_V_Cenicich(IdProdu, DatVzniku, IdPartnera, NULL, s.zakl)), 0)
               END,
               CASE WHEN NOT Nakup THEN s.mena END,
               coalesce((SELECT CenaCeniku FROM Cen_Cena_V_Cenicich(IdProdu, Okamzik, NULL, NULL, s.zakl)), 0)
        INTO CenaPartnera, MenaPartnera, ZaklCena
        FROM (SELECT Str2BigInt(max(g.HODNOTA_GLINF) FILTER (WHERE g.PROMENNA_GLINF = 'ID_ZAKL_PROD_CENIK')) AS zakl,
                     coalesce(max(g.HODNOTA_GLINF) FILTER (WHERE g.PROMENNA_GLINF = 'OWN_CURRENCY'), 'CZK') AS mena
              FROM TGLINF g
              WHERE g.SEKCE_GLINF = 'LUMRAVIA' AND g.PROMENNA_GLINF IN ('ID_ZAKL_PROD_CENIK', 'OWN_CURRENCY')) s;
        IF Nakup AND IdPartnera IS NOT NULL THEN
            CenaPartnera := Cen_dej_nak_cenik_cenu(IdProdu, coalesce(Cen_dej_nak_cenik(IdProdu, IdPartnera), 0),
                                                   NULL, NULL, DatVzniku);
        END IF;
        KodOdberatele := (SELECT IDENT_PROCI FROM TPROCI
                          WHERE ID_SUBJC_PROCI = IdPartnera AND ID_PRODU_PROCI = IdProdu);
    END IF;
    IF IdSkladu IS NOT NULL THEN
        Zustatek := coalesce((SELECT k.ZUST_MNOZ_VASKL FROM TVASKL k
                              WHERE k.ID_VASKL = (SELECT v.ID_VAZBY FROM TVAZBY v WHERE v.ID_ROLES_VAZBY = 178
                                                    AND v.ID_A_VAZBY = IdProdu AND v.ID_B_VAZBY = IdSkladu)), 0);
    END IF;
    IF IdDokov IS NOT NULL AND IdHlava IS NOT NULL THEN
        Doporuceni := Dej_Dopor_Dokov(IdDokov, IdHlava);
    END IF;
    IF IdRadku IS NOT NULL THEN
        MaKomponenty := EXISTS (SELECT 1 FROM TDOKOV WHERE ID_MASTER_DOKOV = IdRadku);
    END IF;
    IF SJednotkami THEN
        Jednotky := (SELECT string_agg(IDS_PROMJ::text, chr(10)) FROM TPROMJ WHERE ID_PRODU_PROMJ = IdProdu);
    END IF;
END $$;

-- Whether a header's items are kept rather than deleted: a delivery note
-- (or another document) that is issued, an order or contract that started.
CREATE FUNCTION Je_Hlavicka_Vystavena(IdHlava bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdHlava),
                    (SELECT START_SMLOU IS NOT NULL FROM TSMLOU WHERE ID_SMLOU = IdHlava), false)
$$;

-- Deletes an item of a header under the header's lock. An item of another
-- header, or one that document rows were made from, is refused. On an
-- issued header (a delivery note issued, an order started) the item stays:
-- an open one is cancelled and a cancelled one restored as new; a covered
-- one keeps its state.
CREATE PROCEDURE Delete_Radek_Dokov(IdDokov bigint, IdObjDeletor bigint)
LANGUAGE plpgsql AS $$
DECLARE
    stav text;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjDeletor, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit obsah dokladu %s.', IdObjDeletor));
    END IF;
    -- A row gone with the row above it, or by another hand, is deleted.
    IF NOT EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = IdDokov) THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = IdDokov AND IdObjDeletor IN
                       (ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV)) THEN
        PERFORM Odmitni(format('Položka %s nepatří k objektu %s.', IdDokov, IdObjDeletor));
    END IF;
    IF Je_Hlavicka_Vystavena(IdObjDeletor) THEN
        PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdObjDeletor FOR UPDATE;
        SELECT coalesce(left(STAV_OBJED_DOKOV, 1), 'N') INTO stav FROM TDOKOV WHERE ID_DOKOV = IdDokov FOR UPDATE;
        IF stav = 'V' THEN
            PERFORM Odmitni(format('Položka %s je vykrytá, nelze ji zrušit.', IdDokov));
        END IF;
        UPDATE TDOKOV SET STAV_OBJED_DOKOV = CASE WHEN stav = 'X' THEN 'N' ELSE 'X' END WHERE ID_DOKOV = IdDokov;
        RETURN;
    END IF;
    CALL Lock_Doklad_Obsah_Ins_Del(IdObjDeletor);
    IF EXISTS (SELECT 1 FROM TDOKOB WHERE ID_DOKOV_DOKOB = IdDokov AND ID_DOKLA_DOKOB <> IdObjDeletor) THEN
        PERFORM Odmitni(format('Z položky %s už vznikly řádky dokladů, nelze ji smazat.', IdDokov));
    END IF;
    IF _lumra_sys.delete_rows('tdokov', ARRAY(SELECT ctid FROM TDOKOV WHERE ID_DOKOV = IdDokov)) = 0 THEN
        PERFORM Odmitni(format('Položku %s nelze smazat.', IdDokov));
    END IF;
END $$;

-- Deletes, cancels or restores the rows (ids joined by commas, in that
-- order) as Delete_Radek_Dokov does each: one call, so a row the server
-- refuses leaves every row as it was.
CREATE PROCEDURE Delete_Radky_Dokov(IdObjDeletor bigint, Radky text)
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
BEGIN
    FOREACH radek IN ARRAY coalesce(string_to_array(nullif(Radky, ''), ',')::bigint[], '{}') LOOP
        CALL Delete_Radek_Dokov(radek, IdObjDeletor);
    END LOOP;
END $$;

-- Whether the sale price of an order item keeps the firm's minimal margin
-- (OBPD/MIN_MARZE_OBJEDNAVKY, in per cent of the price) over the
-- product's expected purchase price; without the setting or a product
-- every price passes. The hint names the margin and the minimum.
CREATE PROCEDURE Je_Marze_Dokov_OK(IdDokov bigint, IdProdu bigint, ProdCenaNM numeric,
    ChciInfoText boolean, OUT JeOK boolean, OUT InfoText text)
LANGUAGE plpgsql AS $$
DECLARE
    minimum numeric;
    nakup numeric;
    marze numeric;
BEGIN
    JeOK := true;
    InfoText := '';
    BEGIN
        minimum := nullif(trim(GLINF_GetString('OBPD', 'MIN_MARZE_OBJEDNAVKY')), '')::numeric;
    EXCEPTION WHEN invalid_text_representation THEN
        minimum := NULL;
    END;
    SELECT CENA_PREDP_NAK_PRODU INTO nakup FROM TPRODU WHERE ID_PRODU = IdProdu;
    IF minimum IS NULL OR minimum = -100 OR NOT FOUND THEN
        RETURN;
    END IF;
    nakup := coalesce(nakup, 0);
    IF coalesce(ProdCenaNM, 0) <= 0 THEN
        JeOK := nakup <= 0 AND minimum <= 0;
        marze := NULL;
    ELSE
        marze := round((ProdCenaNM - nakup) * 100 / ProdCenaNM, 2);
        JeOK := marze >= minimum;
    END IF;
    IF ChciInfoText THEN
        InfoText := format('Marže %s %% (nejméně %s %%), předpokládaná nákupní cena %s',
            coalesce(replace(marze::text, '.', ','), '-'), replace(minimum::text, '.', ','),
            replace(round(nakup, 2)::text, '.', ','));
    END IF;
END $$;

-- Sets a product's stock limits from its turnover: the quantity delivered
-- on document items of the last PocetDni days, times Koeficient, is the
-- optimum; the minimum is half of it, the maximum twice. Only who may
-- write the product.
CREATE PROCEDURE U_Reset_Produkt_Limity(IdProdu bigint, PocetDni integer, Koeficient numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    obrat numeric;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TPRODU WHERE ID_PRODU = IdProdu) OR NOT Pravo_Objct_Uziv(IdProdu, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit limity produktu %s.', IdProdu));
    END IF;
    IF coalesce(PocetDni, 0) <= 0 OR coalesce(Koeficient, 0) < 0 THEN
        PERFORM Odmitni('Počet dní musí být kladný a koeficient nezáporný.');
    END IF;
    SELECT coalesce(sum(i.MNOZ_DL_DOKOV), 0) INTO obrat FROM TDOKOV i JOIN TOBJCT d ON d.ID_OBJCT = i.ID_DOKLA_DOKOV
        WHERE i.ID_PRODU_DOKOV = IdProdu AND d.DAT_VZNIK_OBJCT >= localtimestamp - make_interval(days => PocetDni);
    UPDATE TPRODU SET LIMIT_OPT_PRODU = round(obrat * Koeficient, 4), LIMIT_MIN_PRODU = round(obrat * Koeficient / 2, 4),
                      LIMIT_MAX_PRODU = round(obrat * Koeficient * 2, 4)
        WHERE ID_PRODU = IdProdu;
END $$;

-- A product's stock forecast, all in units of 1/10000: the stock over all
-- warehouses (MnozSkladem), what open supplier and production orders bring
-- (MnozPrijmy) and customer orders take (MnozVydeje) in their state ranges
-- due before TsEnd when it is given, the stock after both (MnozZustFinal),
-- what open customer orders block (MnozBlokovano) and what stays available
-- after the customer orders take their items (MnozDispZasoba). Without a
-- state range every item state counts. The outputs after the first two
-- came later and default to null, so that older six-argument calls hold.
CREATE PROCEDURE Dej_predpoklad_pvb_komplex(IdProdu bigint, RozsahStavuPolPrijem text, RozsahStavuPolVydej text,
    TsEnd timestamp, INOUT MnozDispZasoba bigint, INOUT MnozSkladem bigint, INOUT MnozPrijmy bigint DEFAULT NULL,
    INOUT MnozVydeje bigint DEFAULT NULL, INOUT MnozZustFinal bigint DEFAULT NULL,
    INOUT MnozBlokovano bigint DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    skladem numeric;
    prijmy numeric := Dej_Predpoklad_PV(IdProdu, 'P', TsEnd, coalesce(RozsahStavuPolPrijem, 'AZ'));
    vydeje numeric := Dej_Predpoklad_PV(IdProdu, 'V', TsEnd, coalesce(RozsahStavuPolVydej, 'AZ'));
    blokovano numeric;
BEGIN
    SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) INTO skladem FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
        WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu;
    SELECT coalesce(sum(Dej_Mnoz_Blokace(d.ID_DOKOV, d.STAV_OBJED_DOKOV, d.UCEL_DODAVKY_DOKOV, true)), 0)
        INTO blokovano
        FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_OBJED_DOKOV
        WHERE d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL AND o.TRIDA_OBJCT = 'OBDMSMBZ'
          AND Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, coalesce(RozsahStavuPolVydej, 'AZ'));
    MnozSkladem := round(skladem * 10000);
    MnozDispZasoba := round((skladem - vydeje) * 10000);
    MnozPrijmy := round(prijmy * 10000);
    MnozVydeje := round(vydeje * 10000);
    MnozZustFinal := round((skladem + prijmy - vydeje) * 10000);
    MnozBlokovano := round(blokovano * 10000);
END $$;

-- A product's expected receipts and issues in time into the session's
-- temporary table Tabulka (made anew): with SPocatkem first the stock over
-- all warehouses, then every open order item of the forecast (as
-- Dej_Predpoklad_PV counts them) by its delivery date with the running
-- balance.
CREATE PROCEDURE Delej_Casovani_Produktu(IdProdu bigint, TsEnd timestamp, RozsahStavuPolPrijem text,
    RozsahStavuPolVydej text, SPocatkem boolean, Tabulka text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    jmeno text;
    skladem numeric;
BEGIN
    IF Tabulka IS NULL OR Tabulka !~ '^[A-Za-z_][A-Za-z0-9_]{0,62}$' THEN
        RAISE EXCEPTION 'Neplatný název pracovní tabulky "%".', Tabulka USING ERRCODE = '22023';
    END IF;
    jmeno := quote_ident(lower(Tabulka));
    EXECUTE format('DROP TABLE IF EXISTS pg_temp.%s', jmeno);
    EXECUTE format('CREATE TEMP TABLE %s (PORADI_CASOB integer, TS_CASOB timestamp, CISLO_OBJCT_CASOB varchar(40), '
                   'NAZEV_AKTER_CASOB varchar(255), PRIJEM_CASOB numeric(18, 4), VYDEJ_CASOB numeric(18, 4), '
                   'ZUSTATEK_CASOB numeric(18, 4), STAV_OBJED_DOKOV char(1), ID_PRODU_DOKOV bigint, ID_DOKOV bigint)',
                   jmeno);
    skladem := CASE WHEN SPocatkem THEN Dej_Zust_Produ_Oper_Sum(IdProdu) ELSE 0 END;
    IF SPocatkem THEN
        EXECUTE format('INSERT INTO pg_temp.%s (PORADI_CASOB, NAZEV_AKTER_CASOB, ZUSTATEK_CASOB, ID_PRODU_DOKOV) '
                       'VALUES (0, $1, $2, $3)', jmeno) USING 'Na všech skladech', skladem, IdProdu;
    END IF;
    EXECUTE format($q$
        INSERT INTO pg_temp.%s
        SELECT row_number() OVER w, z.ts, z.cislo, Dej_Nazev_Objct(z.akter), nullif(z.prijem, 0), nullif(z.vydej, 0),
               $5 + sum(z.prijem - z.vydej) OVER w, z.stav, z.produ, z.dokov
        FROM (SELECT coalesce(d.TS_DODAT_OD_DOKOV, d.TS_DODAT_DO_DOKOV) AS ts, o.CISLO_OBJCT AS cislo,
                     s.ID_SML_PARTNER_SMLOU AS akter, left(d.STAV_OBJED_DOKOV, 1) AS stav,
                     CASE WHEN o.TRIDA_OBJCT = 'OBDMSMBZ' THEN 0 ELSE coalesce(d.MNOZ_DL_DOKOV, 0) END AS prijem,
                     CASE WHEN o.TRIDA_OBJCT = 'OBDMSMBZ' THEN coalesce(d.MNOZ_DL_DOKOV, 0) ELSE 0 END AS vydej,
                     d.ID_PRODU_DOKOV AS produ, d.ID_DOKOV AS dokov
              FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_OBJED_DOKOV
              LEFT JOIN TSMLOU s ON s.ID_SMLOU = d.ID_OBJED_DOKOV
              WHERE d.ID_PRODU_DOKOV = $1 AND d.ID_DOLIS_DOKOV IS NULL
                AND CASE WHEN o.TRIDA_OBJCT IN ('OBDMSMBD', 'OBDMSMBV') THEN Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, $3)
                         WHEN o.TRIDA_OBJCT = 'OBDMSMBZ' THEN Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, $4)
                         ELSE false END
                AND ($2 IS NULL OR d.TS_DODAT_OD_DOKOV IS NULL OR d.TS_DODAT_OD_DOKOV <= $2)) z
        WINDOW w AS (ORDER BY z.ts NULLS LAST, z.dokov ROWS UNBOUNDED PRECEDING)$q$, jmeno)
        USING IdProdu, TsEnd, coalesce(RozsahStavuPolPrijem, 'AZ'), coalesce(RozsahStavuPolVydej, 'AZ'), skladem;
END $$;
