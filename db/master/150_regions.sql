-- Countries with the regions and districts of the home country, and the
-- code lists of the contacts: legal forms and customer classification.

INSERT INTO TSTATY (ZEME_STATY, NAZEV_STATY) VALUES
    ('CZ', 'Česká republika'), ('SK', 'Slovensko'), ('DE', 'Německo'), ('AT', 'Rakousko'), ('PL', 'Polsko');

INSERT INTO TKRAJE (ZEME_KRAJE, KRAJ_KRAJE, NAZEV_KRAJE) VALUES
    ('CZ', 'PHA', 'Hlavní město Praha'), ('CZ', 'STC', 'Středočeský kraj'), ('CZ', 'JHC', 'Jihočeský kraj'),
    ('CZ', 'PLK', 'Plzeňský kraj'), ('CZ', 'KVK', 'Karlovarský kraj'), ('CZ', 'ULK', 'Ústecký kraj'),
    ('CZ', 'LBK', 'Liberecký kraj'), ('CZ', 'HKK', 'Královéhradecký kraj'), ('CZ', 'PAK', 'Pardubický kraj'),
    ('CZ', 'VYS', 'Kraj Vysočina'), ('CZ', 'JHM', 'Jihomoravský kraj'), ('CZ', 'OLK', 'Olomoucký kraj'),
    ('CZ', 'ZLK', 'Zlínský kraj'), ('CZ', 'MSK', 'Moravskoslezský kraj'),
    ('SK', 'BA', 'Bratislavský kraj'), ('SK', 'KE', 'Košický kraj');

INSERT INTO TOKRSY (ZEME_OKRSY, KRAJ_OKRSY, OKRES_OKRSY, NAZEV_OKRSY) VALUES
    ('CZ', 'PHA', 'CZ01', 'Praha'),
    ('CZ', 'STC', 'BN', 'Benešov'), ('CZ', 'STC', 'KL', 'Kladno'), ('CZ', 'STC', 'KO', 'Kolín'),
    ('CZ', 'STC', 'MB', 'Mladá Boleslav'),
    ('CZ', 'JHM', 'BM', 'Brno-město'), ('CZ', 'JHM', 'BO', 'Brno-venkov'), ('CZ', 'JHM', 'ZN', 'Znojmo'),
    ('CZ', 'MSK', 'OV', 'Ostrava-město'), ('CZ', 'MSK', 'OP', 'Opava'), ('CZ', 'MSK', 'FM', 'Frýdek-Místek'),
    ('SK', 'BA', 'BA1', 'Bratislava I');

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('PRAV_FORMA', 'Právní forma', 'SRO'),
    ('KLASIF_ZAKAZ', 'Klasifikace zákazníka', 'B')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('PRAV_FORMA', 'SRO', 'Společnost s ručením omezeným', 1),
    ('PRAV_FORMA', 'AS', 'Akciová společnost', 2),
    ('PRAV_FORMA', 'OSV', 'Fyzická osoba podnikající', 3),
    ('PRAV_FORMA', 'VOS', 'Veřejná obchodní společnost', 4),
    ('PRAV_FORMA', 'DRU', 'Družstvo', 5),
    ('PRAV_FORMA', 'SPO', 'Spolek', 6),
    ('KLASIF_ZAKAZ', 'A', 'Klíčový zákazník', 1),
    ('KLASIF_ZAKAZ', 'B', 'Běžný zákazník', 2),
    ('KLASIF_ZAKAZ', 'C', 'Příležitostný zákazník', 3);

SELECT Model_Entita(t, n) FROM (VALUES
    ('TZAMES', 'Zaměstnanci'), ('TSTATY', 'Státy'), ('TKRAJE', 'Kraje'), ('TOKRSY', 'Okresy')) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSUBJC', 'IMAGE_SUBJC', 'Obrázek'), ('TSUBJC', 'STAT_1_SUBJC', 'Stát'), ('TSUBJC', 'KRAJ_1_SUBJC', 'Kraj'),
    ('TSUBJC', 'OKRES_1_SUBJC', 'Okres'), ('TSUBJC', 'KLASIF_ZAKAZ_SUBJC', 'Klasifikace zákazníka'),
    ('TSUBJC', 'ID_OBCHODNIK_SUBJC', 'Obchodník'),
    ('TORGAN', 'PRAVNI_FORMA_ORGAN', 'Právní forma'), ('TORGAN', 'BANKA_ORGAN', 'Banka'),
    ('TORGAN', 'ZDRAV_POJ_ORGAN', 'Zdravotní pojišťovna'), ('TORGAN', 'POC_ZAMEST_ORGAN', 'Počet zaměstnanců'),
    ('TUZIVA', 'ID_VZOR_UZIVA', 'Šablona práv'),
    ('TZAMES', 'ID_ZAMES', 'Zaměstnanec'), ('TZAMES', 'OSOBNI_CISLO_ZAMES', 'Osobní číslo'),
    ('TSTATY', 'ZEME_STATY', 'Stát'), ('TSTATY', 'NAZEV_STATY', 'Název státu'),
    ('TKRAJE', 'ZEME_KRAJE', 'Stát'), ('TKRAJE', 'KRAJ_KRAJE', 'Kraj'), ('TKRAJE', 'NAZEV_KRAJE', 'Název kraje'),
    ('TOKRSY', 'ZEME_OKRSY', 'Stát'), ('TOKRSY', 'KRAJ_OKRSY', 'Kraj'), ('TOKRSY', 'OKRES_OKRSY', 'Okres'),
    ('TOKRSY', 'NAZEV_OKRSY', 'Název okresu')) AS x(t, c, l);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('PRAVNI_FORMA_ORGAN', 'PRAV_FORMA'), ('KLASIF_ZAKAZ_SUBJC', 'KLASIF_ZAKAZ')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);
