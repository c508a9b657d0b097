-- Změna druhu produktu: Zmena_tridy_objektu převádí i produkty mezi druhy,
-- které lze zakládat (tabulky společné oběma druhům zůstávají), a činnost
-- ZMENA_DRUHU_PD v TTRCIN.
-- Changes a person into an organisation or an organisation into a person
-- or an organisational unit (IdTmp its mother organisation), or a product
-- into another kind of product that can be created (not the abstract
-- product and stockable product, a currency neither way).
-- False, with nothing changed, when a relation of the object could not have
-- it of the new class, or when rows of the object's present kind are still
-- named by other rows. The tables both kinds share stay.
CREATE OR REPLACE FUNCTION Zmena_tridy_objektu(IdObjct bigint, KodTridyNovy text, IdTmp bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    tabulka text;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct AND Pravo_Objct_Uziv(IdObjct, 'R');
    IF trida IS NULL THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjct));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    IF starts_with(trida, 'OBPD') THEN
        IF NOT starts_with(KodTridyNovy, 'OBPD') OR 'OBPDSKPE' IN (trida, KodTridyNovy) OR KodTridyNovy IN ('OBPD', 'OBPDSK')
           OR NOT EXISTS (SELECT 1 FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridyNovy AND CAN_CREATE_SMTRI) THEN
            PERFORM Odmitni(format('Produkt třídy "%s" nelze převést na třídu "%s".', trida, KodTridyNovy));
        END IF;
    ELSIF NOT ((trida = 'OBSUOS' AND KodTridyNovy = 'OBSUOR')
               OR (trida = 'OBSUOR' AND KodTridyNovy IN ('OBSUOS', 'OBSUOJ'))) THEN
        PERFORM Odmitni(format('Kontakt třídy "%s" nelze převést na třídu "%s".', trida, KodTridyNovy));
    END IF;
    IF KodTridyNovy = 'OBSUOJ' AND NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdTmp
                                               AND TRIDA_OBJCT = 'OBSUOR' AND ID_OBJCT <> IdObjct) THEN
        PERFORM Odmitni('Organizační jednotka musí mít mateřskou organizaci.');
    END IF;
    IF EXISTS (SELECT 1 FROM TVAZBY v JOIN TROLES r ON r.ID_ROLES = v.ID_ROLES_VAZBY
               WHERE (v.ID_A_VAZBY = IdObjct AND NOT starts_with(KodTridyNovy, r.TRIDA_A_ROLES))
                  OR (v.ID_B_VAZBY = IdObjct AND NOT starts_with(KodTridyNovy, r.TRIDA_B_ROLES))) THEN
        RETURN false;
    END IF;
    BEGIN
        FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(trida) d
                       WHERE d.Tabulka NOT IN (SELECT n.Tabulka FROM Dej_Tabulky_Tridy(KodTridyNovy) n)
                       ORDER BY d.Uroven DESC LOOP
            EXECUTE format('DELETE FROM %I WHERE %I = $1', tabulka, 'id_' || substr(tabulka, 2, 5)) USING IdObjct;
        END LOOP;
    EXCEPTION WHEN foreign_key_violation THEN
        RETURN false;
    END;
    UPDATE TOBJCT SET TRIDA_OBJCT = KodTridyNovy,
                      OTEC_OBJCT = CASE WHEN KodTridyNovy = 'OBSUOJ' THEN IdTmp ELSE OTEC_OBJCT END
        WHERE ID_OBJCT = IdObjct;
    FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(KodTridyNovy) d
                   WHERE d.Tabulka NOT IN (SELECT o.Tabulka FROM Dej_Tabulky_Tridy(trida) o)
                   ORDER BY d.Uroven LOOP
        EXECUTE format('INSERT INTO %I (%I) VALUES ($1)', tabulka, 'id_' || substr(tabulka, 2, 5)) USING IdObjct;
    END LOOP;
    IF KodTridyNovy = 'OBSUOJ' THEN
        UPDATE TORJED SET ID_ORGAN_ORJED = IdTmp WHERE ID_ORJED = IdObjct;
    END IF;
    UPDATE TVAZBY SET TRIDA_A_VAZBY = KodTridyNovy WHERE ID_A_VAZBY = IdObjct;
    UPDATE TVAZBY SET TRIDA_B_VAZBY = KodTridyNovy WHERE ID_B_VAZBY = IdObjct;
    RETURN true;
END $$;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPD', 'ZMENA_DRUHU_PD', 'Změna druhu produktu', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
