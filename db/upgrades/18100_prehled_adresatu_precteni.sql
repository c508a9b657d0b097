-- Přehled adresátů: okamžik potvrzeného přečtení u adresáta
-- (TS_PRECTENO_VAOZX, Zaznamenej_precteni) a seznam adresátů konceptu
-- přepisuje i uživatel jen s právem zápisu do konceptu.

ALTER TABLE TVAOZX ADD COLUMN IF NOT EXISTS TS_PRECTENO_VAOZX timestamp;
SELECT Model_Pole('TVAOZX', 'TS_PRECTENO_VAOZX', 'Přečteno');

DROP POLICY IF EXISTS smaz ON tvaozx;
CREATE POLICY smaz ON tvaozx FOR DELETE USING (Pravo_Objct_Uziv(id_email_vaozx, 'D')
    OR (Pravo_Objct_Uziv(id_email_vaozx, 'W')
        AND EXISTS (SELECT 1 FROM TEMAIL e WHERE e.ID_EMAIL = id_email_vaozx AND e.DRAFT_EMAIL)));

CREATE OR REPLACE PROCEDURE Zaznamenej_precteni(IdEmail bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdEmail, 'R') THEN
        RAISE EXCEPTION 'Zásilku % nelze číst.', IdEmail;
    END IF;
    UPDATE TVAOZX x SET TS_PRECTENO_VAOZX = localtimestamp(0)
        WHERE x.ID_EMAIL_VAOZX = IdEmail AND x.TS_PRECTENO_VAOZX IS NULL
          AND EXISTS (SELECT 1 FROM TELADR a
                      WHERE (a.ID_SUBJC_ELADR = Dej_Id_Uziv()
                             OR a.ID_VAZBY_ELADR IN (SELECT v.ID_VAZBY FROM TVAZBY v WHERE v.ID_A_VAZBY = Dej_Id_Uziv()
                                                         AND v.ID_ROLES_VAZBY IN (140, 141, 213)))
                        AND (a.ID_ELADR = x.ID_ELADR_VAOZX OR lower(a.ADR_ELADR) = lower(x.ADRESA_VAOZX)));
END $$;
