SELECT Model_Pole('TVAAVI', 'PRIORITA_VAAVI', 'Priorita');
