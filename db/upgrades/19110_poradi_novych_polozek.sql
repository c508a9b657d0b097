-- Položka zapsaná bez pořadí (editor řádku, jakýkoli zápis s výchozí
-- nulou) dostane pořadí za poslední položkou své hlavičky (dodací list,
-- jinak objednávka, jinak zakázka), jako je číslují rutiny serveru: seznam
-- se řadí podle pořadí a posun řádku pořadí prohazuje.

CREATE OR REPLACE FUNCTION Trg_Dokov_Poradi() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.PORADI_DOKOV := 1 + coalesce(CASE
        WHEN NEW.ID_DOLIS_DOKOV IS NOT NULL THEN
            (SELECT max(PORADI_DOKOV) FROM TDOKOV WHERE ID_DOLIS_DOKOV = NEW.ID_DOLIS_DOKOV)
        WHEN NEW.ID_OBJED_DOKOV IS NOT NULL THEN
            (SELECT max(PORADI_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = NEW.ID_OBJED_DOKOV)
        ELSE (SELECT max(PORADI_DOKOV) FROM TDOKOV WHERE ID_ZAKAZ_DOKOV = NEW.ID_ZAKAZ_DOKOV) END, 0);
    RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER TRG_DOKOV_PORADI BEFORE INSERT ON TDOKOV FOR EACH ROW
    WHEN (NEW.PORADI_DOKOV = 0 AND num_nonnulls(NEW.ID_DOLIS_DOKOV, NEW.ID_OBJED_DOKOV, NEW.ID_ZAKAZ_DOKOV) > 0)
    EXECUTE FUNCTION Trg_Dokov_Poradi();
