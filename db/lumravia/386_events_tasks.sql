-- Calendar events (OBPCCE) and tasks (OBPCTS) as objects: their own rows
-- below the process part, the participants of a meeting and the summary
-- values of a task. A participant is a calendar relation (type 182, side A
-- the participant, side B the event) copied from the event's own entry;
-- ACTUAL_VAZBY and DT_VALID_VAZBY carry the answer as 385 describes.

CREATE TABLE TCEVEN (
    ID_CEVEN bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- A task's actor (a contact it concerns) and the customer order it serves.
CREATE TABLE TTASKS (
    ID_TASKS bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    ID_ACTOR_TASKS bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_SMLBZ_TASKS bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES ('tceven', 'id_ceven'), ('ttasks', 'id_tasks')) AS x(t, c);

-- The first relation of the type between the two objects, 0 when none is
-- visible.
CREATE OR REPLACE FUNCTION Dej_Id_Vazby_AB(IdA bigint, IdB bigint, IdTypVazby integer) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_VAZBY FROM TVAZBY
                     WHERE ID_ROLES_VAZBY = IdTypVazby AND ID_A_VAZBY = IdA AND ID_B_VAZBY = IdB
                     ORDER BY DT_CREATE_VAZBY, ID_VAZBY LIMIT 1), 0)
$$;

-- The users a group or a distribution list stands for in a meeting: its
-- members (a user stands for himself), never the system user nor the mail
-- programs' user.
CREATE OR REPLACE FUNCTION Dej_Uzivatele_Ucastnika(IdUcastnika bigint) RETURNS SETOF bigint
LANGUAGE sql STABLE AS $$
    SELECT u.ID_UZIVA FROM TUZIVA u
    WHERE (u.ID_UZIVA = IdUcastnika
           OR EXISTS (SELECT 1 FROM TVAZBY v WHERE v.ID_ROLES_VAZBY = 140 AND v.ID_A_VAZBY = u.ID_UZIVA
                      AND v.ID_B_VAZBY = IdUcastnika)
           OR EXISTS (SELECT 1 FROM TVAZBY v WHERE v.ID_ROLES_VAZBY = 181 AND v.ID_A_VAZBY = IdUcastnika
                      AND v.ID_B_VAZBY = u.ID_UZIVA))
      AND u.ID_UZIVA IS DISTINCT FROM Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_SYSTEM'))
      AND upper(u.WBLOGNM_UZIVA) IS DISTINCT FROM 'LUMRAMAILER'
$$;

-- A new participant of the event: a copy of the event's own calendar
-- entry (the owner's, else the first) with its primary time row, on side A
-- the participant. With Avizo the participant is told (a user, or the
-- users of a group or list, each by a notice "UCA" of the save's group
-- TsAviGrp asking back by ZpetnaVazba) and his answer is awaited; without
-- it the entry is only a link. A participant already there is left as he is.
CREATE OR REPLACE PROCEDURE Udalost_Duplikuj_vazbu(IdUdalosti bigint, IdNovyKontakt bigint, Avizo boolean DEFAULT true,
    ZpetnaVazba integer DEFAULT 0, TsAviGrp timestamp DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    vzor record;
    nova bigint;
    uziv bigint;
BEGIN
    IF Dej_Id_Vazby_AB(IdNovyKontakt, IdUdalosti, 182) > 0 THEN
        RETURN;
    END IF;
    SELECT v.* INTO vzor FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY
    WHERE v.ID_ROLES_VAZBY = 182 AND v.ID_B_VAZBY = IdUdalosti AND Pravo_Objct_Uziv(IdUdalosti, 'R')
    ORDER BY (v.ID_A_VAZBY = o.ID_OWNUSR_OBJCT) DESC, v.DT_CREATE_VAZBY, v.ID_VAZBY LIMIT 1;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Událost %s nemá záznam v kalendáři.', IdUdalosti));
    END IF;
    CALL Create_Vazba(IdNovyKontakt, IdUdalosti, 182, nova, NULL, NULL, vzor.DT_ACTUAL_START_VAZBY,
                      vzor.DT_LIMIT_END_VAZBY, vzor.DT_ACTUAL_END_VAZBY);
    UPDATE TVAZBY SET ID_OTEC_VAZBY = vzor.ID_VAZBY, ID_VLASTNIK_VAZBY = coalesce(vzor.ID_VLASTNIK_VAZBY, Dej_Id_Uziv()),
        ACTUAL_VAZBY = CASE WHEN Avizo THEN true END,
        DT_VALID_VAZBY = CASE WHEN Avizo THEN TIMESTAMP '2032-12-31 00:00' END
    WHERE ID_VAZBY = nova;
    INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY)
        SELECT DEJ_CIS_ID(), nova, c.DT_VIEW_START_VCASY, c.DT_VIEW_END_VCASY, true
        FROM TVCASY c WHERE c.ID_VAZBY_VCASY = vzor.ID_VAZBY ORDER BY c.PRIMARY_VCASY DESC LIMIT 1;
    IF coalesce(Avizo, false) THEN
        FOR uziv IN SELECT Dej_Uzivatele_Ucastnika(IdNovyKontakt) LOOP
            PERFORM Create_Avizo(uziv, IdUdalosti, nova, 'UCA', TsAviGrp, FeedBack => coalesce(ZpetnaVazba, 0));
        END LOOP;
    END IF;
END $$;

-- The logged-in user declines a meeting he was invited to after all: his
-- entry is marked declined and the event's author gets the reason as a
-- notice asking back (6), both or neither.
CREATE OR REPLACE PROCEDURE Udalost_Odmitni_Ucast(IdUdalosti bigint, TextVazby text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    autor bigint;
BEGIN
    UPDATE TVAZBY SET ACTUAL_VAZBY = false
    WHERE ID_A_VAZBY = Dej_Id_Uziv() AND ID_B_VAZBY = IdUdalosti AND ID_ROLES_VAZBY = 182
      AND ACTUAL_VAZBY IS DISTINCT FROM false;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Účast na schůzce %s nelze odmítnout.', IdUdalosti));
    END IF;
    autor := (SELECT ID_AUTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdUdalosti);
    IF autor IS NOT NULL AND autor IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Create_Avizo(autor, IdUdalosti, NULL, 'INF', TextVazby => TextVazby, FeedBack => 6);
    END IF;
END $$;

-- A task's summary comes from its first task relation (type 172).
CREATE OR REPLACE FUNCTION Dej_Ukolovou_Vazbu(IdUkolu bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND ID_B_VAZBY = IdUkolu
    ORDER BY DT_CREATE_VAZBY, ID_VAZBY LIMIT 1
$$;

CREATE OR REPLACE FUNCTION Dej_ukol_stav_spln(IdUkolu bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT Dej_Stav_Vazby_Ukolove(Dej_Ukolovou_Vazbu(IdUkolu)) = 'S'
$$;

CREATE OR REPLACE FUNCTION Dej_Ukol_Id_Resitele(IdUkolu bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT ID_A_VAZBY FROM TVAZBY WHERE ID_VAZBY = Dej_Ukolovou_Vazbu(IdUkolu)
$$;

CREATE OR REPLACE FUNCTION Dej_Ukol_Termin(IdUkolu bigint) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT DT_LIMIT_END_VAZBY FROM TVAZBY WHERE ID_VAZBY = Dej_Ukolovou_Vazbu(IdUkolu)
$$;

-- The key of the code list PRIORITA5.
CREATE OR REPLACE FUNCTION Dej_Ukol_Prioritu(IdUkolu bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT PRIORITA_VAUKO::text FROM TVAUKO WHERE ID_VAUKO = Dej_Ukolovou_Vazbu(IdUkolu)
$$;

-- The key of the code list STAV_UKOLU (the letters of Dej_Stav_Vazby_Ukolove).
CREATE OR REPLACE FUNCTION Dej_Ukol_Stav(IdUkolu bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Dej_Ukolovou_Vazbu(IdUkolu) IS NULL THEN NULL
                ELSE Dej_Stav_Vazby_Ukolove(Dej_Ukolovou_Vazbu(IdUkolu))::text END
$$;
