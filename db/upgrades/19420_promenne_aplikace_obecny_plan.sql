-- Proměnná aplikace čtená s vlastním obecným plánem: sezení, které plánuje
-- pro hodnoty (čtenář prohlížečů), ji plánovalo při každém volání. Tytéž
-- odpovědi; drží se jen plán, hodnota se čte pokaždé.

-- In PL/pgSQL on a generic plan of its own setting: an SQL function's body
-- with the table's read policy was planned at every call, and so was this
-- one's statement in a session planning for the values (the viewers'
-- reader). Only the plan is kept: every call reads the value as it is.
CREATE OR REPLACE FUNCTION GLINF_GetString(Sekce text, Promenna text, Dflt text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce((SELECT HODNOTA_GLINF FROM TGLINF
                     WHERE SEKCE_GLINF = upper(Sekce) AND PROMENNA_GLINF = upper(Promenna)), Dflt);
END $$;
