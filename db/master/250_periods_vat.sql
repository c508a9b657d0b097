-- Accounting periods (calendar years) from 2026 to the year the branch is
-- made in, at least 2027, with their months as part periods, monthly VAT
-- periods with the Czech rates (basic 21 %, reduced 12 %, as in force since
-- 2024) and the kinds of taxable supply: a branch made in a later year
-- writes today's documents as one made now does. Periods are numbered by
-- year (2026) and by year and month (202601).

INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD)
SELECT rok, rok::text, 'Účetní období ' || rok, make_date(rok, 1, 1), make_date(rok, 12, 31)
FROM generate_series(2026, greatest(2027, extract(year FROM current_date)::integer)) AS rok;

WITH mesice (rok, mesic, nazev) AS (
    SELECT IDI_UCOBD, mesic, (ARRAY['Leden', 'Únor', 'Březen', 'Duben', 'Květen', 'Červen', 'Červenec', 'Srpen',
                                    'Září', 'Říjen', 'Listopad', 'Prosinec'])[mesic] || ' ' || IDI_UCOBD
    FROM TUCOBD CROSS JOIN generate_series(1, 12) AS mesic),
dilci AS (
    INSERT INTO TDUCOB (IDI_DUCOB, IDI_UCOBD_DUCOB, NAZEV_DUCOB, DT_START_DUCOB, DT_END_DUCOB)
    SELECT rok * 100 + mesic, rok, nazev, make_date(rok, mesic, 1),
           (make_date(rok, mesic, 1) + interval '1 month - 1 day')::date
    FROM mesice)
INSERT INTO TDPHOB (IDI_DPHOB, NAZEV_DPHOB, DT_START_DPHOB, DT_END_DPHOB, ZAKL_SAZ_DPH_DPHOB, SNIZ_SAZ_DPH_DPHOB)
SELECT rok * 100 + mesic, 'DPH ' || lower(nazev), make_date(rok, mesic, 1),
       (make_date(rok, mesic, 1) + interval '1 month - 1 day')::date, 21, 12
FROM mesice;

-- Every period belongs to the Czech VAT return.
INSERT INTO TDPHHL (IDI_DPHHL, NAZEV_DPHHL) VALUES (1, 'Přiznání k DPH');
UPDATE TDPHOB SET IDI_DPHHL_DPHOB = 1 WHERE IDI_DPHHL_DPHOB IS NULL;

-- Letters: TYP_PLNENI U issued, P received; OBLAST_SIDLA T home country,
-- E other EU state, M outside the EU; JE_PLATCE A/N; ZPUS_ZDAN Z basic
-- rate, S reduced rate, O exempt (0 %), R reverse charge, M margin scheme; NAROK_ODP P full
-- deduction, B none; X any. Lines are those of the Czech VAT return.
INSERT INTO TDPHDR (IDI_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, JE_PLATCE_DPHDR, ZPUS_ZDAN_DPHDR,
    NAROK_ODP_DPHDR, STRANA_DPH_UCTU_DPHDR, UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR, NAZEV_DPHDR) VALUES
    (1, 'U', 'T', 'X', 'Z', 'X', 'D', NULL, '343-021', '1', 'Uskutečněné plnění v tuzemsku - základní sazba 21 %'),
    (2, 'U', 'T', 'X', 'S', 'X', 'D', NULL, '343-012', '2', 'Uskutečněné plnění v tuzemsku - snížená sazba 12 %'),
    (3, 'U', 'T', 'X', 'O', 'X', NULL, NULL, NULL, '50', 'Osvobozené plnění v tuzemsku bez nároku na odpočet (0 %)'),
    (4, 'U', 'E', 'A', 'O', 'X', NULL, NULL, NULL, '20', 'Dodání zboží do jiného členského státu (0 %)'),
    (5, 'U', 'M', 'X', 'O', 'X', NULL, NULL, NULL, '22', 'Vývoz zboží mimo EU (0 %)'),
    (6, 'U', 'T', 'A', 'R', 'X', NULL, NULL, NULL, '25', 'Přenesení daňové povinnosti - dodavatel'),
    (7, 'P', 'T', 'A', 'Z', 'P', 'M', '343-121', NULL, '40', 'Přijaté plnění v tuzemsku - základní sazba 21 %, plný nárok'),
    (8, 'P', 'T', 'A', 'S', 'P', 'M', '343-112', NULL, '41', 'Přijaté plnění v tuzemsku - snížená sazba 12 %, plný nárok'),
    (9, 'P', 'T', 'A', 'Z', 'B', NULL, NULL, NULL, NULL, 'Přijaté plnění v tuzemsku - základní sazba 21 %, bez nároku'),
    (10, 'P', 'E', 'A', 'Z', 'P', 'M', '343-121', '343-021', '3', 'Pořízení zboží z jiného členského státu - základní sazba 21 %'),
    (11, 'P', 'E', 'A', 'S', 'P', 'M', '343-112', '343-012', '4', 'Pořízení zboží z jiného členského státu - snížená sazba 12 %'),
    (12, 'P', 'T', 'A', 'R', 'P', 'M', '343-121', '343-021', '10', 'Přenesení daňové povinnosti - příjemce, základní sazba 21 %'),
    (13, 'P', 'M', 'X', 'Z', 'P', 'M', '343-121', NULL, '7', 'Dovoz zboží - základní sazba 21 %');

-- A kind of another state, a kind the user fills in himself (EDITABLE) and
-- the margin scheme of used goods (ZPUS_ZDAN M) until June 2026 and from
-- July 2026 on.
INSERT INTO TDPHDR (IDI_DPHDR, STAT_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, ZPUS_ZDAN_DPHDR,
    STRANA_DPH_UCTU_DPHDR, UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR, NAZEV_DPHDR, EDITABLE_DPHDR,
    IDI_DPHOB_OD_DPHDR, IDI_DPHOB_DO_DPHDR) VALUES
    (14, 'AT', 'U', 'T', 'Z', 'D', NULL, '343-020', '1', 'Rakousko - tuzemské plnění, základní sazba 20 %', false, 0, NULL),
    (15, 'CZ', 'X', 'X', 'O', NULL, NULL, NULL, '99', 'Opravný doklad - druh zadaný ručně', true, 0, NULL),
    (16, 'CZ', 'U', 'T', 'M', 'D', NULL, '343-021', '26', 'Zvláštní režim použitého zboží do června 2026', false, 0, 202606),
    (17, 'CZ', 'U', 'T', 'M', 'D', NULL, '343-021', '26', 'Zvláštní režim použitého zboží od července 2026', false, 202607, NULL)
ON CONFLICT (IDI_DPHDR) DO NOTHING;

-- Services across the EU's borders and the triangular trade (the middle
-- person's acquisition and supply); SPEC_PROD S a service, Z goods. A
-- service received is taxed by the customer: both VAT accounts. Their
-- TYP_PLNENI X keeps them out of the kind a row's taxation determines
-- (such a supply looks like the plain EU supply of kinds 4 and 10, and a
-- tie would ask at every row); the user chooses them in the row.
INSERT INTO TDPHDR (IDI_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, JE_PLATCE_DPHDR, ZPUS_ZDAN_DPHDR,
    NAROK_ODP_DPHDR, SPEC_PROD_DPHDR, STRANA_DPH_UCTU_DPHDR, UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR,
    NAZEV_DPHDR) VALUES
    (61, 'X', 'E', 'A', 'O', 'X', 'S', NULL, NULL, NULL, '21', 'Poskytnutí služby do jiného členského státu (0 %)'),
    (62, 'X', 'E', 'A', 'Z', 'P', 'S', 'M', '343-121', '343-021', '5',
     'Přijetí služby z jiného členského státu - základní sazba 21 %'),
    (63, 'X', 'E', 'A', 'O', 'X', 'Z', NULL, NULL, NULL, '30', 'Pořízení zboží prostřední osobou v třístranném obchodu'),
    (64, 'X', 'E', 'A', 'O', 'X', 'Z', NULL, NULL, NULL, '31', 'Dodání zboží prostřední osobou v třístranném obchodu')
ON CONFLICT (IDI_DPHDR) DO NOTHING;
