-- Product labels: the label kind a product prints with, the kind a
-- contact has for it (keys of the code list PROD_LBL_TYP, four
-- characters; "XXXX" or none: no kind given), and the rows of a print.
ALTER TABLE TPRODU ADD COLUMN LBL_TYP_PRODU varchar(4);
ALTER TABLE TPROCI ADD COLUMN LBL_TYP_PROCI varchar(4);

-- One row per label (PrnBigInt1 of them) of each product, with the contact
-- PrnActor's own code of it when a contact is given: what the label source
-- of the product labels reads for the product PrnID, with the reader's
-- rights.
CREATE VIEW VPROD_LBL_ZDROJ WITH (security_invoker = true) AS
SELECT p.ID_PRODU, s.PORADI AS PORADI_STITKU, p.KOD_PRODU, o.NAZEV_OBJCT AS NAZEV_PRODU, p.KOD_EAN13_PRODU,
       p.MER_JED_PRODU, p.CENA_PRODEJ_PRODU,
       (SELECT min(c.IDENT_PROCI) FROM TPROCI c
        WHERE c.ID_PRODU_PROCI = p.ID_PRODU
          AND c.ID_SUBJC_PROCI = CAST(_lumra_sys.session_variable('prnactor') AS bigint)) AS IDENT_PROCI,
       (SELECT k.NAZEV_OBJCT FROM TOBJCT k
        WHERE k.ID_OBJCT = CAST(_lumra_sys.session_variable('prnactor') AS bigint)) AS NAZEV_KONTAKTU
FROM TPRODU p
JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU
CROSS JOIN generate_series(1, CAST(_lumra_sys.session_variable('prnbigint1') AS integer)) AS s(PORADI);
