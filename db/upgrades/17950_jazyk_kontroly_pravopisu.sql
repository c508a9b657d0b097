-- Jazyk kontroly pravopisu: identifikátor jazyka Windows u jazyků, podle
-- něhož se volí slovník.

ALTER TABLE TLANGS ADD COLUMN IF NOT EXISTS HEX_CODE_LANGS varchar(8);
UPDATE TLANGS l SET HEX_CODE_LANGS = v.kod
FROM (VALUES ('CSY', '0405'), ('SKY', '041B'), ('ENU', '0409'), ('DEU', '0407')) AS v(jazyk, kod)
WHERE l.LANG_LANGS = v.jazyk AND l.HEX_CODE_LANGS IS NULL;
SELECT Model_Pole('TLANGS', 'HEX_CODE_LANGS', 'Kód jazyka Windows');
