-- Prohlížeč zásilky: vazba, jejíž platnost se v prohlížeči upravuje,
-- předvolby zobrazení HTML a potvrzení voleb při odeslání a další znakové
-- sady pošty.
CREATE OR REPLACE FUNCTION Dej_IdVazby_Set_Platnost(IdEmail bigint, IdVazby bigint) RETURNS bigint
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(
        (SELECT ID_VAZBY FROM TVAZBY
         WHERE ID_VAZBY = IdVazby
           AND ((ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%')
                OR (ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%'))),
        (SELECT min(ID_VAZBY) FROM TVAZBY
         WHERE (ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%')
            OR (ID_B_VAZBY = IdEmail AND TRIDA_A_VAZBY LIKE 'OBSU%')),
        0)
$$;

INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE) VALUES
    ('IFC', 'PROB', 'HTML_VIEW', 'Přijaté zásilky zobrazovat ve formátu HTML (A/V)', 2, 'V', NULL, NULL),
    ('IFC', 'PROB', 'SEND_MAIL_CONFIRM', 'Při odeslání zásilky potvrdit volby', 1, '1', '0', '1')
ON CONFLICT DO NOTHING;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT kod, klic, nazev, poradi FROM (VALUES
    ('EML_CHARSETS', 'ISO-8859-1', 'Západoevropská (ISO)', 5),
    ('EML_CHARSETS', 'WINDOWS-1252', 'Západoevropská (Windows)', 6),
    ('EML_CHARSETS', 'WINDOWS-1251', 'Cyrilice (Windows)', 7),
    ('EML_CHARSETS', 'KOI8-R', 'Cyrilice (KOI8-R)', 8),
    ('EML_CHARSETS', 'ISO-8859-5', 'Cyrilice (ISO)', 9)) AS v (kod, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = v.kod AND KLIC_CISOB = v.klic);
