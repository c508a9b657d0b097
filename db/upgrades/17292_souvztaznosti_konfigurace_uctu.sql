-- Účetní souvztažnosti smí měnit i uživatel s činností "CFG_ACCOUNT"
-- (konfigurace účetnictví), nejen vrcholový správce.
DROP POLICY IF EXISTS spravuj ON TUCSOU;
CREATE POLICY spravuj ON TUCSOU FOR ALL USING (Je_Top_Admin() OR Pravo_Uziv_Cinn_Glob('CFG_ACCOUNT'))
    WITH CHECK (Je_Top_Admin() OR Pravo_Uziv_Cinn_Glob('CFG_ACCOUNT'));
