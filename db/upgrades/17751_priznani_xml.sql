-- Přiznání k DPH v XML: řádky výkazu po atributech (Dph_Xml_Radek), pohledy
-- vět DPHDP3, DaD a exportní definice DPH_DPHDP3 v hlavičce výkazu.

-- The XML return: a line's base or VAT of the return of the print
-- variables' period (PrnDphObdobi) and VAT number (PrnString1) in whole
-- crowns, null when zero (the attribute is left out).
CREATE OR REPLACE FUNCTION Dph_Xml_Radek(Radky text[], Dan boolean) RETURNS numeric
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
CREATE OR REPLACE VIEW DPHDP3_IV_VETAD WITH (security_invoker = true) AS
SELECT 'DPH'::text AS k_uladis, 'DP3'::text AS dokument, extract(year FROM DT_START_DPHOB)::integer AS rok,
       CASE WHEN date_trunc('month', DT_START_DPHOB) = date_trunc('month', DT_END_DPHOB)
            THEN extract(month FROM DT_START_DPHOB)::integer END AS mesic,
       CASE WHEN date_trunc('month', DT_START_DPHOB) <> date_trunc('month', DT_END_DPHOB)
            THEN extract(quarter FROM DT_END_DPHOB)::integer END AS ctvrt,
       to_char(Curr_Lumra_Date(), 'DD.MM.YYYY') AS d_poddp, 'B'::text AS dapdph_forma
FROM TDPHOB WHERE IDI_DPHOB = _lumra_sys.session_variable('prndphobdobi')::integer;

CREATE OR REPLACE VIEW DPHDP3_IV_VETA1 WITH (security_invoker = true) AS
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

CREATE OR REPLACE VIEW DPHDP3_IV_VETA2 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{20}', false) AS dod_zb, Dph_Xml_Radek('{21}', false) AS pln_sluzby,
       Dph_Xml_Radek('{22}', false) AS pln_vyvoz, Dph_Xml_Radek('{23}', false) AS dod_dop_nrg,
       Dph_Xml_Radek('{24}', false) AS pln_zaslani, Dph_Xml_Radek('{25}', false) AS pln_rez_pren,
       Dph_Xml_Radek('{26}', false) AS pln_ost;

CREATE OR REPLACE VIEW DPHDP3_IV_VETA3 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{30}', false) AS tri_pozb, Dph_Xml_Radek('{31}', false) AS tri_dozb,
       Dph_Xml_Radek('{32}', false) AS dov_osv, Dph_Xml_Radek('{33}', true) AS opr_verit,
       Dph_Xml_Radek('{34}', true) AS opr_dluz;

CREATE OR REPLACE VIEW DPHDP3_IV_VETA4 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{40}', false) AS pln23, Dph_Xml_Radek('{40}', true) AS odp_tuz23_nar,
       Dph_Xml_Radek('{41}', false) AS pln5, Dph_Xml_Radek('{41}', true) AS odp_tuz5_nar,
       Dph_Xml_Radek('{42}', false) AS dov_cu, Dph_Xml_Radek('{42}', true) AS odp_cu_nar,
       Dph_Xml_Radek('{43}', false) AS nar_zdp23, Dph_Xml_Radek('{43}', true) AS od_zdp23,
       Dph_Xml_Radek('{44}', false) AS nar_zdp5, Dph_Xml_Radek('{44}', true) AS od_zdp5,
       Dph_Xml_Radek('{45}', true) AS odp_rez_nar, Dph_Xml_Radek('{47}', false) AS nar_maj,
       Dph_Xml_Radek('{47}', true) AS od_maj;

CREATE OR REPLACE VIEW DPHDP3_IV_VETA5 WITH (security_invoker = true) AS
SELECT Dph_Xml_Radek('{50}', false) AS plnosv_kf, Dph_Xml_Radek('{51}', false) AS pln_nkf,
       Dph_Xml_Radek('{52}', true) AS odp_uprav_kf, Dph_Xml_Radek('{53}', true) AS vypor_odp;

-- The totals: the output tax of lines 1 to 13, the deduction of lines 40
-- to 47, and what remains to pay or to be refunded.
CREATE OR REPLACE VIEW DPHDP3_IV_VETA6 WITH (security_invoker = true) AS
SELECT nullif(dan, 0) AS dan_zocelk, nullif(odp, 0) AS odp_zocelk, nullif(greatest(dan - odp, 0), 0) AS dano_da,
       nullif(greatest(odp - dan, 0), 0) AS dano_no
FROM (SELECT coalesce(Dph_Xml_Radek('{1,2,3,4,5,6,7,8,9,10,11,12,13}', true), 0) AS dan,
             coalesce(Dph_Xml_Radek('{40,41,42,43,44,45,46,47}', true), 0) AS odp) s;

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 4, 'DPH_DPHDP3', a.uuid, $d$<DaD koren="Pisemnost" nazevSW="Lumravia">
  <Prvek nazev="DPHDP3" verzePis="01.02">
    <Prvek nazev="VetaD" zdroj="DPHDP3_IV_VETAD"/>
    <Prvek nazev="VetaP" zdroj="SHVIES_IV_VETAP"/>
    <Prvek nazev="Veta1" zdroj="DPHDP3_IV_VETA1"/>
    <Prvek nazev="Veta2" zdroj="DPHDP3_IV_VETA2"/>
    <Prvek nazev="Veta3" zdroj="DPHDP3_IV_VETA3"/>
    <Prvek nazev="Veta4" zdroj="DPHDP3_IV_VETA4"/>
    <Prvek nazev="Veta5" zdroj="DPHDP3_IV_VETA5"/>
    <Prvek nazev="Veta6" zdroj="DPHDP3_IV_VETA6"/>
  </Prvek>
</DaD>$d$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 4 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('DPH_DPHDP3'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR, TYP_DEFPR)
VALUES ('DPH_DPHDP3', 'OBDO', 'Přiznání k DPH - XML', 'D', 'DPH_DPHDP3', 5)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
UPDATE TDPHHL SET ID_DEFPR_DPH_XML_DPHHL = 'DPH_DPHDP3' WHERE IDI_DPHHL = 1 AND ID_DEFPR_DPH_XML_DPHHL IS NULL;
