-- Výrobní spotřeba řádku objednávky výroby (Delej_Dokov_Spotrebu_Obj_vyr):
-- pod řádkem "VS" položky jeho kusovníku o jednu úroveň, s množstvím podle
-- řádku (Spotreba_Vyrobku).
-- The bill of material of a product one level deep for a quantity of it:
-- each component's quantity, "PE" for a component made from its own bill,
-- else "PS", and its place in the bill.
CREATE OR REPLACE FUNCTION Spotreba_Vyrobku(IdProdu bigint, Mnoz numeric)
RETURNS TABLE (produkt bigint, mnoz numeric, ucel text, poradi integer)
LANGUAGE sql STABLE AS $$
    SELECT k.ID_POLOZ_PRODU_PRKUS, round((Mnoz * k.MNOZ_PRKUS / coalesce(nullif(k.DAVKA_PRKUS, 0), 1))::numeric, 4),
           CASE WHEN EXISTS (SELECT 1 FROM TPRKUS v WHERE v.ID_PRODU_PRKUS = k.ID_POLOZ_PRODU_PRKUS) THEN 'PE' ELSE 'PS' END,
           k.PORADI_PRKUS
    FROM TPRKUS k WHERE k.ID_PRODU_PRKUS = IdProdu
$$;

-- The production consumption of a production order's "VS" rows (one row,
-- or every open one when IdDokov is null): under each row its bill of
-- material one level deep, a component quantity being the row's quantity
-- times the component's per batch, "PE" for a component made from its own
-- bill, else "PS". Open consumption rows of a component still in the bill
-- get the new quantity, those of a component no longer in it go unless
-- documents were made of them, the missing ones are added after the last
-- row. Needs the write right on the order; one statement, so an error
-- leaves the order as it was.
CREATE OR REPLACE PROCEDURE Delej_Dokov_Spotrebu_Obj_vyr(IdObjVyr bigint, IdDokov bigint, OUT NumOfIns integer,
    OUT NumOfDel integer, OUT NumOfUpd integer)
LANGUAGE plpgsql AS $$
DECLARE
    radek record;
    n integer;
BEGIN
    NumOfIns := 0;
    NumOfDel := 0;
    NumOfUpd := 0;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjVyr AND TRIDA_OBJCT = 'OBDMSMBV') THEN
        PERFORM Odmitni(format('Doklad %s není objednávkou výroby.', IdObjVyr));
    END IF;
    CALL Lock_Doklad_Obsah_Ins_Del(IdObjVyr);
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
        UPDATE TDOKOV d SET MNOZ_DL_DOKOV = s.mnoz, UCEL_DODAVKY_DOKOV = s.ucel
        FROM Spotreba_Vyrobku(radek.ID_PRODU_DOKOV, radek.mnoz) s
        WHERE d.ID_MASTER_DOKOV = radek.ID_DOKOV AND d.ID_PRODU_DOKOV = s.produkt AND d.UCEL_DODAVKY_DOKOV IN ('PS', 'PE')
          AND coalesce(left(d.STAV_OBJED_DOKOV, 1), 'N') IN ('N', 'O', 'P')
          AND (d.MNOZ_DL_DOKOV IS DISTINCT FROM s.mnoz OR d.UCEL_DODAVKY_DOKOV <> s.ucel);
        GET DIAGNOSTICS n = ROW_COUNT;
        NumOfUpd := NumOfUpd + n;
        -- Rows are deleted only through the branch's own deletion.
        NumOfDel := NumOfDel + _lumra_sys.delete_rows('tdokov', ARRAY(
            SELECT d.ctid FROM TDOKOV d
            WHERE d.ID_MASTER_DOKOV = radek.ID_DOKOV AND d.UCEL_DODAVKY_DOKOV IN ('PS', 'PE')
              AND coalesce(left(d.STAV_OBJED_DOKOV, 1), 'N') IN ('N', 'O', 'P')
              AND NOT EXISTS (SELECT 1 FROM Spotreba_Vyrobku(radek.ID_PRODU_DOKOV, radek.mnoz) s
                              WHERE s.produkt = d.ID_PRODU_DOKOV)
              AND NOT EXISTS (SELECT 1 FROM TDOKOB WHERE ID_DOKOV_DOKOB = d.ID_DOKOV)));
        INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV,
            MER_JED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV)
        SELECT IdObjVyr, radek.ID_DOKOV, s.produkt, o.NAZEV_OBJCT,
               (SELECT coalesce(max(PORADI_DOKOV), 0) FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjVyr)
                   + row_number() OVER (ORDER BY s.poradi, s.produkt),
               s.mnoz, p.MER_JED_PRODU, radek.MENA_OBJED_DOKOV, 'N', s.ucel
        FROM Spotreba_Vyrobku(radek.ID_PRODU_DOKOV, radek.mnoz) s JOIN TOBJCT o ON o.ID_OBJCT = s.produkt
             JOIN TPRODU p ON p.ID_PRODU = s.produkt
        WHERE NOT EXISTS (SELECT 1 FROM TDOKOV d WHERE d.ID_MASTER_DOKOV = radek.ID_DOKOV AND d.ID_PRODU_DOKOV = s.produkt
                            AND d.UCEL_DODAVKY_DOKOV IN ('PS', 'PE'));
        GET DIAGNOSTICS n = ROW_COUNT;
        NumOfIns := NumOfIns + n;
    END LOOP;
END $$;
