-- The standard texts of the system's exceptions, in Czech. KDE: errors of
-- the system itself; QV8: errors of the database server, by the kernel's
-- error number. Placeholders (%NazevObj, %CisloObj, %Value, %s...) are
-- filled in by the clients. Severity: 0 none, 1 low, 2 medium, 3 high,
-- 4 critical.

WITH texty (subsys, excode, resp, txt) AS (VALUES
    ('KDE', '1', 3, 'Není přiřazeno spojení s databází.'),
    ('KDE', '2', 2, 'Objekt %NazevObj (%CisloObj) nelze uložit.'),
    ('KDE', '3', 2, 'K objektu %NazevObj nemáte potřebné právo.'),
    ('KDE', '4', 2, 'Objekt %NazevObj je právě editován jiným uživatelem.'),
    ('KDE', '5', 2, 'Číselná řada %s neexistuje.'),
    ('KDE', '6', 0, 'Číselná řada %s je určena pro jinou třídu objektů.'),
    ('KDE', '7', 2, 'Objekt %s nebyl nalezen.'),
    ('KDE', '8', 2, 'Přihlášený uživatel %Value není uživatelem Lumravie.'),
    ('KDE', '9', 2, 'Tuto činnost smí provést jen vrcholový administrátor.'),
    ('KDE', '10', 1, 'Neplatná hodnota parametru.'),
    ('KDE', '11', 2, 'Uživatele %Value nelze připojit k datové větvi.'),
    ('KDE', '12', 2, 'Datová větev je dočasně uzavřena pro údržbu.'),
    ('QV8', '129', 2, 'Hodnota je mimo povolený rozsah.'),
    ('QV8', '130', 2, 'Hodnotu nelze převést na požadovaný typ.'),
    ('QV8', '135', 1, 'Do tohoto výběru nelze vkládat záznamy.'),
    ('QV8', '136', 1, 'Záznam je uzamčen jiným uživatelem.'),
    ('QV8', '149', 2, 'Na tuto operaci nemáte právo.'),
    ('QV8', '156', 4, 'Spojení s SQL serverem bylo ztraceno.'),
    ('QV8', '160', 2, 'Povinná hodnota %Value nebyla zadána.'),
    ('QV8', '172', 2, 'Záznam se stejným klíčem (%Value) již existuje.'),
    ('QV8', '174', 2, 'Hodnota %Value porušuje integritní omezení.'),
    ('QV8', '175', 2, 'Na záznam %Value se odkazují jiné záznamy, nelze jej smazat.'),
    ('QV8', '209', 2, 'Chyba při zpracování na serveru.'),
    ('QV8', '172/IDX_KOD_UCOBD_CRADY', 2, 'Číselná řada s tímto kódem v daném období již existuje.'),
    ('QV8', '172/IDX_SEKCE_PROMENNA_GLINF', 2, 'Tato proměnná aplikace již existuje.'),
    ('MSI', '1', 2, 'Interní chyba programu.'),
    ('VAL', 'R', 0, 'Změna hodnoty objektu %NazevObj.')),
zaznamy AS (
    INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT, RESP_EXCPT) SELECT subsys, excode, resp::smallint FROM texty)
INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX)
    SELECT subsys, excode, 'CSY', txt FROM texty;
