-- Zadávání řádků dokladu: předpokládaný zůstatek párovaného dokladu
-- (Dej_Zust_Pardo_Prognoza) a název položky, jak se tiskne
-- (Dej_Druh_Nazvu_Produktu, Dej_nazev_produktu), dostupná zásoba produktu
-- (Dej_predpoklad_pvb_komplex), varování cenové skupiny (VAROVAT_PROSK) a
-- číselníky editoru řádku (TYP_POLOZKY, DPH_NAROKODP, PRIZ_ODP_DPH).

-- The forecast balance of a payment document: its balance as the issued
-- documents left it (CASTKA_AKT_PARDO, in the national currency
-- CASTKA_A_NM_PARDO for OperNm "N"), less the rows that pair it in
-- documents not issued yet (unless PouzeVystavene) and less the amount
-- about to come; 0 for a document without pairing.
CREATE OR REPLACE FUNCTION Dej_Zust_Pardo_Prognoza(IdPardo bigint, OperNm text, PouzeVystavene boolean,
    CastkaPrijde numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN upper(OperNm) = 'N' THEN p.CASTKA_A_NM_PARDO ELSE p.CASTKA_AKT_PARDO END
                     FROM TPARDO p WHERE p.ID_PARDO = IdPardo), 0)
        - CASE WHEN PouzeVystavene THEN 0 ELSE coalesce((
              SELECT sum(b.CASTKA_ZAKL_DOKOB + b.CASTKA_DPH_DOKOB)
              FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
              JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
              WHERE b.ID_PARDO_DOKOB = IdPardo AND NOT d.PAN_VYSTAVEN_DOKLA AND NOT o.DELETED_OBJCT
                AND NOT o.SABLONA_OBJCT), 0) END
        - coalesce(CastkaPrijde, 0)
$$;

-- The kind of product name that a counter-party's documents print ("N" the
-- name, "K" the code and the name): the kind asked for, as contacts keep
-- no kind of their own.
CREATE OR REPLACE FUNCTION Dej_Druh_Nazvu_Produktu(IdActor bigint, Druh text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN upper(Druh) = 'K' THEN 'K' ELSE 'N' END
$$;

-- The name of a document item as it is printed (255 characters at most):
-- the item's name, else its product's, with the product code before it for
-- the kind "K", and the item's external comment after it.
CREATE OR REPLACE FUNCTION Dej_nazev_produktu(IdProdu bigint, IdActor bigint, DruhNazvu text, IdDokov bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT left(concat_ws(' ',
                   CASE WHEN DruhNazvu = 'K' THEN nullif(p.KOD_PRODU, '') END,
                   coalesce(nullif(v.NAZEV_DOKOV, ''), o.NAZEV_OBJCT),
                   nullif(btrim(w.EXT_KOMENT_DOKOW), '')), 255)
    FROM (SELECT IdProdu AS id) a
    LEFT JOIN TDOKOV v ON v.ID_DOKOV = IdDokov
    LEFT JOIN TDOKOW w ON w.ID_DOKOW = IdDokov
    LEFT JOIN TPRODU p ON p.ID_PRODU = a.id
    LEFT JOIN TOBJCT o ON o.ID_OBJCT = a.id
$$;

-- A product's stock over all warehouses (MnozSkladem) and what of it stays
-- available after the open customer orders take their items
-- (MnozDispZasoba), both in units of 1/10000. Without a state range every
-- item state counts.
CREATE OR REPLACE PROCEDURE Dej_predpoklad_pvb_komplex(IdProdu bigint, RozsahStavuPolPrijem text, RozsahStavuPolVydej text,
    TsEnd timestamp, INOUT MnozDispZasoba bigint, INOUT MnozSkladem bigint)
LANGUAGE plpgsql AS $$
DECLARE
    skladem numeric;
BEGIN
    SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) INTO skladem FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
        WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu;
    MnozSkladem := round(skladem * 10000);
    MnozDispZasoba := round((skladem - Dej_Predpoklad_PV(IdProdu, 'V', TsEnd, coalesce(RozsahStavuPolVydej, 'AZ')))
                            * 10000);
END $$;

ALTER TABLE TPROSK ADD COLUMN IF NOT EXISTS VAROVAT_PROSK boolean NOT NULL DEFAULT false;
SELECT Model_Pole('TPROSK', 'VAROVAT_PROSK', 'Varovat u prodejní ceny');

-- The row editor's code lists: the kind of a content row, the entitlement
-- to deduct VAT and the reverse charge of a row's taxation.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('TYP_POLOZKY', 'Typ položky dokladu', 'B'),
    ('DPH_NAROKODP', 'Nárok na odpočet DPH', 'X'),
    ('PRIZ_ODP_DPH', 'Přenesení daňové povinnosti', 'X')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT * FROM (VALUES
    ('TYP_POLOZKY', 'B', 'Běžná položka', 1),
    ('TYP_POLOZKY', 'P', 'Párování dokladu', 2),
    ('TYP_POLOZKY', 'Z', 'Zaokrouhlení', 3),
    ('DPH_NAROKODP', 'X', 'Neurčeno', 1),
    ('DPH_NAROKODP', 'P', 'Plný nárok', 2),
    ('DPH_NAROKODP', 'K', 'Krácený nárok', 3),
    ('DPH_NAROKODP', 'B', 'Bez nároku', 4),
    ('PRIZ_ODP_DPH', 'X', 'Bez přenesení', 1),
    ('PRIZ_ODP_DPH', 'P', 'Přenesená daňová povinnost', 2)) AS x(ciselnik, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB c WHERE c.KOD_SMCIS_CISOB = x.ciselnik AND c.KLIC_CISOB = x.klic);

UPDATE TSMFLD f SET CISELNIK_SMFLD = 'TYP_POLOZKY' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOB') AND k.NAZEV_TECH_SMKOM = 'TYP_POL_DOKOB'
  AND f.CISELNIK_SMFLD IS DISTINCT FROM 'TYP_POLOZKY';
