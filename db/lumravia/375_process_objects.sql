-- Objects that run through a workflow process (a scenario with stages):
-- the process part of every activity (TPROCS), work items and product
-- modifications below it, and requests, which are documents. Their
-- process is the TSERVO row of class "PRO" that the object owns.

-- Who takes the object's process on in its next stage, as its current
-- referent proposes.
ALTER TABLE TOBJCT ADD COLUMN ID_REFET_NEXT_OBJCT bigint;

CREATE TABLE TPROCS (
    ID_PROCS bigint PRIMARY KEY REFERENCES TOBJCT ON DELETE CASCADE,
    -- The customer's own number of the matter.
    VASE_CISLO_PROCS varchar(50),
    -- The expected time in seconds and the customer's satisfaction (code
    -- list SKALA_HODN).
    CAS_PREDP_PROCS integer,
    CUST_SATISFAC_PROCS char(1),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

-- Work items (OBPCPP): done for a customer at the customer's priority
-- (code list PRIORITA5).
CREATE TABLE TPRACE (
    ID_PRACE bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    ID_ZAKAZNIK_PRACE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    PRIORITA_ZAKAZNIK_PRACE char(1),
    -- The contract it is done under and the contract's subject.
    ID_SMLOUVA_PRACE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    ID_PREDMET_PRACE bigint REFERENCES TOBJCT ON DELETE SET NULL,
    JE_NAROK_PRACE boolean NOT NULL DEFAULT false,
    -- Code list ZP_RES_PRACE.
    ZPUSOB_RESENI_PRACE char(1),
    PREZKOUMAN_PRACE boolean NOT NULL DEFAULT false,
    INFO_KOMPLET_PRACE boolean NOT NULL DEFAULT false,
    VYRESEN_PRACE boolean NOT NULL DEFAULT false,
    OZNAMEN_PRACE boolean NOT NULL DEFAULT false,
    PREVZAT_PRACE boolean NOT NULL DEFAULT false,
    VYPORADAN_PRACE boolean NOT NULL DEFAULT false,
    FINAL_CTR_PRACE boolean NOT NULL DEFAULT false,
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
    -- Several requesters, linked by relation 159 instead of the one above.
    VICE_STRAN_UPRAV boolean NOT NULL DEFAULT false,
    OBTIZNOST_UPRAV char(1),
    -- The real time in seconds.
    CAS_SKUT_UPRAV integer,
    -- When and in which version it went into service, and the HTML
    -- document with the result.
    DO_PROVOZU_DATUM_UPRAV date,
    DO_PROVOZU_VERZE_UPRAV varchar(40),
    ID_VYSL_DOC_UPRAV bigint REFERENCES TOBJCT ON DELETE SET NULL,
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
    PREZKOUMAN_POZAD boolean NOT NULL DEFAULT false,
    ZANALYZOVAN_POZAD boolean NOT NULL DEFAULT false,
    -- Three states: not yet decided is null.
    AKCEPTOVAN_POZAD boolean,
    VYRESEN_POZAD boolean NOT NULL DEFAULT false,
    FINAL_CTR_POZAD boolean NOT NULL DEFAULT false,
    -- The expected time in seconds.
    CAS_PREDP_POZAD integer,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);

CREATE INDEX IDX_SMLOUVA_PRACE ON TPRACE (ID_SMLOUVA_PRACE);

SELECT Chran_Objektovou_Tabulku(t, c) FROM (VALUES
    ('tprocs', 'id_procs'), ('tprace', 'id_prace'), ('tuprav', 'id_uprav'), ('tpozad', 'id_pozad')) AS x(t, c);

-- Marketing actions (OBPCMA): a process whose products, documents and
-- contacts (relation 133) are linked to it.
CREATE TABLE TMARKA (
    ID_MARKA bigint PRIMARY KEY REFERENCES TPROCS ON DELETE CASCADE,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tmarka', 'id_marka');

-- The version a modification went into service with, remembered for the
-- next one: anybody who records modifications keeps it, so the write goes
-- through here rather than through the administrators' settings table.
CREATE PROCEDURE Zapamatuj_Verzi_Upravy(Verze text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF btrim(coalesce(Verze, '')) = '' THEN
        PERFORM Odmitni('Není co ukládat');
    END IF;
    CALL GLINF_SetString('OBPCUP', 'VE_VERZI', left(Verze, 254));
END $$;

-- The one contract in force for a partner at the system's working day
-- (about the subject, when one is given), null when there are none or
-- several: a relation of role 165 from the partner to the contract whose
-- start and limit, taken as days, enclose the day (both days included).
CREATE FUNCTION Dej_Platnou_Smlouvu(IdPartner bigint, IdPredmet bigint DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
DECLARE
    smlouvy bigint[];
BEGIN
    SELECT array_agg(DISTINCT s.ID_SMLOU) INTO smlouvy FROM TVAZBY v JOIN TSMLOU s ON s.ID_SMLOU = v.ID_B_VAZBY
    WHERE v.ID_ROLES_VAZBY = 165 AND v.ID_A_VAZBY = IdPartner
      AND v.DT_ACTUAL_START_VAZBY::date <= Curr_Lumra_Date() AND v.DT_LIMIT_END_VAZBY::date >= Curr_Lumra_Date()
      AND (IdPredmet IS NULL OR (s.ID_PREDM_SMLOU = IdPredmet AND s.ID_SML_PARTNER_SMLOU = IdPartner));
    RETURN CASE WHEN cardinality(smlouvy) = 1 THEN smlouvy[1] END;
END $$;
