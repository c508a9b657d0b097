-- Spotřeba výroby podle kusovníků: řádky spotřeby (PS) pod vyráběnými
-- řádky objednávky výroby; přiřazení řádků dodacímu listu jedním příkazem.

-- What the open product rows of a production order consume by their
-- products' bills of material: per row and component the quantity (the
-- row's times the component's per batch), the unit and the bill's order.
CREATE OR REPLACE FUNCTION Spotreba_Obj_vyr(IdObjVyr bigint)
RETURNS TABLE (Master bigint, Produ bigint, Mnoz numeric, Jednotka text, Poradi integer)
LANGUAGE sql STABLE AS $$
    SELECT v.ID_DOKOV, k.ID_POLOZ_PRODU_PRKUS,
           round((coalesce(v.MNOZ_DL_DOKOV, 0) * k.MNOZ_PRKUS / coalesce(nullif(k.DAVKA_PRKUS, 0), 1))::numeric, 4),
           k.MER_JED_PRKUS, k.PORADI_PRKUS
    FROM TDOKOV v JOIN TPRKUS k ON k.ID_PRODU_PRKUS = v.ID_PRODU_DOKOV
    WHERE v.ID_OBJED_DOKOV = IdObjVyr AND v.ID_MASTER_DOKOV IS NULL AND v.UCEL_DODAVKY_DOKOV <> 'PS'
      AND Je_Dokov_Otevreny(v.STAV_OBJED_DOKOV)
$$;

-- Brings the consumption rows ("PS", under the row they are made for) of a
-- production order the user may change to what the bills ask: an open
-- row of another quantity is corrected, a missing one added, an open one
-- whose component left the bill removed; rows already worked on stay.
-- The counts of each.
CREATE OR REPLACE PROCEDURE Delej_Dokov_Spotrebu_Obj_vyr(IdObjVyr bigint, INOUT NumOfIns integer DEFAULT NULL,
    INOUT NumOfDel integer DEFAULT NULL, INOUT NumOfUpd integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF Over_Objednavku_Cinnosti(IdObjVyr) <> 'OBDMSMBV' THEN
        PERFORM Odmitni(format('Objekt %s není objednávkou výroby.', IdObjVyr));
    END IF;
    UPDATE TDOKOV s SET MNOZ_DL_DOKOV = p.Mnoz
    FROM Spotreba_Obj_vyr(IdObjVyr) p
    WHERE s.ID_OBJED_DOKOV = IdObjVyr AND s.ID_MASTER_DOKOV = p.Master AND s.ID_PRODU_DOKOV = p.Produ
      AND s.UCEL_DODAVKY_DOKOV = 'PS' AND Je_Dokov_Otevreny(s.STAV_OBJED_DOKOV)
      AND s.MNOZ_DL_DOKOV IS DISTINCT FROM p.Mnoz;
    GET DIAGNOSTICS NumOfUpd = ROW_COUNT;
    NumOfDel := _lumra_sys.delete_rows('tdokov', ARRAY(
        SELECT s.ctid FROM TDOKOV s JOIN TDOKOV v ON v.ID_DOKOV = s.ID_MASTER_DOKOV
        WHERE s.ID_OBJED_DOKOV = IdObjVyr AND s.UCEL_DODAVKY_DOKOV = 'PS' AND Je_Dokov_Otevreny(s.STAV_OBJED_DOKOV)
          AND NOT EXISTS (SELECT 1 FROM Spotreba_Obj_vyr(IdObjVyr) p
                          WHERE p.Master = s.ID_MASTER_DOKOV AND p.Produ = s.ID_PRODU_DOKOV)));
    INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV,
        STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
    SELECT IdObjVyr, p.Master, p.Produ, o.NAZEV_OBJCT, p.Jednotka, p.Mnoz, 'N', 'PS',
           (SELECT coalesce(max(PORADI_DOKOV), 0) FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjVyr)
               + row_number() OVER (ORDER BY p.Master, p.Poradi, p.Produ)
    FROM Spotreba_Obj_vyr(IdObjVyr) p JOIN TOBJCT o ON o.ID_OBJCT = p.Produ
    WHERE NOT EXISTS (SELECT 1 FROM TDOKOV s WHERE s.ID_MASTER_DOKOV = p.Master AND s.ID_PRODU_DOKOV = p.Produ
                                              AND s.UCEL_DODAVKY_DOKOV = 'PS');
    GET DIAGNOSTICS NumOfIns = ROW_COUNT;
    CALL InvokeUpdObjct(IdObjVyr);
END $$;

-- Assigns the open rows (their ids separated by commas) to a delivery note
-- the user may change, in one statement; a row that has a note already
-- stays. The row table's policy stands behind. How many were assigned.
CREATE OR REPLACE PROCEDURE Prirad_Radky_Dolis(IdDolis bigint, Radky text, INOUT Pocet integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdDolis AND TRIDA_OBJCT LIKE 'OBDODL%') THEN
        PERFORM Odmitni(format('Objekt %s není dodacím listem.', IdDolis));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', IdDolis));
    END IF;
    UPDATE TDOKOV SET ID_DOLIS_DOKOV = IdDolis
    WHERE ID_DOKOV = ANY (string_to_array(Radky, ',')::bigint[]) AND ID_DOLIS_DOKOV IS NULL;
    GET DIAGNOSTICS Pocet = ROW_COUNT;
END $$;
