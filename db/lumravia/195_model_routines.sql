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
