-- Per-user window settings: one row per user and settings name (a form's
-- class name, or that name, "-" and a code), holding an ini text with the
-- window's geometry and the sections of its toolbars, grids and panels.
-- The client reads and writes them with plain statements.

CREATE TABLE TGLIFK (
    ID_UZIVA_GLIFK bigint NOT NULL,
    FORM_NAME_GLIFK varchar(127) NOT NULL,
    COMP_PROP_GLIFK text,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    CONSTRAINT IDX_ID_UZIVA_FORM_NAME_GLIFK PRIMARY KEY (ID_UZIVA_GLIFK, FORM_NAME_GLIFK)
);

-- A user's own windows; administrators of users see and clear anyone's.
ALTER TABLE TGLIFK ENABLE ROW LEVEL SECURITY;
CREATE POLICY sam ON TGLIFK FOR ALL USING (ID_UZIVA_GLIFK = Dej_Id_Uziv() OR Je_Admin_Uziv())
    WITH CHECK (ID_UZIVA_GLIFK = Dej_Id_Uziv() OR Je_Admin_Uziv());
