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
