-- Writing the system model: classes, entities and fields. For the master
-- data files and the developers; top administrators and developers only.
-- Classes are upserted, so that several data files may name one class.

CREATE FUNCTION Smi_Menit_Model() RETURNS void
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        PERFORM Odmitni('Systémový model smí měnit jen vrcholový administrátor nebo vývojář.');
    END IF;
END $$;

-- A model component: an object of the class with its technical name.
CREATE FUNCTION Model_Komponenta(Id bigint, Trida text, Nazev text, NazevTech text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Smi_Menit_Model();
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT)
        VALUES (Id, Trida, Nazev, 'R')
        ON CONFLICT (ID_OBJCT) DO UPDATE SET NAZEV_OBJCT = excluded.NAZEV_OBJCT;
    INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) VALUES (Id, NazevTech)
        ON CONFLICT (ID_SMKOM) DO UPDATE SET NAZEV_TECH_SMKOM = excluded.NAZEV_TECH_SMKOM;
    RETURN Id;
END $$;

-- A class: its fixed ID, code, parent code, name and the table it adds
-- (null when it adds none).
CREATE FUNCTION Model_Trida(Id bigint, Kod text, KodOtce text, Nazev text, Tabulka text, Poradi integer DEFAULT 0)
RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Model_Komponenta(Id, 'OBSMTR', Nazev, Kod);
    INSERT INTO TSMTRI (ID_SMTRI, KOD_TRIDY_SMTRI, KOD_OTEC_SMTRI, TABULKA_SMTRI, PORADI_SMTRI)
        VALUES (Id, Kod, KodOtce, Tabulka, Poradi)
        ON CONFLICT (ID_SMTRI) DO UPDATE SET KOD_TRIDY_SMTRI = excluded.KOD_TRIDY_SMTRI,
            KOD_OTEC_SMTRI = excluded.KOD_OTEC_SMTRI, TABULKA_SMTRI = excluded.TABULKA_SMTRI,
            PORADI_SMTRI = excluded.PORADI_SMTRI;
    RETURN Id;
END $$;

CREATE FUNCTION Dej_Id_Entity(Tabulka text) RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT e.ID_SMENT FROM TSMENT e JOIN TSMKOM k ON k.ID_SMKOM = e.ID_SMENT
    WHERE k.NAZEV_TECH_SMKOM = upper(Tabulka)
$$;

CREATE FUNCTION Model_Entita(Tabulka text, Nazev text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint := Dej_Id_Entity(Tabulka);
BEGIN
    IF id IS NULL THEN
        id := Model_Komponenta(DEJ_CIS_ID(), 'OBSMEN', Nazev, upper(Tabulka));
        INSERT INTO TSMENT (ID_SMENT) VALUES (id);
    ELSE
        PERFORM Model_Komponenta(id, 'OBSMEN', Nazev, upper(Tabulka));
    END IF;
    RETURN id;
END $$;

-- A field (column) of an entity with its Czech label.
CREATE FUNCTION Model_Pole(Tabulka text, Sloupec text, Popis text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    entita bigint := Dej_Id_Entity(Tabulka);
    id bigint;
BEGIN
    IF entita IS NULL THEN
        RAISE EXCEPTION 'Entita % v systémovém modelu není.', Tabulka USING ERRCODE = '22023';
    END IF;
    SELECT f.ID_SMFLD INTO id FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
        WHERE f.ID_SMENT_SMFLD = entita AND k.NAZEV_TECH_SMKOM = upper(Sloupec);
    id := Model_Komponenta(coalesce(id, DEJ_CIS_ID()), 'OBSMFL', Popis, upper(Sloupec));
    INSERT INTO TSMFLD (ID_SMFLD, ID_SMENT_SMFLD, LABEL_SMFLD, TITULEK_SMFLD) VALUES (id, entita, Popis, Popis)
        ON CONFLICT (ID_SMFLD) DO UPDATE SET LABEL_SMFLD = excluded.LABEL_SMFLD, TITULEK_SMFLD = excluded.TITULEK_SMFLD;
    RETURN id;
END $$;

-- The fields of the entity (of none: the fields without one) with their
-- orders, as the fields' list shows them.
CREATE FUNCTION Model_Poradi_Poli(Entita bigint) RETURNS TABLE (Id bigint, Poradi integer)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT o.ID_OBJCT, o.PORADI_OBJCT FROM TOBJCT o JOIN TSMFLD f ON f.ID_SMFLD = o.ID_OBJCT
    WHERE f.ID_SMENT_SMFLD IS NOT DISTINCT FROM Entita AND o.TRIDA_OBJCT = 'OBSMFL'
        AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT
$$;

-- Moves a field one place up or down among the fields of its entity;
-- false at the list's end. Orders that two fields share are numbered
-- apart first (in the list's order), and the swap parks the moved field
-- on its negative order, so no two fields hold one order at any moment;
-- being one call, a failure leaves every order as it was.
CREATE FUNCTION Model_Posun_Pole(IdPole bigint, Nahoru boolean) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    entita bigint;
    a integer;
    b integer;
    soused bigint;
BEGIN
    PERFORM Smi_Menit_Model();
    SELECT f.ID_SMENT_SMFLD INTO entita FROM TSMFLD f WHERE f.ID_SMFLD = IdPole;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Field %s neexistuje.', IdPole));
    END IF;
    IF EXISTS (SELECT 1 FROM Model_Poradi_Poli(entita) p GROUP BY p.Poradi HAVING count(*) > 1) THEN
        UPDATE TOBJCT o SET PORADI_OBJCT = c.n
        FROM (SELECT p.Id, row_number() OVER (ORDER BY p.Poradi, p.Id)::integer AS n FROM Model_Poradi_Poli(entita) p) c
        WHERE o.ID_OBJCT = c.Id AND o.PORADI_OBJCT IS DISTINCT FROM c.n;
    END IF;
    SELECT p.Poradi INTO a FROM Model_Poradi_Poli(entita) p WHERE p.Id = IdPole;
    IF Nahoru THEN
        SELECT p.Id, p.Poradi INTO soused, b FROM Model_Poradi_Poli(entita) p WHERE p.Poradi < a
        ORDER BY p.Poradi DESC LIMIT 1;
    ELSE
        SELECT p.Id, p.Poradi INTO soused, b FROM Model_Poradi_Poli(entita) p WHERE p.Poradi > a
        ORDER BY p.Poradi LIMIT 1;
    END IF;
    IF soused IS NULL THEN
        RETURN false;
    END IF;
    UPDATE TOBJCT SET PORADI_OBJCT = -a WHERE ID_OBJCT = IdPole;
    UPDATE TOBJCT SET PORADI_OBJCT = a WHERE ID_OBJCT = soused;
    UPDATE TOBJCT SET PORADI_OBJCT = b WHERE ID_OBJCT = IdPole;
    RETURN true;
END $$;

-- Marks a model component for deletion, or takes the mark back; the new mark.
CREATE FUNCTION Model_Prepni_Smazani(IdKomponenty bigint) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    oznacen boolean;
BEGIN
    PERFORM Smi_Menit_Model();
    UPDATE TSMKOM SET DELETED_SMKOM = NOT DELETED_SMKOM WHERE ID_SMKOM = IdKomponenty RETURNING DELETED_SMKOM INTO oznacen;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Komponenta modelu %s neexistuje.', IdKomponenty));
    END IF;
    RETURN oznacen;
END $$;
