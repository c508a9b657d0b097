-- Řádky plateb vložené jedním příkazem kontroluje a pokladní části jim
-- zakládá jeden spouštěč za příkaz (import výpisu jich vkládá tisíce).

-- A row given without its document takes its row's; a changed row is set
-- to it.
DROP TRIGGER IF EXISTS TRG_PEDOB_DOKLAD ON TPEDOB;
CREATE TRIGGER TRG_PEDOB_DOKLAD BEFORE UPDATE OF ID_PEDOB, ID_DOKLA_PEDOB ON TPEDOB
    FOR EACH ROW EXECUTE FUNCTION Trg_Pedob_Doklad();
DROP TRIGGER IF EXISTS TRG_PEDOB_DOKLAD_CHYBI ON TPEDOB;
CREATE TRIGGER TRG_PEDOB_DOKLAD_CHYBI BEFORE INSERT ON TPEDOB
    FOR EACH ROW WHEN (NEW.ID_DOKLA_PEDOB IS NULL) EXECUTE FUNCTION Trg_Pedob_Doklad();

-- The rows a statement adds, once for the statement (a bank import adds
-- thousands): each must name its content row's document (the insert's row
-- security asked that document's write right), and a payment row of a cash
-- document gets its cash part in the same statement, so that rows made by
-- code have it as typed ones do; a failing save leaves neither.
CREATE OR REPLACE FUNCTION Trg_Pedob_Nove() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
BEGIN
    -- The statement's new rows for the component check, which cannot see them.
    PERFORM 'pragma:table: nove(ID_PEDOB bigint, ID_DOKLA_PEDOB bigint, _recnum bigint)';
    SELECT n.ID_PEDOB INTO radek FROM nove n LEFT JOIN TDOKOB r ON r.ID_DOKOB = n.ID_PEDOB
    WHERE r.ID_DOKLA_DOKOB IS DISTINCT FROM n.ID_DOKLA_PEDOB LIMIT 1;
    IF FOUND THEN
        PERFORM Odmitni(format('Řádek dokladu %s patří k jinému dokladu.', radek));
    END IF;
    INSERT INTO TPODOB (ID_PODOB, ID_DOKLA_PODOB)
        SELECT n.ID_PEDOB, n.ID_DOKLA_PEDOB FROM nove n JOIN TOBJCT o ON o.ID_OBJCT = n.ID_DOKLA_PEDOB
        WHERE o.TRIDA_OBJCT LIKE 'OBDOPEPO%' ORDER BY n._recnum
        ON CONFLICT (ID_PODOB) DO NOTHING;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS TRG_PEDOB_POKLADNI ON TPEDOB;
DROP FUNCTION IF EXISTS Trg_Pedob_Pokladni();
DROP TRIGGER IF EXISTS TRG_PEDOB_NOVE ON TPEDOB;
CREATE TRIGGER TRG_PEDOB_NOVE AFTER INSERT ON TPEDOB REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION Trg_Pedob_Nove();
