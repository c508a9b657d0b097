-- The trade documents of the contract family beside TSMLOU: the levels of
-- contracts (TSMLBE) and supplier orders (TSMLBD), and what the rows
-- frame of orders, delivery notes and jobs asks of the server: the rows'
-- recommendation by the row alone, the required and the actual quantity
-- of a row in the documents of one class, whether a document's rows show
-- as a tree, and the tree's view.

-- A contract: the partner's own number of it.
CREATE TABLE IF NOT EXISTS TSMLBE (
    ID_SMLBE bigint PRIMARY KEY REFERENCES TSMLOU ON DELETE CASCADE,
    CISLO_PARTNERA_SMLBE varchar(40),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- A supplier order: the supplier's confirmation of it.
CREATE TABLE IF NOT EXISTS TSMLBD (
    ID_SMLBD bigint PRIMARY KEY REFERENCES TSMLOU ON DELETE CASCADE,
    POTVRZENA_SMLBD boolean NOT NULL DEFAULT false,
    DAT_POTVRZENI_SMLBD timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tsmlbe' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tsmlbe', 'id_smlbe');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tsmlbd' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tsmlbd', 'id_smlbd');
    END IF;
END $$;

-- The rows of a purpose under a parent row: the supplier-order row bought
-- for a customer-order row, the rows of the tree.
CREATE INDEX IF NOT EXISTS IDX_ID_MASTER_UCEL_STAV_DOKOV ON TDOKOV (ID_MASTER_DOKOV, UCEL_DODAVKY_DOKOV, STAV_OBJED_DOKOV);

-- The recommendation of a row by the row alone: its own header.
CREATE OR REPLACE FUNCTION Dej_Dopor_Dokov(IdDokov bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT Dej_Dopor_Dokov(ID_DOKOV, Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV))
    FROM TDOKOV WHERE ID_DOKOV = IdDokov
$$;

-- The quantity of a row in the documents of a class (the class and its
-- subclasses): "P" what the row's purpose requires there (the row's
-- quantity when the purpose needs that class, else 0), "S" what the rows
-- of such documents made from it hold. A cancelled row requires nothing
-- unless Vcetne.
CREATE OR REPLACE FUNCTION Mnoz_Okolo_pro_Radek_Dokov(Trida text, IdDokov bigint, Druh text, Vcetne boolean)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE upper(Druh)
        WHEN 'P' THEN
            (SELECT CASE WHEN (coalesce(Vcetne, false) OR coalesce(left(d.STAV_OBJED_DOKOV, 1), 'N') <> 'X')
                              AND EXISTS (SELECT 1 FROM TUDOTR t WHERE t.UCEL_DODAV_UDOTR = d.UCEL_DODAVKY_DOKOV
                                              AND t.TRIDA_UDOTR = Trida AND t.NUTNY_UDOTR)
                         THEN coalesce(d.MNOZ_DL_DOKOV, 0) ELSE 0 END
             FROM TDOKOV d WHERE d.ID_DOKOV = IdDokov)
        WHEN 'S' THEN
            (SELECT coalesce(sum(b.MNOZ_DOKOB), 0) FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB
             WHERE b.ID_DOKOV_DOKOB = IdDokov AND o.TRIDA_OBJCT LIKE Trida || '%')
        ELSE 0 END
$$;

-- Whether a document's rows may show as a tree: "D" (with dragging) for
-- orders and jobs, "N" for the others. A firm changes it by its own
-- version of the function.
CREATE OR REPLACE FUNCTION U_Povol_Strom_Obs_Dokov(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN TRIDA_OBJCT IN ('OBDMSMBZ', 'OBDMSMBD', 'OBDMSMBV', 'OBPCZA') THEN 'D' ELSE 'N' END
    FROM TOBJCT WHERE ID_OBJCT = IdObjct
$$;

-- The rows of orders and delivery notes as the rows frame's tree reads
-- them: a node's type is the kind of the row's product (0 none, 1 a
-- service, 2 a stock product), a row with rows under it is a folder.
CREATE OR REPLACE VIEW Qdokov_obs_objvyr WITH (security_invoker = true) AS
SELECT v.ID_DOKOV, v.ID_MASTER_DOKOV, v.ID_OBJED_DOKOV, v.ID_DOLIS_DOKOV, v.STAV_OBJED_DOKOV, v.NAZEV_DOKOV,
       CASE WHEN p.TRIDA_OBJCT LIKE 'OBPDSK%' THEN 2 WHEN p.TRIDA_OBJCT LIKE 'OBPD%' THEN 1 ELSE 0 END AS TYP_PRODU_DOKOV,
       EXISTS (SELECT 1 FROM TDOKOV k WHERE k.ID_MASTER_DOKOV = v.ID_DOKOV) AS SLOZKA_DOKOV, v.PORADI_DOKOV
FROM TDOKOV v LEFT JOIN TOBJCT p ON p.ID_OBJCT = v.ID_PRODU_DOKOV;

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
