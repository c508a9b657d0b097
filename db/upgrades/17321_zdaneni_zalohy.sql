-- Zdanění zálohy: dočasné řádky zálohy patří relaci serveru, která je
-- udělala (SEANCE_ZALEX), připravují a mažou je rutiny serveru a zdanění
-- (Zdaneni_Zalohy) nahradí obsah zálohy jen řádky, které dají částku platby.
ALTER TABLE TZALEX ADD COLUMN IF NOT EXISTS SEANCE_ZALEX integer;

-- The advance's rows copied as this session's temporary rows of its
-- taxation (its earlier ones and those of ended sessions dropped first).
CREATE OR REPLACE PROCEDURE Zalohy_Tmp_Priprav(IdDokla bigint)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo měnit doklad %.', IdDokla USING ERRCODE = '42501';
    END IF;
    DELETE FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX
        AND (SEANCE_ZALEX = pg_backend_pid() OR SEANCE_ZALEX IS NULL
             OR SEANCE_ZALEX NOT IN (SELECT pid FROM pg_catalog.pg_stat_activity WHERE pid IS NOT NULL));
    INSERT INTO TZALEX (ID_DOKLA_ZALEX, TMP_ZALEX, SEANCE_ZALEX, NAZEV_ZALEX, IDI_DPHDR_ZALEX, CAST_ZAKL_OPER_ZALEX,
        CAST_DPH_OPER_ZALEX, CAST_CELK_OPER_ZALEX, CAST_ZAKL_NM_ZALEX, CAST_DPH_NM_ZALEX, CAST_CELK_NM_ZALEX)
    SELECT ID_DOKLA_ZALEX, true, pg_backend_pid(), NAZEV_ZALEX, IDI_DPHDR_ZALEX, CAST_ZAKL_OPER_ZALEX,
        CAST_DPH_OPER_ZALEX, CAST_CELK_OPER_ZALEX, CAST_ZAKL_NM_ZALEX, CAST_DPH_NM_ZALEX, CAST_CELK_NM_ZALEX
    FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND NOT TMP_ZALEX ORDER BY ID_ZALEX;
END $$;

-- This session's temporary rows of the advance dropped.
CREATE OR REPLACE PROCEDURE Zalohy_Tmp_Smaz(IdDokla bigint)
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    DELETE FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid()
        AND Pravo_Objct_Uziv(IdDokla, 'W');
$$;

-- One temporary row of this session dropped.
CREATE OR REPLACE PROCEDURE Zalohy_Tmp_Smaz_Radek(IdZalex bigint)
LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$
    DELETE FROM TZALEX WHERE ID_ZALEX = IdZalex AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid()
        AND Pravo_Objct_Uziv(ID_DOKLA_ZALEX, 'W');
$$;

-- The payment of an advance that its taxation divides: the current balance,
-- negative on the debit side.
CREATE OR REPLACE FUNCTION Castka_Platby_Zalohy(IdDokla bigint) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN d.STRANA_PAROV_DOKLA LIKE 'D%' THEN -coalesce(p.CASTKA_AKT_PARDO, 0)
                ELSE coalesce(p.CASTKA_AKT_PARDO, 0) END
    FROM TDOKLA d LEFT JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA WHERE d.ID_DOKLA = IdDokla
$$;

-- Taxes a paid advance: this session's temporary rows, which must add up to
-- the payment, replace its content; the payment date, the rates and the
-- payer's VAT number go to its head and the advance enters the VAT agenda.
-- All or nothing: a refusal leaves the advance and the rows as they were.
CREATE OR REPLACE PROCEDURE Zdaneni_Zalohy(IdDokla bigint, DatPlatby date, SazbaSniz numeric, SazbaZakl numeric,
    VatnoActor text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    platba numeric;
    soucet numeric;
BEGIN
    IF NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        RAISE EXCEPTION 'Nemáte právo měnit doklad %.', IdDokla USING ERRCODE = '42501';
    END IF;
    PERFORM 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Záloha % neexistuje.', IdDokla;
    END IF;
    IF EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla AND DPH_AGENDA_DOKLA) THEN
        RAISE EXCEPTION 'Záloha je již zdaněna.';
    END IF;
    IF DatPlatby IS NULL THEN
        RAISE EXCEPTION 'Není zadáno datum platby, zálohu nelze zdanit.';
    END IF;
    platba := Castka_Platby_Zalohy(IdDokla);
    SELECT coalesce(sum(CAST_ZAKL_OPER_ZALEX + CAST_DPH_OPER_ZALEX), 0) INTO soucet FROM TZALEX
    WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid();
    IF abs(soucet - platba) >= 0.00001 THEN
        RAISE EXCEPTION 'V řádcích je o % % než v celkové částce platby - zálohu nelze zdanit.',
            abs(soucet - platba), CASE WHEN soucet > platba THEN 'více' ELSE 'méně' END;
    END IF;
    DELETE FROM TZALEX WHERE ID_DOKLA_ZALEX = IdDokla AND NOT TMP_ZALEX;
    UPDATE TZALEX SET TMP_ZALEX = false, SEANCE_ZALEX = NULL,
        CAST_CELK_OPER_ZALEX = CAST_ZAKL_OPER_ZALEX + CAST_DPH_OPER_ZALEX,
        CAST_CELK_NM_ZALEX = CAST_ZAKL_NM_ZALEX + CAST_DPH_NM_ZALEX
    WHERE ID_DOKLA_ZALEX = IdDokla AND TMP_ZALEX AND SEANCE_ZALEX = pg_backend_pid();
    UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, DAT_PLNENI_DOKLA = DatPlatby, SAZ_DPH_SNIZ_DOKLA = SazbaSniz,
        SAZ_DPH_ZAKL_DOKLA = SazbaZakl, VATNO_ACTOR_DOKLA = nullif(btrim(VatnoActor), '')
    WHERE ID_DOKLA = IdDokla;
END $$;

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TZALEX', 'SEANCE_ZALEX', 'Relace dočasného řádku')) AS x(tabulka, sloupec, nazev);
