-- Další činnosti dokladu: reset názvů řádků podle produktů a načtení
-- předkontací ze šablony (s řádkem v TTRCIN kvůli právu k činnosti).
CREATE OR REPLACE PROCEDURE Reset_Nazvu_Radku_Dokladu(IdDokla bigint)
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

-- Copies the pre-contations of a template (or any document the caller may
-- read) into a document the caller may change that is not posted; one the
-- document already has (the same kind, VAT kind, accounts and centres) is
-- not copied again. The number copied.
CREATE OR REPLACE FUNCTION Cp_predkontace(IdZdroj bigint, IdCil bigint) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    pocet integer;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdCil) OR NOT Pravo_Objct_Uziv(IdCil, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdCil));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdZdroj) OR NOT Pravo_Objct_Uziv(IdZdroj, 'R') THEN
        PERFORM Odmitni(format('Předloha %s neexistuje nebo ji nesmíte číst.', IdZdroj));
    END IF;
    IF (SELECT ZAUCTOVAN_DOKLA FROM TDOKLA WHERE ID_DOKLA = IdCil) THEN
        PERFORM Odmitni(format('%s je zaúčtován, jeho předkontace nelze měnit.', Popis_Dokladu(IdCil)));
    END IF;
    INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, STRED_MD_DOKPU,
        STRED_DAL_DOKPU, ID_UCSOU_DOKPU, NAZEV_DOKPU, IMPLICIT_DOKPU)
    SELECT IdCil, z.DRUH_DOKPU, z.IDI_DPHDR_DOKPU, z.UCET_MD_DOKPU, z.UCET_DAL_DOKPU, z.STRED_MD_DOKPU,
        z.STRED_DAL_DOKPU, z.ID_UCSOU_DOKPU, z.NAZEV_DOKPU,
        z.IMPLICIT_DOKPU AND NOT EXISTS (SELECT 1 FROM TDOKPU c WHERE c.ID_DOKLA_DOKPU = IdCil
                                         AND c.DRUH_DOKPU = z.DRUH_DOKPU AND c.IMPLICIT_DOKPU)
    FROM TDOKPU z
    WHERE z.ID_DOKLA_DOKPU = IdZdroj
        AND NOT EXISTS (SELECT 1 FROM TDOKPU c WHERE c.ID_DOKLA_DOKPU = IdCil AND c.DRUH_DOKPU = z.DRUH_DOKPU
                        AND c.IDI_DPHDR_DOKPU IS NOT DISTINCT FROM z.IDI_DPHDR_DOKPU
                        AND c.UCET_MD_DOKPU IS NOT DISTINCT FROM z.UCET_MD_DOKPU
                        AND c.UCET_DAL_DOKPU IS NOT DISTINCT FROM z.UCET_DAL_DOKPU
                        AND c.STRED_MD_DOKPU IS NOT DISTINCT FROM z.STRED_MD_DOKPU
                        AND c.STRED_DAL_DOKPU IS NOT DISTINCT FROM z.STRED_DAL_DOKPU)
    ORDER BY z.ID_DOKPU;
    GET DIAGNOSTICS pocet = ROW_COUNT;
    RETURN pocet;
END $$;

INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN, PORADI_TRCIN,
    LZE_MENIT_V_SABLO_TRCIN)
SELECT 'OBDO', 'COPY_PREDKONTACE', 'Načtení předkontací ze šablony', false, 5, false
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBDO' AND KOD_CINNOSTI_TRCIN = 'COPY_PREDKONTACE');
