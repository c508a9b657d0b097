-- The chart of accounts (db/lumravia/235) in the model.

SELECT Model_Entita(t, n) FROM (VALUES ('TUROZS', 'Syntetické účty'), ('TUROZA', 'Analytické účty')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUROZS', 'UCET_UROZS', 'Syntetický účet'), ('TUROZS', 'IDI_UCOBD_UROZS', 'Účetní období'),
    ('TUROZS', 'NAZEV_UROZS', 'Název účtu'), ('TUROZS', 'TYP_RV_UROZS', 'Rozvahový nebo výsledkový'),
    ('TUROZS', 'VYNOSY_UROZS', 'Výnosový účet'), ('TUROZS', 'KOREKCE_UROZS', 'Korekční'),
    ('TUROZS', 'TYP_AP_UROZS', 'Typ aktiva/pasiva'),
    ('TUROZA', 'UCET_UROZA', 'Účet'), ('TUROZA', 'IDI_UCOBD_UROZA', 'Účetní období'),
    ('TUROZA', 'UCET_UROZS_UROZA', 'Syntetický účet'), ('TUROZA', 'NAZEV_UROZA', 'Název účtu'),
    ('TUROZA', 'KOREKCE_UROZA', 'Korekční'), ('TUROZA', 'INVENT_UROZA', 'Inventarizovatelný účet'),
    ('TUROZA', 'DZPR_UROZA', 'Daňově uznatelný účet'), ('TUROZA', 'SIGN_UROZA', 'Požadované znaménko zůstatku')
) AS x(t, c, l);
SELECT Model_Entita('TUROZP', 'Popisy účtů');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUROZP', 'UCET_UROZA_UROZP', 'Účet'), ('TUROZP', 'IDI_UROZA_UROZP', 'Účetní období'),
    ('TUROZP', 'POPIS_UROZP', 'Popis účtu')
) AS x(t, c, l);
