-- A supplier's or customer's own data of a product: its code, bar code,
-- name and unit, the delivery term (days), the least order and the
-- package, besides the label kind (506). One row per product and contact;
-- a row without a contact is one of the product's own alternative codes,
-- which stays unique per product.
ALTER TABLE TPROCI DROP CONSTRAINT IF EXISTS tproci_pkey;
ALTER TABLE TPROCI ALTER COLUMN IDENT_PROCI DROP NOT NULL;
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS BAR_CODE_PROCI varchar(40);
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS NAZEV_PROCI varchar(100);
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS TERMIN_PROCI double precision;
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS MIN_ODBER_PROCI numeric(18, 4);
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS MER_JED_PROCI varchar(10);
ALTER TABLE TPROCI ADD COLUMN IF NOT EXISTS BALENI_PROCI numeric(18, 4);
CREATE UNIQUE INDEX IF NOT EXISTS IDX_VLASTNI_IDENT_PROCI ON TPROCI (ID_PRODU_PROCI, IDENT_PROCI)
    WHERE ID_SUBJC_PROCI IS NULL;

-- A customer who buys only by his own sale price lists: the basic list's
-- price does not apply to him.
ALTER TABLE TSUBJC ADD COLUMN IF NOT EXISTS PROD_JEN_CENIKEM_SUBJC boolean NOT NULL DEFAULT false;

-- The price of a product in a sale price list at a moment as the lists
-- show it ("129,00 CZK", the list's currency, the own one when it has
-- none); null when the list has no price of it then. The contact is the
-- customer the price is asked for.
CREATE OR REPLACE FUNCTION Cen_Dej_Prod_Cenu_AsString(IdSubjc bigint, IdProdu bigint, TsAktual timestamp,
    IdCenik bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT replace(to_char(c, 'FM999999999990.00'), '.', ',') || ' ' ||
           coalesce((SELECT nullif(btrim(MENA_SMLOU), '') FROM TSMLOU WHERE ID_SMLOU = IdCenik), Vlastni_Mena())
    FROM (SELECT Cen_Dej_Cenu_V_Ceniku(IdProdu, IdCenik, coalesce(TsAktual, localtimestamp)) AS c) AS x
    WHERE c IS NOT NULL
$$;

-- The price of a product for a customer in one sale price list at a moment
-- (now when none), in the asked currency; 0 when the list has none. The
-- quantity may be left out: prices do not depend on it yet. Prices are
-- kept in the own currency and not converted. (Not an overload of the
-- procedure Cen_Dej_Prod_Cenu_Ext: its callers read its parameters by the
-- name.)
CREATE OR REPLACE FUNCTION Cen_Dej_Prod_Cenu_Ceniku(IdSubjc bigint, IdProdu bigint, TsAktual timestamp, IdCenik bigint,
    Mnozstvi numeric DEFAULT NULL, KodMeny text DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(Cen_Dej_Cenu_V_Ceniku(IdProdu, IdCenik, coalesce(TsAktual, localtimestamp)), 0)
$$;

-- A contact's realised documents of a class in a range of part periods
-- (the sales and purchases of a contact's products).
CREATE INDEX IF NOT EXISTS IDX_ACTOR_TRIDA_DUCOB_OBJCT ON TOBJCT (ID_ACTOR_OBJCT, TRIDA_OBJCT, DUCOB_OBJCT);
