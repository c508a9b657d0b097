-- Zůstatky kontaktu (Dej_ZP_Kontaktu) a volba výchozí poštovní adresy
-- (Subjc_muze_menit_dflt_post_adr) v PL/pgSQL s obecným plánem a index
-- dokladů podle aktéra: prohlížeč kontaktu se na ně ptá při každém otevření.

CREATE INDEX IF NOT EXISTS IDX_ID_ACTOR_DOKLA ON TDOKLA (ID_ACTOR_DOKLA);

CREATE OR REPLACE FUNCTION Dej_ZP_Kontaktu(IdKontaktu bigint, K date DEFAULT NULL, Mena text DEFAULT NULL,
                                IdFirmy bigint DEFAULT NULL, IdDokla bigint DEFAULT NULL,
                                Druh text DEFAULT 'P', Typ text DEFAULT 'V') RETURNS numeric
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN (SELECT coalesce(sum(p.CASTKA_A_NM_PARDO), 0)
            FROM TDOKLA d JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA
            WHERE d.ID_ACTOR_DOKLA = IdKontaktu AND NOT o.DELETED_OBJCT AND NOT p.VYROVNAN_PARDO
              AND d.STRANA_PAROV_DOKLA = CASE WHEN Druh = 'P' THEN 'M' ELSE 'D' END
              AND (Typ <> 'P' OR p.DAT_SPLAT_PARDO < coalesce(K, current_date)));
END $$;

CREATE OR REPLACE FUNCTION Subjc_muze_menit_dflt_post_adr(IdSubjc bigint) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN coalesce(Pravo_Objct_Uziv(IdSubjc, 'W') AND (
               EXISTS (SELECT 1 FROM TSUBJC WHERE ID_SUBJC = IdSubjc
                       AND (nullif(btrim(ULICE_2_SUBJC), '') IS NOT NULL OR nullif(btrim(MISTO_2_SUBJC), '') IS NOT NULL))
               OR EXISTS (SELECT 1 FROM TPOADR WHERE ID_SUBJC_POADR = IdSubjc)), false);
END $$;
