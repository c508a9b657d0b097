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
    ('TKARMA', 'CASTKA_KARMA', 'Částka'),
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
