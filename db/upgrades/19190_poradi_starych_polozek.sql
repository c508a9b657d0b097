-- Položky objednávek, dodacích listů a zakázek, které editor řádku zapsal
-- před spouští TRG_DOKOV_PORADI (krok 19110), mají pořadí 0: v seznamu stály
-- první a posun řádku prohazoval dvě nuly. Dostanou pořadí za poslední
-- položkou své hlavičky (dodací list, jinak objednávka, jinak zakázka),
-- mezi sebou v pořadí zápisu, jak je seznam ukazoval; očíslované položky
-- zůstávají, jak jsou. Znovu spuštěný krok už nulu nenajde.

WITH bez AS (
    SELECT ID_DOKOV,
           CASE WHEN ID_DOLIS_DOKOV IS NOT NULL THEN 'L' WHEN ID_OBJED_DOKOV IS NOT NULL THEN 'O' ELSE 'Z' END AS druh,
           coalesce(ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV) AS hlavicka
    FROM TDOKOV
    WHERE PORADI_DOKOV = 0 AND num_nonnulls(ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV) > 0),
cisla AS (
    SELECT b.ID_DOKOV,
           coalesce(m.nejvyssi, 0) + row_number() OVER (PARTITION BY b.druh, b.hlavicka ORDER BY b.ID_DOKOV) AS poradi
    FROM bez b
    CROSS JOIN LATERAL (
        SELECT max(o.PORADI_DOKOV) AS nejvyssi FROM TDOKOV o
        WHERE (b.druh = 'L' AND o.ID_DOLIS_DOKOV = b.hlavicka)
           OR (b.druh = 'O' AND o.ID_OBJED_DOKOV = b.hlavicka)
           OR (b.druh = 'Z' AND o.ID_ZAKAZ_DOKOV = b.hlavicka)) m)
UPDATE TDOKOV v SET PORADI_DOKOV = c.poradi
FROM cisla c
WHERE v.ID_DOKOV = c.ID_DOKOV;
