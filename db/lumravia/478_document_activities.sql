-- The routines of the further activities of a document.

-- Every row of a document made by choosing a product takes the product's
-- current name. Only for a document the caller may change and that is not
-- issued: an issued document's rows are what was issued.
CREATE PROCEDURE Reset_Nazvu_Radku_Dokladu(IdDokla bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla) OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdDokla) THEN
        PERFORM Odmitni(format('%s je vystaven, názvy jeho řádků nelze měnit.', Popis_Dokladu(IdDokla)));
    END IF;
    UPDATE TDOKOV v SET NAZEV_DOKOV = p.NAZEV_OBJCT
    FROM TDOKOB b, TOBJCT p
    WHERE b.ID_DOKLA_DOKOB = IdDokla AND v.ID_DOKOV = b.ID_DOKOV_DOKOB AND p.ID_OBJCT = v.ID_PRODU_DOKOV
        AND v.NAZEV_DOKOV IS DISTINCT FROM p.NAZEV_OBJCT;
END $$;
