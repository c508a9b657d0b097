-- The demonstration firm's manufactured product: an office printing set
-- made of the toner, paper and an hour of installation, with its bill of
-- material (one component entered in cartons) and the binding calculation
-- summed from the bill.

DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    sada bigint;
BEGIN
    sada := CREATE_OBJCT('OBPDSKHMVY', 'Tisková sada pro kancelář', NULL, vsichni);
    UPDATE TOBJCT SET TEXT_OBJCT = 'Sestavuje se na objednávku; toner a papír ze skladu, instalace u zákazníka.'
    WHERE ID_OBJCT = sada;
    UPDATE TPRODU SET KOD_PRODU = 'SAD-TISK', MER_JED_PRODU = 'ks', CENA_PRODEJ_PRODU = 4990.00, ZPUS_ZDAN_PRODU = 'Z',
        DEC_MNOZ_PRODU = 0, CENA_PREDP_NAK_PRODU = 3800.00,
        ID_EXCL_ODBERATEL_PRODU = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN', ''))
    WHERE ID_PRODU = sada;
    INSERT INTO TPRKUS (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, MNOZ_PRKUS, MER_JED_PRKUS, PORADI_PRKUS, CENA_ZAV_PRKUS)
    SELECT sada, p.ID_PRODU, x.mnoz, x.jednotka, x.poradi, x.cena FROM (VALUES
            ('TON-01', 2, NULL, 1, 1150.00), ('PAP-A4', 25, 'KRT', 2, 98.00), ('SRV-HOD', 1.5, NULL, 3, 520.00))
        AS x(kod, mnoz, jednotka, poradi, cena)
    JOIN TPRODU p ON p.KOD_PRODU = x.kod;
    INSERT INTO TPRVYR (ID_PRVYR, IDI_PRKAV_PRVYR, ZAV_MATER_SAZBA_PRVYR, ZAV_SPREZ_SAZBA_PRVYR)
    VALUES (sada, 1, 5, 10);
    CALL Prepocti_Kalkulaci(sada, 'Z');
END $$;

-- The stock box of the toner and the paper (levels in their units, further
-- costs per unit, where they are kept), and a picture of the printing set:
-- a small bitmap made here, a dark box with a blue band.
INSERT INTO TPRSKA (ID_PRSKA, MINIMUM_PRSKA, OPTIMUM_PRSKA, MAXIMUM_PRSKA, KALK_OST_NAKL_PORIZ_PRSKA,
    KALK_OST_NAKL_EXPED_PRSKA, UMISTENI_PRSKA)
SELECT p.ID_PRODU, x.minimum, x.optimum, x.maximum, x.poriz, x.exped, x.umisteni FROM (VALUES
        ('TON-01', 5, 15, 30, 12.50, 8.00, 'Sklad A, regál 2'), ('PAP-A4', 20, 60, 120, 1.20, 0.80, 'Sklad A, regál 1'))
    AS x(kod, minimum, optimum, maximum, poriz, exped, umisteni)
JOIN TPRODU p ON p.KOD_PRODU = x.kod
ON CONFLICT (ID_PRSKA) DO UPDATE SET MINIMUM_PRSKA = excluded.MINIMUM_PRSKA, OPTIMUM_PRSKA = excluded.OPTIMUM_PRSKA,
    MAXIMUM_PRSKA = excluded.MAXIMUM_PRSKA, KALK_OST_NAKL_PORIZ_PRSKA = excluded.KALK_OST_NAKL_PORIZ_PRSKA,
    KALK_OST_NAKL_EXPED_PRSKA = excluded.KALK_OST_NAKL_EXPED_PRSKA, UMISTENI_PRSKA = excluded.UMISTENI_PRSKA;
UPDATE TPRODU SET IMAGE_PRODU =
    decode('424d362400000000000036000000280000004000000030000000010018000000000000240000130b0000130b00000000000000000000',
           'hex')
    || decode(repeat(repeat('303030', 64), 16) || repeat(repeat('b06020', 64), 16) || repeat(repeat('303030', 64), 16),
              'hex')
WHERE KOD_PRODU = 'SAD-TISK';
