-- Bankovní účty kontaktů: IBAN, autor a okamžik změny, poznámka a zánik
-- účtu, výchozí účet kontaktu, protiúčet řádku bankovního výpisu, rutiny
-- připojení, odpojení, přesměrování a změny účtu a výchozího účtu (právo
-- zápisu ke každému dotčenému kontaktu); prognóza zůstatku v národní měně
-- odečítá národní částky nevystavených řádků.
ALTER TABLE TBANUC ADD COLUMN IF NOT EXISTS IBAN_BANUC varchar(40), ADD COLUMN IF NOT EXISTS ID_AUTOR_BANUC bigint,
    ADD COLUMN IF NOT EXISTS TS_MODIF_BANUC timestamp(0), ADD COLUMN IF NOT EXISTS POZNAMKA_BANUC text,
    ADD COLUMN IF NOT EXISTS DAT_ZANIK_BANUC date NOT NULL DEFAULT DATE '2032-12-31';
ALTER TABLE TSUBUC ADD COLUMN IF NOT EXISTS STD_SUBUC boolean NOT NULL DEFAULT false;
CREATE INDEX IF NOT EXISTS IDX_SWIFT_CISLO_SUBUC ON TSUBUC (SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC);
-- The counter-account of a bank statement row.
ALTER TABLE TBANOB ADD COLUMN IF NOT EXISTS SWIFT_BANOB varchar(20), ADD COLUMN IF NOT EXISTS CISLO_BANUC_BANOB varchar(40);
CREATE INDEX IF NOT EXISTS IDX_UCET_BANOB ON TBANOB (SWIFT_BANOB, CISLO_BANUC_BANOB);

-- Who changed an account last, and when.
CREATE OR REPLACE FUNCTION Trg_Banuc_Autor() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.ID_AUTOR_BANUC := nullif(Dej_Id_Uziv(), 0);
    NEW.TS_MODIF_BANUC := localtimestamp(0);
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_BANUC_AUTOR ON TBANUC;
CREATE TRIGGER TRG_BANUC_AUTOR BEFORE INSERT OR UPDATE ON TBANUC
    FOR EACH ROW EXECUTE FUNCTION Trg_Banuc_Autor();

-- Unlinking an account changes the contact, it does not delete it.
DROP POLICY IF EXISTS smaz ON TSUBUC;
CREATE POLICY smaz ON TSUBUC FOR DELETE USING (Pravo_Objct_Uziv(ID_SUBJC_SUBUC, 'W'));

-- Refuses unless the user may change the contact's accounts.
CREATE OR REPLACE FUNCTION Over_Pravo_SubUc(IdSubjc bigint) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF IdSubjc IS NULL OR NOT Pravo_Objct_Uziv(IdSubjc, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit bankovní účty kontaktu %s.', coalesce(Dej_Nazev_Objct(IdSubjc), '')));
    END IF;
END $$;

-- Links the contact to the account, recording the account first when it
-- is new (its currency and IBAN are taken only then).
CREATE OR REPLACE PROCEDURE Pripoj_SubUc(IdSubjc bigint, Swift text, Cislo text, Mena text, Iban text)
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
CREATE OR REPLACE PROCEDURE Odpoj_SubUc(IdSubjc bigint, Swift text, Cislo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    PERFORM Over_Pravo_SubUc(IdSubjc);
    DELETE FROM TSUBUC WHERE ID_SUBJC_SUBUC = IdSubjc AND SWIFT_BANUC_SUBUC = Swift AND CISLO_BANUC_SUBUC = Cislo;
END $$;

-- Moves the contact's link from one account to another (recorded when new
-- with the currency and IBAN given); the contact's default stays with it.
CREATE OR REPLACE PROCEDURE Presmeruj_SubUc(IdSubjc bigint, StarySwift text, StaryCislo text, Swift text, Cislo text,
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
CREATE OR REPLACE PROCEDURE Zmen_BanUc(IdSubjc bigint, StarySwift text, StaryCislo text, Swift text, Cislo text,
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
CREATE OR REPLACE PROCEDURE Nastav_Std_SubUc(IdSubjc bigint, Swift text, Cislo text)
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

CREATE OR REPLACE FUNCTION Dej_Zust_Pardo_Prognoza(IdPardo bigint, OperNm text, PouzeVystavene boolean,
    CastkaPrijde numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN upper(OperNm) = 'N' THEN p.CASTKA_A_NM_PARDO ELSE p.CASTKA_AKT_PARDO END
                     FROM TPARDO p WHERE p.ID_PARDO = IdPardo), 0)
        - CASE WHEN PouzeVystavene THEN 0 ELSE coalesce((
              SELECT sum(CASE WHEN upper(OperNm) = 'N' THEN b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB
                              ELSE b.CASTKA_ZAKL_DOKOB + b.CASTKA_DPH_DOKOB END)
              FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
              JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
              WHERE b.ID_PARDO_DOKOB = IdPardo AND NOT d.PAN_VYSTAVEN_DOKLA AND NOT o.DELETED_OBJCT
                AND NOT o.SABLONA_OBJCT), 0) END
        - coalesce(CastkaPrijde, 0)
$$;

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TBANUC', 'IBAN_BANUC', 'IBAN'), ('TBANUC', 'ID_AUTOR_BANUC', 'Posledně modifikoval'),
    ('TBANUC', 'TS_MODIF_BANUC', 'Okamžik poslední modifikace'), ('TBANUC', 'POZNAMKA_BANUC', 'Poznámka'),
    ('TBANUC', 'DAT_ZANIK_BANUC', 'Zánik'), ('TSUBUC', 'STD_SUBUC', 'Výchozí účet'),
    ('TBANOB', 'SWIFT_BANOB', 'Kód banky protiúčtu'), ('TBANOB', 'CISLO_BANUC_BANOB', 'Protiúčet')
) AS x(t, c, l);
