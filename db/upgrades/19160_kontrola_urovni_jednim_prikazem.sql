-- Kontrola celistvosti nového objektu (ICOBJ) se ptá všech úrovňových
-- tabulek třídy jedním příkazem a jmenuje první, které řádek chybí: příkaz
-- se rozebírá a plánuje jednou za kontrolu, ne jednou za úroveň.

CREATE OR REPLACE PROCEDURE ICOBJ(IdObjct bigint, KodTridy text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida text;
    urovne text;
    chybi text;
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjct));
    END IF;
    IF trida IS DISTINCT FROM KodTridy THEN
        PERFORM Odmitni(format('Objekt %s je třídy "%s", ne "%s".', IdObjct, trida, KodTridy));
    END IF;
    SELECT string_agg(format(' WHEN NOT EXISTS (SELECT 1 FROM %I WHERE %I = $1) THEN %L', d.Tabulka,
                             'id_' || substr(d.Tabulka, 2, 5), d.Tabulka), '' ORDER BY d.Uroven)
        INTO urovne FROM Dej_Tabulky_Tridy(KodTridy) d;
    IF urovne IS NULL THEN
        RETURN;
    END IF;
    EXECUTE 'SELECT CASE' || urovne || ' END' INTO chybi USING IdObjct;
    IF chybi IS NOT NULL THEN
        PERFORM Odmitni(format('Objektu %s chybí řádek v tabulce %s.', IdObjct, upper(chybi)));
    END IF;
END $$;
