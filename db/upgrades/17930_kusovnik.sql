-- Kusovník výrobku (TPRKUS) s cenami komponent, hmotnost jednotky skladového
-- produktu (HMOTNOST_PRSKA), Dej_Produ_Mnoz_Alter a Refresh_Poradi_Prkus;
-- kalkulační metody (TPRKAV) a kalkulace výrobku (TPRVYR), metoda
-- Kalk_Soucet_Kusovniku, Prepocti_Kalkulaci, U_Dej_Kalk_Cenu_Element,
-- U_Kalk_Reset_Dle_Sablony; činnost RESET_KALK v TTRCIN.
-- Okamžik změny předpokládané ceny a Dej_Datum_Zmeny;
-- Dej_predpoklad_pvb_komplex s příjmy, výdeji a blokací; Delej_Casovani_Produktu.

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

SELECT Model_Entita('TPRKUS', 'Kusovník výrobku');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRSKA', 'HMOTNOST_PRSKA', 'Hmotnost jednotky'),
    ('TPRODU', 'TS_CENA_PREDP_NAK_PRODU', 'Změna předpokládané ceny'),
    ('TPRKUS', 'ID_PRODU_PRKUS', 'Výrobek'), ('TPRKUS', 'ID_POLOZ_PRODU_PRKUS', 'Komponenta'),
    ('TPRKUS', 'MNOZ_PRKUS', 'Množství'), ('TPRKUS', 'DAVKA_PRKUS', 'Dávka'),
    ('TPRKUS', 'PORADI_PRKUS', 'Pořadí'), ('TPRKUS', 'MER_JED_PRKUS', 'M.j. zadání'),
    ('TPRKUS', 'CENA_ZAV_PRKUS', 'Cena pro závaznou kalkulaci'),
    ('TPRKUS', 'CENA_PRAC_PRKUS', 'Cena pro pracovní kalkulaci'),
    ('TPRKUS', 'TS_ZAV_PRKUS', 'Zápis ceny pro závaznou kalkulaci'),
    ('TPRKUS', 'TS_PRAC_PRKUS', 'Zápis ceny pro pracovní kalkulaci')) AS x(tabulka, sloupec, nazev);

-- Calculation methods and a product's production calculation; the method
-- that sums the bill.
SELECT Model_Entita('TPRKAV', 'Kalkulační metody');
SELECT Model_Entita('TPRVYR', 'Kalkulace výrobku');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRKAV', 'IDI_PRKAV', 'Kalkulační metoda'),
    ('TPRKAV', 'NAZEV_PRKAV', 'Název metody'),
    ('TPRKAV', 'ENABLED_PRKAV', 'Povolena'),
    ('TPRKAV', 'SQL_NAME_PRKAV', 'Procedura metody'),
    ('TPRVYR', 'ID_PRVYR', 'Výrobek'),
    ('TPRVYR', 'IDI_PRKAV_PRVYR', 'Kalkulační metoda'),
    ('TPRVYR', 'ZAV_MATER_CELK_PRVYR', 'Závazná: materiál celkem'),
    ('TPRVYR', 'ZAV_MATER_SUM_PRVYR', 'Závazná: materiál součet položek'),
    ('TPRVYR', 'ZAV_MATER_OST_PRVYR', 'Závazná: materiál další'),
    ('TPRVYR', 'ZAV_MATER_SAZBA_PRVYR', 'Závazná: materiál sazba'),
    ('TPRVYR', 'ZAV_ENERGIE_CELK_PRVYR', 'Závazná: energie celkem'),
    ('TPRVYR', 'ZAV_ENERGIE_SUM_PRVYR', 'Závazná: energie součet položek'),
    ('TPRVYR', 'ZAV_ZPRACOV_CELK_PRVYR', 'Závazná: zpracování celkem'),
    ('TPRVYR', 'ZAV_ZPRACOV_SUM_PRVYR', 'Závazná: zpracování součet položek'),
    ('TPRVYR', 'ZAV_ZPRACOV_OST_PRVYR', 'Závazná: zpracování další'),
    ('TPRVYR', 'ZAV_ZPRACOV_SAZBA_PRVYR', 'Závazná: zpracování sazba'),
    ('TPRVYR', 'ZAV_OSTPRIM_CELK_PRVYR', 'Závazná: ostatní přímé celkem'),
    ('TPRVYR', 'ZAV_OSTPRIM_SUM_PRVYR', 'Závazná: ostatní přímé součet položek'),
    ('TPRVYR', 'ZAV_VYMET_CELK_PRVYR', 'Závazná: výmět celkem'),
    ('TPRVYR', 'ZAV_VYMET_SAZBA_PRVYR', 'Závazná: výmět sazba'),
    ('TPRVYR', 'ZAV_SPREZ_CELK_PRVYR', 'Závazná: správní režie celkem'),
    ('TPRVYR', 'ZAV_SPREZ_SAZBA_PRVYR', 'Závazná: správní režie sazba'),
    ('TPRVYR', 'ZAV_REALIZ_CELK_PRVYR', 'Závazná: realizace celkem'),
    ('TPRVYR', 'ZAV_REALIZ_SAZBA_PRVYR', 'Závazná: realizace sazba'),
    ('TPRVYR', 'ZAV_KALK_PAR1_PRVYR', 'Závazná: parametr 1'),
    ('TPRVYR', 'ZAV_KALK_PAR2_PRVYR', 'Závazná: parametr 2'),
    ('TPRVYR', 'ZAV_KALK_PAR3_PRVYR', 'Závazná: parametr 3'),
    ('TPRVYR', 'ZAV_KALK_VALID_PRVYR', 'Závazná: konzistentní'),
    ('TPRVYR', 'ZAV_KALK_DATE_PRVYR', 'Závazná: vygenerováno'),
    ('TPRVYR', 'PRAC_MATER_CELK_PRVYR', 'Pracovní: materiál celkem'),
    ('TPRVYR', 'PRAC_MATER_SUM_PRVYR', 'Pracovní: materiál součet položek'),
    ('TPRVYR', 'PRAC_MATER_OST_PRVYR', 'Pracovní: materiál další'),
    ('TPRVYR', 'PRAC_MATER_SAZBA_PRVYR', 'Pracovní: materiál sazba'),
    ('TPRVYR', 'PRAC_ENERGIE_CELK_PRVYR', 'Pracovní: energie celkem'),
    ('TPRVYR', 'PRAC_ENERGIE_SUM_PRVYR', 'Pracovní: energie součet položek'),
    ('TPRVYR', 'PRAC_ZPRACOV_CELK_PRVYR', 'Pracovní: zpracování celkem'),
    ('TPRVYR', 'PRAC_ZPRACOV_SUM_PRVYR', 'Pracovní: zpracování součet položek'),
    ('TPRVYR', 'PRAC_ZPRACOV_OST_PRVYR', 'Pracovní: zpracování další'),
    ('TPRVYR', 'PRAC_ZPRACOV_SAZBA_PRVYR', 'Pracovní: zpracování sazba'),
    ('TPRVYR', 'PRAC_OSTPRIM_CELK_PRVYR', 'Pracovní: ostatní přímé celkem'),
    ('TPRVYR', 'PRAC_OSTPRIM_SUM_PRVYR', 'Pracovní: ostatní přímé součet položek'),
    ('TPRVYR', 'PRAC_VYMET_CELK_PRVYR', 'Pracovní: výmět celkem'),
    ('TPRVYR', 'PRAC_VYMET_SAZBA_PRVYR', 'Pracovní: výmět sazba'),
    ('TPRVYR', 'PRAC_SPREZ_CELK_PRVYR', 'Pracovní: správní režie celkem'),
    ('TPRVYR', 'PRAC_SPREZ_SAZBA_PRVYR', 'Pracovní: správní režie sazba'),
    ('TPRVYR', 'PRAC_REALIZ_CELK_PRVYR', 'Pracovní: realizace celkem'),
    ('TPRVYR', 'PRAC_REALIZ_SAZBA_PRVYR', 'Pracovní: realizace sazba'),
    ('TPRVYR', 'PRAC_KALK_PAR1_PRVYR', 'Pracovní: parametr 1'),
    ('TPRVYR', 'PRAC_KALK_PAR2_PRVYR', 'Pracovní: parametr 2'),
    ('TPRVYR', 'PRAC_KALK_PAR3_PRVYR', 'Pracovní: parametr 3'),
    ('TPRVYR', 'PRAC_KALK_VALID_PRVYR', 'Pracovní: konzistentní'),
    ('TPRVYR', 'PRAC_KALK_DATE_PRVYR', 'Pracovní: vygenerováno')) AS x(tabulka, sloupec, nazev);
INSERT INTO TPRKAV (IDI_PRKAV, NAZEV_PRKAV, ENABLED_PRKAV, SQL_NAME_PRKAV)
VALUES (1, 'Součet kusovníku', true, 'Kalk_Soucet_Kusovniku') ON CONFLICT (IDI_PRKAV) DO NOTHING;
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES ('OBPDSKHMVY', 'RESET_KALK', 'Přepočet kalkulace', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The new tables' references as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname IN ('tprkus', 'tprvyr')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

-- The product forecast gains the receipts, issues, final and blocked
-- quantities; the timing of a product's receipts and issues.
DROP PROCEDURE IF EXISTS Dej_predpoklad_pvb_komplex(bigint, text, text, timestamp, bigint, bigint);
-- A product's stock forecast, all in units of 1/10000: the stock over all
-- warehouses (MnozSkladem), what open supplier and production orders bring
-- (MnozPrijmy) and customer orders take (MnozVydeje) in their state ranges
-- due before TsEnd when it is given, the stock after both (MnozZustFinal),
-- what open customer orders block (MnozBlokovano) and what stays available
-- after the customer orders take their items (MnozDispZasoba). Without a
-- state range every item state counts. The outputs after the first two
-- came later and default to null, so that older six-argument calls hold.
CREATE OR REPLACE PROCEDURE Dej_predpoklad_pvb_komplex(IdProdu bigint, RozsahStavuPolPrijem text, RozsahStavuPolVydej text,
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
CREATE OR REPLACE PROCEDURE Delej_Casovani_Produktu(IdProdu bigint, TsEnd timestamp, RozsahStavuPolPrijem text,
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
