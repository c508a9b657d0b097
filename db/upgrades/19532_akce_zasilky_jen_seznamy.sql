-- Akce zásilky (Povol_Email_Akce, při každém načtení prohlížeče zásilky):
-- na právo držitele schránky distribučního seznamu se ptá jen u schránek
-- distribučních seznamů; plánovač se na ně ptal u každé schránky zásilky
-- ještě před spojením s objektem držitele. Tytéž odpovědi.

-- What the logged-in user may do with the mail: hand it over (a received
-- mail, not a draft, that a mailbox he may take mail out of holds), send
-- it (a draft written here that he may write), send it again (one written
-- here and sent) and reply to it (a received one); IdDistrList is the
-- distribution list whose mailbox he holds it in and in whose name he may
-- reply, null when none. A mail he cannot read allows nothing.
CREATE OR REPLACE PROCEDURE Povol_Email_Akce(IdEmail bigint, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    e record;
BEGIN
    SmiPredat := false;
    SmiOdeslat := false;
    SmiOdpovedet := false;
    SmiZnovuOdesl := false;
    IdDistrList := NULL;
    SELECT SOURCE_EMAIL, DRAFT_EMAIL, STAV_EMAIL INTO e FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND OR NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'R'), false) THEN
        RETURN;
    END IF;
    SmiPredat := NOT e.DRAFT_EMAIL
        AND EXISTS (SELECT 1 FROM TVAZBY v
                    WHERE v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdEmail
                      AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
                      AND Smi_Odebrat_Ze_Schranky(v.ID_B_VAZBY));
    SmiOdeslat := e.DRAFT_EMAIL AND e.SOURCE_EMAIL = 'K' AND coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false);
    SmiZnovuOdesl := NOT e.DRAFT_EMAIL AND e.SOURCE_EMAIL = 'K' AND e.STAV_EMAIL = 0;
    SmiOdpovedet := NOT e.DRAFT_EMAIL AND e.SOURCE_EMAIL <> 'K';
    -- The holder's right is asked of the lists' mailboxes only (the
    -- planner would ask it of every mailbox before the join).
    SELECT s.ID_B_VAZBY INTO IdDistrList
        FROM (SELECT v.ID_VAZBY, v.ID_B_VAZBY FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY
              WHERE v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdEmail AND starts_with(o.TRIDA_OBJCT, 'OBSUDL')
                AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
              OFFSET 0) s
        WHERE Smi_Odebrat_Ze_Schranky(s.ID_B_VAZBY)
        ORDER BY s.ID_VAZBY LIMIT 1;
END $$;
