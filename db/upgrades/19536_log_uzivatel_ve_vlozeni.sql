-- Záznam protokolu (OBJCT_LOG_EVENT), který zapisuje každé otevření
-- prohlížeče, čte uživatele přímo ve svém vložení, jako ho čte
-- Dej_Id_Uziv: volání byl další vstup do rutiny. Tytéž záznamy.

CREATE OR REPLACE FUNCTION OBJCT_LOG_EVENT(IdObjct bigint, Type text, SubSys text DEFAULT NULL, ExCode text DEFAULT NULL,
    Message text DEFAULT NULL, Resp integer DEFAULT NULL, Routine text DEFAULT NULL, Value text DEFAULT NULL,
    ClassName text DEFAULT NULL, CompName text DEFAULT NULL, Zacatek timestamp DEFAULT NULL)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    id integer := nextval('seq_id_objes');
BEGIN
    IF Type IS NULL OR Type = '' THEN
        RAISE EXCEPTION 'Druh záznamu protokolu musí být vyplněn.' USING ERRCODE = '22023';
    END IF;
    -- A value change keeps the moment of editing as its end: its start
    -- (from when the value holds) may be moved back later. The start given
    -- moves it back only (least() passes over a null). The user is read
    -- as Dej_Id_Uziv reads him, within the insert: every opening of a
    -- viewer logs, and the call was one more routine entered.
    INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, RESP_OBJES,
                        ROUTINE_OBJES, VALUE_OBJES, CLASSNAME_OBJES, COMPNAME_OBJES, ID_UZIVA_OBJES, DAT_OBJES,
                        DT_END_OBJES)
        VALUES (id, nullif(IdObjct, 0), left(Type, 1), left(SubSys, 10), left(ExCode, 20), Message, Resp,
                left(Routine, 255), left(Value, 255), left(ClassName, 64), left(CompName, 64),
                (SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower(session_user::text)),
                least(localtimestamp(3), Zacatek), CASE WHEN left(Type, 1) = 'V' THEN localtimestamp(3) END);
    RETURN id;
END $$;
