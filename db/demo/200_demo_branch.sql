-- The demonstration branch says what it is: the branch choice of the main
-- client lists it as a demonstration branch (kind "X"), which only such a
-- branch may be replaced or deleted as.
INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES
    ('LUMRAVIA', 'APPL_TYPE', 'X'),
    ('LUMRAVIA', 'START_KOMENT', 'Demonstrační firma Modrásek s.r.o.')
ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = excluded.HODNOTA_GLINF;
