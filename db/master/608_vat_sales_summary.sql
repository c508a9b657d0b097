-- The EU sales summary: the supply code of the kind of goods delivered to
-- another member state, and the summary's XML export: its data-to-XML
-- definition (the published structure, attributes read from the views of
-- 489_vat_sales_summary.sql) and the export definition DPH_SHVIES.

UPDATE TDPHDR SET K_PLN_EU_DPHDR = '0' WHERE IDI_DPHDR = 4 AND K_PLN_EU_DPHDR IS NULL;

SELECT _lumra_sys.create_front_object(current_schema()::text, 'DPH_SHVIES', 4, $d$<DaD koren="Pisemnost" nazevSW="Lumravia">
  <Prvek nazev="DPHSHV" verzePis="01.02">
    <Prvek nazev="VetaD" zdroj="SHVIES_IV_VETAD"/>
    <Prvek nazev="VetaP" zdroj="SHVIES_IV_VETAP"/>
    <Prvek nazev="VetaR" zdroj="SHVIES_IV_VETAR" radky="ano"/>
  </Prvek>
</DaD>$d$, true);

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, EXP_TYPE_DEFPR, PROC_NAME_DEFPR)
VALUES ('DPH_SHVIES', 'OBDO', 'Souhrnné hlášení DPH - XML', 'D', 'DPH_SHVIES')
    ON CONFLICT (ID_DEFPR) DO NOTHING;
