-- What objects and relations need beyond the object table: the object's own
-- rights rows, the keys by which typed text finds an object (serial numbers
-- of items, variable symbols of documents, alternative product identifiers,
-- bank accounts of contacts), the languages, the owner, parent and note of
-- a relation and its advice extension.

-- Rights given to a subject on one object (in a role, possibly through a
-- notice relation) beyond its owners.
CREATE TABLE TOBPRV (
    ID_OBPRV bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_OBJCT_OBPRV bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    ID_SUBJC_OBPRV bigint NOT NULL,
    ID_SMROU_OBPRV bigint,
    ID_VAZBY_OBPRV bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBJCT_OBPRV ON TOBPRV (ID_OBJCT_OBPRV);

-- The logo of an object (a firm's, a contract's...) as a JPEG picture,
-- printed on its documents; kept by whoever may write the object.
CREATE TABLE TOBLOG (
    ID_OBLOG bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    LOGO_OBLOG bytea NOT NULL,
    DT_MODIF_OBLOG timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Whether the logged-in user may configure the code list of the object:
-- writing the object, or a rights row naming him its administrator (role
-- 41145). The user is the login's, never the client's word.
CREATE FUNCTION Pravo_Cfg_Ciselniku(IdObjct bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce(Pravo_Objct_Uziv(IdObjct, 'W')
        OR EXISTS (SELECT 1 FROM TOBPRV WHERE ID_OBJCT_OBPRV = IdObjct AND ID_SUBJC_OBPRV = Dej_Id_Uziv()
                   AND ID_SMROU_OBPRV = 41145), false)
$$;

-- Items (class OBPR): the serial number, the price in the home currency,
-- the manufacturer, the model product, the owner, the location (a
-- warehouse when its type is SK, else a contact; type X none) and the user
-- who cares for the item.
CREATE TABLE TPREDM (
    ID_PREDM bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    SERIAL_NO_PREDM varchar(40),
    CENA_NM_PREDM numeric(18, 2),
    ID_VYROBCE_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_PRODU_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_VLASTNIK_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_UMISTENI_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TYP_UMISTENI_PREDM char(2) NOT NULL DEFAULT 'XX',
    ID_PECUJE_PREDM bigint REFERENCES TOBJCT ON DELETE SET NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Fixed assets (class OBPRMJ): the form of evidence, the accounts of
-- evidence, acquisition and accumulated depreciation, the cost centre, the
-- depreciation group and the life flags.
CREATE TABLE TMAJET (
    ID_MAJET bigint PRIMARY KEY REFERENCES TPREDM ON DELETE CASCADE,
    FORMA_EVID_MAJET char(1) NOT NULL DEFAULT 'X',
    UCET_EVID_MAJET varchar(10),
    UCET_PORIZ_MAJET varchar(10),
    UCET_OPRAV_MAJET varchar(10),
    STRED_MAJET varchar(10),
    ODPIS_SKUP_MAJET char(2) NOT NULL DEFAULT 'XX',
    HMOTNY_MAJET boolean NOT NULL DEFAULT true,
    START_PORIZENI_MAJET boolean NOT NULL DEFAULT false,
    PREVZAT_PECUJICIM_MAJET boolean NOT NULL DEFAULT false,
    START_UZIVANI_MAJET boolean NOT NULL DEFAULT false,
    VYRAZEN_Z_EVID_MAJET boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_SERIAL_NO_PREDM ON TPREDM (SERIAL_NO_PREDM);

-- Payment data of a document.
CREATE TABLE TPARDO (
    ID_PARDO bigint PRIMARY KEY REFERENCES TDOKLA ON DELETE CASCADE,
    VARS_PARDO varchar(20),
    CISLO_BANUC_PARDO varchar(40),
    SWIFT_BANUC_PARDO varchar(20),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_VARS_PARDO ON TPARDO (VARS_PARDO);

-- Alternative identifiers of a product (EAN codes and the like).
CREATE TABLE TPROCI (
    ID_PRODU_PROCI bigint NOT NULL REFERENCES TPRODU ON DELETE CASCADE,
    IDENT_PROCI varchar(40) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_PRODU_PROCI, IDENT_PROCI)
);
CREATE INDEX IDX_IDENT_PROCI ON TPROCI (IDENT_PROCI);

-- The banks of each country: SWIFT code, the country's routing code (the
-- Czech four-digit bank code) and the name.
CREATE TABLE TBANKY (
    SWIFT_BANKY varchar(20) NOT NULL,
    SMER_KOD_BANKY varchar(10),
    ZEME_BANKY varchar(3) NOT NULL REFERENCES TSTATY,
    NAZEV_BANKY varchar(100) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SWIFT PRIMARY KEY (SWIFT_BANKY)
);
-- A bank made in the code list is an organisation (its id); the mask of its
-- account numbers, its statement import and order export procedures and
-- where its exchange-rate list is read from and kept.
ALTER TABLE TBANKY ADD COLUMN ID_BANKY bigint UNIQUE REFERENCES TORGAN ON DELETE CASCADE,
    ADD COLUMN MASKA_CISLA_BANKY varchar(40), ADD COLUMN IMP_PROC_NAME_BANKY varchar(63),
    ADD COLUMN EXP_PROC_NAME_BANKY varchar(63), ADD COLUMN KURZ_URL_BANKY varchar(255),
    ADD COLUMN KURZ_PATH_BANKY varchar(255);
CREATE INDEX IDX_ZEME_BANKY ON TBANKY (ZEME_BANKY, NAZEV_BANKY);

-- Known bank accounts (number and bank code) and the accounts of contacts.
CREATE TABLE TBANUC (
    SWIFT_BANUC varchar(20) NOT NULL,
    CISLO_BANUC varchar(40) NOT NULL,
    MENA_BANUC varchar(3),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (SWIFT_BANUC, CISLO_BANUC)
);
CREATE TABLE TSUBUC (
    ID_SUBJC_SUBUC bigint NOT NULL REFERENCES TSUBJC ON DELETE CASCADE,
    SWIFT_BANUC_SUBUC varchar(20) NOT NULL,
    CISLO_BANUC_SUBUC varchar(40) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC),
    FOREIGN KEY (SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) REFERENCES TBANUC
);
CREATE INDEX IDX_CISLO_SUBUC ON TSUBUC (CISLO_BANUC_SUBUC, SWIFT_BANUC_SUBUC);

-- The currencies: the code (as documents and accounts write it) and the
-- name; each has its money product (TPRPEN) made through its viewer.
CREATE TABLE IF NOT EXISTS TPMENY (
    IDS_PMENY varchar(3) PRIMARY KEY CHECK (IDS_PMENY = upper(IDS_PMENY)),
    NAZEV_PMENY varchar(60) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Languages: the system's three-letter code, the ISO 639-2 one and the
-- hexadecimal Windows language identifier (the spelling dictionary's).
CREATE TABLE TLANGS (
    LANG_LANGS varchar(3) PRIMARY KEY,
    ALPHA3_LANA3_LANGS char(3) NOT NULL,
    NAZEV_LANGS varchar(60),
    HEX_CODE_LANGS varchar(8),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Translations of an object's texts: one row per object, field (its
-- technical name in the dictionary) and language; as readable and
-- changeable as the object.
CREATE TABLE TOBLTX (
    ID_OBJCT_OBLTX bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    NAZEV_TECH_SMKOM_OBLTX varchar(31) NOT NULL,
    LANG_LANGS_OBLTX varchar(3) NOT NULL REFERENCES TLANGS CHECK (LANG_LANGS_OBLTX = upper(LANG_LANGS_OBLTX)),
    PREKLAD_OBLTX varchar(254),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_OBJCT_OBLTX, NAZEV_TECH_SMKOM_OBLTX, LANG_LANGS_OBLTX)
);
SELECT Chran_Objektovou_Tabulku('tobltx', 'id_objct_obltx');

-- The advice (notice) extension of a relation, keyed by the relation.
CREATE TABLE TVAAVI (
    ID_VAAVI bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    ID_VAZBY_VAAVI bigint,
    TYP_AVIZA_VAAVI varchar(4),
    PROC_VLAST_VAAVI varchar(32),
    OTEVRENO_VAAVI boolean,
    FEED_BACK_VAAVI integer,
    ZPRACOVANO_VAAVI boolean,
    POZAD_HODN_VAAVI boolean,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Documents: currency and total; relations: owner, parent relation, note.
ALTER TABLE TDOKLA ADD COLUMN MENA_DOKLA varchar(3), ADD COLUMN CAST_CELK_DOKLA numeric(18, 4);
ALTER TABLE TVAZBY ADD COLUMN ID_VLASTNIK_VAZBY bigint, ADD COLUMN ID_OTEC_VAZBY bigint,
    ADD COLUMN POZNAMKA_VAZBY text;

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tobprv', 'id_objct_obprv'), ('tpredm', 'id_predm'), ('tmajet', 'id_majet'), ('tpardo', 'id_pardo'), ('tproci', 'id_produ_proci'),
    ('tsubuc', 'id_subjc_subuc'), ('toblog', 'id_oblog')) AS x(t, c);
-- Removing a logo is changing the object.
DROP POLICY smaz ON TOBLOG;
CREATE POLICY smaz ON TOBLOG FOR DELETE USING (Pravo_Objct_Uziv(ID_OBLOG, 'W'));
-- A right on an object is given by its owner or the top administrator
-- only, whoever else may write the object.
DROP POLICY vloz ON TOBPRV;
CREATE POLICY vloz ON TOBPRV FOR INSERT WITH CHECK (Je_Top_Admin() OR EXISTS (
    SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_OBJCT_OBPRV AND ID_OWNUSR_OBJCT = Dej_Id_Uziv()));
DROP POLICY smaz ON TOBPRV;
CREATE POLICY smaz ON TOBPRV FOR DELETE USING (Je_Top_Admin() OR EXISTS (
    SELECT 1 FROM TOBJCT WHERE ID_OBJCT = ID_OBJCT_OBPRV AND ID_OWNUSR_OBJCT = Dej_Id_Uziv()));
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Top_Admin() OR Je_Vyvojar()') FROM (VALUES ('tlangs'), ('tbanky')) AS x(t);
SELECT Chran_Spravcovskou_Tabulku('tpmeny', 'Je_Top_Admin() OR Je_Vyvojar()');
-- A known account is a fact anybody who records a payment may add.
ALTER TABLE TBANUC ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TBANUC FOR SELECT USING (true);
CREATE POLICY vloz ON TBANUC FOR INSERT WITH CHECK (true);
CREATE POLICY spravuj ON TBANUC FOR ALL USING (Je_Admin_Uziv()) WITH CHECK (Je_Admin_Uziv());
SELECT Chran_Vazebni_Tabulku('tvaavi', 'id_vaavi');

-- The subject that acts for an object (its actor), 0 when none.
CREATE FUNCTION Dej_Id_Actor(IdObjct bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_ACTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdObjct), 0)
$$;

-- The contact holding a bank account; 0 when no contact or several do.
CREATE FUNCTION Dej_Id_Subj_Podle_BanUc(Cislo text, Swift text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN count(*) = 1 THEN min(ID_SUBJC_SUBUC) ELSE 0 END
    FROM TSUBUC WHERE CISLO_BANUC_SUBUC = trim(Cislo) AND SWIFT_BANUC_SUBUC = trim(Swift)
$$;

-- A bank of the code list with its organisation: the organisation made and
-- marked as a bank and the bank's row, together; the new bank's id (its
-- organisation's). For whoever may change the banks.
CREATE OR REPLACE FUNCTION Zaloz_Banku(Nazev text, Swift text, Zeme text, SmerKod text, Maska text) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id bigint;
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        PERFORM Odmitni('Číselník bank smí měnit jen vrcholový administrátor.');
    END IF;
    IF coalesce(btrim(Nazev), '') = '' OR coalesce(btrim(Swift), '') = '' OR coalesce(btrim(Zeme), '') = '' THEN
        PERFORM Odmitni('Banka musí mít vyplněný název, swift kód a zemi.');
    END IF;
    id := CREATE_OBJCT('OBSUOR', btrim(Nazev));
    UPDATE TORGAN SET BANKA_ORGAN = true WHERE ID_ORGAN = id;
    INSERT INTO TBANKY (ID_BANKY, SWIFT_BANKY, ZEME_BANKY, SMER_KOD_BANKY, MASKA_CISLA_BANKY, NAZEV_BANKY)
    VALUES (id, upper(btrim(Swift)), upper(btrim(Zeme)), nullif(upper(btrim(SmerKod)), ''),
            nullif(upper(btrim(Maska)), ''), btrim(Nazev));
    RETURN id;
END $$;

-- The organisation of the bank of the SWIFT code, or of the Czech bank
-- code that an account may keep in its place (null for an unknown bank). A
-- bank of the code list without one gets it here (its name, marked as a
-- bank) when the user may make organisations, so that an own account's bank
-- can be the partner of its payment orders.
CREATE OR REPLACE FUNCTION Dej_Organizaci_Banky(Swift text) RETURNS bigint
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    kod text;
    id bigint;
    nazev text;
BEGIN
    SELECT SWIFT_BANKY, ID_BANKY, NAZEV_BANKY INTO kod, id, nazev FROM TBANKY
    WHERE SWIFT_BANKY = Swift OR (btrim(Swift) ~ '^[0-9]{4}$' AND SMER_KOD_BANKY = btrim(Swift) AND ZEME_BANKY = 'CZ')
    ORDER BY SWIFT_BANKY = Swift DESC, SWIFT_BANKY LIMIT 1 FOR UPDATE;
    IF kod IS NULL OR id IS NOT NULL OR NOT Pravo_Uziv_Insert('OBSUOR') THEN
        RETURN id;
    END IF;
    id := CREATE_OBJCT('OBSUOR', nazev);
    UPDATE TORGAN SET BANKA_ORGAN = true WHERE ID_ORGAN = id;
    UPDATE TBANKY SET ID_BANKY = id WHERE SWIFT_BANKY = kod;
    RETURN id;
END $$;

-- A bank's values but its SWIFT code, which stays as it was made; the name
-- of its organisation too when it has one.
CREATE OR REPLACE PROCEDURE Uloz_Banku(Swift text, Nazev text, Zeme text, SmerKod text, Maska text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    organizace bigint;
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        PERFORM Odmitni('Číselník bank smí měnit jen vrcholový administrátor.');
    END IF;
    IF coalesce(btrim(Nazev), '') = '' OR coalesce(btrim(Zeme), '') = '' THEN
        PERFORM Odmitni('Banka musí mít vyplněný název, swift kód a zemi.');
    END IF;
    UPDATE TBANKY SET NAZEV_BANKY = btrim(Nazev), ZEME_BANKY = upper(btrim(Zeme)),
        SMER_KOD_BANKY = nullif(upper(btrim(SmerKod)), ''), MASKA_CISLA_BANKY = nullif(upper(btrim(Maska)), '')
    WHERE SWIFT_BANKY = Swift RETURNING ID_BANKY INTO organizace;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Banka "%s" neexistuje.', Swift));
    END IF;
    UPDATE TOBJCT SET NAZEV_OBJCT = btrim(Nazev) WHERE ID_OBJCT = organizace;
END $$;

-- What the closer determination of an organisation keeps: the procedure
-- that imports the bank's exchange-rate list, and the health insurers.
ALTER TABLE TBANKY ADD COLUMN IF NOT EXISTS IMP_PROC_KURZ_LIST_BANKY varchar(63);
CREATE TABLE IF NOT EXISTS TZDRPO (
    ID_ZDRPO bigint PRIMARY KEY REFERENCES TORGAN ON DELETE CASCADE,
    KOD_ZDRPO varchar(10) CHECK (KOD_ZDRPO = upper(KOD_ZDRPO)),
    ID_OSOBY_ZDRPO bigint REFERENCES TOBJCT ON DELETE SET NULL,
    VARS_ZDRPO varchar(10),
    KS_ZDRPO varchar(10),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
-- An insurer's row is read and changed as its organisation.
SELECT Chran_Objektovou_Tabulku('tzdrpo', 'id_zdrpo');

-- The organisation IdOrg marked as a bank with its row of the banks' code
-- list (made or changed; the name is the organisation's). For whoever may
-- change the organisation.
CREATE OR REPLACE PROCEDURE Uloz_Banku_Organizace(IdOrg bigint, Swift text, Zeme text, SmerKod text, ImpProc text,
                                                  ExpProc text, KurzUrl text, KurzPath text, ImpKurz text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    nazev text := (SELECT NAZEV_OBJCT FROM TOBJCT JOIN TORGAN ON ID_ORGAN = ID_OBJCT WHERE ID_OBJCT = IdOrg);
    swiftu text := upper(btrim(coalesce(Swift, '')));
BEGIN
    IF nazev IS NULL OR NOT Pravo_Objct_Uziv(IdOrg, 'W') THEN
        PERFORM Odmitni('Organizaci nemáte právo měnit.');
    END IF;
    IF swiftu = '' OR coalesce(btrim(Zeme), '') = '' THEN
        PERFORM Odmitni('Banka musí mít vyplněný swift kód a zemi.');
    END IF;
    IF EXISTS (SELECT FROM TBANKY WHERE SWIFT_BANKY = swiftu AND ID_BANKY IS DISTINCT FROM IdOrg) THEN
        PERFORM Odmitni(format('Swift kód "%s" už má jiná banka.', swiftu));
    END IF;
    UPDATE TORGAN SET BANKA_ORGAN = true WHERE ID_ORGAN = IdOrg;
    INSERT INTO TBANKY (ID_BANKY, SWIFT_BANKY, ZEME_BANKY, SMER_KOD_BANKY, NAZEV_BANKY, IMP_PROC_NAME_BANKY,
                        EXP_PROC_NAME_BANKY, KURZ_URL_BANKY, KURZ_PATH_BANKY, IMP_PROC_KURZ_LIST_BANKY)
    VALUES (IdOrg, swiftu, upper(btrim(Zeme)), nullif(upper(btrim(SmerKod)), ''), nazev, nullif(btrim(ImpProc), ''),
            nullif(btrim(ExpProc), ''), nullif(btrim(KurzUrl), ''), nullif(btrim(KurzPath), ''),
            nullif(btrim(ImpKurz), ''))
    ON CONFLICT (ID_BANKY) DO UPDATE SET SWIFT_BANKY = EXCLUDED.SWIFT_BANKY, ZEME_BANKY = EXCLUDED.ZEME_BANKY,
        SMER_KOD_BANKY = EXCLUDED.SMER_KOD_BANKY, NAZEV_BANKY = EXCLUDED.NAZEV_BANKY,
        IMP_PROC_NAME_BANKY = EXCLUDED.IMP_PROC_NAME_BANKY, EXP_PROC_NAME_BANKY = EXCLUDED.EXP_PROC_NAME_BANKY,
        KURZ_URL_BANKY = EXCLUDED.KURZ_URL_BANKY, KURZ_PATH_BANKY = EXCLUDED.KURZ_PATH_BANKY,
        IMP_PROC_KURZ_LIST_BANKY = EXCLUDED.IMP_PROC_KURZ_LIST_BANKY;
END $$;

-- The organisation IdOrg marked as a health insurer with its row (made or
-- changed). For whoever may change the organisation.
CREATE OR REPLACE PROCEDURE Uloz_Zdrpo_Organizace(IdOrg bigint, Kod text, IdOsoby bigint, VarS text, KonS text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM TORGAN WHERE ID_ORGAN = IdOrg) OR NOT Pravo_Objct_Uziv(IdOrg, 'W') THEN
        PERFORM Odmitni('Organizaci nemáte právo měnit.');
    END IF;
    UPDATE TORGAN SET ZDRAV_POJ_ORGAN = true WHERE ID_ORGAN = IdOrg;
    INSERT INTO TZDRPO (ID_ZDRPO, KOD_ZDRPO, ID_OSOBY_ZDRPO, VARS_ZDRPO, KS_ZDRPO)
    VALUES (IdOrg, nullif(upper(btrim(Kod)), ''), IdOsoby, nullif(btrim(VarS), ''), nullif(btrim(KonS), ''))
    ON CONFLICT (ID_ZDRPO) DO UPDATE SET KOD_ZDRPO = EXCLUDED.KOD_ZDRPO, ID_OSOBY_ZDRPO = EXCLUDED.ID_OSOBY_ZDRPO,
        VARS_ZDRPO = EXCLUDED.VARS_ZDRPO, KS_ZDRPO = EXCLUDED.KS_ZDRPO;
END $$;

-- The organisation IdOrg is no longer a bank (Role 'B') or a health
-- insurer ('Z'): its row of that role deleted, its mark cleared.
CREATE OR REPLACE PROCEDURE Zrus_Roli_Organizace(IdOrg bigint, Role text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM TORGAN WHERE ID_ORGAN = IdOrg) OR NOT Pravo_Objct_Uziv(IdOrg, 'W') THEN
        PERFORM Odmitni('Organizaci nemáte právo měnit.');
    END IF;
    IF Role = 'B' THEN
        DELETE FROM TBANKY WHERE ID_BANKY = IdOrg;
        UPDATE TORGAN SET BANKA_ORGAN = false WHERE ID_ORGAN = IdOrg;
    ELSIF Role = 'Z' THEN
        DELETE FROM TZDRPO WHERE ID_ZDRPO = IdOrg;
        UPDATE TORGAN SET ZDRAV_POJ_ORGAN = false WHERE ID_ORGAN = IdOrg;
    ELSE
        PERFORM Odmitni(format('Neznámá role organizace "%s".', Role));
    END IF;
END $$;
