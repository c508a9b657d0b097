-- Countries with the regions and districts of the home country, and the
-- code lists of the contacts: legal forms and customer classification.

INSERT INTO TSTATY (ZEME_STATY, NAZEV_STATY) VALUES
    ('CZ', 'Česká republika'), ('SK', 'Slovensko'), ('DE', 'Německo'), ('AT', 'Rakousko'), ('PL', 'Polsko');
-- These states' VAT numbers begin with their own code.
UPDATE TSTATY SET VATNO_PREFIX_STATY = ZEME_STATY WHERE ZEME_STATY IN ('CZ', 'SK', 'DE', 'AT', 'PL');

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

-- A sample of the home country's postcodes (Prague, Brno and its
-- surroundings, Ostrava, the Central Bohemian towns) and one of Slovakia;
-- 664 34 serves two places.
INSERT INTO TPSCIS (ZEME_PSCIS, PSC_PSCIS, NAZEV_PSCIS, KRAJ_PSCIS, OKRES_PSCIS) VALUES
    ('CZ', '10000', 'Praha 10', 'PHA', 'CZ01'), ('CZ', '11000', 'Praha 1', 'PHA', 'CZ01'),
    ('CZ', '12000', 'Praha 2', 'PHA', 'CZ01'), ('CZ', '13000', 'Praha 3', 'PHA', 'CZ01'),
    ('CZ', '14000', 'Praha 4', 'PHA', 'CZ01'), ('CZ', '15000', 'Praha 5', 'PHA', 'CZ01'),
    ('CZ', '16000', 'Praha 6', 'PHA', 'CZ01'), ('CZ', '17000', 'Praha 7', 'PHA', 'CZ01'),
    ('CZ', '18000', 'Praha 8', 'PHA', 'CZ01'), ('CZ', '19000', 'Praha 9', 'PHA', 'CZ01'),
    ('CZ', '25601', 'Benešov', 'STC', 'BN'), ('CZ', '27201', 'Kladno', 'STC', 'KL'),
    ('CZ', '28002', 'Kolín', 'STC', 'KO'), ('CZ', '29301', 'Mladá Boleslav', 'STC', 'MB'),
    ('CZ', '60200', 'Brno', 'JHM', 'BM'), ('CZ', '60300', 'Brno', 'JHM', 'BM'),
    ('CZ', '61200', 'Brno', 'JHM', 'BM'), ('CZ', '61600', 'Brno', 'JHM', 'BM'),
    ('CZ', '66434', 'Kuřim', 'JHM', 'BO'), ('CZ', '66434', 'Moravské Knínice', 'JHM', 'BO'),
    ('CZ', '66491', 'Ivančice', 'JHM', 'BO'), ('CZ', '66902', 'Znojmo', 'JHM', 'ZN'),
    ('CZ', '70200', 'Ostrava', 'MSK', 'OV'), ('CZ', '70030', 'Ostrava', 'MSK', 'OV'),
    ('CZ', '74601', 'Opava', 'MSK', 'OP'), ('CZ', '73801', 'Frýdek-Místek', 'MSK', 'FM'),
    ('SK', '81101', 'Bratislava', 'BA', 'BA1');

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
    ('TZAMES', 'Zaměstnanci'), ('TSTATY', 'Státy'), ('TKRAJE', 'Kraje'), ('TOKRSY', 'Okresy'),
    ('TPSCIS', 'Poštovní směrovací čísla'), ('TORJED', 'Organizační jednotky')) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSUBJC', 'IMAGE_SUBJC', 'Obrázek'), ('TSUBJC', 'STAT_1_SUBJC', 'Stát'), ('TSUBJC', 'KRAJ_1_SUBJC', 'Kraj'),
    ('TSUBJC', 'OKRES_1_SUBJC', 'Okres'), ('TSUBJC', 'KLASIF_ZAKAZ_SUBJC', 'Klasifikace zákazníka'),
    ('TSUBJC', 'ID_OBCHODNIK_SUBJC', 'Obchodník'),
    ('TORGAN', 'PRAVNI_FORMA_ORGAN', 'Právní forma'), ('TORGAN', 'BANKA_ORGAN', 'Banka'),
    ('TORGAN', 'ZDRAV_POJ_ORGAN', 'Zdravotní pojišťovna'), ('TORGAN', 'POC_ZAMEST_ORGAN', 'Počet zaměstnanců'),
    ('TORGAN', 'CF_POD_UC_ORGAN', 'Podvojné účetnictví'), ('TORGAN', 'CF_CELKEM_ZAM_ORGAN', 'Počet zaměstnanců celkem'),
    ('TORGAN', 'CF_CELKEM_ZAM_ADM_ORGAN', 'Počet zaměstnanců v administrativě'),
    ('TORGAN', 'CF_CELKEM_PC_ORGAN', 'Počet PC'), ('TORGAN', 'CF_IT_MANAGER_ORGAN', 'IT manager'),
    ('TORGAN', 'CF_NAZEV_EIS_ORGAN', 'EIS-název'), ('TORGAN', 'CF_CENA_LIC_EIS_ORGAN', 'Celková cena licence'),
    ('TORGAN', 'CF_CENA_PAUSAL_EIS_ORGAN', 'Měsíční platby za SW pro IS'),
    ('TORGAN', 'CF_POZNAMKA_ORGAN', 'Poznámka k IS'),
    ('TUZIVA', 'ID_VZOR_UZIVA', 'Šablona práv'),
    ('TZAMES', 'ID_ZAMES', 'Zaměstnanec'), ('TZAMES', 'OSOBNI_CISLO_ZAMES', 'Osobní číslo'),
    ('TSTATY', 'ZEME_STATY', 'Stát'), ('TSTATY', 'NAZEV_STATY', 'Název státu'),
    ('TSTATY', 'VATNO_PREFIX_STATY', 'Prefix DIČ'),
    ('TKRAJE', 'ZEME_KRAJE', 'Stát'), ('TKRAJE', 'KRAJ_KRAJE', 'Kraj'), ('TKRAJE', 'NAZEV_KRAJE', 'Název kraje'),
    ('TOKRSY', 'ZEME_OKRSY', 'Stát'), ('TOKRSY', 'KRAJ_OKRSY', 'Kraj'), ('TOKRSY', 'OKRES_OKRSY', 'Okres'),
    ('TOKRSY', 'NAZEV_OKRSY', 'Název okresu'),
    ('TPSCIS', 'ZEME_PSCIS', 'Stát'), ('TPSCIS', 'PSC_PSCIS', 'PSČ'), ('TPSCIS', 'NAZEV_PSCIS', 'Místo'),
    ('TPSCIS', 'KRAJ_PSCIS', 'Kraj'), ('TPSCIS', 'OKRES_PSCIS', 'Okres'),
    ('TORJED', 'ID_ORJED', 'ID organizační jednotky'), ('TORJED', 'ID_ORGAN_ORJED', 'Mateřská organizace'),
    ('TSUBJC', 'KRAJ_2_SUBJC', 'Kraj'), ('TSUBJC', 'OKRES_2_SUBJC', 'Okres'),
    ('TSUBJC', 'OSLOVENI_SUBJC', 'Oslovení'),
    ('TOSOBY', 'TIT_PRED_OSOBY', 'Titul před jménem'), ('TOSOBY', 'TIT_ZA_OSOBY', 'Titul za jménem'),
    ('TPOADR', 'KRAJ_POADR', 'Kraj'), ('TPOADR', 'OKRES_POADR', 'Okres'),
    ('TPOADR', 'UTAJENI_POADR', 'Utajení')) AS x(t, c, l);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('PRAVNI_FORMA_ORGAN', 'PRAV_FORMA'), ('KLASIF_ZAKAZ_SUBJC', 'KLASIF_ZAKAZ')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);
