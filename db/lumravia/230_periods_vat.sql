-- Accounting periods (TUCOBD) with their part periods (TDUCOB, usually
-- months), VAT periods with their rates (TDPHOB) and VAT kinds (TDPHDR),
-- and the functions that find a period by date and name periods and kinds.

CREATE TABLE TUCOBD (
    IDI_UCOBD integer NOT NULL,
    KOD_UCOBD varchar(10) NOT NULL,
    NAZEV_UCOBD varchar(60) NOT NULL,
    DT_START_UCOBD date NOT NULL,
    DT_END_UCOBD date NOT NULL,
    UZAVRENO_UCOBD boolean NOT NULL DEFAULT false,
    UMASK_CISLO_UCOBD varchar(30) NOT NULL DEFAULT '%K-%R-%C',
    LN_NUM_CRADY_UCOBD smallint NOT NULL DEFAULT 5,
    LN_KOD_CRADY_UCOBD smallint NOT NULL DEFAULT 4,
    STRED_ZUCT_UCOBD varchar(10),
    UCET_ZDAN_ZALVYD_UCOBD varchar(7),
    UCET_ZDAN_ZALPRI_UCOBD varchar(7),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD PRIMARY KEY (IDI_UCOBD),
    CONSTRAINT IDX_KOD_UCOBD UNIQUE (KOD_UCOBD),
    CONSTRAINT CHK_DT_UCOBD CHECK (DT_END_UCOBD >= DT_START_UCOBD)
);

CREATE TABLE TDUCOB (
    IDI_DUCOB integer NOT NULL,
    IDI_UCOBD_DUCOB integer NOT NULL,
    NAZEV_DUCOB varchar(60) NOT NULL,
    DT_START_DUCOB date NOT NULL,
    DT_END_DUCOB date NOT NULL,
    UZAVRENO_DUCOB boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_DUCOB PRIMARY KEY (IDI_DUCOB),
    CONSTRAINT FK_UCOBD_DUCOB FOREIGN KEY (IDI_UCOBD_DUCOB) REFERENCES TUCOBD (IDI_UCOBD),
    CONSTRAINT CHK_DT_DUCOB CHECK (DT_END_DUCOB >= DT_START_DUCOB)
);
CREATE INDEX IDX_DT_DUCOB ON TDUCOB (DT_START_DUCOB, DT_END_DUCOB);

-- Rates in percent: basic (Z) and reduced (S).
CREATE TABLE TDPHOB (
    IDI_DPHOB integer NOT NULL,
    NAZEV_DPHOB varchar(60) NOT NULL,
    DT_START_DPHOB date NOT NULL,
    DT_END_DPHOB date NOT NULL,
    UZAVRENO_DPHOB boolean NOT NULL DEFAULT false,
    ZAKL_SAZ_DPH_DPHOB numeric(5, 2) NOT NULL,
    SNIZ_SAZ_DPH_DPHOB numeric(5, 2) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_DPHOB PRIMARY KEY (IDI_DPHOB),
    CONSTRAINT CHK_DT_DPHOB CHECK (DT_END_DPHOB >= DT_START_DPHOB)
);
CREATE INDEX IDX_DT_DPHOB ON TDPHOB (DT_START_DPHOB, DT_END_DPHOB);

-- The VAT-return definitions a period belongs to, with the print
-- definition of the return.
CREATE TABLE TDPHHL (
    IDI_DPHHL integer NOT NULL,
    NAZEV_DPHHL varchar(60) NOT NULL,
    ID_DEFPR_DPH_TISK_DPHHL varchar(34),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_DPHHL PRIMARY KEY (IDI_DPHHL)
);

-- A period's return definition and its advance and settlement coefficients
-- of the proportional deduction.
ALTER TABLE TDPHOB ADD COLUMN IDI_DPHHL_DPHOB integer REFERENCES TDPHHL,
    ADD COLUMN ZAL_KOEF_DPHOB numeric(5, 4) NOT NULL DEFAULT 1,
    ADD COLUMN VYP_KOEF_DPHOB numeric(5, 4) NOT NULL DEFAULT 1;

-- A VAT period is closed and opened by Uzavri_Obdobi_Dph and
-- Otevri_Obdobi_Dph only (they run as the branch's owner), and a closed
-- period stays as it was closed: a plain UPDATE by a user who may change
-- the periods is refused here.
CREATE FUNCTION Hlid_Obdobi_Dph() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF (SELECT relowner FROM pg_catalog.pg_class WHERE oid = TG_RELID)
           = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = current_user)
       OR (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = current_user) THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT' THEN
        IF NEW.UZAVRENO_DPHOB THEN
            RAISE EXCEPTION 'Nové období DPH nemůže být uzavřené.' USING ERRCODE = '42501';
        END IF;
    ELSIF NEW.UZAVRENO_DPHOB IS DISTINCT FROM OLD.UZAVRENO_DPHOB THEN
        RAISE EXCEPTION 'Období DPH se uzavírá a otevírá jen k tomu určeným postupem.' USING ERRCODE = '42501';
    ELSIF OLD.UZAVRENO_DPHOB THEN
        RAISE EXCEPTION 'Období "%" je uzavřené, nelze je měnit.', OLD.NAZEV_DPHOB USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER HLID_OBDOBI_DPH BEFORE INSERT OR UPDATE ON TDPHOB FOR EACH ROW EXECUTE FUNCTION Hlid_Obdobi_Dph();

-- Closes a VAT period for an administrator of accounting once every earlier
-- period is closed.
CREATE PROCEDURE Uzavri_Obdobi_Dph(IdiDphob integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    nazev text;
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Období DPH smí uzavřít jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    SELECT NAZEV_DPHOB INTO nazev FROM TDPHOB WHERE IDI_DPHOB = IdiDphob FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Období DPH % neexistuje.', IdiDphob;
    END IF;
    IF EXISTS (SELECT 1 FROM TDPHOB WHERE NOT UZAVRENO_DPHOB AND IDI_DPHOB < IdiDphob) THEN
        RAISE EXCEPTION 'Období "%" nelze uzavřít, protože existuje nižší neuzavřené období.', nazev;
    END IF;
    UPDATE TDPHOB SET UZAVRENO_DPHOB = true WHERE IDI_DPHOB = IdiDphob;
END $$;

-- Opens a closed VAT period again for an administrator of accounting when
-- no earlier period is open and no later one closed.
CREATE PROCEDURE Otevri_Obdobi_Dph(IdiDphob integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    nazev text;
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Období DPH smí otevřít jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    SELECT NAZEV_DPHOB INTO nazev FROM TDPHOB WHERE IDI_DPHOB = IdiDphob FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Období DPH % neexistuje.', IdiDphob;
    END IF;
    IF EXISTS (SELECT 1 FROM TDPHOB WHERE NOT UZAVRENO_DPHOB AND IDI_DPHOB < IdiDphob)
       OR EXISTS (SELECT 1 FROM TDPHOB WHERE UZAVRENO_DPHOB AND IDI_DPHOB > IdiDphob) THEN
        RAISE EXCEPTION 'Období "%" nelze otevřít, protože existuje nižší neuzavřené nebo vyšší uzavřené období.', nazev;
    END IF;
    UPDATE TDPHOB SET UZAVRENO_DPHOB = false WHERE IDI_DPHOB = IdiDphob;
END $$;

-- Kinds of taxable supply, valid from one VAT period to another (to any
-- later one when IDI_DPHOB_DO_DPHDR is null). The letters describe the
-- supply; "X" means any value. IDI_DPHDR numbers the kinds 1..n, which is
-- the number the documents keep (0 is "not taxed").
CREATE TABLE TDPHDR (
    IDI_DPHDR integer NOT NULL,
    IDI_DPHOB_OD_DPHDR integer NOT NULL DEFAULT 0,
    IDI_DPHOB_DO_DPHDR integer,
    STAT_DPHDR varchar(3) NOT NULL DEFAULT 'CZ',
    TYP_PLNENI_DPHDR char(1) NOT NULL DEFAULT 'X',
    OBLAST_SIDLA_DPHDR char(1) NOT NULL DEFAULT 'X',
    JE_PLATCE_DPHDR char(1) NOT NULL DEFAULT 'X',
    ZPUS_ZDAN_DPHDR char(1) NOT NULL DEFAULT 'X',
    NAROK_ODP_DPHDR char(1) NOT NULL DEFAULT 'X',
    SPEC_PROD_DPHDR char(1) NOT NULL DEFAULT 'X',
    PRIZ_ODP_DPHDR char(1) NOT NULL DEFAULT 'X',
    STRANA_DPH_UCTU_DPHDR char(1),
    UCET_MD_DPHDR varchar(7),
    UCET_DAL_DPHDR varchar(7),
    NAZEV_DPHDR varchar(70) NOT NULL,
    C_RADKU_DPHDR varchar(5),
    EDITABLE_DPHDR boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_DPHDR PRIMARY KEY (IDI_DPHDR)
);

-- The period containing a date (its day: the time is ignored); 0 when none.
CREATE FUNCTION Dej_IDI_UcObd(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT IDI_UCOBD FROM TUCOBD WHERE Datum BETWEEN DT_START_UCOBD AND DT_END_UCOBD
                     ORDER BY IDI_UCOBD LIMIT 1), 0)
$$;

CREATE FUNCTION Dej_IDI_Ducob(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT IDI_DUCOB FROM TDUCOB WHERE Datum BETWEEN DT_START_DUCOB AND DT_END_DUCOB
                     ORDER BY IDI_DUCOB LIMIT 1), 0)
$$;

CREATE FUNCTION Dej_IDI_Dphob(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT IDI_DPHOB FROM TDPHOB WHERE Datum BETWEEN DT_START_DPHOB AND DT_END_DPHOB
                     ORDER BY IDI_DPHOB LIMIT 1), 0)
$$;

-- Makes the accounting period after the last one, for an administrator of
-- accounting: twelve months from the day after the last period's end (the
-- calendar year after the master data's years), with its months as part
-- periods named as the master data names them. The period's number and
-- code are its first year unless taken; its number is answered.
CREATE FUNCTION Zaloz_Ucetni_Obdobi() RETURNS integer
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    zacatek date;
    konec date;
    cislo integer;
    kod text;
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Účetní období smí zakládat jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    SELECT coalesce(max(DT_END_UCOBD) + 1, date_trunc('year', current_date)::date) INTO zacatek FROM TUCOBD;
    konec := (zacatek + interval '1 year - 1 day')::date;
    cislo := extract(year FROM zacatek)::integer;
    kod := CASE WHEN extract(month FROM zacatek) = 1 AND extract(day FROM zacatek) = 1 THEN cislo::text
                ELSE to_char(zacatek, 'YYYY-MM') END;
    IF EXISTS (SELECT 1 FROM TUCOBD WHERE IDI_UCOBD = cislo) THEN
        SELECT max(IDI_UCOBD) + 1 INTO cislo FROM TUCOBD;
    END IF;
    INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD)
    VALUES (cislo, kod, 'Účetní období ' || kod, zacatek, konec);
    INSERT INTO TDUCOB (IDI_DUCOB, IDI_UCOBD_DUCOB, NAZEV_DUCOB, DT_START_DUCOB, DT_END_DUCOB)
    SELECT extract(year FROM m)::integer * 100 + extract(month FROM m)::integer, cislo,
           (ARRAY['Leden', 'Únor', 'Březen', 'Duben', 'Květen', 'Červen', 'Červenec', 'Srpen', 'Září', 'Říjen',
                  'Listopad', 'Prosinec'])[extract(month FROM m)::integer] || ' ' || extract(year FROM m)::integer,
           greatest(m::date, zacatek), least((m + interval '1 month - 1 day')::date, konec)
    FROM generate_series(date_trunc('month', zacatek), konec, interval '1 month') AS m;
    RETURN cislo;
END $$;

-- The current accounting period: the open one containing the day, else
-- the latest open one; 0 when every period is closed.
CREATE FUNCTION Dej_IDI_Akt_UcObd(Datum date) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT IDI_UCOBD FROM TUCOBD WHERE NOT UZAVRENO_UCOBD AND Datum BETWEEN DT_START_UCOBD AND DT_END_UCOBD
         ORDER BY IDI_UCOBD LIMIT 1),
        (SELECT max(IDI_UCOBD) FROM TUCOBD WHERE NOT UZAVRENO_UCOBD), 0)
$$;

CREATE FUNCTION Dej_Nazev_UcObd(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD = Idi $$;

CREATE FUNCTION Dej_Nazev_Ducob(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = Idi $$;

-- The names that sort lists: the same texts, empty instead of null.
CREATE FUNCTION Dej_Nazev_Ucobd_I(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_UcObd(Idi), '') $$;

CREATE FUNCTION Dej_Nazev_Ducob_I(Idi integer) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_Ducob(Idi), '') $$;

CREATE FUNCTION Dej_Nazev_Dphdr(IdDruh integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN IdDruh = 0 THEN 'Nezdaněno - mimo agendu DPH'
                ELSE (SELECT NAZEV_DPHDR FROM TDPHDR WHERE IDI_DPHDR = IdDruh) END
$$;

-- The VAT rate in percent of a day: "Z" basic, "S" reduced, any other
-- letter 0; null when no VAT period holds the day.
CREATE FUNCTION Dej_Sazbu_DPH(Datum date, Sazba text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE upper(Sazba) WHEN 'Z' THEN ZAKL_SAZ_DPH_DPHOB WHEN 'S' THEN SNIZ_SAZ_DPH_DPHOB ELSE 0 END
    FROM TDPHOB WHERE IDI_DPHOB = Dej_IDI_Dphob(Datum)
$$;

-- VAT of a base amount at the rate of the day, rounded to hundredths,
-- halves away from zero.
CREATE FUNCTION Dej_DPH_Shora(Datum date, Sazba text, Castka numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT round(Castka * Dej_Sazbu_DPH(Datum, Sazba) / 100, 2) $$;

-- A number rounded to the given places with halves to even, as the
-- clients round money.
CREATE FUNCTION Zaokrouhli_Sude(Cislo numeric, Mista integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN abs(x - trunc(x)) = 0.5 AND mod(trunc(x), 2) = 0
                THEN round(trunc(x) / 10::numeric ^ Mista, Mista)
                ELSE round(Cislo, Mista) END
    FROM (SELECT Cislo * 10::numeric ^ Mista AS x) s
$$;

-- The VAT contained in an amount that includes it, at a rate in percent,
-- by the law in force on the date of taxable supply, as the clients work
-- it out: until 31 March 2019 the amount times the coefficient
-- rate / (100 + rate) rounded to four places, since 1 April 2019 the amount
-- x rate / (100 + rate); the VAT rounded to hundredths, halves to even.
CREATE FUNCTION Dph_V_Castce(Datum date, Sazba numeric, Castka numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN Datum < DATE '2019-04-01'
                THEN Zaokrouhli_Sude(Castka * Zaokrouhli_Sude(Sazba / (100 + Sazba), 4), 2)
                ELSE Zaokrouhli_Sude(Castka * Sazba / (100 + Sazba), 2) END
$$;

-- The same at the rate of a letter on that day, and the base that remains;
-- null when no VAT period holds the day.
CREATE FUNCTION Dej_DPH_V_Castce(Datum date, Sazba text, Castka numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Dph_V_Castce(Datum, Dej_Sazbu_DPH(Datum, Sazba), Castka) $$;

CREATE FUNCTION Dej_Castku_Bez_DPH(Datum date, Sazba text, Castka numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Castka - Dej_DPH_V_Castce(Datum, Sazba, Castka) $$;

-- A VAT kind for use in another VAT period: the kind itself while it is
-- valid there, else the kind of the same description valid there, else 0.
CREATE FUNCTION Konvertuj_Druh_DPH(IdiDphob integer, IdDruh integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT n.IDI_DPHDR FROM TDPHDR d JOIN TDPHDR n
             ON n.STAT_DPHDR = d.STAT_DPHDR AND n.TYP_PLNENI_DPHDR = d.TYP_PLNENI_DPHDR
            AND n.OBLAST_SIDLA_DPHDR = d.OBLAST_SIDLA_DPHDR AND n.JE_PLATCE_DPHDR = d.JE_PLATCE_DPHDR
            AND n.ZPUS_ZDAN_DPHDR = d.ZPUS_ZDAN_DPHDR AND n.NAROK_ODP_DPHDR = d.NAROK_ODP_DPHDR
            AND n.SPEC_PROD_DPHDR = d.SPEC_PROD_DPHDR AND n.PRIZ_ODP_DPHDR = d.PRIZ_ODP_DPHDR
         WHERE d.IDI_DPHDR = IdDruh
           AND IdiDphob >= n.IDI_DPHOB_OD_DPHDR AND IdiDphob <= coalesce(n.IDI_DPHOB_DO_DPHDR, 2147483647)
         ORDER BY n.IDI_DPHDR <> IdDruh, n.IDI_DPHDR LIMIT 1), 0)
$$;
