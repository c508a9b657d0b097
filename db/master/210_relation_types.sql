-- Relation types (roles). Side A and side B name the classes allowed on
-- each side; system types are kept by the system and not offered to users.
-- The texts of the system name some of them by constant: TypVaz_ClenSkupiny
-- 140, TypVaz_OrgZamesOsobu 141, TypVaz_Ukol 172, TypVaz_ClenDistList 181,
-- TypVaz_Calendar 182, TypVaz_PrijemUnkMail 190. A mail is held in a mailbox
-- by 4 or 5, an object sent as a data-box message's file is linked to it
-- by 6, a deleted object waits in its user's recycle bin by 177, a
-- task is given to its solver by 172, an activity enters a calendar by 182
-- and the stage of an object's process is in the hands of its responsible
-- user by 136. They are made by their own windows and routines, never
-- offered as a link, and their classes are narrow so that no pair of
-- contacts is offered them.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (4, 'SCHR', 'Zásilka ve schránce', 'Zásilka', 'Schránka', 'OBKOEM', 'OBSU', true, false, NULL),
    (5, 'SCHK', 'Kopie zásilky ve schránce', 'Zásilka', 'Schránka', 'OBKOEM', 'OBSU', true, false, NULL),
    (6, 'PROD', 'Příloha odeslané zásilky', 'Objekt', 'Zásilka', 'OB', 'OBKOEM', true, false, NULL),
    (101, 'SLDS', 'Dokument ve složce', 'Dokument', 'Složka', 'OB', 'OBSLDS', false, false, NULL),
    (102, 'SLPS', 'Objekt v účetní složce', 'Objekt', 'Účetní složka', 'OB', 'OBSLPS', false, false, NULL),
    (104, 'SLSS', 'Kontakt v kategorii', 'Kontakt', 'Kategorie', 'OBSU', 'OBSLSS', false, false, NULL),
    (131, 'TERM', 'Termín', 'Objekt', 'Termín', 'OB', 'OBPCTS', false, false, 'B'),
    (136, 'ODP', 'Referent etapy procesu', 'Referent', 'Objekt', 'OBSUOSUZ', 'OB', true, false, NULL),
    (140, 'CLSK', 'Člen skupiny', 'Uživatel', 'Skupina', 'OBSUOSUZ', 'OBSUGR', true, false, NULL),
    (141, 'ZAMS', 'Zaměstnanec organizace', 'Osoba', 'Organizace', 'OBSUOS', 'OBSUOR', false, true, NULL),
    (171, 'AVI', 'Avízo', 'Objekt', 'Adresát', 'OB', 'OBSUOSUZ', true, false, NULL),
    (172, 'UKUZ', 'Úkol řešitele', 'Řešitel', 'Úkol', 'OBSUOSUZ', 'OB', true, false, NULL),
    (174, 'PRIL', 'Příloha zprávy', 'Objekt', 'Zpráva', 'OB', 'OBKOEM', true, false, NULL),
    (177, 'KOS', 'Objekt v koši', 'Objekt', 'Koš', 'OB', 'OBSUOSUZ', true, false, NULL),
    (180, 'RESI', 'Vyřizuje', 'Osoba', 'Komunikace', 'OBSUOS', 'OBKO', false, false, NULL),
    (181, 'DLU', 'Člen distribučního seznamu', 'Distribuční seznam', 'Člen', 'OBSUDL', 'OBSU', true, true, NULL),
    (182, 'KAL', 'Položka kalendáře', 'Kalendář', 'Položka kalendáře', 'OBSU', 'OBPC', true, false, NULL),
    (190, 'UNKM', 'Příjemce nezařazené pošty', 'Organizace', 'Uživatel', 'OBSUOR', 'OBSUOSUZ', true, false, NULL),
    (195, 'SLSL', 'Složka propojená do složky', 'Složka', 'Propojená složka', 'OBSL', 'OB', true, false, NULL),
    (197, 'HOV', 'Telefonát s kontaktem', 'Telefonát', 'Kontakt', 'OBKOHV', 'OBSU', false, false, NULL),
    (213, 'KONT', 'Kontaktní osoba', 'Osoba', 'Organizace', 'OBSUOS', 'OBSUOR', true, true, NULL),
    (216, 'RODI', 'Člen rodiny', 'Osoba', 'Člen rodiny', 'OBSUOS', 'OBSUOS', true, false, NULL),
    (218, 'DLDD', 'Dodací list v dodávce', 'Dodací list', 'Dodávka', 'OBDODL', 'OBSL', false, false, NULL),
    (222, 'SKAL', 'Sdílení kalendáře', 'Vlastník kalendáře', 'Nahlížející uživatel', 'OBSUOSUZ', 'OBSUOSUZ', true, false, NULL),
    (225, 'PRST', 'Složka prvního startu', 'Složka', 'Uživatel při prvním startu dne', 'OBSL', 'OBSUOSUZ', true, false, NULL),
    (226, 'ROZC', 'Objekt v rozcestníku', 'Objekt', 'Rozcestník uživatele', 'OB', 'OBSUOSUZ', true, false, NULL),
    (227, 'PREH', 'Složka v přehledech', 'Složka', 'Přehledy uživatele', 'OBSL', 'OBSUOSUZ', true, false, NULL),
    (238, 'OBRS', 'Obrázek složky', 'Složka', 'Dokument s obrázkem', 'OBSL', 'OBDMBE', false, false, NULL),
    (246, 'UCSL', 'Doklad v účetní složce', 'Doklad', 'Účetní složka', 'OBDO', 'OBSLPS', true, false, NULL),
    (248, 'VERI', 'Věřitel vymáhané pohledávky', 'Věřitel', 'Vymáhaná pohledávka', 'OBSU', 'OBSLPS', false, false, NULL),
    (249, 'DLUZ', 'Dlužník vymáhané pohledávky', 'Dlužník', 'Vymáhaná pohledávka', 'OBSU', 'OBSLPS', false, false, NULL);

-- The relations that carry kind-specific details in the link window:
-- business terms of a contact (contact persons, or the price conditions
-- towards a sale price list), price prescriptions, turnovers in
-- sub-periods and the address supplement of a letter's sender or
-- addressee. Their own windows make them; they are not offered as links.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (165, 'OBCH', 'Obchodní podmínky', 'Kontakt', 'Podmínky', 'OBSU', 'OBDM', true, false, NULL),
    (179, 'PPSC', 'Cenový předpis', 'Kontakt', 'Ceník', 'OBSU', 'OBDM', true, false, NULL),
    (186, 'OBRA', 'Obraty v dílčích obdobích', 'Kontakt', 'Obraty', 'OBSU', 'OBDM', true, false, NULL),
    (200, 'DOPA', 'Doplněk adresy', 'Odesílatel / adresát', 'Dopis', 'OBSU', 'OBKOBP', true, false, NULL);

-- The methodology document of a module, a data class or a code list (side
-- A the thing, side B the document); the help menu makes it.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (206, 'MTDK', 'Výchozí metodika', 'Popisovaný objekt', 'Metodika', 'OB', 'OBDMPL', false, false, NULL);
