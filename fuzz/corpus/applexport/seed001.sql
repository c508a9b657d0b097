-- Lumravia application export
-- Application: ApplLumraDemo
SET LOCAL check_function_bodies = off;
CREATE TABLE TPOKUS (ID integer);
INSERT INTO TPOKUS VALUES (1);
-- End of export, SHA-256: 555443c2e0874e8f8d67779dc6542c78986a7bdb707ffe78dd952e1f7d76eebe
