-- Evidence pro účely DPH podle §92a v XML: pohledy vět DPHEVD, DaD a
-- exportní definice DPH_DPHEVD v hlavičce výkazu.

-- What the XML evidence of reverse-charge supplies reads: the period of
-- PrnDphObdobi, the side chosen for the VAT number of PrnString1 (O the
-- customer's supplies received, D those delivered), one row per document
-- of the period that counts, with the partner's number, the day of supply
-- and the base of its reverse-charge rows in whole crowns.
CREATE OR REPLACE VIEW DPHEVD_IV_VETAD WITH (security_invoker = true) AS
SELECT 'DPH'::text AS k_uladis, 'EVD'::text AS dokument, extract(year FROM o.DT_START_DPHOB)::integer AS rok,
       CASE WHEN date_trunc('month', o.DT_START_DPHOB) = date_trunc('month', o.DT_END_DPHOB)
            THEN extract(month FROM o.DT_START_DPHOB)::integer END AS mesic,
       CASE WHEN date_trunc('month', o.DT_START_DPHOB) <> date_trunc('month', o.DT_END_DPHOB)
            THEN extract(quarter FROM o.DT_END_DPHOB)::integer END AS ctvrt,
       to_char(Curr_Lumra_Date(), 'DD.MM.YYYY') AS d_poddp, coalesce(d.TYP_VYPISU_XSHVD, 'O') AS typ_vypisu
FROM TDPHOB o LEFT JOIN TXSHVD d ON d.VATNO_XSHVD = _lumra_sys.session_variable('prnstring1')
WHERE o.IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer;

CREATE OR REPLACE VIEW DPHEVD_IV_VETAE WITH (security_invoker = true) AS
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

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 4, 'DPH_DPHEVD', a.uuid, $d$<DaD koren="Pisemnost" nazevSW="Lumravia">
  <Prvek nazev="DPHEVD" verzePis="01.02">
    <Prvek nazev="VetaD" zdroj="DPHEVD_IV_VETAD"/>
    <Prvek nazev="VetaP" zdroj="SHVIES_IV_VETAP"/>
    <Prvek nazev="VetaE" zdroj="DPHEVD_IV_VETAE" radky="ano"/>
  </Prvek>
</DaD>$d$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 4 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('DPH_DPHEVD'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR, TYP_DEFPR)
VALUES ('DPH_DPHEVD', 'OBDO', 'Evidence pro účely DPH podle §92a - XML', 'D', 'DPH_DPHEVD', 5)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
UPDATE TDPHHL SET ID_DEFPR_EVD_XML_DPHHL = 'DPH_DPHEVD' WHERE IDI_DPHHL = 1 AND ID_DEFPR_EVD_XML_DPHHL IS NULL;
