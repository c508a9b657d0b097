-- What the viewers of customer, supplier and production orders ask of the
-- server: the levels' further columns (calculation, offer, replenishment
-- limits), the texts of the catalogue assigned to an object (TOBMSG), the
-- margin check of a whole order, the parts of an advance's pairing, and the
-- margin reset of an order's planned revenue. Safe to run again (the
-- upgrade step runs this file's statements).

-- A customer order's calculation (actual row costs, overhead serving as
-- planned and actual, extraordinary costs, actual revenue) and its offer's
-- chance, the reason it failed and the customer's satisfaction.
ALTER TABLE TSMLBZ
    ADD COLUMN IF NOT EXISTS SKUT_NAKL_SUMPOL_SMLBZ numeric(18, 4),
    ADD COLUMN IF NOT EXISTS KALK_NAKL_REZIE_SMLBZ numeric(18, 4),
    ADD COLUMN IF NOT EXISTS SKUT_NAKL_EXTRA_SMLBZ numeric(18, 4),
    ADD COLUMN IF NOT EXISTS SKUT_VYNOS_CELK_SMLBZ numeric(18, 4),
    ADD COLUMN IF NOT EXISTS SANCE_NABID_SMLBZ varchar(4),
    ADD COLUMN IF NOT EXISTS DUVOD_ODMITNUTI_SMLBZ varchar(4),
    ADD COLUMN IF NOT EXISTS SPOKOJ_ZAKAZ_SMLBZ varchar(4);

-- The replenishment limits of supplier and production orders: up to which
-- quantity to order again (code list DOPL_DO_MN, X none), the rows counted
-- up to a time, and which receipts and issues are accepted (RSPOBJ_DOKOV).
ALTER TABLE TSMLBD
    ADD COLUMN IF NOT EXISTS TYP_HR_DOPLN_SMLBD char(1) NOT NULL DEFAULT 'X',
    ADD COLUMN IF NOT EXISTS TS_END_DOPLN_SMLBD timestamp,
    ADD COLUMN IF NOT EXISTS ROZSAH_POL_PRIJ_SMLBD varchar(4),
    ADD COLUMN IF NOT EXISTS ROZSAH_POL_VYD_SMLBD varchar(4);
ALTER TABLE TSMLBV
    ADD COLUMN IF NOT EXISTS ID_REF_VYROBY_SMLBV bigint,
    ADD COLUMN IF NOT EXISTS ID_AVI_RECEIVER_SMLBV bigint,
    ADD COLUMN IF NOT EXISTS TYP_HR_DOPLN_SMLBV char(1) NOT NULL DEFAULT 'X',
    ADD COLUMN IF NOT EXISTS TS_END_DOPLN_SMLBV timestamp,
    ADD COLUMN IF NOT EXISTS ROZSAH_POL_PRIJ_SMLBV varchar(4),
    ADD COLUMN IF NOT EXISTS ROZSAH_POL_VYD_SMLBV varchar(4);

-- The texts of the catalogue assigned to an object, ordered by group and
-- then by PORADI_OBMSG. Whoever reads the object sees them; only who may
-- change the object assigns, removes or reorders them.
CREATE TABLE IF NOT EXISTS TOBMSG (
    ID_OBMSG bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_OBJCT_OBMSG bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    SUBSYS_EXCPT_OBMSG varchar(10) NOT NULL,
    EXCODE_EXCPT_OBMSG varchar(80) NOT NULL,
    PORADI_OBMSG integer NOT NULL DEFAULT 0,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_OBJCT_SUBSYS_EXCODE_OBMSG UNIQUE (ID_OBJCT_OBMSG, SUBSYS_EXCPT_OBMSG, EXCODE_EXCPT_OBMSG),
    CONSTRAINT FK_EXCPT_OBMSG FOREIGN KEY (SUBSYS_EXCPT_OBMSG, EXCODE_EXCPT_OBMSG)
        REFERENCES TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT) ON DELETE CASCADE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tobmsg' AND schemaname = current_schema()) THEN
        ALTER TABLE TOBMSG ENABLE ROW LEVEL SECURITY;
        EXECUTE format('CREATE POLICY cti ON TOBMSG FOR SELECT USING (%s)', Cteni_Objektu('id_objct_obmsg'));
        CREATE POLICY zmen ON TOBMSG FOR UPDATE USING (Pravo_Objct_Uziv(ID_OBJCT_OBMSG, 'W'))
            WITH CHECK (Pravo_Objct_Uziv(ID_OBJCT_OBMSG, 'W'));
        CREATE POLICY smaz ON TOBMSG FOR DELETE USING (Pravo_Objct_Uziv(ID_OBJCT_OBMSG, 'W'));
        CREATE POLICY vloz ON TOBMSG FOR INSERT WITH CHECK (Pravo_Objct_Uziv(ID_OBJCT_OBMSG, 'W'));
    END IF;
END $$;

-- Whether every live row of an order or a delivery note keeps its minimal
-- margin; InfoText lists the rows that do not, one line each (name and the
-- row's hint).
CREATE OR REPLACE PROCEDURE Je_Marze_Dokladu_OK(IdDokla bigint, INOUT JeOK boolean DEFAULT NULL,
    INOUT InfoText text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    r record;
    ok boolean;
    info text;
BEGIN
    JeOK := true;
    InfoText := '';
    FOR r IN SELECT ID_DOKOV, ID_PRODU_DOKOV, CENA_OBJED_DOKOV, NAZEV_DOKOV FROM TDOKOV
             WHERE IdDokla IN (ID_OBJED_DOKOV, ID_DOLIS_DOKOV) AND coalesce(STAV_OBJED_DOKOV, 'N') < 'X'
               AND ID_PRODU_DOKOV IS NOT NULL
             ORDER BY PORADI_DOKOV, ID_DOKOV LOOP
        CALL Je_Marze_Dokov_OK(r.ID_DOKOV, r.ID_PRODU_DOKOV, r.CENA_OBJED_DOKOV, true, ok, info);
        IF NOT ok THEN
            JeOK := false;
            InfoText := InfoText || CASE WHEN InfoText = '' THEN '' ELSE E'\r\n' END
                || coalesce(r.NAZEV_DOKOV, '') || ': ' || coalesce(info, '');
        END IF;
    END LOOP;
END $$;

-- A part of an advance's pairing: "P" the amount asked, "U" what was paid
-- of it, "Z" what of the paid stays to be settled. Deductions from
-- invoices are not kept apart yet, so the paid part stays to be settled.
CREATE OR REPLACE FUNCTION Dej_Cast_ZL_Parov(IdZalis bigint, Druh text) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE upper(Druh)
        WHEN 'P' THEN coalesce(p.CASTKA_POC_PARDO, 0)
        WHEN 'U' THEN coalesce(p.CASTKA_POC_PARDO, 0) - coalesce(p.CASTKA_AKT_PARDO, 0)
        WHEN 'Z' THEN coalesce(p.CASTKA_POC_PARDO, 0) - coalesce(p.CASTKA_AKT_PARDO, 0)
        ELSE 0 END
    FROM (SELECT NULL) x LEFT JOIN TPARDO p ON p.ID_PARDO = IdZalis
$$;

-- Sets the planned revenue of a customer order's rows (not the rows added
-- later) so that the order's planned revenue reaches a value: TypHodnoty
-- "V" the revenue itself, "P" a profit in per cent of the total cost, "C"
-- a profit amount (the total cost is the rows' planned cost and the
-- overhead). Metoda "K" gives every row the same markup on its cost, "P"
-- keeps the rows' revenues in their ratio (the same markup when they have
-- none). Only who may change the order, and only before it is accepted.
CREATE OR REPLACE PROCEDURE Reset_marze_objed_zakaz(IdObjZak bigint, Hodnota numeric, TypHodnoty text, Metoda text)
LANGUAGE plpgsql AS $$
DECLARE
    naklad numeric;
    vynos numeric;
    rezie numeric;
    cil numeric;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSMLBZ WHERE ID_SMLBZ = IdObjZak) OR NOT Pravo_Objct_Uziv(IdObjZak, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit objednávku %s.', IdObjZak));
    END IF;
    IF (SELECT START_SMLOU FROM TSMLOU WHERE ID_SMLOU = IdObjZak) IS NOT NULL THEN
        PERFORM Odmitni('Objednávka je závazná, její kalkulaci nelze přepočítat.');
    END IF;
    SELECT coalesce(sum(KALK_NAKLAD_DOKOV * MNOZ_DL_DOKOV), 0), coalesce(sum(KALK_VYNOS_DOKOV * MNOZ_DL_DOKOV), 0)
        INTO naklad, vynos FROM TDOKOV WHERE ID_OBJED_DOKOV = IdObjZak AND NOT DODATECNE_DOKOV;
    SELECT coalesce(KALK_NAKL_REZIE_SMLBZ, 0) INTO rezie FROM TSMLBZ WHERE ID_SMLBZ = IdObjZak;
    cil := CASE upper(TypHodnoty)
        WHEN 'V' THEN Hodnota
        WHEN 'P' THEN (naklad + rezie) * (1 + Hodnota / 100)
        WHEN 'C' THEN naklad + rezie + Hodnota END;
    IF cil IS NULL THEN
        PERFORM Odmitni(format('Neznámý druh hodnoty "%s".', TypHodnoty));
    END IF;
    IF upper(Metoda) = 'P' AND vynos <> 0 THEN
        UPDATE TDOKOV SET KALK_VYNOS_DOKOV = round(KALK_VYNOS_DOKOV * cil / vynos, 4)
            WHERE ID_OBJED_DOKOV = IdObjZak AND NOT DODATECNE_DOKOV;
    ELSIF upper(Metoda) IN ('K', 'P') THEN
        IF naklad = 0 THEN
            PERFORM Odmitni('Položky objednávky nemají kalkulované náklady, přirážku nelze určit.');
        END IF;
        UPDATE TDOKOV SET KALK_VYNOS_DOKOV = round(coalesce(KALK_NAKLAD_DOKOV, 0) * cil / naklad, 4)
            WHERE ID_OBJED_DOKOV = IdObjZak AND NOT DODATECNE_DOKOV;
    ELSE
        PERFORM Odmitni(format('Neznámá metoda přepočtu "%s".', Metoda));
    END IF;
END $$;
