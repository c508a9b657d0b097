-- Delivery notes as their viewers keep them: the dispatch and transport of
-- an issued note, the unit stock price of a product by its warehouse and
-- the completion of an issued note from its warehouse's stock.

-- Issued notes: the moment of delivery, the dispatch flags, who pays the
-- transport (empty: the own firm), the transport instructions and the free
-- lines of the print.
ALTER TABLE TDLVYD
    ADD COLUMN IF NOT EXISTS TS_DODANI_DLVYD timestamp,
    ADD COLUMN IF NOT EXISTS EXPED_READY_DLVYD boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS EXPED_POVOLENA_DLVYD boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS ID_PLATCE_DOPRAVY_DLVYD bigint,
    ADD COLUMN IF NOT EXISTS DOPRAVNI_POKYNY_DLVYD text,
    ADD COLUMN IF NOT EXISTS PVR_PRN_DLVYD integer;

-- The unit stock price of a stock card, or (without a card) of a product
-- in a warehouse, or (without a warehouse too) over all its warehouses.
CREATE OR REPLACE FUNCTION Dej_Skl_Cenu(IdVaskl bigint, IdProdu bigint, IdSkladu bigint) RETURNS double precision
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN IdVaskl IS NOT NULL THEN Dej_Skl_Cenu(IdVaskl)
                ELSE Dej_Skl_Cenu(coalesce(IdSkladu, -1), IdProdu) END
$$;

-- The sale price list that prices a product for a customer at a moment:
-- the customer's exclusive list when it holds the product then, else the
-- basic one.
CREATE OR REPLACE FUNCTION Cen_Dej_Prod_Cenik(IdZakaznika bigint, IdProdu bigint, TsAktual timestamp) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Cen_Dej_Cenu_V_Ceniku(IdProdu, Dej_id_cenik_excl_odber(IdZakaznika),
                                           coalesce(TsAktual, localtimestamp)) IS NOT NULL
                THEN Dej_id_cenik_excl_odber(IdZakaznika)
                ELSE Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')) END
$$;

-- Fills an unissued delivery note with what its warehouse holds: one row
-- per stock card with a positive stock, of the quantity that the note's
-- rows of the product do not yet hold (run again, it adds nothing). One
-- statement, so the note is filled whole or not at all.
CREATE OR REPLACE PROCEDURE Vyprazdni_Skl_Karty_Oper(IdDolis bigint)
LANGUAGE plpgsql AS $$
DECLARE
    sklad bigint;
    ucel text;
BEGIN
    SELECT l.ID_SKLAD_DOLIS, nullif(nullif(btrim(d.UCEL_DODAV_DOKLA), ''), 'XX') INTO sklad, ucel
    FROM TDOLIS l JOIN TDOKLA d ON d.ID_DOKLA = l.ID_DOLIS WHERE l.ID_DOLIS = IdDolis FOR UPDATE OF l;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Objekt %s není dodacím listem.', IdDolis));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit obsah dodacího listu %s.', IdDolis));
    END IF;
    IF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdDolis) THEN
        PERFORM Odmitni(format('Dodací list %s je vystaven, jeho obsah nelze měnit.', IdDolis));
    END IF;
    IF sklad IS NULL THEN
        PERFORM Odmitni(format('Dodací list %s nemá výchozí sklad.', IdDolis));
    END IF;
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV,
        STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
    SELECT IdDolis, IdDolis, k.produkt, o.NAZEV_OBJCT, p.MER_JED_PRODU, k.mnoz - coalesce(n.mnoz, 0), 'N', ucel,
           (SELECT coalesce(max(PORADI_DOKOV), 0) FROM TDOKOV WHERE ID_DOLIS_DOKOV = IdDolis)
               + row_number() OVER (ORDER BY o.NAZEV_OBJCT, k.produkt)
    FROM (SELECT v.ID_A_VAZBY AS produkt, sum(s.ZUST_MNOZ_VASKL) AS mnoz
          FROM TVAZBY v JOIN TVASKL s ON s.ID_VASKL = v.ID_VAZBY
          WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = sklad
          GROUP BY v.ID_A_VAZBY) k
    JOIN TOBJCT o ON o.ID_OBJCT = k.produkt AND o.TRIDA_OBJCT LIKE 'OBPDSK%'
    JOIN TPRODU p ON p.ID_PRODU = k.produkt
    LEFT JOIN (SELECT ID_PRODU_DOKOV AS produkt, sum(MNOZ_DL_DOKOV) AS mnoz FROM TDOKOV
               WHERE ID_DOLIS_DOKOV = IdDolis GROUP BY ID_PRODU_DOKOV) n ON n.produkt = k.produkt
    WHERE k.mnoz - coalesce(n.mnoz, 0) > 0;
END $$;

-- The switches of a delivery note that its viewer's property box sets by
-- hand: the settlement, payment and commission marks of any note and the
-- dispatch marks of an issued one. Each property's column is named by its
-- code in the table of its last five letters (only these codes); a dry run
-- (Naostro false) only checks the right.
CREATE OR REPLACE PROCEDURE Nastav_Priznak_Dolis(Kod text, IdDolis bigint, Hodnota boolean, Naostro boolean)
LANGUAGE plpgsql AS $$
DECLARE
    pripona text := lower(right(Kod, 5));
    zmeneno integer;
BEGIN
    IF Kod NOT IN ('VYPORADAN_DOLIS', 'UHRAZEN_DOLIS', 'PROVIZE_STANOVENA_DOLIS', 'EXPED_READY_DLVYD',
                   'EXPED_POVOLENA_DLVYD') THEN
        PERFORM Odmitni(format('Vlastnost %s dodacího listu se takto nenastavuje.', Kod));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TDOLIS WHERE ID_DOLIS = IdDolis) OR NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', coalesce(Dej_Nazev_Objct(IdDolis), IdDolis::text)));
    END IF;
    IF Naostro THEN
        EXECUTE format('UPDATE %I SET %I = $1 WHERE %I = $2', 't' || pripona, lower(Kod), 'id_' || pripona)
            USING coalesce(Hodnota, false), IdDolis;
        GET DIAGNOSTICS zmeneno = ROW_COUNT;
        IF zmeneno = 0 THEN
            PERFORM Odmitni(format('Dodací list %s nemá vlastnost %s.', IdDolis, Kod));
        END IF;
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE PAN_VYPORADAN_DOLIS(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('VYPORADAN_DOLIS', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_UHRAZEN_DOLIS(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('UHRAZEN_DOLIS', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_PROVIZE_STANOVENA_DOLIS(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('PROVIZE_STANOVENA_DOLIS', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_EXPED_READY_DLVYD(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('EXPED_READY_DLVYD', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_EXPED_POVOLENA_DLVYD(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('EXPED_POVOLENA_DLVYD', IdObjct, Hodnota, Naostro) $$;
