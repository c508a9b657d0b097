-- The tax depreciation groups of the income tax law: years, straight-line
-- rates of the first and the further years, accelerated coefficients.
INSERT INTO TMAJKS (SKUPINA_MAJKS, DOBA_LET_MAJKS, SAZBA_PRVNI_MAJKS, SAZBA_DALSI_MAJKS, KOEF_PRVNI_MAJKS,
    KOEF_DALSI_MAJKS) VALUES
    (1, 3, 20, 40, 3, 4),
    (2, 5, 11, 22.25, 5, 6),
    (3, 10, 5.5, 10.5, 10, 11),
    (4, 20, 2.15, 5.15, 20, 21),
    (5, 30, 1.4, 3.4, 30, 31),
    (6, 50, 1.02, 2.02, 50, 51);
