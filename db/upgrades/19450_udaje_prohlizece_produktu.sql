-- Údaje prohlížeče produktu vedle řádku produktu jednou procedurou s vlastními
-- obecnými plány: příkaz prohlížeče se plánoval při každém otevření. Tytéž
-- odpovědi.

DROP FUNCTION IF EXISTS Dej_Cenik_Prohlizece_Produ(bigint, bigint, timestamp);

-- What the product viewer shows beside the product's row, at a moment (now
-- when none), in its outputs: the basic selling price valid then and its
-- start, from the exclusive list of the customer (null for a product for
-- sale to everybody) when it holds a price of the product then, else from
-- the basic list (what Cen_Dej_Prod_Cenik chooses); whether the name has its
-- translation into the language; the product's warranty type, its own sales
-- account, the code generator's setting and its stock box (under its
-- columns' names, nulls for a product without one). In PL/pgSQL on generic
-- plans of its own setting: the viewer's reader session plans for the
-- values, and the statement it replaces was planned at every opening, at
-- about twice its execution.
CREATE OR REPLACE PROCEDURE Dej_Udaje_Prohlizece_Produ(IdProdu bigint, IdOdber bigint, Okamzik timestamp, Jazyk text,
    OUT Cena numeric, OUT CenaOd timestamp, OUT MaPreklad boolean, OUT TypZaruky text, OUT Ucet text,
    OUT Generator text, OUT DRUH_PRSKA text, OUT UMISTENI_PRSKA text, OUT HMOTNOST_PRSKA numeric,
    OUT MINIMUM_PRSKA numeric, OUT OPTIMUM_PRSKA numeric, OUT MAXIMUM_PRSKA numeric,
    OUT KALK_OST_NAKL_PORIZ_PRSKA numeric, OUT KALK_OST_NAKL_EXPED_PRSKA numeric)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    ted timestamp := coalesce(Okamzik, localtimestamp);
    cenik bigint := (SELECT min(ID_CNPRO) FROM TCNPRO WHERE ID_ODBER_CNPRO = IdOdber);
    zakladni text;
BEGIN
    IF cenik IS NULL OR NOT EXISTS (SELECT FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
                                    WHERE o.ID_PRODU_CNPOB = IdProdu AND o.ID_CNPRO_CNPOB = cenik
                                      AND c.DT_START_CNPOC <= ted) THEN
        -- Apart, so that the conversion is planned into the expression once:
        -- with the subquery for its argument it was planned at every call.
        zakladni := (SELECT HODNOTA_GLINF FROM TGLINF
                     WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'ID_ZAKL_PROD_CENIK');
        cenik := Str2BigInt(zakladni);
    END IF;
    SELECT c.CENA_OPER_BEZ_CNPOC, c.DT_START_CNPOC INTO Cena, CenaOd
    FROM TCNPOB o JOIN TCNPOC c ON c.ID_CNPOB_CNPOC = o.ID_CNPOB
    WHERE o.ID_PRODU_CNPOB = IdProdu AND o.ID_CNPRO_CNPOB = cenik AND c.DT_START_CNPOC <= ted
    ORDER BY c.DT_START_CNPOC DESC LIMIT 1;
    Cena := coalesce(Cena, 0);
    MaPreklad := EXISTS (SELECT FROM TOBLTX WHERE NAZEV_TECH_SMKOM_OBLTX = 'NAZEV_OBJCT' AND ID_OBJCT_OBLTX = IdProdu
                                             AND LANG_LANGS_OBLTX = Jazyk);
    TypZaruky := (SELECT p.TYP_ZARUKY_PRODU FROM TPRODU p WHERE p.ID_PRODU = IdProdu);
    Ucet := (SELECT UCET_UDOUC FROM TUDOUC WHERE UCEL_DODAV_UDOUC = 'PR' AND KOD_TRIDY_UDOUC = 'OBDODDPR'
                                           AND ID_SLDKL_UDOUC IS NULL AND ID_PRODU_UDOUC = IdProdu);
    Generator := (SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = 'OBPD' AND PROMENNA_GLINF = 'GENERATOR_KODU');
    SELECT s.DRUH_PRSKA, s.UMISTENI_PRSKA, s.HMOTNOST_PRSKA, s.MINIMUM_PRSKA, s.OPTIMUM_PRSKA, s.MAXIMUM_PRSKA,
           s.KALK_OST_NAKL_PORIZ_PRSKA, s.KALK_OST_NAKL_EXPED_PRSKA
    INTO DRUH_PRSKA, UMISTENI_PRSKA, HMOTNOST_PRSKA, MINIMUM_PRSKA, OPTIMUM_PRSKA, MAXIMUM_PRSKA,
         KALK_OST_NAKL_PORIZ_PRSKA, KALK_OST_NAKL_EXPED_PRSKA
    FROM TPRSKA s WHERE s.ID_PRSKA = IdProdu;
END $$;
