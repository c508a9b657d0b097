-- Bližší určení organizace: banka a zdravotní pojišťovna z prohlížeče
-- kontaktu, importní procedura kurzovního lístku banky.

-- What the closer determination of an organisation keeps: the procedure
-- that imports the bank's exchange-rate list, and the health insurers.
ALTER TABLE TBANKY ADD COLUMN IF NOT EXISTS IMP_PROC_KURZ_LIST_BANKY varchar(63);
CREATE TABLE IF NOT EXISTS TZDRPO (
    ID_ZDRPO bigint PRIMARY KEY REFERENCES TORGAN ON DELETE CASCADE,
    KOD_ZDRPO varchar(10) CHECK (KOD_ZDRPO = upper(KOD_ZDRPO)),
    ID_OSOBY_ZDRPO bigint REFERENCES TOBJCT ON DELETE SET NULL,
    VARS_ZDRPO varchar(10),
    KS_ZDRPO varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- An insurer's row is read and changed as its organisation.
SELECT Chran_Objektovou_Tabulku('tzdrpo', 'id_zdrpo')
    WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policies p WHERE p.schemaname = current_schema() AND p.tablename = 'tzdrpo');

-- The organisation IdOrg marked as a bank with its row of the banks' code
-- list (made or changed; the name is the organisation's). For whoever may
-- change the organisation.
CREATE OR REPLACE PROCEDURE Uloz_Banku_Organizace(IdOrg bigint, Swift text, Zeme text, SmerKod text, ImpProc text,
                                                  ExpProc text, KurzUrl text, KurzPath text, ImpKurz text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    nazev text := (SELECT NAZEV_OBJCT FROM TOBJCT JOIN TORGAN ON ID_ORGAN = ID_OBJCT WHERE ID_OBJCT = IdOrg);
    swiftu text := upper(btrim(coalesce(Swift, '')));
BEGIN
    IF nazev IS NULL OR NOT Pravo_Objct_Uziv(IdOrg, 'W') THEN
        PERFORM Odmitni('Organizaci nemáte právo měnit.');
    END IF;
    IF swiftu = '' OR coalesce(btrim(Zeme), '') = '' THEN
        PERFORM Odmitni('Banka musí mít vyplněný swift kód a zemi.');
    END IF;
    IF EXISTS (SELECT FROM TBANKY WHERE SWIFT_BANKY = swiftu AND ID_BANKY IS DISTINCT FROM IdOrg) THEN
        PERFORM Odmitni(format('Swift kód "%s" už má jiná banka.', swiftu));
    END IF;
    UPDATE TORGAN SET BANKA_ORGAN = true WHERE ID_ORGAN = IdOrg;
    INSERT INTO TBANKY (ID_BANKY, SWIFT_BANKY, ZEME_BANKY, SMER_KOD_BANKY, NAZEV_BANKY, IMP_PROC_NAME_BANKY,
                        EXP_PROC_NAME_BANKY, KURZ_URL_BANKY, KURZ_PATH_BANKY, IMP_PROC_KURZ_LIST_BANKY)
    VALUES (IdOrg, swiftu, upper(btrim(Zeme)), nullif(upper(btrim(SmerKod)), ''), nazev, nullif(btrim(ImpProc), ''),
            nullif(btrim(ExpProc), ''), nullif(btrim(KurzUrl), ''), nullif(btrim(KurzPath), ''),
            nullif(btrim(ImpKurz), ''))
    ON CONFLICT (ID_BANKY) DO UPDATE SET SWIFT_BANKY = EXCLUDED.SWIFT_BANKY, ZEME_BANKY = EXCLUDED.ZEME_BANKY,
        SMER_KOD_BANKY = EXCLUDED.SMER_KOD_BANKY, NAZEV_BANKY = EXCLUDED.NAZEV_BANKY,
        IMP_PROC_NAME_BANKY = EXCLUDED.IMP_PROC_NAME_BANKY, EXP_PROC_NAME_BANKY = EXCLUDED.EXP_PROC_NAME_BANKY,
        KURZ_URL_BANKY = EXCLUDED.KURZ_URL_BANKY, KURZ_PATH_BANKY = EXCLUDED.KURZ_PATH_BANKY,
        IMP_PROC_KURZ_LIST_BANKY = EXCLUDED.IMP_PROC_KURZ_LIST_BANKY;
END $$;

-- The organisation IdOrg marked as a health insurer with its row (made or
-- changed). For whoever may change the organisation.
CREATE OR REPLACE PROCEDURE Uloz_Zdrpo_Organizace(IdOrg bigint, Kod text, IdOsoby bigint, VarS text, KonS text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM TORGAN WHERE ID_ORGAN = IdOrg) OR NOT Pravo_Objct_Uziv(IdOrg, 'W') THEN
        PERFORM Odmitni('Organizaci nemáte právo měnit.');
    END IF;
    UPDATE TORGAN SET ZDRAV_POJ_ORGAN = true WHERE ID_ORGAN = IdOrg;
    INSERT INTO TZDRPO (ID_ZDRPO, KOD_ZDRPO, ID_OSOBY_ZDRPO, VARS_ZDRPO, KS_ZDRPO)
    VALUES (IdOrg, nullif(upper(btrim(Kod)), ''), IdOsoby, nullif(btrim(VarS), ''), nullif(btrim(KonS), ''))
    ON CONFLICT (ID_ZDRPO) DO UPDATE SET KOD_ZDRPO = EXCLUDED.KOD_ZDRPO, ID_OSOBY_ZDRPO = EXCLUDED.ID_OSOBY_ZDRPO,
        VARS_ZDRPO = EXCLUDED.VARS_ZDRPO, KS_ZDRPO = EXCLUDED.KS_ZDRPO;
END $$;

-- The organisation IdOrg is no longer a bank (Role 'B') or a health
-- insurer ('Z'): its row of that role deleted, its mark cleared.
CREATE OR REPLACE PROCEDURE Zrus_Roli_Organizace(IdOrg bigint, Role text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM TORGAN WHERE ID_ORGAN = IdOrg) OR NOT Pravo_Objct_Uziv(IdOrg, 'W') THEN
        PERFORM Odmitni('Organizaci nemáte právo měnit.');
    END IF;
    IF Role = 'B' THEN
        DELETE FROM TBANKY WHERE ID_BANKY = IdOrg;
        UPDATE TORGAN SET BANKA_ORGAN = false WHERE ID_ORGAN = IdOrg;
    ELSIF Role = 'Z' THEN
        DELETE FROM TZDRPO WHERE ID_ZDRPO = IdOrg;
        UPDATE TORGAN SET ZDRAV_POJ_ORGAN = false WHERE ID_ORGAN = IdOrg;
    ELSE
        PERFORM Odmitni(format('Neznámá role organizace "%s".', Role));
    END IF;
END $$;

SELECT Model_Entita('TZDRPO', 'Zdravotní pojišťovny');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TZDRPO', 'ID_ZDRPO', 'Organizace pojišťovny'), ('TZDRPO', 'KOD_ZDRPO', 'Kód'),
    ('TZDRPO', 'ID_OSOBY_ZDRPO', 'Osoba'), ('TZDRPO', 'VARS_ZDRPO', 'Variabilní symbol'),
    ('TZDRPO', 'KS_ZDRPO', 'Konstantní symbol'), ('TBANKY', 'IMP_PROC_KURZ_LIST_BANKY', 'Procedura importu kurzovního lístku')
) AS x(t, c, l);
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tzdrpo'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
