-- The start node's dashboard: the days to the coming birthdays, the user's
-- own mail counters, and the order of the user's favourite folders
-- (relations of type 227: side A the folder, side B the owner, the place in
-- ODEZVA_VAZBY, kept 2, 4, 6...); who sees the content analysis's figures.

-- The days from the system's date to the next anniversary of the date (0 on
-- the day itself); a 29 February falls on 28 February in other years.
CREATE FUNCTION Pocet_dni_do_narozenin(Datum date) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    dnes date := Curr_Lumra_Date();
    vyroci date;
BEGIN
    IF Datum IS NULL THEN
        RETURN NULL;
    END IF;
    FOR rok IN extract(year FROM dnes)::int .. extract(year FROM dnes)::int + 1 LOOP
        vyroci := make_date(rok, extract(month FROM Datum)::int, 1) + (extract(day FROM Datum)::int - 1);
        IF extract(month FROM vyroci) <> extract(month FROM Datum) THEN
            vyroci := make_date(rok, 3, 1) - 1;
        END IF;
        IF vyroci >= dnes THEN
            RETURN vyroci - dnes;
        END IF;
    END LOOP;
    RETURN NULL;
END $$;

-- The user's own mail counters (TUZIVA.EML_*): the live mails he owns, their
-- size, his largest one, the share of the size his largest twentieth of the
-- mails takes, and his share of the firm's mail. A user recomputes his own,
-- mail administrators anyone's, or everyone's at once (NULL).
ALTER TABLE TUZIVA
    ADD COLUMN EML_POCET_UZIVA integer,
    ADD COLUMN EML_OBJEM_CELK_UZIVA bigint,
    ADD COLUMN EML_ID_OBJEM_MAX_UZIVA bigint,
    ADD COLUMN EML_OBJEM_MAX_UZIVA bigint,
    ADD COLUMN EML_OBJEM_5PROC_UZIVA numeric(14, 2),
    ADD COLUMN EML_PROC_Z_FIRMY_UZIVA numeric(14, 2);

CREATE PROCEDURE Oda_OBSU_EML_Pocty_Refresh(IdUziv bigint)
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

-- The order value of a favourite folder as a number: the column is text,
-- and "10" sorts before "2" as text. A value that is no number goes last.
CREATE FUNCTION Poradi_Oblibene_Slozky(Odezva text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN btrim(Odezva) ~ '^-?[0-9]{1,9}$' THEN btrim(Odezva)::integer END
$$;

-- Numbers the owner's favourite folders 2, 4, 6... in their order (by the
-- order value, then by the folder's name); rows already in place are left
-- alone. The caller's rights on the relations hold.
CREATE PROCEDURE Precisluj_Oblibene_Slozky(IdVlastnika bigint)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TVAZBY v SET ODEZVA_VAZBY = n.poradi::text
    FROM (SELECT s.ID_VAZBY, 2 * row_number() OVER (
              ORDER BY Poradi_Oblibene_Slozky(s.ODEZVA_VAZBY) NULLS LAST, o.NAZEV_OBJCT, s.ID_VAZBY) AS poradi
          FROM TVAZBY s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_A_VAZBY
          WHERE s.ID_ROLES_VAZBY = 227 AND s.ID_B_VAZBY = IdVlastnika) n
    WHERE v.ID_VAZBY = n.ID_VAZBY AND v.ODEZVA_VAZBY IS DISTINCT FROM n.poradi::text;
END $$;

-- A favourite folder moved by Posun places to the right (left when negative)
-- past as many neighbours, then the order is numbered again.
CREATE PROCEDURE Posun_Oblibenou_Slozku(IdVlastnika bigint, IdSlozky bigint, Posun integer)
LANGUAGE plpgsql AS $$
BEGIN
    CALL Precisluj_Oblibene_Slozky(IdVlastnika);
    UPDATE TVAZBY SET ODEZVA_VAZBY = (Poradi_Oblibene_Slozky(ODEZVA_VAZBY) + 2 * Posun + sign(Posun)::integer)::text
    WHERE ID_ROLES_VAZBY = 227 AND ID_B_VAZBY = IdVlastnika AND ID_A_VAZBY = IdSlozky;
    CALL Precisluj_Oblibene_Slozky(IdVlastnika);
END $$;

-- The folder among the owner's favourites, last; its relation's ID (an
-- existing one when the folder is there already).
CREATE PROCEDURE Zarad_Oblibenou_Slozku(IdVlastnika bigint, IdSlozky bigint, INOUT IdVazby bigint DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT ID_VAZBY INTO IdVazby FROM TVAZBY
    WHERE ID_ROLES_VAZBY = 227 AND ID_B_VAZBY = IdVlastnika AND ID_A_VAZBY = IdSlozky;
    IF IdVazby IS NULL THEN
        CALL Create_Vazba(IdSlozky, IdVlastnika, 227, IdVazby);
        UPDATE TVAZBY SET ODEZVA_VAZBY = '999' WHERE ID_VAZBY = IdVazby;
    END IF;
    CALL Precisluj_Oblibene_Slozky(IdVlastnika);
END $$;

-- Who sees the partners' revenues (Vynosy) or costs in the content
-- analysis: top administrators and managers, and the holders of the roles
-- in their home group. The analysis's list asks it on its rows.
CREATE FUNCTION Smi_Videt_Obraty_Partneru(Vynosy boolean) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT u.TOP_MANAGER_UZIVA OR EXISTS (SELECT 1 FROM TUROGR g
            WHERE g.ID_UZIVA_UROGR = u.ID_UZIVA AND g.ID_GROUP_UROGR = u.HOME_GRP_UZIVA
              AND g.ID_SMROU_UROGR = ANY (CASE WHEN Vynosy THEN ARRAY[88704, 88703, 100233]::bigint[]
                                              ELSE ARRAY[100012, 100043, 100232]::bigint[] END))
        FROM TUZIVA u WHERE u.ID_UZIVA = Dej_Id_Uziv()), false)
$$;

-- Three alternatives, each a condition of its own (the content analysis's
-- accounts of both sides).
CREATE FUNCTION Dej_Vysledek_OR(A boolean, B boolean, C boolean) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT coalesce(A, false) OR coalesce(B, false) OR coalesce(C, false)
$$;

-- Whether an SQL document's statement may be shown as an overview of the
-- dashboard: its author (else its owner) is a top administrator or a
-- developer. The reader runs it on his own login in a read-only
-- transaction, so it shows him only what he may read anyway.
CREATE FUNCTION Smi_Publikovat_Sql_Prehled(IdDokumentu bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT Je_Top_Admin(coalesce(o.ID_AUTOR_OBJCT, o.ID_OWNUSR_OBJCT))
                            OR Je_Vyvojar(coalesce(o.ID_AUTOR_OBJCT, o.ID_OWNUSR_OBJCT))
                     FROM TOBJCT o WHERE o.ID_OBJCT = IdDokumentu
                       AND coalesce(o.ID_AUTOR_OBJCT, o.ID_OWNUSR_OBJCT) IS NOT NULL), false)
$$;
