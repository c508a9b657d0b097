-- The system model of the distribution lists' table.

SELECT Model_Entita('TDLIST', 'Distribuční seznamy');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'ID_DLIST', 'ID distribučního seznamu'),
    ('TDLIST', 'ODESILAT_SMI_DLIST', 'Odesílat smí')
) AS x(t, c, l);
SELECT Model_Pole('TVADLU', 'TYP_PRAVA_VADLU', 'Právo ke schránce');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'AVIZO_VSEM_DLIST', 'Avízo všem členům'),
    ('TVADLU', 'DELEGAT_VADLU', 'Delegát')
) AS x(t, c, l);
