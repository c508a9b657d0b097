-- Documents (classes OBDM...) with their files and web designs,
-- communications (OBKO...) with ordinary letters (OBKOBP), and the folders
-- of communication (OBSLSK...) with discussions (OBSLSKDI).

-- Web designs (style sheets) an HTML document may be shown with.
CREATE TABLE TWDSGN (
    IDI_WDSGN integer PRIMARY KEY,
    NAZEV_WDSGN varchar(100) NOT NULL DEFAULT '',
    FILENAME_WDSGN varchar(255) NOT NULL DEFAULT '',
    ENABLE_FOR_WINGUI_WDSGN boolean NOT NULL DEFAULT true,
    SIRKA_WINGUI_WDSGN integer,
    PORADI_WDSGN integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The web design a document folder (OBSLDS) gives the HTML documents in
-- it when it passes them its rights (Set_Prava_Obj_ve_slozce); NULL none.
ALTER TABLE TSLOZK ADD COLUMN IDI_WDSGN_SLOZK integer REFERENCES TWDSGN ON DELETE SET NULL;

-- A document: DRUH_DOKUM 0 internal (text of the system), 1 a file kept in
-- OBSAH_DOKUM, 2 not determined. The extension is upper case, no dot.
CREATE TABLE TDOKUM (
    ID_DOKUM bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    DRUH_DOKUM integer NOT NULL DEFAULT 0,
    FILE_NAME_DOKUM varchar(1000),
    FILE_EXT_DOKUM varchar(8),
    CONTENT_TYPE_DOKUM varchar(100),
    OBSAH_DOKUM bytea,
    VASE_CISLO_DOKUM varchar(40),
    IDI_WDSGN_DOKUM integer REFERENCES TWDSGN ON DELETE SET NULL,
    IDI_BINFM_DOKUM integer,
    SKARTACE_DOKUM varchar(10),
    DAT_ARCH_DO_DOKUM date,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_FILE_EXT_DOKUM ON TDOKUM (FILE_EXT_DOKUM);

-- A communication: the matter it belongs to and the user who handles it
-- (the handling itself is a relation of role 180 from that user).
CREATE TABLE TKOMUN (
    ID_KOMUN bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    ID_OBCHOD_KOMUN bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_VEC_KOMUN bigint REFERENCES TOBJCT ON DELETE SET NULL,
    DAT_ODES_AS_STR_KOMUN varchar(64),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBCHOD_KOMUN ON TKOMUN (ID_OBCHOD_KOMUN);
CREATE INDEX IDX_VEC_KOMUN ON TKOMUN (ID_VEC_KOMUN);

-- An ordinary letter: DO_POSTA "D" received, "O" being sent.
CREATE TABLE TPOSTA (
    ID_POSTA bigint PRIMARY KEY REFERENCES TKOMUN ON DELETE CASCADE,
    DO_POSTA char(1) NOT NULL DEFAULT 'O' CHECK (DO_POSTA IN ('D', 'O')),
    VICE_STRAN_POSTA boolean NOT NULL DEFAULT false,
    OSLOVENI_POSTA varchar(100),
    VLASTNI_TEXT_POSTA boolean NOT NULL DEFAULT false,
    DOPORUCENE_POSTA boolean NOT NULL DEFAULT false,
    DODEJKA_POSTA boolean NOT NULL DEFAULT false,
    DO_VLAST_RUKOU_POSTA boolean NOT NULL DEFAULT false,
    EXPRES_POSTA boolean NOT NULL DEFAULT false,
    KREHKE_POSTA boolean NOT NULL DEFAULT false,
    NESKLADNE_POSTA boolean NOT NULL DEFAULT false,
    ZNAMKY_POSTA boolean NOT NULL DEFAULT false,
    POZDRZENO_POSTA boolean NOT NULL DEFAULT false,
    CISLO_PROTI_POSTA varchar(40),
    ID_PROTISTRANA_POSTA bigint REFERENCES TOBJCT ON DELETE SET NULL,
    BALENI_POSTA varchar(10),
    PREPRAVCE_POSTA varchar(10),
    CENA_POJIST_POSTA numeric(18, 2),
    DOBIRKA_KC_POSTA numeric(18, 2),
    POSTOVNE_POSTA numeric(18, 2),
    HMOT_GRAM_POSTA integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_PROTISTRANA_POSTA ON TPOSTA (ID_PROTISTRANA_POSTA);
CREATE INDEX IDX_CISLO_PROTI_POSTA ON TPOSTA (CISLO_PROTI_POSTA);

-- The user's templates of paper letters whose kind is "O" (a letter, not a
-- parcel); a new letter to a folder's contacts chooses among them when
-- there are two or more. Null: the logged-in user.
CREATE FUNCTION Dej_Pocet_Sablon_Dopisu(IdUziv bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM Dej_Sablony(IdUziv, 'OBKOBP', NULL) s
    WHERE (SELECT p.DO_POSTA FROM TPOSTA p WHERE p.ID_POSTA = s.ID_SABLO) = 'O'
$$;

-- A folder of communication.
CREATE TABLE TSLKOM (
    ID_SLKOM bigint PRIMARY KEY REFERENCES TSLOZK ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- A discussion: the object it is about, who may post (TYP_DISKU: "D" a
-- distribution list, "J" named users, "S" a user group, "V" anybody) and
-- the list or group for "D" and "S". Begin and end are the object's
-- DAT_VZNIK_OBJCT and DAT_ZANIK_OBJCT.
CREATE TABLE TDISKU (
    ID_DISKU bigint PRIMARY KEY REFERENCES TSLKOM ON DELETE CASCADE,
    ID_OBJCT_DISKU bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_SESUB_DISKU bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TYP_DISKU char(1) NOT NULL DEFAULT 'V' CHECK (TYP_DISKU IN ('D', 'J', 'S', 'V')),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBJCT_DISKU ON TDISKU (ID_OBJCT_DISKU);

-- A methodology (OBDMPL) and a knowledge-base entry (OBDMZB, its kind from
-- the code list TYP_KN_BASE): documents whose text is their content.
CREATE TABLE TPOLIT (
    ID_POLIT bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE TABLE TZNBAZ (
    ID_ZNBAZ bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
    TYP_ZNBAZ varchar(3),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- The reference number under which an object is kept in a file (type 102).
CREATE TABLE TVAOBX (
    ID_VAOBX bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    CISLO_JEDNACI_VAOBX varchar(50),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Vazebni_Tabulku('tvaobx', 'id_vaobx');

-- The reference number of the relation under which an object is kept in a
-- case file (the case file's content lists show it); null when none.
CREATE OR REPLACE FUNCTION Dej_cj_ve_spisu(IdVazby bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CISLO_JEDNACI_VAOBX::text FROM TVAOBX WHERE ID_VAOBX = IdVazby
$$;

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tdokum', 'id_dokum'), ('tkomun', 'id_komun'), ('tposta', 'id_posta'), ('tslkom', 'id_slkom'),
    ('tdisku', 'id_disku'), ('tpolit', 'id_polit'), ('tznbaz', 'id_znbaz')) AS x(t, c);
SELECT Chran_Spravcovskou_Tabulku('twdsgn', 'Je_Top_Admin() OR Je_Vyvojar()');

-- The address labels of one print of a letter's addressees, a row per
-- contact with its address supplement. Each client connection writes its
-- own rows (the column's default) and sees, reads back and clears only
-- those, so two clients printing at once never meet.
CREATE TABLE TSTITK (
    ID_STITK bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    CLIENT_NUMBER_STITK integer NOT NULL DEFAULT _lumra_sys.client_number(),
    ID_SUBJC_STITK bigint NOT NULL,
    DOPLNEK_STITK varchar(2000),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_CLIENT_NUMBER_STITK ON TSTITK (CLIENT_NUMBER_STITK);
ALTER TABLE TSTITK ENABLE ROW LEVEL SECURITY;
CREATE POLICY vlastni ON TSTITK FOR ALL USING (CLIENT_NUMBER_STITK = _lumra_sys.client_number())
    WITH CHECK (CLIENT_NUMBER_STITK = _lumra_sys.client_number());

-- The salutation of a letter to the contact: the letter's own when it has
-- one, else one by the kind of contact (a woman by her surname; Czech
-- declines a man's surname, so a man gets none).
CREATE FUNCTION Dej_Osloveni(IdSubjc bigint, Osloveni text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(btrim(Osloveni), ''),
                    (SELECT CASE os.POHL_OSOBY
                                WHEN 'Z' THEN btrim('Vážená paní ' || coalesce(os.PRIJMENI_OSOBY, ''))
                                WHEN 'M' THEN 'Vážený pane'
                                ELSE 'Vážená paní, vážený pane' END
                     FROM TOSOBY os WHERE os.ID_OSOBY = IdSubjc),
                    'Vážení obchodní přátelé')
$$;

-- The postal address of a letter's addressee with the supplement of the
-- addressee's relation (printed under the name).
CREATE FUNCTION Dej_Adresu_Adresata(IdSubjc bigint, Doplnek text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN nullif(btrim(Doplnek), '') IS NULL THEN a.adresa
                WHEN strpos(a.adresa, E'\r\n') = 0 THEN concat_ws(E'\r\n', nullif(a.adresa, ''), btrim(Doplnek))
                ELSE split_part(a.adresa, E'\r\n', 1) || E'\r\n' || btrim(Doplnek)
                     || substr(a.adresa, strpos(a.adresa, E'\r\n')) END
    FROM (SELECT Dej_Adresu(IdSubjc) AS adresa) a
$$;

-- The content type of a document's file: the stored one, else the one its
-- extension names; "application/octet-stream" for an unknown extension and
-- null for a document the user may not read.
CREATE FUNCTION Get_document_content_type(IdDokum bigint) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(nullif(CONTENT_TYPE_DOKUM, ''), CASE upper(coalesce(FILE_EXT_DOKUM, ''))
        WHEN 'HTM' THEN 'text/html' WHEN 'HTML' THEN 'text/html' WHEN 'TXT' THEN 'text/plain'
        WHEN 'CSV' THEN 'text/csv' WHEN 'XML' THEN 'text/xml' WHEN 'RTF' THEN 'application/rtf'
        WHEN 'PDF' THEN 'application/pdf' WHEN 'JPG' THEN 'image/jpeg' WHEN 'JPEG' THEN 'image/jpeg'
        WHEN 'PNG' THEN 'image/png' WHEN 'GIF' THEN 'image/gif' WHEN 'ZIP' THEN 'application/zip'
        WHEN 'DOC' THEN 'application/msword' WHEN 'XLS' THEN 'application/vnd.ms-excel'
        WHEN 'DOCX' THEN 'application/vnd.openxmlformats-officedocument.wordprocessingml.document'
        WHEN 'XLSX' THEN 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet'
        WHEN 'ODT' THEN 'application/vnd.oasis.opendocument.text'
        WHEN 'ODS' THEN 'application/vnd.oasis.opendocument.spreadsheet'
        ELSE 'application/octet-stream' END)
    FROM TDOKUM WHERE ID_DOKUM = IdDokum
$$;
