-- Banky a čtení protokolu událostí: větev založená dřív, než přibyly,
-- dostane tabulku bank (TBANKY) s jejím modelem a bankami, číselníky nové
-- datové větve (sada preferencí, doklady výkazu DPH), proceduru založení
-- nové větve (Upgra_Cisty_Install) a pravidlo čtení protokolu, které se na
-- vrcholového administrátora ptá jednou za příkaz. Kde už jsou, zůstanou.

DO $krok$
BEGIN
    IF to_regclass('tbanky') IS NULL THEN
        CREATE TABLE TBANKY (
            SWIFT_BANKY varchar(20) NOT NULL,
            SMER_KOD_BANKY varchar(10),
            ZEME_BANKY varchar(3) NOT NULL REFERENCES TSTATY,
            NAZEV_BANKY varchar(100) NOT NULL,
            _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
            CONSTRAINT IDX_SWIFT PRIMARY KEY (SWIFT_BANKY)
        );
        CREATE INDEX IDX_ZEME_BANKY ON TBANKY (ZEME_BANKY, NAZEV_BANKY);
        PERFORM Chran_Spravcovskou_Tabulku('tbanky', 'Je_Top_Admin() OR Je_Vyvojar()');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'PREST') THEN
        WITH ciselniky (kod, nazev, dflt) AS (VALUES
            ('PREST', 'Sada preferencí', 'ST01'),
            ('DOKL_VYK_DPH', 'Doklady výkazu DPH', 'Z')),
        komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
        INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('PREST', 'ST01', 'Standardní sada', 1),
            ('PREST', 'ST02', 'Sada pro účetní', 2),
            ('PREST', 'ST99', 'Sada dodavatele', 99),
            ('DOKL_VYK_DPH', 'V', 'Vystavené doklady', 1),
            ('DOKL_VYK_DPH', 'Z', 'Zaúčtované doklady', 2);
    END IF;
END $krok$;
SELECT Model_Entita('TBANKY', 'Banky');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TBANKY', 'SWIFT_BANKY', 'SWIFT'), ('TBANKY', 'SMER_KOD_BANKY', 'Kód banky'), ('TBANKY', 'ZEME_BANKY', 'Země'),
    ('TBANKY', 'NAZEV_BANKY', 'Název banky')) AS x(t, c, l);
INSERT INTO TBANKY (SWIFT_BANKY, SMER_KOD_BANKY, ZEME_BANKY, NAZEV_BANKY) VALUES
    ('CNBACZPPXXX', '0710', 'CZ', 'Česká národní banka'), ('KOMBCZPPXXX', '0100', 'CZ', 'Komerční banka'),
    ('CEKOCZPPXXX', '0300', 'CZ', 'Československá obchodní banka'), ('AGBACZPPXXX', '0600', 'CZ', 'MONETA Money Bank'),
    ('GIBACZPXXXX', '0800', 'CZ', 'Česká spořitelna'), ('FIOBCZPPXXX', '2010', 'CZ', 'Fio banka'),
    ('BACXCZPPXXX', '2700', 'CZ', 'UniCredit Bank Czech Republic and Slovakia'), ('AIRACZPPXXX', '3030', 'CZ', 'Air Bank'),
    ('RZBCCZPPXXX', '5500', 'CZ', 'Raiffeisenbank'), ('BREXCZPPXXX', '6210', 'CZ', 'mBank'),
    ('TATRSKBXXXX', '1100', 'SK', 'Tatra banka'), ('GIBASKBXXXX', '0900', 'SK', 'Slovenská sporiteľňa'),
    ('SUBASKBXXXX', '0200', 'SK', 'Všeobecná úverová banka')
ON CONFLICT DO NOTHING;
-- The reference of the banks' country, as the model declares every one.
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       -- The rows that hold the key; a data-class table is asked by its objects instead.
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
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;

DROP POLICY IF EXISTS cti ON TOBJES;
CREATE POLICY cti ON TOBJES FOR SELECT USING (LOGIN_OBJES = session_user OR (SELECT Je_Top_Admin())
    OR (ID_OBJCT_OBJES IS NOT NULL AND Pravo_Objct_Uziv(ID_OBJCT_OBJES, 'R')));

CREATE OR REPLACE PROCEDURE Upgra_Cisty_Install(Prijmeni text, Jmeno text, UserName text, Skupina text, Firma text, ICO text,
    DIC text, Domena text, Swift text, CisloUctu text, MenaUctu text, Zeme text, SadaZdrojova text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    login text := lower(btrim(coalesce(UserName, '')));
    adresa text := lower(btrim(coalesce(UserName, ''))) || '@' || btrim(coalesce(Domena, ''));
    spravce bigint := DEJ_CIS_ID();
    skup bigint;
    organizace bigint;
    ucet bigint;
    vazba bigint;
BEGIN
    IF NOT _lumra_sys.is_admin('security_admin') THEN
        PERFORM Odmitni('Novou datovou větev smí založit jen správce zabezpečení (Security_Admin).');
    END IF;
    IF NOT (Je_Superuser() OR login = lower(session_user::text)) THEN
        PERFORM Odmitni(format('Administrátora "%s" může v nové datové větvi založit jen on sám nebo správce serveru.',
                               UserName));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = login AND rolcanlogin) THEN
        PERFORM Odmitni(format('Přihlašovací jméno "%s" na serveru neexistuje.', UserName));
    END IF;
    IF EXISTS (SELECT 1 FROM TVLORG) OR EXISTS (SELECT 1 FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = login) THEN
        PERFORM Odmitni('Datová větev už je nainstalovaná: má vlastní organizaci nebo tohoto uživatele.');
    END IF;
    IF EXISTS (SELECT 1 FROM unnest(ARRAY[Prijmeni, Jmeno, Skupina, Firma, ICO, Domena, Swift, CisloUctu, MenaUctu,
                                          Zeme]) AS u(h) WHERE btrim(coalesce(h, '')) = '') THEN
        PERFORM Odmitni('Všechny údaje kromě DIČ musí být vyplněné.');
    END IF;

    -- The administrator first: the objects below are his.
    INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT)
        VALUES (spravce, 'OBSUOSUZ', Prijmeni || ' ' || Jmeno, spravce, 'R');
    INSERT INTO TSUBJC (ID_SUBJC, EMAILDFLT_SUBJC) VALUES (spravce, adresa);
    INSERT INTO TOSOBY (ID_OSOBY, JMENO_OSOBY, PRIJMENI_OSOBY, ZKRATKA_OSOBY)
        VALUES (spravce, Jmeno, Prijmeni, upper(left(Jmeno, 1) || left(Prijmeni, 1)));
    INSERT INTO TUZIVA (ID_UZIVA, WBLOGNM_UZIVA, CLIENT_LANG_UZIVA, TOP_ADMIN_UZIVA, ACCOUNT_ADMIN_UZIVA,
                        GRPUSR_ADMIN_UZIVA)
        VALUES (spravce, login, 'CSY', true, true, true);
    INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR)
        VALUES (DEJ_CIS_ID(), spravce, 'E', adresa, 1, true);

    skup := CREATE_OBJCT('OBSUGR', Skupina, spravce);
    UPDATE TOBJCT SET ID_OWNGRP_OBJCT = skup WHERE ID_OBJCT IN (spravce, skup);
    UPDATE TUZIVA SET HOME_GRP_UZIVA = skup WHERE ID_UZIVA = spravce;
    INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR) VALUES (nextval('seq_id_radek'), spravce, skup);
    CALL Create_Vazba(spravce, skup, 140, vazba);
    CALL GLINF_SetString('LUMRAVIA', 'ID_DFLT_GROUP', skup::text);

    organizace := CREATE_OBJCT('OBSUOR', Firma, spravce, skup);
    UPDATE TSUBJC SET DOMENA_SUBJC = Domena, STAT_1_SUBJC = Zeme, WWW_ADRESA_SUBJC = 'www.' || Domena
    WHERE ID_SUBJC = organizace;
    UPDATE TORGAN SET ICO_ORGAN = ICO, VATNO_ORGAN = nullif(btrim(coalesce(DIC, '')), '') WHERE ID_ORGAN = organizace;
    CALL GLINF_SetString('LUMRAVIA', 'ID_USER_ORGAN', organizace::text);

    INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES (Swift, CisloUctu, MenaUctu)
    ON CONFLICT (SWIFT_BANUC, CISLO_BANUC) DO UPDATE SET MENA_BANUC = excluded.MENA_BANUC;
    INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) VALUES (organizace, Swift, CisloUctu);
    ucet := CREATE_OBJCT('OBSLDKBU', 'Běžný účet', spravce, skup);
    UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '221000' WHERE ID_SLDKL = ucet;
    UPDATE TSLBUC SET SWIFT_BANUC_SLBUC = Swift, CISLO_BANUC_SLBUC = CisloUctu, CRADA_BANVY_SLBUC = 'BV'
    WHERE ID_SLBUC = ucet;
    INSERT INTO TVLORG (ID_VLORG, ID_ORGAN_VLORG, ID_DFLT_BANK_ACC_VLORG) VALUES (DEJ_CIS_ID(), organizace, ucet);
    -- The start-up needs a cost centre to propose.
    INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED, IMPLICIT_STRED) VALUES ('HL', 'Hlavní středisko', true)
    ON CONFLICT DO NOTHING;

    CALL GLINF_SetString('LUMRAVIA', 'SADA_PREF_ZDROJ', SadaZdrojova);
END $$;
