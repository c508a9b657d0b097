-- The system model of the bank accounts' columns of db/lumravia/462.

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TBANUC', 'IBAN_BANUC', 'IBAN'), ('TBANUC', 'ID_AUTOR_BANUC', 'Posledně modifikoval'),
    ('TBANUC', 'TS_MODIF_BANUC', 'Okamžik poslední modifikace'), ('TBANUC', 'POZNAMKA_BANUC', 'Poznámka'),
    ('TBANUC', 'DAT_ZANIK_BANUC', 'Zánik'), ('TSUBUC', 'STD_SUBUC', 'Výchozí účet'),
    ('TBANOB', 'SWIFT_BANOB', 'Kód banky protiúčtu'), ('TBANOB', 'CISLO_BANUC_BANOB', 'Protiúčet')
) AS x(t, c, l);
