-- Rozebraná i sestavená zpráva se do existující zásilky zapisuje jedním
-- voláním (Email_Uloz_Zpravu, Email_Uloz_Sestavenou): její sloupce,
-- velikost a bity příznaků, které rozbor či sestavení určuje, bez zámku
-- a dvojího čtení řádku.

-- An analysed message's own columns written into its existing mail row in
-- one call: its body (text, form, language; a null language keeps the
-- row's), the object's size, the plain alternative and the attachments'
-- labels, and the flag bits the analysis decides (Maska), the other bits
-- as the server holds them. The caller's rights are the row policies'.
CREATE OR REPLACE PROCEDURE Email_Uloz_Zpravu(IdEmail bigint, Telo text, Forma text, Jazyk text, Velikost bigint,
    Alternativa text, Strukt text, Maska integer, Flags integer)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TOBJCT SET TEXT_OBJCT = Telo, TEXT_FORM_OBJCT = Forma, LANG_LANGS_OBJCT = coalesce(Jazyk, LANG_LANGS_OBJCT),
        SIZE_OBJCT = Velikost
    WHERE ID_OBJCT = IdEmail;
    UPDATE TEMAIL SET PLAIN_TXT_EMAIL = Alternativa, STRUKT_EMAIL = Strukt,
        FLAGS_EMAIL = (FLAGS_EMAIL & ~Maska) | (Flags & Maska)
    WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilku %s nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.', IdEmail));
    END IF;
END $$;

-- A built outgoing message's own columns written into its mail row in one
-- call: its Message-ID, the attachments' labels, the message, the object's
-- size and the flag bits the build decides (Maska, the signature's).
CREATE OR REPLACE PROCEDURE Email_Uloz_Sestavenou(IdEmail bigint, RfcId text, Strukt text, Data text, Velikost bigint,
    Maska integer, Flags integer)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE TOBJCT SET SIZE_OBJCT = Velikost WHERE ID_OBJCT = IdEmail;
    UPDATE TEMAIL SET RFC_ID_MSG_EMAIL = RfcId, STRUKT_EMAIL = Strukt, DATA_EMAIL = Data,
        FLAGS_EMAIL = (FLAGS_EMAIL & ~Maska) | (Flags & Maska)
    WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilku %s nelze zapsat: neexistuje nebo k ní nemáte právo zápisu.', IdEmail));
    END IF;
END $$;
