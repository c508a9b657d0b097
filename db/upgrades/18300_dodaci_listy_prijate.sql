-- Dodací listy přijaté (TDLPRI jako úroveň třídy OBDODLPR, řádky pro dříve
-- pořízené listy) a procesní vlastnosti dodacích listů v boxu vlastností
-- (PAN_ procedury vypořádání, úhrady, provizí a expedice).

-- Received delivery notes (OBDODLPR): the level of the class's chain that
-- the received note's viewer reads; its data are in TDOLIS.
CREATE TABLE IF NOT EXISTS TDLPRI (
    ID_DLPRI bigint PRIMARY KEY REFERENCES TDOLIS ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tdlpri' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tdlpri', 'id_dlpri');
    END IF;
END $$;
INSERT INTO TDLPRI (ID_DLPRI)
SELECT l.ID_DOLIS FROM TDOLIS l JOIN TOBJCT o ON o.ID_OBJCT = l.ID_DOLIS
WHERE starts_with(o.TRIDA_OBJCT, 'OBDODLPR') AND NOT EXISTS (SELECT 1 FROM TDLPRI WHERE ID_DLPRI = l.ID_DOLIS);
SELECT Model_Entita('TDLPRI', 'Dodací listy přijaté');
SELECT Model_Pole('TDLPRI', 'ID_DLPRI', 'Doklad');
UPDATE TSMTRI SET TABULKA_SMTRI = 'TDLPRI' WHERE KOD_TRIDY_SMTRI = 'OBDODLPR' AND TABULKA_SMTRI IS NULL;

-- The box calls a property's procedure with the object's id by name.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
               WHERE n.nspname = current_schema() AND p.proname = 'pan_provize_zuctovana_dolis'
                 AND p.proargnames[1] = 'iddolis') THEN
        DROP PROCEDURE PAN_PROVIZE_ZUCTOVANA_DOLIS(bigint, boolean, boolean);
    END IF;
END $$;
-- Marks (or unmarks) the commission of a delivery note as settled; a dry
-- run (Naostro false) only checks the right.
CREATE OR REPLACE PROCEDURE PAN_PROVIZE_ZUCTOVANA_DOLIS(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOLIS WHERE ID_DOLIS = IdObjct) OR NOT Pravo_Objct_Uziv(IdObjct, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', coalesce(Dej_Nazev_Objct(IdObjct), IdObjct::text)));
    END IF;
    IF Naostro THEN
        UPDATE TDOLIS SET PROVIZE_ZUCTOVANA_DOLIS = Hodnota WHERE ID_DOLIS = IdObjct;
    END IF;
END $$;

-- The switches of a delivery note that its viewer's property box sets by
-- hand: the settlement, payment and commission marks of any note and the
-- dispatch marks of an issued one. Each property's column is named by its
-- code in the table of its last five letters; a dry run (Naostro false)
-- only checks the right.
CREATE OR REPLACE PROCEDURE Nastav_Priznak_Dolis(Kod text, IdDolis bigint, Hodnota boolean, Naostro boolean)
LANGUAGE plpgsql AS $$
DECLARE
    pripona text := lower(right(Kod, 5));
    zmeneno integer;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOLIS WHERE ID_DOLIS = IdDolis) OR NOT Pravo_Objct_Uziv(IdDolis, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit dodací list %s.', coalesce(Dej_Nazev_Objct(IdDolis), IdDolis::text)));
    END IF;
    IF Naostro THEN
        EXECUTE format('UPDATE %I SET %I = $1 WHERE %I = $2', 't' || pripona, lower(Kod), 'id_' || pripona)
            USING coalesce(Hodnota, false), IdDolis;
        GET DIAGNOSTICS zmeneno = ROW_COUNT;
        IF zmeneno = 0 THEN
            PERFORM Odmitni(format('Dodací list %s nemá vlastnost %s.', IdDolis, Kod));
        END IF;
    END IF;
END $$;

CREATE OR REPLACE PROCEDURE PAN_VYPORADAN_DOLIS(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('VYPORADAN_DOLIS', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_UHRAZEN_DOLIS(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('UHRAZEN_DOLIS', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_PROVIZE_STANOVENA_DOLIS(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('PROVIZE_STANOVENA_DOLIS', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_EXPED_READY_DLVYD(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('EXPED_READY_DLVYD', IdObjct, Hodnota, Naostro) $$;
CREATE OR REPLACE PROCEDURE PAN_EXPED_POVOLENA_DLVYD(IdObjct bigint, Hodnota boolean, Naostro boolean)
LANGUAGE sql AS $$ CALL Nastav_Priznak_Dolis('EXPED_POVOLENA_DLVYD', IdObjct, Hodnota, Naostro) $$;

-- The process properties of the delivery notes' box, after the printed and
-- posted marks of every document: the dispatch marks of an issued note
-- first, then the settlement, payment and commission marks of any note.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBDODLVY', 'EXPED_READY_DLVYD', 'Připraveno k expedici', true, -2),
    ('OBDODLVY', 'EXPED_POVOLENA_DLVYD', 'Expedice povolena', true, -1),
    ('OBDODL', 'VYPORADAN_DOLIS', 'Vypořádán', true, 5),
    ('OBDODL', 'UHRAZEN_DOLIS', 'Uhrazen', true, 6),
    ('OBDODL', 'PROVIZE_STANOVENA_DOLIS', 'Provize stanovena', true, 7),
    ('OBDODL', 'PROVIZE_ZUCTOVANA_DOLIS', 'Provize zúčtována', true, 8)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
