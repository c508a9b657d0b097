-- Editor řádku objednávky a dodacího listu čte prodejní cenu pro odběratele
-- a základní prodejní cenu produktu jedním příkazem (Cen_Cena_V_Cenicich
-- dvakrát v jednom SELECTu, nastavení čtené jednou) místo dvou volání
-- Cen_Dej_Prod_Cenu_Ext; ta (přes Cen_Dej_Prod_Cenu_K_Datu) čte cenu
-- týmž dotazem. Tytéž odpovědi.

CREATE OR REPLACE FUNCTION Cen_Cena_V_Cenicich(IdProduktu bigint, Okamzik timestamp, IdZakaznika bigint, IdPrefCeniku bigint,
    IdZaklCeniku bigint) RETURNS TABLE (CenaCeniku numeric)
LANGUAGE sql STABLE AS $$
    SELECT c.CENA_OPER_BEZ_CNPOC
    FROM (VALUES (1, IdPrefCeniku),
                 (2, (SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdZakaznika)),
                 (3, IdZaklCeniku)) AS v(poradi, cenik)
    JOIN TCNPOB o ON o.ID_CNPRO_CNPOB = v.cenik AND o.ID_PRODU_CNPOB = IdProduktu
    JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB AND c.DT_START_CNPOC <= coalesce(Okamzik, localtimestamp)
    ORDER BY v.poradi, c.DT_START_CNPOC DESC
    LIMIT 1
$$;

CREATE OR REPLACE FUNCTION Cen_Dej_Prod_Cenu_K_Datu(IdProduktu bigint, DtUskutecneni timestamp, IdZakaznika bigint,
    IdPrefCeniku bigint) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    cena numeric;
BEGIN
    SELECT p.CenaCeniku INTO cena
    FROM Cen_Cena_V_Cenicich(IdProduktu, DtUskutecneni, IdZakaznika, IdPrefCeniku,
                             Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK'))) p;
    RETURN coalesce(cena, 0);
END $$;

CREATE OR REPLACE PROCEDURE Dokov_Udaje_Produktu(IdProdu bigint, IdPartnera bigint, Nakup boolean, DatVzniku timestamp,
    Okamzik timestamp, IdSkladu bigint, IdDokov bigint, IdHlava bigint, IdRadku bigint, SCenami boolean,
    SJednotkami boolean, INOUT CenaPartnera numeric DEFAULT NULL, INOUT MenaPartnera text DEFAULT NULL, INOUT ZaklCena numeric DEFAULT NULL,
    INOUT KodOdberatele text DEFAULT NULL, INOUT Zustatek double precision DEFAULT NULL,
    INOUT Doporuceni text DEFAULT NULL, INOUT MaKomponenty boolean DEFAULT NULL, INOUT Jednotky text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    IF SCenami THEN
        -- The customer's price and the basic one in one statement, the
        -- settings read once.
        SELECT CASE WHEN NOT Nakup
                    THEN coalesce((SELECT CenaCeniku FROM Cen_Cena_V_Cenicich(IdProdu, DatVzniku, IdPartnera, NULL, s.zakl)), 0)
               END,
               CASE WHEN NOT Nakup THEN s.mena END,
               coalesce((SELECT CenaCeniku FROM Cen_Cena_V_Cenicich(IdProdu, Okamzik, NULL, NULL, s.zakl)), 0)
        INTO CenaPartnera, MenaPartnera, ZaklCena
        FROM (SELECT Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK')) AS zakl, Vlastni_Mena() AS mena) s;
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
