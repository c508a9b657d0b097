-- What the document queries ask of the server: exchange rates and amounts
-- in another currency, the area of a counter-party, a VAT kind carried into
-- another VAT period, totals and weights, the printed switch, the lock that
-- serialises inserting and deleting content rows, the currency check of a
-- pairing row and the operative account of a row. Each runs with the
-- caller's rights, so the rows it reads and writes are those the user may.

-- The rate of a currency at a moment: home-currency units (Kurs) for
-- KursJedn units, and the day the rate holds from (the latest on or before
-- the moment). The home currency is 1 for 1. A bank's own rates (IdBanky)
-- come before the central bank's of the same day.
CREATE FUNCTION Dej_Kurs_Dne(Mena text, Okamzik timestamp, IdBanky bigint,
    OUT Datum timestamp, OUT Kurs double precision, OUT KursJedn integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF Mena IS NULL OR Mena = '' OR Mena = Vlastni_Mena() THEN
        Datum := Okamzik;
        Kurs := 1;
        KursJedn := 1;
        RETURN;
    END IF;
    SELECT DAT_KURZY, KURS_KURZY, JEDN_KURZY INTO Datum, Kurs, KursJedn FROM TKURZY
        WHERE MENA_KURZY = Mena AND DAT_KURZY <= coalesce(Okamzik, now())::date
          AND (ID_BANKY_KURZY IS NULL OR ID_BANKY_KURZY = IdBanky)
        ORDER BY DAT_KURZY DESC, ID_BANKY_KURZY IS NULL LIMIT 1;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Kurz měny % k datu % není zadán.', Mena, to_char(coalesce(Okamzik, now()), 'DD.MM.YYYY')
            USING ERRCODE = '22023';
    END IF;
END $$;

-- The same for the clients. The way of choosing (ZpVolby; "R" is a rate the
-- user typed, which the caller keeps) and KomKurs do not change the rate of
-- the day.
CREATE PROCEDURE Dej_Kurs_Meny(Mena text, Okamzik timestamp, IdBanky bigint, ZpVolby text, KomKurs text,
    OUT OkamzikSkut timestamp, OUT Kurs double precision, OUT KursJedn integer)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT k.Datum, k.Kurs, k.KursJedn INTO OkamzikSkut, Kurs, KursJedn FROM Dej_Kurs_Dne(Mena, Okamzik, IdBanky) k;
END $$;

-- The rate of one unit of a currency: the target document's own rate when
-- the document is in that currency, else the rate of the day.
CREATE FUNCTION Dej_Kurs_Jednotky(Mena text, Okamzik timestamp, IdDokl bigint) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    d record;
BEGIN
    SELECT MENA_DOKLA, KURS_DOKLA, KURS_JEDN_DOKLA INTO d FROM TDOKLA WHERE ID_DOKLA = IdDokl;
    IF FOUND AND d.MENA_DOKLA = Mena AND d.KURS_DOKLA > 0 AND d.KURS_JEDN_DOKLA > 0 THEN
        RETURN d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA;
    END IF;
    RETURN (SELECT k.Kurs::numeric / k.KursJedn FROM Dej_Kurs_Dne(Mena, Okamzik, NULL) k);
END $$;

-- An amount in another currency (empty: the home one), rounded to the
-- currency's four places.
CREATE FUNCTION Dej_Castku_v_mene(CastkaIn numeric, MenaIn text, MenaOut text, Okamzik timestamp, ZpVolby text,
    IdCilDokl bigint) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    domaci text := Vlastni_Mena();
    z text := coalesce(nullif(MenaIn, ''), domaci);
    na text := coalesce(nullif(MenaOut, ''), domaci);
BEGIN
    IF CastkaIn IS NULL OR z = na THEN
        RETURN CastkaIn;
    END IF;
    RETURN round(CastkaIn * Dej_Kurs_Jednotky(z, Okamzik, IdCilDokl) / Dej_Kurs_Jednotky(na, Okamzik, IdCilDokl), 4);
END $$;

-- The rate of a document and, asked to, the home-currency amounts of its
-- rows at a new moment; a rate the user typed ("R") stays.
CREATE PROCEDURE Refr_Dokla_Kurs(IdDokla bigint, Okamzik timestamp, KomKurs text, VcetneObsahu boolean)
LANGUAGE plpgsql AS $$
DECLARE
    d record;
    k record;
BEGIN
    SELECT MENA_DOKLA, ZP_VOLBY_KURSU_DOKLA, KURS_DOKLA, KURS_JEDN_DOKLA INTO d FROM TDOKLA WHERE ID_DOKLA = IdDokla;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Doklad %s neexistuje.', IdDokla));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF coalesce(d.ZP_VOLBY_KURSU_DOKLA, 'D') <> 'R' THEN
        SELECT * INTO k FROM Dej_Kurs_Dne(d.MENA_DOKLA, Okamzik, NULL);
        -- A rate that stays (the home currency's at each post) is not
        -- written again.
        IF d.KURS_DOKLA IS DISTINCT FROM k.Kurs OR d.KURS_JEDN_DOKLA IS DISTINCT FROM k.KursJedn THEN
            UPDATE TDOKLA SET KURS_DOKLA = k.Kurs, KURS_JEDN_DOKLA = k.KursJedn WHERE ID_DOKLA = IdDokla;
        END IF;
        d.KURS_DOKLA := k.Kurs;
        d.KURS_JEDN_DOKLA := k.KursJedn;
    END IF;
    IF VcetneObsahu AND coalesce(d.KURS_JEDN_DOKLA, 0) > 0 THEN
        UPDATE TDOKOB SET
            CASTKA_Z_NM_DOKOB = round(CASTKA_ZAKL_DOKOB * d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA, 2),
            CASTKA_D_NM_DOKOB = round(CASTKA_DPH_DOKOB * d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA, 2)
        WHERE ID_DOKLA_DOKOB = IdDokla;
    END IF;
END $$;

-- A VAT kind of one VAT period for use in another (the clients send the
-- numbers as 64-bit values).
CREATE FUNCTION Konvertuj_Druh_DPH(IdiDphobZ bigint, IdDruh bigint, IdiDphobDo bigint) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT Konvertuj_Druh_DPH(IdiDphobDo::integer, IdDruh::integer) $$;

-- The area of a counter-party by its VAT number's country: "T" the own
-- country (or no VAT number), "E" another EU state, "M" outside the EU.
CREATE FUNCTION Dej_Oblast_Dle_Adresy(IdSubjc bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN stat IS NULL OR stat = GLINF_GetString('LUMRAVIA', 'OWN_COUNTRY', 'CZ') THEN 'T'
        WHEN stat IN ('AT', 'BE', 'BG', 'CY', 'DE', 'DK', 'EE', 'EL', 'ES', 'FI', 'FR', 'HR', 'HU', 'IE', 'IT',
                      'LT', 'LU', 'LV', 'MT', 'NL', 'PL', 'PT', 'RO', 'SE', 'SI', 'SK', 'CZ') THEN 'E'
        ELSE 'M' END
    FROM (SELECT upper(substring(btrim(VATNO_ORGAN) FROM '^[A-Za-z]{2}')) AS stat
          FROM (SELECT IdSubjc) x LEFT JOIN TORGAN ON ID_ORGAN = IdSubjc) s
$$;

-- The total of a document with VAT in its currency.
CREATE FUNCTION UKV_Dej_CelkCast(IdDokla bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB), 0) FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla
$$;

-- The printed switch of a document; Naostro false only checks.
CREATE PROCEDURE PAN_VYTISTEN_DOKLA(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdObjct));
    END IF;
    IF Naostro THEN
        UPDATE TDOKLA SET VYTISTEN_DOKLA = coalesce(Hodnota, false) WHERE ID_DOKLA = IdObjct;
    END IF;
END $$;

-- Inserting or deleting a content row: the header is locked until the
-- transaction ends, so two clients never change the rows of one document at
-- once; a document the user may not change, or an issued one, is refused.
-- An order, contract or job (no TDOKLA row) is locked through its object row.
CREATE PROCEDURE Lock_Doklad_Obsah_Ins_Del(IdDokla bigint)
LANGUAGE plpgsql AS $$
DECLARE
    vystaven boolean;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit obsah dokladu %s.', IdDokla));
    END IF;
    SELECT VYSTAVEN_DOKLA INTO vystaven FROM TDOKLA WHERE ID_DOKLA = IdDokla FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM 1 FROM TOBJCT WHERE ID_OBJCT = IdDokla FOR UPDATE;
        IF NOT FOUND THEN
            PERFORM Odmitni(format('Doklad %s neexistuje.', IdDokla));
        END IF;
        RETURN;
    END IF;
    IF vystaven THEN
        PERFORM Odmitni(format('Doklad %s je vystaven, jeho obsah nelze měnit.', IdDokla));
    END IF;
END $$;

-- A pairing row pays a pairable document in the row's document currency,
-- or in the home currency when the paying document is a money document.
CREATE PROCEDURE Check_Parovaci_Meny(IdDokob bigint)
LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    SELECT d.MENA_DOKLA AS mena, p.MENA_DOKLA AS mena_par, p.STRANA_PAROV_DOKLA AS strana, o.TRIDA_OBJCT AS trida
        INTO r
        FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
        LEFT JOIN TDOKLA p ON p.ID_DOKLA = b.ID_PARDO_DOKOB
        WHERE b.ID_DOKOB = IdDokob;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek dokladu %s neexistuje.', IdDokob));
    END IF;
    IF r.strana IS NULL OR r.strana NOT IN ('M', 'D') THEN
        PERFORM Odmitni('Párovaný doklad neexistuje nebo jej nelze párovat.');
    END IF;
    IF r.mena IS DISTINCT FROM r.mena_par
       AND NOT (r.trida LIKE 'OBDOPE%' AND coalesce(r.mena, Vlastni_Mena()) = Vlastni_Mena()) THEN
        PERFORM Odmitni(format('Měna párovaného dokladu (%s) neodpovídá měně tohoto dokladu (%s).',
                               r.mena_par, r.mena));
    END IF;
END $$;

-- The operative account of a row: the ledger account of the book the
-- document lies in (the warehouse or cash desk of stock and cash documents),
-- else none. The book may be left out.
CREATE FUNCTION Dej_Operativni_Ucet(UcelDodavky text, KodTridy text, IdOtec bigint DEFAULT NULL,
    IdProdu bigint DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT UCET_ZASOB_SLDKL FROM TSLDKL WHERE ID_SLDKL = IdOtec), '')
$$;

-- The taxation letter of a row: that of the VAT kind of its VAT
-- pre-contation; "N" without one.
CREATE FUNCTION Dej_Zpus_Zdaneni_Radku(IdDokob bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT h.ZPUS_ZDAN_DPHDR FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB
                     JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU WHERE b.ID_DOKOB = IdDokob), 'N')
$$;

-- Balances of the book folders (warehouses, cash desks, bank accounts),
-- from the content rows of the issued documents filed in them. A receipt
-- (a stock receipt, a cash or bank income) counts up, an issue down;
-- templates and documents still being written count nothing.
CREATE FUNCTION Smer_Dokladu_Slozky(IdDokla bigint) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE
            WHEN o.TRIDA_OBJCT LIKE 'OBDOSKPR%' OR p.PV_PODOK = 'P' THEN 1
            WHEN o.TRIDA_OBJCT LIKE 'OBDOSKVY%' OR p.PV_PODOK = 'V' THEN -1
            ELSE 0 END
        FROM TOBJCT o LEFT JOIN TPODOK p ON p.ID_PODOK = o.ID_OBJCT
        WHERE o.ID_OBJCT = IdDokla
$$;

-- The stock value of a warehouse's rows in the home currency, by the
-- accounting period of their documents: Smer 1 the receipts, -1 the issues.
CREATE FUNCTION Obrat_Zasob_NM(IdZasobniku bigint, Smer integer, DucObStart bigint, DucObEnd bigint)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(r.CASTKA_Z_NM_DOKOB), 0)
        FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT
        JOIN TDOKOB r ON r.ID_DOKLA_DOKOB = d.ID_DOKLA
        WHERE o.OTEC_OBJCT = IdZasobniku AND NOT o.SABLONA_OBJCT AND d.VYSTAVEN_DOKLA
            AND coalesce(o.DUCOB_OBJCT, 0) BETWEEN DucObStart AND DucObEnd
            AND Smer_Dokladu_Slozky(o.ID_OBJCT) = Smer
$$;

-- The warehouse's balance after the period DUcOb (receipts less issues of
-- every period up to it).
CREATE FUNCTION Dej_Stav_Zasob_NM(IdZasobniku bigint, DUcOb bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT Obrat_Zasob_NM(IdZasobniku, 1, -2147483647, DUcOb) - Obrat_Zasob_NM(IdZasobniku, -1, -2147483647, DUcOb)
$$;

-- The receipts ("má dáti") of a warehouse in the periods from start to end.
CREATE FUNCTION Dej_omd_zasob_nm(IdZasobniku bigint, DucObStart bigint, DucObEnd bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Obrat_Zasob_NM(IdZasobniku, 1, DucObStart, DucObEnd) $$;

-- The issues ("dal") of a warehouse in the periods from start to end.
CREATE FUNCTION Dej_odal_zasob_nm(IdZasobniku bigint, DucObStart bigint, DucObEnd bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT Obrat_Zasob_NM(IdZasobniku, -1, DucObStart, DucObEnd) $$;

-- Who switched the issued, printed and posted flags of a document and when,
-- one row a switch. Only the trigger writes; a user reads the rows of the
-- objects he may read.
CREATE TABLE TZMNPV (
    ID_ZMNPV bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_OBJCT_ZMNPV bigint NOT NULL REFERENCES TOBJCT ON DELETE CASCADE,
    PRIZNAK_ZMNPV varchar(31) NOT NULL,
    HODNOTA_ZMNPV boolean NOT NULL,
    ID_UZIVA_ZMNPV bigint,
    DAT_ZMNPV timestamp NOT NULL DEFAULT localtimestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_OBJCT_PRIZNAK_ZMNPV ON TZMNPV (ID_OBJCT_ZMNPV, PRIZNAK_ZMNPV, HODNOTA_ZMNPV, ID_ZMNPV);
ALTER TABLE TZMNPV ENABLE ROW LEVEL SECURITY;
DO $$ BEGIN EXECUTE format('CREATE POLICY cti ON TZMNPV FOR SELECT USING (%s)', Cteni_Objektu('id_objct_zmnpv')); END $$;

-- The flags are named without their "PAN_" prefix ("VYSTAVEN_DOKLA"). A
-- superuser's change (no user object: the demo data, imports) is the
-- object's author's.
CREATE FUNCTION Trg_Dokla_Priznaky() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    kdo bigint := coalesce(Dej_Id_Uziv(), (SELECT ID_AUTOR_OBJCT FROM TOBJCT WHERE ID_OBJCT = NEW.ID_DOKLA));
    stare boolean[] := CASE WHEN TG_OP = 'INSERT' THEN ARRAY[false, false, false]
        ELSE ARRAY[OLD.VYSTAVEN_DOKLA, OLD.VYTISTEN_DOKLA, OLD.ZAUCTOVAN_DOKLA] END;
    nove boolean[] := ARRAY[NEW.VYSTAVEN_DOKLA, NEW.VYTISTEN_DOKLA, NEW.ZAUCTOVAN_DOKLA];
    nazvy text[] := ARRAY['VYSTAVEN_DOKLA', 'VYTISTEN_DOKLA', 'ZAUCTOVAN_DOKLA'];
BEGIN
    FOR i IN 1..3 LOOP
        IF nove[i] IS DISTINCT FROM stare[i] THEN
            INSERT INTO TZMNPV (ID_OBJCT_ZMNPV, PRIZNAK_ZMNPV, HODNOTA_ZMNPV, ID_UZIVA_ZMNPV)
                VALUES (NEW.ID_DOKLA, nazvy[i], coalesce(nove[i], false), kdo);
        END IF;
    END LOOP;
    RETURN NULL;
END $$;
CREATE TRIGGER TRG_DOKLA_PRIZNAKY AFTER INSERT OR UPDATE OF VYSTAVEN_DOKLA, VYTISTEN_DOKLA,
    ZAUCTOVAN_DOKLA ON TDOKLA FOR EACH ROW EXECUTE FUNCTION Trg_Dokla_Priznaky();

-- The last switch of a flag to the value (true: switched on), its row's
-- id; the flag named with or without its "PAN_" prefix.
CREATE FUNCTION Posledni_Zmena_PV(IdObjct bigint, Priznak text, Hodnota boolean) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT max(ID_ZMNPV) FROM TZMNPV
        WHERE ID_OBJCT_ZMNPV = IdObjct AND PRIZNAK_ZMNPV = regexp_replace(upper(Priznak), '^PAN_', '')
            AND HODNOTA_ZMNPV = coalesce(Hodnota, true)
$$;

-- The name of the user who last switched the flag to the value; empty when
-- nobody did.
CREATE FUNCTION Dej_UsrName_Zmeny_PV(IdObjct bigint, Priznak text, Hodnota boolean) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT o.NAZEV_OBJCT FROM TZMNPV z JOIN TOBJCT o ON o.ID_OBJCT = z.ID_UZIVA_ZMNPV
        WHERE z.ID_ZMNPV = Posledni_Zmena_PV(IdObjct, Priznak, Hodnota)), '')
$$;

-- When the flag was last switched to the value; null when never.
CREATE FUNCTION DEJ_DATUM_ZMENY_PV(IdObjct bigint, Priznak text, Hodnota boolean) RETURNS timestamp
LANGUAGE sql STABLE AS $$
    SELECT DAT_ZMNPV FROM TZMNPV WHERE ID_ZMNPV = Posledni_Zmena_PV(IdObjct, Priznak, Hodnota)
$$;

-- What a contact owes or is owed in the home currency: the open amounts of
-- the documents whose actor it is. Druh "P" counts receivables (the debit
-- side of pairing, "M"), anything else payables ("D"); Typ "P" counts only
-- what is past its due date (to the day K, today without it), anything else
-- everything open. The arguments between take their defaults. The contact
-- viewer asks four at every opening: PL/pgSQL with a generic plan plans the
-- query once a session, along the documents' actor index.
CREATE FUNCTION Dej_ZP_Kontaktu(IdKontaktu bigint, K date DEFAULT NULL, Mena text DEFAULT NULL,
                                IdFirmy bigint DEFAULT NULL, IdDokla bigint DEFAULT NULL,
                                Druh text DEFAULT 'P', Typ text DEFAULT 'V') RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(p.CASTKA_A_NM_PARDO), 0)
            FROM TDOKLA d JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
            WHERE d.ID_ACTOR_DOKLA = IdKontaktu AND NOT o.DELETED_OBJCT AND NOT p.VYROVNAN_PARDO
              AND d.STRANA_PAROV_DOKLA = CASE WHEN Druh = 'P' THEN 'M' ELSE 'D' END
              AND (Typ <> 'P' OR p.DAT_SPLAT_PARDO < coalesce(K, current_date)));
END $$;

-- Whether a delivery note belongs into the Intrastat agenda: its
-- counterparty lies in another country of the European Union.
CREATE FUNCTION DL_By_Mel_Byt_zarazen_do_ist(IdDolis bigint) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT Dej_Oblast_Dle_Adresy(ID_PROTISTRANA_DOLIS) = 'E' FROM TDOLIS
                     WHERE ID_DOLIS = IdDolis AND ID_PROTISTRANA_DOLIS IS NOT NULL), false)
$$;

-- One default pre-contation of each kind in a document: the chosen one
-- becomes it (or stops being it) and the others of its kind stop, in one
-- statement.
CREATE PROCEDURE Nastav_Implicit_Dokpu(IdDokpu bigint, Vychozi boolean)
LANGUAGE sql AS $$
    UPDATE TDOKPU t SET IMPLICIT_DOKPU = (t.ID_DOKPU = IdDokpu AND Vychozi)
    FROM TDOKPU z
    WHERE z.ID_DOKPU = IdDokpu AND t.ID_DOKLA_DOKPU = z.ID_DOKLA_DOKPU AND t.DRUH_DOKPU = z.DRUH_DOKPU
      AND (t.ID_DOKPU = IdDokpu OR t.IMPLICIT_DOKPU)
$$;

-- The forecast balance of a payment document: its balance as the issued
-- documents left it (CASTKA_AKT_PARDO, in the national currency
-- CASTKA_A_NM_PARDO for OperNm "N"), less the rows that pair it in
-- documents not issued yet (unless PouzeVystavene; their national amounts
-- for "N") and less the amount about to come; 0 for a document without
-- pairing.
CREATE FUNCTION Dej_Zust_Pardo_Prognoza(IdPardo bigint, OperNm text, PouzeVystavene boolean,
    CastkaPrijde numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN upper(OperNm) = 'N' THEN p.CASTKA_A_NM_PARDO ELSE p.CASTKA_AKT_PARDO END
                     FROM TPARDO p WHERE p.ID_PARDO = IdPardo), 0)
        - CASE WHEN PouzeVystavene THEN 0 ELSE coalesce((
              SELECT sum(CASE WHEN upper(OperNm) = 'N' THEN b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB
                              ELSE b.CASTKA_ZAKL_DOKOB + b.CASTKA_DPH_DOKOB END)
              FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
              JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
              WHERE b.ID_PARDO_DOKOB = IdPardo AND NOT d.VYSTAVEN_DOKLA AND NOT o.DELETED_OBJCT
                AND NOT o.SABLONA_OBJCT), 0) END
        - coalesce(CastkaPrijde, 0)
$$;

-- The advance's rows copied as this session's temporary rows of its
-- taxation (its earlier ones and those of ended sessions dropped first).
CREATE PROCEDURE Zalohy_Tmp_Priprav(IdDokla bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo měnit doklad %.', IdDokla USING ERRCODE = '42501';
    END IF;
    DELETE FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX
        AND (SEANCE_ZALEX = pg_backend_pid() OR SEANCE_ZALEX IS NULL
             OR SEANCE_ZALEX NOT IN (SELECT pid FROM pg_catalog.pg_stat_activity WHERE pid IS NOT NULL));
    INSERT INTO TZALEX (ID_DOKLA_ZALEX, TMP_ZALEX, SEANCE_ZALEX, NAZEV_ZALEX, IDI_DPHDR_ZALEX, CAST_ZAKL_OPER_ZALEX,
        CAST_DPH_OPER_ZALEX, CAST_CELK_OPER_ZALEX, CAST_ZAKL_NM_ZALEX, CAST_DPH_NM_ZALEX, CAST_CELK_NM_ZALEX)
    SELECT ID_DOKLA_ZALEX, true, pg_backend_pid(), NAZEV_ZALEX, IDI_DPHDR_ZALEX, CAST_ZAKL_OPER_ZALEX,
        CAST_DPH_OPER_ZALEX, CAST_CELK_OPER_ZALEX, CAST_ZAKL_NM_ZALEX, CAST_DPH_NM_ZALEX, CAST_CELK_NM_ZALEX
    FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND NOT TMP_ZALEX ORDER BY ID_ZALEX;
END $$;

-- This session's temporary rows of the advance dropped.
CREATE PROCEDURE Zalohy_Tmp_Smaz(IdDokla bigint)
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    DELETE FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid()
        AND Pravo_Objct_Uziv(IdDokla, 'W');
$$;

-- One temporary row of this session dropped.
CREATE PROCEDURE Zalohy_Tmp_Smaz_Radek(IdZalex bigint)
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    DELETE FROM TZALEX WHERE ID_ZALEX = IdZalex AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid()
        AND Pravo_Objct_Uziv(ID_DOKLA_ZALEX, 'W');
$$;

-- The payment of an advance that its taxation divides: the current balance,
-- negative on the debit side.
CREATE FUNCTION Castka_Platby_Zalohy(IdDokla bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN d.STRANA_PAROV_DOKLA LIKE 'D%' THEN -coalesce(p.CASTKA_AKT_PARDO, 0)
                ELSE coalesce(p.CASTKA_AKT_PARDO, 0) END
    FROM TDOKLA d LEFT JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA WHERE d.ID_DOKLA = IdDokla
$$;

-- Taxes a paid advance: this session's temporary rows, which must add up to
-- the payment, replace its content; the payment date, the rates and the
-- payer's VAT number go to its head and the advance enters the VAT agenda.
-- All or nothing: a refusal leaves the advance and the rows as they were.
CREATE PROCEDURE Zdaneni_Zalohy(IdDokla bigint, DatPlatby date, SazbaSniz numeric, SazbaZakl numeric,
    VatnoActor text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    platba numeric;
    soucet numeric;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo měnit doklad %.', IdDokla USING ERRCODE = '42501';
    END IF;
    PERFORM 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Záloha % neexistuje.', IdDokla;
    END IF;
    IF EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla AND DPH_AGENDA_DOKLA) THEN
        RAISE EXCEPTION 'Záloha je již zdaněna.';
    END IF;
    IF DatPlatby IS NULL THEN
        RAISE EXCEPTION 'Není zadáno datum platby, zálohu nelze zdanit.';
    END IF;
    platba := Castka_Platby_Zalohy(IdDokla);
    SELECT coalesce(sum(CAST_ZAKL_OPER_ZALEX + CAST_DPH_OPER_ZALEX), 0) INTO soucet FROM TZALEX
    WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid();
    IF abs(soucet - platba) >= 0.00001 THEN
        RAISE EXCEPTION 'V řádcích je o % % než v celkové částce platby - zálohu nelze zdanit.',
            abs(soucet - platba), CASE WHEN soucet > platba THEN 'více' ELSE 'méně' END;
    END IF;
    DELETE FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND NOT TMP_ZALEX;
    UPDATE TZALEX SET TMP_ZALEX = false, SEANCE_ZALEX = NULL,
        CAST_CELK_OPER_ZALEX = CAST_ZAKL_OPER_ZALEX + CAST_DPH_OPER_ZALEX,
        CAST_CELK_NM_ZALEX = CAST_ZAKL_NM_ZALEX + CAST_DPH_NM_ZALEX
    WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid();
    UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, DAT_PLNENI_DOKLA = DatPlatby, SAZ_DPH_SNIZ_DOKLA = SazbaSniz,
        SAZ_DPH_ZAKL_DOKLA = SazbaZakl, VATNO_ACTOR_DOKLA = nullif(btrim(VatnoActor), '')
    WHERE ID_DOKLA = IdDokla;
END $$;
