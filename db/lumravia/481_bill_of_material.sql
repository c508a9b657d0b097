-- The bill of material of a manufactured product: its components with
-- quantities in the component's base unit, the unit they were entered in,
-- batch, order and the component prices of the binding (Z) and working (P)
-- calculation; the weight of one unit of a stock product.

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
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tprkus') THEN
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
