-- Platební řádek vložený s dokladem, ale bez řádku obsahu, odmítne server
-- vlastní zprávou (kontrola příkazu), ne chybou cizího klíče: ten se
-- kontroluje až při potvrzení.
CREATE OR REPLACE FUNCTION Trg_Pedob_Nove() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    radek bigint;
    chybi boolean;
BEGIN
    -- The statement's new rows for the component check, which cannot see them.
    PERFORM 'pragma:table: nove(ID_PEDOB bigint, ID_DOKLA_PEDOB bigint, _recnum bigint)';
    SELECT n.ID_PEDOB, r.ID_DOKOB IS NULL INTO radek, chybi FROM nove n LEFT JOIN TDOKOB r ON r.ID_DOKOB = n.ID_PEDOB
    WHERE r.ID_DOKLA_DOKOB IS DISTINCT FROM n.ID_DOKLA_PEDOB ORDER BY r.ID_DOKOB IS NULL DESC LIMIT 1;
    IF FOUND THEN
        PERFORM Odmitni(format(CASE WHEN chybi THEN 'Platební řádek %s nelze uložit: jeho řádek obsahu dokladu neexistuje.'
                                    ELSE 'Řádek dokladu %s patří k jinému dokladu.' END, radek));
    END IF;
    INSERT INTO TPODOB (ID_PODOB, ID_DOKLA_PODOB)
        SELECT n.ID_PEDOB, n.ID_DOKLA_PEDOB FROM nove n JOIN TOBJCT o ON o.ID_OBJCT = n.ID_DOKLA_PEDOB
        WHERE o.TRIDA_OBJCT LIKE 'OBDOPEPO%' ORDER BY n._recnum
        ON CONFLICT (ID_PODOB) DO NOTHING;
    RETURN NULL;
END $$;

DO $$
DECLARE
    omezeni name;
BEGIN
    SELECT c.conname INTO omezeni FROM pg_constraint c
    WHERE c.conrelid = 'tpedob'::regclass AND c.contype = 'f' AND c.confrelid = 'tdokob'::regclass;
    EXECUTE format('ALTER TABLE TPEDOB ALTER CONSTRAINT %I DEFERRABLE INITIALLY DEFERRED', omezeni);
END $$;
