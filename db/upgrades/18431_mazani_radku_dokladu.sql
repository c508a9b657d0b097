-- Smazání všech řádků dokladu jedním voláním (Delete_Radky_Dokov): řádky
-- po jednom jako Delete_Radek_Dokov, odmítnutí kteréhokoli nechá všechny.

-- Deletes, cancels or restores the rows (ids joined by commas, in that
-- order) as Delete_Radek_Dokov does each: one call, so a row the server
-- refuses leaves every row as it was.
CREATE OR REPLACE PROCEDURE Delete_Radky_Dokov(IdObjDeletor bigint, Radky text)
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
BEGIN
    FOREACH radek IN ARRAY coalesce(string_to_array(nullif(Radky, ''), ',')::bigint[], '{}') LOOP
        CALL Delete_Radek_Dokov(radek, IdObjDeletor);
    END LOOP;
END $$;
