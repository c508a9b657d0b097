-- Creating and deleting objects and relations, the log, the word index.
-- Each routine checks the rights of the logged-in user itself and then
-- writes as the branch's owner. An object the user may not read, and a
-- relation he does not see, get the answer of a missing one: the refusal
-- must not tell that it exists, nor what it joins.

CREATE FUNCTION Odmitni(Zprava text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION '%', Zprava USING ERRCODE = '42501';
END $$;

-- The level tables of a class from the root down: TSMTRI.TABULKA_SMTRI of
-- the class and of each class above it (TOBJCT itself left out).
-- PL/pgSQL: every new object and its integrity check ask it, and an SQL
-- function with a SET clause is planned anew at each call.
CREATE FUNCTION Dej_Tabulky_Tridy(Trida text) RETURNS TABLE (Tabulka text, Uroven integer)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN QUERY
    WITH RECURSIVE chain(kod, tab, hloubka) AS (
        SELECT s.KOD_OTEC_SMTRI, s.TABULKA_SMTRI, 0 FROM TSMTRI s WHERE s.KOD_TRIDY_SMTRI = Trida
        UNION ALL
        SELECT t.KOD_OTEC_SMTRI, t.TABULKA_SMTRI, c.hloubka + 1
        FROM chain c JOIN TSMTRI t ON t.KOD_TRIDY_SMTRI = c.kod
        WHERE c.hloubka < 20
    )
    SELECT lower(c.tab)::text, -c.hloubka FROM chain c
    WHERE c.tab IS NOT NULL AND upper(c.tab) <> 'TOBJCT'
    GROUP BY lower(c.tab), c.hloubka;
END $$;

CREATE FUNCTION CREATE_OBJCT(KodTridy text, NazevObjct text, IdOwnUsr bigint DEFAULT NULL,
    IdOwnGrp bigint DEFAULT NULL, TypObjct integer DEFAULT NULL, OtecObjct bigint DEFAULT NULL)
RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    trida record;
    id bigint;
    tabulka text;
BEGIN
    SELECT * INTO trida FROM TSMTRI WHERE KOD_TRIDY_SMTRI = KodTridy;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Třída objektů "%s" neexistuje.', KodTridy));
    END IF;
    IF NOT Pravo_Uziv_Insert(KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vytvářet objekty třídy "%s".', KodTridy));
    END IF;
    IF NOT Smi_Vlozit_Do(OtecObjct, KodTridy) THEN
        PERFORM Odmitni(format('Nemáte právo vkládat objekty do objektu %s.', OtecObjct));
    END IF;
    id := DEJ_CIS_ID();
    -- Objects made in one folder at once would all read the same highest
    -- position: the folder's row lock makes them take turns, and the insert's
    -- own snapshot, taken after the lock, sees the position the last one took.
    IF coalesce(OtecObjct, 0) > 0 THEN
        PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = OtecObjct FOR NO KEY UPDATE;
    END IF;
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, TYP_OBJCT, NAZEV_OBJCT, OTEC_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT,
                        PRAVA_GRP_OBJCT, PRAVA_OTH_OBJCT, ID_AUTOR_OBJCT, PORADI_OBJCT)
        VALUES (id, KodTridy, coalesce(TypObjct, trida.NUM_ICON_DATOBJ_SMTRI), left(coalesce(NazevObjct, ''), 255),
                nullif(OtecObjct, 0), coalesce(IdOwnUsr, Dej_Id_Uziv()), IdOwnGrp,
                trida.PRAVA_GRP_SMTRI, trida.PRAVA_OTH_SMTRI, Dej_Id_Uziv(),
                CASE WHEN coalesce(OtecObjct, 0) > 0 THEN
                    coalesce((SELECT max(PORADI_OBJCT) FROM TOBJCT WHERE OTEC_OBJCT = OtecObjct), 0) + 1 ELSE 0 END);
    FOR tabulka IN SELECT d.Tabulka FROM Dej_Tabulky_Tridy(KodTridy) d ORDER BY d.Uroven LOOP
        EXECUTE format('INSERT INTO %I (%I) VALUES ($1)', tabulka, 'id_' || substr(tabulka, 2, 5)) USING id;
    END LOOP;
    RETURN id;
END $$;

CREATE PROCEDURE Delete_Objct(IdObjct bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdObjct));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdObjct, 'D') THEN
        PERFORM Odmitni(format('Nemáte právo smazat objekt %s.', IdObjct));
    END IF;
    -- Level rows, relations, texts and words go with it (ON DELETE CASCADE).
    DELETE FROM TOBJCT WHERE ID_OBJCT = IdObjct;
END $$;

-- The two checks below are PL/pgSQL, as every routine that other routines
-- and policies call once a statement: an SQL function with a SET clause is
-- never inlined, so the server parses and plans its body at each call
-- (some 0.1 ms), where PL/pgSQL keeps its plans for the session.

-- A relation is seen by who may read both its objects (its read policy).
CREATE FUNCTION Vidi_Vazbu(IdA bigint, IdB bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Pravo_Objct_Uziv(IdA, 'R') AND Pravo_Objct_Uziv(IdB, 'R');
END $$;

-- Whether the object is in the user's crossroads (a relation of the role
-- from the object to the user), as the caller may see it: the invoker's
-- read policy of relations. Every opening of a viewer asks it: the generic
-- plan is kept for the session, where the subquery in the viewer's
-- question was planned at every opening.
CREATE FUNCTION Objct_V_Rozcestniku(IdObjct bigint, IdUziv bigint, Role bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_A_VAZBY = IdObjct AND ID_B_VAZBY = IdUziv AND ID_ROLES_VAZBY = Role);
END $$;

-- A relation may be made by whoever may read both objects and write one.
CREATE FUNCTION Smi_Menit_Vazbu(IdA bigint, IdB bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Pravo_Objct_Uziv(IdA, 'R') AND Pravo_Objct_Uziv(IdB, 'R')
       AND (Pravo_Objct_Uziv(IdA, 'W') OR Pravo_Objct_Uziv(IdB, 'W'));
END $$;

CREATE PROCEDURE Create_Vazba(IdA bigint, IdB bigint, IdTypVazby integer, INOUT IdVazby bigint DEFAULT NULL,
    CountStage integer DEFAULT NULL, IdStage bigint DEFAULT NULL, DtActualStart timestamp DEFAULT NULL,
    DtLimitEnd timestamp DEFAULT NULL, DtActualEnd timestamp DEFAULT NULL, TextVazby text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    typ record;
    trida_a text;
    trida_b text;
BEGIN
    SELECT * INTO typ FROM TROLES WHERE ID_ROLES = IdTypVazby;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Typ vazby %s neexistuje.', IdTypVazby));
    END IF;
    SELECT TRIDA_OBJCT INTO trida_a FROM TOBJCT WHERE ID_OBJCT = IdA AND Pravo_Objct_Uziv(IdA, 'R');
    SELECT TRIDA_OBJCT INTO trida_b FROM TOBJCT WHERE ID_OBJCT = IdB AND Pravo_Objct_Uziv(IdB, 'R');
    IF trida_a IS NULL OR trida_b IS NULL THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', CASE WHEN trida_a IS NULL THEN IdA ELSE IdB END));
    END IF;
    IF NOT (starts_with(trida_a, typ.TRIDA_A_ROLES) AND starts_with(trida_b, typ.TRIDA_B_ROLES)) THEN
        PERFORM Odmitni(format('Vazba typu %s nemůže spojit objekty tříd "%s" a "%s".', IdTypVazby, trida_a, trida_b));
    END IF;
    -- Both are read above: what is left of Smi_Menit_Vazbu is writing one.
    IF NOT (Pravo_Objct_Uziv(IdA, 'W') OR Pravo_Objct_Uziv(IdB, 'W')) THEN
        PERFORM Odmitni(format('Nemáte právo vytvořit vazbu mezi objekty %s a %s.', IdA, IdB));
    END IF;
    IdVazby := DEJ_CIS_ID();
    -- The author owns the relation until the client hands it on.
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, DT_ACTUAL_START_VAZBY, DT_LIMIT_END_VAZBY,
                        DT_ACTUAL_END_VAZBY, POZNAMKA_VAZBY)
        VALUES (IdVazby, IdTypVazby, IdA, IdB, trida_a, trida_b, Dej_Id_Uziv(), Dej_Id_Uziv(), DtActualStart,
                DtLimitEnd, DtActualEnd, TextVazby);
END $$;

-- Relations of a system type go only with MazeSystem (the system's own
-- deletions), except the few types users keep by hand: mail in mailboxes,
-- notices and the entries of task lists.
CREATE PROCEDURE Delete_Vazba(IdVazby bigint, MazeSystem boolean DEFAULT false)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby;
    IF NOT FOUND OR NOT Vidi_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        PERFORM Odmitni(format('Vazba %s neexistuje.', IdVazby));
    END IF;
    IF NOT coalesce(MazeSystem, false) AND v.ID_ROLES_VAZBY NOT IN (4, 5, 171, 172)
       AND EXISTS (SELECT 1 FROM TROLES WHERE ID_ROLES = v.ID_ROLES_VAZBY AND SYSTEM_ROLES) THEN
        PERFORM Odmitni(format('Systémovou vazbu %s nelze smazat.', IdVazby));
    END IF;
    IF NOT Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        PERFORM Odmitni(format('Nemáte právo zrušit vazbu %s.', IdVazby));
    END IF;
    DELETE FROM TVAZBY WHERE ID_VAZBY = IdVazby;
END $$;

-- The logged-in user's right to a relation: reading ("R") by the relation's
-- read rule, editing ("W") by its change rule, deleting ("D") as editing,
-- except system relations that only the system deletes (MazeSystem). IdUziv
-- is kept for the callers' argument list; rights are always the caller's.
CREATE FUNCTION Pravo_Vazba(IdVazby bigint, Typ text, IdUziv text DEFAULT NULL, MazeSystem boolean DEFAULT false)
RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby;
    IF NOT FOUND OR NOT Vidi_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        RETURN false;
    END IF;
    CASE upper(Typ)
    WHEN 'R' THEN
        RETURN true;
    WHEN 'W' THEN
        RETURN Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY);
    WHEN 'D' THEN
        RETURN Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY)
            AND (coalesce(MazeSystem, false) OR v.ID_ROLES_VAZBY IN (4, 5, 171, 172)
                 OR NOT EXISTS (SELECT 1 FROM TROLES WHERE ID_ROLES = v.ID_ROLES_VAZBY AND SYSTEM_ROLES));
    ELSE
        RETURN false;
    END CASE;
END $$;

-- Moves a relation from its old other side to a new one: the side that is
-- not IdObjct becomes IdNovy. The user must be allowed to change the
-- relation and to relate the object with the new side; system relations
-- stay where the system put them, except notices.
CREATE PROCEDURE Move_Vazba(IdVazby bigint, IdObjct bigint, IdNovy bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    v record;
    typ record;
    trida text;
BEGIN
    SELECT * INTO v FROM TVAZBY WHERE ID_VAZBY = IdVazby;
    IF NOT FOUND OR NOT Vidi_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) THEN
        PERFORM Odmitni(format('Vazba %s neexistuje.', IdVazby));
    END IF;
    IF IdObjct IS DISTINCT FROM v.ID_A_VAZBY AND IdObjct IS DISTINCT FROM v.ID_B_VAZBY THEN
        PERFORM Odmitni(format('Objekt %s není stranou vazby %s.', IdObjct, IdVazby));
    END IF;
    SELECT * INTO typ FROM TROLES WHERE ID_ROLES = v.ID_ROLES_VAZBY;
    IF coalesce(typ.SYSTEM_ROLES, false) AND v.ID_ROLES_VAZBY <> 171 THEN
        PERFORM Odmitni(format('Systémovou vazbu %s nelze přesunout.', IdVazby));
    END IF;
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdNovy AND Pravo_Objct_Uziv(IdNovy, 'R');
    IF trida IS NULL THEN
        PERFORM Odmitni(format('Objekt %s neexistuje.', IdNovy));
    END IF;
    IF NOT Smi_Menit_Vazbu(v.ID_A_VAZBY, v.ID_B_VAZBY) OR NOT Smi_Menit_Vazbu(IdObjct, IdNovy) THEN
        PERFORM Odmitni(format('Nemáte právo přesunout vazbu %s.', IdVazby));
    END IF;
    IF v.ID_A_VAZBY = IdObjct THEN
        IF NOT starts_with(trida, typ.TRIDA_B_ROLES) THEN
            PERFORM Odmitni(format('Vazba typu %s nemůže vést k objektu třídy "%s".', v.ID_ROLES_VAZBY, trida));
        END IF;
        UPDATE TVAZBY SET ID_B_VAZBY = IdNovy, TRIDA_B_VAZBY = trida WHERE ID_VAZBY = IdVazby;
    ELSE
        IF NOT starts_with(trida, typ.TRIDA_A_ROLES) THEN
            PERFORM Odmitni(format('Vazba typu %s nemůže vést k objektu třídy "%s".', v.ID_ROLES_VAZBY, trida));
        END IF;
        UPDATE TVAZBY SET ID_A_VAZBY = IdNovy, TRIDA_A_VAZBY = trida WHERE ID_VAZBY = IdVazby;
    END IF;
END $$;

-- Log events are numbered apart from objects: the clients keep the number
-- as a 32-bit integer.
CREATE SEQUENCE SEQ_ID_OBJES AS integer START WITH 1;

CREATE FUNCTION OBJCT_LOG_EVENT(IdObjct bigint, Type text, SubSys text DEFAULT NULL, ExCode text DEFAULT NULL,
    Message text DEFAULT NULL, Resp integer DEFAULT NULL, Routine text DEFAULT NULL, Value text DEFAULT NULL,
    ClassName text DEFAULT NULL, CompName text DEFAULT NULL, Zacatek timestamp DEFAULT NULL)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id integer := nextval('seq_id_objes');
BEGIN
    IF Type IS NULL OR Type = '' THEN
        RAISE EXCEPTION 'Druh záznamu protokolu musí být vyplněn.' USING ERRCODE = '22023';
    END IF;
    -- A value change keeps the moment of editing as its end: its start
    -- (from when the value holds) may be moved back later. The start given
    -- moves it back only (least() passes over a null). The user is read
    -- as Dej_Id_Uziv reads him, within the insert: every opening of a
    -- viewer logs, and the call was one more routine entered.
    INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, RESP_OBJES,
                        ROUTINE_OBJES, VALUE_OBJES, CLASSNAME_OBJES, COMPNAME_OBJES, ID_UZIVA_OBJES, DAT_OBJES,
                        DT_END_OBJES)
        VALUES (id, nullif(IdObjct, 0), left(Type, 1), left(SubSys, 10), left(ExCode, 20), Message, Resp,
                left(Routine, 255), left(Value, 255), left(ClassName, 64), left(CompName, 64),
                (SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text)),
                least(localtimestamp(3), Zacatek), CASE WHEN left(Type, 1) = 'V' THEN localtimestamp(3) END);
    RETURN id;
END $$;

-- The end of a logged event (a viewer no longer shows the object); only the
-- login's own events, the log being written by the server alone. Every
-- close of a viewer calls it: PL/pgSQL keeps its plan for the session, where
-- a SQL body was parsed and planned at every call. The end of a viewer's
-- open refreshes its user's journal ("@UK_CHANGE_OBJES", the user's ID ":"
-- the object's ID; an open notifies from TRG_DNY_DENIKU): nothing else ends
-- an event, and a trigger of the end was a second routine, its condition
-- read anew, at every close.
CREATE PROCEDURE Objct_Log_End(IdObjes bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    uzivatel bigint;
    objekt bigint;
BEGIN
    UPDATE TOBJES SET DT_END_OBJES = localtimestamp(3) WHERE ID_OBJES = IdObjes AND LOGIN_OBJES = session_user
        RETURNING CASE WHEN TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'VIW' AND EXCODE_OBJES = 'OPEN' THEN ID_UZIVA_OBJES END,
                  ID_OBJCT_OBJES
        INTO uzivatel, objekt;
    IF uzivatel IS NOT NULL THEN
        PERFORM _lumra_sys.invoke_event('@UK_CHANGE_OBJES', uzivatel || ':' || coalesce(objekt, 0));
    END IF;
END $$;

-- A viewer's open logged (every opening asks it), a new object's with its
-- start moved back to when the user began to create it (only to an earlier
-- time). Gives the event. A standard SQL body, bound when the function is
-- made (no search path of its own), is inlined into the caller's statement:
-- the definer's rights are the log routine's, and a wrapper of its own
-- switched them and the search path at every opening.
CREATE FUNCTION Objct_Log_Open_Since(IdObjct bigint, Routine text, Zacatek timestamp) RETURNS bigint
LANGUAGE sql VOLATILE
RETURN OBJCT_LOG_EVENT(IdObjct, 'D', 'VIW', 'OPEN', NULL, 1, Routine, Zacatek => Zacatek);

-- Whether a standard report of the object was printed, among the log
-- events the caller may read (the invoker's read policy of the log). Asked
-- by every opening of a viewer, with the generic plan of its query: by the
-- index of the object's events, also when the plan was made while the log
-- was still small (a new branch), as every opening adds an event to it.
CREATE FUNCTION Objct_Tisteno(IdObjct bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan SET enable_seqscan = off
AS $$
BEGIN
    RETURN EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJCT_OBJES = IdObjct AND TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'VIW'
                   AND EXCODE_OBJES = 'PRINT');
END $$;

-- A changed value of one save, under a log event of the same login.
CREATE PROCEDURE Objct_Log_Value(IdObjct bigint, IdObjes integer, FieldName text, OldValue text, NewValue text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TOBJES WHERE ID_OBJES = IdObjes AND LOGIN_OBJES = session_user) THEN
        PERFORM Odmitni(format('Záznam protokolu %s neexistuje nebo nepatří přihlášenému uživateli.', IdObjes));
    END IF;
    IF nullif(IdObjct, 0) IS NOT NULL AND NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        PERFORM Odmitni(format('Nemáte právo číst objekt %s, jeho změny do protokolu nezapíšete.', IdObjct));
    END IF;
    INSERT INTO TOBJVL (ID_OBJVL, ID_OBJES_OBJVL, ID_OBJCT_OBJVL, FIELD_OBJVL, OLD_OBJVL, NEW_OBJVL)
        VALUES (nextval('seq_id_radek'), IdObjes, IdObjct, left(FieldName, 64), OldValue, NewValue);
END $$;

-- The short name of a logged event, as the history lists show it (at most
-- 31 characters): its kind and what it was about.
CREATE FUNCTION Get_MsgShort_Objes(Typ text, SubSys text, ExCode text, Message text, Value text, Routine text,
    IdObjct bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT left(CASE upper(coalesce(Typ, ''))
        WHEN 'E' THEN concat_ws(': ', 'Výjimka ' || coalesce(SubSys, ''), nullif(split_part(Message, E'\n', 1), ''))
        WHEN 'D' THEN CASE
            WHEN SubSys = 'VIW' AND ExCode = 'OPEN' THEN 'Otevření prohlížeče'
            WHEN SubSys = 'VIW' AND ExCode = 'PRINT' THEN 'Tisk standardní sestavy'
            WHEN SubSys = 'VIW' THEN concat_ws(' ', 'Prohlížeč', ExCode)
            ELSE concat_ws(': ', 'Dialog', nullif(coalesce(nullif(split_part(Message, E'\n', 1), ''), Routine), ''))
            END
        WHEN 'V' THEN CASE
            WHEN SubSys = 'PVL' THEN concat_ws(' ', 'Procesní vlastnost',
                CASE WHEN starts_with(coalesce(Routine, ''), 'PAN_') THEN substr(Routine, 5) ELSE Routine END)
            ELSE 'Změna hodnot'
            END
        WHEN 'A' THEN CASE
            WHEN SubSys = 'AVR' THEN 'Odezva na avízo'
            ELSE concat_ws(' ', 'Avízo', ExCode)
            END
        ELSE coalesce(split_part(Message, E'\n', 1), '')
        END, 31)
$$;

-- The comment of a logged viewer opening: by the user who opened the
-- viewer, or the top administrator.
CREATE PROCEDURE Objct_Log_Komentar(IdObjes bigint, Komentar text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    UPDATE TOBJES SET MESSAGE_OBJES = Komentar
    WHERE ID_OBJES = IdObjes AND TYPE_OBJES = 'D' AND SUBSYS_OBJES = 'VIW'
      AND (LOGIN_OBJES = session_user OR Je_Top_Admin());
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Komentář události %s nemůžete změnit.', IdObjes));
    END IF;
END $$;

-- From when a logged value change of a person or an organisation holds:
-- never after it was edited, and only by whoever may change the object.
CREATE PROCEDURE Objct_Log_Platnost(IdObjes bigint, Zacatek timestamp)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    r record;
BEGIN
    SELECT e.ID_OBJCT_OBJES, coalesce(e.DT_END_OBJES, e.DAT_OBJES) AS editovano, o.TRIDA_OBJCT INTO r
    FROM TOBJES e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_OBJCT_OBJES
    WHERE e.ID_OBJES = IdObjes AND e.TYPE_OBJES = 'V' AND e.SUBSYS_OBJES = 'VAL';
    IF NOT FOUND OR NOT (r.TRIDA_OBJCT = 'OBSUOR' OR starts_with(r.TRIDA_OBJCT, 'OBSUOS'))
       OR NOT Pravo_Objct_Uziv(r.ID_OBJCT_OBJES, 'W') THEN
        PERFORM Odmitni(format('Začátek platnosti změny %s nemůžete změnit.', IdObjes));
    END IF;
    IF Zacatek IS NULL OR Zacatek > r.editovano THEN
        PERFORM Odmitni('Změna nemůže platit až po svém zadání.');
    END IF;
    UPDATE TOBJES SET DAT_OBJES = Zacatek WHERE ID_OBJES = IdObjes;
END $$;

-- Words of a text: lower case, letters and digits, two characters or more.
CREATE FUNCTION Dej_Slova(Txt text) RETURNS SETOF text
LANGUAGE sql IMMUTABLE AS $$
    SELECT DISTINCT left(w, 60) FROM regexp_split_to_table(lower(coalesce(Txt, '')), '[^[:alnum:]]+') w
    WHERE char_length(w) >= 2
$$;

CREATE FUNCTION Obnov_Slova(IdObjct bigint) RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    DELETE FROM TWORDS WHERE ID_WORDS = IdObjct;
    INSERT INTO TWORDS (ID_WORDS, TEXT_WORDS, TRIDA_WORDS)
        SELECT o.ID_OBJCT, w, o.TRIDA_OBJCT
        FROM TOBJCT o, Dej_Slova(concat_ws(' ', o.NAZEV_OBJCT, o.NAZEV_EXT_OBJCT, o.CISLO_OBJCT, o.TEXT_OBJCT)) w
        WHERE o.ID_OBJCT = IdObjct
        ON CONFLICT DO NOTHING;
$$;

-- A word taken out of an object's index by whoever may write the object;
-- the next change of its name, number or text indexes them anew.
CREATE PROCEDURE Smaz_Slovo_Objektu(IdObjct bigint, Slovo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    DELETE FROM TWORDS WHERE ID_WORDS = IdObjct AND TEXT_WORDS = Slovo;
END $$;

-- Whether the object's content (name, number, text) holds the pattern,
-- ignoring case; only for objects the user may read. The first argument
-- (where to search) is accepted for the callers and not used.
CREATE FUNCTION Fulltext(Kde text, IdObjct bigint, Vzorek text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce(Vzorek, '') <> '' AND Pravo_Objct_Uziv(IdObjct, 'R') AND EXISTS (
        SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdObjct
          AND strpos(lower(concat_ws(' ', NAZEV_OBJCT, NAZEV_EXT_OBJCT, CISLO_OBJCT, TEXT_OBJCT)), lower(Vzorek)) > 0)
$$;

-- The server's name of a session-private table.
CREATE FUNCTION Dej_Jmeno_TMP_Table(Jmeno text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT 'KTMP_' || _lumra_sys.client_number() || '_' || Jmeno
$$;

-- A user of the branch for an existing login: a person object with its
-- user row, in the given groups (IDs separated by commas). Administrators
-- of users only.
CREATE FUNCTION Create_Uzivatel(Login text, Nazev text, Skupiny text DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint;
BEGIN
    IF NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Uživatele smí zakládat jen administrátor uživatelů.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = lower(Login) AND rolcanlogin) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" na serveru neexistuje.', Login));
    END IF;
    id := CREATE_OBJCT('OBSUOSUZ', Nazev);
    UPDATE TOBJCT SET ID_OWNUSR_OBJCT = id, PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = id;
    UPDATE TUZIVA SET WBLOGNM_UZIVA = lower(Login) WHERE ID_UZIVA = id;
    INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR)
        SELECT nextval('seq_id_radek'), id, g::bigint
        FROM unnest(string_to_array(nullif(Skupiny, ''), ',')) g;
    RETURN id;
END $$;

-- The language of an object's texts (a code of TLANGS, or none) and its
-- stored size in kB, set by whoever may write the object; anybody else is
-- refused rather than left with an update that changed nothing.
CREATE PROCEDURE Nastav_Jazyk_Objektu(IdObjct bigint, Jazyk text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    IF nullif(Jazyk, '') IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TLANGS WHERE LANG_LANGS = Jazyk) THEN
        PERFORM Odmitni(format('Jazyk "%s" není v číselníku jazyků.', Jazyk));
    END IF;
    UPDATE TOBJCT SET LANG_LANGS_OBJCT = nullif(Jazyk, '') WHERE ID_OBJCT = IdObjct;
END $$;

CREATE PROCEDURE Nastav_Velikost_Objektu(IdObjct bigint, Velikost bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objekt %s.', IdObjct));
    END IF;
    UPDATE TOBJCT SET SIZE_OBJCT = Velikost WHERE ID_OBJCT = IdObjct;
END $$;

-- The developers' own procedure over the objects of the basket; what it
-- does is theirs to write on a development branch. As shipped it names the
-- object it was given. Only developers run it.
CREATE PROCEDURE U_Temp_Proc_Develop(IdObjct bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Je_Vyvojar() THEN
        PERFORM Odmitni('Proceduru U_Temp_Proc_Develop smí spouštět jen vývojář.');
    END IF;
    RAISE NOTICE 'U_Temp_Proc_Develop: %', IdObjct;
END $$;

-- A new user from a server login, named by its surname and first name; the
-- groups and roles of the template user (when given) come along and the
-- template is recorded. The password is the platform's business, never a
-- branch routine's: a text in Heslo is refused, and a login made without
-- one cannot sign in until an administrator sets it.
CREATE FUNCTION Create_Uzivatel(Login text, Heslo text, Prijmeni text, Jmeno text, IdVzor bigint,
    IdVzorPrefer bigint) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint;
BEGIN
    IF coalesce(Heslo, '') <> '' THEN
        PERFORM Odmitni('Heslo uživatele se nezadává při založení uživatele, ale nastavením hesla na serveru.');
    END IF;
    id := Create_Uzivatel(Login, btrim(concat_ws(' ', nullif(btrim(Prijmeni), ''), nullif(btrim(Jmeno), ''))));
    UPDATE TOSOBY SET PRIJMENI_OSOBY = nullif(btrim(Prijmeni), ''), JMENO_OSOBY = nullif(btrim(Jmeno), '')
        WHERE ID_OSOBY = id;
    PERFORM Prevezmi_Vzor_Uzivatele(id, IdVzor);
    RETURN id;
END $$;

-- The template's groups and roles for the user, the template recorded.
CREATE FUNCTION Prevezmi_Vzor_Uzivatele(IdUziva bigint, IdVzor bigint) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdVzor IS NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = IdVzor) THEN
        PERFORM Odmitni(format('Předloha uživatele %s neexistuje.', IdVzor));
    END IF;
    UPDATE TUZIVA SET ID_VZOR_UZIVA = IdVzor WHERE ID_UZIVA = IdUziva;
    INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR, ID_SMROU_UROGR)
        SELECT nextval('seq_id_radek'), IdUziva, v.ID_GROUP_UROGR, v.ID_SMROU_UROGR FROM TUROGR v
        WHERE v.ID_UZIVA_UROGR = IdVzor
          AND NOT EXISTS (SELECT 1 FROM TUROGR u WHERE u.ID_UZIVA_UROGR = IdUziva
                          AND u.ID_GROUP_UROGR IS NOT DISTINCT FROM v.ID_GROUP_UROGR
                          AND u.ID_SMROU_UROGR IS NOT DISTINCT FROM v.ID_SMROU_UROGR);
END $$;

-- Makes the person a user of the server login; only administrators of
-- users, only for a person that is no user yet and a login no user has.
CREATE PROCEDURE OSOBA_TO_UZIVA(IdOsoby bigint, WbLogNmUziva text, IdVzorUziva bigint DEFAULT NULL,
    IdVzorPrefer bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    login text := lower(btrim(WbLogNmUziva));
BEGIN
    IF NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Uživatele smí zakládat jen administrátor uživatelů.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdOsoby AND TRIDA_OBJCT = 'OBSUOS') THEN
        PERFORM Odmitni(format('Kontakt %s není osoba, kterou lze učinit uživatelem.', IdOsoby));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = login AND rolcanlogin) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" na serveru neexistuje.', WbLogNmUziva));
    END IF;
    IF EXISTS (SELECT 1 FROM TUZIVA WHERE WBLOGNM_UZIVA = login) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" již má jiný uživatel.', WbLogNmUziva));
    END IF;
    UPDATE TOBJCT SET TRIDA_OBJCT = 'OBSUOSUZ', ID_OWNUSR_OBJCT = IdOsoby WHERE ID_OBJCT = IdOsoby;
    INSERT INTO TUZIVA (ID_UZIVA, WBLOGNM_UZIVA) VALUES (IdOsoby, login);
    UPDATE TVAZBY SET TRIDA_A_VAZBY = 'OBSUOSUZ' WHERE ID_A_VAZBY = IdOsoby;
    UPDATE TVAZBY SET TRIDA_B_VAZBY = 'OBSUOSUZ' WHERE ID_B_VAZBY = IdOsoby;
    PERFORM Prevezmi_Vzor_Uzivatele(IdOsoby, IdVzorUziva);
END $$;
