-- Výskyt produktu a předmětu v dokladech a účetnictví: podíl jako peněžní
-- částka, ekonomické údaje produktů a předmětů; změna předmětu na majetek
-- (Zmena_tridy_objektu s novou číselnou řadou, činnost ZMENA_DRUHU_PR).

-- A share as an amount of money (the unit price of a row's base over its
-- quantity): rounded to hundredths, 0 when there is nothing to divide by.
CREATE OR REPLACE FUNCTION Dej_Podil_As_Money(Citatel numeric, Jmenovatel numeric) RETURNS numeric(18, 2)
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(Jmenovatel, 0) = 0 THEN 0 ELSE round(coalesce(Citatel, 0) / Jmenovatel, 2) END
$$;

-- A number with null read as 0.
CREATE OR REPLACE FUNCTION Dej_Numeric_bez_null(Hodnota numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(Hodnota, 0)
$$;

-- Which information panels a viewer shows for an object of a class: the
-- economic ones also for products and items (where they occur in the
-- accounts).
CREATE OR REPLACE PROCEDURE Dej_Info_Ukazat(IdObjct bigint, IdUziva bigint, INOUT InfoEkonom boolean DEFAULT NULL,
    INOUT InfoProdej boolean DEFAULT NULL, INOUT InfoNakup boolean DEFAULT NULL,
    INOUT InfoZisky boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    trida text := coalesce((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), '');
BEGIN
    InfoEkonom := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBDO') OR starts_with(trida, 'OBPD')
        OR starts_with(trida, 'OBPR');
    InfoProdej := starts_with(trida, 'OBSU') OR starts_with(trida, 'OBPD');
    InfoNakup := InfoProdej;
    InfoZisky := starts_with(trida, 'OBPD');
END $$;

-- The item's change into an asset takes the asset's number series.
DROP FUNCTION IF EXISTS Zmena_tridy_objektu(bigint, text, bigint);
-- Changes a person into an organisation or an organisation into a person
-- or an organisational unit (IdTmp its mother organisation), a product
-- into another kind of product that can be created (not the abstract
-- product and stockable product, a currency neither way), or an item into
-- a fixed asset numbered in the asset series CisRadaNova of the item's
-- accounting period.
-- False, with nothing changed, when a relation of the object could not have
-- it of the new class, or when rows of the object's present kind are still
-- named by other rows. The tables both kinds share stay.
CREATE OR REPLACE FUNCTION Zmena_tridy_objektu(IdObjct bigint, KodTridyNovy text, IdTmp bigint DEFAULT NULL,
    CisRadaNova text DEFAULT NULL) RETURNS boolean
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
    ELSIF trida = 'OBPR' THEN
        IF KodTridyNovy <> 'OBPRMJ' THEN
            PERFORM Odmitni(format('Předmět nelze převést na třídu "%s".', KodTridyNovy));
        END IF;
        IF NOT EXISTS (SELECT 1 FROM TOBJCT o JOIN TCRADY c ON c.UCOBD_CRADY = o.IDI_UCOBD_OBJCT
                       WHERE o.ID_OBJCT = IdObjct AND c.KOD_CRADY = CisRadaNova AND c.TRIDA_CRADY = 'OBPRMJ') THEN
            PERFORM Odmitni('Tato řada není pro majetek v příslušném období použitelná.');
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
    IF trida = 'OBPR' THEN
        UPDATE TOBJCT SET CIS_RADA_OBJCT = CisRadaNova, CISLO_OBJCT = GENERUJ_CISLO_OBJCT(CisRadaNova, IDI_UCOBD_OBJCT)
            WHERE ID_OBJCT = IdObjct;
    END IF;
    UPDATE TVAZBY SET TRIDA_A_VAZBY = KodTridyNovy WHERE ID_A_VAZBY = IdObjct;
    UPDATE TVAZBY SET TRIDA_B_VAZBY = KodTridyNovy WHERE ID_B_VAZBY = IdObjct;
    RETURN true;
END $$;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPR', 'ZMENA_DRUHU_PR', 'Změna předmětu na majetek', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The dates of the owner's relation to an item (role 205), written for
-- whoever may change the item; false when the relation is no such one.
CREATE OR REPLACE FUNCTION Predmet_Uloz_Vlastnictvi(IdPredm bigint, IdVazby bigint, DtStart timestamp,
    DtLimitEnd timestamp, DtActualEnd timestamp) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdPredm, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit předmět %s.', IdPredm));
    END IF;
    UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = DtStart, DT_LIMIT_END_VAZBY = DtLimitEnd, DT_ACTUAL_END_VAZBY = DtActualEnd
        WHERE ID_VAZBY = IdVazby AND ID_B_VAZBY = IdPredm AND ID_ROLES_VAZBY = 205;
    RETURN FOUND;
END $$;
