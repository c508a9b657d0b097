-- Zastupování elektronických adres (TEASUB): kdo za adresu přijímá, právo
-- zápisu kontroluje server sám (strana vazby adresy nebo správce uživatelů
-- a skupin). Volba výchozí poštovní adresy vazby kontroluje právo změnit
-- vazbu sama, se srozumitelnou zprávou. Úprava adresy (Uprav_El_Adr) také.
-- Mazání adresy a zrušení pevné výchozí adresy vazby mažou řádky přes
-- Smaz_Radky (přihlášení nemají právo DELETE). Spoje kontaktu ukládají i
-- utajení a vnitřní adresu a odmítají zápis bez práva se zprávou.
CREATE TABLE IF NOT EXISTS TEASUB (
    ID_ELADR_EASUB bigint NOT NULL REFERENCES TELADR ON DELETE CASCADE,
    ID_UZIVA_SUBST_EASUB bigint REFERENCES TOBJCT ON DELETE CASCADE,
    ACTIVE_EASUB boolean NOT NULL DEFAULT true,
    DAT_CREATE_EASUB timestamp,
    ID_AUTOR_EASUB bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ELADR_SUBST_EASUB UNIQUE (ID_ELADR_EASUB, ID_UZIVA_SUBST_EASUB)
);
CREATE INDEX IF NOT EXISTS IDX_ID_ELADR_EASUB ON TEASUB (ID_ELADR_EASUB);

CREATE OR REPLACE FUNCTION Smi_Menit_Zastupovani(IdEladr bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Admin_Uziv() OR Je_Superuser() OR EXISTS (
        SELECT 1 FROM TELADR e JOIN TVAZBY v ON v.ID_VAZBY = e.ID_VAZBY_ELADR
        WHERE e.ID_ELADR = IdEladr AND Dej_Id_Uziv() IN (v.ID_A_VAZBY, v.ID_B_VAZBY))
$$;

CREATE OR REPLACE FUNCTION Kontrola_Zastupovani() RETURNS trigger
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
DROP TRIGGER IF EXISTS TEASUB_KONTROLA ON TEASUB;
CREATE TRIGGER TEASUB_KONTROLA BEFORE INSERT OR UPDATE OR DELETE ON TEASUB
    FOR EACH ROW EXECUTE FUNCTION Kontrola_Zastupovani();

-- Deletes the rule of the substitute for the address; the trigger of the
-- table refuses one who may not change the address's rules.
CREATE OR REPLACE PROCEDURE Smaz_Zastupovani(IdEladr bigint, IdSubst bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    DELETE FROM TEASUB WHERE ID_ELADR_EASUB = IdEladr AND ID_UZIVA_SUBST_EASUB = IdSubst;
END $$;

ALTER TABLE TEASUB ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS cti ON TEASUB;
CREATE POLICY cti ON TEASUB FOR ALL USING (EXISTS (SELECT 1 FROM TELADR WHERE ID_ELADR = ID_ELADR_EASUB))
    WITH CHECK (EXISTS (SELECT 1 FROM TELADR WHERE ID_ELADR = ID_ELADR_EASUB));

CREATE OR REPLACE PROCEDURE Nastav_Id_Dflt_Post_Adr(IdVazby bigint, Cislo integer, IdKontakt bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby AND IdKontakt IN (ID_A_VAZBY, ID_B_VAZBY)) THEN
        RAISE EXCEPTION 'Kontakt % není stranou vazby %.', IdKontakt, IdVazby;
    END IF;
    IF NOT Je_Superuser() AND NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                          AND Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)) THEN
        PERFORM Odmitni(format('Nemáte právo měnit výchozí poštovní adresu vazby %s.', IdVazby));
    END IF;
    IF Cislo IS NULL OR Cislo < 0
       OR (Cislo > 2 AND NOT EXISTS (SELECT 1 FROM TPOADR WHERE ID_SUBJC_POADR = IdKontakt AND PORADI_POADR = Cislo)) THEN
        RAISE EXCEPTION 'Poštovní adresa číslo % kontaktu neexistuje.', Cislo;
    END IF;
    INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES (IdVazby, Cislo)
    ON CONFLICT (ID_VAZBY_VVADR) DO UPDATE SET IDI_POST_VVADR = excluded.IDI_POST_VVADR;
END $$;

SELECT Model_Entita('TEASUB', 'Zastupování elektronických adres');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TEASUB', 'ID_ELADR_EASUB', 'Zastupovaná adresa'),
    ('TEASUB', 'ID_UZIVA_SUBST_EASUB', 'Zastupuje'),
    ('TEASUB', 'ACTIVE_EASUB', 'Zastupování je aktivní'),
    ('TEASUB', 'DAT_CREATE_EASUB', 'Vytvořeno'),
    ('TEASUB', 'ID_AUTOR_EASUB', 'Autor zastupujícího pravidla')) AS x(tabulka, sloupec, nazev);

-- Changes an address as the user typed it; its owner's addresses of the
-- old and the new type are numbered again. One who may not write the
-- owner is refused with a message.
CREATE OR REPLACE FUNCTION Uprav_El_Adr(IdEladr bigint, EAdresa text, Pozn text, DfltCharset text, TypAdr text, Utajeni text,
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

CREATE OR REPLACE PROCEDURE Nastav_Id_Dflt_El_Adr(IdVazby bigint DEFAULT NULL, IdElAdr bigint DEFAULT NULL,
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

CREATE OR REPLACE PROCEDURE Delete_El_Adr(IdEladr bigint)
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
-- The references of the rules, as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       -- The rows that hold the key; a data-class table is asked by its objects instead.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'teasub'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

DROP PROCEDURE IF EXISTS Uloz_El_Adr_Ext(text, text, bigint, text, integer, bigint);
CREATE OR REPLACE PROCEDURE Uloz_El_Adr_Ext(Adresa text, Poznamka text, IdSubjc bigint, Typ text, Poradi integer,
    IdVazby bigint, Utajena boolean DEFAULT NULL, Lokalni boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    idAdresy bigint;
BEGIN
    IF (IdSubjc IS NULL) = (IdVazby IS NULL) THEN
        RAISE EXCEPTION 'Adresa patří buď subjektu, nebo vazbě';
    END IF;
    PERFORM Over_Zapis_Eladr(IdSubjc, IdVazby);
    SELECT ID_ELADR INTO idAdresy FROM TELADR
    WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjc AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazby
      AND TYP_ELADR = upper(Typ) AND PORADI_ELADR = Poradi
    ORDER BY ID_ELADR LIMIT 1;
    IF coalesce(btrim(Adresa), '') = '' THEN
        PERFORM _lumra_sys.delete_rows('teladr', ARRAY(SELECT ctid FROM TELADR WHERE ID_ELADR = idAdresy));
    ELSIF idAdresy IS NULL THEN
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, POZNAMKA_ELADR,
                            UTAJENI_ELADR, LOCAL_ELADR)
        VALUES (DEJ_CIS_ID(), IdSubjc, IdVazby, upper(Typ), btrim(Adresa), Poradi, Poznamka, coalesce(Utajena, false),
                coalesce(Lokalni, false));
    ELSE
        UPDATE TELADR SET ADR_ELADR = btrim(Adresa), POZNAMKA_ELADR = Poznamka, TS_MODIF_ELADR = localtimestamp(0),
                          UTAJENI_ELADR = coalesce(Utajena, UTAJENI_ELADR), LOCAL_ELADR = coalesce(Lokalni, LOCAL_ELADR)
        WHERE ID_ELADR = idAdresy;
    END IF;
END $$;
