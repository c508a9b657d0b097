-- Produkty: fyzikální veličiny (standardní jednotka hmotnosti) a generování
-- volného kódu EAN-13 v rozsahu předpony firmy.
-- Physical quantities and their standard units ("HM" weight).
CREATE TABLE IF NOT EXISTS TFYZVE (
    KOD_FYZVE varchar(4) PRIMARY KEY,
    NAZEV_FYZVE varchar(40) NOT NULL DEFAULT '',
    STD_JEDN_FYZVE varchar(10) NOT NULL,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
INSERT INTO TFYZVE (KOD_FYZVE, NAZEV_FYZVE, STD_JEDN_FYZVE) VALUES ('HM', 'Hmotnost', 'kg') ON CONFLICT DO NOTHING;
DO $krok$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_policy WHERE polrelid = 'tfyzve'::regclass) THEN
        PERFORM Chran_Spravcovskou_Tabulku('tfyzve', 'Je_Admin_Uziv()');
    END IF;
END $krok$;

-- A free EAN-13 code of the firm's range: the nine digits of the setting
-- OBPD/EAN_PREFIX, the lowest three-digit item number whose code no product
-- and no alternative unit holds, and the check digit.
CREATE OR REPLACE FUNCTION Create_EAN_kod() RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
DECLARE
    prefix text := GLINF_GetString('OBPD', 'EAN_PREFIX');
    kod text;
BEGIN
    IF prefix IS NULL OR prefix !~ '^[0-9]{9}$' THEN
        RAISE EXCEPTION 'V globální konfiguraci v sekci "OBPD" není proměnná EAN_PREFIX devítimístné číslo.';
    END IF;
    SELECT z || (10 - (SELECT sum(substr(z, i, 1)::integer * CASE WHEN i % 2 = 0 THEN 3 ELSE 1 END)
                       FROM generate_series(1, 12) i) % 10) % 10
      INTO kod
      FROM (SELECT prefix || lpad(n::text, 3, '0') AS z FROM generate_series(0, 999) n) c
     WHERE NOT EXISTS (SELECT 1 FROM TPRODU WHERE left(KOD_EAN13_PRODU, 12) = c.z)
       AND NOT EXISTS (SELECT 1 FROM TPROMJ WHERE left(BARCODE_PROMJ, 12) = c.z AND length(BARCODE_PROMJ) = 13)
     ORDER BY z LIMIT 1;
    IF kod IS NULL THEN
        RAISE EXCEPTION 'Všechny EAN kódy s předponou % jsou již použity.', prefix;
    END IF;
    RETURN kod::bigint;
END $$;

-- The saleability letters as the product query and the filter read them:
-- N not for sale, B for sale to everybody.
UPDATE TCISOB SET NAZEV_CISOB = 'neprodejný'
 WHERE KOD_SMCIS_CISOB = 'PRODEJNOST' AND KLIC_CISOB = 'N' AND NAZEV_CISOB = 'prodejný všem odběratelům';
UPDATE TCISOB SET NAZEV_CISOB = 'prodejný všem odběratelům'
 WHERE KOD_SMCIS_CISOB = 'PRODEJNOST' AND KLIC_CISOB = 'B' AND NAZEV_CISOB = 'blokovaný pro prodej';
