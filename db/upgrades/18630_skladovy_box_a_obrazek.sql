-- Minimum, optimum, maximum, další kalkulační náklady a umístění
-- skladového produktu (TPRSKA); obrázek produktu (IMAGE_PRODU).

-- The stock box of a stock product: its minimum, optimum and maximum stock
-- in base units, the further calculation costs per unit of acquisition and
-- of dispatch, and where it is kept.
ALTER TABLE TPRSKA
    ADD COLUMN IF NOT EXISTS MINIMUM_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS OPTIMUM_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS MAXIMUM_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS KALK_OST_NAKL_PORIZ_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS KALK_OST_NAKL_EXPED_PRSKA numeric(18, 4),
    ADD COLUMN IF NOT EXISTS UMISTENI_PRSKA varchar(40);
-- The product's picture, a JPEG or a Windows bitmap.
ALTER TABLE TPRODU ADD COLUMN IF NOT EXISTS IMAGE_PRODU bytea;

-- The stock box and the product's picture.
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRSKA', 'MINIMUM_PRSKA', 'Minimum'), ('TPRSKA', 'OPTIMUM_PRSKA', 'Optimum'),
    ('TPRSKA', 'MAXIMUM_PRSKA', 'Maximum'),
    ('TPRSKA', 'KALK_OST_NAKL_PORIZ_PRSKA', 'Další kalk. náklady pořízení na m.j.'),
    ('TPRSKA', 'KALK_OST_NAKL_EXPED_PRSKA', 'Další kalk. náklady expedice na m.j.'),
    ('TPRSKA', 'UMISTENI_PRSKA', 'Umístění'),
    ('TPRODU', 'IMAGE_PRODU', 'Obrázek')) AS x(tabulka, sloupec, nazev);
-- The product picture's activities, so that their rights can be granted.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBPD', 'IMPORT_IMAGE_PRODU', 'Vložit obrázek', false, 2),
    ('OBPD', 'EDIT_IMAGE_PRODU', 'Editovat obrázek', false, 3)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
