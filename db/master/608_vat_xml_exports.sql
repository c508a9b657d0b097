-- The XML files of VAT for the tax administration: the EU sales summary
-- (the supply code of the kind of goods delivered to another member state,
-- the data-to-XML definition DPH_SHVIES over the views of
-- 489_vat_sales_summary.sql) and the VAT return (DPH_DPHDP3 over the views
-- of 489_vat_return.sql) and the evidence of reverse-charge supplies
-- (DPH_DPHEVD), the latter two named in the return's header, all in the
-- published structure. Their export definitions are of the special kind
-- (5): the VAT windows run them, no print or export menu offers them.

-- The supply codes of the summary: 0 goods, 2 the middle person's supply
-- in a triangular trade, 3 a service.
UPDATE TDPHDR SET K_PLN_EU_DPHDR = k.kod FROM (VALUES (4, '0'), (61, '3'), (64, '2')) AS k(idi, kod)
WHERE IDI_DPHDR = k.idi AND K_PLN_EU_DPHDR IS NULL;

SELECT _lumra_sys.create_front_object(current_schema()::text, 'DPH_SHVIES', 4, $d$<DaD koren="Pisemnost" nazevSW="Lumravia">
  <Prvek nazev="DPHSHV" verzePis="01.02">
    <Prvek nazev="VetaD" zdroj="SHVIES_IV_VETAD"/>
    <Prvek nazev="VetaP" zdroj="SHVIES_IV_VETAP"/>
    <Prvek nazev="VetaR" zdroj="SHVIES_IV_VETAR" radky="ano"/>
  </Prvek>
</DaD>$d$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR, TYP_DEFPR)
VALUES ('DPH_SHVIES', 'OBDO', 'Souhrnné hlášení DPH - XML', 'D', 'DPH_SHVIES', 5)
    ON CONFLICT (ID_DEFPR) DO NOTHING;

SELECT _lumra_sys.create_front_object(current_schema()::text, 'DPH_DPHDP3', 4, $d$<DaD koren="Pisemnost" nazevSW="Lumravia">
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
</DaD>$d$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR, TYP_DEFPR)
VALUES ('DPH_DPHDP3', 'OBDO', 'Přiznání k DPH - XML', 'D', 'DPH_DPHDP3', 5)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
UPDATE TDPHHL SET ID_DEFPR_DPH_XML_DPHHL = 'DPH_DPHDP3' WHERE IDI_DPHHL = 1 AND ID_DEFPR_DPH_XML_DPHHL IS NULL;

SELECT _lumra_sys.create_front_object(current_schema()::text, 'DPH_DPHEVD', 4, $d$<DaD koren="Pisemnost" nazevSW="Lumravia">
  <Prvek nazev="DPHEVD" verzePis="01.02">
    <Prvek nazev="VetaD" zdroj="DPHEVD_IV_VETAD"/>
    <Prvek nazev="VetaP" zdroj="SHVIES_IV_VETAP"/>
    <Prvek nazev="VetaE" zdroj="DPHEVD_IV_VETAE" radky="ano"/>
  </Prvek>
</DaD>$d$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR, TYP_DEFPR)
VALUES ('DPH_DPHEVD', 'OBDO', 'Evidence pro účely DPH podle §92a - XML', 'D', 'DPH_DPHEVD', 5)
    ON CONFLICT (ID_DEFPR) DO NOTHING;
UPDATE TDPHHL SET ID_DEFPR_EVD_XML_DPHHL = 'DPH_DPHEVD' WHERE IDI_DPHHL = 1 AND ID_DEFPR_EVD_XML_DPHHL IS NULL;
