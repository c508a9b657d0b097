-- The demonstration users' private roots that the folders above did not
-- make (communications, product categories), as a new user gets them.
SELECT Zaloz_Koreny_Uzivatele(ID_UZIVA) FROM TUZIVA WHERE WBLOGNM_UZIVA LIKE 'demo%' ORDER BY ID_UZIVA;
