-- Diskuse (příspěvky, odstartování, ukončení a znovuotevření s avízy
-- členům, právo přispívat ověřované serverem), metodiky a znalostní báze s
-- vlastními tabulkami, sloupce požadavků, úprav produktů a průvodek práce,
-- zapamatovaná verze úpravy a platné smlouvy partnera.

DO $$
BEGIN
    IF to_regclass('tpolit') IS NULL THEN
        CREATE TABLE TPOLIT (
            ID_POLIT bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        PERFORM Chran_Objektovou_Tabulku('tpolit', 'id_polit');
        -- The methodologies made before keep their row.
        INSERT INTO TPOLIT (ID_POLIT) SELECT d.ID_DOKUM FROM TDOKUM d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKUM
            WHERE o.TRIDA_OBJCT = 'OBDMPL';
    END IF;
    IF to_regclass('tznbaz') IS NULL THEN
        CREATE TABLE TZNBAZ (
            ID_ZNBAZ bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
            TYP_ZNBAZ varchar(3),
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        PERFORM Chran_Objektovou_Tabulku('tznbaz', 'id_znbaz');
    END IF;
END $$;

-- The columns of the process objects' viewers: the expected and the real
-- time in seconds, the customer's satisfaction (code list SKALA_HODN), the
-- work's contract and subject, the modification's several requesters
-- (relation 159), version in service and result document, and the yes/no
-- properties.
ALTER TABLE TPROCS ADD COLUMN IF NOT EXISTS CAS_PREDP_PROCS integer,
    ADD COLUMN IF NOT EXISTS CUST_SATISFAC_PROCS char(1);
ALTER TABLE TPRACE ADD COLUMN IF NOT EXISTS ID_SMLOUVA_PRACE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ADD COLUMN IF NOT EXISTS ID_PREDMET_PRACE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ADD COLUMN IF NOT EXISTS JE_NAROK_PRACE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS ZPUSOB_RESENI_PRACE char(1),
    ADD COLUMN IF NOT EXISTS PREZKOUMAN_PRACE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS INFO_KOMPLET_PRACE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS VYRESEN_PRACE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS OZNAMEN_PRACE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS PREVZAT_PRACE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS VYPORADAN_PRACE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS FINAL_CTR_PRACE boolean NOT NULL DEFAULT false;
ALTER TABLE TUPRAV ADD COLUMN IF NOT EXISTS VICE_STRAN_UPRAV boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS OBTIZNOST_UPRAV char(1),
    ADD COLUMN IF NOT EXISTS CAS_SKUT_UPRAV integer,
    ADD COLUMN IF NOT EXISTS DO_PROVOZU_DATUM_UPRAV date,
    ADD COLUMN IF NOT EXISTS DO_PROVOZU_VERZE_UPRAV varchar(40),
    ADD COLUMN IF NOT EXISTS ID_VYSL_DOC_UPRAV bigint REFERENCES TOBJCT ON DELETE SET NULL;
ALTER TABLE TPOZAD ADD COLUMN IF NOT EXISTS PREZKOUMAN_POZAD boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS ZANALYZOVAN_POZAD boolean NOT NULL DEFAULT false,
    -- Three states: not yet decided is null.
    ADD COLUMN IF NOT EXISTS AKCEPTOVAN_POZAD boolean,
    ADD COLUMN IF NOT EXISTS VYRESEN_POZAD boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS FINAL_CTR_POZAD boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS CAS_PREDP_POZAD integer;
CREATE INDEX IF NOT EXISTS IDX_SMLOUVA_PRACE ON TPRACE (ID_SMLOUVA_PRACE);


-- The version a modification went into service with, remembered for the
-- next one: anybody who records modifications keeps it, so the write goes
-- through here rather than through the administrators' settings table.
CREATE OR REPLACE PROCEDURE Zapamatuj_Verzi_Upravy(Verze text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF btrim(coalesce(Verze, '')) = '' THEN
        PERFORM Odmitni('Není co ukládat');
    END IF;
    CALL GLINF_SetString('OBPCUP', 'VE_VERZI', left(Verze, 254));
END $$;

-- The one contract in force for a partner at the system's working day
-- (about the subject, when one is given), null when there are none or
-- several: a relation of role 165 from the partner to the contract whose
-- start and limit, taken as days, enclose the day (both days included).
CREATE OR REPLACE FUNCTION Dej_Platnou_Smlouvu(IdPartner bigint, IdPredmet bigint DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
DECLARE
    smlouvy bigint[];
BEGIN
    SELECT array_agg(DISTINCT s.ID_SMLOU) INTO smlouvy FROM TVAZBY v JOIN TSMLOU s ON s.ID_SMLOU = v.ID_B_VAZBY
    WHERE v.ID_ROLES_VAZBY = 165 AND v.ID_A_VAZBY = IdPartner
      AND v.DT_ACTUAL_START_VAZBY::date <= Curr_Lumra_Date() AND v.DT_LIMIT_END_VAZBY::date >= Curr_Lumra_Date()
      AND (IdPredmet IS NULL OR (s.ID_PREDM_SMLOU = IdPredmet AND s.ID_SML_PARTNER_SMLOU = IdPartner));
    RETURN CASE WHEN cardinality(smlouvy) = 1 THEN smlouvy[1] END;
END $$;

-- Discussions (OBSLSKDI): who may post, the posts (OBKOHV linked to the
-- discussion by role 197, the post on side A), the start, end and reopening
-- by the author, and the notices to the members. The rights are the
-- server's: the client's banner only tells the user in advance.

-- The name of an object's author.
CREATE OR REPLACE FUNCTION Dej_autora_objct(IdObjct bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT Dej_Nazev_Objct(ID_AUTOR_OBJCT) FROM TOBJCT WHERE ID_OBJCT = IdObjct
$$;

-- Whether the logged-in user is a member of the discussion by its type:
-- "D" a member of the distribution list (181), "J" named on the members
-- card (219), "S" in the user group (140), "V" anybody.
CREATE OR REPLACE FUNCTION Je_Clen_Diskuse(IdDiskuze bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
    uzivatel bigint := Dej_Id_Uziv();
BEGIN
    SELECT TYP_DISKU, ID_SESUB_DISKU INTO d FROM TDISKU WHERE ID_DISKU = IdDiskuze;
    RETURN CASE d.TYP_DISKU
        WHEN 'V' THEN true
        WHEN 'D' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 181 AND ID_A_VAZBY = d.ID_SESUB_DISKU
                                                     AND ID_B_VAZBY = uzivatel)
        WHEN 'J' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 219 AND ID_A_VAZBY = uzivatel
                                                     AND ID_B_VAZBY = IdDiskuze)
        WHEN 'S' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 140 AND ID_A_VAZBY = uzivatel
                                                     AND ID_B_VAZBY = d.ID_SESUB_DISKU)
        ELSE false END;
END $$;

-- The users a discussion's notices go to: the members by its type, for
-- "V" every internal user; never the one who causes the notice.
CREATE OR REPLACE FUNCTION Dej_Cleny_Diskuse(IdDiskuze bigint) RETURNS SETOF bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT u.ID_UZIVA FROM TUZIVA u, TDISKU d
    WHERE d.ID_DISKU = IdDiskuze AND u.ID_UZIVA IS DISTINCT FROM Dej_Id_Uziv()
      AND CASE d.TYP_DISKU
          WHEN 'V' THEN u.INTERNI_UZIVA
          WHEN 'D' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 181 AND ID_A_VAZBY = d.ID_SESUB_DISKU
                                                       AND ID_B_VAZBY = u.ID_UZIVA)
          WHEN 'J' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 219 AND ID_A_VAZBY = u.ID_UZIVA
                                                       AND ID_B_VAZBY = IdDiskuze)
          WHEN 'S' THEN EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 140 AND ID_A_VAZBY = u.ID_UZIVA
                                                       AND ID_B_VAZBY = d.ID_SESUB_DISKU)
          ELSE false END
$$;

-- Why the logged-in user may not post to the discussion, null when he may:
-- it is open from its start day to its end day, both inclusive, by the
-- server's date, and only for its members.
CREATE OR REPLACE FUNCTION Proc_Nelze_Prispivat(IdDiskuze bigint) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
BEGIN
    SELECT o.DAT_VZNIK_OBJCT::date AS zacatek, o.DAT_ZANIK_OBJCT::date AS konec, k.TYP_DISKU AS typ,
           Dej_Nazev_Objct(k.ID_SESUB_DISKU) AS clenove
      INTO d FROM TOBJCT o JOIN TDISKU k ON k.ID_DISKU = o.ID_OBJCT WHERE o.ID_OBJCT = IdDiskuze;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDiskuze, 'R') THEN
        RETURN format('diskuse %s neexistuje', IdDiskuze);
    ELSIF d.zacatek IS NULL OR CURRENT_DATE < d.zacatek THEN
        RETURN 'diskuse není otevřena';
    ELSIF d.konec IS NOT NULL AND CURRENT_DATE > d.konec THEN
        RETURN 'diskuse je ukončena';
    ELSIF NOT Je_Clen_Diskuse(IdDiskuze) THEN
        RETURN CASE d.typ
            WHEN 'D' THEN 'přispívat mohou pouze členové distribučního seznamu ' || coalesce(d.clenove, '')
            WHEN 'J' THEN 'přispívat mohou pouze uživatelé uvedení na kartě Členové'
            WHEN 'S' THEN 'přispívat mohou pouze členové skupiny uživatelů ' || coalesce(d.clenove, '')
            ELSE format('diskuze je neznámého typu (TYP_DISKU="%s")', d.typ) END;
    END IF;
    RETURN NULL;
END $$;

-- A notice with the text to every member of the discussion; IdVazby is
-- the post's relation to the discussion for a notice of a post.
CREATE OR REPLACE PROCEDURE Vytvor_aviza_diskuze(IdDiskuze bigint, IdVazby bigint DEFAULT NULL,
    TextAviza text DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    clen bigint;
    cas timestamp := localtimestamp(3);
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDiskuze, 'R') OR NOT EXISTS (SELECT 1 FROM TDISKU WHERE ID_DISKU = IdDiskuze) THEN
        PERFORM Odmitni(format('Diskuse %s neexistuje.', IdDiskuze));
    END IF;
    FOR clen IN SELECT Dej_Cleny_Diskuse(IdDiskuze) LOOP
        PERFORM Create_Avizo(clen, IdDiskuze, IdVazby, 'INF', cas, TextVazby => TextAviza);
    END LOOP;
END $$;

-- A new post of the logged-in user, an answer to Otec when given (its
-- relation is the parent of the new one's); the members are told. Vysledek is the new post's id as text.
CREATE OR REPLACE PROCEDURE Vytvor_prispevek(Nazev text, Text bytea, IdDiskuze bigint, Otec bigint,
    OUT Vysledek text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    duvod text := Proc_Nelze_Prispivat(IdDiskuze);
    prispevek bigint;
    vazba bigint := DEJ_CIS_ID();
BEGIN
    IF duvod IS NOT NULL THEN
        PERFORM Odmitni('Do diskuse nelze přispívat, protože ' || duvod || '.');
    END IF;
    IF coalesce(Otec, 0) > 0 AND NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 197 AND ID_A_VAZBY = Otec
                                                                     AND ID_B_VAZBY = IdDiskuze) THEN
        PERFORM Odmitni(format('Příspěvek %s do této diskuse nepatří.', Otec));
    END IF;
    prispevek := CREATE_OBJCT('OBKOHV', coalesce(nullif(btrim(Nazev), ''), 'Příspěvek'));
    -- Whoever reads the discussion reads its posts.
    UPDATE TOBJCT p SET TEXT_OBJCT = convert_from(coalesce(Text, ''::bytea), 'UTF8'), TEXT_FORM_OBJCT = 'R',
                        ID_OWNGRP_OBJCT = d.ID_OWNGRP_OBJCT, PRAVA_GRP_OBJCT = d.PRAVA_GRP_OBJCT,
                        PRAVA_OTH_OBJCT = d.PRAVA_OTH_OBJCT
        FROM TOBJCT d WHERE p.ID_OBJCT = prispevek AND d.ID_OBJCT = IdDiskuze;
    INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                        ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, ID_OTEC_VAZBY)
        SELECT vazba, 197, prispevek, IdDiskuze, 'OBKOHV', TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv(),
               (SELECT r.ID_VAZBY FROM TVAZBY r WHERE r.ID_ROLES_VAZBY = 197 AND r.ID_A_VAZBY = Otec
                                                  AND r.ID_B_VAZBY = IdDiskuze)
        FROM TOBJCT WHERE ID_OBJCT = IdDiskuze;
    CALL Vytvor_aviza_diskuze(IdDiskuze, vazba, 'Nový příspěvek v diskusi: ' || Dej_Nazev_Objct(prispevek));
    -- The open windows of the discussion read its posts again.
    PERFORM _lumra_sys.invoke_event('@UK_UPD_OBJCT', Text_Udalosti_Objct(IdDiskuze));
    Vysledek := prispevek::text;
END $$;

-- The author starts ("S"), ends ("K") or reopens ("O") the discussion
-- today and the members are told.
CREATE OR REPLACE PROCEDURE Zmen_Stav_Diskuse(IdDiskuze bigint, Akce text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    d record;
BEGIN
    SELECT o.ID_AUTOR_OBJCT AS autor, o.DAT_VZNIK_OBJCT AS zacatek, o.DAT_ZANIK_OBJCT AS konec INTO d
      FROM TOBJCT o JOIN TDISKU k ON k.ID_DISKU = o.ID_OBJCT WHERE o.ID_OBJCT = IdDiskuze;
    IF NOT FOUND OR NOT Pravo_Objct_Uziv(IdDiskuze, 'R') THEN
        PERFORM Odmitni(format('Diskuse %s neexistuje.', IdDiskuze));
    END IF;
    IF d.autor IS DISTINCT FROM Dej_Id_Uziv() THEN
        PERFORM Odmitni('Diskusi smí odstartovat, ukončit a znovu otevřít jen její hlavní moderátor.');
    END IF;
    IF Akce = 'S' AND d.zacatek IS NULL THEN
        UPDATE TOBJCT SET DAT_VZNIK_OBJCT = CURRENT_DATE WHERE ID_OBJCT = IdDiskuze;
        CALL Vytvor_aviza_diskuze(IdDiskuze, NULL, 'Byla odstartována tato diskuse - můžete se do ní zapojit. '
                                                   'Formou avíza budete informován(a) o nových příspěvcích.');
    ELSIF Akce = 'K' AND d.zacatek IS NOT NULL AND d.konec IS NULL THEN
        UPDATE TOBJCT SET DAT_ZANIK_OBJCT = greatest(CURRENT_DATE, d.zacatek::date) WHERE ID_OBJCT = IdDiskuze;
        CALL Vytvor_aviza_diskuze(IdDiskuze, NULL, 'Tato diskuse byla ukončena, již nelze přispívat.');
    ELSIF Akce = 'O' AND d.konec IS NOT NULL THEN
        UPDATE TOBJCT SET DAT_ZANIK_OBJCT = NULL WHERE ID_OBJCT = IdDiskuze;
        CALL Vytvor_aviza_diskuze(IdDiskuze, NULL, 'Tato diskuse byla znovu otevřena.');
    ELSE
        PERFORM Odmitni('Diskusi nelze v jejím stavu takto změnit.');
    END IF;
END $$;

-- Methodologies keep their own row (TPOLIT), knowledge-base entries are a
-- class of their own (OBDMZB, TZNBAZ) typed by the code list TYP_KN_BASE.
DO $$
BEGIN
    PERFORM Model_Trida(coalesce((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDMZB'), 390),
                        'OBDMZB', 'OBDM', 'Znalostní báze', 'TZNBAZ', 39);
    UPDATE TSMTRI SET NAZEV_MNOZ_SMTRI = 'Znalostní báze', ROD_SMTRI = '1', CAN_CREATE_SMTRI = true
        WHERE KOD_TRIDY_SMTRI = 'OBDMZB';
    UPDATE TSMTRI SET TABULKA_SMTRI = 'TPOLIT' WHERE KOD_TRIDY_SMTRI = 'OBDMPL' AND TABULKA_SMTRI IS NULL;
END $$;

-- A modification's requesters (159) and the named members of a discussion
-- (219).
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (159, 'ZADU', 'Zadavatel úpravy produktu', 'Úprava produktu', 'Zadavatel', 'OBPCUP', 'OBSU', false, false, NULL),
    (219, 'CLDI', 'Člen diskuse', 'Uživatel', 'Diskuse', 'OBSUOSUZ', 'OBSLSKDI', false, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

SELECT Model_Entita(t, n) FROM (VALUES ('TPOLIT', 'Metodiky'), ('TZNBAZ', 'Znalostní báze')) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPOLIT', 'ID_POLIT', 'Metodika'), ('TZNBAZ', 'ID_ZNBAZ', 'Znalostní báze'),
    ('TZNBAZ', 'TYP_ZNBAZ', 'Typ znalostní báze'),
    ('TPROCS', 'CAS_PREDP_PROCS', 'Předpokládaný čas'), ('TPROCS', 'CUST_SATISFAC_PROCS', 'Spokojenost zákazníka'),
    ('TPRACE', 'ID_SMLOUVA_PRACE', 'Smluvní vztah'), ('TPRACE', 'ID_PREDMET_PRACE', 'Předmět'),
    ('TPRACE', 'JE_NAROK_PRACE', 'Je nárok'), ('TPRACE', 'ZPUSOB_RESENI_PRACE', 'Způsob řešení'),
    ('TPRACE', 'PREZKOUMAN_PRACE', 'Přezkoumáno'), ('TPRACE', 'INFO_KOMPLET_PRACE', 'Informace kompletní'),
    ('TPRACE', 'VYRESEN_PRACE', 'Vyřešeno'), ('TPRACE', 'OZNAMEN_PRACE', 'Oznámeno'),
    ('TPRACE', 'PREVZAT_PRACE', 'Převzato'), ('TPRACE', 'VYPORADAN_PRACE', 'Vypořádáno'),
    ('TPRACE', 'FINAL_CTR_PRACE', 'Finální kontrola'),
    ('TUPRAV', 'VICE_STRAN_UPRAV', 'Hromadná (více zadav.)'), ('TUPRAV', 'OBTIZNOST_UPRAV', 'Obtížnost'),
    ('TUPRAV', 'CAS_SKUT_UPRAV', 'Skutečný čas'), ('TUPRAV', 'DO_PROVOZU_DATUM_UPRAV', 'Do provozu'),
    ('TUPRAV', 'DO_PROVOZU_VERZE_UPRAV', 'Ve verzi'), ('TUPRAV', 'ID_VYSL_DOC_UPRAV', 'HTML dokument'),
    ('TPOZAD', 'PREZKOUMAN_POZAD', 'Přezkoumáno'), ('TPOZAD', 'ZANALYZOVAN_POZAD', 'Zanalyzováno'),
    ('TPOZAD', 'AKCEPTOVAN_POZAD', 'Akceptováno'), ('TPOZAD', 'VYRESEN_POZAD', 'Vyřešeno'),
    ('TPOZAD', 'FINAL_CTR_POZAD', 'Finální kontrola'), ('TPOZAD', 'CAS_PREDP_POZAD', 'Předpokládaný čas')
) AS x(t, c, l);

-- Who discusses, the kinds of knowledge-base entries, how a work was
-- solved and the customer's satisfaction.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('TYP_DISKU', 'Diskutující', 'V'), ('TYP_KN_BASE', 'Typ znalostní báze', 'O'),
    ('ZP_RES_PRACE', 'Způsob řešení práce', 'D'), ('SKALA_HODN', 'Hodnocení', '3')),
nove AS (SELECT * FROM ciselniky c WHERE NOT EXISTS (SELECT 1 FROM TSMCIS s WHERE s.KOD_SMCIS = c.kod)),
komponenty AS (SELECT nove.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM nove)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('TYP_DISKU', 'D', 'D - distribuční seznam', 1),
    ('TYP_DISKU', 'J', 'J - vyjmenovaný seznam', 2),
    ('TYP_DISKU', 'S', 'S - skupina uživatelů', 3),
    ('TYP_DISKU', 'V', 'V - veřejná diskuse', 4),
    ('TYP_KN_BASE', 'O', 'Obecné', 1),
    ('TYP_KN_BASE', 'N', 'Návod', 2),
    ('TYP_KN_BASE', 'P', 'Problém a řešení', 3),
    ('TYP_KN_BASE', 'F', 'Často kladené otázky', 4),
    ('ZP_RES_PRACE', 'D', 'Na dálku', 1),
    ('ZP_RES_PRACE', 'U', 'U zákazníka', 2),
    ('ZP_RES_PRACE', 'T', 'Telefonicky', 3),
    ('ZP_RES_PRACE', 'I', 'Interně', 4),
    ('SKALA_HODN', '1', 'Velmi spokojen', 1),
    ('SKALA_HODN', '2', 'Spokojen', 2),
    ('SKALA_HODN', '3', 'Neutrální', 3),
    ('SKALA_HODN', '4', 'Nespokojen', 4),
    ('SKALA_HODN', '5', 'Velmi nespokojen', 5)
    ON CONFLICT DO NOTHING;

-- The new tables are tables of classes, and the model knows the new
-- references as it declares every one.
UPDATE TSMENT e SET TYP_SMENT = 'DT'
FROM TSMKOM k
WHERE k.ID_SMKOM = e.ID_SMENT AND k.NAZEV_TECH_SMKOM IN ('TPOLIT', 'TZNBAZ');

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
  AND s.relname IN ('tpolit', 'tznbaz', 'tuprav', 'tprace')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
