-- Sestavená zpráva se zapisuje jako vlastník větve po jediné kontrole práva
-- zápisu (dosud se ptaly zásady tabulek u každého řádku čtyřikrát); výchozí
-- šablona třídy v PL/pgSQL, které si plán drží po celé sezení.

-- A built outgoing message's own columns written into its mail row in one
-- call: its Message-ID, the attachments' labels, the message, the object's
-- size and the flag bits the build decides (Maska, the signature's). The
-- caller's write right is checked once, as the tables' policies would ask
-- it of each row (four times), and the rows are written as the definer;
-- the columns written are none the object's guards watch.
CREATE OR REPLACE PROCEDURE Email_Uloz_Sestavenou(IdEmail bigint, RfcId text, Strukt text, Data text, Velikost bigint,
    Maska integer, Flags integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false) THEN
        PERFORM Odmitni(format('Zásilku %s nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.', IdEmail));
    END IF;
    UPDATE TEMAIL SET RFC_ID_MSG_EMAIL = RfcId, STRUKT_EMAIL = Strukt, DATA_EMAIL = Data,
        FLAGS_EMAIL = (FLAGS_EMAIL & ~Maska) | (Flags & Maska)
    WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilku %s nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.', IdEmail));
    END IF;
    UPDATE TOBJCT SET SIZE_OBJCT = Velikost WHERE ID_OBJCT = IdEmail;
END $$;

-- The user's default template of a class: the only one there is, else the
-- one marked default (the first in order); null when none. In PL/pgSQL,
-- which keeps its plan for the session: it is asked at every new object.
CREATE OR REPLACE FUNCTION Dej_Id_Dflt_Sablo(IdUziv bigint, KodTridy text, Filtr text DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT CASE WHEN count(*) = 1 THEN min(s.ID_SABLO)
                        ELSE (array_agg(s.ID_SABLO ORDER BY s.PORADI_SABLO, s.ID_SABLO) FILTER (WHERE s.DFLT_SABLO))[1] END
            FROM Dej_Sablony(IdUziv, KodTridy, Filtr) s);
END $$;
