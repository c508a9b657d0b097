-- Produkty: země původu, měsíce záruk a povinná evidence předmětů produktu,
-- generování volného kódu EAN-13 v rozsahu předpony firmy, názvy prodejnosti.
ALTER TABLE TPRODU
    ADD COLUMN IF NOT EXISTS ZEME_PUVODU_PRODU varchar(3),
    ADD COLUMN IF NOT EXISTS MES_ZAR_DOD_PRODU integer,
    ADD COLUMN IF NOT EXISTS MES_ZAR_ZAK_PRODU integer,
    ADD COLUMN IF NOT EXISTS POVINNY_PREDM_PRODU boolean NOT NULL DEFAULT false;
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRODU', 'ZEME_PUVODU_PRODU', 'Země původu'),
    ('TPRODU', 'MES_ZAR_DOD_PRODU', 'Měsíců záruky dodavatele'),
    ('TPRODU', 'MES_ZAR_ZAK_PRODU', 'Měsíců záruky zákazníkovi'),
    ('TPRODU', 'POVINNY_PREDM_PRODU', 'Povinná evidence předmětů')) AS x(tabulka, sloupec, nazev);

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
