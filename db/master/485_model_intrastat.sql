-- The system model of the Intrastat tables (db/lumravia/485) and the code
-- list of the tariff codes' supplementary units.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TCELSA', 'Celní sazebník'),
    ('TDOKOR', 'Intrastat řádků dokladů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TCELSA', 'KOD_CELSA', 'Kód celního sazebníku'),
    ('TCELSA', 'NAZEV_CELSA', 'Název'),
    ('TCELSA', 'MER_JED_CELSA', 'Doplňková měrná jednotka'),
    ('TDOKOR', 'ID_DOKOR', 'Řádek dokladu'),
    ('TDOKOR', 'MESIC_DOKOR', 'Měsíc'),
    ('TDOKOR', 'ROK_DOKOR', 'Rok'),
    ('TDOKOR', 'SMER_DOKOR', 'Směr pohybu'),
    ('TDOKOR', 'ZEME_DOKOR', 'Země odeslání'),
    ('TDOKOR', 'KRAJ_DOKOR', 'Kraj odeslání'),
    ('TDOKOR', 'ZEME_PUVODU_DOKOR', 'Země původu'),
    ('TDOKOR', 'TRANSAKCE_DOKOR', 'Transakce'),
    ('TDOKOR', 'DRUH_DOPRAVY_DOKOR', 'Druh dopravy'),
    ('TDOKOR', 'DOD_PODMINKY_DOKOR', 'Dodací podmínky'),
    ('TDOKOR', 'ZVLAST_POHYB_DOKOR', 'Zvláštní pohyb'),
    ('TDOKOR', 'KOD_CS_DOKOR', 'Kód celního sazebníku'),
    ('TDOKOR', 'STAT_ZNAK_DOKOR', 'Statistický znak'),
    ('TDOKOR', 'HMOTNOST_DOKOR', 'Vlastní hmotnost'),
    ('TDOKOR', 'MNOZ_DOPLN_MJ_DOKOR', 'Množství v doplňkové m.j.'),
    ('TDOKOR', 'FAKT_HODNOTA_DOKOR', 'Fakturovaná hodnota'),
    ('TDOKOR', 'STAT_HODNOTA_DOKOR', 'Statistická hodnota'),
    ('TDOKOR', 'STAV_DOKOR', 'Stav záznamu'),
    ('TDOKOR', 'RUCNI_ZMENA_DOKOR', 'Změněno uživatelem'),
    ('TDOKOR', 'HISTORIE_DOKOR', 'Historie')) AS x(tabulka, sloupec, nazev);

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('CELSAZ_MJ', 'Doplňkové měrné jednotky celního sazebníku', 'KS'),
    ('SMER_DOKOR', 'Směr pohybu zboží', 'P'),
    ('TRANSAKCE_DOKOR', 'Povaha transakce', '11'),
    ('DRUH_DOPRAVY_DOKOR', 'Druh dopravy', '3'),
    ('DOD_PODMINKY_DOKOR', 'Dodací podmínky', 'EXW'),
    ('ZVLAST_POHYB_DOKOR', 'Zvláštní pohyb zboží', '')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('CELSAZ_MJ', 'KS', 'kusy', 1),
    ('CELSAZ_MJ', 'KG', 'kilogramy', 2),
    ('CELSAZ_MJ', 'L', 'litry', 3),
    ('CELSAZ_MJ', 'M2', 'metry čtvereční', 4),
    ('SMER_DOKOR', 'P', 'Přijetí', 1),
    ('SMER_DOKOR', 'O', 'Odeslání', 2),
    ('TRANSAKCE_DOKOR', '11', 'Koupě nebo prodej', 1),
    ('TRANSAKCE_DOKOR', '21', 'Vrácení zboží', 2),
    ('TRANSAKCE_DOKOR', '31', 'Bezplatná dodávka', 3),
    ('DRUH_DOPRAVY_DOKOR', '1', 'Námořní doprava', 1),
    ('DRUH_DOPRAVY_DOKOR', '2', 'Železniční doprava', 2),
    ('DRUH_DOPRAVY_DOKOR', '3', 'Silniční doprava', 3),
    ('DRUH_DOPRAVY_DOKOR', '4', 'Letecká doprava', 4),
    ('DOD_PODMINKY_DOKOR', 'EXW', 'Ze závodu', 1),
    ('DOD_PODMINKY_DOKOR', 'FCA', 'Vyplaceně dopravci', 2),
    ('DOD_PODMINKY_DOKOR', 'DAP', 'S dodáním v místě určení', 3),
    ('DOD_PODMINKY_DOKOR', 'DDP', 'S dodáním clo placeno', 4),
    ('ZVLAST_POHYB_DOKOR', 'ST', 'Díly zboží dodávané postupně', 1),
    ('ZVLAST_POHYB_DOKOR', 'LV', 'Plavidla a letadla', 2);
