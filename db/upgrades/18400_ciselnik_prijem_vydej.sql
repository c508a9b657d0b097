-- Číselník příjmu a výdeje řádku bankovního výpisu (PRIJEM_VYDEJ).

-- Whether a bank statement row is a receipt or an expense of the account.
WITH komponenty AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Příjem nebo výdej', 'PRIJEM_VYDEJ') AS id
                    WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'PRIJEM_VYDEJ'))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'PRIJEM_VYDEJ', true, 'P' FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT * FROM (VALUES ('PRIJEM_VYDEJ', 'P', 'Příjem', 1), ('PRIJEM_VYDEJ', 'V', 'Výdej', 2)) AS x(ciselnik, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB c WHERE c.KOD_SMCIS_CISOB = x.ciselnik AND c.KLIC_CISOB = x.klic);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'PRIJEM_VYDEJ' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TBANOB') AND k.NAZEV_TECH_SMKOM = 'PV_BANOB'
  AND f.CISELNIK_SMFLD IS DISTINCT FROM 'PRIJEM_VYDEJ';
