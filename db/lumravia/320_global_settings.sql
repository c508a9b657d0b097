-- What the global settings read after login besides TGLINF: the firm's own
-- organisations with their default stock, cash desk and bank account
-- (TVLORG), cost centres (TSTRED), payroll periods (TMZOBD), VAT numbers
-- (TVATNO) and those of the own organisations (TVATOR); with them the
-- import definitions (TDFIMP), the templates assigned to users (TPRSAB), the
-- translations of texts of objects (TPREKL) and the small questions the
-- object classes ask.

CREATE TABLE TVLORG (
    ID_VLORG bigint NOT NULL,
    ID_ORGAN_VLORG bigint NOT NULL REFERENCES TORGAN ON DELETE CASCADE,
    ID_DFLT_STOCK_VLORG bigint,
    ID_DFLT_CASH_VLORG bigint,
    ID_DFLT_BANK_ACC_VLORG bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_VLORG PRIMARY KEY (ID_VLORG),
    CONSTRAINT IDX_ID_ORGAN_VLORG UNIQUE (ID_ORGAN_VLORG)
);

-- A cost centre, valid from one accounting period to another (none: open).
CREATE TABLE TSTRED (
    IDS_STRED varchar(4) NOT NULL,
    NAZEV_STRED varchar(60) NOT NULL DEFAULT '',
    IMPLICIT_STRED boolean NOT NULL DEFAULT false,
    IDI_UCOBD_OD_STRED integer NOT NULL DEFAULT 0,
    IDI_UCOBD_DO_STRED integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDS_STRED PRIMARY KEY (IDS_STRED)
);
-- At most one default cost centre.
CREATE UNIQUE INDEX IDX_IMPLICIT_STRED ON TSTRED (IMPLICIT_STRED) WHERE IMPLICIT_STRED;

-- A division of the firm: the other split of the accounts beside the cost
-- centres.
CREATE TABLE TUSEKY (
    IDS_USEKY varchar(4) NOT NULL,
    NAZEV_USEKY varchar(60) NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_IDS_USEKY PRIMARY KEY (IDS_USEKY)
);

-- A payroll period YYYYMM and its phase: P preparation, Z entry,
-- O corrections, U closed.
CREATE TABLE TMZOBD (
    NRM_MZOBD integer NOT NULL,
    FAZE_MZOBD char(1) NOT NULL DEFAULT 'P' CHECK (FAZE_MZOBD IN ('P', 'Z', 'O', 'U')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_NRM_MZOBD PRIMARY KEY (NRM_MZOBD)
);

CREATE TABLE TVATNO (
    VATNO_VATNO varchar(14) NOT NULL,
    STAT_VATNO varchar(3) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_VATNO_VATNO PRIMARY KEY (VATNO_VATNO)
);

-- The further VAT numbers (other countries) of an own organisation.
CREATE TABLE TVATOR (
    ID_ORGAN_VATOR bigint NOT NULL REFERENCES TORGAN ON DELETE CASCADE,
    VATNO_VATOR varchar(14) NOT NULL REFERENCES TVATNO ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ORGAN_VATNO_VATOR PRIMARY KEY (ID_ORGAN_VATOR, VATNO_VATOR)
);

-- An import definition: DRUH_DFIMP "R" reads received mail, NOVY_OBJEKT_DFIMP
-- makes new objects of the class (its code a prefix of theirs).
CREATE TABLE TDFIMP (
    ID_DFIMP bigint NOT NULL,
    NAZEV_DFIMP varchar(100) NOT NULL DEFAULT '',
    KOD_TRIDY_DFIMP varchar(16) NOT NULL,
    DRUH_DFIMP char(1) NOT NULL,
    NOVY_OBJEKT_DFIMP boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DFIMP PRIMARY KEY (ID_DFIMP)
);

-- Templates offered to a user.
CREATE TABLE TPRSAB (
    ID_SABLO_PRSAB bigint NOT NULL REFERENCES TSABLO ON DELETE CASCADE,
    ID_OSOBY_PRSAB bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_SABLO_OSOBY_PRSAB PRIMARY KEY (ID_SABLO_PRSAB, ID_OSOBY_PRSAB)
);

-- A text of an object (a column of one of its rows) in another language.
CREATE TABLE TPREKL (
    ID_OBJCT_PREKL bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    SLOUPEC_PREKL varchar(30) NOT NULL,
    JAZYK_PREKL varchar(3) NOT NULL,
    TEXT_PREKL varchar(1000) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_OBJCT_SLOUPEC_JAZYK_PREKL PRIMARY KEY (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL)
);

SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Uziv()') FROM (VALUES
    ('tvlorg'), ('tstred'), ('tuseky'), ('tmzobd'), ('tvatno'), ('tvator'), ('tdfimp'), ('tprsab')) AS x(t);
SELECT Chran_Spravcovskou_Tabulku('tprekl', 'Je_Top_Admin() OR Je_Vyvojar()');

-- The first VAT number of an organisation into the register of numbers and
-- of the organisations that use them: whoever may write the organisation
-- records its number, which the register's own rights would not let him.
-- The state is the organisation's, else the number's first two letters; a
-- number already registered keeps its state and validity.
CREATE PROCEDURE Zapis_Vatno_Organ(VatNo text, IdOrgan bigint, Zeme text, DtStart date DEFAULT NULL,
    DtEnd date DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    cislo text := upper(btrim(VatNo));
    stat text := upper(coalesce(nullif(btrim(Zeme), ''), left(upper(btrim(VatNo)), 2)));
BEGIN
    IF coalesce(cislo, '') = '' THEN
        RAISE EXCEPTION 'DIČ (VatNo) je prázdné, není co zapsat.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TORGAN WHERE ID_ORGAN = IdOrgan) OR NOT Pravo_Objct_Uziv(IdOrgan, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo zapsat DIČ organizace %.', IdOrgan USING ERRCODE = '42501';
    END IF;
    IF DtEnd < DtStart THEN
        RAISE EXCEPTION 'Konec platnosti DIČ (VatNo) je před jeho počátkem.';
    END IF;
    INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO) VALUES (cislo, stat, DtStart, DtEnd)
    ON CONFLICT (VATNO_VATNO) DO NOTHING;
    INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (IdOrgan, cislo)
    ON CONFLICT (ID_ORGAN_VATOR, VATNO_VATOR) DO NOTHING;
END $$;

-- Whether the user may change a registered VAT number: an administrator of
-- users, or who may write an organisation that uses it.
CREATE FUNCTION Smi_Menit_Vatno(VatNo text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Admin_Uziv() OR EXISTS (SELECT 1 FROM TVATOR WHERE VATNO_VATOR = VatNo
                                      AND Pravo_Objct_Uziv(ID_ORGAN_VATOR, 'W'))
$$;

-- A registered number changed: its text (the organisations' links and
-- defaults follow), state, validity and history. Documents keep the number
-- they were issued with.
CREATE PROCEDURE Uprav_Vatno(VatNo text, NoveVatNo text, Zeme text, DtStart date, DtEnd date, Historie text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    nove text := upper(btrim(NoveVatNo));
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVATNO WHERE VATNO_VATNO = VatNo) THEN
        RAISE EXCEPTION 'DIČ (VatNo) % neexistuje v tabulce TVATNO!', VatNo;
    END IF;
    IF NOT Smi_Menit_Vatno(VatNo) THEN
        RAISE EXCEPTION 'Nemáte právo měnit DIČ (VatNo) %.', VatNo USING ERRCODE = '42501';
    END IF;
    IF coalesce(nove, '') = '' THEN
        RAISE EXCEPTION 'DIČ (VatNo) je prázdné, není co zapsat.';
    END IF;
    IF DtEnd < DtStart THEN
        RAISE EXCEPTION 'Konec platnosti DIČ (VatNo) je před jeho počátkem.';
    END IF;
    IF nove <> VatNo THEN
        INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO, DT_START_VATNO, DT_END_VATNO, DT_LAST_VALID_VATNO,
            HIST_VALID_VATNO)
        SELECT nove, STAT_VATNO, DT_START_VATNO, DT_END_VATNO, DT_LAST_VALID_VATNO, HIST_VALID_VATNO
        FROM TVATNO WHERE VATNO_VATNO = VatNo;
        UPDATE TVATOR SET VATNO_VATOR = nove WHERE VATNO_VATOR = VatNo;
        UPDATE TORGAN SET VATNO_ORGAN = nove WHERE VATNO_ORGAN = VatNo;
        DELETE FROM TVATNO WHERE VATNO_VATNO = VatNo;
    END IF;
    UPDATE TVATNO SET STAT_VATNO = upper(coalesce(nullif(btrim(Zeme), ''), STAT_VATNO)), DT_START_VATNO = DtStart,
        DT_END_VATNO = DtEnd, HIST_VALID_VATNO = coalesce(Historie, HIST_VALID_VATNO)
    WHERE VATNO_VATNO = nove;
END $$;

-- A line appended to a number's verification history, the verification
-- dated today (a later date already stored stays) and, for a change of
-- validity, the start or end date set.
CREATE PROCEDURE Zapis_Historie_Vatno(VatNo text, Radek text, Sloupec text DEFAULT NULL, Datum date DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVATNO WHERE VATNO_VATNO = VatNo) THEN
        RAISE EXCEPTION 'Zápis do historie: VatNo % nenalezeno v tabulce TVATNO', VatNo;
    END IF;
    IF NOT Smi_Menit_Vatno(VatNo) THEN
        RAISE EXCEPTION 'Nemáte právo měnit DIČ (VatNo) %.', VatNo USING ERRCODE = '42501';
    END IF;
    IF coalesce(Sloupec, '') NOT IN ('', 'DT_START_VATNO', 'DT_END_VATNO') THEN
        RAISE EXCEPTION 'Zápis do historie: sloupec % nelze měnit', Sloupec;
    END IF;
    UPDATE TVATNO SET
        HIST_VALID_VATNO = HIST_VALID_VATNO || CASE WHEN HIST_VALID_VATNO = '' THEN '' ELSE E'\r\n' END || Radek,
        DT_LAST_VALID_VATNO = greatest(current_date, DT_LAST_VALID_VATNO),
        DT_START_VATNO = CASE WHEN Sloupec = 'DT_START_VATNO' AND Datum IS NOT NULL THEN Datum ELSE DT_START_VATNO END,
        DT_END_VATNO = CASE WHEN Sloupec = 'DT_END_VATNO' AND Datum IS NOT NULL THEN Datum ELSE DT_END_VATNO END
    WHERE VATNO_VATNO = VatNo;
END $$;

-- Disconnects a number from an organisation whose writer asks; a number no
-- organisation uses any more leaves the register. The count of the
-- organisations that still use it.
CREATE FUNCTION Delete_Vatno_Organ(VatNo text, IdOrgan bigint) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    zbyva integer;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdOrgan, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo měnit DIČ organizace %.', IdOrgan USING ERRCODE = '42501';
    END IF;
    DELETE FROM TVATOR WHERE VATNO_VATOR = VatNo AND ID_ORGAN_VATOR = IdOrgan;
    UPDATE TORGAN SET VATNO_ORGAN = NULL WHERE ID_ORGAN = IdOrgan AND VATNO_ORGAN = VatNo;
    SELECT count(*) INTO zbyva FROM TVATOR WHERE VATNO_VATOR = VatNo;
    IF zbyva = 0 THEN
        DELETE FROM TVATNO WHERE VATNO_VATNO = VatNo;
    END IF;
    RETURN zbyva;
END $$;

-- The text of a column of an object in a language: its translation when
-- there is one, else the column's own value. The column names its table by
-- its last five letters (NAZEV_OBJCT: TOBJCT, keyed by ID_OBJCT); a column
-- of a field type (..._SMTFL) asked for a field falls back to the field's
-- type. The table and column go into the statement as quoted identifiers;
-- the row is read with the caller's rights.
CREATE FUNCTION Preklad(IdObjct bigint, Sloupec text, Jazyk text) RETURNS text
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    pripona text := lower(right(Sloupec, 5));
    id bigint := IdObjct;
    vysledek text;
BEGIN
    SELECT TEXT_PREKL INTO vysledek FROM TPREKL
        WHERE ID_OBJCT_PREKL = IdObjct AND SLOUPEC_PREKL = upper(Sloupec) AND JAZYK_PREKL = upper(Jazyk);
    IF FOUND THEN
        RETURN vysledek;
    END IF;
    IF pripona = 'smtfl' AND NOT EXISTS (SELECT 1 FROM TSMTFL WHERE ID_SMTFL = IdObjct) THEN
        SELECT ID_TYPPOLE_SMFLD INTO id FROM TSMFLD WHERE ID_SMFLD = IdObjct;
        SELECT TEXT_PREKL INTO vysledek FROM TPREKL
            WHERE ID_OBJCT_PREKL = id AND SLOUPEC_PREKL = upper(Sloupec) AND JAZYK_PREKL = upper(Jazyk);
        IF FOUND THEN
            RETURN vysledek;
        END IF;
    END IF;
    IF id IS NULL THEN
        RETURN NULL;
    END IF;
    EXECUTE format('SELECT %I::text FROM %I WHERE %I = $1', lower(Sloupec), 't' || pripona, 'id_' || pripona)
        INTO vysledek USING id;
    RETURN vysledek;
END $$;

-- The relation type by which objects are placed into a folder of the class:
-- the type whose side B is the longest class code that begins the class's
-- code and lies below the folders; 0 for other classes. A type any folder
-- may hold (side B the folders themselves, as a delivery note in a
-- delivery) is no class's content.
CREATE FUNCTION Dej_typ_vazby_obsahu(KodTridy text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_ROLES FROM TROLES
                     WHERE _lumra_sys.begins_with(KodTridy, TRIDA_B_ROLES) AND TRIDA_B_ROLES LIKE 'OBSL_%'
                     ORDER BY length(TRIDA_B_ROLES) DESC, ID_ROLES LIMIT 1), 0)
$$;

-- What the class query's import by definition reads: a definition is named
-- by class, matrix and code, with its character-set conversion and the
-- subject advised of a new object.
ALTER TABLE TDFIMP
    ADD COLUMN MATRICNI_DFIMP varchar(10) NOT NULL DEFAULT '',
    ADD COLUMN KOD_DFIMP varchar(20) NOT NULL DEFAULT '',
    ADD COLUMN CONV_CHARSET_DFIMP char(2) NOT NULL DEFAULT 'XX',
    ADD COLUMN ID_SUBJC_AVI_DFIMP bigint,
    -- The folder and file mask the import's open dialog starts with.
    ADD COLUMN FILE_NAME_MASK_DFIMP text;
CREATE INDEX IDX_KOD_DFIMP ON TDFIMP (KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP);
