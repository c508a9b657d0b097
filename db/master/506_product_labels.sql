-- Product labels: the label kinds (the print templates of the stations'
-- label application), the fields that name them, the label source and the
-- transfer program that writes it into the label data file
-- (docs/printing-and-export.md).

WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Druh produktového štítku', 'PROD_LBL_TYP') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS)
SELECT id, 'PROD_LBL_TYP', true, NULL FROM komponenta;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('PROD_LBL_TYP', 'ZAKL', 'Základní štítek 50 x 30 mm', 1),
    ('PROD_LBL_TYP', 'MALY', 'Malý štítek 38 x 25 mm', 2),
    ('PROD_LBL_TYP', 'REGL', 'Regálový štítek 70 x 36 mm', 3);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRODU', 'LBL_TYP_PRODU', 'Druh štítku'),
    ('TPROCI', 'LBL_TYP_PROCI', 'Druh štítku')) AS x(tabulka, sloupec, nazev);
UPDATE TSMFLD f SET CISELNIK_SMFLD = 'PROD_LBL_TYP' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND k.NAZEV_TECH_SMKOM IN ('LBL_TYP_PRODU', 'LBL_TYP_PROCI');

-- The label source: the labels of the product PrnID (the view of
-- db/lumravia/506). A cursor that names a session variable in its own text
-- stays on the session's connection, where the variables are.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Q_prod_lbl_zdroj', 27,
$q$SELECT * FROM VPROD_LBL_ZDROJ WHERE ID_PRODU = CAST(_lumra_sys.session_variable('prnid') AS BIGINT)
ORDER BY PORADI_STITKU$q$, true);

-- The label data file: semicolon text, one line per label.
SELECT _lumra_sys.create_front_object(current_schema()::text, 'Prod_lbl_export_prg', 4,
$p$<Prenos format="csv">
    <Sloupec zdroj="PORADI_STITKU" cil="PORADI"/>
    <Sloupec zdroj="KOD_PRODU" cil="KOD"/>
    <Sloupec zdroj="NAZEV_PRODU" cil="NAZEV"/>
    <Sloupec zdroj="KOD_EAN13_PRODU" cil="EAN"/>
    <Sloupec zdroj="MER_JED_PRODU" cil="MJ"/>
    <Sloupec zdroj="CENA_PRODEJ_PRODU" cil="CENA"/>
    <Sloupec zdroj="IDENT_PROCI" cil="KOD_KONTAKTU"/>
    <Sloupec zdroj="NAZEV_KONTAKTU" cil="KONTAKT"/>
</Prenos>$p$, true);
