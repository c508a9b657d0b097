-- Údaje hlavičky odesílané zásilky a vlastnosti zásilky s plány drženými po
-- celé sezení: kódová stránka, číslo souvisejícího objektu a proměnné
-- aplikace v PL/pgSQL (tělo funkce SQL se zásadami tabulek plánovalo při
-- každém volání), vazba zásilky s její stranou B jedním čtením; adresáti
-- zásilky se z textu JSON rozebírají jednou na řádek.

-- In PL/pgSQL, which keeps its plan for the session: an SQL function's
-- body with the table's read policy was planned at every call.
CREATE OR REPLACE FUNCTION GLINF_GetString(Sekce text, Promenna text, Dflt text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce((SELECT HODNOTA_GLINF FROM TGLINF
                     WHERE SEKCE_GLINF = upper(Sekce) AND PROMENNA_GLINF = upper(Promenna)), Dflt);
END $$;

-- The code page of the object's language (1250 for Czech and Slovak, and
-- for an object without one; 1251 for Cyrillic, 1252 for other Latin ones).
-- In PL/pgSQL, which keeps its plan: the object's read policy made an SQL
-- function's body dear to plan at every call.
CREATE OR REPLACE FUNCTION Dej_CP_for_OBJCT(IdObjct bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN CASE upper(coalesce((SELECT LANG_LANGS_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), ''))
        WHEN '' THEN '1250' WHEN 'CSY' THEN '1250' WHEN 'SKY' THEN '1250' WHEN 'PLK' THEN '1250'
        WHEN 'HUN' THEN '1250' WHEN 'RUS' THEN '1251' WHEN 'UKR' THEN '1251' WHEN 'BGR' THEN '1251'
        ELSE '1252' END;
END $$;

-- The number of the object the mail is about: the first numbered object
-- related to the mail other than a mail, its sender or its addressees. In
-- PL/pgSQL, which keeps its plan (the two tables' read policies made it
-- dear to plan at every call).
CREATE OR REPLACE FUNCTION Dej_Cis_Obj_Souvisi(IdEmail bigint) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce((SELECT o.CISLO_OBJCT FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY
        WHERE v.ID_B_VAZBY = IdEmail AND v.ID_ROLES_VAZBY NOT IN (4, 173, 174) AND o.TRIDA_OBJCT <> 'OBKOEM'
          AND coalesce(o.CISLO_OBJCT, '') <> ''
        ORDER BY v.ID_VAZBY LIMIT 1), '');
END $$;

-- A mail's properties for the mail query in one call: what the user may
-- do (Povol_Email_Akce) and, for a relation role given (173 a draft's
-- sender relation with its window in TVAPRZ, else a sent mail's mailbox
-- relation with its window in TVAOZA), the first such relation, its side B
-- and its window as text. Read under the caller's rights, the relation and
-- its side B in one read; the plans (the policies' generic ones, also of
-- Povol_Email_Akce) are kept for the session, as the client asks at every
-- post of a mail.
CREATE OR REPLACE PROCEDURE Dej_Vlastnosti_Emailu(IdEmail bigint, Role integer, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL,
    INOUT IdVazby bigint DEFAULT NULL, INOUT IdB bigint DEFAULT NULL, INOUT Zacatek text DEFAULT NULL,
    INOUT Konec text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    CALL Povol_Email_Akce(IdEmail, SmiPredat, SmiOdeslat, SmiOdpovedet, SmiZnovuOdesl, IdDistrList);
    IdB := NULL;
    Zacatek := NULL;
    Konec := NULL;
    SELECT ID_VAZBY, ID_B_VAZBY INTO IdVazby, IdB FROM TVAZBY WHERE ID_A_VAZBY = IdEmail AND ID_ROLES_VAZBY = Role
        ORDER BY ID_VAZBY LIMIT 1;
    IF IdVazby IS NULL THEN
        RETURN;
    END IF;
    IF Role = 173 THEN
        SELECT to_char(DAT_POC_ODES_VAPRZ, 'YYYY-MM-DD"T"HH24:MI:SS'), to_char(DAT_KONCE_ODES_VAPRZ, 'YYYY-MM-DD"T"HH24:MI:SS')
            INTO Zacatek, Konec FROM TVAPRZ WHERE ID_VAPRZ = IdVazby;
    ELSE
        SELECT to_char(DAT_POC_ODES_VAOZA, 'YYYY-MM-DD"T"HH24:MI:SS'), to_char(DAT_KONCE_ODES_VAOZA, 'YYYY-MM-DD"T"HH24:MI:SS')
            INTO Zacatek, Konec FROM TVAOZA WHERE ID_VAOZA = IdVazby;
    END IF;
END $$;

-- A mail's addressees written in one call: with Smazat the rows it had go
-- first; then a row for each element of Adresati (a JSON array of objects:
-- a address, o person, g organisation, t address type, d kind of copy,
-- e electronic address, p order; a missing or null value is null), in the
-- array's order. The rights are the table's policies', checked once for
-- the mail instead of at every row: the rows go only where the caller
-- deletes them (the right to delete the mail, or to write a draft), new
-- rows only into a mail the caller may write. Each element is parsed once
-- into its columns (json_to_recordset; taking each value by its key parsed
-- the element again for every column).
CREATE OR REPLACE PROCEDURE Email_Uloz_Adresaty(IdEmail bigint, Smazat boolean, Adresati text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF Smazat AND (coalesce(Pravo_Objct_Uziv(IdEmail, 'D'), false) OR (coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false)
            AND EXISTS (SELECT 1 FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.DRAFT_EMAIL))) THEN
        DELETE FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail;
    END IF;
    IF coalesce(Adresati, '[]') = '[]' THEN
        RETURN;
    END IF;
    IF NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false) THEN
        PERFORM Odmitni(format('Adresáty zásilky %s nelze zapsat: nemáte k ní právo zápisu.', IdEmail));
    END IF;
    INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, ID_OSOBY_VAOZX, ID_ORGAN_VAOZX, TYP_ADR_VAOZX,
        DRUH_KOPIE_VAOZX, ID_ELADR_VAOZX, PORADI_VAOZX)
        SELECT IdEmail, r.a, r.o, r.g, r.t, r.d, r.e, r.p
        FROM ROWS FROM (json_to_recordset(Adresati::json)
            AS (a text, o bigint, g bigint, t text, d smallint, e bigint, p integer)) WITH ORDINALITY AS r(a, o, g, t, d, e, p, n)
        ORDER BY r.n;
END $$;
