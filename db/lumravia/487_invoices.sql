-- Issued and received invoices beyond the invoice table TDADOK: the issued
-- invoice's customer and recipient of the delivery with its print options
-- (TPRODE), the received invoice's supplier, issuing branch, approval and
-- the total as the supplier stated it (TNAKUP), the issued advance's
-- customer (TZALVY), the counter-party's
-- default bank account, the amount a document will pair, the switch
-- of the purchase approval and the reverse-charge row.

-- The customer mirrors the document's counter-party (the client writes
-- both); the recipient is a contact ("K", "U") or a typed text ("R").
ALTER TABLE TPRODE
    ADD COLUMN ID_ODBERATEL_PRODE bigint,
    ADD COLUMN ID_PRIJEMCE_PRODE bigint,
    ADD COLUMN PRIJEMCE_ODKAZEM_PRODE boolean NOT NULL DEFAULT true,
    ADD COLUMN PRIJEMCE_PRODE text,
    ADD COLUMN URCENI_PRIJEMCE_PRODE char(1) NOT NULL DEFAULT 'K',
    ADD COLUMN KONEC_PRIJ_PRODE varchar(255),
    ADD COLUMN TISKNOUT_SEZDL_PRODE boolean NOT NULL DEFAULT false,
    ADD COLUMN TISKNOUT_CASTKU_NM_PRODE boolean NOT NULL DEFAULT false,
    ADD COLUMN GROUP_BY_PRODU_PRODE boolean NOT NULL DEFAULT false;

-- Received invoices (OBDODDNA).
CREATE TABLE TNAKUP (
    ID_NAKUP bigint PRIMARY KEY REFERENCES TDADOK ON DELETE CASCADE,
    ID_DODAVATEL_NAKUP bigint,
    ID_VYDEJCE_NAKUP bigint,
    SCHVALEN_NAKUP boolean NOT NULL DEFAULT false,
    POVOL_PLATBU_NAKUP boolean NOT NULL DEFAULT false,
    CAST_CELK_ORIG_NAKUP numeric(18, 4),
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tnakup', 'id_nakup');

-- Issued advance invoices (OBDOZLVY): the customer, mirroring the
-- document's counter-party as the received advance's supplier does.
CREATE TABLE TZALVY (
    ID_ZALVY bigint PRIMARY KEY REFERENCES TZALPR ON DELETE CASCADE,
    ID_ODBERATEL_ZALVY bigint,
    _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE
);
SELECT Chran_Objektovou_Tabulku('tzalvy', 'id_zalvy');

-- The counter-party's default bank account (its first account when none is
-- marked default); nothing without the read right on the contact.
CREATE PROCEDURE Dej_Dflt_SubUc(IdSubjc bigint, INOUT Cislo text DEFAULT NULL, INOUT Swift text DEFAULT NULL)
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
CREATE PROCEDURE Dej_Castku_Parovani(IdDokla bigint, INOUT CastkaPardoNM numeric DEFAULT NULL,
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
CREATE PROCEDURE PAN_SCHVALEN_NAKUP(IdObjct bigint, Hodnota boolean, Naostro boolean, Volajici text DEFAULT NULL)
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

-- The reverse-charge row of a received invoice: the VAT the buyer declares
-- in the target VAT kind on the base of the rows taxed in the kind's mode
-- (its own declared rows left out), at the mode's rate on the date of
-- supply. A row made before for the kind is replaced. False when no row
-- has the mode; refused for an issued invoice or without the write right.
CREATE FUNCTION Vytvor_Radek_ReverseCharge(IdDokla bigint, IdDphdr bigint, Nazev text DEFAULT NULL)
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

-- An invoice made for a contract is linked to the item the contract is
-- about (relation type 243). The link is an aid only: without an item, or
-- when the caller may not make it, it is left out and the invoice's save
-- goes on.
CREATE PROCEDURE Propoj_Predmet_Smlouvy(IdSmlouvy bigint, IdDokla bigint)
LANGUAGE plpgsql AS $$
DECLARE
    predmet bigint := (SELECT ID_PREDM_SMLOU FROM TSMLOU WHERE ID_SMLOU = IdSmlouvy);
    vazba bigint;
BEGIN
    IF coalesce(predmet, 0) = 0 THEN
        RETURN;
    END IF;
    BEGIN
        CALL Create_Vazba(predmet, IdDokla, 243, vazba);
    EXCEPTION WHEN insufficient_privilege THEN
        NULL;
    END;
END $$;
