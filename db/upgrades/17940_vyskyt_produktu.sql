-- Výskyt produktu a předmětu v dokladech a účetnictví: podíl jako peněžní
-- částka, ekonomické údaje produktů a předmětů; změna předmětu na majetek
-- (Zmena_tridy_objektu s novou číselnou řadou, činnost ZMENA_DRUHU_PR).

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

-- Which information panels a viewer shows for an object of a class: the
-- economic ones also for products and items (where they occur in the
-- accounts).
CREATE OR REPLACE PROCEDURE Dej_Info_Ukazat(IdObjct bigint, IdUziva bigint, INOUT InfoEkonom boolean DEFAULT NULL,
    INOUT InfoProdej boolean DEFAULT NULL, INOUT InfoNakup boolean DEFAULT NULL,
    INOUT InfoZisky boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    trida text := coalesce((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), '');
BEGIN
    InfoEkonom := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBDO') OR starts_with(trida, 'OBPD')
        OR starts_with(trida, 'OBPR');
    InfoProdej := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBPD');
    InfoNakup := InfoProdej;
    InfoZisky := starts_with(trida, 'OBPD');
END $$;

-- The item's change into an asset takes the asset's number series.
DROP FUNCTION IF EXISTS Zmena_tridy_objektu(bigint, text, bigint);
-- Changes a person into an organisation or an organisation into a person
-- or an organisational unit (IdTmp its mother organisation), a product
-- into another kind of product that can be created (not the abstract
-- product and stockable product, a currency neither way), or an item into
-- a fixed asset numbered in the asset series CisRadaNova of the item's
-- accounting period.
-- False, with nothing changed, when a relation of the object could not have
-- it of the new class, or when rows of the object's present kind are still
-- named by other rows. The tables both kinds share stay.
CREATE OR REPLACE FUNCTION Zmena_tridy_objektu(IdObjct bigint, KodTridyNovy text, IdTmp bigint DEFAULT NULL,
    CisRadaNova text DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    tabulka text;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct AND Pravo_Objct_Uziv(IdObjct, 'R');
    IF trida IS NULL THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjct));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    IF starts_with(trida, 'OBPD') THEN
        IF NOT starts_with(KodTridyNovy, 'OBPD') OR 'OBPDSKPE' IN (trida, KodTridyNovy) OR KodTridyNovy IN ('OBPD', 'OBPDSK')
           OR NOT EXISTS (SELECT 1 FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridyNovy AND CAN_CREATE_SMTRI) THEN
            PERFORM Odmitni(format('Produkt třídy "%s" nelze převést na třídu "%s".', trida, KodTridyNovy));
        END IF;
    ELSIF trida = 'OBPR' THEN
        IF KodTridyNovy <> 'OBPRMJ' THEN
            PERFORM Odmitni(format('Předmět nelze převést na třídu "%s".', KodTridyNovy));
        END IF;
        IF NOT EXISTS (SELECT 1 FROM TOBJCT o JOIN TCRADY c ON c.UCOBD_CRADY = o.IDI_UCOBD_OBJCT
                       WHERE o.ID_OBJCT = IdObjct AND c.KOD_CRADY = CisRadaNova AND c.TRIDA_CRADY = 'OBPRMJ') THEN
            PERFORM Odmitni('Tato řada není pro majetek v příslušném období použitelná.');
        END IF;
    ELSIF NOT ((trida = 'OBSUOS' AND KodTridyNovy = 'OBSUOR')
               OR (trida = 'OBSUOR' AND KodTridyNovy IN ('OBSUOS', 'OBSUOJ'))) THEN
        PERFORM Odmitni(format('Kontakt třídy "%s" nelze převést na třídu "%s".', trida, KodTridyNovy));
    END IF;
    IF KodTridyNovy = 'OBSUOJ' AND NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdTmp
                                               AND TRIDA_OBJCT = 'OBSUOR' AND ID_OBJCT <> IdObjct) THEN
        PERFORM Odmitni('Organizační jednotka musí mít mateřskou organizaci.');
    END IF;
    IF EXISTS (SELECT 1 FROM TVAZBY v JOIN TROLES r ON r.ID_ROLES = v.ID_ROLES_VAZBY
               WHERE (v.ID_A_VAZBY = IdObjct AND NOT starts_with(KodTridyNovy, r.TRIDA_A_ROLES))
                  OR (v.ID_B_VAZBY = IdObjct AND NOT starts_with(KodTridyNovy, r.TRIDA_B_ROLES))) THEN
        RETURN false;
    END IF;
    BEGIN
        FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(trida) d
                       WHERE d.Tabulka NOT IN (SELECT n.Tabulka FROM Dej_Tabulky_Tridy(KodTridyNovy) n)
                       ORDER BY d.Uroven DESC LOOP
            EXECUTE format('DELETE FROM %I WHERE %I = $1', tabulka, 'id_' || substr(tabulka, 2, 5)) USING IdObjct;
        END LOOP;
    EXCEPTION WHEN foreign_key_violation THEN
        RETURN false;
    END;
    UPDATE TOBJCT SET TRIDA_OBJCT = KodTridyNovy,
                      OTEC_OBJCT = CASE WHEN KodTridyNovy = 'OBSUOJ' THEN IdTmp ELSE OTEC_OBJCT END
        WHERE ID_OBJCT = IdObjct;
    FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(KodTridyNovy) d
                   WHERE d.Tabulka NOT IN (SELECT o.Tabulka FROM Dej_Tabulky_Tridy(trida) o)
                   ORDER BY d.Uroven LOOP
        EXECUTE format('INSERT INTO %I (%I) VALUES ($1)', tabulka, 'id_' || substr(tabulka, 2, 5)) USING IdObjct;
    END LOOP;
    IF KodTridyNovy = 'OBSUOJ' THEN
        UPDATE TORJED SET ID_ORGAN_ORJED = IdTmp WHERE ID_ORJED = IdObjct;
    END IF;
    IF trida = 'OBPR' THEN
        UPDATE TOBJCT SET CIS_RADA_OBJCT = CisRadaNova, CISLO_OBJCT = GENERUJ_CISLO_OBJCT(CisRadaNova, IDI_UCOBD_OBJCT)
            WHERE ID_OBJCT = IdObjct;
    END IF;
    UPDATE TVAZBY SET TRIDA_A_VAZBY = KodTridyNovy WHERE ID_A_VAZBY = IdObjct;
    UPDATE TVAZBY SET TRIDA_B_VAZBY = KodTridyNovy WHERE ID_B_VAZBY = IdObjct;
    RETURN true;
END $$;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPR', 'ZMENA_DRUHU_PR', 'Změna předmětu na majetek', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The dates of the owner's relation to an item (role 205), written for
-- whoever may change the item; false when the relation is no such one.
CREATE OR REPLACE FUNCTION Predmet_Uloz_Vlastnictvi(IdPredm bigint, IdVazby bigint, DtStart timestamp,
    DtLimitEnd timestamp, DtActualEnd timestamp) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdPredm, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit předmět %s.', IdPredm));
    END IF;
    UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = DtStart, DT_LIMIT_END_VAZBY = DtLimitEnd, DT_ACTUAL_END_VAZBY = DtActualEnd
        WHERE ID_VAZBY = IdVazby AND ID_B_VAZBY = IdPredm AND ID_ROLES_VAZBY = 205;
    RETURN FOUND;
END $$;

-- Karta majetku a její výpočty: údaje účetní evidence majetku, záznamy karty
-- se zůstatky, koeficienty daňových odpisů v obdobích (TMAKOD), plán
-- účetních odpisů, daňový odpis, příznaky životního cyklu.
DO $krok$
BEGIN
    IF EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()
               AND table_name = 'tkarma' AND column_name = 'castka_karma') THEN
        ALTER TABLE TKARMA RENAME COLUMN CASTKA_KARMA TO CASTKA_NM_KARMA;
        UPDATE TSMKOM SET NAZEV_TECH_SMKOM = 'CASTKA_NM_KARMA'
            WHERE NAZEV_TECH_SMKOM = 'CASTKA_KARMA'
              AND ID_SMKOM IN (SELECT ID_SMFLD FROM TSMFLD WHERE ID_SMENT_SMFLD = Dej_Id_Entity('TKARMA'));
    END IF;
END $krok$;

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
DO $krok$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policies WHERE tablename = 'tmakod') THEN
        PERFORM Chran_Spravcovskou_Tabulku('tmakod', 'Je_Admin_Uctu()');
    END IF;
END $krok$;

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

SELECT Model_Entita('TMAKOD', 'Koeficienty daňových odpisů v období');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TMAJET', 'UCET_ODPIS_MAJET', 'Účet odpisů'),
    ('TMAJET', 'MET_ODP_UCET_MAJET', 'Metoda účet.odpisů'),
    ('TMAJET', 'KOEF_ODP_UCET_MAJET', 'Koeficient účet.odpisu'),
    ('TMAJET', 'MET_ODP_DANE_MAJET', 'Metoda daň.odpisů'),
    ('TMAJET', 'KOEF_ODP_DAN_MAJET', 'Koeficient daň.odpisu'),
    ('TMAJET', 'POMER_VYUZITI_MAJET', 'Poměr využití pro podnikání'),
    ('TMAJET', 'CAST_DRIV_ODEPS_UCET_MAJET', 'Částka dříve odepsaná účetně'),
    ('TMAJET', 'CAST_DRIV_ODEPS_DAN_MAJET', 'Částka dříve odepsaná daňově'),
    ('TMAJET', 'CENA_ZUST_UCET_MAJET', 'Účetní zůstatková cena'),
    ('TMAJET', 'VYRAZENI_POVOLENO_MAJET', 'Vyřazení povoleno'),
    ('TMAJET', 'OZNACEN_MAJET', 'Označeno (štítek...)'),
    ('TKARMA', 'DAT_USKUT_KARMA', 'Datum'),
    ('TKARMA', 'PORADI_KARMA', 'Pořadí'),
    ('TKARMA', 'CENA_PORIZ_NM_KARMA', 'Pořizovací cena'),
    ('TKARMA', 'ZUST_UCET_NM_KARMA', 'Zůstatek účetní'),
    ('TKARMA', 'ZUST_DAN_NM_KARMA', 'Zůstatek daňový'),
    ('TKARMA', 'UCET_EVID_KARMA', 'Evidenční účet'),
    ('TKARMA', 'UCET_OPRAV_KARMA', 'Účet oprávek'),
    ('TKARMA', 'STAV_MAJETKU_KARMA', 'Stav majetku'),
    ('TKARMA', 'MET_ODP_UCET_KARMA', 'Metoda účet.odpisu'),
    ('TKARMA', 'KOEF_ODP_UCET_KARMA', 'Koeficient účet.odpisu'),
    ('TKARMA', 'ZHODNOCENI_KARMA', 'Technické zhodnocení'),
    ('TKARMA', 'POPIS_KARMA', 'Popis'),
    ('TKARMA', 'IDI_KARMA', 'Číslo záznamu'),
    ('TMAKOD', 'IDI_UCOBD_MAKOD', 'Účetní období'),
    ('TMAKOD', 'METODA_MAKOD', 'Metoda daň.odpisů'),
    ('TMAKOD', 'ODPIS_SKUP_MAKOD', 'Odpisová skupina'),
    ('TMAKOD', 'KOEF_PRVNI_MAKOD', 'Koeficient v prvním roce'),
    ('TMAKOD', 'KOEF_DALSI_MAKOD', 'Koeficient v dalších letech'),
    ('TMAKOD', 'KOEF_ZVYS_MAKOD', 'Koeficient po zhodnocení')) AS x(tabulka, sloupec, nazev);

-- The asset's methods of accounting and tax depreciation (the viewer tells
-- them by their first letter) and the form of tax, accounting and physical
-- evidence.
DO $krok$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'MET_ODP_UCET') THEN
        WITH ciselniky (kod, nazev, dflt) AS (VALUES
            ('MET_ODP_UCET', 'Metoda účetních odpisů', 'C'),
            ('MET_ODP_DANE', 'Metoda daňových odpisů', 'R')),
        komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
        INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('MET_ODP_UCET', 'C', 'Rovnoměrně za počet dílčích období', 1),
            ('MET_ODP_UCET', 'K', 'Konstantní částkou', 2),
            ('MET_ODP_UCET', 'P', 'Procentní sazbou', 3),
            ('MET_ODP_UCET', 'N', 'Neodepisuje se', 4),
            ('MET_ODP_DANE', 'R', 'Rovnoměrný', 1),
            ('MET_ODP_DANE', 'Z', 'Zrychlený', 2),
            ('MET_ODP_DANE', 'C', 'Časový (počet měsíců)', 3);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = 'FRM_EVID_MAJ' AND KLIC_CISOB = 'D') THEN
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('FRM_EVID_MAJ', 'D', 'Daňově-účetní i věcná evidence', 0);
    END IF;
    UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
    FROM (VALUES ('MET_ODP_UCET_MAJET', 'MET_ODP_UCET'), ('MET_ODP_DANE_MAJET', 'MET_ODP_DANE'),
                 ('ODPIS_SKUP_MAKOD', 'ODPIS_SKUP'), ('METODA_MAKOD', 'MET_ODP_DANE')) AS x(pole, ciselnik)
    WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);
END $krok$;

-- The new table's references as the model declares every one.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tmakod'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

-- The stages of an asset's life, switched by their flag procedures.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPRMJ', 'START_PORIZENI_MAJET', 'Zahájení pořizování majetku', true, 1),
    ('OBPRMJ', 'START_UZIVANI_MAJET', 'Zahájení užívání majetku', true, 2),
    ('OBPRMJ', 'VYRAZEN_Z_EVID_MAJET', 'Vyřazení majetku z evidence', true, 3)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
