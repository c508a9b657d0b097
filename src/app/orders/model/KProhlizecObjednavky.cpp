/*
 * Holds the decisions and SQL behind an order window: radio choices, save checks, date corrections
 * and statements, with the asking left to the caller. Most functions are pure and return a value,
 * a text or a TKDotaz, which pairs a statement with its arguments for the caller to run. Only
 * NactiSouhrnPolozek and ResetujMarzi take the session and execute something themselves. Results
 * feed one another: the verdict of KontrolaProdejce selects the text of TextKontrolyProdejce, the
 * code picked from VolbaZmenyUcelu goes into PrikazZmenyUcelu, and the relation found by
 * DotazVazbyStrany is the key for DotazOsobyStrany and PrikazUdajuStrany.
 */
#include "app/orders/model/KProhlizecObjednavky.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <algorithm>
#include <cmath>

namespace {

// The name has to match the placeholder after ":<" in the statement. A statement with two ids must
// give at least one of them its own name, as "Partner" or "Obchodnik" do.
TKSQLArg Id(const QString& id, const char* jmeno = "Id")
{
    return SQLArgId(QLatin1String(jmeno), id);
}

} // namespace

// Each later block overwrites Predvolba, so the order of the blocks is the priority: Z beats P, P
// beats 2 and 2 beats 1. A production order with rows, a product name and a customer order number
// offers 0, 1, 2, P and Z with Z preselected; moving a block changes the default.
TVolbaDialogu VolbaPostupu(TDruhObjednavky druh, bool maRadky, const QString& nazevProduktu,
                           const QString& cisloObjZakaznika)
{
    TVolbaDialogu volba{{QStringLiteral("Nevstupovat do zadávání obsahu|0"),
                         QStringLiteral("Obsah - nový řádek volbou produktu|1")},
                        QStringLiteral("1")};
    if (maRadky) {
        volba.Polozky << QStringLiteral("Editovat obsah (již něco obsahuje)|2");
        volba.Predvolba = QStringLiteral("2");
    }
    // Leaving here keeps P and Z away from a customer order even when a caller passes a product
    // name or a number.
    if (druh == TDruhObjednavky::Zakaznik)
        return volba;
    if (!nazevProduktu.isEmpty()) {
        volba.Polozky << QStringLiteral("Obsah - nový řádek produktem \"") + nazevProduktu + QStringLiteral("\"|P");
        volba.Predvolba = QStringLiteral("P");
    }
    // The druh is tested as well as the number, because a supplier order also gets this far and
    // must not offer the copy.
    if (druh == TDruhObjednavky::Vyroba && !cisloObjZakaznika.isEmpty()) {
        volba.Polozky << QStringLiteral("Obsah - vytvořit řádky podle obj.od.zák. ") + cisloObjZakaznika +
                             QStringLiteral("|Z");
        volba.Predvolba = QStringLiteral("Z");
    }
    return volba;
}

// Z is preselected before its item exists; that holds because the item is appended in both cases.
// P goes in between, so the list reads V, P, Z or just V, Z.
TVolbaDialogu VolbaZmenyUcelu(const QString& nazevStarehoUcelu, bool radkyJinehoNezStareho)
{
    TVolbaDialogu volba{{QStringLiteral("Nastavit nový účel u všech řádků DL|V")}, QStringLiteral("Z")};
    if (radkyJinehoNezStareho)
        volba.Polozky << QStringLiteral("Nastavit nový účel těm řádkům DL, kde bylo dosud \"") + nazevStarehoUcelu +
                             QStringLiteral("\"|P");
    volba.Polozky << QStringLiteral("Ponechat u všech řádků DL původní účel dodávky|Z");
    return volba;
}

// The two names are compared as exact texts, so both must come in the same form. A seller without
// a salesman passes when there is no actor, since then there is no contact to store the salesman
// at. With maAktera true, "Novák" against an empty salesman gives NabidnoutUlozeni, and an empty
// seller against "Novák" gives NabidnoutObchodnika.
TKontrolaProdejce KontrolaProdejce(const QString& prodejce, const QString& obchodnik, bool maAktera)
{
    if (prodejce.isEmpty())
        return obchodnik.isEmpty() ? TKontrolaProdejce::Chybi : TKontrolaProdejce::NabidnoutObchodnika;
    if (!obchodnik.isEmpty())
        return prodejce == obchodnik ? TKontrolaProdejce::Projde : TKontrolaProdejce::Rozpor;
    return maAktera ? TKontrolaProdejce::NabidnoutUlozeni : TKontrolaProdejce::Projde;
}

QString TextKontrolyProdejce(TKontrolaProdejce pripad, const QString& prodejce, const QString& obchodnik,
                             const QString& akter)
{
    // There is no default branch: a new enum value needs its own text here, otherwise it ends in
    // the empty result below, which is the answer for Projde and means there is nothing to show.
    switch (pripad) {
    case TKontrolaProdejce::Chybi:
        return QStringLiteral("Není určen prodejce, nelze uložit data.");
    case TKontrolaProdejce::NabidnoutObchodnika:
        return QStringLiteral("Objednávka nemá (a měla by mít) zadaného prodejce.\r\nU kontaktu (aktéra) je uveden "
                              "obchodník ") +
               obchodnik + QStringLiteral(".\r\nMá se tento obchodník uvést jako prodejce do této objednávky ?");
    case TKontrolaProdejce::Rozpor:
        return QStringLiteral("ROZPOR mezi prodejcem u objednávky a obchodníkem u kontaktu.\r\nProdejcem u objednávky "
                              "je ") +
               prodejce + QStringLiteral(",\r\nobchodníkem u kontaktu je ") + obchodnik +
               QStringLiteral(".\r\n\r\nJe to v pořádku a má se objednávka uložit ?");
    case TKontrolaProdejce::NabidnoutUlozeni:
        return QStringLiteral("Objednávka má zadaného prodejce ") + prodejce +
               QStringLiteral(",\r\nale u kontaktu (aktéra) není uveden obchodník.\r\n\r\nMá se tento obchodník uvést "
                              "NA TRVALO jako obchodník\r\nke kontaktu ") +
               akter + QStringLiteral(" ?");
    case TKontrolaProdejce::Projde:
        break;
    }
    return {};
}

// Only the first letter after trimming counts, in either case: " ano" gives 'A' and "x" gives 'N'.
// A blank setting counts as 'V', so the user is asked when nothing is configured.
QChar RezimPrepisuCen(const QString& nastaveni)
{
    // The blank test has to come before at(0), which needs at least one character.
    const QChar prvni = nastaveni.trimmed().isEmpty() ? QLatin1Char('V') : nastaveni.trimmed().at(0).toUpper();
    return prvni == QLatin1Char('A') || prvni == QLatin1Char('V') ? prvni : QLatin1Char('N');
}

// The creation is settled first because the start and the end are both derived from it. With ted
// 100.5, no creation and an end of 90, all three dates become 100.5; with a creation of 120 and no
// end, the end becomes 120.
TDatumyObjednavky DatumyPrijeti(bool prijata, TDatumyObjednavky d, TDateTime ted)
{
    if (!prijata)
        return d;
    if (d.Vznik == 0)
        d.Vznik = ted;
    d.Start = d.Vznik;
    // Zero stands for a missing end and would compare as earlier than any real creation, so it is
    // kept out of this test and handled by the branch below.
    if (d.Konec != 0 && d.Konec < d.Vznik)
        d.Konec = d.Vznik;
    else if (d.Konec == 0)
        d.Konec = std::max(ted, d.Vznik);
    return d;
}

// Unlike DatumyPrijeti, this also corrects orders that are not accepted, and it leaves a missing
// end at 0. An unaccepted order without a creation comes back unchanged.
TDatumyObjednavky KontrolaDatumu(bool prijata, TDatumyObjednavky d, TDateTime ted)
{
    if (prijata && d.Vznik == 0)
        d.Vznik = ted;
    // Both dates must be set before they are compared, as 0 means none and not an early day.
    if (d.Vznik != 0 && d.Konec != 0 && d.Konec < d.Vznik)
        d.Konec = d.Vznik;
    if (d.Vznik != 0)
        d.Start = d.Vznik;
    return d;
}

// A TDateTime counts days, with the time as the fraction. The floor drops today's time, 1 moves to
// tomorrow and 1439 of the 1440 minutes of a day give 23:59, so 46000.75 becomes about 46001.9993.
TDateTime VychoziKonec(TDateTime ted)
{
    return std::floor(ted) + 1 + 1439.0 / 1440.0;
}

// QString::number writes a decimal point whatever the user's locale is, which the statement text
// needs. A rate of 12.5 gives "( 112.50 / 100)".
QString NasobitelDph(Currency sazba)
{
    return QStringLiteral("( ") + QString::number((sazba + Currency::FromInteger(100)).ToDouble(), 'f', 2) +
           QStringLiteral(" / 100)");
}

// Every variant returns three columns in the same order, amount without VAT, amount with VAT and
// count, because NactiSouhrnPolozek reads them by position. Two calls, with potvrzene true and
// false, are needed to cover an order's rows of both kinds.
TKDotaz DotazSouhrnuPolozek(TDruhObjednavky druh, bool potvrzene, const QString& idObjednavky, Currency zakladniSazba,
                            Currency snizenaSazba)
{
    QString sql = QStringLiteral("SELECT coalesce(SUM(CENA_OBJED_DOKOV * MNOZ_DL_DOKOV), 0) AS Cena_obj_bez");
    // The multiplier follows the product's letter: Z takes the basic rate, S the reduced one, and
    // anything else counts without VAT. A Z row of 2 pieces at 100 with a rate of 21 adds 242.
    if (druh == TDruhObjednavky::Zakaznik)
        sql += QStringLiteral(", coalesce(SUM(CENA_OBJED_DOKOV * MNOZ_DL_DOKOV * CASE ZPUS_ZDAN_PRODU WHEN 'Z' THEN ") +
               NasobitelDph(zakladniSazba) + QStringLiteral(" WHEN 'S' THEN ") + NasobitelDph(snizenaSazba) +
               QStringLiteral(" ELSE 1 END), 0) AS Cena_obj_vcet");
    else
        sql += QStringLiteral(", 0 AS Cena_obj_vcet");
    sql += QStringLiteral(", COUNT(*) AS Pocet from TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV");
    // The VAT letter lives in TPRODU, so the join is made only where it is read. As a left join it
    // keeps rows without a product, which then fall into the ELSE branch with multiplier 1.
    if (druh == TDruhObjednavky::Zakaznik)
        sql += QStringLiteral(" LEFT JOIN TPRODU on ID_PRODU = ID_PRODU_DOKOV");
    sql += QStringLiteral(" where ID_OBJED_DOKOV = :<Id and DAT_POTVR_DOD_DOKOV") +
           (potvrzene ? QStringLiteral("<>null") : QStringLiteral("=null"));
    // States are letters compared as text, so 'X' and anything sorting after it are left out.
    if (druh != TDruhObjednavky::Vyroba)
        sql += QStringLiteral(" and STAV_OBJED_DOKOV < 'X'");
    return {sql, {Id(idObjednavky)}};
}

// The indexes 0, 1 and 2 follow the select list of DotazSouhrnuPolozek, so a column added there in
// front or between shifts them. The coalesce calls there turn the sums of an order without rows
// into 0 instead of null.
TSouhrnPolozek NactiSouhrnPolozek(TKSQLConnection& session, TDruhObjednavky druh, bool potvrzene,
                                  const QString& idObjednavky, Currency zakladniSazba, Currency snizenaSazba)
{
    const TKDotaz dotaz = DotazSouhrnuPolozek(druh, potvrzene, idObjednavky, zakladniSazba, snizenaSazba);
    TKCteni cteni(*session.QuePomocny(), dotaz.Sql, dotaz.Args);
    TSouhrnPolozek souhrn;
    if (!cteni.Data().Eof()) {
        const auto& pole = cteni.Data().Fields();
        souhrn.BezDph = pole[0]->AsCurrency();
        souhrn.SDph = pole[1]->AsCurrency();
        souhrn.Pocet = pole[2]->AsInteger();
    }
    return souhrn;
}

QString TextProcentaZisku(Currency zisk, Currency naklady)
{
    // The cost is the divisor below, so zero has to leave first. A profit of 50 on a cost of 200
    // is 50 / 2, shown as 25 with two decimals; a loss gives a negative percentage.
    if (naklady == Currency())
        return QStringLiteral("nelze vyčíslit");
    return FormatFloat(QStringLiteral("#,##0.00"), zisk.ToDouble() / (naklady.ToDouble() / 100));
}

// The two sums are the planned cost and revenue of the rows, each a unit value times the quantity.
// Rows marked DODATECNE_DOKOV are left out, while the state and the confirmation, which the row
// summary filters by, play no part.
TKDotaz DotazKalkulace(const QString& idObjednavky)
{
    return {QStringLiteral("SELECT coalesce(SUM(KALK_NAKLAD_DOKOV * MNOZ_DL_DOKOV), 0) AS NaklSoucPolKalk, "
                           "coalesce(SUM(KALK_VYNOS_DOKOV * MNOZ_DL_DOKOV), 0) AS VynosSoucPolKalk from TDOKOV "
                           "where ID_OBJED_DOKOV = :<Id and not DODATECNE_DOKOV"),
            {Id(idObjednavky)}};
}

TVolbaDialogu VolbaResetuMarze(const QString& ulozenaMetoda)
{
    // Only the first letter of the stored value decides, so "poměr" selects P. A stored N falls
    // back to K, so doing nothing is never the preselected choice.
    const QString metoda = ulozenaMetoda.trimmed().left(1).toUpper();
    return {{QStringLiteral("Přepočítat - přirážku u všech položek stejnou|K"),
             QStringLiteral("Přepočítat - přirážku u položek v dosavadním poměru|P"), QStringLiteral("Nedělat nic|N")},
            metoda == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("K")};
}

// The procedure is run on every call and the method is passed as given, so the caller has to stop
// at the choice N itself. The parameter names must match those of the stored procedure.
void ResetujMarzi(TKSQLConnection& session, const QString& idObjednavky, Currency hodnota, QChar typHodnoty,
                  const QString& metoda)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Reset_marze_objed_zakaz"));
    proc->ParamByName(QStringLiteral("IdObjZak"))->SetValue(IdNaCislo(idObjednavky));
    proc->ParamByName(QStringLiteral("Hodnota"))->SetAsCurrency(hodnota);
    proc->ParamByName(QStringLiteral("TypHodnoty"))->SetAsString(QString(typHodnoty));
    proc->ParamByName(QStringLiteral("Metoda"))->SetAsString(metoda);
    proc->Execute();
}

// This is bare text without arguments, unlike the TKDotaz functions, so whoever runs it has to
// bind ParIdSablo.
const QString SqlTextuSablony = QStringLiteral("select OBSAH_DOKUM from TDOKUM where ID_DOKUM=:>ParIdSablo");

// The same database function is summed three times and its letter picks the part: P, U and Z fill
// Pozad, Uhraz and Zust. An order without advances gives zeros.
TKDotaz DotazZaloh(const QString& idObjednavky)
{
    return {QStringLiteral("SELECT coalesce(SUM(Dej_Cast_ZL_Parov(ID_ZALPR, 'P')), 0) AS Pozad, "
                           "coalesce(SUM(Dej_Cast_ZL_Parov(ID_ZALPR, 'U')), 0) AS Uhraz, "
                           "coalesce(SUM(Dej_Cast_ZL_Parov(ID_ZALPR, 'Z')), 0) AS Zust from TZALPR where ID_SMLOU_ZALIS = :<Id"),
            {Id(idObjednavky)}};
}

namespace {

// "ID_OBJED" or "ID_DOLIS": the row's column and its index share it.
QString SloupecHlavicky(THlavickaRadku hlavicka)
{
    return hlavicka == THlavickaRadku::DodaciList ? QStringLiteral("ID_DOLIS") : QStringLiteral("ID_OBJED");
}

} // namespace

// Both %1 marks take the same stem: for a delivery note they become IDX_ID_DOLIS_STAV_UCEL_DOKOV
// and ID_DOLIS_DOKOV. Called with the old purpose, a count above zero is what VolbaZmenyUcelu
// takes as radkyJinehoNezStareho. A row with a null purpose is compared as an empty text.
TKDotaz DotazRadkuJinehoUcelu(const QString& idObjednavky, const QString& ucel, THlavickaRadku hlavicka)
{
    const QString sloupec = SloupecHlavicky(hlavicka);
    return {QStringLiteral("SET :Result = (SELECT Count(*) from TDOKOV index IDX_%1_STAV_UCEL_DOKOV "
                           "where %1_DOKOV = :<Id and coalesce(UCEL_DODAVKY_DOKOV, '') <> :<Ucel)")
                .arg(sloupec),
            {Id(idObjednavky), SQLArgText(QStringLiteral("Ucel"), ucel)}};
}

// Any choice but 'P' is handled as 'V', so the caller must not send the choice Z here: it would
// rewrite the rows instead of leaving them.
TKDotaz PrikazZmenyUcelu(const QString& idObjednavky, QChar volba, const QString& novy, const QString& stary,
                         THlavickaRadku hlavicka)
{
    TKSQLArgs args{Id(idObjednavky), SQLArgText(QStringLiteral("Novy"), novy)};
    QString sql = QStringLiteral("UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = :<Novy where %1_DOKOV = :<Id and ")
                      .arg(SloupecHlavicky(hlavicka));
    // The old purpose is added to the arguments only together with its placeholder, so the text
    // and the list stay in step.
    if (volba == QLatin1Char('P')) {
        sql += QStringLiteral("UCEL_DODAVKY_DOKOV = :<Stary");
        args.push_back(SQLArgText(QStringLiteral("Stary"), stary));
    } else {
        // Rows that already have the new purpose are skipped. The placeholder Novy appears twice
        // in this statement and one argument serves both places.
        sql += QStringLiteral("coalesce(UCEL_DODAVKY_DOKOV, '') <> :<Novy");
    }
    return {sql, args};
}

TKDotaz DotazObchodnika(const QString& idSubjektu)
{
    return {QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_OBCHODNIK_SUBJC) from TSUBJC where ID_SUBJC = :<Id)"),
            {Id(idSubjektu)}};
}

// Ask DotazPravaZapisu for the same subject first; the statement itself does not test the right.
TKDotaz PrikazObchodnika(const QString& idSubjektu, const QString& idObchodnika)
{
    return {QStringLiteral("UPDATE TSUBJC SET ID_OBCHODNIK_SUBJC = :<Obchodnik where ID_SUBJC = :<Id"),
            {Id(idSubjektu), Id(idObchodnika, "Obchodnik")}};
}

TKDotaz DotazPravaZapisu(const QString& idObjektu)
{
    return {QStringLiteral("SET :Result = Pravo_Objct_Uziv(:<Id, 'W')"), {Id(idObjektu)}};
}

TKDotaz DotazDodavateleProduktu(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = (SELECT ID_PRIM_DODAVATEL_PRODU from TPRODU where ID_PRODU = :<Id)"),
            {Id(idProduktu)}};
}

// The partner stands on the A side of the relation and the order on the B side. The min reduces
// several such relations to the one with the lowest id, so the result is a single value. Contracts
// use this query too, through KSmlouva::IdVazbyPartnera.
TKDotaz DotazVazbyStrany(const QString& idPartnera, const QString& idObjednavky)
{
    return {QStringLiteral("SET :Result = (SELECT min(ID_VAZBY) from TVAZBY where ID_ROLES_VAZBY = 165 "
                           "and ID_A_VAZBY = :<Partner and ID_B_VAZBY = :<Id)"),
            {Id(idObjednavky), Id(idPartnera, "Partner")}};
}

// A column name cannot be bound as a value, so the flag picks one of two fixed names. The id is
// that of the relation, which is also the key of TVAASM.
TKDotaz DotazOsobyStrany(const QString& idVazby, bool zastupce)
{
    return {QStringLiteral("SET :Result = (SELECT ") +
                (zastupce ? QStringLiteral("ID_STAT_ZAST_VAASM") : QStringLiteral("ID_STYC_DUST_VAASM")) +
                QStringLiteral(" FROM TVAASM WHERE ID_VAASM = :<Id)"),
            {Id(idVazby)}};
}

// Both persons are written on each call, so a caller changing one of them has to pass the other as
// well.
TKDotaz PrikazUdajuStrany(const QString& idVazby, const QString& zastupce, const QString& kontakt)
{
    // A relation made without its extension row gets one.
    return {QStringLiteral("IF Exists (SELECT * from TVAASM where ID_VAASM = :<Id) THEN\r\n"
                           "  UPDATE TVAASM SET ID_STAT_ZAST_VAASM = :<Zastupce, ID_STYC_DUST_VAASM = :<Kontakt "
                           "WHERE ID_VAASM = :<Id;\r\n"
                           "ELSE\r\n"
                           "  INSERT into TVAASM (ID_VAASM, ID_STAT_ZAST_VAASM, ID_STYC_DUST_VAASM) "
                           "VALUES (:<Id, :<Zastupce, :<Kontakt);\r\n"
                           "END IF;"),
            {Id(idVazby), SQLArgIdNebNull(QStringLiteral("Zastupce"), zastupce),
             SQLArgIdNebNull(QStringLiteral("Kontakt"), kontakt)}};
}

// The result is a condition for a query that supplies ID_OBJCT. The two Exists cover links in both
// directions, with the partner on the B side or on the A side, and leave out roles 171 and 182.
// They are joined by a plain OR, so bracket the text when adding it to other conditions. An id
// that is not a number is written as 0.
QString FiltrOsobStrany(const QString& idPartnera)
{
    // The id is a number the edit checked; it is written as one.
    const QString id = QString::number(idPartnera.toLongLong());
    return QStringLiteral(" Exists (SELECT * FROM TVAZBY WHERE ID_B_VAZBY = ") + id +
           QStringLiteral(" and ID_A_VAZBY = ID_OBJCT and ID_ROLES_VAZBY <> 171 and ID_ROLES_VAZBY <> 182 ) "
                          "OR  Exists (SELECT * FROM TVAZBY WHERE ID_A_VAZBY = ") +
           id + QStringLiteral(" and ID_B_VAZBY = ID_OBJCT and ID_ROLES_VAZBY <> 171 and ID_ROLES_VAZBY <> 182 )");
}

// The source comes first and the target second, in the parameters here as in the procedure's call.
TKDotaz PrikazKopieRadku(const QString& idObjZakaznika, const QString& idObjVyroby)
{
    return {QStringLiteral("Call Cp_Obj_zak_2_Obj_vyr(:<IdZak, :<IdVyr)"),
            {Id(idObjZakaznika, "IdZak"), Id(idObjVyroby, "IdVyr")}};
}

TKDotaz DotazNazvuUcelu(const QString& ucel)
{
    return {QStringLiteral("SET :Result = (SELECT NAZEV_UDORE from TUDORE where UCEL_DODAV_UDORE = :<Ucel)"),
            {SQLArgText(QStringLiteral("Ucel"), ucel)}};
}

// The parent comes back as an id; to show its number, pass that id on to DotazCisla.
TKDotaz DotazOtce(const QString& idObjektu)
{
    return {QStringLiteral("SET :Result = (SELECT OTEC_OBJCT from TOBJCT where ID_OBJCT = :<Id)"), {Id(idObjektu)}};
}

TKDotaz DotazCisla(const QString& idObjektu)
{
    return {QStringLiteral("SET :Result = (SELECT CISLO_OBJCT from TOBJCT where ID_OBJCT = :<Id)"), {Id(idObjektu)}};
}
