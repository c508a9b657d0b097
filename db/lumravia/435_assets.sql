-- Fixed assets: what an asset (an object of class OBPRMJ) adds, the
-- coefficients of the tax depreciation groups, the depreciation plan (one
-- accounting and one tax row per asset and accounting period) and the two
-- runs that fill the plan of a period for every asset.

-- The tax depreciation groups: years of depreciation, the straight-line
-- rates (percent of the input price in the first and in every further
-- year) and the accelerated coefficients (first year, further years).
CREATE TABLE TMAJKS (
    SKUPINA_MAJKS smallint NOT NULL CHECK (SKUPINA_MAJKS BETWEEN 1 AND 9),
    DOBA_LET_MAJKS smallint NOT NULL CHECK (DOBA_LET_MAJKS > 0),
    SAZBA_PRVNI_MAJKS numeric(6, 2) NOT NULL CHECK (SAZBA_PRVNI_MAJKS > 0 AND SAZBA_PRVNI_MAJKS <= 100),
    SAZBA_DALSI_MAJKS numeric(6, 2) NOT NULL CHECK (SAZBA_DALSI_MAJKS > 0 AND SAZBA_DALSI_MAJKS <= 100),
    KOEF_PRVNI_MAJKS smallint NOT NULL CHECK (KOEF_PRVNI_MAJKS > 0),
    KOEF_DALSI_MAJKS smallint NOT NULL CHECK (KOEF_DALSI_MAJKS > 1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SKUPINA_MAJKS PRIMARY KEY (SKUPINA_MAJKS)
);
SELECT Chran_Spravcovskou_Tabulku('tmajks', 'Je_Admin_Uctu()');

-- What the depreciation of an asset (TMAJET, an item's row in
-- 330_object_lookups.sql) needs: inventory number, when it was put to use
-- and disposed of, its input price, tax group and method (R straight-line,
-- Z accelerated), its accounting life in months, where it stands and who
-- looks after it.
ALTER TABLE TMAJET
    ADD COLUMN INV_CISLO_MAJET varchar(20),
    ADD COLUMN DAT_ZARAZENI_MAJET date,
    ADD COLUMN DAT_VYRAZENI_MAJET date,
    ADD COLUMN VSTUPNI_CENA_MAJET numeric(18, 2) NOT NULL DEFAULT 0 CHECK (VSTUPNI_CENA_MAJET >= 0),
    ADD COLUMN SKUPINA_MAJET smallint REFERENCES TMAJKS,
    ADD COLUMN ZPUSOB_DAN_MAJET char(1) NOT NULL DEFAULT 'R' CHECK (ZPUSOB_DAN_MAJET IN ('R', 'Z')),
    ADD COLUMN DOBA_UCET_MES_MAJET smallint CHECK (DOBA_UCET_MES_MAJET > 0),
    ADD COLUMN UMISTENI_MAJET varchar(60),
    ADD COLUMN ID_PECUJE_MAJET bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ADD CONSTRAINT CHK_DT_MAJET CHECK (DAT_VYRAZENI_MAJET >= DAT_ZARAZENI_MAJET);
CREATE INDEX IDX_PECUJE_MAJET ON TMAJET (ID_PECUJE_MAJET);

-- The dates of the asset's life as its card keeps them (acquisition, start
-- of use) and the years it was depreciated before it came into the
-- register (an asset taken over keeps its date of use editable).
ALTER TABLE TMAJET
    ADD COLUMN DAT_PORIZENI_MAJET date,
    ADD COLUMN DAT_UZIVANI_MAJET date,
    ADD COLUMN POC_LET_DRIV_ODEPS_MAJET smallint NOT NULL DEFAULT 0 CHECK (POC_LET_DRIV_ODEPS_MAJET >= 0);

-- The asset card: its records by type ("OU" a depreciation written for a
-- part period), each with the part period and, once it was accounted, the
-- accounting row.
CREATE TABLE TKARMA (
    ID_KARMA bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_MAJET_KARMA bigint NOT NULL REFERENCES TMAJET ON DELETE CASCADE,
    TYP_REC_KARMA char(2) NOT NULL,
    IDI_DUCOB_KARMA integer,
    ID_DOKOB_KARMA bigint REFERENCES TDOKOB ON DELETE SET NULL,
    CASTKA_NM_KARMA numeric(18, 2) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_MAJET_TYP_KARMA ON TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA);
SELECT Chran_Objektovou_Tabulku('tkarma', 'id_majet_karma');

-- The balance (debit less credit, home currency) of an asset's acquisition
-- account: the issued documents' rows of the asset's items posted to it.
-- (plpgsql: the items' column of the rows comes with the order items, later.)
CREATE FUNCTION Majet_Dej_bilanci_uctu_poriz(IdMajet bigint) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT coalesce(sum(CASE WHEN p.UCET_MD_DOKPU = m.UCET_PORIZ_MAJET THEN b.CASTKA_Z_NM_DOKOB ELSE 0 END)
                          - sum(CASE WHEN p.UCET_DAL_DOKPU = m.UCET_PORIZ_MAJET THEN b.CASTKA_Z_NM_DOKOB ELSE 0 END), 0)
            FROM TMAJET m
            JOIN TDOKOV v ON v.ID_PREDM_DOKOV = m.ID_MAJET
            JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV
            JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB AND d.VYSTAVEN_DOKLA
            JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_Z_DOKOB
            WHERE m.ID_MAJET = IdMajet);
END $$;

-- The plan: the depreciation of an asset in a period, U accounting or D
-- tax, with the method and coefficient it was computed by (L monthly
-- straight-line over KOEF months; R straight-line at KOEF percent; Z
-- accelerated with the coefficient KOEF), which year of depreciation it is
-- and the value left after it.
CREATE TABLE TMAJOD (
    ID_MAJET_MAJOD bigint NOT NULL REFERENCES TMAJET ON DELETE CASCADE,
    IDI_UCOBD_MAJOD integer NOT NULL REFERENCES TUCOBD,
    DRUH_MAJOD char(1) NOT NULL CHECK (DRUH_MAJOD IN ('U', 'D')),
    METODA_MAJOD char(1) NOT NULL CHECK (METODA_MAJOD IN ('L', 'R', 'Z')),
    KOEF_MAJOD numeric(8, 2) NOT NULL CHECK (KOEF_MAJOD > 0),
    PORADI_MAJOD smallint NOT NULL CHECK (PORADI_MAJOD > 0),
    ODPIS_MAJOD numeric(18, 2) NOT NULL,
    ZUSTATEK_MAJOD numeric(18, 2) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_MAJET_UCOBD_DRUH_MAJOD PRIMARY KEY (ID_MAJET_MAJOD, IDI_UCOBD_MAJOD, DRUH_MAJOD)
);
CREATE INDEX IDX_UCOBD_MAJOD ON TMAJOD (IDI_UCOBD_MAJOD, DRUH_MAJOD);
SELECT Chran_Objektovou_Tabulku('tmajod', 'id_majet_majod');

-- The checks both runs share: an accounting administrator, an open period
-- that exists, and the mode R (a new plan) or E (recompute what exists).
CREATE FUNCTION Majet_Over_Beh(IdiUcObd integer, Rezim text) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uzavreno boolean;
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        PERFORM Odmitni('Odpisy smí generovat jen administrátor účetnictví.');
    END IF;
    IF Rezim IS NULL OR Rezim NOT IN ('R', 'E') THEN
        RAISE EXCEPTION 'Neznámý způsob generování odpisů: %', coalesce(Rezim, '') USING ERRCODE = '22023';
    END IF;
    SELECT UZAVRENO_UCOBD INTO uzavreno FROM TUCOBD WHERE IDI_UCOBD = IdiUcObd;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Účetní období % neexistuje.', IdiUcObd USING ERRCODE = '22023';
    END IF;
    IF uzavreno THEN
        RAISE EXCEPTION 'Účetní období % je uzavřené, odpisy v něm nelze generovat.', Dej_Nazev_UcObd(IdiUcObd)
            USING ERRCODE = '22023';
    END IF;
END $$;

-- The depreciation of one asset's row by its method: L the months of the
-- period in use (from the month after it was put to use, to the month it
-- was disposed of) times the input price over KOEF months; R the rate of
-- the input price, Z the price over the coefficient in the first year and
-- twice the value left over (coefficient - years done) later. Tax amounts
-- round up to whole crowns, the year of disposal gives half; no row takes
-- more than is left.
CREATE FUNCTION Majet_Odpis_Castka(Metoda text, Koef numeric, Poradi integer, Cena numeric, Zbyva numeric,
    Mesicu integer, Vyrazen boolean) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    castka numeric;
BEGIN
    IF Zbyva <= 0 THEN
        RETURN 0;
    END IF;
    CASE Metoda
    WHEN 'L' THEN
        castka := round(Cena * Mesicu / Koef, 2);
    WHEN 'R' THEN
        castka := ceil(Cena * Koef / 100);
    ELSE
        IF Poradi = 1 THEN
            castka := ceil(Cena / Koef);
        ELSIF Koef - (Poradi - 1) <= 1 THEN
            castka := Zbyva;
        ELSE
            castka := ceil(2 * Zbyva / (Koef - (Poradi - 1)));
        END IF;
    END CASE;
    IF Metoda <> 'L' AND Vyrazen THEN
        castka := ceil(castka / 2);
    END IF;
    RETURN least(castka, Zbyva);
END $$;

-- Fills the plan of one kind (U or D) in a period for every asset in use
-- in it. R removes the kind's rows of the period and of every later one and
-- computes them anew from the asset's present method (accounting: its life
-- in months; tax: its group's rate or coefficient for the year); E keeps
-- each row's method and coefficient, computes its amount again and adds the
-- rows that are missing. Both continue from the rows of the earlier periods.
CREATE FUNCTION Majet_Odpis_Generuj(IdiUcObd integer, Rezim text, Druh text) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    obd record;
    m record;
    metoda text;
    koef numeric;
    poradi integer;
    zbyva numeric;
    mesicu integer;
    od timestamp;
    az timestamp;
    castka numeric;
    celkem numeric := 0;
BEGIN
    PERFORM Majet_Over_Beh(IdiUcObd, Rezim);
    SELECT * INTO obd FROM TUCOBD WHERE IDI_UCOBD = IdiUcObd;
    IF Rezim = 'R' THEN
        DELETE FROM TMAJOD WHERE DRUH_MAJOD = Druh
            AND IDI_UCOBD_MAJOD IN (SELECT IDI_UCOBD FROM TUCOBD WHERE DT_START_UCOBD >= obd.DT_START_UCOBD);
    END IF;
    FOR m IN SELECT a.*, k.* FROM TMAJET a LEFT JOIN TMAJKS k ON k.SKUPINA_MAJKS = a.SKUPINA_MAJET
             WHERE a.DAT_ZARAZENI_MAJET <= obd.DT_END_UCOBD
               AND (a.DAT_VYRAZENI_MAJET IS NULL OR a.DAT_VYRAZENI_MAJET >= obd.DT_START_UCOBD)
             ORDER BY a.ID_MAJET LOOP
        SELECT count(*) + 1, m.VSTUPNI_CENA_MAJET - coalesce(sum(p.ODPIS_MAJOD), 0) INTO poradi, zbyva
            FROM TMAJOD p JOIN TUCOBD o ON o.IDI_UCOBD = p.IDI_UCOBD_MAJOD
            WHERE p.ID_MAJET_MAJOD = m.ID_MAJET AND p.DRUH_MAJOD = Druh AND o.DT_END_UCOBD < obd.DT_START_UCOBD;
        SELECT p.METODA_MAJOD, p.KOEF_MAJOD INTO metoda, koef FROM TMAJOD p
            WHERE p.ID_MAJET_MAJOD = m.ID_MAJET AND p.IDI_UCOBD_MAJOD = IdiUcObd AND p.DRUH_MAJOD = Druh;
        IF NOT FOUND THEN
            IF Druh = 'U' THEN
                metoda := 'L';
                koef := m.DOBA_UCET_MES_MAJET;
            ELSE
                metoda := m.ZPUSOB_DAN_MAJET;
                koef := CASE WHEN metoda = 'R' THEN
                             CASE WHEN poradi = 1 THEN m.SAZBA_PRVNI_MAJKS ELSE m.SAZBA_DALSI_MAJKS END
                        ELSE CASE WHEN poradi = 1 THEN m.KOEF_PRVNI_MAJKS ELSE m.KOEF_DALSI_MAJKS END END;
            END IF;
        END IF;
        -- An asset without its life or group has nothing to depreciate by.
        CONTINUE WHEN koef IS NULL OR zbyva <= 0;
        od := greatest(date_trunc('month', obd.DT_START_UCOBD), date_trunc('month', m.DAT_ZARAZENI_MAJET) + interval '1 month');
        az := date_trunc('month', least(obd.DT_END_UCOBD, coalesce(m.DAT_VYRAZENI_MAJET, obd.DT_END_UCOBD)));
        mesicu := greatest(0, (extract(year FROM az) * 12 + extract(month FROM az))
                              - (extract(year FROM od) * 12 + extract(month FROM od)) + 1);
        castka := Majet_Odpis_Castka(metoda, koef, poradi, m.VSTUPNI_CENA_MAJET, zbyva, mesicu,
                                     m.DAT_VYRAZENI_MAJET IS NOT NULL AND m.DAT_VYRAZENI_MAJET <= obd.DT_END_UCOBD);
        CONTINUE WHEN castka <= 0;
        INSERT INTO TMAJOD (ID_MAJET_MAJOD, IDI_UCOBD_MAJOD, DRUH_MAJOD, METODA_MAJOD, KOEF_MAJOD, PORADI_MAJOD,
                            ODPIS_MAJOD, ZUSTATEK_MAJOD)
        VALUES (m.ID_MAJET, IdiUcObd, Druh, metoda, koef, poradi, castka, zbyva - castka)
        ON CONFLICT (ID_MAJET_MAJOD, IDI_UCOBD_MAJOD, DRUH_MAJOD) DO UPDATE
            SET PORADI_MAJOD = excluded.PORADI_MAJOD, ODPIS_MAJOD = excluded.ODPIS_MAJOD,
                ZUSTATEK_MAJOD = excluded.ZUSTATEK_MAJOD;
        celkem := celkem + castka;
    END LOOP;
    RETURN celkem;
END $$;

-- The accounting plan of the period for every asset.
CREATE PROCEDURE Majet_Odpis_Ucet_Gen_Plan_Vse(IdiUcObd integer, Rezim text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Majet_Odpis_Generuj(IdiUcObd, Rezim, 'U');
END $$;

-- The tax depreciation of the period for every asset; the total of the period.
CREATE FUNCTION Majet_Odpis_Danovy_Pocitej_Vse(IdiUcObd integer, Rezim text) RETURNS numeric
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Majet_Odpis_Generuj(IdiUcObd, Rezim, 'D')
$$;

REVOKE EXECUTE ON FUNCTION Majet_Odpis_Generuj(integer, text, text) FROM PUBLIC;

-- The rows of the assets' printed reports (each read whole by the report
-- query; what the user may read of the assets).
CREATE VIEW VTISK_MAJ_INVENTURA WITH (security_invoker = true) AS
SELECT i.*, i.VSTUPNI_CENA_MAJET - i.OPRAVKY_UCET AS ZUSTATKOVA
FROM (SELECT a.ID_MAJET AS ID_OBJCT, a.INV_CISLO_MAJET, o.NAZEV_OBJCT, a.DAT_ZARAZENI_MAJET, a.SKUPINA_MAJET,
             a.UMISTENI_MAJET, a.VSTUPNI_CENA_MAJET,
             coalesce((SELECT sum(p.ODPIS_MAJOD) FROM TMAJOD p
                       WHERE p.ID_MAJET_MAJOD = a.ID_MAJET AND p.DRUH_MAJOD = 'U'), 0) AS OPRAVKY_UCET,
             coalesce((SELECT sum(p.ODPIS_MAJOD) FROM TMAJOD p
                       WHERE p.ID_MAJET_MAJOD = a.ID_MAJET AND p.DRUH_MAJOD = 'D'), 0) AS OPRAVKY_DAN
      FROM TMAJET a JOIN TOBJCT o ON o.ID_OBJCT = a.ID_MAJET
      WHERE a.DAT_VYRAZENI_MAJET IS NULL) i
ORDER BY i.INV_CISLO_MAJET;

-- The plan's rows with the period and the asset, accounting beside tax.
CREATE VIEW VTISK_MAJ_ODPISY WITH (security_invoker = true) AS
SELECT a.ID_MAJET AS ID_OBJCT, u.NAZEV_UCOBD, u.DT_START_UCOBD, a.INV_CISLO_MAJET, o.NAZEV_OBJCT,
       coalesce(uc.ODPIS_MAJOD, 0) AS ODPIS_UCET, coalesce(da.ODPIS_MAJOD, 0) AS ODPIS_DAN,
       coalesce(da.ODPIS_MAJOD, 0) - coalesce(uc.ODPIS_MAJOD, 0) AS ROZDIL,
       coalesce(uc.ZUSTATEK_MAJOD, da.ZUSTATEK_MAJOD) AS ZUSTATEK_UCET, da.ZUSTATEK_MAJOD AS ZUSTATEK_DAN,
       CASE da.METODA_MAJOD WHEN 'R' THEN 'rovnoměrný' WHEN 'Z' THEN 'zrychlený' ELSE '' END AS ZPUSOB_DAN
FROM (SELECT DISTINCT ID_MAJET_MAJOD, IDI_UCOBD_MAJOD FROM TMAJOD) k
JOIN TMAJET a ON a.ID_MAJET = k.ID_MAJET_MAJOD
JOIN TOBJCT o ON o.ID_OBJCT = a.ID_MAJET
JOIN TUCOBD u ON u.IDI_UCOBD = k.IDI_UCOBD_MAJOD
LEFT JOIN TMAJOD uc ON uc.ID_MAJET_MAJOD = k.ID_MAJET_MAJOD AND uc.IDI_UCOBD_MAJOD = k.IDI_UCOBD_MAJOD
                   AND uc.DRUH_MAJOD = 'U'
LEFT JOIN TMAJOD da ON da.ID_MAJET_MAJOD = k.ID_MAJET_MAJOD AND da.IDI_UCOBD_MAJOD = k.IDI_UCOBD_MAJOD
                   AND da.DRUH_MAJOD = 'D'
ORDER BY u.DT_START_UCOBD, a.INV_CISLO_MAJET;

-- The assets in use by who looks after them, for counting them in place.
CREATE VIEW VTISK_MAJ_FYZ_INV WITH (security_invoker = true) AS
SELECT a.ID_MAJET AS ID_OBJCT, coalesce(p.NAZEV_OBJCT, '(nikdo)') AS PECUJE, a.INV_CISLO_MAJET, o.NAZEV_OBJCT,
       a.UMISTENI_MAJET
FROM TMAJET a JOIN TOBJCT o ON o.ID_OBJCT = a.ID_MAJET
LEFT JOIN TOBJCT p ON p.ID_OBJCT = a.ID_PECUJE_MAJET
WHERE a.DAT_VYRAZENI_MAJET IS NULL
ORDER BY 2, a.INV_CISLO_MAJET;

-- The accounting data of an asset as its viewer keeps them: the expense
-- account, the accounting and tax methods with their coefficients (the
-- codes of MET_ODP_UCET and MET_ODP_DANE), the business-use ratio, the
-- amounts depreciated before the asset came into the register, the
-- accounting residual price of the posted card and two flags of its life.
ALTER TABLE TMAJET
    ADD COLUMN IF NOT EXISTS UCET_ODPIS_MAJET varchar(10),
    ADD COLUMN IF NOT EXISTS MET_ODP_UCET_MAJET char(1),
    ADD COLUMN IF NOT EXISTS KOEF_ODP_UCET_MAJET numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS MET_ODP_DANE_MAJET char(1),
    ADD COLUMN IF NOT EXISTS KOEF_ODP_DAN_MAJET numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS POMER_VYUZITI_MAJET numeric(5, 2) NOT NULL DEFAULT 100,
    ADD COLUMN IF NOT EXISTS CAST_DRIV_ODEPS_UCET_MAJET numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS CAST_DRIV_ODEPS_DAN_MAJET numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS CENA_ZUST_UCET_MAJET numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS VYRAZENI_POVOLENO_MAJET boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS OZNACEN_MAJET boolean NOT NULL DEFAULT false;

-- A card record's day and order within it, the values after it (purchase
-- price, accounting and tax residual), the accounts and state of the asset
-- it was written in, the accounting method it was computed by, whether a
-- price change is a technical appreciation, and its description. IDI_KARMA
-- is the number the protocol names a record by.
ALTER TABLE TKARMA
    ADD COLUMN IF NOT EXISTS DAT_USKUT_KARMA date,
    ADD COLUMN IF NOT EXISTS PORADI_KARMA integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS CENA_PORIZ_NM_KARMA numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ZUST_UCET_NM_KARMA numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ZUST_DAN_NM_KARMA numeric(18, 2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS UCET_EVID_KARMA varchar(10),
    ADD COLUMN IF NOT EXISTS UCET_OPRAV_KARMA varchar(10),
    ADD COLUMN IF NOT EXISTS STAV_MAJETKU_KARMA char(1),
    ADD COLUMN IF NOT EXISTS MET_ODP_UCET_KARMA char(1),
    ADD COLUMN IF NOT EXISTS KOEF_ODP_UCET_KARMA numeric(18, 2),
    ADD COLUMN IF NOT EXISTS ZHODNOCENI_KARMA boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS POPIS_KARMA text,
    ADD COLUMN IF NOT EXISTS IDI_KARMA bigint GENERATED ALWAYS AS (ID_KARMA) STORED;
CREATE INDEX IF NOT EXISTS IDX_MAJET_DAT_KARMA ON TKARMA (ID_MAJET_KARMA, DAT_USKUT_KARMA, PORADI_KARMA);

-- The coefficients of the tax depreciation per accounting period, method
-- (MET_ODP_DANE) and group (ODPIS_SKUP): for the straight-line method the
-- rates in percent of the price, for the accelerated one the coefficients;
-- the first year, every further year and a year after a technical
-- appreciation.
CREATE TABLE IF NOT EXISTS TMAKOD (
    IDI_UCOBD_MAKOD integer NOT NULL REFERENCES TUCOBD,
    METODA_MAKOD char(1) NOT NULL,
    ODPIS_SKUP_MAKOD char(2) NOT NULL,
    KOEF_PRVNI_MAKOD numeric(8, 2) NOT NULL CHECK (KOEF_PRVNI_MAKOD > 0),
    KOEF_DALSI_MAKOD numeric(8, 2) NOT NULL CHECK (KOEF_DALSI_MAKOD > 0),
    KOEF_ZVYS_MAKOD numeric(8, 2) CHECK (KOEF_ZVYS_MAKOD > 0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_UCOBD_MET_SKUP_MAKOD PRIMARY KEY (IDI_UCOBD_MAKOD, METODA_MAKOD, ODPIS_SKUP_MAKOD)
);
SELECT Chran_Spravcovskou_Tabulku('tmakod', 'Je_Admin_Uctu()');

-- The routines on one asset's card (the server's, as rows are deleted by
-- the server only) are for whoever may change the asset.
CREATE OR REPLACE FUNCTION Majet_Over_Zapis(IdMajet bigint) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TMAJET WHERE ID_MAJET = IdMajet) OR NOT Pravo_Objct_Uziv(IdMajet, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit majetek %s.', IdMajet));
    END IF;
END $$;

-- The price the card depreciates: its acquisitions and price changes, or
-- the item's price while the card has none.
CREATE OR REPLACE FUNCTION Majet_Cena_Karty(IdMajet bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT sum(CASTKA_NM_KARMA) FROM TKARMA
                     WHERE ID_MAJET_KARMA = IdMajet AND TYP_REC_KARMA IN ('PO', 'ZC')),
                    (SELECT CENA_NM_PREDM FROM TPREDM WHERE ID_PREDM = IdMajet), 0)
$$;

-- The values after every card record in its order: the purchase price and
-- the accounting and tax residual values (less what was depreciated before
-- the register); the asset keeps the accounting residual of the posted
-- records.
CREATE OR REPLACE PROCEDURE Majet_Prepocet_Karma(IdMajet bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    a record;
    r record;
    cena numeric;
    ucet numeric;
    dan numeric;
    skutecny numeric;
BEGIN
    PERFORM Majet_Over_Zapis(IdMajet);
    SELECT * INTO a FROM TMAJET WHERE ID_MAJET = IdMajet FOR UPDATE;
    cena := CASE WHEN EXISTS (SELECT 1 FROM TKARMA WHERE ID_MAJET_KARMA = IdMajet AND TYP_REC_KARMA IN ('PO', 'ZC'))
                 THEN 0 ELSE Majet_Cena_Karty(IdMajet) END;
    ucet := cena - a.CAST_DRIV_ODEPS_UCET_MAJET;
    dan := cena - a.CAST_DRIV_ODEPS_DAN_MAJET;
    skutecny := ucet;
    FOR r IN SELECT * FROM TKARMA WHERE ID_MAJET_KARMA = IdMajet
             ORDER BY DAT_USKUT_KARMA NULLS FIRST, PORADI_KARMA, ID_KARMA LOOP
        CASE r.TYP_REC_KARMA
        WHEN 'PO', 'ZC' THEN
            cena := cena + r.CASTKA_NM_KARMA;
            ucet := ucet + r.CASTKA_NM_KARMA;
            dan := dan + r.CASTKA_NM_KARMA;
        WHEN 'OU' THEN
            ucet := ucet - r.CASTKA_NM_KARMA;
        WHEN 'OD' THEN
            dan := dan - r.CASTKA_NM_KARMA;
        ELSE
        END CASE;
        IF r.ID_DOKOB_KARMA IS NOT NULL THEN
            skutecny := ucet;
        END IF;
        UPDATE TKARMA SET CENA_PORIZ_NM_KARMA = cena, ZUST_UCET_NM_KARMA = ucet, ZUST_DAN_NM_KARMA = dan
            WHERE ID_KARMA = r.ID_KARMA;
    END LOOP;
    UPDATE TMAJET SET CENA_ZUST_UCET_MAJET = skutecny WHERE ID_MAJET = IdMajet;
END $$;

-- The planned accounting depreciation of an asset removed.
CREATE OR REPLACE PROCEDURE Majet_Odpis_Ucetni_Smazat(IdMajet bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Majet_Over_Zapis(IdMajet);
    DELETE FROM TKARMA WHERE ID_MAJET_KARMA = IdMajet AND TYP_REC_KARMA = 'OU' AND ID_DOKOB_KARMA IS NULL;
    CALL Majet_Prepocet_Karma(IdMajet);
END $$;

-- The day an item's warranty ends.
ALTER TABLE TPREDM ADD COLUMN IF NOT EXISTS DAT_ZAR_DOD_PREDM date;

-- A planned depreciation's new amount (accounting or tax), for whoever may
-- change the asset, and the card recomputed after it in one transaction;
-- a posted record keeps the amount of its document.
CREATE OR REPLACE PROCEDURE Majet_Karma_Zmen_Castku(IdiKarma bigint, Castka numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    majetek bigint;
    planovany boolean;
BEGIN
    SELECT ID_MAJET_KARMA, TYP_REC_KARMA IN ('OU', 'OD') AND ID_DOKOB_KARMA IS NULL INTO majetek, planovany
      FROM TKARMA WHERE IDI_KARMA = IdiKarma;
    IF majetek IS NULL THEN
        PERFORM Odmitni(format('Záznam karty majetku %s neexistuje.', IdiKarma));
    END IF;
    PERFORM Majet_Over_Zapis(majetek);
    IF NOT planovany THEN
        PERFORM Odmitni(format('Záznam %s není plánovaný odpis.', IdiKarma));
    END IF;
    UPDATE TKARMA SET CASTKA_NM_KARMA = round(Castka, 2) WHERE IDI_KARMA = IdiKarma;
    CALL Majet_Prepocet_Karma(majetek);
END $$;

-- Whether a price change of an asset in use counts as a technical
-- improvement for the tax depreciation: only an accounting administrator
-- who may change the asset sets it, and the record's note says who and when.
CREATE OR REPLACE PROCEDURE Majet_Karma_Zhodnoceni(IdiKarma bigint, Zhodnoceni boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    majetek bigint;
    zmena boolean;
    puvodni boolean;
BEGIN
    SELECT ID_MAJET_KARMA, TYP_REC_KARMA = 'ZC' AND STAV_MAJETKU_KARMA = 'U', ZHODNOCENI_KARMA
      INTO majetek, zmena, puvodni FROM TKARMA WHERE IDI_KARMA = IdiKarma;
    IF majetek IS NULL THEN
        PERFORM Odmitni(format('Záznam karty majetku %s neexistuje.', IdiKarma));
    END IF;
    IF NOT Je_Admin_Uctu() THEN
        PERFORM Odmitni('Technické zhodnocení smí nastavit jen správce účtů.');
    END IF;
    PERFORM Majet_Over_Zapis(majetek);
    IF NOT coalesce(zmena, false) THEN
        PERFORM Odmitni(format('Záznam %s není změna ceny užívaného majetku.', IdiKarma));
    END IF;
    IF Zhodnoceni IS NULL OR Zhodnoceni = puvodni THEN
        RETURN;
    END IF;
    UPDATE TKARMA SET ZHODNOCENI_KARMA = Zhodnoceni,
        POPIS_KARMA = coalesce(POPIS_KARMA, '') || to_char(localtimestamp, 'DD.MM.YYYY HH24:MI:SS') || ': Uživatel '
                      || coalesce(Dej_Nazev_Objct(Dej_Id_Uziv()), '') || ' ' || CASE WHEN Zhodnoceni THEN '' ELSE 'OD' END
                      || 'nastavil údaj Technické zhodnocení' || chr(13) || chr(10)
    WHERE IDI_KARMA = IdiKarma;
END $$;

-- One partial period's accounting depreciation by its method: C the price
-- over KOEF periods, K the constant KOEF, P KOEF percent of the price; the
-- other methods depreciate nothing.
CREATE OR REPLACE FUNCTION Majet_Odpis_Ucetni_Castka(Metoda text, Koef numeric, Cena numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(Koef, 0) <= 0 THEN 0
                WHEN Metoda = 'C' THEN round(Cena / Koef, 2)
                WHEN Metoda = 'K' THEN Koef
                WHEN Metoda = 'P' THEN round(Cena * Koef / 100, 2)
                ELSE 0 END
$$;

-- The plan of the accounting depreciation of an asset in use, one record
-- per open partial period from the first after the posted depreciation (and
-- after the month its use began) until nothing is left. R plans anew by the
-- method of the last posted depreciation (the asset's without one); E keeps
-- the method and coefficient each planned period had and computes the
-- amounts again; Z does so before the period IdiDucobZmena and from it on
-- takes the new method and coefficient, which the asset keeps.
CREATE OR REPLACE PROCEDURE Majet_Odpis_Ucet_Gen_Plan(IdMajet bigint, IdiDucobZmena integer, Rezim text,
    NovaMetoda text DEFAULT NULL, NovyKoef numeric DEFAULT 0)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    a record;
    p record;
    zacatek date;
    zmena date;
    drivejsi jsonb;
    metoda text;
    koef numeric;
    cena numeric;
    zbyva numeric;
    castka numeric;
BEGIN
    PERFORM Majet_Over_Zapis(IdMajet);
    IF Rezim IS NULL OR Rezim NOT IN ('R', 'E', 'Z') THEN
        RAISE EXCEPTION 'Neznámý způsob generování plánu odpisů: %', coalesce(Rezim, '') USING ERRCODE = '22023';
    END IF;
    SELECT m.*, o.DAT_VZNIK_OBJCT INTO a FROM TMAJET m JOIN TOBJCT o ON o.ID_OBJCT = m.ID_MAJET
        WHERE m.ID_MAJET = IdMajet FOR UPDATE OF m;
    IF NOT a.START_UZIVANI_MAJET OR a.VYRAZEN_Z_EVID_MAJET THEN
        RAISE EXCEPTION 'Plán účetních odpisů lze generovat jen majetku, který se užívá.' USING ERRCODE = '22023';
    END IF;
    IF Rezim = 'Z' THEN
        SELECT DT_START_DUCOB INTO zmena FROM TDUCOB WHERE IDI_DUCOB = IdiDucobZmena;
        IF zmena IS NULL OR coalesce(NovaMetoda, '') = '' THEN
            RAISE EXCEPTION 'Pro změnu metody chybí období změny nebo nová metoda.' USING ERRCODE = '22023';
        END IF;
        UPDATE TMAJET SET MET_ODP_UCET_MAJET = NovaMetoda, KOEF_ODP_UCET_MAJET = coalesce(NovyKoef, 0)
            WHERE ID_MAJET = IdMajet;
    END IF;
    -- The methods the planned periods had, for E and for Z before the change.
    SELECT coalesce(jsonb_object_agg(IDI_DUCOB_KARMA::text, jsonb_build_array(MET_ODP_UCET_KARMA, KOEF_ODP_UCET_KARMA)),
                    '{}') INTO drivejsi
        FROM TKARMA WHERE ID_MAJET_KARMA = IdMajet AND TYP_REC_KARMA = 'OU' AND ID_DOKOB_KARMA IS NULL;
    DELETE FROM TKARMA WHERE ID_MAJET_KARMA = IdMajet AND TYP_REC_KARMA = 'OU' AND ID_DOKOB_KARMA IS NULL;
    SELECT k.MET_ODP_UCET_KARMA, k.KOEF_ODP_UCET_KARMA, d.DT_END_DUCOB + 1 INTO metoda, koef, zacatek
        FROM TKARMA k JOIN TDUCOB d ON d.IDI_DUCOB = k.IDI_DUCOB_KARMA
        WHERE k.ID_MAJET_KARMA = IdMajet AND k.TYP_REC_KARMA = 'OU' AND k.ID_DOKOB_KARMA IS NOT NULL
        ORDER BY d.DT_START_DUCOB DESC LIMIT 1;
    IF NOT FOUND OR metoda IS NULL THEN
        metoda := a.MET_ODP_UCET_MAJET;
        koef := a.KOEF_ODP_UCET_MAJET;
    END IF;
    zacatek := greatest(zacatek, (date_trunc('month', coalesce(a.DAT_UZIVANI_MAJET, current_date)) + interval '1 month')::date);
    cena := Majet_Cena_Karty(IdMajet);
    zbyva := cena - a.CAST_DRIV_ODEPS_UCET_MAJET
        - coalesce((SELECT sum(CASTKA_NM_KARMA) FROM TKARMA WHERE ID_MAJET_KARMA = IdMajet AND TYP_REC_KARMA = 'OU'), 0);
    FOR p IN SELECT * FROM TDUCOB WHERE DT_START_DUCOB >= zacatek AND NOT UZAVRENO_DUCOB ORDER BY DT_START_DUCOB LOOP
        EXIT WHEN zbyva <= 0;
        IF Rezim = 'Z' AND p.DT_START_DUCOB >= zmena THEN
            metoda := NovaMetoda;
            koef := coalesce(NovyKoef, 0);
        ELSIF Rezim <> 'R' AND drivejsi ? p.IDI_DUCOB::text THEN
            metoda := drivejsi -> p.IDI_DUCOB::text ->> 0;
            koef := (drivejsi -> p.IDI_DUCOB::text ->> 1)::numeric;
        END IF;
        castka := least(Majet_Odpis_Ucetni_Castka(metoda, koef, cena), zbyva);
        CONTINUE WHEN castka <= 0;
        INSERT INTO TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA, IDI_DUCOB_KARMA, DAT_USKUT_KARMA, PORADI_KARMA,
                            CASTKA_NM_KARMA, UCET_EVID_KARMA, UCET_OPRAV_KARMA, STAV_MAJETKU_KARMA,
                            MET_ODP_UCET_KARMA, KOEF_ODP_UCET_KARMA)
        VALUES (IdMajet, 'OU', p.IDI_DUCOB, p.DT_END_DUCOB, 10, castka, a.UCET_EVID_MAJET, a.UCET_OPRAV_MAJET, 'U',
                metoda, koef);
        zbyva := zbyva - castka;
    END LOOP;
    CALL Majet_Prepocet_Karma(IdMajet);
END $$;

-- The tax depreciation of an asset in tax evidence for an accounting
-- period, planned on its last partial period (an earlier plan of the
-- period replaced): R straight-line and Z accelerated by the coefficients
-- of TMAKOD for the period, method and group (else of TMAJKS), C over KOEF_ODP_DAN_MAJET
-- months of use; which year of depreciation it is counts the years before
-- the register. The amount.
CREATE OR REPLACE FUNCTION Majet_Odpis_Danovy_Pocitej(IdMajet bigint, IdiUcObd integer) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    a record;
    obd record;
    k record;
    posledni integer;
    poradi integer;
    cena numeric;
    zbyva numeric;
    koef numeric;
    mesicu integer;
    od date;
    castka numeric;
BEGIN
    PERFORM Majet_Over_Zapis(IdMajet);
    SELECT m.*, o.DAT_ZANIK_OBJCT INTO a FROM TMAJET m JOIN TOBJCT o ON o.ID_OBJCT = m.ID_MAJET
        WHERE m.ID_MAJET = IdMajet FOR UPDATE OF m;
    IF a.FORMA_EVID_MAJET <> 'D' OR NOT a.START_UZIVANI_MAJET THEN
        RAISE EXCEPTION 'Daňový odpis se počítá jen užívanému majetku v daňové evidenci.' USING ERRCODE = '22023';
    END IF;
    SELECT * INTO obd FROM TUCOBD WHERE IDI_UCOBD = IdiUcObd;
    IF NOT FOUND OR obd.UZAVRENO_UCOBD THEN
        RAISE EXCEPTION 'Účetní období % neexistuje nebo je uzavřené.', IdiUcObd USING ERRCODE = '22023';
    END IF;
    SELECT IDI_DUCOB INTO posledni FROM TDUCOB WHERE IDI_UCOBD_DUCOB = IdiUcObd ORDER BY DT_START_DUCOB DESC LIMIT 1;
    DELETE FROM TKARMA WHERE ID_MAJET_KARMA = IdMajet AND TYP_REC_KARMA = 'OD' AND ID_DOKOB_KARMA IS NULL
        AND IDI_DUCOB_KARMA IN (SELECT IDI_DUCOB FROM TDUCOB WHERE IDI_UCOBD_DUCOB = IdiUcObd);
    SELECT a.POC_LET_DRIV_ODEPS_MAJET + count(DISTINCT d.IDI_UCOBD_DUCOB) + 1,
           coalesce(sum(r.CASTKA_NM_KARMA), 0) INTO poradi, castka
        FROM TKARMA r JOIN TDUCOB d ON d.IDI_DUCOB = r.IDI_DUCOB_KARMA
        WHERE r.ID_MAJET_KARMA = IdMajet AND r.TYP_REC_KARMA = 'OD' AND d.DT_END_DUCOB < obd.DT_START_UCOBD;
    cena := Majet_Cena_Karty(IdMajet);
    zbyva := cena - a.CAST_DRIV_ODEPS_DAN_MAJET - castka;
    IF a.MET_ODP_DANE_MAJET = 'C' THEN
        od := greatest(obd.DT_START_UCOBD, (date_trunc('month', a.DAT_UZIVANI_MAJET) + interval '1 month')::date);
        mesicu := greatest(0, (extract(year FROM obd.DT_END_UCOBD) * 12 + extract(month FROM obd.DT_END_UCOBD))
                              - (extract(year FROM od) * 12 + extract(month FROM od)) + 1);
        castka := ceil(Majet_Odpis_Castka('L', nullif(a.KOEF_ODP_DAN_MAJET, 0), poradi, cena, zbyva, mesicu, false));
        castka := least(castka, zbyva);
    ELSIF a.MET_ODP_DANE_MAJET IN ('R', 'Z') THEN
        SELECT KOEF_PRVNI_MAKOD AS prvni, KOEF_DALSI_MAKOD AS dalsi INTO k FROM TMAKOD
            WHERE IDI_UCOBD_MAKOD = IdiUcObd AND METODA_MAKOD = a.MET_ODP_DANE_MAJET AND ODPIS_SKUP_MAKOD = a.ODPIS_SKUP_MAJET;
        IF NOT FOUND THEN
            -- A period without its own coefficients takes the group's of the law.
            SELECT CASE WHEN a.MET_ODP_DANE_MAJET = 'R' THEN SAZBA_PRVNI_MAJKS ELSE KOEF_PRVNI_MAJKS END AS prvni,
                   CASE WHEN a.MET_ODP_DANE_MAJET = 'R' THEN SAZBA_DALSI_MAJKS ELSE KOEF_DALSI_MAJKS END AS dalsi
                INTO k FROM TMAJKS WHERE a.ODPIS_SKUP_MAJET ~ '^[0-9]+$' AND SKUPINA_MAJKS = a.ODPIS_SKUP_MAJET::integer;
        END IF;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Pro období %, metodu % a skupinu % nejsou zadány koeficienty odpisových skupin.',
                obd.NAZEV_UCOBD, a.MET_ODP_DANE_MAJET, a.ODPIS_SKUP_MAJET USING ERRCODE = '22023';
        END IF;
        koef := CASE WHEN poradi = 1 THEN k.prvni ELSE k.dalsi END;
        castka := Majet_Odpis_Castka(a.MET_ODP_DANE_MAJET, koef, poradi, cena, zbyva, 12,
                                     a.DAT_ZANIK_OBJCT BETWEEN obd.DT_START_UCOBD AND obd.DT_END_UCOBD);
    ELSE
        RAISE EXCEPTION 'Metodou daňových odpisů % se daňový odpis nepočítá.', coalesce(a.MET_ODP_DANE_MAJET, '')
            USING ERRCODE = '22023';
    END IF;
    IF castka > 0 THEN
        INSERT INTO TKARMA (ID_MAJET_KARMA, TYP_REC_KARMA, IDI_DUCOB_KARMA, DAT_USKUT_KARMA, PORADI_KARMA,
                            CASTKA_NM_KARMA, UCET_EVID_KARMA, UCET_OPRAV_KARMA, STAV_MAJETKU_KARMA)
        VALUES (IdMajet, 'OD', posledni, obd.DT_END_UCOBD, 20, castka, a.UCET_EVID_MAJET, a.UCET_OPRAV_MAJET, 'U');
    END IF;
    CALL Majet_Prepocet_Karma(IdMajet);
    RETURN castka;
END $$;

-- The three life flags an asset's activities toggle: for whoever may
-- change the asset; the start of acquisition and of use keep their day.
CREATE OR REPLACE FUNCTION Majet_Nastav_Priznak(IdObjct bigint, Priznak text, Hodnota boolean, Naostro boolean)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Majet_Over_Zapis(IdObjct);
    IF Naostro THEN
        UPDATE TMAJET SET
            START_PORIZENI_MAJET = CASE WHEN Priznak = 'START_PORIZENI' THEN coalesce(Hodnota, false)
                                        ELSE START_PORIZENI_MAJET END,
            START_UZIVANI_MAJET = CASE WHEN Priznak = 'START_UZIVANI' THEN coalesce(Hodnota, false)
                                       ELSE START_UZIVANI_MAJET END,
            VYRAZEN_Z_EVID_MAJET = CASE WHEN Priznak = 'VYRAZEN_Z_EVID' THEN coalesce(Hodnota, false)
                                        ELSE VYRAZEN_Z_EVID_MAJET END
            WHERE ID_MAJET = IdObjct;
        UPDATE TMAJET SET DAT_PORIZENI_MAJET = coalesce(DAT_PORIZENI_MAJET, current_date)
            WHERE ID_MAJET = IdObjct AND START_PORIZENI_MAJET;
        UPDATE TMAJET SET DAT_UZIVANI_MAJET = coalesce(DAT_UZIVANI_MAJET, current_date)
            WHERE ID_MAJET = IdObjct AND START_UZIVANI_MAJET;
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE PAN_START_PORIZENI_MAJET(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE sql AS $$ SELECT Majet_Nastav_Priznak(IdObjct, 'START_PORIZENI', Hodnota, Naostro) $$;

CREATE OR REPLACE PROCEDURE PAN_START_UZIVANI_MAJET(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE sql AS $$ SELECT Majet_Nastav_Priznak(IdObjct, 'START_UZIVANI', Hodnota, Naostro) $$;

CREATE OR REPLACE PROCEDURE PAN_VYRAZEN_Z_EVID_MAJET(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE sql AS $$ SELECT Majet_Nastav_Priznak(IdObjct, 'VYRAZEN_Z_EVID', Hodnota, Naostro) $$;
