-- Lumravia application export
-- Application: Appl%25Test%0A
SELECT 1;
-- End of export, SHA-256: feee59a1ea62354312f71d8ce0922a6952635e639ffec1b57d734c363e7e2216
