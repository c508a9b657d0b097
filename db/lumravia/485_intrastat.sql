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

-- Whether an item's Intrastat record is complete enough to be reported:
-- the period, direction, partner country, transaction, transport, delivery
-- terms and tariff code set, a positive weight, both values, the country
-- of origin of an arrival and the supplementary quantity where the tariff
-- code has a supplementary unit. An item without a record is not.
CREATE OR REPLACE FUNCTION U_Je_Radek_IST_OK(IdDokov bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((
        SELECT r.MESIC_DOKOR IS NOT NULL AND r.ROK_DOKOR IS NOT NULL AND r.SMER_DOKOR IS NOT NULL
            AND coalesce(r.ZEME_DOKOR, '') <> '' AND coalesce(r.TRANSAKCE_DOKOR, '') <> ''
            AND coalesce(r.DRUH_DOPRAVY_DOKOR, '') <> '' AND coalesce(r.DOD_PODMINKY_DOKOR, '') <> ''
            AND coalesce(r.KOD_CS_DOKOR, '') <> '' AND coalesce(r.HMOTNOST_DOKOR, 0) > 0
            AND r.FAKT_HODNOTA_DOKOR IS NOT NULL AND r.STAT_HODNOTA_DOKOR IS NOT NULL
            AND (r.SMER_DOKOR <> 'P' OR coalesce(r.ZEME_PUVODU_DOKOR, '') <> '')
            AND (coalesce(c.MER_JED_CELSA, '') = '' OR coalesce(r.MNOZ_DOPLN_MJ_DOKOR, 0) > 0)
        FROM TDOKOR r LEFT JOIN TCELSA c ON c.KOD_CELSA = r.KOD_CS_DOKOR
        WHERE r.ID_DOKOR = IdDokov), false)
$$;

-- Refills with their defaults the Intrastat records of every delivery note
-- in an Intrastat period (the folder, relation 400 from the note), for a
-- writer of the folder and only while the period is open.
CREATE OR REPLACE PROCEDURE Nacti_Data_Intrastat_All_Dolis(IdSlozky bigint)
LANGUAGE plpgsql AS $$
DECLARE
    dolis bigint;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSLDOK WHERE ID_SLDOK = IdSlozky AND IST_SLDOK) THEN
        PERFORM Odmitni(format('Složka %s není obdobím Intrastatu.', IdSlozky));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit složku %s.', IdSlozky));
    END IF;
    IF EXISTS (SELECT 1 FROM TSLDOK WHERE ID_SLDOK = IdSlozky AND IST_UZAVREN_SLDOK) THEN
        PERFORM Odmitni(E'Období Intrastatu je uzavřeno.\r\nNelze provést reset položek');
    END IF;
    FOR dolis IN SELECT v.ID_A_VAZBY FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY
            WHERE v.ID_ROLES_VAZBY = 400 AND v.ID_B_VAZBY = IdSlozky AND o.TRIDA_OBJCT LIKE 'OBDODL%'
            ORDER BY v.ID_A_VAZBY LOOP
        CALL Nacti_Data_Intrastat_Dolis(dolis);
    END LOOP;
END $$;
