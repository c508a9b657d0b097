-- Sales commissions of order and delivery rows: the realiser's and the
-- seller's rate, amount in home currency and the document that settled
-- it (NULL while unsettled), the routines the contact's commission lists
-- call, the settlement row of a settlement document and the mark of a
-- delivery note whose commissions are all settled.

ALTER TABLE TDOKOW
    ADD COLUMN IF NOT EXISTS SAZ_PROVIZ_REAL_DOKOW numeric(9, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS CAST_PROVIZ_REAL_NM_DOKOW numeric(18, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ID_ODMENA_REAL_DOKOW bigint,
    ADD COLUMN IF NOT EXISTS SAZ_PROVIZ_PRODE_DOKOW numeric(9, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS CAST_PROVIZ_PRODE_NM_DOKOW numeric(18, 4) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ID_ODMENA_PROD_DOKOW bigint;
CREATE INDEX IF NOT EXISTS IDX_REALIZATOR_DOKOW ON TDOKOW (ID_REALIZATOR_DOKOW);
CREATE INDEX IF NOT EXISTS IDX_PRODEJCE_DOKOW ON TDOKOW (ID_PRODEJCE_DOKOW);

-- A person's share of a row in the role: "R" as its realiser, "P" as its
-- seller, "X" in both (the two added). The values are rates or amounts,
-- taken as floats: the lists pass the columns as the kernel reads them.
CREATE OR REPLACE FUNCTION Provize_Osoby_V_Roli(IdOsoby bigint, Role text, IdRealizator bigint,
                                                Realizator double precision, IdProdejce bigint,
                                                Prodejce double precision) RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN upper(Role) IN ('R', 'X') AND IdRealizator = IdOsoby THEN coalesce(Realizator, 0) ELSE 0 END
         + CASE WHEN upper(Role) IN ('P', 'X') AND IdProdejce = IdOsoby THEN coalesce(Prodejce, 0) ELSE 0 END
$$;

CREATE OR REPLACE FUNCTION Dej_Provizi_Uzivatele_Sazbu(IdOsoby bigint, Role text, IdRealizator bigint,
                                                       SazReal double precision, IdProdejce bigint,
                                                       SazProd double precision) RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$ SELECT Provize_Osoby_V_Roli(IdOsoby, Role, IdRealizator, SazReal, IdProdejce, SazProd) $$;

CREATE OR REPLACE FUNCTION Dej_Provizi_Uzivatele_Castku(IdOsoby bigint, Role text, IdRealizator bigint,
                                                        CastReal double precision, IdProdejce bigint,
                                                        CastProd double precision) RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$ SELECT Provize_Osoby_V_Roli(IdOsoby, Role, IdRealizator, CastReal, IdProdejce, CastProd) $$;

-- A quotient that is 0 where the divisor is 0 or unknown.
CREATE OR REPLACE FUNCTION Dej_Vysledek_Deleni(Delenec double precision, Delitel double precision)
RETURNS double precision
LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN coalesce(Delitel, 0) = 0 THEN 0 ELSE coalesce(Delenec, 0) / Delitel END $$;

-- The realised revenue ("V") of an order row, the home-currency base of
-- its rows on issued invoices, or its profit ("Z"), the revenue less the
-- invoiced quantity at the row's calculated unit cost. Only the actual
-- figures ("S") are kept.
CREATE OR REPLACE FUNCTION Dej_NV_Dokov(IdDokov bigint, Co text, Druh text, UcelDodavky text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN upper(Druh) <> 'S' THEN 0
                WHEN upper(Co) = 'Z' THEN f.vynos - round(f.mnozstvi * coalesce((SELECT KALK_NAKLAD_DOKOV FROM TDOKOV
                                                                               WHERE ID_DOKOV = IdDokov), 0), 2)
                ELSE f.vynos END
    FROM (SELECT coalesce(sum(b.CASTKA_Z_NM_DOKOB), 0) AS vynos, coalesce(sum(b.MNOZ_DOKOB), 0) AS mnozstvi
          FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
          WHERE b.ID_DOKOV_DOKOB = IdDokov AND o.TRIDA_OBJCT = 'OBDODDPR' AND d.VYSTAVEN_DOKLA
                AND NOT o.DELETED_OBJCT) f
$$;

-- One row of a settlement document: a quantity of one at the amount,
-- appended after the document's last row. Written with the caller's
-- rights, so only into a document he may change.
CREATE OR REPLACE PROCEDURE Zapis_Radek_Provize(IdDokla bigint, Nazev text, Castka numeric)
LANGUAGE plpgsql AS $$
DECLARE
    poradi integer := coalesce((SELECT max(PORADI_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla), 0) + 1;
    radek bigint;
BEGIN
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV, PORADI_DOKOV) VALUES (IdDokla, Nazev, poradi)
        RETURNING ID_DOKOV INTO radek;
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB,
                        CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        VALUES (IdDokla, radek, poradi, 1, Castka, Castka, Castka, Castka, Castka, Castka);
END $$;

-- Marks (or unmarks) the commission of a delivery note as settled; a dry
-- run (Naostro false) only checks the right.
CREATE OR REPLACE PROCEDURE PAN_PROVIZE_ZUCTOVANA_DOLIS(IdDolis bigint, Hodnota boolean, Naostro boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOLIS WHERE ID_DOLIS = IdDolis) OR NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', coalesce(Dej_Nazev_Objct(IdDolis), IdDolis::text)));
    END IF;
    IF Naostro THEN
        UPDATE TDOLIS SET PROVIZE_ZUCTOVANA_DOLIS = Hodnota WHERE ID_DOLIS = IdDolis;
    END IF;
END $$;

-- The mark is the procedure's: a statement of a user that changes it on its
-- own is refused (the procedure runs as the branch's owner; a superuser's
-- maintenance is his own).
CREATE OR REPLACE FUNCTION Hlidej_Provizi_Zuctovanou_Dolis() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF NEW.PROVIZE_ZUCTOVANA_DOLIS IS DISTINCT FROM OLD.PROVIZE_ZUCTOVANA_DOLIS
       AND NOT Bezi_Za_Vlastnika_Vetve(TG_RELID)
       AND NOT (SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = current_user) THEN
        PERFORM Odmitni('Zúčtování provize dodacího listu se označuje jen zúčtováním provize.');
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_PROVIZE_ZUCTOVANA_DOLIS ON TDOLIS;
CREATE TRIGGER TRG_PROVIZE_ZUCTOVANA_DOLIS BEFORE UPDATE OF PROVIZE_ZUCTOVANA_DOLIS ON TDOLIS
    FOR EACH ROW EXECUTE FUNCTION Hlidej_Provizi_Zuctovanou_Dolis();
