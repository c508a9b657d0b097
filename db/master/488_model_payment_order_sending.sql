-- The system model of the sending of payment orders of db/lumravia/488.

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPLAPR', 'FNM_PORCIS_DEN_PLAPR', 'Pořadí souboru dne'), ('TPLAPR', 'FNM_DEN_PLAPR', 'Den souboru'),
    ('TEPDKL', 'FILE_NAME_EPDKL', 'Filtr souborů')
) AS x(t, c, l);

-- Sending an order and the split of its payments are granted per activity.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBDMSMPL', 'ODESLAN_PLAPR', 'Odeslání platebního příkazu', false, 1),
    ('OBDMSMPL', 'ROZ_PLAT_PRIJ', 'Rozpis plateb podle příjemce', false, 2)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
