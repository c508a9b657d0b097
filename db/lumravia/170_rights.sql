-- Rights. The user is always the one the server knows from the login
-- (session_user), looked up in TUZIVA; a session variable the client sets
-- decides nothing here. Routines that read the tables on the user's behalf
-- run as the branch's owner (SECURITY DEFINER) with the search path fixed to
-- the branch as it was when they were created.
-- The routines that the read policy of objects calls for every statement
-- are in PL/pgSQL: a session keeps their plans, where an SQL function's body
-- is planned again at every statement that calls it (half a millisecond a
-- statement for an ordinary user). Those whose statements take the
-- arguments keep their generic plans also in the client's list reader,
-- which plans its own statements for their values: there a policy's call
-- for every row examined planned them again each time (a third of an
-- ordinary user's filtered product list).

CREATE INDEX IDX_LOGIN_UZIVA ON TUZIVA (lower(WBLOGNM_UZIVA));

-- The logged-in user's user object; null for a login that is no user of
-- the branch.
CREATE FUNCTION Dej_Id_Uziv() RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN (SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text));
END $$;

-- A login of a server superuser is the server's administrator and may do
-- everything in any branch.
CREATE FUNCTION Je_Superuser() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RETURN (SELECT coalesce((SELECT rolsuper FROM pg_catalog.pg_roles WHERE rolname = session_user), false));
END $$;

-- An administrator capability of the user (top administrator, else
-- developer), or of the server's administrator when asked about the
-- logged-in user. The read policy of objects asks it in every statement:
-- one statement reads the flag, without the nested routines of the user's
-- ID, and whether the login is the server's administrator is asked only
-- when the flag is not set.
CREATE FUNCTION Ma_Uziv_Schopnost(TopAdmin boolean, IdUziv bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce((SELECT CASE WHEN TopAdmin THEN TOP_ADMIN_UZIVA ELSE VYVOJAR_UZIVA END FROM TUZIVA
                     WHERE ID_UZIVA = coalesce(IdUziv, (SELECT ID_UZIVA FROM TUZIVA
                                                        WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text)))),
                    false)
        OR (IdUziv IS NULL AND Je_Superuser());
END $$;

-- An expression, not a statement: PL/pgSQL starts a statement's executor
-- at every call.
CREATE FUNCTION Je_Top_Admin(IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Ma_Uziv_Schopnost(true, IdUziv);
END $$;

-- Developer mode is a fact of the user, not of the server's name. Every
-- opening of a viewer asks it: a standard SQL body (bound when made, no
-- settings of its own) that the asking statement inlines, the capability's
-- routine having the definer's rights; a wrapper of its own switched them
-- and the search path at every call.
CREATE FUNCTION Je_Vyvojar(IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE
RETURN Ma_Uziv_Schopnost(false, IdUziv);

-- May change users, groups and their memberships.
CREATE FUNCTION Je_Admin_Uziv() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT GRPUSR_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

-- Configures print definitions (the report manager, stored report queries
-- and views, a class's default report): top administrators, developers and
-- print administrators.
CREATE FUNCTION Je_Admin_Tisku() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR Je_Vyvojar()
        OR coalesce((SELECT PRINT_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

-- The user itself, its home group and the groups it is a member of.
CREATE FUNCTION Dej_Subjekty_Uziv(IdUziv bigint) RETURNS SETOF bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN QUERY SELECT IdUziv
                 UNION SELECT HOME_GRP_UZIVA FROM TUZIVA WHERE ID_UZIVA = IdUziv AND HOME_GRP_UZIVA IS NOT NULL
                 UNION SELECT ID_GROUP_UROGR FROM TUROGR WHERE ID_UZIVA_UROGR = IdUziv AND ID_GROUP_UROGR IS NOT NULL;
END $$;

CREATE FUNCTION Je_Clen_Skupiny(IdUziv bigint, IdGroup bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT IdGroup IN (SELECT Dej_Subjekty_Uziv(IdUziv))
$$;

-- The rights functions answer for another user than the logged-in one only
-- to who may administer users and their rights; anyone else could learn
-- another user's rights and, through them, what objects there are.
CREATE FUNCTION Over_Dotaz_Na_Prava(IdUziv bigint) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdUziv IS DISTINCT FROM Dej_Id_Uziv() AND NOT Je_Admin_Uziv() THEN
        RAISE EXCEPTION 'Práva jiného uživatele smí zjišťovat jen správce uživatelů.' USING ERRCODE = '42501';
    END IF;
END $$;

-- Class rights: a class without rows in TPRTRI is open to everybody.
-- Kind 'D': the class is accessible, 'I': its objects may be created.
CREATE FUNCTION Pravo_Tridy(Trida text, Druh char, IdUziv bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    PERFORM Over_Dotaz_Na_Prava(IdUziv);
    RETURN (SELECT NOT EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = Trida)
                OR EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = Trida
                           AND ID_SUBJ_PRTRI IN (SELECT Dej_Subjekty_Uziv(IdUziv))
                           AND CASE Druh WHEN 'I' THEN PRAVO_INS_PRTRI ELSE DOSTUP_PRTRI END));
END $$;

-- Classes that have rights and none of them lets the logged-in user in
-- (kind 'D') or create objects (kind 'I'). Computed once per statement, so
-- that a list of classes or objects pays the rights once, not per row.
CREATE FUNCTION Dej_Nepristupne_Tridy(Druh char DEFAULT 'D') RETURNS text[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(array_agg(DISTINCT p.KOD_TRIDY_PRTRI), '{}') FROM TPRTRI p
            WHERE NOT Pravo_Tridy(p.KOD_TRIDY_PRTRI, Druh, Dej_Id_Uziv()));
END $$;

-- Whether a rights string ("RWD") gives the right of the letter.
CREATE FUNCTION Prava_Dovoluji(Prava text, Pismeno text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT strpos(Prava, 'R') > 0 AND strpos(Prava, Pismeno) > 0
$$;

-- Which of the object's rights strings applies to the user and why: the
-- explanation is what the rights window shows. An object the logged-in
-- user may not read is answered as one that does not exist. Every right
-- needs reading: an object the user cannot see he cannot change either.
CREATE FUNCTION Pravo_Objct_Rozbor(IdObjct bigint, Typ text, IdUziv bigint, OUT Povoleno boolean, OUT Popis text)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
    pismeno char := upper(left(coalesce(Typ, ''), 1));
    o record;
BEGIN
    Povoleno := false;
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    IF pismeno NOT IN ('R', 'W', 'D', 'I') THEN
        Popis := format('Neznámý druh přístupu "%s".', Typ);
        RETURN;
    END IF;
    -- Inserting into an object (placing objects in a folder) is writing it.
    IF pismeno = 'I' THEN
        pismeno := 'W';
    END IF;
    SELECT ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, TRIDA_OBJCT
        INTO o FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        Popis := format('Objekt %s neexistuje.', IdObjct);
    ELSIF Je_Top_Admin(IdUziv) THEN
        Povoleno := true;
        Popis := 'Uživatel je vrcholový administrátor.';
    ELSIF uziv IS NULL THEN
        Popis := 'Přihlášený uživatel není uživatelem této datové větve.';
    ELSIF NOT Pravo_Tridy(o.TRIDA_OBJCT, 'D', uziv) THEN
        Popis := format('Třída %s uživateli není přístupná.', o.TRIDA_OBJCT);
    ELSIF o.ID_OWNUSR_OBJCT = uziv THEN
        Povoleno := Prava_Dovoluji(o.PRAVA_OWN_OBJCT, pismeno);
        Popis := format('Uživatel je vlastníkem objektu; práva vlastníka: "%s".', o.PRAVA_OWN_OBJCT);
    ELSIF o.ID_OWNGRP_OBJCT IS NOT NULL AND Je_Clen_Skupiny(uziv, o.ID_OWNGRP_OBJCT) THEN
        Povoleno := Prava_Dovoluji(o.PRAVA_GRP_OBJCT, pismeno);
        Popis := format('Uživatel je členem vlastnické skupiny; práva skupiny: "%s".', o.PRAVA_GRP_OBJCT);
    ELSE
        Povoleno := Prava_Dovoluji(o.PRAVA_OTH_OBJCT, pismeno);
        Popis := format('Uživatel není vlastníkem ani členem vlastnické skupiny; práva ostatních: "%s".',
            o.PRAVA_OTH_OBJCT);
    END IF;
END $$;

-- The third argument (a class code) is accepted for the callers that pass
-- one; the object's own class decides. The answer of Pravo_Objct_Rozbor
-- without its explanation: lists and policies ask it for every row, where
-- the nested routines and the text cost a hundred times more. An object
-- that does not exist, or a right string that is empty, is no right; every
-- right needs the read right too. Asked for another user, an object the
-- logged-in user may not read is no right either.
-- A call is a transaction of its own as often as not, and PL/pgSQL starts
-- the executor of every statement and every expression afresh in each
-- transaction, so the usual case (the rules grant) runs one statement and
-- few expressions: the object's row by its key with the logged-in user's
-- ID and whether the class has rights, read from one table each (a join
-- builds the two tables' whole rows). The user's groups are read only when
-- the class's rights or the object's group ask for them, and whether the
-- user is a top administrator or the login the server's administrator
-- only when the rules refuse. PL/pgSQL keeps the statements' plans for the
-- session, where a SQL function that cannot be inlined (a definer's) is
-- planned at every call. The fixed search path costs a few microseconds a
-- call and stays: the branch's schema is named at import, so the body
-- cannot name it, and the path keeps a user's temporary tables out.
CREATE FUNCTION Pravo_Objct_Uziv(IdObjct bigint, Typ text, Trida text DEFAULT NULL, IdUziv bigint DEFAULT NULL)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    -- Inserting into an object (placing objects in a folder) is writing it.
    -- Only these letters count, so no upper() with its locale.
    pismeno text := translate(left(coalesce(Typ, ''), 1), 'rwdiI', 'RWDWW');
    uziv bigint;
    vlastnik bigint;
    skupina bigint;
    prava_vlastnika text;
    prava_skupiny text;
    prava_ostatnich text;
    trida_objektu text;
    tridni boolean;
    subjekty bigint[];
    prava text;
BEGIN
    IF IdUziv IS NOT NULL AND IdUziv IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
        IF NOT Pravo_Objct_Uziv(IdObjct, 'R') OR NOT EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = IdUziv) THEN
            RETURN false;
        END IF;
    END IF;
    IF pismeno NOT IN ('R', 'W', 'D') THEN
        RETURN false;
    END IF;
    SELECT ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, TRIDA_OBJCT,
           EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = TRIDA_OBJCT),
           coalesce(IdUziv, (SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text)))
        INTO vlastnik, skupina, prava_vlastnika, prava_skupiny, prava_ostatnich, trida_objektu, tridni, uziv
        FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR uziv IS NULL THEN
        RETURN FOUND AND IdUziv IS NULL AND Je_Superuser();
    END IF;
    <<pravidla>>
    BEGIN
        IF tridni OR (skupina IS NOT NULL AND vlastnik IS DISTINCT FROM uziv) THEN
            subjekty := ARRAY(SELECT uziv
                              UNION SELECT HOME_GRP_UZIVA FROM TUZIVA WHERE ID_UZIVA = uziv AND HOME_GRP_UZIVA IS NOT NULL
                              UNION SELECT ID_GROUP_UROGR FROM TUROGR
                                    WHERE ID_UZIVA_UROGR = uziv AND ID_GROUP_UROGR IS NOT NULL);
            IF tridni AND NOT EXISTS (SELECT 1 FROM TPRTRI WHERE KOD_TRIDY_PRTRI = trida_objektu
                                      AND ID_SUBJ_PRTRI = ANY (subjekty) AND DOSTUP_PRTRI) THEN
                EXIT pravidla;
            END IF;
        END IF;
        prava := CASE WHEN vlastnik = uziv THEN prava_vlastnika
                      WHEN skupina = ANY (subjekty) THEN prava_skupiny
                      ELSE prava_ostatnich END;
        IF strpos(prava, 'R') > 0 AND strpos(prava, pismeno) > 0 THEN
            RETURN true;
        END IF;
    END;
    -- Refused by the rules: a top administrator may do everything, and so
    -- may the server's administrator asked about himself.
    RETURN coalesce((SELECT TOP_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = uziv), false)
        OR (IdUziv IS NULL AND Je_Superuser());
END $$;

CREATE FUNCTION Pravo_Objct_Uziv_Vypis(IdObjct bigint, Typ text, IdUziv bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN r.Povoleno THEN 'Povoleno: ' ELSE 'Zakázáno: ' END || r.Popis
    FROM Pravo_Objct_Rozbor(IdObjct, Typ, IdUziv) r
$$;

-- The list filter Has_update_privil(RF_ACCESSIBLE_OBJCT, n): RF_ACCESSIBLE_OBJCT
-- is the object's ID; kind 1 asks for writing, any other kind for reading.
-- It reads nothing itself, so it runs as the caller and the planner puts
-- the rights function in its place.
CREATE FUNCTION Has_update_privil(IdObjct bigint, Druh integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT Pravo_Objct_Uziv(IdObjct, CASE WHEN Druh = 1 THEN 'W' ELSE 'R' END)
$$;

-- Whether objects of the class may be created. The second argument's
-- meaning belongs to its callers; the flag likewise.
CREATE FUNCTION Pravo_Uziv_Insert(Trida text, Text text DEFAULT NULL, Priznak boolean DEFAULT false,
    IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
BEGIN
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    RETURN EXISTS (SELECT 1 FROM TSMTRI WHERE KOD_TRIDY_SMTRI = Trida AND CAN_CREATE_SMTRI)
       AND (Je_Top_Admin(IdUziv)
            OR (uziv IS NOT NULL AND Pravo_Tridy(Trida, 'D', uziv) AND Pravo_Tridy(Trida, 'I', uziv)));
END $$;

-- Whether a new object of the class may be placed in the parent: no parent,
-- an object the user may insert into, or the class's own object, under
-- which the trees list the class's books of documents (whoever may create
-- them may file them there).
CREATE FUNCTION Smi_Vlozit_Do(IdOtce bigint, Trida text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce(IdOtce, 0) <= 0
        OR EXISTS (SELECT 1 FROM TSMTRI WHERE ID_SMTRI = IdOtce AND KOD_TRIDY_SMTRI = Trida)
        OR Pravo_Objct_Uziv(IdOtce, 'I')
$$;

CREATE FUNCTION Dostup_Tridy(Trida text, IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
BEGIN
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    RETURN Je_Top_Admin(IdUziv) OR (uziv IS NOT NULL AND Pravo_Tridy(Trida, 'D', uziv));
END $$;

-- Activities: on an object (the user must be able to read it, and the
-- activity be granted for the object's class or a class above it) or
-- global (granted with an empty class). Generic plans of its own: the
-- folder view asks it for every activity of a switch from the list reader's
-- session, which planned its statements at each call.
CREATE FUNCTION Pravo_Cinnost_Rozbor(IdObjct bigint, KodCinn text, IdUziv bigint,
    OUT Povoleno boolean, OUT Popis text)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    uziv bigint := coalesce(IdUziv, Dej_Id_Uziv());
    trida text := '';
BEGIN
    Povoleno := false;
    IF IdUziv IS NOT NULL THEN
        PERFORM Over_Dotaz_Na_Prava(IdUziv);
    END IF;
    IF IdObjct IS NOT NULL THEN
        SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
        -- An object the logged-in user may not read is answered as missing.
        IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
            Popis := format('Objekt %s neexistuje.', IdObjct);
            RETURN;
        END IF;
    END IF;
    IF Je_Top_Admin(IdUziv) THEN
        Povoleno := true;
        Popis := 'Uživatel je vrcholový administrátor.';
    ELSIF uziv IS NULL THEN
        Popis := 'Přihlášený uživatel není uživatelem této datové větve.';
    ELSIF IdObjct IS NOT NULL AND NOT Pravo_Objct_Uziv(IdObjct, 'R', NULL, uziv) THEN
        Popis := 'Uživatel nemá právo číst objekt.';
    ELSIF EXISTS (SELECT 1 FROM TPRCIN WHERE KOD_CINN_PRCIN = KodCinn
                  AND ID_SUBJ_PRCIN IN (SELECT Dej_Subjekty_Uziv(uziv))
                  AND CASE WHEN IdObjct IS NULL THEN TRIDA_PRCIN = ''
                           ELSE starts_with(trida, TRIDA_PRCIN) END) THEN
        Povoleno := true;
        Popis := format('Činnost %s je uživateli nebo jeho skupině povolena.', KodCinn);
    ELSE
        Popis := format('Činnost %s není uživateli ani jeho skupinám povolena.', KodCinn);
    END IF;
END $$;

-- PL/pgSQL keeps its plan for the session (a viewer asks it at every
-- opening); an SQL function with settings of its own is planned at each call.
CREATE FUNCTION Pravo_Uziv_Cinnost(IdObjct bigint, Trida text, KodCinn text, IdUziv bigint DEFAULT NULL)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN IdObjct IS NOT NULL AND (Pravo_Cinnost_Rozbor(IdObjct, KodCinn, IdUziv)).Povoleno;
END $$;

-- The logged-in user's rights to the activities on one object, in their
-- order: what Pravo_Uziv_Cinnost answers for each, with the object's read
-- right, the top administrator and the user's subjects asked once (the
-- folder view asks for its activities at every switch). The read right is
-- asked once, for the user: the login's own read right differs from it
-- only by the top administrator and the server's administrator, who get
-- every activity of an existing object first.
CREATE FUNCTION Pravo_Uziv_Cinnosti(IdObjct bigint, VARIADIC KodyCinn text[]) RETURNS boolean[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    pocet integer := cardinality(KodyCinn);
    trida text;
    uziv bigint;
    subjekty bigint[];
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND THEN
        RETURN array_fill(false, ARRAY[pocet]);
    END IF;
    IF Je_Top_Admin() THEN
        RETURN array_fill(true, ARRAY[pocet]);
    END IF;
    uziv := Dej_Id_Uziv();
    IF uziv IS NULL OR NOT Pravo_Objct_Uziv(IdObjct, 'R', NULL, uziv) THEN
        RETURN array_fill(false, ARRAY[pocet]);
    END IF;
    subjekty := ARRAY(SELECT Dej_Subjekty_Uziv(uziv));
    RETURN ARRAY(SELECT EXISTS (SELECT 1 FROM TPRCIN WHERE KOD_CINN_PRCIN = k.kod AND ID_SUBJ_PRCIN = ANY (subjekty)
                                AND starts_with(trida, TRIDA_PRCIN))
                 FROM unnest(KodyCinn) WITH ORDINALITY AS k(kod, poradi) ORDER BY k.poradi);
END $$;

CREATE FUNCTION Pravo_Uziv_Cinn_Glob(KodCinn text, IdUziv bigint DEFAULT NULL) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT (Pravo_Cinnost_Rozbor(NULL, KodCinn, IdUziv)).Povoleno
$$;

CREATE FUNCTION Pravo_Uziv_Cinnost_Vypis(IdObjct bigint, KodCinn text, IdUziv bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT CASE WHEN r.Povoleno THEN 'Povoleno: ' ELSE 'Zakázáno: ' END || r.Popis
    FROM Pravo_Cinnost_Rozbor(IdObjct, KodCinn, IdUziv) r
$$;

-- Classes as the logged-in user sees them, with its rights on each. The
-- view reads with the reader's rights (a view would otherwise read as its
-- owner, past the row-level security of TOBJCT). The rights say what
-- Dostup_Tridy and Pravo_Uziv_Insert say, from what depends on the user
-- alone, computed once per statement: those functions called for every
-- class are planned again at each call, ten milliseconds for the tree.
CREATE VIEW TTRIDY WITH (security_invoker = true) AS
SELECT t.ID_SMTRI AS ID_TRIDY, t.KOD_TRIDY_SMTRI AS KOD_TRIDY, t.KOD_OTEC_SMTRI AS KOD_OTEC_TRIDY,
       o.NAZEV_OBJCT AS NAZEV_TRIDY, t.NAZEV_MNOZ_SMTRI AS NAZEV_MNOZ_TRIDY, t.ROD_SMTRI AS ROD_TRIDY,
       t.PORADI_SMTRI AS PORADI_TRIDY, t.TABULKA_SMTRI AS TABULKA_TRIDY, t.T_OBSAH_SMTRI AS T_OBSAH_TRIDY,
       t.KOD_TRIDY_OBSAHU_SMTRI AS KOD_TRIDY_OBSAHU_TRIDY, t.CAN_CREATE_SMTRI AS CAN_CREATE_TRIDY,
       t.READY_FOR_USE_SMTRI AS READY_FOR_USE_TRIDY, t.CISLO_AUTOGEN_SMTRI AS CISLO_AUTOGEN_TRIDY,
       t.POVINNE_CISLO_SMTRI AS POVINNE_CISLO_TRIDY, t.NUTNA_SABLONA_SMTRI AS NUTNA_SABLONA_TRIDY,
       t.NUTNE_DAT_VZNIK_SMTRI AS NUTNE_DAT_VZNIK_TRIDY, t.NUTNO_DO_SLOZKY_SMTRI AS NUTNO_DO_SLOZKY_TRIDY,
       t.OWNGRP_NEED_SMTRI AS OWNGRP_NEED_TRIDY, t.INIT_PROCS_SMTRI AS INIT_PROCS_TRIDY,
       t.ID_DFLT_SCENA_SMTRI AS ID_DFLT_SCENA_TRIDY, t.STD_ID_DEFPR_SMTRI AS STD_ID_DEFPR_TRIDY,
       t.FIELD_ACTOR_SMTRI AS FIELD_ACTOR_TRIDY, t.COLOR_SMTRI AS COLOR_TRIDY,
       t.NUM_ICON_DATOBJ_SMTRI AS NUM_ICON_DATOBJ_TRIDY, t.NUM_ICON_NODE_SMTRI AS NUM_ICON_NODE_TRIDY,
       t.NAZEXT_ZNAKU_SMTRI AS NAZEXT_ZNAKU_TRIDY, t.NAZOBJ_DISP_SMTRI AS NAZOBJ_DISP_TRIDY,
       t.SEZNAM_FIELDU_SMTRI AS SEZNAM_FIELDU_TRIDY,
       a.ADMIN OR (a.UZIV IS NOT NULL AND NOT (t.KOD_TRIDY_SMTRI::text = ANY (a.NEPRISTUPNE))) AS DOSTUP_TRIDA,
       t.CAN_CREATE_SMTRI AND (a.ADMIN OR (a.UZIV IS NOT NULL AND NOT (t.KOD_TRIDY_SMTRI::text = ANY (a.NEPRISTUPNE))
                                           AND NOT (t.KOD_TRIDY_SMTRI::text = ANY (a.BEZ_VKLADANI)))) AS PRAVO_INS
FROM TSMTRI t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_SMTRI
-- OFFSET 0 keeps the user's facts one row, asked once, not copied into each use.
CROSS JOIN (SELECT Je_Top_Admin() AS ADMIN, Dej_Id_Uziv() AS UZIV, Dej_Nepristupne_Tridy('D') AS NEPRISTUPNE,
                   Dej_Nepristupne_Tridy('I') AS BEZ_VKLADANI OFFSET 0) a;

-- The letters of both rights strings, in the order R, W, D, I.
CREATE FUNCTION Prava_Sjednot(Prava text, Pridat text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT string_agg(p, '' ORDER BY strpos('RWDI', p)) FROM (
        SELECT DISTINCT p FROM regexp_split_to_table(coalesce(Prava, '') || coalesce(Pridat, ''), '') p
        WHERE p <> '') x
$$;

-- Gives every subfolder below the folder (children by OTEC_OBJCT, down to
-- the hundredth level, where a cycle must be) the folder's owner group and
-- rights: Srovnat makes them equal, else only the letters a subfolder
-- lacks are added. Uroven is the folder's own level. Runs with the
-- caller's rights: only an owner may change an object's rights, and the
-- server says so.
CREATE PROCEDURE Prava_Objct_Copy_Recurse(IdObjct bigint, Srovnat boolean, Uroven integer)
LANGUAGE plpgsql AS $$
DECLARE
    vzor record;
BEGIN
    SELECT ID_OWNGRP_OBJCT, PRAVA_OWN_OBJCT, PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT INTO vzor
        FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Složka % neexistuje.', IdObjct;
    END IF;
    WITH RECURSIVE pod (ID, HLOUBKA) AS (
        SELECT ID_OBJCT, coalesce(Uroven, 0) + 1 FROM TOBJCT WHERE OTEC_OBJCT = IdObjct AND NOT DELETED_OBJCT
        UNION
        SELECT o.ID_OBJCT, p.HLOUBKA + 1 FROM TOBJCT o JOIN pod p ON o.OTEC_OBJCT = p.ID
        WHERE NOT o.DELETED_OBJCT AND p.HLOUBKA < 99)
    UPDATE TOBJCT o SET
        ID_OWNGRP_OBJCT = CASE WHEN Srovnat THEN vzor.ID_OWNGRP_OBJCT
                               ELSE coalesce(o.ID_OWNGRP_OBJCT, vzor.ID_OWNGRP_OBJCT) END,
        PRAVA_OWN_OBJCT = CASE WHEN Srovnat THEN vzor.PRAVA_OWN_OBJCT
                               ELSE Prava_Sjednot(o.PRAVA_OWN_OBJCT, vzor.PRAVA_OWN_OBJCT) END,
        PRAVA_GRP_OBJCT = CASE WHEN Srovnat THEN vzor.PRAVA_GRP_OBJCT
                               ELSE Prava_Sjednot(o.PRAVA_GRP_OBJCT, vzor.PRAVA_GRP_OBJCT) END,
        PRAVA_OTH_OBJCT = CASE WHEN Srovnat THEN vzor.PRAVA_OTH_OBJCT
                               ELSE Prava_Sjednot(o.PRAVA_OTH_OBJCT, vzor.PRAVA_OTH_OBJCT) END
    FROM (SELECT DISTINCT ID FROM pod) d WHERE o.ID_OBJCT = d.ID AND o.ID_OBJCT <> IdObjct;
END $$;
