-- Příjem pošty bez plánování při každém volání: Dej_Tabulky_Tridy,
-- Pocet_Drzitelu_Adresy a Je_Admin_Posty v PL/pgSQL (plány zůstávají po
-- dobu spojení), Over_Prijem_Posty a pravidlo TPOPUI se nejdřív ptají na
-- přihlášení poštovního programu, záznamy UIDL zmizelých zpráv ruší
-- Zrus_Zaznamy_Uidl jedním příkazem.

-- The level tables of a class from the root down: TSMTRI.TABULKA_SMTRI of
-- the class and of each class above it (TOBJCT itself left out).
-- PL/pgSQL: every new object and its integrity check ask it, and an SQL
-- function with a SET clause is planned anew at each call.
CREATE OR REPLACE FUNCTION Dej_Tabulky_Tridy(Trida text) RETURNS TABLE (Tabulka text, Uroven integer)
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN QUERY
    WITH RECURSIVE chain(kod, tab, hloubka) AS (
        SELECT s.KOD_OTEC_SMTRI, s.TABULKA_SMTRI, 0 FROM TSMTRI s WHERE s.KOD_TRIDY_SMTRI = Trida
        UNION ALL
        SELECT t.KOD_OTEC_SMTRI, t.TABULKA_SMTRI, c.hloubka + 1
        FROM chain c JOIN TSMTRI t ON t.KOD_TRIDY_SMTRI = c.kod
        WHERE c.hloubka < 20
    )
    SELECT lower(c.tab)::text, -c.hloubka FROM chain c
    WHERE c.tab IS NOT NULL AND upper(c.tab) <> 'TOBJCT'
    GROUP BY lower(c.tab), c.hloubka;
END $$;

-- Mail administrators: top administrators and users with the mail
-- administrator's flag. PL/pgSQL keeps its plan for the session: the
-- settings' read policy and the mail routines ask it at every call.
CREATE OR REPLACE FUNCTION Je_Admin_Posty() RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    RETURN Je_Top_Admin() OR coalesce((SELECT MAIL_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false);
END $$;

-- Only the mail programs and the mail administrators deliver received mail.
-- The mail program's login is asked first: it is the one that delivers,
-- and its check costs no query.
CREATE OR REPLACE FUNCTION Over_Prijem_Posty() RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT (Je_Postovni_Program() OR Je_Admin_Posty()) THEN
        PERFORM Odmitni('Přijatou poštu doručuje jen poštovní program.');
    END IF;
END $$;

-- How many contacts hold the address of the type (its cleaned form), the
-- no-name person's rows not counted: "0", "1", or "2" for several.
-- PL/pgSQL keeps its plan for the session (the receive asks it for every
-- mail); an SQL function with a query is planned at each call.
CREATE OR REPLACE FUNCTION Pocet_Drzitelu_Adresy(Adresa text, TypAdr text) RETURNS char
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT least(count(*), 2)::text FROM TELADR
            WHERE TYP_ELADR = upper(btrim(TypAdr)) AND ADR_ELADR = Dej_Eladr_Cistou(TypAdr, Adresa)
              AND ID_SUBJC_ELADR IS DISTINCT FROM Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_OSOBA')));
END $$;

DROP POLICY IF EXISTS spravuj ON TPOPUI;
CREATE POLICY spravuj ON TPOPUI FOR ALL USING (Je_Postovni_Program() OR Je_Admin_Posty())
    WITH CHECK (Je_Postovni_Program() OR Je_Admin_Posty());

-- Drops the records of a mailbox's messages gone from the server, their
-- UIDLs one a line (a UIDL is printable characters only), in one
-- statement; for those who keep the table.
CREATE OR REPLACE PROCEDURE Zrus_Zaznamy_Uidl(Schranka text, Uidly text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Postovni_Program() OR Je_Admin_Posty()) THEN
        PERFORM Odmitni('Záznamy přijatých zpráv ruší jen poštovní program.');
    END IF;
    DELETE FROM TPOPUI WHERE SCHRANKA_POPUI = Schranka AND UIDL_POPUI = ANY (string_to_array(Uidly, chr(10)));
END $$;
