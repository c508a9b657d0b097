-- Hmotnost zboží dokladu z hmotnosti jednotky skladového produktu
-- (Dej_Hmot_Brutto/Netto/Tara_Pro_Doklad); vazba faktury k předmětu smlouvy
-- (typ vazby 243, Propoj_Predmet_Smlouvy).

-- The weight of a document's goods in kilograms: its rows of stock
-- products in base units times the weight of the product's unit. A
-- delivery note's rows are its items; another document's are its content
-- rows that bill an item. A unit keeps one weight, so the net weight is
-- the gross one and the tare is 0.
CREATE OR REPLACE FUNCTION Dej_Hmot_Brutto_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(r.mnoz * k.HMOTNOST_PRSKA), 0)
    FROM (SELECT v.ID_PRODU_DOKOV AS produkt, v.MNOZ_DL_DOKOV AS mnoz FROM TDOKOV v
          WHERE starts_with(KodTridy, 'OBDODL') AND v.ID_DOLIS_DOKOV = IdDokla
          UNION ALL
          SELECT v.ID_PRODU_DOKOV, b.MNOZ_DOKOB FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB
          WHERE NOT starts_with(KodTridy, 'OBDODL') AND b.ID_DOKLA_DOKOB = IdDokla) r
    JOIN TPRSKA k ON k.ID_PRSKA = r.produkt
$$;
CREATE OR REPLACE FUNCTION Dej_Hmot_Netto_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Dej_Hmot_Brutto_Pro_Doklad(IdDokla, KodTridy) $$;
CREATE OR REPLACE FUNCTION Dej_Hmot_Tara_Pro_Doklad(IdDokla bigint, KodTridy text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 0::numeric $$;

-- An invoice made for a contract is linked to the item the contract is
-- about (relation type 243). The link is an aid only: without an item, or
-- when the caller may not make it, it is left out and the invoice's save
-- goes on.
CREATE OR REPLACE PROCEDURE Propoj_Predmet_Smlouvy(IdSmlouvy bigint, IdDokla bigint)
LANGUAGE plpgsql AS $$
DECLARE
    predmet bigint := (SELECT ID_PREDM_SMLOU FROM TSMLOU WHERE ID_SMLOU = IdSmlouvy);
    vazba bigint;
BEGIN
    IF coalesce(predmet, 0) = 0 THEN
        RETURN;
    END IF;
    BEGIN
        CALL Create_Vazba(predmet, IdDokla, 243, vazba);
    EXCEPTION WHEN insufficient_privilege THEN
        NULL;
    END;
END $$;

INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES)
VALUES (243, 'PRDO', 'Doklad k předmětu smlouvy', 'Předmět', 'Doklad', 'OBPR', 'OBDO', false, false, NULL)
ON CONFLICT (ID_ROLES) DO NOTHING;
