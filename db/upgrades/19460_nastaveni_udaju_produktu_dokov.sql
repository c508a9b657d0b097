-- Editor řádku objednávky a dodacího listu čte obě nastavení ceny (základní
-- ceník a vlastní měnu) jedním dotazem do TGLINF místo dvou volání
-- GLINF_GetString. Tytéž odpovědi.

CREATE OR REPLACE PROCEDURE Dokov_Udaje_Produktu(IdProdu bigint, IdPartnera bigint, Nakup boolean, DatVzniku timestamp,
    Okamzik timestamp, IdSkladu bigint, IdDokov bigint, IdHlava bigint, IdRadku bigint, SCenami boolean,
    SJednotkami boolean, INOUT CenaPartnera numeric DEFAULT NULL, INOUT MenaPartnera text DEFAULT NULL, INOUT ZaklCena numeric DEFAULT NULL,
    INOUT KodOdberatele text DEFAULT NULL, INOUT Zustatek double precision DEFAULT NULL,
    INOUT Doporuceni text DEFAULT NULL, INOUT MaKomponenty boolean DEFAULT NULL, INOUT Jednotky text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF SCenami THEN
        -- The customer's price and the basic one in one statement, both
        -- settings (the basic price list, the own currency, CZK unset) read
        -- by one query of TGLINF.
        SELECT CASE WHEN NOT Nakup
                    THEN coalesce((SELECT CenaCeniku FROM Cen_Cena_V_Cenicich(IdProdu, DatVzniku, IdPartnera, NULL, s.zakl)), 0)
               END,
               CASE WHEN NOT Nakup THEN s.mena END,
               coalesce((SELECT CenaCeniku FROM Cen_Cena_V_Cenicich(IdProdu, Okamzik, NULL, NULL, s.zakl)), 0)
        INTO CenaPartnera, MenaPartnera, ZaklCena
        FROM (SELECT Str2BigInt(max(g.HODNOTA_GLINF) FILTER (WHERE g.PROMENNA_GLINF = 'ID_ZAKL_PROD_CENIK')) AS zakl,
                     coalesce(max(g.HODNOTA_GLINF) FILTER (WHERE g.PROMENNA_GLINF = 'OWN_CURRENCY'), 'CZK') AS mena
              FROM TGLINF g
              WHERE g.SEKCE_GLINF = 'LUMRAVIA' AND g.PROMENNA_GLINF IN ('ID_ZAKL_PROD_CENIK', 'OWN_CURRENCY')) s;
        IF Nakup AND IdPartnera IS NOT NULL THEN
            CenaPartnera := Cen_dej_nak_cenik_cenu(IdProdu, coalesce(Cen_dej_nak_cenik(IdProdu, IdPartnera), 0),
                                                   NULL, NULL, DatVzniku);
        END IF;
        KodOdberatele := (SELECT IDENT_PROCI FROM TPROCI
                          WHERE ID_SUBJC_PROCI = IdPartnera AND ID_PRODU_PROCI = IdProdu);
    END IF;
    IF IdSkladu IS NOT NULL THEN
        Zustatek := coalesce((SELECT k.ZUST_MNOZ_VASKL FROM TVASKL k
                              WHERE k.ID_VASKL = (SELECT v.ID_VAZBY FROM TVAZBY v WHERE v.ID_ROLES_VAZBY = 178
                                                    AND v.ID_A_VAZBY = IdProdu AND v.ID_B_VAZBY = IdSkladu)), 0);
    END IF;
    IF IdDokov IS NOT NULL AND IdHlava IS NOT NULL THEN
        Doporuceni := Dej_Dopor_Dokov(IdDokov, IdHlava);
    END IF;
    IF IdRadku IS NOT NULL THEN
        MaKomponenty := EXISTS (SELECT 1 FROM TDOKOV WHERE ID_MASTER_DOKOV = IdRadku);
    END IF;
    IF SJednotkami THEN
        Jednotky := (SELECT string_agg(IDS_PROMJ::text, chr(10)) FROM TPROMJ WHERE ID_PRODU_PROMJ = IdProdu);
    END IF;
END $$;
