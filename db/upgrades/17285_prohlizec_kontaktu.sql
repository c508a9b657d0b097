-- Prohlížeč kontaktů: kraj a okres druhé adresy, oslovení a tituly osob,
-- organizační jednotky (TORJED, třída OBSUOJ), kraj, okres a utajení
-- dalších poštovních adres, poštovní směrovací čísla (TPSCIS) s ukázkou
-- českých a zápis prvního DIČ organizace (Zapis_Vatno_Organ).
ALTER TABLE TSUBJC ADD COLUMN IF NOT EXISTS KRAJ_2_SUBJC varchar(3),
    ADD COLUMN IF NOT EXISTS OKRES_2_SUBJC varchar(4),
    ADD COLUMN IF NOT EXISTS OSLOVENI_SUBJC varchar(100);
ALTER TABLE TOSOBY ADD COLUMN IF NOT EXISTS TIT_PRED_OSOBY varchar(30),
    ADD COLUMN IF NOT EXISTS TIT_ZA_OSOBY varchar(30);
ALTER TABLE TPOADR ADD COLUMN IF NOT EXISTS KRAJ_POADR varchar(3),
    ADD COLUMN IF NOT EXISTS OKRES_POADR varchar(4),
    ADD COLUMN IF NOT EXISTS UTAJENI_POADR char(1) DEFAULT 'V';

DO $krok$
BEGIN
    IF to_regclass('torjed') IS NULL THEN
        CREATE TABLE TORJED (
            ID_ORJED bigint PRIMARY KEY REFERENCES TSUBJC ON DELETE CASCADE,
            ID_ORGAN_ORJED bigint REFERENCES TORGAN ON DELETE SET NULL,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        CREATE INDEX IDX_ID_ORGAN_ORJED ON TORJED (ID_ORGAN_ORJED);
        PERFORM Chran_Objektovou_Tabulku('torjed', 'id_orjed');
        -- The units made before have their row, under the organisation
        -- above them in the tree when there is one.
        INSERT INTO TORJED (ID_ORJED, ID_ORGAN_ORJED)
        SELECT o.ID_OBJCT, (SELECT g.ID_ORGAN FROM TORGAN g WHERE g.ID_ORGAN = o.OTEC_OBJCT)
        FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT WHERE o.TRIDA_OBJCT = 'OBSUOJ';
    END IF;
    UPDATE TSMTRI SET TABULKA_SMTRI = 'TORJED' WHERE KOD_TRIDY_SMTRI = 'OBSUOJ' AND TABULKA_SMTRI IS NULL;
    IF to_regclass('tpscis') IS NULL THEN
        CREATE TABLE TPSCIS (
            ZEME_PSCIS varchar(3) NOT NULL REFERENCES TSTATY ON DELETE CASCADE,
            PSC_PSCIS varchar(20) NOT NULL,
            NAZEV_PSCIS varchar(100) NOT NULL,
            KRAJ_PSCIS varchar(3),
            OKRES_PSCIS varchar(4),
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            PRIMARY KEY (ZEME_PSCIS, PSC_PSCIS, NAZEV_PSCIS)
        );
        CREATE INDEX IDX_PSC_PSCIS ON TPSCIS (ZEME_PSCIS, PSC_PSCIS text_pattern_ops);
        PERFORM Chran_Spravcovskou_Tabulku('tpscis', 'Je_Top_Admin() OR Je_Vyvojar()');
        INSERT INTO TPSCIS (ZEME_PSCIS, PSC_PSCIS, NAZEV_PSCIS, KRAJ_PSCIS, OKRES_PSCIS)
        SELECT p.* FROM (VALUES
            ('CZ', '10000', 'Praha 10', 'PHA', 'CZ01'), ('CZ', '11000', 'Praha 1', 'PHA', 'CZ01'),
            ('CZ', '12000', 'Praha 2', 'PHA', 'CZ01'), ('CZ', '13000', 'Praha 3', 'PHA', 'CZ01'),
            ('CZ', '14000', 'Praha 4', 'PHA', 'CZ01'), ('CZ', '15000', 'Praha 5', 'PHA', 'CZ01'),
            ('CZ', '16000', 'Praha 6', 'PHA', 'CZ01'), ('CZ', '17000', 'Praha 7', 'PHA', 'CZ01'),
            ('CZ', '18000', 'Praha 8', 'PHA', 'CZ01'), ('CZ', '19000', 'Praha 9', 'PHA', 'CZ01'),
            ('CZ', '25601', 'Benešov', 'STC', 'BN'), ('CZ', '27201', 'Kladno', 'STC', 'KL'),
            ('CZ', '28002', 'Kolín', 'STC', 'KO'), ('CZ', '29301', 'Mladá Boleslav', 'STC', 'MB'),
            ('CZ', '60200', 'Brno', 'JHM', 'BM'), ('CZ', '60300', 'Brno', 'JHM', 'BM'),
            ('CZ', '61200', 'Brno', 'JHM', 'BM'), ('CZ', '61600', 'Brno', 'JHM', 'BM'),
            ('CZ', '66434', 'Kuřim', 'JHM', 'BO'), ('CZ', '66434', 'Moravské Knínice', 'JHM', 'BO'),
            ('CZ', '66491', 'Ivančice', 'JHM', 'BO'), ('CZ', '66902', 'Znojmo', 'JHM', 'ZN'),
            ('CZ', '70200', 'Ostrava', 'MSK', 'OV'), ('CZ', '70030', 'Ostrava', 'MSK', 'OV'),
            ('CZ', '74601', 'Opava', 'MSK', 'OP'), ('CZ', '73801', 'Frýdek-Místek', 'MSK', 'FM'),
            ('SK', '81101', 'Bratislava', 'BA', 'BA1')) AS p(zeme, psc, nazev, kraj, okres)
        WHERE EXISTS (SELECT 1 FROM TSTATY WHERE ZEME_STATY = p.zeme);
    END IF;
END $krok$;

SELECT Model_Entita(t, n) FROM (VALUES
    ('TPSCIS', 'Poštovní směrovací čísla'), ('TORJED', 'Organizační jednotky')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPSCIS', 'ZEME_PSCIS', 'Stát'), ('TPSCIS', 'PSC_PSCIS', 'PSČ'), ('TPSCIS', 'NAZEV_PSCIS', 'Místo'),
    ('TPSCIS', 'KRAJ_PSCIS', 'Kraj'), ('TPSCIS', 'OKRES_PSCIS', 'Okres'),
    ('TORJED', 'ID_ORJED', 'ID organizační jednotky'), ('TORJED', 'ID_ORGAN_ORJED', 'Mateřská organizace'),
    ('TSUBJC', 'KRAJ_2_SUBJC', 'Kraj'), ('TSUBJC', 'OKRES_2_SUBJC', 'Okres'),
    ('TSUBJC', 'OSLOVENI_SUBJC', 'Oslovení'),
    ('TOSOBY', 'TIT_PRED_OSOBY', 'Titul před jménem'), ('TOSOBY', 'TIT_ZA_OSOBY', 'Titul za jménem'),
    ('TPOADR', 'KRAJ_POADR', 'Kraj'), ('TPOADR', 'OKRES_POADR', 'Okres'),
    ('TPOADR', 'UTAJENI_POADR', 'Utajení')) AS x(t, c, l);

-- The first VAT number of an organisation into the register of numbers and
-- of the organisations that use them: whoever may write the organisation
-- records its number, which the register's own rights would not let him.
-- The state is the organisation's, else the number's first two letters.
CREATE OR REPLACE PROCEDURE Zapis_Vatno_Organ(VatNo text, IdOrgan bigint, Zeme text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    cislo text := upper(btrim(VatNo));
    stat text := upper(coalesce(nullif(btrim(Zeme), ''), left(upper(btrim(VatNo)), 2)));
BEGIN
    IF coalesce(cislo, '') = '' THEN
        RAISE EXCEPTION 'DIČ (VatNo) je prázdné, není co zapsat.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TORGAN WHERE ID_ORGAN = IdOrgan) OR NOT Pravo_Objct_Uziv(IdOrgan, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo zapsat DIČ organizace %.', IdOrgan USING ERRCODE = '42501';
    END IF;
    INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO) VALUES (cislo, stat) ON CONFLICT (VATNO_VATNO) DO NOTHING;
    INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (IdOrgan, cislo)
    ON CONFLICT (ID_ORGAN_VATOR, VATNO_VATOR) DO NOTHING;
END $$;

-- The units' table is a data-class table; the new tables' references as
-- the model declares every one.
UPDATE TSMENT e SET TYP_SMENT = 'DT'
FROM TSMKOM k
WHERE k.ID_SMKOM = e.ID_SMENT AND k.NAZEV_TECH_SMKOM = 'TORJED';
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname IN ('torjed', 'tpscis')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
