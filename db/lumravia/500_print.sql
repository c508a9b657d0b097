-- Printing: the project of the listing print's client variables, which the
-- client sets on its connection before a listing print and the views read
-- (TiskSestNadpis: the title, TiskSestFiltPopis: the filter's description).
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestNadpis', 7, 1000);
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestFiltPopis', 7, 4000);

-- Every print variable back to its default: no object, Czech, the session's
-- accounting and payroll periods, nothing chosen. The report query calls
-- it after each print, so that the next one starts from here.
CREATE PROCEDURE Set_PrnVar_Defaults()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM _lumra_sys.set_session_variable(v.nazev, NULL)
    FROM (VALUES ('prnid'), ('prnactor'), ('prnidvazby'), ('prndphobdobi'), ('prnducobstart'), ('prnducobend'),
                 ('prndatumod'), ('prndatumdo'), ('prndatetimeod'), ('prndatetimedo'), ('prnreal1'), ('prnreal2'),
                 ('prnmoney1'), ('prnmoney2'), ('prnmoney3'), ('prnstring1'), ('prnstring2'), ('prnstring255'),
                 ('prnoslovdflt'), ('prnclob'), ('prnbigint1'), ('prnbigint2'), ('prnstred'), ('prnucet'),
                 ('prnusek')) AS v(nazev);
    PERFORM _lumra_sys.set_session_variable(v.nazev, v.hodnota)
    FROM (VALUES ('prnklasifikace', ''), ('prnlang', 'CZE'), ('prntitle', ''), ('prnanone', 'false'),
                 ('prnbool1', 'false'), ('prnbool2', 'false'), ('prnbool3', 'false'), ('prnbool4', 'false'))
         AS v(nazev, hodnota);
    PERFORM _lumra_sys.set_session_variable('prnucobd', _lumra_sys.session_variable('idakucobd'));
    PERFORM _lumra_sys.set_session_variable(v.nazev, _lumra_sys.session_variable('nrmmzobdpracovni'))
    FROM (VALUES ('prnmzdobstart'), ('prnmzdobend')) AS v(nazev);
END $$;

-- What the report manager keeps of a stored report query: named filters
-- (conditions of the query's rows), named sorts (an ORDER BY list) and, of
-- a definition, its sub-reports (a query and a view of their own, named
-- after the definition's query). Those who configure reports write them.
CREATE TABLE TDEFPF (
    WBNM_DOTAZ_DEFPF varchar(31) NOT NULL,
    NAZEV_DEFPF varchar(50) NOT NULL,
    DEFINICE_DEFPF text NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPF PRIMARY KEY (WBNM_DOTAZ_DEFPF, NAZEV_DEFPF)
);
CREATE TABLE TDEFPS (
    WBNM_DOTAZ_DEFPS varchar(31) NOT NULL,
    NAZEV_DEFPS varchar(50) NOT NULL,
    DEFINICE_DEFPS text NOT NULL DEFAULT '',
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPS PRIMARY KEY (WBNM_DOTAZ_DEFPS, NAZEV_DEFPS)
);
CREATE TABLE TDEFPD (
    SID_DEFPD varchar(34) NOT NULL,
    NAZEV_DEFPD varchar(50) NOT NULL DEFAULT '',
    WBNM_DOTAZ_DEFPD varchar(50) NOT NULL,
    WBNM_POHLED_DEFPD varchar(50) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_DEFPD PRIMARY KEY (SID_DEFPD, WBNM_DOTAZ_DEFPD),
    CONSTRAINT FK_DEFPR_DEFPD FOREIGN KEY (SID_DEFPD) REFERENCES TDEFPR (ID_DEFPR) ON DELETE CASCADE
);
SELECT Chran_Spravcovskou_Tabulku(t, 'Je_Admin_Tisku()') FROM (VALUES ('tdefpf'), ('tdefps'), ('tdefpd')) AS x(t);

-- A stored report query (category 27) or print view (3) of the branch,
-- made when missing and given its text (a null text keeps the one there). The text goes to whoever
-- prints, so only those who configure reports write it; the routine runs
-- as the branch's owner, whom the object table lets add and rewrite the
-- branch's report texts. A print view never replaces a text that is no
-- print view (the server's own views share the category).
CREATE PROCEDURE Uloz_Objekt_Sestavy(Nazev text, Kategorie integer, Definice text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    aplikace bytea := (SELECT a.uuid FROM _lumra_sys.applications a WHERE a.schema_name = current_schema());
    stavajici text;
BEGIN
    IF NOT Je_Admin_Tisku() THEN
        PERFORM Odmitni('Dotazy a pohledy tiskových sestav smí měnit jen správce tisku, hlavní správce nebo vývojář.');
    END IF;
    IF Kategorie IS NULL OR Kategorie NOT IN (3, 27) THEN
        RAISE EXCEPTION 'Kategorie % není kategorií dotazu ani pohledu sestavy.', Kategorie USING ERRCODE = '22023';
    END IF;
    IF coalesce(btrim(Nazev), '') = '' OR Nazev !~ '^[A-Za-z_][A-Za-z0-9_]*$' THEN
        RAISE EXCEPTION 'Neplatné jméno dotazu nebo pohledu sestavy: „%“.', coalesce(Nazev, '') USING ERRCODE = '22023';
    END IF;
    SELECT o.definition INTO stavajici FROM _lumra_sys.objects o
        WHERE o.category = Kategorie AND o.apl_uuid = aplikace AND lower(o.obj_name) = lower(Nazev);
    IF NOT FOUND THEN
        INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
            VALUES (Kategorie, Nazev, aplikace, coalesce(Definice, ''));
        RETURN;
    ELSIF Definice IS NULL THEN
        RETURN;
    END IF;
    IF Kategorie = 3 AND stavajici <> '' AND stavajici !~* 'CURSORVIEW' THEN
        PERFORM Odmitni(format('Objekt %s není pohledem tisku.', Nazev));
    END IF;
    UPDATE _lumra_sys.objects SET definition = coalesce(Definice, ''), modified = now()
        WHERE category = Kategorie AND apl_uuid = aplikace AND lower(obj_name) = lower(Nazev);
END $$;

-- The default report of a class (a document report of the class or of a
-- class it descends from), set by those who configure reports.
CREATE PROCEDURE Nastav_Vychozi_Sestavu(KodTridy text, IdDefpr text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Je_Admin_Tisku() THEN
        PERFORM Odmitni('Výchozí sestavu druhu objektu smí nastavit jen správce tisku, hlavní správce nebo vývojář.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TDEFPR WHERE ID_DEFPR = IdDefpr AND TYP_DEFPR = 4
                   AND starts_with(KodTridy, KOD_TRIDY_DEFPR)) THEN
        PERFORM Odmitni(format('Sestava %s není dokladovou sestavou druhu objektu %s.', IdDefpr, KodTridy));
    END IF;
    UPDATE TSMTRI SET STD_ID_DEFPR_SMTRI = IdDefpr WHERE KOD_TRIDY_SMTRI = KodTridy;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Druh objektu %s neexistuje.', KodTridy));
    END IF;
END $$;

-- The rows of the default prints the master data ship (one object each, the
-- report adds the printed object's id): a contact with its address, its
-- registration and VAT numbers and its mail, and an invoice with its
-- partner named by the side the firm is on (a received invoice's supplier,
-- an issued one's customer) and its amount in its currency.
CREATE VIEW VTISK_KONTAKTU WITH (security_invoker = true) AS
SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, Dej_Nazev_Tridy(o.TRIDA_OBJCT) AS DRUH,
       Dej_Adresu(o.ID_OBJCT, NULL, 1, false, true, true) AS ADRESA, s.EMAILDFLT_SUBJC AS EMAIL,
       s.WWW_ADRESA_SUBJC AS WWW
FROM TOBJCT o
JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT
WHERE o.TRIDA_OBJCT LIKE 'OBSU%';

CREATE VIEW VTISK_FAKTURY WITH (security_invoker = true) AS
SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT,
       CASE WHEN o.TRIDA_OBJCT LIKE 'OBDODDNA%' THEN 'Dodavatel' ELSE 'Odběratel' END AS ROLE_PARTNERA,
       a.NAZEV_OBJCT AS PARTNER, p.CASTKA_POC_PARDO AS CASTKA, coalesce(d.MENA_DOKLA, Vlastni_Mena()) AS MENA
FROM TOBJCT o
LEFT JOIN TOBJCT a ON a.ID_OBJCT = o.ID_ACTOR_OBJCT
LEFT JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT
LEFT JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
WHERE o.TRIDA_OBJCT LIKE 'OBDODD%';
