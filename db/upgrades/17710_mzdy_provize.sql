-- Mzdová data měsíců, do kterých píší jiné agendy (pracovní poměry TPRPOM,
-- zaměstnanec v měsíci TOSMES, poměr v měsíci TPPMES, složky mzdy TSLMES,
-- mzdové doklady období TMZDOK, Mz_Dej_Id_Dokladu), a značku zúčtované
-- provize dodacího listu mění jen její procedura.
-- The payroll data of the months, as far as other agendas write into it:
-- an employee's employment relations (TPRPOM), his record of a month
-- (TOSMES), the month of each relation (TPPMES) and the month's payroll
-- items (TSLMES), keyed from one sequence.
CREATE SEQUENCE IF NOT EXISTS SEQ_ID_MZDY_RUZNE;
GRANT USAGE ON SEQUENCE SEQ_ID_MZDY_RUZNE TO everybody;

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

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TPRPOM', 'Pracovní poměry'), ('TOSMES', 'Zaměstnanci v měsíci'), ('TPPMES', 'Pracovní poměry v měsíci'),
    ('TSLMES', 'Složky mzdy'), ('TMZDOK', 'Mzdové doklady období')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRPOM', 'ID_PRPOM', 'Pracovní poměr'), ('TPRPOM', 'ID_ZAMES_PRPOM', 'Zaměstnanec'),
    ('TOSMES', 'ID_OSMES', 'Zaměstnanec v měsíci'), ('TOSMES', 'ID_ZAMES_OSMES', 'Zaměstnanec'),
    ('TPPMES', 'ID_PPMES', 'Pracovní poměr v měsíci'), ('TPPMES', 'ID_OSMES_PPMES', 'Zaměstnanec v měsíci'),
    ('TPPMES', 'ID_PRPOM_PPMES', 'Pracovní poměr'), ('TSLMES', 'ID_SLMES', 'Složka mzdy'),
    ('TSLMES', 'ID_OSMES_SLMES', 'Zaměstnanec v měsíci'), ('TSLMES', 'ID_PPMES_SLMES', 'Pracovní poměr v měsíci'),
    ('TSLMES', 'HODINY_SLMES', 'Hodiny'), ('TSLMES', 'DNY_PRAC_SLMES', 'Pracovní dny'),
    ('TSLMES', 'DNY_KAL_SLMES', 'Kalendářní dny'), ('TSLMES', 'ID_ZDROJE_SLMES', 'Zdroj'),
    ('TMZDOK', 'NRM_MZOBD_MZDOK', 'Mzdové období'),
    ('TPRPOM', 'KOD_PRPOM', 'Kód (poř.č.)'), ('TPRPOM', 'DT_START_PRPOM', 'Začátek prac. pom.'),
    ('TPRPOM', 'DT_END_PRPOM', 'Konec prac. pom.'), ('TOSMES', 'NRM_MZOBD_OSMES', 'Mzdové období'),
    ('TOSMES', 'STAV_ZPRAC_OSMES', 'Stav zpracování'), ('TSLMES', 'KOD_CISDM_SLMES', 'Druh složky'),
    ('TSLMES', 'CASTKA_SLMES', 'Částka'), ('TSLMES', 'SAZBA_SLMES', 'Sazba'), ('TSLMES', 'MNOZSTVI_SLMES', 'Množství'),
    ('TSLMES', 'TYP_ZDROJE_SLMES', 'Typ zdroje'), ('TMZDOK', 'DRUH_MZDOK', 'Druh dokladu'),
    ('TMZDOK', 'ID_DOKLA_MZDOK', 'Doklad')) AS x(tabulka, sloupec, nazev);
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tprpom', 'tosmes', 'tppmes', 'tslmes', 'tmzdok')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
-- The mark is the procedure's: a statement of a user that changes it on its
-- own is refused (the procedure runs as the branch's owner; a superuser's
-- maintenance is his own).
CREATE OR REPLACE FUNCTION Hlidej_Provizi_Zuctovanou_Dolis() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF NEW.PROVIZE_ZUCTOVANA_DOLIS IS DISTINCT FROM OLD.PROVIZE_ZUCTOVANA_DOLIS
       AND NOT Bezi_Za_Vlastnika_Vetve(TG_RELID)
       AND NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = current_user) THEN
        PERFORM Odmitni('Zúčtování provize dodacího listu se označuje jen zúčtováním provize.');
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_PROVIZE_ZUCTOVANA_DOLIS ON TDOLIS;
CREATE TRIGGER TRG_PROVIZE_ZUCTOVANA_DOLIS BEFORE UPDATE OF PROVIZE_ZUCTOVANA_DOLIS ON TDOLIS
    FOR EACH ROW EXECUTE FUNCTION Hlidej_Provizi_Zuctovanou_Dolis();
