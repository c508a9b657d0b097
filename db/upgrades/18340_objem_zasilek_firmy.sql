-- Objem zásilek firmy: souhrn pošty (Dej_objem_zasilek, Email_Objem_Sum_Modif),
-- objem schránek distribučních seznamů a přepočet počitadel všech uživatelů
-- najednou.

-- The firm's mail volumes. A mail's size is its object's, else that of its
-- stored message. TDLIST.EML_OBJEM_CELK_DLIST: the size of the live mails
-- a distribution list's mailbox holds, as last recomputed.
ALTER TABLE TDLIST ADD COLUMN IF NOT EXISTS EML_OBJEM_CELK_DLIST bigint;
SELECT Model_Pole('TDLIST', 'EML_OBJEM_CELK_DLIST', 'Objem zásilek');

-- The mails of a mailbox (IdDrzitele; NULL: the whole firm's) made since
-- Od (NULL: all): the count and size of the live ones and of all (those in
-- the bin too), the share of the live volume that their largest twentieth
-- takes, and the largest live one. Another's mailbox is counted only for
-- mail administrators and those who may read its holder.
CREATE OR REPLACE PROCEDURE Dej_objem_zasilek(IdDrzitele bigint, Od timestamp,
    OUT PocetPlatnych bigint, OUT ObjemPlatnych bigint, OUT PocetVsech bigint, OUT ObjemVsech bigint,
    OUT ProcPodilTop5 numeric(14, 2), OUT IdMaxZasilky bigint, OUT ObjemMaxZasilky bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    objem_top5 bigint;
BEGIN
    IF IdDrzitele IS NOT NULL AND IdDrzitele IS DISTINCT FROM Dej_Id_Uziv() AND NOT Je_Admin_Posty()
       AND NOT Pravo_Objct_Uziv(IdDrzitele, 'R') THEN
        PERFORM Odmitni(format('Objem zásilek schránky %s zjistí jen ten, kdo smí číst jejího držitele.', IdDrzitele));
    END IF;
    WITH drzene AS (
        SELECT v.ID_A_VAZBY AS id FROM TVAZBY v
        WHERE IdDrzitele IS NOT NULL AND v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_B_VAZBY = IdDrzitele
          AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
        UNION
        SELECT v.ID_B_VAZBY FROM TVAZBY v
        WHERE IdDrzitele IS NOT NULL AND v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdDrzitele
          AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)),
    zasilky AS (
        SELECT o.ID_OBJCT AS id, NOT o.DELETED_OBJCT AS platna,
            coalesce(o.SIZE_OBJCT, octet_length(e.DATA_EMAIL), 0) AS velikost
        FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL
        WHERE (Od IS NULL OR o.DAT_CREATE_OBJCT >= Od)
          AND (IdDrzitele IS NULL OR o.ID_OBJCT IN (SELECT id FROM drzene))),
    poradi AS (
        SELECT z.*, row_number() OVER (PARTITION BY platna ORDER BY velikost DESC, id) AS n,
            count(*) OVER (PARTITION BY platna) AS pocet
        FROM zasilky z)
    SELECT count(*) FILTER (WHERE platna), coalesce(sum(velikost) FILTER (WHERE platna), 0),
        count(*), coalesce(sum(velikost), 0),
        coalesce(sum(velikost) FILTER (WHERE platna AND n <= ceil(pocet * 0.05)), 0),
        max(id) FILTER (WHERE platna AND n = 1), coalesce(max(velikost) FILTER (WHERE platna AND n = 1), 0)
    INTO PocetPlatnych, ObjemPlatnych, PocetVsech, ObjemVsech, objem_top5, IdMaxZasilky, ObjemMaxZasilky
    FROM poradi;
    ProcPodilTop5 := CASE WHEN ObjemPlatnych > 0 THEN round(objem_top5 * 100.0 / ObjemPlatnych, 2) ELSE 0 END;
END $$;

-- Stores the firm's mail totals in the mail settings (OBKOEM: EML_POCET_SUM
-- and EML_OBJEM_SUM of all mails, EML_OBJEM_PLATNYCH_SUM of the live ones,
-- EML_PROC_TOP5, EML_ID_MAX and EML_OBJEM_MAX of the largest); Kompletne
-- recomputes every user's counters and every list's volume with them. Mail
-- administrators only: the totals are the firm's settings.
CREATE OR REPLACE PROCEDURE Email_Objem_Sum_Modif(Kompletne boolean, PocetVsech bigint, ObjemVsech bigint,
    ProcPodilTop5 numeric, IdMaxZasilky bigint, ObjemMaxZasilky bigint, ObjemPlatnych bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    l record;
    pocet bigint;
    objem bigint;
    vse_pocet bigint;
    vse_objem bigint;
    top5 numeric;
    id_max bigint;
    objem_max bigint;
BEGIN
    IF NOT Je_Admin_Posty() THEN
        PERFORM Odmitni('Souhrnné údaje o objemu zásilek přepočítává jen správce pošty.');
    END IF;
    CALL GLINF_SetString('OBKOEM', 'EML_POCET_SUM', coalesce(PocetVsech, 0)::text);
    CALL GLINF_SetString('OBKOEM', 'EML_OBJEM_SUM', coalesce(ObjemVsech, 0)::text);
    CALL GLINF_SetString('OBKOEM', 'EML_OBJEM_PLATNYCH_SUM', coalesce(ObjemPlatnych, 0)::text);
    CALL GLINF_SetString('OBKOEM', 'EML_PROC_TOP5', to_char(coalesce(ProcPodilTop5, 0), 'FM9999990.00'));
    CALL GLINF_SetString('OBKOEM', 'EML_ID_MAX', IdMaxZasilky::text);
    CALL GLINF_SetString('OBKOEM', 'EML_OBJEM_MAX', coalesce(ObjemMaxZasilky, 0)::text);
    IF Kompletne THEN
        CALL Oda_OBSU_EML_Pocty_Refresh(NULL);
        FOR l IN SELECT ID_DLIST FROM TDLIST LOOP
            CALL Dej_objem_zasilek(l.ID_DLIST, NULL, pocet, objem, vse_pocet, vse_objem, top5, id_max, objem_max);
            UPDATE TDLIST SET EML_OBJEM_CELK_DLIST = objem WHERE ID_DLIST = l.ID_DLIST;
        END LOOP;
    END IF;
END $$;

-- The users' mail counters, everyone's at once with NULL.
CREATE OR REPLACE PROCEDURE Oda_OBSU_EML_Pocty_Refresh(IdUziv bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    objem_firmy bigint;
BEGIN
    IF (IdUziv IS NULL OR IdUziv IS DISTINCT FROM Dej_Id_Uziv()) AND NOT Je_Admin_Posty() THEN
        PERFORM Odmitni('Počty zásilek jiného uživatele přepočítává jen správce pošty.');
    END IF;
    SELECT coalesce(sum(coalesce(o.SIZE_OBJCT, octet_length(e.DATA_EMAIL), 0)), 0) INTO objem_firmy
        FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL WHERE NOT o.DELETED_OBJCT;
    -- One pass over the users' mails: the count, the volume, the largest and
    -- the volume of the largest 5 %; a user without mails gets zeros.
    WITH zasilky AS (
        SELECT o.ID_OWNUSR_OBJCT AS uziv, o.ID_OBJCT AS id, coalesce(o.SIZE_OBJCT, octet_length(e.DATA_EMAIL), 0) AS velikost
        FROM TEMAIL e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_EMAIL
        WHERE (IdUziv IS NULL OR o.ID_OWNUSR_OBJCT = IdUziv) AND NOT o.DELETED_OBJCT),
    poradi AS (
        SELECT z.*, row_number() OVER (PARTITION BY uziv ORDER BY velikost DESC, id) AS n,
            count(*) OVER (PARTITION BY uziv) AS celkem
        FROM zasilky z),
    souhrn AS (
        SELECT uziv, count(*) AS pocet, sum(velikost) AS objem, max(id) FILTER (WHERE n = 1) AS id_max,
            max(velikost) FILTER (WHERE n = 1) AS objem_max,
            coalesce(sum(velikost) FILTER (WHERE n <= ceil(celkem * 0.05)), 0) AS objem_top5
        FROM poradi GROUP BY uziv)
    UPDATE TUZIVA u SET
        EML_POCET_UZIVA = coalesce(s.pocet, 0),
        EML_OBJEM_CELK_UZIVA = coalesce(s.objem, 0),
        EML_ID_OBJEM_MAX_UZIVA = s.id_max,
        EML_OBJEM_MAX_UZIVA = coalesce(s.objem_max, 0),
        EML_OBJEM_5PROC_UZIVA = CASE WHEN s.objem > 0 THEN round(s.objem_top5 * 100.0 / s.objem, 2) ELSE 0 END,
        EML_PROC_Z_FIRMY_UZIVA = CASE WHEN objem_firmy > 0 THEN round(coalesce(s.objem, 0) * 100.0 / objem_firmy, 2)
                                      ELSE 0 END
    FROM TUZIVA x LEFT JOIN souhrn s ON s.uziv = x.ID_UZIVA
    WHERE u.ID_UZIVA = x.ID_UZIVA AND (IdUziv IS NULL OR x.ID_UZIVA = IdUziv);
END $$;
