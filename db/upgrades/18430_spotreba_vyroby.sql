-- Výrobní spotřeba řádku objednávky výroby (Delej_Dokov_Spotrebu_Obj_vyr,
-- Obnov_Spotrebu_Radku_Dokov): pod řádkem "VS" položky jeho kusovníku o
-- jednu úroveň (Spotreba_Vyrobku); reset podstromu řádku
-- (Delej_Dokov_Spotrebu_One_Level).
-- The bill of material of a product one level deep for a quantity of it:
-- each component's quantity, "PE" for a component made from its own bill,
-- else "PS", and its place in the bill.
CREATE OR REPLACE FUNCTION Spotreba_Vyrobku(IdProdu bigint, MnozVyrobku numeric)
RETURNS TABLE (produkt bigint, mnoz numeric, ucel text, poradi integer)
LANGUAGE sql STABLE AS $$
    SELECT k.ID_POLOZ_PRODU_PRKUS, round((MnozVyrobku * k.MNOZ_PRKUS / coalesce(nullif(k.DAVKA_PRKUS, 0), 1))::numeric, 4),
           CASE WHEN EXISTS (SELECT 1 FROM TPRKUS v WHERE v.ID_PRODU_PRKUS = k.ID_POLOZ_PRODU_PRKUS) THEN 'PE' ELSE 'PS' END,
           k.PORADI_PRKUS
    FROM TPRKUS k WHERE k.ID_PRODU_PRKUS = IdProdu
$$;

-- The consumption rows of one row of a production order, one level under
-- it, for its product and quantity: open rows of a component still in the
-- bill get the new quantity and purpose, those of a component no longer in
-- it go unless documents were made of them, the missing ones are added
-- after the last row of the order. The counts are added to.
CREATE OR REPLACE PROCEDURE Obnov_Spotrebu_Radku_Dokov(IdObjVyr bigint, IdDokov bigint, IdProdu bigint, Mnoz numeric, Mena text,
    INOUT NumOfIns integer, INOUT NumOfDel integer, INOUT NumOfUpd integer)
LANGUAGE plpgsql AS $$
DECLARE
    n integer;
BEGIN
    UPDATE TDOKOV d SET MNOZ_DL_DOKOV = s.mnoz, UCEL_DODAVKY_DOKOV = s.ucel
    FROM Spotreba_Vyrobku(IdProdu, Mnoz) s
    WHERE d.ID_MASTER_DOKOV = IdDokov AND d.ID_PRODU_DOKOV = s.produkt AND d.UCEL_DODAVKY_DOKOV IN ('PS', 'PE')
      AND coalesce(left(d.STAV_OBJED_DOKOV, 1), 'N') IN ('N', 'O', 'P')
      AND (d.MNOZ_DL_DOKOV IS DISTINCT FROM s.mnoz OR d.UCEL_DODAVKY_DOKOV <> s.ucel);
    GET DIAGNOSTICS n = ROW_COUNT;
    NumOfUpd := NumOfUpd + n;
    -- Rows are deleted only through the branch's own deletion.
    NumOfDel := NumOfDel + _lumra_sys.delete_rows('tdokov', ARRAY(
        SELECT d.ctid FROM TDOKOV d
        WHERE d.ID_MASTER_DOKOV = IdDokov AND d.UCEL_DODAVKY_DOKOV IN ('PS', 'PE')
          AND coalesce(left(d.STAV_OBJED_DOKOV, 1), 'N') IN ('N', 'O', 'P')
          AND NOT EXISTS (SELECT 1 FROM Spotreba_Vyrobku(IdProdu, Mnoz) s
                          WHERE s.produkt = d.ID_PRODU_DOKOV)
          AND NOT EXISTS (SELECT 1 FROM TDOKOB WHERE ID_DOKOV_DOKOB = d.ID_DOKOV)));
    INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV,
        MER_JED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV)
    SELECT IdObjVyr, IdDokov, s.produkt, o.NAZEV_OBJCT,
           (SELECT coalesce(max(PORADI_DOKOV), 0) FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjVyr)
               + row_number() OVER (ORDER BY s.poradi, s.produkt),
           s.mnoz, p.MER_JED_PRODU, Mena, 'N', s.ucel
    FROM Spotreba_Vyrobku(IdProdu, Mnoz) s JOIN TOBJCT o ON o.ID_OBJCT = s.produkt
         JOIN TPRODU p ON p.ID_PRODU = s.produkt
    WHERE NOT EXISTS (SELECT 1 FROM TDOKOV d WHERE d.ID_MASTER_DOKOV = IdDokov AND d.ID_PRODU_DOKOV = s.produkt
                        AND d.UCEL_DODAVKY_DOKOV IN ('PS', 'PE'));
    GET DIAGNOSTICS n = ROW_COUNT;
    NumOfIns := NumOfIns + n;
END $$;

-- A production order whose rows the caller may change, locked; anything
-- else is refused.
CREATE OR REPLACE PROCEDURE Zamkni_Objednavku_Vyroby(IdObj bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObj AND TRIDA_OBJCT = 'OBDMSMBV') THEN
        PERFORM Odmitni(format('Doklad %s není objednávkou výroby.', IdObj));
    END IF;
    CALL Lock_Doklad_Obsah_Ins_Del(IdObj);
END $$;

-- The production consumption of a production order's "VS" rows (one row,
-- or every open one when IdDokov is null): under each row its bill of
-- material one level deep (Obnov_Spotrebu_Radku_Dokov). Needs the write
-- right on the order; one statement, so an error leaves the order as it
-- was.
CREATE OR REPLACE PROCEDURE Delej_Dokov_Spotrebu_Obj_vyr(IdObjVyr bigint, IdDokov bigint, OUT NumOfIns integer,
    OUT NumOfDel integer, OUT NumOfUpd integer)
LANGUAGE plpgsql AS $$
DECLARE
    radek record;
BEGIN
    NumOfIns := 0;
    NumOfDel := 0;
    NumOfUpd := 0;
    CALL Zamkni_Objednavku_Vyroby(IdObjVyr);
    IF IdDokov IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TDOKOV WHERE ID_DOKOV = IdDokov AND ID_OBJED_DOKOV = IdObjVyr
                                           AND UCEL_DODAVKY_DOKOV = 'VS') THEN
        PERFORM Odmitni(format('Řádek %s není řádkem výroby na sklad této objednávky.', IdDokov));
    END IF;
    FOR radek IN
        SELECT ID_DOKOV, ID_PRODU_DOKOV, coalesce(MNOZ_DL_DOKOV, 0) AS mnoz, MENA_OBJED_DOKOV FROM TDOKOV
        WHERE ID_OBJED_DOKOV = IdObjVyr AND UCEL_DODAVKY_DOKOV = 'VS' AND ID_PRODU_DOKOV IS NOT NULL
          AND coalesce(left(STAV_OBJED_DOKOV, 1), 'N') IN ('N', 'O', 'P') AND (IdDokov IS NULL OR ID_DOKOV = IdDokov)
        ORDER BY PORADI_DOKOV FOR UPDATE
    LOOP
        CALL Obnov_Spotrebu_Radku_Dokov(IdObjVyr, radek.ID_DOKOV, radek.ID_PRODU_DOKOV, radek.mnoz,
                                        radek.MENA_OBJED_DOKOV, NumOfIns, NumOfDel, NumOfUpd);
    END LOOP;
END $$;

-- The subtree reset of a production order's row with rows under it. With
-- PouzeResetUcelDod every open row of the subtree gets the purpose of its
-- product ("PE" made from its own bill, else "PS") and nothing else
-- changes; otherwise the row's consumption is rebuilt one level under it.
-- The row's own product, quantity and currency count: the caller's
-- IdVyrobku, UcelDodavMaster and MnozObjed are what it showed. Needs the
-- write right on the order.
CREATE OR REPLACE PROCEDURE Delej_Dokov_Spotrebu_One_Level(IdObjedVyrob bigint, IdDokov bigint, IdVyrobku bigint,
    UcelDodavMaster text, PouzeResetUcelDod boolean, MnozObjed numeric,
    INOUT NumOfUpd integer, INOUT NumOfDel integer, INOUT NumOfIns integer)
LANGUAGE plpgsql AS $$
DECLARE
    radek record;
BEGIN
    NumOfUpd := 0;
    NumOfDel := 0;
    NumOfIns := 0;
    CALL Zamkni_Objednavku_Vyroby(IdObjedVyrob);
    SELECT ID_PRODU_DOKOV, coalesce(MNOZ_DL_DOKOV, 0) AS mnoz, MENA_OBJED_DOKOV INTO radek FROM TDOKOV
    WHERE ID_DOKOV = IdDokov AND ID_OBJED_DOKOV = IdObjedVyrob AND ID_PRODU_DOKOV IS NOT NULL FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek %s není řádkem produktu této objednávky.', IdDokov));
    END IF;
    IF NOT PouzeResetUcelDod THEN
        CALL Obnov_Spotrebu_Radku_Dokov(IdObjedVyrob, IdDokov, radek.ID_PRODU_DOKOV, radek.mnoz, radek.MENA_OBJED_DOKOV,
                                        NumOfIns, NumOfDel, NumOfUpd);
        RETURN;
    END IF;
    WITH RECURSIVE strom AS (
        SELECT ID_DOKOV FROM TDOKOV WHERE ID_MASTER_DOKOV = IdDokov AND ID_OBJED_DOKOV = IdObjedVyrob
        UNION
        SELECT d.ID_DOKOV FROM TDOKOV d JOIN strom s ON d.ID_MASTER_DOKOV = s.ID_DOKOV)
    UPDATE TDOKOV d SET UCEL_DODAVKY_DOKOV = u.ucel
    FROM (SELECT d2.ID_DOKOV, CASE WHEN EXISTS (SELECT 1 FROM TPRKUS WHERE ID_PRODU_PRKUS = d2.ID_PRODU_DOKOV)
                                   THEN 'PE' ELSE 'PS' END AS ucel
          FROM TDOKOV d2 WHERE d2.ID_DOKOV IN (SELECT ID_DOKOV FROM strom) AND d2.ID_PRODU_DOKOV IS NOT NULL
            AND coalesce(left(d2.STAV_OBJED_DOKOV, 1), 'N') IN ('N', 'O', 'P')) u
    WHERE d.ID_DOKOV = u.ID_DOKOV AND d.UCEL_DODAVKY_DOKOV IS DISTINCT FROM u.ucel;
    GET DIAGNOSTICS NumOfUpd = ROW_COUNT;
END $$;
