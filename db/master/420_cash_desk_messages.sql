-- The standard text of a cash document in a currency that its cash desk
-- keeps no means of payment for; "%s" is the currency.
INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) VALUES ('KDE', '38506', 0)
    ON CONFLICT DO NOTHING;
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX)
    VALUES ('KDE', '38506', 'CSY', 'Měna %s není v této pokladně povolena.')
    ON CONFLICT DO NOTHING;
