-- Server side of the contact-connection and account-assignment queries:
-- the on-line address kind of the contact forms, the procedures that write
-- one address of a kind and order and renumber a contact's addresses, the
-- names of the users holding a record lock.

-- The contact forms keep one on-line address ("I") beside the web ("W").
ALTER TABLE TELADR DROP CONSTRAINT CHK_TYP_ELADR;
ALTER TABLE TELADR ADD CONSTRAINT CHK_TYP_ELADR CHECK (TYP_ELADR IN ('E', 'D', 'T', 'M', 'F', 'W', 'I'));

-- Stores, replaces or (for an empty address) deletes the address of one
-- kind and order of a subject or of a relation, with its secrecy and its
-- internal-mail flag when given (a new address is public and external
-- without them). Runs with the caller's
-- rights, so the address rules of TELADR apply.
CREATE PROCEDURE Uloz_El_Adr_Ext(Adresa text, Poznamka text, IdSubjc bigint, Typ text, Poradi integer,
    IdVazby bigint, Utajena boolean DEFAULT NULL, Mistni boolean DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    idAdresy bigint;
BEGIN
    IF (IdSubjc IS NULL) = (IdVazby IS NULL) THEN
        RAISE EXCEPTION 'Adresa patří buď subjektu, nebo vazbě';
    END IF;
    SELECT ID_ELADR INTO idAdresy FROM TELADR
    WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjc AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazby
      AND TYP_ELADR = upper(Typ) AND PORADI_ELADR = Poradi
    ORDER BY ID_ELADR LIMIT 1;
    IF coalesce(btrim(Adresa), '') = '' THEN
        PERFORM _lumra_sys.delete_rows('teladr', ARRAY(SELECT ctid FROM TELADR WHERE ID_ELADR = idAdresy));
    ELSIF idAdresy IS NULL THEN
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, POZNAMKA_ELADR,
                            UTAJENI_ELADR, LOCAL_ELADR)
        VALUES (DEJ_CIS_ID(), IdSubjc, IdVazby, upper(Typ), btrim(Adresa), Poradi, Poznamka, coalesce(Utajena, false),
                coalesce(Mistni, false));
    ELSE
        UPDATE TELADR SET ADR_ELADR = btrim(Adresa), POZNAMKA_ELADR = Poznamka,
            UTAJENI_ELADR = coalesce(Utajena, UTAJENI_ELADR), LOCAL_ELADR = coalesce(Mistni, LOCAL_ELADR),
            TS_MODIF_ELADR = localtimestamp(0)
        WHERE ID_ELADR = idAdresy;
    END IF;
END $$;

-- Numbers the addresses of each of the kinds 1, 2, ... in their present
-- order, so that the first of a kind is its default; only for an owner
-- whose addresses the caller may write.
CREATE PROCEDURE Uprav_Poradi_Eladr(IdSubjc bigint DEFAULT NULL, IdVazby bigint DEFAULT NULL,
    Typy text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM Over_Zapis_Eladr(IdSubjc, IdVazby);
    UPDATE TELADR t SET PORADI_ELADR = n.poradi
    FROM (SELECT ID_ELADR, row_number() OVER (PARTITION BY TYP_ELADR ORDER BY PORADI_ELADR, ID_ELADR) AS poradi
          FROM TELADR
          WHERE ID_SUBJC_ELADR IS NOT DISTINCT FROM IdSubjc AND ID_VAZBY_ELADR IS NOT DISTINCT FROM IdVazby
            AND strpos(upper(Typy), TYP_ELADR) > 0) n
    WHERE t.ID_ELADR = n.ID_ELADR AND t.PORADI_ELADR <> n.poradi;
END $$;

-- The logins of the other sessions that hold a lock on the record of the
-- table (record locks are advisory locks keyed by the table's oid and the
-- record number); empty when nobody does.
CREATE FUNCTION Dej_Jmena_Drzitelu_Zamku(TableName text, RecNo bigint) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(string_agg(DISTINCT a.usename::text, ', '), '')
    FROM pg_catalog.pg_locks l JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid
    WHERE l.locktype = 'advisory' AND l.objsubid = 1 AND l.granted AND l.pid <> pg_backend_pid()
      AND l.classid = to_regclass(quote_ident(current_schema()) || '.' || quote_ident(lower(TableName)))::oid
      AND l.objid = RecNo::oid
$$;

