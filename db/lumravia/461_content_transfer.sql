-- Proposals of what the items of a document would carry into a target
-- document of another class (TDOKXX: quantity and price per item), which the
-- content list shows beside each row. Rezim " " proposes each item's
-- quantity and unit price without VAT, "D" (valuation) its price alone, "R"
-- shares Castka among the items by their amounts without VAT
-- (MetodaRozdel "C") or by their quantities ("M"), as a price per unit.
-- Without Natvrdo the values a user already has are kept. With
-- PouzeVystavene a document not yet issued proposes nothing. Surpluses
-- (OddelDoNakladu) are the target's to book: the proposal is the same.
-- It runs with the caller's rights: only what the user may read is
-- proposed and only what he may change is written.
-- Items of delivery notes, orders, contracts and jobs are proposed with their
-- own quantity and ordered price (no document rows carry their amount), also
-- a delivery note's own items.
-- Each row also gets its required quantity (the most that may be transferred,
-- MNOZ_POZAD_DOKXX), its actual quantity (MNOZ_SKUT_DOKXX, the same: nothing
-- is delivered short yet) and the currency of its prices (MENA_DOKXX).
CREATE PROCEDURE Synchron_DokXX(IdObjct bigint, TridaCilDokl text, IdDokov bigint, Natvrdo boolean,
    Rezim text, Castka numeric, MetodaRozdel text, OddelDoNakladu boolean DEFAULT false,
    PouzeVystavene boolean DEFAULT false)
LANGUAGE plpgsql AS $$
BEGIN
    IF IdObjct IS NULL OR coalesce(TridaCilDokl, '') = '' THEN
        PERFORM Odmitni('Není určen doklad nebo třída cílového dokladu.');
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Nemáte právo číst doklad %s.', IdObjct));
    END IF;
    IF PouzeVystavene AND NOT coalesce((SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdObjct), false) THEN
        PERFORM _lumra_sys.delete_rows('tdokxx', ARRAY(SELECT ctid FROM TDOKXX WHERE ID_OBJCT_DOKXX = IdObjct
                                                                            AND (IdDokov IS NULL OR ID_DOKOV_DOKXX = IdDokov)));
        RETURN;
    END IF;
    INSERT INTO TDOKXX AS x (ID_OBJCT_DOKXX, ID_DOKOV_DOKXX, MNOZ_USER_DOKXX, MNOZ_DOPOR_DOKXX, CENA_USER_DOKXX,
                             CENA_DOPOR_DOKXX, MNOZ_POZAD_DOKXX, MNOZ_SKUT_DOKXX, MENA_DOKXX)
    WITH polozky AS (
        SELECT v.ID_DOKOV AS id, coalesce(sum(b.MNOZ_DOKOB), v.MNOZ_DL_DOKOV, 0) AS mnoz,
               coalesce(CASE WHEN v.ID_DOKLA_DOKOV = IdObjct OR count(b.ID_DOKOB) > 0
                             THEN (SELECT MENA_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdObjct) END,
                        v.MENA_OBJED_DOKOV, (SELECT MENA_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdObjct)) AS mena,
               CASE WHEN count(b.ID_DOKOB) > 0
                         OR (v.ID_DOKLA_DOKOV = IdObjct AND v.ID_DOLIS_DOKOV IS DISTINCT FROM IdObjct)
                    THEN coalesce(sum(b.CASTKA_ZAKL_DOKOB), 0)
                    ELSE coalesce(v.MNOZ_DL_DOKOV * v.CENA_OBJED_DOKOV, 0) END AS zaklad
        FROM TDOKOV v LEFT JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV AND b.ID_DOKLA_DOKOB = IdObjct
        WHERE (IdObjct IN (v.ID_DOKLA_DOKOV, v.ID_DOLIS_DOKOV, v.ID_OBJED_DOKOV, v.ID_ZAKAZ_DOKOV)
               OR b.ID_DOKOB IS NOT NULL)
          AND (IdDokov IS NULL OR v.ID_DOKOV = IdDokov)
        GROUP BY v.ID_DOKOV, v.MNOZ_DL_DOKOV, v.CENA_OBJED_DOKOV, v.ID_DOKLA_DOKOV, v.ID_DOLIS_DOKOV, v.MENA_OBJED_DOKOV),
    vahy AS (
        SELECT p.*, CASE WHEN MetodaRozdel = 'M' THEN abs(p.mnoz) ELSE abs(p.zaklad) END AS vaha FROM polozky p),
    navrhy AS (
        SELECT id, mena, CASE WHEN coalesce(Rezim, ' ') IN ('D', 'R') THEN 0 ELSE mnoz END AS mnoz_user, mnoz,
            CASE
                WHEN Rezim = 'R' THEN
                    CASE WHEN sum(vaha) OVER () = 0 THEN 0
                    ELSE round(coalesce(Castka, 0) * vaha / sum(vaha) OVER ()
                               / (CASE WHEN mnoz = 0 THEN 1 ELSE mnoz END), 4) END
                WHEN mnoz = 0 THEN zaklad
                ELSE round(zaklad / mnoz, 4)
            END AS cena
        FROM vahy)
    SELECT IdObjct, id, mnoz_user, mnoz, cena, cena, mnoz, mnoz, mena FROM navrhy
    ON CONFLICT (ID_OBJCT_DOKXX, ID_DOKOV_DOKXX) DO UPDATE SET
        MNOZ_USER_DOKXX = CASE WHEN Natvrdo THEN excluded.MNOZ_USER_DOKXX ELSE x.MNOZ_USER_DOKXX END,
        CENA_USER_DOKXX = CASE WHEN Natvrdo THEN excluded.CENA_USER_DOKXX ELSE x.CENA_USER_DOKXX END,
        MNOZ_DOPOR_DOKXX = excluded.MNOZ_DOPOR_DOKXX,
        CENA_DOPOR_DOKXX = excluded.CENA_DOPOR_DOKXX,
        MNOZ_POZAD_DOKXX = excluded.MNOZ_POZAD_DOKXX,
        MNOZ_SKUT_DOKXX = excluded.MNOZ_SKUT_DOKXX,
        MENA_DOKXX = excluded.MENA_DOKXX
    -- A proposal that stays as it is is not written again: opening the
    -- same document again writes nothing.
    WHERE (CASE WHEN Natvrdo THEN excluded.MNOZ_USER_DOKXX ELSE x.MNOZ_USER_DOKXX END,
           CASE WHEN Natvrdo THEN excluded.CENA_USER_DOKXX ELSE x.CENA_USER_DOKXX END,
           excluded.MNOZ_DOPOR_DOKXX, excluded.CENA_DOPOR_DOKXX, excluded.MNOZ_POZAD_DOKXX,
           excluded.MNOZ_SKUT_DOKXX, excluded.MENA_DOKXX)
          IS DISTINCT FROM (x.MNOZ_USER_DOKXX, x.CENA_USER_DOKXX, x.MNOZ_DOPOR_DOKXX, x.CENA_DOPOR_DOKXX,
                            x.MNOZ_POZAD_DOKXX, x.MNOZ_SKUT_DOKXX, x.MENA_DOKXX);
END $$;

-- Inserts lines Prvni to Posledni of a batch transfer's Radky (see
-- Zapis_Radky_Davky) as new content rows of the target, each like its
-- pattern: the same
-- pre-contations, VAT kind, kind of row, pairing, number and flags. Its
-- amounts are worked out as the client's row query does for a price given
-- per unit without VAT: the total to ten-thousandths with halves to even,
-- the unit price again from the total when the total drives (Zakladna "C"),
-- the VAT of the total by the pattern's rate (Dph_Radku_Dokob's rule, the
-- rate asked once per pattern) and per unit, no discount. Each step is
-- worked out once a row (OFFSET 0: a flattened step is worked out again
-- wherever a later one names it). The number of rows inserted: a line
-- whose pattern is not the target's inserts nothing.
CREATE FUNCTION Vloz_Radky_Davky(IdCile bigint, Zakladna text, Radky text[], Prvni integer, Posledni integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    vlozeno integer;
BEGIN
    WITH r AS (
        SELECT s.n, split_part(s.radek, ';', 1)::bigint AS polozka, split_part(s.radek, ';', 2)::numeric AS mnoz,
               split_part(s.radek, ';', 3)::numeric AS cena, split_part(s.radek, ';', 4)::bigint AS vzor
        FROM unnest(Radky) WITH ORDINALITY s(radek, n)
        WHERE s.n BETWEEN Prvni AND Posledni),
    vzory AS MATERIALIZED (
        SELECT v.*, Sazba_Radku_Dokob(v.ID_DOKOB) AS sazba FROM TDOKOB v
        WHERE v.ID_DOKOB IN (SELECT vzor FROM r) AND v.ID_DOKLA_DOKOB = IdCile)
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_PARDO_DOKOB, ID_DOKPU_Z_DOKOB, ID_DOKPU_D_DOKOB,
                        TYP_POL_DOKOB, PORADI_DOKOB, FLAGS_DOKOB, MNOZ_DOKOB, JEDN_ZAKL_DOKOB, JEDN_DPH_DOKOB,
                        JEDN_SLB_DOKOB, JEDN_SLV_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB)
    SELECT IdCile, r.polozka, v.ID_PARDO_DOKOB, v.ID_DOKPU_Z_DOKOB, v.ID_DOKPU_D_DOKOB, v.TYP_POL_DOKOB,
           v.PORADI_DOKOB, v.FLAGS_DOKOB, r.mnoz, Zaokrouhli_Sude(j.jedn, 4), dj.dph_jedn, 0,
           Zaokrouhli_Sude(CASE WHEN c.celk = 0 THEN 0
                                ELSE Zaokrouhli_Sude((c.celk + d.dph) / c.celk * c.celk, 4) END / k.f
                           - (j.jedn + dj.dph_jedn), 4),
           c.celk, d.dph
    FROM r JOIN vzory v ON v.ID_DOKOB = r.vzor
    CROSS JOIN LATERAL (SELECT CASE WHEN r.mnoz = 0 THEN 1 ELSE r.mnoz END AS f OFFSET 0) k
    CROSS JOIN LATERAL (SELECT Zaokrouhli_Sude(k.f * r.cena, 4) AS celk OFFSET 0) c
    CROSS JOIN LATERAL (SELECT CASE WHEN Zakladna = 'C' THEN c.celk / k.f ELSE r.cena END AS jedn OFFSET 0) j
    CROSS JOIN LATERAL (SELECT coalesce(Zaokrouhli_Sude(c.celk * v.sazba / 100, 4), 0) AS dph OFFSET 0) d
    CROSS JOIN LATERAL (SELECT Zaokrouhli_Sude(d.dph / k.f, 4) AS dph_jedn OFFSET 0) dj
    ORDER BY r.n;
    GET DIAGNOSTICS vlozeno = ROW_COUNT;
    RETURN vlozeno;
END $$;

-- Writes rows of a batch transfer into a target document in one call. Radky
-- holds a line per row, "ID_DOKOV;quantity;unit price;pattern": the item
-- joins the target as a new content row with its quantity and its unit price
-- without VAT in the target's currency, like its pattern, an earlier row of
-- the same product and purpose that the client's row query wrote into the
-- target (Vloz_Radky_Davky). All rows go in one statement; when one of them
-- fails, each row goes alone in its own subtransaction: one that fails
-- leaves nothing of itself and is answered as a line "ID_DOKOV<tab>cause in
-- Czech"; the others go in. The header is locked and the write right asked
-- as for any new row (Lock_Doklad_Obsah_Ins_Del); the rows are written with
-- the caller's rights.
CREATE FUNCTION Zapis_Radky_Davky(IdCile bigint, Zakladna text, Radky text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    radek text[] := array_remove(string_to_array(Radky, E'\n'), '');
    pocet integer := cardinality(radek);
    chyby text[] := '{}';
BEGIN
    CALL Lock_Doklad_Obsah_Ins_Del(IdCile);
    BEGIN
        IF Vloz_Radky_Davky(IdCile, Zakladna, radek, 1, pocet) = pocet THEN
            RETURN '';
        END IF;
        RAISE EXCEPTION 'a pattern is missing';
    EXCEPTION WHEN OTHERS THEN
        NULL;
    END;
    FOR i IN 1 .. pocet LOOP
        BEGIN
            IF Vloz_Radky_Davky(IdCile, Zakladna, radek, i, i) = 0 THEN
                PERFORM Odmitni(format('Vzorový řádek %s v dokladu %s není.', split_part(radek[i], ';', 4), IdCile));
            END IF;
        EXCEPTION WHEN OTHERS THEN
            chyby := chyby || (split_part(radek[i], ';', 1) || E'\t' || CASE
                WHEN SQLSTATE = '22003' THEN 'Částka řádku je mimo rozsah, který lze uložit.'
                WHEN SQLSTATE = '42501' AND SQLERRM LIKE 'new row violates%'
                    THEN format('Nemáte právo zapsat řádek do dokladu %s.', IdCile)
                WHEN SQLSTATE LIKE '23%' THEN 'Řádek odporuje pravidlům databáze: ' || SQLERRM
                ELSE SQLERRM END);
        END;
    END LOOP;
    RETURN array_to_string(chyby, E'\n');
END $$;
