-- The EU sales summary: the supply code of a VAT kind, the work tables of
-- the summary kept per own VAT number (parameters TXSHVP, header TXSHVD,
-- rows TXSHVR), their filling from the documents of a date range and the
-- views the XML export reads.

-- The code of the summary for a kind of supplies to another EU state: 0
-- goods, 1 goods moved for the firm's own use, 2 the middle party of a
-- triangular trade, 3 services; null for a kind outside the summary.
ALTER TABLE TDPHDR ADD COLUMN K_PLN_EU_DPHDR char(1) CHECK (K_PLN_EU_DPHDR IN ('0', '1', '2', '3'));

-- The declarant (P a legal person, F a natural one) with its tax office,
-- address and the persons who sign and make the summary, and its
-- representative if any; SHVIES_FORMA_XSHVP R a regular summary, N a
-- corrective one.
CREATE TABLE TXSHVP (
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
CREATE TABLE TXSHVD (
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
CREATE TABLE TXSHVR (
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
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uctu()') FROM (VALUES ('txshvp'), ('txshvd'), ('txshvr')) AS x(t);

-- The header's totals follow a corrected value.
CREATE FUNCTION Trg_Xshvr_Soucty() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TXSHVD SET POC_PLN_CELK_XSHVD = s.pocet, SUMA_PLN_XSHVD = s.suma
    FROM (SELECT coalesce(sum(PLN_POCET_XSHVR), 0) AS pocet, coalesce(sum(PLN_HODNOTA_XSHVR), 0) AS suma
          FROM TXSHVR WHERE VATNO_XSHVR = NEW.VATNO_XSHVR) s
    WHERE VATNO_XSHVD = NEW.VATNO_XSHVR;
    RETURN NULL;
END $$;
CREATE TRIGGER soucty AFTER UPDATE OF PLN_HODNOTA_XSHVR, PLN_POCET_XSHVR ON TXSHVR
    FOR EACH ROW EXECUTE FUNCTION Trg_Xshvr_Soucty();

CREATE FUNCTION Over_Vatno_Shvies(VatNo text) RETURNS void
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
CREATE PROCEDURE SHVIES_Table_Init(VatNo text, Prepsat boolean)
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
CREATE FUNCTION Shvies_Stat_Vat(VatNo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT left(upper(regexp_replace(coalesce(VatNo, ''), '\s', '', 'g')), 2) $$;
CREATE FUNCTION Shvies_Cislo_Vat(VatNo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT substr(upper(regexp_replace(coalesce(VatNo, ''), '\s', '', 'g')), 3, 12) $$;

-- Whether a VAT number is one of the own country: registered so, else
-- by its first two letters (the country's code or its VAT prefix).
CREATE FUNCTION Je_Vatno_Vlastni_Zeme(VatNo text) RETURNS boolean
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
CREATE PROCEDURE SHVIES_Tables_Napln(VatNo text, DatumOd date, DatumDo date)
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
CREATE VIEW SHVIES_IV_VETAD WITH (security_invoker = true) AS
SELECT 'DPH'::text AS k_uladis, 'SHV'::text AS dokument, ROK_XSHVD AS rok, MESIC_XSHVD AS mesic, CTVRT_XSHVD AS ctvrt,
       to_char(Curr_Lumra_Date(), 'DD.MM.YYYY') AS d_poddp, p.SHVIES_FORMA_XSHVP AS shvies_forma
FROM TXSHVD d LEFT JOIN TXSHVP p ON p.VATNO_XSHVP = d.VATNO_XSHVD
WHERE d.VATNO_XSHVD = _lumra_sys.session_variable('prnstring1');

CREATE VIEW SHVIES_IV_VETAP WITH (security_invoker = true) AS
SELECT C_UFO_XSHVP AS c_ufo, C_PRACUFO_XSHVP AS c_pracufo, Shvies_Cislo_Vat(VATNO_XSHVP) AS dic,
       TYP_DS_XSHVP AS typ_ds, ZKROBCHJM_XSHVP AS zkrobchjm, TITUL_XSHVP AS titul, JMENO_XSHVP AS jmeno,
       PRIJMENI_XSHVP AS prijmeni, ULICE_XSHVP AS ulice, C_POP_XSHVP AS c_pop, C_ORIENT_XSHVP AS c_orient,
       NAZ_OBCE_XSHVP AS naz_obce, PSC_XSHVP AS psc, STAT_XSHVP AS stat, OPR_JMENO_XSHVP AS opr_jmeno,
       OPR_PRIJMENI_XSHVP AS opr_prijmeni, OPR_POSTAVENI_XSHVP AS opr_postaveni, SEST_JMENO_XSHVP AS sest_jmeno,
       SEST_PRIJMENI_XSHVP AS sest_prijmeni, SEST_TELEF_XSHVP AS sest_telef, ZAST_TYP_XSHVP AS zast_typ,
       ZAST_KOD_XSHVP AS zast_kod, ZAST_NAZEV_XSHVP AS zast_nazev, ZAST_JMENO_XSHVP AS zast_jmeno,
       ZAST_PRIJMENI_XSHVP AS zast_prijmeni, ZAST_IC_XSHVP AS zast_ic
FROM TXSHVP WHERE VATNO_XSHVP = _lumra_sys.session_variable('prnstring1');

CREATE VIEW SHVIES_IV_VETAR WITH (security_invoker = true) AS
SELECT C_RAD_XSHVR AS c_rad, K_STAT_XSHVR AS k_stat, C_VAT_XSHVR AS c_vat, K_PLN_EU_XSHVR AS k_pln_eu,
       PLN_POCET_XSHVR AS pln_pocet, PLN_HODNOTA_XSHVR AS pln_hodnota
FROM TXSHVR WHERE VATNO_XSHVR = _lumra_sys.session_variable('prnstring1')
ORDER BY C_RAD_XSHVR;

-- What the XML evidence of reverse-charge supplies reads: the period of
-- PrnDphObdobi, the side chosen for the VAT number of PrnString1 (O the
-- customer's supplies received, D those delivered), one row per document
-- of the period that counts, with the partner's number, the day of supply
-- and the base of its reverse-charge rows in whole crowns.
CREATE VIEW DPHEVD_IV_VETAD WITH (security_invoker = true) AS
SELECT 'DPH'::text AS k_uladis, 'EVD'::text AS dokument, extract(year FROM o.DT_START_DPHOB)::integer AS rok,
       CASE WHEN date_trunc('month', o.DT_START_DPHOB) = date_trunc('month', o.DT_END_DPHOB)
            THEN extract(month FROM o.DT_START_DPHOB)::integer END AS mesic,
       CASE WHEN date_trunc('month', o.DT_START_DPHOB) <> date_trunc('month', o.DT_END_DPHOB)
            THEN extract(quarter FROM o.DT_END_DPHOB)::integer END AS ctvrt,
       to_char(Curr_Lumra_Date(), 'DD.MM.YYYY') AS d_poddp, coalesce(d.TYP_VYPISU_XSHVD, 'O') AS typ_vypisu
FROM TDPHOB o LEFT JOIN TXSHVD d ON d.VATNO_XSHVD = _lumra_sys.session_variable('prnstring1')
WHERE o.IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer;

CREATE VIEW DPHEVD_IV_VETAE WITH (security_invoker = true) AS
SELECT row_number() OVER (ORDER BY duzp, dic, id) AS c_radku, dic_stat, dic, to_char(duzp, 'DD.MM.YYYY') AS duzp,
       zakl_dane
FROM (
    SELECT d.ID_DOKLA AS id, Shvies_Stat_Vat(d.VATNO_ACTOR_DOKLA) AS dic_stat,
           Shvies_Cislo_Vat(d.VATNO_ACTOR_DOKLA) AS dic, coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date AS duzp,
           round(sum(b.CASTKA_Z_NM_DOKOB * Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR, h.UCET_DAL_DPHDR,
                                                        p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU))) AS zakl_dane
    FROM TDOKLA d
    JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
    JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'
    JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU AND h.ZPUS_ZDAN_DPHDR = 'R'
    JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = p.ID_DOKPU
    WHERE d.IDI_DPHOB_DOKLA = _lumra_sys.session_variable('prndphobdobi')::integer
        AND Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA) AND NOT o.DELETED_OBJCT
        AND h.TYP_PLNENI_DPHDR = CASE (SELECT TYP_VYPISU_XSHVD FROM TXSHVD
                                       WHERE VATNO_XSHVD = _lumra_sys.session_variable('prnstring1'))
                                     WHEN 'D' THEN 'U' ELSE 'P' END
        AND (d.VATNO_OWN_DOKLA = _lumra_sys.session_variable('prnstring1')
             OR (coalesce(d.VATNO_OWN_DOKLA, '') = '' AND Je_Vatno_Vlastni_Zeme(_lumra_sys.session_variable('prnstring1'))))
    GROUP BY d.ID_DOKLA, o.DAT_VZNIK_OBJCT) s;

-- The source data of the summary of the print variables' days (PrnDatumOd
-- to PrnDatumDo) and own VAT number (PrnString1): a row per counted
-- document and supply code, with the partner's state and number and the
-- signed base, as SHVIES_Tables_Napln adds them up.
CREATE VIEW VTISK_IV_SOUHRN_HLASENI WITH (security_invoker = true) AS
SELECT to_char(p.od, 'DD.MM.YYYY') || ' - ' || to_char(p.az, 'DD.MM.YYYY') AS ROZSAH, 'DIČ ' || p.dic AS DIC,
       Shvies_Stat_Vat(d.VATNO_ACTOR_DOKLA) || ' ' || Shvies_Cislo_Vat(d.VATNO_ACTOR_DOKLA) AS PARTNER,
       o.CISLO_OBJCT AS DOKLAD, to_char(coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date, 'DD.MM.YYYY') AS DUZP,
       h.K_PLN_EU_DPHDR AS KOD,
       sum(b.CASTKA_Z_NM_DOKOB * Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR, h.UCET_DAL_DPHDR,
                                              u.UCET_MD_DOKPU, u.UCET_DAL_DOKPU)) AS ZAKLAD
FROM (SELECT CAST(_lumra_sys.session_variable('prndatumod') AS date) AS od,
             CAST(_lumra_sys.session_variable('prndatumdo') AS date) AS az,
             _lumra_sys.session_variable('prnstring1') AS dic) p
JOIN TDOKLA d ON d.VATNO_OWN_DOKLA = p.dic
    OR (Je_Vatno_Vlastni_Zeme(p.dic) AND coalesce(d.VATNO_OWN_DOKLA, '') = '')
JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA AND NOT o.DELETED_OBJCT
JOIN TDOKPU u ON u.ID_DOKLA_DOKPU = d.ID_DOKLA AND u.DRUH_DOKPU = 'D'
JOIN TDPHDR h ON h.IDI_DPHDR = u.IDI_DPHDR_DOKPU AND h.K_PLN_EU_DPHDR IS NOT NULL
JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = u.ID_DOKPU
WHERE coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date BETWEEN p.od AND p.az
    AND Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)
GROUP BY p.od, p.az, p.dic, d.VATNO_ACTOR_DOKLA, d.ID_DOKLA, o.CISLO_OBJCT, d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT,
         h.K_PLN_EU_DPHDR;
