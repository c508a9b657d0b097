-- What the rows frame of orders, delivery notes and jobs does to rows on
-- the server: splitting a quantity off a row and cloning a row. Each runs
-- in the caller's statement under the header's lock, so a refusal leaves
-- the document as it was.

-- A copy of a row with another quantity, beside it in the same sequence
-- number: every column but the key and the record number, read from the
-- catalogue so that a column added later is copied too. The copy's id.
CREATE FUNCTION Kopie_Radku_Dokov(IdDokov bigint, Mnoz numeric) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    sloupce text;
    nove bigint := nextval('seq_id_radek');
BEGIN
    SELECT string_agg(quote_ident(attname), ', ' ORDER BY attnum) INTO sloupce
    FROM pg_attribute
    WHERE attrelid = 'tdokov'::regclass AND attnum > 0 AND NOT attisdropped AND attidentity = ''
      AND attgenerated = '' AND attname NOT IN ('id_dokov', 'mnoz_dl_dokov');
    EXECUTE format('INSERT INTO TDOKOV (id_dokov, mnoz_dl_dokov, %s) SELECT $1, $2, %s FROM TDOKOV WHERE ID_DOKOV = $3',
                   sloupce, sloupce)
        USING nove, Mnoz, IdDokov;
    RETURN nove;
END $$;

-- The open row of a document whose rows the caller may change, locked
-- with its header; its header's id.
CREATE FUNCTION Zamkni_Otevreny_Radek_Dokov(IdDokov bigint) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    hlava bigint;
    stav text;
BEGIN
    SELECT Dej_Hlavicku_Dokov(ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, ID_ZAKAZ_DOKOV),
           coalesce(left(STAV_OBJED_DOKOV, 1), 'N')
        INTO hlava, stav FROM TDOKOV WHERE ID_DOKOV = IdDokov;
    IF hlava IS NULL THEN
        PERFORM Odmitni(format('Řádek %s neexistuje.', IdDokov));
    END IF;
    CALL Lock_Doklad_Obsah_Ins_Del(hlava);
    PERFORM 1 FROM TDOKOV WHERE ID_DOKOV = IdDokov FOR UPDATE;
    IF stav NOT IN ('N', 'O', 'P') THEN
        PERFORM Odmitni(format('Řádek %s není otevřený, nelze jej rozdělit ani klonovat.', IdDokov));
    END IF;
    RETURN hlava;
END $$;

-- Splits MnozOddel off the row into a new row of the same values; the row
-- keeps the rest. The split quantity lies strictly between 0 and the row's.
CREATE PROCEDURE Rozdel_Radek_DOKOV(IdRadkuPuv bigint, MnozOddel numeric)
LANGUAGE plpgsql AS $$
DECLARE
    mnoz numeric;
BEGIN
    PERFORM Zamkni_Otevreny_Radek_Dokov(IdRadkuPuv);
    SELECT coalesce(MNOZ_DL_DOKOV, 0) INTO mnoz FROM TDOKOV WHERE ID_DOKOV = IdRadkuPuv;
    IF MnozOddel IS NULL OR MnozOddel <= 0 OR MnozOddel >= mnoz THEN
        PERFORM Odmitni(format('Oddělované množství musí být větší než 0 a menší než množství řádku (%s).',
                               replace(trim_scale(mnoz)::text, '.', ',')));
    END IF;
    PERFORM Kopie_Radku_Dokov(IdRadkuPuv, MnozOddel);
    UPDATE TDOKOV SET MNOZ_DL_DOKOV = mnoz - MnozOddel WHERE ID_DOKOV = IdRadkuPuv;
END $$;

-- Pocet copies of the row, each of its quantity.
CREATE PROCEDURE Cp_Radek_Dokov(IdDokov bigint, Pocet integer)
LANGUAGE plpgsql AS $$
DECLARE
    mnoz numeric;
BEGIN
    IF Pocet IS NULL OR Pocet < 1 OR Pocet > 1000 THEN
        PERFORM Odmitni('Počet kopií řádku musí být od 1 do 1000.');
    END IF;
    PERFORM Zamkni_Otevreny_Radek_Dokov(IdDokov);
    SELECT MNOZ_DL_DOKOV INTO mnoz FROM TDOKOV WHERE ID_DOKOV = IdDokov;
    FOR i IN 1 .. Pocet LOOP
        PERFORM Kopie_Radku_Dokov(IdDokov, mnoz);
    END LOOP;
END $$;
