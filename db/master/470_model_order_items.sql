-- The system model of what db/lumravia/470 adds for the items of delivery
-- notes, orders and jobs, and the code list of item recommendations.

SELECT Model_Entita('TSMLBZ', 'Objednávky od zákazníků');
SELECT Model_Entita('TSMLBV', 'Výrobní zakázky');
UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka
FROM (VALUES ('OBDMSMBZ', 'TSMLBZ'), ('OBDMSMBV', 'TSMLBV')) AS t(kod, tabulka)
WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDOKOV', 'ID_PREDM_DOKOV', 'Předmět'),
    ('TDOKOV', 'ID_SLOZK_DOKOV', 'Účetní složka'),
    ('TDOKOV', 'MENA_OBJED_DOKOV', 'Měna ceny'),
    ('TDOKOV', 'KALK_VYNOS_DOKOV', 'Kalkulovaný výnos'),
    ('TDOKOV', 'VLASTNI_PRACE_DOKOV', 'Vlastní práce'),
    ('TDOKOV', 'DODATECNE_DOKOV', 'Dodatečná položka'),
    ('TDOKOV', 'TS_DODAT_OD_DOKOV', 'Dodat od'),
    ('TDOKOV', 'TS_DODAT_DO_DOKOV', 'Dodat do'),
    ('TDOKOW', 'ID_ODMENA_REAL_DOKOW', 'Odměna realizátora'),
    ('TDOKOW', 'ID_ODMENA_PROD_DOKOW', 'Odměna prodejce'),
    ('TDOKOW', 'SAZ_PROVIZ_REAL_DOKOW', 'Sazba provize realizátora (%)'),
    ('TDOKOW', 'SAZ_PROVIZ_PRODE_DOKOW', 'Sazba provize prodejce (%)'),
    ('TDOKOW', 'CAST_PROVIZ_REAL_NM_DOKOW', 'Provize realizátora'),
    ('TDOKOW', 'CAST_PROVIZ_PRODE_NM_DOKOW', 'Provize prodejce'),
    ('TPRODU', 'SAZ_PROVIZ_REAL_PRODU', 'Sazba provize realizátora (%)'),
    ('TPRODU', 'SAZ_PROVIZ_PROD_PRODU', 'Sazba provize prodejce (%)'),
    ('TPRODU', 'LIMIT_MIN_PRODU', 'Minimální zásoba'),
    ('TPRODU', 'LIMIT_OPT_PRODU', 'Optimální zásoba'),
    ('TPRODU', 'LIMIT_MAX_PRODU', 'Maximální zásoba'),
    ('TSMLBZ', 'ID_SMLBZ', 'Objednávka'),
    ('TSMLBZ', 'PLATNOST_NABIDKY_SMLBZ', 'Platnost nabídky'),
    ('TSMLBZ', 'DRUH_SMLBZ', 'Druh objednávky'),
    ('TSMLBV', 'ID_SMLBV', 'Výrobní zakázka'),
    ('TSMLBV', 'ZADANI_KOMPLET_SMLBV', 'Zadání položek kompletní'),
    ('TSMLBV', 'SCHVALENI_VYROBY_SMLBV', 'Schválení výroby'),
    ('TSMLBV', 'VYPORADANO_SMLBV', 'Vypořádáno')) AS x(tabulka, sloupec, nazev);

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('DRUH_OBJ_ZAK', 'Druh objednávky od zákazníka', 'B')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DRUH_OBJ_ZAK', 'B', 'Běžná objednávka', 1),
    ('DRUH_OBJ_ZAK', 'R', 'Rámcová objednávka', 2),
    ('DRUH_OBJ_ZAK', 'E', 'Exportní objednávka', 3);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'DRUH_OBJ_ZAK'
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'DRUH_SMLBZ');

-- The units and the alternative quantity of an item are computed, no
-- longer columns.
DELETE FROM TOBJCT WHERE ID_OBJCT IN (
    SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOV')
      AND k.NAZEV_TECH_SMKOM IN ('MER_JED_ZAKL_DOKOV', 'MER_JED_ALTER_DOKOV', 'MNOZ_DL_ALT_DOKOV'));

WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Doporučení k položce', 'DOPOR_DOKOV') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'DOPOR_DOKOV', true, 'SKL'
FROM komponenta;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DOPOR_DOKOV', 'SKL', 'Dodat ze skladu', 1),
    ('DOPOR_DOKOV', 'OBJ', 'Objednat', 2);
