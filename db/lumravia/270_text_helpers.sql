-- Texts of values for lists and sorting: names and numbers of objects,
-- names of classes and of code-list entries. Each answers null (or, in its
-- _I form used to sort, an empty text) for an unknown value.

-- Text that is no whole 64-bit number gives null, not an error.
CREATE FUNCTION Str2BigInt(s text) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN btrim(s) ~ '^[+-]?[0-9]{1,18}$' THEN btrim(s)::bigint END
$$;

-- A number that may be null, as 0.
CREATE FUNCTION Dej_Numeric_Bez_Null(Hodnota numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT coalesce(Hodnota, 0) $$;

CREATE FUNCTION Dej_Nazev_Objct(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct $$;

CREATE FUNCTION Dej_Cislo_Objct(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct $$;

CREATE FUNCTION DejNazevObjct_I(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_Objct(IdObjct), '') $$;

CREATE FUNCTION DejCisloObjct_I(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Cislo_Objct(IdObjct), '') $$;

-- The name of a class: of the class object whose code it is.
CREATE FUNCTION Dej_Nazev_Tridy(KodTridy text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT o.NAZEV_OBJCT FROM TSMTRI t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_SMTRI WHERE t.KOD_TRIDY_SMTRI = KodTridy
$$;

CREATE FUNCTION DejNazevTridy_I(KodTridy text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Nazev_Tridy(KodTridy), '') $$;

-- The text of a code-list entry by the list's code and the entry's key.
-- Jazyk is kept for the callers that name a language; the lists hold one.
CREATE FUNCTION Dej_Text_Ciselnik(KodCis text, Klic text, Jazyk text DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = KodCis AND KLIC_CISOB = Klic
$$;

CREATE FUNCTION Dej_Text_Ciselnik_I(KodCis text, Klic text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT coalesce(Dej_Text_Ciselnik(KodCis, Klic), '') $$;
