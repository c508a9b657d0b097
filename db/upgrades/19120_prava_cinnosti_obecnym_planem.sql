-- Rozbor práva činnosti (Pravo_Cinnost_Rozbor, pod Pravo_Uziv_Cinnost a
-- Pravo_Uziv_Cinn_Glob) s obecnými plány drženými po celé sezení: pohled
-- na složku se ptá na práva svých činností při každém přepnutí ze sezení
-- čtení seznamů, které plánuje své příkazy pro jejich hodnoty, a dotazy
-- rozboru se plánovaly při každém volání. Nová Pravo_Uziv_Cinnosti odpoví
-- na několik činností jednoho objektu najednou (právo číst objekt,
-- vrcholový administrátor a subjekty uživatele jednou). Tytéž odpovědi.

ALTER FUNCTION Pravo_Cinnost_Rozbor(bigint, text, bigint) SET plan_cache_mode = force_generic_plan;

CREATE OR REPLACE FUNCTION Pravo_Uziv_Cinnosti(IdObjct bigint, VARIADIC KodyCinn text[]) RETURNS boolean[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    pocet integer := cardinality(KodyCinn);
    trida text;
    uziv bigint;
    subjekty bigint[];
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdObjct, 'R') THEN
        RETURN array_fill(false, ARRAY[pocet]);
    END IF;
    IF Je_Top_Admin() THEN
        RETURN array_fill(true, ARRAY[pocet]);
    END IF;
    uziv := Dej_Id_Uziv();
    IF uziv IS NULL OR NOT Pravo_Objct_Uziv(IdObjct, 'R', NULL, uziv) THEN
        RETURN array_fill(false, ARRAY[pocet]);
    END IF;
    subjekty := ARRAY(SELECT Dej_Subjekty_Uziv(uziv));
    RETURN ARRAY(SELECT EXISTS (SELECT 1 FROM TPRCIN WHERE KOD_CINN_PRCIN = k.kod AND ID_SUBJ_PRCIN = ANY (subjekty)
                                AND starts_with(trida, TRIDA_PRCIN))
                 FROM unnest(KodyCinn) WITH ORDINALITY AS k(kod, poradi) ORDER BY k.poradi);
END $$;
