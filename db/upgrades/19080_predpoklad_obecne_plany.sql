-- Předpokládané příjmy a výdeje produktu (Dej_Predpoklad_PV v obou
-- podobách) procedurou s obecným plánem drženým po celé sezení: seznamy
-- a filtr produktů se na ně ptají u každého řádku a tělo funkce v SQL se
-- při každém volání znovu rozebíralo a plánovalo. Štítky prohlížeče
-- zásilky (Dej_Stitky_Zasilky) rovněž s obecnými plány: sezení prohlížeče
-- plánuje své příkazy pro jejich hodnoty a dotazy procedury se plánovaly
-- při každém načtení. Tytéž odpovědi.

CREATE OR REPLACE FUNCTION Dej_Predpoklad_PV(IdProdu bigint, Druh text, TsEnd timestamp, RozsahStavu text) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(d.MNOZ_DL_DOKOV), 0)
            FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_OBJED_DOKOV
            WHERE d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL
              AND CASE upper(Druh) WHEN 'P' THEN o.TRIDA_OBJCT IN ('OBDMSMBD', 'OBDMSMBV')
                                   WHEN 'V' THEN o.TRIDA_OBJCT = 'OBDMSMBZ' ELSE false END
              AND Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, RozsahStavu)
              AND (TsEnd IS NULL OR d.TS_DODAT_OD_DOKOV IS NULL OR d.TS_DODAT_OD_DOKOV <= TsEnd));
END $$;

CREATE OR REPLACE FUNCTION Dej_Predpoklad_PV(IdProdu bigint, Druh text, TsEnd timestamp, RozsahStavu text, Jednotka text,
    Den date, Posun integer) RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (WITH obdobi AS (
                SELECT u.krok, date_trunc(u.jednotka, coalesce(Den, current_date)::timestamp) AS zacatek
                FROM (SELECT CASE upper(Jednotka) WHEN 'T' THEN 'week' WHEN 'M' THEN 'month' ELSE 'day' END AS jednotka,
                             CASE upper(Jednotka) WHEN 'T' THEN interval '1 week' WHEN 'M' THEN interval '1 month'
                                  ELSE interval '1 day' END AS krok) u)
            SELECT coalesce(sum(d.MNOZ_DL_DOKOV), 0)
            FROM TDOKOV d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_OBJED_DOKOV, obdobi p
            WHERE d.ID_PRODU_DOKOV = IdProdu AND d.ID_DOLIS_DOKOV IS NULL
              AND CASE upper(Druh) WHEN 'P' THEN o.TRIDA_OBJCT IN ('OBDMSMBD', 'OBDMSMBV')
                                   WHEN 'V' THEN o.TRIDA_OBJCT = 'OBDMSMBZ' ELSE false END
              AND Stav_V_Rozsahu(d.STAV_OBJED_DOKOV, RozsahStavu)
              AND (TsEnd IS NULL OR d.TS_DODAT_OD_DOKOV IS NULL OR d.TS_DODAT_OD_DOKOV <= TsEnd)
              AND CASE WHEN coalesce(Posun, 0) < 0
                       THEN coalesce(d.TS_DODAT_DO_DOKOV, d.TS_DODAT_OD_DOKOV, localtimestamp) < p.zacatek
                       ELSE coalesce(d.TS_DODAT_DO_DOKOV, d.TS_DODAT_OD_DOKOV, localtimestamp)
                                >= p.zacatek + p.krok * Posun
                            AND coalesce(d.TS_DODAT_DO_DOKOV, d.TS_DODAT_OD_DOKOV, localtimestamp)
                                < p.zacatek + p.krok * (Posun + 1) END);
END $$;

ALTER PROCEDURE Dej_Stitky_Zasilky(bigint, bigint, boolean, boolean, bigint, timestamp, text, text, boolean, boolean,
    integer, boolean, boolean, timestamp, text, boolean) SET plan_cache_mode = force_generic_plan;
