-- The system model of the report manager's tables of db/lumravia/500:
-- filters, sorts and sub-reports of stored report queries.

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TDEFPF', 'Filtry dotazů tiskových sestav'),
    ('TDEFPS', 'Setřídění dotazů tiskových sestav'),
    ('TDEFPD', 'Podsestavy tiskových sestav')) AS x(tabulka, nazev);

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDEFPF', 'WBNM_DOTAZ_DEFPF', 'Dotaz'),
    ('TDEFPF', 'NAZEV_DEFPF', 'Název'),
    ('TDEFPF', 'DEFINICE_DEFPF', 'Definice'),
    ('TDEFPS', 'WBNM_DOTAZ_DEFPS', 'Dotaz'),
    ('TDEFPS', 'NAZEV_DEFPS', 'Název'),
    ('TDEFPS', 'DEFINICE_DEFPS', 'Definice'),
    ('TDEFPD', 'SID_DEFPD', 'Definice'),
    ('TDEFPD', 'NAZEV_DEFPD', 'Název'),
    ('TDEFPD', 'WBNM_DOTAZ_DEFPD', 'Dotaz'),
    ('TDEFPD', 'WBNM_POHLED_DEFPD', 'Pohled')) AS x(tabulka, sloupec, nazev);
