-- Dokončení přijaté zásilky (Email_receive_finish) mění řádek zásilky jednou:
-- adresa odesílatele, počet jejích držitelů a stav jedním příkazem.

-- Finishes a received mail (IdEmail) or data-box message (IdEmail with
-- the recipient box IdDSchranky): the sender's and the addressees' known
-- addresses and owners, the mailboxes of the local addressees (of the
-- recipient box) with their notices, else the mailbox of the user for
-- unknown mail (ID_USER_FOR_UNKNOWN_MAIL), the relation to the mail sent
-- from here that it answers (AddrReferences its Message-ID, role 174),
-- and the state 0. Answers the number of mailboxes that hold it.
CREATE OR REPLACE FUNCTION Email_receive_finish(AddrReferences text DEFAULT NULL, IdEmail bigint DEFAULT NULL,
    IdDSchranky text DEFAULT NULL) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    zasilka record;
    adresat record;
    osoba bigint;
    organ bigint;
    eladr bigint;
    puvodni bigint;
    neznamy bigint;
    pocet integer := 0;
BEGIN
    PERFORM Over_Prijem_Posty();
    SELECT ID_ELADR_ODES_EMAIL, ADR_ODES_EMAIL INTO zasilka FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Zásilka %s neexistuje.', IdEmail));
    END IF;
    FOR adresat IN SELECT ID_VAOZX, ADRESA_VAOZX, coalesce(TYP_ADR_VAOZX, 'E') AS typ, ID_ELADR_VAOZX
            FROM TVAOZX WHERE ID_EMAIL_VAOZX = IdEmail ORDER BY DRUH_KOPIE_VAOZX, PORADI_VAOZX, ID_VAOZX LOOP
        eladr := coalesce(adresat.ID_ELADR_VAOZX, Dej_IdEladr_from_Adr(adresat.ADRESA_VAOZX, adresat.typ));
        CONTINUE WHEN eladr IS NULL;
        CALL Dej_IdOsoOrg_from_IdEladr(eladr, osoba, organ);
        UPDATE TVAOZX SET ID_ELADR_VAOZX = eladr, ID_OSOBY_VAOZX = coalesce(ID_OSOBY_VAOZX, osoba),
                          ID_ORGAN_VAOZX = coalesce(ID_ORGAN_VAOZX, organ)
            WHERE ID_VAOZX = adresat.ID_VAOZX;
        IF Email_do_schranky(IdEmail, eladr) THEN
            pocet := pocet + 1;
        END IF;
    END LOOP;
    IF nullif(btrim(IdDSchranky), '') IS NOT NULL THEN
        eladr := Dej_IdEladr_from_Adr(IdDSchranky, 'D');
        IF eladr IS NOT NULL AND Email_do_schranky(IdEmail, eladr) THEN
            pocet := pocet + 1;
        END IF;
    END IF;
    IF pocet = 0 THEN
        neznamy := Str2BigInt(GLINF_GetString('OBKOEM', 'ID_USER_FOR_UNKNOWN_MAIL'));
        IF EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = neznamy AND starts_with(TRIDA_OBJCT, 'OBSUOSUZ'))
           AND Email_do_schranky_drzitele(IdEmail, neznamy) THEN
            pocet := 1;
        END IF;
    END IF;
    IF nullif(btrim(AddrReferences), '') IS NOT NULL THEN
        SELECT ID_EMAIL INTO puvodni FROM TEMAIL
            WHERE SOURCE_EMAIL = 'K' AND RFC_ID_MSG_EMAIL = btrim(btrim(AddrReferences), '<>') AND ID_EMAIL <> IdEmail
            ORDER BY ID_EMAIL LIMIT 1;
        IF puvodni IS NOT NULL AND NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY = 174
                                               AND ID_A_VAZBY = puvodni AND ID_B_VAZBY = IdEmail) THEN
            INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                                ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
                SELECT DEJ_CIS_ID(), 174, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(),
                       Dej_Id_Uziv()
                FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = puvodni AND b.ID_OBJCT = IdEmail;
        END IF;
    END IF;
    -- The row changes once: the sender's address, how many contacts hold
    -- it (a mail whose sender no single contact holds waits for the user to
    -- tell who sent it; a data-box message is not counted) and the state.
    UPDATE TEMAIL SET
        ID_ELADR_ODES_EMAIL = CASE WHEN zasilka.ID_ELADR_ODES_EMAIL IS NULL
                                        AND nullif(zasilka.ADR_ODES_EMAIL, '') IS NOT NULL
                                   THEN Dej_IdEladr_from_Adr(Adresa_Z_Textu(zasilka.ADR_ODES_EMAIL), 'E')
                                   ELSE ID_ELADR_ODES_EMAIL END,
        POC_ADR_ODES_EMAIL = CASE WHEN nullif(btrim(IdDSchranky), '') IS NULL
                                       AND nullif(zasilka.ADR_ODES_EMAIL, '') IS NOT NULL
                                  THEN Pocet_Drzitelu_Adresy(Adresa_Z_Textu(zasilka.ADR_ODES_EMAIL), 'E')
                                  ELSE POC_ADR_ODES_EMAIL END,
        STAV_EMAIL = 0, DRAFT_EMAIL = false
        WHERE ID_EMAIL = IdEmail;
    RETURN pocet;
END $$;
