-- Generování výkazu DPH: nastavení UCTO/DOKL_VYK_DPH se čte jednou, ne pro
-- každý řádek dokladů.
-- Makes the return of a period for one of the own VAT numbers: one row per
-- kind of the number's state valid in the period, the sums of the rows of
-- the counted documents times their sign; a kind's row typed by the user
-- stays. Two generations of one period wait for each other (the period's
-- row locked).
CREATE OR REPLACE FUNCTION UKV_DELEJ_VYKAZ_DPH(DPHOBD integer, VatNo text) RETURNS boolean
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
