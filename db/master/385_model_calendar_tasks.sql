-- The model of calendar entries and tasks: the time rows and the task rows
-- of relations, and the relation's answer and time-line flag.

SELECT Model_Entita(t, n) FROM (VALUES
    ('TVCASY', 'Časy vazeb'), ('TVAUKO', 'Úkoly vazeb')
) AS x(t, n);

SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TVAZBY', 'ACTUAL_VAZBY', 'Přijato'), ('TVAZBY', 'VIEW_STEND_VAZBY', 'Zobrazit v časové ose'),
    ('TVCASY', 'ID_VCASY', 'ID času'), ('TVCASY', 'ID_VAZBY_VCASY', 'Vazba'),
    ('TVCASY', 'DT_VIEW_START_VCASY', 'Zobrazit od'), ('TVCASY', 'DT_VIEW_END_VCASY', 'Zobrazit do'),
    ('TVCASY', 'ID_PRODU_VCASY', 'Produkt'), ('TVCASY', 'ID_DOKOV_VCASY', 'Řádek dokladu'),
    ('TVCASY', 'PRIMARY_VCASY', 'Hlavní čas'), ('TVCASY', 'PRIORITA_VCASY', 'Priorita'),
    ('TVCASY', 'TRANSPARENT_VCASY', 'Průhledný'), ('TVCASY', 'ATTR_VCASY', 'Atributy'),
    ('TVCASY', 'UMISTENI_VCASY', 'Umístění'), ('TVCASY', 'ALARM_BEGIN_VCASY', 'Připomenout začátek'),
    ('TVCASY', 'ALARM_END_VCASY', 'Připomenout konec'),
    ('TVCASY', 'ALARM_BEGIN_LOSE_VCASY', 'Připomenutí začátku zmeškáno'),
    ('TVCASY', 'ALARM_END_LOSE_VCASY', 'Připomenutí konce zmeškáno'), ('TVCASY', 'TYPE_VCASY', 'Druh'),
    ('TVCASY', 'VIEW_TYPE_VCASY', 'Druh zobrazení'), ('TVCASY', 'ID_ALARM_BEGIN_VCASY', 'Upomínka začátku'),
    ('TVCASY', 'ID_ALARM_END_VCASY', 'Upomínka konce'),
    ('TVAUKO', 'ID_VAUKO', 'Vazba'), ('TVAUKO', 'PRIORITA_VAUKO', 'Priorita'), ('TVAUKO', 'NAZEV_VAUKO', 'Téma')
) AS x(t, c, l);

SELECT Model_Entita('TALARM', 'Alarmy');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TALARM', 'ID_ALARM', 'ID alarmu'),
    ('TALARM', 'ID_SENDER_ALARM', 'Odesílatel'),
    ('TALARM', 'ID_RECEIVER_ALARM', 'Příjemce'),
    ('TALARM', 'ID_TARGET_ALARM', 'Cíl'),
    ('TALARM', 'TS_ALARM', 'Datum a čas'),
    ('TALARM', 'EXCODE_ALARM', 'Kód textu'),
    ('TALARM', 'TEXT_ALARM', 'Text'),
    ('TALARM', 'PRIORITY_ALARM', 'Priorita'),
    ('TALARM', 'TYPE_ALARM', 'Druh'),
    ('TALARM', 'TIMETOALARM_ALARM', 'Čas alarmu'),
    ('TALARM', 'VIEWTIME_ALARM', 'Čas zobrazení'),
    ('TALARM', 'ID_EVREG_ALARM', 'Registrace události')) AS x(tabulka, sloupec, nazev);

SELECT Model_Entita('TOBJEX', 'Dny deníku');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TOBJEX', 'ID_USER_OBJEX', 'Uživatel'),
    ('TOBJEX', 'DATE_OBJEX', 'Den')) AS x(tabulka, sloupec, nazev);

-- Events and tasks have rows of their own below the process part.
UPDATE TSMTRI SET TABULKA_SMTRI = t.tabulka FROM (VALUES ('OBPCCE', 'TCEVEN'), ('OBPCTS', 'TTASKS')) AS t(kod, tabulka)
    WHERE KOD_TRIDY_SMTRI = t.kod;
SELECT Model_Entita(t, n) FROM (VALUES ('TCEVEN', 'Události'), ('TTASKS', 'Úkoly')) AS x(t, n);
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TCEVEN', 'ID_CEVEN', 'Událost'),
    ('TTASKS', 'ID_TASKS', 'Úkol'), ('TTASKS', 'ID_ACTOR_TASKS', 'Aktér'),
    ('TTASKS', 'ID_SMLBZ_TASKS', 'Obj.od.zák.')
) AS x(t, c, l);

-- The states of a task by its task relation (Dej_Stav_Vazby_Ukolove).
WITH ciselniky (kod, nazev, dflt) AS (VALUES ('STAV_UKOLU', 'Stav úkolu', 'P')),
nove AS (SELECT * FROM ciselniky WHERE NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'STAV_UKOLU')),
komponenty AS (SELECT nove.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM nove)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB)
SELECT kod, klic, nazev, poradi FROM (VALUES
    ('STAV_UKOLU', 'N', 'Řešitel o něm ještě neví', 1),
    ('STAV_UKOLU', 'A', 'Čeká na přijetí', 2),
    ('STAV_UKOLU', 'P', 'V řešení', 3),
    ('STAV_UKOLU', 'S', 'Splněný', 4),
    ('STAV_UKOLU', 'O', 'Odmítnutý', 5),
    ('STAV_UKOLU', 'E', 'Bez řešitele', 6)) AS v (kod, klic, nazev, poradi)
WHERE NOT EXISTS (SELECT 1 FROM TCISOB WHERE KOD_SMCIS_CISOB = v.kod AND KLIC_CISOB = v.klic);
