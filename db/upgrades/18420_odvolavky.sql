-- Odvolávky: hlavička odvolávky (TSMLOD), její řádky (TDODVO), pracovní
-- tabulka porovnání s objednávkou po připojeních (TODVOL) a procedury
-- Odvolavka_Tmp_Table_Napln a _Zpracuj; činnosti expedice a příjmu v TTRCIN.

DO $do$
BEGIN
    IF to_regclass('tsmlod') IS NULL THEN
        CREATE TABLE TSMLOD (
            ID_SMLOD bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
            ID_SMLBZ_SMLOD bigint REFERENCES TOBJCT ON DELETE SET NULL,
            IMPORT_COUNT_SMLOD integer NOT NULL DEFAULT 0,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        PERFORM Chran_Objektovou_Tabulku('tsmlod', 'id_smlod');
    END IF;
    IF to_regclass('tdodvo') IS NULL THEN
        CREATE TABLE TDODVO (
            ID_DODVO bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
            ID_HLAVA_DODVO bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
            ID_PRODU_DODVO bigint NOT NULL REFERENCES TPRODU,
            MNOZSTVI_DODVO numeric(18, 4) NOT NULL,
            TS_POZAD_TERMIN_DODVO timestamp,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        CREATE INDEX IDX_ID_HLAVA_DODVO ON TDODVO (ID_HLAVA_DODVO, ID_PRODU_DODVO);
        PERFORM Chran_Objektovou_Tabulku('tdodvo', 'id_hlava_dodvo');
    END IF;
    IF to_regclass('todvol') IS NULL THEN
        -- OPERACE_ODVOL: "B" leave the row, "U" write the new values, "D" delete
        -- the row, "I" insert a new one (proposed for a line the order lacks).
        CREATE TABLE TODVOL (
            ID_ODVOL bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
            CLIENT_NUMBER_ODVOL integer NOT NULL DEFAULT _lumra_sys.client_number(),
            ID_SMLBZ_ODVOL bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
            ID_DOKOV_ODVOL bigint REFERENCES TDOKOV ON DELETE CASCADE,
            ID_PRODU_ODVOL bigint NOT NULL,
            OPERACE_ODVOL char(1) NOT NULL CHECK (OPERACE_ODVOL IN ('B', 'U', 'D', 'I')),
            OPER_ORIG_ODVOL char(1) NOT NULL,
            TS_OLD_ODVOL timestamp,
            MNOZ_OLD_ODVOL numeric(18, 4),
            MNOZ_NEW_ODVOL numeric(18, 4),
            TS_NEW_ODVOL timestamp,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        CREATE INDEX IDX_CLIENT_NUMBER_ODVOL ON TODVOL (CLIENT_NUMBER_ODVOL, ID_SMLBZ_ODVOL);
        ALTER TABLE TODVOL ENABLE ROW LEVEL SECURITY;
        CREATE POLICY vlastni ON TODVOL FOR ALL USING (CLIENT_NUMBER_ODVOL = _lumra_sys.client_number())
            WITH CHECK (CLIENT_NUMBER_ODVOL = _lumra_sys.client_number());
    END IF;
END $do$;

-- The customer order and the call-off of a comparison: the order the user
-- may change (locked), the call-off one he may read.
CREATE OR REPLACE FUNCTION Over_Odvolavku(IdSmlbz bigint, IdOdvol bigint) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF Over_Objednavku_Cinnosti(IdSmlbz) <> 'OBDMSMBZ' THEN
        PERFORM Odmitni(format('Objekt %s není objednávkou od zákazníka.', IdSmlbz));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdOdvol AND TRIDA_OBJCT = 'OBDMSMOD') THEN
        PERFORM Odmitni(format('Objekt %s není odvolávkou.', IdOdvol));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdOdvol, 'R') THEN
        PERFORM Odmitni(format('Nemáte právo číst odvolávku %s.', IdOdvol));
    END IF;
END $$;

-- Replaces the connection's work rows (stale ones of an earlier login with
-- the same client number too) by the proposals for the order's open rows
-- of the product: a row and a line of the same requested day pair ("B"
-- equal quantity, else "U"), a row without a line is to be deleted ("D"),
-- a line without a row inserted ("I").
CREATE OR REPLACE PROCEDURE Odvolavka_Tmp_Table_Napln(IdSmlbz bigint, IdOdvol bigint, IdProdu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Odvolavku(IdSmlbz, IdOdvol);
    PERFORM _lumra_sys.delete_rows('todvol', ARRAY(SELECT ctid FROM TODVOL
                                                   WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number()));
    INSERT INTO TODVOL (ID_SMLBZ_ODVOL, ID_DOKOV_ODVOL, ID_PRODU_ODVOL, OPERACE_ODVOL, OPER_ORIG_ODVOL,
                        TS_OLD_ODVOL, MNOZ_OLD_ODVOL, MNOZ_NEW_ODVOL, TS_NEW_ODVOL)
    WITH radky AS (
        SELECT d.ID_DOKOV AS id, d.TS_DODAT_DO_DOKOV AS ts, d.MNOZ_DL_DOKOV AS mnoz,
               row_number() OVER (PARTITION BY d.TS_DODAT_DO_DOKOV::date ORDER BY d.ID_DOKOV) AS poradi
        FROM TDOKOV d
        WHERE d.ID_OBJED_DOKOV = IdSmlbz AND d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL
          AND Je_Dokov_Otevreny(d.STAV_OBJED_DOKOV)),
    linky AS (
        SELECT l.TS_POZAD_TERMIN_DODVO AS ts, l.MNOZSTVI_DODVO AS mnoz,
               row_number() OVER (PARTITION BY l.TS_POZAD_TERMIN_DODVO::date ORDER BY l.ID_DODVO) AS poradi
        FROM TDODVO l
        WHERE l.ID_HLAVA_DODVO = IdOdvol AND l.ID_PRODU_DODVO = IdProdu)
    SELECT IdSmlbz, r.id, IdProdu, o.kod, CASE WHEN r.id IS NULL THEN 'I' ELSE o.kod END,
           r.ts, r.mnoz, coalesce(l.mnoz, r.mnoz), coalesce(l.ts, r.ts)
    FROM radky r FULL JOIN linky l ON l.ts::date = r.ts::date AND l.poradi = r.poradi,
         LATERAL (SELECT CASE WHEN r.id IS NULL THEN 'I' WHEN l.mnoz IS NULL THEN 'D'
                              WHEN l.mnoz = r.mnoz THEN 'B' ELSE 'U' END AS kod) o;
END $$;

-- Carries the connection's chosen operations for the product into the
-- order's rows in one transaction, notes the order and the transfer at the
-- call-off and clears the work rows. A row to delete goes as the rows
-- frame deletes it (an accepted order's row is cancelled). A new row copies the order's row of
-- the product when there is one (purpose, price, unit), else it is a plain
-- row of the product for sale.
CREATE OR REPLACE PROCEDURE Odvolavka_Tmp_Table_Zpracuj(IdSmlbz bigint, IdOdvol bigint, IdProdu bigint)
LANGUAGE plpgsql AS $$
DECLARE
    w record;
    vzor bigint;
    nove bigint;
BEGIN
    PERFORM Over_Odvolavku(IdSmlbz, IdOdvol);
    SELECT min(ID_DOKOV) INTO vzor FROM TDOKOV WHERE ID_OBJED_DOKOV = IdSmlbz AND ID_PRODU_DOKOV = IdProdu;
    FOR w IN SELECT * FROM TODVOL
             WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number() AND ID_SMLBZ_ODVOL = IdSmlbz
               AND ID_PRODU_ODVOL = IdProdu AND OPERACE_ODVOL <> 'B'
             ORDER BY ID_ODVOL LOOP
        IF w.OPERACE_ODVOL = 'U' AND w.ID_DOKOV_ODVOL IS NOT NULL THEN
            UPDATE TDOKOV SET MNOZ_DL_DOKOV = w.MNOZ_NEW_ODVOL, TS_DODAT_DO_DOKOV = w.TS_NEW_ODVOL
            WHERE ID_DOKOV = w.ID_DOKOV_ODVOL AND ID_OBJED_DOKOV = IdSmlbz;
        ELSIF w.OPERACE_ODVOL = 'D' AND w.ID_DOKOV_ODVOL IS NOT NULL THEN
            CALL Delete_Radek_Dokov(w.ID_DOKOV_ODVOL, IdSmlbz);
        ELSIF w.OPERACE_ODVOL = 'I' THEN
            IF vzor IS NOT NULL THEN
                nove := Kopie_Radku_Dokov(vzor, w.MNOZ_NEW_ODVOL);
                UPDATE TDOKOV SET TS_DODAT_DO_DOKOV = w.TS_NEW_ODVOL, STAV_OBJED_DOKOV = 'N', ID_DOLIS_DOKOV = NULL,
                                  DAT_POTVR_DOD_DOKOV = NULL
                WHERE ID_DOKOV = nove;
            ELSE
                INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, TS_DODAT_DO_DOKOV,
                                    STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
                SELECT IdSmlbz, IdProdu, (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdProdu),
                       w.MNOZ_NEW_ODVOL, w.TS_NEW_ODVOL, 'N', 'PZ',
                       (SELECT coalesce(max(PORADI_DOKOV), 0) + 1 FROM TDOKOV WHERE ID_OBJED_DOKOV = IdSmlbz);
            END IF;
        END IF;
    END LOOP;
    INSERT INTO TSMLOD AS s (ID_SMLOD, ID_SMLBZ_SMLOD, IMPORT_COUNT_SMLOD) VALUES (IdOdvol, IdSmlbz, 1)
    ON CONFLICT (ID_SMLOD) DO UPDATE SET ID_SMLBZ_SMLOD = IdSmlbz, IMPORT_COUNT_SMLOD = s.IMPORT_COUNT_SMLOD + 1;
    PERFORM _lumra_sys.delete_rows('todvol', ARRAY(SELECT ctid FROM TODVOL
                                                   WHERE CLIENT_NUMBER_ODVOL = _lumra_sys.client_number()
                                                     AND ID_SMLBZ_ODVOL = IdSmlbz));
    CALL InvokeUpdObjct(IdSmlbz);
END $$;

-- The expedition and receipt of orders, granted per activity too.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBDMSMBZ', 'ZPRACOVANI_EXPEDICE', 'Zpracování expedice', false, 2),
    ('OBDMSMBD', 'ZPRACOVANI_PRIJMU', 'Zpracování příjmu', false, 1)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The call-offs: their own header part, their lines and the work rows of
-- their comparison with a customer order.
SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TSMLOD', 'Odvolávky'),
    ('TDODVO', 'Řádky odvolávek'),
    ('TODVOL', 'Porovnání odvolávky s objednávkou')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSMLOD', 'ID_SMLOD', 'Odvolávka'),
    ('TSMLOD', 'ID_SMLBZ_SMLOD', 'Promítnuto do zákaznické objednávky'),
    ('TSMLOD', 'IMPORT_COUNT_SMLOD', 'Počet přenosů do zákaz. objednávky'),
    ('TDODVO', 'ID_DODVO', 'Řádek odvolávky'),
    ('TDODVO', 'ID_HLAVA_DODVO', 'Odvolávka'),
    ('TDODVO', 'ID_PRODU_DODVO', 'Produkt'),
    ('TDODVO', 'MNOZSTVI_DODVO', 'Množství'),
    ('TDODVO', 'TS_POZAD_TERMIN_DODVO', 'Požadovaný termín'),
    ('TODVOL', 'ID_ODVOL', 'Řádek porovnání'),
    ('TODVOL', 'CLIENT_NUMBER_ODVOL', 'Číslo klienta'),
    ('TODVOL', 'ID_SMLBZ_ODVOL', 'Objednávka'),
    ('TODVOL', 'ID_DOKOV_ODVOL', 'Řádek objednávky'),
    ('TODVOL', 'ID_PRODU_ODVOL', 'Produkt'),
    ('TODVOL', 'OPERACE_ODVOL', 'Operace'),
    ('TODVOL', 'OPER_ORIG_ODVOL', 'Navržená operace'),
    ('TODVOL', 'TS_OLD_ODVOL', 'Dosavadní termín'),
    ('TODVOL', 'MNOZ_OLD_ODVOL', 'Dosavadní množství'),
    ('TODVOL', 'MNOZ_NEW_ODVOL', 'Nové množství'),
    ('TODVOL', 'TS_NEW_ODVOL', 'Nový termín')) AS x(tabulka, sloupec, nazev);

-- The new tables' references in the model, as a fresh install declares them.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname IN ('tsmlod', 'tdodvo', 'todvol')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
