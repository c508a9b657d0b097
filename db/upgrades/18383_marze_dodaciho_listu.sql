-- Kontrola minimálních marží i pro řádky dodacího listu (vystavení
-- vydaného dodacího listu).

-- Whether every live row of an order or a delivery note keeps its minimal
-- margin; InfoText lists the rows that do not, one line each (name and the
-- row's hint).
CREATE OR REPLACE PROCEDURE Je_Marze_Dokladu_OK(IdDokla bigint, INOUT JeOK boolean DEFAULT NULL,
    INOUT InfoText text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    r record;
    ok boolean;
    info text;
BEGIN
    JeOK := true;
    InfoText := '';
    FOR r IN SELECT ID_DOKOV, ID_PRODU_DOKOV, CENA_OBJED_DOKOV, NAZEV_DOKOV FROM TDOKOV
             WHERE IdDokla IN (ID_OBJED_DOKOV, ID_DOLIS_DOKOV) AND coalesce(STAV_OBJED_DOKOV, 'N') < 'X'
               AND ID_PRODU_DOKOV IS NOT NULL
             ORDER BY PORADI_DOKOV, ID_DOKOV LOOP
        CALL Je_Marze_Dokov_OK(r.ID_DOKOV, r.ID_PRODU_DOKOV, r.CENA_OBJED_DOKOV, true, ok, info);
        IF NOT ok THEN
            JeOK := false;
            InfoText := InfoText || CASE WHEN InfoText = '' THEN '' ELSE E'\r\n' END
                || coalesce(r.NAZEV_DOKOV, '') || ': ' || coalesce(info, '');
        END IF;
    END LOOP;
END $$;
