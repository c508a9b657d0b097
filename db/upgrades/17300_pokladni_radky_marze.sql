-- Pokladní část řádku pokladního dokladu (TPODOB), vznikající se
-- platebním řádkem, doplněná i existujícím řádkům; kontrola marže položky
-- objednávky (Je_Marze_Dokov_OK) a standardní texty kontrol řádku
-- pokladního dokladu (1501, 38502, 38503, 38507).

-- The cash part of a cash document's row: one per payment row of a cash
-- document, made by the server with the payment row, so that rows made by
-- code have it as typed ones do; a wage advance paid by the row names its
-- wage item.
CREATE TABLE IF NOT EXISTS TPODOB (
    ID_PODOB bigint PRIMARY KEY REFERENCES TDOKOB ON DELETE CASCADE,
    ID_DOKLA_PODOB bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    ID_SLMES_PODOB bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IF NOT EXISTS IDX_ID_DOKLA_PODOB ON TPODOB (ID_DOKLA_PODOB);
CREATE INDEX IF NOT EXISTS IDX_ID_SLMES_PODOB ON TPODOB (ID_SLMES_PODOB);

-- The document of a cash part is that of its row, whatever the client sends.
CREATE OR REPLACE FUNCTION Trg_Podob_Doklad() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    SELECT ID_DOKLA_DOKOB INTO NEW.ID_DOKLA_PODOB FROM TDOKOB WHERE ID_DOKOB = NEW.ID_PODOB;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek dokladu %s neexistuje.', NEW.ID_PODOB));
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_PODOB_DOKLAD ON TPODOB;
CREATE TRIGGER TRG_PODOB_DOKLAD BEFORE INSERT OR UPDATE OF ID_PODOB, ID_DOKLA_PODOB ON TPODOB
    FOR EACH ROW EXECUTE FUNCTION Trg_Podob_Doklad();

-- A payment row of a cash document gets its cash part in the same
-- statement; a failing save leaves neither.
CREATE OR REPLACE FUNCTION Trg_Pedob_Pokladni() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = NEW.ID_DOKLA_PEDOB AND TRIDA_OBJCT LIKE 'OBDOPEPO%') THEN
        INSERT INTO TPODOB (ID_PODOB, ID_DOKLA_PODOB) VALUES (NEW.ID_PEDOB, NEW.ID_DOKLA_PEDOB)
            ON CONFLICT (ID_PODOB) DO NOTHING;
    END IF;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS TRG_PEDOB_POKLADNI ON TPEDOB;
CREATE TRIGGER TRG_PEDOB_POKLADNI AFTER INSERT ON TPEDOB
    FOR EACH ROW EXECUTE FUNCTION Trg_Pedob_Pokladni();

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tpodob' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tpodob', 'id_dokla_podob');
    END IF;
END $$;

INSERT INTO TPODOB (ID_PODOB, ID_DOKLA_PODOB)
    SELECT p.ID_PEDOB, p.ID_DOKLA_PEDOB FROM TPEDOB p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_DOKLA_PEDOB
    WHERE o.TRIDA_OBJCT LIKE 'OBDOPEPO%'
    ON CONFLICT (ID_PODOB) DO NOTHING;

SELECT Model_Entita('TPODOB', 'Pokladní části řádků');
SELECT Model_Pole('TPODOB', sloupec, nazev) FROM (VALUES
    ('ID_PODOB', 'ID řádku'),
    ('ID_DOKLA_PODOB', 'Doklad'),
    ('ID_SLMES_PODOB', 'Mzdová položka')) AS x(sloupec, nazev);
-- The references of the cash part, as the model declares every one.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tpodob'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

-- Whether the sale price of an order item keeps the firm's minimal margin
-- (OBPD/MIN_MARZE_OBJEDNAVKY, in per cent of the price) over the
-- product's expected purchase price; without the setting or a product
-- every price passes. The hint names the margin and the minimum.
CREATE OR REPLACE PROCEDURE Je_Marze_Dokov_OK(IdDokov bigint, IdProdu bigint, ProdCenaNM numeric,
    ChciInfoText boolean, OUT JeOK boolean, OUT InfoText text)
LANGUAGE plpgsql AS $$
DECLARE
    minimum numeric;
    nakup numeric;
    marze numeric;
BEGIN
    JeOK := true;
    InfoText := '';
    BEGIN
        minimum := nullif(trim(GLINF_GetString('OBPD', 'MIN_MARZE_OBJEDNAVKY')), '')::numeric;
    EXCEPTION WHEN invalid_text_representation THEN
        minimum := NULL;
    END;
    SELECT CENA_PREDP_NAK_PRODU INTO nakup FROM TPRODU WHERE ID_PRODU = IdProdu;
    IF minimum IS NULL OR minimum = -100 OR NOT FOUND THEN
        RETURN;
    END IF;
    nakup := coalesce(nakup, 0);
    IF coalesce(ProdCenaNM, 0) <= 0 THEN
        JeOK := nakup <= 0 AND minimum <= 0;
        marze := NULL;
    ELSE
        marze := round((ProdCenaNM - nakup) * 100 / ProdCenaNM, 2);
        JeOK := marze >= minimum;
    END IF;
    IF ChciInfoText THEN
        InfoText := format('Marže %s %% (nejméně %s %%), předpokládaná nákupní cena %s',
            coalesce(replace(marze::text, '.', ','), '-'), replace(minimum::text, '.', ','),
            replace(round(nakup, 2)::text, '.', ','));
    END IF;
END $$;

-- The standard texts of the checks of a cash document's row.
INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) VALUES
    ('KDE', '1501', 0), ('KDE', '38502', 0), ('KDE', '38503', 0), ('KDE', '38507', 0)
    ON CONFLICT DO NOTHING;
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX) VALUES
    ('KDE', '1501', 'CSY', 'Částka musí být větší než nula.'),
    ('KDE', '38502', 'CSY', 'Řádek pokladního dokladu nemá zvolené platidlo.'),
    ('KDE', '38503', 'CSY', 'Poměr měny platby a měny dokladu musí být větší než nula.'),
    ('KDE', '38507', 'CSY', 'Položka typu "P" musí mít zvolený párovaný doklad.')
    ON CONFLICT DO NOTHING;
