-- Jádro pošty: odesílatel konceptu (vazba typu 173) a okno jeho odeslání
-- (TVAPRZ, u odeslané zásilky TVAOZA), jejich zápis (Uloz_Okno_Odeslani),
-- počet odpovědí na zásilku (Dej_pocet_odpovedi_email) a oprávnění akcí
-- se zásilkou (Povol_Email_Akce dává také odeslání, nové odeslání,
-- odpověď a distribuční seznam, jehož jménem lze odpovědět).
INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (173, 'ODES', 'Odesílatel zásilky', 'Zásilka', 'Odesílatel', 'OBKOEM', 'OBSU', true, false, NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

CREATE TABLE IF NOT EXISTS TVAPRZ (
    ID_VAPRZ bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    DAT_POC_ODES_VAPRZ timestamp,
    DAT_KONCE_ODES_VAPRZ timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
CREATE TABLE IF NOT EXISTS TVAOZA (
    ID_VAOZA bigint PRIMARY KEY REFERENCES TVAZBY ON DELETE CASCADE,
    DAT_POC_ODES_VAOZA timestamp,
    DAT_KONCE_ODES_VAOZA timestamp,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class WHERE relname = 'tvaprz' AND relrowsecurity
                   AND relnamespace = current_schema()::regnamespace) THEN
        PERFORM Chran_Vazebni_Tabulku('tvaprz', 'id_vaprz');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_class WHERE relname = 'tvaoza' AND relrowsecurity
                   AND relnamespace = current_schema()::regnamespace) THEN
        PERFORM Chran_Vazebni_Tabulku('tvaoza', 'id_vaoza');
    END IF;
END $$;

DROP PROCEDURE IF EXISTS Povol_Email_Akce(bigint, boolean);
CREATE OR REPLACE PROCEDURE Povol_Email_Akce(IdEmail bigint, INOUT SmiPredat boolean DEFAULT NULL,
    INOUT SmiOdeslat boolean DEFAULT NULL, INOUT SmiOdpovedet boolean DEFAULT NULL,
    INOUT SmiZnovuOdesl boolean DEFAULT NULL, INOUT IdDistrList bigint DEFAULT NULL)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    e record;
BEGIN
    SmiPredat := false;
    SmiOdeslat := false;
    SmiOdpovedet := false;
    SmiZnovuOdesl := false;
    IdDistrList := NULL;
    SELECT SOURCE_EMAIL, DRAFT_EMAIL, STAV_EMAIL INTO e FROM TEMAIL WHERE ID_EMAIL = IdEmail;
    IF NOT FOUND OR NOT coalesce(Pravo_Objct_Uziv(IdEmail, 'R'), false) THEN
        RETURN;
    END IF;
    SmiPredat := NOT e.DRAFT_EMAIL
        AND EXISTS (SELECT 1 FROM TVAZBY v
                    WHERE v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdEmail
                      AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
                      AND Smi_Odebrat_Ze_Schranky(v.ID_B_VAZBY));
    SmiOdeslat := e.DRAFT_EMAIL AND e.SOURCE_EMAIL = 'K' AND coalesce(Pravo_Objct_Uziv(IdEmail, 'W'), false);
    SmiZnovuOdesl := NOT e.DRAFT_EMAIL AND e.SOURCE_EMAIL = 'K' AND e.STAV_EMAIL = 0;
    SmiOdpovedet := NOT e.DRAFT_EMAIL AND e.SOURCE_EMAIL <> 'K';
    SELECT v.ID_B_VAZBY INTO IdDistrList FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY
        WHERE v.ID_ROLES_VAZBY IN (4, 5) AND v.ID_A_VAZBY = IdEmail AND starts_with(o.TRIDA_OBJCT, 'OBSUDL')
          AND (v.DT_VALID_VAZBY IS NULL OR v.DT_VALID_VAZBY > current_timestamp)
          AND Smi_Odebrat_Ze_Schranky(v.ID_B_VAZBY)
        ORDER BY v.ID_VAZBY LIMIT 1;
END $$;

CREATE OR REPLACE FUNCTION Email_propojit_prijemce(IdEmail bigint, AviText text, PostupujeSe boolean,
    IdSubjektu bigint, FeedBack integer DEFAULT NULL, IdVazbySmazat bigint DEFAULT NULL) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    smi boolean;
    odeslat boolean;
    odpovedet boolean;
    znovu boolean;
    seznam bigint;
    schranka bigint := 0;
    avizo bigint;
BEGIN
    CALL Povol_Email_Akce(IdEmail, smi, odeslat, odpovedet, znovu, seznam);
    IF NOT smi THEN
        PERFORM Odmitni(format('Zásilku %s nemůžete postoupit.', IdEmail));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = IdSubjektu
                   AND (starts_with(TRIDA_OBJCT, 'OBSUOSUZ') OR starts_with(TRIDA_OBJCT, 'OBSUDL'))) THEN
        PERFORM Odmitni(format('Příjemce %s není uživatel ani distribuční seznam.', IdSubjektu));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_ROLES_VAZBY IN (4, 5) AND ID_A_VAZBY = IdEmail
                   AND ID_B_VAZBY = IdSubjektu AND (DT_VALID_VAZBY IS NULL OR DT_VALID_VAZBY > current_timestamp)) THEN
        schranka := DEJ_CIS_ID();
        INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                            ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY)
            SELECT schranka, 5, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT, Dej_Id_Uziv(), Dej_Id_Uziv()
            FROM TOBJCT a, TOBJCT b WHERE a.ID_OBJCT = IdEmail AND b.ID_OBJCT = IdSubjektu;
        INSERT INTO TVAPZA (ID_VAPZA, POSTOUPENO_VAPZA, ID_POSTOUPIL_VAPZA)
            VALUES (schranka, coalesce(PostupujeSe, false), Dej_Id_Uziv());
    END IF;
    IF starts_with((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = IdSubjektu), 'OBSUOSUZ') THEN
        avizo := Create_Avizo(IdSubjektu, IdEmail, NULL, 'INF', TextVazby => AviText, FeedBack => FeedBack);
    END IF;
    IF coalesce(IdVazbySmazat, 0) > 0 THEN
        CALL Ukonci_Drzeni_Emailu(IdVazbySmazat);
    END IF;
    RETURN schranka;
END $$;

CREATE OR REPLACE PROCEDURE Uloz_Okno_Odeslani(IdVazby bigint, Zacatek timestamp, Konec timestamp)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TVAZBY WHERE ID_VAZBY = IdVazby AND ID_ROLES_VAZBY = 173) THEN
        PERFORM Odmitni(format('Vazba %s není vazbou odesílatele zásilky.', IdVazby));
    END IF;
    IF Konec < Zacatek THEN
        RAISE EXCEPTION 'Odesílání zásilky nemůže skončit (%) dříve, než začne (%).',
            to_char(Konec, 'DD.MM.YYYY HH24:MI'), to_char(Zacatek, 'DD.MM.YYYY HH24:MI') USING ERRCODE = '22023';
    END IF;
    INSERT INTO TVAPRZ (ID_VAPRZ, DAT_POC_ODES_VAPRZ, DAT_KONCE_ODES_VAPRZ) VALUES (IdVazby, Zacatek, Konec)
        ON CONFLICT (ID_VAPRZ) DO UPDATE SET DAT_POC_ODES_VAPRZ = EXCLUDED.DAT_POC_ODES_VAPRZ,
                                             DAT_KONCE_ODES_VAPRZ = EXCLUDED.DAT_KONCE_ODES_VAPRZ;
END $$;

CREATE OR REPLACE FUNCTION Dej_pocet_odpovedi_email(IdEmail bigint) RETURNS integer
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT count(*)::integer FROM TOBJCT o JOIN TEMAIL e ON e.ID_EMAIL = o.ID_OBJCT
    WHERE o.ID_SABLO_OBJCT = IdEmail AND o.ID_OBJCT <> IdEmail AND NOT o.SABLONA_OBJCT
      AND e.SOURCE_EMAIL = 'K' AND NOT e.DRAFT_EMAIL
$$;

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TVAPRZ', 'Okno odeslání zásilky'), ('TVAOZA', 'Okno odeslané zásilky')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TVAPRZ', 'ID_VAPRZ', 'Vazba odesílatele'),
    ('TVAPRZ', 'DAT_POC_ODES_VAPRZ', 'Odeslat od'),
    ('TVAPRZ', 'DAT_KONCE_ODES_VAPRZ', 'Odeslat nejpozději'),
    ('TVAOZA', 'ID_VAOZA', 'Vazba ve schránce'),
    ('TVAOZA', 'DAT_POC_ODES_VAOZA', 'Odesláno od'),
    ('TVAOZA', 'DAT_KONCE_ODES_VAOZA', 'Odesláno nejpozději')) AS x(tabulka, sloupec, nazev);
-- The references of the windows, as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace AND s.relname IN ('tvaprz', 'tvaoza')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
