-- Souhrnné hlášení DPH: kód plnění druhu DPH, pracovní tabulky hlášení
-- podle DIČ (TXSHVP, TXSHVD, TXSHVR), jejich naplnění SHVIES_Tables_Napln,
-- pohledy exportu XML a exportní definice DPH_SHVIES.
ALTER TABLE TDPHDR ADD COLUMN IF NOT EXISTS K_PLN_EU_DPHDR char(1)
    CHECK (K_PLN_EU_DPHDR IN ('0', '1', '2', '3'));

-- The declarant (P a legal person, F a natural one) with its tax office,
-- address and the persons who sign and make the summary, and its
-- representative if any; SHVIES_FORMA_XSHVP R a regular summary, N a
-- corrective one.
CREATE TABLE IF NOT EXISTS TXSHVP (
    VATNO_XSHVP varchar(14) PRIMARY KEY,
    SHVIES_FORMA_XSHVP char(1) NOT NULL DEFAULT 'R' CHECK (SHVIES_FORMA_XSHVP IN ('R', 'N')),
    TYP_DS_XSHVP char(1) NOT NULL DEFAULT 'P' CHECK (TYP_DS_XSHVP IN ('P', 'F')),
    C_UFO_XSHVP varchar(3),
    C_PRACUFO_XSHVP varchar(4),
    ZKROBCHJM_XSHVP varchar(255),
    TITUL_XSHVP varchar(10),
    JMENO_XSHVP varchar(20),
    PRIJMENI_XSHVP varchar(36),
    ULICE_XSHVP varchar(38),
    C_POP_XSHVP varchar(6),
    C_ORIENT_XSHVP varchar(4),
    NAZ_OBCE_XSHVP varchar(48),
    PSC_XSHVP varchar(5),
    STAT_XSHVP varchar(30),
    OPR_JMENO_XSHVP varchar(20),
    OPR_PRIJMENI_XSHVP varchar(36),
    OPR_POSTAVENI_XSHVP varchar(40),
    SEST_JMENO_XSHVP varchar(20),
    SEST_PRIJMENI_XSHVP varchar(36),
    SEST_TELEF_XSHVP varchar(14),
    ZAST_TYP_XSHVP char(1) CHECK (ZAST_TYP_XSHVP IN ('P', 'F')),
    ZAST_KOD_XSHVP varchar(2),
    ZAST_NAZEV_XSHVP varchar(255),
    ZAST_JMENO_XSHVP varchar(20),
    ZAST_PRIJMENI_XSHVP varchar(36),
    ZAST_IC_XSHVP varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The header of the last summary of a VAT number: when and for which days
-- it was made, its month or quarter and year, its rows, supplies and sum;
-- TYP_VYPISU_XSHVD is the side the VAT window's evidence export chose.
CREATE TABLE IF NOT EXISTS TXSHVD (
    VATNO_XSHVD varchar(14) PRIMARY KEY,
    TS_GENER_XSHVD timestamp,
    DATUM_OD_XSHVD date,
    DATUM_DO_XSHVD date,
    POC_RADKU_XSHVD integer NOT NULL DEFAULT 0,
    MESIC_XSHVD smallint,
    CTVRT_XSHVD smallint,
    ROK_XSHVD smallint,
    POC_PLN_CELK_XSHVD integer NOT NULL DEFAULT 0,
    SUMA_PLN_XSHVD numeric(18, 0) NOT NULL DEFAULT 0,
    TYP_VYPISU_XSHVD char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- One row per partner's state, VAT number and supply code: the number of
-- documents and their value in whole crowns (the value may be corrected).
CREATE TABLE IF NOT EXISTS TXSHVR (
    VATNO_XSHVR varchar(14) NOT NULL REFERENCES TXSHVD ON DELETE CASCADE,
    C_RAD_XSHVR integer NOT NULL,
    K_STORNO_XSHVR char(1),
    K_STAT_XSHVR varchar(3),
    C_VAT_XSHVR varchar(12),
    K_PLN_EU_XSHVR char(1),
    PLN_POCET_XSHVR integer NOT NULL DEFAULT 0,
    PLN_HODNOTA_XSHVR numeric(18, 0) NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_XSHVR PRIMARY KEY (VATNO_XSHVR, C_RAD_XSHVR)
);

DO $krok$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policy WHERE polrelid = 'txshvr'::regclass) THEN
        PERFORM Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uctu()') FROM (VALUES ('txshvp'), ('txshvd'), ('txshvr')) AS x(t);
    END IF;
END $krok$;

-- The header's totals follow a corrected value.
CREATE OR REPLACE FUNCTION Trg_Xshvr_Soucty() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TXSHVD SET POC_PLN_CELK_XSHVD = s.pocet, SUMA_PLN_XSHVD = s.suma
    FROM (SELECT coalesce(sum(PLN_POCET_XSHVR), 0) AS pocet, coalesce(sum(PLN_HODNOTA_XSHVR), 0) AS suma
          FROM TXSHVR WHERE VATNO_XSHVR = NEW.VATNO_XSHVR) s
    WHERE VATNO_XSHVD = NEW.VATNO_XSHVR;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS soucty ON TXSHVR;
CREATE TRIGGER soucty AFTER UPDATE OF PLN_HODNOTA_XSHVR, PLN_POCET_XSHVR ON TXSHVR
    FOR EACH ROW EXECUTE FUNCTION Trg_Xshvr_Soucty();

CREATE OR REPLACE FUNCTION Over_Vatno_Shvies(VatNo text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Souhrnné hlášení smí připravovat jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    IF coalesce(VatNo, '') = '' OR length(VatNo) > 14 THEN
        RAISE EXCEPTION 'Souhrnné hlášení potřebuje DIČ organizace (nejvýše 14 znaků).' USING ERRCODE = '22023';
    END IF;
END $$;

-- The parameters and the header of a VAT number, made when missing; the
-- declarant's name and address come from the organisation's contact, and
-- Prepsat takes them anew into existing parameters.
CREATE OR REPLACE PROCEDURE SHVIES_Table_Init(VatNo text, Prepsat boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    org record;
BEGIN
    PERFORM Over_Vatno_Shvies(VatNo);
    SELECT left(o.NAZEV_OBJCT, 255) AS nazev, left(s.DFLT_ULICE_SUBJC, 38) AS ulice,
           left(s.DFLT_MISTO_SUBJC, 48) AS obec, left(replace(s.PSC_1_SUBJC, ' ', ''), 5) AS psc,
           left(coalesce(t.NAZEV_STATY, s.STAT_1_SUBJC), 30) AS stat
    INTO org
    FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT LEFT JOIN TSTATY t ON t.ZEME_STATY = s.STAT_1_SUBJC
    WHERE o.ID_OBJCT = nullif(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN', ''), '')::bigint;
    INSERT INTO TXSHVP (VATNO_XSHVP, ZKROBCHJM_XSHVP, ULICE_XSHVP, NAZ_OBCE_XSHVP, PSC_XSHVP, STAT_XSHVP)
    VALUES (VatNo, org.nazev, org.ulice, org.obec, org.psc, org.stat)
    ON CONFLICT (VATNO_XSHVP) DO NOTHING;
    IF Prepsat THEN
        UPDATE TXSHVP SET ZKROBCHJM_XSHVP = org.nazev, ULICE_XSHVP = org.ulice, NAZ_OBCE_XSHVP = org.obec,
            PSC_XSHVP = org.psc, STAT_XSHVP = org.stat
        WHERE VATNO_XSHVP = VatNo;
    END IF;
    INSERT INTO TXSHVD (VATNO_XSHVD) VALUES (VatNo) ON CONFLICT (VATNO_XSHVD) DO NOTHING;
END $$;

-- A partner's VAT number as the summary writes it: no blanks, capitals,
-- the state's two letters apart from the number.
CREATE OR REPLACE FUNCTION Shvies_Stat_Vat(VatNo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT left(upper(regexp_replace(coalesce(VatNo, ''), '\s', '', 'g')), 2) $$;
CREATE OR REPLACE FUNCTION Shvies_Cislo_Vat(VatNo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT substr(upper(regexp_replace(coalesce(VatNo, ''), '\s', '', 'g')), 3, 12) $$;

-- Whether a VAT number is one of the own country: registered so, else
-- by its first two letters (the country's code or its VAT prefix).
CREATE OR REPLACE FUNCTION Je_Vatno_Vlastni_Zeme(VatNo text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT STAT_VATNO = z.zeme FROM TVATNO WHERE VATNO_VATNO = VatNo),
                    upper(left(VatNo, 2)) IN (z.zeme, coalesce((SELECT nullif(VATNO_PREFIX_STATY, '') FROM TSTATY
                                                                  WHERE ZEME_STATY = z.zeme), z.zeme)), false)
    FROM (SELECT GLINF_GetString('LUMRAVIA', 'OWN_COUNTRY', 'CZ') AS zeme) z
$$;

-- Fills the summary of a VAT number from the documents whose supply falls
-- in the days given and that count by UCTO/DOKL_VYK_DPH: the rows of kinds
-- with a supply code summed per partner and code, signed as in the return
-- and rounded to whole crowns. A document without its own VAT number
-- belongs to a number of the own country. Both days are required.
CREATE OR REPLACE PROCEDURE SHVIES_Tables_Napln(VatNo text, DatumOd date, DatumDo date)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    domaci boolean := Je_Vatno_Vlastni_Zeme(VatNo);
BEGIN
    PERFORM Over_Vatno_Shvies(VatNo);
    IF DatumOd IS NULL OR DatumDo IS NULL THEN
        RAISE EXCEPTION 'Není určeno počáteční nebo koncové datum, hlášení nelze vytvořit.' USING ERRCODE = '22023';
    END IF;
    IF DatumOd > DatumDo THEN
        RAISE EXCEPTION 'Počáteční datum je pozdější než koncové, hlášení nelze vytvořit.' USING ERRCODE = '22023';
    END IF;
    CALL SHVIES_Table_Init(VatNo, false);
    -- Two fillings of one number wait for each other.
    PERFORM 1 FROM TXSHVD WHERE VATNO_XSHVD = VatNo FOR UPDATE;
    DELETE FROM TXSHVR WHERE VATNO_XSHVR = VatNo;
    INSERT INTO TXSHVR (VATNO_XSHVR, C_RAD_XSHVR, K_STAT_XSHVR, C_VAT_XSHVR, K_PLN_EU_XSHVR, PLN_POCET_XSHVR,
        PLN_HODNOTA_XSHVR)
    SELECT VatNo, row_number() OVER (ORDER BY stat, cislo, kod), stat, cislo, kod, pocet, hodnota
    FROM (
        SELECT Shvies_Stat_Vat(d.VATNO_ACTOR_DOKLA) AS stat, Shvies_Cislo_Vat(d.VATNO_ACTOR_DOKLA) AS cislo,
               h.K_PLN_EU_DPHDR AS kod, count(DISTINCT d.ID_DOKLA) AS pocet,
               round(sum(b.CASTKA_Z_NM_DOKOB * Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR, h.UCET_DAL_DPHDR,
                                                            p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU))) AS hodnota
        FROM TDOKLA d
        JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
        JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'
        JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU AND h.K_PLN_EU_DPHDR IS NOT NULL
        JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = p.ID_DOKPU
        WHERE coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date BETWEEN DatumOd AND DatumDo
            AND Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA) AND NOT o.DELETED_OBJCT
            AND (d.VATNO_OWN_DOKLA = VatNo OR (domaci AND coalesce(d.VATNO_OWN_DOKLA, '') = ''))
        GROUP BY 1, 2, 3) s;
    UPDATE TXSHVD SET TS_GENER_XSHVD = localtimestamp(0), DATUM_OD_XSHVD = DatumOd, DATUM_DO_XSHVD = DatumDo,
        POC_RADKU_XSHVD = r.radku, POC_PLN_CELK_XSHVD = r.pocet, SUMA_PLN_XSHVD = r.suma,
        ROK_XSHVD = extract(year FROM DatumOd),
        MESIC_XSHVD = CASE WHEN date_trunc('month', DatumOd) = date_trunc('month', DatumDo)
                           THEN extract(month FROM DatumOd) END,
        CTVRT_XSHVD = CASE WHEN date_trunc('month', DatumOd) <> date_trunc('month', DatumDo)
                                AND date_trunc('quarter', DatumOd) = date_trunc('quarter', DatumDo)
                           THEN extract(quarter FROM DatumOd) END
    FROM (SELECT count(*) AS radku, coalesce(sum(PLN_POCET_XSHVR), 0) AS pocet,
                 coalesce(sum(PLN_HODNOTA_XSHVR), 0) AS suma
          FROM TXSHVR WHERE VATNO_XSHVR = VatNo) r
    WHERE VATNO_XSHVD = VatNo;
END $$;

-- What the XML export of the summary reads: the VAT number of the print
-- variable PrnString1, the header, the declarant and the rows under the
-- attribute names of the published structure. The "_IV_" of their names
-- tells the client's kernel that their rows depend on the session (its
-- print variables), so that it reads them on the login's own connection.
CREATE OR REPLACE VIEW SHVIES_IV_VETAD WITH (security_invoker = true) AS
SELECT 'DPH'::text AS k_uladis, 'SHV'::text AS dokument, ROK_XSHVD AS rok, MESIC_XSHVD AS mesic, CTVRT_XSHVD AS ctvrt,
       to_char(Curr_Lumra_Date(), 'DD.MM.YYYY') AS d_poddp, p.SHVIES_FORMA_XSHVP AS shvies_forma
FROM TXSHVD d LEFT JOIN TXSHVP p ON p.VATNO_XSHVP = d.VATNO_XSHVD
WHERE d.VATNO_XSHVD = _lumra_sys.session_variable('prnstring1');

CREATE OR REPLACE VIEW SHVIES_IV_VETAP WITH (security_invoker = true) AS
SELECT C_UFO_XSHVP AS c_ufo, C_PRACUFO_XSHVP AS c_pracufo, Shvies_Cislo_Vat(VATNO_XSHVP) AS dic,
       TYP_DS_XSHVP AS typ_ds, ZKROBCHJM_XSHVP AS zkrobchjm, TITUL_XSHVP AS titul, JMENO_XSHVP AS jmeno,
       PRIJMENI_XSHVP AS prijmeni, ULICE_XSHVP AS ulice, C_POP_XSHVP AS c_pop, C_ORIENT_XSHVP AS c_orient,
       NAZ_OBCE_XSHVP AS naz_obce, PSC_XSHVP AS psc, STAT_XSHVP AS stat, OPR_JMENO_XSHVP AS opr_jmeno,
       OPR_PRIJMENI_XSHVP AS opr_prijmeni, OPR_POSTAVENI_XSHVP AS opr_postaveni, SEST_JMENO_XSHVP AS sest_jmeno,
       SEST_PRIJMENI_XSHVP AS sest_prijmeni, SEST_TELEF_XSHVP AS sest_telef, ZAST_TYP_XSHVP AS zast_typ,
       ZAST_KOD_XSHVP AS zast_kod, ZAST_NAZEV_XSHVP AS zast_nazev, ZAST_JMENO_XSHVP AS zast_jmeno,
       ZAST_PRIJMENI_XSHVP AS zast_prijmeni, ZAST_IC_XSHVP AS zast_ic
FROM TXSHVP WHERE VATNO_XSHVP = _lumra_sys.session_variable('prnstring1');

CREATE OR REPLACE VIEW SHVIES_IV_VETAR WITH (security_invoker = true) AS
SELECT C_RAD_XSHVR AS c_rad, K_STAT_XSHVR AS k_stat, C_VAT_XSHVR AS c_vat, K_PLN_EU_XSHVR AS k_pln_eu,
       PLN_POCET_XSHVR AS pln_pocet, PLN_HODNOTA_XSHVR AS pln_hodnota
FROM TXSHVR WHERE VATNO_XSHVR = _lumra_sys.session_variable('prnstring1')
ORDER BY C_RAD_XSHVR;


SELECT Model_Entita(t, n) FROM (VALUES ('TXSHVP', 'Parametry souhrnného hlášení'),
    ('TXSHVD', 'Hlavička souhrnného hlášení'), ('TXSHVR', 'Řádky souhrnného hlášení')) AS x(t, n);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDPHDR', 'K_PLN_EU_DPHDR', 'Kód plnění souhrnného hlášení'),
    ('TXSHVP', 'VATNO_XSHVP', 'DIČ'),
    ('TXSHVP', 'SHVIES_FORMA_XSHVP', 'Druh hlášení'),
    ('TXSHVP', 'TYP_DS_XSHVP', 'Typ plátce'),
    ('TXSHVP', 'C_UFO_XSHVP', 'Finanční úřad'),
    ('TXSHVP', 'C_PRACUFO_XSHVP', 'Územní pracoviště'),
    ('TXSHVP', 'ZKROBCHJM_XSHVP', 'Název právnické osoby'),
    ('TXSHVP', 'TITUL_XSHVP', 'Titul'),
    ('TXSHVP', 'JMENO_XSHVP', 'Jméno'),
    ('TXSHVP', 'PRIJMENI_XSHVP', 'Příjmení'),
    ('TXSHVP', 'ULICE_XSHVP', 'Ulice'),
    ('TXSHVP', 'C_POP_XSHVP', 'Číslo popisné'),
    ('TXSHVP', 'C_ORIENT_XSHVP', 'Číslo orientační'),
    ('TXSHVP', 'NAZ_OBCE_XSHVP', 'Obec'),
    ('TXSHVP', 'PSC_XSHVP', 'PSČ'),
    ('TXSHVP', 'STAT_XSHVP', 'Stát'),
    ('TXSHVP', 'OPR_JMENO_XSHVP', 'Oprávněná osoba - jméno'),
    ('TXSHVP', 'OPR_PRIJMENI_XSHVP', 'Oprávněná osoba - příjmení'),
    ('TXSHVP', 'OPR_POSTAVENI_XSHVP', 'Oprávněná osoba - vztah k plátci'),
    ('TXSHVP', 'SEST_JMENO_XSHVP', 'Sestavil - jméno'),
    ('TXSHVP', 'SEST_PRIJMENI_XSHVP', 'Sestavil - příjmení'),
    ('TXSHVP', 'SEST_TELEF_XSHVP', 'Sestavil - telefon'),
    ('TXSHVP', 'ZAST_TYP_XSHVP', 'Zástupce'),
    ('TXSHVP', 'ZAST_KOD_XSHVP', 'Zástupce - kód'),
    ('TXSHVP', 'ZAST_NAZEV_XSHVP', 'Zástupce - název'),
    ('TXSHVP', 'ZAST_JMENO_XSHVP', 'Zástupce - jméno'),
    ('TXSHVP', 'ZAST_PRIJMENI_XSHVP', 'Zástupce - příjmení'),
    ('TXSHVP', 'ZAST_IC_XSHVP', 'Zástupce - IČ'),
    ('TXSHVD', 'VATNO_XSHVD', 'DIČ'),
    ('TXSHVD', 'TS_GENER_XSHVD', 'Okamžik generování'),
    ('TXSHVD', 'DATUM_OD_XSHVD', 'Datum od'),
    ('TXSHVD', 'DATUM_DO_XSHVD', 'Datum do'),
    ('TXSHVD', 'POC_RADKU_XSHVD', 'Počet řádků'),
    ('TXSHVD', 'MESIC_XSHVD', 'Měsíc'),
    ('TXSHVD', 'CTVRT_XSHVD', 'Čtvrtletí'),
    ('TXSHVD', 'ROK_XSHVD', 'Rok'),
    ('TXSHVD', 'POC_PLN_CELK_XSHVD', 'Počet plnění'),
    ('TXSHVD', 'SUMA_PLN_XSHVD', 'Částka plnění'),
    ('TXSHVD', 'TYP_VYPISU_XSHVD', 'Typ výpisu evidence'),
    ('TXSHVR', 'VATNO_XSHVR', 'DIČ'),
    ('TXSHVR', 'C_RAD_XSHVR', 'Řádek'),
    ('TXSHVR', 'K_STORNO_XSHVR', 'Storno'),
    ('TXSHVR', 'K_STAT_XSHVR', 'Stát'),
    ('TXSHVR', 'C_VAT_XSHVR', 'DIČ odběratele'),
    ('TXSHVR', 'K_PLN_EU_XSHVR', 'Kód plnění'),
    ('TXSHVR', 'PLN_POCET_XSHVR', 'Počet plnění'),
    ('TXSHVR', 'PLN_HODNOTA_XSHVR', 'Hodnota plnění')) AS x(tabulka, sloupec, nazev);

-- The references of the summary's rows, as the model declares every one.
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

UPDATE TDPHDR SET K_PLN_EU_DPHDR = '0' WHERE IDI_DPHDR = 4 AND K_PLN_EU_DPHDR IS NULL;

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 4, 'DPH_SHVIES', a.uuid, $d$<DaD koren="Pisemnost" nazevSW="Lumravia">
  <Prvek nazev="DPHSHV" verzePis="01.02">
    <Prvek nazev="VetaD" zdroj="SHVIES_IV_VETAD"/>
    <Prvek nazev="VetaP" zdroj="SHVIES_IV_VETAP"/>
    <Prvek nazev="VetaR" zdroj="SHVIES_IV_VETAR" radky="ano"/>
  </Prvek>
</DaD>$d$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 4 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('DPH_SHVIES'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR, TYP_DEFPR)
VALUES ('DPH_SHVIES', 'OBDO', 'Souhrnné hlášení DPH - XML', 'D', 'DPH_SHVIES', 5)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
