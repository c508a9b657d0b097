-- Merging two contacts and changing the kind of a contact. Both rewrite
-- what points at a contact all over the branch, so both run as the owner
-- after checking the caller's rights to the contacts themselves.

-- The columns that name a contact: the single-column foreign keys that
-- point at a contact's levels (TOBJCT, TSUBJC, TOSOBY, TORGAN, TORJED,
-- TUZIVA), except the levels' own keys and the relations (moved by their
-- own rules), and the columns that name a contact without a foreign key.
CREATE FUNCTION Dej_Odkazy_Na_Kontakt() RETURNS TABLE (Tabulka text, Sloupec text, Cil text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT c.conrelid::regclass::text, a.attname::text, c.confrelid::regclass::text
    FROM pg_catalog.pg_constraint c
    JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]
    WHERE c.contype = 'f' AND cardinality(c.conkey) = 1
      AND c.connamespace = (SELECT oid FROM pg_catalog.pg_namespace WHERE nspname = current_schema())
      AND lower(c.confrelid::regclass::text) IN ('tobjct', 'tsubjc', 'tosoby', 'torgan', 'torjed', 'tuziva')
      AND lower(c.conrelid::regclass::text) <> 'tvazby'
      AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_constraint p
                      WHERE p.conrelid = c.conrelid AND p.contype = 'p' AND p.conkey = c.conkey)
    UNION
    SELECT t.tabulka, t.sloupec, 'tobjct' FROM (VALUES
        ('tobjct', 'id_actor_objct'), ('tslozk', 'id_actor_slozk'), ('teladr', 'id_subjc_eladr'),
        ('tvaozx', 'id_organ_vaozx'), ('tvaozx', 'id_osoby_vaozx'), ('tsmlou', 'id_sml_partner_smlou'),
        ('tprodu', 'id_prim_dodavatel_produ'), ('tprodu', 'id_excl_odberatel_produ'), ('tcnpro', 'id_odber_cnpro'),
        ('tcnnak', 'id_dodav_cnnak'), ('tzalpr', 'id_dodavatel_zalpr'), ('tobprv', 'id_subjc_obprv'),
        ('tpedob', 'id_subjc_pedob')) AS t(tabulka, sloupec)
    WHERE EXISTS (SELECT 1 FROM pg_catalog.pg_attribute a WHERE a.attrelid = to_regclass(t.tabulka)
                  AND a.attname = t.sloupec AND NOT a.attisdropped)
$$;

-- Merges the contact IdZdroj into IdCil: its relations, and every row that
-- names it, pass to IdCil, then IdZdroj is deleted. A relation between the
-- two, or one that IdCil already has with the same partner and type, goes
-- with IdZdroj; a relation whose type cannot lead to IdCil's class refuses
-- the whole merge, so that nothing is lost.
CREATE PROCEDURE Subjc_sloucit(IdZdroj bigint, IdCil bigint)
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
        PERFORM Odmitni(format('Kontakt %s neexistuje.', CASE WHEN trida_zdroj IS NULL THEN IdZdroj ELSE IdCil END));
    END IF;
    IF NOT (starts_with(trida_zdroj, 'OBSU') AND starts_with(trida_cil, 'OBSU')) THEN
        PERFORM Odmitni('Sloučit lze jen dva kontakty.');
    END IF;
    IF IdZdroj = IdCil THEN
        PERFORM Odmitni('Kontakt nelze sloučit sám se sebou.');
    END IF;
    IF NOT Pravo_Objct_Uziv(IdZdroj, 'D') OR NOT Pravo_Objct_Uziv(IdCil, 'W') THEN
        PERFORM Odmitni('Nemáte právo sloučit tyto kontakty: likvidovaný kontakt musíte smět smazat a cílový měnit.');
    END IF;
    DELETE FROM TVAZBY WHERE (ID_A_VAZBY = IdZdroj AND ID_B_VAZBY = IdCil) OR (ID_A_VAZBY = IdCil AND ID_B_VAZBY = IdZdroj);
    FOR v IN SELECT z.*, r.TRIDA_A_ROLES, r.TRIDA_B_ROLES FROM TVAZBY z JOIN TROLES r ON r.ID_ROLES = z.ID_ROLES_VAZBY
             WHERE z.ID_A_VAZBY = IdZdroj OR z.ID_B_VAZBY = IdZdroj LOOP
        IF v.ID_A_VAZBY = IdZdroj THEN
            IF NOT starts_with(trida_cil, v.TRIDA_A_ROLES) THEN
                PERFORM Odmitni(format('Propojení typu %s nemůže vést od kontaktu třídy "%s"; kontakty nebyly sloučeny.',
                                       v.ID_ROLES_VAZBY, trida_cil));
            END IF;
            IF EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = v.ID_ROLES_VAZBY AND ID_A_VAZBY = IdCil
                       AND ID_B_VAZBY = v.ID_B_VAZBY) THEN
                DELETE FROM TVAZBY WHERE ID_VAZBY = v.ID_VAZBY;
            ELSE
                UPDATE TVAZBY SET ID_A_VAZBY = IdCil, TRIDA_A_VAZBY = trida_cil WHERE ID_VAZBY = v.ID_VAZBY;
            END IF;
        ELSE
            IF NOT starts_with(trida_cil, v.TRIDA_B_ROLES) THEN
                PERFORM Odmitni(format('Propojení typu %s nemůže vést ke kontaktu třídy "%s"; kontakty nebyly sloučeny.',
                                       v.ID_ROLES_VAZBY, trida_cil));
            END IF;
            IF EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = v.ID_ROLES_VAZBY AND ID_B_VAZBY = IdCil
                       AND ID_A_VAZBY = v.ID_A_VAZBY) THEN
                DELETE FROM TVAZBY WHERE ID_VAZBY = v.ID_VAZBY;
            ELSE
                UPDATE TVAZBY SET ID_B_VAZBY = IdCil, TRIDA_B_VAZBY = trida_cil WHERE ID_VAZBY = v.ID_VAZBY;
            END IF;
        END IF;
    END LOOP;
    BEGIN
        FOR odkaz IN SELECT * FROM Dej_Odkazy_Na_Kontakt() LOOP
            EXECUTE format('UPDATE %s SET %I = $1 WHERE %I = $2', odkaz.Tabulka, odkaz.Sloupec, odkaz.Sloupec)
                USING IdCil, IdZdroj;
        END LOOP;
    EXCEPTION WHEN foreign_key_violation OR unique_violation THEN
        PERFORM Odmitni(format('Údaje kontaktu %s nelze převést na kontakt %s (%s); kontakty nebyly sloučeny.',
                               IdZdroj, IdCil, SQLERRM));
    END;
    UPDATE TOBJCT SET OTEC_OBJCT = IdCil WHERE OTEC_OBJCT = IdZdroj;
    DELETE FROM TOBJCT WHERE ID_OBJCT = IdZdroj;
END $$;

-- Changes a person into an organisation or an organisation into a person
-- or an organisational unit (IdTmp its mother organisation), a product
-- into another kind of product that can be created (not the abstract
-- product and stockable product, a currency neither way), or an item into
-- a fixed asset numbered in the asset series CisRadaNova of the item's
-- accounting period.
-- False, with nothing changed, when a relation of the object could not have
-- it of the new class, or when rows of the object's present kind are still
-- named by other rows. The tables both kinds share stay.
CREATE FUNCTION Zmena_tridy_objektu(IdObjct bigint, KodTridyNovy text, IdTmp bigint DEFAULT NULL,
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
