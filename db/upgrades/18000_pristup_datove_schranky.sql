-- Datová zpráva: zda smí uživatel uvést vlastní identifikaci odesílatele
-- (jeho členství v distribučním seznamu schránky má přihlašovací údaje).

CREATE OR REPLACE FUNCTION Ma_Udaje_DS(IdSchranky text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT EXISTS (
        SELECT 1
          FROM TELADR e
          JOIN TOBJCT o ON o.ID_OBJCT = e.ID_SUBJC_ELADR AND o.TRIDA_OBJCT = 'OBSUDL'
          JOIN TVAZBY v ON v.ID_A_VAZBY = o.ID_OBJCT AND v.ID_B_VAZBY = Dej_Id_Uziv() AND v.ID_ROLES_VAZBY = 181
          JOIN TVADLU d ON d.ID_VADLU = v.ID_VAZBY
          JOIN TVADLH h ON h.ID_VADLH = v.ID_VAZBY
         WHERE e.TYP_ELADR = 'D' AND e.ADR_ELADR = Dej_Eladr_Cistou('D', IdSchranky)
           AND coalesce(d.ID_UZIV_DS_VADLU, '') <> '' AND coalesce(h.PWD_UZIV_DS_VADLH, '') <> '')
$$;
