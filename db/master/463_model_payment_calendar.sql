-- The system model of the payment calendar of db/lumravia/463.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TPLAKA', 'Platební kalendář'), ('TPLAKH', 'Historie platebního kalendáře')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPLAKA', 'ID_PLAKA', 'ID řádku'), ('TPLAKA', 'ID_PARDO_PLAKA', 'Doklad'),
    ('TPLAKA', 'DAT_SPLAT_PLAKA', 'Splatnost'), ('TPLAKA', 'VARS_PLAKA', 'Var.symbol'),
    ('TPLAKA', 'SPES_PLAKA', 'Spec.symbol'), ('TPLAKA', 'CASTKA_OPER_PLAKA', 'Částka'),
    ('TPLAKA', 'MENA_PRIKAZ_PLAKA', 'Měna příkazu'), ('TPLAKA', 'CASTKA_PRIKAZ_PLAKA', 'Částka příkazu'),
    ('TPLAKA', 'FORMA_UHR_PLAKA', 'Forma úhrady'), ('TPLAKA', 'ID_ZASOB_PLAKA', 'Účet/pokladna'),
    ('TPLAKA', 'SWIFT_BANUC_PLAKA', 'Kód banky'), ('TPLAKA', 'CISLO_BANUC_PLAKA', 'Číslo účtu'),
    ('TPLAKA', 'ID_PLAPR_PLAKA', 'Platební příkaz'), ('TPLAKA', 'ID_POVOLIL_PLAKA', 'Povolil'),
    ('TPLAKA', 'PLAPR_VYSTAVEN_PLAKA', 'Příkaz vystaven'), ('TPLAKA', 'UHRAZENO_PLAKA', 'Uhrazeno'),
    ('TPLAKA', 'ID_DOKOB_PLAKA', 'Uhrazeno řádkem'), ('TPLAKA', 'STRANA_PLAKA', 'Strana'),
    ('TPLAKA', 'CREATE_ID_AUTOR_PLAKA', 'Vytvořil'), ('TPLAKA', 'CREATE_TS_PLAKA', 'Vytvořeno'),
    ('TPLAKH', 'ID_PLAKA_PLAKH', 'Řádek'), ('TPLAKH', 'TS_ZAZNAM_PLAKH', 'Okamžik'),
    ('TPLAKH', 'ID_OSOBA_PLAKH', 'Kdo'), ('TPLAKH', 'TYP_ZM_PLAKH', 'Druh záznamu'),
    ('TPLAKH', 'HODNOTA_PLAKH', 'Hodnota')
) AS x(t, c, l);

-- The payment orders' table and the columns the calendar's lists read
-- beside the rows.
UPDATE TSMTRI SET TABULKA_SMTRI = 'TPLAPR' WHERE KOD_TRIDY_SMTRI = 'OBDMSMPL';
SELECT Model_Entita('TPLAPR', 'Platební příkazy');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPLAPR', 'ID_PLAPR', 'ID platebního příkazu'), ('TPLAPR', 'UHR_IN_PLAPR', 'Druh příkazu'),
    ('TPLAPR', 'ODESLAN_PLAPR', 'Odeslán'), ('TPLAPR', 'SOUHRN_UCTU_PLAPR', 'Platby na stejný účet souhrnně'),
    ('TDOKLA', 'DAT_PAR_START_DOKLA', 'Párovat od'), ('TDOKLA', 'DAT_PAR_END_DOKLA', 'Párovat do'),
    ('TUROZS', 'DRUH_UROZS', 'Druh účtu'),
    ('TSUBJC', 'DT_POSL_ODES_UPOM_SUBJC', 'Poslední upomínka'), ('TSUBJC', 'DT_NEXT_ODES_UPOM_SUBJC', 'Příští upomínka'),
    ('TSUBJC', 'DT_BLOK_ODES_UPOM_SUBJC', 'Upomínky blokovány do'),
    ('TSUBJC', 'ID_SABLO_NEXT_UPOM_SUBJC', 'Šablona příští upomínky'), ('TSABLO', 'DRUH_SABLO', 'Druh šablony'),
    ('TSUBJC', 'ID_SABLO_ODES_FAKT_SUBJC', 'Šablona odeslání vydané faktury')
) AS x(t, c, l);

-- The calendar's computed columns: virtual fields whose expression the
-- frame puts into its statements, written so that the dialect and
-- PostgreSQL read them alike.
SELECT Model_Pole('TPLAKA', c, l) FROM (VALUES
    ('PV_PLAKA', 'Příjem/výdej'), ('ID_ACTOR_PLAKA', 'Aktér'), ('CASTKA_ABS_PLAKA', 'Částka'),
    ('CISLO_DOKOB_PLAKA', 'Uhrazující doklad')) AS x(c, l);
UPDATE TSMFLD f SET VIRTUAL_SMFLD = true, DEFAULT_VALUE_SMFLD = x.vyraz
FROM (VALUES
    ('PV_PLAKA', 'CAST(CASE WHEN CASTKA_OPER_PLAKA > 0 THEN ''Příjem'' ELSE ''Výdej'' END AS varchar(12))'),
    ('ID_ACTOR_PLAKA', 'SELECT ID_ACTOR_DOKLA FROM TDOKLA WHERE ID_DOKLA = ID_PARDO_PLAKA'),
    ('CASTKA_ABS_PLAKA', 'CAST(abs(CASTKA_OPER_PLAKA) AS numeric(12, 2))'),
    ('CISLO_DOKOB_PLAKA', 'SELECT CISLO_OBJCT FROM TDOKOB, TOBJCT WHERE ID_DOKOB = ID_DOKOB_PLAKA AND ID_OBJCT = ID_DOKLA_DOKOB')
) AS x(pole, vyraz)
WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TPLAKA')
  AND f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

-- Approving payments is an activity of the documents and of the orders.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN)
SELECT t, 'POVOLENI_PLAPR', 'Povolení platby' FROM (VALUES ('OBDO'), ('OBDMSMPL')) AS x(t)
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = x.t AND KOD_CINNOSTI_TRCIN = 'POVOLENI_PLAPR');

-- What the calendar's rows are bound to, and the kinds of an order.
WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('REZIM_PLAKA', 'Řádky platebního kalendáře vázané na', 'A'),
    ('UHR_IN_PLAPR', 'Druh platebního příkazu', 'U'),
    ('DRUH_UCTU', 'Druh účtu', 'XXX')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky
               WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = ciselniky.kod))
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('REZIM_PLAKA', 'A', 'Všechny řádky', 1), ('REZIM_PLAKA', 'D', 'Párovatelný doklad', 2),
    ('REZIM_PLAKA', 'K', 'Kontakt', 3), ('REZIM_PLAKA', 'Z', 'Zásobník', 4),
    ('REZIM_PLAKA', 'U', 'Uhrazující doklad', 5), ('REZIM_PLAKA', 'P', 'Platební příkaz', 6),
    ('UHR_IN_PLAPR', 'U', 'Příkaz k úhradě', 1), ('UHR_IN_PLAPR', 'I', 'Příkaz k inkasu', 2),
    ('DRUH_UCTU', 'POH', 'Pohledávky', 1), ('DRUH_UCTU', 'ZAV', 'Závazky', 2),
    ('DRUH_UCTU', 'TRV', 'Tržby - výrobky', 3), ('DRUH_UCTU', 'TRZ', 'Tržby - zboží', 4),
    ('DRUH_UCTU', 'TRS', 'Tržby za služby', 5), ('DRUH_UCTU', 'NAV', 'Náklady - výrobky', 6),
    ('DRUH_UCTU', 'NAZ', 'Náklady - zboží', 7)
ON CONFLICT DO NOTHING;
