-- What the rows frame of orders, delivery notes and jobs does to rows on
-- the server: splitting a quantity off a row, cloning a row, and linking a
-- row with its counter-order row or detaching it. Each runs in the
-- caller's statement (the first two under the header's lock), so a refusal
-- leaves the document as it was.

-- The rows of a folder of rows by state: the documents that realise them.
CREATE INDEX IF NOT EXISTS IDX_ID_SLOZK_STAV_DOKOV ON TDOKOV (ID_SLOZK_DOKOV, STAV_OBJED_DOKOV);

-- A copy of a row with another quantity, beside it in the same sequence
-- number: every column but the key and the record number, read from the
-- catalogue so that a column added later is copied too. The copy's id.
CREATE FUNCTION Kopie_Radku_Dokov(IdDokov bigint, Mnoz numeric) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    sloupce text;
    nove bigint := nextval('seq_id_radek');
BEGIN
    SELECT string_agg(quote_ident(attname), ', ' ORDER BY attnum) INTO sloupce
    FROM pg_attribute
    WHERE attrelid = 'tdokov'::regclass AND attnum > 0 AND NOT attisdropped AND attidentity = ''
      AND attgenerated = '' AND attname NOT IN ('id_dokov', 'mnoz_dl_dokov');
    EXECUTE format('INSERT INTO TDOKOV (id_dokov, mnoz_dl_dokov, %s) SELECT $1, $2, %s FROM TDOKOV WHERE ID_DOKOV = $3',
                   sloupce, sloupce)
        USING nove, Mnoz, IdDokov;
    RETURN nove;
END $$;

-- The open row of a document whose rows the caller may change, locked
-- with its header; its header's id.
CREATE FUNCTION Zamkni_Otevreny_Radek_Dokov(IdDokov bigint) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    hlava bigint;
    stav text;
BEGIN
    SELECT Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV),
           coalesce(left(STAV_OBJED_DOKOV, 1), 'N')
        INTO hlava, stav FROM TDOKOV WHERE ID_DOKOV = IdDokov;
    IF hlava IS NULL THEN
        PERFORM Odmitni(format('Řádek %s neexistuje.', IdDokov));
    END IF;
    CALL Lock_Doklad_Obsah_Ins_Del(hlava);
    PERFORM 1 FROM TDOKOV WHERE ID_DOKOV = IdDokov FOR UPDATE;
    IF stav NOT IN ('N', 'O', 'P') THEN
        PERFORM Odmitni(format('Řádek %s není otevřený, nelze jej rozdělit ani klonovat.', IdDokov));
    END IF;
    RETURN hlava;
END $$;

-- Splits MnozOddel off the row into a new row of the same values; the row
-- keeps the rest. The split quantity lies strictly between 0 and the row's.
CREATE PROCEDURE Rozdel_Radek_DOKOV(IdRadkuPuv bigint, MnozOddel numeric)
LANGUAGE plpgsql AS $$
DECLARE
    mnoz numeric;
BEGIN
    PERFORM Zamkni_Otevreny_Radek_Dokov(IdRadkuPuv);
    SELECT coalesce(MNOZ_DL_DOKOV, 0) INTO mnoz FROM TDOKOV WHERE ID_DOKOV = IdRadkuPuv;
    IF MnozOddel IS NULL OR MnozOddel <= 0 OR MnozOddel >= mnoz THEN
        PERFORM Odmitni(format('Oddělované množství musí být větší než 0 a menší než množství řádku (%s).',
                               replace(trim_scale(mnoz)::text, '.', ',')));
    END IF;
    PERFORM Kopie_Radku_Dokov(IdRadkuPuv, MnozOddel);
    UPDATE TDOKOV SET MNOZ_DL_DOKOV = mnoz - MnozOddel WHERE ID_DOKOV = IdRadkuPuv;
END $$;

-- Pocet copies of the row, each of its quantity.
CREATE PROCEDURE Cp_Radek_Dokov(IdDokov bigint, Pocet integer)
LANGUAGE plpgsql AS $$
DECLARE
    mnoz numeric;
BEGIN
    IF Pocet IS NULL OR Pocet < 1 OR Pocet > 1000 THEN
        PERFORM Odmitni('Počet kopií řádku musí být od 1 do 1000.');
    END IF;
    PERFORM Zamkni_Otevreny_Radek_Dokov(IdDokov);
    SELECT MNOZ_DL_DOKOV INTO mnoz FROM TDOKOV WHERE ID_DOKOV = IdDokov;
    FOR i IN 1 .. Pocet LOOP
        PERFORM Kopie_Radku_Dokov(IdDokov, mnoz);
    END LOOP;
END $$;

-- Detaches a supplier-order row from the customer-order row it was bought
-- for: the top administrator's repair of a wrong link, nobody else's.
CREATE PROCEDURE Odpoj_Radek_Proti_Obj(IdDokov bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Je_Top_Admin() THEN
        PERFORM Odmitni('Odpojovat může pouze vrcholový administrátor');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TDOKOV JOIN TOBJCT ON ID_OBJCT = ID_OBJED_DOKOV
                   WHERE ID_DOKOV = IdDokov AND TRIDA_OBJCT = 'OBDMSMBD') THEN
        PERFORM Odmitni(format('Řádek %s není řádkem objednávky dodavateli.', IdDokov));
    END IF;
    UPDATE TDOKOV SET ID_MASTER_DOKOV = NULL WHERE ID_DOKOV = IdDokov;
END $$;

-- The counter-order link of a row: a supplier-order row of purpose "NS"
-- points by ID_MASTER_DOKOV to the customer-order row ("EF" or "ER") it
-- is bought for. Each writes under the write right on both orders, checked
-- before anything is written.
CREATE FUNCTION Over_Radek_Proti_Obj(IdDokov bigint, Trida text, Ucely text[]) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    objednavka bigint;
BEGIN
    SELECT ID_OBJED_DOKOV INTO objednavka FROM TDOKOV JOIN TOBJCT ON ID_OBJCT = ID_OBJED_DOKOV
    WHERE ID_DOKOV = IdDokov AND TRIDA_OBJCT = Trida AND UCEL_DODAVKY_DOKOV = ANY (Ucely)
      AND coalesce(left(STAV_OBJED_DOKOV, 1), 'N') <> 'X';
    IF objednavka IS NULL THEN
        PERFORM Odmitni(format('Řádek %s nelze propojit s řádkem protiobjednávky.', IdDokov));
    END IF;
    RETURN objednavka;
END $$;

CREATE FUNCTION Over_Objednavku_Proti(IdObjed bigint, Trida text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjed AND TRIDA_OBJCT = Trida) THEN
        PERFORM Odmitni(format('Objekt %s není protější objednávkou.', IdObjed));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjed, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit obsah objednávky %s.', IdObjed));
    END IF;
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdObjed FOR UPDATE;
END $$;

-- A new row of the counter order for the row: its product, name, unit and
-- quantity at the given price; its id.
CREATE FUNCTION Novy_Radek_Proti_Obj(IdDokov bigint, IdObjed bigint, CenaObjed numeric, MenaObjed text, Ucel text,
    IdMaster bigint) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    nove bigint := nextval('seq_id_radek');
BEGIN
    INSERT INTO TDOKOV (ID_DOKOV, ID_OBJED_DOKOV, ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV,
        MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
    SELECT nove, IdObjed, IdMaster, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, CenaObjed,
           nullif(MenaObjed, ''), 'N', Ucel,
           (SELECT coalesce(max(PORADI_DOKOV), 0) + 1 FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjed)
    FROM TDOKOV WHERE ID_DOKOV = IdDokov;
    RETURN nove;
END $$;

-- For a customer-order row ("EF", "ER") without its "NS" row: the row
-- bought for it in the supplier order IdObjDod.
CREATE PROCEDURE Gen_Proti_Radek_ODO(IdDokov bigint, IdObjDod bigint, CenaObjed numeric, MenaObjed text)
LANGUAGE plpgsql AS $$
DECLARE
    vlastni bigint := Over_Radek_Proti_Obj(IdDokov, 'OBDMSMBZ', ARRAY['EF', 'ER']);
BEGIN
    IF EXISTS (SELECT 1 FROM TDOKOV WHERE ID_MASTER_DOKOV = IdDokov AND UCEL_DODAVKY_DOKOV = 'NS') THEN
        PERFORM Odmitni(format('Řádek %s už je propojen s řádkem objednávky dodavateli.', IdDokov));
    END IF;
    PERFORM Over_Objednavku_Proti(IdObjDod, 'OBDMSMBD');
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = vlastni FOR UPDATE;
    PERFORM Novy_Radek_Proti_Obj(IdDokov, IdObjDod, CenaObjed, MenaObjed, 'NS', IdDokov);
END $$;

-- For a supplier-order row ("NS") not yet linked: the customer-order row
-- it is bought for, of purpose UcelDodav ("EF" or "ER"), in IdObjZak.
CREATE PROCEDURE Gen_Proti_Radek_OZA(IdDokov bigint, IdObjZak bigint, CenaObjed numeric, MenaObjed text,
    UcelDodav text)
LANGUAGE plpgsql AS $$
DECLARE
    vlastni bigint := Over_Radek_Proti_Obj(IdDokov, 'OBDMSMBD', ARRAY['NS']);
BEGIN
    IF UcelDodav IS NULL OR UcelDodav NOT IN ('EF', 'ER') THEN
        PERFORM Odmitni('Účel dodávky nového řádku musí být EF nebo ER.');
    END IF;
    IF (SELECT ID_MASTER_DOKOV FROM TDOKOV WHERE ID_DOKOV = IdDokov) IS NOT NULL THEN
        PERFORM Odmitni(format('Řádek %s už je propojen s řádkem zákaznické objednávky.', IdDokov));
    END IF;
    PERFORM Over_Objednavku_Proti(IdObjZak, 'OBDMSMBZ');
    IF NOT Pravo_Objct_Uziv(vlastni, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit obsah objednávky %s.', vlastni));
    END IF;
    UPDATE TDOKOV SET ID_MASTER_DOKOV = Novy_Radek_Proti_Obj(IdDokov, IdObjZak, CenaObjed, MenaObjed, UcelDodav, NULL)
    WHERE ID_DOKOV = IdDokov;
END $$;

-- Links an unlinked "NS" row of a supplier order with a customer-order row
-- ("EF", "ER") that has no "NS" row yet.
CREATE PROCEDURE Propoj_Radek_Proti_Obj(IdDokovNakup bigint, IdDokovProdej bigint)
LANGUAGE plpgsql AS $$
DECLARE
    nakup bigint := Over_Radek_Proti_Obj(IdDokovNakup, 'OBDMSMBD', ARRAY['NS']);
    prodej bigint := Over_Radek_Proti_Obj(IdDokovProdej, 'OBDMSMBZ', ARRAY['EF', 'ER']);
BEGIN
    PERFORM Over_Objednavku_Proti(nakup, 'OBDMSMBD');
    PERFORM Over_Objednavku_Proti(prodej, 'OBDMSMBZ');
    IF (SELECT ID_MASTER_DOKOV FROM TDOKOV WHERE ID_DOKOV = IdDokovNakup FOR UPDATE) IS NOT NULL
       OR EXISTS (SELECT 1 FROM TDOKOV WHERE ID_MASTER_DOKOV = IdDokovProdej AND UCEL_DODAVKY_DOKOV = 'NS') THEN
        PERFORM Odmitni('Řádek už je propojen s řádkem protiobjednávky.');
    END IF;
    UPDATE TDOKOV SET ID_MASTER_DOKOV = IdDokovProdej WHERE ID_DOKOV = IdDokovNakup;
END $$;

-- The bill of material of a product one level deep for a quantity of it:
-- each component's quantity, "PE" for a component made from its own bill,
-- else "PS", and its place in the bill.
CREATE FUNCTION Spotreba_Vyrobku(IdProdu bigint, MnozVyrobku numeric)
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
CREATE PROCEDURE Obnov_Spotrebu_Radku_Dokov(IdObjVyr bigint, IdDokov bigint, IdProdu bigint, Mnoz numeric, Mena text,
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
CREATE PROCEDURE Zamkni_Objednavku_Vyroby(IdObj bigint)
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
CREATE PROCEDURE Delej_Dokov_Spotrebu_Obj_vyr(IdObjVyr bigint, IdDokov bigint, OUT NumOfIns integer,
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
CREATE PROCEDURE Delej_Dokov_Spotrebu_One_Level(IdObjedVyrob bigint, IdDokov bigint, IdVyrobku bigint,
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
