-- Externí ceníky dodavatelů: tabulka externího ceníku nákupního ceníku,
-- cena produktu v ceníku pro srovnání s řádky a zápis ceny z řádku.

-- An external supplier price list of a purchase price list: its rows are
-- loaded into the table "TCICEN_" + the list's code, the supplier's product
-- code KOD_PRODU_CICEN its key. The code is letters only; the table is
-- named from it only after that check, as a quoted identifier.
CREATE OR REPLACE FUNCTION Cicen_Tabulka(IdCeniku bigint) RETURNS regclass
LANGUAGE plpgsql STABLE AS $$
DECLARE
    kod text := (SELECT KOD_CICEN_CNNAK FROM TCNNAK WHERE ID_CNNAK = IdCeniku);
BEGIN
    IF kod IS NULL OR kod !~ '^[A-Za-z]+$' THEN
        PERFORM Odmitni(format('Ceník %s nemá externí ceník.', IdCeniku));
    END IF;
    RETURN to_regclass(quote_ident(lower('tcicen_' || kod)));
END $$;

-- The net purchase price of a product in a purchase price list now; null
-- without a product or a price (the external list's rows compare it with
-- the file's price). Not named after the row pricing's procedure
-- Cen_dej_nak_cenik_cenu_Ext: the clients describe a routine by its name,
-- and two of one name would give them both parameter lists.
CREATE OR REPLACE FUNCTION Cen_Dej_Nak_Cenu_V_Ceniku(IdProduktu bigint, IdCeniku bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT c.CENA_CISTA_NAK_CNNOC
    FROM TCNNOB o JOIN TCNNOC c ON c.ID_CNNOB_CNNOC = o.ID_CNNOB
    WHERE o.ID_CNNAK_CNNOB = IdCeniku AND o.ID_PRODU_CNNOB = IdProduktu
      AND c.DT_START_CNNOC <= Curr_Lumra_TimeStamp()
    ORDER BY c.DT_START_CNNOC DESC LIMIT 1
$$;

-- Records the price of the external list's row of the supplier's code for
-- its product (the product with that supplier identifier of the list's
-- supplier) from DtPlatOd (today when null): the net price and the
-- recommended one from the row, the product put into the list when it is
-- not there. A code without a row or a product changes nothing. The user's
-- rights on the list decide (the tables' policies).
CREATE OR REPLACE PROCEDURE Cicen_Refr_Ceny_Produktu(CiziKodProduktu text, IdCeniku bigint, DtPlatOd timestamp)
LANGUAGE plpgsql AS $$
DECLARE
    tabulka regclass := Cicen_Tabulka(IdCeniku);
    produkt bigint;
    polozka bigint;
    nakupni numeric;
    doporucena numeric;
BEGIN
    IF tabulka IS NULL THEN
        PERFORM Odmitni(format('Tabulka externího ceníku ceníku %s neexistuje.', IdCeniku));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdCeniku, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit ceník %s.', IdCeniku));
    END IF;
    SELECT i.ID_PRODU_PROCI INTO produkt
    FROM TPROCI i JOIN TSMLOU s ON s.ID_SMLOU = IdCeniku AND i.ID_SUBJC_PROCI = s.ID_SML_PARTNER_SMLOU
    WHERE i.IDENT_PROCI = CiziKodProduktu
    ORDER BY i.ID_PRODU_PROCI LIMIT 1;
    EXECUTE format('SELECT CENA_NAKUP_CICEN, CENA_DOPOR_CICEN FROM %s WHERE KOD_PRODU_CICEN = $1', tabulka)
        INTO nakupni, doporucena USING CiziKodProduktu;
    IF produkt IS NULL OR nakupni IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (IdCeniku, produkt)
        ON CONFLICT (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) DO NOTHING;
    SELECT ID_CNNOB INTO polozka FROM TCNNOB WHERE ID_CNNAK_CNNOB = IdCeniku AND ID_PRODU_CNNOB = produkt;
    INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
        VALUES (polozka, coalesce(DtPlatOd, Curr_Lumra_Date()::timestamp), nakupni, doporucena)
        ON CONFLICT (ID_CNNOB_CNNOC, DT_START_CNNOC) DO UPDATE
            SET CENA_CISTA_NAK_CNNOC = EXCLUDED.CENA_CISTA_NAK_CNNOC,
                CENA_HRUBA_NAK_CNNOC = EXCLUDED.CENA_CISTA_NAK_CNNOC,
                CENA_DOP_PROD_CNNOC = EXCLUDED.CENA_DOP_PROD_CNNOC;
END $$;

-- A table (category 0, which no text can hold as its character) is looked
-- for among the branch's tables.
CREATE OR REPLACE FUNCTION EXIST_QV_OBJEKT(Nazev text, Kategorie bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Kategorie = 0 THEN
               EXISTS (SELECT 1 FROM pg_catalog.pg_class c
                       WHERE c.relnamespace = current_schema()::regnamespace AND c.relname = lower(Nazev)
                         AND c.relkind IN ('r', 'p'))
           ELSE EXISTS (SELECT * FROM _lumra_sys.objtab o
                        WHERE o.obj_name = Nazev COLLATE _lumra_sys.csistring AND o.category = chr(Kategorie::integer)
                          AND o.apl_uuid = (SELECT a.apl_uuid FROM _lumra_sys.objtab a
                                            WHERE a.obj_name = current_schema()::text COLLATE _lumra_sys.csistring
                                              AND a.category = chr(7))) END
$$;

-- A product made from an external list's row (its ID returned): an object of the template's
-- class named and coded as given, with the template's texts, the planned
-- purchase and the selling price, the unit, and the supplier's identifier
-- (the list's supplier, with the package and the minimum order); the
-- purchase price also goes into the list from today. CREATE_OBJCT checks
-- the right to make the product, the list's policies the right to price it.
CREATE OR REPLACE FUNCTION Create_Produkt(IdSablony bigint, Nazev text, KodLumra text, KodCizi text,
    IdNakupCenik bigint, CenaNakupni numeric, CenaDoporProd numeric, CenaProdejni numeric, MerJed text,
    Baleni double precision, MinOdber double precision) RETURNS bigint
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    IdProdu bigint;
    trida text := (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdSablony);
    dodavatel bigint := (SELECT ID_SML_PARTNER_SMLOU FROM TSMLOU WHERE ID_SMLOU = IdNakupCenik);
    polozka bigint;
BEGIN
    IF trida IS NULL OR NOT starts_with(trida, 'OBPD') THEN
        PERFORM Odmitni(format('Šablona %s není šablonou produktu.', IdSablony));
    END IF;
    IdProdu := CREATE_OBJCT(trida, Nazev);
    CALL CP_SABL_EXT(IdSablony, IdProdu, trida);
    -- What the row does not say comes from the template.
    UPDATE TPRODU p SET KOD_PRODU = left(KodLumra, 40),
                        MER_JED_PRODU = coalesce(left(MerJed, 10), s.MER_JED_PRODU),
                        CENA_PREDP_NAK_PRODU = coalesce(CenaNakupni, 0),
                        CENA_PRODEJ_PRODU = coalesce(CenaProdejni, s.CENA_PRODEJ_PRODU),
                        DEC_CENA_PRODU = coalesce(s.DEC_CENA_PRODU, p.DEC_CENA_PRODU),
                        DEC_MNOZ_PRODU = coalesce(s.DEC_MNOZ_PRODU, p.DEC_MNOZ_PRODU)
        FROM (SELECT 1) j LEFT JOIN TPRODU s ON s.ID_PRODU = IdSablony
        WHERE p.ID_PRODU = IdProdu;
    IF dodavatel IS NOT NULL AND coalesce(KodCizi, '') <> '' THEN
        INSERT INTO TPROCI (ID_PRODU_PROCI, IDENT_PROCI, ID_SUBJC_PROCI, BALENI_PROCI, MIN_ODBER_PROCI, MER_JED_PROCI)
            VALUES (IdProdu, left(KodCizi, 40), dodavatel, Baleni, MinOdber, left(MerJed, 10));
    END IF;
    IF IdNakupCenik IS NOT NULL AND CenaNakupni IS NOT NULL THEN
        INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (IdNakupCenik, IdProdu) RETURNING ID_CNNOB INTO polozka;
        INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_HRUBA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
            VALUES (polozka, Curr_Lumra_Date()::timestamp, CenaNakupni, CenaNakupni, CenaDoporProd);
    END IF;
    RETURN IdProdu;
END $$;
