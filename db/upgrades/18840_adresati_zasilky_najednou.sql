-- Adresáti zásilky se ukládají jedním voláním (Email_Uloz_Adresaty): smazání
-- dosavadních a všechny nové řádky v jejich pořadí, místo příkazu na každou
-- stovku adresátů. Údaje hlaviček sestavované zprávy dává jedna procedura
-- s plány drženými po celé sezení (Email_Udaje_Hlavicky).

-- A mail's addressees written in one call: with Smazat the rows it had go
-- first; then a row for each element of Adresati (a JSON array of objects:
-- a address, o person, g organisation, t address type, d kind of copy,
-- e electronic address, p order; a missing or null value is null), in the
-- array's order. The rights are the table's policies', checked once for
-- the mail instead of at every row: the rows go only where the caller
-- deletes them (the right to delete the mail, or to write a draft), new
-- rows only into a mail the caller may write.
CREATE OR REPLACE PROCEDURE Email_Uloz_Adresaty(IdEmail bigint, Smazat boolean, Adresati text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF Smazat AND (coalesce(Pravo_Objct_Uziv(IdEmail, 'D'), false) OR (coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false)
            AND EXISTS (SELECT 1 FROM TEMAIL e WHERE e.ID_EMAIL = IdEmail AND e.DRAFT_EMAIL))) THEN
        DELETE FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail;
    END IF;
    IF coalesce(Adresati, '[]') = '[]' THEN
        RETURN;
    END IF;
    IF NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false) THEN
        PERFORM Odmitni(format('Adresáty zásilky %s nelze zapsat: nemáte k ní právo zápisu.', IdEmail));
    END IF;
    INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, ID_OSOBY_VAOZX, ID_ORGAN_VAOZX, TYP_ADR_VAOZX,
        DRUH_KOPIE_VAOZX, ID_ELADR_VAOZX, PORADI_VAOZX)
        SELECT IdEmail, r.v->>'a', (r.v->>'o')::bigint, (r.v->>'g')::bigint, r.v->>'t', (r.v->>'d')::smallint,
            (r.v->>'e')::bigint, (r.v->>'p')::integer
        FROM json_array_elements(coalesce(Adresati, '[]')::json) WITH ORDINALITY AS r(v, n)
        ORDER BY r.n;
END $$;

-- What a built message's headers take from the server, in one call with
-- its plans kept for the session: the full sender address, the related
-- object's number, the Message-ID of the mail answered (the first relation
-- of the role given), the sender's clean address and the code page of the
-- mail's language. Read under the caller's rights.
CREATE OR REPLACE PROCEDURE Email_Udaje_Hlavicky(IdEmail bigint, Role integer, Adresa text, INOUT Plna text DEFAULT NULL,
    INOUT Souvisi text DEFAULT NULL, INOUT Rfc text DEFAULT NULL, INOUT Cista text DEFAULT NULL,
    INOUT Stranka text DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    Plna := Generuj_ElAdr_Plnou(IdEmail);
    Souvisi := Dej_Cis_Obj_Souvisi(IdEmail);
    Rfc := (SELECT RFC_ID_MSG_EMAIL FROM TEMAIL WHERE ID_EMAIL = (SELECT ID_A_VAZBY FROM TVAZBY
        WHERE ID_B_VAZBY = IdEmail AND ID_ROLES_VAZBY = Role ORDER BY ID_VAZBY LIMIT 1));
    Cista := Dej_Eladr_Cistou('E', Adresa);
    Stranka := Dej_CP_for_OBJCT(IdEmail);
END $$;
