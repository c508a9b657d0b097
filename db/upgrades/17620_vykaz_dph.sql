-- Výkaz DPH: generování a export v hlavičce výkazu, čísla výkazu podle
-- období, DIČ a druhu (TDPHVY), kontroly dokladů období a generování
-- UKV_DELEJ_VYKAZ_DPH se zámkem období.
ALTER TABLE TDPHHL ADD COLUMN IF NOT EXISTS DT_GENER_DPHHL timestamp,
    ADD COLUMN IF NOT EXISTS IDI_DPHOB_GENER_DPHHL integer,
    ADD COLUMN IF NOT EXISTS ID_DEFPR_DPH_XML_DPHHL varchar(34),
    ADD COLUMN IF NOT EXISTS ID_DEFPR_EVD_XML_DPHHL varchar(34);
CREATE INDEX IF NOT EXISTS IDX_ID_DOKPU_D_DOKOB ON TDOKOB (ID_DOKPU_D_DOKOB);
DO $krok$
BEGIN
    IF to_regclass('tdphvy') IS NULL THEN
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
        PERFORM Chran_Spravcovskou_Tabulku('tdphvy', 'Je_Admin_Uctu()');
    END IF;
END $krok$;

-- Whether a document counts in the VAT return by the setting
-- UCTO/DOKL_VYK_DPH: "V" the issued ones, "Z" (default) the posted ones.
CREATE OR REPLACE FUNCTION Dokl_Ve_Vykazu_Dph(Vystaven boolean, Zauctovan boolean) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT CASE GLINF_GetString('UCTO', 'DOKL_VYK_DPH', 'Z') WHEN 'V' THEN Vystaven WHEN 'Z' THEN Zauctovan
                ELSE false END
$$;

-- The sign of a row's amounts in the return: -1 when its VAT pre-contation
-- books the kind's VAT account on the other side than the kind does (a
-- reduction of the line), else +1.
CREATE OR REPLACE FUNCTION Znamenko_Dph(StranaDruhu text, UcetMdDruhu text, UcetDalDruhu text, UcetMd text, UcetDal text)
RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN (StranaDruhu = 'D' AND UcetMd IS NOT NULL AND UcetMd = UcetDalDruhu)
                  OR (StranaDruhu = 'M' AND UcetDal IS NOT NULL AND UcetDal = UcetMdDruhu) THEN -1 ELSE 1 END
$$;

CREATE OR REPLACE FUNCTION Dej_Znamenko_DPH(IdDokob bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT Znamenko_Dph(h.STRANA_DPH_UCTU_DPHDR, h.UCET_MD_DPHDR, h.UCET_DAL_DPHDR,
                                         p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU)
                     FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB
                     JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU
                     WHERE b.ID_DOKOB = IdDokob), 1)
$$;

-- The state of a VAT number: that of the register, else the own country.
CREATE OR REPLACE FUNCTION Dej_Stat_Vatno(VatNo text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT STAT_VATNO FROM TVATNO WHERE VATNO_VATNO = VatNo),
                    GLINF_GetString('LUMRAVIA', 'OWN_COUNTRY', 'CZ'))
$$;

-- Documents of the period whose rows carry a VAT kind of the number's state
-- that is not valid in the period: Vyhovuje false and one line per
-- document and kind in Kec.
CREATE OR REPLACE PROCEDURE Check_Dphdr_v_Dokla(DphObd integer, VatNo text, OUT Vyhovuje boolean, OUT Kec text)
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
CREATE OR REPLACE FUNCTION Check_Stav_Zauct_Dokla(DphObd integer, VatNo text) RETURNS boolean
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
CREATE OR REPLACE FUNCTION Check_DPHOB_Lze_uzavrit(DphObd integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT 1 FROM TDPHOB WHERE IDI_DPHOB = DphObd AND NOT UZAVRENO_DPHOB)
       AND NOT EXISTS (SELECT 1 FROM TDPHOB WHERE NOT UZAVRENO_DPHOB AND IDI_DPHOB < DphObd)
$$;

-- Makes the return of a period for one of the own VAT numbers: one row per
-- kind of the number's state valid in the period, the sums of the rows of
-- the counted documents times their sign; a kind's row typed by the user
-- stays. Two generations of one period wait for each other (the period's
-- row locked).
CREATE OR REPLACE FUNCTION UKV_DELEJ_VYKAZ_DPH(DPHOBD integer, VatNo text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    stat text := Dej_Stat_Vatno(VatNo);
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
        WHERE d.IDI_DPHOB_DOKLA = DPHOBD AND Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)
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
CREATE OR REPLACE PROCEDURE Zapis_Vykaz_Dph_Rucne(DphObd integer, VatNo text, IdDruh integer, Zaklad numeric, Dph numeric)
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

SELECT Model_Entita(t, n) FROM (VALUES ('TDPHVY', 'Čísla výkazů DPH')) AS x(t, n);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDPHHL', 'DT_GENER_DPHHL', 'Okamžik generování'),
    ('TDPHHL', 'IDI_DPHOB_GENER_DPHHL', 'Generováno za období'),
    ('TDPHHL', 'ID_DEFPR_DPH_XML_DPHHL', 'Exportní definice přiznání'),
    ('TDPHHL', 'ID_DEFPR_EVD_XML_DPHHL', 'Exportní definice evidence'),
    ('TDPHVY', 'IDI_DPHOB_DPHVY', 'Období DPH'),
    ('TDPHVY', 'VATNO_DPHVY', 'DIČ'),
    ('TDPHVY', 'IDI_DPHDR_DPHVY', 'Druh DPH'),
    ('TDPHVY', 'ZAKL_DPHVY', 'Základ'),
    ('TDPHVY', 'DPH_DPHVY', 'DPH'),
    ('TDPHVY', 'RUCNE_DPHVY', 'Zadáno ručně')) AS x(tabulka, sloupec, nazev);

-- The references of the return's figures, as the model declares every one.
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
