-- Names that the system's texts use bare: the session variables that the
-- after-login procedure of a data branch sets, and the parameterless
-- functions of a data branch. Declared here, with the system schema, because
-- the kernel's translator learns bare names from the system schema alone.
-- Safe to apply again.

INSERT INTO _lumra_sys.session_variables (name, value_type) VALUES
    ('iduserlumra', 'bigint'), ('idusersystem', 'bigint'), ('iduserorgan', 'bigint'),
    ('iddfltgroup', 'bigint'), ('idzaklprodcenik', 'bigint'),
    ('idnonameosoba', 'bigint'), ('idnonameorgan', 'bigint'),
    ('idakucobd', 'integer'), ('idoffsethexstr', 'text'),
    ('clientlang', 'text'), ('systemlang', 'text'), ('owncountry', 'text'), ('owncurrency', 'text'),
    ('globalparams', 'text'), ('pravanaostro', 'boolean'), ('jsem_platce_dph', 'boolean'),
    ('nrmmzobdotevrene', 'integer'), ('nrmmzobdpracovni', 'integer'),
    ('prnmzdobstart', 'integer'), ('prnmzdobend', 'integer'),
    -- How much the server routines write into the client log (1 detail, 2 inputs and outputs, 3 errors).
    ('dbglogwriteclientlevel', 'integer'),
    -- The operating date chosen at the branch choice (Curr_Lumra_Date).
    ('xcurrlumradate', 'date')
ON CONFLICT (name) DO UPDATE SET value_type = excluded.value_type;

-- Relation types that the texts name by constant (the data branch's TROLES
-- holds them).
INSERT INTO _lumra_sys.platform_constants (name, value) VALUES
    ('typvaz_clenskupiny', 140), ('typvaz_orgzamesosobu', 141), ('typvaz_ukol', 172),
    ('typvaz_clendistlist', 181), ('typvaz_produktskladem', 178), ('typvaz_calendar', 182),
    ('typvaz_prijemunkmail', 190), ('typvaz_smluvpartner', 165)
ON CONFLICT (name) DO UPDATE SET value = excluded.value;

-- Parameterless functions written without parentheses; the translator calls
-- them unqualified, so the selected application's own function answers.
CREATE TABLE IF NOT EXISTS _lumra_sys.bare_functions (
    name text PRIMARY KEY
);
GRANT SELECT ON _lumra_sys.bare_functions TO PUBLIC;
INSERT INTO _lumra_sys.bare_functions (name) VALUES ('curr_lumra_date'), ('curr_lumra_timestamp'), ('etpscen_vyrizeno')
ON CONFLICT (name) DO NOTHING;

-- The print variables: what a stored report prints (the object, its actor
-- and relation, periods, dates, values the user chose), set by the report
-- query before a print and read by the report's views and queries;
-- Set_PrnVar_Defaults gives each its default.
INSERT INTO _lumra_sys.session_variables (name, value_type) VALUES
    ('prnklasifikace', 'text'), ('prnlang', 'text'), ('prnid', 'bigint'), ('prnactor', 'bigint'),
    ('prnidvazby', 'bigint'), ('prndphobdobi', 'integer'), ('prnucobd', 'integer'),
    ('prnducobstart', 'integer'), ('prnducobend', 'integer'), ('prntitle', 'text'),
    ('prndatumod', 'date'), ('prndatumdo', 'date'), ('prndatetimeod', 'timestamp'), ('prndatetimedo', 'timestamp'),
    ('prnreal1', 'double precision'), ('prnreal2', 'double precision'),
    ('prnmoney1', 'numeric(19, 4)'), ('prnmoney2', 'numeric(19, 4)'), ('prnmoney3', 'numeric(19, 4)'),
    ('prnstring1', 'text'), ('prnstring2', 'text'), ('prnstring255', 'text'), ('prnoslovdflt', 'text'),
    ('prnanone', 'boolean'), ('prnclob', 'text'), ('prnbigint1', 'bigint'), ('prnbigint2', 'bigint'),
    ('prnstred', 'text'), ('prnucet', 'text'), ('prnusek', 'text'),
    ('prnbool1', 'boolean'), ('prnbool2', 'boolean'), ('prnbool3', 'boolean'), ('prnbool4', 'boolean')
ON CONFLICT (name) DO UPDATE SET value_type = excluded.value_type;
