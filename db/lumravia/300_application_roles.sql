-- The role "Author" of the branch (role APPLICATION.Author): its members are
-- the branch's authors, whom the master's re-import keeps and the demo
-- installation names. Roles are shared by the databases of a cluster, so an
-- existing one is reused.
SELECT _lumra_sys.create_application_role(current_schema(), lower(current_schema() || '.Author'));
