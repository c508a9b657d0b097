-- The model of the document tables of db/lumravia/400 (entities, fields
-- with their code lists), the tables the document classes add to their
-- chain, the code lists of documents (payment methods, purposes of supply,
-- ways of transport, delivery terms, rate choice, areas, supply types,
-- sides, price modes), the relation types the document texts name and the
-- way the classes choose their exchange rate.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TDADOK', 'Faktury'), ('TPRODE', 'Faktury vydané'), ('TDOLIS', 'Dodací listy'),
    ('TDLVYD', 'Dodací listy vydané'), ('TDLPRI', 'Dodací listy přijaté'), ('TDOKLI', 'Interní doklady'),
    ('TPEDOK', 'Peněžní doklady'), ('TPODOK', 'Pokladní doklady'), ('TSKDOK', 'Skladové doklady'),
    ('TZALPR', 'Zálohové listy'),
    ('TZALEX', 'Rozpis DPH záloh'), ('TDOKPU', 'Předkontace dokladů'), ('TDOKOB', 'Řádky dokladů'),
    ('TDOKXX', 'Uživatelské hodnoty řádků'), ('TSLDKL', 'Knihy dokladů'), ('TSLSKL', 'Sklady'),
    ('TSLPOK', 'Pokladny'), ('TSLPVD', 'Prodejní dny pokladen'), ('TSLBUC', 'Vlastní bankovní účty'),
    ('TSLDOK', 'Dokladové vlastnosti složek'), ('TPRPEN', 'Platidla'), ('TSMLOU', 'Smlouvy'),
    ('TKURZY', 'Kurzy měn'), ('TZMNPV', 'Změny přepínačů dokladů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TZMNPV', 'ID_ZMNPV', 'Změna přepínače'), ('TZMNPV', 'ID_OBJCT_ZMNPV', 'Doklad'),
    ('TZMNPV', 'PRIZNAK_ZMNPV', 'Přepínač'), ('TZMNPV', 'HODNOTA_ZMNPV', 'Zapnut'),
    ('TZMNPV', 'ID_UZIVA_ZMNPV', 'Přepnul'), ('TZMNPV', 'DAT_ZMNPV', 'Kdy'),
    ('TSUBJC', 'LIMIT_POHL_PO_SUBJC', 'Limit pohledávek po splatnosti'), ('TSUBJC', 'LIMIT_POHL_SUBJC', 'Limit pohledávek'),
    ('TDOKLA', 'STRANA_ZASOB_DOKLA', 'Strana zásob'), ('TDOKLA', 'DPH_TYPPLN_DOKLA', 'Typ plnění DPH'),
    ('TDOKLA', 'UCET_MD_DOKLA', 'Účet MD'), ('TDOKLA', 'UCET_DAL_DOKLA', 'Účet Dal'),
    ('TDOKLA', 'SAZ_DPH_SNIZ_DOKLA', 'Snížená sazba DPH'), ('TDOKLA', 'SAZ_DPH_ZAKL_DOKLA', 'Základní sazba DPH'),
    ('TDOKLA', 'OBLAST_URC_DOKLA', 'Oblast určení'), ('TDOKLA', 'VATNO_OWN_DOKLA', 'Vlastní DIČ'),
    ('TDOKLA', 'VATNO_ACTOR_DOKLA', 'DIČ protistrany'), ('TDOKLA', 'ZP_VOLBY_KURSU_DOKLA', 'Způsob volby kurzu'),
    ('TDOKLA', 'KURS_DOKLA', 'Kurz'), ('TDOKLA', 'KURS_JEDN_DOKLA', 'Jednotka kurzu'),
    ('TDOKLA', 'KROK_ZAOKR_DOKLA', 'Krok zaokrouhlení'), ('TDOKLA', 'CDPH_DOKLA', 'Ceny s DPH / bez DPH'),
    ('TDOKLA', 'ID_ZAKAZ_DOKLA', 'Zakázka'), ('TDOKLA', 'ID_ACTOR_DOKLA', 'Protistrana'),
    ('TDOKLA', 'UCEL_DODAV_DOKLA', 'Účel dodávky'), ('TDOKLA', 'DAT_PLNENI_DOKLA', 'Datum zdanitelného plnění'),
    ('TDOKLA', 'DAT_VYSTAV_DOKLA', 'Datum vystavení'), ('TDOKLA', 'DAT_ZAUCT_DOKLA', 'Datum zaúčtování'),
    ('TDOKLA', 'DOBROPIS_DOKLA', 'Dobropis'), ('TDOKLA', 'VASE_CISLO_DOKLA', 'Vaše číslo'),
    ('TDOKLA', 'FORM_GRP_UCT_DOKLA', 'Účtovat'),
    ('TDOKLA', 'CAST_C_NM_DOKLA', 'Částka celkem v domácí měně'),
    ('TPARDO', 'FORMA_UHR_PARDO', 'Forma úhrady'), ('TPARDO', 'ID_DFLT_PEN_KONT_PARDO', 'Účet / pokladna'),
    ('TPARDO', 'DAT_SPLAT_PARDO', 'Datum splatnosti'), ('TPARDO', 'KONS_PARDO', 'Konstantní symbol'),
    ('TPARDO', 'SPES_PARDO', 'Specifický symbol'), ('TPARDO', 'UCET_PAROV_PARDO', 'Účet párování'),
    ('TPARDO', 'CASTKA_POC_PARDO', 'Částka k úhradě'), ('TPARDO', 'CASTKA_AKT_PARDO', 'Zbývá uhradit'),
    ('TPARDO', 'CASTKA_P_NM_PARDO', 'Částka k úhradě v domácí měně'),
    ('TPARDO', 'CASTKA_A_NM_PARDO', 'Zbývá uhradit v domácí měně'),
    ('TPARDO', 'VYROVNAN_PARDO', 'Vyrovnáno'), ('TPARDO', 'UHRAZEN_PARDO', 'Uhrazeno'),
    ('TSUBJC', 'MENA_SUBJC', 'Měna'), ('TSUBJC', 'POC_DNI_SPLAT_SUBJC', 'Počet dní splatnosti'),
    ('TSUBJC', 'FORMA_UHR_SUBJC', 'Forma úhrady'), ('TSUBJC', 'ZPUS_DOPR_SUBJC', 'Způsob dopravy'),
    ('TSUBJC', 'DOD_POD_IC_KOD_SUBJC', 'Dodací podmínky'),
    ('TSUBJC', 'DFLT_TTP_PRODE_SUBJC', 'Tisk položek faktury'),
    ('TSUBJC', 'DFLT_TTP_DLVYD_SUBJC', 'Tisk položek dodacího listu'),
    ('TSUBJC', 'PREVOD_POVOL_SUBJC', 'Povolen bankovní převod'),
    ('TDPHDR', 'CTR_SKUP_DPHDR', 'Skupina kontrolního hlášení'),
    ('TSMTRI', 'ZP_VOLBY_KURSU_SMTRI', 'Způsob volby kurzu'),
    ('TVATNO', 'DT_START_VATNO', 'Platnost od'), ('TVATNO', 'DT_END_VATNO', 'Platnost do'),
    ('TVATNO', 'DT_LAST_VALID_VATNO', 'Datum posledního ověření'),
    ('TVATNO', 'HIST_VALID_VATNO', 'Historie ověřování'),
    ('TDADOK', 'ID_DADOK', 'Doklad'), ('TDADOK', 'SPLAT_DADOK', 'Počet dní splatnosti'),
    ('TDADOK', 'ZAKL_SPLAT_DADOK', 'Splatnost od'), ('TDADOK', 'PROC_PEN_DADOK', 'Penále v procentech'),
    ('TDADOK', 'ZPUS_DOPR_DADOK', 'Způsob dopravy'),
    ('TPRODE', 'ID_PRODE', 'Doklad'), ('TPRODE', 'TYP_TISK_POLOZ_PRODE', 'Tisk položek'),
    ('TDOLIS', 'ID_DOLIS', 'Doklad'), ('TDOLIS', 'ID_SKLAD_DOLIS', 'Sklad'),
    ('TDOLIS', 'ZPUS_DOPR_DOLIS', 'Způsob dopravy'), ('TDOLIS', 'DOD_POD_IC_KOD_DOLIS', 'Dodací podmínky'),
    ('TDOLIS', 'DOD_POD_IC_MISTO_DOLIS', 'Místo dodání'), ('TDOLIS', 'ZEME_PUVOD_DOLIS', 'Země původu'),
    ('TDOLIS', 'ID_PROTISTRANA_DOLIS', 'Protistrana'), ('TDOLIS', 'ID_VLASTNISTRANA_DOLIS', 'Vlastní strana'),
    ('TDOLIS', 'ID_FAKTURACE_DOLIS', 'Fakturace'), ('TDOLIS', 'ID_PRODEJCE_DOLIS', 'Prodejce'),
    ('TDOLIS', 'ID_REALIZATOR_DOLIS', 'Realizátor'), ('TDOLIS', 'PROC_PROD_PROV_DOLIS', 'Provize prodejce (%)'),
    ('TDOLIS', 'PROC_REAL_PROV_DOLIS', 'Provize realizátora (%)'),
    ('TDOLIS', 'PROVIZE_STANOVENA_DOLIS', 'Provize stanovena'),
    ('TDOLIS', 'PROVIZE_ZUCTOVANA_DOLIS', 'Provize zúčtována'), ('TDOLIS', 'VYPORADAN_DOLIS', 'Vypořádán'),
    ('TDOLIS', 'UHRAZEN_DOLIS', 'Uhrazen'), ('TDOLIS', 'RUZNE_POST_ADR_DOLIS', 'Různé poštovní adresy'),
    ('TDOLIS', 'CASTKA_VCET_DPH_DOLIS', 'Částka včetně DPH'),
    ('TDLVYD', 'ID_DLVYD', 'Doklad'), ('TDLVYD', 'TYP_TISK_POLOZ_DLVYD', 'Tisk položek'), ('TDLPRI', 'ID_DLPRI', 'Doklad'),
    ('TDOKLI', 'ID_DOKLI', 'Doklad'), ('TDOKLI', 'SPECIALIZACE_DOKLI', 'Specializace'),
    ('TDOKLI', 'MZD_SPEC_DOKLI', 'Mzdová specializace'), ('TDOKLI', 'NRM_MZOBD_DOKLI', 'Mzdové období'),
    ('TPEDOK', 'ID_PEDOK', 'Doklad'), ('TPEDOK', 'MENA_PEDOK', 'Měna platidla'),
    ('TPEDOK', 'KURS_PEDOK', 'Kurz platidla'), ('TPEDOK', 'ID_PLAT_PRIJ_PEDOK', 'Platba'),
    ('TPODOK', 'ID_PODOK', 'Doklad'), ('TPODOK', 'PV_PODOK', 'Příjem / výdej'),
    ('TPODOK', 'LOCK_PODOK', 'Uzamčen'), ('TPODOK', 'JEDNORADKOVY_PODOK', 'Jednořádkový'),
    ('TSKDOK', 'ID_SKDOK', 'Doklad'), ('TSKDOK', 'POVOL_MINUS_SKDOK', 'Povolit záporný stav'),
    ('TZALPR', 'ID_ZALPR', 'Doklad'), ('TZALPR', 'SCHVALEN_ZALPR', 'Schválen'),
    ('TZALPR', 'POVOL_PLATBU_ZALPR', 'Platba povolena'), ('TZALPR', 'ID_DODAVATEL_ZALPR', 'Dodavatel'),
    ('TZALEX', 'ID_ZALEX', 'ID řádku'), ('TZALEX', 'ID_DOKLA_ZALEX', 'Doklad'),
    ('TZALEX', 'IDI_DPHDR_ZALEX', 'Druh DPH'), ('TZALEX', 'NAZEV_ZALEX', 'Název'),
    ('TZALEX', 'CAST_ZAKL_OPER_ZALEX', 'Základ'), ('TZALEX', 'CAST_DPH_OPER_ZALEX', 'DPH'),
    ('TZALEX', 'CAST_CELK_OPER_ZALEX', 'Celkem'), ('TZALEX', 'CAST_ZAKL_NM_ZALEX', 'Základ v domácí měně'),
    ('TZALEX', 'CAST_DPH_NM_ZALEX', 'DPH v domácí měně'), ('TZALEX', 'CAST_CELK_NM_ZALEX', 'Celkem v domácí měně'),
    ('TZALEX', 'SEANCE_ZALEX', 'Relace dočasného řádku'),
    ('TZALEX', 'TMP_ZALEX', 'Dočasný'),
    ('TDOKPU', 'ID_DOKPU', 'ID předkontace'), ('TDOKPU', 'ID_DOKLA_DOKPU', 'Doklad'),
    ('TDOKPU', 'DRUH_DOKPU', 'Druh předkontace'), ('TDOKPU', 'IDI_DPHDR_DOKPU', 'Druh DPH'),
    ('TDOKPU', 'UCET_MD_DOKPU', 'Účet MD'), ('TDOKPU', 'UCET_DAL_DOKPU', 'Účet Dal'),
    ('TDOKPU', 'STRED_MD_DOKPU', 'Středisko MD'), ('TDOKPU', 'STRED_DAL_DOKPU', 'Středisko Dal'),
    ('TDOKPU', 'ID_UCSOU_DOKPU', 'Účetní souvztažnost'), ('TDOKPU', 'NAZEV_DOKPU', 'Název'),
    ('TDOKPU', 'IMPLICIT_DOKPU', 'Výchozí'),
    ('TDOKOB', 'ID_DOKOB', 'ID řádku'), ('TDOKOB', 'ID_DOKLA_DOKOB', 'Doklad'),
    ('TDOKOB', 'ID_DOKOV_DOKOB', 'Položka'), ('TDOKOB', 'ID_PARDO_DOKOB', 'Párovaný doklad'),
    ('TDOKOB', 'ID_DOKPU_Z_DOKOB', 'Předkontace'), ('TDOKOB', 'ID_DOKPU_D_DOKOB', 'Předkontace DPH'),
    ('TDOKOB', 'TYP_POL_DOKOB', 'Typ položky'), ('TDOKOB', 'PORADI_DOKOB', 'Pořadí'),
    ('TDOKOB', 'FLAGS_DOKOB', 'Příznaky'), ('TDOKOB', 'MNOZ_DOKOB', 'Množství'),
    ('TDOKOB', 'CENA_JEDN_DOKOB', 'Jednotková cena'), ('TDOKOB', 'JEDN_ZAKL_DOKOB', 'Jednotková cena bez DPH'),
    ('TDOKOB', 'JEDN_DPH_DOKOB', 'Jednotková DPH'), ('TDOKOB', 'JEDN_SLB_DOKOB', 'Jednotková sleva bez DPH'),
    ('TDOKOB', 'JEDN_SLV_DOKOB', 'Jednotková sleva s DPH'), ('TDOKOB', 'CASTKA_ZAKL_DOKOB', 'Základ'),
    ('TDOKOB', 'CASTKA_DPH_DOKOB', 'DPH'), ('TDOKOB', 'CASTKA_Z_NM_DOKOB', 'Základ v domácí měně'),
    ('TDOKOB', 'CASTKA_D_NM_DOKOB', 'DPH v domácí měně'), ('TDOKOB', 'CASTKA_NM_DOKOB', 'Částka v domácí měně'),
    ('TDOKOB', 'CASTKA_NM_MD_DOKOB', 'Částka MD v domácí měně'),
    ('TDOKOB', 'CASTKA_NM_DAL_DOKOB', 'Částka Dal v domácí měně'), ('TDOKOB', 'CASTKA_OPER_DOKOB', 'Částka'),
    ('TDOKOB', 'CASTKA_OPER_MD_DOKOB', 'Částka MD'), ('TDOKOB', 'CASTKA_OPER_DAL_DOKOB', 'Částka Dal'),
    ('TDOKOB', 'CASTKA_SOUCET_NM_DOKOB', 'Celkem v domácí měně'), ('TDOKOB', 'PROTIUCET_DOKOB', 'Protiúčet'),
    ('TDOKXX', 'ID_OBJCT_DOKXX', 'Objekt'), ('TDOKXX', 'ID_DOKOV_DOKXX', 'Položka'),
    ('TDOKXX', 'MNOZ_USER_DOKXX', 'Množství uživatele'), ('TDOKXX', 'MNOZ_DOPOR_DOKXX', 'Doporučené množství'),
    ('TDOKXX', 'MNOZ_POZAD_DOKXX', 'Požadované množství'), ('TDOKXX', 'MNOZ_SKUT_DOKXX', 'Skutečné množství'),
    ('TDOKXX', 'CENA_USER_DOKXX', 'Cena uživatele'), ('TDOKXX', 'CENA_DOPOR_DOKXX', 'Doporučená cena'),
    ('TDOKXX', 'CENA_USR_NAK_DOKXX', 'Nákupní cena uživatele'),
    ('TDOKXX', 'CENA_DOP_NAK_DOKXX', 'Doporučená nákupní cena'), ('TDOKXX', 'MENA_DOKXX', 'Měna'),
    ('TSLDKL', 'ID_SLDKL', 'Kniha'), ('TSLDKL', 'UCET_ZASOB_SLDKL', 'Evidenční účet'),
    ('TSLDKL', 'SPOLECNY_UCET_SLDKL', 'Společný účet'), ('TSLDKL', 'METODA_OCENENI_SLDKL', 'Metoda ocenění'),
    ('TSLDKL', 'PROC_DIFF_SKLCN_SLDKL', 'Povolená odchylka ceny (%)'),
    ('TSLDKL', 'UZIV_CTRL_SLDKL', 'Uživatelská kontrola'), ('TSLDKL', 'IMP_PATH_SLDKL', 'Složka importu'),
    ('TSLDKL', 'IMP_PROC_NAME_SLDKL', 'Procedura importu'), ('TSLDKL', 'EXP_PATH_SLDKL', 'Složka exportu'),
    ('TSLDKL', 'EXP_PROC_NAME_SLDKL', 'Procedura exportu'),
    ('TSLDKL', 'EXP_FILENAME_MASK_SLDKL', 'Maska souboru exportu'),
    ('TSLSKL', 'ID_SLSKL', 'Sklad'), ('TSLSKL', 'CRADA_VYDEJ_SLSKL', 'Řada výdejek'),
    ('TSLSKL', 'CRADA_PRIJEM_SLSKL', 'Řada příjemek'), ('TSLSKL', 'UZAVRENA_SLSKL', 'Uzavřen'),
    ('TSLSKL', 'OBJEDNAVKOVY_SLSKL', 'Objednávkový'), ('TSLSKL', 'IDI_DUCOB_UZAV_SLSKL', 'Uzavřen do období'),
    ('TSLSKL', 'DUCOB_INV_SLSKL', 'Období inventury'),
    ('TSLPOK', 'ID_SLPOK', 'Pokladna'), ('TSLPOK', 'CRADA_VYDEJ_SLPOK', 'Řada výdajů'),
    ('TSLPOK', 'CRADA_PRIJEM_SLPOK', 'Řada příjmů'), ('TSLPOK', 'DFLT_MENA_PRPEN_SLPOK', 'Výchozí měna'),
    ('TSLPOK', 'DAT_UZAV_SLPOK', 'Poslední uzávěrka'), ('TSLPOK', 'UZAVRENA_SLPOK', 'Uzavřena'),
    ('TSLPOK', 'POVOLIT_VROK_SLPOK', 'Maloobchodní prodej'), ('TSLPOK', 'CENTRALA_VROK_SLPOK', 'Centrála'),
    ('TSLPOK', 'DAT_PROD_VROK_SLPOK', 'Prodejní den'), ('TSLPOK', 'CFG_ZNAKOVY_TISK_SLPOK', 'Znakový tisk'),
    ('TSLPOK', 'NAB_DLG_SABL_IND_PR_SLPOK', 'Nabízet šablonu faktury'),
    ('TSLPOK', 'ID_SLSKL_SLPOK', 'Sklad'), ('TSLPOK', 'ID_PRODE_SLPOK', 'Souhrnná faktura'),
    ('TSLPOK', 'ID_SKDKV_SLPOK', 'Souhrnná výdejka'), ('TSLPOK', 'ID_PODOK_SLPOK', 'Souhrnný příjem'),
    ('TSLPOK', 'ID_SABLO_PRODE_SLPOK', 'Šablona faktury'), ('TSLPOK', 'ID_SABLO_PRODI_SLPOK', 'Šablona účtenky'),
    ('TSLPOK', 'ID_SABLO_SKDKV_SLPOK', 'Šablona výdejky'), ('TSLPOK', 'ID_SABLO_PODOK_SLPOK', 'Šablona příjmu'),
    ('TSLPOK', 'ID_SABLO_DLVYD_SLPOK', 'Šablona dodacího listu'),
    ('TSLPVD', 'ID_SLPOK_SLPVD', 'Pokladna'), ('TSLPVD', 'DAT_PROD_SLPVD', 'Prodejní den'),
    ('TSLPVD', 'ID_SLSKL_SLPVD', 'Sklad'), ('TSLPVD', 'ID_PRODE_SLPVD', 'Souhrnná faktura'),
    ('TSLPVD', 'ID_SKDKV_SLPVD', 'Souhrnná výdejka'), ('TSLPVD', 'ID_PODOK_SLPVD', 'Souhrnný příjem'),
    ('TSLPVD', 'POCET_UCTENEK_SLPVD', 'Počet účtenek'), ('TSLPVD', 'TRZBY_BEZ_DPH_SLPVD', 'Tržby bez DPH'),
    ('TSLPVD', 'TRZBY_VCET_DPH_SLPVD', 'Tržby včetně DPH'),
    ('TSLBUC', 'ID_SLBUC', 'Bankovní účet'), ('TSLBUC', 'SWIFT_BANUC_SLBUC', 'Kód banky'),
    ('TSLBUC', 'CISLO_BANUC_SLBUC', 'Číslo účtu'), ('TSLBUC', 'CRADA_BANVY_SLBUC', 'Řada výpisů'),
    ('TSLBUC', 'CRADA_PLAPR_SLBUC', 'Řada platebních příkazů'),
    ('TSLBUC', 'NAB_VYD_FAKT_SLBUC', 'Nabízet na fakturách'),
    ('TSLBUC', 'CASTKA_LIMIT_OPER_SLBUC', 'Limit operace'), ('TSLBUC', 'MAX_POC_POLOZEK_SLBUC', 'Nejvýše položek'),
    ('TSLDOK', 'ID_SLDOK', 'Objekt'), ('TSLDOK', 'IST_SLDOK', 'Intrastat'),
    ('TSLDOK', 'IST_UZAVREN_SLDOK', 'Intrastat uzavřen'), ('TSLDOK', 'IST_ROK_SLDOK', 'Rok Intrastatu'),
    ('TSLDOK', 'IST_MESIC_SLDOK', 'Měsíc Intrastatu'), ('TSLDOK', 'DODAVKA_SLDOK', 'Dodávka'),
    ('TSLDOK', 'DODAV_CISLO_SLDOK', 'Číslo dodávky'), ('TSLDOK', 'DODAV_DP_DRUH_SLDOK', 'Druh dopravy'),
    ('TSLDOK', 'DODAV_DP_CISLO_SLDOK', 'Číslo dopravy'), ('TSLDOK', 'DODAV_ID_PREPRAV_SLDOK', 'Přepravce'),
    ('TSLDOK', 'DODAV_TS_PLAN_SLDOK', 'Plánované dodání'), ('TSLDOK', 'DODAV_TS_SKUT_SLDOK', 'Skutečné dodání'),
    ('TSLDOK', 'DODAV_EXP_DEF_SLDOK', 'Definice exportu'), ('TSLDOK', 'DODAV_EXP_TS_SLDOK', 'Exportováno'),
    ('TSLDOK', 'DODAV_EXP_ID_UZIVA_SLDOK', 'Exportoval'),
    ('TPRPEN', 'ID_PRPEN', 'Platidlo'), ('TPRPEN', 'MENA_PRPEN', 'Měna'), ('TPRPEN', 'SYMBOL_PRPEN', 'Symbol'),
    ('TSMLOU', 'ID_SMLOU', 'Smlouva'), ('TSMLOU', 'DAT_START_SMLOU', 'Platnost od'),
    ('TSMLOU', 'DAT_END_SMLOU', 'Platnost do'), ('TSMLOU', 'START_SMLOU', 'Zahájení'),
    ('TSMLOU', 'UKONCENA_SMLOU', 'Ukončena'), ('TSMLOU', 'PRUBEZNA_SMLOU', 'Průběžná'),
    ('TSMLOU', 'VICE_STRAN_SMLOU', 'Více stran'), ('TSMLOU', 'MENA_SMLOU', 'Měna'),
    ('TSMLOU', 'CENA_SMLOU', 'Cena'), ('TSMLOU', 'KOEF_SMLOU', 'Koeficient'),
    ('TSMLOU', 'POC_DNI_SPLAT_SMLOU', 'Počet dní splatnosti'),
    ('TSMLOU', 'POC_DNI_UPOZOR_SMLOU', 'Upozornit dní předem'), ('TSMLOU', 'FORMA_UHR_SMLOU', 'Forma úhrady'),
    ('TSMLOU', 'ZPUSOB_DOPR_SMLOU', 'Způsob dopravy'), ('TSMLOU', 'DOD_POD_IC_KOD_SMLOU', 'Dodací podmínky'),
    ('TSMLOU', 'UCEL_DODAV_SMLOU', 'Účel dodávky'), ('TSMLOU', 'ID_SKLAD_SMLOU', 'Sklad'),
    ('TSMLOU', 'ID_SML_PARTNER_SMLOU', 'Smluvní partner'), ('TSMLOU', 'ID_PRIJEMCE_SMLOU', 'Příjemce'),
    ('TSMLOU', 'ID_PRODEJCE_SMLOU', 'Prodejce'), ('TSMLOU', 'ID_REALIZATOR_SMLOU', 'Realizátor'),
    ('TSMLOU', 'ID_PREDM_SMLOU', 'Předmět'), ('TSMLOU', 'PROC_PROD_PROV_SMLOU', 'Provize prodejce (%)'),
    ('TSMLOU', 'PROC_REAL_PROV_SMLOU', 'Provize realizátora (%)'), ('TSMLOU', 'SML_POZICE_SMLOU', 'Smluvní pozice'),
    ('TSMLOU', 'SML_POZ_OWN_SMLOU', 'Vlastní smluvní pozice'), ('TSMLOU', 'TRIDA_VECI_SMLOU', 'Třída věci'),
    ('TSMLOU', 'TYP_TISK_POLOZ_SMLOU', 'Tisk položek'),
    ('TSMLOU', 'URC_DAT_RESET_CEN_SMLOU', 'Datum pro ceny'), ('TSMLOU', 'VLASTNI_OBSAH_SMLOU', 'Vlastní obsah'),
    ('TSMLOU', 'RUZNE_POST_ADR_SMLOU', 'Různé poštovní adresy'),
    ('TSMLOU', 'REALIZACE_SCHVALENA_SMLOU', 'Realizace schválena'),
    ('TSMLOU', 'ORIG_ULOZEN_SMLOU', 'Originál uložen'), ('TSMLOU', 'PASMO_DOD_SMLOU', 'Pásmo dodání'),
    ('TSMLOU', 'VERZE_NABIDKY_SMLOU', 'Verze nabídky'), ('TSMLOU', 'VYRAZ_SMLOU', 'Výraz'),
    ('TSMLOU', 'ZAL_DRUH_SMLOU', 'Druh zálohy'), ('TSMLOU', 'ZAL_PROC_SMLOU', 'Záloha (%)'),
    ('TSMLOU', 'ZAL_CASTKA_SMLOU', 'Záloha'),
    ('TKURZY', 'ID_KURZY', 'ID kurzu'), ('TKURZY', 'MENA_KURZY', 'Měna'), ('TKURZY', 'DAT_KURZY', 'Platí od'),
    ('TKURZY', 'KURS_KURZY', 'Kurz'), ('TKURZY', 'JEDN_KURZY', 'Jednotka'), ('TKURZY', 'ID_BANKY_KURZY', 'Banka')
) AS x(t, c, l);

-- The tables the document classes add to their chain.
UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka
FROM (VALUES ('OBDODD', 'TDADOK'), ('OBDODDPR', 'TPRODE'), ('OBDODL', 'TDOLIS'), ('OBDODLVY', 'TDLVYD'), ('OBDODLPR', 'TDLPRI'),
             ('OBDOIN', 'TDOKLI'), ('OBDOPE', 'TPEDOK'), ('OBDOPEPO', 'TPODOK'), ('OBDOSK', 'TSKDOK'),
             ('OBDOZL', 'TZALPR'), ('OBSLDK', 'TSLDKL'), ('OBSLDKSK', 'TSLSKL'), ('OBSLDKPO', 'TSLPOK'),
             ('OBSLDKBU', 'TSLBUC'), ('OBDMSM', 'TSMLOU')) AS t(kod, tabulka)
WHERE KOD_TRIDY_SMTRI = t.kod;

-- Every document class takes the rate of the day of the document.
UPDATE TSMTRI SET ZP_VOLBY_KURSU_SMTRI = 'D' WHERE KOD_TRIDY_SMTRI LIKE 'OBDO%';

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('FORMA_UHR', 'Forma úhrady', 'BP'),
    ('UCEL_DODAV', 'Účel dodávky', 'PR'),
    ('ZPUS_DOPR', 'Způsob dopravy', 'XXX'),
    ('DOD_POD_IC', 'Dodací podmínky', 'XXXX'),
    ('ZP_VOLBY_KURSU', 'Způsob volby kurzu', 'D'),
    ('OBLAST_URC', 'Oblast určení', 'T'),
    ('DPH_TYPPLN', 'Typ plnění DPH', 'U'),
    ('STRANA_DOKLA', 'Strana dokladu', 'X'),
    ('CDPH', 'Zadávání cen', 'B'),
    ('TYP_TISK_POLOZ', 'Tisk položek', 'X'),
    ('FORM_GRP_UCT', 'Účtovat', 'P')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('FORMA_UHR', 'BP', 'Bankovní převod', 1),
    ('FORMA_UHR', 'HO', 'Hotově', 2),
    ('FORMA_UHR', 'PK', 'Platební karta', 3),
    ('FORMA_UHR', 'IN', 'Inkaso', 4),
    ('FORMA_UHR', 'SL', 'Složenka', 5),
    ('FORMA_UHR', 'DO', 'Dobírka', 6),
    ('FORMA_UHR', 'UC', 'Zápočet', 7),
    ('FORMA_UHR', 'ZA', 'Uhrazeno zálohou', 8),
    ('UCEL_DODAV', 'PR', 'Prodej', 1),
    ('UCEL_DODAV', 'PZ', 'Nákup zboží', 2),
    ('UCEL_DODAV', 'SP', 'Spotřeba', 3),
    ('UCEL_DODAV', 'VY', 'Výroba', 4),
    ('UCEL_DODAV', 'PV', 'Převod mezi sklady', 5),
    ('ZPUS_DOPR', 'OSO', 'Osobní odběr', 1),
    ('ZPUS_DOPR', 'POS', 'Pošta', 2),
    ('ZPUS_DOPR', 'KUR', 'Kurýr', 3),
    ('ZPUS_DOPR', 'VLA', 'Vlastní doprava', 4),
    ('DOD_POD_IC', 'EXW', 'EXW - ze závodu', 1),
    ('DOD_POD_IC', 'FCA', 'FCA - vyplaceně dopravci', 2),
    ('DOD_POD_IC', 'CPT', 'CPT - přeprava placena do', 3),
    ('DOD_POD_IC', 'DAP', 'DAP - s dodáním v místě určení', 4),
    ('DOD_POD_IC', 'DDP', 'DDP - s dodáním clo placeno', 5),
    ('ZP_VOLBY_KURSU', 'D', 'Denní kurz ke dni uskutečnění', 1),
    ('ZP_VOLBY_KURSU', 'R', 'Ručně zadaný kurz', 2),
    ('OBLAST_URC', 'T', 'Tuzemsko', 1),
    ('OBLAST_URC', 'E', 'Jiný stát EU', 2),
    ('OBLAST_URC', 'M', 'Mimo EU', 3),
    ('DPH_TYPPLN', 'U', 'Uskutečněné plnění', 1),
    ('DPH_TYPPLN', 'P', 'Přijaté plnění', 2),
    ('DPH_TYPPLN', 'X', 'Mimo DPH', 3),
    ('STRANA_DOKLA', 'M', 'Má dáti', 1),
    ('STRANA_DOKLA', 'D', 'Dal', 2),
    ('STRANA_DOKLA', 'O', 'Obě strany', 3),
    ('STRANA_DOKLA', 'X', 'Žádná', 4),
    ('CDPH', 'B', 'Ceny bez DPH', 1),
    ('CDPH', 'V', 'Ceny včetně DPH', 2),
    ('TYP_TISK_POLOZ', 'P', 'Položkově', 1),
    ('TYP_TISK_POLOZ', 'S', 'Souhrnně', 2),
    ('FORM_GRP_UCT', 'P', 'Souhrnně podle předkontací', 1),
    ('FORM_GRP_UCT', 'Z', 'Každý řádek zvlášť', 2);

-- The fields that show a code list.
UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES
    ('FORMA_UHR_PARDO', 'FORMA_UHR'), ('FORMA_UHR_SUBJC', 'FORMA_UHR'), ('FORMA_UHR_SMLOU', 'FORMA_UHR'),
    ('UCEL_DODAV_DOKLA', 'UCEL_DODAV'), ('UCEL_DODAV_SMLOU', 'UCEL_DODAV'),
    ('ZPUS_DOPR_DADOK', 'ZPUS_DOPR'), ('ZPUS_DOPR_DOLIS', 'ZPUS_DOPR'), ('ZPUS_DOPR_SUBJC', 'ZPUS_DOPR'),
    ('ZPUSOB_DOPR_SMLOU', 'ZPUS_DOPR'), ('DOD_POD_IC_KOD_DOLIS', 'DOD_POD_IC'),
    ('DOD_POD_IC_KOD_SUBJC', 'DOD_POD_IC'), ('DOD_POD_IC_KOD_SMLOU', 'DOD_POD_IC'),
    ('ZP_VOLBY_KURSU_DOKLA', 'ZP_VOLBY_KURSU'), ('OBLAST_URC_DOKLA', 'OBLAST_URC'),
    ('DPH_TYPPLN_DOKLA', 'DPH_TYPPLN'), ('STRANA_PAROV_DOKLA', 'STRANA_DOKLA'),
    ('STRANA_ZASOB_DOKLA', 'STRANA_DOKLA'), ('CDPH_DOKLA', 'CDPH'), ('MENA_DOKLA', 'MENA'),
    ('MENA_SUBJC', 'MENA'), ('MENA_SMLOU', 'MENA'), ('MENA_PEDOK', 'MENA'), ('MENA_PRPEN', 'MENA'),
    ('MENA_KURZY', 'MENA'), ('TYP_TISK_POLOZ_PRODE', 'TYP_TISK_POLOZ'),
    ('TYP_TISK_POLOZ_DLVYD', 'TYP_TISK_POLOZ'), ('TYP_TISK_POLOZ_SMLOU', 'TYP_TISK_POLOZ'),
    ('DFLT_TTP_PRODE_SUBJC', 'TYP_TISK_POLOZ'), ('DFLT_TTP_DLVYD_SUBJC', 'TYP_TISK_POLOZ'),
    ('FORM_GRP_UCT_DOKLA', 'FORM_GRP_UCT')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

-- A document in a document folder (Intrastat, deliveries). A product kept by
-- a warehouse or a cash desk is the stock card, type 178.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (400, 'SLDO', 'Doklad ve složce dokladů', 'Doklad', 'Složka', 'OBDO', 'OB', true, false, NULL);

-- A document's counter-party is the object's actor.
UPDATE TSMTRI SET FIELD_ACTOR_SMTRI = 'ID_ACTOR_OBJCT' WHERE KOD_TRIDY_SMTRI = 'OBDO';

-- The specialisations of internal documents, the payroll ones of a payroll
-- document ("M"), and the advance's order.
SELECT Model_Pole('TZALPR', 'ID_SMLOU_ZALIS', 'Určeno pro objednávku');

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('SPC_INT_DOKL', 'Specializace interního dokladu', 'B'),
    ('MZD_SPEC_DOK', 'Mzdová specializace dokladu', 'ZAK')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('SPC_INT_DOKL', 'B', 'Běžný doklad', 1),
    ('SPC_INT_DOKL', 'M', 'Mzdový doklad', 2),
    ('SPC_INT_DOKL', 'O', 'Odpisy majetku', 3),
    -- The payroll's documents by what they settle: the employees' claims,
    -- the payroll's accounting for the employees ("Z") and the firm ("P"),
    -- the deductions and payouts, the taxes' and the insurances' levies.
    ('MZD_SPEC_DOK', 'ZAK', 'Závazky k zaměstnancům', 1),
    ('MZD_SPEC_DOK', 'FUZ', 'Zúčtovací doklad zaměstnanců', 2),
    ('MZD_SPEC_DOK', 'FUP', 'Zúčtovací doklad podniku', 3),
    ('MZD_SPEC_DOK', 'SRZ', 'Srážky ze mzdy zaměstnanců', 4),
    ('MZD_SPEC_DOK', 'SRP', 'Srážky ze mzdy podniku', 5),
    ('MZD_SPEC_DOK', 'ODZ', 'Odvod zálohové daně', 6),
    ('MZD_SPEC_DOK', 'ODS', 'Odvod srážkové daně', 7),
    ('MZD_SPEC_DOK', 'OSP', 'Odvod sociálního pojištění', 8),
    ('MZD_SPEC_DOK', 'OZP', 'Odvod zdravotního pojištění', 9),
    ('MZD_SPEC_DOK', 'OUP', 'Odvod zákonného úrazového pojištění', 10);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('SPECIALIZACE_DOKLI', 'SPC_INT_DOKL'), ('MZD_SPEC_DOKLI', 'MZD_SPEC_DOK')) AS x(pole, ciselnik)
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

-- The activities of a document: issuing (not a process property, its
-- activity asks its checks first) and the process properties a document's
-- viewer lists: printed (also on a template, whose copies start printed or
-- not) and posted; copying a template's pre-contations, whose right is
-- granted by its code.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN) VALUES
    ('OBDO', 'VYSTAVEN_DOKLA', 'Vystavit', false, 0, false),
    ('OBDO', 'VYTISTEN_DOKLA', 'Vytištěn', true, 1, true),
    ('OBDO', 'ZAUCTOVAN_DOKLA', 'Zaúčtován', true, 2, false),
    ('OBDO', 'PLNENI_DO_DOKLADU', 'Plnění jiného dokladu z tohoto', false, 3, false),
    ('OBDO', 'PLNENI_Z_DOKLADU', 'Plnění tohoto dokladu z jiného', false, 4, false),
    ('OBDO', 'COPY_PREDKONTACE', 'Načtení předkontací ze šablony', false, 5, false),
    ('OBDODDNA', 'NACTI_ROZDEL_CAST_Z_DOD', 'Rozdělení částky dle dodávky', false, 1, false),
    ('OBDODLPR', 'DOCENENI_DODAVKY', 'Docenění dodávky', false, 0, false),
    ('OBDODLPR', 'ROZDEL_CASTKU_DO_DOD', 'Rozdělení částky na dodávku', false, 1, false);

-- A document's partner shows as the contact's name, not its number.
UPDATE TSMFLD f SET ZOBRAZENI_SMFLD = '1' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKLA') AND k.NAZEV_TECH_SMKOM = 'ID_ACTOR_DOKLA';

-- The row editor's code lists: the kind of a content row, the entitlement
-- to deduct VAT and the reverse charge of a row's taxation.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('TYP_POLOZKY', 'Typ položky dokladu', 'B'),
    ('DPH_NAROKODP', 'Nárok na odpočet DPH', 'X'),
    ('PRIZ_ODP_DPH', 'Přenesení daňové povinnosti', 'X')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT * FROM (VALUES
    ('TYP_POLOZKY', 'B', 'Běžná položka', 1),
    ('TYP_POLOZKY', 'P', 'Párování dokladu', 2),
    ('TYP_POLOZKY', 'Z', 'Zaokrouhlení', 3),
    ('DPH_NAROKODP', 'X', 'Neurčeno', 1),
    ('DPH_NAROKODP', 'P', 'Plný nárok', 2),
    ('DPH_NAROKODP', 'K', 'Krácený nárok', 3),
    ('DPH_NAROKODP', 'B', 'Bez nároku', 4),
    ('PRIZ_ODP_DPH', 'X', 'Bez přenesení', 1),
    ('PRIZ_ODP_DPH', 'P', 'Přenesená daňová povinnost', 2)) AS x(ciselnik, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB c WHERE c.KOD_SMCIS_CISOB = x.ciselnik AND c.KLIC_CISOB = x.klic);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'TYP_POLOZKY' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOB') AND k.NAZEV_TECH_SMKOM = 'TYP_POL_DOKOB'
  AND f.CISELNIK_SMFLD IS DISTINCT FROM 'TYP_POLOZKY';

-- The kind of a cash document: an income or an expense of the desk.
WITH komponenty AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Druh pokladního dokladu', 'TYP_POKL_DOK') AS id
                    WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'TYP_POKL_DOK'))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'TYP_POKL_DOK', true, 'P' FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT * FROM (VALUES ('TYP_POKL_DOK', 'P', 'Příjem', 1), ('TYP_POKL_DOK', 'V', 'Výdej', 2)) AS x(ciselnik, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB c WHERE c.KOD_SMCIS_CISOB = x.ciselnik AND c.KLIC_CISOB = x.klic);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'TYP_POKL_DOK' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TPODOK') AND k.NAZEV_TECH_SMKOM = 'PV_PODOK'
  AND f.CISELNIK_SMFLD IS DISTINCT FROM 'TYP_POKL_DOK';

-- Whether a bank statement row is a receipt or an expense of the account.
WITH komponenty AS (SELECT Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', 'Příjem nebo výdej', 'PRIJEM_VYDEJ') AS id
                    WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'PRIJEM_VYDEJ'))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, 'PRIJEM_VYDEJ', true, 'P' FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT * FROM (VALUES ('PRIJEM_VYDEJ', 'P', 'Příjem', 1), ('PRIJEM_VYDEJ', 'V', 'Výdej', 2)) AS x(ciselnik, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB c WHERE c.KOD_SMCIS_CISOB = x.ciselnik AND c.KLIC_CISOB = x.klic);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'PRIJEM_VYDEJ' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TBANOB') AND k.NAZEV_TECH_SMKOM = 'PV_BANOB'
  AND f.CISELNIK_SMFLD IS DISTINCT FROM 'PRIJEM_VYDEJ';

-- The user's preferences of issuing and posting a document, defined so that
-- a user's own value is read at login and written again.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE) VALUES
    ('IFC', 'PRDO', 'VYST_DOKL_POTVRDIT', 'Při vystavení dokladu žádat potvrzení', 1, '1', '0', '1'),
    ('IFC', 'PRDO', 'VYST_DOKL_CTR_DAT_DL', 'Při vystavení faktury kontrolovat DUZP proti dodacím listům', 1, '0', '0', '1'),
    ('IFC', 'PRDO', 'VYST_DOKL_TISK', 'Po vystavení nebo zaúčtování dokladu nabídnout tisk', 1, '1', '0', '1'),
    ('IFC', 'PRDO', 'VYST_DOKL_DOPIS', 'Po vystavení faktury nabídnout dopis', 1, '1', '0', '1'),
    ('IFC', 'PRDO', 'DOTAZ_VYST_ZAV_DOKL', 'Při zavření nevystaveného dokladu nabídnout vystavení', 1, '0', '0', '1')
ON CONFLICT DO NOTHING;
