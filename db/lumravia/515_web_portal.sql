-- The web portal: the web systems the portal serves (TWBSYS) and each
-- system's profiles (TWPROF), which the portal blocks of folders name.
-- Top and mail administrators configure them; everybody reads them.

CREATE FUNCTION Je_Admin_Portalu() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT MAIL_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

CREATE TABLE TWBSYS (
    KOD_WBSYS varchar(20) PRIMARY KEY CHECK (KOD_WBSYS <> ''),
    NAZEV_WBSYS varchar(80) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TWPROF (
    KOD_WBSYS_WPROF varchar(20) NOT NULL REFERENCES TWBSYS ON UPDATE CASCADE ON DELETE CASCADE,
    KOD_WPROF varchar(20) NOT NULL CHECK (KOD_WPROF <> ''),
    NAZEV_WPROF varchar(80) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (KOD_WBSYS_WPROF, KOD_WPROF)
);

SELECT Chran_Spravcovskou_Tabulku('twbsys', 'Je_Admin_Portalu()');
SELECT Chran_Spravcovskou_Tabulku('twprof', 'Je_Admin_Portalu()');
