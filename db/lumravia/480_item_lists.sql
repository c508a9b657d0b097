-- The item list of delivery notes, orders, contracts and jobs: what its
-- statement reads beside the items (settlement, blocked stock, amounts
-- already in documents, operational stock, future revenues, the selling
-- price, the kind of a product's stock card), the items' order, and the
-- transfer proposals of a source object's items in TDOKXX.

-- The values the list computes for every item it reads are not kept in
-- the item (the same names would come twice out of "TDOKOV.*").
ALTER TABLE TDOKOV
    DROP COLUMN IF EXISTS VYPORADAN_DOKOV,
    DROP COLUMN IF EXISTS VYPOR_UPL_DOKOV,
    DROP COLUMN IF EXISTS MNOZ_BLOKOV_DOKOV,
    DROP COLUMN IF EXISTS DOPORUCENI_DOKOV,
    DROP COLUMN IF EXISTS OK_DODAV_DOKOV,
    DROP COLUMN IF EXISTS PROD_CENA_DOKOV,
    DROP COLUMN IF EXISTS CASTKA_SKLAD_DOKOV,
    DROP COLUMN IF EXISTS CASTKA_FAKT_DOKOV,
    DROP COLUMN IF EXISTS CASTKA_DOCEN_DOKOV,
    DROP COLUMN IF EXISTS CENA_OBJ_CELK_DOKOV,
    DROP COLUMN IF EXISTS CENA_KALKNAK_CELK_DOKOV,
    DROP COLUMN IF EXISTS PRIJMY_BUDOU_DOKOV,
    DROP COLUMN IF EXISTS MNOZ_DOOBJEDNAT_DOKOV,
    -- The items of a header are listed in this order within a kind of
    -- stock card.
    ADD COLUMN IF NOT EXISTS PORADI_DOKOV integer NOT NULL DEFAULT 0;

-- An item written without its order number (the row editor's, or any
-- insert that leaves the default) comes after the last item of its head,
-- as the routines that number their own items do: the list orders by the
-- number and moving an item swaps two numbers. The head is the delivery
-- note, else the order, else the job; inserts of items run under the
-- head's lock (Lock_Doklad_Obsah_Ins_Del), so two never take one number.
CREATE OR REPLACE FUNCTION Trg_Dokov_Poradi() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.PORADI_DOKOV := 1 + coalesce(CASE
        WHEN NEW.ID_DOLIS_DOKOV IS NOT NULL THEN
            (SELECT max(PORADI_DOKOV) FROM TDOKOV WHERE ID_DOLIS_DOKOV = NEW.ID_DOLIS_DOKOV)
        WHEN NEW.ID_OBJED_DOKOV IS NOT NULL THEN
            (SELECT max(PORADI_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = NEW.ID_OBJED_DOKOV)
        ELSE (SELECT max(PORADI_DOKOV) FROM TDOKOV WHERE ID_ZAKAZ_DOKOV = NEW.ID_ZAKAZ_DOKOV) END, 0);
    RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER TRG_DOKOV_PORADI BEFORE INSERT ON TDOKOV FOR EACH ROW
    WHEN (NEW.PORADI_DOKOV = 0 AND num_nonnulls(NEW.ID_DOLIS_DOKOV, NEW.ID_OBJED_DOKOV, NEW.ID_ZAKAZ_DOKOV) > 0)
    EXECUTE FUNCTION Trg_Dokov_Poradi();

-- The product's stock card kind (code list DRUH_SKL_PRO), the first key
-- of every item and row order. The document content list reads it too,
-- so it is declared once.
DO $$
BEGIN
    IF to_regclass('tprska') IS NULL THEN
        CREATE TABLE TPRSKA (
            ID_PRSKA bigint PRIMARY KEY REFERENCES TPRODU ON DELETE CASCADE,
            DRUH_PRSKA char(1),
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        PERFORM Chran_Objektovou_Tabulku('tprska', 'id_prska');
    END IF;
END $$;

-- A partner's own code of a product, which the item list shows beside
-- the product when the head has an actor.
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS ID_SUBJC_PROCI bigint REFERENCES TSUBJC ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS IDX_ID_SUBJC_ID_PRODU_PROCI ON TPROCI (ID_SUBJC_PROCI, ID_PRODU_PROCI);

-- Whether a product stands in an open order of a customer (the question
-- of a product put into an issued delivery note).
CREATE INDEX IF NOT EXISTS IDX_ID_PRODU_STAV_OBJED_DOKOV ON TDOKOV (ID_PRODU_DOKOV, STAV_OBJED_DOKOV);

-- An open item is in state N, O or P (an empty state counts as N).
CREATE FUNCTION Je_Dokov_Otevreny(Stav text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(nullif(trim(Stav), ''), 'N') IN ('N', 'O', 'P') $$;

-- Whether an item is settled: covered (V) or cancelled (X); fully settled
-- only when covered. This and the next are PL/pgSQL with generic plans of
-- their own setting, as the item lists compute them for every item they
-- read (an SQL function with a query is planned in every statement that
-- calls it).
CREATE FUNCTION Je_Vyporadan_Radek_Dokov(IdDokov bigint, Uplne boolean DEFAULT false) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT CASE WHEN coalesce(Uplne, false) THEN left(STAV_OBJED_DOKOV, 1) = 'V'
                        ELSE left(STAV_OBJED_DOKOV, 1) IN ('V', 'X') END
            FROM TDOKOV WHERE ID_DOKOV = IdDokov);
END $$;

-- The quantity an item holds back from the stock: the whole quantity of an
-- open item, nothing of a settled one. Ucel and Vcetne are the caller's
-- refinements (delivery purpose, items of issued documents), which do not
-- change the blocking yet.
CREATE FUNCTION Dej_Mnoz_Blokace(IdDokov bigint, Stav text, Ucel text, Vcetne boolean) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT CASE WHEN Je_Dokov_Otevreny(Stav) THEN coalesce(MNOZ_DL_DOKOV, 0) ELSE 0 END
            FROM TDOKOV WHERE ID_DOKOV = IdDokov);
END $$;

-- The amounts without VAT of the document rows made from an item: "S" in
-- stock documents, "F" in invoices, "D" in the other documents (valuation).
-- This and the next are PL/pgSQL with generic plans of their own setting,
-- as the item lists compute them for every item they read: an SQL
-- function with a query is planned in every statement that calls it, and
-- the reader plans its statements for their values, which would plan
-- PL/pgSQL's queries at every call.
CREATE FUNCTION Dej_Cast_Dokov_SFD(IdDokov bigint, Druh text) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(b.CASTKA_ZAKL_DOKOB), 0)::numeric(18, 2)
            FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB
            WHERE b.ID_DOKOV_DOKOB = IdDokov
              AND CASE upper(Druh)
                      WHEN 'S' THEN o.TRIDA_OBJCT LIKE 'OBDOSK%'
                      WHEN 'F' THEN o.TRIDA_OBJCT LIKE 'OBDODD%'
                      WHEN 'D' THEN o.TRIDA_OBJCT NOT LIKE 'OBDOSK%' AND o.TRIDA_OBJCT NOT LIKE 'OBDODD%'
                      ELSE false END);
END $$;

-- A product's operational stock: the quantities of all its stock cards.
CREATE FUNCTION Dej_Zust_Produ_Oper_Sum(IdProdu bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
            WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu);
END $$;

-- What an item of a quantity still brings ("P": its price less what is
-- invoiced) or costs ("V": its calculated costs less what went through
-- the stock); never below 0. Without Vcetne a settled item gives 0. Its
-- plans are generic of its own setting: the reader plans its statements
-- for their values, which would plan these anew at every call.
CREATE FUNCTION Dej_PV_Budou_DOKOV(IdDokov bigint, Mnoz numeric, Druh text, Vcetne boolean) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    polozka record;
BEGIN
    -- Procedural: a list computes it for each of its items, and a plan kept
    -- for the session costs a tenth of a statement made for every call.
    SELECT STAV_OBJED_DOKOV, CENA_OBJED_DOKOV, KALK_NAKLAD_DOKOV INTO polozka FROM TDOKOV WHERE ID_DOKOV = IdDokov;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF NOT coalesce(Vcetne, false) AND NOT Je_Dokov_Otevreny(polozka.STAV_OBJED_DOKOV) THEN
        RETURN 0;
    END IF;
    IF upper(Druh) = 'P' THEN
        RETURN greatest(round(coalesce(Mnoz, 0) * coalesce(polozka.CENA_OBJED_DOKOV, 0), 2)
                        - Dej_Cast_Dokov_SFD(IdDokov, 'F'), 0)::numeric(18, 2);
    END IF;
    RETURN greatest(round(coalesce(Mnoz, 0) * coalesce(polozka.KALK_NAKLAD_DOKOV, 0), 2)
                    - Dej_Cast_Dokov_SFD(IdDokov, 'S'), 0)::numeric(18, 2);
END $$;

-- A product's selling price for a customer today (his exclusive price
-- list, else the basic one), 0 when no list holds it.
CREATE FUNCTION Cen_Dej_Prod_Cenu(IdZakaznika bigint, IdProdu bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    cena numeric;
BEGIN
    -- Procedural, the price lists' query written in, with its generic plan
    -- (the reader plans its own statements for their values): a list
    -- computes it for each of its items in each statement that reads them,
    -- and a plan kept for the session costs a fraction of the price
    -- functions, which were planned anew in every such statement. Of the
    -- valid prices of the two lists the customer's comes first (a price is
    -- never null).
    IF IdProdu IS NULL THEN
        RETURN 0;
    END IF;
    SELECT c.CENA_OPER_BEZ_CNPOC INTO cena
    FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
    CROSS JOIN LATERAL (SELECT min(ID_CNPRO) AS vyhradni FROM TCNPRO WHERE ID_ODBER_CNPRO = IdZakaznika) z
    WHERE o.ID_PRODU_CNPOB = IdProdu AND c.DT_START_CNPOC <= localtimestamp
      AND (o.ID_CNPRO_CNPOB = z.vyhradni
           OR o.ID_CNPRO_CNPOB = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))
    ORDER BY o.ID_CNPRO_CNPOB IS DISTINCT FROM z.vyhradni, c.DT_START_CNPOC DESC
    LIMIT 1;
    RETURN coalesce(cena, 0);
END $$;

-- A component row of a product made from parts hangs under the row of the
-- product; the tree of a row's components reads them through the view.
ALTER TABLE TDOKOV ADD COLUMN IF NOT EXISTS ID_MASTER_DOKOV bigint REFERENCES TDOKOV ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS IDX_ID_MASTER_DOKOV ON TDOKOV (ID_MASTER_DOKOV);
CREATE VIEW Q_DOKOV_TREE WITH (security_invoker = true) AS
SELECT v.ID_DOKOV, v.ID_MASTER_DOKOV, v.NAZEV_DOKOV AS NAZEV, 0 AS TYP,
       EXISTS (SELECT 1 FROM TDOKOV k WHERE k.ID_MASTER_DOKOV = v.ID_DOKOV) AS JESLOZKA, v.PORADI_DOKOV
FROM TDOKOV v;

-- The dates of the owner's relation to an item (role 205), written for
-- whoever may change the item; false when the relation is no such one.
CREATE OR REPLACE FUNCTION Predmet_Uloz_Vlastnictvi(IdPredm bigint, IdVazby bigint, DtStart timestamp,
    DtLimitEnd timestamp, DtActualEnd timestamp) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdPredm, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit předmět %s.', IdPredm));
    END IF;
    UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = DtStart, DT_LIMIT_END_VAZBY = DtLimitEnd, DT_ACTUAL_END_VAZBY = DtActualEnd
        WHERE ID_VAZBY = IdVazby AND ID_B_VAZBY = IdPredm AND ID_ROLES_VAZBY = 205;
    RETURN FOUND;
END $$;
