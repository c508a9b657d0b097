-- Rows of money documents (cash documents, bank statements): what a content
-- row of such a document adds. A row pays or settles a paired document that
-- it finds by the variable symbol; the paired document's currency and rate
-- (KURS_PEDOB home-currency units for KURS_JEDN_PEDOB units of MENA_PEDOB)
-- convert the row's amount, and its payer is kept with the row.
CREATE TABLE TPEDOB (
    -- Checked at commit: the statement's own check (Trg_Pedob_Nove) names a
    -- missing content row first, in a message of its own.
    ID_PEDOB bigint PRIMARY KEY REFERENCES TDOKOB ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED,
    ID_DOKLA_PEDOB bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    VARS_PEDOB varchar(20),
    MENA_PEDOB varchar(3),
    KURS_PEDOB double precision DEFAULT 1,
    KURS_JEDN_PEDOB integer DEFAULT 1,
    ID_SUBJC_PEDOB bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_DOKLA_PEDOB ON TPEDOB (ID_DOKLA_PEDOB);
CREATE INDEX IDX_VARS_PEDOB ON TPEDOB (VARS_PEDOB);

-- The document of a payment row is always that of its content row, so the
-- rights of the row are those of its document whatever the client sends: a
-- row given without its document takes its row's, a changed row is set to
-- it, and the rows a statement adds are checked together after it
-- (`Trg_Pedob_Nove`), not one by one.
CREATE FUNCTION Trg_Pedob_Doklad() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    SELECT ID_DOKLA_DOKOB INTO NEW.ID_DOKLA_PEDOB FROM TDOKOB WHERE ID_DOKOB = NEW.ID_PEDOB;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek dokladu %s neexistuje.', NEW.ID_PEDOB));
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_PEDOB_DOKLAD BEFORE UPDATE OF ID_PEDOB, ID_DOKLA_PEDOB ON TPEDOB
    FOR EACH ROW EXECUTE FUNCTION Trg_Pedob_Doklad();
CREATE TRIGGER TRG_PEDOB_DOKLAD_CHYBI BEFORE INSERT ON TPEDOB
    FOR EACH ROW WHEN (NEW.ID_DOKLA_PEDOB IS NULL) EXECUTE FUNCTION Trg_Pedob_Doklad();

SELECT Chran_Objektovou_Tabulku('tpedob', 'id_dokla_pedob');

-- The cash part of a cash document's row: one per payment row of a cash
-- document, made by the server with the payment row, so that rows made by
-- code have it as typed ones do; a wage advance paid by the row names its
-- wage item.
CREATE TABLE TPODOB (
    ID_PODOB bigint PRIMARY KEY REFERENCES TDOKOB ON DELETE CASCADE,
    ID_DOKLA_PODOB bigint NOT NULL REFERENCES TDOKLA ON DELETE CASCADE,
    ID_SLMES_PODOB bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE INDEX IDX_ID_DOKLA_PODOB ON TPODOB (ID_DOKLA_PODOB);
CREATE INDEX IDX_ID_SLMES_PODOB ON TPODOB (ID_SLMES_PODOB);

-- The document of a cash part is that of its row, whatever the client sends.
CREATE FUNCTION Trg_Podob_Doklad() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    SELECT ID_DOKLA_DOKOB INTO NEW.ID_DOKLA_PODOB FROM TDOKOB WHERE ID_DOKOB = NEW.ID_PODOB;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Řádek dokladu %s neexistuje.', NEW.ID_PODOB));
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER TRG_PODOB_DOKLAD BEFORE INSERT OR UPDATE OF ID_PODOB, ID_DOKLA_PODOB ON TPODOB
    FOR EACH ROW EXECUTE FUNCTION Trg_Podob_Doklad();

-- The rows a statement adds, once for the statement (a bank import adds
-- thousands): each must have its content row and name that row's document
-- (the insert's row security asked that document's write right), and a
-- payment row of a cash document gets its cash part in the same statement,
-- so that rows made by code have it as typed ones do; a failing save leaves
-- neither.
CREATE FUNCTION Trg_Pedob_Nove() RETURNS trigger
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
CREATE TRIGGER TRG_PEDOB_NOVE AFTER INSERT ON TPEDOB REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION Trg_Pedob_Nove();

SELECT Chran_Objektovou_Tabulku('tpodob', 'id_dokla_podob');

-- Issued documents not yet settled whose pairing row carries the variable
-- symbol, as the user may read them (the caller's rights).
CREATE FUNCTION Dej_Otevrene_Doklady_VarSym(VarSym text) RETURNS SETOF bigint
LANGUAGE sql STABLE AS $$
    SELECT ID_PARDO FROM TPARDO JOIN TDOKLA ON ID_DOKLA = ID_PARDO
    WHERE VARS_PARDO = VarSym AND VYSTAVEN_DOKLA AND NOT VYROVNAN_PARDO
    ORDER BY ID_PARDO
$$;

-- The same for the clients' statements: how many there are, and the first.
CREATE FUNCTION Pocet_Otevrenych_Dokladu_VarSym(VarSym text) RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT count(*)::integer FROM Dej_Otevrene_Doklady_VarSym(VarSym) $$;
CREATE FUNCTION Dej_Otevreny_Doklad_VarSym(VarSym text) RETURNS bigint
LANGUAGE sql STABLE AS $$ SELECT min(d) FROM Dej_Otevrene_Doklady_VarSym(VarSym) AS d $$;
