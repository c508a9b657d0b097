-- Typ vazby obsahu třídy složek: typ, který smí mít každá složka (dodací
-- list v dodávce, 218), není obsahem žádné třídy.

-- The relation type by which objects are placed into a folder of the class:
-- the type whose side B is the longest class code that begins the class's
-- code and lies below the folders; 0 for other classes. A type any folder
-- may hold (side B the folders themselves, as a delivery note in a
-- delivery) is no class's content.
CREATE OR REPLACE FUNCTION Dej_typ_vazby_obsahu(KodTridy text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_ROLES FROM TROLES
                     WHERE _lumra_sys.begins_with(KodTridy, TRIDA_B_ROLES) AND TRIDA_B_ROLES LIKE 'OBSL_%'
                     ORDER BY length(TRIDA_B_ROLES) DESC, ID_ROLES LIMIT 1), 0)
$$;
