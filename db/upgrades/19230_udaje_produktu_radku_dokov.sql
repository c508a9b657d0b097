-- Editor řádku objednávky a dodacího listu čte údaje produktu řádku (ceny,
-- kód odběratele, zůstatek na skladě, doporučení, komponenty řádku, další
-- jednotky) jedním voláním Dokov_Udaje_Produktu místo sedmi dotazů. Tytéž
-- odpovědi.

CREATE OR REPLACE PROCEDURE Dokov_Udaje_Produktu(IdProdu bigint, IdPartnera bigint, Nakup boolean, DatVzniku timestamp,
    Okamzik timestamp, IdSkladu bigint, IdDokov bigint, IdHlava bigint, IdRadku bigint, SCenami boolean,
    SJednotkami boolean, INOUT CenaPartnera numeric DEFAULT NULL, INOUT MenaPartnera text DEFAULT NULL, INOUT ZaklCena numeric DEFAULT NULL,
    INOUT KodOdberatele text DEFAULT NULL, INOUT Zustatek double precision DEFAULT NULL,
    INOUT Doporuceni text DEFAULT NULL, INOUT MaKomponenty boolean DEFAULT NULL, INOUT Jednotky text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    cenikCena numeric;
    mena text;
BEGIN
    IF SCenami THEN
        IF NOT Nakup THEN
            CALL Cen_Dej_Prod_Cenu_Ext(IdProdu, DatVzniku, MenaPartnera, 0, 1, IdPartnera, NULL, cenikCena, CenaPartnera);
        ELSIF IdPartnera IS NOT NULL THEN
            CenaPartnera := Cen_dej_nak_cenik_cenu(IdProdu, coalesce(Cen_dej_nak_cenik(IdProdu, IdPartnera), 0),
                                                   NULL, NULL, DatVzniku);
        END IF;
        CALL Cen_Dej_Prod_Cenu_Ext(IdProdu, Okamzik, mena, 0, 0, NULL, NULL, cenikCena, ZaklCena);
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
