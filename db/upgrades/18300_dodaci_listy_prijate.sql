-- Dodací listy přijaté (TDLPRI jako úroveň třídy OBDODLPR, řádky pro dříve
-- pořízené listy) a procesní vlastnosti dodacích listů v boxu vlastností
-- (PAN_ procedury vypořádání, úhrady, stanovení provize a expedice).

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

-- The level table is a data-class table, with its reference as the model
-- declares every one.
UPDATE TSMENT SET TYP_SMENT = 'DT' WHERE ID_SMENT = Dej_Id_Entity('TDLPRI');
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname = 'tdlpri'
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

-- The switches of a delivery note that its viewer's property box sets by
-- hand: the settlement, payment and commission marks of any note and the
-- dispatch marks of an issued one. Each property's column is named by its
-- code in the table of its last five letters (only these codes); a dry run
-- (Naostro false) only checks the right.
CREATE OR REPLACE PROCEDURE Nastav_Priznak_Dolis(Kod text, IdDolis bigint, Hodnota boolean, Naostro boolean)
LANGUAGE plpgsql AS $$
DECLARE
    pripona text := lower(right(Kod, 5));
    zmeneno integer;
BEGIN
    IF Kod NOT IN ('VYPORADAN_DOLIS', 'UHRAZEN_DOLIS', 'PROVIZE_STANOVENA_DOLIS', 'EXPED_READY_DLVYD',
                   'EXPED_POVOLENA_DLVYD') THEN
        PERFORM Odmitni(format('Vlastnost %s dodacího listu se takto nenastavuje.', Kod));
    END IF;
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
-- first, then the settlement, payment and commission marks of any note
-- (the commission's settlement is marked by settling it only).
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBDODLVY', 'EXPED_READY_DLVYD', 'Připraveno k expedici', true, -2),
    ('OBDODLVY', 'EXPED_POVOLENA_DLVYD', 'Expedice povolena', true, -1),
    ('OBDODL', 'VYPORADAN_DOLIS', 'Vypořádán', true, 5),
    ('OBDODL', 'UHRAZEN_DOLIS', 'Uhrazen', true, 6),
    ('OBDODL', 'PROVIZE_STANOVENA_DOLIS', 'Provize stanovena', true, 7)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
