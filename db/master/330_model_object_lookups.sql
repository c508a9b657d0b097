-- The model of the object lookups, relation extensions and languages, and
-- the languages the system knows.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TOBPRV', 'Práva k objektům'), ('TPREDM', 'Předměty'), ('TPARDO', 'Platební údaje dokladů'),
    ('TPROCI', 'Identifikátory produktů'), ('TBANUC', 'Bankovní účty'), ('TSUBUC', 'Bankovní účty kontaktů'),
    ('TLANGS', 'Jazyky'), ('TVAAVI', 'Avíza vazeb')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TOBPRV', 'ID_OBPRV', 'ID práva'), ('TOBPRV', 'ID_OBJCT_OBPRV', 'Objekt'), ('TOBPRV', 'ID_SUBJC_OBPRV', 'Subjekt'),
    ('TOBPRV', 'ID_SMROU_OBPRV', 'Role'), ('TOBPRV', 'ID_VAZBY_OBPRV', 'Vazba'),
    ('TPREDM', 'ID_PREDM', 'ID předmětu'), ('TPREDM', 'SERIAL_NO_PREDM', 'Výrobní číslo'),
    ('TPARDO', 'ID_PARDO', 'Doklad'), ('TPARDO', 'VARS_PARDO', 'Variabilní symbol'),
    ('TPARDO', 'CISLO_BANUC_PARDO', 'Číslo účtu'), ('TPARDO', 'SWIFT_BANUC_PARDO', 'Kód banky'),
    ('TPROCI', 'ID_PRODU_PROCI', 'Produkt'), ('TPROCI', 'IDENT_PROCI', 'Identifikátor'),
    ('TBANUC', 'SWIFT_BANUC', 'Kód banky'), ('TBANUC', 'CISLO_BANUC', 'Číslo účtu'), ('TBANUC', 'MENA_BANUC', 'Měna'),
    ('TSUBUC', 'ID_SUBJC_SUBUC', 'Kontakt'), ('TSUBUC', 'SWIFT_BANUC_SUBUC', 'Kód banky'),
    ('TSUBUC', 'CISLO_BANUC_SUBUC', 'Číslo účtu'),
    ('TLANGS', 'LANG_LANGS', 'Jazyk'), ('TLANGS', 'ALPHA3_LANA3_LANGS', 'Kód ISO 639-2'),
    ('TLANGS', 'NAZEV_LANGS', 'Název jazyka'),
    ('TVAAVI', 'ID_VAAVI', 'Vazba'), ('TVAAVI', 'ID_VAZBY_VAAVI', 'Odkazovaná vazba'),
    ('TVAAVI', 'TYP_AVIZA_VAAVI', 'Typ avíza'), ('TVAAVI', 'PROC_VLAST_VAAVI', 'Vlastnost'),
    ('TVAAVI', 'OTEVRENO_VAAVI', 'Otevřeno'), ('TVAAVI', 'FEED_BACK_VAAVI', 'Odezva'),
    ('TVAAVI', 'ZPRACOVANO_VAAVI', 'Zpracováno'), ('TVAAVI', 'POZAD_HODN_VAAVI', 'Požadovaná hodnota'),
    ('TDOKLA', 'MENA_DOKLA', 'Měna'), ('TDOKLA', 'CAST_CELK_DOKLA', 'Částka celkem'),
    ('TVAZBY', 'ID_VLASTNIK_VAZBY', 'Vlastník vazby'), ('TVAZBY', 'ID_OTEC_VAZBY', 'Nadřízená vazba'),
    ('TVAZBY', 'POZNAMKA_VAZBY', 'Poznámka')
) AS x(t, c, l);

INSERT INTO TLANGS (LANG_LANGS, ALPHA3_LANA3_LANGS, NAZEV_LANGS) VALUES
    ('CSY', 'ces', 'Čeština'), ('SKY', 'slk', 'Slovenština'), ('ENU', 'eng', 'Angličtina'),
    ('DEU', 'deu', 'Němčina');
