-- Uzávěrka a inventura skladu: posun posledního uzavřeného období skladu
-- (Skl_uzav), inventura (Inventura_Skladu se sloupci inventury karet,
-- zápis skutečného zůstatku jen s právem činnosti), ocenění položky
-- k dílčímu období, nákupní ceny podle skladových, ukončení provozu
-- zásobníku, činnosti skladu a inventurní sestavy 86909 a 417791.

-- Closing and stock-taking of a warehouse. The closing is the last part
-- period closed for stock movements (IDI_DUCOB_UZAV_SLSKL, into which the
-- stock writer refuses to write); a stock-taking copies the book
-- quantities at the end of a part period into the cards
-- (ZUST_INV_TEOR_VASKL) beside the counted ones (ZUST_INV_SKUT_VASKL);
-- its differences are booked by the user's own stock documents.
ALTER TABLE TVASKL ADD COLUMN IF NOT EXISTS ZUST_INV_TEOR_VASKL numeric(18, 4);
ALTER TABLE TVASKL ADD COLUMN IF NOT EXISTS ZUST_INV_SKUT_VASKL numeric(18, 4);

-- A card's quantity and value at the end of a part period: its last
-- turnovers up to that period (a card with no movement in a period keeps
-- no turnovers there).
CREATE OR REPLACE FUNCTION Skl_Stav_K_Obdobi(IdVaskl bigint, Ducob bigint, OUT Mnoz numeric, OUT Hodnota numeric)
LANGUAGE sql STABLE AS $$
    SELECT coalesce(s.m, 0), coalesce(s.c, 0)
    FROM (SELECT 1) x LEFT JOIN LATERAL (
        SELECT POC_OPER_SKOBR + OMD_OPER_SKOBR - ODAL_OPER_SKOBR AS m, POC_NM_SKOBR + OMD_NM_SKOBR - ODAL_NM_SKOBR AS c
        FROM TSKOBR WHERE ID_VASKL_SKOBR = IdVaskl AND IDI_DUCOB_SKOBR <= Ducob
        ORDER BY IDI_DUCOB_SKOBR DESC LIMIT 1) s ON true
$$;

-- The unit price of a card at the end of a part period: its value over its
-- quantity then, else the card's price.
CREATE OR REPLACE FUNCTION Skl_Cena_K_Obdobi(IdVaskl bigint, Ducob bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN abs(s.Mnoz) > 0.00001 THEN round(s.Hodnota / s.Mnoz, 4) ELSE Dej_Skl_Cenu(IdVaskl)::numeric END
    FROM Skl_Stav_K_Obdobi(IdVaskl, Ducob) s
$$;

-- The value of a quantity of a card at the end of a part period: the book
-- value for the book quantity, else the quantity at the unit price then;
-- no quantity is worth 0.
CREATE OR REPLACE FUNCTION Dej_Skl_Oceneni_polozky(IdVaskl bigint, Ducob bigint, Mnozstvi numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN Mnozstvi IS NULL THEN 0
                WHEN Mnozstvi = s.Mnoz THEN s.Hodnota
                ELSE round(Mnozstvi * Skl_Cena_K_Obdobi(IdVaskl, Ducob), 2) END
    FROM Skl_Stav_K_Obdobi(IdVaskl, Ducob) s
$$;

-- Moves the warehouse's closing to the part period IdiDucobUzav (Uzavrit)
-- or opens that period again, the closing going to the period before it.
-- A warehouse may not go back before the last period closed in
-- accounting.
CREATE OR REPLACE PROCEDURE Skl_uzav(IdSkladu bigint, IdiDucobUzav bigint, Uzavrit boolean DEFAULT true)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    sklad record;
    cil bigint := IdiDucobUzav;
    ucetne integer := coalesce((SELECT max(IDI_DUCOB) FROM TDUCOB WHERE UZAVRENO_DUCOB), 0);
BEGIN
    IF NOT Pravo_Uziv_Cinnost(IdSkladu, 'OBSLDKSK', 'UZAVRENA_SLSKL') THEN
        PERFORM Odmitni(format('Nemáte právo uzavřít sklad %s.', IdSkladu));
    END IF;
    SELECT * INTO sklad FROM TSLSKL WHERE ID_SLSKL = IdSkladu FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Objekt %s není sklad.', IdSkladu));
    END IF;
    IF NOT coalesce(Uzavrit, true) THEN
        cil := coalesce((SELECT max(IDI_DUCOB) FROM TDUCOB WHERE IDI_DUCOB < IdiDucobUzav), 0);
    END IF;
    IF coalesce(cil, -1) <> 0 AND NOT EXISTS (SELECT 1 FROM TDUCOB WHERE IDI_DUCOB = cil) THEN
        PERFORM Odmitni(format('Dílčí účetní období %s neexistuje.', coalesce(cil::text, 'NULL')));
    END IF;
    IF cil < coalesce(sklad.IDI_DUCOB_UZAV_SLSKL, 0) AND cil < ucetne THEN
        PERFORM Odmitni(format('Období %s je uzavřeno účetně a nelze se do něj vracet.',
                               (SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = cil)));
    END IF;
    UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = cil WHERE ID_SLSKL = IdSkladu;
END $$;

-- May the user write the counted quantity of the card: its warehouse has
-- a stock-taking open and the user may run the stock-taking on it.
CREATE OR REPLACE FUNCTION Smi_Zapsat_Inventuru(IdVaskl bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT s.DUCOB_INV_SLSKL IS NOT NULL
                         AND Pravo_Uziv_Cinnost(s.ID_SLSKL, 'OBSLDKSK', 'INVENTURA_SKLADU')
                     FROM TVAZBY v JOIN TSLSKL s ON s.ID_SLSKL = v.ID_B_VAZBY
                     WHERE v.ID_VAZBY = IdVaskl AND v.ID_ROLES_VAZBY = 178), false)
$$;

-- Beside the writer and a top administrator, a user changes nothing of a
-- card but its counted quantity.
CREATE OR REPLACE FUNCTION Skl_Hlidej_Kartu() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF current_user = (SELECT tableowner FROM pg_tables WHERE schemaname = TG_TABLE_SCHEMA AND tablename = TG_TABLE_NAME)
       OR Je_Top_Admin() THEN
        RETURN NEW;
    END IF;
    IF (NEW.ID_VASKL, NEW.ZUST_MNOZ_VASKL, NEW.ZUST_NM_VASKL, NEW.JEDN_CENA_VASKL, NEW.ZUST_INV_TEOR_VASKL)
       IS DISTINCT FROM (OLD.ID_VASKL, OLD.ZUST_MNOZ_VASKL, OLD.ZUST_NM_VASKL, OLD.JEDN_CENA_VASKL, OLD.ZUST_INV_TEOR_VASKL) THEN
        PERFORM Odmitni('Ve skladové kartě lze zapsat jen skutečný zůstatek inventury.');
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS TRG_HLIDEJ_VASKL ON TVASKL;
CREATE TRIGGER TRG_HLIDEJ_VASKL BEFORE UPDATE ON TVASKL FOR EACH ROW EXECUTE FUNCTION Skl_Hlidej_Kartu();
DROP POLICY IF EXISTS inventura ON TVASKL;
CREATE POLICY inventura ON TVASKL FOR UPDATE USING (Smi_Zapsat_Inventuru(ID_VASKL))
    WITH CHECK (Smi_Zapsat_Inventuru(ID_VASKL));

-- The stock-taking of a warehouse: START opens it for the part period
-- IdiDucob and copies the book quantities at its end, RESTART copies them
-- again and keeps the counted ones, CLEAR empties the counted ones, END
-- removes both and closes the stock-taking.
CREATE OR REPLACE PROCEDURE Inventura_Skladu(IdSkladu bigint, Rezim text, IdiDucob bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    sklad record;
    druh text := upper(btrim(coalesce(Rezim, '')));
    nazev text := Dej_Nazev_Objct(IdSkladu);
BEGIN
    IF NOT Pravo_Uziv_Cinnost(IdSkladu, 'OBSLDKSK', 'INVENTURA_SKLADU') THEN
        PERFORM Odmitni(format('Nemáte právo provádět inventuru skladu %s.', IdSkladu));
    END IF;
    IF druh NOT IN ('START', 'RESTART', 'CLEAR', 'END') THEN
        PERFORM Odmitni(format('Neznámý režim inventury "%s".', Rezim));
    END IF;
    SELECT * INTO sklad FROM TSLSKL WHERE ID_SLSKL = IdSkladu FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Objekt %s není sklad.', IdSkladu));
    END IF;
    IF druh = 'START' THEN
        IF sklad.DUCOB_INV_SLSKL IS NOT NULL THEN
            PERFORM Odmitni(format('Na skladě "%s" již probíhá inventura.', nazev));
        END IF;
        IF NOT EXISTS (SELECT 1 FROM TDUCOB WHERE IDI_DUCOB = IdiDucob) THEN
            PERFORM Odmitni(format('Dílčí účetní období %s neexistuje.', coalesce(IdiDucob::text, 'NULL')));
        END IF;
        UPDATE TSLSKL SET DUCOB_INV_SLSKL = IdiDucob WHERE ID_SLSKL = IdSkladu;
        sklad.DUCOB_INV_SLSKL := IdiDucob;
    ELSIF sklad.DUCOB_INV_SLSKL IS NULL THEN
        PERFORM Odmitni(format('Na skladě "%s" neprobíhá inventura.', nazev));
    END IF;
    IF druh IN ('START', 'RESTART') THEN
        UPDATE TVASKL k SET ZUST_INV_TEOR_VASKL = (SELECT s.Mnoz FROM Skl_Stav_K_Obdobi(k.ID_VASKL, sklad.DUCOB_INV_SLSKL) s),
                            ZUST_INV_SKUT_VASKL = CASE WHEN druh = 'START' THEN NULL ELSE k.ZUST_INV_SKUT_VASKL END
            FROM TVAZBY v WHERE v.ID_VAZBY = k.ID_VASKL AND v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu;
    ELSIF druh = 'CLEAR' THEN
        UPDATE TVASKL k SET ZUST_INV_SKUT_VASKL = NULL
            FROM TVAZBY v WHERE v.ID_VAZBY = k.ID_VASKL AND v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu;
    ELSE
        UPDATE TVASKL k SET ZUST_INV_TEOR_VASKL = NULL, ZUST_INV_SKUT_VASKL = NULL
            FROM TVAZBY v WHERE v.ID_VAZBY = k.ID_VASKL AND v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu;
        UPDATE TSLSKL SET DUCOB_INV_SLSKL = NULL WHERE ID_SLSKL = IdSkladu;
    END IF;
END $$;

-- Sets the purchase prices of the warehouse's products, in every purchase
-- price list the user may change that prices them, to their stock prices,
-- valid from today.
CREATE OR REPLACE PROCEDURE SKLCENA_TO_NAKCENA(IdSkladu bigint)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT Pravo_Uziv_Cinnost(IdSkladu, 'OBSLDKSK', 'SKLCENA_TO_NAKCENA') THEN
        PERFORM Odmitni(format('Nemáte právo nastavit nákupní ceny podle skladu %s.', IdSkladu));
    END IF;
    INSERT INTO TCNNAC (ID_CNNAK_CNNAC, ID_PRODU_CNNAC, DRUH_CENY_CNNAC, DT_START_CNNAC, CENA_CNNAC)
    SELECT DISTINCT ON (c.ID_CNNAK_CNNAC, c.ID_PRODU_CNNAC) c.ID_CNNAK_CNNAC, c.ID_PRODU_CNNAC, 'NAK',
           Curr_Lumra_Date()::timestamp, k.JEDN_CENA_VASKL
    FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
    JOIN TCNNAC c ON c.ID_PRODU_CNNAC = v.ID_A_VAZBY AND c.DRUH_CENY_CNNAC = 'NAK'
    WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = IdSkladu AND k.JEDN_CENA_VASKL > 0
      AND Pravo_Objct_Uziv(c.ID_CNNAK_CNNAC, 'W')
    ORDER BY c.ID_CNNAK_CNNAC, c.ID_PRODU_CNNAC, v.ID_VAZBY
    ON CONFLICT (ID_CNNAK_CNNAC, ID_PRODU_CNNAC, DRUH_CENY_CNNAC, DT_START_CNNAC)
        DO UPDATE SET CENA_CNNAC = EXCLUDED.CENA_CNNAC;
END $$;

-- Ends a stock holder's operation on a day, or renews it (no day): top
-- administrators and account administrators only.
CREATE OR REPLACE PROCEDURE Ukonci_Platnost_Zasobniku(IdZasobniku bigint, DatumKonce date)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR coalesce((SELECT ACCOUNT_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)) THEN
        PERFORM Odmitni('Ukončit nebo obnovit provoz skladu smí jen vrcholový administrátor nebo správce účtů.');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TSLDKL WHERE ID_SLDKL = IdZasobniku) THEN
        PERFORM Odmitni(format('Objekt %s není zásobník.', IdZasobniku));
    END IF;
    UPDATE TOBJCT SET DAT_ZANIK_OBJCT = DatumKonce WHERE ID_OBJCT = IdZasobniku;
END $$;

-- The stock-taking sheets (reports 86909 and 417791): for the warehouse
-- PrnID each card with its book and counted quantities, the difference
-- and the values at the end of the stock-taking's part period.
CREATE OR REPLACE VIEW Dk_skl_inventura WITH (security_invoker = true) AS
SELECT o.NAZEV_OBJCT AS SKLAD, d.NAZEV_DUCOB AS OBDOBI, p.KOD_PRODU, a.NAZEV_OBJCT, p.MER_JED_PRODU,
       k.ZUST_INV_TEOR_VASKL, k.ZUST_INV_SKUT_VASKL,
       CASE WHEN coalesce(k.ZUST_INV_TEOR_VASKL, 0) > coalesce(k.ZUST_INV_SKUT_VASKL, 0)
            THEN coalesce(k.ZUST_INV_TEOR_VASKL, 0) - coalesce(k.ZUST_INV_SKUT_VASKL, 0) END AS CHYBI_VASKL,
       CASE WHEN coalesce(k.ZUST_INV_TEOR_VASKL, 0) < coalesce(k.ZUST_INV_SKUT_VASKL, 0)
            THEN coalesce(k.ZUST_INV_SKUT_VASKL, 0) - coalesce(k.ZUST_INV_TEOR_VASKL, 0) END AS PREBYVA_VASKL,
       Skl_Cena_K_Obdobi(k.ID_VASKL, s.DUCOB_INV_SLSKL)::numeric(14, 2) AS JEDN_CENA_VASKL,
       (SELECT t.Hodnota FROM Skl_Stav_K_Obdobi(k.ID_VASKL, s.DUCOB_INV_SLSKL) t) AS OCENENI_INV_TEOR_VASKL,
       Dej_Skl_Oceneni_polozky(k.ID_VASKL, s.DUCOB_INV_SLSKL, k.ZUST_INV_SKUT_VASKL) AS OCENENI_INV_SKUT_VASKL
FROM TSLSKL s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SLSKL
JOIN TDUCOB d ON d.IDI_DUCOB = s.DUCOB_INV_SLSKL
JOIN TVAZBY v ON v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = s.ID_SLSKL
JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY
JOIN TPRODU p ON p.ID_PRODU = v.ID_A_VAZBY JOIN TOBJCT a ON a.ID_OBJCT = p.ID_PRODU
WHERE s.ID_SLSKL = CAST(_lumra_sys.session_variable('prnid') AS bigint)
ORDER BY a.NAZEV_OBJCT, p.KOD_PRODU;

-- Closing and stock-taking of a warehouse: the stock-taking columns of a
-- card, the warehouse's activities (their rights are checked by the
-- server's procedures too) and the stock-taking sheets.
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVASKL', 'ZUST_INV_TEOR_VASKL', 'Teoretický zůstatek inventury'),
    ('TVASKL', 'ZUST_INV_SKUT_VASKL', 'Skutečný zůstatek inventury')) AS x(tabulka, sloupec, nazev);

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBSLDKSK', 'SKLCENA_TO_NAKCENA', 'Nastavit nákupní ceny podle skladových', false, 0),
    ('OBSLDKSK', 'UZAVRENA_SLSKL', 'Uzavřít sklad', false, 1),
    ('OBSLDKSK', 'INVENTURA_SKLADU', 'Inventura skladu', false, 2)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pk_skl_inventura_formular', a.uuid, $v$`Pk_skl_inventura_formular` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 CTEXT 1,0,0 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Inventura skladu - formulář pro záznam skutečnosti" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Sklad" 2,0,26 80 16 0 0
  PANE REPORTHEADER
 LTEXT 3,80,26 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ SKLAD _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Ke konci" 4,0,42 80 16 0 0
  PANE REPORTHEADER
 LTEXT 5,80,42 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Kód" 6,0,0 90 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 7,90,0 307 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "MJ" 8,397,0 50 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Teor. zůst." 9,447,0 115 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Skut. zůst." 10,562,0 115 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 11,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 12,0,0 90 15 65536 0
  VALUE _ KOD_PRODU _
 LTEXT 13,90,0 307 15 65536 0
  VALUE _ NAZEV_OBJCT _
 LTEXT 14,397,0 50 15 65536 0
  VALUE _ MER_JED_PRODU _
 RTEXT 15,447,0 115 15 65538 0
  PRECISION 102
  VALUE _ ZUST_INV_TEOR_VASKL _
 RTEXT 16,562,0 115 15 65538 0
  PRECISION 102
  VALUE _ ZUST_INV_SKUT_VASKL _
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pk_skl_inventura_formular'));

INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, definition)
SELECT 3, 'Pk_skl_inventura_protokol', a.uuid, $v$`Pk_skl_inventura_protokol` CURSORVIEW 0 0 677 1000
FONT 8 238 34 "Arial"
BEGIN
 CTEXT 1,0,0 677 24 513 0
  PANE REPORTHEADER
  VALUE _ "Inventura skladu - protokol" _
  FONT 12 238 34 "Arial" BOLD
 LTEXT "Sklad" 2,0,26 80 16 0 0
  PANE REPORTHEADER
 LTEXT 3,80,26 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ SKLAD _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Ke konci" 4,0,42 80 16 0 0
  PANE REPORTHEADER
 LTEXT 5,80,42 597 16 65536 0
  PANE REPORTHEADER
  VALUE _ OBDOBI _
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Kód" 6,0,0 70 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT "Název" 7,70,0 167 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Teor. zůst." 8,237,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Skut. zůst." 9,297,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Chybí" 10,357,0 50 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Přebývá" 11,407,0 50 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Cena" 12,457,0 60 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Ocen. teor." 13,517,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 RTEXT "Ocen. skut." 14,597,0 80 16 65536 0
  PANE PAGEHEADER
  FONT 8 238 34 "Arial" BOLD
 LTEXT 15,0,17 677 1 7 0
  PANE PAGEHEADER
 LTEXT 16,0,0 70 15 65536 0
  VALUE _ KOD_PRODU _
 LTEXT 17,70,0 167 15 65536 0
  VALUE _ NAZEV_OBJCT _
 RTEXT 18,237,0 60 15 65538 0
  PRECISION 102
  VALUE _ ZUST_INV_TEOR_VASKL _
 RTEXT 19,297,0 60 15 65538 0
  PRECISION 102
  VALUE _ ZUST_INV_SKUT_VASKL _
 RTEXT 20,357,0 50 15 65538 0
  PRECISION 102
  VALUE _ CHYBI_VASKL _
 RTEXT 21,407,0 50 15 65538 0
  PRECISION 102
  VALUE _ PREBYVA_VASKL _
 RTEXT 22,457,0 60 15 65538 0
  PRECISION 102
  VALUE _ JEDN_CENA_VASKL _
 RTEXT 23,517,0 80 15 65538 0
  PRECISION 102
  VALUE _ OCENENI_INV_TEOR_VASKL _
 RTEXT 24,597,0 80 15 65538 0
  PRECISION 102
  VALUE _ OCENENI_INV_SKUT_VASKL _
END
$v$
FROM _lumra_sys.applications a WHERE a.schema_name = current_schema() AND NOT EXISTS (
    SELECT 1 FROM _lumra_sys.objects o WHERE o.category = 3 AND o.apl_uuid = a.uuid AND lower(o.obj_name) = lower('Pk_skl_inventura_protokol'));

INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, DIRECTION_DEFPR,
    PRAVO_EXPR_DEFPR) VALUES
    ('86909', 'OBSLDKSK', 'Inventura - formulář pro záznam skutečnosti', 5, 'Dk_skl_inventura', 'Pk_skl_inventura_formular', 1, NULL),
    ('417791', 'OBSLDKSK', 'Inventura - protokol', 5, 'Dk_skl_inventura', 'Pk_skl_inventura_protokol', 1, NULL)
ON CONFLICT DO NOTHING;
