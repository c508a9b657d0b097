-- Printing: the project of the listing print's client variables, which the
-- client sets on its connection before a listing print and the views read
-- (TiskSestNadpis: the title, TiskSestFiltPopis: the filter's description).
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestNadpis', 7, 1000);
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestFiltPopis', 7, 4000);

-- Every print variable back to its default: no object, Czech, the session's
-- accounting and payroll periods, nothing chosen. The report query calls
-- it after each print, so that the next one starts from here.
CREATE PROCEDURE Set_PrnVar_Defaults()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM _lumra_sys.set_session_variable(v.nazev, NULL)
    FROM (VALUES ('prnid'), ('prnactor'), ('prnidvazby'), ('prndphobdobi'), ('prnducobstart'), ('prnducobend'),
                 ('prndatumod'), ('prndatumdo'), ('prndatetimeod'), ('prndatetimedo'), ('prnreal1'), ('prnreal2'),
                 ('prnmoney1'), ('prnmoney2'), ('prnmoney3'), ('prnstring1'), ('prnstring2'), ('prnstring255'),
                 ('prnoslovdflt'), ('prnclob'), ('prnbigint1'), ('prnbigint2'), ('prnstred'), ('prnucet'),
                 ('prnusek')) AS v(nazev);
    PERFORM _lumra_sys.set_session_variable(v.nazev, v.hodnota)
    FROM (VALUES ('prnklasifikace', ''), ('prnlang', 'CZE'), ('prntitle', ''), ('prnanone', 'false'),
                 ('prnbool1', 'false'), ('prnbool2', 'false'), ('prnbool3', 'false'), ('prnbool4', 'false'))
         AS v(nazev, hodnota);
    PERFORM _lumra_sys.set_session_variable('prnucobd', _lumra_sys.session_variable('idakucobd'));
    PERFORM _lumra_sys.set_session_variable(v.nazev, _lumra_sys.session_variable('nrmmzobdpracovni'))
    FROM (VALUES ('prnmzdobstart'), ('prnmzdobend')) AS v(nazev);
END $$;
