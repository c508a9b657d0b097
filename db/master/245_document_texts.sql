-- The standard texts that documents, orders and price lists print with
-- themselves (assigned per object in TOBMSG): TXT general texts, TXD
-- delivery and payment terms, TXP texts of price lists and offers.
WITH texty (subsys, excode, txt) AS (VALUES
    ('TXT', 'DEKUJEME', 'Děkujeme za Vaši objednávku.'),
    ('TXT', 'NEJSME_PLATCI', 'Nejsme plátci DPH.'),
    ('TXT', 'ZAPIS_OR', 'Společnost je zapsána v obchodním rejstříku.'),
    ('TXD', 'DODANI_SKLAD', 'Zboží bude připraveno k odběru na našem skladě.'),
    ('TXD', 'DOPRAVA_ZDARMA', 'Doprava na území ČR je zdarma.'),
    ('TXD', 'VLASTNICTVI', 'Zboží zůstává až do úplného zaplacení majetkem prodávajícího.'),
    ('TXP', 'CENY_BEZ_DPH', 'Ceny jsou uvedeny bez DPH.'),
    ('TXP', 'PLATNOST_30', 'Nabídka platí 30 dní od data vystavení.')),
zaznamy AS (
    INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) SELECT subsys, excode, 0 FROM texty
    ON CONFLICT DO NOTHING)
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX)
    SELECT subsys, excode, 'CSY', txt FROM texty
ON CONFLICT DO NOTHING;
