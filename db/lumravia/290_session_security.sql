-- Who may change the tables of the files 200 to 270, whatever program the
-- user connects with (row-level security; the branch's owner, which runs
-- the routines, is not bound by it). Everybody reads them, except where a
-- row belongs to an object or to a user.

-- Administrators of accounting: periods, VAT and number series.
CREATE FUNCTION Je_Admin_Uctu() RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT Je_Top_Admin() OR coalesce((SELECT ACCOUNT_ADMIN_UZIVA FROM TUZIVA WHERE ID_UZIVA = Dej_Id_Uziv()), false)
$$;

GRANT SELECT, INSERT, UPDATE, DELETE ON TGLINF, TPREDE, TPREUS, TEXCPT, TMSGTX, TUCOBD, TDUCOB, TDPHOB, TDPHDR,
    TCRADY, TSABLO, TSTAGE, TSTGCL, TSCENA, TSTGRL, TELADR TO everybody;
-- Processes are started and moved by the server's routines only.
GRANT SELECT ON TSERVO TO everybody;

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
            ('tglinf', 'Je_Top_Admin() OR Je_Vyvojar()'), ('tprede', 'Je_Top_Admin() OR Je_Vyvojar()'),
            ('texcpt', 'Je_Top_Admin() OR Je_Vyvojar()'), ('tmsgtx', 'Je_Top_Admin() OR Je_Vyvojar()'),
            ('tstage', 'Je_Top_Admin()'), ('tstgcl', 'Je_Top_Admin()'), ('tscena', 'Je_Top_Admin()'),
            ('tstgrl', 'Je_Top_Admin()'),
            ('tucobd', 'Je_Admin_Uctu()'), ('tducob', 'Je_Admin_Uctu()'), ('tdphob', 'Je_Admin_Uctu()'),
            ('tdphdr', 'Je_Admin_Uctu()'), ('tdphhl', 'Je_Admin_Uctu()'), ('tcrady', 'Je_Admin_Uctu()')) AS x(tabulka, podminka) LOOP
        EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t.tabulka);
        EXECUTE format('CREATE POLICY cti ON %I FOR SELECT USING (true)', t.tabulka);
        EXECUTE format('CREATE POLICY spravuj ON %I FOR ALL USING (%s) WITH CHECK (%s)', t.tabulka, t.podminka,
                       t.podminka);
    END LOOP;
END $$;

-- A user's own preferences; administrators of users see and set anyone's.
ALTER TABLE TPREUS ENABLE ROW LEVEL SECURITY;
CREATE POLICY sam ON TPREUS FOR ALL USING (ID_UZIVA_PREUS = Dej_Id_Uziv() OR Je_Admin_Uziv())
    WITH CHECK (ID_UZIVA_PREUS = Dej_Id_Uziv() OR Je_Admin_Uziv());

-- A template is as readable and changeable as its object.
ALTER TABLE TSABLO ENABLE ROW LEVEL SECURITY;
DO $$ BEGIN EXECUTE format('CREATE POLICY cti ON TSABLO FOR SELECT USING (%s)', Cteni_Objektu('id_sablo')); END $$;
CREATE POLICY pis ON TSABLO FOR ALL USING (Pravo_Objct_Uziv(ID_SABLO, 'W')) WITH CHECK (Pravo_Objct_Uziv(ID_SABLO, 'W'));

ALTER TABLE TSERVO ENABLE ROW LEVEL SECURITY;
DO $$ BEGIN EXECUTE format('CREATE POLICY cti ON TSERVO FOR SELECT USING (%s)', Cteni_Objektu('ownerid_servo')); END $$;

-- An address follows its subject and, for the address of a relation, the
-- relation.
CREATE FUNCTION Smi_Cist_Eladr(IdSubjc bigint, IdVazby bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT (IdSubjc IS NULL OR Pravo_Objct_Uziv(IdSubjc, 'R'))
       AND (IdVazby IS NULL OR EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                       AND Pravo_Objct_Uziv(ID_A_VAZBY, 'R') AND Pravo_Objct_Uziv(ID_B_VAZBY, 'R')))
$$;

CREATE FUNCTION Smi_Menit_Eladr(IdSubjc bigint, IdVazby bigint) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
    SELECT (IdSubjc IS NULL OR Pravo_Objct_Uziv(IdSubjc, 'W'))
       AND (IdVazby IS NULL OR EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby
                                       AND Smi_Menit_Vazbu(ID_A_VAZBY, ID_B_VAZBY)))
$$;

ALTER TABLE TELADR ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TELADR FOR SELECT USING (Smi_Cist_Eladr(ID_SUBJC_ELADR, ID_VAZBY_ELADR));
CREATE POLICY pis ON TELADR FOR ALL USING (Smi_Menit_Eladr(ID_SUBJC_ELADR, ID_VAZBY_ELADR))
    WITH CHECK (Smi_Menit_Eladr(ID_SUBJC_ELADR, ID_VAZBY_ELADR));

-- The rules of an address are seen with the address; who may write them
-- the trigger of the table says, with a message.
ALTER TABLE TEASUB ENABLE ROW LEVEL SECURITY;
CREATE POLICY cti ON TEASUB FOR ALL USING (EXISTS (SELECT 1 FROM TELADR WHERE ID_ELADR = ID_ELADR_EASUB))
    WITH CHECK (EXISTS (SELECT 1 FROM TELADR WHERE ID_ELADR = ID_ELADR_EASUB));
