-- Seznamy objektů: nastavení plánovače pro kurzory seznamů bere každé
-- spojení, které seznamy čte, při své přípravě (Priprav_Spojeni), i když
-- je databáze nemá; čtecí pravidlo vazeb se plánovači jeví tak, jak řádků
-- skutečně propustí (klíč objektu místo EXISTS), a hlavní administrátor se
-- na objekty vazby neptá.
CREATE OR REPLACE FUNCTION Nastaveni_Seznamu(OUT Nazev text, OUT Hodnota text) RETURNS SETOF record
LANGUAGE sql IMMUTABLE AS $$
    VALUES ('jit', 'off'), ('cursor_tuple_fraction', '0.001')
$$;

CREATE OR REPLACE FUNCTION Priprav_Spojeni() RETURNS void
LANGUAGE plpgsql VOLATILE SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM set_config(n.Nazev, n.Hodnota, false) FROM Nastaveni_Seznamu() n;
    PERFORM Je_Top_Admin(), Dej_Id_Uziv(), Dej_Nepristupne_Tridy(), Dej_Subjekty_Prihlaseneho();
    PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = 0;
END $$;

DROP POLICY IF EXISTS cti ON TVAZBY;
CREATE POLICY cti ON TVAZBY FOR SELECT USING (
    (SELECT Je_Top_Admin())
    OR ((SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_A_VAZBY) IS NOT NULL
        AND (SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT = ID_B_VAZBY) IS NOT NULL));
