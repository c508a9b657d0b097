-- Nákupní ceníky jako smlouvy dodavatele (třída OBDMSMCN, TDOKUM, TSMLOU,
-- TCNNAK se sloupci externího ceníku, dodavatel i jako vazba 165), jejich
-- položky TCNNOB (produkt v ceníku jednou) a datované ceny TCNNOC (čistá,
-- hrubá a doporučená, mizí s položkou); ceny z TCNNAC převedeny a tabulka
-- zrušena; Platnost_nakceny_produ_do, Cen_dej_nak_cenik_cenu s výchozími
-- argumenty, nákupní ceny podle skladu do nových tabulek.
ALTER TABLE TCNNAK ADD COLUMN IF NOT EXISTS KOD_CICEN_CNNAK varchar(20);
ALTER TABLE TCNNAK ADD COLUMN IF NOT EXISTS PATH_CICEN_CNNAK varchar(1000);
ALTER TABLE TCNNAK ADD COLUMN IF NOT EXISTS DT_PLAT_CICEN_CNNAK timestamp;
CREATE TABLE IF NOT EXISTS TCNNOB (
    ID_CNNOB bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_CNNAK_CNNOB bigint NOT NULL REFERENCES TCNNAK ON DELETE CASCADE,
    ID_PRODU_CNNOB bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNNAK_PRODU_CNNOB UNIQUE (ID_CNNAK_CNNOB, ID_PRODU_CNNOB)
);
CREATE INDEX IF NOT EXISTS IDX_PRODU_CNNOB ON TCNNOB (ID_PRODU_CNNOB);

-- The dated purchase prices of an item (net and gross list price, the
-- supplier's recommended selling price); a price holds until the next one
-- starts. They go with their item.
CREATE TABLE IF NOT EXISTS TCNNOC (
    ID_CNNOB_CNNOC bigint NOT NULL REFERENCES TCNNOB ON DELETE CASCADE,
    DT_START_CNNOC timestamp NOT NULL,
    CENA_CISTA_NAK_CNNOC numeric(18, 4) NOT NULL,
    CENA_HRUBA_NAK_CNNOC numeric(18, 4),
    CENA_DOP_PROD_CNNOC numeric(18, 4),
    ID_USER_CNNOC bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_CNNOB_START_CNNOC PRIMARY KEY (ID_CNNOB_CNNOC, DT_START_CNNOC)
);

DO $$
BEGIN
    IF NOT EXISTS (
            SELECT 1 FROM pg_catalog.pg_policy WHERE polrelid = 'tcnnob'::regclass) THEN
        PERFORM Chran_Objektovou_Tabulku('tcnnob', 'id_cnnak_cnnob');
    END IF;
END $$;
ALTER TABLE TCNNOC ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS cti ON TCNNOC;
DROP POLICY IF EXISTS pis ON TCNNOC;
CREATE POLICY cti ON TCNNOC FOR SELECT USING (EXISTS (SELECT 1 FROM TCNNOB WHERE ID_CNNOB = ID_CNNOB_CNNOC));
CREATE POLICY pis ON TCNNOC FOR ALL
    USING (EXISTS (SELECT 1 FROM TCNNOB WHERE ID_CNNOB = ID_CNNOB_CNNOC AND Pravo_Objct_Uziv(ID_CNNAK_CNNOB, 'W')))
    WITH CHECK (EXISTS (SELECT 1 FROM TCNNOB WHERE ID_CNNOB = ID_CNNOB_CNNOC AND Pravo_Objct_Uziv(ID_CNNAK_CNNOB, 'W')));

-- The class of the lists: a purchase price list, which adds TCNNAK.
DO $$
BEGIN
    PERFORM Model_Trida((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDMSMCN'), 'OBDMSMCN', 'OBDMSM',
                        'Nákupní ceník', 'TCNNAK', 35);
    UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Nákupní ceníky', ROD_SMTRI = '0' WHERE KOD_TRIDY_SMTRI = 'OBDMSMCN';
END $$;

-- The lists kept so far become objects of the class with their contract
-- rows and the supplier their partner (the lists' frames read it there
-- while the list has no relation 165), and their prices (one row of
-- TCNNAC a kind) the rows of the new model.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()
                   AND table_name = 'tcnnak' AND column_name = 'id_dodav_cnnak') THEN
        RETURN;
    END IF;
    UPDATE TOBJCT SET TRIDA_OBJCT = 'OBDMSMCN' WHERE ID_OBJCT IN (SELECT ID_CNNAK FROM TCNNAK) AND TRIDA_OBJCT = 'OBDMSM';
    INSERT INTO TDOKUM (ID_DOKUM) SELECT ID_CNNAK FROM TCNNAK ON CONFLICT DO NOTHING;
    INSERT INTO TSMLOU (ID_SMLOU) SELECT ID_CNNAK FROM TCNNAK ON CONFLICT DO NOTHING;
    EXECUTE $u$UPDATE TSMLOU s SET ID_SML_PARTNER_SMLOU = k.ID_DODAV_CNNAK, SML_POZICE_SMLOU = coalesce(s.SML_POZICE_SMLOU, 'D'),
                   DAT_END_SMLOU = coalesce(s.DAT_END_SMLOU, timestamp '2032-12-31')
               FROM TCNNAK k WHERE k.ID_CNNAK = s.ID_SMLOU AND s.ID_SML_PARTNER_SMLOU IS NULL$u$;
    ALTER TABLE TCNNAK DROP COLUMN ID_DODAV_CNNAK;
END $$;

DO $$
BEGIN
    IF to_regclass('tcnnac') IS NULL THEN
        RETURN;
    END IF;
    EXECUTE $p$INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB)
               SELECT DISTINCT ID_CNNAK_CNNAC, ID_PRODU_CNNAC FROM TCNNAC ON CONFLICT DO NOTHING$p$;
    EXECUTE $c$INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_HRUBA_NAK_CNNOC,
                                   CENA_DOP_PROD_CNNOC)
               SELECT o.ID_CNNOB, c.DT_START_CNNAC,
                      coalesce(max(c.CENA_CNNAC) FILTER (WHERE c.DRUH_CENY_CNNAC = 'NAK'), 0),
                      max(c.CENA_CNNAC) FILTER (WHERE c.DRUH_CENY_CNNAC = 'HRU'),
                      max(c.CENA_CNNAC) FILTER (WHERE c.DRUH_CENY_CNNAC = 'DPC')
               FROM TCNNAC c JOIN TCNNOB o ON o.ID_CNNAK_CNNOB = c.ID_CNNAK_CNNAC AND o.ID_PRODU_CNNOB = c.ID_PRODU_CNNAC
               GROUP BY o.ID_CNNOB, c.DT_START_CNNAC
               ON CONFLICT DO NOTHING$c$;
    DROP TABLE TCNNAC;
END $$;

-- The purchase price list of a supplier that holds the product (binding
-- lists before informative ones, the most recent price first); null when
-- none does.
CREATE OR REPLACE FUNCTION Cen_dej_nak_cenik(IdProduktu bigint, IdDodavatele bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT k.ID_CNNAK FROM TCNNAK k JOIN TSMLOU s ON s.ID_SMLOU = k.ID_CNNAK
    JOIN TCNNOB o ON o.ID_CNNAK_CNNOB = k.ID_CNNAK JOIN TCNNOC c ON c.ID_CNNOB_CNNOC = o.ID_CNNOB
    WHERE s.ID_SML_PARTNER_SMLOU = IdDodavatele AND o.ID_PRODU_CNNOB = IdProduktu
    ORDER BY k.INFORMATIVNI_CNNAK, c.DT_START_CNNOC DESC, k.ID_CNNAK LIMIT 1
$$;

-- The end of a purchase price: the start of the item's next price, null
-- for the last one (open-ended).
CREATE OR REPLACE FUNCTION Platnost_nakceny_produ_do(IdCnnob bigint, DtStart timestamp) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT min(DT_START_CNNOC) FROM TCNNOC WHERE ID_CNNOB_CNNOC = IdCnnob AND DT_START_CNNOC > DtStart
$$;

-- The purchase price of a product in a purchase price list valid at a
-- moment (now when left out), 0 when there is none: the net list price
-- (NAK, the default), the gross one (HRU) or the supplier's recommended
-- selling price (DPC). Prices stay in the list's currency: the rate choice is not
-- used.
CREATE OR REPLACE FUNCTION Cen_dej_nak_cenik_cenu(IdProduktu bigint, IdCeniku bigint, DruhCeny text DEFAULT 'NAK',
    ZpVolbyKursu text DEFAULT NULL, DatumPlatnosti timestamp DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE upper(coalesce(DruhCeny, 'NAK'))
                                WHEN 'DPC' THEN c.CENA_DOP_PROD_CNNOC
                                WHEN 'HRU' THEN c.CENA_HRUBA_NAK_CNNOC
                                ELSE c.CENA_CISTA_NAK_CNNOC END
                     FROM TCNNOB o JOIN TCNNOC c ON c.ID_CNNOB_CNNOC = o.ID_CNNOB
                     WHERE o.ID_CNNAK_CNNOB = IdCeniku AND o.ID_PRODU_CNNOB = IdProduktu
                       AND c.DT_START_CNNOC <= coalesce(DatumPlatnosti, Curr_Lumra_TimeStamp())
                     ORDER BY c.DT_START_CNNOC DESC LIMIT 1), 0)
$$;

-- Who entered a purchase price, and the gross price as the net one when
-- none is given.
CREATE OR REPLACE FUNCTION Trg_Cnnoc_Vloz() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.ID_USER_CNNOC := Dej_Id_Uziv();
    NEW.CENA_HRUBA_NAK_CNNOC := coalesce(NEW.CENA_HRUBA_NAK_CNNOC, NEW.CENA_CISTA_NAK_CNNOC);
    RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER TRG_CNNOC_VLOZ BEFORE INSERT ON TCNNOC FOR EACH ROW EXECUTE FUNCTION Trg_Cnnoc_Vloz();

-- The supplier of a purchase price list is its contract partner and also
-- its relation 165 (the lists' frames and dialogs look for it there): the
-- relation follows the partner.
CREATE OR REPLACE FUNCTION Trg_Smlou_Dodavatel_Ceniku() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    -- Who may change the list's row may change its supplier.
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = NEW.ID_SMLOU AND starts_with(TRIDA_OBJCT, 'OBDMSMCN')) THEN
        RETURN NEW;
    END IF;
    DELETE FROM TVAZBY WHERE ID_B_VAZBY = NEW.ID_SMLOU AND ID_ROLES_VAZBY = 165
        AND ID_A_VAZBY IS DISTINCT FROM NEW.ID_SML_PARTNER_SMLOU;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
    SELECT DEJ_CIS_ID(), 165, a.ID_OBJCT, NEW.ID_SMLOU, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv()
    FROM TOBJCT a, TOBJCT b
    WHERE a.ID_OBJCT = NEW.ID_SML_PARTNER_SMLOU AND b.ID_OBJCT = NEW.ID_SMLOU AND NOT EXISTS (SELECT 1 FROM TVAZBY
        WHERE ID_B_VAZBY = NEW.ID_SMLOU AND ID_ROLES_VAZBY = 165 AND ID_A_VAZBY = NEW.ID_SML_PARTNER_SMLOU);
    RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER TRG_SMLOU_DODAVATEL_CENIKU AFTER INSERT OR UPDATE OF ID_SML_PARTNER_SMLOU ON TSMLOU
    FOR EACH ROW EXECUTE FUNCTION Trg_Smlou_Dodavatel_Ceniku();

-- Sets the purchase prices of the warehouse's products, in every purchase
-- price list the user may change that prices them, to their stock prices,
-- valid from today.
CREATE OR REPLACE PROCEDURE SKLCENA_TO_NAKCENA(IdSkladu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Pravo_Uziv_Cinnost(IdSkladu, 'OBSLDKSK', 'SKLCENA_TO_NAKCENA') THEN
        PERFORM Odmitni(format('Nemáte právo nastavit nákupní ceny podle skladu %s.', IdSkladu));
    END IF;
    INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
    SELECT DISTINCT ON (o.ID_CNNOB) o.ID_CNNOB, Curr_Lumra_Date()::timestamp, k.JEDN_CENA_VASKL,
           nullif(Cen_dej_nak_cenik_cenu(o.ID_PRODU_CNNOB, o.ID_CNNAK_CNNOB, 'DPC'), 0)
    FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
    JOIN TCNNOB o ON o.ID_PRODU_CNNOB = v.ID_A_VAZBY
    WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu AND k.JEDN_CENA_VASKL > 0
      AND Pravo_Objct_Uziv(o.ID_CNNAK_CNNOB, 'W')
    ORDER BY o.ID_CNNOB, v.ID_VAZBY
    ON CONFLICT (ID_CNNOB_CNNOC, DT_START_CNNOC)
        DO UPDATE SET CENA_CISTA_NAK_CNNOC = EXCLUDED.CENA_CISTA_NAK_CNNOC;
END $$;

-- The model follows the tables: the dropped table and column leave it.
DELETE FROM TSMREI WHERE ID_ENT_SMREI = Dej_Id_Entity('TCNNAC');
DELETE FROM TOBJCT WHERE ID_OBJCT IN (
    SELECT ID_SMFLD FROM TSMFLD WHERE ID_SMENT_SMFLD = Dej_Id_Entity('TCNNAC')
    UNION ALL SELECT Dej_Id_Entity('TCNNAC')
    UNION ALL SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
              WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TCNNAK') AND k.NAZEV_TECH_SMKOM = 'ID_DODAV_CNNAK');
SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TCNNOB', 'Produkty v nákupních cenících'),
    ('TCNNOC', 'Nákupní ceny')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TCNNAK', 'INFORMATIVNI_CNNAK', 'Ceník má pouze informativní charakter'),
    ('TCNNAK', 'KOD_CICEN_CNNAK', 'Kód externího ceníku'),
    ('TCNNAK', 'PATH_CICEN_CNNAK', 'Cesta'),
    ('TCNNAK', 'DT_PLAT_CICEN_CNNAK', 'Cizí ceník platí od'),
    ('TCNNOB', 'ID_CNNOB', 'Produkt v ceníku'),
    ('TCNNOB', 'ID_CNNAK_CNNOB', 'Nákupní ceník'),
    ('TCNNOB', 'ID_PRODU_CNNOB', 'Produkt'),
    ('TCNNOC', 'ID_CNNOB_CNNOC', 'Produkt v ceníku'),
    ('TCNNOC', 'DT_START_CNNOC', 'Platnost od'),
    ('TCNNOC', 'CENA_CISTA_NAK_CNNOC', 'Čistá (ceníková) nákupní cena'),
    ('TCNNOC', 'CENA_HRUBA_NAK_CNNOC', 'Hrubá (ceníková) nákupní cena'),
    ('TCNNOC', 'CENA_DOP_PROD_CNNOC', 'Dodavatelem doporučená cena'),
    ('TCNNOC', 'ID_USER_CNNOC', 'Zadal')) AS x(tabulka, sloupec, nazev);
UPDATE TSMENT SET TYP_SMENT = 'DT' WHERE ID_SMENT = Dej_Id_Entity('TCNNAK');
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tcnnob', 'tcnnoc')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
