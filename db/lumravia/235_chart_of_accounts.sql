-- The chart of accounts of each accounting period: synthetic accounts
-- (TUROZS, three digits: class, group, account; type R balance sheet, V
-- profit and loss) and analytic accounts (TUROZA, the synthetic account, "-"
-- and three digits) with the tree of their classes and groups (TUROZT); the
-- account correspondences and the supply purposes. Everybody reads them; top
-- administrators keep them.

CREATE TABLE TUROZS (
    UCET_UROZS varchar(3) NOT NULL,
    IDI_UCOBD_UROZS integer NOT NULL REFERENCES TUCOBD (IDI_UCOBD),
    NAZEV_UROZS varchar(100) NOT NULL,
    TYP_RV_UROZS char(1) NOT NULL DEFAULT 'R' CHECK (TYP_RV_UROZS IN ('R', 'V')),
    -- A revenue account: of the profit and loss, class 6.
    VYNOSY_UROZS boolean GENERATED ALWAYS AS (TYP_RV_UROZS = 'V' AND left(UCET_UROZS, 1) = '6') STORED,
    -- A correction account (its analytic accounts start with it).
    KOREKCE_UROZS boolean NOT NULL DEFAULT false,
    -- "P" for the profit and loss.
    TYP_AP_UROZS char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD_UCET_UROZS PRIMARY KEY (IDI_UCOBD_UROZS, UCET_UROZS)
);

CREATE TABLE TUROZA (
    UCET_UROZA varchar(7) NOT NULL CHECK (UCET_UROZA ~ '^[0-9]{3}-[0-9]{3}$'),
    IDI_UCOBD_UROZA integer NOT NULL,
    UCET_UROZS_UROZA varchar(3) NOT NULL,
    NAZEV_UROZA varchar(100) NOT NULL,
    KOREKCE_UROZA boolean NOT NULL DEFAULT false,
    -- An inventory account: its balance is made of pairable documents.
    INVENT_UROZA boolean NOT NULL DEFAULT false,
    -- Tax-deductible (profit and loss).
    DZPR_UROZA boolean NOT NULL DEFAULT true,
    -- The balance it should have: "+", "-" or "0"; none not checked.
    SIGN_UROZA char(1) CHECK (SIGN_UROZA IN ('+', '-', '0')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD_UCET_UROZA PRIMARY KEY (IDI_UCOBD_UROZA, UCET_UROZA),
    FOREIGN KEY (IDI_UCOBD_UROZA, UCET_UROZS_UROZA) REFERENCES TUROZS (IDI_UCOBD_UROZS, UCET_UROZS),
    CHECK (left(UCET_UROZA, 3) = UCET_UROZS_UROZA)
);
CREATE INDEX IDX_UCET_UROZA ON TUROZA (UCET_UROZA);

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin()') FROM (VALUES ('turozs'), ('turoza')) AS x(t);

-- The class-and-group tree of a period's chart: a node's key is the account
-- prefix it stands for (one digit a class, two a group), the root "X".
CREATE TABLE TUROZT (
    KOD_UROZT varchar(3) NOT NULL,
    IDI_UCOBD_UROZT integer NOT NULL REFERENCES TUCOBD (IDI_UCOBD),
    OTEC_UROZT varchar(3) NOT NULL,
    NAZEV_UROZT varchar(100) NOT NULL,
    TYP_UROZT integer NOT NULL DEFAULT 100,
    JE_SLOZKA_UROZT boolean NOT NULL DEFAULT true,
    PORADI_UROZT integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDI_UCOBD_KOD_UROZT PRIMARY KEY (IDI_UCOBD_UROZT, KOD_UROZT)
);

-- Account correspondences: named pairs of a debit and a credit account
-- (type 88) in folders (type 100), one tree per document class and
-- accounting period; the root of a class's tree is the class's id in the
-- data dictionary.
CREATE TABLE TUCSOU (
    ID_UCSOU bigint NOT NULL,
    OTEC_UCSOU bigint NOT NULL DEFAULT 0,
    NAZEV_UCSOU varchar(100),
    TYP_UCSOU integer NOT NULL DEFAULT 88 CHECK (TYP_UCSOU IN (88, 100)),
    SLOZKA_UCSOU boolean NOT NULL DEFAULT false,
    PORADI_UCSOU integer NOT NULL DEFAULT 0,
    TRIDA_UCSOU varchar(10) NOT NULL DEFAULT '',
    UC_MD_UCSOU varchar(20),
    UC_DAL_UCSOU varchar(20),
    POPIS_UCSOU text,
    IDI_UCOBD_UCSOU integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_UCSOU PRIMARY KEY (ID_UCSOU)
);
CREATE INDEX IDX_OTEC_UCSOU ON TUCSOU (OTEC_UCSOU, PORADI_UCSOU);

-- Supply purposes (the code list "TUDORE") with the switches saying where
-- each fits: customer (OZA), supplier (ODO) and production (OVA) orders,
-- product rows, stock products.
CREATE TABLE TUDORE (
    UCEL_DODAV_UDORE varchar(2) NOT NULL,
    NAZEV_UDORE varchar(60) NOT NULL,
    ENABLED_UDORE boolean NOT NULL DEFAULT true,
    PRODUKT_UDORE boolean NOT NULL DEFAULT false,
    SKLAD_PRODU_UDORE boolean NOT NULL DEFAULT false,
    OZA_UDORE boolean NOT NULL DEFAULT false,
    ODO_UDORE boolean NOT NULL DEFAULT false,
    OVA_UDORE boolean NOT NULL DEFAULT false,
    NUTNY_DL_OBJ_UDORE boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_UCEL_DODAV_UDORE PRIMARY KEY (UCEL_DODAV_UDORE)
);

-- The purposes a document class may use (NUTNY_UDOTR: offered) with the
-- operative account of each.
CREATE TABLE TUDOTR (
    UCEL_DODAV_UDOTR varchar(2) NOT NULL REFERENCES TUDORE (UCEL_DODAV_UDORE),
    TRIDA_UDOTR varchar(10) NOT NULL,
    UCET_OPER_UDOTR varchar(7),
    NUTNY_UDOTR boolean NOT NULL DEFAULT true,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_UCEL_TRIDA_UDOTR PRIMARY KEY (UCEL_DODAV_UDOTR, TRIDA_UDOTR)
);
CREATE INDEX IDX_TRIDA_UDOTR ON TUDOTR (TRIDA_UDOTR);

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin()')
FROM (VALUES ('turozt'), ('tudore'), ('tudotr')) AS x(t);
-- The correspondences are kept by whoever may configure the accounting.
SELECT Chran_Spravcovskou_Tabulku('tucsou', 'Je_Top_Admin() OR Pravo_Uziv_Cinn_Glob(''CFG_ACCOUNT'')');

-- Fills the chart of a period from the chart of another one (its outline):
-- the classes and groups, the synthetic accounts and, when asked, the
-- analytic accounts the period does not have yet, every column as the
-- outline has it. The tables' own rights decide who may; a closed period
-- is not filled. Answers the number of accounts added.
CREATE OR REPLACE FUNCTION Napln_Ucetni_Rozvrh(Zdroj bigint, Cil bigint, Analyticke boolean) RETURNS integer
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    t record;
    sloupce text;
    n integer;
    pocet integer := 0;
BEGIN
    IF Zdroj = Cil THEN
        RAISE EXCEPTION 'Účtový rozvrh nelze plnit z téhož období.' USING ERRCODE = '22023';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TUCOBD WHERE IDI_UCOBD = Cil AND NOT UZAVRENO_UCOBD) THEN
        RAISE EXCEPTION 'Účetní období je uzavřené nebo neexistuje.' USING ERRCODE = '22023';
    END IF;
    FOR t IN SELECT * FROM (VALUES (1, 'turozt', 'idi_ucobd_urozt', 'kod_urozt'),
                                   (2, 'turozs', 'idi_ucobd_urozs', 'ucet_urozs'),
                                   (3, 'turoza', 'idi_ucobd_uroza', 'ucet_uroza')) AS x(poradi, tabulka, obdobi, klic)
             ORDER BY poradi LOOP
        CONTINUE WHEN t.tabulka = 'turoza' AND NOT Analyticke;
        SELECT string_agg(quote_ident(column_name), ', ' ORDER BY ordinal_position) INTO sloupce
        FROM information_schema.columns
        WHERE table_schema = current_schema() AND table_name = t.tabulka AND column_name <> t.obdobi
          AND is_generated = 'NEVER' AND is_identity = 'NO';
        EXECUTE format('INSERT INTO %1$I (%2$I, %3$s) SELECT $2, %3$s FROM %1$I z WHERE z.%2$I = $1 '
                       'AND NOT EXISTS (SELECT 1 FROM %1$I c WHERE c.%2$I = $2 AND c.%4$I = z.%4$I)',
                       t.tabulka, t.obdobi, sloupce, t.klic)
            USING Zdroj, Cil;
        GET DIAGNOSTICS n = ROW_COUNT;
        IF t.tabulka <> 'turozt' THEN
            pocet := pocet + n;
        END IF;
    END LOOP;
    RETURN pocet;
END $$;
