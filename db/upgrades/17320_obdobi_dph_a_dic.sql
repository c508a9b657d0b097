-- Období DPH: výkazy DPH (TDPHHL), výkaz a koeficienty období, uzavírání
-- a otevírání jen postupy Uzavri_Obdobi_Dph a Otevri_Obdobi_Dph (správce
-- účetnictví, sousední období); DIČ: datum a historie ověření, prefix DIČ
-- států, zápis, úprava, historie a odpojení DIČ rutinami serveru.
DO $krok$
BEGIN
    IF to_regclass('tdphhl') IS NULL THEN
        CREATE TABLE TDPHHL (
            IDI_DPHHL integer NOT NULL,
            NAZEV_DPHHL varchar(60) NOT NULL,
            ID_DEFPR_DPH_TISK_DPHHL varchar(34),
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            CONSTRAINT IDX_IDI_DPHHL PRIMARY KEY (IDI_DPHHL)
        );
        PERFORM Chran_Spravcovskou_Tabulku('tdphhl', 'Je_Admin_Uctu()');
    END IF;
END $krok$;
ALTER TABLE TDPHOB ADD COLUMN IF NOT EXISTS IDI_DPHHL_DPHOB integer REFERENCES TDPHHL,
    ADD COLUMN IF NOT EXISTS ZAL_KOEF_DPHOB numeric(5, 4) NOT NULL DEFAULT 1,
    ADD COLUMN IF NOT EXISTS VYP_KOEF_DPHOB numeric(5, 4) NOT NULL DEFAULT 1;
ALTER TABLE TSTATY ADD COLUMN IF NOT EXISTS VATNO_PREFIX_STATY varchar(2) NOT NULL DEFAULT '';
ALTER TABLE TVATNO ADD COLUMN IF NOT EXISTS DT_LAST_VALID_VATNO date,
    ADD COLUMN IF NOT EXISTS HIST_VALID_VATNO text NOT NULL DEFAULT '';

-- A VAT period is closed and opened by Uzavri_Obdobi_Dph and
-- Otevri_Obdobi_Dph only (they run as the branch's owner), and a closed
-- period stays as it was closed: a plain UPDATE by a user who may change
-- the periods is refused here.
CREATE OR REPLACE FUNCTION Hlid_Obdobi_Dph() RETURNS trigger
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
DROP TRIGGER IF EXISTS HLID_OBDOBI_DPH ON TDPHOB;
CREATE TRIGGER HLID_OBDOBI_DPH BEFORE INSERT OR UPDATE ON TDPHOB FOR EACH ROW EXECUTE FUNCTION Hlid_Obdobi_Dph();

-- Closes a VAT period for an administrator of accounting once every earlier
-- period is closed.
CREATE OR REPLACE PROCEDURE Uzavri_Obdobi_Dph(IdiDphob integer)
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
CREATE OR REPLACE PROCEDURE Otevri_Obdobi_Dph(IdiDphob integer)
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

DROP PROCEDURE IF EXISTS Zapis_Vatno_Organ(text, bigint, text);
-- The first VAT number of an organisation into the register of numbers and
-- of the organisations that use them: whoever may write the organisation
-- records its number, which the register's own rights would not let him.
-- The state is the organisation's, else the number's first two letters; a
-- number already registered keeps its state and validity.
CREATE OR REPLACE PROCEDURE Zapis_Vatno_Organ(VatNo text, IdOrgan bigint, Zeme text, DtStart date DEFAULT NULL,
    DtEnd date DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    cislo text := upper(btrim(VatNo));
    stat text := upper(coalesce(nullif(btrim(Zeme), ''), left(upper(btrim(VatNo)), 2)));
BEGIN
    IF coalesce(cislo, '') = '' THEN
        RAISE EXCEPTION 'DIČ (VatNo) je prázdné, není co zapsat.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TORGAN WHERE ID_ORGAN = IdOrgan) OR NOT Pravo_Objct_Uziv(IdOrgan, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo zapsat DIČ organizace %.', IdOrgan USING ERRCODE = '42501';
    END IF;
    IF DtEnd < DtStart THEN
        RAISE EXCEPTION 'Konec platnosti DIČ (VatNo) je před jeho počátkem.';
    END IF;
    INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO) VALUES (cislo, stat, DtStart, DtEnd)
    ON CONFLICT (VATNO_VATNO) DO NOTHING;
    INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (IdOrgan, cislo)
    ON CONFLICT (ID_ORGAN_VATOR, VATNO_VATOR) DO NOTHING;
END $$;

-- Whether the user may change a registered VAT number: an administrator of
-- users, or who may write an organisation that uses it.
CREATE OR REPLACE FUNCTION Smi_Menit_Vatno(VatNo text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Admin_Uziv() OR EXISTS (SELECT 1 FROM TVATOR WHERE VATNO_VATOR = VatNo
                                      AND Pravo_Objct_Uziv(ID_ORGAN_VATOR, 'W'))
$$;

-- A registered number changed: its text (the organisations' links and
-- defaults follow), state, validity and history. Documents keep the number
-- they were issued with.
CREATE OR REPLACE PROCEDURE Uprav_Vatno(VatNo text, NoveVatNo text, Zeme text, DtStart date, DtEnd date, Historie text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    nove text := upper(btrim(NoveVatNo));
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVATNO WHERE VATNO_VATNO = VatNo) THEN
        RAISE EXCEPTION 'DIČ (VatNo) % neexistuje v tabulce TVATNO!', VatNo;
    END IF;
    IF NOT Smi_Menit_Vatno(VatNo) THEN
        RAISE EXCEPTION 'Nemáte právo měnit DIČ (VatNo) %.', VatNo USING ERRCODE = '42501';
    END IF;
    IF coalesce(nove, '') = '' THEN
        RAISE EXCEPTION 'DIČ (VatNo) je prázdné, není co zapsat.';
    END IF;
    IF DtEnd < DtStart THEN
        RAISE EXCEPTION 'Konec platnosti DIČ (VatNo) je před jeho počátkem.';
    END IF;
    IF nove <> VatNo THEN
        INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO, DT_LAST_VALID_VATNO,
            HIST_VALID_VATNO)
        SELECT nove, STAT_VATNO, DT_START_VATNO, DT_END_VATNO, DT_LAST_VALID_VATNO, HIST_VALID_VATNO
        FROM TVATNO WHERE VATNO_VATNO = VatNo;
        UPDATE TVATOR SET VATNO_VATOR = nove WHERE VATNO_VATOR = VatNo;
        UPDATE TORGAN SET VATNO_ORGAN = nove WHERE VATNO_ORGAN = VatNo;
        DELETE FROM TVATNO WHERE VATNO_VATNO = VatNo;
    END IF;
    UPDATE TVATNO SET STAT_VATNO = upper(coalesce(nullif(btrim(Zeme), ''), STAT_VATNO)), DT_START_VATNO = DtStart,
        DT_END_VATNO = DtEnd, HIST_VALID_VATNO = coalesce(Historie, HIST_VALID_VATNO)
    WHERE VATNO_VATNO = nove;
END $$;

-- A line appended to a number's verification history, the verification
-- dated today (a later date already stored stays) and, for a change of
-- validity, the start or end date set.
CREATE OR REPLACE PROCEDURE Zapis_Historie_Vatno(VatNo text, Radek text, Sloupec text DEFAULT NULL, Datum date DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVATNO WHERE VATNO_VATNO = VatNo) THEN
        RAISE EXCEPTION 'Zápis do historie: VatNo % nenalezeno v tabulce TVATNO', VatNo;
    END IF;
    IF NOT Smi_Menit_Vatno(VatNo) THEN
        RAISE EXCEPTION 'Nemáte právo měnit DIČ (VatNo) %.', VatNo USING ERRCODE = '42501';
    END IF;
    IF coalesce(Sloupec, '') NOT IN ('', 'DT_START_VATNO', 'DT_END_VATNO') THEN
        RAISE EXCEPTION 'Zápis do historie: sloupec % nelze měnit', Sloupec;
    END IF;
    UPDATE TVATNO SET
        HIST_VALID_VATNO = HIST_VALID_VATNO || CASE WHEN HIST_VALID_VATNO = '' THEN '' ELSE E'\r\n' END || Radek,
        DT_LAST_VALID_VATNO = greatest(current_date, DT_LAST_VALID_VATNO),
        DT_START_VATNO = CASE WHEN Sloupec = 'DT_START_VATNO' AND Datum IS NOT NULL THEN Datum ELSE DT_START_VATNO END,
        DT_END_VATNO = CASE WHEN Sloupec = 'DT_END_VATNO' AND Datum IS NOT NULL THEN Datum ELSE DT_END_VATNO END
    WHERE VATNO_VATNO = VatNo;
END $$;

-- Disconnects a number from an organisation whose writer asks; a number no
-- organisation uses any more leaves the register. The count of the
-- organisations that still use it.
CREATE OR REPLACE FUNCTION Delete_Vatno_Organ(VatNo text, IdOrgan bigint) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    zbyva integer;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdOrgan, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo měnit DIČ organizace %.', IdOrgan USING ERRCODE = '42501';
    END IF;
    DELETE FROM TVATOR WHERE VATNO_VATOR = VatNo AND ID_ORGAN_VATOR = IdOrgan;
    UPDATE TORGAN SET VATNO_ORGAN = NULL WHERE ID_ORGAN = IdOrgan AND VATNO_ORGAN = VatNo;
    SELECT count(*) INTO zbyva FROM TVATOR WHERE VATNO_VATOR = VatNo;
    IF zbyva = 0 THEN
        DELETE FROM TVATNO WHERE VATNO_VATNO = VatNo;
    END IF;
    RETURN zbyva;
END $$;

INSERT INTO TDPHHL (IDI_DPHHL, NAZEV_DPHHL) VALUES (1, 'Přiznání k DPH') ON CONFLICT (IDI_DPHHL) DO NOTHING;
UPDATE TDPHOB SET IDI_DPHHL_DPHOB = 1 WHERE IDI_DPHHL_DPHOB IS NULL;
UPDATE TSTATY SET VATNO_PREFIX_STATY = ZEME_STATY
WHERE VATNO_PREFIX_STATY = '' AND ZEME_STATY IN ('CZ', 'SK', 'DE', 'AT', 'PL');

SELECT Model_Entita(t, n) FROM (VALUES ('TDPHHL', 'Výkazy DPH')) AS x(t, n);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDPHOB', 'IDI_DPHHL_DPHOB', 'Výkaz'),
    ('TDPHOB', 'ZAL_KOEF_DPHOB', 'Zálohový koeficient'),
    ('TDPHOB', 'VYP_KOEF_DPHOB', 'Vypořádací koeficient'),
    ('TDPHHL', 'IDI_DPHHL', 'Číslo výkazu DPH'),
    ('TDPHHL', 'NAZEV_DPHHL', 'Název'),
    ('TDPHHL', 'ID_DEFPR_DPH_TISK_DPHHL', 'Tisková definice'),
    ('TVATNO', 'DT_LAST_VALID_VATNO', 'Datum posledního ověření'),
    ('TVATNO', 'HIST_VALID_VATNO', 'Historie ověřování'),
    ('TSTATY', 'VATNO_PREFIX_STATY', 'Prefix DIČ')) AS x(tabulka, sloupec, nazev);

-- The reference of a period to its return, as the model declares every one.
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
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
