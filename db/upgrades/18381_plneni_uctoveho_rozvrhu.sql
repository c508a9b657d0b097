-- Plnění účtového rozvrhu období z rozvrhu jiného období
-- (Napln_Ucetni_Rozvrh).

-- Fills the chart of a period from the chart of another one (its outline):
-- the classes and groups, the synthetic accounts and, when asked, the
-- analytic accounts the period does not have yet, every column as the
-- outline has it. The tables' own rights decide who may; a closed period
-- is not filled. Answers the number of accounts added.
CREATE OR REPLACE FUNCTION Napln_Ucetni_Rozvrh(Zdroj bigint, Cil bigint, Analyticke boolean) RETURNS integer
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    t record;
    sloupce text;
    n integer;
    pocet integer := 0;
BEGIN
    IF Zdroj = Cil THEN
        RAISE EXCEPTION 'Účtový rozvrh nelze plnit z téhož období.' USING ERRCODE = '22023';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TUCOBD WHERE IDI_UCOBD = Cil AND NOT UZAVRENO_UCOBD) THEN
        RAISE EXCEPTION 'Účetní období je uzavřené nebo neexistuje.' USING ERRCODE = '22023';
    END IF;
    FOR t IN SELECT * FROM (VALUES (1, 'turozt', 'idi_ucobd_urozt', 'kod_urozt'),
                                   (2, 'turozs', 'idi_ucobd_urozs', 'ucet_urozs'),
                                   (3, 'turoza', 'idi_ucobd_uroza', 'ucet_uroza')) AS x(poradi, tabulka, obdobi, klic)
             ORDER BY poradi LOOP
        CONTINUE WHEN t.tabulka = 'turoza' AND NOT Analyticke;
        SELECT string_agg(quote_ident(column_name), ', ' ORDER BY ordinal_position) INTO sloupce
        FROM information_schema.columns
        WHERE table_schema = current_schema() AND table_name = t.tabulka AND column_name <> t.obdobi
          AND is_generated = 'NEVER' AND is_identity = 'NO';
        EXECUTE format('INSERT INTO %1$I (%2$I, %3$s) SELECT $2, %3$s FROM %1$I z WHERE z.%2$I = $1 '
                       'AND NOT EXISTS (SELECT 1 FROM %1$I c WHERE c.%2$I = $2 AND c.%4$I = z.%4$I)',
                       t.tabulka, t.obdobi, sloupce, t.klic)
            USING Zdroj, Cil;
        GET DIAGNOSTICS n = ROW_COUNT;
        IF t.tabulka <> 'turozt' THEN
            pocet := pocet + n;
        END IF;
    END LOOP;
    RETURN pocet;
END $$;
