-- The server diagnostics' tables (db/lumravia/530).

SELECT Model_Entita('TLGTBL', 'Log databázového serveru');
SELECT Model_Entita('TKPROF', 'Profil SQL serveru');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TLGTBL', 'ID_LGTBL', 'ID řádku logu'),
    ('TLGTBL', 'DT_LGTBL', 'Datum'),
    ('TLGTBL', 'TM_LGTBL', 'Čas'),
    ('TLGTBL', 'SITUATION_LGTBL', 'Situace'),
    ('TLGTBL', 'APL_LGTBL', 'Aplikace'),
    ('TLGTBL', 'USER_LGTBL', 'Uživatel'),
    ('TLGTBL', 'CLNUM_LGTBL', 'Číslo klienta'),
    ('TLGTBL', 'MESSAGE_LGTBL', 'Zpráva'),
    ('TLGTBL', 'SESSION_LGTBL', 'Relace'),
    ('TLGTBL', 'CONTEXT_LGTBL', 'Kontext'),
    ('TKPROF', 'CATEGORY_NAME_KPROF', 'Kategorie'),
    ('TKPROF', 'OBJECT_NUMBER_KPROF', 'Číslo objektu'),
    ('TKPROF', 'OBJECT_NAME_KPROF', 'Objekt'),
    ('TKPROF', 'LINE_NUMBER_KPROF', 'Číslo řádku'),
    ('TKPROF', 'SQL_KPROF', 'SQL'),
    ('TKPROF', 'HIT_COUNT_KPROF', 'Hit count'),
    ('TKPROF', 'BRUTTO_TIME_KPROF', 'Brutto čas'),
    ('TKPROF', 'NETTO_TIME_KPROF', 'Netto čas'),
    ('TKPROF', 'ACTIVE_TIME_KPROF', 'Aktivní čas'),
    ('TKPROF', 'BRUTTO_TIME_AVG_KPROF', 'Brutto prům.'),
    ('TKPROF', 'NETTO_TIME_AVG_KPROF', 'Netto prům.')) AS x(tabulka, sloupec, nazev);
