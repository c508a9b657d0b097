-- The run watch of the main client: the day of the user's last run tells
-- the first run of a day, whose morning checks run once. Only the user's
-- own row, which the user may not write directly.
CREATE PROCEDURE Zapis_Posledni_Beh()
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    UPDATE TUZIVA SET LAST_RUN_DT_UZIVA = current_date WHERE ID_UZIVA = Dej_Id_Uziv()
$$;
