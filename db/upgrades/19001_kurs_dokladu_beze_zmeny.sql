-- Obnova kurzu dokladu nezapisuje kurz, který se nemění (kurz domácí
-- měny při každém uložení hlavičky): týž doklad, o zápis řádku méně.

-- The rate of a document and, asked to, the home-currency amounts of its
-- rows at a new moment; a rate the user typed ("R") stays.
CREATE OR REPLACE PROCEDURE Refr_Dokla_Kurs(IdDokla bigint, Okamzik timestamp, KomKurs text, VcetneObsahu boolean)
LANGUAGE plpgsql AS $$
DECLARE
    d record;
    k record;
BEGIN
    SELECT MENA_DOKLA, ZP_VOLBY_KURSU_DOKLA, KURS_DOKLA, KURS_JEDN_DOKLA INTO d FROM TDOKLA WHERE ID_DOKLA = IdDokla;
    IF NOT FOUND THEN
        PERFORM Odmitni(format('Doklad %s neexistuje.', IdDokla));
    END IF;
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Nemáte právo měnit doklad %s.', IdDokla));
    END IF;
    IF coalesce(d.ZP_VOLBY_KURSU_DOKLA, 'D') <> 'R' THEN
        SELECT * INTO k FROM Dej_Kurs_Dne(d.MENA_DOKLA, Okamzik, NULL);
        -- A rate that stays (the home currency's at each post) is not
        -- written again.
        IF d.KURS_DOKLA IS DISTINCT FROM k.Kurs OR d.KURS_JEDN_DOKLA IS DISTINCT FROM k.KursJedn THEN
            UPDATE TDOKLA SET KURS_DOKLA = k.Kurs, KURS_JEDN_DOKLA = k.KursJedn WHERE ID_DOKLA = IdDokla;
        END IF;
        d.KURS_DOKLA := k.Kurs;
        d.KURS_JEDN_DOKLA := k.KursJedn;
    END IF;
    IF VcetneObsahu AND coalesce(d.KURS_JEDN_DOKLA, 0) > 0 THEN
        UPDATE TDOKOB SET
            CASTKA_Z_NM_DOKOB = round(CASTKA_ZAKL_DOKOB * d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA, 2),
            CASTKA_D_NM_DOKOB = round(CASTKA_DPH_DOKOB * d.KURS_DOKLA::numeric / d.KURS_JEDN_DOKLA, 2)
        WHERE ID_DOKLA_DOKOB = IdDokla;
    END IF;
END $$;
