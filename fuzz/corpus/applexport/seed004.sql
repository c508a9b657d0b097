-- Lumravia application export
-- Application: ApplLumraDemo
SELECT 1;
