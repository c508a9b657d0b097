-- The class tree: "OB" the root, the groups below it (subjects,
-- communications, documents and contracts, accounting documents, activities,
-- assets, products, folders, the system model) and their subclasses.
-- Classes have fixed IDs (below the first ID the branch hands out); a class
-- that an earlier file declared keeps its ID. TABULKA_SMTRI is the table the
-- class adds to its parent's chain. ROD_SMTRI: grammatical gender,
-- 0 masculine, 1 feminine, 2 neuter.

DO $$
DECLARE
    t record;
    id bigint;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        ('OB', NULL, 'Objekt', 'Objekty', '0', 'TOBJCT', 1),
        ('OBSU', 'OB', 'Subjekt', 'Subjekty', '0', 'TSUBJC', 10),
        ('OBSUOR', 'OBSU', 'Organizace', 'Organizace', '1', 'TORGAN', 11),
        ('OBSUOJ', 'OBSU', 'Organizační jednotka', 'Organizační jednotky', '1', 'TORJED', 12),
        ('OBSUOS', 'OBSU', 'Osoba', 'Osoby', '1', 'TOSOBY', 13),
        ('OBSUOSUZ', 'OBSUOS', 'Uživatel', 'Uživatelé', '0', 'TUZIVA', 14),
        ('OBSUGR', 'OBSU', 'Skupina uživatelů', 'Skupiny uživatelů', '1', 'TGROUP', 15),
        ('OBSUDL', 'OBSU', 'Distribuční seznam', 'Distribuční seznamy', '0', NULL, 16),
        ('OBKO', 'OB', 'Komunikace', 'Komunikace', '1', NULL, 20),
        ('OBKOEM', 'OBKO', 'E-mail', 'E-maily', '0', NULL, 21),
        ('OBKOBP', 'OBKO', 'Zpráva datové schránky', 'Zprávy datových schránek', '1', NULL, 22),
        ('OBKOHV', 'OBKO', 'Telefonát', 'Telefonáty', '0', NULL, 23),
        ('OBKODP', 'OBKO', 'Dopis', 'Dopisy', '0', NULL, 24),
        ('OBKOAN', 'OBKO', 'Dotazník', 'Dotazníky', '0', NULL, 25),
        ('OBDM', 'OB', 'Dokument', 'Dokumenty', '0', NULL, 30),
        ('OBDMSM', 'OBDM', 'Smlouva', 'Smlouvy', '1', NULL, 31),
        ('OBDMSMBZ', 'OBDMSM', 'Objednávka od zákazníka', 'Objednávky od zákazníků', '1', NULL, 32),
        ('OBDMSMBD', 'OBDMSM', 'Objednávka dodavateli', 'Objednávky dodavatelům', '1', NULL, 33),
        ('OBDMSMBV', 'OBDMSM', 'Výrobní zakázka', 'Výrobní zakázky', '1', NULL, 34),
        ('OBDMSMCN', 'OBDMSM', 'Nákupní ceník', 'Nákupní ceníky', '0', 'TCNNAK', 35),
        ('OBDMSMOD', 'OBDMSM', 'Odvolávka', 'Odvolávky', '1', NULL, 36),
        ('OBDMSMPL', 'OBDMSM', 'Platební příkaz', 'Platební příkazy', '0', NULL, 37),
        ('OBDO', 'OB', 'Doklad', 'Doklady', '0', 'TDOKLA', 40),
        ('OBDODD', 'OBDO', 'Faktura', 'Faktury', '1', NULL, 41),
        ('OBDODDPR', 'OBDODD', 'Faktura vydaná', 'Faktury vydané', '1', NULL, 42),
        ('OBDODDNA', 'OBDODD', 'Faktura přijatá', 'Faktury přijaté', '1', NULL, 43),
        ('OBDOZL', 'OBDO', 'Zálohový list', 'Zálohové listy', '0', NULL, 44),
        ('OBDOZLVY', 'OBDOZL', 'Zálohový list vydaný', 'Zálohové listy vydané', '0', NULL, 45),
        ('OBDOZLPR', 'OBDOZL', 'Zálohový list přijatý', 'Zálohové listy přijaté', '0', NULL, 46),
        ('OBDOPE', 'OBDO', 'Peněžní doklad', 'Peněžní doklady', '0', NULL, 47),
        ('OBDOPEPO', 'OBDOPE', 'Pokladní doklad', 'Pokladní doklady', '0', NULL, 48),
        ('OBDOPEBV', 'OBDOPE', 'Bankovní výpis', 'Bankovní výpisy', '0', NULL, 49),
        ('OBDOSK', 'OBDO', 'Skladový doklad', 'Skladové doklady', '0', NULL, 50),
        ('OBDOSKVY', 'OBDOSK', 'Výdejka', 'Výdejky', '1', NULL, 51),
        ('OBDOSKPR', 'OBDOSK', 'Příjemka', 'Příjemky', '1', NULL, 52),
        ('OBDODL', 'OBDO', 'Dodací list', 'Dodací listy', '0', NULL, 53),
        ('OBDODLVY', 'OBDODL', 'Dodací list vydaný', 'Dodací listy vydané', '0', NULL, 54),
        ('OBDODLPR', 'OBDODL', 'Dodací list přijatý', 'Dodací listy přijaté', '0', NULL, 55),
        ('OBDOIN', 'OBDO', 'Interní doklad', 'Interní doklady', '0', NULL, 56),
        ('OBPC', 'OB', 'Činnost', 'Činnosti', '1', NULL, 60),
        ('OBPCZA', 'OBPC', 'Zakázka', 'Zakázky', '1', NULL, 61),
        ('OBPCUP', 'OBPC', 'Úprava produktu', 'Úpravy produktu', '1', NULL, 62),
        ('OBPCTS', 'OBPC', 'Úkol', 'Úkoly', '0', NULL, 63),
        ('OBPR', 'OB', 'Prostředek', 'Prostředky', '0', NULL, 70),
        ('OBPRMJ', 'OBPR', 'Dlouhodobý majetek', 'Dlouhodobý majetek', '0', NULL, 71),
        ('OBPD', 'OB', 'Produkt', 'Produkty', '0', 'TPRODU', 80),
        ('OBPDSK', 'OBPD', 'Skladový produkt', 'Skladové produkty', '0', NULL, 81),
        ('OBPDNS', 'OBPD', 'Služba', 'Služby', '1', NULL, 82),
        ('OBSL', 'OB', 'Složka', 'Složky', '1', 'TSLOZK', 90),
        ('OBSLDS', 'OBSL', 'Složka dokumentů', 'Složky dokumentů', '1', NULL, 91),
        ('OBSLPS', 'OBSL', 'Účetní složka', 'Účetní složky', '1', 'TSLPRO', 92),
        ('OBSLDK', 'OBSL', 'Kniha dokladů', 'Knihy dokladů', '1', NULL, 93),
        ('OBSLDKSK', 'OBSLDK', 'Sklad', 'Sklady', '0', NULL, 94),
        ('OBSLDKPO', 'OBSLDK', 'Pokladna', 'Pokladny', '1', NULL, 95),
        ('OBSLDKBU', 'OBSLDK', 'Bankovní účet', 'Bankovní účty', '0', NULL, 96),
        ('OBSLPR', 'OBSL', 'Projekt', 'Projekty', '0', NULL, 97),
        ('OBSLVS', 'OBSL', 'Vyhledávací složka', 'Vyhledávací složky', '1', 'TSLVYH', 98),
        ('OBSLSS', 'OBSL', 'Kategorie kontaktů', 'Kategorie kontaktů', '1', NULL, 99),
        ('OBSM', 'OB', 'Komponenta modelu', 'Systémový model', '1', 'TSMKOM', 100),
        ('OBSMTR', 'OBSM', 'Třída', 'Třídy', '1', 'TSMTRI', 101),
        ('OBSMEN', 'OBSM', 'Entita', 'Entity', '1', 'TSMENT', 102),
        ('OBSMFL', 'OBSM', 'Pole', 'Pole', '2', 'TSMFLD', 103),
        ('OBSMTF', 'OBSM', 'Typ pole', 'Typy polí', '0', 'TSMTFL', 104),
        ('OBSMCI', 'OBSM', 'Číselník', 'Číselníky', '0', 'TSMCIS', 105),
        ('OBSMRU', 'OBSM', 'Role uživatele', 'Role uživatelů', '1', 'TSMROU', 106),
        ('OBSMMO', 'OBSM', 'Modul', 'Moduly', '0', NULL, 107)) AS x(kod, otec, nazev, mnozne, rod, tabulka, poradi) LOOP
        id := Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = t.kod), 100 + t.poradi),
                          t.kod, t.otec, t.nazev, t.tabulka, t.poradi);
        UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = t.mnozne, ROD_SMTRI = t.rod,
            CAN_CREATE_SMTRI = t.kod NOT IN ('OB', 'OBSU', 'OBKO', 'OBDM', 'OBDO', 'OBPC', 'OBPR', 'OBSM')
        WHERE ID_SMTRI = id;
    END LOOP;
END $$;

-- What a folder class lists: a contact category holds contacts (its
-- relation 104 joins a subject to the category). Other folders hold any
-- object ("OB", the class left without one).
UPDATE TSMTRI SET KOD_TRIDY_OBSAHU_SMTRI = 'OBSU' WHERE KOD_TRIDY_SMTRI = 'OBSLSS';

-- The contact classes' names in the cases that the contact activities'
-- questions and the merge dialog use (2 genitive, 3 dative, 4 accusative,
-- 6 locative, 7 instrumental); a name a firm has set already stays.
UPDATE TSMTRI t SET NAZEV_2P_SMTRI = coalesce(t.NAZEV_2P_SMTRI, p.p2), NAZEV_3P_SMTRI = coalesce(t.NAZEV_3P_SMTRI, p.p3),
    NAZEV_4P_SMTRI = coalesce(t.NAZEV_4P_SMTRI, p.p4), NAZEV_6P_SMTRI = coalesce(t.NAZEV_6P_SMTRI, p.p6),
    NAZEV_7P_SMTRI = coalesce(t.NAZEV_7P_SMTRI, p.p7)
FROM (VALUES
    ('OBSU', 'subjektu', 'subjektu', 'subjekt', 'subjektu', 'subjektem'),
    ('OBSUOR', 'organizace', 'organizaci', 'organizaci', 'organizaci', 'organizací'),
    ('OBSUOJ', 'organizační jednotky', 'organizační jednotce', 'organizační jednotku', 'organizační jednotce',
     'organizační jednotkou'),
    ('OBSUOS', 'osoby', 'osobě', 'osobu', 'osobě', 'osobou'),
    ('OBSUOSUZ', 'uživatele', 'uživateli', 'uživatele', 'uživateli', 'uživatelem')) AS p(kod, p2, p3, p4, p6, p7)
WHERE t.KOD_TRIDY_SMTRI = p.kod;

-- The columns a class's lists show before the standard ones (its
-- subclasses inherit them): at least those the lists are ordered by, which
-- a word search's list, a join of derived tables, can only order by when
-- it selects them. Documents go by their day and number, payment orders
-- by their start; invoices show after their number ("$$", the parent's
-- columns) the partner, the days of issue and of maturity and the amount
-- with its currency; products their basic sale price and the quantity in
-- their stock cards (a service has none: 0).
UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = x.seznam
FROM (VALUES ('OBDO', 'CISLO_OBJCT'), ('OBDMSMPL', 'DAT_START_SMLOU'), ('OBPD', 'CENA_PRODEJ_PRODU, MNOZ_SKLADEM_PRODU'),
             ('OBDODD', '$$, ID_ACTOR_DOKLA, DAT_VYSTAV_DOKLA, DAT_SPLAT_PARDO, CAST_CELK_DOKLA, MENA_DOKLA')) AS x(kod, seznam)
WHERE KOD_TRIDY_SMTRI = x.kod;
