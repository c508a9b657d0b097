-- Vlastník datové větve: schéma, tabulky a rutiny větve patří její vlastní
-- roli bez zvláštních práv na serveru (ne superuživateli serveru), kroky
-- aktualizace běží za ni; vrcholový administrátor provádí jen kroky dodané
-- s matriční datovou větví, ostatní kroky jen vývojář.
DO $krok$
BEGIN
    IF to_regprocedure('_lumra_sys.hand_over_application(name)') IS NULL THEN
        RAISE EXCEPTION 'Systémové schéma serveru je starší než tento krok; připravte server touto verzí programu.'
            USING ERRCODE = '55000';
    END IF;
END $krok$;

CREATE TABLE IF NOT EXISTS TUPGRD (
    ID_UPGRD integer PRIMARY KEY,
    OTISK_UPGRD varchar(64) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
ALTER TABLE TUPGRD ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS cti ON TUPGRD;
CREATE POLICY cti ON TUPGRD FOR SELECT USING (true);
SELECT Model_Entita('TUPGRD', 'Dodané kroky upgrade');
SELECT Model_Pole(t, c, l) FROM (VALUES ('TUPGRD', 'ID_UPGRD', 'Krok'), ('TUPGRD', 'OTISK_UPGRD', 'Otisk příkazu'))
    AS x(t, c, l);

CREATE OR REPLACE FUNCTION Otisk_Kroku(Prikaz text) RETURNS varchar(64)
LANGUAGE sql IMMUTABLE AS $$
    SELECT encode(sha256(convert_to(Prikaz, 'UTF8')), 'hex')
$$;

CREATE OR REPLACE FUNCTION Je_Dodany_Krok(IdUpgra integer, Prikaz text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    otisk varchar(64) := Otisk_Kroku(Prikaz);
    dodany boolean;
BEGIN
    IF EXISTS (SELECT 1 FROM TUPGRD WHERE ID_UPGRD = IdUpgra AND OTISK_UPGRD = otisk) THEN
        RETURN true;
    END IF;
    IF to_regclass('_lumra_master.tupgrd') IS NULL THEN
        RETURN false;
    END IF;
    EXECUTE 'SELECT EXISTS (SELECT 1 FROM _lumra_master.tupgrd WHERE id_upgrd = $1 AND otisk_upgrd = $2)'
        INTO dodany USING IdUpgra, otisk;
    RETURN dodany;
END $$;

CREATE OR REPLACE FUNCTION Upgra_exec_one(IDUPGRA integer, APPLSOURCE varchar(31) DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    krok TUPGRA%ROWTYPE;
    stav text;
    zprava text;
    rutina text;
BEGIN
    PERFORM Over_Spravce_Upgrade();
    SELECT * INTO krok FROM TUPGRA WHERE ID_UPGRA = IDUPGRA;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Krok % v seznamu příkazů aktualizace není.', IDUPGRA USING ERRCODE = '22023';
    END IF;
    IF krok.ENABLED_UPGRA AND btrim(krok.COMMAND_UPGRA) <> '' AND NOT Je_Vyvojar()
       AND NOT Je_Dodany_Krok(IDUPGRA, krok.COMMAND_UPGRA) THEN
        RAISE EXCEPTION 'Krok % není krokem dodaným s matriční datovou větví; takové kroky smí provádět jen vývojář.',
            IDUPGRA USING ERRCODE = '42501';
    END IF;
    BEGIN
        IF krok.ENABLED_UPGRA AND btrim(krok.COMMAND_UPGRA) <> '' THEN
            EXECUTE krok.COMMAND_UPGRA;
            PERFORM Dej_Prava_Vetve();
        END IF;
    EXCEPTION WHEN OTHERS THEN
        GET STACKED DIAGNOSTICS stav = RETURNED_SQLSTATE, zprava = MESSAGE_TEXT, rutina = PG_EXCEPTION_CONTEXT;
        UPDATE TUPGRA SET EXEC_TARGET_UPGRA = Kod_Chyby_Upgrade(stav) WHERE ID_UPGRA = IDUPGRA;
        PERFORM _lumra_sys.set_session_variable('excpt_message', zprava),
                _lumra_sys.set_session_variable('excpt_subsystem', 'UPGRA'),
                _lumra_sys.set_session_variable('excpt_code', Kod_Chyby_Upgrade(stav)::text),
                _lumra_sys.set_session_variable('excpt_routine', 'Upgra_exec_one'),
                _lumra_sys.set_session_variable('excpt_value', stav),
                _lumra_sys.set_session_variable('excpt_idobjct', IDUPGRA::text);
        CALL _lumra_sys.log_write(format('Upgra_exec_one %s: %s (%s)', IDUPGRA, zprava, rutina));
        RETURN false;
    END;
    UPDATE TUPGRA SET EXEC_TARGET_UPGRA = 0 WHERE ID_UPGRA = IDUPGRA;
    UPDATE TGLINF SET HODNOTA_GLINF = IDUPGRA::text
    WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'LAST_UPGRA'
      AND coalesce(Str2BigInt(HODNOTA_GLINF), 0) < IDUPGRA;
    CALL _lumra_sys.log_write(format('Upgra_exec_one %s: OK', IDUPGRA));
    RETURN true;
END $$;

-- Everything of the branch to its owner, unless it has it already.
DO $krok$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_namespace n JOIN pg_catalog.pg_roles r ON r.oid = n.nspowner
                   WHERE n.nspname = current_schema() AND r.rolname = _lumra_sys.application_owner(current_schema())) THEN
        PERFORM _lumra_sys.hand_over_application(current_schema());
    END IF;
END $krok$;
