-- Prodejní ceníky: předpisy přepočtu po cenových skupinách (TPPPCC),
-- přepočet ceny podle předpisu skupiny s chybami KSQ 3001 až 3003 a textem
-- zprávy, vložení ceny s platností od zadaného okamžiku, konec platnosti
-- prodejní ceny (Platnost_prodceny_produ_do), základní ceník bez poslední
-- ceny produktu nezůstane; činnost PREPOCTI_CENY_CENOB v TTRCIN.
DROP PROCEDURE IF EXISTS Cen_prepocti_CnPro_cenu(bigint, bigint, timestamp, boolean, boolean, numeric, bigint, text,
    numeric, text, numeric);
DROP PROCEDURE IF EXISTS Cen_Vloz_CnPro_Cenu(bigint, bigint, numeric);
-- Puts a product into a selling price list with a price valid from the
-- given moment, now when none (a price of the same moment is replaced).
CREATE OR REPLACE PROCEDURE Cen_Vloz_CnPro_Cenu(IdProduktu bigint, IdProdCeniku bigint, CenaOperBez numeric,
    DatumPlatnosti timestamp DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
BEGIN
    IF CenaOperBez IS NULL THEN
        CALL _lumra_sys.raise_exception('KSQ', 3010, 'Cena produktu musí být zadána.');
    END IF;
    INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (IdProdCeniku, IdProduktu)
        ON CONFLICT (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) DO NOTHING;
    SELECT ID_CNPOB INTO radek FROM TCNPOB WHERE ID_CNPRO_CNPOB = IdProdCeniku AND ID_PRODU_CNPOB = IdProduktu;
    INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC, ID_USER_CNPOC)
        VALUES (radek, coalesce(DatumPlatnosti, localtimestamp), CenaOperBez, Dej_Id_Uziv())
        ON CONFLICT (ID_CNPOB_CNPOC, DT_START_CNPOC) DO UPDATE SET CENA_OPER_BEZ_CNPOC = excluded.CENA_OPER_BEZ_CNPOC;
END $$;

-- The end of a selling price: the start of the next price of the same
-- product in the list, null for the last one (open-ended).
CREATE OR REPLACE FUNCTION Platnost_prodceny_produ_do(IdCnpob bigint, DtStart timestamp) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT min(DT_START_CNPOC) FROM TCNPOC WHERE ID_CNPOB_CNPOC = IdCnpob AND DT_START_CNPOC > DtStart
$$;


-- The rules by which a selling price list recalculates the prices of one
-- price group of products (base, method and its parameter as the list's
-- own rule in TCNPRO has them); the list's own rule holds for products
-- without a group and in a list without group rules.
CREATE TABLE IF NOT EXISTS TPPPCC (
    ID_CNPRO_PPPCC bigint NOT NULL REFERENCES TCNPRO ON DELETE CASCADE,
    KOD_PROSK_PPPCC varchar(4) NOT NULL REFERENCES TPROSK ON UPDATE CASCADE,
    ZAKLADNA_PPPCC varchar(3) NOT NULL DEFAULT 'PNC' CHECK (ZAKLADNA_PPPCC IN ('PNC', 'CNC', 'HNC', 'DPC', 'SKC')),
    METODA_PPPCC varchar(3) NOT NULL DEFAULT 'PRO' CHECK (METODA_PPPCC IN ('ABS', 'PRO')),
    -- The text of a number, as the rules frame writes it.
    PARAM_PPPCC varchar(30) NOT NULL DEFAULT '1' CHECK (PARAM_PPPCC ~ '^-?[0-9]+(\.[0-9]+)?$'),
    AUTOMAT_PPPCC boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_CNPRO_PPPCC PRIMARY KEY (ID_CNPRO_PPPCC, KOD_PROSK_PPPCC)
);
SELECT Chran_Objektovou_Tabulku('tpppcc', 'id_cnpro_pppcc')
    WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policies p WHERE p.schemaname = current_schema() AND p.tablename = 'tpppcc');

-- Recomputes a product's price in a selling price list by the rule of the
-- product's price group (the list's own rule for a product without one)
-- and answers it (CenaVysl) with what it came from: the purchase list
-- used (IdNakCeniku), the base and its price, the method and its
-- parameter; with DelatReport also as a text (TxtReport). With Naostro the
-- price is written from DatumPlatnosti unless it equals the price then in
-- force and ForceWrite is off. Errors KSQ 3001 (no purchase list), 3002
-- (no rule for the product's group), 3003 (the base has no price).
CREATE OR REPLACE PROCEDURE Cen_prepocti_CnPro_cenu(IdProduktu bigint, IdProdCeniku bigint,
    DatumPlatnosti timestamp, Naostro boolean, ForceWrite boolean DEFAULT false, INOUT CenaVysl numeric DEFAULT NULL,
    INOUT IdNakCeniku bigint DEFAULT NULL, INOUT Zakladna text DEFAULT NULL, INOUT CenaZakl numeric DEFAULT NULL,
    INOUT Metoda text DEFAULT NULL, INOUT Parametr numeric DEFAULT NULL, INOUT TxtReport text DEFAULT NULL,
    DelatReport boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
    okamzik timestamp := coalesce(DatumPlatnosti, localtimestamp);
    zaklCenik bigint;
    skupina text;
    dosavadni numeric;
    zapsano boolean := false;
BEGIN
    SELECT ZAKLAD_CNPRO, METODA_CNPRO, PARAMETR_CNPRO, ID_ZAKL_CENIK_CNPRO
        INTO Zakladna, Metoda, Parametr, zaklCenik FROM TCNPRO WHERE ID_CNPRO = IdProdCeniku;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Prodejní ceník % neexistuje.', IdProdCeniku USING ERRCODE = '22023';
    END IF;
    SELECT KOD_PROSK_PRODU INTO skupina FROM TPRODU WHERE ID_PRODU = IdProduktu;
    IF skupina IS NOT NULL AND EXISTS (SELECT 1 FROM TPPPCC WHERE ID_CNPRO_PPPCC = IdProdCeniku) THEN
        SELECT ZAKLADNA_PPPCC, METODA_PPPCC, PARAM_PPPCC::numeric INTO Zakladna, Metoda, Parametr
        FROM TPPPCC WHERE ID_CNPRO_PPPCC = IdProdCeniku AND KOD_PROSK_PPPCC = skupina;
        IF NOT FOUND THEN
            CALL _lumra_sys.raise_exception('KSQ', 3002,
                format('V tomto ceníku není pro cenovou skupinu "%s" definovaný předpis.', skupina), skupina);
        END IF;
    END IF;
    IdNakCeniku := NULL;
    CASE Zakladna
        WHEN 'CNC', 'HNC' THEN
            IdNakCeniku := CASE WHEN Zakladna = 'HNC' THEN zaklCenik ELSE
                Cen_dej_nak_cenik(IdProduktu, (SELECT ID_PRIM_DODAVATEL_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu))
                END;
            IF IdNakCeniku IS NULL THEN
                CALL _lumra_sys.raise_exception('KSQ', 3001, 'K tomuto produktu neexistuje nákupní ceník.', NULL,
                                                IdProduktu);
            END IF;
            CenaZakl := nullif(Cen_dej_nak_cenik_cenu(IdProduktu, IdNakCeniku, 'NAK', NULL, okamzik), 0);
        WHEN 'DPC' THEN
            CenaZakl := Cen_Dej_Cenu_V_Ceniku(IdProduktu, zaklCenik, okamzik);
        WHEN 'SKC' THEN
            CenaZakl := nullif(Dej_Skl_Cenu(-1, IdProduktu), 0);
        ELSE
            CenaZakl := (SELECT CENA_PREDP_NAK_PRODU FROM TPRODU WHERE ID_PRODU = IdProduktu);
    END CASE;
    IF CenaZakl IS NULL THEN
        CenaVysl := NULL;
        CALL _lumra_sys.raise_exception('KSQ', 3003, 'Použitý předpis nenalezl základnu pro přepočet.');
    END IF;
    CenaVysl := CASE WHEN Metoda = 'ABS' THEN round(CenaZakl + Parametr, 4) ELSE round(CenaZakl * Parametr, 4) END;
    IF coalesce(Naostro, false) THEN
        dosavadni := Cen_Dej_Cenu_V_Ceniku(IdProduktu, IdProdCeniku, okamzik);
        IF coalesce(ForceWrite, false) OR dosavadni IS DISTINCT FROM CenaVysl THEN
            CALL Cen_Vloz_CnPro_Cenu(IdProduktu, IdProdCeniku, CenaVysl, okamzik);
            zapsano := true;
        END IF;
    END IF;
    IF coalesce(DelatReport, false) THEN
        TxtReport := concat_ws(E'\r\n',
            'Produkt: ' || coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdProduktu), ''),
            'Ceník: ' || coalesce((SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdProdCeniku), ''),
            'Základna: ' || Zakladna || ' ' || to_char(CenaZakl, 'FM999999999990.0099'),
            'Metoda: ' || Metoda || ' ' || Parametr::text,
            'Vypočtená cena: ' || to_char(CenaVysl, 'FM999999999990.0099'),
            CASE WHEN NOT coalesce(Naostro, false) THEN 'Cena nebyla zapsána (zkušební výpočet).'
                 WHEN zapsano THEN 'Cena zapsána s platností od ' || to_char(okamzik, 'DD.MM.YYYY HH24:MI') || '.'
                 ELSE 'Cena se nezměnila a nebyla zapsána.' END);
    END IF;
END $$;

-- The basic selling price list never loses a product's last price: neither
-- the price itself nor the product's row of the list goes, unless the
-- product or the list goes with it.
CREATE OR REPLACE FUNCTION Zakl_Cenik_Odmitni_Smazani() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    CALL _lumra_sys.raise_exception('KSQ', 3004, 'Nelze smazat poslední cenu ze základního prodejního ceníku');
END $$;
CREATE OR REPLACE FUNCTION Trg_Cnpob_Zakl_Cenik() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.ID_CNPRO_CNPOB = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK'))
       AND EXISTS (SELECT 1 FROM TPRODU WHERE ID_PRODU = OLD.ID_PRODU_CNPOB)
       AND EXISTS (SELECT 1 FROM TCNPRO WHERE ID_CNPRO = OLD.ID_CNPRO_CNPOB) THEN
        PERFORM Zakl_Cenik_Odmitni_Smazani();
    END IF;
    RETURN OLD;
END $$;
CREATE OR REPLACE FUNCTION Trg_Cnpoc_Zakl_Cenik() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM TCNPOB WHERE ID_CNPOB = OLD.ID_CNPOB_CNPOC
                                      AND ID_CNPRO_CNPOB = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))
       AND NOT EXISTS (SELECT 1 FROM TCNPOC WHERE ID_CNPOB_CNPOC = OLD.ID_CNPOB_CNPOC
                                              AND DT_START_CNPOC <> OLD.DT_START_CNPOC) THEN
        PERFORM Zakl_Cenik_Odmitni_Smazani();
    END IF;
    RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS TRG_CNPOB_ZAKL_CENIK ON TCNPOB;
CREATE TRIGGER TRG_CNPOB_ZAKL_CENIK BEFORE DELETE ON TCNPOB FOR EACH ROW EXECUTE FUNCTION Trg_Cnpob_Zakl_Cenik();
DROP TRIGGER IF EXISTS TRG_CNPOC_ZAKL_CENIK ON TCNPOC;
CREATE TRIGGER TRG_CNPOC_ZAKL_CENIK BEFORE DELETE ON TCNPOC FOR EACH ROW EXECUTE FUNCTION Trg_Cnpoc_Zakl_Cenik();

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES ('OBDMSMCP', 'PREPOCTI_CENY_CENOB', 'Přepočet cen ceníku', false, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

SELECT Model_Entita('TPPPCC', 'Předpisy přepočtu cen ceníku');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPPPCC', 'ID_CNPRO_PPPCC', 'Prodejní ceník'), ('TPPPCC', 'KOD_PROSK_PPPCC', 'Cenová skupina'),
    ('TPPPCC', 'ZAKLADNA_PPPCC', 'Základna pro výpočet'), ('TPPPCC', 'METODA_PPPCC', 'Metoda přepočtu'),
    ('TPPPCC', 'PARAM_PPPCC', 'Parametr přepočtu'),
    ('TPPPCC', 'AUTOMAT_PPPCC', 'Automaticky přepočítat při změně základny')) AS x(tabulka, sloupec, nazev);
UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik FROM TSMKOM k, (VALUES
    ('ZAKLADNA_PPPCC', 'ZAKLAD_PPPCC'), ('METODA_PPPCC', 'METODA_PPPCC')) AS x(sloupec, ciselnik)
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TPPPCC') AND k.NAZEV_TECH_SMKOM = x.sloupec;
UPDATE TSMTRI SET NAZEV_2P_SMTRI = 'Prodejního ceníku' WHERE KOD_TRIDY_SMTRI = 'OBDMSMCP' AND NAZEV_2P_SMTRI IS NULL;
-- The references of the new tables, as the model declares every one.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tpppcc'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
