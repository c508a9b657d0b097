-- Product labels of the demonstration firm: the office paper prints on the
-- basic label, and the bakery, which keeps it under its own code, on the
-- small one; it orders the paper by its own name and unit, in cartons
-- of five, two days ahead.
UPDATE TPRODU SET LBL_TYP_PRODU = 'ZAKL' WHERE KOD_PRODU = 'PAP-A4';

INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, IDENT_PROCI, LBL_TYP_PROCI, NAZEV_PROCI, TERMIN_PROCI,
    MIN_ODBER_PROCI, MER_JED_PROCI, BALENI_PROCI)
SELECT p.ID_PRODU, g.ID_ORGAN, 'USP-PAPIR', 'MALY', 'Papír do kanceláře A4', 2, 5, 'kart', 5
FROM TPRODU p, TORGAN g
WHERE p.KOD_PRODU = 'PAP-A4' AND g.ICO_ORGAN = '31415920';
