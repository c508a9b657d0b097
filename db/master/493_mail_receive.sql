-- The system model of the receive program's records of db/lumravia/493.

SELECT Model_Entita('TPOPUI', 'Přijaté zprávy POP3');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPOPUI', 'ID_POPUI', 'ID'), ('TPOPUI', 'SCHRANKA_POPUI', 'Schránka'),
    ('TPOPUI', 'UIDL_POPUI', 'UIDL zprávy'),
    ('TPOPUI', 'TS_POPUI', 'Okamžik')
) AS x(t, c, l);
