-- Vymáhaná pohledávka: věřitelé a dlužníci spisu (vazby 248 a 249) a
-- jejich aktuální osoba.

-- The current creditor (Strana 'V', relation 248) or debtor ('D', 249) of
-- a receivable under collection at the moment Kdy (null: now): of the
-- subjects related to the case file whose relation is valid, begun and not
-- ended then, the one begun last; null when there is none.
CREATE OR REPLACE FUNCTION Dej_Id_Ver_Dluz_Vym_Poh(IdSpisu bigint, Kdy timestamp, Strana text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT v.ID_A_VAZBY FROM TVAZBY v
    WHERE v.ID_B_VAZBY = IdSpisu
      AND v.ID_ROLES_VAZBY = CASE upper(Strana) WHEN 'V' THEN 248 WHEN 'D' THEN 249 END
      AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > coalesce(Kdy, localtimestamp))
      AND (v.DT_ACTUAL_START_VAZBY IS NULL OR v.DT_ACTUAL_START_VAZBY <= coalesce(Kdy, localtimestamp))
      AND (v.DT_ACTUAL_END_VAZBY IS NULL OR v.DT_ACTUAL_END_VAZBY > coalesce(Kdy, localtimestamp))
    ORDER BY coalesce(v.DT_ACTUAL_START_VAZBY, v.DT_CREATE_VAZBY) DESC, v.ID_VAZBY DESC
    LIMIT 1
$$;

INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (248, 'VERI', 'Věřitel vymáhané pohledávky', 'Věřitel', 'Vymáhaná pohledávka', 'OBSU', 'OBSLPS', false, false, NULL),
    (249, 'DLUZ', 'Dlužník vymáhané pohledávky', 'Dlužník', 'Vymáhaná pohledávka', 'OBSU', 'OBSLPS', false, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

-- The reference number of the relation under which an object is kept in a
-- case file (the case file's content lists show it); null when none.
CREATE OR REPLACE FUNCTION Dej_cj_ve_spisu(IdVazby bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CISLO_JEDNACI_VAOBX::text FROM TVAOBX WHERE ID_VAOBX = IdVazby
$$;
