-- Upgrading a data branch to the data version the program requires: the
-- upgrade list TUPGRA (100_ids_upgrades.sql) comes from the service branch
-- (Upgra_prepare), its steps run here one by one (Upgra_exec_one), the
-- master data follow (Upgra_Master_Data). The client's upgrade wizard leads
-- the administrator through them (docs/branch-upgrade.md).
--
-- Running steps needs the branch's owner (a step may change any table), so
-- Upgra_exec_one and Fix_modif_objects run as the owner (a role of the
-- branch without powers beyond it, never the server's superuser) and
-- refuse anybody but a top administrator or a developer. A top
-- administrator runs the steps the master ships; a step written into the
-- branch runs only for a developer of the branch. The routines that read
-- or write another branch run with the caller's rights: that branch's own
-- rights and policies decide.

CREATE FUNCTION Over_Spravce_Upgrade() RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF NOT (Je_Top_Admin() OR Je_Vyvojar()) THEN
        RAISE EXCEPTION 'Aktualizaci datové větve smí provádět jen správce nebo vývojář.' USING ERRCODE = '42501';
    END IF;
END $$;

-- The first step still to do: the lowest enabled step above the last one
-- done (LAST_UPGRA); 0 when none is left.
CREATE FUNCTION Get_First_Seq_Step_Num() RETURNS integer
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT coalesce(min(ID_UPGRA), 0) FROM TUPGRA
    WHERE ENABLED_UPGRA AND ID_UPGRA > Str2BigInt(GLINF_GetString('LUMRAVIA', 'LAST_UPGRA', '0'))
$$;

-- The error code of a failed step: the SQLSTATE read as a number in base
-- 36 (always above 0), so that the code names the error exactly.
CREATE FUNCTION Kod_Chyby_Upgrade(Stav text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT greatest(1, sum((CASE WHEN c ~ '[0-9]' THEN ascii(c) - 48 ELSE ascii(upper(c)) - 55 END)
                           * 36 ^ (5 - i))::integer)
    FROM unnest(string_to_array(Stav, NULL)) WITH ORDINALITY AS x(c, i)
$$;

-- The fingerprint of a step's command, as TUPGRD keeps it.
CREATE FUNCTION Otisk_Kroku(Prikaz text) RETURNS varchar(64)
LANGUAGE sql IMMUTABLE AS $$
    SELECT encode(sha256(convert_to(Prikaz, 'UTF8')), 'hex')
$$;

-- Whether the command is the step the master ships under its number: its
-- fingerprint as the import of this branch or of the server's master
-- branch wrote it. The master is read with the statement's rights (the
-- branch's owner, a member of Everybody, in Upgra_exec_one).
CREATE FUNCTION Je_Dodany_Krok(IdUpgra integer, Prikaz text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    otisk varchar(64) := Otisk_Kroku(Prikaz);
    dodany boolean;
BEGIN
    IF EXISTS (SELECT 1 FROM TUPGRD WHERE ID_UPGRD = IdUpgra AND OTISK_UPGRD = otisk) THEN
        RETURN true;
    END IF;
    IF to_regclass('_lumra_master.tupgrd') IS NULL THEN
        RETURN false;
    END IF;
    EXECUTE 'SELECT EXISTS (SELECT 1 FROM _lumra_master.tupgrd WHERE id_upgrd = $1 AND otisk_upgrd = $2)'
        INTO dodany USING IdUpgra, otisk;
    RETURN dodany;
END $$;

-- Runs one step in this branch. A step that fails leaves the branch as it
-- was (its block is rolled back), keeps its error code in
-- EXEC_TARGET_UPGRA, fills the exception variables (Show_Except shows
-- them) and answers false; LAST_UPGRA rises only with a step done. A
-- disabled step counts as done without running. The rights of the tables
-- a step adds are given at once (Dej_Prava_Vetve). A step the master does
-- not ship (written into TUPGRA here, or changed since) runs only for a
-- developer.
CREATE FUNCTION Upgra_exec_one(IDUPGRA integer, APPLSOURCE varchar(31) DEFAULT NULL) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    krok TUPGRA%ROWTYPE;
    stav text;
    zprava text;
    rutina text;
BEGIN
    PERFORM Over_Spravce_Upgrade();
    SELECT * INTO krok FROM TUPGRA WHERE ID_UPGRA = IDUPGRA;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Krok % v seznamu příkazů aktualizace není.', IDUPGRA USING ERRCODE = '22023';
    END IF;
    IF krok.ENABLED_UPGRA AND btrim(krok.COMMAND_UPGRA) <> '' AND NOT Je_Vyvojar()
       AND NOT Je_Dodany_Krok(IDUPGRA, krok.COMMAND_UPGRA) THEN
        RAISE EXCEPTION 'Krok % není krokem dodaným s matriční datovou větví; takové kroky smí provádět jen vývojář.',
            IDUPGRA USING ERRCODE = '42501';
    END IF;
    BEGIN
        IF krok.ENABLED_UPGRA AND btrim(krok.COMMAND_UPGRA) <> '' THEN
            EXECUTE krok.COMMAND_UPGRA;
            PERFORM Dej_Prava_Vetve();
        END IF;
    EXCEPTION WHEN OTHERS THEN
        GET STACKED DIAGNOSTICS stav = RETURNED_SQLSTATE, zprava = MESSAGE_TEXT, rutina = PG_EXCEPTION_CONTEXT;
        UPDATE TUPGRA SET EXEC_TARGET_UPGRA = Kod_Chyby_Upgrade(stav) WHERE ID_UPGRA = IDUPGRA;
        PERFORM _lumra_sys.set_session_variable('excpt_message', zprava),
                _lumra_sys.set_session_variable('excpt_subsystem', 'UPGRA'),
                _lumra_sys.set_session_variable('excpt_code', Kod_Chyby_Upgrade(stav)::text),
                _lumra_sys.set_session_variable('excpt_routine', 'Upgra_exec_one'),
                _lumra_sys.set_session_variable('excpt_value', stav),
                _lumra_sys.set_session_variable('excpt_idobjct', IDUPGRA::text);
        CALL _lumra_sys.log_write(format('Upgra_exec_one %s: %s (%s)', IDUPGRA, zprava, rutina));
        RETURN false;
    END;
    UPDATE TUPGRA SET EXEC_TARGET_UPGRA = 0 WHERE ID_UPGRA = IDUPGRA;
    UPDATE TGLINF SET HODNOTA_GLINF = IDUPGRA::text
    WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'LAST_UPGRA'
      AND coalesce(Str2BigInt(HODNOTA_GLINF), 0) < IDUPGRA;
    CALL _lumra_sys.log_write(format('Upgra_exec_one %s: OK', IDUPGRA));
    RETURN true;
END $$;

-- Logs the exception variables of the last failure (the client shows them
-- in its report of a failed step).
CREATE PROCEDURE Show_Except()
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    CALL _lumra_sys.log_write(format('Show_Except: %s/%s %s: %s (%s)',
        _lumra_sys.session_variable('excpt_subsystem'), _lumra_sys.session_variable('excpt_code'),
        _lumra_sys.session_variable('excpt_routine'), _lumra_sys.session_variable('excpt_message'),
        _lumra_sys.session_variable('excpt_value')));
END $$;

-- Whether the target's list holds every step of the source's (the lists
-- agree, nothing to load). Names are the server's, compared ignoring case.
CREATE FUNCTION Upgra_prepare_compare(ApplSource text, ApplTarget text) RETURNS boolean
LANGUAGE plpgsql STABLE SET search_path FROM CURRENT AS $$
DECLARE
    chybi boolean;
BEGIN
    EXECUTE format('SELECT EXISTS (SELECT ID_UPGRA FROM %I.TUPGRA EXCEPT SELECT ID_UPGRA FROM %I.TUPGRA)',
                   lower(ApplSource), lower(ApplTarget))
        INTO chybi;
    RETURN NOT chybi;
END $$;

-- Loads the steps of this (the service) branch that the target lacks into
-- the target's list. A step the target already went through (up to its
-- LAST_UPGRA) is marked done there; a newer one waits. A step the target
-- has not run yet takes the service branch's command and note again.
CREATE FUNCTION Upgra_prepare(ApplTarget text) RETURNS boolean
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    cil text := lower(ApplTarget);
    posledni bigint;
BEGIN
    IF cil = lower(current_schema()) THEN
        RAISE EXCEPTION 'Servisní datovou větev nelze aktualizovat sama ze sebe.' USING ERRCODE = '22023';
    END IF;
    EXECUTE format('SELECT Str2BigInt(HODNOTA_GLINF) FROM %I.TGLINF '
                   'WHERE SEKCE_GLINF = ''LUMRAVIA'' AND PROMENNA_GLINF = ''LAST_UPGRA''', cil)
        INTO posledni;
    EXECUTE format('UPDATE %I.TUPGRA t SET COMMAND_UPGRA = z.COMMAND_UPGRA, POZN_UPGRA = z.POZN_UPGRA, '
                   'ENABLED_UPGRA = z.ENABLED_UPGRA, EXEC_SOURCE_UPGRA = z.EXEC_TARGET_UPGRA '
                   'FROM TUPGRA z WHERE z.ID_UPGRA = t.ID_UPGRA AND t.EXEC_TARGET_UPGRA IS NULL', cil);
    EXECUTE format('INSERT INTO %I.TUPGRA (ID_UPGRA, ENABLED_UPGRA, DT_CRE_UPGRA, OBJ_NAME_UPGRA, OBJ_CATEG_UPGRA, '
                   'OBJ_FOLDER_UPGRA, OBJ_FLAGS_UPGRA, ID_UZIVA_UPGRA, EXEC_SOURCE_UPGRA, EXEC_TARGET_UPGRA, '
                   'COMMAND_UPGRA, POZN_UPGRA) '
                   'SELECT ID_UPGRA, ENABLED_UPGRA, DT_CRE_UPGRA, OBJ_NAME_UPGRA, OBJ_CATEG_UPGRA, OBJ_FOLDER_UPGRA, '
                   'OBJ_FLAGS_UPGRA, ID_UZIVA_UPGRA, EXEC_TARGET_UPGRA, '
                   'CASE WHEN ID_UPGRA <= $1 THEN 0 END, COMMAND_UPGRA, POZN_UPGRA FROM TUPGRA '
                   'WHERE ID_UPGRA NOT IN (SELECT ID_UPGRA FROM %I.TUPGRA)', cil, cil)
        USING coalesce(posledni, 0);
    CALL _lumra_sys.log_write(format('Upgra_prepare %s -> %s: OK', current_schema(), cil));
    RETURN true;
END $$;

-- The rows of one table of the source that the target lacks (by primary
-- key), over the columns both have. Rows the target has stay its own.
CREATE FUNCTION Upgra_Kopiruj_Chybejici(ApplSource text, ApplTarget text, Tabulka text) RETURNS bigint
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    sloupce text;
    klic text;
    n bigint;
BEGIN
    SELECT string_agg(format('%I', a.attname), ', ' ORDER BY a.attnum) INTO sloupce
    FROM pg_catalog.pg_attribute a
    WHERE a.attrelid = format('%I.%I', lower(ApplSource), lower(Tabulka))::regclass AND a.attnum > 0
      AND NOT a.attisdropped AND a.attidentity = '' AND a.attgenerated = ''
      AND EXISTS (SELECT 1 FROM pg_catalog.pg_attribute b
                  WHERE b.attrelid = format('%I.%I', lower(ApplTarget), lower(Tabulka))::regclass
                    AND b.attname = a.attname AND NOT b.attisdropped);
    SELECT string_agg(format('t.%1$I = z.%1$I', a.attname), ' AND ') INTO klic
    FROM pg_catalog.pg_index i
    JOIN pg_catalog.pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY (i.indkey)
    WHERE i.indrelid = format('%I.%I', lower(ApplTarget), lower(Tabulka))::regclass AND i.indisprimary;
    IF sloupce IS NULL OR klic IS NULL THEN
        RETURN 0;
    END IF;
    EXECUTE format('INSERT INTO %1$I.%3$I (%4$s) SELECT %4$s FROM %2$I.%3$I z '
                   'WHERE NOT EXISTS (SELECT 1 FROM %1$I.%3$I t WHERE %5$s)',
                   lower(ApplTarget), lower(ApplSource), lower(Tabulka), sloupce, klic);
    GET DIAGNOSTICS n = ROW_COUNT;
    RETURN n;
END $$;

-- The master data a new program version needs: the standard texts and
-- application variables the target lacks; what the target has it keeps.
CREATE PROCEDURE Upgra_Master_Data(ApplSource text, ApplTarget text)
LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
DECLARE
    t text;
    n bigint;
BEGIN
    IF lower(ApplSource) = lower(ApplTarget) THEN
        RAISE EXCEPTION 'Zdroj a cíl matričních dat jsou táž datová větev.' USING ERRCODE = '22023';
    END IF;
    FOREACH t IN ARRAY ARRAY['TEXCPT', 'TMSGTX', 'TGLINF'] LOOP
        n := Upgra_Kopiruj_Chybejici(ApplSource, ApplTarget, t);
        CALL _lumra_sys.log_write(format('Upgra_Master_Data %s: %s nových záznamů', t, n));
    END LOOP;
END $$;

-- A routine's definition as a step runs it in any branch: its name and
-- search path without this branch's schema.
CREATE FUNCTION Definice_Pro_Krok(Rutina oid) RETURNS text
LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$
    SELECT regexp_replace(
               regexp_replace(pg_catalog.pg_get_functiondef(Rutina),
                              '^(CREATE OR REPLACE (FUNCTION|PROCEDURE) )' || quote_ident(current_schema()) || '\.',
                              '\1'),
               E'\n SET search_path TO [^\n]*', E'\n SET search_path FROM CURRENT')
$$;

-- Records the branch's routines changed since the last call as new steps
-- (the routine's definition, category 16), for developers of the service
-- branch. The first call only notes every routine's definition.
CREATE PROCEDURE Fix_modif_objects(OUT NewObjCount integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
DECLARE
    prvni boolean;
    r record;
    krok integer;
BEGIN
    PERFORM Over_Spravce_Upgrade();
    prvni := NOT EXISTS (SELECT 1 FROM TUPGRO);
    NewObjCount := 0;
    FOR r IN SELECT upper(p.proname::text) AS jmeno, md5(Definice_Pro_Krok(p.oid)) AS otisk, p.oid
             FROM pg_catalog.pg_proc p
             WHERE p.pronamespace = current_schema()::regnamespace
               AND (SELECT count(*) FROM pg_catalog.pg_proc q
                    WHERE q.pronamespace = p.pronamespace AND q.proname = p.proname) = 1
             ORDER BY p.proname LOOP
        IF NOT prvni AND r.otisk IS DISTINCT FROM (SELECT HASH_UPGRO FROM TUPGRO WHERE OBJ_NAME_UPGRO = r.jmeno) THEN
            SELECT coalesce(max(ID_UPGRA), 0) + 1 INTO krok FROM TUPGRA;
            INSERT INTO TUPGRA (ID_UPGRA, OBJ_NAME_UPGRA, OBJ_CATEG_UPGRA, ID_UZIVA_UPGRA, EXEC_TARGET_UPGRA,
                                COMMAND_UPGRA)
            VALUES (krok, r.jmeno, 16, Dej_Id_Uziv(), 0, Definice_Pro_Krok(r.oid));
            UPDATE TGLINF SET HODNOTA_GLINF = krok::text
            WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'LAST_UPGRA';
            NewObjCount := NewObjCount + 1;
        END IF;
        INSERT INTO TUPGRO (OBJ_NAME_UPGRO, HASH_UPGRO) VALUES (r.jmeno, r.otisk)
        ON CONFLICT (OBJ_NAME_UPGRO) DO UPDATE SET HASH_UPGRO = EXCLUDED.HASH_UPGRO;
    END LOOP;
END $$;

-- A clean installation: the master just imported as a new branch gets its
-- top administrator (the login's user, a person), the default group of new
-- users with him in it, the own organisation with its default bank account
-- and its default cost centre, and the preference set new users start from. Run once, by a security
-- administrator of the server. The rights checks of the object routines
-- answer for the logged-in user, so the administrator is either the one
-- who runs it or the server's administrator runs it.
CREATE PROCEDURE Upgra_Cisty_Install(Prijmeni text, Jmeno text, UserName text, Skupina text, Firma text, ICO text,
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
