-- Štítky prohlížeče zásilky: příznaky z vazeb zásilky (úkoly, kalendář,
-- neurčený příjemce, fixace, platná avíza) jedním čtením jejích vazeb,
-- každá strana po svém indexu, místo pěti dotazů, z nichž každý měl svůj
-- start a u uživatele pod pravidly řádků znovu vyhodnocoval pravidla týchž
-- řádků. Tytéž odpovědi.

-- What the mail viewer shows beside the mail's row, asked once a load:
-- whether tasks (relation 172) and calendar entries (182) lead to the
-- mail, the relation whose validity it edits (Dej_IdVazby_Set_Platnost
-- over the viewer's link IdVazby) with its date, type and contact, whether
-- the mail went to the catch-all recipient (15), whether a read receipt is
-- due, the replies' count, and what keeps the mail from the nightly
-- clean-up: fixed by a valid relation other than the folders, replies and
-- senders; else the latest sent or received relation to a contact (none:
-- MaExpiraci false) and whether valid Inbox notices still hold it; and
-- whether the firm asks to name an unknown sender of a received mail at
-- its close (OBKOEM/NUTIT_UPRESNENI "TRUE" or "ANO"). The flags come from
-- one read of the mail's relations, each side along its own index (every
-- probe of a statement of its own cost its start and, for a user under
-- the row policies, the policies of the same rows again); the plans are
-- kept for the session by a setting of its own, as the viewer's session
-- plans its statements for their values, which planned these at every
-- load. The contacts' names are subqueries of those plans: the SQL
-- function Dej_Nazev_Objct was planned again at every load.
CREATE OR REPLACE PROCEDURE Dej_Stitky_Zasilky(IdEmail bigint, IdVazby bigint, INOUT Ukoly boolean DEFAULT NULL,
    INOUT Kalendar boolean DEFAULT NULL, INOUT VazbaPlatnosti bigint DEFAULT NULL,
    INOUT Platnost timestamp DEFAULT NULL, INOUT TypVazby text DEFAULT NULL, INOUT Kontakt text DEFAULT NULL,
    INOUT PrijemceNeurcen boolean DEFAULT NULL, INOUT Potvrzeni boolean DEFAULT NULL,
    INOUT Odpovedi integer DEFAULT NULL, INOUT Fixovano boolean DEFAULT NULL, INOUT MaExpiraci boolean DEFAULT NULL,
    INOUT Expirace timestamp DEFAULT NULL, INOUT Drzitel text DEFAULT NULL, INOUT JenAviza boolean DEFAULT NULL,
    INOUT NutitUpresneni boolean DEFAULT NULL)
LANGUAGE plpgsql SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    SELECT coalesce(bool_or(NOT v.Strana_A AND v.ID_ROLES_VAZBY = 172), false),
           coalesce(bool_or(NOT v.Strana_A AND v.ID_ROLES_VAZBY = 182), false),
           coalesce(bool_or(v.Strana_A AND v.ID_ROLES_VAZBY = 15), false),
           coalesce(bool_or(v.DT_VALID_VAZBY > current_timestamp AND v.ID_ROLES_VAZBY NOT IN (171, 174, 4, 5, 6)),
                    false),
           coalesce(bool_or(v.ID_ROLES_VAZBY = 171 AND v.DT_VALID_VAZBY > current_timestamp), false)
        INTO Ukoly, Kalendar, PrijemceNeurcen, Fixovano, JenAviza
        FROM (SELECT true AS Strana_A, ID_ROLES_VAZBY, DT_VALID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = IdEmail
              UNION ALL
              SELECT false, ID_ROLES_VAZBY, DT_VALID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = IdEmail) v;
    VazbaPlatnosti := Dej_IdVazby_Set_Platnost(IdEmail, coalesce(IdVazby, 0));
    Platnost := NULL;
    TypVazby := NULL;
    Kontakt := NULL;
    SELECT v.DT_VALID_VAZBY, coalesce(r.NAZEV_ROLES, ''),
           (SELECT o.NAZEV_OBJCT FROM TOBJCT o
            WHERE o.ID_OBJCT = CASE WHEN v.ID_A_VAZBY = IdEmail THEN v.ID_B_VAZBY ELSE v.ID_A_VAZBY END)
        INTO Platnost, TypVazby, Kontakt
        FROM TVAZBY v LEFT JOIN TROLES r ON r.ID_ROLES = v.ID_ROLES_VAZBY
        WHERE v.ID_VAZBY = VazbaPlatnosti;
    Potvrzeni := Vybudit_Potvrzeni(IdEmail);
    Odpovedi := Dej_pocet_odpovedi_email(IdEmail);
    MaExpiraci := NULL;
    Expirace := NULL;
    Drzitel := NULL;
    SELECT true, DT_VALID_VAZBY, (SELECT o.NAZEV_OBJCT FROM TOBJCT o WHERE o.ID_OBJCT = ID_B_VAZBY)
        INTO MaExpiraci, Expirace, Drzitel
        FROM TVAZBY WHERE ID_A_VAZBY = IdEmail AND TRIDA_B_VAZBY LIKE 'OBSU%' AND ID_ROLES_VAZBY IN (4, 5)
        ORDER BY DT_VALID_VAZBY DESC LIMIT 1;
    MaExpiraci := coalesce(MaExpiraci, false);
    NutitUpresneni := coalesce(upper(btrim((SELECT HODNOTA_GLINF FROM TGLINF
                                            WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'NUTIT_UPRESNENI'),
                                           E' \t\n\r\f\v')) IN ('TRUE', 'ANO'), false);
END $$;
