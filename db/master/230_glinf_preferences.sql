-- Application variables of a new data branch and the definitions of the
-- users' general preferences (module IFC).

INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES
    ('LUMRAVIA', 'LAST_UPGRA', '17235'),
    ('LUMRAVIA', 'SYSTEM_LANG', 'CSY'),
    ('LUMRAVIA', 'OWN_COUNTRY', 'CZ'),
    ('LUMRAVIA', 'OWN_CURRENCY', 'CZK'),
    ('LUMRAVIA', 'PLATCE_DPH', 'TRUE'),
    ('LUMRAVIA', 'PRAVA_NAOSTRO', 'TRUE'),
    -- One letter per switch; position 9: S mails go to the bin, H deleted for good.
    ('LUMRAVIA', 'GLOBAL_PARAMS', 'NNNNNNNNSNNNNNNN'),
    ('LUMRAVIA', 'STRED_DELKA_ID', '3'),
    ('LUMRAVIA', 'USEK_DELKA_ID', '3'),
    ('LUMRAVIA', 'POCET_MIST_MNOZ', '3'),
    ('LUMRAVIA', 'POCET_MIST_CENA', '2'),
    ('LUMRAVIA', 'POCET_MIST_ALTER', 'FALSE'),
    ('LUMRAVIA', 'NEW_STRUCT_SELECT', 'TRUE'),
    ('LUMRAVIA', 'FULLTXT_REFR_ONLINE', 'V'),
    ('LUMRAVIA', 'ZP_URC_DAT_VYSTAV', 'U'),
    ('LUMRAVIA', 'LOG_LEVEL', '2'),
    ('LUMRAVIA', 'MAX_FRAMES', '50'),
    ('LUMRAVIA', 'INBOX_MAX_REC_COUNT', '500'),
    ('LUMRAVIA', 'VALID_CHARS_TEL_NUM', '0123456789 ()+-/'),
    -- Colours as the settings store them: blue, green, red in one number.
    ('LUMRAVIA', 'COLOR_EDT', '16777215'),
    ('LUMRAVIA', 'COLOR_DIS', '14671839'),
    -- A soft yellow: the focus shows without a glaring fill.
    ('LUMRAVIA', 'COLOR_EDT_FOCUS', '13434879'),
    ('LUMRAVIA', 'COLOR_DIS_FOCUS', '16776176'),
    ('LUMRAVIA', 'COLOR_FOLDER_PANEL', '14671839'),
    ('LUMRAVIA', 'COLOR_FOLDER_TEXT', '0'),
    ('LUMRAVIA', 'BLOKACE_KLIENTU', 'FALSE'),
    ('OBKOEM', 'LIMIT_EMAIL_RCV_KB', '10240'),
    ('OBKOEM', 'PERIODA_OVER_DZ', '60'),
    ('OBKOEM', 'AVIZO_POVOLENO', 'TRUE'),
    ('OBDO', 'UCT_SLOZK_REZIM', 'X'),
    ('OBPD', 'RESET_CEN_NOVY_DOKL', 'V'),
    ('OBPD', 'ZPUSOB_BLOKACI', 'N'),
    -- The product label export of the workstations: an ini text in BLOB_GLINF.
    ('OBPD', 'LBL_EXP_DFLT_TYP', NULL),
    -- The states of order items that count towards a reorder (code list
    -- RSPOBJ_DOKOV), of supplier and of customer orders.
    ('OBPD', 'DFLT_RSP_OBJ_DODAV', 'NP'),
    ('OBPD', 'DFLT_RSP_OBJ_ZAKAZ', 'NP'),
    -- A customer order without a seller is refused when set; a new one
    -- takes its customer's salesman as seller when set.
    ('OBDO', 'PRODEJ_NUTNY_PRODEJCE', 'FALSE'),
    ('OBDMSMBZ', 'INIT_PROD_DLE_OBCH_ACTOR', 'FALSE'),
    ('OBMZ', 'NRM_MZ_OBD_OTEVRENE', '0');

-- Data types of preferences: 1 yes/no, 2 text, 3 whole number.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'TREE', 'INS_CTR_PROTIOBJ', 'Vkládat protiobjekt do stromu', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'UNIV', 'EDIT_VYB_POLE_DELAY', 'Zpoždění výběrových polí (ms)', 3, '500', NULL, NULL, '0', '5000'),
    ('IFC', 'UNIV', 'ENAB_ENTER_LIKE_TAB', 'Enter přechází na další pole', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'VIRE', 'USER_BG_LBL_ZVYRAZNIT', 'Zvýraznit pozadí popisků', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'AVPR', 'EVENT_CTR_ABORT_NOTIF', 'Upozornit na přerušení centra událostí', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'AVPR', 'ZOBR_V_SOUVISI', 'Zobrazovat avíza v souvislostech', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'UNIV', 'POUZ_DOC_ACTIVEX', 'Dokumenty otevírat ve vloženém editoru', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'PODSVITIT_RADEK', 'Podsvítit aktuální řádek tabulky', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'OZNAC_LUMRA_BASK', 'Označit objekty v košíku', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'ORDER_OBPD_KOD', 'Řadit produkty podle kódu', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'TBLK', 'STYL_GRIDU', 'Vzhled tabulek (STD standardní, FLT plochý, ULF velmi plochý)', 2, 'FLT', NULL, NULL, NULL, NULL),
    ('IFC', 'UNIV', 'POVOLIT_ZVUKY', 'Povolit zvuky událostí', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'UNIV', 'DOTAZ_NA_ZAVRENI_LUMRA', 'Ptát se před ukončením programu', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'PROB', 'SPENDLIK_SHORTCUT', 'Připínáček v prohlížečích', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'PROB', 'VH_LOOK', 'Vlastní vzhled prohlížečů', 1, '0', '0', '1', NULL, NULL),
    ('IFC', 'PROB', 'ZOBRAZIT_STROM_TRID', 'Strom druhů na kartě Souvisí', 1, '1', '0', '1', NULL, NULL),
    -- A received HTML mail is shown as its plain text unless "A".
    ('IFC', 'PROB', 'HTML_VIEW', 'Přijaté zásilky zobrazovat ve formátu HTML (A/V)', 2, 'V', NULL, NULL, NULL, NULL),
    ('IFC', 'PROB', 'SEND_MAIL_CONFIRM', 'Při odeslání zásilky potvrdit volby', 1, '1', '0', '1', NULL, NULL),
    ('IFC', 'VIRE', 'TMST_FORMAT_CRE_AVI', 'Formát data a času', 2, 'K', NULL, NULL, NULL, NULL);
UPDATE TPREDE SET KODCIS_PREDE = 'TMST_FORMAT' WHERE KOD_VLAST_PREDE = 'TMST_FORMAT_CRE_AVI';
