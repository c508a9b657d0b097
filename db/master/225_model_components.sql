-- The data types of the model's fields, the code lists of its processes
-- and components, and the model's own first processes and components.

INSERT INTO TSMDTT (ID_SMDTT, KOD_SMDTT) VALUES
    (1, 'Boolean'), (2, 'Char'), (3, 'Short'), (4, 'Integer'), (5, 'Money'), (6, 'Real'), (7, 'String'),
    (8, 'CsString'), (9, 'CsiString'), (10, 'Binary'), (11, 'Date'), (12, 'Time'), (13, 'TimeStamp'),
    (14, 'Pointer'), (15, 'BiPointer'), (16, 'Autorizace'), (17, 'Datumovka'), (18, 'Historie'), (19, 'Raster'),
    (20, 'Text'), (21, 'OLE'), (22, 'Signature'), (45, 'TinyInt'), (46, 'BigInt');

WITH ciselniky (kod, nazev, dflt) AS (VALUES
    ('DRUHSMPROC', 'Druh procesu', 'XX'),
    ('KAPI_LOG', 'Logická vrstva API', 'X'),
    ('KAPI_FYZ', 'Fyzická vrstva API', 'XXX'),
    ('STAV_IMPLEME', 'Stav implementace', 'NA')),
komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;

INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
    ('DRUHSMPROC', 'XX', 'Neurčen', 1),
    ('DRUHSMPROC', 'OB', 'Obchodní proces', 2),
    ('DRUHSMPROC', 'SY', 'Systémový proces', 3),
    ('DRUHSMPROC', 'DA', 'Dávkové zpracování', 4),
    ('KAPI_LOG', 'X', 'Neurčena', 1),
    ('KAPI_LOG', 'D', 'Datová', 2),
    ('KAPI_LOG', 'B', 'Aplikační logika', 3),
    ('KAPI_LOG', 'P', 'Prezentační', 4),
    ('KAPI_FYZ', 'XXX', 'Neurčena', 1),
    ('KAPI_FYZ', 'SRV', 'Databázový server', 2),
    ('KAPI_FYZ', 'KLI', 'Klient', 3),
    ('KAPI_FYZ', 'PRG', 'Samostatný program', 4),
    ('STAV_IMPLEME', 'NA', 'Nezahájena', 1),
    ('STAV_IMPLEME', 'RO', 'Rozpracována', 2),
    ('STAV_IMPLEME', 'HO', 'Hotova', 3),
    ('STAV_IMPLEME', 'OV', 'Ověřena', 4);

UPDATE TSMFLD f SET CISELNIK_SMFLD = x.ciselnik
FROM (VALUES ('TSMPRC', 'DRUH_SMPRC', 'DRUHSMPROC'), ('TSMSOU', 'KAPI_LOG_SMSOU', 'KAPI_LOG'),
             ('TSMSOU', 'KAPI_FYZ_SMSOU', 'KAPI_FYZ'), ('TSMSOU', 'STAV_IMPLEMENT_SMSOU', 'STAV_IMPLEME'))
    AS x(tabulka, pole, ciselnik)
WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity(x.tabulka)
  AND f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = x.pole);

WITH procesy (tech, nazev, kriticky, druh) AS (VALUES
    ('PRC_UZAVERKA', 'Měsíční uzávěrka', true, 'OB'),
    ('PRC_UPGRADE', 'Upgrade datové větve', true, 'SY'),
    ('PRC_ZALOHA', 'Noční záloha', false, 'DA')),
komponenty AS (SELECT procesy.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMPC', nazev, tech) AS id FROM procesy)
INSERT INTO TSMPRC (ID_SMPRC, KRITICKY_SMPRC, DRUH_SMPRC) SELECT id, kriticky, druh FROM komponenty;

WITH soucastky (tech, nazev, kapiLog, kapiFyz, stav) AS (VALUES
    ('SOU_SLOVNIK', 'Datový slovník', 'D', 'KLI', 'HO'),
    ('SOU_FILTRY', 'Filtry seznamů', 'P', 'KLI', 'RO'),
    ('SOU_PRAVA', 'Práva k objektům', 'D', 'SRV', 'OV'),
    ('SOU_EXPORT', 'Export dat', 'B', 'PRG', 'NA')),
komponenty AS (SELECT soucastky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMSO', nazev, tech) AS id FROM soucastky)
INSERT INTO TSMSOU (ID_SMSOU, KAPI_LOG_SMSOU, KAPI_FYZ_SMSOU, STAV_IMPLEMENT_SMSOU)
SELECT id, kapiLog, kapiFyz, stav FROM komponenty;
