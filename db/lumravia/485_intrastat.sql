-- Intrastat: the tariff code list and the statistical record of a content
-- item (its id is the item's), with the defaults the server fills in.

-- The combined nomenclature: a tariff code, its name and the code of its
-- supplementary unit (code list CELSAZ_MJ).
CREATE TABLE TCELSA (
    KOD_CELSA varchar(10) PRIMARY KEY,
    NAZEV_CELSA varchar(255) NOT NULL DEFAULT '',
    MER_JED_CELSA varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Spravcovskou_Tabulku('tcelsa', 'Je_Top_Admin() OR Je_Vyvojar()');

-- The record of an item: period, direction (O dispatch, P arrival),
-- countries and region, transaction, transport, delivery terms, special
-- movement, tariff code and statistical sign, weight, quantity in the
-- supplementary unit, invoiced and statistical value, the record's state,
-- whether the user changed the defaults, and its history.
CREATE TABLE TDOKOR (
    ID_DOKOR bigint PRIMARY KEY REFERENCES TDOKOV ON DELETE CASCADE,
    MESIC_DOKOR smallint CHECK (MESIC_DOKOR BETWEEN 1 AND 12),
    ROK_DOKOR smallint,
    SMER_DOKOR char(1) CHECK (SMER_DOKOR IN ('O', 'P')),
    ZEME_DOKOR varchar(2),
    KRAJ_DOKOR varchar(3),
    ZEME_PUVODU_DOKOR varchar(2),
    TRANSAKCE_DOKOR varchar(2),
    DRUH_DOPRAVY_DOKOR varchar(1),
    DOD_PODMINKY_DOKOR varchar(3),
    ZVLAST_POHYB_DOKOR varchar(2),
    KOD_CS_DOKOR varchar(10),
    STAT_ZNAK_DOKOR varchar(2),
    HMOTNOST_DOKOR numeric(18, 3),
    MNOZ_DOPLN_MJ_DOKOR numeric(18, 3),
    FAKT_HODNOTA_DOKOR numeric(18, 2),
    STAT_HODNOTA_DOKOR numeric(18, 2),
    STAV_DOKOR char(1) NOT NULL DEFAULT 'N',
    RUCNI_ZMENA_DOKOR boolean NOT NULL DEFAULT false,
    HISTORIE_DOKOR text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
ALTER TABLE TDOKOR ENABLE ROW LEVEL SECURITY;
CREATE POLICY radek ON TDOKOR FOR ALL USING (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOR))
    WITH CHECK (EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = ID_DOKOR));

-- A change by hand marks the record as the user's (the defaults do not).
CREATE FUNCTION Trg_Dokor_Rucne() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF current_setting('lumra.intrastat_vychozi', true) IS DISTINCT FROM 'ano' THEN
        NEW.RUCNI_ZMENA_DOKOR := true;
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER rucne BEFORE UPDATE ON TDOKOR FOR EACH ROW EXECUTE FUNCTION Trg_Dokor_Rucne();

-- Creates or refills the record of an item with its defaults: the period of
-- its document's date, the direction by the document's kind (received
-- notes and orders from suppliers arrive), the product's weight and the
-- item's value; the history keeps when it was done.
CREATE PROCEDURE Nacti_Data_Intrastat_Dokov(IdDokov bigint)
LANGUAGE plpgsql AS $$
DECLARE
    v record;
    datum date;
    smer char(1);
BEGIN
    SELECT d.*, o.DAT_VZNIK_OBJCT, o.TRIDA_OBJCT INTO v
    FROM TDOKOV d LEFT JOIN TOBJCT o
        ON o.ID_OBJCT = Dej_Hlavicku_Dokov(d.ID_DOKLA_DOKOV, d.ID_DOLIS_DOKOV, d.ID_OBJED_DOKOV, d.ID_ZAKAZ_DOKOV)
    WHERE d.ID_DOKOV = IdDokov;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Řádek dokladu % neexistuje.', IdDokov USING ERRCODE = '22023';
    END IF;
    datum := coalesce(v.DAT_VZNIK_OBJCT::date, current_date);
    smer := CASE WHEN v.TRIDA_OBJCT LIKE 'OBDODLPR%' OR v.TRIDA_OBJCT LIKE 'OBDMSMBD%'
                      OR v.TRIDA_OBJCT LIKE 'OBDODDNA%' THEN 'P' ELSE 'O' END;
    PERFORM set_config('lumra.intrastat_vychozi', 'ano', true);
    INSERT INTO TDOKOR (ID_DOKOR, MESIC_DOKOR, ROK_DOKOR, SMER_DOKOR, FAKT_HODNOTA_DOKOR, STAT_HODNOTA_DOKOR,
        HISTORIE_DOKOR)
    VALUES (IdDokov, extract(month FROM datum), extract(year FROM datum), smer,
            round(coalesce(v.MNOZ_DL_DOKOV, 0) * coalesce(v.CENA_OBJED_DOKOV, 0), 2),
            round(coalesce(v.MNOZ_DL_DOKOV, 0) * coalesce(v.CENA_OBJED_DOKOV, 0), 2),
            to_char(localtimestamp, 'DD.MM.YYYY HH24:MI') || ' výchozí hodnoty')
    ON CONFLICT (ID_DOKOR) DO UPDATE SET MESIC_DOKOR = excluded.MESIC_DOKOR, ROK_DOKOR = excluded.ROK_DOKOR,
        SMER_DOKOR = excluded.SMER_DOKOR, FAKT_HODNOTA_DOKOR = excluded.FAKT_HODNOTA_DOKOR,
        STAT_HODNOTA_DOKOR = excluded.STAT_HODNOTA_DOKOR, RUCNI_ZMENA_DOKOR = false,
        HISTORIE_DOKOR = coalesce(TDOKOR.HISTORIE_DOKOR || E'\r\n', '') || excluded.HISTORIE_DOKOR;
    PERFORM set_config('lumra.intrastat_vychozi', '', true);
END $$;
