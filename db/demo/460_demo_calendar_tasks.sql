-- Tasks and calendar entries of the demonstration users at the end of the
-- year: tasks the administrator gave to the others (one fulfilled, one
-- overdue, one declined, one not yet seen) and one of her own; meetings in
-- the calendars of users and of a group, with an invitation still waiting.

DO $$
DECLARE
    r record;
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    -- As every object of the firm, they belong to all users: a solver and
    -- the invited read them.
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    objekt bigint;
    vazba bigint;
    resitel bigint;
BEGIN
    FOR r IN SELECT * FROM (VALUES
            ('demospravce', 'Připravit uzávěrku roku 2026', '5', TIMESTAMP '2026-12-01 08:00', TIMESTAMP '2027-01-15 16:00', NULL::timestamp, true),
            ('demoucetni', 'Zaúčtovat bankovní výpisy za listopad', '4', TIMESTAMP '2026-12-01 08:00', TIMESTAMP '2026-12-10 16:00', TIMESTAMP '2026-12-09 14:30', true),
            ('demoucetni', 'Odeslat přiznání k DPH za listopad', '5', TIMESTAMP '2026-12-10 08:00', TIMESTAMP '2026-12-18 16:00', NULL, true),
            ('demoobchodnik', 'Obvolat zákazníky s neuhrazenými fakturami', '3', TIMESTAMP '2026-12-14 08:00', TIMESTAMP '2026-12-30 16:00', NULL, false),
            ('demoskladnik', 'Inventura hlavního skladu', '3', TIMESTAMP '2026-12-28 07:00', TIMESTAMP '2026-12-31 14:00', NULL, NULL))
            AS x(login, nazev, priorita, od, limit_konce, splneno, prijato) LOOP
        objekt := CREATE_OBJCT('OBPCTS', r.nazev, spravce, vsichni);
        UPDATE TOBJCT SET ID_AUTOR_OBJCT = spravce WHERE ID_OBJCT = objekt;
        resitel := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = r.login);
        vazba := NULL;
        CALL Create_Vazba(resitel, objekt, 172, vazba,
                          DtActualStart => r.od, DtLimitEnd => r.limit_konce, DtActualEnd => r.splneno);
        UPDATE TVAZBY SET ID_AUTOR_VAZBY = spravce, ID_VLASTNIK_VAZBY = spravce, ACTUAL_VAZBY = r.prijato
        WHERE ID_VAZBY = vazba;
        INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO) VALUES (vazba, r.priorita);
    END LOOP;

    -- Meetings: the first listed calendar owns the entry and invited the
    -- others; DT_VALID_VAZBY 31.12.2032 marks an invitation not answered.
    FOR r IN SELECT * FROM (VALUES
            ('Porada vedení', TIMESTAMP '2026-12-21 09:00', TIMESTAMP '2026-12-21 10:30',
             ARRAY['demospravce', 'demoucetni', 'demoobchodnik']),
            ('Vánoční večírek firmy', TIMESTAMP '2026-12-22 17:00', TIMESTAMP '2026-12-22 22:00',
             ARRAY['demospravce', 'Všichni uživatelé']),
            ('Schůzka s dodavatelem tonerů', TIMESTAMP '2027-01-07 13:00', TIMESTAMP '2027-01-07 14:00',
             ARRAY['demoobchodnik', 'demoskladnik']))
            AS x(nazev, od, do_, kalendare) LOOP
        DECLARE
            vlastnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = r.kalendare[1]);
            i integer;
            ucastnik bigint;
        BEGIN
            objekt := CREATE_OBJCT('OBPCCE', r.nazev, vlastnik, vsichni);
            FOR i IN 1 .. array_length(r.kalendare, 1) LOOP
                ucastnik := coalesce((SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = r.kalendare[i]),
                                     (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = r.kalendare[i]));
                vazba := NULL;
                CALL Create_Vazba(ucastnik, objekt, 182, vazba, DtActualStart => r.od, DtLimitEnd => r.do_,
                                  DtActualEnd => r.do_);
                UPDATE TVAZBY SET ID_AUTOR_VAZBY = vlastnik, ID_VLASTNIK_VAZBY = vlastnik, ACTUAL_VAZBY = true,
                    DT_VALID_VAZBY = CASE WHEN i = 3 THEN TIMESTAMP '2032-12-31 00:00' END,
                    ID_OTEC_VAZBY = CASE WHEN i > 1 THEN (SELECT min(ID_VAZBY) FROM TVAZBY
                                                          WHERE ID_ROLES_VAZBY = 182 AND ID_B_VAZBY = objekt) END
                WHERE ID_VAZBY = vazba;
                INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY)
                    VALUES (DEJ_CIS_ID(), vazba, r.od, r.do_, true);
            END LOOP;
        END;
    END LOOP;
END $$;

-- The year-end closing's subtasks, given by the administrator: the cash
-- book closed already (ended, so the open ones hide it, and handed to no
-- one), the balances for the accountant and the inventory of the assets,
-- with a step of its own, for the storekeeper.
DO $$
DECLARE
    r record;
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    uzaverka bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBPCTS'
                        AND NAZEV_OBJCT = 'Připravit uzávěrku roku 2026');
    inventura bigint;
    objekt bigint;
    vazba bigint;
    resitel bigint;
BEGIN
    PERFORM CREATE_OBJCT('OBPCTS', 'Uzavřít pokladní knihu', spravce, vsichni, OtecObjct => uzaverka);
    UPDATE TOBJCT SET DAT_ZANIK_OBJCT = TIMESTAMP '2026-12-30 15:00'
    WHERE TRIDA_OBJCT = 'OBPCTS' AND NAZEV_OBJCT = 'Uzavřít pokladní knihu';
    PERFORM CREATE_OBJCT('OBPCTS', 'Odsouhlasit saldokonto odběratelů', spravce, vsichni, OtecObjct => uzaverka);
    inventura := CREATE_OBJCT('OBPCTS', 'Inventarizace majetku', spravce, vsichni, OtecObjct => uzaverka);
    PERFORM CREATE_OBJCT('OBPCTS', 'Sepsat inventurní soupis', spravce, vsichni, OtecObjct => inventura);
    UPDATE TOBJCT SET ID_AUTOR_OBJCT = spravce WHERE OTEC_OBJCT IN (uzaverka, inventura);
    FOR r IN SELECT * FROM (VALUES
            ('demoucetni', 'Odsouhlasit saldokonto odběratelů', '4', TIMESTAMP '2027-01-04 08:00', TIMESTAMP '2027-01-08 16:00',
             'Porovnat saldokonto s knihou pohledávek k 31.12.2026 a rozdíly vysvětlit.'),
            ('demoskladnik', 'Inventarizace majetku', '3', TIMESTAMP '2027-01-04 08:00', TIMESTAMP '2027-01-12 16:00',
             'Fyzická inventura dlouhodobého majetku podle karet majetku.'),
            ('demoskladnik', 'Sepsat inventurní soupis', '3', TIMESTAMP '2027-01-11 08:00', TIMESTAMP '2027-01-12 12:00',
             NULL))
            AS x(login, nazev, priorita, od, limit_konce, zadani) LOOP
        objekt := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBPCTS' AND NAZEV_OBJCT = r.nazev);
        resitel := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = r.login);
        vazba := NULL;
        CALL Create_Vazba(resitel, objekt, 172, vazba,
                          DtActualStart => r.od, DtLimitEnd => r.limit_konce);
        UPDATE TVAZBY SET ID_AUTOR_VAZBY = spravce, ID_VLASTNIK_VAZBY = spravce, ACTUAL_VAZBY = true,
            POZNAMKA_VAZBY = r.zadani
        WHERE ID_VAZBY = vazba;
        INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO) VALUES (vazba, r.priorita);
    END LOOP;
END $$;
