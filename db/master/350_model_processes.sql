-- The model of process stages: the row of the relation that puts a stage
-- in the hands of its responsible user.

SELECT Model_Entita('TVAODP', 'Odpovědnosti za etapy');
SELECT Model_Pole('TVAODP', 'ID_VAODP', 'Vazba');
SELECT Model_Pole('TVAODP', 'TXT_REF_VAODP', 'Komentáře k etapě');
SELECT Model_Pole('TVAODP', 'ID_LAST_VAODP', 'Předchozí etapa');
