-- Okna si po zavření ukládají svůj stav (velikost, umístění, složku,
-- panely): výchozí hodnota předvolby UNIV/TYP_UKLADANI_STAVU je 1.
-- Uživatelé, kteří si předvolbu nastavili, ji mají dál po svém.
UPDATE TPREDE SET DFLT_HODNOTA_PREDE = '1'
WHERE KOD_MOD_PREDE = 'IFC' AND KOD_SKUP_PREDE = 'UNIV' AND KOD_VLAST_PREDE = 'TYP_UKLADANI_STAVU'
    AND DFLT_HODNOTA_PREDE = '0';
