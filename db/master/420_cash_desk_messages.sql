-- The standard text of a cash document in a currency that its cash desk
-- keeps no means of payment for; "%s" is the currency.
INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) VALUES ('KDE', '38506', 0)
    ON CONFLICT DO NOTHING;
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX)
    VALUES ('KDE', '38506', 'CSY', 'Měna %s není v této pokladně povolena.')
    ON CONFLICT DO NOTHING;

-- The standard texts of the checks of a cash document's row.
INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) VALUES
    ('KDE', '1501', 0), ('KDE', '38502', 0), ('KDE', '38503', 0), ('KDE', '38507', 0)
    ON CONFLICT DO NOTHING;
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX) VALUES
    ('KDE', '1501', 'CSY', 'Částka musí být větší než nula.'),
    ('KDE', '38502', 'CSY', 'Řádek pokladního dokladu nemá zvolené platidlo.'),
    ('KDE', '38503', 'CSY', 'Poměr měny platby a měny dokladu musí být větší než nula.'),
    ('KDE', '38507', 'CSY', 'Položka typu "P" musí mít zvolený párovaný doklad.')
    ON CONFLICT DO NOTHING;
