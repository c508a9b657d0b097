-- Vazba typu 225: složka (strana A), kterou uživatel (strana B) chce vidět
-- při prvním startu dne.
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (225, 'PRST', 'Složka prvního startu', 'Složka', 'Uživatel při prvním startu dne', 'OBSL', 'OBSUOSUZ', true, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;
