-- Termíny vazeb jen v rozsahu, který klient přečte (1.1.1900 0:00 až
-- 18.8.2033 6:28:15): server jiný termín odmítne; dřívější termíny se
-- posunou na začátek rozsahu, pozdější (otevřený konec) na jeho konec.

CREATE OR REPLACE FUNCTION Cas_Pro_Klienta(Cas timestamp) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT Cas IS NULL OR (Cas >= TIMESTAMP '1900-01-01 00:00:00' AND Cas < TIMESTAMP '2033-08-18 06:28:16'
                           AND date_trunc('second', Cas) <> TIMESTAMP '1966-10-25 03:14:08')
$$;

CREATE OR REPLACE FUNCTION Trg_Vazby_Casy() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT (Cas_Pro_Klienta(NEW.DT_CREATE_VAZBY) AND Cas_Pro_Klienta(NEW.DT_VALID_VAZBY)
            AND Cas_Pro_Klienta(NEW.DT_ACTUAL_START_VAZBY) AND Cas_Pro_Klienta(NEW.DT_ACTUAL_END_VAZBY)
            AND Cas_Pro_Klienta(NEW.DT_LIMIT_END_VAZBY)) THEN
        RAISE EXCEPTION 'Termín vazby musí ležet mezi 1.1.1900 0:00 a 18.8.2033 6:28:15.' USING ERRCODE = '22008';
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE FUNCTION pg_temp.Do_Rozsahu(Cas timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN Cas_Pro_Klienta(Cas) THEN Cas
                WHEN Cas < TIMESTAMP '1900-01-01 00:00:00' THEN TIMESTAMP '1900-01-01 00:00:00'
                WHEN Cas >= TIMESTAMP '2033-08-18 06:28:16' THEN TIMESTAMP '2033-08-18 06:28:15'
                ELSE TIMESTAMP '1966-10-25 03:14:09' END
$$;

UPDATE TVAZBY SET DT_CREATE_VAZBY = pg_temp.Do_Rozsahu(DT_CREATE_VAZBY),
                  DT_VALID_VAZBY = pg_temp.Do_Rozsahu(DT_VALID_VAZBY),
                  DT_ACTUAL_START_VAZBY = pg_temp.Do_Rozsahu(DT_ACTUAL_START_VAZBY),
                  DT_ACTUAL_END_VAZBY = pg_temp.Do_Rozsahu(DT_ACTUAL_END_VAZBY),
                  DT_LIMIT_END_VAZBY = pg_temp.Do_Rozsahu(DT_LIMIT_END_VAZBY)
WHERE NOT (Cas_Pro_Klienta(DT_CREATE_VAZBY) AND Cas_Pro_Klienta(DT_VALID_VAZBY)
           AND Cas_Pro_Klienta(DT_ACTUAL_START_VAZBY) AND Cas_Pro_Klienta(DT_ACTUAL_END_VAZBY)
           AND Cas_Pro_Klienta(DT_LIMIT_END_VAZBY));

DROP TRIGGER IF EXISTS TRG_VAZBY_CASY ON TVAZBY;
CREATE TRIGGER TRG_VAZBY_CASY BEFORE INSERT OR UPDATE OF DT_CREATE_VAZBY, DT_VALID_VAZBY, DT_ACTUAL_START_VAZBY,
    DT_ACTUAL_END_VAZBY, DT_LIMIT_END_VAZBY ON TVAZBY FOR EACH ROW EXECUTE FUNCTION Trg_Vazby_Casy();
