-- The bill of material of a manufactured product: its components with
-- quantities in the component's base unit, the unit they were entered in,
-- batch, order and the component prices of the binding (Z) and working (P)
-- calculation; the weight of one unit of a stock product.

ALTER TABLE TPRSKA ADD COLUMN IF NOT EXISTS HMOTNOST_PRSKA numeric(18, 4);

CREATE TABLE IF NOT EXISTS TPRKUS (
    ID_PRODU_PRKUS bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    ID_POLOZ_PRODU_PRKUS bigint NOT NULL REFERENCES TPRODU,
    MNOZ_PRKUS double precision NOT NULL DEFAULT 1,
    DAVKA_PRKUS double precision,
    PORADI_PRKUS integer,
    MER_JED_PRKUS varchar(10),
    CENA_ZAV_PRKUS numeric(18, 4),
    CENA_PRAC_PRKUS numeric(18, 4),
    TS_ZAV_PRKUS timestamp,
    TS_PRAC_PRKUS timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_PRODU_POLOZ_PRKUS PRIMARY KEY (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS),
    CONSTRAINT CHK_NE_SEBE_PRKUS CHECK (ID_PRODU_PRKUS <> ID_POLOZ_PRODU_PRKUS)
);
CREATE INDEX IF NOT EXISTS IDX_POLOZ_PRODU_PRKUS ON TPRKUS (ID_POLOZ_PRODU_PRKUS);
-- The bill is written by who may change the product it belongs to.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE schemaname = current_schema() AND tablename = 'tprkus') THEN
        PERFORM Chran_Objektovou_Tabulku('tprkus', 'id_produ_prkus');
    END IF;
END $$;

-- A component price carries the moment it was written.
CREATE OR REPLACE FUNCTION Trg_Ceny_Prkus() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' OR NEW.CENA_ZAV_PRKUS IS DISTINCT FROM OLD.CENA_ZAV_PRKUS THEN
        NEW.TS_ZAV_PRKUS := CASE WHEN NEW.CENA_ZAV_PRKUS IS NULL THEN NULL ELSE localtimestamp END;
    END IF;
    IF TG_OP = 'INSERT' OR NEW.CENA_PRAC_PRKUS IS DISTINCT FROM OLD.CENA_PRAC_PRKUS THEN
        NEW.TS_PRAC_PRKUS := CASE WHEN NEW.CENA_PRAC_PRKUS IS NULL THEN NULL ELSE localtimestamp END;
    END IF;
    RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER TRG_CENY_PRKUS BEFORE INSERT OR UPDATE ON TPRKUS
    FOR EACH ROW EXECUTE FUNCTION Trg_Ceny_Prkus();

-- The production price of a product carries the moment it last changed.
ALTER TABLE TPRODU ADD COLUMN IF NOT EXISTS TS_CENA_PREDP_NAK_PRODU timestamp;
CREATE OR REPLACE FUNCTION Trg_Cena_Predp_Produ() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'INSERT' OR NEW.CENA_PREDP_NAK_PRODU IS DISTINCT FROM OLD.CENA_PREDP_NAK_PRODU THEN
        NEW.TS_CENA_PREDP_NAK_PRODU := localtimestamp(0);
    END IF;
    RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER TRG_CENA_PREDP_PRODU BEFORE INSERT OR UPDATE OF CENA_PREDP_NAK_PRODU ON TPRODU
    FOR EACH ROW EXECUTE FUNCTION Trg_Cena_Predp_Produ();

-- The moment an object's column last changed, as far as the branch keeps
-- it: the production price of a product; null for the other columns.
-- Hodnota and PV are the callers' refinements (a value, a change made by a
-- procedure) that the kept moments do not tell apart.
CREATE OR REPLACE FUNCTION Dej_Datum_Zmeny(IdObjct bigint, Sloupec text, Hodnota text, PV boolean) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN upper(Sloupec) = 'CENA_PREDP_NAK_PRODU'
                THEN (SELECT TS_CENA_PREDP_NAK_PRODU FROM TPRODU WHERE ID_PRODU = IdObjct) END
$$;

-- A quantity in base units expressed in the given unit of the product: the
-- base unit, an empty one or a unit the product does not know leave it as
-- it is.
CREATE OR REPLACE FUNCTION Dej_Produ_Mnoz_Alter(IdProdu bigint, Mnoz double precision, MerJed text)
RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT Mnoz / coalesce((SELECT KOEF_PROMJ FROM TPROMJ
                            WHERE ID_PRODU_PROMJ = IdProdu AND IDS_PROMJ = nullif(trim(MerJed), '')
                              AND KOEF_PROMJ > 0), 1)
$$;

-- The weight of a document's goods in kilograms: its rows of stock
-- products in base units times the weight of the product's unit. A
-- delivery note's rows are its items; another document's are its content
-- rows that bill an item. A unit keeps one weight, so the net weight is
-- the gross one and the tare is 0.
CREATE OR REPLACE FUNCTION Dej_Hmot_Brutto_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(r.mnoz * k.HMOTNOST_PRSKA), 0)
    FROM (SELECT v.ID_PRODU_DOKOV AS produkt, v.MNOZ_DL_DOKOV AS mnoz FROM TDOKOV v
          WHERE starts_with(KodTridy, 'OBDODL') AND v.ID_DOLIS_DOKOV = IdDokla
          UNION ALL
          SELECT v.ID_PRODU_DOKOV, b.MNOZ_DOKOB FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB
          WHERE NOT starts_with(KodTridy, 'OBDODL') AND b.ID_DOKLA_DOKOB = IdDokla) r
    JOIN TPRSKA k ON k.ID_PRSKA = r.produkt
$$;
CREATE OR REPLACE FUNCTION Dej_Hmot_Netto_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Dej_Hmot_Brutto_Pro_Doklad(IdDokla, KodTridy) $$;
CREATE OR REPLACE FUNCTION Dej_Hmot_Tara_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 0::numeric $$;

-- The rows of a product's bill tree as one text of columns (the products'
-- ids, the components' ids, names, types, "t", orders, an empty order for
-- none; the tree orders the rows), the columns separated by chr(30), a
-- column's values by chr(31), null without rows: the product's bill and
-- the bill of every component reached from it, each row once however often
-- its bill is reached, so a bill that holds itself further down ends. One
-- recursion over the bills, its plan made once for the session (not again
-- at each of the first calls); the values are joined as their texts, the
-- names unescaped (escaping each as JSON cost a tenth of the time more).
CREATE OR REPLACE FUNCTION Dej_Strom_Kusovniku(IdProdu bigint) RETURNS text
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (
        WITH RECURSIVE radky(otec, polozka, poradi) AS (
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS FROM TPRKUS k WHERE k.ID_PRODU_PRKUS = IdProdu
            UNION
            SELECT k.ID_PRODU_PRKUS, k.ID_POLOZ_PRODU_PRKUS, k.PORADI_PRKUS
            FROM TPRKUS k JOIN radky r ON k.ID_PRODU_PRKUS = r.polozka)
        SELECT concat_ws(chr(30), string_agg(r.otec::text, chr(31)), string_agg(r.polozka::text, chr(31)),
                         string_agg(o.NAZEV_OBJCT, chr(31)), string_agg(o.TYP_OBJCT::text, chr(31)),
                         string_agg('t', chr(31)), string_agg(coalesce(r.poradi::text, ''), chr(31)))
        FROM radky r JOIN TOBJCT o ON o.ID_OBJCT = r.polozka
        HAVING count(*) > 0);
END $$;

-- Numbers the product's bill 1, 2, 3... in its present order (rows without
-- a number after the numbered ones, in the order they were entered).
CREATE OR REPLACE PROCEDURE Refresh_Poradi_Prkus(IdProdu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TPRKUS k SET PORADI_PRKUS = n.poradi
    FROM (SELECT ID_POLOZ_PRODU_PRKUS AS polozka,
                 row_number() OVER (ORDER BY PORADI_PRKUS NULLS LAST, _recnum) AS poradi
          FROM TPRKUS WHERE ID_PRODU_PRKUS = IdProdu) n
    WHERE k.ID_PRODU_PRKUS = IdProdu AND k.ID_POLOZ_PRODU_PRKUS = n.polozka
      AND k.PORADI_PRKUS IS DISTINCT FROM n.poradi;
END $$;

-- Calculation methods: the procedure of each is a routine of this
-- application (IdVyrob bigint, CilKalk text) that fills a product's
-- calculation; only administrators keep them.
CREATE TABLE IF NOT EXISTS TPRKAV (
    IDI_PRKAV integer PRIMARY KEY,
    NAZEV_PRKAV varchar(60) NOT NULL DEFAULT '',
    ENABLED_PRKAV boolean NOT NULL DEFAULT true,
    SQL_NAME_PRKAV varchar(63),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE schemaname = current_schema() AND tablename = 'tprkav') THEN
        PERFORM Chran_Spravcovskou_Tabulku('tprkav', 'Je_Admin_Uziv()');
    END IF;
END $$;

-- The production calculation of a product: the binding (ZAV_) and the
-- working (PRAC_) one, each by cost groups.
CREATE TABLE IF NOT EXISTS TPRVYR (
    ID_PRVYR bigint PRIMARY KEY REFERENCES TPRODU ON DELETE CASCADE,
    IDI_PRKAV_PRVYR integer REFERENCES TPRKAV,
    ZAV_MATER_CELK_PRVYR numeric(18, 4), ZAV_MATER_SUM_PRVYR numeric(18, 4), ZAV_MATER_OST_PRVYR numeric(18, 4),
    ZAV_MATER_SAZBA_PRVYR numeric(9, 4), ZAV_ENERGIE_CELK_PRVYR numeric(18, 4), ZAV_ENERGIE_SUM_PRVYR numeric(18, 4),
    ZAV_ZPRACOV_CELK_PRVYR numeric(18, 4), ZAV_ZPRACOV_SUM_PRVYR numeric(18, 4), ZAV_ZPRACOV_OST_PRVYR numeric(18, 4),
    ZAV_ZPRACOV_SAZBA_PRVYR numeric(9, 4), ZAV_OSTPRIM_CELK_PRVYR numeric(18, 4), ZAV_OSTPRIM_SUM_PRVYR numeric(18, 4),
    ZAV_VYMET_CELK_PRVYR numeric(18, 4), ZAV_VYMET_SAZBA_PRVYR numeric(9, 4), ZAV_SPREZ_CELK_PRVYR numeric(18, 4),
    ZAV_SPREZ_SAZBA_PRVYR numeric(9, 4), ZAV_REALIZ_CELK_PRVYR numeric(18, 4), ZAV_REALIZ_SAZBA_PRVYR numeric(9, 4),
    ZAV_KALK_PAR1_PRVYR numeric(18, 4), ZAV_KALK_PAR2_PRVYR numeric(18, 4), ZAV_KALK_PAR3_PRVYR numeric(18, 4),
    ZAV_KALK_VALID_PRVYR boolean NOT NULL DEFAULT false, ZAV_KALK_DATE_PRVYR timestamp,
    PRAC_MATER_CELK_PRVYR numeric(18, 4), PRAC_MATER_SUM_PRVYR numeric(18, 4), PRAC_MATER_OST_PRVYR numeric(18, 4),
    PRAC_MATER_SAZBA_PRVYR numeric(9, 4), PRAC_ENERGIE_CELK_PRVYR numeric(18, 4), PRAC_ENERGIE_SUM_PRVYR numeric(18, 4),
    PRAC_ZPRACOV_CELK_PRVYR numeric(18, 4), PRAC_ZPRACOV_SUM_PRVYR numeric(18, 4), PRAC_ZPRACOV_OST_PRVYR numeric(18, 4),
    PRAC_ZPRACOV_SAZBA_PRVYR numeric(9, 4), PRAC_OSTPRIM_CELK_PRVYR numeric(18, 4), PRAC_OSTPRIM_SUM_PRVYR numeric(18, 4),
    PRAC_VYMET_CELK_PRVYR numeric(18, 4), PRAC_VYMET_SAZBA_PRVYR numeric(9, 4), PRAC_SPREZ_CELK_PRVYR numeric(18, 4),
    PRAC_SPREZ_SAZBA_PRVYR numeric(9, 4), PRAC_REALIZ_CELK_PRVYR numeric(18, 4), PRAC_REALIZ_SAZBA_PRVYR numeric(9, 4),
    PRAC_KALK_PAR1_PRVYR numeric(18, 4), PRAC_KALK_PAR2_PRVYR numeric(18, 4), PRAC_KALK_PAR3_PRVYR numeric(18, 4),
    PRAC_KALK_VALID_PRVYR boolean NOT NULL DEFAULT false, PRAC_KALK_DATE_PRVYR timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE schemaname = current_schema() AND tablename = 'tprvyr') THEN
        PERFORM Chran_Objektovou_Tabulku('tprvyr', 'id_prvyr');
    END IF;
END $$;

-- A component's price for the binding (Z) or working (P) calculation: the
-- full own costs of its own calculation when it has one, else its
-- production price.
CREATE OR REPLACE FUNCTION U_Dej_Kalk_Cenu_Element(IdProdu bigint, TsKalk timestamp, CilKalk text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT nullif(CASE WHEN CilKalk = 'Z'
                            THEN coalesce(ZAV_MATER_CELK_PRVYR, 0) + coalesce(ZAV_ENERGIE_CELK_PRVYR, 0)
                                 + coalesce(ZAV_ZPRACOV_CELK_PRVYR, 0) + coalesce(ZAV_OSTPRIM_CELK_PRVYR, 0)
                                 + coalesce(ZAV_VYMET_CELK_PRVYR, 0) + coalesce(ZAV_SPREZ_CELK_PRVYR, 0)
                                 + coalesce(ZAV_REALIZ_CELK_PRVYR, 0)
                            ELSE coalesce(PRAC_MATER_CELK_PRVYR, 0) + coalesce(PRAC_ENERGIE_CELK_PRVYR, 0)
                                 + coalesce(PRAC_ZPRACOV_CELK_PRVYR, 0) + coalesce(PRAC_OSTPRIM_CELK_PRVYR, 0)
                                 + coalesce(PRAC_VYMET_CELK_PRVYR, 0) + coalesce(PRAC_SPREZ_CELK_PRVYR, 0)
                                 + coalesce(PRAC_REALIZ_CELK_PRVYR, 0) END, 0)
         FROM TPRVYR WHERE ID_PRVYR = IdProdu AND (CASE WHEN CilKalk = 'Z' THEN ZAV_KALK_VALID_PRVYR
                                                        ELSE PRAC_KALK_VALID_PRVYR END)),
        (SELECT CENA_PREDP_NAK_PRODU FROM TPRODU WHERE ID_PRODU = IdProdu), 0)
$$;

-- The method "sum of the bill": material is the bill at its component
-- prices of the calculation plus its rate and further costs; processing,
-- scrap, overhead and realisation follow by their rates.
CREATE OR REPLACE PROCEDURE Kalk_Soucet_Kusovniku(IdVyrob bigint, CilKalk text)
LANGUAGE plpgsql AS $$
DECLARE
    p text := CASE WHEN CilKalk = 'Z' THEN 'zav_' ELSE 'prac_' END;
    soucet numeric;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TPRVYR WHERE ID_PRVYR = IdVyrob) THEN
        CALL _lumra_sys.raise_exception('KSQ', 3020, 'Výrobek nemá kalkulaci.');
    END IF;
    SELECT coalesce(sum(MNOZ_PRKUS::numeric
                        * coalesce(CASE WHEN CilKalk = 'Z' THEN CENA_ZAV_PRKUS ELSE CENA_PRAC_PRKUS END, 0)), 0)
        INTO soucet FROM TPRKUS WHERE ID_PRODU_PRKUS = IdVyrob;
    -- Material and processing first: the other groups are their shares.
    EXECUTE format('UPDATE TPRVYR SET %1$I = $2, %2$I = round($2 * (1 + coalesce(%3$I, 0) / 100) + coalesce(%4$I, 0), 4), '
                   '%5$I = round(coalesce(%6$I, 0) * (1 + coalesce(%7$I, 0) / 100) + coalesce(%8$I, 0), 4), '
                   '%9$I = coalesce(%10$I, 0), %11$I = coalesce(%12$I, 0) WHERE ID_PRVYR = $1',
                   p || 'mater_sum_prvyr', p || 'mater_celk_prvyr', p || 'mater_sazba_prvyr', p || 'mater_ost_prvyr',
                   p || 'zpracov_celk_prvyr', p || 'zpracov_sum_prvyr', p || 'zpracov_sazba_prvyr',
                   p || 'zpracov_ost_prvyr', p || 'energie_celk_prvyr', p || 'energie_sum_prvyr',
                   p || 'ostprim_celk_prvyr', p || 'ostprim_sum_prvyr')
        USING IdVyrob, soucet;
    EXECUTE format('UPDATE TPRVYR SET %1$I = round(%2$I * coalesce(%3$I, 0) / 100, 4), '
                   '%4$I = round((%2$I + %5$I) * coalesce(%6$I, 0) / 100, 4), '
                   '%7$I = round((%2$I + %5$I) * coalesce(%8$I, 0) / 100, 4), %9$I = true, %10$I = localtimestamp '
                   'WHERE ID_PRVYR = $1',
                   p || 'vymet_celk_prvyr', p || 'mater_celk_prvyr', p || 'vymet_sazba_prvyr', p || 'sprez_celk_prvyr',
                   p || 'zpracov_celk_prvyr', p || 'sprez_sazba_prvyr', p || 'realiz_celk_prvyr',
                   p || 'realiz_sazba_prvyr', p || 'kalk_valid_prvyr', p || 'kalk_date_prvyr')
        USING IdVyrob;
END $$;

-- Recalculates a product's calculation by the procedure of its method:
-- only a procedure of this application, called by its quoted name.
CREATE OR REPLACE PROCEDURE Prepocti_Kalkulaci(IdVyrob bigint, CilKalk text)
LANGUAGE plpgsql AS $$
DECLARE
    metoda integer;
    nazev text;
BEGIN
    IF CilKalk IS NULL OR CilKalk NOT IN ('Z', 'P') THEN
        CALL _lumra_sys.raise_exception('KSQ', 3021, 'Kalkulace musí být závazná (Z) nebo pracovní (P).');
    END IF;
    SELECT IDI_PRKAV_PRVYR INTO metoda FROM TPRVYR WHERE ID_PRVYR = IdVyrob;
    SELECT SQL_NAME_PRKAV INTO nazev FROM TPRKAV WHERE IDI_PRKAV = metoda;
    IF nazev IS NULL OR NOT EXISTS (SELECT 1 FROM pg_proc p WHERE p.prokind = 'p'
                                      AND p.pronamespace = current_schema()::regnamespace
                                      AND p.proname = lower(nazev)) THEN
        CALL _lumra_sys.raise_exception('KSQ', 3022,
            format('Kalkulační metoda %s nemá proceduru této aplikace.', coalesce(metoda::text, '?')));
    END IF;
    EXECUTE format('CALL %I($1, $2)', lower(nazev)) USING IdVyrob, CilKalk;
END $$;

-- The method, rates and parameters of a template's calculation to the
-- products made from it: both calculations (*), the binding (Z) or the
-- working one (P).
CREATE OR REPLACE PROCEDURE U_Kalk_Reset_Dle_Sablony(IdSablona bigint, CilKalk text)
LANGUAGE plpgsql AS $$
DECLARE
    sloupec text;
    prefix text;
    prirazeni text := '';
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TPRVYR WHERE ID_PRVYR = IdSablona) THEN
        RETURN;
    END IF;
    INSERT INTO TPRVYR (ID_PRVYR)
        SELECT ID_OBJCT FROM TOBJCT WHERE ID_SABLO_OBJCT = IdSablona AND ID_OBJCT <> IdSablona
          AND EXISTS (SELECT 1 FROM TPRODU WHERE ID_PRODU = ID_OBJCT)
        ON CONFLICT (ID_PRVYR) DO NOTHING;
    FOREACH prefix IN ARRAY CASE CilKalk WHEN '*' THEN ARRAY['zav_', 'prac_'] WHEN 'Z' THEN ARRAY['zav_']
                                         WHEN 'P' THEN ARRAY['prac_'] ELSE ARRAY[]::text[] END LOOP
        FOREACH sloupec IN ARRAY ARRAY['mater_sazba', 'zpracov_sazba', 'vymet_sazba', 'sprez_sazba', 'realiz_sazba',
                                       'kalk_par1', 'kalk_par2', 'kalk_par3'] LOOP
            prirazeni := prirazeni || format(', %1$I = s.%1$I', prefix || sloupec || '_prvyr');
        END LOOP;
    END LOOP;
    EXECUTE format('UPDATE TPRVYR v SET IDI_PRKAV_PRVYR = s.IDI_PRKAV_PRVYR%s FROM TPRVYR s, TOBJCT o '
                   'WHERE s.ID_PRVYR = $1 AND o.ID_OBJCT = v.ID_PRVYR AND o.ID_SABLO_OBJCT = $1 AND v.ID_PRVYR <> $1',
                   prirazeni)
        USING IdSablona;
END $$;

-- The catalogue of the product-code configurator, the installation's own
-- data kept by administrators: areas (KOD the letter, PARAM the code prefix
-- of its logo products), materials of an area, topologies, trims, extra
-- marks and packings; the product templates it serves (SABLONA: KOD the
-- template id, PARAM "K" for the short form, "D" for the one that stands
-- for no template) and the item templates of its shape tools (NASTROJ).
CREATE TABLE IF NOT EXISTS TPRKON (
    DRUH_PRKON varchar(10) NOT NULL,
    OBLAST_PRKON varchar(1) NOT NULL DEFAULT '',
    KOD_PRKON varchar(20) NOT NULL,
    TEXT_PRKON varchar(100) NOT NULL DEFAULT '',
    PARAM_PRKON varchar(20) NOT NULL DEFAULT '',
    PORADI_PRKON integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_PRKON PRIMARY KEY (DRUH_PRKON, OBLAST_PRKON, KOD_PRKON),
    CONSTRAINT CHK_DRUH_PRKON CHECK (DRUH_PRKON IN ('OBLAST', 'MATERIAL', 'TOPOLOGIE', 'LEM', 'LASE', 'FOLIE',
                                                    'SABLONA', 'NASTROJ'))
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE schemaname = current_schema() AND tablename = 'tprkon') THEN
        PERFORM Chran_Spravcovskou_Tabulku('tprkon', 'Je_Admin_Uziv()');
    END IF;
END $$;

-- The production price of a configured product code and a comment. An
-- installation with its own costing replaces the body; this one answers the
-- production price of the product that has the code.
CREATE OR REPLACE PROCEDURE U_Kalkulace_zak_vyrobku(KodProduktu varchar, INOUT Result numeric DEFAULT NULL,
    INOUT Koment text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT coalesce(CENA_PREDP_NAK_PRODU, 0), 'Výrobní cena produktu ' || NAZEV_OBJCT INTO Result, Koment
    FROM TPRODU JOIN TOBJCT ON ID_OBJCT = ID_PRODU
    WHERE KOD_PRODU = KodProduktu LIMIT 1;
    IF NOT FOUND THEN
        Result := 0;
        Koment := format('Produkt s kódem "%s" zatím neexistuje, výrobní cenu nelze určit.', trim(KodProduktu));
    END IF;
END $$;

-- The stock box of a stock product: its minimum, optimum and maximum stock
-- in base units, the further calculation costs per unit of acquisition and
-- of dispatch, and where it is kept.
ALTER TABLE TPRSKA
    ADD COLUMN IF NOT EXISTS MINIMUM_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS OPTIMUM_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS MAXIMUM_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS KALK_OST_NAKL_PORIZ_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS KALK_OST_NAKL_EXPED_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS UMISTENI_PRSKA varchar(40);
-- The product's picture, a JPEG or a Windows bitmap.
ALTER TABLE TPRODU ADD COLUMN IF NOT EXISTS IMAGE_PRODU bytea;
