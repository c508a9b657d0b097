-- Zakázky (TZAKAZ se smlouvou a zákazníkem), vazba smluvního partnera
-- smlouvy, Existuje_souvisejici_obch_pril, Cen_prepocti_CnPro_Cn_Objedn a
-- činnost RESET_PROD_CENIK.

-- A job (OBPCZA): the contract it is done under and its customer.
CREATE TABLE IF NOT EXISTS TZAKAZ (
    ID_ZAKAZ bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    ID_SMLOU_ZAKAZ bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_SUBJC_ZAKAZ bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tzakaz' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tzakaz', 'id_zakaz');
    END IF;
END $$;

-- A contract's partner is also its relation 165 from the partner, which
-- keeps the actual validity and (in TVAASM) the contact persons. The
-- relation follows the partner; a contract with more partners keeps the
-- others, which its partners' list makes and ends.
CREATE OR REPLACE FUNCTION Trg_Smlou_Partner_Smlouvy() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    -- Who may change the contract's row may change its partner.
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = NEW.ID_SMLOU AND starts_with(TRIDA_OBJCT, 'OBDMSMBE')) THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' AND NOT NEW.VICE_STRAN_SMLOU AND OLD.ID_SML_PARTNER_SMLOU IS NOT NULL
       AND OLD.ID_SML_PARTNER_SMLOU IS DISTINCT FROM NEW.ID_SML_PARTNER_SMLOU THEN
        DELETE FROM TVAZBY WHERE ID_B_VAZBY = NEW.ID_SMLOU AND ID_ROLES_VAZBY = 165
            AND ID_A_VAZBY = OLD.ID_SML_PARTNER_SMLOU;
    END IF;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
    SELECT DEJ_CIS_ID(), 165, a.ID_OBJCT, NEW.ID_SMLOU, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv()
    FROM TOBJCT a, TOBJCT b
    WHERE a.ID_OBJCT = NEW.ID_SML_PARTNER_SMLOU AND b.ID_OBJCT = NEW.ID_SMLOU AND NOT EXISTS (SELECT 1 FROM TVAZBY
        WHERE ID_B_VAZBY = NEW.ID_SMLOU AND ID_ROLES_VAZBY = 165 AND ID_A_VAZBY = NEW.ID_SML_PARTNER_SMLOU);
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_SMLOU_PARTNER_SMLOUVY ON TSMLOU;
CREATE TRIGGER TRG_SMLOU_PARTNER_SMLOUVY AFTER INSERT OR UPDATE OF ID_SML_PARTNER_SMLOU ON TSMLOU
    FOR EACH ROW EXECUTE FUNCTION Trg_Smlou_Partner_Smlouvy();

-- Whether an object has a related business case: a communication linked
-- with it at the urgency of a business case (50) or above, as the caller
-- may see it.
CREATE OR REPLACE FUNCTION Existuje_souvisejici_obch_pril(IdObjct bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT EXISTS (
        SELECT 1 FROM TVAZBY v JOIN TOBJCT o
            ON o.ID_OBJCT = CASE WHEN v.ID_A_VAZBY = IdObjct THEN v.ID_B_VAZBY ELSE v.ID_A_VAZBY END
        WHERE (v.ID_A_VAZBY = IdObjct OR v.ID_B_VAZBY = IdObjct) AND starts_with(o.TRIDA_OBJCT, 'OBKO')
          AND coalesce(v.NALEH_VAZBY, 0) >= 50)
$$;

-- Recomputes and writes the prices of a sale price list for the products
-- of an order's rows that the list holds (each by Cen_prepocti_CnPro_cenu
-- from now on; ForceWrite writes an unchanged price too). Only who may
-- recompute the list's prices does so.
CREATE OR REPLACE PROCEDURE Cen_prepocti_CnPro_Cn_Objedn(IdObjed bigint, IdCnPro bigint,
    ForceWrite boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
    produkt bigint;
    -- What each recalculation answers, not used here.
    cena numeric;
    nakup bigint;
    zakladna text;
    zaklad numeric;
    metoda text;
    parametr numeric;
    zprava text;
BEGIN
    IF NOT coalesce(Pravo_Uziv_Cinnost(IdCnPro, NULL, 'PREPOCTI_CENY_CENOB'), false) THEN
        PERFORM Odmitni('Nemáte právo přepočítat ceny v tomto ceníku.');
    END IF;
    FOR produkt IN SELECT DISTINCT d.ID_PRODU_DOKOV FROM TDOKOV d
                   JOIN TCNPOB c ON c.ID_PRODU_CNPOB = d.ID_PRODU_DOKOV AND c.ID_CNPRO_CNPOB = IdCnPro
                   WHERE d.ID_OBJED_DOKOV = IdObjed ORDER BY 1 LOOP
        CALL Cen_prepocti_CnPro_cenu(produkt, IdCnPro, NULL, true, coalesce(ForceWrite, false), cena, nakup, zakladna,
                                     zaklad, metoda, parametr, zprava);
    END LOOP;
END $$;

-- The jobs made before keep their rows in the new level table.
INSERT INTO TPROCS (ID_PROCS)
SELECT o.ID_OBJCT FROM TOBJCT o
WHERE starts_with(o.TRIDA_OBJCT, 'OBPCZA') AND NOT EXISTS (SELECT 1 FROM TPROCS WHERE ID_PROCS = o.ID_OBJCT);
INSERT INTO TZAKAZ (ID_ZAKAZ)
SELECT o.ID_OBJCT FROM TOBJCT o
WHERE starts_with(o.TRIDA_OBJCT, 'OBPCZA') AND NOT EXISTS (SELECT 1 FROM TZAKAZ WHERE ID_ZAKAZ = o.ID_OBJCT);

-- A job keeps its contract and customer in TZAKAZ.
UPDATE TSMTRI SET TABULKA_SMTRI = 'TZAKAZ' WHERE KOD_TRIDY_SMTRI = 'OBPCZA' AND TABULKA_SMTRI IS NULL;
SELECT Model_Entita('TZAKAZ', 'Zakázky');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TZAKAZ', 'ID_ZAKAZ', 'Zakázka'),
    ('TZAKAZ', 'ID_SMLOU_ZAKAZ', 'Smlouva'),
    ('TZAKAZ', 'ID_SUBJC_ZAKAZ', 'Zákazník')) AS x(tabulka, sloupec, nazev);

-- The recalculation of a sale price list for an order's products.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT 'OBDMSM', 'RESET_PROD_CENIK', 'Přepočítat a zapsat ceny v prod.ceníku', false, 0
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBDMSM' AND KOD_CINNOSTI_TRCIN = 'RESET_PROD_CENIK');

-- The job's level table is a data-class table, with its references as the
-- model declares every one.
UPDATE TSMENT SET TYP_SMENT = 'DT' WHERE ID_SMENT = Dej_Id_Entity('TZAKAZ');
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tzakaz'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
