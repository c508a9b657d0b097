-- The system model of the payment rows of db/lumravia/460.

SELECT Model_Entita('TPEDOB', 'Řádky peněžních dokladů');

SELECT Model_Pole('TPEDOB', sloupec, nazev) FROM (VALUES
    ('ID_PEDOB', 'ID řádku'),
    ('ID_DOKLA_PEDOB', 'Doklad'),
    ('VARS_PEDOB', 'Variabilní symbol'),
    ('MENA_PEDOB', 'Měna párovaného dokladu'),
    ('KURS_PEDOB', 'Kurz párovaného dokladu'),
    ('KURS_JEDN_PEDOB', 'Jednotka kurzu'),
    ('ID_SUBJC_PEDOB', 'Plátce')) AS x(sloupec, nazev);

-- Accounting documents list their content rows (TDOKOB), money documents
-- with their payment rows (TPEDOB).
UPDATE TSMTRI SET T_OBSAH_SMTRI = v.tabulka
    FROM (VALUES ('OBDO', 'TDOKOB'), ('OBDOPE', 'TPEDOB')) AS v(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = v.kod;

SELECT Model_Entita('TPODOB', 'Pokladní části řádků');
SELECT Model_Pole('TPODOB', sloupec, nazev) FROM (VALUES
    ('ID_PODOB', 'ID řádku'),
    ('ID_DOKLA_PODOB', 'Doklad'),
    ('ID_SLMES_PODOB', 'Mzdová položka')) AS x(sloupec, nazev);
