-- Discussions (OBSLSKDI): who may post, the posts (OBKOHV linked to the
-- discussion by role 197, the post on side A), the start, end and reopening
-- by the author, and the notices to the members. The rights are the
-- server's: the client's banner only tells the user in advance.

-- The name of an object's author.
CREATE FUNCTION Dej_autora_objct(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT Dej_Nazev_Objct(ID_AUTOR_OBJCT) FROM TOBJCT WHERE ID_OBJCT = IdObjct
$$;

-- Whether the logged-in user is a member of the discussion by its type:
-- "D" a member of the distribution list (181), "J" named on the members
-- card (219), "S" in the user group (140), "V" anybody.
CREATE FUNCTION Je_Clen_Diskuse(IdDiskuze bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
    uzivatel bigint := Dej_Id_Uziv();
BEGIN
    SELECT TYP_DISKU, ID_SESUB_DISKU INTO d FROM TDISKU WHERE ID_DISKU = IdDiskuze;
    RETURN CASE d.TYP_DISKU
        WHEN 'V' THEN true
        WHEN 'D' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 181 AND ID_A_VAZBY = d.ID_SESUB_DISKU
                                                     AND ID_B_VAZBY = uzivatel)
        WHEN 'J' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 219 AND ID_A_VAZBY = uzivatel
                                                     AND ID_B_VAZBY = IdDiskuze)
        WHEN 'S' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 140 AND ID_A_VAZBY = uzivatel
                                                     AND ID_B_VAZBY = d.ID_SESUB_DISKU)
        ELSE false END;
END $$;

-- The users a discussion's notices go to: the members by its type, for
-- "V" every internal user; never the one who causes the notice.
CREATE FUNCTION Dej_Cleny_Diskuse(IdDiskuze bigint) RETURNS SETOF bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT u.ID_UZIVA FROM TUZIVA u, TDISKU d
    WHERE d.ID_DISKU = IdDiskuze AND u.ID_UZIVA IS DISTINCT FROM Dej_Id_Uziv()
      AND CASE d.TYP_DISKU
          WHEN 'V' THEN u.INTERNI_UZIVA
          WHEN 'D' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 181 AND ID_A_VAZBY = d.ID_SESUB_DISKU
                                                       AND ID_B_VAZBY = u.ID_UZIVA)
          WHEN 'J' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 219 AND ID_A_VAZBY = u.ID_UZIVA
                                                       AND ID_B_VAZBY = IdDiskuze)
          WHEN 'S' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 140 AND ID_A_VAZBY = u.ID_UZIVA
                                                       AND ID_B_VAZBY = d.ID_SESUB_DISKU)
          ELSE false END
$$;

-- Why the logged-in user may not post to the discussion, null when he may:
-- it is open from its start day to its end day, both inclusive, by the
-- server's date, and only for its members.
CREATE FUNCTION Proc_Nelze_Prispivat(IdDiskuze bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
BEGIN
    SELECT o.DAT_VZNIK_OBJCT::date AS zacatek, o.DAT_ZANIK_OBJCT::date AS konec, k.TYP_DISKU AS typ,
           Dej_Nazev_Objct(k.ID_SESUB_DISKU) AS clenove
      INTO d FROM TOBJCT o JOIN TDISKU k ON k.ID_DISKU = o.ID_OBJCT WHERE o.ID_OBJCT = IdDiskuze;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDiskuze, 'R') THEN
        RETURN format('diskuse %s neexistuje', IdDiskuze);
    ELSIF d.zacatek IS NULL OR CURRENT_DATE < d.zacatek THEN
        RETURN 'diskuse není otevřena';
    ELSIF d.konec IS NOT NULL AND CURRENT_DATE > d.konec THEN
        RETURN 'diskuse je ukončena';
    ELSIF NOT Je_Clen_Diskuse(IdDiskuze) THEN
        RETURN CASE d.typ
            WHEN 'D' THEN 'přispívat mohou pouze členové distribučního seznamu ' || coalesce(d.clenove, '')
            WHEN 'J' THEN 'přispívat mohou pouze uživatelé uvedení na kartě Členové'
            WHEN 'S' THEN 'přispívat mohou pouze členové skupiny uživatelů ' || coalesce(d.clenove, '')
            ELSE format('diskuze je neznámého typu (TYP_DISKU="%s")', d.typ) END;
    END IF;
    RETURN NULL;
END $$;

-- A notice with the text to every member of the discussion; IdVazby is
-- the post's relation to the discussion for a notice of a post.
CREATE PROCEDURE Vytvor_aviza_diskuze(IdDiskuze bigint, IdVazby bigint DEFAULT NULL,
    TextAviza text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    clen bigint;
    cas timestamp := localtimestamp(3);
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDiskuze, 'R') OR NOT EXISTS (SELECT 1 FROM TDISKU WHERE ID_DISKU = IdDiskuze) THEN
        PERFORM Odmitni(format('Diskuse %s neexistuje.', IdDiskuze));
    END IF;
    FOR clen IN SELECT Dej_Cleny_Diskuse(IdDiskuze) LOOP
        PERFORM Create_Avizo(clen, IdDiskuze, IdVazby, 'INF', cas, TextVazby => TextAviza);
    END LOOP;
END $$;

-- A new post of the logged-in user, an answer to Otec when given (its
-- relation is the parent of the new one's); the members are told. Vysledek is the new post's id as text.
CREATE PROCEDURE Vytvor_prispevek(Nazev text, Text bytea, IdDiskuze bigint, Otec bigint,
    OUT Vysledek text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    duvod text := Proc_Nelze_Prispivat(IdDiskuze);
    prispevek bigint;
    vazba bigint := DEJ_CIS_ID();
BEGIN
    IF duvod IS NOT NULL THEN
        PERFORM Odmitni('Do diskuse nelze přispívat, protože ' || duvod || '.');
    END IF;
    IF coalesce(Otec, 0) > 0 AND NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 197 AND ID_A_VAZBY = Otec
                                                                     AND ID_B_VAZBY = IdDiskuze) THEN
        PERFORM Odmitni(format('Příspěvek %s do této diskuse nepatří.', Otec));
    END IF;
    prispevek := CREATE_OBJCT('OBKOHV', coalesce(nullif(btrim(Nazev), ''), 'Příspěvek'));
    -- Whoever reads the discussion reads its posts.
    UPDATE TOBJCT p SET TEXT_OBJCT = convert_from(coalesce(Text, ''::bytea), 'UTF8'), TEXT_FORM_OBJCT = 'R',
                        ID_OWNGRP_OBJCT = d.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = d.PRAVA_GRP_OBJCT,
                        PRAVA_OTH_OBJCT = d.PRAVA_OTH_OBJCT
        FROM TOBJCT d WHERE p.ID_OBJCT = prispevek AND d.ID_OBJCT = IdDiskuze;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, ID_OTEC_VAZBY)
        SELECT vazba, 197, prispevek, IdDiskuze, 'OBKOHV', TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv(),
               (SELECT r.ID_VAZBY FROM TVAZBY r WHERE r.ID_ROLES_VAZBY = 197 AND r.ID_A_VAZBY = Otec
                                                  AND r.ID_B_VAZBY = IdDiskuze)
        FROM TOBJCT WHERE ID_OBJCT = IdDiskuze;
    CALL Vytvor_aviza_diskuze(IdDiskuze, vazba, 'Nový příspěvek v diskusi: ' || Dej_Nazev_Objct(prispevek));
    -- The open windows of the discussion read its posts again.
    PERFORM _lumra_sys.invoke_event('@UK_UPD_OBJCT', Text_Udalosti_Objct(IdDiskuze));
    Vysledek := prispevek::text;
END $$;

-- The author starts ("S"), ends ("K") or reopens ("O") the discussion
-- today and the members are told.
CREATE PROCEDURE Zmen_Stav_Diskuse(IdDiskuze bigint, Akce text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
BEGIN
    SELECT o.ID_AUTOR_OBJCT AS autor, o.DAT_VZNIK_OBJCT AS zacatek, o.DAT_ZANIK_OBJCT AS konec INTO d
      FROM TOBJCT o JOIN TDISKU k ON k.ID_DISKU = o.ID_OBJCT WHERE o.ID_OBJCT = IdDiskuze;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDiskuze, 'R') THEN
        PERFORM Odmitni(format('Diskuse %s neexistuje.', IdDiskuze));
    END IF;
    IF d.autor IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Odmitni('Diskusi smí odstartovat, ukončit a znovu otevřít jen její hlavní moderátor.');
    END IF;
    IF Akce = 'S' AND d.zacatek IS NULL THEN
        UPDATE TOBJCT SET DAT_VZNIK_OBJCT = CURRENT_DATE WHERE ID_OBJCT = IdDiskuze;
        CALL Vytvor_aviza_diskuze(IdDiskuze, NULL, 'Byla odstartována tato diskuse - můžete se do ní zapojit. '
                                                   'Formou avíza budete informován(a) o nových příspěvcích.');
    ELSIF Akce = 'K' AND d.zacatek IS NOT NULL AND d.konec IS NULL THEN
        UPDATE TOBJCT SET DAT_ZANIK_OBJCT = greatest(CURRENT_DATE, d.zacatek::date) WHERE ID_OBJCT = IdDiskuze;
        CALL Vytvor_aviza_diskuze(IdDiskuze, NULL, 'Tato diskuse byla ukončena, již nelze přispívat.');
    ELSIF Akce = 'O' AND d.konec IS NOT NULL THEN
        UPDATE TOBJCT SET DAT_ZANIK_OBJCT = NULL WHERE ID_OBJCT = IdDiskuze;
        CALL Vytvor_aviza_diskuze(IdDiskuze, NULL, 'Tato diskuse byla znovu otevřena.');
    ELSE
        PERFORM Odmitni('Diskusi nelze v jejím stavu takto změnit.');
    END IF;
END $$;
