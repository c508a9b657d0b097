-- Sending payment orders (OBDMSMPL): the sent flag, the day's counter of
-- the export files, the save dialog's filter of each export procedure and
-- the two export procedures, which write the order's file into its
-- document content and propose the file's name.

-- The day's number of the order's last export file and that day.
ALTER TABLE TPLAPR ADD COLUMN IF NOT EXISTS FNM_PORCIS_DEN_PLAPR integer NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS FNM_DEN_PLAPR date;
-- The save dialog's filter of a procedure's files: descriptions and
-- patterns separated by bars.
ALTER TABLE TEPDKL ADD COLUMN IF NOT EXISTS FILE_NAME_EPDKL varchar(255);
UPDATE TEPDKL SET FILE_NAME_EPDKL = x.filtr
FROM (VALUES ('Export_BP_ABO', 'Příkaz ABO (*.kpc)|*.kpc|Všechny soubory (*.*)|*.*'),
             ('Export_BP_Pain001', 'SEPA XML (*.xml)|*.xml|Všechny soubory (*.*)|*.*')) AS x(proc, filtr)
WHERE PROC_NAME_EPDKL = x.proc AND FILE_NAME_EPDKL IS NULL;

-- The export procedure of a book runs in the client by its name, so it is
-- one of the listed procedures of payment orders, and only an
-- administrator replaces one that is set; a routine of the branch and the
-- server's administrator are trusted.
CREATE OR REPLACE FUNCTION Hlidej_Exp_Proc_SlDkl() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF NEW.EXP_PROC_NAME_SLDKL IS NOT DISTINCT FROM OLD.EXP_PROC_NAME_SLDKL
       OR Je_Superuser() OR Bezi_Za_Vlastnika_Vetve(TG_RELID) THEN
        RETURN NEW;
    END IF;
    IF nullif(btrim(NEW.EXP_PROC_NAME_SLDKL), '') IS NOT NULL AND NOT EXISTS (
           SELECT 1 FROM TEPDKL WHERE PROC_NAME_EPDKL = NEW.EXP_PROC_NAME_SLDKL AND DRUH_EPDKL = 'BP') THEN
        PERFORM Odmitni(format('Procedura "%s" není exportní procedurou platebních příkazů.', NEW.EXP_PROC_NAME_SLDKL));
    END IF;
    IF nullif(btrim(OLD.EXP_PROC_NAME_SLDKL), '') IS NOT NULL AND NOT Je_Admin_Uziv() THEN
        PERFORM Odmitni('Exportní proceduru účtu smí změnit jen správce.');
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_EXP_PROC_SLDKL ON TSLDKL;
CREATE TRIGGER TRG_EXP_PROC_SLDKL BEFORE UPDATE OF EXP_PROC_NAME_SLDKL ON TSLDKL
    FOR EACH ROW EXECUTE FUNCTION Hlidej_Exp_Proc_SlDkl();

-- Marks the order as sent (the day of sending) or not sent, with the
-- user's right to the activity "ODESLAN_PLAPR"; a trial (Naostro false)
-- only checks.
CREATE OR REPLACE PROCEDURE PAN_ODESLAN_PLAPR(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TPLAPR WHERE ID_PLAPR = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit platební příkaz %s.', coalesce(Dej_Nazev_Objct(IdObjct), IdObjct::text)));
    END IF;
    IF NOT Pravo_Uziv_Cinnost(IdObjct, 'OBDMSMPL', 'ODESLAN_PLAPR') THEN
        PERFORM Odmitni('Nemáte právo označovat platební příkaz jako odeslaný (činnost ODESLAN_PLAPR).');
    END IF;
    IF Naostro THEN
        UPDATE TPLAPR SET ODESLAN_PLAPR = coalesce(Hodnota, false) WHERE ID_PLAPR = IdObjct;
        UPDATE TSMLOU SET DAT_START_SMLOU = CASE WHEN Hodnota THEN Curr_Lumra_TimeStamp() END WHERE ID_SMLOU = IdObjct;
        UPDATE TPLAKA SET PLAPR_VYSTAVEN_PLAKA = coalesce(Hodnota, false) WHERE ID_PLAPR_PLAKA = IdObjct;
    END IF;
END $$;

-- The sent flag is the procedure's.
CREATE OR REPLACE FUNCTION Hlidej_Odeslan_Plapr() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF NEW.ODESLAN_PLAPR IS DISTINCT FROM OLD.ODESLAN_PLAPR
       AND NOT Bezi_Za_Vlastnika_Vetve(TG_RELID) AND NOT Je_Superuser() THEN
        PERFORM Odmitni('Odeslání platebního příkazu se označuje jen činností Odeslat.');
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_ODESLAN_PLAPR ON TPLAPR;
CREATE TRIGGER TRG_ODESLAN_PLAPR BEFORE UPDATE OF ODESLAN_PLAPR ON TPLAPR
    FOR EACH ROW EXECUTE FUNCTION Hlidej_Odeslan_Plapr();

-- What both export procedures start from: the order that the user may
-- change, its account, the file name by the account's mask (or the
-- procedure's) with the day's number of the file taken when the mask asks
-- for it ("%C": one more than the account's orders exported that day).
CREATE OR REPLACE FUNCTION Zacni_Export_Plapr(IdPlapr bigint, UsrPart text, Procedura text,
    OUT IdSlbuc bigint, OUT Poradi integer, OUT FileName text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    maska text;
BEGIN
    SELECT o.OTEC_OBJCT INTO IdSlbuc FROM TOBJCT o JOIN TPLAPR p ON p.ID_PLAPR = o.ID_OBJCT WHERE o.ID_OBJCT = IdPlapr;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdPlapr, 'W') THEN
        PERFORM Odmitni(format('Platební příkaz %s neexistuje nebo jej nesmíte měnit.', IdPlapr));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TSLBUC WHERE ID_SLBUC = IdSlbuc) THEN
        PERFORM Odmitni('Platební příkaz nemá bankovní účet.');
    END IF;
    SELECT coalesce(nullif(btrim(k.EXP_FILENAME_MASK_SLDKL), ''), e.EXP_FILENAME_MASK_EPDKL, 'PP_%U_%D') INTO maska
    FROM TSLDKL k LEFT JOIN TEPDKL e ON e.PROC_NAME_EPDKL = Procedura WHERE k.ID_SLDKL = IdSlbuc;
    Poradi := 1;
    IF strpos(maska, '%C') > 0 THEN
        Poradi := coalesce((SELECT max(p.FNM_PORCIS_DEN_PLAPR) FROM TPLAPR p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PLAPR
                            WHERE o.OTEC_OBJCT = IdSlbuc AND p.FNM_DEN_PLAPR = Curr_Lumra_Date()), 0) + 1;
        UPDATE TPLAPR SET FNM_PORCIS_DEN_PLAPR = Poradi, FNM_DEN_PLAPR = Curr_Lumra_Date() WHERE ID_PLAPR = IdPlapr;
    END IF;
    FileName := Generuj_Exp_FileName(IdSlbuc, maska, UsrPart, Poradi);
END $$;

-- The payments of an order on its side (a payment order pays "D", a
-- collection order collects "M"), in hellers, by due date; with the
-- order's summing, one per due date and account, without symbols.
CREATE OR REPLACE FUNCTION Platby_Plapr(IdPlapr bigint)
RETURNS TABLE (Splatnost date, Swift text, Cislo text, Castka numeric, Mena text, Vars text, Spes text, Prijemce text)
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    WITH prikaz AS (SELECT UHR_IN_PLAPR, SOUHRN_UCTU_PLAPR FROM TPLAPR WHERE ID_PLAPR = IdPlapr),
    radky AS (
        SELECT coalesce(r.DAT_SPLAT_PLAKA, Curr_Lumra_Date()) AS splatnost, btrim(coalesce(r.SWIFT_BANUC_PLAKA, '')) AS swift,
               btrim(coalesce(r.CISLO_BANUC_PLAKA, '')) AS cislo,
               abs(coalesce(r.CASTKA_PRIKAZ_PLAKA, r.CASTKA_OPER_PLAKA)) AS castka,
               coalesce(nullif(btrim(r.MENA_PRIKAZ_PLAKA), ''), Vlastni_Mena()) AS mena,
               btrim(coalesce(r.VARS_PLAKA, '')) AS vars, btrim(coalesce(r.SPES_PLAKA, '')) AS spes,
               Dej_Nazev_Objct(d.ID_ACTOR_DOKLA) AS prijemce, r.ID_PLAKA
        FROM TPLAKA r LEFT JOIN TDOKLA d ON d.ID_DOKLA = r.ID_PARDO_PLAKA
        WHERE r.ID_PLAPR_PLAKA = IdPlapr
          AND r.STRANA_PLAKA = CASE (SELECT UHR_IN_PLAPR FROM prikaz) WHEN 'I' THEN 'M' ELSE 'D' END)
    SELECT splatnost, swift, cislo, castka, mena, vars, spes, prijemce FROM radky
    WHERE NOT (SELECT SOUHRN_UCTU_PLAPR FROM prikaz)
    UNION ALL
    SELECT splatnost, swift, cislo, sum(castka), mena, '', '', min(prijemce) FROM radky
    WHERE (SELECT SOUHRN_UCTU_PLAPR FROM prikaz)
    GROUP BY splatnost, swift, cislo, mena
    ORDER BY 1, 2, 3, 5, 6
$$;

-- A domestic account number as the order file writes it: the prefix of
-- six and the number of ten digits.
CREATE OR REPLACE FUNCTION Abo_Cislo_Uctu(Cislo text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    casti text[] := string_to_array(btrim(coalesce(Cislo, '')), '-');
    predcisli text := CASE WHEN cardinality(casti) = 2 THEN casti[1] ELSE '0' END;
    zaklad text := casti[cardinality(casti)];
BEGIN
    IF cardinality(casti) NOT IN (1, 2) OR predcisli !~ '^[0-9]{1,6}$' OR coalesce(zaklad, '') !~ '^[0-9]{1,10}$' THEN
        PERFORM Odmitni(format('Číslo účtu "%s" není tuzemské číslo účtu.', coalesce(Cislo, '')));
    END IF;
    RETURN lpad(predcisli, 6, '0') || '-' || lpad(zaklad, 10, '0');
END $$;

-- The four-digit code of a Czech bank by its SWIFT code; an account kept
-- with the code in place of the SWIFT code gives the code itself.
CREATE OR REPLACE FUNCTION Kod_Banky_Abo(Swift text) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT SMER_KOD_BANKY FROM TBANKY WHERE SWIFT_BANKY = Swift),
                    CASE WHEN btrim(Swift) ~ '^[0-9]{4}$' THEN btrim(Swift) END)
$$;

-- The Czech banks' domestic order file (ABO): the header of the client,
-- the accounting file (1501 payments, 1502 collections), a group per due
-- date with its sum, the items (amounts in hellers, variable, constant and
-- specific symbol) and the ends; records end with CR LF, the text is in
-- Windows-1250.
CREATE OR REPLACE PROCEDURE Export_BP_ABO(IdPlapr bigint, UsrPart text, OUT FileName text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    zacatek record;
    ucet record;
    skupina record;
    p record;
    kod_banky text;
    obsah text;
    konec constant text := E'\r\n';
BEGIN
    zacatek := Zacni_Export_Plapr(IdPlapr, UsrPart, 'Export_BP_ABO');
    SELECT s.CISLO_BANUC_SLBUC AS cislo, Kod_Banky_Abo(s.SWIFT_BANUC_SLBUC) AS banka, o.NAZEV_OBJCT AS nazev INTO ucet
    FROM TSLBUC s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SLBUC
    WHERE s.ID_SLBUC = zacatek.IdSlbuc;
    IF NOT EXISTS (SELECT 1 FROM Platby_Plapr(IdPlapr)) THEN
        PERFORM Odmitni('Platební příkaz neobsahuje žádnou platbu k odeslání.');
    END IF;
    obsah := 'UHL1' || to_char(Curr_Lumra_Date(), 'DDMMYY') || rpad(left(coalesce(ucet.nazev, ''), 20), 20)
        || right(Abo_Cislo_Uctu(ucet.cislo), 10) || '001999000000000000' || konec
        || '1 ' || CASE (SELECT UHR_IN_PLAPR FROM TPLAPR WHERE ID_PLAPR = IdPlapr) WHEN 'I' THEN '1502' ELSE '1501' END
        || ' ' || lpad(zacatek.Poradi::text, 3, '0') || '000 ' || lpad(coalesce(ucet.banka, ''), 4, '0') || konec;
    FOR skupina IN SELECT Splatnost AS den, sum(Castka) AS suma FROM Platby_Plapr(IdPlapr) GROUP BY 1 ORDER BY 1 LOOP
        obsah := obsah || '2 ' || Abo_Cislo_Uctu(ucet.cislo) || ' ' || lpad((skupina.suma * 100)::bigint::text, 14, '0')
            || ' ' || to_char(skupina.den, 'DDMMYY') || konec;
        FOR p IN SELECT * FROM Platby_Plapr(IdPlapr) WHERE Splatnost = skupina.den ORDER BY Swift, Cislo, Mena, Vars LOOP
            IF p.Mena <> 'CZK' THEN
                PERFORM Odmitni(format('Příkaz ABO platí jen v korunách, platba na účet %s je v měně %s.', p.Cislo, p.Mena));
            END IF;
            kod_banky := Kod_Banky_Abo(p.Swift);
            IF coalesce(kod_banky, '') !~ '^[0-9]{4}$' THEN
                PERFORM Odmitni(format('Banka "%s" účtu %s nemá čtyřmístný kód.', p.Swift, p.Cislo));
            END IF;
            IF p.Vars !~ '^[0-9]{0,10}$' OR p.Spes !~ '^[0-9]{0,10}$' THEN
                PERFORM Odmitni(format('Symboly platby na účet %s smějí mít jen nejvýše 10 číslic.', p.Cislo));
            END IF;
            obsah := obsah || Abo_Cislo_Uctu(p.Cislo) || ' ' || lpad((p.Castka * 100)::bigint::text, 12, '0') || ' '
                || lpad(p.Vars, 10, '0') || ' ' || kod_banky || '0000 ' || lpad(p.Spes, 10, '0') || konec;
        END LOOP;
        obsah := obsah || '3 +' || konec;
    END LOOP;
    obsah := obsah || '5 +' || konec;
    INSERT INTO TDOKUM (ID_DOKUM, OBSAH_DOKUM) VALUES (IdPlapr, convert_to(obsah, 'WIN1250'))
        ON CONFLICT (ID_DOKUM) DO UPDATE SET OBSAH_DOKUM = EXCLUDED.OBSAH_DOKUM;
    FileName := zacatek.FileName;
END $$;

-- A text inside an XML element.
CREATE OR REPLACE FUNCTION Xml_Text(Text text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT replace(replace(replace(replace(coalesce(Text, ''), '&', '&amp;'), '<', '&lt;'), '>', '&gt;'), '"', '&quot;')
$$;

-- A creditor's or debtor's IBAN: the bank account's own, or the number
-- itself when it is one.
CREATE OR REPLACE FUNCTION Iban_Uctu(Swift text, Cislo text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    iban text := coalesce((SELECT nullif(btrim(IBAN_BANUC), '') FROM TBANUC
                           WHERE SWIFT_BANUC = Swift AND CISLO_BANUC = Cislo),
                          upper(replace(coalesce(Cislo, ''), ' ', '')));
BEGIN
    IF iban !~ '^[A-Z]{2}[0-9]{2}[A-Z0-9]{1,30}$' THEN
        PERFORM Odmitni(format('Účet %s nemá IBAN.', coalesce(Cislo, '')));
    END IF;
    RETURN iban;
END $$;

-- SEPA credit transfer (pain.001.001.03) in UTF-8: the group header with
-- the count and the control sum of all payments, one payment information
-- per due date with its own count and sum, a transaction per payment.
CREATE OR REPLACE PROCEDURE Export_BP_Pain001(IdPlapr bigint, UsrPart text, OUT FileName text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    zacatek record;
    ucet record;
    skupina record;
    p record;
    obsah text;
    msg text;
    nl constant text := E'\n';
BEGIN
    zacatek := Zacni_Export_Plapr(IdPlapr, UsrPart, 'Export_BP_Pain001');
    SELECT s.SWIFT_BANUC_SLBUC AS swift, s.CISLO_BANUC_SLBUC AS cislo, Dej_Nazev_Objct(coalesce(Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')), 0)) AS firma
        INTO ucet FROM TSLBUC s WHERE s.ID_SLBUC = zacatek.IdSlbuc;
    IF NOT EXISTS (SELECT 1 FROM Platby_Plapr(IdPlapr)) THEN
        PERFORM Odmitni('Platební příkaz neobsahuje žádnou platbu k odeslání.');
    END IF;
    msg := 'PP' || IdPlapr || '-' || to_char(Curr_Lumra_Date(), 'YYYYMMDD') || '-' || zacatek.Poradi;
    obsah := '<?xml version="1.0" encoding="UTF-8"?>' || nl
        || '<Document xmlns="urn:iso:std:iso:20022:tech:xsd:pain.001.001.03">' || nl
        || ' <CstmrCdtTrfInitn>' || nl
        || '  <GrpHdr>' || nl
        || '   <MsgId>' || msg || '</MsgId>' || nl
        || '   <CreDtTm>' || to_char(Curr_Lumra_TimeStamp(), 'YYYY-MM-DD"T"HH24:MI:SS') || '</CreDtTm>' || nl
        || '   <NbOfTxs>' || (SELECT count(*) FROM Platby_Plapr(IdPlapr)) || '</NbOfTxs>' || nl
        || '   <CtrlSum>' || to_char((SELECT sum(Castka) FROM Platby_Plapr(IdPlapr)), 'FM999999999999990.00') || '</CtrlSum>' || nl
        || '   <InitgPty><Nm>' || Xml_Text(ucet.firma) || '</Nm></InitgPty>' || nl
        || '  </GrpHdr>' || nl;
    FOR skupina IN SELECT Splatnost AS den, count(*) AS pocet, sum(Castka) AS suma FROM Platby_Plapr(IdPlapr)
                   GROUP BY 1 ORDER BY 1 LOOP
        obsah := obsah || '  <PmtInf>' || nl
            || '   <PmtInfId>' || msg || '-' || to_char(skupina.den, 'YYYYMMDD') || '</PmtInfId>' || nl
            || '   <PmtMtd>TRF</PmtMtd>' || nl
            || '   <NbOfTxs>' || skupina.pocet || '</NbOfTxs>' || nl
            || '   <CtrlSum>' || to_char(skupina.suma, 'FM999999999999990.00') || '</CtrlSum>' || nl
            || '   <PmtTpInf><SvcLvl><Cd>SEPA</Cd></SvcLvl></PmtTpInf>' || nl
            || '   <ReqdExctnDt>' || to_char(skupina.den, 'YYYY-MM-DD') || '</ReqdExctnDt>' || nl
            || '   <Dbtr><Nm>' || Xml_Text(ucet.firma) || '</Nm></Dbtr>' || nl
            || '   <DbtrAcct><Id><IBAN>' || Iban_Uctu(ucet.swift, ucet.cislo) || '</IBAN></Id></DbtrAcct>' || nl
            || '   <DbtrAgt><FinInstnId><BIC>' || Xml_Text(ucet.swift) || '</BIC></FinInstnId></DbtrAgt>' || nl
            || '   <ChrgBr>SLEV</ChrgBr>' || nl;
        FOR p IN SELECT * FROM Platby_Plapr(IdPlapr) WHERE Splatnost = skupina.den ORDER BY Swift, Cislo, Mena, Vars LOOP
            obsah := obsah || '   <CdtTrfTxInf>' || nl
                || '    <PmtId><EndToEndId>' || coalesce(nullif(Xml_Text(p.Vars), ''), 'NOTPROVIDED') || '</EndToEndId></PmtId>' || nl
                || '    <Amt><InstdAmt Ccy="' || Xml_Text(p.Mena) || '">' || to_char(p.Castka, 'FM999999999999990.00')
                || '</InstdAmt></Amt>' || nl
                || '    <CdtrAgt><FinInstnId><BIC>' || Xml_Text(p.Swift) || '</BIC></FinInstnId></CdtrAgt>' || nl
                || '    <Cdtr><Nm>' || Xml_Text(coalesce(p.Prijemce, 'NEUVEDENO')) || '</Nm></Cdtr>' || nl
                || '    <CdtrAcct><Id><IBAN>' || Iban_Uctu(p.Swift, p.Cislo) || '</IBAN></Id></CdtrAcct>' || nl
                || '   </CdtTrfTxInf>' || nl;
        END LOOP;
        obsah := obsah || '  </PmtInf>' || nl;
    END LOOP;
    obsah := obsah || ' </CstmrCdtTrfInitn>' || nl || '</Document>' || nl;
    INSERT INTO TDOKUM (ID_DOKUM, OBSAH_DOKUM) VALUES (IdPlapr, convert_to(obsah, 'UTF8'))
        ON CONFLICT (ID_DOKUM) DO UPDATE SET OBSAH_DOKUM = EXCLUDED.OBSAH_DOKUM;
    FileName := zacatek.FileName;
END $$;

-- The printed order (its default report "X_PLAT_PRIK") and the split of
-- one recipient's account ("X_PLAT_PRIK_ROZPIS", the account in
-- PrnString255): the order PrnID with its account and the payments, by
-- due date.
CREATE OR REPLACE VIEW DK_PLAT_PRIK WITH (security_invoker = true) AS
SELECT o.CISLO_OBJCT, o.NAZEV_OBJCT,
       s.CISLO_BANUC_SLBUC || '/' || coalesce(Kod_Banky_Abo(s.SWIFT_BANUC_SLBUC), s.SWIFT_BANUC_SLBUC, '') AS Z_UCTU,
       CASE pr.UHR_IN_PLAPR WHEN 'I' THEN 'Příkaz k inkasu' ELSE 'Příkaz k úhradě' END AS DRUH,
       r.ID_PLAKA, r.DAT_SPLAT_PLAKA AS SPLATNOST, coalesce(Dej_Nazev_Objct(d.ID_ACTOR_DOKLA), '') AS PRIJEMCE,
       coalesce(r.CISLO_BANUC_PLAKA, '') || '/' || coalesce(Kod_Banky_Abo(r.SWIFT_BANUC_PLAKA), r.SWIFT_BANUC_PLAKA, '')
           AS UCET,
       r.CISLO_BANUC_PLAKA, coalesce(r.VARS_PLAKA, '') AS VS, coalesce(r.SPES_PLAKA, '') AS SS,
       CAST(abs(r.CASTKA_OPER_PLAKA) AS numeric(18, 2)) AS CASTKA, r.STRANA_PLAKA
FROM TOBJCT o JOIN TPLAPR pr ON pr.ID_PLAPR = o.ID_OBJCT
JOIN TPLAKA r ON r.ID_PLAPR_PLAKA = o.ID_OBJCT
LEFT JOIN TSLBUC s ON s.ID_SLBUC = o.OTEC_OBJCT
LEFT JOIN TDOKLA d ON d.ID_DOKLA = r.ID_PARDO_PLAKA
WHERE o.ID_OBJCT = CAST(_lumra_sys.session_variable('prnid') AS bigint)
ORDER BY r.DAT_SPLAT_PLAKA, r.ID_PLAKA;

CREATE OR REPLACE VIEW DK_PLAT_PRIK_ROZPIS WITH (security_invoker = true) AS
SELECT * FROM DK_PLAT_PRIK WHERE CISLO_BANUC_PLAKA = _lumra_sys.session_variable('prnstring255')
ORDER BY SPLATNOST, ID_PLAKA;
