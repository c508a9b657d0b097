-- The kinds of address-label sheets the viewers print (columns "X" rows;
-- the places of their fields are the client's, app/viewers/TiskAdresy).

WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Druh štítku', 'DRUH_STITEK') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS)
SELECT id, 'DRUH_STITEK', true, '3X06' FROM komponenta;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DRUH_STITEK', '3X06', 'Arch A4, 3 x 6 štítků 70 x 49,5 mm', 1),
    ('DRUH_STITEK', '3X07', 'Arch A4, 3 x 7 štítků 70 x 42,4 mm', 2),
    ('DRUH_STITEK', '3X08', 'Arch A4, 3 x 8 štítků 70 x 37 mm', 3),
    ('DRUH_STITEK', '2X07', 'Arch A4, 2 x 7 štítků 105 x 42,4 mm', 4),
    ('DRUH_STITEK', '1X12', 'Pás 1 x 12 štítků 89 x 23 mm', 5);
