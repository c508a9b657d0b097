-- Payroll: the global parameters of the payroll agenda by period (TMZPAR)
-- and the routines the main client's payroll module calls: the period of a
-- date and a period as text, a parameter valid in a period, and the
-- initialisation of the agenda that makes its first period. The periods
-- themselves are TMZOBD (db/lumravia/320); their numbers are YYYYMM, 0 the
-- start period and 220012 unlimited.

-- A global payroll parameter from a period on (until the next row of the
-- same name).
CREATE TABLE TMZPAR (
    NAZEV_MZPAR varchar(40) NOT NULL,
    NRM_MZOBD_OD_MZPAR integer NOT NULL,
    HODNOTA_MZPAR numeric(18, 4) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_NAZEV_OBD_MZPAR PRIMARY KEY (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR)
);

SELECT Chran_Spravcovskou_Tabulku('tmzpar', 'Je_Admin_Uctu()');

-- The payroll period of a date: its year and month as YYYYMM.
CREATE FUNCTION Mz_Dej_Nrm_MzObd_pro_Datum(Datum date) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT (extract(year FROM Datum) * 100 + extract(month FROM Datum))::integer
$$;

-- A payroll period as the user reads it: "MM / YYYY", "Start" or "Neomezeno".
CREATE FUNCTION Mz_Dej_Nrm_MzObd_as_String(NrmMzObd integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE NrmMzObd
               WHEN 0 THEN 'Start'
               WHEN 220012 THEN 'Neomezeno'
               ELSE lpad((NrmMzObd % 100)::text, 2, '0') || ' / ' || (NrmMzObd / 100)::text
           END
$$;

-- The value of a global payroll parameter in a period: the row of the
-- latest period up to it (with JenObdobi only a row of exactly that
-- period). Without one the default, or with Povinny a refusal.
CREATE FUNCTION Mz_Dej_Glob_Param(Nazev text, NrmMzObd integer, Dflt numeric, Povinny boolean,
                                  JenObdobi boolean) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    hodnota numeric;
BEGIN
    SELECT HODNOTA_MZPAR INTO hodnota FROM TMZPAR
    WHERE NAZEV_MZPAR = upper(Nazev)
      AND (NRM_MZOBD_OD_MZPAR = NrmMzObd OR (NOT JenObdobi AND NRM_MZOBD_OD_MZPAR < NrmMzObd))
    ORDER BY NRM_MZOBD_OD_MZPAR DESC LIMIT 1;
    IF FOUND THEN
        RETURN hodnota;
    END IF;
    IF Povinny THEN
        PERFORM Odmitni(format('Mzdový parametr "%s" pro období %s není zadán.', Nazev,
                               Mz_Dej_Nrm_MzObd_as_String(NrmMzObd)));
    END IF;
    RETURN Dflt;
END $$;

CREATE PROCEDURE Mz_Zapis_Glob_Param(Nazev text, NrmMzObd integer, Hodnota numeric)
LANGUAGE sql AS $$
    INSERT INTO TMZPAR (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR, HODNOTA_MZPAR) VALUES (upper(Nazev), NrmMzObd, Hodnota)
    ON CONFLICT (NAZEV_MZPAR, NRM_MZOBD_OD_MZPAR) DO UPDATE SET HODNOTA_MZPAR = excluded.HODNOTA_MZPAR;
$$;
REVOKE EXECUTE ON PROCEDURE Mz_Zapis_Glob_Param(text, integer, numeric) FROM PUBLIC;

-- Starts the payroll agenda of a branch that has no payroll period yet:
-- the first period (in preparation) becomes the open one, the holiday
-- entitlement and the two accounting switches are the parameters from it
-- on, and the number series of payroll documents the global setting
-- MZDY/CIS_RADA_DOKL. Accounting administrators only; a series the
-- accounting period's series code length does not fit is refused.
CREATE PROCEDURE Mz_Init_Global(NrmMzdObdobi integer, NarokNaDovolenou integer, PodporujePodnikatele boolean,
                                VytvaretDoklady boolean, CisRadaDokl text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    delka integer := (SELECT LN_KOD_CRADY_UCOBD FROM TUCOBD
                      WHERE Current_Date BETWEEN DT_START_UCOBD AND DT_END_UCOBD);
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        PERFORM Odmitni('Mzdovou agendu smí inicializovat jen správce účetnictví.');
    END IF;
    IF EXISTS (SELECT * FROM TMZOBD) THEN
        PERFORM Odmitni('Mzdová agenda je již inicializována.');
    END IF;
    IF NrmMzdObdobi IS NULL OR NrmMzdObdobi / 100 NOT BETWEEN 1900 AND 2199
       OR NrmMzdObdobi % 100 NOT BETWEEN 1 AND 12 THEN
        PERFORM Odmitni(format('Období %s není platné mzdové období.', NrmMzdObdobi));
    END IF;
    IF NarokNaDovolenou IS NULL OR NarokNaDovolenou < 0 THEN
        PERFORM Odmitni('Roční nárok na dovolenou nesmí být záporný.');
    END IF;
    IF CisRadaDokl IS NULL OR (delka IS NOT NULL AND length(CisRadaDokl) <> delka) THEN
        PERFORM Odmitni(format('Číselná řada mzdových dokladů musí mít %s znaky.', coalesce(delka, 0)));
    END IF;
    INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES (NrmMzdObdobi, 'P');
    CALL Mz_Zapis_Glob_Param('DOVOL_NAROK_HOD', NrmMzdObdobi, NarokNaDovolenou);
    CALL Mz_Zapis_Glob_Param('PODPORA_PODNIKATELU', NrmMzdObdobi, PodporujePodnikatele::integer);
    CALL Mz_Zapis_Glob_Param('TVORIT_UC_DOKLADY', NrmMzdObdobi, VytvaretDoklady::integer);
    CALL GLINF_SetString('MZDY', 'CIS_RADA_DOKL', upper(CisRadaDokl));
    CALL GLINF_SetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', NrmMzdObdobi);
    PERFORM _lumra_sys.set_session_variable('nrmmzobdotevrene', NrmMzdObdobi::text);
END $$;

-- The groups of payroll components (TCISSK) and the components themselves
-- (TCISDM), each valid from one payroll period to another; a component
-- posts the employee's part and the employer's part to its accounts.
CREATE TABLE IF NOT EXISTS TCISSK (
    KOD_CISSK varchar(6) NOT NULL,
    NAZEV_CISSK varchar(60) NOT NULL,
    PORADI_CISSK integer NOT NULL DEFAULT 0,
    -- The payroll phase the group is computed in ("PZ" entered items).
    FAZE_CISSK varchar(2) NOT NULL DEFAULT 'PZ',
    -- Whether its items carry working time ("N" none).
    CAS_PRACE_CISSK char(1) NOT NULL DEFAULT 'A' CHECK (CAS_PRACE_CISSK IN ('A', 'N')),
    OD_NRM_MZOBD_CISSK integer NOT NULL DEFAULT 0,
    DO_NRM_MZOBD_CISSK integer NOT NULL DEFAULT 220012,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_CISSK PRIMARY KEY (KOD_CISSK)
);

CREATE TABLE IF NOT EXISTS TCISDM (
    KOD_CISDM varchar(6) NOT NULL,
    NAZEV_CISDM varchar(60) NOT NULL,
    KOD_CISSK_CISDM varchar(6) NOT NULL REFERENCES TCISSK,
    UCET_ZAM_CISDM varchar(10),
    UCET_POD_CISDM varchar(10),
    OD_NRM_MZOBD_CISDM integer NOT NULL DEFAULT 0,
    DO_NRM_MZOBD_CISDM integer NOT NULL DEFAULT 220012,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_KOD_CISDM PRIMARY KEY (KOD_CISDM)
);
CREATE INDEX IF NOT EXISTS IDX_CISSK_CISDM ON TCISDM (KOD_CISSK_CISDM);

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uctu()') FROM (VALUES ('tcissk'), ('tcisdm')) AS x(t);

-- The payroll data of the months, as far as other agendas write into it:
-- an employee's employment relations (TPRPOM), his record of a month
-- (TOSMES), the month of each relation (TPPMES) and the month's payroll
-- items (TSLMES), keyed from one sequence.
CREATE SEQUENCE IF NOT EXISTS SEQ_ID_MZDY_RUZNE;

CREATE TABLE IF NOT EXISTS TPRPOM (
    ID_PRPOM bigint NOT NULL DEFAULT nextval('seq_id_mzdy_ruzne'),
    ID_ZAMES_PRPOM bigint NOT NULL REFERENCES TZAMES ON DELETE CASCADE,
    -- The relation's order number among the employee's.
    KOD_PRPOM varchar(10) NOT NULL,
    DT_START_PRPOM date,
    DT_END_PRPOM date,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_PRPOM PRIMARY KEY (ID_PRPOM),
    CONSTRAINT IDX_ZAMES_KOD_PRPOM UNIQUE (ID_ZAMES_PRPOM, KOD_PRPOM)
);

CREATE TABLE IF NOT EXISTS TOSMES (
    ID_OSMES bigint NOT NULL DEFAULT nextval('seq_id_mzdy_ruzne'),
    ID_ZAMES_OSMES bigint NOT NULL REFERENCES TZAMES ON DELETE CASCADE,
    NRM_MZOBD_OSMES integer NOT NULL REFERENCES TMZOBD ON DELETE CASCADE,
    -- 0 in order, 3 and 6 computed with warnings or errors, 8 computed
    -- unchecked, 9 not computed.
    STAV_ZPRAC_OSMES smallint NOT NULL DEFAULT 9,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_OSMES PRIMARY KEY (ID_OSMES),
    CONSTRAINT IDX_ZAMES_MZOBD UNIQUE (ID_ZAMES_OSMES, NRM_MZOBD_OSMES)
);

CREATE TABLE IF NOT EXISTS TPPMES (
    ID_PPMES bigint NOT NULL DEFAULT nextval('seq_id_mzdy_ruzne'),
    ID_OSMES_PPMES bigint NOT NULL REFERENCES TOSMES ON DELETE CASCADE,
    ID_PRPOM_PPMES bigint NOT NULL REFERENCES TPRPOM ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_PPMES PRIMARY KEY (ID_PPMES),
    CONSTRAINT IDX_ID_OSMES_PPMES UNIQUE (ID_OSMES_PPMES, ID_PRPOM_PPMES),
    CONSTRAINT IDX_PPMES_OSMES UNIQUE (ID_PPMES, ID_OSMES_PPMES)
);

-- A payroll item of a relation's month, or of the employee's month alone
-- (no relation); the source an item entered by hand ("R"), a delivery
-- note's commission ("D"), an absence ("N") or a repeating component ("O").
CREATE TABLE IF NOT EXISTS TSLMES (
    ID_SLMES bigint NOT NULL DEFAULT nextval('seq_id_mzdy_ruzne'),
    ID_OSMES_SLMES bigint NOT NULL REFERENCES TOSMES ON DELETE CASCADE,
    ID_PPMES_SLMES bigint,
    KOD_CISDM_SLMES varchar(6) NOT NULL,
    CASTKA_SLMES numeric(18, 4) NOT NULL DEFAULT 0,
    SAZBA_SLMES numeric(18, 4) NOT NULL DEFAULT 0,
    HODINY_SLMES numeric(18, 4) NOT NULL DEFAULT 0,
    MNOZSTVI_SLMES numeric(18, 4) NOT NULL DEFAULT 0,
    DNY_PRAC_SLMES numeric(18, 4) NOT NULL DEFAULT 0,
    DNY_KAL_SLMES numeric(18, 4) NOT NULL DEFAULT 0,
    TYP_ZDROJE_SLMES char(1) NOT NULL DEFAULT 'R' CHECK (TYP_ZDROJE_SLMES IN ('R', 'D', 'N', 'O')),
    ID_ZDROJE_SLMES bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_SLMES PRIMARY KEY (ID_SLMES),
    -- The relation's month belongs to the same employee's month.
    CONSTRAINT FK_PPMES_SLMES FOREIGN KEY (ID_PPMES_SLMES, ID_OSMES_SLMES) REFERENCES TPPMES (ID_PPMES, ID_OSMES_PPMES)
        ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS IDX_OSMES_PPMES_CISDM_SLMES ON TSLMES (ID_OSMES_SLMES, ID_PPMES_SLMES, KOD_CISDM_SLMES);
CREATE INDEX IF NOT EXISTS IDX_ZDROJE_SLMES ON TSLMES (ID_ZDROJE_SLMES);

-- The documents the payroll of a period is accounted in, by kind ("FUZ"
-- the employees' settlement document).
CREATE TABLE IF NOT EXISTS TMZDOK (
    NRM_MZOBD_MZDOK integer NOT NULL REFERENCES TMZOBD ON DELETE CASCADE,
    DRUH_MZDOK varchar(6) NOT NULL,
    ID_DOKLA_MZDOK bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_MZOBD_DRUH_MZDOK PRIMARY KEY (NRM_MZOBD_MZDOK, DRUH_MZDOK)
);

-- A payroll item goes into the open period only, by a payroll accountant
-- (an accounting administrator).
CREATE OR REPLACE FUNCTION Mz_Smi_Psat_Polozku(IdOsmes bigint) RETURNS boolean
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT Je_Admin_Uctu()
           AND coalesce((SELECT NRM_MZOBD_OSMES = GLINF_GetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 0)
                         FROM TOSMES WHERE ID_OSMES = IdOsmes), false)
$$;

-- The relations and months are seen by who sees the employee (they hold
-- no amounts), the items by payroll accountants; both written by payroll
-- accountants only.
DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
            ('tprpom', 'EXISTS (SELECT 1 FROM TZAMES WHERE ID_ZAMES = ID_ZAMES_PRPOM)', 'Je_Admin_Uctu()'),
            ('tosmes', 'EXISTS (SELECT 1 FROM TZAMES WHERE ID_ZAMES = ID_ZAMES_OSMES)', 'Je_Admin_Uctu()'),
            ('tppmes', 'EXISTS (SELECT 1 FROM TOSMES WHERE ID_OSMES = ID_OSMES_PPMES)', 'Je_Admin_Uctu()'),
            ('tslmes', 'Je_Admin_Uctu()', 'Mz_Smi_Psat_Polozku(ID_OSMES_SLMES)')) AS x(tabulka, cteni, psani) LOOP
        EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t.tabulka);
        EXECUTE format('DROP POLICY IF EXISTS cti ON %I', t.tabulka);
        EXECUTE format('DROP POLICY IF EXISTS vloz ON %I', t.tabulka);
        EXECUTE format('DROP POLICY IF EXISTS zmen ON %I', t.tabulka);
        EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (%s)', t.tabulka, t.cteni);
        EXECUTE format('CREATE POLICY vloz ON %I FOR INSERT WITH CHECK (%s)', t.tabulka, t.psani);
        EXECUTE format('CREATE POLICY zmen ON %I FOR UPDATE USING (%s) WITH CHECK (%s)', t.tabulka, t.psani, t.psani);
    END LOOP;
END $$;
SELECT Chran_Spravcovskou_Tabulku('tmzdok', 'Je_Admin_Uctu()')
WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policy WHERE polrelid = 'tmzdok'::regclass);

-- The payroll document of a kind of the period, NULL when it has none.
-- Such documents come from the payroll's accounting run: asked to make one
-- (Vytvorit) where there is none, the routine refuses.
CREATE OR REPLACE FUNCTION Mz_Dej_Id_Dokladu(NrmMzObd integer, Druh text, Vytvorit boolean) RETURNS bigint
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    doklad bigint := (SELECT ID_DOKLA_MZDOK FROM TMZDOK WHERE NRM_MZOBD_MZDOK = NrmMzObd AND DRUH_MZDOK = upper(Druh));
BEGIN
    IF doklad IS NULL AND Vytvorit THEN
        PERFORM Odmitni(format('Mzdový doklad "%s" období %s vzniká zaúčtováním mezd, zde jej nelze vytvořit.',
                               upper(Druh), Mz_Dej_Nrm_MzObd_as_String(NrmMzObd)));
    END IF;
    RETURN doklad;
END $$;

-- A payroll internal document's unpaid cash items of the cash desk of a
-- cash document paid by rows of that document, one row an item (paying
-- the internal document, its variable symbol the item's); each item is
-- linked to its row, so a second run makes none for it. Answers the
-- number of rows made; the user's rights to both documents decide.
CREATE OR REPLACE FUNCTION Mz_Plaka_To_PoklDokl(IdDokli bigint, IdPokl bigint) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    pokladna bigint;
    znamenko integer;
    vystaven boolean;
    pocet integer;
BEGIN
    SELECT o.OTEC_OBJCT, CASE WHEN k.PV_PODOK = 'P' THEN 1 ELSE -1 END, d.VYSTAVEN_DOKLA
    INTO pokladna, znamenko, vystaven
    FROM TOBJCT o JOIN TPODOK k ON k.ID_PODOK = o.ID_OBJCT JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
    WHERE o.ID_OBJCT = IdPokl;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Doklad %s není pokladní doklad.', IdPokl));
    END IF;
    IF vystaven THEN
        PERFORM Odmitni('Pokladní doklad je vystaven, jeho obsah nelze doplnit.');
    END IF;
    IF NOT Pravo_Objct_Uziv(IdPokl, 'W') OR NOT Pravo_Objct_Uziv(IdDokli, 'R') THEN
        PERFORM Odmitni('K mzdovému nebo pokladnímu dokladu nemáte potřebná práva.');
    END IF;
    WITH polozky AS MATERIALIZED (
        SELECT p.ID_PLAKA, p.VARS_PLAKA, abs(p.CASTKA_OPER_PLAKA) AS castka,
               row_number() OVER (ORDER BY p.DAT_SPLAT_PLAKA, p.ID_PLAKA)::integer AS poradi
        FROM TPLAKA p
        WHERE p.ID_PARDO_PLAKA = IdDokli AND p.FORMA_UHR_PLAKA = 'HO' AND NOT p.UHRAZENO_PLAKA
          AND p.ID_ZASOB_PLAKA = pokladna AND p.ID_DOKOB_PLAKA IS NULL AND p.CASTKA_OPER_PLAKA <> 0),
    zaklad AS (
        SELECT coalesce(max(PORADI_DOKOB), 0) AS posledni FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdPokl),
    radky AS (
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, TYP_POL_DOKOB, FLAGS_DOKOB, PORADI_DOKOB, MNOZ_DOKOB,
            CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        SELECT IdPokl, IdDokli, 'U', 0, z.posledni + i.poradi, i.castka, 1, 1, i.castka, i.castka,
               znamenko * i.castka, znamenko * i.castka
        FROM polozky i, zaklad z ORDER BY i.poradi
        RETURNING ID_DOKOB, PORADI_DOKOB),
    sparovane AS MATERIALIZED (
        SELECT i.*, r.ID_DOKOB FROM polozky i, zaklad z, radky r WHERE r.PORADI_DOKOB = z.posledni + i.poradi),
    platebni AS (
        INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB)
        SELECT ID_DOKOB, IdPokl, VARS_PLAKA FROM sparovane ORDER BY poradi)
    UPDATE TPLAKA p SET ID_DOKOB_PLAKA = s.ID_DOKOB FROM sparovane s WHERE p.ID_PLAKA = s.ID_PLAKA;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;
