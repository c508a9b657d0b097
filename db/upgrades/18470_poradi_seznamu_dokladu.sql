-- Seznamy dokladů se řadí podle dne vzniku (sestupně) a čísla: první
-- stránka velké knihy dokladů se čte podél tohoto indexu a netřídí se
-- všechny řádky.

CREATE INDEX IF NOT EXISTS IDX_DEN_CISLO_OBJCT ON TOBJCT (_lumra_sys.timestamp2date(DAT_VZNIK_OBJCT) DESC, CISLO_OBJCT);
