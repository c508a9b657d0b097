-- Řádek kurzového rozdílu bankovního výpisu a pokladního dokladu
-- (Zuctuj_kurs_rozdil_BU, Zuctuj_kurs_rozdil_PD), řádky vyprázdnění
-- zaokrouhlovacích rozdílů skladových karet (Vyprazdni_Skl_Karty_v_NM) a
-- jejich zápis do karet, částka importovaného řádku výpisu v národní měně.

-- The rows of a warehouse document not written yet with a stock product
-- and a quantity, or a rounding row ("Z") of a value alone, in their order,
-- each with its product's card in the holder (null while there is none).
CREATE OR REPLACE FUNCTION Skl_Radky_Dokladu(IdDokla bigint, IdZasob bigint)
RETURNS TABLE (poradi bigint, dokob bigint, karta bigint, produkt bigint, mnoz numeric, cena numeric)
LANGUAGE sql STABLE AS $$
    SELECT row_number() OVER (ORDER BY b.PORADI_DOKOB, b.ID_DOKOB), b.ID_DOKOB,
           (SELECT k.ID_VAZBY FROM TVAZBY k WHERE k.ID_ROLES_VAZBY = 178 AND k.ID_A_VAZBY = v.ID_PRODU_DOKOV
                AND k.ID_B_VAZBY = IdZasob ORDER BY k.ID_VAZBY LIMIT 1),
           v.ID_PRODU_DOKOV, b.MNOZ_DOKOB, coalesce(b.CASTKA_Z_NM_DOKOB, 0)
        FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB
        JOIN TOBJCT p ON p.ID_OBJCT = v.ID_PRODU_DOKOV
        WHERE b.ID_DOKLA_DOKOB = IdDokla AND p.TRIDA_OBJCT LIKE 'OBPDSK%'
          AND (coalesce(b.MNOZ_DOKOB, 0) <> 0 OR (b.TYP_POL_DOKOB = 'Z' AND b.CASTKA_Z_NM_DOKOB <> 0))
          AND NOT EXISTS (SELECT 1 FROM TSKPOH WHERE ID_DOKOB_SKPOH = b.ID_DOKOB)
$$;

-- Writes the movements of a warehouse document's rows not written yet: the
-- cards' states, the part period's turnovers and, for an issue, the rows'
-- stock values, all in the caller's transaction. Without BezVystaveni the
-- document is issued as well. The cards are locked in the order of their
-- ids, so two sessions writing onto one card queue and never deadlock. An
-- issue below zero is refused, naming the product, unless the warehouse or
-- the document allows it; a refusal leaves nothing written. Issues are
-- valued by the warehouse's method: "P" the weighted average of the card,
-- the last pieces taking the whole remaining value (so an issue of no
-- pieces from an empty card takes its rounding difference).
CREATE OR REPLACE PROCEDURE Skl_Vystav(IdDokla bigint, BezVystaveni boolean DEFAULT false)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    doklad record;
    smer integer;
    datum date;
    ducob integer;
    metoda text;
    povol_minus boolean;
    karty bigint[];
    r record;
    k record;
    cena numeric;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo vystavit doklad %s.', IdDokla));
    END IF;
    SELECT o.TRIDA_OBJCT, o.OTEC_OBJCT, o.SABLONA_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT, d.VYSTAVEN_DOKLA,
           coalesce(s.POVOL_MINUS_SKDOK, false) AS povol_minus
        INTO doklad
        FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA LEFT JOIN TSKDOK s ON s.ID_SKDOK = d.ID_DOKLA
        WHERE d.ID_DOKLA = IdDokla FOR UPDATE OF d;
    IF doklad.SABLONA_OBJCT THEN
        PERFORM Odmitni(format('Šablonu dokladu "%s" nelze vystavit.', doklad.NAZEV_OBJCT));
    END IF;
    IF doklad.VYSTAVEN_DOKLA AND NOT coalesce(BezVystaveni, false) THEN
        PERFORM Odmitni(format('Doklad "%s" je již vystaven.', doklad.NAZEV_OBJCT));
    END IF;
    smer := CASE WHEN doklad.TRIDA_OBJCT LIKE 'OBDOSKPR%' THEN 1 WHEN doklad.TRIDA_OBJCT LIKE 'OBDOSKVY%' THEN -1 ELSE 0 END;
    IF smer <> 0 THEN
        SELECT coalesce(nullif(btrim(l.METODA_OCENENI_SLDKL), ''), 'P'), s.POVOL_MINUS_SLSKL, s.IDI_DUCOB_UZAV_SLSKL
            INTO metoda, povol_minus, ducob
            FROM TSLSKL s JOIN TSLDKL l ON l.ID_SLDKL = s.ID_SLSKL WHERE s.ID_SLSKL = doklad.OTEC_OBJCT;
        IF NOT FOUND THEN
            PERFORM Odmitni(format('Skladový doklad "%s" nemá určen sklad.', doklad.NAZEV_OBJCT));
        END IF;
        IF metoda <> 'P' THEN
            PERFORM Odmitni(format('Metodu ocenění "%s" skladu "%s" zápis do skladových karet nezná.', metoda,
                                   Dej_Nazev_Objct(doklad.OTEC_OBJCT)));
        END IF;
        povol_minus := povol_minus OR doklad.povol_minus;
        datum := coalesce(doklad.DAT_VZNIK_OBJCT::date, current_date);
        IF ducob IS NOT NULL AND Dej_IDI_Ducob(datum) <= ducob THEN
            PERFORM Odmitni(format('Sklad "%s" je k datu %s uzavřen.', Dej_Nazev_Objct(doklad.OTEC_OBJCT),
                                   to_char(datum, 'DD.MM.YYYY')));
        END IF;
        ducob := Dej_IDI_Ducob(datum);
        IF ducob = 0 THEN
            PERFORM Odmitni(format('Datum dokladu "%s" (%s) nepatří do žádného dílčího účetního období.',
                                   doklad.NAZEV_OBJCT, to_char(datum, 'DD.MM.YYYY')));
        END IF;
        FOR r IN SELECT * FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT) WHERE mnoz < 0 LIMIT 1 LOOP
            PERFORM Odmitni(format('Produkt "%s" má v dokladu "%s" záporné množství.', Dej_Nazev_Objct(r.produkt),
                                   doklad.NAZEV_OBJCT));
        END LOOP;
        -- Cards are made in the order of their products, so two documents
        -- making cards never wait on each other crosswise.
        FOR r IN SELECT * FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT) WHERE karta IS NULL ORDER BY produkt LOOP
            PERFORM Skl_Dej_Kartu(r.produkt, doklad.OTEC_OBJCT);
        END LOOP;
        SELECT array_agg(DISTINCT karta ORDER BY karta) INTO karty FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT);
        PERFORM 1 FROM TVASKL WHERE ID_VASKL = ANY (karty) ORDER BY ID_VASKL FOR UPDATE;
        FOR r IN SELECT * FROM Skl_Radky_Dokladu(IdDokla, doklad.OTEC_OBJCT) ORDER BY poradi LOOP
            SELECT * INTO k FROM TVASKL WHERE ID_VASKL = r.karta;
            IF smer > 0 THEN
                cena := round(r.cena, 2);
            ELSE
                IF k.ZUST_MNOZ_VASKL - r.mnoz < 0 AND NOT povol_minus THEN
                    PERFORM Odmitni(format('Produkt "%s" není na skladě "%s" v potřebném množství: skladem %s, vydává se %s.',
                                           Dej_Nazev_Objct(r.produkt), Dej_Nazev_Objct(doklad.OTEC_OBJCT),
                                           trim_scale(k.ZUST_MNOZ_VASKL), trim_scale(r.mnoz)));
                END IF;
                cena := CASE WHEN r.mnoz = k.ZUST_MNOZ_VASKL THEN k.ZUST_NM_VASKL
                             WHEN k.ZUST_MNOZ_VASKL > 0 THEN round(r.mnoz * k.ZUST_NM_VASKL / k.ZUST_MNOZ_VASKL, 2)
                             ELSE round(r.mnoz * k.JEDN_CENA_VASKL, 2) END;
                UPDATE TDOKOB SET CASTKA_Z_NM_DOKOB = cena,
                                  CENA_JEDN_DOKOB = CASE WHEN r.mnoz <> 0 THEN round(cena / r.mnoz, 4) END
                    WHERE ID_DOKOB = r.dokob;
            END IF;
            INSERT INTO TSKPOH (ID_VASKL_SKPOH, ID_DOKOB_SKPOH, DT_VYSTAVENO_SKPOH, IDI_DUCOB_SKPOH,
                                MNOZ_PRIJ_SKPOH, MNOZ_VYD_SKPOH, CENA_PRIJ_SKPOH, CENA_VYD_SKPOH)
                VALUES (r.karta, r.dokob, datum, ducob, CASE WHEN smer > 0 THEN r.mnoz ELSE 0 END,
                        CASE WHEN smer < 0 THEN r.mnoz ELSE 0 END, CASE WHEN smer > 0 THEN cena ELSE 0 END,
                        CASE WHEN smer < 0 THEN cena ELSE 0 END);
            PERFORM Skl_Uprav_Stav(r.karta, smer * r.mnoz, smer * cena);
            IF smer > 0 THEN
                PERFORM Skl_Pricti_Obrat(r.karta, ducob, r.mnoz, 0, cena, 0);
            ELSE
                PERFORM Skl_Pricti_Obrat(r.karta, ducob, 0, r.mnoz, 0, cena);
            END IF;
        END LOOP;
    END IF;
    IF NOT coalesce(BezVystaveni, false) THEN
        UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, DAT_VYSTAV_DOKLA = coalesce(DAT_VYSTAV_DOKLA, localtimestamp(0))
            WHERE ID_DOKLA = IdDokla;
    END IF;
END $$;

-- Fills an unissued receipt, or an issue of supply purpose "BB", with the
-- rows that empty the cards of its warehouse holding no pieces but a value
-- (the rounding differences of the average): one rounding row ("Z") of no
-- pieces per such card, a receipt of minus the value, an issue of the
-- value, which its issue takes whole. A card the document has such a row
-- of already gets none again. For the top administrator only; the result
-- is the total of the rows made.
CREATE OR REPLACE FUNCTION Vyprazdni_Skl_Karty_v_NM(IdDokla bigint) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    doklad record;
    smer integer;
    celkem numeric := 0;
    k record;
    polozka bigint;
BEGIN
    SELECT o.TRIDA_OBJCT, o.OTEC_OBJCT, d.VYSTAVEN_DOKLA, nullif(btrim(d.UCEL_DODAV_DOKLA), '') AS ucel INTO doklad
        FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdDokla AND o.TRIDA_OBJCT IN ('OBDOSKPR', 'OBDOSKVY') FOR UPDATE OF d;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit skladový doklad %s.', IdDokla));
    END IF;
    IF NOT Je_Top_Admin() THEN
        PERFORM Odmitni('Tato činnost je k dispozici pouze vrcholovému administrátorovi');
    END IF;
    IF doklad.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s je vystaven, jeho obsah nelze měnit.', Popis_Dokladu(IdDokla)));
    END IF;
    smer := CASE WHEN doklad.TRIDA_OBJCT = 'OBDOSKPR' THEN 1 ELSE -1 END;
    IF smer < 0 AND doklad.ucel IS DISTINCT FROM 'BB' THEN
        PERFORM Odmitni('Doklad musí mít patřičný účel dodávky - a to tento nemá');
    END IF;
    IF doklad.OTEC_OBJCT IS NULL THEN
        PERFORM Odmitni(format('%s nemá určen sklad.', Popis_Dokladu(IdDokla)));
    END IF;
    FOR k IN SELECT v.ID_A_VAZBY AS produkt, s.ZUST_NM_VASKL AS hodnota, a.NAZEV_OBJCT AS nazev, p.MER_JED_PRODU AS jednotka
             FROM TVAZBY v JOIN TVASKL s ON s.ID_VASKL = v.ID_VAZBY
             JOIN TOBJCT a ON a.ID_OBJCT = v.ID_A_VAZBY AND a.TRIDA_OBJCT LIKE 'OBPDSK%'
             JOIN TPRODU p ON p.ID_PRODU = v.ID_A_VAZBY
             WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = doklad.OTEC_OBJCT
               AND s.ZUST_MNOZ_VASKL = 0 AND s.ZUST_NM_VASKL <> 0
               AND NOT EXISTS (SELECT 1 FROM TDOKOB b JOIN TDOKOV r ON r.ID_DOKOV = b.ID_DOKOV_DOKOB
                               WHERE b.ID_DOKLA_DOKOB = IdDokla AND b.TYP_POL_DOKOB = 'Z'
                                 AND r.ID_PRODU_DOKOV = v.ID_A_VAZBY)
             ORDER BY a.NAZEV_OBJCT, v.ID_A_VAZBY LOOP
        INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, UCEL_DODAVKY_DOKOV)
            VALUES (IdDokla, k.produkt, k.nazev, k.jednotka, doklad.ucel)
            RETURNING ID_DOKOV INTO polozka;
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, TYP_POL_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB,
                            CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB)
            VALUES (IdDokla, polozka, 'Z', (SELECT coalesce(max(PORADI_DOKOB), 0) + 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla),
                    0, 0, -smer * k.hodnota, -smer * k.hodnota);
        celkem := celkem - smer * k.hodnota;
    END LOOP;
    CALL Refr_castky_dokla(IdDokla);
    RETURN celkem;
END $$;

-- One imported item: the contact that holds the counter-account, the match
-- flags against the open documents of the variable symbol (receivables for
-- an income, payables for an expense, only those the user may read) and,
-- when exactly one of them is open for the amount, the content row that
-- pays it.
CREATE OR REPLACE PROCEDURE Zapis_Polozku_BV(IdBanvy bigint, Poradi integer, Castka numeric, Pv text, VarS text,
    SpecS text, KonstS text, Mena text, Datum date, Nazev text, Cislo text, Swift text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    kontakt bigint;
    kontaktu integer;
    kandidatu integer;
    shodnych integer;
    sKontaktem boolean;
    parDoklad bigint;
    parPartner bigint;
    radek bigint;
    kurs double precision;
    menaVypisu text;
    znamenko integer := CASE WHEN Pv = 'P' THEN 1 ELSE -1 END;
BEGIN
    SELECT min(ID_SUBJC_SUBUC), count(*) INTO kontakt, kontaktu FROM TSUBUC
        WHERE CISLO_BANUC_SUBUC = Cislo AND SWIFT_BANUC_SUBUC = Swift;
    SELECT count(*), count(*) FILTER (WHERE k.zbyva = Castka), coalesce(bool_or(k.partner = kontakt), false),
           min(k.doklad) FILTER (WHERE k.zbyva = Castka), min(k.partner) FILTER (WHERE k.zbyva = Castka)
    INTO kandidatu, shodnych, sKontaktem, parDoklad, parPartner
    FROM (SELECT p.ID_PARDO AS doklad, o.ID_ACTOR_OBJCT AS partner,
                 abs(coalesce(p.CASTKA_AKT_PARDO, p.CASTKA_POC_PARDO, 0)) AS zbyva
          FROM TPARDO p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_PARDO JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PARDO
          WHERE coalesce(VarS, '') <> '' AND p.VARS_PARDO = VarS AND d.VYSTAVEN_DOKLA
            AND NOT coalesce(p.VYROVNAN_PARDO, false) AND p.ID_PARDO <> IdBanvy
            AND d.STRANA_PAROV_DOKLA LIKE CASE WHEN Pv = 'P' THEN 'M%' ELSE 'D%' END
            AND Pravo_Objct_Uziv(p.ID_PARDO, 'R')) k;
    INSERT INTO TBANOX (ID_BANVY_BANOX, PORADI_IMP_BANOX, CASTKA_BANOX, PV_BANOX, VARS_BANOX, SPES_BANOX, KSYM_BANOX,
        MENA_BANOX, DATUM_BANOX, NAZEV_PROTISTRANY_BANOX, ID_PROTISTRANY_BANOX, CISLO_BANUC_BANOX, SWIFT_BANUC_BANOX,
        PAR_VARS_BANOX, PAR_ACTOR_BANOX, PAR_CASTKA_BANOX, PAR_UCET_BANOX, POCET_SUBJC_BANOX, KROK_VICE_BANOX)
    VALUES (IdBanvy, Poradi, Castka, Pv, nullif(VarS, ''), nullif(SpecS, ''), nullif(KonstS, ''), Mena, Datum,
        nullif(Nazev, ''), kontakt, Cislo, nullif(Swift, ''), kandidatu > 0, sKontaktem, shodnych > 0, kontaktu > 0,
        kontaktu, kandidatu);
    IF shodnych <> 1 THEN
        RETURN;
    END IF;
    SELECT coalesce(MENA_PEDOK, 'CZK'), coalesce(KURS_PEDOK, 1) INTO menaVypisu, kurs FROM TPEDOK WHERE ID_PEDOK = IdBanvy;
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_PARDO_DOKOB, TYP_POL_DOKOB, FLAGS_DOKOB, PORADI_DOKOB, MNOZ_DOKOB,
        CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
    VALUES (IdBanvy, parDoklad, 'U', 0,
        (SELECT coalesce(max(PORADI_DOKOB), 0) + 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdBanvy), Castka, 1, 1, Castka,
        round(Castka * kurs::numeric, 2), znamenko * Castka * kurs, znamenko * Castka)
    RETURNING ID_DOKOB INTO radek;
    INSERT INTO TBANOB (ID_BANOB, PV_BANOB, SWIFT_BANOB, CISLO_BANUC_BANOB) VALUES (radek, Pv, nullif(Swift, ''), Cislo);
    INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB, MENA_PEDOB, KURS_PEDOB, ID_SUBJC_PEDOB)
        VALUES (radek, IdBanvy, VarS, menaVypisu, kurs, coalesce(parPartner, kontakt));
    UPDATE TBANOX SET EXP_TO_DOKOB_BANOX = 'A', ID_DOKOB_BANOX = radek
        WHERE ID_BANVY_BANOX = IdBanvy AND PORADI_IMP_BANOX = Poradi;
END $$;

-- The row settling the exchange-rate difference of a foreign-currency bank
-- account or cash desk, made in its unissued statement or cash document:
-- the container's balance in its currency (the rows of its issued documents
-- of that currency and of this one) at the document's rate, less the same
-- rows' home-currency balance. The row moves no money of the currency, only
-- its home value, posted against the exchange gain or loss account (global
-- settings OBDO/UCET_KURZ_ZISK, UCET_KURZ_ZTRATA). All the container's
-- documents count, not only those the caller may read, but only a writer
-- of the document makes the row. A zero difference makes no row.
CREATE OR REPLACE FUNCTION Vytvor_Radek_Kurs_Rozdilu(IdDokla bigint, Trida text) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
    kurs numeric;
    oper numeric;
    nm numeric;
    rozdil numeric;
    smer integer;
    protiucet text;
    predkontace bigint;
    polozka bigint;
    radek bigint;
BEGIN
    SELECT o.OTEC_OBJCT, o.DAT_VZNIK_OBJCT, k.VYSTAVEN_DOKLA, coalesce(nullif(p.MENA_PEDOK, ''), k.MENA_DOKLA) AS mena,
           nullif(btrim(l.UCET_ZASOB_SLDKL), '') AS ucet, c.PV_PODOK
        INTO d
        FROM TOBJCT o JOIN TDOKLA k ON k.ID_DOKLA = o.ID_OBJCT JOIN TPEDOK p ON p.ID_PEDOK = o.ID_OBJCT
        LEFT JOIN TSLDKL l ON l.ID_SLDKL = o.OTEC_OBJCT LEFT JOIN TPODOK c ON c.ID_PODOK = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdDokla AND o.TRIDA_OBJCT LIKE Trida || '%' AND NOT o.SABLONA_OBJCT FOR UPDATE OF k;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF d.VYSTAVEN_DOKLA THEN
        PERFORM Odmitni(format('%s je vystaven, jeho obsah nelze měnit.', Popis_Dokladu(IdDokla)));
    END IF;
    IF coalesce(d.mena, Vlastni_Mena()) = Vlastni_Mena() THEN
        PERFORM Odmitni(format('%s není v cizí měně, kurzový rozdíl nevzniká.', Popis_Dokladu(IdDokla)));
    END IF;
    IF d.OTEC_OBJCT IS NULL THEN
        PERFORM Odmitni(format('%s nemá určen bankovní účet ani pokladnu.', Popis_Dokladu(IdDokla)));
    END IF;
    kurs := Dej_Kurs_Jednotky(d.mena, coalesce(d.DAT_VZNIK_OBJCT, localtimestamp), IdDokla);
    SELECT coalesce(sum(s.smer * (r.CASTKA_ZAKL_DOKOB + r.CASTKA_DPH_DOKOB)), 0),
           coalesce(sum(s.smer * (r.CASTKA_Z_NM_DOKOB + r.CASTKA_D_NM_DOKOB)), 0)
        INTO oper, nm
        FROM TOBJCT o JOIN TDOKLA k ON k.ID_DOKLA = o.ID_OBJCT JOIN TPEDOK p ON p.ID_PEDOK = o.ID_OBJCT
        JOIN TDOKOB r ON r.ID_DOKLA_DOKOB = o.ID_OBJCT
        LEFT JOIN TBANOB n ON n.ID_BANOB = r.ID_DOKOB LEFT JOIN TPODOK c ON c.ID_PODOK = o.ID_OBJCT
        CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(n.PV_BANOB, c.PV_PODOK) = 'V' THEN -1 ELSE 1 END AS smer) s
        WHERE o.OTEC_OBJCT = d.OTEC_OBJCT AND o.TRIDA_OBJCT LIKE Trida || '%' AND NOT o.SABLONA_OBJCT
          AND (k.VYSTAVEN_DOKLA OR o.ID_OBJCT = IdDokla)
          AND coalesce(nullif(p.MENA_PEDOK, ''), k.MENA_DOKLA, Vlastni_Mena()) = d.mena;
    rozdil := round(oper * kurs - nm, 2);
    IF rozdil = 0 THEN
        PERFORM Odmitni(format('Kurzový rozdíl dokladu %s je nulový, řádek se nevytváří.', Popis_Dokladu(IdDokla)));
    END IF;
    -- A statement's row has its own direction; a cash document's row goes
    -- the document's way, so a difference against it is negative.
    smer := CASE WHEN d.PV_PODOK IS NULL THEN sign(rozdil) WHEN d.PV_PODOK = 'V' THEN -1 ELSE 1 END;
    protiucet := CASE WHEN rozdil > 0 THEN GLINF_GetString('OBDO', 'UCET_KURZ_ZISK', '663')
                      ELSE GLINF_GetString('OBDO', 'UCET_KURZ_ZTRATA', '563') END;
    INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU)
        VALUES (IdDokla, 'Z', CASE WHEN smer > 0 THEN d.ucet ELSE protiucet END,
                CASE WHEN smer > 0 THEN protiucet ELSE d.ucet END, 'Kurzový rozdíl ' || d.mena)
        RETURNING ID_DOKPU INTO predkontace;
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV) VALUES (IdDokla, 'Kurzový rozdíl ' || d.mena)
        RETURNING ID_DOKOV INTO polozka;
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_DOKPU_Z_DOKOB, TYP_POL_DOKOB, PORADI_DOKOB, MNOZ_DOKOB,
                        CENA_JEDN_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        VALUES (IdDokla, polozka, predkontace, 'B',
                (SELECT coalesce(max(PORADI_DOKOB), 0) + 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla), 0, 0, 0,
                smer * rozdil, rozdil, 0)
        RETURNING ID_DOKOB INTO radek;
    IF d.PV_PODOK IS NULL THEN
        INSERT INTO TBANOB (ID_BANOB, PV_BANOB) VALUES (radek, CASE WHEN smer > 0 THEN 'P' ELSE 'V' END);
    END IF;
    INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, MENA_PEDOB, KURS_PEDOB) VALUES (radek, IdDokla, d.mena, kurs);
    CALL Refr_castky_dokla(IdDokla);
    RETURN rozdil;
END $$;

-- The exchange-rate difference row of a bank statement.
CREATE OR REPLACE PROCEDURE Zuctuj_kurs_rozdil_BU(IdBanvy bigint)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Vytvor_Radek_Kurs_Rozdilu(IdBanvy, 'OBDOPEBV');
END $$;

-- The exchange-rate difference row of a cash document.
CREATE OR REPLACE PROCEDURE Zuctuj_kurs_rozdil_PD(IdPodok bigint)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Vytvor_Radek_Kurs_Rozdilu(IdPodok, 'OBDOPEPO');
END $$;
