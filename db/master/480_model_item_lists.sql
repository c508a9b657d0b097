-- The system model of what db/lumravia/480 changes for the item lists of
-- delivery notes, orders and jobs.

SELECT Model_Entita('TPRSKA', 'Skladové produkty');

SELECT Model_Pole(tabulka, sloupec, nazev) FROM (VALUES
    ('TPRSKA', 'ID_PRSKA', 'Produkt'),
    ('TPRSKA', 'DRUH_PRSKA', 'Druh skladové karty'),
    ('TDOKOV', 'PORADI_DOKOV', 'Pořadí'),
    ('TPROCI', 'ID_SUBJC_PROCI', 'Partner')) AS x(tabulka, sloupec, nazev);

-- What the item list computes for each item is no longer a column.
DELETE FROM TOBJCT WHERE ID_OBJCT IN (
    SELECT f.ID_SMFLD FROM TSMFLD f JOIN TSMKOM k ON k.ID_SMKOM = f.ID_SMFLD
    WHERE f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOV')
      AND k.NAZEV_TECH_SMKOM IN ('VYPORADAN_DOKOV', 'VYPOR_UPL_DOKOV', 'MNOZ_BLOKOV_DOKOV', 'DOPORUCENI_DOKOV',
                                 'OK_DODAV_DOKOV', 'PROD_CENA_DOKOV', 'CASTKA_SKLAD_DOKOV', 'CASTKA_FAKT_DOKOV',
                                 'CASTKA_DOCEN_DOKOV', 'CENA_OBJ_CELK_DOKOV', 'CENA_KALKNAK_CELK_DOKOV',
                                 'PRIJMY_BUDOU_DOKOV', 'MNOZ_DOOBJEDNAT_DOKOV'));

-- An item's product shows as the product's name.
UPDATE TSMFLD f SET ZOBRAZENI_SMFLD = '1' FROM TSMKOM k
WHERE k.ID_SMKOM = f.ID_SMFLD AND f.ID_SMENT_SMFLD = Dej_Id_Entity('TDOKOV') AND k.NAZEV_TECH_SMKOM = 'ID_PRODU_DOKOV';

-- The heads of item lists in the second case, for the lists' print titles.
UPDATE TSMTRI t SET NAZEV_2P_SMTRI = x.nazev FROM (VALUES
    ('OBDODLPR', 'dodacího listu přijatého'), ('OBDODLVY', 'dodacího listu vydaného'),
    ('OBDMSMBD', 'objednávky dodavateli'), ('OBDMSMBZ', 'objednávky od zákazníka'),
    ('OBDMSMBV', 'výrobní zakázky'), ('OBPCZA', 'zakázky')) AS x(kod, nazev)
WHERE t.KOD_TRIDY_SMTRI = x.kod AND t.NAZEV_2P_SMTRI IS NULL;

-- The row a component row hangs under.
SELECT Model_Pole('TDOKOV', 'ID_MASTER_DOKOV', 'Nadřízený řádek');
