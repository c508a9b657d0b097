-- Katalog konfigurátoru kódu produktu (TPRKON, jen správci) a výrobní cena
-- konfigurovaného kódu U_Kalkulace_zak_vyrobku.
-- The catalogue of the product-code configurator, the installation's own
-- data kept by administrators: areas (KOD the letter, PARAM the code prefix
-- of its logo products), materials of an area, topologies, trims, extra
-- marks and packings; the product templates it serves (SABLONA: KOD the
-- template id, PARAM "K" for the short form, "D" for the one that stands
-- for no template) and the item templates of its shape tools (NASTROJ).
CREATE TABLE IF NOT EXISTS TPRKON (
    DRUH_PRKON varchar(10) NOT NULL,
    OBLAST_PRKON varchar(1) NOT NULL DEFAULT '',
    KOD_PRKON varchar(20) NOT NULL,
    TEXT_PRKON varchar(100) NOT NULL DEFAULT '',
    PARAM_PRKON varchar(20) NOT NULL DEFAULT '',
    PORADI_PRKON integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_PRKON PRIMARY KEY (DRUH_PRKON, OBLAST_PRKON, KOD_PRKON),
    CONSTRAINT CHK_DRUH_PRKON CHECK (DRUH_PRKON IN ('OBLAST', 'MATERIAL', 'TOPOLOGIE', 'LEM', 'LASE', 'FOLIE',
                                                    'SABLONA', 'NASTROJ'))
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE schemaname = current_schema() AND tablename = 'tprkon') THEN
        PERFORM Chran_Spravcovskou_Tabulku('tprkon', 'Je_Admin_Uziv()');
    END IF;
END $$;

-- The production price of a configured product code and a comment. An
-- installation with its own costing replaces the body; this one answers the
-- production price of the product that has the code.
CREATE OR REPLACE PROCEDURE U_Kalkulace_zak_vyrobku(KodProduktu varchar, INOUT Result numeric DEFAULT NULL,
    INOUT Koment text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT coalesce(CENA_PREDP_NAK_PRODU, 0), 'Výrobní cena produktu ' || NAZEV_OBJCT INTO Result, Koment
    FROM TPRODU JOIN TOBJCT ON ID_OBJCT = ID_PRODU
    WHERE KOD_PRODU = KodProduktu LIMIT 1;
    IF NOT FOUND THEN
        Result := 0;
        Koment := format('Produkt s kódem "%s" zatím neexistuje, výrobní cenu nelze určit.', trim(KodProduktu));
    END IF;
END $$;

-- The product-code configurator's catalogue.
SELECT Model_Entita('TPRKON', 'Katalog konfigurátoru kódu produktu');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRKON', 'DRUH_PRKON', 'Druh položky'), ('TPRKON', 'OBLAST_PRKON', 'Oblast výroby'),
    ('TPRKON', 'KOD_PRKON', 'Kód'), ('TPRKON', 'TEXT_PRKON', 'Text'),
    ('TPRKON', 'PARAM_PRKON', 'Parametr'), ('TPRKON', 'PORADI_PRKON', 'Pořadí')) AS x(tabulka, sloupec, nazev);
