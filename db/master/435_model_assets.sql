-- The system model of the tables of db/lumravia/435 (fixed assets), and
-- the tax depreciation groups of the income tax law: years, straight-line
-- rates of the first and the further years, accelerated coefficients.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TMAJKS', 'Koeficienty odpisových skupin'),
    ('TMAJET', 'Dlouhodobý majetek'),
    ('TMAJOD', 'Odpisový plán'),
    ('TKARMA', 'Karta majetku')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TMAJKS', 'SKUPINA_MAJKS', 'Odpisová skupina'),
    ('TMAJKS', 'DOBA_LET_MAJKS', 'Doba odpisování (roky)'),
    ('TMAJKS', 'SAZBA_PRVNI_MAJKS', 'Sazba v prvním roce'),
    ('TMAJKS', 'SAZBA_DALSI_MAJKS', 'Sazba v dalších letech'),
    ('TMAJKS', 'KOEF_PRVNI_MAJKS', 'Koeficient v prvním roce'),
    ('TMAJKS', 'KOEF_DALSI_MAJKS', 'Koeficient v dalších letech'),
    ('TMAJET', 'ID_MAJET', 'Majetek'),
    ('TMAJET', 'INV_CISLO_MAJET', 'Inventární číslo'),
    ('TMAJET', 'DAT_ZARAZENI_MAJET', 'Datum zařazení'),
    ('TMAJET', 'DAT_VYRAZENI_MAJET', 'Datum vyřazení'),
    ('TMAJET', 'VSTUPNI_CENA_MAJET', 'Vstupní cena'),
    ('TMAJET', 'SKUPINA_MAJET', 'Odpisová skupina'),
    ('TMAJET', 'ZPUSOB_DAN_MAJET', 'Způsob daňového odpisování'),
    ('TMAJET', 'DOBA_UCET_MES_MAJET', 'Doba účetního odpisování (měsíce)'),
    ('TMAJET', 'UMISTENI_MAJET', 'Umístění'),
    ('TMAJET', 'ID_PECUJE_MAJET', 'Pečuje'),
    ('TMAJET', 'DAT_PORIZENI_MAJET', 'Datum pořízení'),
    ('TMAJET', 'DAT_UZIVANI_MAJET', 'Datum zahájení užívání'),
    ('TMAJET', 'POC_LET_DRIV_ODEPS_MAJET', 'Počet let dříve odepsaných'),
    ('TKARMA', 'ID_KARMA', 'Záznam karty'),
    ('TKARMA', 'ID_MAJET_KARMA', 'Majetek'),
    ('TKARMA', 'TYP_REC_KARMA', 'Typ záznamu'),
    ('TKARMA', 'IDI_DUCOB_KARMA', 'Dílčí účetní období'),
    ('TKARMA', 'ID_DOKOB_KARMA', 'Účetní řádek'),
    ('TKARMA', 'CASTKA_NM_KARMA', 'Částka'),
    ('TMAJOD', 'ID_MAJET_MAJOD', 'Majetek'),
    ('TMAJOD', 'IDI_UCOBD_MAJOD', 'Účetní období'),
    ('TMAJOD', 'DRUH_MAJOD', 'Druh odpisu'),
    ('TMAJOD', 'METODA_MAJOD', 'Metoda'),
    ('TMAJOD', 'KOEF_MAJOD', 'Koeficient'),
    ('TMAJOD', 'PORADI_MAJOD', 'Rok odpisování'),
    ('TMAJOD', 'ODPIS_MAJOD', 'Odpis'),
    ('TMAJOD', 'ZUSTATEK_MAJOD', 'Zůstatková cena')) AS x(tabulka, sloupec, nazev);

INSERT INTO TMAJKS (SKUPINA_MAJKS, DOBA_LET_MAJKS, SAZBA_PRVNI_MAJKS, SAZBA_DALSI_MAJKS, KOEF_PRVNI_MAJKS,
    KOEF_DALSI_MAJKS) VALUES
    (1, 3, 20, 40, 3, 4),
    (2, 5, 11, 22.25, 5, 6),
    (3, 10, 5.5, 10.5, 10, 11),
    (4, 20, 2.15, 5.15, 20, 21),
    (5, 30, 1.4, 3.4, 30, 31),
    (6, 50, 1.02, 2.02, 50, 51);

-- The items' activities, so that their rights can be granted.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPR', 'ZMENA_DRUHU_PR', 'Změna předmětu na majetek', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

SELECT Model_Entita('TMAKOD', 'Koeficienty daňových odpisů v období');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TMAJET', 'UCET_ODPIS_MAJET', 'Účet odpisů'),
    ('TMAJET', 'MET_ODP_UCET_MAJET', 'Metoda účet.odpisů'),
    ('TMAJET', 'KOEF_ODP_UCET_MAJET', 'Koeficient účet.odpisu'),
    ('TMAJET', 'MET_ODP_DANE_MAJET', 'Metoda daň.odpisů'),
    ('TMAJET', 'KOEF_ODP_DAN_MAJET', 'Koeficient daň.odpisu'),
    ('TMAJET', 'POMER_VYUZITI_MAJET', 'Poměr využití pro podnikání'),
    ('TMAJET', 'CAST_DRIV_ODEPS_UCET_MAJET', 'Částka dříve odepsaná účetně'),
    ('TMAJET', 'CAST_DRIV_ODEPS_DAN_MAJET', 'Částka dříve odepsaná daňově'),
    ('TMAJET', 'CENA_ZUST_UCET_MAJET', 'Účetní zůstatková cena'),
    ('TMAJET', 'VYRAZENI_POVOLENO_MAJET', 'Vyřazení povoleno'),
    ('TMAJET', 'OZNACEN_MAJET', 'Označeno (štítek...)'),
    ('TPREDM', 'DAT_ZAR_DOD_PREDM', 'Záruka do'),
    ('TKARMA', 'DAT_USKUT_KARMA', 'Datum'),
    ('TKARMA', 'PORADI_KARMA', 'Pořadí'),
    ('TKARMA', 'CENA_PORIZ_NM_KARMA', 'Pořizovací cena'),
    ('TKARMA', 'ZUST_UCET_NM_KARMA', 'Zůstatek účetní'),
    ('TKARMA', 'ZUST_DAN_NM_KARMA', 'Zůstatek daňový'),
    ('TKARMA', 'UCET_EVID_KARMA', 'Evidenční účet'),
    ('TKARMA', 'UCET_OPRAV_KARMA', 'Účet oprávek'),
    ('TKARMA', 'STAV_MAJETKU_KARMA', 'Stav majetku'),
    ('TKARMA', 'MET_ODP_UCET_KARMA', 'Metoda účet.odpisu'),
    ('TKARMA', 'KOEF_ODP_UCET_KARMA', 'Koeficient účet.odpisu'),
    ('TKARMA', 'ZHODNOCENI_KARMA', 'Technické zhodnocení'),
    ('TKARMA', 'POPIS_KARMA', 'Popis'),
    ('TKARMA', 'IDI_KARMA', 'Číslo záznamu'),
    ('TMAKOD', 'IDI_UCOBD_MAKOD', 'Účetní období'),
    ('TMAKOD', 'METODA_MAKOD', 'Metoda daň.odpisů'),
    ('TMAKOD', 'ODPIS_SKUP_MAKOD', 'Odpisová skupina'),
    ('TMAKOD', 'KOEF_PRVNI_MAKOD', 'Koeficient v prvním roce'),
    ('TMAKOD', 'KOEF_DALSI_MAKOD', 'Koeficient v dalších letech'),
    ('TMAKOD', 'KOEF_ZVYS_MAKOD', 'Koeficient po zhodnocení')) AS x(tabulka, sloupec, nazev);

-- The asset's methods of accounting and tax depreciation (the viewer tells
-- them by their first letter) and the form of tax, accounting and physical
-- evidence.
DO $krok$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'MET_ODP_UCET') THEN
        WITH ciselniky (kod, nazev, dflt) AS (VALUES
            ('MET_ODP_UCET', 'Metoda účetních odpisů', 'C'),
            ('MET_ODP_DANE', 'Metoda daňových odpisů', 'R')),
        komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
        INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('MET_ODP_UCET', 'C', 'Rovnoměrně za počet dílčích období', 1),
            ('MET_ODP_UCET', 'K', 'Konstantní částkou', 2),
            ('MET_ODP_UCET', 'P', 'Procentní sazbou', 3),
            ('MET_ODP_UCET', 'N', 'Neodepisuje se', 4),
            ('MET_ODP_DANE', 'R', 'Rovnoměrný', 1),
            ('MET_ODP_DANE', 'Z', 'Zrychlený', 2),
            ('MET_ODP_DANE', 'C', 'Časový (počet měsíců)', 3);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = 'FRM_EVID_MAJ' AND KLIC_CISOB = 'D') THEN
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('FRM_EVID_MAJ', 'D', 'Daňově-účetní i věcná evidence', 0);
    END IF;
    UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
    FROM (VALUES ('MET_ODP_UCET_MAJET', 'MET_ODP_UCET'), ('MET_ODP_DANE_MAJET', 'MET_ODP_DANE'),
                 ('ODPIS_SKUP_MAKOD', 'ODPIS_SKUP'), ('METODA_MAKOD', 'MET_ODP_DANE')) AS x(pole, ciselnik)
    WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);
END $krok$;

-- The stages of an asset's life, switched by their flag procedures.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPRMJ', 'START_PORIZENI_MAJET', 'Zahájení pořizování majetku', true, 1),
    ('OBPRMJ', 'START_UZIVANI_MAJET', 'Zahájení užívání majetku', true, 2),
    ('OBPRMJ', 'VYRAZEN_Z_EVID_MAJET', 'Vyřazení majetku z evidence', true, 3)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
