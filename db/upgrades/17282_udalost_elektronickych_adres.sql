-- Změna elektronické adresy nebo výchozí adresy vazby ohlásí událost
-- @UK_ELADR otevřeným oknům jejích kontaktů (jen ID, jako každá událost).
-- A change of an address, or of a relation's default, is told to the open
-- windows of its contacts (@UK_ELADR: ":" contact ID ":"): the owning
-- contact, or both sides of the owning relation. Only IDs, as every event.
CREATE OR REPLACE FUNCTION Trg_Eladr_Udalost() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    r record;
    subjekt bigint;
    vazba bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES (CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END),
                                   (CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END)) AS x(radek)
             WHERE radek IS NOT NULL LOOP
        subjekt := (r.radek ->> 'id_subjc_eladr')::bigint;
        vazba := coalesce((r.radek ->> 'id_vazby_eladr')::bigint, (r.radek ->> 'id_vazby_vvela')::bigint);
        IF subjekt IS NOT NULL THEN
            PERFORM _lumra_sys.invoke_event('@UK_ELADR', Text_Udalosti_Objct(subjekt));
        END IF;
        PERFORM _lumra_sys.invoke_event('@UK_ELADR', Text_Udalosti_Objct(s.id))
        FROM TVAZBY v CROSS JOIN LATERAL (VALUES (v.ID_A_VAZBY), (v.ID_B_VAZBY)) AS s(id)
        WHERE vazba IS NOT NULL AND v.ID_VAZBY = vazba;
    END LOOP;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS TRG_ELADR_UDALOST ON TELADR;
CREATE TRIGGER TRG_ELADR_UDALOST AFTER INSERT OR UPDATE OR DELETE ON TELADR
    FOR EACH ROW EXECUTE FUNCTION Trg_Eladr_Udalost();
DROP TRIGGER IF EXISTS TRG_VVELA_UDALOST ON TVVELA;
CREATE TRIGGER TRG_VVELA_UDALOST AFTER INSERT OR UPDATE OR DELETE ON TVVELA
    FOR EACH ROW EXECUTE FUNCTION Trg_Eladr_Udalost();
