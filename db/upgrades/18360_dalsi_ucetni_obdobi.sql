-- Další účetní období: rok po posledním období s jeho měsíci, založený
-- správcem účetnictví v konfiguraci účetnictví.

-- Makes the accounting period after the last one, for an administrator of
-- accounting: twelve months from the day after the last period's end (the
-- calendar year after the master data's years), with its months as part
-- periods named as the master data names them. The period's number and
-- code are its first year unless taken; its number is answered.
CREATE OR REPLACE FUNCTION Zaloz_Ucetni_Obdobi() RETURNS integer
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    zacatek date;
    konec date;
    cislo integer;
    kod text;
BEGIN
    IF NOT Je_Admin_Uctu() THEN
        RAISE EXCEPTION 'Účetní období smí zakládat jen správce účetnictví.' USING ERRCODE = '42501';
    END IF;
    SELECT coalesce(max(DT_END_UCOBD) + 1, date_trunc('year', current_date)::date) INTO zacatek FROM TUCOBD;
    konec := (zacatek + interval '1 year - 1 day')::date;
    cislo := extract(year FROM zacatek)::integer;
    kod := CASE WHEN extract(month FROM zacatek) = 1 AND extract(day FROM zacatek) = 1 THEN cislo::text
                ELSE to_char(zacatek, 'YYYY-MM') END;
    IF EXISTS (SELECT 1 FROM TUCOBD WHERE IDI_UCOBD = cislo) THEN
        SELECT max(IDI_UCOBD) + 1 INTO cislo FROM TUCOBD;
    END IF;
    INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD)
    VALUES (cislo, kod, 'Účetní období ' || kod, zacatek, konec);
    INSERT INTO TDUCOB (IDI_DUCOB, IDI_UCOBD_DUCOB, NAZEV_DUCOB, DT_START_DUCOB, DT_END_DUCOB)
    SELECT extract(year FROM m)::integer * 100 + extract(month FROM m)::integer, cislo,
           (ARRAY['Leden', 'Únor', 'Březen', 'Duben', 'Květen', 'Červen', 'Červenec', 'Srpen', 'Září', 'Říjen',
                  'Listopad', 'Prosinec'])[extract(month FROM m)::integer] || ' ' || extract(year FROM m)::integer,
           greatest(m::date, zacatek), least((m + interval '1 month - 1 day')::date, konec)
    FROM generate_series(date_trunc('month', zacatek), konec, interval '1 month') AS m;
    RETURN cislo;
END $$;
