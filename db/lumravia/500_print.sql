-- Printing: the project of the listing print's client variables, which the
-- client sets on its connection before a listing print and the views read
-- (TiskSestNadpis: the title, TiskSestFiltPopis: the filter's description).
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestNadpis', 7, 1000);
SELECT _lumra_sys.declare_project_variable(current_schema(), 'DROBNE_FUNKCE', 'TiskSestFiltPopis', 7, 4000);
