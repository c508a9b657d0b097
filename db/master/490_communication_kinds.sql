-- Classes and the system model of the tables of db/lumravia/490: the kind
-- tables of e-mails, calls, questionnaires, surveys and ordinary documents,
-- and the file formats with a first set of content types and extensions.

UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka FROM (VALUES
    ('OBKOEM', 'TEMAIL'), ('OBKOHV', 'THOVOR'), ('OBKODO', 'TDOTAZ'), ('OBKOAN', 'TANKET'),
    ('OBDMBE', 'TDOKBE')) AS t(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TEMAIL', 'E-maily'),
    ('THOVOR', 'Telefonáty'),
    ('TDOTAZ', 'Dotazníky'),
    ('TANKET', 'Ankety'),
    ('TANVAR', 'Varianty odpovědí ankety'),
    ('TANKOD', 'Odpovědi ankety'),
    ('TDOKBE', 'Běžné dokumenty'),
    ('TBINFM', 'Formáty souborů'),
    ('TCOTEX', 'Typy obsahu a přípony'),
    ('TVAOZX', 'Adresáti zásilek'),
    ('TVAPZA', 'Postoupení zásilek'),
    ('TVAPRZ', 'Okno odeslání zásilky'),
    ('TVAOZA', 'Okno odeslané zásilky')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAPRZ', 'ID_VAPRZ', 'Vazba odesílatele'),
    ('TVAPRZ', 'DAT_POC_ODES_VAPRZ', 'Odeslat od'),
    ('TVAPRZ', 'DAT_KONCE_ODES_VAPRZ', 'Odeslat nejpozději'),
    ('TVAOZA', 'ID_VAOZA', 'Vazba ve schránce'),
    ('TVAOZA', 'DAT_POC_ODES_VAOZA', 'Odesláno od'),
    ('TVAOZA', 'DAT_KONCE_ODES_VAOZA', 'Odesláno nejpozději'),
    ('TVAPZA', 'ID_VAPZA', 'Vazba ve schránce'),
    ('TVAPZA', 'POSTOUPENO_VAPZA', 'Postoupeno'),
    ('TVAPZA', 'ID_POSTOUPIL_VAPZA', 'Postoupil'),
    ('TVAPZA', 'OPEN_CONFIRM_VAPZA', 'Potvrdit otevření'),
    ('TVAPZA', 'ADR_PRIJ_VAPZA', 'Adresa příjemce'),
    ('TEMAIL', 'ID_EMAIL', 'E-mail'),
    ('TEMAIL', 'ADR_ODES_EMAIL', 'Od'),
    ('TEMAIL', 'ID_ELADR_ODES_EMAIL', 'Adresa odesílatele'),
    ('TEMAIL', 'POC_ADR_ODES_EMAIL', 'Počet adres odesílatele'),
    ('TEMAIL', 'ID_ACTOR_EMAIL', 'Aktér'),
    ('TEMAIL', 'TYP_EMAIL', 'Typ'),
    ('TEMAIL', 'STAV_EMAIL', 'Stav'),
    ('TEMAIL', 'SOURCE_EMAIL', 'Zdroj'),
    ('TEMAIL', 'DRAFT_EMAIL', 'Koncept'),
    ('TEMAIL', 'FLAGS_EMAIL', 'Příznaky'),
    ('TEMAIL', 'PRIORITA_EMAIL', 'Priorita'),
    ('TEMAIL', 'DIAKRITIKA_EMAIL', 'Diakritika'),
    ('TEMAIL', 'INFO_OPEN_EMAIL', 'Potvrzení otevření'),
    ('TEMAIL', 'PUBLIC_EMAIL', 'Veřejný'),
    ('TEMAIL', 'POUZE_INT_EMAIL', 'Pouze interní'),
    ('TEMAIL', 'RESP_NO_SPAM_EMAIL', 'Respektovat nezájem o hromadnou poštu'),
    ('TEMAIL', 'SPAM_EMAIL', 'Nevyžádaná pošta'),
    ('TEMAIL', 'ALT_TEXT_EMAIL', 'Alternativní text'),
    ('TEMAIL', 'LIMIT_SEND_KB_EMAIL', 'Limit odeslání (kB)'),
    ('TEMAIL', 'RFC_ID_MSG_EMAIL', 'RFC ID'),
    ('TEMAIL', 'KEYS_EMAIL', 'Atributy'),
    ('TEMAIL', 'STRUKT_EMAIL', 'Přílohy'),
    ('TEMAIL', 'PLAIN_TXT_EMAIL', 'Prostý text'),
    ('TEMAIL', 'DATA_EMAIL', 'Zpráva'),
    ('TEMAIL', 'DAT_ODESL_EMAIL', 'Odesláno'),
    ('TVAOZX', 'ID_VAOZX', 'Adresát zásilky'),
    ('TVAOZX', 'ID_EMAIL_VAOZX', 'Zásilka'),
    ('TVAOZX', 'ADRESA_VAOZX', 'Adresa'),
    ('TVAOZX', 'ID_OSOBY_VAOZX', 'Osoba'),
    ('TVAOZX', 'ID_ORGAN_VAOZX', 'Organizace'),
    ('TVAOZX', 'TYP_ADR_VAOZX', 'Typ adresy'),
    ('TVAOZX', 'DRUH_KOPIE_VAOZX', 'Druh kopie'),
    ('TVAOZX', 'ID_ELADR_VAOZX', 'Elektronická adresa'),
    ('TVAOZX', 'PORADI_VAOZX', 'Pořadí'),
    ('TVAOZX', 'ODESLANO_VAOZX', 'Odesláno'),
    ('TVAOZX', 'TS_PRECTENO_VAOZX', 'Přečteno'),
    ('THOVOR', 'ID_HOVOR', 'Telefonát'),
    ('THOVOR', 'TYP_HOVOR', 'Typ hovoru'),
    ('THOVOR', 'PLANOVANY_HOVOR', 'Plánovaný'),
    ('THOVOR', 'USKUTECNEN_HOVOR', 'Uskutečněný'),
    ('THOVOR', 'ID_PROTISTRANA_HOVOR', 'Protistrana'),
    ('THOVOR', 'ID_PROTI_UPRES_HOVOR', 'Osoba'),
    ('THOVOR', 'SPOJE_HOVOR', 'Spoje'),
    ('THOVOR', 'FINAL_CTR_HOVOR', 'Finální kontrola'),
    ('TDOTAZ', 'ID_DOTAZ', 'Dotazník'),
    ('TDOTAZ', 'ID_ACTOR_DOTAZ', 'Odesílatel / Adresát'),
    ('TDOTAZ', 'ZNACKA_ACTOR_DOTAZ', 'Značka protistrany'),
    ('TANKET', 'ID_ANKET', 'Anketa'),
    ('TANKET', 'OTAZKA_ANKET', 'Anketní otázka'),
    ('TANVAR', 'IDI_ANVAR', 'Varianta'),
    ('TANVAR', 'ID_ANKET_ANVAR', 'Anketa'),
    ('TANVAR', 'ODPOVED_ANVAR', 'Odpověď'),
    ('TANVAR', 'PORADI_ANVAR', 'Pořadí'),
    ('TANVAR', 'POCET_ODPOVEDI_ANVAR', 'Počet odpovědí'),
    ('TANKOD', 'ID_ANKOD', 'Odpověď ankety'),
    ('TANKOD', 'ID_ANKET_ANKOD', 'Anketa'),
    ('TANKOD', 'IDI_ANVAR_ANKOD', 'Varianta'),
    ('TANKOD', 'ID_UZIVA_ANKOD', 'Uživatel'),
    ('TANKOD', 'ID_ALIAS_KONT_ANKOD', 'Kontakt'),
    ('TANKOD', 'TS_ZAZNAM_ANKOD', 'Zaznamenáno'),
    ('TANKOD', 'KOMENT_ANKOD', 'Komentář'),
    ('TDOKBE', 'ID_DOKBE', 'Běžný dokument'),
    ('TDOKBE', 'ID_ACTOR_DOKBE', 'Aktér'),
    ('TBINFM', 'IDI_BINFM', 'Formát'),
    ('TBINFM', 'NAME_BINFM', 'Název formátu'),
    ('TCOTEX', 'IDI_COTEX', 'Typ obsahu a přípona'),
    ('TCOTEX', 'CONTENT_TYPE_COTEX', 'Typ obsahu'),
    ('TCOTEX', 'EXTENSION_COTEX', 'Přípona'),
    ('TCOTEX', 'PRIORITY_COTEX', 'Priorita'),
    ('TCOTEX', 'IDI_BINFM_COTEX', 'Formát')) AS x(tabulka, sloupec, nazev);

INSERT INTO TBINFM (IDI_BINFM, NAME_BINFM) VALUES
    (1, 'Dokument PDF'), (2, 'Prostý text'), (3, 'Stránka HTML'), (4, 'Formátovaný text RTF'),
    (5, 'Dokument Word'), (6, 'Sešit Excel'), (7, 'Textový dokument OpenDocument'),
    (8, 'Tabulka OpenDocument'), (9, 'Obrázek JPEG'), (10, 'Obrázek PNG'), (11, 'Obrázek GIF'),
    (12, 'Archiv ZIP'), (13, 'Data XML'), (14, 'Data CSV');

INSERT INTO TCOTEX (IDI_COTEX, CONTENT_TYPE_COTEX, EXTENSION_COTEX, PRIORITY_COTEX, IDI_BINFM_COTEX) VALUES
    (1, 'application/pdf', 'pdf', 0, 1),
    (2, 'text/plain', 'txt', 0, 2),
    (3, 'text/html', 'htm', 1, 3),
    (4, 'text/html', 'html', 0, 3),
    (5, 'application/rtf', 'rtf', 0, 4),
    (6, 'text/rtf', 'rtf', 1, 4),
    (7, 'application/msword', 'doc', 0, 5),
    (8, 'application/vnd.openxmlformats-officedocument.wordprocessingml.document', 'docx', 0, 5),
    (9, 'application/vnd.ms-excel', 'xls', 0, 6),
    (10, 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet', 'xlsx', 0, 6),
    (11, 'application/vnd.oasis.opendocument.text', 'odt', 0, 7),
    (12, 'application/vnd.oasis.opendocument.spreadsheet', 'ods', 0, 8),
    (13, 'image/jpeg', 'jpg', 0, 9),
    (14, 'image/jpeg', 'jpeg', 1, 9),
    (15, 'image/png', 'png', 0, 10),
    (16, 'image/gif', 'gif', 0, 11),
    (17, 'application/zip', 'zip', 0, 12),
    (18, 'text/xml', 'xml', 0, 13),
    (19, 'application/xml', 'xml', 1, 13),
    (20, 'text/csv', 'csv', 0, 14);

-- The types of a mail (TYP_EMAIL).
WITH komponenta AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Typ zásilky', 'TYP_ZASILKY') AS id)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'TYP_ZASILKY', true, '0'
FROM komponenta;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('TYP_ZASILKY', '0', 'Běžná zásilka', 1),
    ('TYP_ZASILKY', '1', 'Oběžník', 2),
    ('TYP_ZASILKY', '2', 'Zpráva datové schránky', 3);

-- The sender of a draft (side B a user, a person, an organisation or a
-- distribution list); its sending window is in TVAPRZ.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (173, 'ODES', 'Odesílatel zásilky', 'Zásilka', 'Odesílatel', 'OBKOEM', 'OBSU', true, false, NULL);

-- A received mail no recipient could be found for, among the undeliverable
-- mails of the user on side B until it is handed on.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (15, 'NEDO', 'Nedoručitelná zásilka', 'Zásilka', 'Uživatel', 'OBKOEM', 'OBSUOSUZ', true, false, NULL);

-- The kinds of phone call; "XX" not yet said, which the call viewer asks
-- about before a call is saved.
WITH ciselniky (kod, nazev, dflt) AS (VALUES ('TYP_HOVORU', 'Typ hovoru', 'XX')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT x.* FROM (VALUES
    ('TYP_HOVORU', 'XX', 'Neurčeno', 0),
    ('TYP_HOVORU', 'ODC', 'Odchozí hovor', 1),
    ('TYP_HOVORU', 'PRI', 'Příchozí hovor', 2),
    ('TYP_HOVORU', 'ZPE', 'Zpětné volání', 3)) AS x(c, k, n, p)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = x.c AND KLIC_CISOB = x.k);
UPDATE TSMFLD SET CISELNIK_SMFLD = 'TYP_HOVORU'
WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'TYP_HOVOR') AND CISELNIK_SMFLD IS NULL;

-- A mail list (the InBox and the mailboxes with the mail class chosen)
-- tells who wrote each mail before its subject, as a mail reader is read.
UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = 'ADR_ODES_EMAIL' WHERE KOD_TRIDY_SMTRI = 'OBKOEM';
