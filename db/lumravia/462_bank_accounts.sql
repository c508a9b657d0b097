-- Bank accounts of contacts: an account (TBANUC) is one per bank code and
-- number and may belong to several contacts (TSUBUC links). The client
-- changes them only through the routines below, which check the write
-- right on every contact the change touches and keep a contact's default
-- account single; anybody who records a payment may still add a known
-- account (TBANUC's insert policy).
ALTER TABLE TBANUC ADD COLUMN IBAN_BANUC varchar(40), ADD COLUMN ID_AUTOR_BANUC bigint,
    ADD COLUMN TS_MODIF_BANUC timestamp(0), ADD COLUMN POZNAMKA_BANUC text,
    ADD COLUMN DAT_ZANIK_BANUC date NOT NULL DEFAULT DATE '2032-12-31';
ALTER TABLE TSUBUC ADD COLUMN STD_SUBUC boolean NOT NULL DEFAULT false;
CREATE INDEX IDX_SWIFT_CISLO_SUBUC ON TSUBUC (SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC);
-- The counter-account of a bank statement row.
ALTER TABLE TBANOB ADD COLUMN SWIFT_BANOB varchar(20), ADD COLUMN CISLO_BANUC_BANOB varchar(40);
CREATE INDEX IDX_UCET_BANOB ON TBANOB (SWIFT_BANOB, CISLO_BANUC_BANOB);

-- Who changed an account last, and when.
CREATE FUNCTION Trg_Banuc_Autor() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.ID_AUTOR_BANUC := nullif(Dej_Id_Uziv(), 0);
    NEW.TS_MODIF_BANUC := localtimestamp(0);
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_BANUC_AUTOR BEFORE INSERT OR UPDATE ON TBANUC
    FOR EACH ROW EXECUTE FUNCTION Trg_Banuc_Autor();

-- Unlinking an account changes the contact, it does not delete it.
DROP POLICY smaz ON TSUBUC;
CREATE POLICY smaz ON TSUBUC FOR DELETE USING (Pravo_Objct_Uziv(ID_SUBJC_SUBUC, 'W'));

-- Refuses unless the user may change the contact's accounts.
CREATE FUNCTION Over_Pravo_SubUc(IdSubjc bigint) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdSubjc IS NULL OR NOT Pravo_Objct_Uziv(IdSubjc, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit bankovní účty kontaktu %s.', coalesce(Dej_Nazev_Objct(IdSubjc), '')));
    END IF;
END $$;

-- Links the contact to the account, recording the account first when it
-- is new (its currency and IBAN are taken only then).
CREATE PROCEDURE Pripoj_SubUc(IdSubjc bigint, Swift text, Cislo text, Mena text, Iban text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Pravo_SubUc(IdSubjc);
    IF coalesce(trim(Swift), '') = '' OR coalesce(trim(Cislo), '') = '' THEN
        PERFORM Odmitni('Číslo účtu a kód banky jsou povinné údaje.');
    END IF;
    INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC, IBAN_BANUC)
    VALUES (trim(Swift), trim(Cislo), nullif(trim(Mena), ''), nullif(trim(Iban), ''))
    ON CONFLICT (SWIFT_BANUC, CISLO_BANUC) DO NOTHING;
    INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC)
    VALUES (IdSubjc, trim(Swift), trim(Cislo))
    ON CONFLICT DO NOTHING;
END $$;

-- Removes only the contact's link; the account stays for the others and
-- for the payments that name it.
CREATE PROCEDURE Odpoj_SubUc(IdSubjc bigint, Swift text, Cislo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Pravo_SubUc(IdSubjc);
    DELETE FROM TSUBUC WHERE ID_SUBJC_SUBUC = IdSubjc AND SWIFT_BANUC_SUBUC = Swift AND CISLO_BANUC_SUBUC = Cislo;
END $$;

-- Moves the contact's link from one account to another (recorded when new
-- with the currency and IBAN given); the contact's default stays with it.
CREATE PROCEDURE Presmeruj_SubUc(IdSubjc bigint, StarySwift text, StaryCislo text, Swift text, Cislo text,
    Mena text, Iban text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    vychozi boolean;
BEGIN
    PERFORM Over_Pravo_SubUc(IdSubjc);
    SELECT STD_SUBUC INTO vychozi FROM TSUBUC
        WHERE ID_SUBJC_SUBUC = IdSubjc AND SWIFT_BANUC_SUBUC = StarySwift AND CISLO_BANUC_SUBUC = StaryCislo;
    IF NOT FOUND THEN
        PERFORM Odmitni('Bankovní účet není ke kontaktu připojen.');
    END IF;
    CALL Pripoj_SubUc(IdSubjc, Swift, Cislo, Mena, Iban);
    IF (StarySwift, StaryCislo) IS DISTINCT FROM (trim(Swift), trim(Cislo)) THEN
        DELETE FROM TSUBUC WHERE ID_SUBJC_SUBUC = IdSubjc AND SWIFT_BANUC_SUBUC = StarySwift
            AND CISLO_BANUC_SUBUC = StaryCislo;
        UPDATE TSUBUC SET STD_SUBUC = vychozi
            WHERE ID_SUBJC_SUBUC = IdSubjc AND SWIFT_BANUC_SUBUC = trim(Swift) AND CISLO_BANUC_SUBUC = trim(Cislo);
    END IF;
END $$;

-- Changes the account itself, for every contact that has it: its
-- currency and IBAN, and its bank code and number when they change (then
-- the links move to the new key and the old row goes unless an own
-- account still names it). Whoever changes it must be allowed to change
-- every contact that holds it.
CREATE PROCEDURE Zmen_BanUc(IdSubjc bigint, StarySwift text, StaryCislo text, Swift text, Cislo text,
    Mena text, Iban text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    bez text;
    stary TBANUC%ROWTYPE;
BEGIN
    PERFORM Over_Pravo_SubUc(IdSubjc);
    SELECT string_agg(coalesce(Dej_Nazev_Objct(ID_SUBJC_SUBUC), ID_SUBJC_SUBUC::text), ', ') INTO bez
        FROM TSUBUC WHERE SWIFT_BANUC_SUBUC = StarySwift AND CISLO_BANUC_SUBUC = StaryCislo
        AND NOT Pravo_Objct_Uziv(ID_SUBJC_SUBUC, 'W');
    IF bez IS NOT NULL THEN
        PERFORM Odmitni('Účet používají i kontakty, které nesmíte měnit: ' || bez);
    END IF;
    SELECT * INTO stary FROM TBANUC WHERE SWIFT_BANUC = StarySwift AND CISLO_BANUC = StaryCislo FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM Odmitni('Bankovní účet neexistuje.');
    END IF;
    IF (StarySwift, StaryCislo) = (trim(Swift), trim(Cislo)) THEN
        UPDATE TBANUC SET MENA_BANUC = nullif(trim(Mena), ''), IBAN_BANUC = nullif(trim(Iban), '')
            WHERE SWIFT_BANUC = StarySwift AND CISLO_BANUC = StaryCislo;
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM TBANUC WHERE SWIFT_BANUC = trim(Swift) AND CISLO_BANUC = trim(Cislo)) THEN
        PERFORM Odmitni(format('Účet %s již existuje.', trim(Cislo)));
    END IF;
    INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC, IBAN_BANUC, POZNAMKA_BANUC, DAT_ZANIK_BANUC)
    VALUES (trim(Swift), trim(Cislo), nullif(trim(Mena), ''), nullif(trim(Iban), ''), stary.POZNAMKA_BANUC,
            stary.DAT_ZANIK_BANUC);
    UPDATE TSUBUC SET SWIFT_BANUC_SUBUC = trim(Swift), CISLO_BANUC_SUBUC = trim(Cislo)
        WHERE SWIFT_BANUC_SUBUC = StarySwift AND CISLO_BANUC_SUBUC = StaryCislo;
    IF NOT EXISTS (SELECT 1 FROM TSLBUC WHERE SWIFT_BANUC_SLBUC = StarySwift AND CISLO_BANUC_SLBUC = StaryCislo) THEN
        DELETE FROM TBANUC WHERE SWIFT_BANUC = StarySwift AND CISLO_BANUC = StaryCislo;
    END IF;
END $$;

-- Makes the account the contact's default and clears the contact's other
-- defaults in the same statement.
CREATE PROCEDURE Nastav_Std_SubUc(IdSubjc bigint, Swift text, Cislo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Pravo_SubUc(IdSubjc);
    IF NOT EXISTS (SELECT 1 FROM TSUBUC WHERE ID_SUBJC_SUBUC = IdSubjc AND SWIFT_BANUC_SUBUC = Swift
                   AND CISLO_BANUC_SUBUC = Cislo) THEN
        PERFORM Odmitni('Bankovní účet není ke kontaktu připojen.');
    END IF;
    UPDATE TSUBUC SET STD_SUBUC = (SWIFT_BANUC_SUBUC = Swift AND CISLO_BANUC_SUBUC = Cislo)
        WHERE ID_SUBJC_SUBUC = IdSubjc
        AND STD_SUBUC IS DISTINCT FROM (SWIFT_BANUC_SUBUC = Swift AND CISLO_BANUC_SUBUC = Cislo);
END $$;
