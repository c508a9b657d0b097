-- What the system still knows of a deleted object: its header at the
-- moment it was deleted, who deleted it and when, so that an id searched
-- later can be told apart from one that never existed. Written by the
-- server's trigger only (no login may insert: no policy allows it); every
-- login reads it.
CREATE TABLE TOBJDE (
    ID_OBJCT_OBJDE bigint PRIMARY KEY,
    NAZEV_OBJDE varchar(255) NOT NULL DEFAULT '',
    CISLO_OBJDE varchar(40),
    TRIDA_OBJDE varchar(16) NOT NULL,
    DAT_VZNIK_OBJDE date,
    DAT_DEL_OBJDE timestamp NOT NULL DEFAULT localtimestamp(0),
    ID_DELETER_OBJDE bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
ALTER TABLE TOBJDE ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TOBJDE FOR SELECT USING (true);

CREATE FUNCTION Trg_Objct_Smazan() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO TOBJDE (ID_OBJCT_OBJDE, NAZEV_OBJDE, CISLO_OBJDE, TRIDA_OBJDE, DAT_VZNIK_OBJDE, DAT_DEL_OBJDE,
                        ID_DELETER_OBJDE)
    VALUES (OLD.ID_OBJCT, OLD.NAZEV_OBJCT, OLD.CISLO_OBJCT, OLD.TRIDA_OBJCT,
            coalesce(OLD.DAT_VZNIK_OBJCT, OLD.DAT_CREATE_OBJCT::date), localtimestamp(0), Dej_Id_Uziv())
    ON CONFLICT (ID_OBJCT_OBJDE) DO UPDATE SET NAZEV_OBJDE = EXCLUDED.NAZEV_OBJDE, CISLO_OBJDE = EXCLUDED.CISLO_OBJDE,
        TRIDA_OBJDE = EXCLUDED.TRIDA_OBJDE, DAT_VZNIK_OBJDE = EXCLUDED.DAT_VZNIK_OBJDE,
        DAT_DEL_OBJDE = EXCLUDED.DAT_DEL_OBJDE, ID_DELETER_OBJDE = EXCLUDED.ID_DELETER_OBJDE;
    RETURN OLD;
END $$;
CREATE TRIGGER TRG_OBJCT_SMAZAN AFTER DELETE ON TOBJCT FOR EACH ROW EXECUTE FUNCTION Trg_Objct_Smazan();
