-- Platební příkaz: odeslání jako procesní vlastnost třídy OBDMSMPL a banka
-- účtu jako organizace (Dej_Organizaci_Banky), aby byla partnerem příkazu.

-- The organisation of the bank of the SWIFT code, or of the Czech bank
-- code that an account may keep in its place (null for an unknown bank). A
-- bank of the code list without one gets it here (its name, marked as a
-- bank) when the user may make organisations, so that an own account's bank
-- can be the partner of its payment orders.
CREATE OR REPLACE FUNCTION Dej_Organizaci_Banky(Swift text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    kod text;
    id bigint;
    nazev text;
BEGIN
    SELECT SWIFT_BANKY, ID_BANKY, NAZEV_BANKY INTO kod, id, nazev FROM TBANKY
    WHERE SWIFT_BANKY = Swift OR (btrim(Swift) ~ '^[0-9]{4}$' AND SMER_KOD_BANKY = btrim(Swift) AND ZEME_BANKY = 'CZ')
    ORDER BY SWIFT_BANKY = Swift DESC, SWIFT_BANKY LIMIT 1 FOR UPDATE;
    IF kod IS NULL OR id IS NOT NULL OR NOT Pravo_Uziv_Insert('OBSUOR') THEN
        RETURN id;
    END IF;
    id := CREATE_OBJCT('OBSUOR', nazev);
    UPDATE TORGAN SET BANKA_ORGAN = true WHERE ID_ORGAN = id;
    UPDATE TBANKY SET ID_BANKY = id WHERE SWIFT_BANKY = kod;
    RETURN id;
END $$;

UPDATE TTRCIN SET PROC_VLASTNOST_TRCIN = true
WHERE KOD_TRIDY_TRCIN = 'OBDMSMPL' AND KOD_CINNOSTI_TRCIN = 'ODESLAN_PLAPR' AND NOT PROC_VLASTNOST_TRCIN;
