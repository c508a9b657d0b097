-- Návrhy převodu řádků (Synchron_DokXX) zapisují jen řádky, jejichž návrh
-- se změnil: opakované otevření téhož dokladu nic nepřepisuje.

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
CREATE OR REPLACE PROCEDURE Synchron_DokXX(IdObjct bigint, TridaCilDokl text, IdDokov bigint, Natvrdo boolean,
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
