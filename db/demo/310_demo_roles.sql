-- Roles of the users in the system model, and who fills them in a group:
-- the salesman approves the purchases and leads the sales group.

DO $$
DECLARE
    r record;
    id bigint;
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    obchod bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Obchod');
BEGIN
    FOR r IN SELECT * FROM (VALUES
            ('Schvalovatel nákupu', 'SCHVALOVATEL_NAKUPU', 'Schvaluje objednávky u dodavatelů.', true),
            ('Vedoucí skupiny', 'VEDOUCI_SKUPINY', 'Rozděluje práci členům skupiny.', true),
            ('Správce vozového parku', 'SPRAVCE_VOZIDEL', 'Eviduje služební vozidla a jejich jízdy.', false))
            AS x(nazev, tech, popis, obchodnik) LOOP
        id := DEJ_CIS_ID();
        INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, TEXT_OBJCT, PRAVA_OTH_OBJCT)
            VALUES (id, 'OBSMRU', r.nazev, r.popis, 'R');
        INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) VALUES (id, r.tech);
        INSERT INTO TSMROU (ID_SMROU) VALUES (id);
        IF r.obchodnik THEN
            INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR, ID_SMROU_UROGR)
                VALUES (nextval('seq_id_radek'), obchodnik, obchod, id);
        END IF;
    END LOOP;
END $$;
