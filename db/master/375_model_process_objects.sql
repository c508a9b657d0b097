-- Classes and the system model of the tables of db/lumravia/375 and of the
-- bank statements of db/lumravia/400: requests, work items, product
-- modifications and calendar events, the process part of activities, and
-- the difficulty code list of requests.

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        (374, 'OBDMPO', 'OBDM', 'Požadavek', 'Požadavky', '0', 'TPOZAD', 39),
        (375, 'OBPCPP', 'OBPC', 'Průvodka práce', 'Průvodky práce', '1', 'TPRACE', 64),
        (376, 'OBPCCE', 'OBPC', 'Událost', 'Události', '1', NULL, 65))
        AS x(id, kod, otec, nazev, mnozne, rod, tabulka, poradi) LOOP
        PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = t.kod), t.id),
                            t.kod, t.otec, t.nazev, t.tabulka, t.poradi);
        UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = t.mnozne, ROD_SMTRI = t.rod, CAN_CREATE_SMTRI = true
        WHERE KOD_TRIDY_SMTRI = t.kod;
    END LOOP;
END $$;

UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka FROM (VALUES
    ('OBPC', 'TPROCS'), ('OBPCUP', 'TUPRAV'), ('OBDOPEBV', 'TBANVY')) AS t(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = t.kod;

SELECT Model_Entita(t, n) FROM (VALUES
    ('TPROCS', 'Procesy'), ('TPRACE', 'Průvodky práce'), ('TUPRAV', 'Úpravy produktů'),
    ('TPOZAD', 'Požadavky'), ('TBANVY', 'Bankovní výpisy'), ('TBANOB', 'Řádky bankovních výpisů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TOBJCT', 'ID_REFET_NEXT_OBJCT', 'Referent následující etapy'), ('TPROCS', 'ID_PROCS', 'Proces'), ('TPROCS', 'VASE_CISLO_PROCS', 'Číslo zákazníka'),
    ('TPRACE', 'ID_PRACE', 'Průvodka'), ('TPRACE', 'ID_ZAKAZNIK_PRACE', 'Zákazník'),
    ('TPRACE', 'PRIORITA_ZAKAZNIK_PRACE', 'Priorita zákazníka'),
    ('TUPRAV', 'ID_UPRAV', 'Úprava'), ('TUPRAV', 'ID_VEC_UPRAV', 'Věc'),
    ('TUPRAV', 'ID_ZADAVATEL_UPRAV', 'Zadavatel'), ('TUPRAV', 'INFO_KOMPLET_UPRAV', 'Informace kompletní'),
    ('TUPRAV', 'VYRESEN_UPRAV', 'Vyřešeno'),
    ('TUPRAV', 'KOD_SMTRI_UPRAV', 'Týká se třídy'), ('TUPRAV', 'PRIORITA_UPRAV', 'Priorita zadavatele'),
    ('TUPRAV', 'ZDOKUMENTOVAN_UPRAV', 'Zdokumentováno'), ('TUPRAV', 'PROVEREN_UPRAV', 'Prověřeno'),
    ('TUPRAV', 'FINAL_CTR_UPRAV', 'Finální kontrola'), ('TPOZAD', 'PRIORITA_ZADAV_POZAD', 'Priorita zadavatele'),
    ('TPOZAD', 'ID_POZAD', 'Požadavek'), ('TPOZAD', 'ID_VEC_POZAD', 'Věc'),
    ('TPOZAD', 'ID_ZADAVATEL_POZAD', 'Zadavatel'), ('TPOZAD', 'OBTIZNOST_POZAD', 'Obtížnost'),
    ('TBANVY', 'ID_BANVY', 'Výpis'), ('TBANVY', 'CAST_POCSK_OPER_BANVY', 'Skutečný počáteční zůstatek'),
    ('TBANVY', 'CAST_POCAT_OPER_BANVY', 'Počát. zůstatek'), ('TBANVY', 'CAST_CELK_MD_OPER_BANVY', 'Příjmy celkem'),
    ('TBANVY', 'CAST_CELK_DAL_OPER_BANVY', 'Výdaje celkem'),
    ('TBANOB', 'ID_BANOB', 'Řádek'), ('TBANOB', 'PV_BANOB', 'Příjem / výdej')
) AS x(t, c, l);

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('OBTIZNOST5', 'Obtížnost', '3')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('OBTIZNOST5', '1', 'Velmi snadné', 1),
    ('OBTIZNOST5', '2', 'Snadné', 2),
    ('OBTIZNOST5', '3', 'Běžné', 3),
    ('OBTIZNOST5', '4', 'Obtížné', 4),
    ('OBTIZNOST5', '5', 'Velmi obtížné', 5);

-- Marketing actions with the contacts they address (133), the products
-- (134) and documents (135) they concern.
DO $$
BEGIN
    PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBPCMA'), 479),
                        'OBPCMA', 'OBPC', 'Marketingová akce', 'TMARKA', 66);
    UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Marketingové akce', ROD_SMTRI = '1', CAN_CREATE_SMTRI = true
    WHERE KOD_TRIDY_SMTRI = 'OBPCMA';
END $$;
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (133, 'MAKO', 'Kontakt marketingové akce', 'Marketingová akce', 'Kontakt', 'OBPCMA', 'OBSU', false, false, NULL),
    (134, 'MAPD', 'Produkt marketingové akce', 'Marketingová akce', 'Produkt', 'OBPCMA', 'OBPD', false, false, NULL),
    (135, 'MADM', 'Dokument marketingové akce', 'Marketingová akce', 'Dokument', 'OBPCMA', 'OBDM', false, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;
SELECT Model_Entita('TMARKA', 'Marketingové akce');
SELECT Model_Pole('TMARKA', 'ID_MARKA', 'Marketingová akce');

-- Methodologies keep their own row (TPOLIT), knowledge-base entries are a
-- class of their own (OBDMZB, TZNBAZ) typed by the code list TYP_KN_BASE.
DO $$
BEGIN
    PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDMZB'), 390),
                        'OBDMZB', 'OBDM', 'Znalostní báze', 'TZNBAZ', 39);
    UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Znalostní báze', ROD_SMTRI = '1', CAN_CREATE_SMTRI = true
        WHERE KOD_TRIDY_SMTRI = 'OBDMZB';
    UPDATE TSMTRI SET TABULKA_SMTRI = 'TPOLIT' WHERE KOD_TRIDY_SMTRI = 'OBDMPL' AND TABULKA_SMTRI IS NULL;
END $$;

-- A modification's requesters (159) and the named members of a discussion
-- (219).
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (159, 'ZADU', 'Zadavatel úpravy produktu', 'Úprava produktu', 'Zadavatel', 'OBPCUP', 'OBSU', false, false, NULL),
    (219, 'CLDI', 'Člen diskuse', 'Uživatel', 'Diskuse', 'OBSUOSUZ', 'OBSLSKDI', false, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

SELECT Model_Entita(t, n) FROM (VALUES ('TPOLIT', 'Metodiky'), ('TZNBAZ', 'Znalostní báze')) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPOLIT', 'ID_POLIT', 'Metodika'), ('TZNBAZ', 'ID_ZNBAZ', 'Znalostní báze'),
    ('TZNBAZ', 'TYP_ZNBAZ', 'Typ znalostní báze'),
    ('TPROCS', 'CAS_PREDP_PROCS', 'Předpokládaný čas'), ('TPROCS', 'CUST_SATISFAC_PROCS', 'Spokojenost zákazníka'),
    ('TPRACE', 'ID_SMLOUVA_PRACE', 'Smluvní vztah'), ('TPRACE', 'ID_PREDMET_PRACE', 'Předmět'),
    ('TPRACE', 'JE_NAROK_PRACE', 'Je nárok'), ('TPRACE', 'ZPUSOB_RESENI_PRACE', 'Způsob řešení'),
    ('TPRACE', 'PREZKOUMAN_PRACE', 'Přezkoumáno'), ('TPRACE', 'INFO_KOMPLET_PRACE', 'Informace kompletní'),
    ('TPRACE', 'VYRESEN_PRACE', 'Vyřešeno'), ('TPRACE', 'OZNAMEN_PRACE', 'Oznámeno'),
    ('TPRACE', 'PREVZAT_PRACE', 'Převzato'), ('TPRACE', 'VYPORADAN_PRACE', 'Vypořádáno'),
    ('TPRACE', 'FINAL_CTR_PRACE', 'Finální kontrola'),
    ('TUPRAV', 'VICE_STRAN_UPRAV', 'Hromadná (více zadav.)'), ('TUPRAV', 'OBTIZNOST_UPRAV', 'Obtížnost'),
    ('TUPRAV', 'CAS_SKUT_UPRAV', 'Skutečný čas'), ('TUPRAV', 'DO_PROVOZU_DATUM_UPRAV', 'Do provozu'),
    ('TUPRAV', 'DO_PROVOZU_VERZE_UPRAV', 'Ve verzi'), ('TUPRAV', 'ID_VYSL_DOC_UPRAV', 'HTML dokument'),
    ('TPOZAD', 'PREZKOUMAN_POZAD', 'Přezkoumáno'), ('TPOZAD', 'ZANALYZOVAN_POZAD', 'Zanalyzováno'),
    ('TPOZAD', 'AKCEPTOVAN_POZAD', 'Akceptováno'), ('TPOZAD', 'VYRESEN_POZAD', 'Vyřešeno'),
    ('TPOZAD', 'FINAL_CTR_POZAD', 'Finální kontrola'), ('TPOZAD', 'CAS_PREDP_POZAD', 'Předpokládaný čas')
) AS x(t, c, l);

-- Who discusses, the kinds of knowledge-base entries, how a work was
-- solved and the customer's satisfaction.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('TYP_DISKU', 'Diskutující', 'V'), ('TYP_KN_BASE', 'Typ znalostní báze', 'O'),
    ('ZP_RES_PRACE', 'Způsob řešení práce', 'D'), ('SKALA_HODN', 'Hodnocení', '3')),
nove AS (SELECT * FROM ciselniky c WHERE NOT EXISTS (SELECT 1 FROM TSMCIS s WHERE s.KOD_SMCIS = c.kod)),
komponenty AS (SELECT nove.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM nove)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('TYP_DISKU', 'D', 'D - distribuční seznam', 1),
    ('TYP_DISKU', 'J', 'J - vyjmenovaný seznam', 2),
    ('TYP_DISKU', 'S', 'S - skupina uživatelů', 3),
    ('TYP_DISKU', 'V', 'V - veřejná diskuse', 4),
    ('TYP_KN_BASE', 'O', 'Obecné', 1),
    ('TYP_KN_BASE', 'N', 'Návod', 2),
    ('TYP_KN_BASE', 'P', 'Problém a řešení', 3),
    ('TYP_KN_BASE', 'F', 'Často kladené otázky', 4),
    ('ZP_RES_PRACE', 'D', 'Na dálku', 1),
    ('ZP_RES_PRACE', 'U', 'U zákazníka', 2),
    ('ZP_RES_PRACE', 'T', 'Telefonicky', 3),
    ('ZP_RES_PRACE', 'I', 'Interně', 4),
    ('SKALA_HODN', '1', 'Velmi spokojen', 1),
    ('SKALA_HODN', '2', 'Spokojen', 2),
    ('SKALA_HODN', '3', 'Neutrální', 3),
    ('SKALA_HODN', '4', 'Nespokojen', 4),
    ('SKALA_HODN', '5', 'Velmi nespokojen', 5)
    ON CONFLICT DO NOTHING;
