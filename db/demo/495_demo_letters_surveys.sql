-- A letter of the demonstration firm: the invitation to its spring fair,
-- sent to two customers, one with a supplement to its address; and a
-- survey of the customers' satisfaction with the deliveries, with its
-- ordered answer variants and two recorded answers; and a call from the
-- bakery's buyer asking after her order.

DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    pekarna bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    truhlar bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '16180330');
    dopis bigint;
    anketa bigint;
    hovor bigint;
    nakupci bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOS' AND NAZEV_OBJCT = 'Vondroušková Jarmila');
    vazba bigint;
BEGIN
    dopis := CREATE_OBJCT('OBKOBP', 'Pozvánka na jarní veletrh', spravce, vsichni);
    UPDATE TOBJCT SET CISLO_OBJCT = 'BP-2027/0004', ID_AUTOR_OBJCT = spravce, PRAVA_GRP_OBJCT = 'RWD',
        TEXT_OBJCT = 'Srdečně Vás zveme na jarní veletrh kancelářských potřeb, který pořádáme 15. března 2027 '
                     'v naší prodejně. Připravili jsme pro Vás ukázky nového sortimentu a veletržní slevy.'
    WHERE ID_OBJCT = dopis;
    UPDATE TPOSTA SET DO_POSTA = 'O', VICE_STRAN_POSTA = true, DOPORUCENE_POSTA = true WHERE ID_POSTA = dopis;
    FOR vazba IN
        INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY,
                            ID_AUTOR_VAZBY)
        SELECT DEJ_CIS_ID(), 200, o.ID_OBJCT, dopis, o.TRIDA_OBJCT, 'OBKOBP', spravce
        FROM TOBJCT o WHERE o.ID_OBJCT IN (pekarna, truhlar)
        RETURNING ID_VAZBY
    LOOP
        INSERT INTO TVAOAP (ID_VAOAP, DOPL_ADR_VAOAP)
            SELECT vazba, 'k rukám vedoucího nákupu' FROM TVAZBY WHERE ID_VAZBY = vazba AND ID_A_VAZBY = pekarna;
    END LOOP;

    anketa := CREATE_OBJCT('OBKOAN', 'Spokojenost s dodávkami', spravce, vsichni);
    UPDATE TOBJCT SET ID_AUTOR_OBJCT = spravce, PRAVA_GRP_OBJCT = 'RWD', DAT_VZNIK_OBJCT = DATE '2027-01-01',
        DAT_ZANIK_OBJCT = DATE '2027-06-30'
    WHERE ID_OBJCT = anketa;
    UPDATE TANKET SET OTAZKA_ANKET = 'Jak jste spokojeni s rychlostí našich dodávek?' WHERE ID_ANKET = anketa;
    INSERT INTO TANVAR (ID_ANKET_ANVAR, ODPOVED_ANVAR, POCET_ODPOVEDI_ANVAR) VALUES
        (anketa, 'Velmi spokojeni', 1), (anketa, 'Spíše spokojeni', 1), (anketa, 'Nespokojeni', 0);
    INSERT INTO TANKOD (ID_ANKET_ANKOD, IDI_ANVAR_ANKOD, ID_UZIVA_ANKOD, ID_ALIAS_KONT_ANKOD, TS_ZAZNAM_ANKOD,
                        KOMENT_ANKOD)
    VALUES (anketa, 1, spravce, pekarna, TIMESTAMP '2027-01-12 09:30', 'Toner přišel druhý den po objednání.'),
           (anketa, 2, spravce, truhlar, TIMESTAMP '2027-01-20 14:10', 'Papír jednou přišel o týden později.');

    hovor := CREATE_OBJCT('OBKOHV', 'Dotaz na dodání tonerů', spravce, vsichni);
    UPDATE TOBJCT SET CISLO_OBJCT = 'HV-2027/0001', ID_AUTOR_OBJCT = spravce, PRAVA_GRP_OBJCT = 'RWD',
        DAT_VZNIK_OBJCT = TIMESTAMP '2027-01-08 10:15',
        TEXT_OBJCT = 'Paní Vondroušková se ptala, kdy dorazí objednané tonery. Slíbili jsme dodání do pátku.'
    WHERE ID_OBJCT = hovor;
    UPDATE THOVOR SET TYP_HOVOR = 'PRI', USKUTECNEN_HOVOR = true, ID_PROTISTRANA_HOVOR = pekarna,
        ID_PROTI_UPRES_HOVOR = nakupci, SPOJE_HOVOR = E'Tel: +420 568 000 222\r\n'
    WHERE ID_HOVOR = hovor;
END $$;
