-- The system model of the distribution lists' table.

SELECT Model_Entita('TDLIST', 'Distribuční seznamy');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'ID_DLIST', 'ID distribučního seznamu'),
    ('TDLIST', 'ODESILAT_SMI_DLIST', 'Odesílat smí')
) AS x(t, c, l);
SELECT Model_Pole('TVADLU', 'TYP_PRAVA_VADLU', 'Právo ke schránce');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'AVIZO_VSEM_DLIST', 'Avízo všem členům'),
    ('TVADLU', 'DELEGAT_VADLU', 'Delegát')
) AS x(t, c, l);

-- Whether the delegate dialog of the distribution lists opens when the
-- program starts.
INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, NAZEV_PREDE, DATTYP_PREDE, DFLT_HODNOTA_PREDE,
    STD1_PREDE, STD2_PREDE, MINHODN_PREDE, MAXHODN_PREDE) VALUES
    ('IFC', 'UNIV', 'DELEGAT_PRI_STARTU', 'Nabízet delegáta distribučních seznamů při startu', 1, '1', '0', '1',
     NULL, NULL);

SELECT Model_Entita('TVADLH', 'Hesla členů k datovým schránkám');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TDLIST', 'DAT_SCHRANKA_DLIST', 'Datová schránka'),
    ('TVADLU', 'ID_UZIV_DS_VADLU', 'Přihlašovací jméno k datové schránce'),
    ('TVADLU', 'IDENT_CERT_DS_VADLU', 'Certifikát k datové schránce'),
    ('TSUBJC', 'ID_ROOT_SPISY_SUBJC', 'Kořen spisů'),
    ('TVADLH', 'ID_VADLH', 'ID vazby'),
    ('TVADLH', 'PWD_UZIV_DS_VADLH', 'Heslo k datové schránce')
) AS x(t, c, l);

SELECT Model_Pole('TDLIST', 'EML_OBJEM_CELK_DLIST', 'Objem zásilek');
