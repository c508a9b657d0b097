-- Folders (classes OBSL...) and search folders.

CREATE TABLE TSLOZK (
    ID_SLOZK bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    VYHLEDAVACI_SLOZK boolean NOT NULL DEFAULT false,
    UCTOVAT_SLOZK boolean NOT NULL DEFAULT false,
    ORD_TYP_CONT_SLOZK varchar(255),
    PORADI_SLOUPCU_SLOZK text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE TABLE TSLVYH (
    ID_SLVYH bigint PRIMARY KEY REFERENCES TSLOZK ON DELETE CASCADE,
    ID_TRIDY_OBSAHU_SLVYH varchar(16),
    ID_MASTER_SLVYH bigint,
    DRUH_MASTER_SLVYH integer,
    ID_TYPVAZ_SLVYH integer,
    NALEHAVOST_SLVYH integer,
    FIRST_SUBSELECT_SLVYH text,
    FILTER_FULLTXT_SLVYH text,
    FILTER_PANEL_SLVYH text,
    FILTER_UZIV_SLVYH text,
    FILTER_VZOREK_TXT_SLVYH varchar(255),
    FILTER_VZOREK_TYP_SLVYH integer,
    FPOPIS_FULLTXT_SLVYH text,
    FPOPIS_PANEL_SLVYH text,
    FPOPIS_UZIV_SLVYH text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The root folders of a folder class (folders without a parent): the
-- user's own one and the shared one (no owner user); 0 when there is none.
-- The class loader asks them for every folder class in one statement: in
-- PL/pgSQL with one generic plan, each is planned once per session, not
-- once per class.
CREATE FUNCTION Dej_id_root_private(Trida text, IdUziv bigint) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(min(o.ID_OBJCT), 0) FROM TOBJCT o JOIN TSLOZK s ON s.ID_SLOZK = o.ID_OBJCT
            WHERE o.TRIDA_OBJCT = Trida AND o.OTEC_OBJCT IS NULL AND NOT o.DELETED_OBJCT AND o.ID_OWNUSR_OBJCT = IdUziv);
END $$;

CREATE FUNCTION Dej_id_root_shared(Trida text) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(min(o.ID_OBJCT), 0) FROM TOBJCT o JOIN TSLOZK s ON s.ID_SLOZK = o.ID_OBJCT
            WHERE o.TRIDA_OBJCT = Trida AND o.OTEC_OBJCT IS NULL AND NOT o.DELETED_OBJCT AND o.ID_OWNUSR_OBJCT IS NULL);
END $$;
