-- Přijímač pošty: hesla schránek v nastavení čte i přihlášení poštovních
-- programů (LUMRAMAILER), které schránky vybírá.
CREATE OR REPLACE FUNCTION Je_Postovni_Program() RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT upper(session_user) = 'LUMRAMAILER'
$$;

DROP POLICY IF EXISTS cti ON TGLINF;
CREATE POLICY cti ON TGLINF FOR SELECT
    USING (NOT Je_Heslo_Posty(SEKCE_GLINF, PROMENNA_GLINF) OR Je_Admin_Posty() OR Je_Vyvojar()
           OR Je_Postovni_Program());
