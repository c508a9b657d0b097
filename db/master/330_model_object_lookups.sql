-- The model of the object lookups, relation extensions and languages, and
-- the languages the system knows.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TOBPRV', 'Práva k objektům'), ('TPREDM', 'Předměty'), ('TPARDO', 'Platební údaje dokladů'),
    ('TPROCI', 'Identifikátory produktů'), ('TBANUC', 'Bankovní účty'), ('TSUBUC', 'Bankovní účty kontaktů'),
    ('TLANGS', 'Jazyky'), ('TVAAVI', 'Avíza vazeb'), ('TOBLTX', 'Překlady údajů objektů'), ('TBANKY', 'Banky'), ('TPMENY', 'Měny'),
    ('TOBLOG', 'Loga objektů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TOBPRV', 'ID_OBPRV', 'ID práva'), ('TOBPRV', 'ID_OBJCT_OBPRV', 'Objekt'), ('TOBPRV', 'ID_SUBJC_OBPRV', 'Subjekt'),
    ('TOBPRV', 'ID_SMROU_OBPRV', 'Role'), ('TOBPRV', 'ID_VAZBY_OBPRV', 'Vazba'),
    ('TOBLOG', 'ID_OBLOG', 'Objekt'), ('TOBLOG', 'LOGO_OBLOG', 'Logo'), ('TOBLOG', 'DT_MODIF_OBLOG', 'Změněno'),
    ('TPREDM', 'ID_PREDM', 'ID předmětu'), ('TPREDM', 'SERIAL_NO_PREDM', 'Výrobní číslo'),
    ('TPARDO', 'ID_PARDO', 'Doklad'), ('TPARDO', 'VARS_PARDO', 'Variabilní symbol'),
    ('TPARDO', 'CISLO_BANUC_PARDO', 'Číslo účtu'), ('TPARDO', 'SWIFT_BANUC_PARDO', 'Kód banky'),
    ('TPROCI', 'ID_PRODU_PROCI', 'Produkt'), ('TPROCI', 'IDENT_PROCI', 'Identifikátor'),
    ('TBANUC', 'SWIFT_BANUC', 'Kód banky'), ('TBANUC', 'CISLO_BANUC', 'Číslo účtu'), ('TBANUC', 'MENA_BANUC', 'Měna'),
    ('TSUBUC', 'ID_SUBJC_SUBUC', 'Kontakt'), ('TSUBUC', 'SWIFT_BANUC_SUBUC', 'Kód banky'),
    ('TSUBUC', 'CISLO_BANUC_SUBUC', 'Číslo účtu'),
    ('TBANKY', 'SWIFT_BANKY', 'SWIFT'), ('TBANKY', 'SMER_KOD_BANKY', 'Kód banky'), ('TBANKY', 'ZEME_BANKY', 'Země'),
    ('TBANKY', 'NAZEV_BANKY', 'Název banky'), ('TBANKY', 'ID_BANKY', 'Organizace banky'),
    ('TBANKY', 'MASKA_CISLA_BANKY', 'Maska čísla'), ('TBANKY', 'IMP_PROC_NAME_BANKY', 'Procedura importu'),
    ('TBANKY', 'EXP_PROC_NAME_BANKY', 'Procedura exportu'), ('TBANKY', 'KURZ_URL_BANKY', 'Adresa kurzovního lístku'),
    ('TBANKY', 'KURZ_PATH_BANKY', 'Složka kurzovního lístku'),
    ('TPMENY', 'IDS_PMENY', 'Označení'), ('TPMENY', 'NAZEV_PMENY', 'Název'),
    ('TLANGS', 'LANG_LANGS', 'Jazyk'), ('TLANGS', 'ALPHA3_LANA3_LANGS', 'Kód ISO 639-2'),
    ('TLANGS', 'NAZEV_LANGS', 'Název jazyka'), ('TLANGS', 'HEX_CODE_LANGS', 'Kód jazyka Windows'),
    ('TOBLTX', 'ID_OBJCT_OBLTX', 'Objekt'), ('TOBLTX', 'NAZEV_TECH_SMKOM_OBLTX', 'Údaj'),
    ('TOBLTX', 'LANG_LANGS_OBLTX', 'Jazyk'), ('TOBLTX', 'PREKLAD_OBLTX', 'Překlad'),
    ('TVAAVI', 'ID_VAAVI', 'Vazba'), ('TVAAVI', 'ID_VAZBY_VAAVI', 'Odkazovaná vazba'),
    ('TVAAVI', 'TYP_AVIZA_VAAVI', 'Typ avíza'), ('TVAAVI', 'PROC_VLAST_VAAVI', 'Vlastnost'),
    ('TVAAVI', 'OTEVRENO_VAAVI', 'Otevřeno'), ('TVAAVI', 'FEED_BACK_VAAVI', 'Odezva'),
    ('TVAAVI', 'ZPRACOVANO_VAAVI', 'Zpracováno'), ('TVAAVI', 'POZAD_HODN_VAAVI', 'Požadovaná hodnota'),
    ('TDOKLA', 'MENA_DOKLA', 'Měna'), ('TDOKLA', 'CAST_CELK_DOKLA', 'Částka celkem'),
    ('TVAZBY', 'ID_VLASTNIK_VAZBY', 'Vlastník vazby'), ('TVAZBY', 'ID_OTEC_VAZBY', 'Nadřízená vazba'),
    ('TVAZBY', 'POZNAMKA_VAZBY', 'Poznámka')
) AS x(t, c, l);

INSERT INTO TLANGS (LANG_LANGS, ALPHA3_LANA3_LANGS, NAZEV_LANGS, HEX_CODE_LANGS) VALUES
    ('CSY', 'ces', 'Čeština', '0405'), ('SKY', 'slk', 'Slovenština', '041B'), ('ENU', 'eng', 'Angličtina', '0409'),
    ('DEU', 'deu', 'Němčina', '0407');

-- The banks a new branch's own account may be kept at.
INSERT INTO TBANKY (SWIFT_BANKY, SMER_KOD_BANKY, ZEME_BANKY, NAZEV_BANKY) VALUES
    ('CNBACZPPXXX', '0710', 'CZ', 'Česká národní banka'), ('KOMBCZPPXXX', '0100', 'CZ', 'Komerční banka'),
    ('CEKOCZPPXXX', '0300', 'CZ', 'Československá obchodní banka'), ('AGBACZPPXXX', '0600', 'CZ', 'MONETA Money Bank'),
    ('GIBACZPXXXX', '0800', 'CZ', 'Česká spořitelna'), ('FIOBCZPPXXX', '2010', 'CZ', 'Fio banka'),
    ('BACXCZPPXXX', '2700', 'CZ', 'UniCredit Bank Czech Republic and Slovakia'), ('AIRACZPPXXX', '3030', 'CZ', 'Air Bank'),
    ('RZBCCZPPXXX', '5500', 'CZ', 'Raiffeisenbank'), ('BREXCZPPXXX', '6210', 'CZ', 'mBank'),
    ('TATRSKBXXXX', '1100', 'SK', 'Tatra banka'), ('GIBASKBXXXX', '0900', 'SK', 'Slovenská sporiteľňa'),
    ('SUBASKBXXXX', '0200', 'SK', 'Všeobecná úverová banka');

-- Items and fixed assets: their tables, fields and code lists.
SELECT Model_Entita('TMAJET', 'Dlouhodobý majetek');
UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka
FROM (VALUES ('OBPR', 'TPREDM'), ('OBPRMJ', 'TMAJET')) AS t(kod, tabulka)
WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPREDM', 'CENA_NM_PREDM', 'Cena'), ('TPREDM', 'ID_VYROBCE_PREDM', 'Výrobce'),
    ('TPREDM', 'ID_PRODU_PREDM', 'Vzorový produkt'), ('TPREDM', 'ID_VLASTNIK_PREDM', 'Vlastník'),
    ('TPREDM', 'ID_UMISTENI_PREDM', 'Umístění'), ('TPREDM', 'TYP_UMISTENI_PREDM', 'Typ umístění'),
    ('TPREDM', 'ID_PECUJE_PREDM', 'Kdo pečuje'),
    ('TMAJET', 'ID_MAJET', 'Majetek'), ('TMAJET', 'FORMA_EVID_MAJET', 'Forma evidence'),
    ('TMAJET', 'UCET_EVID_MAJET', 'Evidenční účet'), ('TMAJET', 'UCET_PORIZ_MAJET', 'Účet pořízení'),
    ('TMAJET', 'UCET_OPRAV_MAJET', 'Účet oprávek'), ('TMAJET', 'STRED_MAJET', 'Středisko'),
    ('TMAJET', 'ODPIS_SKUP_MAJET', 'Odpisová skupina'), ('TMAJET', 'HMOTNY_MAJET', 'Hmotný majetek'),
    ('TMAJET', 'START_PORIZENI_MAJET', 'Pořizování zahájeno'),
    ('TMAJET', 'PREVZAT_PECUJICIM_MAJET', 'Převzat pečujícím'),
    ('TMAJET', 'START_UZIVANI_MAJET', 'Užívání zahájeno'),
    ('TMAJET', 'VYRAZEN_Z_EVID_MAJET', 'Vyřazen z evidence')) AS x(t, c, l);

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('UMIST_PREDM', 'Typ umístění předmětu', 'SK'),
    ('FRM_EVID_MAJ', 'Forma evidence majetku', 'U'),
    ('STAV_MAJETKU', 'Stav majetku', 'U'),
    ('ODPIS_SKUP', 'Odpisová skupina', '01')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('UMIST_PREDM', 'SK', 'Sklad', 1),
    ('UMIST_PREDM', 'KO', 'Kontakt', 2),
    ('UMIST_PREDM', 'ZA', 'Zaměstnanec', 3),
    ('FRM_EVID_MAJ', 'U', 'Účetní evidence', 1),
    ('FRM_EVID_MAJ', 'V', 'Vedlejší evidence', 2),
    ('STAV_MAJETKU', 'N', 'Nepořízený', 1),
    ('STAV_MAJETKU', 'P', 'V pořizování', 2),
    ('STAV_MAJETKU', 'U', 'V užívání', 3),
    ('STAV_MAJETKU', 'V', 'Vyřazený', 4),
    ('STAV_MAJETKU', 'E', 'Ve vedlejší evidenci', 5),
    ('ODPIS_SKUP', '01', 'Odpisová skupina 1', 1),
    ('ODPIS_SKUP', '02', 'Odpisová skupina 2', 2),
    ('ODPIS_SKUP', '03', 'Odpisová skupina 3', 3),
    ('ODPIS_SKUP', '04', 'Odpisová skupina 4', 4),
    ('ODPIS_SKUP', '05', 'Odpisová skupina 5', 5),
    ('ODPIS_SKUP', '06', 'Odpisová skupina 6', 6);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('TYP_UMISTENI_PREDM', 'UMIST_PREDM'), ('FORMA_EVID_MAJET', 'FRM_EVID_MAJ'),
             ('ODPIS_SKUP_MAJET', 'ODPIS_SKUP')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

INSERT INTO TPMENY (IDS_PMENY, NAZEV_PMENY) VALUES
    ('CZK', 'Česká koruna'), ('EUR', 'Euro'), ('USD', 'Americký dolar'), ('GBP', 'Britská libra'),
    ('CHF', 'Švýcarský frank'), ('PLN', 'Polský zlotý')
    ON CONFLICT (IDS_PMENY) DO NOTHING;

SELECT Model_Entita('TZDRPO', 'Zdravotní pojišťovny');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TZDRPO', 'ID_ZDRPO', 'Organizace pojišťovny'), ('TZDRPO', 'KOD_ZDRPO', 'Kód'),
    ('TZDRPO', 'ID_OSOBY_ZDRPO', 'Osoba'), ('TZDRPO', 'VARS_ZDRPO', 'Variabilní symbol'),
    ('TZDRPO', 'KS_ZDRPO', 'Konstantní symbol'), ('TBANKY', 'IMP_PROC_KURZ_LIST_BANKY', 'Procedura importu kurzovního lístku')
) AS x(t, c, l);
