-- The users' own mail counters the dashboard of the start node shows.
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUZIVA', 'EML_POCET_UZIVA', 'Počet zásilek'), ('TUZIVA', 'EML_OBJEM_CELK_UZIVA', 'Celkový objem zásilek'),
    ('TUZIVA', 'EML_ID_OBJEM_MAX_UZIVA', 'Největší zásilka'),
    ('TUZIVA', 'EML_OBJEM_MAX_UZIVA', 'Objem největší zásilky'),
    ('TUZIVA', 'EML_OBJEM_5PROC_UZIVA', 'Podíl 5 % největších zásilek na objemu'),
    ('TUZIVA', 'EML_PROC_Z_FIRMY_UZIVA', 'Podíl na objemu zásilek firmy')
) AS x(t, c, l);
