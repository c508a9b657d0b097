-- Vystavení dokladu k párování jedním zápisem řádku párování: počáteční
-- i otevřené částky a vyrovnání zapisuje Zapis_Castky_Pardo najednou
-- (dříve počáteční částky jedním příkazem a Prepocti_Pardo druhým);
-- Prepocti_Pardo ji volá s uloženými počátečními částkami. Tytéž částky.

-- A pairable document's amounts: the initial ones given, the open ones
-- the initial less the rows of issued documents that pay it (a paying
-- row's amount has the sign of the balance it lowers; one in another
-- currency by the document's rate), and whether it is settled; its
-- calendar rows follow. One write of the pairing row, locked by it.
CREATE OR REPLACE FUNCTION Zapis_Castky_Pardo(IdPardo bigint, Mena text, Kurs double precision, KursJedn integer,
                                   Pocatek numeric, PocatekNm numeric) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    s record;
    vyrovnan boolean;
BEGIN
    SELECT coalesce(sum(CASE WHEN coalesce(z.MENA_DOKLA, '') = coalesce(Mena, '')
                             THEN b.CASTKA_ZAKL_DOKOB + b.CASTKA_DPH_DOKOB
                             ELSE round((b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB)
                                        * coalesce(nullif(KursJedn, 0), 1)
                                        / coalesce(nullif(Kurs, 0), 1)::numeric, 2) END), 0) AS oper,
           coalesce(sum(b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB), 0) AS nm,
           max(b.ID_DOKOB) AS posledni
        INTO s
        FROM TDOKOB b JOIN TDOKLA z ON z.ID_DOKLA = b.ID_DOKLA_DOKOB
        WHERE b.ID_PARDO_DOKOB = IdPardo AND z.VYSTAVEN_DOKLA AND b.ID_DOKLA_DOKOB <> IdPardo;
    vyrovnan := abs(coalesce(Pocatek, 0) - s.oper) < 0.005;
    UPDATE TPARDO SET CASTKA_POC_PARDO = Pocatek, CASTKA_P_NM_PARDO = PocatekNm,
                      CASTKA_AKT_PARDO = coalesce(Pocatek, 0) - s.oper,
                      CASTKA_A_NM_PARDO = coalesce(PocatekNm, 0) - s.nm,
                      VYROVNAN_PARDO = vyrovnan, UHRAZEN_PARDO = vyrovnan
        WHERE ID_PARDO = IdPardo;
    UPDATE TPLAKA SET UHRAZENO_PLAKA = vyrovnan,
                      ID_DOKOB_PLAKA = CASE WHEN vyrovnan THEN coalesce(ID_DOKOB_PLAKA, s.posledni) END
        WHERE ID_PARDO_PLAKA = IdPardo AND (UHRAZENO_PLAKA <> vyrovnan OR NOT vyrovnan AND ID_DOKOB_PLAKA IS NOT NULL);
END $$;

-- The open amount of a pairable document from its initial amount, as
-- Zapis_Castky_Pardo writes it. Nothing for a document not issued: its
-- amounts come at its issue.
CREATE OR REPLACE FUNCTION Prepocti_Pardo(IdPardo bigint) RETURNS void
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    p record;
BEGIN
    SELECT d.VYSTAVEN_DOKLA, d.MENA_DOKLA, d.KURS_DOKLA, d.KURS_JEDN_DOKLA, t.CASTKA_POC_PARDO, t.CASTKA_P_NM_PARDO
        INTO p
        FROM TDOKLA d JOIN TPARDO t ON t.ID_PARDO = d.ID_DOKLA WHERE d.ID_DOKLA = IdPardo FOR UPDATE OF t;
    IF NOT FOUND OR NOT p.VYSTAVEN_DOKLA THEN
        RETURN;
    END IF;
    PERFORM Zapis_Castky_Pardo(IdPardo, p.MENA_DOKLA, p.KURS_DOKLA, p.KURS_JEDN_DOKLA, p.CASTKA_POC_PARDO,
                               p.CASTKA_P_NM_PARDO);
END $$;

REVOKE EXECUTE ON FUNCTION Zapis_Castky_Pardo(bigint, text, double precision, integer, numeric, numeric),
    Prepocti_Pardo(bigint), Prepocti_Placene_Doklady(bigint) FROM PUBLIC;

-- The issued switch of a document. Hodnota true issues: the checks, then
-- the number from the document's series when it has none, the pairing
-- amounts (positive for the debit side "M", negative for "D") and one
-- calendar row, the warehouse movements of a stock document, the open
-- amounts of the paid documents, the flag and the day of issue. False
-- takes the issue back, refused while the document is posted, paid by
-- issued documents or in a payment order, and with the right
-- "ODVYSTAVEN_DOKLA". Naostro false only checks.
CREATE OR REPLACE PROCEDURE PAN_VYSTAVEN_DOKLA(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    dok record;
    popis text;
    ucobd integer;
    znamenko integer;
    oper numeric;
    nm numeric;
    platici text;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdObjct));
    END IF;
    SELECT o.TRIDA_OBJCT, o.SABLONA_OBJCT, o.DAT_VZNIK_OBJCT, o.CISLO_OBJCT, o.CIS_RADA_OBJCT, d.VYSTAVEN_DOKLA,
           d.ZAUCTOVAN_DOKLA, d.STRANA_PAROV_DOKLA, d.MENA_DOKLA, d.KURS_DOKLA, d.KURS_JEDN_DOKLA
        INTO dok
        FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE d.ID_DOKLA = IdObjct FOR UPDATE OF d;
    popis := Popis_Dokladu(IdObjct);
    Hodnota := coalesce(Hodnota, false);
    IF NOT Pravo_Uziv_Cinnost(IdObjct, NULL, CASE WHEN Hodnota THEN 'VYSTAVEN_DOKLA' ELSE 'ODVYSTAVEN_DOKLA' END) THEN
        PERFORM Odmitni(format('%s nelze %s: nemáte povolenu činnost %s.', popis,
                               CASE WHEN Hodnota THEN 'vystavit' ELSE 'odvystavit' END,
                               CASE WHEN Hodnota THEN 'VYSTAVEN_DOKLA' ELSE 'ODVYSTAVEN_DOKLA' END));
    END IF;
    IF dok.SABLONA_OBJCT THEN
        PERFORM Odmitni(format('%s je šablona, šablonu nelze vystavit.', popis));
    END IF;
    IF Hodnota AND dok.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s je již vystaven.', popis));
    ELSIF NOT Hodnota AND NOT dok.VYSTAVEN_DOKLA THEN
        -- Nothing to take back (a bulk run over documents in both states).
        RETURN;
    END IF;
    PERFORM Otevrene_Obdobi_Dokladu(IdObjct, coalesce(dok.DAT_VZNIK_OBJCT::date, current_date),
                                    CASE WHEN Hodnota THEN 'vystavit' ELSE 'odvystavit' END);
    IF NOT Hodnota THEN
        IF dok.ZAUCTOVAN_DOKLA THEN
            PERFORM Odmitni(format('%s nelze odvystavit: je zaúčtován, nejdříve zrušte zaúčtování.', popis));
        END IF;
        SELECT string_agg(DISTINCT Popis_Dokladu(b.ID_DOKLA_DOKOB), ', ') INTO platici
            FROM TDOKOB b JOIN TDOKLA z ON z.ID_DOKLA = b.ID_DOKLA_DOKOB
            WHERE b.ID_PARDO_DOKOB = IdObjct AND b.ID_DOKLA_DOKOB <> IdObjct AND z.VYSTAVEN_DOKLA;
        IF platici IS NOT NULL THEN
            PERFORM Odmitni(format('%s nelze odvystavit: je uhrazován vystavenými doklady (%s).', popis, platici));
        END IF;
        IF EXISTS (SELECT 1 FROM TPLAKA WHERE ID_PARDO_PLAKA = IdObjct AND ID_PLAPR_PLAKA IS NOT NULL) THEN
            PERFORM Odmitni(format('%s nelze odvystavit: jeho platba je v platebním příkazu.', popis));
        END IF;
    END IF;
    IF NOT coalesce(Naostro, false) THEN
        RETURN;
    END IF;

    IF NOT Hodnota THEN
        IF dok.TRIDA_OBJCT LIKE 'OBDOSK%' THEN
            CALL Skl_Odvystav(IdObjct);
        END IF;
        DELETE FROM TPLAKA WHERE ID_PARDO_PLAKA = IdObjct;
        UPDATE TPARDO SET CASTKA_POC_PARDO = NULL, CASTKA_AKT_PARDO = NULL, CASTKA_P_NM_PARDO = NULL,
                          CASTKA_A_NM_PARDO = NULL, VYROVNAN_PARDO = false, UHRAZEN_PARDO = false
            WHERE ID_PARDO = IdObjct;
        UPDATE TDOKLA SET VYSTAVEN_DOKLA = false, DAT_VYSTAV_DOKLA = NULL WHERE ID_DOKLA = IdObjct;
        PERFORM Prepocti_Placene_Doklady(IdObjct);
        RETURN;
    END IF;

    IF coalesce(btrim(dok.CISLO_OBJCT), '') = '' AND coalesce(btrim(dok.CIS_RADA_OBJCT), '') <> '' THEN
        ucobd := Dej_IDI_UcObd(coalesce(dok.DAT_VZNIK_OBJCT::date, current_date));
        UPDATE TOBJCT SET CISLO_OBJCT = GENERUJ_CISLO_OBJCT(dok.CIS_RADA_OBJCT, ucobd), IDI_UCOBD_OBJCT = ucobd
            WHERE ID_OBJCT = IdObjct;
    END IF;
    IF dok.TRIDA_OBJCT LIKE 'OBDOSK%' THEN
        CALL Skl_Vystav(IdObjct, true);
    END IF;
    UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, DAT_VYSTAV_DOKLA = localtimestamp(0) WHERE ID_DOKLA = IdObjct;
    IF dok.STRANA_PAROV_DOKLA IN ('M', 'D') THEN
        znamenko := CASE dok.STRANA_PAROV_DOKLA WHEN 'M' THEN 1 ELSE -1 END;
        SELECT znamenko * coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB), 0),
               znamenko * coalesce(sum(CASTKA_Z_NM_DOKOB + CASTKA_D_NM_DOKOB), 0)
            INTO oper, nm FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdObjct;
        INSERT INTO TPARDO (ID_PARDO) VALUES (IdObjct) ON CONFLICT DO NOTHING;
        IF oper <> 0 THEN
            INSERT INTO TPLAKA (ID_PARDO_PLAKA, DAT_SPLAT_PLAKA, VARS_PLAKA, SPES_PLAKA, CASTKA_OPER_PLAKA,
                                MENA_PRIKAZ_PLAKA, CASTKA_PRIKAZ_PLAKA, FORMA_UHR_PLAKA, ID_ZASOB_PLAKA,
                                SWIFT_BANUC_PLAKA, CISLO_BANUC_PLAKA, STRANA_PLAKA)
            SELECT IdObjct, coalesce(DAT_SPLAT_PARDO, dok.DAT_VZNIK_OBJCT)::date, VARS_PARDO, SPES_PARDO,
                   round(oper, 2), coalesce(dok.MENA_DOKLA, Vlastni_Mena()), round(oper, 2), FORMA_UHR_PARDO,
                   ID_DFLT_PEN_KONT_PARDO, SWIFT_BANUC_PARDO, CISLO_BANUC_PARDO, dok.STRANA_PAROV_DOKLA
                FROM TPARDO WHERE ID_PARDO = IdObjct;
        END IF;
        -- The initial and the open amounts in one write (the row is this
        -- switch's: the document row is locked).
        PERFORM Zapis_Castky_Pardo(IdObjct, dok.MENA_DOKLA, dok.KURS_DOKLA, dok.KURS_JEDN_DOKLA, round(oper, 2),
                                   round(nm, 2));
    END IF;
    PERFORM Prepocti_Placene_Doklady(IdObjct);
END $$;
