-- The system model of the tables of db/lumravia/430 (and the columns it adds
-- to TPRODU), and the stock-card relation type.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TMERJE', 'Měrné jednotky'),
    ('TPROMJ', 'Alternativní jednotky produktů'),
    ('TUDOUC', 'Výchozí účty'),
    ('TCNPRO', 'Prodejní ceníky'),
    ('TCNPOB', 'Produkty v prodejních cenících'),
    ('TCNPOC', 'Prodejní ceny'),
    ('TCNNAK', 'Nákupní ceníky'),
    ('TCNNOB', 'Produkty v nákupních cenících'),
    ('TCNNOC', 'Nákupní ceny'),
    ('TVASKL', 'Skladové karty'),
    ('TDOKOW', 'Rozšíření položek dokladů')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRODU', 'KOD_EAN13_PRODU', 'Kód EAN13'),
    ('TPRODU', 'TYP_ZARUKY_PRODU', 'Typ záruky'),
    ('TPRODU', 'CENA_PREDP_NAK_PRODU', 'Předpokládaná nákupní cena'),
    ('TPRODU', 'ID_VYROBCE_PRODU', 'Výrobce'),
    ('TPRODU', 'ZEME_PUVODU_PRODU', 'Země původu'),
    ('TPRODU', 'MES_ZAR_DOD_PRODU', 'Měsíců záruky dodavatele'),
    ('TPRODU', 'MES_ZAR_ZAK_PRODU', 'Měsíců záruky zákazníkovi'),
    ('TPRODU', 'POVINNY_PREDM_PRODU', 'Povinná evidence předmětů'),
    ('TMERJE', 'IDS_MERJE', 'Měrná jednotka'),
    ('TMERJE', 'NAZEV_MERJE', 'Název jednotky'),
    ('TPROMJ', 'ID_PRODU_PROMJ', 'Produkt'),
    ('TPROMJ', 'IDS_PROMJ', 'Jednotka'),
    ('TPROMJ', 'NAZEV_PROMJ', 'Název jednotky'),
    ('TPROMJ', 'KOEF_PROMJ', 'Koeficient'),
    ('TPROMJ', 'BARCODE_PROMJ', 'Čárový kód'),
    ('TUDOUC', 'ID_UDOUC', 'Výchozí účet'),
    ('TUDOUC', 'UCEL_DODAV_UDOUC', 'Účel dodávky'),
    ('TUDOUC', 'KOD_TRIDY_UDOUC', 'Třída dokladu'),
    ('TUDOUC', 'ID_SLDKL_UDOUC', 'Sklad'),
    ('TUDOUC', 'ID_PRODU_UDOUC', 'Produkt'),
    ('TUDOUC', 'UCET_UDOUC', 'Účet'),
    ('TCNPRO', 'ID_CNPRO', 'Prodejní ceník'),
    ('TCNPRO', 'PRIORITA_CNPRO', 'Priorita'),
    ('TCNPRO', 'VSECHNY_PROD_CNPRO', 'Všechny produkty'),
    ('TCNPRO', 'ID_ODBER_CNPRO', 'Exkluzivní odběratel'),
    ('TCNPOB', 'ID_CNPOB', 'Produkt v ceníku'),
    ('TCNPOB', 'ID_CNPRO_CNPOB', 'Ceník'),
    ('TCNPOB', 'ID_PRODU_CNPOB', 'Produkt'),
    ('TCNPOB', 'CENA_STR_CNPOB', 'Cena (text)'),
    ('TCNPOC', 'ID_CNPOB_CNPOC', 'Produkt v ceníku'),
    ('TCNPOC', 'DT_START_CNPOC', 'Platí od'),
    ('TCNPOC', 'CENA_OPER_BEZ_CNPOC', 'Cena bez DPH'),
    ('TCNPOC', 'ID_USER_CNPOC', 'Zadal'),
    ('TCNNAK', 'ID_CNNAK', 'Nákupní ceník'),
    ('TCNNAK', 'INFORMATIVNI_CNNAK', 'Ceník má pouze informativní charakter'),
    ('TCNNAK', 'KOD_CICEN_CNNAK', 'Kód externího ceníku'),
    ('TCNNAK', 'PATH_CICEN_CNNAK', 'Cesta'),
    ('TCNNAK', 'DT_PLAT_CICEN_CNNAK', 'Cizí ceník platí od'),
    ('TCNNOB', 'ID_CNNOB', 'Produkt v ceníku'),
    ('TCNNOB', 'ID_CNNAK_CNNOB', 'Nákupní ceník'),
    ('TCNNOB', 'ID_PRODU_CNNOB', 'Produkt'),
    ('TCNNOC', 'ID_CNNOB_CNNOC', 'Produkt v ceníku'),
    ('TCNNOC', 'DT_START_CNNOC', 'Platnost od'),
    ('TCNNOC', 'CENA_CISTA_NAK_CNNOC', 'Čistá (ceníková) nákupní cena'),
    ('TCNNOC', 'CENA_HRUBA_NAK_CNNOC', 'Hrubá (ceníková) nákupní cena'),
    ('TCNNOC', 'CENA_DOP_PROD_CNNOC', 'Dodavatelem doporučená cena'),
    ('TCNNOC', 'ID_USER_CNNOC', 'Zadal'),
    ('TVASKL', 'ID_VASKL', 'Skladová karta'),
    ('TVASKL', 'ZUST_MNOZ_VASKL', 'Zůstatek množství'),
    ('TVASKL', 'ZUST_NM_VASKL', 'Zůstatek v Kč'),
    ('TVASKL', 'JEDN_CENA_VASKL', 'Skladová cena'),
    ('TDOKOW', 'ID_DOKOW', 'Položka dokladu'),
    ('TDOKOW', 'EXT_KOMENT_DOKOW', 'Externí komentář'),
    ('TDOKOW', 'ID_REALIZATOR_DOKOW', 'Realizátor'),
    ('TDOKOW', 'ID_PRODEJCE_DOKOW', 'Prodejce'),
    ('TDOKOW', 'DAT_DODATECNE_DOKOW', 'Datum dodatečné dodávky')) AS x(tabulka, sloupec, nazev);

-- A stock card relates a product (side A) to a warehouse or, for a means of
-- payment, to a cash desk (side B).
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (178, 'SKLK', 'Skladová karta', 'Produkt', 'Sklad / pokladna', 'OBPD', 'OB', true, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

SELECT Model_Entita('TPROSK', 'Cenové skupiny produktů');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPROSK', 'KOD_PROSK', 'Cenová skupina'),
    ('TPROSK', 'NAZEV_PROSK', 'Název cenové skupiny'),
    ('TPROSK', 'VAROVAT_PROSK', 'Varovat u prodejní ceny'),
    ('TPRODU', 'KOD_PROSK_PRODU', 'Cenová skupina'),
    ('TPRODU', 'KOD_CS_PRODU', 'Kód celního sazebníku'),
    ('TCNPRO', 'ZAKLAD_CNPRO', 'Základna přepočtu'),
    ('TCNPRO', 'METODA_CNPRO', 'Metoda přepočtu'),
    ('TCNPRO', 'PARAMETR_CNPRO', 'Parametr přepočtu'),
    ('TCNPRO', 'ID_ZAKL_CENIK_CNPRO', 'Ceník základny')) AS x(tabulka, sloupec, nazev);

-- The code lists of products and their filter: what the product is for
-- VAT, its warranty, to whom it sells, which states of order items count
-- towards a reorder (a range of two state letters), and the price rule of
-- a selling price list (its base and method).
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('DPH_SPECPROD', 'Specifikace produktu pro DPH', 'Z'),
    ('TYP_ZARUK', 'Typ záruky', 'Z'),
    ('PRODEJNOST', 'Prodejnost', 'N'),
    ('RSPOBJ_DOKOV', 'Rozsah stavů položek objednávek', 'NP'),
    ('ZAKLAD_PPPCC', 'Základna přepočtu prodejní ceny', 'PNC'),
    ('METODA_PPPCC', 'Metoda přepočtu prodejní ceny', 'PRO')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DPH_SPECPROD', 'Z', 'Zboží', 1),
    ('DPH_SPECPROD', 'S', 'Služba', 2),
    ('DPH_SPECPROD', 'N', 'Nemovitost', 3),
    ('DPH_SPECPROD', 'P', 'Poukaz', 4),
    ('TYP_ZARUK', 'Z', 'Zákonná záruka', 1),
    ('TYP_ZARUK', 'S', 'Smluvní záruka', 2),
    ('TYP_ZARUK', 'B', 'Bez záruky', 3),
    ('PRODEJNOST', 'N', 'neprodejný', 1),
    ('PRODEJNOST', 'B', 'prodejný všem odběratelům', 2),
    ('PRODEJNOST', 'E', 'prodejný exkluzivnímu odběrateli', 3),
    ('RSPOBJ_DOKOV', 'NN', 'Nové', 1),
    ('RSPOBJ_DOKOV', 'NO', 'Nové a potvrzené', 2),
    ('RSPOBJ_DOKOV', 'NP', 'Otevřené', 3),
    ('RSPOBJ_DOKOV', 'OP', 'Potvrzené a částečně vykryté', 4),
    ('RSPOBJ_DOKOV', 'NV', 'Otevřené a vykryté', 5),
    ('ZAKLAD_PPPCC', 'PNC', 'Předpokládaná nákupní cena', 1),
    ('ZAKLAD_PPPCC', 'CNC', 'Nákupní ceník primárního dodavatele', 2),
    ('ZAKLAD_PPPCC', 'HNC', 'Zvolený nákupní ceník', 3),
    ('ZAKLAD_PPPCC', 'DPC', 'Jiný prodejní ceník', 4),
    ('ZAKLAD_PPPCC', 'SKC', 'Skladová cena', 5),
    ('METODA_PPPCC', 'ABS', 'Přičtení částky', 1),
    ('METODA_PPPCC', 'PRO', 'Násobení koeficientem', 2);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik FROM TSMKOM k, (VALUES
    ('TPRODU', 'SPEC_PROD_PRODU', 'DPH_SPECPROD'), ('TPRODU', 'TYP_ZARUKY_PRODU', 'TYP_ZARUK'),
    ('TCNPRO', 'ZAKLAD_CNPRO', 'ZAKLAD_PPPCC'), ('TCNPRO', 'METODA_CNPRO', 'METODA_PPPCC')) AS x(tabulka, sloupec, ciselnik)
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity(x.tabulka) AND k.NAZEV_TECH_SMKOM = x.sloupec;

-- Price conditions of a customer's price-list relation, their type
-- prescriptions (a code list with its own editor) and the turnovers.
SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TTPPSC', 'Typové cenové podmínky'), ('TPPSPC', 'Cenové podmínky vazeb'),
    ('TPEOBR', 'Obraty v dílčích obdobích'),
    ('TPPPCC', 'Předpisy přepočtu cen ceníku')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TTPPSC', 'ID_TPPSC', 'Typový předpis'), ('TTPPSC', 'NAZEV_TPPSC', 'Název typového předpisu'),
    ('TPPSPC', 'ID_VAZBY_PPSPC', 'Vazba'), ('TPPSPC', 'PORADI_PPSPC', 'Pořadí'),
    ('TPPSPC', 'ID_TPPSC_PPSPC', 'Typový předpis'), ('TPPSPC', 'PARAM_PPSPC', 'Parametr'),
    ('TPPSPC', 'PARAM_MIN_PPSPC', 'Minimum'), ('TPPSPC', 'PARAM_MAX_PPSPC', 'Maximum'),
    ('TPPSPC', 'DT_START_PPSPC', 'Platnost od'), ('TPPSPC', 'DT_END_PPSPC', 'Platnost do'),
    ('TPEOBR', 'ID_PEOBR', 'ID'), ('TPEOBR', 'OD_PEOBR', 'Od'), ('TPEOBR', 'DO_PEOBR', 'Do'),
    ('TPEOBR', 'OBRAT_PEOBR', 'Obrat'),
    ('TPPPCC', 'ID_CNPRO_PPPCC', 'Prodejní ceník'), ('TPPPCC', 'KOD_PROSK_PPPCC', 'Cenová skupina'),
    ('TPPPCC', 'ZAKLADNA_PPPCC', 'Základna pro výpočet'), ('TPPPCC', 'METODA_PPPCC', 'Metoda přepočtu'),
    ('TPPPCC', 'PARAM_PPPCC', 'Parametr přepočtu'),
    ('TPPPCC', 'AUTOMAT_PPPCC', 'Automaticky přepočítat při změně základny')) AS x(tabulka, sloupec, nazev);
UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik FROM TSMKOM k, (VALUES
    ('ZAKLADNA_PPPCC', 'ZAKLAD_PPPCC'), ('METODA_PPPCC', 'METODA_PPPCC')) AS x(sloupec, ciselnik)
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TPPPCC') AND k.NAZEV_TECH_SMKOM = x.sloupec;
INSERT INTO TTPPSC (ID_TPPSC, NAZEV_TPPSC) VALUES
    (1, 'Sleva z ceníkové ceny v %'), (2, 'Přirážka k nákupní ceně v %'), (3, 'Pevná cena');

-- The products' activities, so that their rights can be granted.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPD', 'ZMENA_DRUHU_PD', 'Změna druhu produktu', false, 0),
    ('OBPD', 'SLOUCIT_PRODUKTY', 'Sloučit produkty', false, 1),
    ('OBDMSMCP', 'PREPOCTI_CENY_CENOB', 'Přepočet cen ceníku', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
