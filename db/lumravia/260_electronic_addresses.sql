-- Electronic addresses of contacts (TELADR): e-mail (E), data box (D),
-- phone (T), mobile (M), fax (F), web (W). An address belongs to a subject
-- (organisation or person) and, for a person in an organisation, to the
-- relation between them; PORADI_ELADR orders the addresses of one kind, the
-- first being the default.

CREATE TABLE TELADR (
    ID_ELADR bigint NOT NULL,
    ID_SUBJC_ELADR bigint,
    ID_VAZBY_ELADR bigint,
    TYP_ELADR char(1) NOT NULL,
    ADR_ELADR varchar(254),
    PORADI_ELADR integer NOT NULL DEFAULT 1,
    POZNAMKA_ELADR varchar(254),
    LOCAL_ELADR boolean NOT NULL DEFAULT false,
    NO_SPAM_ELADR boolean NOT NULL DEFAULT false,
    UTAJENI_ELADR boolean NOT NULL DEFAULT false,
    DFLT_SRC_CHARSET_ELADR varchar(30),
    PREFIX_POPISU_ELADR varchar(30),
    ID_AUTOR_ELADR bigint,
    TS_MODIF_ELADR timestamp DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_ELADR PRIMARY KEY (ID_ELADR),
    CONSTRAINT CHK_TYP_ELADR CHECK (TYP_ELADR IN ('E', 'D', 'T', 'M', 'F', 'W')),
    CONSTRAINT CHK_VLASTNIK_ELADR CHECK (ID_SUBJC_ELADR IS NOT NULL OR ID_VAZBY_ELADR IS NOT NULL)
);
CREATE INDEX IDX_ID_SUBJC_ELADR ON TELADR (ID_SUBJC_ELADR);
CREATE INDEX IDX_ID_VAZBY_ELADR ON TELADR (ID_VAZBY_ELADR);
CREATE INDEX IDX_ADR_TYP_SUBJC_VAZBA_ELADR ON TELADR (ADR_ELADR, TYP_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR);
CREATE INDEX IDX_ID_SUBJC_TYP_PORADI_ELADR ON TELADR (ID_SUBJC_ELADR, TYP_ELADR, PORADI_ELADR);
CREATE INDEX IDX_ID_VAZBY_TYP_PORADI_ELADR ON TELADR (ID_VAZBY_ELADR, TYP_ELADR, PORADI_ELADR);

-- The address of a kind a relation to a contact was told to use: the
-- contact's own, or one of its relations to other contacts; one per
-- relation and kind, gone with the relation or the address.
CREATE TABLE TVVELA (
    ID_VAZBY_VVELA bigint NOT NULL REFERENCES TVAZBY ON DELETE CASCADE,
    TYP_VVELA char(1) NOT NULL,
    ID_ELADR_VVELA bigint NOT NULL REFERENCES TELADR ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_VAZBY_TYP_VVELA PRIMARY KEY (ID_VAZBY_VVELA, TYP_VVELA)
);
CREATE INDEX IDX_ID_ELADR_VVELA ON TVVELA (ID_ELADR_VVELA);
SELECT Chran_Vazebni_Tabulku('tvvela', 'id_vazby_vvela');

-- The default address among the kinds given by their letters, the first
-- kind that has one winning; for each kind the one the relation was told
-- to use, else the relation's own when a relation is given and has one,
-- else the contact's; null when none has one. An omitted argument is null.
-- PL/pgSQL keeps the plan for the session: as an SQL function, whose
-- subqueries keep it from being inlined, it was planned at every call
-- (half a millisecond, asked with every save). The client's reader session
-- plans for the values, and the function would plan its query at every
-- call there (every opening of a contact viewer asks it twice): it keeps
-- a generic plan of its own.
CREATE FUNCTION Dej_Id_Dflt_El_Adr(IdVazby bigint DEFAULT NULL, IdKontakt bigint DEFAULT NULL,
    TypAdr text DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
DECLARE
    typ text;
    id bigint;
BEGIN
    FOREACH typ IN ARRAY string_to_array(upper(coalesce(TypAdr, '')), NULL) LOOP
        id := coalesce(
            (SELECT ID_ELADR_VVELA FROM TVVELA WHERE IdVazby IS NOT NULL AND ID_VAZBY_VVELA = IdVazby
                AND TYP_VVELA = typ),
            (SELECT ID_ELADR FROM TELADR WHERE IdVazby IS NOT NULL AND ID_VAZBY_ELADR = IdVazby
                AND TYP_ELADR = typ AND ADR_ELADR IS NOT NULL ORDER BY PORADI_ELADR, ID_ELADR LIMIT 1),
            (SELECT ID_ELADR FROM TELADR WHERE IdKontakt IS NOT NULL AND ID_SUBJC_ELADR = IdKontakt
                AND ID_VAZBY_ELADR IS NULL AND TYP_ELADR = typ AND ADR_ELADR IS NOT NULL
             ORDER BY PORADI_ELADR, ID_ELADR LIMIT 1));
        IF id IS NOT NULL THEN
            RETURN id;
        END IF;
    END LOOP;
    RETURN NULL;
END $$;

-- One address with the subject it belongs to: the organisation and the
-- person (for an address of a relation, its two sides).
CREATE PROCEDURE Nacti_El_Adr(IdEladr bigint, OUT EAdresa text, OUT TypElAdr text, OUT IdOrgan bigint,
    OUT IdOsoby bigint, OUT Pozn text, OUT LocalEladr boolean, OUT NoSpam boolean, OUT DfltCharset text,
    OUT UtajeniEladr boolean)
LANGUAGE plpgsql AS $$
DECLARE
    subjekt bigint;
    vazba bigint;
BEGIN
    SELECT ADR_ELADR, TYP_ELADR, POZNAMKA_ELADR, LOCAL_ELADR, NO_SPAM_ELADR, DFLT_SRC_CHARSET_ELADR, UTAJENI_ELADR,
           ID_SUBJC_ELADR, ID_VAZBY_ELADR
    INTO EAdresa, TypElAdr, Pozn, LocalEladr, NoSpam, DfltCharset, UtajeniEladr, subjekt, vazba
    FROM TELADR WHERE ID_ELADR = IdEladr;
    IF vazba IS NOT NULL THEN
        SELECT CASE WHEN _lumra_sys.begins_with(TRIDA_A_VAZBY, 'OBSUOR') THEN ID_A_VAZBY
                    WHEN _lumra_sys.begins_with(TRIDA_B_VAZBY, 'OBSUOR') THEN ID_B_VAZBY END,
               CASE WHEN _lumra_sys.begins_with(TRIDA_A_VAZBY, 'OBSUOS') THEN ID_A_VAZBY
                    WHEN _lumra_sys.begins_with(TRIDA_B_VAZBY, 'OBSUOS') THEN ID_B_VAZBY END
        INTO IdOrgan, IdOsoby FROM TVAZBY WHERE ID_VAZBY = vazba;
    ELSIF subjekt IS NOT NULL THEN
        SELECT CASE WHEN _lumra_sys.begins_with(TRIDA_OBJCT, 'OBSUOR') THEN ID_OBJCT END,
               CASE WHEN _lumra_sys.begins_with(TRIDA_OBJCT, 'OBSUOS') THEN ID_OBJCT END
        INTO IdOrgan, IdOsoby FROM TOBJCT WHERE ID_OBJCT = subjekt;
    END IF;
END $$;

-- An address as the system keeps it: trimmed, e-mail and data-box IDs
-- without blanks and e-mail in lower case, phone numbers without blanks,
-- dashes, dots and brackets. The note is kept as it is. The client applies
-- the same rule to plain ASCII (TKSQLConnection::DejEladrCistou): change both.
CREATE FUNCTION Dej_Eladr_Cistou(TypAdr text, Adresa text, Poznamka text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE upper(TypAdr)
               WHEN 'E' THEN lower(regexp_replace(Adresa, '\s', '', 'g'))
               WHEN 'D' THEN regexp_replace(Adresa, '\s', '', 'g')
               WHEN 'T' THEN regexp_replace(Adresa, '[\s().-]', '', 'g')
               WHEN 'M' THEN regexp_replace(Adresa, '[\s().-]', '', 'g')
               WHEN 'F' THEN regexp_replace(Adresa, '[\s().-]', '', 'g')
               ELSE btrim(Adresa) END
$$;

-- The default address of a contact (through the relation it is listed by,
-- when given) among the kinds given by their letters, as
-- Dej_Id_Dflt_El_Adr chooses it; IdElAdr is 0 and the other outputs null
-- when there is none. The secrecy is "U" for a secret address, else "V".
CREATE PROCEDURE Nacti_Dflt_El_Adr(IdKontakt bigint, IdVazby bigint, TypyAdr text, OUT EAdresa text,
    OUT TypEladr text, OUT IdElAdr bigint, OUT IdOsoby bigint, OUT IdOrgan bigint, OUT LocalEladr boolean,
    OUT UtajeniEladr text)
LANGUAGE plpgsql AS $$
DECLARE
    pozn text;
    nospam boolean;
    charset text;
    utajena boolean;
BEGIN
    IdElAdr := coalesce(Dej_Id_Dflt_El_Adr(IdVazby, IdKontakt, TypyAdr), 0);
    IF IdElAdr > 0 THEN
        CALL Nacti_El_Adr(IdElAdr, EAdresa, TypEladr, IdOrgan, IdOsoby, pozn, LocalEladr, nospam, charset, utajena);
        UtajeniEladr := CASE WHEN utajena THEN 'U' ELSE 'V' END;
    END IF;
END $$;

-- The addresses a contact (ID_KONTAKTU) may be reached at: its own and
-- those of its relations to other contacts (an organisation's people, a
-- person's organisations), each with the contact it leads to (ID_OBJCT,
-- NAZEV_OBJCT). Tasks, calendars, notices and group and list memberships
-- are no such relations.
CREATE VIEW VELADR_KONTAKTU WITH (security_invoker = true) AS
    SELECT e.ID_SUBJC_ELADR AS ID_KONTAKTU, e.ADR_ELADR, o.NAZEV_OBJCT, o.ID_OBJCT, e.TYP_ELADR, e.LOCAL_ELADR,
           e.ID_ELADR
    FROM TELADR e JOIN TOBJCT o ON o.ID_OBJCT = e.ID_SUBJC_ELADR
    WHERE e.ID_VAZBY_ELADR IS NULL AND coalesce(e.ADR_ELADR, '') <> ''
    UNION ALL
    SELECT k.ID_KONTAKTU, e.ADR_ELADR, o.NAZEV_OBJCT, o.ID_OBJCT, e.TYP_ELADR, e.LOCAL_ELADR, e.ID_ELADR
    FROM TVAZBY v
         CROSS JOIN LATERAL (VALUES (v.ID_A_VAZBY, v.ID_B_VAZBY), (v.ID_B_VAZBY, v.ID_A_VAZBY)) AS k(ID_KONTAKTU, ID_PROTI)
         JOIN TELADR e ON e.ID_VAZBY_ELADR = v.ID_VAZBY
         JOIN TOBJCT o ON o.ID_OBJCT = k.ID_PROTI
         JOIN TOBJCT s ON s.ID_OBJCT = k.ID_KONTAKTU
    WHERE _lumra_sys.begins_with(o.TRIDA_OBJCT, 'OBSU') AND _lumra_sys.begins_with(s.TRIDA_OBJCT, 'OBSU')
      AND v.ID_ROLES_VAZBY NOT IN (140, 171, 172, 181, 182)
      AND coalesce(e.ADR_ELADR, '') <> '';

-- Makes the address the default of its kind for the contact or the
-- relation that owns it: it goes first, the others of its owner and kind
-- keep their order behind it. Given a relation of the contact, the choice
-- is also kept as the relation's own (TVVELA), which may then be an
-- address the contact is reached at through its other relations. Any
-- other address is refused, and so is a change the caller may not write.
-- No address returns the relation to the automatic choice (a contact's
-- own default is always its first address).
CREATE PROCEDURE Nastav_Id_Dflt_El_Adr(IdVazby bigint DEFAULT NULL, IdElAdr bigint DEFAULT NULL,
    IdKontakt bigint DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    subjekt bigint;
    vazba bigint;
    typ text;
    vazba_kontaktu boolean := EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                      AND IdKontakt IN (ID_A_VAZBY, ID_B_VAZBY));
BEGIN
    IF vazba_kontaktu THEN
        PERFORM Over_Zapis_Eladr(NULL, IdVazby);
    END IF;
    -- Logins delete rows only through Smaz_Radky (990_grants.sql).
    IF IdElAdr IS NULL THEN
        IF vazba_kontaktu THEN
            PERFORM Smaz_Radky('tvvela', ARRAY(SELECT ctid FROM TVVELA WHERE ID_VAZBY_VVELA = IdVazby));
        END IF;
        RETURN;
    END IF;
    SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR INTO subjekt, vazba, typ FROM TELADR
    WHERE ID_ELADR = IdElAdr
      AND ((IdVazby IS NOT NULL AND ID_VAZBY_ELADR = IdVazby)
           OR (ID_VAZBY_ELADR IS NULL AND IdKontakt IS NOT NULL AND ID_SUBJC_ELADR = IdKontakt));
    IF FOUND THEN
        PERFORM Over_Zapis_Eladr(subjekt, vazba);
        UPDATE TELADR SET PORADI_ELADR = 0 WHERE ID_ELADR = IdElAdr;
        CALL Uprav_Poradi_Eladr(subjekt, vazba, typ);
    ELSE
        SELECT d.TYP_ELADR INTO typ FROM VELADR_KONTAKTU d WHERE d.ID_KONTAKTU = IdKontakt AND d.ID_ELADR = IdElAdr;
        IF typ IS NULL OR NOT vazba_kontaktu THEN
            RAISE EXCEPTION 'Adresa % nepatří kontaktu ani vazbě, nelze ji nastavit jako výchozí.', IdElAdr;
        END IF;
    END IF;
    IF vazba_kontaktu THEN
        INSERT INTO TVVELA (ID_VAZBY_VVELA, TYP_VVELA, ID_ELADR_VVELA) VALUES (IdVazby, typ, IdElAdr)
        ON CONFLICT (ID_VAZBY_VVELA, TYP_VVELA) DO UPDATE SET ID_ELADR_VVELA = excluded.ID_ELADR_VVELA;
    END IF;
END $$;

-- Refuses, with a message the user understands, a change of the addresses
-- of an owner the caller may not write: the row security alone would
-- skip such rows without a word. The superuser passes, as he passes the
-- row security.
CREATE FUNCTION Over_Zapis_Eladr(IdSubjc bigint, IdVazby bigint) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT Smi_Menit_Eladr(IdSubjc, IdVazby) AND NOT Je_Superuser() THEN
        PERFORM Odmitni(format('Nemáte právo měnit elektronické adresy %s.',
            CASE WHEN IdVazby IS NULL THEN 'kontaktu ' || IdSubjc ELSE 'vazby ' || IdVazby END));
    END IF;
END $$;

-- A new address of a contact or of a relation, in the cleaned form, behind
-- the owner's addresses of its kind. The secrecy "U" makes it secret. Gives
-- its ID, null for an empty address. Omitted arguments are null.
CREATE FUNCTION Create_el_adr(IdSubjcEladr bigint DEFAULT NULL, IdVazbyEladr bigint DEFAULT NULL,
    TypAdr text DEFAULT NULL, EAdresa text DEFAULT NULL, Pozn text DEFAULT NULL, Lokalni boolean DEFAULT false,
    Utajeni text DEFAULT 'V', NoSpam boolean DEFAULT false, DfltCharset text DEFAULT 'XX') RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    typ text := upper(btrim(coalesce(TypAdr, '')));
    adresa text := Dej_Eladr_Cistou(TypAdr, EAdresa, Pozn);
    id bigint;
BEGIN
    IF (IdSubjcEladr IS NULL) = (IdVazbyEladr IS NULL) THEN
        RAISE EXCEPTION 'Adresa patří buď kontaktu, nebo vazbě.' USING ERRCODE = '22023';
    END IF;
    PERFORM Over_Zapis_Eladr(IdSubjcEladr, IdVazbyEladr);
    IF coalesce(adresa, '') = '' THEN
        RETURN NULL;
    END IF;
    id := DEJ_CIS_ID();
    INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, POZNAMKA_ELADR, LOCAL_ELADR,
                        UTAJENI_ELADR, NO_SPAM_ELADR, DFLT_SRC_CHARSET_ELADR, PORADI_ELADR, ID_AUTOR_ELADR)
    SELECT id, IdSubjcEladr, IdVazbyEladr, typ, adresa, Pozn, coalesce(Lokalni, false),
           upper(coalesce(Utajeni, '')) = 'U', coalesce(NoSpam, false), coalesce(nullif(DfltCharset, ''), 'XX'),
           coalesce(max(PORADI_ELADR), 0) + 1, Dej_Id_Uziv()
    FROM TELADR
    WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjcEladr AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazbyEladr
      AND TYP_ELADR = typ;
    RETURN id;
END $$;

-- Changes an address as the user typed it; its owner's addresses of the
-- old and the new type are numbered again. One who may not write the
-- owner is refused with a message.
CREATE FUNCTION Uprav_El_Adr(IdEladr bigint, EAdresa text, Pozn text, DfltCharset text, TypAdr text, Utajeni text,
    Lokalni boolean, NoSpam boolean) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    subjekt bigint;
    vazba bigint;
    typ text;
BEGIN
    SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR INTO subjekt, vazba, typ FROM TELADR WHERE ID_ELADR = IdEladr;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Elektronická adresa % neexistuje.', IdEladr USING ERRCODE = '22023';
    END IF;
    PERFORM Over_Zapis_Eladr(subjekt, vazba);
    UPDATE TELADR SET ADR_ELADR = EAdresa, POZNAMKA_ELADR = Pozn,
                      DFLT_SRC_CHARSET_ELADR = coalesce(nullif(DfltCharset, ''), 'XX'),
                      TYP_ELADR = upper(btrim(TypAdr)), UTAJENI_ELADR = upper(coalesce(Utajeni, '')) = 'U',
                      LOCAL_ELADR = coalesce(Lokalni, false), NO_SPAM_ELADR = coalesce(NoSpam, false),
                      ID_AUTOR_ELADR = Dej_Id_Uziv(), TS_MODIF_ELADR = localtimestamp(0)
    WHERE ID_ELADR = IdEladr;
    CALL Uprav_Poradi_Eladr(subjekt, vazba, typ || upper(btrim(TypAdr)));
END $$;

-- Deletes the address (through Smaz_Radky, as logins delete rows); the
-- owner's others of its kind close up behind it.
CREATE PROCEDURE Delete_El_Adr(IdEladr bigint)
LANGUAGE plpgsql AS $$
DECLARE
    subjekt bigint;
    vazba bigint;
    typ text;
BEGIN
    SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR INTO subjekt, vazba, typ FROM TELADR WHERE ID_ELADR = IdEladr;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Elektronická adresa % neexistuje.', IdEladr USING ERRCODE = '22023';
    END IF;
    PERFORM Over_Zapis_Eladr(subjekt, vazba);
    PERFORM Smaz_Radky('teladr', ARRAY(SELECT ctid FROM TELADR WHERE ID_ELADR = IdEladr));
    CALL Uprav_Poradi_Eladr(subjekt, vazba, typ);
END $$;

-- The ID of an address the system holds with the text (as given or in its
-- cleaned form) and type, of the given contact when one is given; null
-- when there is none. PL/pgSQL keeps its plan for the session: every
-- received mail asks it for each address, and an SQL function with a query
-- is planned at each call.
CREATE FUNCTION Dej_IdEladr_from_Adr(Adresa text, TypAdr text, IdSubjc bigint DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT ID_ELADR FROM TELADR
            WHERE TYP_ELADR = upper(btrim(TypAdr))
              AND ADR_ELADR IN (btrim(Adresa), Dej_Eladr_Cistou(TypAdr, Adresa))
              AND (IdSubjc IS NULL OR ID_SUBJC_ELADR = IdSubjc)
            ORDER BY ID_ELADR LIMIT 1);
END $$;

-- Who stands in for an address: an internal user or a distribution list
-- (ID_UZIVA_SUBST_EASUB) receives in its place while the rule is active.
-- The server writes the author and the time of a new rule.
CREATE TABLE TEASUB (
    ID_ELADR_EASUB bigint NOT NULL REFERENCES TELADR ON DELETE CASCADE,
    ID_UZIVA_SUBST_EASUB bigint REFERENCES TOBJCT ON DELETE CASCADE,
    ACTIVE_EASUB boolean NOT NULL DEFAULT true,
    DAT_CREATE_EASUB timestamp,
    ID_AUTOR_EASUB bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ELADR_SUBST_EASUB UNIQUE (ID_ELADR_EASUB, ID_UZIVA_SUBST_EASUB)
);
CREATE INDEX IDX_ID_ELADR_EASUB ON TEASUB (ID_ELADR_EASUB);

-- May change who stands in for the address: a side of the relation that
-- owns it, or an administrator of users and groups.
CREATE FUNCTION Smi_Menit_Zastupovani(IdEladr bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Admin_Uziv() OR Je_Superuser() OR EXISTS (
        SELECT 1 FROM TELADR e JOIN TVAZBY v ON v.ID_VAZBY = e.ID_VAZBY_ELADR
        WHERE e.ID_ELADR = IdEladr AND Dej_Id_Uziv() IN (v.ID_A_VAZBY, v.ID_B_VAZBY))
$$;

-- Every write of a rule asks the right itself, with a message instead of
-- the row security's silence; a substitute must be an internal user
-- (neither the administrator nor the system user) or a distribution list.
CREATE FUNCTION Kontrola_Zastupovani() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    -- The rules go with their address, whoever may delete the address.
    IF TG_OP = 'DELETE' AND NOT EXISTS (SELECT 1 FROM TELADR WHERE ID_ELADR = OLD.ID_ELADR_EASUB) THEN
        RETURN OLD;
    END IF;
    IF TG_OP <> 'INSERT' AND NOT Smi_Menit_Zastupovani(OLD.ID_ELADR_EASUB) THEN
        PERFORM Odmitni('Nemáte právo měnit zastupování elektronické adresy ' || OLD.ID_ELADR_EASUB || '.');
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    IF NOT Smi_Menit_Zastupovani(NEW.ID_ELADR_EASUB) THEN
        PERFORM Odmitni('Nemáte právo měnit zastupování elektronické adresy ' || NEW.ID_ELADR_EASUB || '.');
    END IF;
    IF NEW.ID_UZIVA_SUBST_EASUB IS NOT NULL AND NOT EXISTS (
        SELECT 1 FROM TOBJCT o LEFT JOIN TUZIVA u ON u.ID_UZIVA = o.ID_OBJCT
        WHERE o.ID_OBJCT = NEW.ID_UZIVA_SUBST_EASUB
          AND (_lumra_sys.begins_with(o.TRIDA_OBJCT, 'OBSUDL')
               OR (o.TRIDA_OBJCT = 'OBSUOSUZ' AND u.INTERNI_UZIVA AND o.ID_OBJCT NOT IN (1, 111)))) THEN
        RAISE EXCEPTION 'Zastupovat může jen interní uživatel nebo distribuční seznam.' USING ERRCODE = '22023';
    END IF;
    IF TG_OP = 'INSERT' THEN
        NEW.DAT_CREATE_EASUB := localtimestamp(0);
        NEW.ID_AUTOR_EASUB := Dej_Id_Uziv();
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TEASUB_KONTROLA BEFORE INSERT OR UPDATE OR DELETE ON TEASUB
    FOR EACH ROW EXECUTE FUNCTION Kontrola_Zastupovani();

-- Deletes the rule of the substitute for the address; the trigger of the
-- table refuses one who may not change the address's rules.
CREATE PROCEDURE Smaz_Zastupovani(IdEladr bigint, IdSubst bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    DELETE FROM TEASUB WHERE ID_ELADR_EASUB = IdEladr AND ID_UZIVA_SUBST_EASUB = IdSubst;
END $$;

-- A change of an address, or of a relation's default, is told to the open
-- windows of its contacts (@UK_ELADR: ":" contact ID ":"): the owning
-- contact, or both sides of the owning relation. Only IDs, as every event.
CREATE FUNCTION Trg_Eladr_Udalost() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    r record;
    subjekt bigint;
    vazba bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES (CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END),
                                   (CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END)) AS x(radek)
             WHERE radek IS NOT NULL LOOP
        subjekt := (r.radek ->> 'id_subjc_eladr')::bigint;
        vazba := coalesce((r.radek ->> 'id_vazby_eladr')::bigint, (r.radek ->> 'id_vazby_vvela')::bigint);
        IF subjekt IS NOT NULL THEN
            PERFORM _lumra_sys.invoke_event('@UK_ELADR', Text_Udalosti_Objct(subjekt));
        END IF;
        PERFORM _lumra_sys.invoke_event('@UK_ELADR', Text_Udalosti_Objct(s.id))
        FROM TVAZBY v CROSS JOIN LATERAL (VALUES (v.ID_A_VAZBY), (v.ID_B_VAZBY)) AS s(id)
        WHERE vazba IS NOT NULL AND v.ID_VAZBY = vazba;
    END LOOP;
    RETURN NULL;
END $$;
CREATE TRIGGER TRG_ELADR_UDALOST AFTER INSERT OR UPDATE OR DELETE ON TELADR
    FOR EACH ROW EXECUTE FUNCTION Trg_Eladr_Udalost();
CREATE TRIGGER TRG_VVELA_UDALOST AFTER INSERT OR UPDATE OR DELETE ON TVVELA
    FOR EACH ROW EXECUTE FUNCTION Trg_Eladr_Udalost();
