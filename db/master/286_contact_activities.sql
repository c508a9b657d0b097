-- The contacts' activities, so that their rights can be granted (an
-- activity without its row is reported at every start).
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN)
SELECT x.* FROM (VALUES
    ('OBSU', 'SLOUCIT_KONTAKTY', 'Sloučit kontakty', false, 0),
    ('OBSU', 'ZMENA_DRUHU_SU', 'Změna druhu kontaktu', false, 1),
    ('OBSU', 'IMPORT_IMAGE_SUBJC', 'Vložení obrázku', false, 2),
    ('OBSU', 'EDIT_IMAGE_SUBJC', 'Editace obrázku', false, 3),
    ('OBSU', 'ANALYZA_ZISKU', 'Analýza zisku zákazníka', false, 4),
    ('OBSUOS', 'VYTVOR_ORGANIZACI', 'Vytvoř organizaci k osobě', false, 0),
    ('OBSUOS', 'UZIVA_EDIT', 'Administrace uživatele', false, 1),
    ('OBSUOS', 'UPRAVIT_TITULY', 'Konverze titulů', false, 2),
    ('OBSUOR', 'ZOBRAZ_KURZ_LISTEK', 'Kurzovní lístek', false, 0),
    ('OBKOBP', 'ODPOVED_BEZ_POSTA', 'Odpovědět', false, 0),
    ('OBKOBP', 'ODESLANO_DNES', 'Odesláno dnes', false, 1),
    ('OBKOBP', 'POZDRZENO', 'Pozdržení dopisu', false, 2),
    ('OBKOBP', 'ZAZNAM_UPOMINKY', 'Záznam upomínky plateb', false, 3),
    ('OBKOHV', 'DIAL_NUM', 'Vytočení telefonního čísla protistrany', false, 0),
    ('OBKOHV', 'USKUTECNEN_HOVOR', 'Hovor uskutečněn', true, 0),
    ('OBKOHV', 'FINAL_CTR_HOVOR', 'Finální kontrola', true, 1)) AS x(t, k, n, p, o)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = x.k);
