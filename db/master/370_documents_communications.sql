-- Classes and the system model of the tables of db/lumravia/370: documents
-- keep their file in TDOKUM, communications share TKOMUN and ordinary
-- letters add TPOSTA; communication folders (TSLKOM) hold discussions
-- (TDISKU). Ordinary documents are OBDMBE. The new classes take IDs of
-- their own (370 and up).

UPDATE TSMTRI SET TABULKA_SMTRI = 'TDOKUM' WHERE KOD_TRIDY_SMTRI = 'OBDM';
UPDATE TSMTRI SET TABULKA_SMTRI = 'TKOMUN' WHERE KOD_TRIDY_SMTRI = 'OBKO';
UPDATE TSMTRI SET TABULKA_SMTRI = 'TPOSTA' WHERE KOD_TRIDY_SMTRI = 'OBKOBP';
UPDATE TOBJCT SET NAZEV_OBJCT = 'Běžná pošta'
    WHERE ID_OBJCT = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBKOBP');
UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Běžná pošta', ROD_SMTRI = '1' WHERE KOD_TRIDY_SMTRI = 'OBKOBP';
-- Questionnaires are OBKODO (below); OBKOAN are surveys.
UPDATE TOBJCT SET NAZEV_OBJCT = 'Anketa'
    WHERE ID_OBJCT = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBKOAN');
UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Ankety', ROD_SMTRI = '1' WHERE KOD_TRIDY_SMTRI = 'OBKOAN';

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        (370, 'OBSLSK', 'OBSL', 'Složka komunikace', 'Složky komunikace', '1', 'TSLKOM', 99),
        (371, 'OBSLSKDI', 'OBSLSK', 'Diskuse', 'Diskuse', '1', 'TDISKU', 99),
        (372, 'OBKODO', 'OBKO', 'Dotazník', 'Dotazníky', '0', NULL, 25),
        (373, 'OBDMBE', 'OBDM', 'Běžný dokument', 'Běžné dokumenty', '0', NULL, 38),
        -- The methodology of a module, a data class, a scenario or a code
        -- list, opened from the help menu.
        (389, 'OBDMPL', 'OBDM', 'Metodika', 'Metodiky', '1', NULL, 39))
        AS x(id, kod, otec, nazev, mnozne, rod, tabulka, poradi) LOOP
        PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = t.kod), t.id),
                            t.kod, t.otec, t.nazev, t.tabulka, t.poradi);
        UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = t.mnozne, ROD_SMTRI = t.rod WHERE KOD_TRIDY_SMTRI = t.kod;
    END LOOP;
END $$;

-- A call is linked to its contact or to the discussion it was posted to,
-- and any communication (an imported mail too) into a communication folder
-- or discussion: the folder tree shows that content by this type.
UPDATE TROLES SET TRIDA_A_ROLES = 'OBKO', NAZEV_A_ROLES = 'Komunikace', TRIDA_B_ROLES = 'OB',
    NAZEV_B_ROLES = 'Kontakt nebo diskuse' WHERE ID_ROLES = 197;

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TWDSGN', 'Webové vzhledy'),
    ('TDOKUM', 'Dokumenty'),
    ('TKOMUN', 'Komunikace'),
    ('TPOSTA', 'Běžná pošta'),
    ('TSLKOM', 'Složky komunikace'),
    ('TDISKU', 'Diskuse'),
    ('TSTITK', 'Štítky dopisu')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TWDSGN', 'IDI_WDSGN', 'Webový vzhled'),
    ('TWDSGN', 'NAZEV_WDSGN', 'Název'),
    ('TWDSGN', 'FILENAME_WDSGN', 'Soubor stylu'),
    ('TWDSGN', 'ENABLE_FOR_WINGUI_WDSGN', 'Nabízet v klientovi'),
    ('TWDSGN', 'SIRKA_WINGUI_WDSGN', 'Šířka v klientovi'),
    ('TWDSGN', 'PORADI_WDSGN', 'Pořadí'),
    ('TDOKUM', 'ID_DOKUM', 'Dokument'),
    ('TDOKUM', 'DRUH_DOKUM', 'Druh dokumentu'),
    ('TDOKUM', 'FILE_NAME_DOKUM', 'Soubor'),
    ('TDOKUM', 'FILE_EXT_DOKUM', 'Přípona'),
    ('TDOKUM', 'CONTENT_TYPE_DOKUM', 'Typ obsahu'),
    ('TDOKUM', 'OBSAH_DOKUM', 'Obsah'),
    ('TDOKUM', 'VASE_CISLO_DOKUM', 'Vaše číslo'),
    ('TDOKUM', 'IDI_WDSGN_DOKUM', 'Webový vzhled'),
    ('TDOKUM', 'IDI_BINFM_DOKUM', 'Binární formát'),
    ('TDOKUM', 'SKARTACE_DOKUM', 'Skartace'),
    ('TDOKUM', 'DAT_ARCH_DO_DOKUM', 'Archivovat do'),
    ('TKOMUN', 'ID_KOMUN', 'Komunikace'),
    ('TKOMUN', 'ID_OBCHOD_KOMUN', 'Vyřizuje'),
    ('TKOMUN', 'ID_VEC_KOMUN', 'Souvisí s'),
    ('TKOMUN', 'DAT_ODES_AS_STR_KOMUN', 'Datum odeslání'),
    ('TPOSTA', 'ID_POSTA', 'Dopis'),
    ('TPOSTA', 'DO_POSTA', 'Typ pošty'),
    ('TPOSTA', 'VICE_STRAN_POSTA', 'Hromadná'),
    ('TPOSTA', 'OSLOVENI_POSTA', 'Oslovení'),
    ('TPOSTA', 'VLASTNI_TEXT_POSTA', 'Vlastní text'),
    ('TPOSTA', 'DOPORUCENE_POSTA', 'Doporučeně'),
    ('TPOSTA', 'DODEJKA_POSTA', 'S dodejkou'),
    ('TPOSTA', 'DO_VLAST_RUKOU_POSTA', 'Do vlastních rukou'),
    ('TPOSTA', 'EXPRES_POSTA', 'Expres'),
    ('TPOSTA', 'KREHKE_POSTA', 'Křehké'),
    ('TPOSTA', 'NESKLADNE_POSTA', 'Neskladné'),
    ('TPOSTA', 'ZNAMKY_POSTA', 'Uhrazeno známkami'),
    ('TPOSTA', 'POZDRZENO_POSTA', 'Odeslání pozdrženo'),
    ('TPOSTA', 'CISLO_PROTI_POSTA', 'Číslo protistrany'),
    ('TPOSTA', 'ID_PROTISTRANA_POSTA', 'Protistrana'),
    ('TPOSTA', 'BALENI_POSTA', 'Balení'),
    ('TPOSTA', 'PREPRAVCE_POSTA', 'Přepravce'),
    ('TPOSTA', 'CENA_POJIST_POSTA', 'Udaná cena'),
    ('TPOSTA', 'DOBIRKA_KC_POSTA', 'Dobírka'),
    ('TPOSTA', 'POSTOVNE_POSTA', 'Poštovné'),
    ('TPOSTA', 'HMOT_GRAM_POSTA', 'Hmotnost (g)'),
    ('TSLKOM', 'ID_SLKOM', 'Složka komunikace'),
    ('TDISKU', 'ID_DISKU', 'Diskuse'),
    ('TDISKU', 'ID_OBJCT_DISKU', 'Téma'),
    ('TDISKU', 'ID_SESUB_DISKU', 'Členové'),
    ('TDISKU', 'TYP_DISKU', 'Diskutující'),
    ('TSTITK', 'ID_STITK', 'Štítek'),
    ('TSTITK', 'CLIENT_NUMBER_STITK', 'Číslo klienta'),
    ('TSTITK', 'ID_SUBJC_STITK', 'Kontakt'),
    ('TSTITK', 'DOPLNEK_STITK', 'Doplněk adresy')) AS x(tabulka, sloupec, nazev);

-- The carriers and packings of ordinary post; keys of three letters, so
-- that "XXX" is the undetermined one.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('POSTA_PREPRA', 'Přepravce pošty', 'CPO'),
    ('POSTA_BALENI', 'Balení pošty', 'OBA')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('POSTA_PREPRA', 'CPO', 'Česká pošta', 1),
    ('POSTA_PREPRA', 'KUR', 'Kurýrní služba', 2),
    ('POSTA_PREPRA', 'OSO', 'Osobní doručení', 3),
    ('POSTA_BALENI', 'OBA', 'Obálka', 1),
    ('POSTA_BALENI', 'BAL', 'Balík', 2),
    ('POSTA_BALENI', 'TUB', 'Tubus', 3);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('PREPRAVCE_POSTA', 'POSTA_PREPRA'), ('BALENI_POSTA', 'POSTA_BALENI')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

SELECT Model_Entita('TVAOBX', 'Čísla jednací vazeb');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAOBX', 'ID_VAOBX', 'Vazba'), ('TVAOBX', 'CISLO_JEDNACI_VAOBX', 'Číslo jednací')) AS x(tabulka, sloupec, nazev);

-- The knowledge base of the documents module: the fixed object 6268 holds
-- the knowledge groups by relation type 156 (kept by the system, not
-- offered as a link of two objects); what a group is about is linked to it
-- by any other relation. The knowledge base is a component of the system
-- model, so that the type is no candidate for a link of other objects nor
-- the content relation of a folder.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (156, 'ZNAL', 'Skupina znalostní báze', 'Znalostní báze', 'Skupina znalostí', 'OBSM', 'OB', true, false, NULL);
SELECT setval('seq_id_objct', greatest(6268, (SELECT last_value FROM seq_id_objct)));
SELECT Model_Komponenta(6268, 'OBSM', 'Znalostní báze', 'ZNALOSTNI_BAZE');

-- The counterparty of a letter is its addressee relation (200): a letter
-- made from a contact links it through that field, not a link of its own.
UPDATE TSMFLD SET ID_ROLES_SMFLD = 200
WHERE ID_SMFLD = (SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
                  WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TPOSTA') AND k.NAZEV_TECH_SMKOM = 'ID_PROTISTRANA_POSTA')
  AND ID_ROLES_SMFLD IS NULL;
