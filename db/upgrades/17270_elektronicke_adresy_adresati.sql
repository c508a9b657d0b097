-- Elektronické adresy: výchozí adresa z více typů (první typ, který ji má),
-- nové adresy, mazání a hledání adresy podle textu na serveru, práva
-- zápisu kontrolují procedury samy. Adresáti zásilek v tabulce TVAOZX
-- (s adresou, vlastníky, typem, druhem kopie a pořadím) místo TEMADR.
CREATE OR REPLACE FUNCTION Dej_Id_Dflt_El_Adr(IdVazby bigint DEFAULT NULL, IdKontakt bigint DEFAULT NULL,
    TypAdr text DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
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

CREATE OR REPLACE PROCEDURE Nacti_Dflt_El_Adr(IdKontakt bigint, IdVazby bigint, TypyAdr text, OUT EAdresa text,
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

CREATE OR REPLACE FUNCTION Over_Zapis_Eladr(IdSubjc bigint, IdVazby bigint) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT Smi_Menit_Eladr(IdSubjc, IdVazby) AND NOT Je_Superuser() THEN
        PERFORM Odmitni(format('Nemáte právo měnit elektronické adresy %s.',
            CASE WHEN IdVazby IS NULL THEN 'kontaktu ' || IdSubjc ELSE 'vazby ' || IdVazby END));
    END IF;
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
    IF IdElAdr IS NULL THEN
        DELETE FROM TVVELA WHERE vazba_kontaktu AND ID_VAZBY_VVELA = IdVazby;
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

CREATE OR REPLACE FUNCTION Create_el_adr(IdSubjcEladr bigint DEFAULT NULL, IdVazbyEladr bigint DEFAULT NULL,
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
    DELETE FROM TELADR WHERE ID_ELADR = IdEladr;
    CALL Uprav_Poradi_Eladr(subjekt, vazba, typ);
END $$;

CREATE OR REPLACE FUNCTION Dej_IdEladr_from_Adr(Adresa text, TypAdr text, IdSubjc bigint DEFAULT NULL) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT ID_ELADR FROM TELADR
    WHERE TYP_ELADR = upper(btrim(TypAdr))
      AND ADR_ELADR IN (btrim(Adresa), Dej_Eladr_Cistou(TypAdr, Adresa))
      AND (IdSubjc IS NULL OR ID_SUBJC_ELADR = IdSubjc)
    ORDER BY ID_ELADR LIMIT 1
$$;

CREATE OR REPLACE PROCEDURE Uprav_Poradi_Eladr(IdSubjc bigint DEFAULT NULL, IdVazby bigint DEFAULT NULL,
    Typy text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Zapis_Eladr(IdSubjc, IdVazby);
    UPDATE TELADR t SET PORADI_ELADR = n.poradi
    FROM (SELECT ID_ELADR, row_number() OVER (PARTITION BY TYP_ELADR ORDER BY PORADI_ELADR, ID_ELADR) AS poradi
          FROM TELADR
          WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjc AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazby
            AND strpos(upper(Typy), TYP_ELADR) > 0) n
    WHERE t.ID_ELADR = n.ID_ELADR AND t.PORADI_ELADR <> n.poradi;
END $$;

DO $$
BEGIN
    IF to_regclass('temadr') IS NOT NULL THEN
        DROP VIEW IF EXISTS TVAOZX;
        CREATE TABLE IF NOT EXISTS TVAOZX (
            ID_VAOZX bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
            ID_EMAIL_VAOZX bigint NOT NULL REFERENCES TEMAIL ON DELETE CASCADE,
            ADRESA_VAOZX varchar(254) NOT NULL,
            ID_OSOBY_VAOZX bigint,
            ID_ORGAN_VAOZX bigint,
            TYP_ADR_VAOZX char(1),
            DRUH_KOPIE_VAOZX smallint NOT NULL DEFAULT 0 CHECK (DRUH_KOPIE_VAOZX BETWEEN 0 AND 2),
            ID_ELADR_VAOZX bigint REFERENCES TELADR ON DELETE SET NULL,
            PORADI_VAOZX integer NOT NULL DEFAULT 0,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
        );
        CREATE INDEX IF NOT EXISTS IDX_EMAIL_VAOZX ON TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX);
        CREATE INDEX IF NOT EXISTS IDX_ELADR_VAOZX ON TVAOZX (ID_ELADR_VAOZX);
        PERFORM Chran_Objektovou_Tabulku('tvaozx', 'id_email_vaozx');
        INSERT INTO TVAOZX (ID_VAOZX, ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, ID_ELADR_VAOZX,
                            PORADI_VAOZX)
            SELECT a.ID_EMADR, a.ID_EMAIL_EMADR, a.ADRESA_EMADR, 'E', strpos('OCS', a.DRUH_KOPIE_EMADR) - 1,
                   (SELECT min(e.ID_ELADR) FROM TELADR e WHERE e.ADR_ELADR = a.ADRESA_EMADR AND e.TYP_ELADR = 'E'),
                   a.PORADI_EMADR
            FROM TEMADR a;
        DELETE FROM TOBJCT WHERE ID_OBJCT IN (
            SELECT f.ID_SMFLD FROM TSMFLD f WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TEMADR'));
        DELETE FROM TOBJCT WHERE ID_OBJCT = Dej_Id_Entity('TEMADR');
        DROP FUNCTION IF EXISTS Dej_Adresaty_Zasilky(bigint, text);
        DROP TABLE TEMADR;
    END IF;
END $$;

CREATE OR REPLACE FUNCTION Dej_Adresaty_Zasilky(IdEmail bigint, DruhKopie text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(string_agg(ADRESA_VAOZX, chr(10) ORDER BY PORADI_VAOZX, ID_VAOZX), '')
        FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail AND DRUH_KOPIE_VAOZX = strpos('OCS', upper(DruhKopie)) - 1
$$;

SELECT Model_Entita('TVAOZX', 'Adresáti zásilek');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAOZX', 'ID_VAOZX', 'Adresát zásilky'),
    ('TVAOZX', 'ID_EMAIL_VAOZX', 'Zásilka'),
    ('TVAOZX', 'ADRESA_VAOZX', 'Adresa'),
    ('TVAOZX', 'ID_OSOBY_VAOZX', 'Osoba'),
    ('TVAOZX', 'ID_ORGAN_VAOZX', 'Organizace'),
    ('TVAOZX', 'TYP_ADR_VAOZX', 'Typ adresy'),
    ('TVAOZX', 'DRUH_KOPIE_VAOZX', 'Druh kopie'),
    ('TVAOZX', 'ID_ELADR_VAOZX', 'Elektronická adresa'),
    ('TVAOZX', 'PORADI_VAOZX', 'Pořadí')) AS x(tabulka, sloupec, nazev);
-- The references of the addressees, as the model declares every one.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tvaozx'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
