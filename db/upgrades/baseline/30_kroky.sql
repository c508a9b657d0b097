-- The release's list of upgrade steps: the starting state only.
INSERT INTO TUPGRA (ID_UPGRA, COMMAND_UPGRA, POZN_UPGRA, EXEC_SOURCE_UPGRA, EXEC_TARGET_UPGRA) VALUES (17235, $upgra$$upgra$, $upgra$Výchozí stav datové větve$upgra$, 0, 0);
UPDATE TGLINF SET HODNOTA_GLINF = '17235' WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'LAST_UPGRA';
