-- Přihlášení systémového uživatele k datové schránce distribučního seznamu
-- pro příjem datových zpráv (Dej_Prihlaseni_DS).
-- The data-box login of the user's membership in the list, as JSON
-- {"vazba", "login", "heslo", "certifikat"}, for the mail programs and the
-- mail administrators; NULL without a membership.
CREATE OR REPLACE FUNCTION Dej_Prihlaseni_DS(IdSeznamu bigint, IdUziv bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    vazba bigint;
BEGIN
    IF NOT Cte_Hesla_DS() THEN
        PERFORM Odmitni('Přihlašovací údaje k datové schránce smí číst jen poštovní program a správce pošty.');
    END IF;
    SELECT v.ID_VAZBY INTO vazba FROM TVAZBY v JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
        WHERE v.ID_A_VAZBY = IdSeznamu AND v.ID_B_VAZBY = IdUziv AND v.ID_ROLES_VAZBY = 181
        ORDER BY v.ID_VAZBY LIMIT 1;
    IF vazba IS NULL THEN
        RETURN NULL;
    END IF;
    RETURN (SELECT json_build_object('vazba', d.ID_VADLU::text, 'login', coalesce(btrim(d.ID_UZIV_DS_VADLU), ''),
                                     'heslo', coalesce(btrim(h.PWD_UZIV_DS_VADLH), ''),
                                     'certifikat', coalesce(btrim(d.IDENT_CERT_DS_VADLU), ''))::text
            FROM TVADLU d LEFT JOIN TVADLH h ON h.ID_VADLH = d.ID_VADLU WHERE d.ID_VADLU = vazba);
END $$;
