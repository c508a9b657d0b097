-- Saldo ke konci období: druh syntetického účtu v účetním období
-- (Dej_Druh_Urozs) a číselník druhů účtu DRUH_UCTU.

-- The kind of a synthetic account (its first three characters) in an
-- accounting period, given itself or through one of its part periods
-- (the period itself wins); null for an account the period lacks.
CREATE OR REPLACE FUNCTION Dej_Druh_Urozs(Ucet text, IdiDucob integer DEFAULT NULL, IdiUcobd integer DEFAULT NULL)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT DRUH_UROZS FROM TUROZS
    WHERE UCET_UROZS = left(Ucet, 3)
      AND IDI_UCOBD_UROZS = coalesce(IdiUcobd, (SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = IdiDucob))
$$;

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('DRUH_UCTU', 'Druh účtu', 'XXX')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DRUH_UCTU', 'POH', 'Pohledávky', 1), ('DRUH_UCTU', 'ZAV', 'Závazky', 2),
    ('DRUH_UCTU', 'TRV', 'Tržby - výrobky', 3), ('DRUH_UCTU', 'TRZ', 'Tržby - zboží', 4),
    ('DRUH_UCTU', 'TRS', 'Tržby za služby', 5), ('DRUH_UCTU', 'NAV', 'Náklady - výrobky', 6),
    ('DRUH_UCTU', 'NAZ', 'Náklady - zboží', 7)
ON CONFLICT DO NOTHING;
