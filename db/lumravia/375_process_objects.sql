-- Objects that run through a workflow process (a scenario with stages):
-- the process part of every activity (TPROCS), work items and product
-- modifications below it, and requests, which are documents. Their
-- process is the TSERVO row of class "PRO" that the object owns.

CREATE TABLE TPROCS (
    ID_PROCS bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    -- The customer's own number of the matter.
    VASE_CISLO_PROCS varchar(50),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Work items (OBPCPP): done for a customer at the customer's priority
-- (code list PRIORITA5).
CREATE TABLE TPRACE (
    ID_PRACE bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    ID_ZAKAZNIK_PRACE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    PRIORITA_ZAKAZNIK_PRACE char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Product modifications (OBPCUP): a change of the thing (a product) that
-- someone asked for, the class it concerns, the requester's priority (code
-- list PRIORITA5) and its yes/no properties.
CREATE TABLE TUPRAV (
    ID_UPRAV bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    ID_VEC_UPRAV bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_ZADAVATEL_UPRAV bigint REFERENCES TOBJCT ON DELETE SET NULL,
    KOD_SMTRI_UPRAV varchar(16),
    PRIORITA_UPRAV char(1),
    INFO_KOMPLET_UPRAV boolean NOT NULL DEFAULT false,
    VYRESEN_UPRAV boolean NOT NULL DEFAULT false,
    ZDOKUMENTOVAN_UPRAV boolean NOT NULL DEFAULT false,
    PROVEREN_UPRAV boolean NOT NULL DEFAULT false,
    FINAL_CTR_UPRAV boolean NOT NULL DEFAULT false,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Requests (OBDMPO): a document asking for something about a thing, with
-- its requester, the requester's priority (code list PRIORITA5) and the
-- difficulty (code list OBTIZNOST5).
CREATE TABLE TPOZAD (
    ID_POZAD bigint PRIMARY KEY REFERENCES TDOKUM ON DELETE CASCADE,
    ID_VEC_POZAD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_ZADAVATEL_POZAD bigint REFERENCES TOBJCT ON DELETE SET NULL,
    PRIORITA_ZADAV_POZAD char(1),
    OBTIZNOST_POZAD char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tprocs', 'id_procs'), ('tprace', 'id_prace'), ('tuprav', 'id_uprav'), ('tpozad', 'id_pozad')) AS x(t, c);

-- Marketing actions (OBPCMA): a process whose products, documents and
-- contacts (relation 133) are linked to it.
CREATE TABLE TMARKA (
    ID_MARKA bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tmarka', 'id_marka');
