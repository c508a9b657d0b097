-- Účetnictví: souvztažnosti ve stromu složek po třídách dokladů a účetních
-- obdobích (nové sloupce TUCSOU), strom tříd a skupin účtové osnovy
-- (TUROZT), účely dodávky (TUDORE, číselník "TUDORE") s účely tříd dokladů
-- (TUDOTR), úseky (TUSEKY), jediná výchozí předkontace svého druhu
-- (Nastav_Implicit_Dokpu), další druhy DPH a účty druhů DPH ve tvaru
-- analytických účtů. Co už větev má, zůstane.

DO $krok$
BEGIN
    ALTER TABLE TUCSOU ADD COLUMN IF NOT EXISTS OTEC_UCSOU bigint NOT NULL DEFAULT 0,
        ADD COLUMN IF NOT EXISTS TYP_UCSOU integer NOT NULL DEFAULT 88 CHECK (TYP_UCSOU IN (88, 100)),
        ADD COLUMN IF NOT EXISTS SLOZKA_UCSOU boolean NOT NULL DEFAULT false,
        ADD COLUMN IF NOT EXISTS PORADI_UCSOU integer NOT NULL DEFAULT 0,
        ADD COLUMN IF NOT EXISTS TRIDA_UCSOU varchar(10) NOT NULL DEFAULT '',
        ADD COLUMN IF NOT EXISTS POPIS_UCSOU text,
        ADD COLUMN IF NOT EXISTS IDI_UCOBD_UCSOU integer NOT NULL DEFAULT 0;
    CREATE INDEX IF NOT EXISTS IDX_OTEC_UCSOU ON TUCSOU (OTEC_UCSOU, PORADI_UCSOU);
    IF to_regclass('turozt') IS NULL THEN
        CREATE TABLE TUROZT (
            KOD_UROZT varchar(3) NOT NULL,
            IDI_UCOBD_UROZT integer NOT NULL REFERENCES TUCOBD (IDI_UCOBD),
            OTEC_UROZT varchar(3) NOT NULL,
            NAZEV_UROZT varchar(100) NOT NULL,
            TYP_UROZT integer NOT NULL DEFAULT 100,
            JE_SLOZKA_UROZT boolean NOT NULL DEFAULT true,
            PORADI_UROZT integer NOT NULL DEFAULT 0,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            CONSTRAINT IDX_IDI_UCOBD_KOD_UROZT PRIMARY KEY (IDI_UCOBD_UROZT, KOD_UROZT)
        );
        PERFORM Chran_Spravcovskou_Tabulku('turozt', 'Je_Top_Admin()');
    END IF;
    IF to_regclass('tudore') IS NULL THEN
        CREATE TABLE TUDORE (
            UCEL_DODAV_UDORE varchar(2) NOT NULL,
            NAZEV_UDORE varchar(60) NOT NULL,
            ENABLED_UDORE boolean NOT NULL DEFAULT true,
            PRODUKT_UDORE boolean NOT NULL DEFAULT false,
            SKLAD_PRODU_UDORE boolean NOT NULL DEFAULT false,
            OZA_UDORE boolean NOT NULL DEFAULT false,
            ODO_UDORE boolean NOT NULL DEFAULT false,
            OVA_UDORE boolean NOT NULL DEFAULT false,
            NUTNY_DL_OBJ_UDORE boolean NOT NULL DEFAULT false,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            CONSTRAINT IDX_UCEL_DODAV_UDORE PRIMARY KEY (UCEL_DODAV_UDORE)
        );
        CREATE TABLE TUDOTR (
            UCEL_DODAV_UDOTR varchar(2) NOT NULL REFERENCES TUDORE (UCEL_DODAV_UDORE),
            TRIDA_UDOTR varchar(10) NOT NULL,
            UCET_OPER_UDOTR varchar(7),
            NUTNY_UDOTR boolean NOT NULL DEFAULT true,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            CONSTRAINT IDX_UCEL_TRIDA_UDOTR PRIMARY KEY (UCEL_DODAV_UDOTR, TRIDA_UDOTR)
        );
        CREATE INDEX IDX_TRIDA_UDOTR ON TUDOTR (TRIDA_UDOTR);
        PERFORM Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin()') FROM (VALUES ('tudore'), ('tudotr')) AS x(t);
    END IF;
    IF to_regclass('tuseky') IS NULL THEN
        CREATE TABLE TUSEKY (
            IDS_USEKY varchar(4) NOT NULL,
            NAZEV_USEKY varchar(60) NOT NULL DEFAULT '',
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            CONSTRAINT IDX_IDS_USEKY PRIMARY KEY (IDS_USEKY)
        );
        PERFORM Chran_Spravcovskou_Tabulku('tuseky', 'Je_Admin_Uziv()');
    END IF;
END $krok$;

CREATE OR REPLACE PROCEDURE Nastav_Implicit_Dokpu(IdDokpu bigint, Vychozi boolean)
LANGUAGE sql AS $$
    UPDATE TDOKPU t SET IMPLICIT_DOKPU = (t.ID_DOKPU = IdDokpu AND Vychozi)
    FROM TDOKPU z
    WHERE z.ID_DOKPU = IdDokpu AND t.ID_DOKLA_DOKPU = z.ID_DOKLA_DOKPU AND t.DRUH_DOKPU = z.DRUH_DOKPU
      AND (t.ID_DOKPU = IdDokpu OR t.IMPLICIT_DOKPU)
$$;

SELECT Model_Entita(t, n) FROM (VALUES
    ('TUCSOU', 'Účetní souvztažnosti'), ('TUROZT', 'Třídy a skupiny účtů'), ('TUDORE', 'Účely dodávky'), ('TUDOTR', 'Účely dodávky tříd'),
    ('TUSEKY', 'Úseky')) AS x(t, n);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TUCSOU', 'ID_UCSOU', 'Souvztažnost'), ('TUCSOU', 'NAZEV_UCSOU', 'Název'),
    ('TUCSOU', 'UC_MD_UCSOU', 'Účet MD'), ('TUCSOU', 'UC_DAL_UCSOU', 'Účet Dal'),
    ('TUCSOU', 'OTEC_UCSOU', 'Nadřízená složka'), ('TUCSOU', 'TYP_UCSOU', 'Typ'),
    ('TUCSOU', 'SLOZKA_UCSOU', 'Složka'), ('TUCSOU', 'PORADI_UCSOU', 'Pořadí'),
    ('TUCSOU', 'TRIDA_UCSOU', 'Druh dokladu'), ('TUCSOU', 'POPIS_UCSOU', 'Popis'),
    ('TUCSOU', 'IDI_UCOBD_UCSOU', 'Účetní období'),
    ('TUROZT', 'KOD_UROZT', 'Třída nebo skupina'), ('TUROZT', 'NAZEV_UROZT', 'Název'),
    ('TUROZT', 'IDI_UCOBD_UROZT', 'Účetní období'), ('TUROZT', 'OTEC_UROZT', 'Nadřízený uzel'),
    ('TUROZT', 'TYP_UROZT', 'Typ'), ('TUROZT', 'JE_SLOZKA_UROZT', 'Složka'), ('TUROZT', 'PORADI_UROZT', 'Pořadí'),
    ('TUDORE', 'UCEL_DODAV_UDORE', 'Účel dodávky'), ('TUDORE', 'NAZEV_UDORE', 'Název účelu dodávky'),
    ('TUDORE', 'ENABLED_UDORE', 'Povoleno'), ('TUDORE', 'PRODUKT_UDORE', 'Produkt'),
    ('TUDORE', 'SKLAD_PRODU_UDORE', 'Skladový produkt'), ('TUDORE', 'OZA_UDORE', 'Objednávka zákazníka'),
    ('TUDORE', 'ODO_UDORE', 'Objednávka dodavateli'), ('TUDORE', 'OVA_UDORE', 'Výrobní zakázka'),
    ('TUDORE', 'NUTNY_DL_OBJ_UDORE', 'Nutný dodací list nebo objednávka'),
    ('TUDOTR', 'UCEL_DODAV_UDOTR', 'Účel dodávky'), ('TUDOTR', 'TRIDA_UDOTR', 'Druh dokladu'),
    ('TUDOTR', 'UCET_OPER_UDOTR', 'Operativní účet'), ('TUDOTR', 'NUTNY_UDOTR', 'Nabízet'),
    ('TUSEKY', 'IDS_USEKY', 'Úsek'), ('TUSEKY', 'NAZEV_USEKY', 'Název úseku')) AS x(tabulka, sloupec, nazev);

-- The code list is the purposes' key field itself (its dictionary id), read
-- whole from TUDORE.
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS, FLD_KLIC_SMCIS, FLD_NAZEV_SMCIS,
    FLD_ORDER_SMCIS)
SELECT f.ID_SMFLD, 'TUDORE', false, 'XX', 'UCEL_DODAV_UDORE', 'NAZEV_UDORE', 'NAZEV_UDORE'
FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TUDORE') AND k.NAZEV_TECH_SMKOM = 'UCEL_DODAV_UDORE'
ON CONFLICT (KOD_SMCIS) DO NOTHING;

-- Switches: customer orders, supplier orders, production orders, product
-- rows, stock products.
INSERT INTO TUDORE (UCEL_DODAV_UDORE, NAZEV_UDORE, OZA_UDORE, ODO_UDORE, OVA_UDORE, PRODUKT_UDORE,
    SKLAD_PRODU_UDORE, NUTNY_DL_OBJ_UDORE) VALUES
    ('XX', 'Neurčeno', false, false, false, false, false, false),
    ('PZ', 'Prodej zboží', true, false, false, true, true, true),
    ('SL', 'Prodej služeb', true, false, false, true, false, false),
    ('NZ', 'Nákup zboží', false, true, false, true, true, true),
    ('NR', 'Nákup materiálu do režie', false, true, false, true, false, false),
    ('NS', 'Nákup služeb', false, false, false, false, false, false),
    ('MA', 'Pořízení majetku', false, false, false, false, false, false),
    ('BB', 'Bankovní poplatky', false, false, false, false, false, false),
    ('PS', 'Spotřeba materiálu ve výrobě', false, false, true, true, true, false),
    ('PE', 'Příjem výrobku z výroby', false, false, true, true, true, false),
    ('RS', 'Režijní spotřeba výroby', false, false, true, false, false, false),
    ('IP', 'Interní přeúčtování', false, false, false, false, false, false)
ON CONFLICT (UCEL_DODAV_UDORE) DO NOTHING;

INSERT INTO TUDOTR (UCEL_DODAV_UDOTR, TRIDA_UDOTR, UCET_OPER_UDOTR, NUTNY_UDOTR) VALUES
    ('XX', 'OBDODDPR', NULL, true), ('PZ', 'OBDODDPR', '604-001', true), ('SL', 'OBDODDPR', '602-001', true),
    ('NZ', 'OBDODDPR', '604-001', true), ('NR', 'OBDODDPR', '602-001', true), ('MA', 'OBDODDPR', NULL, false),
    ('XX', 'OBDODDNA', NULL, true), ('NZ', 'OBDODDNA', '504-001', true), ('NR', 'OBDODDNA', '501-001', true),
    ('NS', 'OBDODDNA', '518-001', true), ('MA', 'OBDODDNA', '042-001', true), ('BB', 'OBDODDNA', '568-001', true),
    ('PZ', 'OBDODLVY', '604-001', true), ('SL', 'OBDODLVY', '602-001', true), ('NZ', 'OBDODLVY', '504-001', true),
    ('NR', 'OBDODLVY', '501-001', true),
    ('NZ', 'OBDODLPR', '131-001', true), ('NR', 'OBDODLPR', '501-001', true), ('PS', 'OBDODLPR', '501-001', true),
    ('PE', 'OBDODLPR', '123-001', true), ('RS', 'OBDODLPR', '501-001', true),
    ('IP', 'OBDOIN', NULL, true), ('XX', 'OBDOIN', NULL, true)
ON CONFLICT (UCEL_DODAV_UDOTR, TRIDA_UDOTR) DO NOTHING;

INSERT INTO TDPHDR (IDI_DPHDR, STAT_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, ZPUS_ZDAN_DPHDR,
    STRANA_DPH_UCTU_DPHDR, UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR, NAZEV_DPHDR, EDITABLE_DPHDR,
    IDI_DPHOB_OD_DPHDR, IDI_DPHOB_DO_DPHDR) VALUES
    (14, 'AT', 'U', 'T', 'Z', 'D', NULL, '343-020', '1', 'Rakousko - tuzemské plnění, základní sazba 20 %', false, 0, NULL),
    (15, 'CZ', 'X', 'X', 'O', NULL, NULL, NULL, '99', 'Opravný doklad - druh zadaný ručně', true, 0, NULL),
    (16, 'CZ', 'U', 'T', 'M', 'D', NULL, '343-021', '26', 'Zvláštní režim použitého zboží do června 2026', false, 0, 202606),
    (17, 'CZ', 'U', 'T', 'M', 'D', NULL, '343-021', '26', 'Zvláštní režim použitého zboží od července 2026', false, 202607, NULL)
ON CONFLICT (IDI_DPHDR) DO NOTHING;

-- The references of the new tables, as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       -- The rows that hold the key; a data-class table is asked by its objects instead.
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
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

-- The kinds' accounts as the chart writes them, where they are still as shipped.
UPDATE TDPHDR SET UCET_MD_DPHDR = left(UCET_MD_DPHDR, 3) || '-' || right(UCET_MD_DPHDR, 3)
WHERE IDI_DPHDR <= 13 AND UCET_MD_DPHDR ~ '^343[0-9]{3}$';
UPDATE TDPHDR SET UCET_DAL_DPHDR = left(UCET_DAL_DPHDR, 3) || '-' || right(UCET_DAL_DPHDR, 3)
WHERE IDI_DPHDR <= 13 AND UCET_DAL_DPHDR ~ '^343[0-9]{3}$';
