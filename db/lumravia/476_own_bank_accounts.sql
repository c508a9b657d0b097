-- Own bank accounts (OBSLDKBU): the export procedures of payment orders,
-- the making of a new account with its bank row, link and stock card, its
-- balances, and the export file name by mask.

-- The export procedures of payment orders (kind "BP") and the default mask
-- of the file each writes; the procedures themselves are the orders' own.
CREATE TABLE IF NOT EXISTS TEPDKL (
    PROC_NAME_EPDKL varchar(63) PRIMARY KEY,
    NAZEV_EPDKL varchar(100) NOT NULL,
    DRUH_EPDKL varchar(2) NOT NULL,
    EXP_FILENAME_MASK_EPDKL varchar(100),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tepdkl' AND schemaname = current_schema()) THEN
        PERFORM Chran_Spravcovskou_Tabulku('tepdkl', 'Je_Admin_Uziv()');
    END IF;
END $$;
INSERT INTO TEPDKL (PROC_NAME_EPDKL, NAZEV_EPDKL, DRUH_EPDKL, EXP_FILENAME_MASK_EPDKL) VALUES
    ('Export_BP_ABO', 'Příkaz ve formátu ABO (KPC)', 'BP', 'PP_%U_%D.kpc'),
    ('Export_BP_Pain001', 'Příkaz ve formátu SEPA pain.001', 'BP', 'PP_%U_%D_%X.xml')
    ON CONFLICT (PROC_NAME_EPDKL) DO NOTHING;

-- An own account's bank row, its link to the own organisation and its
-- stock card are made after its object row, in the same transaction: the
-- account row may follow the object's.
DO $$
DECLARE
    nazev text;
BEGIN
    SELECT c.conname INTO nazev FROM pg_constraint c
    WHERE c.conrelid = 'tslbuc'::regclass AND c.contype = 'f' AND c.confrelid = 'tbanuc'::regclass
        AND NOT c.condeferred;
    IF nazev IS NOT NULL THEN
        EXECUTE format('ALTER TABLE TSLBUC ALTER CONSTRAINT %I DEFERRABLE INITIALLY DEFERRED', nazev);
    END IF;
END $$;

-- The money product of a currency (a product of the class "OBPDSKPE");
-- 0 when the currency has none.
CREATE OR REPLACE FUNCTION Dej_Id_Platidla_Meny(Mena text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT min(p.ID_PRPEN) FROM TPRPEN p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRPEN
                     WHERE p.MENA_PRPEN = upper(btrim(Mena)) AND starts_with(o.TRIDA_OBJCT, 'OBPDSKPE')
                         AND NOT o.SABLONA_OBJCT), 0)
$$;

-- Completes a new own bank account whose object row the caller has just
-- written: the account row (currency and IBAN), the own organisation's link
-- to it and the account's stock card of the currency's money product. The
-- stock card's id. A failure leaves the caller's transaction to roll back.
CREATE OR REPLACE FUNCTION Zaloz_Bankovni_Ucet(IdSlbuc bigint, Mena text, Iban text) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    ucet record;
    produkt bigint;
    organizace bigint;
    karta bigint;
BEGIN
    SELECT btrim(SWIFT_BANUC_SLBUC) AS swift, btrim(CISLO_BANUC_SLBUC) AS cislo INTO ucet
    FROM TSLBUC WHERE ID_SLBUC = IdSlbuc;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdSlbuc, 'W') THEN
        PERFORM Odmitni(format('Bankovní účet %s neexistuje nebo jej nesmíte měnit.', IdSlbuc));
    END IF;
    IF coalesce(ucet.swift, '') = '' OR coalesce(ucet.cislo, '') = '' THEN
        PERFORM Odmitni('Bankovní účet musí mít vyplněný kód banky i číslo účtu.');
    END IF;
    produkt := Dej_Id_Platidla_Meny(Mena);
    IF produkt = 0 THEN
        PERFORM Odmitni(format('Měna "%s" nemá v databázi platidlo.', coalesce(Mena, '')));
    END IF;
    -- An account already known (a contact's) keeps what it has.
    INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC, IBAN_BANUC)
    VALUES (ucet.swift, ucet.cislo, upper(btrim(Mena)), nullif(upper(btrim(Iban)), ''))
    ON CONFLICT (SWIFT_BANUC, CISLO_BANUC) DO UPDATE
        SET MENA_BANUC = coalesce(TBANUC.MENA_BANUC, EXCLUDED.MENA_BANUC),
            IBAN_BANUC = coalesce(TBANUC.IBAN_BANUC, EXCLUDED.IBAN_BANUC);
    organizace := coalesce(Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')), 0);
    IF EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = organizace) THEN
        INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC)
        VALUES (organizace, ucet.swift, ucet.cislo) ON CONFLICT DO NOTHING;
    END IF;
    CALL Create_Vazba(produkt, IdSlbuc, 178, karta);
    RETURN karta;
END $$;

-- A new IBAN of an own bank account, for whoever may change the account.
CREATE OR REPLACE PROCEDURE Zmen_Iban_Bankovniho_Uctu(IdSlbuc bigint, Iban text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSLBUC WHERE ID_SLBUC = IdSlbuc) OR NOT Pravo_Objct_Uziv(IdSlbuc, 'W') THEN
        PERFORM Odmitni(format('Bankovní účet %s neexistuje nebo jej nesmíte měnit.', IdSlbuc));
    END IF;
    UPDATE TBANUC b SET IBAN_BANUC = nullif(upper(btrim(Iban)), '')
    FROM TSLBUC s
    WHERE s.ID_SLBUC = IdSlbuc AND b.SWIFT_BANUC = s.SWIFT_BANUC_SLBUC AND b.CISLO_BANUC = s.CISLO_BANUC_SLBUC;
END $$;

-- The balance of a book's stock card in the home currency: its issued
-- documents' totals in the home currency, or their totals where they are
-- in the home currency already.
CREATE OR REPLACE FUNCTION Dej_Zust_Produ_Nm_SlDkl(IdKarty bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(Smer_Dokladu_Slozky(o.ID_OBJCT) * coalesce(d.CAST_C_NM_DOKLA,
               CASE WHEN coalesce(d.MENA_DOKLA, Vlastni_Mena()) = Vlastni_Mena() THEN d.CAST_CELK_DOKLA END, 0)), 0)
    FROM TVAZBY v JOIN TOBJCT o ON o.OTEC_OBJCT = v.ID_B_VAZBY
        JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
    WHERE v.ID_VAZBY = IdKarty AND NOT o.SABLONA_OBJCT AND d.VYSTAVEN_DOKLA
$$;

-- The balance of an account (a prefix: a synthetic account takes in its
-- analytic ones) in the journal of the logged-in accounting period: up to
-- the partial period DUcOb (all when null), of the cost centre Stred (all
-- when null); debit minus credit.
CREATE OR REPLACE FUNCTION Dej_Zust_Uctu_Ducob(Ucet text, DUcOb integer, Stred text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    WITH obdobi AS (
        SELECT p.IDI_DUCOB FROM TDUCOB p
        WHERE p.IDI_UCOBD_DUCOB = coalesce(
                  (SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = DUcOb),
                  Str2BigInt(_lumra_sys.session_variable('idakucobd'))::integer)
            AND (DUcOb IS NULL OR p.DT_START_DUCOB <= (SELECT DT_START_DUCOB FROM TDUCOB WHERE IDI_DUCOB = DUcOb))),
    u AS (SELECT replace(btrim(coalesce(Ucet, '')), '-', '') AS ucet)
    SELECT CASE WHEN (SELECT ucet FROM u) = '' THEN 0 ELSE coalesce(sum(
               CASE WHEN starts_with(replace(j.UCET_MD_UDENI, '-', ''), (SELECT ucet FROM u))
                         AND (Stred IS NULL OR j.STRED_MD_UDENI = Stred) THEN j.CASTKA_UDENI ELSE 0 END
             - CASE WHEN starts_with(replace(j.UCET_DAL_UDENI, '-', ''), (SELECT ucet FROM u))
                         AND (Stred IS NULL OR j.STRED_DAL_UDENI = Stred) THEN j.CASTKA_UDENI ELSE 0 END), 0) END
    FROM TUDENI j WHERE j.IDI_DUCOB_UDENI IN (SELECT IDI_DUCOB FROM obdobi)
$$;

-- The name of a payment order's export file by the mask: "%X" the
-- distinguishing text the user typed (at most 10 characters), "%U" the
-- account's number, "%D" the working date (yyyymmdd), "%C" the day's number
-- of the file (two digits at least), "%%" a percent sign.
-- The result is a bare file name, so that it stays inside the account's
-- export folder: neither the text nor the name may hold a path separator,
-- "..", or a control character.
CREATE OR REPLACE FUNCTION Generuj_Exp_FileName(IdSlBuc bigint, ExpMask text, UsrPart text, Poradi integer DEFAULT 1)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    cast_uziv text := coalesce(UsrPart, '');
    cislo text;
    jmeno text := '';
    i integer := 1;
    znak text;
BEGIN
    IF cast_uziv ~ '[/\\[:cntrl:]]' OR strpos(cast_uziv, '..') > 0 THEN
        PERFORM Odmitni('Rozlišení jména souboru nesmí obsahovat lomítko, zpětné lomítko, ".." ani řídicí znaky.');
    END IF;
    IF length(cast_uziv) > 10 THEN
        PERFORM Odmitni('Rozlišení jména souboru smí mít nejvýše 10 znaků.');
    END IF;
    SELECT coalesce(CISLO_BANUC_SLBUC, '') INTO cislo FROM TSLBUC WHERE ID_SLBUC = IdSlBuc;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Bankovní účet %s neexistuje.', IdSlBuc));
    END IF;
    WHILE i <= length(coalesce(ExpMask, '')) LOOP
        znak := substr(ExpMask, i, 1);
        IF znak = '%' AND i < length(ExpMask) THEN
            i := i + 1;
            jmeno := jmeno || CASE substr(ExpMask, i, 1)
                WHEN 'X' THEN cast_uziv
                WHEN 'U' THEN replace(cislo, '/', '-')
                WHEN 'D' THEN to_char(Curr_Lumra_Date(), 'YYYYMMDD')
                WHEN 'C' THEN lpad(coalesce(Poradi, 1)::text, 2, '0')
                WHEN '%' THEN '%'
                ELSE '%' || substr(ExpMask, i, 1) END;
        ELSE
            jmeno := jmeno || znak;
        END IF;
        i := i + 1;
    END LOOP;
    IF btrim(jmeno) IN ('', '.', '..') OR jmeno ~ '[/\\[:cntrl:]]' OR strpos(jmeno, '..') > 0 THEN
        PERFORM Odmitni(format('Maska "%s" nedává platné jméno souboru.', coalesce(ExpMask, '')));
    END IF;
    RETURN jmeno;
END $$;
