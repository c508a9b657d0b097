-- The system model of the journal and the main ledger of db/lumravia/441.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TUDENI', 'Účetní deník'), ('TUDENO', 'Objekty účetního deníku'), ('THLKNI', 'Hlavní kniha')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TUDENI', 'ID_UDENI', 'ID zápisu'), ('TUDENI', 'TEXT_UDENI', 'Text'), ('TUDENI', 'CISLO_OBJCT_UDENI', 'Doklad'),
    ('TUDENI', 'CASTKA_UDENI', 'Částka'), ('TUDENI', 'DATUM_UCTO_UDENI', 'Datum zaúčtování'),
    ('TUDENI', 'UCET_MD_UDENI', 'Účet MD'), ('TUDENI', 'STRED_MD_UDENI', 'Středisko MD'),
    ('TUDENI', 'UCET_DAL_UDENI', 'Účet DAL'), ('TUDENI', 'STRED_DAL_UDENI', 'Středisko DAL'),
    ('TUDENI', 'IDI_DUCOB_UDENI', 'Dílčí období'), ('TUDENI', 'ID_DOKPU_UDENI', 'Předkontace'),
    ('TUDENI', 'SOUVISI_UDENI', 'Souvisí'),
    ('TUDENO', 'ID_UDENI_UDENO', 'Zápis deníku'), ('TUDENO', 'ID_OBJCT_UDENO', 'Objekt'),
    ('THLKNI', 'UCET_HLKNI', 'Účet'), ('THLKNI', 'STRED_HLKNI', 'Středisko'),
    ('THLKNI', 'IDI_DUCOB_HLKNI', 'Dílčí období'), ('THLKNI', 'ZUST_POC_HLKNI', 'Počáteční zůstatek'),
    ('THLKNI', 'OBRAT_MD_HLKNI', 'Obrat MD'), ('THLKNI', 'OBRAT_DAL_HLKNI', 'Obrat DAL')
) AS x(t, c, l);
