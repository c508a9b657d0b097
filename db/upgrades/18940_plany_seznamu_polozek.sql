-- Seznamy položek: prodejní cena produktu procedurou s dotazem na ceníky,
-- částky dokladů z položky, operativní zůstatek produktu, vypořádání,
-- blokace, jednotky a množství v alternativní jednotce procedurami; ty i
-- doporučení a budoucí příjmy položky s obecnými plány (čtenář plánuje
-- své příkazy pro jejich hodnoty, plány procedur by se jinak sestavovaly
-- při každém volání).

CREATE OR REPLACE FUNCTION Cen_Dej_Prod_Cenu(IdZakaznika bigint, IdProdu bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    cena numeric;
BEGIN
    -- Procedural, the price lists' query written in, with its generic plan
    -- (the reader plans its own statements for their values): a list
    -- computes it for each of its items in each statement that reads them,
    -- and a plan kept for the session costs a fraction of the price
    -- functions, which were planned anew in every such statement. Of the
    -- valid prices of the two lists the customer's comes first (a price is
    -- never null).
    IF IdProdu IS NULL THEN
        RETURN 0;
    END IF;
    SELECT c.CENA_OPER_BEZ_CNPOC INTO cena
    FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
    CROSS JOIN LATERAL (SELECT min(ID_CNPRO) AS vyhradni FROM TCNPRO WHERE ID_ODBER_CNPRO = IdZakaznika) z
    WHERE o.ID_PRODU_CNPOB = IdProdu AND c.DT_START_CNPOC <= localtimestamp
      AND (o.ID_CNPRO_CNPOB = z.vyhradni
           OR o.ID_CNPRO_CNPOB = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')))
    ORDER BY o.ID_CNPRO_CNPOB IS DISTINCT FROM z.vyhradni, c.DT_START_CNPOC DESC
    LIMIT 1;
    RETURN coalesce(cena, 0);
END $$;

ALTER FUNCTION Dej_Dopor_Dokov(bigint, bigint) SET search_path FROM CURRENT;
ALTER FUNCTION Dej_Dopor_Dokov(bigint, bigint) SET plan_cache_mode = force_generic_plan;
ALTER FUNCTION Dej_PV_Budou_DOKOV(bigint, numeric, text, boolean) SET search_path FROM CURRENT;
ALTER FUNCTION Dej_PV_Budou_DOKOV(bigint, numeric, text, boolean) SET plan_cache_mode = force_generic_plan;

CREATE OR REPLACE FUNCTION Dej_Cast_Dokov_SFD(IdDokov bigint, Druh text) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(b.CASTKA_ZAKL_DOKOB), 0)::numeric(18, 2)
            FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB
            WHERE b.ID_DOKOV_DOKOB = IdDokov
              AND CASE upper(Druh)
                      WHEN 'S' THEN o.TRIDA_OBJCT LIKE 'OBDOSK%'
                      WHEN 'F' THEN o.TRIDA_OBJCT LIKE 'OBDODD%'
                      WHEN 'D' THEN o.TRIDA_OBJCT NOT LIKE 'OBDOSK%' AND o.TRIDA_OBJCT NOT LIKE 'OBDODD%'
                      ELSE false END);
END $$;

CREATE OR REPLACE FUNCTION Dej_Zust_Produ_Oper_Sum(IdProdu bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
            WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_A_VAZBY = IdProdu);
END $$;

CREATE OR REPLACE FUNCTION Dej_Dokov_Mnoz_Alter(IdDokov bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT round(v.MNOZ_DL_DOKOV / m.KOEF_PROMJ::numeric, 4)
            FROM TDOKOV v JOIN TPROMJ m ON m.ID_PRODU_PROMJ = v.ID_PRODU_DOKOV AND upper(m.IDS_PROMJ) = upper(v.MER_JED_DOKOV)
            WHERE v.ID_DOKOV = IdDokov
            LIMIT 1);
END $$;

CREATE OR REPLACE FUNCTION Je_Vyporadan_Radek_Dokov(IdDokov bigint, Uplne boolean DEFAULT false) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT CASE WHEN coalesce(Uplne, false) THEN left(STAV_OBJED_DOKOV, 1) = 'V'
                        ELSE left(STAV_OBJED_DOKOV, 1) IN ('V', 'X') END
            FROM TDOKOV WHERE ID_DOKOV = IdDokov);
END $$;

CREATE OR REPLACE FUNCTION Dej_Mnoz_Blokace(IdDokov bigint, Stav text, Ucel text, Vcetne boolean) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT CASE WHEN Je_Dokov_Otevreny(Stav) THEN coalesce(MNOZ_DL_DOKOV, 0) ELSE 0 END
            FROM TDOKOV WHERE ID_DOKOV = IdDokov);
END $$;

CREATE OR REPLACE FUNCTION Dej_Dokov_Mer_Jed_Zakl(IdProdu bigint, MerJed text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce((SELECT MER_JED_PRODU FROM TPRODU WHERE ID_PRODU = IdProdu), MerJed)::text;
END $$;

CREATE OR REPLACE FUNCTION Dej_Dokov_Mer_Jed_Alter(IdProdu bigint, MerJed text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT IDS_PROMJ::text FROM TPROMJ WHERE ID_PRODU_PROMJ = IdProdu AND upper(IDS_PROMJ) = upper(MerJed)
            LIMIT 1);
END $$;
