-- Dopisy běžné pošty: pracovní tabulka adresních štítků TSTITK (řádky
-- klienta, který je zapsal), oslovení a adresa adresáta s doplňkem, dotaz a
-- tři tiskové pohledy dopisu s definicemi sestav a činnosti dopisu v TTRCIN;
-- varianty odpovědí ankety TANVAR a zaznamenané odpovědi TANKOD; číselník
-- typů hovoru TYP_HOVORU, vytočení čísla a vlastnost procesu "hovor
-- uskutečněn" (PAN_USKUTECNEN_HOVOR) v TTRCIN, předání etapy procesu jinému
-- referentovi (STAGE_CHANGE_REFERENT). Vazba
-- adresáta dopisu (200) má kontakt na straně A a dopis na straně B.

-- The address labels of one print of a letter's addressees, a row per
-- contact with its address supplement. Each client connection writes its
-- own rows (the column's default) and sees, reads back and clears only
-- those, so two clients printing at once never meet.
CREATE TABLE IF NOT EXISTS TSTITK (
    ID_STITK bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    CLIENT_NUMBER_STITK integer NOT NULL DEFAULT _lumra_sys.client_number(),
    ID_SUBJC_STITK bigint NOT NULL,
    DOPLNEK_STITK varchar(2000),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS IDX_CLIENT_NUMBER_STITK ON TSTITK (CLIENT_NUMBER_STITK);
ALTER TABLE TSTITK ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS vlastni ON TSTITK;
CREATE POLICY vlastni ON TSTITK FOR ALL USING (CLIENT_NUMBER_STITK = _lumra_sys.client_number())
    WITH CHECK (CLIENT_NUMBER_STITK = _lumra_sys.client_number());

-- The salutation of a letter to the contact: the letter's own when it has
-- one, else one by the kind of contact (a woman by her surname; Czech
-- declines a man's surname, so a man gets none).
CREATE OR REPLACE FUNCTION Dej_Osloveni(IdSubjc bigint, Osloveni text) RETURNS text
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
CREATE OR REPLACE FUNCTION Dej_Adresu_Adresata(IdSubjc bigint, Doplnek text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN nullif(btrim(Doplnek), '') IS NULL THEN a.adresa
                WHEN strpos(a.adresa, E'\r\n') = 0 THEN concat_ws(E'\r\n', nullif(a.adresa, ''), btrim(Doplnek))
                ELSE split_part(a.adresa, E'\r\n', 1) || E'\r\n' || btrim(Doplnek)
                     || substr(a.adresa, strpos(a.adresa, E'\r\n')) END
    FROM (SELECT Dej_Adresu(IdSubjc) AS adresa) a
$$;

-- The answer variants of a survey in their order, each with the number of
-- answers given. IDI_ANVAR numbers the variants within their survey (so
-- two surveys have variants of the same numbers); a new variant takes the
-- next number and goes last unless given its place.
CREATE TABLE IF NOT EXISTS TANVAR (
    ID_ANKET_ANVAR bigint NOT NULL REFERENCES TANKET ON DELETE CASCADE,
    IDI_ANVAR integer NOT NULL,
    ODPOVED_ANVAR varchar(255) NOT NULL DEFAULT '',
    PORADI_ANVAR integer NOT NULL DEFAULT 0,
    POCET_ODPOVEDI_ANVAR integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (ID_ANKET_ANVAR, IDI_ANVAR)
);
CREATE INDEX IF NOT EXISTS IDX_ANKET_ANVAR ON TANVAR (ID_ANKET_ANVAR, PORADI_ANVAR);
CREATE OR REPLACE FUNCTION Trg_Nova_Varianta() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.IDI_ANVAR IS NULL THEN
        NEW.IDI_ANVAR := (SELECT coalesce(max(IDI_ANVAR), 0) + 1 FROM TANVAR WHERE ID_ANKET_ANVAR = NEW.ID_ANKET_ANVAR);
    END IF;
    IF coalesce(NEW.PORADI_ANVAR, 0) = 0 THEN
        NEW.PORADI_ANVAR := (SELECT coalesce(max(PORADI_ANVAR), 0) + 1 FROM TANVAR
                             WHERE ID_ANKET_ANVAR = NEW.ID_ANKET_ANVAR);
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_NOVA_VARIANTA ON TANVAR;
CREATE TRIGGER TRG_NOVA_VARIANTA BEFORE INSERT ON TANVAR FOR EACH ROW EXECUTE FUNCTION Trg_Nova_Varianta();

-- The answers recorded for a survey: the variant chosen, who answered (a
-- user or a contact's alias), when, and a comment.
CREATE TABLE IF NOT EXISTS TANKOD (
    ID_ANKOD bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_ANKET_ANKOD bigint NOT NULL REFERENCES TANKET ON DELETE CASCADE,
    IDI_ANVAR_ANKOD integer NOT NULL,
    ID_UZIVA_ANKOD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_ALIAS_KONT_ANKOD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    TS_ZAZNAM_ANKOD timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP,
    KOMENT_ANKOD text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    FOREIGN KEY (ID_ANKET_ANKOD, IDI_ANVAR_ANKOD) REFERENCES TANVAR ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS IDX_VARIANTA_ANKOD ON TANKOD (ID_ANKET_ANKOD, IDI_ANVAR_ANKOD);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES ('tanvar', 'id_anket_anvar'), ('tankod', 'id_anket_ankod')) AS x(t, c)
WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policies WHERE schemaname = current_schema() AND tablename = x.t);

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TSTITK', 'Štítky dopisu'),
    ('TANVAR', 'Varianty odpovědí ankety'),
    ('TANKOD', 'Odpovědi ankety')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TSTITK', 'ID_STITK', 'Štítek'),
    ('TSTITK', 'CLIENT_NUMBER_STITK', 'Číslo klienta'),
    ('TSTITK', 'ID_SUBJC_STITK', 'Kontakt'),
    ('TSTITK', 'DOPLNEK_STITK', 'Doplněk adresy'),
    ('TANVAR', 'IDI_ANVAR', 'Varianta'),
    ('TANVAR', 'ID_ANKET_ANVAR', 'Anketa'),
    ('TANVAR', 'ODPOVED_ANVAR', 'Odpověď'),
    ('TANVAR', 'PORADI_ANVAR', 'Pořadí'),
    ('TANVAR', 'POCET_ODPOVEDI_ANVAR', 'Počet odpovědí'),
    ('TANKOD', 'ID_ANKOD', 'Odpověď ankety'),
    ('TANKOD', 'ID_ANKET_ANKOD', 'Anketa'),
    ('TANKOD', 'IDI_ANVAR_ANKOD', 'Varianta'),
    ('TANKOD', 'ID_UZIVA_ANKOD', 'Uživatel'),
    ('TANKOD', 'ID_ALIAS_KONT_ANKOD', 'Kontakt'),
    ('TANKOD', 'TS_ZAZNAM_ANKOD', 'Zaznamenáno'),
    ('TANKOD', 'KOMENT_ANKOD', 'Komentář')) AS x(tabulka, sloupec, nazev);

-- The references of the new tables, as the fresh install lists them.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tanvar', 'tankod')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 27, 'Dk_bez_posta', a.uuid, $q$SELECT o.ID_OBJCT, v.ID_VAZBY, o.CISLO_OBJCT, o.NAZEV_OBJCT,
       to_char(coalesce(o.DAT_VZNIK_OBJCT, CURRENT_TIMESTAMP), 'DD.MM.YYYY') AS DATUM_DOPISU,
       p.CISLO_PROTI_POSTA, a.NAZEV_OBJCT AS NAZEV_ADRESATA,
       Dej_Adresu_Adresata(v.ID_A_VAZBY, d.DOPL_ADR_VAOAP) AS ADRESA_PROTISTRANY,
       Dej_Osloveni(v.ID_A_VAZBY, p.OSLOVENI_POSTA) AS OSLOVENI,
       Dej_Adresu(Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'))) AS ADRESA_ODESILATELE,
       CASE WHEN p.VLASTNI_TEXT_POSTA OR o.ID_SABLO_OBJCT IS NULL THEN o.TEXT_OBJCT
            ELSE (SELECT s.TEXT_OBJCT FROM TOBJCT s WHERE s.ID_OBJCT = o.ID_SABLO_OBJCT) END AS TEXT_DOPISU
FROM TOBJCT o
JOIN TPOSTA p ON p.ID_POSTA = o.ID_OBJCT
JOIN TVAZBY v ON v.ID_B_VAZBY = o.ID_OBJCT AND v.ID_ROLES_VAZBY = 200
JOIN TOBJCT a ON a.ID_OBJCT = v.ID_A_VAZBY
LEFT JOIN TVAOAP d ON d.ID_VAOAP = v.ID_VAZBY$q$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 27 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Dk_bez_posta'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pk_bez_posta_dopis', a.uuid, $v$`Pk_bez_posta_dopis` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 LTEXT 1,0,0 360 80 66048 0
  VALUE _ ADRESA_ODESILATELE _
  FONT 8 238 34 "Arial"
 LTEXT 2,380,130 297 110 66048 0
  VALUE _ ADRESA_PROTISTRANY _
  FONT 10 238 34 "Arial" BOLD
 LTEXT "Vaše značka" 3,0,260 150 16 0 0
  FONT 8 238 34 "Arial"
 LTEXT "Naše značka" 4,160,260 150 16 0 0
  FONT 8 238 34 "Arial"
 LTEXT "Datum" 5,520,260 157 16 0 0
  FONT 8 238 34 "Arial"
 LTEXT 6,0,276 150 18 65536 0
  VALUE _ CISLO_PROTI_POSTA _
 LTEXT 7,160,276 150 18 65536 0
  VALUE _ CISLO_OBJCT _
 LTEXT 8,520,276 157 18 65536 0
  VALUE _ DATUM_DOPISU _
 LTEXT 9,0,310 677 20 65536 0
  VALUE _ NAZEV_OBJCT _
  FONT 10 238 34 "Arial" BOLD
 LTEXT 10,0,340 677 20 65536 0
  VALUE _ OSLOVENI _
 LTEXT 11,0,376 677 20 66048 0
  VALUE _ TEXT_DOPISU _
 LTEXT "S pozdravem" 12,0,420 677 20 0 0
 LTEXT " " 13,0,940 677 20 0 0
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pk_bez_posta_dopis'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pk_dopis_s_adresou', a.uuid, $v$`Pk_dopis_s_adresou` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 LTEXT 1,380,20 297 110 66048 0
  VALUE _ ADRESA_PROTISTRANY _
  FONT 10 238 34 "Arial" BOLD
 RTEXT 2,520,150 157 18 65536 0
  VALUE _ DATUM_DOPISU _
 LTEXT 3,0,180 677 20 65536 0
  VALUE _ OSLOVENI _
 LTEXT 4,0,216 677 20 66048 0
  VALUE _ TEXT_DOPISU _
 LTEXT "S pozdravem" 5,0,260 677 20 0 0
 LTEXT " " 6,0,940 677 20 0 0
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pk_dopis_s_adresou'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pk_dopis_obyc', a.uuid, $v$`Pk_dopis_obyc` CURSORVIEW 0 0 677 1000
FONT 10 238 34 "Arial"
BEGIN
 RTEXT 1,520,0 157 18 65536 0
  VALUE _ DATUM_DOPISU _
 LTEXT 2,0,30 677 20 65536 0
  VALUE _ OSLOVENI _
 LTEXT 3,0,66 677 20 66048 0
  VALUE _ TEXT_DOPISU _
 LTEXT "S pozdravem" 4,0,110 677 20 0 0
 LTEXT " " 5,0,940 677 20 0 0
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pk_dopis_obyc'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR)
VALUES ('24443', 'OBKOBP', 'Dopis formální', 4, 'Dk_bez_posta', 'Pk_bez_posta_dopis', 1),
       ('186126', 'OBKOBP', 'Dopis zjednodušený', 4, 'Dk_bez_posta', 'Pk_dopis_s_adresou', 1),
       ('185492', 'OBKOBP', 'Dopis jednoduchý', 4, 'Dk_bez_posta', 'Pk_dopis_obyc', 1)
ON CONFLICT (ID_DEFPR) DO NOTHING;

-- The addressee of a letter (200): the contact on side A, the letter on
-- side B, as the letter viewer links them; relations made the other way
-- round are turned.
UPDATE TROLES SET NAZEV_A_ROLES = 'Odesílatel / adresát', NAZEV_B_ROLES = 'Dopis', TRIDA_A_ROLES = 'OBSU',
    TRIDA_B_ROLES = 'OBKOBP'
WHERE ID_ROLES = 200 AND TRIDA_A_ROLES = 'OBKOBP' AND TRIDA_B_ROLES = 'OBSU';
UPDATE TVAZBY SET ID_A_VAZBY = ID_B_VAZBY, ID_B_VAZBY = ID_A_VAZBY, TRIDA_A_VAZBY = TRIDA_B_VAZBY,
    TRIDA_B_VAZBY = TRIDA_A_VAZBY
WHERE ID_ROLES_VAZBY = 200 AND TRIDA_A_VAZBY LIKE 'OBKOBP%' AND TRIDA_B_VAZBY LIKE 'OBSU%';

-- The counterparty of a letter is its addressee relation (200): a letter
-- made from a contact links it through that field, not a link of its own.
UPDATE TSMFLD SET ID_ROLES_SMFLD = 200
WHERE ID_SMFLD = (SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
                  WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TPOSTA') AND k.NAZEV_TECH_SMKOM = 'ID_PROTISTRANA_POSTA')
  AND ID_ROLES_SMFLD IS NULL;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBKOBP', 'ODPOVED_BEZ_POSTA', 'Odpovědět', false, 0),
    ('OBKOBP', 'ODESLANO_DNES', 'Odesláno dnes', false, 1),
    ('OBKOBP', 'POZDRZENO', 'Pozdržení dopisu', false, 2),
    ('OBKOHV', 'DIAL_NUM', 'Vytočení telefonního čísla protistrany', false, 0),
    ('OBKOHV', 'USKUTECNEN_HOVOR', 'Hovor uskutečněn', true, 0)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);

-- The kinds of phone call; "XX" not yet said, which the call viewer asks
-- about before a call is saved.
WITH ciselniky (kod, nazev, dflt) AS (VALUES ('TYP_HOVORU', 'Typ hovoru', 'XX')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT x.* FROM (VALUES
    ('TYP_HOVORU', 'XX', 'Neurčeno', 0),
    ('TYP_HOVORU', 'ODC', 'Odchozí hovor', 1),
    ('TYP_HOVORU', 'PRI', 'Příchozí hovor', 2),
    ('TYP_HOVORU', 'ZPE', 'Zpětné volání', 3)) AS x(c, k, n, p)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = x.c AND KLIC_CISOB = x.k);
UPDATE TSMFLD SET CISELNIK_SMFLD = 'TYP_HOVORU'
WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'TYP_HOVOR') AND CISELNIK_SMFLD IS NULL;

-- The process property "USKUTECNEN_HOVOR": the call took place. A dry run
-- (Naostro false) only checks the right.
CREATE OR REPLACE PROCEDURE PAN_USKUTECNEN_HOVOR(IdObjct bigint, Hodnota boolean, Naostro boolean,
    Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM THOVOR WHERE ID_HOVOR = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit hovor %s.', IdObjct));
    END IF;
    IF Naostro THEN
        UPDATE THOVOR SET USKUTECNEN_HOVOR = coalesce(Hodnota, false) WHERE ID_HOVOR = IdObjct;
    END IF;
END $$;

-- The referent of a process's current stage handed to another user: the
-- stage relation's side A and the object's referent. Refused unless the
-- caller may change the object and the process still stands in that stage.
CREATE OR REPLACE PROCEDURE STAGE_CHANGE_REFERENT(proc_servo_id bigint, stage_to_enter bigint, new_solver bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    o record;
BEGIN
    SELECT t.ID_OBJCT, t.ID_VAZBY_STG_OBJCT, t.ID_STAGE_OBJCT INTO o
        FROM TSERVO s JOIN TOBJCT t ON t.ID_OBJCT = s.OWNERID_SERVO
        WHERE s.ID_SERVO = proc_servo_id AND s.SCLASS_SERVO = 'PRO' AND s.ACTIVE_SERVO;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(o.ID_OBJCT, 'W') THEN
        PERFORM Odmitni(format('Proces %s nelze předat.', proc_servo_id));
    END IF;
    IF o.ID_STAGE_OBJCT IS DISTINCT FROM stage_to_enter THEN
        PERFORM Odmitni(format('Proces %s už je v jiné etapě.', proc_servo_id));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TUZIVA WHERE ID_UZIVA = new_solver) THEN
        PERFORM Odmitni(format('Uživatel %s neexistuje.', new_solver));
    END IF;
    UPDATE TVAZBY SET ID_A_VAZBY = new_solver, TRIDA_A_VAZBY = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = new_solver)
        WHERE ID_VAZBY = o.ID_VAZBY_STG_OBJCT;
    UPDATE TOBJCT SET ID_REFET_OBJCT = new_solver WHERE ID_OBJCT = o.ID_OBJCT;
END $$;
