-- The model of the invoice tables of db/lumravia/487: the received invoice's
-- and the issued advance's tables in their classes' chains, the fields of both kinds and the code list of
-- the due date's base.

SELECT Model_Entita('TNAKUP', 'Faktury přijaté');
SELECT Model_Entita('TZALVY', 'Zálohové listy vydané');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPRODE', 'ID_ODBERATEL_PRODE', 'Odběratel'), ('TPRODE', 'ID_PRIJEMCE_PRODE', 'Příjemce dodávky'),
    ('TPRODE', 'PRIJEMCE_ODKAZEM_PRODE', 'Příjemce odkazem'), ('TPRODE', 'PRIJEMCE_PRODE', 'Příjemce (text)'),
    ('TPRODE', 'URCENI_PRIJEMCE_PRODE', 'Určení příjemce'), ('TPRODE', 'KONEC_PRIJ_PRODE', 'Konečný příjemce'),
    ('TPRODE', 'TISKNOUT_SEZDL_PRODE', 'Tisk dodacích listů'),
    ('TPRODE', 'TISKNOUT_CASTKU_NM_PRODE', 'Tisknout přepočet do národní měny'),
    ('TPRODE', 'GROUP_BY_PRODU_PRODE', 'Sdružovat řádky se stejným produktem'),
    ('TNAKUP', 'ID_NAKUP', 'Doklad'), ('TNAKUP', 'ID_DODAVATEL_NAKUP', 'Dodavatel'),
    ('TNAKUP', 'ID_VYDEJCE_NAKUP', 'Odběrní místo'), ('TNAKUP', 'SCHVALEN_NAKUP', 'Nákup schválen'),
    ('TNAKUP', 'POVOL_PLATBU_NAKUP', 'Platba povolena'),
    ('TNAKUP', 'CAST_CELK_ORIG_NAKUP', 'Celkem dle dodavatele'),
    ('TZALVY', 'ID_ZALVY', 'Doklad'), ('TZALVY', 'ID_ODBERATEL_ZALVY', 'Odběratel')
) AS x(t, c, l);

UPDATE TSMTRI SET TABULKA_SMTRI = 'TNAKUP' WHERE KOD_TRIDY_SMTRI = 'OBDODDNA';
UPDATE TSMTRI SET TABULKA_SMTRI = 'TZALVY' WHERE KOD_TRIDY_SMTRI = 'OBDOZLVY';

WITH ciselniky (kod, nazev, dflt) AS (VALUES ('ZAKL_DAT_SPL', 'Základna splatnosti', 'U')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('ZAKL_DAT_SPL', 'U', 'Datum účetního případu', 1),
    ('ZAKL_DAT_SPL', 'P', 'Datum zdanitelného plnění', 2),
    ('ZAKL_DAT_SPL', 'V', 'Datum vystavení', 3);
UPDATE TSMFLD f SET CISELNIK_SMFLD = 'ZAKL_DAT_SPL'
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'ZAKL_SPLAT_DADOK');

-- An invoice made for a contract belongs to the item the contract is about
-- (243); an organisational unit belongs to its organisation (130); a customer
-- pays to the firm's bank account it chose (233).
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (243, 'PRDO', 'Doklad k předmětu smlouvy', 'Předmět', 'Doklad', 'OBPR', 'OBDO', false, false, NULL),
    (130, 'ORJE', 'Organizační jednotka organizace', 'Organizační jednotka', 'Organizace', 'OBSUOJ', 'OBSUOR', false,
     false, NULL),
    (233, 'CBUO', 'Cílový bankovní účet odběratele', 'Odběratel', 'Bankovní účet', 'OBSU', 'OBSLDKBU', false, false,
     NULL);

-- Approving a purchase is an activity of the received invoices.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN)
SELECT 'OBDODDNA', 'SCHVALEN_NAKUP', 'Schválení nákupu'
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBDODDNA' AND KOD_CINNOSTI_TRCIN = 'SCHVALEN_NAKUP');
