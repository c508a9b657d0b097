-- Komunikace ve složce komunikace: vazba 197 spojí se složkou komunikace
-- či diskusí každou komunikaci, i importovaný e-mail, ne jen telefonát.

-- The folder tree shows a communication folder's content by 197; a type
-- the firm changed itself is left as it is.
UPDATE TROLES SET TRIDA_A_ROLES = 'OBKO', NAZEV_A_ROLES = 'Komunikace'
WHERE ID_ROLES = 197 AND TRIDA_A_ROLES = 'OBKOHV' AND NAZEV_A_ROLES = 'Telefonát';
