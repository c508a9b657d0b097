-- Import kurzovního lístku ČNB (Import_KL_CNB, procedura druhu KL v TIPDKL):
-- celý lístek, nebo při chybném řádku nic.

-- The central bank's daily exchange-rate list as it publishes it (UTF-8
-- text): a line with the day and the list's number ("31.12.2026 #250"), a
-- header line, then a line "country|currency|amount|code|rate" per
-- currency with a decimal comma. The rates go to the bank (none: the
-- central bank's own) for that day, a rate already there replaced. A
-- malformed line refuses the whole list with its number: nothing of it is
-- written. Who writes the rates is the table's rule.
CREATE OR REPLACE PROCEDURE Import_KL_CNB(IdBanky bigint, Obsah text)
LANGUAGE plpgsql AS $$
DECLARE
    radky text[] := regexp_split_to_array(rtrim(coalesce(Obsah, ''), E'\r\n'), E'\r?\n');
    hlava text[];
    pole text[];
    den date;
    kurz numeric;
BEGIN
    hlava := regexp_match(radky[1], '^\s*([0-9]{1,2})\.\s*([0-9]{1,2})\.\s*([0-9]{4})\s+#\s*[0-9]+\s*$');
    IF hlava IS NULL THEN
        PERFORM Odmitni('Řádek 1 kurzovního lístku nemá datum a číslo lístku.');
    END IF;
    BEGIN
        den := make_date(hlava[3]::integer, hlava[2]::integer, hlava[1]::integer);
    EXCEPTION WHEN datetime_field_overflow THEN
        PERFORM Odmitni(format('Řádek 1 kurzovního lístku má neplatné datum "%s".', btrim(radky[1])));
    END;
    IF coalesce(array_length(radky, 1), 0) < 2 OR cardinality(string_to_array(radky[2], '|')) <> 5 THEN
        PERFORM Odmitni('Řádek 2 kurzovního lístku není záhlaví sloupců země|měna|množství|kód|kurz.');
    END IF;
    FOR i IN 3 .. array_length(radky, 1) LOOP
        CONTINUE WHEN btrim(radky[i]) = '';
        pole := string_to_array(radky[i], '|');
        IF cardinality(pole) <> 5 THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku nemá pět polí oddělených znakem "|".', i));
        END IF;
        IF btrim(pole[3]) !~ '^[0-9]{1,9}$' OR btrim(pole[3])::integer = 0 THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku má neplatné množství "%s".', i, btrim(pole[3])));
        END IF;
        IF btrim(pole[4]) !~ '^[A-Z]{3}$' THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku má neplatný kód měny "%s".', i, btrim(pole[4])));
        END IF;
        IF btrim(pole[5]) ~ '^[0-9]{1,12}(,[0-9]{1,6})?$' THEN
            kurz := replace(btrim(pole[5]), ',', '.')::numeric;
        END IF;
        IF btrim(pole[5]) !~ '^[0-9]{1,12}(,[0-9]{1,6})?$' OR kurz = 0 THEN
            PERFORM Odmitni(format('Řádek %s kurzovního lístku má neplatný kurz "%s".', i, btrim(pole[5])));
        END IF;
        INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY, ID_BANKY_KURZY)
        VALUES (btrim(pole[4]), den, kurz, btrim(pole[3])::integer, IdBanky)
        ON CONFLICT (MENA_KURZY, DAT_KURZY, (coalesce(ID_BANKY_KURZY, 0)))
        DO UPDATE SET KURS_KURZY = EXCLUDED.KURS_KURZY, JEDN_KURZY = EXCLUDED.JEDN_KURZY;
    END LOOP;
END $$;

INSERT INTO TIPDKL (PROC_NAME_IPDKL, NAZEV_IPDKL, DRUH_IPDKL, FILE_NAME_EXT_IPDKL) VALUES
    ('Import_KL_CNB', 'Kurzovní lístek ČNB (text)', 'KL', 'Kurzovní lístek (*.txt)|*.txt;*.TXT|Všechny soubory (*.*)|*.*')
    ON CONFLICT (PROC_NAME_IPDKL) DO NOTHING;
