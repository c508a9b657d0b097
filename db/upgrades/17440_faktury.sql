-- Faktury vydané a přijaté: odběratel, příjemce dodávky a volby tisku
-- faktury vydané (TPRODE), tabulka faktur přijatých TNAKUP s dodavatelem,
-- odběrním místem, schválením nákupu a částkou dle dodavatele, tabulka
-- zálohových listů vydaných TZALVY s odběratelem, procedury
-- Dej_Dflt_SubUc, Dej_Castku_Parovani, PAN_SCHVALEN_NAKUP s činností
-- schválení a Vytvor_Radek_ReverseCharge, typy vazeb 130 a 233, model polí
-- a číselník základny splatnosti ZAKL_DAT_SPL.
ALTER TABLE TPRODE
    ADD COLUMN IF NOT EXISTS ID_ODBERATEL_PRODE bigint,
    ADD COLUMN IF NOT EXISTS ID_PRIJEMCE_PRODE bigint,
    ADD COLUMN IF NOT EXISTS PRIJEMCE_ODKAZEM_PRODE boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS PRIJEMCE_PRODE text,
    ADD COLUMN IF NOT EXISTS URCENI_PRIJEMCE_PRODE char(1) NOT NULL DEFAULT 'K',
    ADD COLUMN IF NOT EXISTS KONEC_PRIJ_PRODE varchar(255),
    ADD COLUMN IF NOT EXISTS TISKNOUT_SEZDL_PRODE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS TISKNOUT_CASTKU_NM_PRODE boolean NOT NULL DEFAULT false,
    ADD COLUMN IF NOT EXISTS GROUP_BY_PRODU_PRODE boolean NOT NULL DEFAULT false;
-- The customer of the invoices made before: their counter-party.
UPDATE TPRODE SET ID_ODBERATEL_PRODE = o.ID_ACTOR_OBJCT FROM TOBJCT o
    WHERE o.ID_OBJCT = ID_PRODE AND ID_ODBERATEL_PRODE IS NULL AND o.ID_ACTOR_OBJCT IS NOT NULL;

CREATE TABLE IF NOT EXISTS TNAKUP (
    ID_NAKUP bigint PRIMARY KEY REFERENCES TDADOK ON DELETE CASCADE,
    ID_DODAVATEL_NAKUP bigint,
    ID_VYDEJCE_NAKUP bigint,
    SCHVALEN_NAKUP boolean NOT NULL DEFAULT false,
    POVOL_PLATBU_NAKUP boolean NOT NULL DEFAULT false,
    CAST_CELK_ORIG_NAKUP numeric(18, 4),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tnakup' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tnakup', 'id_nakup');
    END IF;
END $$;
CREATE TABLE IF NOT EXISTS TZALVY (
    ID_ZALVY bigint PRIMARY KEY REFERENCES TZALPR ON DELETE CASCADE,
    ID_ODBERATEL_ZALVY bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_policies WHERE tablename = 'tzalvy' AND schemaname = current_schema()) THEN
        PERFORM Chran_Objektovou_Tabulku('tzalvy', 'id_zalvy');
    END IF;
END $$;
INSERT INTO TZALVY (ID_ZALVY, ID_ODBERATEL_ZALVY)
    SELECT z.ID_ZALPR, o.ID_ACTOR_OBJCT FROM TZALPR z JOIN TOBJCT o ON o.ID_OBJCT = z.ID_ZALPR
    WHERE o.TRIDA_OBJCT LIKE 'OBDOZLVY%' ON CONFLICT (ID_ZALVY) DO NOTHING;
-- The received invoices made before get their row.
INSERT INTO TNAKUP (ID_NAKUP, ID_DODAVATEL_NAKUP)
    SELECT d.ID_DADOK, o.ID_ACTOR_OBJCT FROM TDADOK d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DADOK
    WHERE o.TRIDA_OBJCT LIKE 'OBDODDNA%' ON CONFLICT (ID_NAKUP) DO NOTHING;

-- The counter-party's default bank account (its first account when none is
-- marked default); nothing without the read right on the contact.
CREATE OR REPLACE PROCEDURE Dej_Dflt_SubUc(IdSubjc bigint, INOUT Cislo text DEFAULT NULL, INOUT Swift text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    Cislo := NULL;
    Swift := NULL;
    IF IdSubjc IS NULL OR NOT Pravo_Objct_Uziv(IdSubjc, 'R') THEN
        RETURN;
    END IF;
    SELECT CISLO_BANUC_SUBUC, SWIFT_BANUC_SUBUC INTO Cislo, Swift FROM TSUBUC
        WHERE ID_SUBJC_SUBUC = IdSubjc ORDER BY STD_SUBUC DESC, _recnum LIMIT 1;
END $$;

-- What a document will pair, signed by its pairing side (the credit side
-- negative): the stored amount once issued, before that the rows' total in
-- the document currency (Oper) and in the home currency (NM).
CREATE OR REPLACE PROCEDURE Dej_Castku_Parovani(IdDokla bigint, INOUT CastkaPardoNM numeric DEFAULT NULL,
                                     INOUT CastkaPardoOper numeric DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    znamenko integer;
    vystaven boolean;
BEGIN
    SELECT CASE STRANA_PAROV_DOKLA WHEN 'D' THEN -1 WHEN 'M' THEN 1 ELSE 0 END, coalesce(VYSTAVEN_DOKLA, false)
        INTO znamenko, vystaven FROM TDOKLA WHERE ID_DOKLA = IdDokla;
    IF NOT FOUND THEN
        CastkaPardoNM := 0;
        CastkaPardoOper := 0;
        RETURN;
    END IF;
    IF vystaven THEN
        SELECT coalesce(CASTKA_POC_PARDO, 0), coalesce(CASTKA_P_NM_PARDO, 0) INTO CastkaPardoOper, CastkaPardoNM
            FROM TPARDO WHERE ID_PARDO = IdDokla;
        CastkaPardoOper := coalesce(CastkaPardoOper, 0);
        CastkaPardoNM := coalesce(CastkaPardoNM, 0);
        RETURN;
    END IF;
    SELECT znamenko * coalesce(sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB), 0),
           znamenko * coalesce(sum(CASTKA_Z_NM_DOKOB + CASTKA_D_NM_DOKOB), 0)
        INTO CastkaPardoOper, CastkaPardoNM FROM TDOKOB WHERE ID_DOKLA_DOKOB = IdDokla;
END $$;

-- The purchase approval of a received invoice; Naostro false only checks.
-- The approver needs the activity SCHVALEN_NAKUP on the invoice.
CREATE OR REPLACE PROCEDURE PAN_SCHVALEN_NAKUP(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TNAKUP WHERE ID_NAKUP = IdObjct) THEN
        PERFORM Odmitni(format('Faktura přijatá %s neexistuje.', IdObjct));
    END IF;
    IF NOT Pravo_Uziv_Cinnost(IdObjct, NULL, 'SCHVALEN_NAKUP') THEN
        PERFORM Odmitni(format('Nemáte právo schvalovat nákup (činnost SCHVALEN_NAKUP) faktury %s.',
                               coalesce(Dej_Nazev_Objct(IdObjct), IdObjct::text)));
    END IF;
    IF Naostro THEN
        UPDATE TNAKUP SET SCHVALEN_NAKUP = Hodnota WHERE ID_NAKUP = IdObjct AND SCHVALEN_NAKUP IS DISTINCT FROM Hodnota;
    END IF;
END $$;

SELECT Model_Entita('TNAKUP', 'Faktury přijaté');
SELECT Model_Entita('TZALVY', 'Zálohové listy vydané');
SELECT Model_Pole(t, c, l) FROM (VALUES
    ('TPRODE', 'ID_ODBERATEL_PRODE', 'Odběratel'), ('TPRODE', 'ID_PRIJEMCE_PRODE', 'Příjemce dodávky'),
    ('TPRODE', 'PRIJEMCE_ODKAZEM_PRODE', 'Příjemce odkazem'), ('TPRODE', 'PRIJEMCE_PRODE', 'Příjemce (text)'),
    ('TPRODE', 'URCENI_PRIJEMCE_PRODE', 'Určení příjemce'), ('TPRODE', 'KONEC_PRIJ_PRODE', 'Konečný příjemce'),
    ('TPRODE', 'TISKNOUT_SEZDL_PRODE', 'Tisk dodacích listů'),
    ('TPRODE', 'TISKNOUT_CASTKU_NM_PRODE', 'Tisknout přepočet do národní měny'),
    ('TPRODE', 'GROUP_BY_PRODU_PRODE', 'Sdružovat řádky se stejným produktem'),
    ('TNAKUP', 'ID_NAKUP', 'Doklad'), ('TNAKUP', 'ID_DODAVATEL_NAKUP', 'Dodavatel'),
    ('TNAKUP', 'ID_VYDEJCE_NAKUP', 'Odběrní místo'), ('TNAKUP', 'SCHVALEN_NAKUP', 'Nákup schválen'),
    ('TNAKUP', 'POVOL_PLATBU_NAKUP', 'Platba povolena'),
    ('TNAKUP', 'CAST_CELK_ORIG_NAKUP', 'Celkem dle dodavatele'),
    ('TZALVY', 'ID_ZALVY', 'Doklad'), ('TZALVY', 'ID_ODBERATEL_ZALVY', 'Odběratel')
) AS x(t, c, l);

UPDATE TSMTRI SET TABULKA_SMTRI = 'TNAKUP' WHERE KOD_TRIDY_SMTRI = 'OBDODDNA';
UPDATE TSMTRI SET TABULKA_SMTRI = 'TZALVY' WHERE KOD_TRIDY_SMTRI = 'OBDOZLVY';

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TSMCIS WHERE KOD_SMCIS = 'ZAKL_DAT_SPL') THEN
        WITH ciselniky (kod, nazev, dflt) AS (VALUES ('ZAKL_DAT_SPL', 'Základna splatnosti', 'U')),
        komponenty AS (SELECT ciselniky.*, Model_Komponenta(DEJ_CIS_ID(), 'OBSMCI', nazev, kod) AS id FROM ciselniky)
        INSERT INTO TSMCIS (ID_SMCIS, KOD_SMCIS, MALY_CISHL_SMCIS, DEFAULT_KLIC_SMCIS) SELECT id, kod, true, dflt FROM komponenty;
        INSERT INTO TCISOB (KOD_SMCIS_CISOB, KLIC_CISOB, NAZEV_CISOB, PORADI_CISOB) VALUES
            ('ZAKL_DAT_SPL', 'U', 'Datum účetního případu', 1),
            ('ZAKL_DAT_SPL', 'P', 'Datum zdanitelného plnění', 2),
            ('ZAKL_DAT_SPL', 'V', 'Datum vystavení', 3);
    END IF;
END $$;
UPDATE TSMFLD f SET CISELNIK_SMFLD = 'ZAKL_DAT_SPL'
WHERE f.ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'ZAKL_SPLAT_DADOK')
    AND CISELNIK_SMFLD IS DISTINCT FROM 'ZAKL_DAT_SPL';

INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, NAZEV_A_ROLES, NAZEV_B_ROLES, TRIDA_A_ROLES, TRIDA_B_ROLES,
    SYSTEM_ROLES, KEEP_ELADR_ROLES, DT_CONTROL_SIDE_ROLES) VALUES
    (130, 'ORJE', 'Organizační jednotka organizace', 'Organizační jednotka', 'Organizace', 'OBSUOJ', 'OBSUOR', false,
     false, NULL),
    (233, 'CBUO', 'Cílový bankovní účet odběratele', 'Odběratel', 'Bankovní účet', 'OBSU', 'OBSLDKBU', false, false,
     NULL)
    ON CONFLICT (ID_ROLES) DO NOTHING;

-- Approving a purchase is an activity of the received invoices.
INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN)
SELECT 'OBDODDNA', 'SCHVALEN_NAKUP', 'Schválení nákupu'
WHERE NOT EXISTS (SELECT 1 FROM TTRCIN WHERE KOD_TRIDY_TRCIN = 'OBDODDNA' AND KOD_CINNOSTI_TRCIN = 'SCHVALEN_NAKUP');

-- The reverse-charge row of a received invoice: the VAT the buyer declares
-- in the target VAT kind on the base of the rows taxed in the kind's mode
-- (its own declared rows left out), at the mode's rate on the date of
-- supply. A row made before for the kind is replaced. False when no row
-- has the mode; refused for an issued invoice or without the write right.
CREATE OR REPLACE FUNCTION Vytvor_Radek_ReverseCharge(IdDokla bigint, IdDphdr bigint, Nazev text DEFAULT NULL)
RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
    druh record;
    datum date;
    zaklad numeric;
    zakladNm numeric;
    sazba numeric;
    predkontace bigint;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM TDOKLA WHERE ID_DOKLA = IdDokla AND NOT VYSTAVEN_DOKLA)
       OR NOT Pravo_Objct_Uziv(IdDokla, 'W') THEN
        PERFORM Odmitni(format('Doklad %s nelze měnit: je vystaven nebo k němu nemáte právo zápisu.',
                               coalesce(Dej_Nazev_Objct(IdDokla), IdDokla::text)));
    END IF;
    SELECT * INTO druh FROM TDPHDR WHERE IDI_DPHDR = IdDphdr;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    SELECT coalesce(d.DAT_PLNENI_DOKLA, o.DAT_VZNIK_OBJCT)::date INTO datum
        FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA WHERE d.ID_DOKLA = IdDokla;
    SELECT coalesce(sum(b.CASTKA_ZAKL_DOKOB), 0), coalesce(sum(b.CASTKA_Z_NM_DOKOB), 0) INTO zaklad, zakladNm
        FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB JOIN TDPHDR k ON k.IDI_DPHDR = p.IDI_DPHDR_DOKPU
        WHERE b.ID_DOKLA_DOKOB = IdDokla AND k.ZPUS_ZDAN_DPHDR = druh.ZPUS_ZDAN_DPHDR AND k.PRIZ_ODP_DPHDR <> 'P';
    IF zaklad = 0 THEN
        RETURN false;
    END IF;
    sazba := coalesce(Dej_Sazbu_DPH(datum, druh.ZPUS_ZDAN_DPHDR), 0);
    SELECT ID_DOKPU INTO predkontace FROM TDOKPU
        WHERE ID_DOKLA_DOKPU = IdDokla AND DRUH_DOKPU = 'D' AND IDI_DPHDR_DOKPU = IdDphdr ORDER BY ID_DOKPU LIMIT 1;
    IF predkontace IS NULL THEN
        INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU)
            VALUES (IdDokla, 'D', IdDphdr, druh.UCET_MD_DPHDR, druh.UCET_DAL_DPHDR, coalesce(Nazev, druh.NAZEV_DPHDR))
            RETURNING ID_DOKPU INTO predkontace;
    END IF;
    -- Rows are deleted by the policies' routine: logins may not DELETE.
    PERFORM Smaz_Radky('tdokob', ARRAY(SELECT ctid FROM TDOKOB
                                       WHERE ID_DOKLA_DOKOB = IdDokla AND ID_DOKPU_D_DOKOB = predkontace));
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB,
                        CASTKA_D_NM_DOKOB)
        VALUES (IdDokla, predkontace, 0, round(zaklad * sazba / 100, 2), 0, round(zakladNm * sazba / 100, 2));
    RETURN true;
END $$;

-- The received invoices' table as the fresh install marks it, and its
-- reference as the model declares every one.
UPDATE TSMENT SET TYP_SMENT = 'DT' WHERE ID_SMENT IN (Dej_Id_Entity('TNAKUP'), Dej_Id_Entity('TZALVY'));
INSERT INTO TSMREI (ID_ENT_SMREI, NAZEV_SMREI, MISTNI_SMREI, DOTABULKY_SMREI, VZDALENY_SMREI, AKCE_ZMENA_SMREI,
                    AKCE_RUSENI_SMREI, SQL_SELECT_SMREI)
SELECT e.ID_SMENT, upper(c.conname::text),
       string_agg('`' || upper(a.attname::text) || '`', ',' ORDER BY k.i),
       upper(t.relname::text),
       string_agg('`' || upper(b.attname::text) || '`', ',' ORDER BY k.i),
       upper(c.confupdtype::text), upper(c.confdeltype::text),
       CASE WHEN count(*) = 1 THEN 'SELECT * FROM ' || upper(s.relname::text) || ' WHERE '
                                   || upper(min(a.attname::text)) || ' = #Value' END
FROM pg_catalog.pg_constraint c
JOIN pg_catalog.pg_class s ON s.oid = c.conrelid
JOIN pg_catalog.pg_class t ON t.oid = c.confrelid
CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(mistni, vzdaleny, i)
JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.mistni
JOIN pg_catalog.pg_attribute b ON b.attrelid = c.confrelid AND b.attnum = k.vzdaleny
JOIN TSMKOM m ON m.NAZEV_TECH_SMKOM = upper(s.relname::text)
JOIN TSMENT e ON e.ID_SMENT = m.ID_SMKOM
WHERE c.contype = 'f' AND s.relnamespace = current_schema()::regnamespace
  AND s.relname IN ('tnakup', 'tzalvy')
GROUP BY e.ID_SMENT, c.conname, t.relname, s.relname, c.confupdtype, c.confdeltype
ON CONFLICT (NAZEV_SMREI) DO NOTHING;
