-- Změna druhu produktu: Zmena_tridy_objektu převádí i produkty mezi druhy,
-- které lze zakládat (tabulky společné oběma druhům zůstávají); sloučení dvou
-- produktů (Prod_sloucit); činnosti ZMENA_DRUHU_PD a SLOUCIT_PRODUKTY v TTRCIN.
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

-- The columns that name a product: the single-column foreign keys that
-- point at a product's levels (TOBJCT, TPRODU), except the levels' own keys,
-- the relations (moved by their own rules) and the server's own word index
-- and logs, which go with the removed product.
CREATE OR REPLACE FUNCTION Dej_Odkazy_Na_Produkt() RETURNS TABLE (Tabulka text, Sloupec text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT c.conrelid::regclass::text, a.attname::text
    FROM pg_catalog.pg_constraint c
    JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]
    WHERE c.contype = 'f' AND cardinality(c.conkey) = 1
      AND c.connamespace = (SELECT oid FROM pg_catalog.pg_namespace WHERE nspname = current_schema())
      AND lower(c.confrelid::regclass::text) IN ('tobjct', 'tprodu')
      AND lower(c.conrelid::regclass::text) NOT IN ('tvazby', 'twords', 'tobjes', 'tobjvl', 'tobjea')
      AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_constraint p
                      WHERE p.conrelid = c.conrelid AND p.contype = 'p' AND p.conkey = c.conkey)
$$;

-- Merges the product IdZdroj into IdCil in one transaction: its relations
-- and every row that names it pass to IdCil, then IdZdroj is deleted. A
-- relation between the two, or one IdCil already has with the same partner
-- and type, goes with IdZdroj; a relation that cannot lead to IdCil's class,
-- or a row that IdCil holds already (the same price list, unit, warehouse),
-- refuses the whole merge, so that nothing is lost.
CREATE OR REPLACE PROCEDURE Prod_sloucit(IdZdroj bigint, IdCil bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida_zdroj text;
    trida_cil text;
    v record;
    odkaz record;
BEGIN
    SELECT TRIDA_OBJCT INTO trida_zdroj FROM TOBJCT WHERE ID_OBJCT = IdZdroj AND Pravo_Objct_Uziv(IdZdroj, 'R');
    SELECT TRIDA_OBJCT INTO trida_cil FROM TOBJCT WHERE ID_OBJCT = IdCil AND Pravo_Objct_Uziv(IdCil, 'R');
    IF trida_zdroj IS NULL OR trida_cil IS NULL THEN
        PERFORM Odmitni(format('Produkt %s neexistuje.', CASE WHEN trida_zdroj IS NULL THEN IdZdroj ELSE IdCil END));
    END IF;
    IF NOT (starts_with(trida_zdroj, 'OBPD') AND starts_with(trida_cil, 'OBPD')) THEN
        PERFORM Odmitni('Sloučit lze jen dva produkty.');
    END IF;
    IF IdZdroj = IdCil THEN
        PERFORM Odmitni('Produkt nelze sloučit sám se sebou.');
    END IF;
    IF NOT Pravo_Objct_Uziv(IdZdroj, 'D') OR NOT Pravo_Objct_Uziv(IdCil, 'W') THEN
        PERFORM Odmitni('Nemáte právo sloučit tyto produkty: rušený produkt musíte smět smazat a cílový měnit.');
    END IF;
    DELETE FROM TVAZBY WHERE (ID_A_VAZBY = IdZdroj AND ID_B_VAZBY = IdCil) OR (ID_A_VAZBY = IdCil AND ID_B_VAZBY = IdZdroj);
    FOR v IN SELECT z.*, r.TRIDA_A_ROLES, r.TRIDA_B_ROLES FROM TVAZBY z JOIN TROLES r ON r.ID_ROLES = z.ID_ROLES_VAZBY
             WHERE z.ID_A_VAZBY = IdZdroj OR z.ID_B_VAZBY = IdZdroj LOOP
        IF NOT starts_with(trida_cil, CASE WHEN v.ID_A_VAZBY = IdZdroj THEN v.TRIDA_A_ROLES ELSE v.TRIDA_B_ROLES END) THEN
            PERFORM Odmitni(format('Propojení typu %s nemůže vést k produktu třídy "%s"; produkty nebyly sloučeny.',
                                   v.ID_ROLES_VAZBY, trida_cil));
        END IF;
        IF EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = v.ID_ROLES_VAZBY
                   AND ((v.ID_A_VAZBY = IdZdroj AND ID_A_VAZBY = IdCil AND ID_B_VAZBY = v.ID_B_VAZBY)
                        OR (v.ID_B_VAZBY = IdZdroj AND ID_B_VAZBY = IdCil AND ID_A_VAZBY = v.ID_A_VAZBY))) THEN
            DELETE FROM TVAZBY WHERE ID_VAZBY = v.ID_VAZBY;
        ELSIF v.ID_A_VAZBY = IdZdroj THEN
            UPDATE TVAZBY SET ID_A_VAZBY = IdCil, TRIDA_A_VAZBY = trida_cil WHERE ID_VAZBY = v.ID_VAZBY;
        ELSE
            UPDATE TVAZBY SET ID_B_VAZBY = IdCil, TRIDA_B_VAZBY = trida_cil WHERE ID_VAZBY = v.ID_VAZBY;
        END IF;
    END LOOP;
    BEGIN
        FOR odkaz IN SELECT * FROM Dej_Odkazy_Na_Produkt() LOOP
            EXECUTE format('UPDATE %s SET %I = $1 WHERE %I = $2', odkaz.Tabulka, odkaz.Sloupec, odkaz.Sloupec)
                USING IdCil, IdZdroj;
        END LOOP;
    EXCEPTION WHEN foreign_key_violation OR unique_violation THEN
        PERFORM Odmitni(format('Údaje produktu %s nelze převést na produkt %s (%s); produkty nebyly sloučeny.',
                               IdZdroj, IdCil, SQLERRM));
    END;
    UPDATE TOBJCT SET OTEC_OBJCT = IdCil WHERE OTEC_OBJCT = IdZdroj;
    DELETE FROM TOBJCT WHERE ID_OBJCT = IdZdroj;
END $$;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPD', 'ZMENA_DRUHU_PD', 'Změna druhu produktu', false, 0),
    ('OBPD', 'SLOUCIT_PRODUKTY', 'Sloučit produkty', false, 1)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
