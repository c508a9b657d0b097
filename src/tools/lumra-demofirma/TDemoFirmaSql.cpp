/*
 * Turns a generated firm into one SQL script of PL/pgSQL DO blocks and writes it to a stream;
 * nothing here talks to a database. Each kind of data goes the same way: the C++ side formats its
 * rows as VALUES tuples, and a constant SQL body loops over them. The bodies pass object IDs on
 * through the temporary table demo_id, keyed by a kind letter and the generator's number, so the
 * parts must run in the order partners, products, documents, rows, totals, payments. The script
 * opens no transaction, yet its temporary tables drop on commit, so the whole of it has to run
 * inside one.
 */
#include "TDemoFirmaSql.h"

#include <algorithm>

namespace {

// Bounds how many tuples one DO block carries. The value only moves the cuts between blocks: a
// body keeps nothing in variables from one block to the next, because it looks up earlier objects
// in demo_id.
constexpr std::size_t RadkuBloku = 1000;

// Makes an SQL string literal. An apostrophe inside is doubled, which is how SQL writes one within
// quotes: d'Arc becomes 'd''Arc'. Empty text gives an empty string and not NULL; columns that need
// NULL go through NeboNull.
std::string Text(const std::string& text)
{
    std::string vysledek = "'";
    for (const char c : text) {
        vysledek += c;
        if (c == '\'')
            vysledek += '\'';
    }
    return vysledek + "'";
}

std::string NeboNull(const std::string& text)
{
    return text.empty() ? std::string("NULL") : Text(text);
}

// Writes haléře as decimal crowns by integer arithmetic, so no binary rounding gets in. 123405
// splits into 1234 and 5 and becomes 1234.05; without the padding zero it would read 1234.5, which
// is fifty haléře. Expects an amount of zero or more.
std::string Halere(std::int64_t halere)
{
    std::string cislo = std::to_string(halere / 100) + ".";
    const int zbytek = static_cast<int>(halere % 100);
    return cislo + (zbytek < 10 ? "0" : "") + std::to_string(zbytek);
}

// Tests whether a value is present, not whether it is zero: day 0 is 1 January and comes out as 0,
// and only an empty optional becomes NULL.
std::string Cislo(const std::optional<int>& cislo)
{
    return cislo ? std::to_string(*cislo) : std::string("NULL");
}

// Writes one DO block per RadkuBloku values: the declarations, the loop
// over the values under their column names, and its body.
void Bloky(std::ostream& out, const char* deklarace, const char* sloupce, const char* telo,
    const std::vector<std::string>& hodnoty)
{
    // No values means no block at all, which matters because VALUES without a row is a syntax
    // error. With 2500 values the loop runs for od 0, 1000 and 2000, and the last block carries
    // 500.
    for (std::size_t od = 0; od < hodnoty.size(); od += RadkuBloku) {
        // Declarations and body end up inside one $$ string, so neither may contain $$ itself, and
        // each has to end with a line break because the closing keywords follow directly.
        out << "\nDO $$\nDECLARE\n" << deklarace << "BEGIN\n    FOR r IN SELECT * FROM (VALUES\n";
        for (std::size_t i = od; i < std::min(hodnoty.size(), od + RadkuBloku); ++i)
            out << (i == od ? "        " : ",\n        ") << hodnoty[i];
        // SQL promises no row order without ORDER BY, so the loop sorts by the first column. That
        // column therefore decides the order in which objects are created and take their numbers.
        out << ") AS x(" << sloupce << ") ORDER BY 1 LOOP\n" << telo << "    END LOOP;\nEND $$;\n";
    }
}

// Prepended to the declarations of each body and evaluated anew whenever a DO block starts. The
// demo logins have to exist beforehand: a lookup that finds no row yields NULL without an error,
// and CREATE_OBJCT would then get NULL as the owner. rok is day 0, so rok + 40 is 10 February. The
// year is also spelled out in the price list's name, in the July price date and in the script's
// heading, which must change with it.
constexpr const char* Spolecne = R"(    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    firma bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'));
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    obchodnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik');
    skladnik bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoskladnik');
    sklad bigint := (SELECT ID_DFLT_STOCK_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    pokladna bigint := (SELECT ID_DFLT_CASH_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    banka bigint := (SELECT ID_DFLT_BANK_ACC_VLORG FROM TVLORG WHERE ID_ORGAN_VLORG = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')));
    rok date := date '2026-01-01';
    id bigint;
    vazba bigint;
    r record;
)";

// Runs once, ahead of the blocks that read and fill demo_id. The price list is filed as C under 0,
// and later lookups ask for kind C alone, so a second C row would make those scalar subqueries
// fail. Units of measure already present are left as they are.
constexpr const char* Uvod = R"(
-- Where the blocks find the objects made before them: kind (C selling
-- price list, S subject, P product, N purchase price list, D invoice,
-- O order, L delivery note, V bank statement of a month) and the
-- generator's number.
CREATE TEMP TABLE demo_id (druh char(1) NOT NULL, cislo integer NOT NULL, objekt bigint NOT NULL,
    PRIMARY KEY (druh, cislo)) ON COMMIT DROP;

INSERT INTO TMERJE (IDS_MERJE, NAZEV_MERJE) VALUES ('ks', 'Kus'), ('bal', 'Balení'), ('hod', 'Hodina'),
    ('KRT', 'Karton'), ('PAL', 'Paleta'), ('LIST', 'List') ON CONFLICT DO NOTHING;

-- The selling price list of the firm, the default of the branch.
DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    cenik bigint := CREATE_OBJCT('OBDMSMCP', 'Základní ceník 2026',
        (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'), vsichni);
BEGIN
    INSERT INTO TCNPRO (ID_CNPRO, VSECHNY_PROD_CNPRO) VALUES (cenik, true)
        ON CONFLICT (ID_CNPRO) DO UPDATE SET VSECHNY_PROD_CNPRO = true;
    CALL GLINF_SetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK', cenik::text);
    INSERT INTO pg_temp.demo_id VALUES ('C', 0, cenik);
END $$;
)";

// Organisations and persons with their address, mail, phone and bank
// account; customers belong to the salesman, suppliers to the accountant,
// each in its owner's contacts folder and in the firm's category of
// customers or suppliers.
constexpr const char* DeklaracePartneru = R"(    odberatele bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLSS' AND NAZEV_OBJCT = 'Odběratelé');
    dodavatele bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLSS' AND NAZEV_OBJCT = 'Dodavatelé');
    vlastnik bigint;
)";
// The owner is set first because both the new object and its contacts folder depend on it. The
// TORGAN and TOSOBY updates run for either class and touch just a row that bears the new ID, so no
// branch is needed. A bank account already on file is kept and only linked. vazba is cleared
// before each Create_Vazba because the procedure hands the new link's ID back in it, and the
// second call would otherwise start with the first link's ID.
constexpr const char* TeloPartnera = R"(        vlastnik := CASE WHEN r.dodavatel THEN ucetni ELSE obchodnik END;
        id := CREATE_OBJCT(r.trida, r.nazev, vlastnik, vsichni);
        UPDATE TSUBJC SET DFLT_ULICE_SUBJC = r.ulice, DFLT_MISTO_SUBJC = r.misto, EMAILDFLT_SUBJC = r.email,
            WWW_ADRESA_SUBJC = 'www.' || r.domena, DOMENA_SUBJC = r.domena,
            FORMA_UHR_SUBJC = CASE WHEN r.trida = 'OBSUOR' THEN 'BP' ELSE 'HO' END,
            POC_DNI_SPLAT_SUBJC = r.splatnost, MENA_SUBJC = 'CZK'
        WHERE ID_SUBJC = id;
        UPDATE TORGAN SET ICO_ORGAN = r.ico, VATNO_ORGAN = 'CZ' || r.ico WHERE ID_ORGAN = id;
        UPDATE TOSOBY SET JMENO_OSOBY = r.jmeno, PRIJMENI_OSOBY = r.prijmeni,
            ZKRATKA_OSOBY = left(r.jmeno, 1) || left(r.prijmeni, 1)
        WHERE ID_OSOBY = id;
        INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES
            (DEJ_CIS_ID(), id, 'E', r.email, 1), (DEJ_CIS_ID(), id, 'T', r.telefon, 1);
        INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC, MENA_BANUC) VALUES (r.banka, r.ucet, 'CZK')
            ON CONFLICT DO NOTHING;
        INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC) VALUES (id, r.banka, r.ucet);
        INSERT INTO pg_temp.demo_id VALUES ('S', r.cislo, id);
        vazba := NULL;
        CALL Create_Vazba(id, CASE WHEN r.dodavatel THEN dodavatele ELSE odberatele END, 104, vazba);
        vazba := NULL;
        CALL Create_Vazba(id, Dej_id_root_private('OBSLSS', vlastnik), 104, vazba);
)";

// Products of the storekeeper: prices in the firm's price list from
// January (some raised in July), the supplier's purchase price list and a
// stock card in the main warehouse for goods, its state the opening one of
// January.
constexpr const char* DeklaraceProduktu = R"(    cenik bigint := (SELECT objekt FROM pg_temp.demo_id WHERE druh = 'C');
    dodavatel bigint;
    nakupni bigint;
    radek bigint;
)";
// A price of 100.00 with 110.00 from July makes price rows for 1 January and 1 July and puts
// 110.00 on the product; without a July price the second row is filtered out. A supplier's
// purchase price list is created by its first product and filed as N under the supplier's number,
// so later products reuse it, also in a following block. Goods get a stock card whose ID
// Create_Vazba returns in vazba: 40 pieces at 25.50 open with 1020.00. Services skip this.
constexpr const char* TeloProduktu = R"(        id := CREATE_OBJCT(CASE WHEN r.sluzba THEN 'OBPDNS' ELSE 'OBPDSK' END, r.nazev, skladnik, vsichni);
        dodavatel := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'S' AND d.cislo = r.dodavatel);
        UPDATE TPRODU SET KOD_PRODU = r.kod, MER_JED_PRODU = r.jednotka,
            CENA_PRODEJ_PRODU = coalesce(r.cena_od_cervence, r.cena), ZPUS_ZDAN_PRODU = r.sazba,
            MNOZ_SKLADEM_PRODU = CASE WHEN r.sluzba THEN NULL ELSE r.skladem END, DEC_MNOZ_PRODU = 0,
            CENA_PREDP_NAK_PRODU = r.nakup, ID_PRIM_DODAVATEL_PRODU = dodavatel,
            ID_EXCL_ODBERATEL_PRODU = Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN', ''))
        WHERE ID_PRODU = id;
        INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (cenik, id) RETURNING ID_CNPOB INTO radek;
        INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC, ID_USER_CNPOC)
        SELECT radek, c.od, c.cena, spravce FROM (VALUES (rok, r.cena), (date '2026-07-01', r.cena_od_cervence)) AS c(od, cena)
        WHERE c.cena IS NOT NULL;
        nakupni := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'N' AND d.cislo = r.dodavatel);
        IF nakupni IS NULL THEN
            nakupni := CREATE_OBJCT('OBDMSMCN', 'Nákupní ceník - ' || Dej_Nazev_Objct(dodavatel), ucetni, vsichni);
            UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = dodavatel, SML_POZICE_SMLOU = 'D', DAT_START_SMLOU = rok,
                DAT_END_SMLOU = timestamp '2032-12-31' WHERE ID_SMLOU = nakupni;
            INSERT INTO pg_temp.demo_id VALUES ('N', r.dodavatel, nakupni);
        END IF;
        INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (nakupni, id) RETURNING ID_CNNOB INTO radek;
        INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC, CENA_DOP_PROD_CNNOC)
            VALUES (radek, rok, r.nakup, coalesce(r.cena_od_cervence, r.cena));
        IF NOT r.sluzba THEN
            vazba := NULL;
            CALL Create_Vazba(id, sklad, 178, vazba);
            INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL, ZUST_NM_VASKL, JEDN_CENA_VASKL)
                VALUES (vazba, r.skladem, round(r.skladem * r.nakup, 2), r.nakup);
            -- The state is the card's opening one of the year's first part
            -- period, so its turnovers and a stock-taking's book state have it.
            INSERT INTO TSKOBR (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR, POC_OPER_SKOBR, POC_NM_SKOBR, CENA_JEDN_SKOBR)
                VALUES (vazba, Dej_IDI_Ducob(rok), r.skladem, round(r.skladem * r.nakup, 2), r.nakup);
        END IF;
        INSERT INTO pg_temp.demo_id VALUES ('P', r.cislo, id);
)";

// Invoices with their number, period and VAT period from the system's own
// routines; issued ones of the salesman (some after an order and with a
// delivery note of the storekeeper), received ones of the accountant.
constexpr const char* DeklaraceDokladu = R"(    datum date;
    partner bigint;
    osoba boolean;
    objednavka bigint;
    dodaci bigint;
    rada text;
    obdobi integer;
)";
// The order comes first, as the invoice and the delivery note store its ID. The invoice's number
// is set before the TPARDO insert, which strips it to digits for the variable symbol. For invoice
// 17 of day 40 with 14 days due, datum is 10 February, the due date 24 February and, when
// received, the supplier's number D2602-17. The default VAT kinds 1 and 7 match those the totals
// give to rows of a rate other than S. O, D and L entries share the invoice's number, which is how
// the content rows find all three.
constexpr const char* TeloDokladu = R"(        datum := rok + r.den;
        obdobi := Dej_IDI_UcObd(datum);
        partner := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'S' AND d.cislo = r.partner);
        osoba := EXISTS (SELECT 1 FROM TOSOBY WHERE ID_OSOBY = partner);
        objednavka := NULL;
        IF r.objednavka IS NOT NULL THEN
            objednavka := CREATE_OBJCT('OBDMSMBZ', 'Objednávka od ' || Dej_Nazev_Objct(partner), obchodnik, vsichni);
            UPDATE TOBJCT SET CIS_RADA_OBJCT = 'OBZ', DAT_VZNIK_OBJCT = rok + r.objednavka,
                CISLO_OBJCT = GENERUJ_CISLO_OBJCT('OBZ', obdobi), IDI_UCOBD_OBJCT = obdobi,
                DUCOB_OBJCT = Dej_IDI_Ducob(rok + r.objednavka), ID_ACTOR_OBJCT = partner
            WHERE ID_OBJCT = objednavka;
            UPDATE TSMLOU SET DAT_START_SMLOU = rok + r.objednavka, MENA_SMLOU = 'CZK', ID_SML_PARTNER_SMLOU = partner,
                FORMA_UHR_SMLOU = 'BP', POC_DNI_SPLAT_SMLOU = r.splatnost, UKONCENA_SMLOU = true, ID_SKLAD_SMLOU = sklad
            WHERE ID_SMLOU = objednavka;
            INSERT INTO pg_temp.demo_id VALUES ('O', r.cislo, objednavka);
        END IF;
        rada := CASE WHEN r.vydany THEN 'FV' ELSE 'FP' END;
        id := CREATE_OBJCT(CASE WHEN r.vydany THEN 'OBDODDPR' ELSE 'OBDODDNA' END,
            CASE WHEN r.vydany THEN 'Faktura pro ' ELSE 'Faktura od ' END || Dej_Nazev_Objct(partner),
            CASE WHEN r.vydany THEN obchodnik ELSE ucetni END, vsichni);
        UPDATE TOBJCT SET CIS_RADA_OBJCT = rada, DAT_VZNIK_OBJCT = datum, CISLO_OBJCT = GENERUJ_CISLO_OBJCT(rada, obdobi),
            IDI_UCOBD_OBJCT = obdobi, DUCOB_OBJCT = Dej_IDI_Ducob(datum), ID_ACTOR_OBJCT = partner
        WHERE ID_OBJCT = id;
        UPDATE TDOKLA SET IDI_DPHOB_DOKLA = Dej_IDI_Dphob(datum), VYSTAVEN_DOKLA = true,
            IDI_DPHDR_DFLT_DOKLA = CASE WHEN r.vydany THEN 1 ELSE 7 END, DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK',
            STRANA_PAROV_DOKLA = CASE WHEN r.vydany THEN 'M' ELSE 'D' END,
            DPH_TYPPLN_DOKLA = CASE WHEN r.vydany THEN 'U' ELSE 'P' END,
            SAZ_DPH_ZAKL_DOKLA = Dej_Sazbu_DPH(datum, 'Z'), SAZ_DPH_SNIZ_DOKLA = Dej_Sazbu_DPH(datum, 'S'),
            DAT_PLNENI_DOKLA = datum, DAT_VYSTAV_DOKLA = datum, ID_ACTOR_DOKLA = partner, ID_OBJED_DOKLA = objednavka,
            VASE_CISLO_DOKLA = CASE WHEN r.vydany THEN NULL ELSE 'D' || to_char(datum, 'YYMM') || '-' || r.cislo END
        WHERE ID_DOKLA = id;
        INSERT INTO TPARDO (ID_PARDO, VARS_PARDO, FORMA_UHR_PARDO, ID_DFLT_PEN_KONT_PARDO, DAT_SPLAT_PARDO)
        SELECT id, regexp_replace(CISLO_OBJCT, '\D', '', 'g'), CASE WHEN osoba THEN 'HO' ELSE 'BP' END,
            CASE WHEN osoba THEN pokladna ELSE banka END, datum + r.splatnost
        FROM TOBJCT WHERE ID_OBJCT = id
        ON CONFLICT (ID_PARDO) DO UPDATE SET VARS_PARDO = excluded.VARS_PARDO, FORMA_UHR_PARDO = excluded.FORMA_UHR_PARDO,
            ID_DFLT_PEN_KONT_PARDO = excluded.ID_DFLT_PEN_KONT_PARDO, DAT_SPLAT_PARDO = excluded.DAT_SPLAT_PARDO;
        INSERT INTO pg_temp.demo_id VALUES ('D', r.cislo, id);
        IF r.dodaci THEN
            dodaci := CREATE_OBJCT('OBDODLVY', 'Dodací list pro ' || Dej_Nazev_Objct(partner), skladnik, vsichni);
            UPDATE TOBJCT SET CIS_RADA_OBJCT = 'DLV', DAT_VZNIK_OBJCT = datum, CISLO_OBJCT = GENERUJ_CISLO_OBJCT('DLV', obdobi),
                IDI_UCOBD_OBJCT = obdobi, DUCOB_OBJCT = Dej_IDI_Ducob(datum), ID_ACTOR_OBJCT = partner
            WHERE ID_OBJCT = dodaci;
            UPDATE TDOKLA SET DAT_PLNENI_DOKLA = datum, DAT_VYSTAV_DOKLA = datum, ID_ACTOR_DOKLA = partner,
                ID_OBJED_DOKLA = objednavka, MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = true
            WHERE ID_DOKLA = dodaci;
            UPDATE TDOLIS SET ID_SKLAD_DOLIS = sklad, ID_PROTISTRANA_DOLIS = partner, ID_VLASTNISTRANA_DOLIS = firma,
                ID_FAKTURACE_DOLIS = partner, UHRAZEN_DOLIS = r.uhrazeno
            WHERE ID_DOLIS = dodaci;
            INSERT INTO pg_temp.demo_id VALUES ('L', r.cislo, dodaci);
        END IF;
)";

// Content rows: an item (TDOKOV, which the order and the delivery note
// share) and its accounting row (TDOKOB). An issued invoice sells at the
// price list's price of its day, a received one buys at the purchase
// price; the VAT is the server's of the day and the product's rate.
constexpr const char* DeklaraceRadku = R"(    cenik bigint := (SELECT objekt FROM pg_temp.demo_id WHERE druh = 'C');
    p record;
    datum date;
    vydany boolean;
    cena numeric;
    zaklad numeric;
    dph numeric;
    polozka bigint;
)";
// Finds the invoice, order and delivery note by the one document number; where no order or note
// was made, the subquery gives NULL and the item stays unlinked. Whether the invoice is issued is
// read back from its class. The base is rounded before the VAT is worked out from it: 3 pieces at
// 149.90 make 449.70, and the VAT is added to that for the row's total. The item is inserted first
// because the accounting row needs its ID.
constexpr const char* TeloRadku = R"(        id := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'D' AND d.cislo = r.doklad);
        SELECT DAT_VZNIK_OBJCT::date, TRIDA_OBJCT = 'OBDODDPR' INTO datum, vydany FROM TOBJCT WHERE ID_OBJCT = id;
        SELECT t.*, o.NAZEV_OBJCT INTO p FROM TPRODU t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_PRODU
        WHERE t.ID_PRODU = (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'P' AND d.cislo = r.produkt);
        cena := CASE WHEN vydany THEN Cen_Dej_Cenu_V_Ceniku(p.ID_PRODU, cenik, datum) ELSE p.CENA_PREDP_NAK_PRODU END;
        zaklad := round(r.mnozstvi * cena, 2);
        dph := Dej_DPH_Shora(datum, p.ZPUS_ZDAN_PRODU, zaklad);
        INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, ID_OBJED_DOKOV, ID_DOLIS_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV,
            MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV)
        VALUES (id, p.ID_PRODU, (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'O' AND d.cislo = r.doklad),
            (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'L' AND d.cislo = r.doklad), p.NAZEV_OBJCT,
            p.MER_JED_PRODU, r.mnozstvi, cena, 'CZK', CASE WHEN vydany THEN 'PR' ELSE 'XX' END, r.poradi)
        RETURNING ID_DOKOV INTO polozka;
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB,
            CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB)
        VALUES (id, polozka, r.poradi, r.mnozstvi, cena, cena, zaklad, dph, zaklad, dph, zaklad + dph, zaklad + dph);
)";

// The VAT kinds of the rows (a VAT pre-contation per kind and document),
// the totals of the invoices, their orders and delivery notes, and the
// salesman's commissions of the delivery notes.
constexpr const char* Souhrny = R"(
INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, NAZEV_DOKPU)
SELECT DISTINCT b.ID_DOKLA_DOKOB, 'D', k.druh, Dej_Nazev_Dphdr(k.druh)
FROM TDOKOB b JOIN pg_temp.demo_id d ON d.druh = 'D' AND d.objekt = b.ID_DOKLA_DOKOB
JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB JOIN TPRODU p ON p.ID_PRODU = v.ID_PRODU_DOKOV
JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB
CROSS JOIN LATERAL (SELECT CASE WHEN o.TRIDA_OBJCT = 'OBDODDPR' THEN 0 ELSE 6 END
                           + CASE p.ZPUS_ZDAN_PRODU WHEN 'S' THEN 2 ELSE 1 END AS druh) k;
UPDATE TDOKOB b SET ID_DOKPU_D_DOKOB = u.ID_DOKPU
FROM TDOKOV v, TPRODU p, TOBJCT o, TDOKPU u
WHERE v.ID_DOKOV = b.ID_DOKOV_DOKOB AND p.ID_PRODU = v.ID_PRODU_DOKOV AND o.ID_OBJCT = b.ID_DOKLA_DOKOB
  AND u.ID_DOKLA_DOKPU = b.ID_DOKLA_DOKOB AND u.DRUH_DOKPU = 'D'
  AND u.IDI_DPHDR_DOKPU = CASE WHEN o.TRIDA_OBJCT = 'OBDODDPR' THEN 0 ELSE 6 END
                          + CASE p.ZPUS_ZDAN_PRODU WHEN 'S' THEN 2 ELSE 1 END
  AND b.ID_DOKLA_DOKOB IN (SELECT objekt FROM pg_temp.demo_id WHERE druh = 'D');
CREATE TEMP TABLE demo_souhrn ON COMMIT DROP AS
SELECT d.cislo, b.ID_DOKLA_DOKOB AS id, sum(b.CASTKA_ZAKL_DOKOB) AS zaklad, sum(b.CASTKA_NM_DOKOB) AS celkem
FROM TDOKOB b JOIN pg_temp.demo_id d ON d.druh = 'D' AND d.objekt = b.ID_DOKLA_DOKOB GROUP BY d.cislo, b.ID_DOKLA_DOKOB;
UPDATE TDOKLA SET CAST_C_NM_DOKLA = s.celkem, CAST_CELK_DOKLA = s.celkem FROM pg_temp.demo_souhrn s WHERE ID_DOKLA = s.id;
UPDATE TPARDO SET CASTKA_POC_PARDO = s.celkem, CASTKA_P_NM_PARDO = s.celkem, CASTKA_AKT_PARDO = s.celkem,
    CASTKA_A_NM_PARDO = s.celkem
FROM pg_temp.demo_souhrn s WHERE ID_PARDO = s.id;
UPDATE TDOLIS SET CASTKA_VCET_DPH_DOLIS = s.celkem
FROM pg_temp.demo_souhrn s JOIN pg_temp.demo_id l ON l.druh = 'L' AND l.cislo = s.cislo WHERE ID_DOLIS = l.objekt;
UPDATE TSMLOU SET CENA_SMLOU = s.zaklad
FROM pg_temp.demo_souhrn s JOIN pg_temp.demo_id o ON o.druh = 'O' AND o.cislo = s.cislo WHERE ID_SMLOU = o.objekt;
-- The salesman's commission: three per cent of what the delivered rows
-- invoice, kept by delivery note and determined once the note is paid.
INSERT INTO TDOKOW (ID_DOKOW, ID_PRODEJCE_DOKOW, SAZ_PROVIZ_PRODE_DOKOW, CAST_PROVIZ_PRODE_NM_DOKOW)
SELECT v.ID_DOKOV, (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik'), 3,
       round(b.CASTKA_Z_NM_DOKOB * 3 / 100, 2)
FROM TDOKOV v JOIN pg_temp.demo_id l ON l.druh = 'L' AND l.objekt = v.ID_DOLIS_DOKOV
JOIN TDOKOB b ON b.ID_DOKOV_DOKOB = v.ID_DOKOV
ON CONFLICT (ID_DOKOW) DO UPDATE SET ID_PRODEJCE_DOKOW = excluded.ID_PRODEJCE_DOKOW,
    SAZ_PROVIZ_PRODE_DOKOW = excluded.SAZ_PROVIZ_PRODE_DOKOW, CAST_PROVIZ_PRODE_NM_DOKOW = excluded.CAST_PROVIZ_PRODE_NM_DOKOW;
UPDATE TDOLIS SET PROVIZE_STANOVENA_DOLIS = UHRAZEN_DOLIS WHERE ID_DOLIS IN (SELECT objekt FROM pg_temp.demo_id WHERE druh = 'L');
CALL GLINF_SetString('OBSU', 'METODA_PROVIZI', 'D');
)";

// Payments: organisations pay by transfer (a bank statement of the month
// of the accountant, filed in the firm's bank account, gets a row received
// or paid), persons in cash (a one-row cash document of the firm's cash
// desk, its row with its item and cash part). The row pairs the invoice by
// its variable symbol and settles it.
constexpr const char* DeklaracePlateb = R"(    doklad record;
    datum date;
    platba bigint;
    polozka bigint;
    radek bigint;
    castka numeric;
)";
// castka carries the direction: an issued invoice of 12100 gives 12100, a received one -12100. A
// month's statement is created by its first transfer and filed as V under the month. It opens with
// the turnovers of the statements so far, hence payments must come in day order: January with
// 300000 in and 120000 out makes February open at 4680000. IS DISTINCT FROM 'BP' sends a NULL form
// of payment to the cash side, just as the first IF does. CAST_CELK_DOKLA is copied in a second
// UPDATE because a single one would read the old total.
constexpr const char* TeloPlatby = R"(        datum := rok + r.den;
        SELECT o.ID_OBJCT, o.TRIDA_OBJCT = 'OBDODDPR' AS vydany, o.ID_ACTOR_OBJCT AS partner, o.NAZEV_OBJCT, p.*
        INTO doklad FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT
        WHERE o.ID_OBJCT = (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'D' AND d.cislo = r.doklad);
        castka := CASE WHEN doklad.vydany THEN doklad.CASTKA_POC_PARDO ELSE -doklad.CASTKA_POC_PARDO END;
        IF doklad.FORMA_UHR_PARDO = 'BP' THEN
            platba := (SELECT d.objekt FROM pg_temp.demo_id d WHERE d.druh = 'V' AND d.cislo = extract(month FROM datum));
            IF platba IS NULL THEN
                platba := CREATE_OBJCT('OBDOPEBV', 'Bankovní výpis ' || to_char(datum, 'MM/YYYY'), ucetni, vsichni, NULL,
                                       (SELECT min(ID_DFLT_BANK_ACC_VLORG) FROM TVLORG));
                -- The account held 4,500,000 at the start of the year; a
                -- statement opens where the previous ones closed.
                UPDATE TBANVY SET CAST_POCSK_OPER_BANVY = z.stav, CAST_POCAT_OPER_BANVY = z.stav
                FROM (SELECT 4500000 + coalesce(sum(CAST_CELK_MD_OPER_BANVY - CAST_CELK_DAL_OPER_BANVY), 0) AS stav
                      FROM TBANVY) z
                WHERE ID_BANVY = platba;
                UPDATE TOBJCT SET CIS_RADA_OBJCT = 'BV', CISLO_OBJCT = GENERUJ_CISLO_OBJCT('BV', Dej_IDI_UcObd(datum)),
                    IDI_UCOBD_OBJCT = Dej_IDI_UcObd(datum)
                WHERE ID_OBJCT = platba;
                INSERT INTO pg_temp.demo_id VALUES ('V', extract(month FROM datum), platba);
            END IF;
        ELSE
            platba := CREATE_OBJCT('OBDOPEPO', 'Příjem od ' || Dej_Nazev_Objct(doklad.partner), ucetni, vsichni, NULL,
                                   (SELECT min(ID_DFLT_CASH_VLORG) FROM TVLORG));
            UPDATE TOBJCT SET CIS_RADA_OBJCT = 'PPD', CISLO_OBJCT = GENERUJ_CISLO_OBJCT('PPD', Dej_IDI_UcObd(datum)),
                IDI_UCOBD_OBJCT = Dej_IDI_UcObd(datum), ID_ACTOR_OBJCT = doklad.partner
            WHERE ID_OBJCT = platba;
            UPDATE TPODOK SET PV_PODOK = 'P', JEDNORADKOVY_PODOK = true WHERE ID_PODOK = platba;
        END IF;
        -- The statement's day is that of its last row.
        UPDATE TOBJCT SET DAT_VZNIK_OBJCT = datum, DUCOB_OBJCT = Dej_IDI_Ducob(datum) WHERE ID_OBJCT = platba;
        UPDATE TDOKLA SET DAT_VYSTAV_DOKLA = datum, DAT_PLNENI_DOKLA = datum, MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = true,
            IDI_DPHOB_DOKLA = Dej_IDI_Dphob(datum),
            ID_ACTOR_DOKLA = CASE WHEN doklad.FORMA_UHR_PARDO = 'BP' THEN NULL ELSE doklad.partner END
        WHERE ID_DOKLA = platba;
        UPDATE TPEDOK SET MENA_PEDOK = 'CZK', KURS_PEDOK = 1,
            ID_PLAT_PRIJ_PEDOK = CASE WHEN doklad.FORMA_UHR_PARDO = 'BP' THEN NULL ELSE doklad.partner END
        WHERE ID_PEDOK = platba;
        -- A money row: the quantity is the amount, the unit price the rate 1;
        -- it settles the whole document (in the document's own sign).
        -- A cash row shows with its item and cash part, as the desk's rows do.
        polozka := NULL;
        IF doklad.FORMA_UHR_PARDO IS DISTINCT FROM 'BP' THEN
            INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV)
            VALUES (platba, 'Úhrada ' || doklad.NAZEV_OBJCT, abs(castka))
            RETURNING ID_DOKOV INTO polozka;
        END IF;
        INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, ID_PARDO_DOKOB, TYP_POL_DOKOB, FLAGS_DOKOB, PORADI_DOKOB,
            MNOZ_DOKOB, CENA_JEDN_DOKOB, JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_NM_DOKOB, CASTKA_OPER_DOKOB,
            CASTKA_Z_NM_DOKOB)
        VALUES (platba, polozka, doklad.ID_OBJCT, CASE WHEN doklad.FORMA_UHR_PARDO = 'BP' THEN 'U' ELSE 'P' END, 0,
            (SELECT count(*) + 1 FROM TDOKOB WHERE ID_DOKLA_DOKOB = platba), abs(castka), 1, 1, abs(castka), castka,
            castka, doklad.CASTKA_POC_PARDO)
        RETURNING ID_DOKOB INTO radek;
        IF doklad.FORMA_UHR_PARDO = 'BP' THEN
            INSERT INTO TBANOB (ID_BANOB, PV_BANOB) VALUES (radek, CASE WHEN castka >= 0 THEN 'P' ELSE 'V' END);
            UPDATE TBANVY SET CAST_CELK_MD_OPER_BANVY = CAST_CELK_MD_OPER_BANVY + greatest(castka, 0),
                CAST_CELK_DAL_OPER_BANVY = CAST_CELK_DAL_OPER_BANVY + greatest(-castka, 0)
            WHERE ID_BANVY = platba;
        END IF;
        INSERT INTO TPEDOB (ID_PEDOB, ID_DOKLA_PEDOB, VARS_PEDOB, MENA_PEDOB, ID_SUBJC_PEDOB)
            VALUES (radek, platba, doklad.VARS_PARDO, 'CZK', doklad.partner);
        IF doklad.FORMA_UHR_PARDO IS DISTINCT FROM 'BP' THEN
            INSERT INTO TPODOB (ID_PODOB, ID_DOKLA_PODOB) VALUES (radek, platba) ON CONFLICT (ID_PODOB) DO NOTHING;
        END IF;
        UPDATE TDOKLA SET CAST_C_NM_DOKLA = (SELECT sum(CASTKA_NM_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = platba)
        WHERE ID_DOKLA = platba;
        UPDATE TDOKLA SET CAST_CELK_DOKLA = CAST_C_NM_DOKLA WHERE ID_DOKLA = platba;
        UPDATE TPARDO SET CASTKA_AKT_PARDO = 0, CASTKA_A_NM_PARDO = 0, UHRAZEN_PARDO = true, VYROVNAN_PARDO = true
        WHERE ID_PARDO = doklad.ID_OBJCT;
)";

// Joins ready SQL literals into one VALUES tuple, such as (7, true, 'ks'). Values meet their
// columns by position alone, so their order in a call must be that of the names handed to Bloky.
std::string Radek(std::initializer_list<std::string> hodnoty)
{
    std::string radek = "(";
    for (const std::string& h : hodnoty)
        radek += (radek.size() > 1 ? ", " : "") + h;
    return radek + ")";
}

// Spelled as SQL keywords because the bodies use these columns directly as conditions, where
// PostgreSQL does not accept 1 or 0.
std::string Bool(bool b) { return b ? "true" : "false"; }

} // namespace

// The names in each column string are what the SQL bodies read as r.name, so renaming one means
// changing both. The firm is only read, and equal input gives equal text, as no clock or random
// source is used.
void ZapisDemoFirmuSql(const TDemoFirma& firma, std::uint64_t seed, std::ostream& out)
{
    out << "-- The demonstration firm's year 2026, written by lumra-demofirma --seed " << seed << ": "
        << firma.Partneri.size() << " partners, " << firma.Produkty.size() << " products, " << firma.Doklady.size()
        << " invoices.\n";
    out << Uvod;

    std::vector<std::string> hodnoty;
    // The class code chosen here also decides the form of payment in the body: BP for OBSUOR, HO
    // for OBSUOS.
    for (const TDemoPartner& p : firma.Partneri)
        hodnoty.push_back(Radek({std::to_string(p.Cislo), p.Organizace ? "'OBSUOR'" : "'OBSUOS'", Text(p.Nazev),
            NeboNull(p.Jmeno), NeboNull(p.Prijmeni), NeboNull(p.Ico), Text(p.Ulice), Text(p.Misto), Text(p.Email),
            Text(p.Telefon), NeboNull(p.Domena), Text(p.Banka), Text(p.Ucet), std::to_string(p.Splatnost),
            Bool(p.Dodavatel)}));
    // The joined declarations live in a temporary string that lasts until the call has returned,
    // so the pointer from c_str() is valid throughout Bloky. The same holds for the calls below.
    Bloky(out, (std::string(Spolecne) + DeklaracePartneru).c_str(),
        "cislo, trida, nazev, jmeno, prijmeni, ico, ulice, misto, email, telefon, domena, banka, ucet, splatnost, "
        "dodavatel",
        TeloPartnera, hodnoty);

    // The vector is reused and must be emptied first; leftover partner tuples would land among the
    // products with a different number of columns.
    hodnoty.clear();
    // A July price of 0 means unchanged and becomes a typed NULL. The cast matters when no product
    // of a block has such a price: PostgreSQL would take a column of bare NULLs for text, and
    // coalesce with the numeric price would fail.
    for (const TDemoProdukt& p : firma.Produkty)
        hodnoty.push_back(Radek({std::to_string(p.Cislo), Bool(p.Sluzba), Text(p.Kod), Text(p.Nazev),
            Text(p.Jednotka), Text(std::string(1, p.Sazba)), Halere(p.Cena),
            p.CenaOdCervence ? Halere(p.CenaOdCervence) : "NULL::numeric", Halere(p.Nakup),
            std::to_string(p.Skladem), std::to_string(p.Dodavatel)}));
    Bloky(out, (std::string(Spolecne) + DeklaraceProduktu).c_str(),
        "cislo, sluzba, kod, nazev, jednotka, sazba, cena, cena_od_cervence, nakup, skladem, dodavatel",
        TeloProduktu, hodnoty);

    hodnoty.clear();
    std::vector<std::string> radky;
    std::vector<const TDemoDoklad*> uhrazene;
    // One pass fills three lists: the documents, their content rows and the paid ones. uhrazene
    // points into firma.Doklady, which is const here and does not move while the pointers are in
    // use.
    for (const TDemoDoklad& d : firma.Doklady) {
        // Partner numbers have to run from 1 without gaps in the order of the vector: partner 7 is
        // read at index 6.
        const int splatnost = firma.Partneri[d.Partner - 1].Splatnost;
        hodnoty.push_back(Radek({std::to_string(d.Cislo), Bool(d.Vydany), std::to_string(d.Partner),
            std::to_string(d.Den), std::to_string(splatnost), Cislo(d.Objednavka), Bool(d.DodaciList),
            Bool(d.Uhrazeno.has_value())}));
        // Positions start at 1 in each document and are stored with the row, because the block
        // sorts by document number only and may insert a document's rows in any order.
        for (std::size_t i = 0; i < d.Radky.size(); ++i)
            radky.push_back(Radek({std::to_string(d.Cislo), std::to_string(i + 1), std::to_string(d.Radky[i].Produkt),
                std::to_string(d.Radky[i].Mnozstvi)}));
        if (d.Uhrazeno)
            uhrazene.push_back(&d);
    }
    Bloky(out, (std::string(Spolecne) + DeklaraceDokladu).c_str(),
        "cislo, vydany, partner, den, splatnost, objednavka, dodaci, uhrazeno", TeloDokladu, hodnoty);
    // The end of a block can cut the rows of one document apart. That does no harm, since each row
    // looks up its document by number in demo_id.
    Bloky(out, (std::string(Spolecne) + DeklaraceRadku).c_str(), "doklad, poradi, produkt, mnozstvi", TeloRadku,
        radky);
    // The totals need all content rows in place and must precede the payments: they set each
    // invoice's open amount to its total, which would reopen a paid one. VAT kinds come out as 1
    // and 2 for issued and 7 and 8 for received invoices, the second of each pair for rate S. The
    // insert and the update compute the kind separately, so both CASE expressions must agree or
    // rows get no TDOKPU link. A delivered base of 1000.00 earns a commission of 30.00.
    out << Souhrny;
    // Payments in the order of their days, so statements number by month.
    std::stable_sort(uhrazene.begin(), uhrazene.end(),
        [](const TDemoDoklad* a, const TDemoDoklad* b) { return *a->Uhrazeno < *b->Uhrazeno; });
    std::vector<std::string> platby;
    // Bloky sorts by the first column, so the position in the sorted list goes there; with the
    // invoice number in front the order of days would be lost. Invoice 5 paid on day 60 and
    // invoice 9 paid on day 45 become (1, 9, 45) and (2, 5, 60).
    for (std::size_t i = 0; i < uhrazene.size(); ++i)
        platby.push_back(Radek({std::to_string(i + 1), std::to_string(uhrazene[i]->Cislo),
            std::to_string(*uhrazene[i]->Uhrazeno)}));
    // Comes last because the body takes the amount to pay from TPARDO, where the totals have just
    // put it, and then sets the open amount to zero.
    Bloky(out, (std::string(Spolecne) + DeklaracePlateb).c_str(), "poradi, doklad, den", TeloPlatby, platby);
}
