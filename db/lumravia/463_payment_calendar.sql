-- The payment calendar: one row (TPLAKA) per instalment of a pairable
-- document, with its due date, amount (negative an expense, positive an
-- income), payment form, the own bank account or cash desk it goes through
-- (ID_ZASOB_PLAKA), the counter-party's account, the payment order it is
-- in and who approved it; its history (TPLAKH: reminders "U", promises "P").
-- Issuing makes the rows; they follow their document's rights.

CREATE TABLE TPLAKA (
    ID_PLAKA bigint PRIMARY KEY DEFAULT nextval('seq_id_radek'),
    ID_PARDO_PLAKA bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    DAT_SPLAT_PLAKA date,
    VARS_PLAKA varchar(20),
    SPES_PLAKA varchar(20),
    CASTKA_OPER_PLAKA numeric(18, 2) NOT NULL DEFAULT 0,
    MENA_PRIKAZ_PLAKA varchar(3),
    CASTKA_PRIKAZ_PLAKA numeric(18, 2),
    FORMA_UHR_PLAKA varchar(2),
    ID_ZASOB_PLAKA bigint,
    SWIFT_BANUC_PLAKA varchar(11),
    CISLO_BANUC_PLAKA varchar(34),
    ID_PLAPR_PLAKA bigint,
    ID_POVOLIL_PLAKA bigint,
    PLAPR_VYSTAVEN_PLAKA boolean NOT NULL DEFAULT false,
    UHRAZENO_PLAKA boolean NOT NULL DEFAULT false,
    ID_DOKOB_PLAKA bigint REFERENCES TDOKOB ON DELETE SET NULL,
    STRANA_PLAKA char(1),
    CREATE_ID_AUTOR_PLAKA bigint DEFAULT Dej_Id_Uziv(),
    CREATE_TS_PLAKA timestamp NOT NULL DEFAULT localtimestamp(0),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_PARDO_PLAKA ON TPLAKA (ID_PARDO_PLAKA);
CREATE INDEX IDX_DAT_SPLAT_PLAKA ON TPLAKA (DAT_SPLAT_PLAKA);
CREATE INDEX IDX_ID_PLAPR_PLAKA ON TPLAKA (ID_PLAPR_PLAKA);
CREATE INDEX IDX_ID_ZASOB_PLAKA ON TPLAKA (ID_ZASOB_PLAKA);
SELECT Chran_Objektovou_Tabulku('tplaka', 'id_pardo_plaka');

CREATE TABLE TPLAKH (
    ID_PLAKA_PLAKH bigint NOT NULL REFERENCES TPLAKA ON DELETE CASCADE,
    TS_ZAZNAM_PLAKH timestamp NOT NULL DEFAULT localtimestamp(0),
    ID_OSOBA_PLAKH bigint DEFAULT Dej_Id_Uziv(),
    TYP_ZM_PLAKH char(1) NOT NULL,
    HODNOTA_PLAKH varchar(255),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_PLAKA_PLAKH ON TPLAKH (ID_PLAKA_PLAKH, TYP_ZM_PLAKH);
ALTER TABLE TPLAKH ENABLE ROW LEVEL SECURITY;
-- A row's history is seen with the row and written by who may change it.
CREATE POLICY cti ON TPLAKH FOR SELECT USING (EXISTS (SELECT 1 FROM TPLAKA WHERE ID_PLAKA = ID_PLAKA_PLAKH));
CREATE POLICY vloz ON TPLAKH FOR INSERT WITH CHECK (EXISTS (SELECT 1 FROM TPLAKA WHERE ID_PLAKA = ID_PLAKA_PLAKH
    AND Pravo_Objct_Uziv(ID_PARDO_PLAKA, 'W')));

-- Payment orders (class OBDMSMPL): the kind ("U" a payment order, "I" a
-- collection order), whether it was sent to the bank and whether payments
-- to one account go as one. The order's holder is its parent object, an
-- own bank account.
CREATE TABLE TPLAPR (
    ID_PLAPR bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    UHR_IN_PLAPR char(1) NOT NULL DEFAULT 'U' CHECK (UHR_IN_PLAPR IN ('U', 'I')),
    ODESLAN_PLAPR boolean NOT NULL DEFAULT false,
    SOUHRN_UCTU_PLAPR boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tplapr', 'id_plapr');
ALTER TABLE TPLAKA ADD CONSTRAINT FK_PLAPR_PLAKA FOREIGN KEY (ID_PLAPR_PLAKA) REFERENCES TPLAPR ON DELETE SET NULL;

-- What the calendar's lists read beside the rows: a document's pairing
-- window, the kind of a synthetic account ("POH" receivables, "ZAV"
-- payables), a contact's payment reminders and a template's kind ("U" a
-- payment reminder).
ALTER TABLE TDOKLA ADD COLUMN DAT_PAR_START_DOKLA timestamp(0) NOT NULL DEFAULT TIMESTAMP '2000-01-01 00:00:00',
    ADD COLUMN DAT_PAR_END_DOKLA timestamp(0) NOT NULL DEFAULT TIMESTAMP '2032-12-31 23:59:59';
ALTER TABLE TUROZS ADD COLUMN DRUH_UROZS varchar(3);
ALTER TABLE TSUBJC ADD COLUMN DT_POSL_ODES_UPOM_SUBJC date,
    ADD COLUMN DT_NEXT_ODES_UPOM_SUBJC date,
    ADD COLUMN DT_BLOK_ODES_UPOM_SUBJC date,
    ADD COLUMN ID_SABLO_NEXT_UPOM_SUBJC bigint REFERENCES TSABLO ON DELETE SET NULL,
    -- The mail or letter template an issued invoice is sent to the contact by.
    ADD COLUMN ID_SABLO_ODES_FAKT_SUBJC bigint REFERENCES TSABLO ON DELETE SET NULL;
ALTER TABLE TSABLO ADD COLUMN DRUH_SABLO char(1);

-- Whether the logged-in user may approve or withdraw the payment of the
-- amount: the activity "POVOLENI_PLAPR" on the row's order or document (or
-- granted globally), and the user's limit (none: any amount).
CREATE OR REPLACE FUNCTION Smi_Povolit_Platbu(IdObjct bigint, Castka numeric) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    limita numeric;
BEGIN
    IF NOT (Pravo_Uziv_Cinn_Glob('POVOLENI_PLAPR')
            OR (IdObjct IS NOT NULL AND Pravo_Uziv_Cinnost(IdObjct, NULL, 'POVOLENI_PLAPR'))) THEN
        RETURN 'Nemáte právo povolovat platby (činnost POVOLENI_PLAPR).';
    END IF;
    SELECT LIMIT_POVOL_PLAT_UZIVA INTO limita FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv();
    IF limita IS NOT NULL AND limita <> -1 AND limita < abs(coalesce(Castka, 0)) THEN
        RETURN format('Nemáte právo povolit tuto platbu. Maximální částka, kterou můžete povolit, je %s.',
                      to_char(limita, 'FM999999999990.00'));
    END IF;
    RETURN NULL;
END $$;

-- Every change of a row's approval, by whatever statement, is the
-- logged-in user's within the right and the limit; an approved row keeps
-- its amounts, and a row of a sent order stays in it.
CREATE OR REPLACE FUNCTION Je_Plapr_Odeslan(IdPlapr bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT coalesce((SELECT ODESLAN_PLAPR FROM TPLAPR WHERE ID_PLAPR = IdPlapr), false)
$$;

CREATE OR REPLACE FUNCTION Trg_Plaka_Povoleni() RETURNS trigger
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    duvod text;
BEGIN
    -- The server's administrator may do everything in any branch, and a
    -- routine of the branch (run as its owner) checked its change itself.
    IF Je_Superuser() OR Bezi_Za_Vlastnika_Vetve(TG_RELID) THEN
        RETURN NEW;
    END IF;
    IF NEW.ID_POVOLIL_PLAKA IS DISTINCT FROM OLD.ID_POVOLIL_PLAKA THEN
        IF NEW.ID_POVOLIL_PLAKA IS NOT NULL AND NEW.ID_POVOLIL_PLAKA IS DISTINCT FROM Dej_Id_Uziv() THEN
            PERFORM Odmitni('Platbu lze povolit jen za sebe.');
        END IF;
        duvod := Smi_Povolit_Platbu(coalesce(NEW.ID_PLAPR_PLAKA, NEW.ID_PARDO_PLAKA), NEW.CASTKA_OPER_PLAKA);
        IF duvod IS NOT NULL THEN
            PERFORM Odmitni(duvod);
        END IF;
    ELSIF OLD.ID_POVOLIL_PLAKA IS NOT NULL
          AND (NEW.CASTKA_OPER_PLAKA IS DISTINCT FROM OLD.CASTKA_OPER_PLAKA
               OR NEW.CASTKA_PRIKAZ_PLAKA IS DISTINCT FROM OLD.CASTKA_PRIKAZ_PLAKA
               OR NEW.MENA_PRIKAZ_PLAKA IS DISTINCT FROM OLD.MENA_PRIKAZ_PLAKA) THEN
        PERFORM Odmitni('Částku povolené platby nelze měnit.');
    END IF;
    -- Only the re-sending routine, which runs as the branch's owner, takes
    -- a row out of a sent order.
    IF NEW.ID_PLAPR_PLAKA IS DISTINCT FROM OLD.ID_PLAPR_PLAKA
       AND (Je_Plapr_Odeslan(OLD.ID_PLAPR_PLAKA) OR Je_Plapr_Odeslan(NEW.ID_PLAPR_PLAKA)) THEN
        PERFORM Odmitni('Platební příkaz již byl odeslán.');
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_PLAKA_POVOLENI BEFORE UPDATE ON TPLAKA
    FOR EACH ROW EXECUTE FUNCTION Trg_Plaka_Povoleni();

-- Approves the row for the logged-in user, or withdraws its approval.
CREATE OR REPLACE PROCEDURE Povol_Platbu_Plaka(IdPlaka bigint, Povolit boolean)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TPLAKA SET ID_POVOLIL_PLAKA = CASE WHEN Povolit THEN Dej_Id_Uziv() END
        WHERE ID_PLAKA = IdPlaka AND ID_POVOLIL_PLAKA IS DISTINCT FROM CASE WHEN Povolit THEN Dej_Id_Uziv() END;
END $$;

-- Approves every row of the order not approved yet that the user's limit
-- covers; the number of rows approved.
CREATE OR REPLACE FUNCTION Povol_Platby_Plapr(IdPlapr bigint) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    pocet integer;
    duvod text := Smi_Povolit_Platbu(IdPlapr, 0);
BEGIN
    IF duvod IS NOT NULL THEN
        PERFORM Odmitni(duvod);
    END IF;
    UPDATE TPLAKA SET ID_POVOLIL_PLAKA = Dej_Id_Uziv()
        WHERE ID_PLAPR_PLAKA = IdPlapr AND ID_POVOLIL_PLAKA IS NULL
        AND Smi_Povolit_Platbu(IdPlapr, CASTKA_OPER_PLAKA) IS NULL;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;

-- Puts the row into the order, or out of any (IdPlapr null): a change of
-- the orders it leaves and joins, so the user must be allowed to change
-- them.
CREATE OR REPLACE PROCEDURE Zarad_Radek_Plaka(IdPlaka bigint, IdPlapr bigint)
LANGUAGE plpgsql AS $$
DECLARE
    stary bigint;
BEGIN
    IF IdPlapr IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TPLAPR WHERE ID_PLAPR = IdPlapr) THEN
        PERFORM Odmitni(format('Platební příkaz %s neexistuje.', IdPlapr));
    END IF;
    SELECT ID_PLAPR_PLAKA INTO stary FROM TPLAKA WHERE ID_PLAKA = IdPlaka;
    IF (IdPlapr IS NOT NULL AND NOT Pravo_Objct_Uziv(IdPlapr, 'W'))
       OR (stary IS NOT NULL AND stary IS DISTINCT FROM IdPlapr AND NOT Pravo_Objct_Uziv(stary, 'W')) THEN
        PERFORM Odmitni('Nemáte právo měnit platební příkaz.');
    END IF;
    UPDATE TPLAKA SET ID_PLAPR_PLAKA = IdPlapr WHERE ID_PLAKA = IdPlaka;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek platebního kalendáře %s neexistuje nebo jej nesmíte měnit.', IdPlaka));
    END IF;
END $$;

-- Splits Castkaoddelit (signed as the row's amount) off the row into a
-- new row due DatSplat; the new row's id, null when nothing was split (a
-- paid or approved row, a row of an issued order, an amount of the other
-- sign or none).
CREATE OR REPLACE FUNCTION Rozdel_radek_plaka(IdPlakaOld bigint, Castkaoddelit numeric, DatSplat date)
RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    r TPLAKA%ROWTYPE;
    novy bigint;
    podil numeric;
BEGIN
    SELECT * INTO r FROM TPLAKA WHERE ID_PLAKA = IdPlakaOld FOR UPDATE;
    IF NOT FOUND OR r.UHRAZENO_PLAKA OR r.ID_POVOLIL_PLAKA IS NOT NULL OR r.PLAPR_VYSTAVEN_PLAKA
       OR coalesce(Castkaoddelit, 0) = 0 OR sign(Castkaoddelit) <> sign(r.CASTKA_OPER_PLAKA) THEN
        RETURN NULL;
    END IF;
    -- The order's amount follows in the order's currency.
    podil := CASE WHEN r.CASTKA_OPER_PLAKA = 0 THEN 0
                  ELSE round(coalesce(r.CASTKA_PRIKAZ_PLAKA, r.CASTKA_OPER_PLAKA) * Castkaoddelit / r.CASTKA_OPER_PLAKA, 2) END;
    r.ID_PLAKA := nextval('seq_id_radek');
    novy := r.ID_PLAKA;
    INSERT INTO TPLAKA (ID_PLAKA, ID_PARDO_PLAKA, DAT_SPLAT_PLAKA, VARS_PLAKA, SPES_PLAKA, CASTKA_OPER_PLAKA,
                        MENA_PRIKAZ_PLAKA, CASTKA_PRIKAZ_PLAKA, FORMA_UHR_PLAKA, ID_ZASOB_PLAKA, SWIFT_BANUC_PLAKA,
                        CISLO_BANUC_PLAKA, STRANA_PLAKA)
        VALUES (novy, r.ID_PARDO_PLAKA, coalesce(DatSplat, r.DAT_SPLAT_PLAKA), r.VARS_PLAKA, r.SPES_PLAKA, Castkaoddelit,
                r.MENA_PRIKAZ_PLAKA, podil, r.FORMA_UHR_PLAKA, r.ID_ZASOB_PLAKA, r.SWIFT_BANUC_PLAKA,
                r.CISLO_BANUC_PLAKA, r.STRANA_PLAKA);
    UPDATE TPLAKA SET CASTKA_OPER_PLAKA = CASTKA_OPER_PLAKA - Castkaoddelit,
                      CASTKA_PRIKAZ_PLAKA = CASE WHEN CASTKA_PRIKAZ_PLAKA IS NULL THEN NULL ELSE CASTKA_PRIKAZ_PLAKA - podil END
        WHERE ID_PLAKA = IdPlakaOld;
    RETURN novy;
END $$;

-- Lets a row that went to the bank in a sent order go again: it leaves the
-- order and its approval, and the history notes it ("Z").
CREATE OR REPLACE PROCEDURE Povol_Znovuodeslani_Plaka(IdPlaka bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    r TPLAKA%ROWTYPE;
BEGIN
    SELECT * INTO r FROM TPLAKA WHERE ID_PLAKA = IdPlaka FOR UPDATE;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek platebního kalendáře %s neexistuje.', IdPlaka));
    END IF;
    IF NOT Pravo_Objct_Uziv(r.ID_PARDO_PLAKA, 'W') THEN
        PERFORM Odmitni('Nemáte právo měnit platební kalendář dokladu.');
    END IF;
    IF r.UHRAZENO_PLAKA THEN
        PERFORM Odmitni('Řádek je již uhrazen, znovu jej odeslat nelze.');
    END IF;
    UPDATE TPLAKA SET ID_PLAPR_PLAKA = NULL, PLAPR_VYSTAVEN_PLAKA = false WHERE ID_PLAKA = IdPlaka;
    INSERT INTO TPLAKH (ID_PLAKA_PLAKH, TS_ZAZNAM_PLAKH, ID_OSOBA_PLAKH, TYP_ZM_PLAKH, HODNOTA_PLAKH)
        VALUES (IdPlaka, localtimestamp(0), Dej_Id_Uziv(), 'Z', r.ID_PLAPR_PLAKA::text);
END $$;

-- A pairable document's balance in the home currency at the moment: what
-- it started with less the pairing rows of documents made by then (only
-- posted ones when JenZauctovane); 0 for a document without pairing.
CREATE OR REPLACE FUNCTION Dej_Zust_Pardo_NM(IdPardo bigint, Okamzik timestamp, JenZauctovane boolean)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT p.CASTKA_P_NM_PARDO FROM TPARDO p WHERE p.ID_PARDO = IdPardo), 0)
        - coalesce((SELECT sum(b.CASTKA_Z_NM_DOKOB + b.CASTKA_D_NM_DOKOB)
                    FROM TDOKOB b JOIN TDOKLA d ON d.ID_DOKLA = b.ID_DOKLA_DOKOB
                    JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
                    WHERE b.ID_PARDO_DOKOB = IdPardo AND b.ID_DOKLA_DOKOB <> IdPardo
                      AND NOT o.DELETED_OBJCT AND NOT o.SABLONA_OBJCT AND o.DAT_VZNIK_OBJCT <= Okamzik
                      AND (NOT JenZauctovane OR d.ZAUCTOVAN_DOKLA)), 0)
$$;

-- The kind of a synthetic account (its first three characters) in an
-- accounting period, given itself or through one of its part periods
-- (the period itself wins); null for an account the period lacks.
CREATE OR REPLACE FUNCTION Dej_Druh_Urozs(Ucet text, IdiDucob integer DEFAULT NULL, IdiUcobd integer DEFAULT NULL)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT DRUH_UROZS FROM TUROZS
    WHERE UCET_UROZS = left(Ucet, 3)
      AND IDI_UCOBD_UROZS = coalesce(IdiUcobd, (SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = IdiDucob))
$$;

-- The template of the contact's next payment reminder: its own, else the
-- branch's default reminder template; null without one.
CREATE OR REPLACE FUNCTION Dej_Id_Sabl_Plat_Upom_Kontaktu(IdSubjc bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_SABLO_NEXT_UPOM_SUBJC FROM TSUBJC WHERE ID_SUBJC = IdSubjc),
                    (SELECT ID_SABLO FROM TSABLO WHERE DRUH_SABLO = 'U' ORDER BY DFLT_SABLO DESC, PORADI_SABLO, ID_SABLO
                     LIMIT 1))
$$;

-- The template an issued invoice is sent to the contact by: its own, else
-- that of a unit's mother organisation; null without one.
CREATE OR REPLACE FUNCTION Dej_Id_Sabl_Odes_Fakt_Kontaktu(IdSubjc bigint) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT ID_SABLO_ODES_FAKT_SUBJC FROM TSUBJC WHERE ID_SUBJC = IdSubjc),
                    (SELECT m.ID_SABLO_ODES_FAKT_SUBJC FROM TORJED j JOIN TSUBJC m ON m.ID_SUBJC = j.ID_ORGAN_ORJED
                     WHERE j.ID_ORJED = IdSubjc))
$$;
