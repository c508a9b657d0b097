-- Práva činností jednoho objektu (Pravo_Uziv_Cinnosti) se ptají na právo
-- číst objekt jednou, za uživatele: právo číst za přihlášení se od něj liší
-- jen u vrcholového administrátora a správce serveru, kteří u existujícího
-- objektu dostanou všechny činnosti hned. Pohled na složku se ptá při
-- každém přepnutí. Tytéž odpovědi.

CREATE OR REPLACE FUNCTION Pravo_Uziv_Cinnosti(IdObjct bigint, VARIADIC KodyCinn text[]) RETURNS boolean[]
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    pocet integer := cardinality(KodyCinn);
    trida text;
    uziv bigint;
    subjekty bigint[];
BEGIN
    SELECT TRIDA_OBJCT INTO trida FROM TOBJCT WHERE ID_OBJCT = IdObjct;
    IF NOT FOUND THEN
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
