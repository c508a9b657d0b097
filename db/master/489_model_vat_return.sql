-- The system model of the VAT return's tables of db/lumravia/489.

SELECT Model_Entita(t, n) FROM (VALUES ('TDPHVY', 'Čísla výkazů DPH')) AS x(t, n);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TDPHHL', 'DT_GENER_DPHHL', 'Okamžik generování'),
    ('TDPHHL', 'IDI_DPHOB_GENER_DPHHL', 'Generováno za období'),
    ('TDPHHL', 'ID_DEFPR_DPH_XML_DPHHL', 'Exportní definice přiznání'),
    ('TDPHHL', 'ID_DEFPR_EVD_XML_DPHHL', 'Exportní definice evidence'),
    ('TDPHVY', 'IDI_DPHOB_DPHVY', 'Období DPH'),
    ('TDPHVY', 'VATNO_DPHVY', 'DIČ'),
    ('TDPHVY', 'IDI_DPHDR_DPHVY', 'Druh DPH'),
    ('TDPHVY', 'ZAKL_DPHVY', 'Základ'),
    ('TDPHVY', 'DPH_DPHVY', 'DPH'),
    ('TDPHVY', 'RUCNE_DPHVY', 'Zadáno ručně')) AS x(tabulka, sloupec, nazev);
