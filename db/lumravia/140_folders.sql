-- Folders (classes OBSL...) and search folders.

CREATE TABLE TSLOZK (
    ID_SLOZK bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    VYHLEDAVACI_SLOZK boolean NOT NULL DEFAULT false,
    UCTOVAT_SLOZK boolean NOT NULL DEFAULT false,
    ORD_TYP_CONT_SLOZK varchar(255),
    PORADI_SLOUPCU_SLOZK text,
    -- 1: the sub-folders are ordered by PORADI_OBJCT, else by name.
    ORD_TYP_NODE_SLOZK smallint NOT NULL DEFAULT 0,
    -- "S": the folder classifies (a shared root and what hangs in it).
    ZARAZENI_SLOZK char(1),
    ID_ACTOR_SLOZK bigint,
    -- The viewer shows the folder's accounting image.
    SHOW_UCET_OBR_SLOZK boolean NOT NULL DEFAULT false,
    -- The folder's rights are to pass to what is put into it.
    PRAVA_PRO_OBSAH_SLOZK boolean NOT NULL DEFAULT false,
    -- How the web portal places the folder's external text ("T" above, "B"
    -- below its content) and the text's picture ("L", "R", "T", "B").
    WEB_ZOBR_SLOZK varchar(2),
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
    -- The folder is to stay empty (its content is looked for, not kept).
    MA_BYT_PRAZDNA_SLVYH boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The row of a databox folder (OBSLPS). Its specialisation makes it a case
-- file ("S", with the actor's file number) or a receivable under
-- collection ("P"); a new sub-folder takes its parent's.
CREATE TABLE TSLPRO (
    ID_SLPRO bigint PRIMARY KEY REFERENCES TSLOZK ON DELETE CASCADE,
    SPECIALIZACE_SLPRO char(1),
    VASE_CISLO_SLPRO varchar(50),
    VICE_DLUZNIKU_SLPRO boolean NOT NULL DEFAULT false,
    VICE_VERITELU_SLPRO boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The current creditor (Strana 'V', relation 248) or debtor ('D', 249) of
-- a receivable under collection at the moment Kdy (null: now): of the
-- subjects related to the case file whose relation is valid, begun and not
-- ended then, the one begun last; null when there is none.
CREATE OR REPLACE FUNCTION Dej_Id_Ver_Dluz_Vym_Poh(IdSpisu bigint, Kdy timestamp, Strana text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT v.ID_A_VAZBY FROM TVAZBY v
    WHERE v.ID_B_VAZBY = IdSpisu
      AND v.ID_ROLES_VAZBY = CASE upper(Strana) WHEN 'V' THEN 248 WHEN 'D' THEN 249 END
      AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > coalesce(Kdy, localtimestamp))
      AND (v.DT_ACTUAL_START_VAZBY IS NULL OR v.DT_ACTUAL_START_VAZBY <= coalesce(Kdy, localtimestamp))
      AND (v.DT_ACTUAL_END_VAZBY IS NULL OR v.DT_ACTUAL_END_VAZBY > coalesce(Kdy, localtimestamp))
    ORDER BY coalesce(v.DT_ACTUAL_START_VAZBY, v.DT_CREATE_VAZBY) DESC, v.ID_VAZBY DESC
    LIMIT 1
$$;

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

-- Renumbers the order of a folder's siblings of the class 1, 2, 3 ... : by
-- their order so far (PodlePoradi) or by name, and as many levels below
-- them as Hloubka says. Only folders the user may change are renumbered.
CREATE PROCEDURE REFRESH_PORADI_STROMU(IdUzlu bigint, KodTridy text, PodlePoradi boolean, Hloubka integer)
LANGUAGE plpgsql SECURITY INVOKER SET search_path FROM CURRENT AS $$
DECLARE
    otec bigint;
BEGIN
    SELECT OTEC_OBJCT INTO otec FROM TOBJCT WHERE ID_OBJCT = IdUzlu;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdUzlu));
    END IF;
    CALL Precisluj_Sourozence(otec, KodTridy, PodlePoradi, greatest(coalesce(Hloubka, 0), 0));
END $$;

CREATE PROCEDURE Precisluj_Sourozence(Otec bigint, KodTridy text, PodlePoradi boolean, Hloubka integer)
LANGUAGE plpgsql SECURITY INVOKER SET search_path FROM CURRENT AS $$
DECLARE
    r record;
BEGIN
    UPDATE TOBJCT o SET PORADI_OBJCT = c.nove
    FROM (SELECT ID_OBJCT, row_number() OVER (ORDER BY CASE WHEN PodlePoradi THEN PORADI_OBJCT END, NAZEV_OBJCT, ID_OBJCT) AS nove
          FROM TOBJCT WHERE OTEC_OBJCT IS NOT DISTINCT FROM Otec AND TRIDA_OBJCT = KodTridy AND NOT DELETED_OBJCT) c
    WHERE o.ID_OBJCT = c.ID_OBJCT AND o.PORADI_OBJCT IS DISTINCT FROM c.nove;
    IF Hloubka > 0 THEN
        FOR r IN SELECT ID_OBJCT FROM TOBJCT WHERE OTEC_OBJCT IS NOT DISTINCT FROM Otec AND TRIDA_OBJCT = KodTridy LOOP
            CALL Precisluj_Sourozence(r.ID_OBJCT, KodTridy, PodlePoradi, Hloubka - 1);
        END LOOP;
    END IF;
END $$;

-- The names of a folder's ancestors from the root down, each followed by
-- "\" (by a line break when PoRadcich), so that a caller appends the
-- folder's own name. An ancestor the user may not read ends the path.
CREATE FUNCTION Dej_celou_cestu(IdSlozky bigint, PoRadcich boolean DEFAULT false) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH RECURSIVE predci (id, uroven) AS (
        SELECT OTEC_OBJCT, 1 FROM TOBJCT WHERE ID_OBJCT = IdSlozky AND OTEC_OBJCT IS NOT NULL
        UNION ALL
        SELECT o.OTEC_OBJCT, p.uroven + 1 FROM predci p JOIN TOBJCT o ON o.ID_OBJCT = p.id
        WHERE o.OTEC_OBJCT IS NOT NULL AND p.uroven < 100)
    SELECT coalesce(string_agg(o.NAZEV_OBJCT || CASE WHEN PoRadcich THEN E'\n' ELSE '\' END, '' ORDER BY p.uroven DESC), '')
    FROM predci p JOIN TOBJCT o ON o.ID_OBJCT = p.id
$$;

-- A folder's place in the folder tree as the tree stores a node path: the
-- "kind:ID" of each folder from the root down to it, joined by "/"; the
-- kind is the tree's node kind of the folder's class (2 an ordinary folder).
CREATE FUNCTION Dej_Celou_Cestu_Pro_TreeFolders(IdSlozky bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    WITH RECURSIVE cesta (id, trida, uroven) AS (
        SELECT ID_OBJCT, TRIDA_OBJCT, 0 FROM TOBJCT WHERE ID_OBJCT = IdSlozky
        UNION ALL
        SELECT o.ID_OBJCT, o.TRIDA_OBJCT, c.uroven + 1 FROM cesta c
        JOIN TOBJCT s ON s.ID_OBJCT = c.id JOIN TOBJCT o ON o.ID_OBJCT = s.OTEC_OBJCT
        WHERE c.uroven < 100)
    SELECT coalesce(string_agg(CASE left(trida, 6) WHEN 'OBSLPS' THEN '20' WHEN 'OBSLSS' THEN '13'
                                   WHEN 'OBSLSK' THEN '6' WHEN 'OBSLDO' THEN '23' WHEN 'OBSLDS' THEN '19'
                                   WHEN 'OBSLPO' THEN '21' WHEN 'OBSLOP' THEN '16' WHEN 'OBSLPR' THEN '22'
                                   ELSE '2' END || ':' || id, '/' ORDER BY uroven DESC), '')
    FROM cesta
$$;

-- Gives the objects in a folder (its content relation type) the folder's
-- owner group and the group's and others' rights; with WebDesign, the HTML
-- documents among them also take the web design the folder gives its
-- content (IDI_WDSGN_SLOZK of a document folder; none leaves them as they
-- are). Runs with the caller's rights and touches only the objects whose
-- rights the caller may change: those he owns, all of them for a top
-- administrator. Only the folder's owner or writer passes its rights.
CREATE PROCEDURE Set_Prava_Obj_ve_slozce(IdSlozky bigint, WebDesign boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT o.ID_OWNGRP_OBJCT, o.PRAVA_GRP_OBJCT, o.PRAVA_OTH_OBJCT, o.TRIDA_OBJCT, s.IDI_WDSGN_SLOZK INTO vzor
        FROM TOBJCT o LEFT JOIN TSLOZK s ON s.ID_SLOZK = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdSlozky AND starts_with(o.TRIDA_OBJCT, 'OBSL');
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Složka %s neexistuje.', IdSlozky));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'W') THEN
        PERFORM Odmitni('Práva složky smí předat jen její vlastník nebo kdo do ní smí zapisovat.');
    END IF;
    IF coalesce(WebDesign, false) AND vzor.IDI_WDSGN_SLOZK IS NOT NULL THEN
        UPDATE TDOKUM d SET IDI_WDSGN_DOKUM = vzor.IDI_WDSGN_SLOZK
        FROM TVAZBY v, TOBJCT o
        WHERE v.ID_B_VAZBY = IdSlozky AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(vzor.TRIDA_OBJCT)
            AND d.ID_DOKUM = v.ID_A_VAZBY AND upper(d.FILE_EXT_DOKUM) IN ('HTM', 'HTML')
            AND o.ID_OBJCT = d.ID_DOKUM AND NOT o.DELETED_OBJCT
            AND (o.ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
    END IF;
    UPDATE TOBJCT o SET ID_OWNGRP_OBJCT = vzor.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = vzor.PRAVA_GRP_OBJCT,
                        PRAVA_OTH_OBJCT = vzor.PRAVA_OTH_OBJCT
    FROM TVAZBY v
    WHERE v.ID_B_VAZBY = IdSlozky AND v.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(vzor.TRIDA_OBJCT)
        AND o.ID_OBJCT = v.ID_A_VAZBY AND NOT o.DELETED_OBJCT
        AND (o.ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
END $$;

-- An object linked into a folder that passes its rights to what comes into
-- it (PRAVA_PRO_OBSAH_SLOZK, by the folder class's content relation) takes
-- the folder's owner group and rights, as Set_Prava_Obj_ve_slozce gives
-- them: with the linking user's rights, only to an object he owns unless he
-- is a top administrator.
CREATE OR REPLACE FUNCTION Trg_Vazby_Prava_Obsahu() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT o.ID_OWNGRP_OBJCT, o.PRAVA_GRP_OBJCT, o.PRAVA_OTH_OBJCT INTO vzor
    FROM TSLOZK s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SLOZK
    WHERE s.ID_SLOZK = NEW.ID_B_VAZBY AND s.PRAVA_PRO_OBSAH_SLOZK
        AND NEW.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(o.TRIDA_OBJCT);
    IF FOUND THEN
        UPDATE TOBJCT SET ID_OWNGRP_OBJCT = vzor.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = vzor.PRAVA_GRP_OBJCT,
                          PRAVA_OTH_OBJCT = vzor.PRAVA_OTH_OBJCT
        WHERE ID_OBJCT = NEW.ID_A_VAZBY AND NOT DELETED_OBJCT
            AND (ID_OWNUSR_OBJCT = Dej_Id_Uziv() OR Je_Top_Admin());
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER TRG_VAZBY_PRAVA_OBSAHU AFTER INSERT ON TVAZBY FOR EACH ROW EXECUTE FUNCTION Trg_Vazby_Prava_Obsahu();

-- The sharings of a folder given to other users: relations of type 195
-- from the folders in which they show it. The relations' other sides are
-- the recipients' folders, which the giver need not read: the server counts
-- and removes them for the folder's owner or writer.
CREATE FUNCTION Dej_Pocet_Sdileni(IdSlozky bigint) RETURNS integer
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'R') THEN
        RETURN 0;
    END IF;
    RETURN (SELECT count(*) FROM TVAZBY WHERE ID_B_VAZBY = IdSlozky AND ID_ROLES_VAZBY = 195);
END $$;

CREATE PROCEDURE Zrus_Poskytnuta_Sdileni(IdSlozky bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdSlozky, 'W') THEN
        PERFORM Odmitni('Sdílení složky smí zrušit jen její vlastník nebo kdo do ní smí zapisovat.');
    END IF;
    DELETE FROM TVAZBY WHERE ID_B_VAZBY = IdSlozky AND ID_ROLES_VAZBY = 195;
END $$;
