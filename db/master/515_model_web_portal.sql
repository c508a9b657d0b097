-- The model of the web portal's tables of db/lumravia/515.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TWBSYS', 'Webové systémy'), ('TWPROF', 'Profily webových systémů')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TWBSYS', 'KOD_WBSYS', 'Kód webového systému'), ('TWBSYS', 'NAZEV_WBSYS', 'Název webového systému'),
    ('TWPROF', 'KOD_WBSYS_WPROF', 'Webový systém'), ('TWPROF', 'KOD_WPROF', 'Kód profilu'),
    ('TWPROF', 'NAZEV_WPROF', 'Název profilu')
) AS x(t, c, l);

-- The portal's blocks of folders and their places in the profiles.
SELECT Model_Entita(t, n) FROM (VALUES
    ('TWBLOK', 'Bloky webového portálu'), ('TWPRBL', 'Umístění bloků v profilech')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TWBLOK', 'IDI_WBLOK', 'Blok'), ('TWBLOK', 'ID_OBJCT_WBLOK', 'Složka'), ('TWBLOK', 'DRUH_WBLOK', 'Druh bloku'),
    ('TWBLOK', 'ICO_DRUH_WBLOK', 'Ikona druhu'), ('TWBLOK', 'TITULEK_WBLOK', 'Titulek'),
    ('TWBLOK', 'TIT_ICO_WBLOK', 'Ikona v titulku'), ('TWBLOK', 'TYP_TITULKU_WBLOK', 'Typ titulku'),
    ('TWBLOK', 'ZALAMOVAT_WBLOK', 'Zalamovat'), ('TWBLOK', 'ORDER_WBLOK', 'Řazení'),
    ('TWBLOK', 'VLASTNI_ICO_WBLOK', 'Vlastní ikona'), ('TWBLOK', 'ICO_TRIDA_WBLOK', 'Ikona třídy'),
    ('TWBLOK', 'KOD_TRIDY_WBLOK', 'Třída'),
    ('TWPRBL', 'IDI_WBLOK_WPRBL', 'Blok'), ('TWPRBL', 'KOD_WBSYS_WPRBL', 'Webový systém'),
    ('TWPRBL', 'KOD_WPROF_WPRBL', 'Profil'), ('TWPRBL', 'UMISTENI_WPRBL', 'Umístění'),
    ('TWPRBL', 'PORADI_WPRBL', 'Pořadí'), ('TWPRBL', 'ZOBRAZIT_PRAZDNY_WPRBL', 'Zobrazit prázdný')
) AS x(t, c, l);

-- The contacts' web shop logins and the shop's access statistics.
SELECT Model_Entita(t, n) FROM (VALUES
    ('TSUWEB', 'Registrace kontaktů do eshopu'), ('TWSTAT', 'Statistika přístupů do eshopu')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSUWEB', 'ID_SUWEB', 'Kontakt'), ('TSUWEB', 'LOGNAME_SUWEB', 'Přihlašovací jméno do eshopu'),
    ('TSUWEB', 'PASSWORD_SUWEB', 'Otisk hesla do eshopu'),
    ('TWSTAT', 'ID_WSTAT', 'Přístup'), ('TWSTAT', 'ID_ALIAS_KONTAKT_WSTAT', 'Kontakt'),
    ('TWSTAT', 'ID_USER_LUMRA_WSTAT', 'Uživatel'), ('TWSTAT', 'KOD_WBSYS_WSTAT', 'Webový systém'),
    ('TWSTAT', 'TS_START_WSTAT', 'Začátek přístupu'), ('TWSTAT', 'TS_STOP_WSTAT', 'Konec přístupu'),
    ('TWSTAT', 'IP_WSTAT', 'Adresa IP'), ('TWSTAT', 'REFRESH_WSTAT', 'Počet obnovení'),
    ('TWSTAT', 'JS_READY_WSTAT', 'JavaScript připraven'), ('TWSTAT', 'BROWSER_WSTAT', 'Prohlížeč')
) AS x(t, c, l);

-- The web system and profile the user chose last in the portal's configuration.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE) VALUES
    ('IFC', 'LUMRARS', 'WBSYS', 'Naposledy použitý webový systém', 2, ''),
    ('IFC', 'LUMRARS', 'WPROF', 'Naposledy použitý profil webového systému', 2, '');
