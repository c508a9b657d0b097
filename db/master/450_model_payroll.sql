-- The system model of the payroll tables of db/lumravia/450 and the
-- global payroll setting the payroll module offers before the agenda is
-- initialised.

SELECT Model_Entita('TMZPAR', 'Mzdové parametry');
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TMZPAR', 'NAZEV_MZPAR', 'Parametr'),
    ('TMZPAR', 'NRM_MZOBD_OD_MZPAR', 'Platí od období'),
    ('TMZPAR', 'HODNOTA_MZPAR', 'Hodnota')) AS x(tabulka, sloupec, nazev);
SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TPRPOM', 'Pracovní poměry'), ('TOSMES', 'Zaměstnanci v měsíci'), ('TPPMES', 'Pracovní poměry v měsíci'),
    ('TSLMES', 'Složky mzdy'), ('TMZDOK', 'Mzdové doklady období')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRPOM', 'ID_PRPOM', 'Pracovní poměr'), ('TPRPOM', 'ID_ZAMES_PRPOM', 'Zaměstnanec'),
    ('TOSMES', 'ID_OSMES', 'Zaměstnanec v měsíci'), ('TOSMES', 'ID_ZAMES_OSMES', 'Zaměstnanec'),
    ('TPPMES', 'ID_PPMES', 'Pracovní poměr v měsíci'), ('TPPMES', 'ID_OSMES_PPMES', 'Zaměstnanec v měsíci'),
    ('TPPMES', 'ID_PRPOM_PPMES', 'Pracovní poměr'), ('TSLMES', 'ID_SLMES', 'Složka mzdy'),
    ('TSLMES', 'ID_OSMES_SLMES', 'Zaměstnanec v měsíci'), ('TSLMES', 'ID_PPMES_SLMES', 'Pracovní poměr v měsíci'),
    ('TSLMES', 'HODINY_SLMES', 'Hodiny'), ('TSLMES', 'DNY_PRAC_SLMES', 'Pracovní dny'),
    ('TSLMES', 'DNY_KAL_SLMES', 'Kalendářní dny'), ('TSLMES', 'ID_ZDROJE_SLMES', 'Zdroj'),
    ('TMZDOK', 'NRM_MZOBD_MZDOK', 'Mzdové období'),
    ('TPRPOM', 'KOD_PRPOM', 'Kód (poř.č.)'), ('TPRPOM', 'DT_START_PRPOM', 'Začátek prac. pom.'),
    ('TPRPOM', 'DT_END_PRPOM', 'Konec prac. pom.'), ('TOSMES', 'NRM_MZOBD_OSMES', 'Mzdové období'),
    ('TOSMES', 'STAV_ZPRAC_OSMES', 'Stav zpracování'), ('TSLMES', 'KOD_CISDM_SLMES', 'Druh složky'),
    ('TSLMES', 'CASTKA_SLMES', 'Částka'), ('TSLMES', 'SAZBA_SLMES', 'Sazba'), ('TSLMES', 'MNOZSTVI_SLMES', 'Množství'),
    ('TSLMES', 'TYP_ZDROJE_SLMES', 'Typ zdroje'), ('TMZDOK', 'DRUH_MZDOK', 'Druh dokladu'),
    ('TMZDOK', 'ID_DOKLA_MZDOK', 'Doklad')) AS x(tabulka, sloupec, nazev);

SELECT Model_Entita(tabulka, nazev) FROM (VALUES
    ('TCISSK', 'Skupiny složek mzdy'), ('TCISDM', 'Druhy složek mzdy')) AS x(tabulka, nazev);
SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TCISSK', 'KOD_CISSK', 'Skupina'), ('TCISSK', 'NAZEV_CISSK', 'Název skupiny'),
    ('TCISSK', 'PORADI_CISSK', 'Pořadí'), ('TCISSK', 'FAZE_CISSK', 'Fáze'),
    ('TCISSK', 'CAS_PRACE_CISSK', 'Pracovní čas'), ('TCISSK', 'OD_NRM_MZOBD_CISSK', 'Platí od období'),
    ('TCISSK', 'DO_NRM_MZOBD_CISSK', 'Platí do období'), ('TCISDM', 'KOD_CISDM', 'Druh složky'),
    ('TCISDM', 'NAZEV_CISDM', 'Název složky'), ('TCISDM', 'KOD_CISSK_CISDM', 'Skupina'),
    ('TCISDM', 'UCET_ZAM_CISDM', 'Účet zaměstnance'), ('TCISDM', 'UCET_POD_CISDM', 'Účet podniku'),
    ('TCISDM', 'OD_NRM_MZOBD_CISDM', 'Platí od období'),
    ('TCISDM', 'DO_NRM_MZOBD_CISDM', 'Platí do období')) AS x(tabulka, sloupec, nazev);

-- The number series of payroll (internal) documents, four letters like
-- every series code of the accounting periods.
CALL GLINF_SetString('MZDY', 'CIS_RADA_DOKL', 'MZDY');
