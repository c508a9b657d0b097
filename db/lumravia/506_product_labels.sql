-- Product labels: the label kind a product prints with, and the kind a
-- contact has for it (keys of the code list PROD_LBL_TYP, four
-- characters; "XXXX" or none: no kind given).
ALTER TABLE TPRODU ADD COLUMN LBL_TYP_PRODU varchar(4);
ALTER TABLE TPROCI ADD COLUMN LBL_TYP_PROCI varchar(4);
