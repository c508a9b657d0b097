-- Přiřazení řádků dodacímu listu jedním příkazem.

-- Assigns the open rows (their ids separated by commas) to a delivery note
-- the user may change, in one statement; a row that has a note already
-- stays. The row table's policy stands behind. How many were assigned.
CREATE OR REPLACE PROCEDURE Prirad_Radky_Dolis(IdDolis bigint, Radky text, INOUT Pocet integer DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdDolis AND TRIDA_OBJCT LIKE 'OBDODL%') THEN
        PERFORM Odmitni(format('Objekt %s není dodacím listem.', IdDolis));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', IdDolis));
    END IF;
    UPDATE TDOKOV SET ID_DOLIS_DOKOV = IdDolis
    WHERE ID_DOKOV = ANY (string_to_array(Radky, ',')::bigint[]) AND ID_DOLIS_DOKOV IS NULL;
    GET DIAGNOSTICS Pocet = ROW_COUNT;
END $$;
