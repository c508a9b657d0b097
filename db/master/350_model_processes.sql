-- The model of process stages: the row of the relation that puts a stage
-- in the hands of its responsible user.

SELECT Model_Entita('TVAODP', 'Odpovědnosti za etapy');
SELECT Model_Pole('TVAODP', 'ID_VAODP', 'Vazba');
SELECT Model_Pole('TVAODP', 'TXT_REF_VAODP', 'Komentáře k etapě');
SELECT Model_Pole('TVAODP', 'ID_LAST_VAODP', 'Předchozí etapa');
SELECT Model_Pole('TVAZBY', 'ID_STAGE_VAZBY', 'Etapa');
SELECT Model_Pole('TVAZBY', 'COUNT_STAGE_VAZBY', 'Pořadí etapy');

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TVAOAP', 'Doplňky adres vazeb'), ('TVAASM', 'Kontakty obchodních vazeb'),
    ('TVAOPO', 'Členství osob v organizacích')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAOAP', 'ID_VAOAP', 'Vazba'), ('TVAOAP', 'DOPL_ADR_VAOAP', 'Doplněk adresy'),
    ('TVAASM', 'ID_VAASM', 'Vazba'), ('TVAASM', 'ID_STAT_ZAST_VAASM', 'Statutární zástupce'),
    ('TVAASM', 'ID_STYC_DUST_VAASM', 'Kontaktní osoba'),
    ('TVAOPO', 'ID_VAOPO', 'Vazba'), ('TVAOPO', 'PRAC_POMER_VAOPO', 'Typ členství'),
    ('TVAOPO', 'PRACOVISTE_VAOPO', 'Pracoviště')) AS x(tabulka, sloupec, nazev);

SELECT Model_Entita('TVAOPX', 'Pracovní zařazení osob v organizacích');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAOPX', 'ID_VAZBY_VAOPX', 'Vazba'), ('TVAOPX', 'PORADI_VAOPX', 'Pořadí'),
    ('TVAOPX', 'POZICE_VAOPX', 'Pracovní pozice'), ('TVAOPX', 'UTVAR_VAOPX', 'Útvar'),
    ('TVAOPX', 'OD_VAOPX', 'Od'), ('TVAOPX', 'DO_VAOPX', 'Do'),
    ('TVAOPX', 'POZNAMKA_VAOPX', 'Poznámka')) AS x(tabulka, sloupec, nazev);
