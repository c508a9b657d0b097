-- Number series of every period: invoices, cash and bank documents,
-- delivery notes, orders and contracts; organisations and persons, whose
-- number the user is asked for with the series' next one proposed.
INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY, NAZEV_CRADY)
SELECT r.kod, o.IDI_UCOBD, r.trida, r.nazev
FROM TUCOBD o CROSS JOIN (VALUES
    ('FV', 'OBDODDPR', 'Faktury vydané'),
    ('FP', 'OBDODDNA', 'Faktury přijaté'),
    ('PPD', 'OBDOPEPO', 'Pokladní doklady'),
    ('BV', 'OBDOPEBV', 'Bankovní výpisy'),
    ('ID', 'OBDOIN', 'Interní doklady'),
    ('DLV', 'OBDODLVY', 'Dodací listy vydané'),
    ('DLP', 'OBDODLPR', 'Dodací listy přijaté'),
    ('OBZ', 'OBDMSMBZ', 'Objednávky od zákazníků'),
    ('OBD', 'OBDMSMBD', 'Objednávky dodavatelům'),
    ('SML', 'OBDMSMPL', 'Smlouvy'),
    ('ORG', 'OBSUOR', 'Organizace'),
    ('OS', 'OBSUOS', 'Osoby')) AS r(kod, trida, nazev);
