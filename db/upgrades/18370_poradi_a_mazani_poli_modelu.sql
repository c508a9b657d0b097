-- Pořadí fieldů entity a jejich posun (Model_Posun_Pole), označení
-- komponenty modelu ke smazání (DELETED_SMKOM, Model_Prepni_Smazani),
-- uživatelský komentář komponenty, veřejný field a porovnávání textů typu
-- pole; procesní vlastnost hovoru Finální kontrola (FINAL_CTR_HOVOR) a
-- činnost dopisu Záznam upomínky plateb.

ALTER TABLE TSMKOM ADD COLUMN IF NOT EXISTS DELETED_SMKOM boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS HELP_SMKOM text;
ALTER TABLE TSMFLD ADD COLUMN IF NOT EXISTS PUBLIC_SMFLD boolean NOT NULL DEFAULT false;
ALTER TABLE TSMTFL ADD COLUMN IF NOT EXISTS IGNORE_CASE_SMTFL boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS COLLATION_NAME_SMTFL varchar(30),
    ADD COLUMN IF NOT EXISTS WIDE_CHAR_SMTFL boolean NOT NULL DEFAULT false;
ALTER TABLE THOVOR ADD COLUMN IF NOT EXISTS FINAL_CTR_HOVOR boolean NOT NULL DEFAULT false;

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TSMKOM', 'DELETED_SMKOM', 'Ke smazání'), ('TSMKOM', 'HELP_SMKOM', 'Uživatelský komentář'),
    ('TSMTFL', 'IGNORE_CASE_SMTFL', 'Ignorovat velikost písmen'), ('TSMTFL', 'COLLATION_NAME_SMTFL', 'Řazení'),
    ('TSMTFL', 'WIDE_CHAR_SMTFL', 'UNICODE'),
    ('TSMFLD', 'PUBLIC_SMFLD', 'Veřejný'),
    ('THOVOR', 'FINAL_CTR_HOVOR', 'Finální kontrola')
) AS x(t, c, l);

-- Refuses a call that is none or that the user may not change.
CREATE OR REPLACE FUNCTION Over_Pravo_Hovoru(IdObjct bigint) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM THOVOR WHERE ID_HOVOR = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit hovor %s.', IdObjct));
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE PAN_USKUTECNEN_HOVOR(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Pravo_Hovoru(IdObjct);
    IF Naostro THEN
        UPDATE THOVOR SET USKUTECNEN_HOVOR = coalesce(Hodnota, false) WHERE ID_HOVOR = IdObjct;
    END IF;
END $$;

-- The process property "FINAL_CTR_HOVOR", as "USKUTECNEN_HOVOR".
CREATE OR REPLACE PROCEDURE PAN_FINAL_CTR_HOVOR(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Pravo_Hovoru(IdObjct);
    IF Naostro THEN
        UPDATE THOVOR SET FINAL_CTR_HOVOR = coalesce(Hodnota, false) WHERE ID_HOVOR = IdObjct;
    END IF;
END $$;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT 'OBKOHV', 'FINAL_CTR_HOVOR', 'Finální kontrola', true, 1
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBKOHV' AND KOD_CINNOSTI_TRCIN = 'FINAL_CTR_HOVOR');

-- The fields of the entity (of none: the fields without one) with their
-- orders, as the fields' list shows them.
CREATE OR REPLACE FUNCTION Model_Poradi_Poli(Entita bigint) RETURNS TABLE (Id bigint, Poradi integer)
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
CREATE OR REPLACE FUNCTION Model_Posun_Pole(IdPole bigint, Nahoru boolean) RETURNS boolean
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
CREATE OR REPLACE FUNCTION Model_Prepni_Smazani(IdKomponenty bigint) RETURNS boolean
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

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT 'OBKOBP', 'ZAZNAM_UPOMINKY', 'Záznam upomínky plateb', false, 3
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBKOBP' AND KOD_CINNOSTI_TRCIN = 'ZAZNAM_UPOMINKY');
