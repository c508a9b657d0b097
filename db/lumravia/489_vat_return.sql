-- The VAT return: the generation fields and export definitions of a return
-- header, the figures of a return kept per VAT period, VAT number and VAT
-- kind (two returns made at the same time never share them), the checks of
-- a period's documents and the generation.

ALTER TABLE TDPHHL ADD COLUMN DT_GENER_DPHHL timestamp,
    ADD COLUMN IDI_DPHOB_GENER_DPHHL integer,
    ADD COLUMN ID_DEFPR_DPH_XML_DPHHL varchar(34),
    ADD COLUMN ID_DEFPR_EVD_XML_DPHHL varchar(34);

-- The rows of a VAT pre-contation, for the return and its lists.
CREATE INDEX IDX_ID_DOKPU_D_DOKOB ON TDOKOB (ID_DOKPU_D_DOKOB);

-- RUCNE: typed by the user for a kind he fills in himself (EDITABLE_DPHDR);
-- a new generation keeps such a row.
CREATE TABLE TDPHVY (
    IDI_DPHOB_DPHVY integer NOT NULL REFERENCES TDPHOB,
    VATNO_DPHVY varchar(14) NOT NULL,
    IDI_DPHDR_DPHVY integer NOT NULL REFERENCES TDPHDR,
    ZAKL_DPHVY numeric(18, 2) NOT NULL DEFAULT 0,
    DPH_DPHVY numeric(18, 2) NOT NULL DEFAULT 0,
    RUCNE_DPHVY boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_DPHVY PRIMARY KEY (IDI_DPHOB_DPHVY, VATNO_DPHVY, IDI_DPHDR_DPHVY)
);
SELECT Chran_Spravcovskou_Tabulku('tdphvy', 'Je_Admin_Uctu()');

-- Whether a document counts in the VAT return by the setting
-- UCTO/DOKL_VYK_DPH: "V" the issued ones, "Z" (default) the posted ones.
CREATE FUNCTION Dokl_Ve_Vykazu_Dph(Vystaven boolean, Zauctovan boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT CASE GLINF_GetString('UCTO', 'DOKL_VYK_DPH', 'Z') WHEN 'V' THEN Vystaven WHEN 'Z' THEN Zauctovan
                ELSE false END
$$;

-- The sign of a row's amounts in the return: -1 when its VAT pre-contation
-- books the kind's VAT account on the other side than the kind does (a
-- reduction of the line), else +1.
CREATE FUNCTION Znamenko_Dph(StranaDruhu text, UcetMdDruhu text, UcetDalDruhu text, UcetMd text, UcetDal text)
RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN (StranaDruhu = 'D' AND UcetMd IS NOT NULL AND UcetMd = UcetDalDruhu)
                  OR (StranaDruhu = 'M' AND UcetDal IS NOT NULL AND UcetDal = UcetMdDruhu) THEN -1 ELSE 1 END
$$;

CREATE FUNCTION Dej_Znamenko_DPH(IdDokob bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR, h.UCET_DAL_DPHDR,
                                         p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)
                     FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB
                     JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU
                     WHERE b.ID_DOKOB = IdDokob), 1)
$$;

-- The state of a VAT number: that of the register, else the own country.
CREATE FUNCTION Dej_Stat_Vatno(VatNo text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT STAT_VATNO FROM TVATNO WHERE VATNO_VATNO = VatNo),
                    GLINF_GetString('LUMRAVIA', 'OWN_COUNTRY', 'CZ'))
$$;

-- Documents of the period whose rows carry a VAT kind of the number's state
-- that is not valid in the period: Vyhovuje false and one line per
-- document and kind in Kec.
CREATE PROCEDURE Check_Dphdr_v_Dokla(DphObd integer, VatNo text, OUT Vyhovuje boolean, OUT Kec text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    SELECT string_agg(DISTINCT concat_ws(' ', o.CISLO_OBJCT, o.NAZEV_OBJCT) || ': ' || h.NAZEV_DPHDR, E'\r\n')
    INTO Kec
    FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
    JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'
    JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU
    WHERE d.IDI_DPHOB_DOKLA = DphObd AND h.STAT_DPHDR = Dej_Stat_Vatno(VatNo)
        AND EXISTS (SELECT 1 FROM TDOKOB b WHERE b.ID_DOKPU_D_DOKOB = p.ID_DOKPU)
        AND NOT (h.IDI_DPHOB_OD_DPHDR <= DphObd AND coalesce(h.IDI_DPHOB_DO_DPHDR, DphObd) >= DphObd);
    Vyhovuje := Kec IS NULL;
    Kec := coalesce(Kec, '');
END $$;

-- False when a document of the period with VAT rows does not count in the
-- return yet (not issued or not posted, by DOKL_VYK_DPH).
CREATE FUNCTION Check_Stav_Zauct_Dokla(DphObd integer, VatNo text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT NOT EXISTS (
        SELECT 1 FROM TDOKLA d JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'
        JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU
        WHERE d.IDI_DPHOB_DOKLA = DphObd AND h.STAT_DPHDR = Dej_Stat_Vatno(VatNo)
            AND NOT Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)
            AND EXISTS (SELECT 1 FROM TDOKOB b WHERE b.ID_DOKPU_D_DOKOB = p.ID_DOKPU))
$$;

-- A VAT period may be closed when it exists, is open and every earlier one
-- is closed.
CREATE FUNCTION Check_DPHOB_Lze_uzavrit(DphObd integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM TDPHOB WHERE IDI_DPHOB = DphObd AND NOT UZAVRENO_DPHOB)
       AND NOT EXISTS (SELECT 1 FROM TDPHOB WHERE NOT UZAVRENO_DPHOB AND IDI_DPHOB < DphObd)
$$;

-- Makes the return of a period for one of the own VAT numbers: one row per
-- kind of the number's state valid in the period, the sums of the rows of
-- the counted documents times their sign; a kind's row typed by the user
-- stays. Two generations of one period wait for each other (the period's
-- row locked).
CREATE FUNCTION UKV_DELEJ_VYKAZ_DPH(DPHOBD integer, VatNo text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    stat text := Dej_Stat_Vatno(VatNo);
    -- The setting read once, not for every row.
    podle text := GLINF_GetString('UCTO', 'DOKL_VYK_DPH', 'Z');
BEGIN
    IF coalesce(VatNo, '') = '' OR length(VatNo) > 14 THEN
        RAISE EXCEPTION 'Výkaz DPH potřebuje DIČ organizace (nejvýše 14 znaků).';
    END IF;
    -- The period's row is the lock: the kernel's record locks own the
    -- advisory keys, and the branch grants no advisory locks.
    PERFORM 1 FROM TDPHOB WHERE IDI_DPHOB = DPHOBD FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Období DPH % neexistuje.', DPHOBD;
    END IF;
    DELETE FROM TDPHVY WHERE IDI_DPHOB_DPHVY = DPHOBD AND VATNO_DPHVY = VatNo AND NOT RUCNE_DPHVY;
    INSERT INTO TDPHVY (IDI_DPHOB_DPHVY, VATNO_DPHVY, IDI_DPHDR_DPHVY, ZAKL_DPHVY, DPH_DPHVY)
    SELECT DPHOBD, VatNo, k.IDI_DPHDR, coalesce(s.zakl, 0), coalesce(s.dph, 0)
    FROM TDPHDR k
    LEFT JOIN (
        SELECT p.IDI_DPHDR_DOKPU AS druh,
               round(sum(b.CASTKA_Z_NM_DOKOB * Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR,
                                                             h.UCET_DAL_DPHDR, p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)), 2) AS zakl,
               round(sum(b.CASTKA_D_NM_DOKOB * Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR,
                                                             h.UCET_DAL_DPHDR, p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)), 2) AS dph
        FROM TDOKLA d
        JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'
        JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU
        JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = p.ID_DOKPU
        WHERE d.IDI_DPHOB_DOKLA = DPHOBD
            AND CASE podle WHEN 'V' THEN d.VYSTAVEN_DOKLA WHEN 'Z' THEN d.ZAUCTOVAN_DOKLA ELSE false END
        GROUP BY p.IDI_DPHDR_DOKPU) s ON s.druh = k.IDI_DPHDR
    WHERE k.STAT_DPHDR = stat AND k.IDI_DPHOB_OD_DPHDR <= DPHOBD
        AND (k.IDI_DPHOB_DO_DPHDR >= DPHOBD OR k.IDI_DPHOB_DO_DPHDR IS NULL)
    ON CONFLICT (IDI_DPHOB_DPHVY, VATNO_DPHVY, IDI_DPHDR_DPHVY) DO NOTHING;
    UPDATE TDPHHL SET DT_GENER_DPHHL = localtimestamp(0), IDI_DPHOB_GENER_DPHHL = DPHOBD
    FROM TDPHOB WHERE IDI_DPHOB = DPHOBD AND IDI_DPHHL = IDI_DPHHL_DPHOB;
    RETURN true;
END $$;

-- The user's own figures of a kind he fills in himself, for a period still
-- open.
CREATE PROCEDURE Zapis_Vykaz_Dph_Rucne(DphObd integer, VatNo text, IdDruh integer, Zaklad numeric, Dph numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT coalesce((SELECT EDITABLE_DPHDR FROM TDPHDR WHERE IDI_DPHDR = IdDruh), false) THEN
        RAISE EXCEPTION 'Částky tohoto druhu DPH nelze měnit ručně.' USING ERRCODE = '42501';
    END IF;
    IF coalesce((SELECT UZAVRENO_DPHOB FROM TDPHOB WHERE IDI_DPHOB = DphObd), true) THEN
        RAISE EXCEPTION 'Období DPH je uzavřené nebo neexistuje, výkaz nelze měnit.' USING ERRCODE = '42501';
    END IF;
    INSERT INTO TDPHVY (IDI_DPHOB_DPHVY, VATNO_DPHVY, IDI_DPHDR_DPHVY, ZAKL_DPHVY, DPH_DPHVY, RUCNE_DPHVY)
    VALUES (DphObd, VatNo, IdDruh, round(Zaklad, 2), round(Dph, 2), true)
    ON CONFLICT (IDI_DPHOB_DPHVY, VATNO_DPHVY, IDI_DPHDR_DPHVY)
    DO UPDATE SET ZAKL_DPHVY = EXCLUDED.ZAKL_DPHVY, DPH_DPHVY = EXCLUDED.DPH_DPHVY, RUCNE_DPHVY = true;
END $$;

-- The XML return: a line's base or VAT of the return of the print
-- variables' period (PrnDphObdobi) and VAT number (PrnString1) in whole
-- crowns, null when zero (the attribute is left out).
CREATE FUNCTION Dph_Xml_Radek(Radky text[], Dan boolean) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT nullif(round(sum(CASE WHEN Dan THEN v.DPH_DPHVY ELSE v.ZAKL_DPHVY END)), 0)
    FROM TDPHVY v JOIN TDPHDR k ON k.IDI_DPHDR = v.IDI_DPHDR_DPHVY
    WHERE v.IDI_DPHOB_DPHVY = _lumra_sys.session_variable('prndphobdobi')::integer
        AND v.VATNO_DPHVY = _lumra_sys.session_variable('prnstring1') AND k.C_RADKU_DPHDR = ANY (Radky)
$$;

-- What the XML return reads, under the attribute names of the published
-- structure (the declarant is the summary's, SHVIES_IV_VETAP). The "_IV_"
-- of the names tells the client's kernel that the rows depend on the
-- session's print variables.
CREATE VIEW DPHDP3_IV_VETAD WITH (security_invoker = true) AS
SELECT 'DPH'::text AS k_uladis, 'DP3'::text AS dokument, extract(year FROM DT_START_DPHOB)::integer AS rok,
       CASE WHEN date_trunc('month', DT_START_DPHOB) = date_trunc('month', DT_END_DPHOB)
            THEN extract(month FROM DT_START_DPHOB)::integer END AS mesic,
       CASE WHEN date_trunc('month', DT_START_DPHOB) <> date_trunc('month', DT_END_DPHOB)
            THEN extract(quarter FROM DT_END_DPHOB)::integer END AS ctvrt,
       to_char(Curr_Lumra_Date(), 'DD.MM.YYYY') AS d_poddp, 'B'::text AS dapdph_forma
FROM TDPHOB WHERE IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer;

CREATE VIEW DPHDP3_IV_VETA1 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{1}', false) AS obrat23, Dph_Xml_Radek('{1}', true) AS dan23,
       Dph_Xml_Radek('{2}', false) AS obrat5, Dph_Xml_Radek('{2}', true) AS dan5,
       Dph_Xml_Radek('{3}', false) AS p_zb23, Dph_Xml_Radek('{3}', true) AS dan_pzb23,
       Dph_Xml_Radek('{4}', false) AS p_zb5, Dph_Xml_Radek('{4}', true) AS dan_pzb5,
       Dph_Xml_Radek('{5}', false) AS p_sl23_e, Dph_Xml_Radek('{5}', true) AS dan_psl23_e,
       Dph_Xml_Radek('{6}', false) AS p_sl5_e, Dph_Xml_Radek('{6}', true) AS dan_psl5_e,
       Dph_Xml_Radek('{7}', false) AS dov_zb23, Dph_Xml_Radek('{7}', true) AS dan_dzb23,
       Dph_Xml_Radek('{8}', false) AS dov_zb5, Dph_Xml_Radek('{8}', true) AS dan_dzb5,
       Dph_Xml_Radek('{9}', false) AS p_dop_nrg, Dph_Xml_Radek('{9}', true) AS dan_pdop_nrg,
       Dph_Xml_Radek('{10}', false) AS rez_pren23, Dph_Xml_Radek('{10}', true) AS dan_rpren23,
       Dph_Xml_Radek('{11}', false) AS rez_pren5, Dph_Xml_Radek('{11}', true) AS dan_rpren5,
       Dph_Xml_Radek('{12}', false) AS p_sl23_z, Dph_Xml_Radek('{12}', true) AS dan_psl23_z,
       Dph_Xml_Radek('{13}', false) AS p_sl5_z, Dph_Xml_Radek('{13}', true) AS dan_psl5_z;

CREATE VIEW DPHDP3_IV_VETA2 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{20}', false) AS dod_zb, Dph_Xml_Radek('{21}', false) AS pln_sluzby,
       Dph_Xml_Radek('{22}', false) AS pln_vyvoz, Dph_Xml_Radek('{23}', false) AS dod_dop_nrg,
       Dph_Xml_Radek('{24}', false) AS pln_zaslani, Dph_Xml_Radek('{25}', false) AS pln_rez_pren,
       Dph_Xml_Radek('{26}', false) AS pln_ost;

CREATE VIEW DPHDP3_IV_VETA3 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{30}', false) AS tri_pozb, Dph_Xml_Radek('{31}', false) AS tri_dozb,
       Dph_Xml_Radek('{32}', false) AS dov_osv, Dph_Xml_Radek('{33}', true) AS opr_verit,
       Dph_Xml_Radek('{34}', true) AS opr_dluz;

CREATE VIEW DPHDP3_IV_VETA4 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{40}', false) AS pln23, Dph_Xml_Radek('{40}', true) AS odp_tuz23_nar,
       Dph_Xml_Radek('{41}', false) AS pln5, Dph_Xml_Radek('{41}', true) AS odp_tuz5_nar,
       Dph_Xml_Radek('{42}', false) AS dov_cu, Dph_Xml_Radek('{42}', true) AS odp_cu_nar,
       Dph_Xml_Radek('{43}', false) AS nar_zdp23, Dph_Xml_Radek('{43}', true) AS od_zdp23,
       Dph_Xml_Radek('{44}', false) AS nar_zdp5, Dph_Xml_Radek('{44}', true) AS od_zdp5,
       Dph_Xml_Radek('{45}', true) AS odp_rez_nar, Dph_Xml_Radek('{47}', false) AS nar_maj,
       Dph_Xml_Radek('{47}', true) AS od_maj;

CREATE VIEW DPHDP3_IV_VETA5 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{50}', false) AS plnosv_kf, Dph_Xml_Radek('{51}', false) AS pln_nkf,
       Dph_Xml_Radek('{52}', true) AS odp_uprav_kf, Dph_Xml_Radek('{53}', true) AS vypor_odp;

-- The totals: the output tax of lines 1 to 13, the deduction of lines 40
-- to 47, and what remains to pay or to be refunded.
CREATE VIEW DPHDP3_IV_VETA6 WITH (security_invoker = true) AS
SELECT nullif(dan, 0) AS dan_zocelk, nullif(odp, 0) AS odp_zocelk, nullif(greatest(dan - odp, 0), 0) AS dano_da,
       nullif(greatest(odp - dan, 0), 0) AS dano_no
FROM (SELECT coalesce(Dph_Xml_Radek('{1,2,3,4,5,6,7,8,9,10,11,12,13}', true), 0) AS dan,
             coalesce(Dph_Xml_Radek('{40,41,42,43,44,45,46,47}', true), 0) AS odp) s;

-- The printed return of the print variables' period (PrnDphObdobi) and VAT
-- number (PrnString1): a row per line of the return valid in the period for
-- the number's state, with its base and VAT (zero when not generated), and
-- each line's share of the output tax, of the deduction and of what is to
-- be paid (the deduction negative), which the print sums.
CREATE VIEW VTISK_IV_PRIZNANI_DPH WITH (security_invoker = true) AS
SELECT o.NAZEV_DPHOB AS OBDOBI, 'DIČ ' || v.dic AS DIC, k.C_RADKU_DPHDR AS RADEK, k.NAZEV_DPHDR AS NAZEV,
       coalesce(y.ZAKL_DPHVY, 0) AS ZAKLAD, coalesce(y.DPH_DPHVY, 0) AS DPH,
       CASE WHEN k.C_RADKU_DPHDR ~ '^([1-9]|1[0-3])$' THEN coalesce(y.DPH_DPHVY, 0) ELSE 0 END AS DAN_VYSTUP,
       CASE WHEN k.C_RADKU_DPHDR ~ '^4[0-7]$' THEN coalesce(y.DPH_DPHVY, 0) ELSE 0 END AS ODPOCET,
       CASE WHEN k.C_RADKU_DPHDR ~ '^([1-9]|1[0-3])$' THEN coalesce(y.DPH_DPHVY, 0)
            WHEN k.C_RADKU_DPHDR ~ '^4[0-7]$' THEN -coalesce(y.DPH_DPHVY, 0) ELSE 0 END AS SALDO,
       length(k.C_RADKU_DPHDR) * 1000 + row_number() OVER (PARTITION BY length(k.C_RADKU_DPHDR)
                                                         ORDER BY k.C_RADKU_DPHDR, k.IDI_DPHDR) AS PORADI
FROM TDPHOB o
CROSS JOIN (SELECT _lumra_sys.session_variable('prnstring1') AS dic) v
JOIN TDPHDR k ON k.IDI_DPHOB_OD_DPHDR <= o.IDI_DPHOB
    AND (k.IDI_DPHOB_DO_DPHDR >= o.IDI_DPHOB OR k.IDI_DPHOB_DO_DPHDR IS NULL)
    AND k.STAT_DPHDR = Dej_Stat_Vatno(v.dic) AND k.C_RADKU_DPHDR IS NOT NULL
LEFT JOIN TDPHVY y ON y.IDI_DPHOB_DPHVY = o.IDI_DPHOB AND y.VATNO_DPHVY = v.dic AND y.IDI_DPHDR_DPHVY = k.IDI_DPHDR
WHERE o.IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer;

-- The listings of the VAT return window over the print variables' period
-- (PrnDphObdobi) and VAT number (PrnString1, its state's kinds): the
-- counted documents' pre-contations per kind with their signed base and
-- VAT, and their sums per kind and pre-contation (name and accounts).
CREATE VIEW VTISK_IV_DPH_DOKLADY WITH (security_invoker = true) AS
SELECT k.C_RADKU_DPHDR AS RADEK, coalesce(length(k.C_RADKU_DPHDR), 9) AS DELKA,
       coalesce('ř. ' || k.C_RADKU_DPHDR || ' ', '') || k.NAZEV_DPHDR AS DRUH,
       o.ID_OBJCT AS ID_DOKLADU, o.CISLO_OBJCT AS DOKLAD, o.NAZEV_OBJCT AS NAZEV,
       coalesce(p.NAZEV_DOKPU, '') AS PREDKONTACE,
       coalesce(p.UCET_MD_DOKPU, '') AS UCET_MD, coalesce(p.UCET_DAL_DOKPU, '') AS UCET_DAL,
       sum(b.CASTKA_Z_NM_DOKOB * Znamenko_Dph(k.STRANA_DPH_UCTU_DPHDR, k.UCET_MD_DPHDR, k.UCET_DAL_DPHDR,
                                              p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)) AS ZAKLAD,
       sum(b.CASTKA_D_NM_DOKOB * Znamenko_Dph(k.STRANA_DPH_UCTU_DPHDR, k.UCET_MD_DPHDR, k.UCET_DAL_DPHDR,
                                              p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)) AS DPH,
       v.NAZEV_DPHOB AS OBDOBI, 'DIČ ' || v.dic AS DIC
FROM (SELECT IDI_DPHOB, NAZEV_DPHOB, _lumra_sys.session_variable('prnstring1') AS dic FROM TDPHOB
      WHERE IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer) v
JOIN TDOKLA d ON d.IDI_DPHOB_DOKLA = v.IDI_DPHOB
JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'
JOIN TDPHDR k ON k.IDI_DPHDR = p.IDI_DPHDR_DOKPU AND k.STAT_DPHDR = Dej_Stat_Vatno(v.dic)
JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = p.ID_DOKPU
WHERE Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)
GROUP BY v.NAZEV_DPHOB, v.dic, k.IDI_DPHDR, o.ID_OBJCT, p.ID_DOKPU;

CREATE VIEW VTISK_IV_DPH_PREDKONTACE WITH (security_invoker = true) AS
SELECT RADEK, DELKA, DRUH, PREDKONTACE, UCET_MD, UCET_DAL, count(DISTINCT ID_DOKLADU) AS DOKLADU, sum(ZAKLAD) AS ZAKLAD,
       sum(DPH) AS DPH, OBDOBI, DIC
FROM VTISK_IV_DPH_DOKLADY
GROUP BY RADEK, DELKA, DRUH, PREDKONTACE, UCET_MD, UCET_DAL, OBDOBI, DIC;

-- The coefficient of the deduction's reduction for the year of the print
-- variables' period and VAT number: per generated period of the year the
-- bases of the supplies with the right to deduct (lines 1, 2 and 20 to 26)
-- and of the exempt ones without it (line 50), and the year's coefficient
-- in whole per cent rounded up.
CREATE VIEW VTISK_IV_DPH_KOEF WITH (security_invoker = true) AS
SELECT s.OBDOBI, s.S_NAROKEM, s.BEZ_NAROKU, s.IDI_DPHOB,
       CASE WHEN sum(s.S_NAROKEM + s.BEZ_NAROKU) OVER () = 0 THEN NULL
            ELSE ceil(100 * sum(s.S_NAROKEM) OVER () / sum(s.S_NAROKEM + s.BEZ_NAROKU) OVER ())::integer || ' %'
       END AS KOEFICIENT,
       'Rok ' || extract(year FROM s.DT_START_DPHOB) AS ROK, 'DIČ ' || s.dic AS DIC
FROM (SELECT o.IDI_DPHOB, o.NAZEV_DPHOB AS OBDOBI, o.DT_START_DPHOB, v.dic,
             coalesce(sum(y.ZAKL_DPHVY) FILTER (WHERE k.C_RADKU_DPHDR IN ('1', '2', '20', '21', '22', '23', '24', '25',
                                                                           '26')), 0) AS S_NAROKEM,
             coalesce(sum(y.ZAKL_DPHVY) FILTER (WHERE k.C_RADKU_DPHDR = '50'), 0) AS BEZ_NAROKU
      FROM (SELECT DT_START_DPHOB AS od, _lumra_sys.session_variable('prnstring1') AS dic FROM TDPHOB
            WHERE IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer) v
      JOIN TDPHOB o ON date_trunc('year', o.DT_START_DPHOB) = date_trunc('year', v.od)
      JOIN TDPHVY y ON y.IDI_DPHOB_DPHVY = o.IDI_DPHOB AND y.VATNO_DPHVY = v.dic
      JOIN TDPHDR k ON k.IDI_DPHDR = y.IDI_DPHDR_DPHVY
      GROUP BY o.IDI_DPHOB, o.NAZEV_DPHOB, o.DT_START_DPHOB, v.dic) s;
