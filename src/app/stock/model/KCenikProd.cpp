/*
 * Builds the statements for sale price lists and runs the changes made to them: inserting
 * products, recalculating prices, deleting prices and reading a list's header. Small builders pair
 * a text with its named arguments as a TKDotaz, and the functions that take a session run these
 * and turn the answers into values, filters or message texts. Recalculation goes through the
 * session's one helper procedure, so its report has to be read before that helper is used again.
 * Texts meant for the user are built here but shown by the caller, through return values or
 * callbacks.
 */
#include "app/stock/model/KCenikProd.h"

#include "app/stock/model/KCenikNak.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QLocale>
#include <QRegularExpression>

namespace KCenikProd {

const QString KodTridy = QStringLiteral("OBDMSMCP");

namespace {

// The argument name is fixed here, so a statement that takes this argument has to spell its
// placeholder IdCeniku. Produkt and Polozka below work the same way with IdProduktu and IdCnpob.
TKSQLArg Cenik(const QString& id)
{
    return SQLArgId(QStringLiteral("IdCeniku"), id);
}

TKSQLArg Produkt(const QString& id)
{
    return SQLArgId(QStringLiteral("IdProduktu"), id);
}

const QString Pokracovat = QStringLiteral("\r\nChcete přesto pokračovat v přepočtu?");

} // namespace

// A basic list passes with any priority, even 0 or 500. Other lists need 1 to 100, both ends
// included, or the special value PrioritaVsem.
bool JePlatnaPriorita(int priorita, bool zakladni)
{
    return zakladni || (priorita >= 1 && priorita <= 100) || priorita == PrioritaVsem;
}

// Turns typed text into the stored form, or gives nullopt when it is not a plain decimal number.
// The method sets the decimals: "1.25" becomes "1.2500" for PRO and "1.25" otherwise, and " .5"
// becomes "0.50" for ABS. A decimal comma, an exponent, an empty text or a lone dot is refused.
std::optional<QString> FormatujParametr(const QString& metoda, const QString& text)
{
    static const QRegularExpression cislo(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!cislo.match(text).hasMatch())
        return std::nullopt;
    const double hodnota = text.trimmed().toDouble();
    // The C locale keeps the decimal point whatever the user's locale is, so the result passes
    // this same check when it is formatted again.
    return QLocale::c().toString(hodnota, 'f', metoda == QLatin1String("PRO") ? 4 : 2);
}

QString ChybaParametru(const QString& text)
{
    return QStringLiteral("Údaj %1 nelze použít jako číslo.\r\nNutno použít číslice a desetinnou tečku.").arg(text);
}

QString PopisParametru(const QString& metoda)
{
    if (metoda == QLatin1String("PRO"))
        return QStringLiteral("Koeficient");
    if (metoda == QLatin1String("ABS"))
        return QStringLiteral("Částka");
    return QStringLiteral("Parametr přepočtu");
}

// The defaults go through FormatujParametr like typed text: "1" for PRO gives "1.0000" and "0" for
// ABS gives "0.00". A method other than these two gets an empty text, which FormatujParametr
// refuses, so a value has to be entered.
QString VychoziParametr(const QString& metoda)
{
    if (metoda == QLatin1String("PRO"))
        return QStringLiteral("1");
    if (metoda == QLatin1String("ABS"))
        return QStringLiteral("0");
    return QString();
}

TKDotaz DotazMaProdukty(const QString& idCeniku)
{
    return {QStringLiteral("SET :RESULT = EXISTS(SELECT * from TCNPOB where ID_CNPRO_CNPOB = :<IdCeniku)"),
            {Cenik(idCeniku)}};
}

// The grouping gives each product once even if the list held it in several rows, so a
// recalculation over the result does not take a product twice.
TKDotaz DotazProduktyCeniku(const QString& idCeniku)
{
    return {QStringLiteral("SELECT ID_PRODU_CNPOB from TCNPOB where ID_CNPRO_CNPOB = :<IdCeniku group by ID_PRODU_CNPOB order by ID_PRODU_CNPOB"),
            {Cenik(idCeniku)}};
}

QStringList ProduktyCeniku(TKSQLConnection& session, const QString& idCeniku)
{
    const TKDotaz dotaz = DotazProduktyCeniku(idCeniku);
    QStringList produkty;
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        produkty << data.Fields()[0]->AsString();
    return produkty;
}

// Asks whether a price of the product starts within the given day, at any time of it. The range is
// half open: for 5 March it runs from 5 March 00:00 up to, but not including, 6 March 00:00. A
// price that started earlier and still holds does not count.
TKDotaz DotazCenaKeDni(const QString& idCeniku, const QString& idProduktu, const QDate& den)
{
    // The upper bound is the start of the next calendar day rather than 24 hours later, so it also
    // fits the days when the clocks change.
    return {QStringLiteral("SET :Result = Exists(SELECT * from TCNPOB, TCNPOC where ID_PRODU_CNPOB = :<IdProduktu and "
                           "ID_CNPRO_CNPOB = :<IdCeniku and ID_CNPOB = ID_CNPOB_CNPOC and DT_START_CNPOC >= :<Den and "
                           "DT_START_CNPOC < :<DalsiDen)"),
            {Produkt(idProduktu), Cenik(idCeniku), SQLArgTimestamp(QStringLiteral("Den"), den.startOfDay()),
             SQLArgTimestamp(QStringLiteral("DalsiDen"), den.addDays(1).startOfDay())}};
}

// Falls back to the group's code when it has no name. PrepoctiCeny puts the answer into its
// message about a missing rule.
TKDotaz DotazNazevSkupiny(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = (SELECT coalesce(NAZEV_PROSK, KOD_PROSK) from TPROSK, TPRODU where "
                           "ID_PRODU = :<IdProduktu and KOD_PROSK = KOD_PROSK_PRODU)"),
            {Produkt(idProduktu)}};
}

// An unknown ID gives a default header instead of an error. The fields are read by position, so
// the order of the columns in the SELECT and the indexes below have to change together.
THlavickaCeniku NactiHlavicku(TKSQLConnection& session, const QString& idCeniku)
{
    THlavickaCeniku hlavicka;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT DAT_START_SMLOU, VICE_STRAN_SMLOU, ID_SML_PARTNER_SMLOU, MENA_SMLOU FROM TSMLOU "
                                 "WHERE ID_SMLOU = :<IdCeniku"),
                  {Cenik(idCeniku)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return hlavicka;
    if (!data.Fields()[0]->IsNull())
        hlavicka.PlatnostOd = data.Fields()[0]->AsDateTime();
    hlavicka.ViceStran = data.Fields()[1]->AsBoolean();
    hlavicka.IdOdberatele = data.Fields()[2]->IsNull() ? QString() : data.Fields()[2]->AsString();
    hlavicka.Mena = data.Fields()[3]->AsString().trimmed();
    return hlavicka;
}

// Gives the customer only when the list belongs to exactly one real one. A list with several
// parties, without a partner, or with one of the two no-name partners gives an empty text.
QString JedinyOdberatel(const THlavickaCeniku& hlavicka, const QString& idNoNameOrgan, const QString& idNoNameOsoba)
{
    if (hlavicka.ViceStran || hlavicka.IdOdberatele.isEmpty() || hlavicka.IdOdberatele == idNoNameOrgan ||
        hlavicka.IdOdberatele == idNoNameOsoba)
        return QString();
    return hlavicka.IdOdberatele;
}

// Inserts the product with its price and runs the caller's extra work in the same transaction, so
// both are stored or neither is. An exception from either step rolls back and goes on to the
// caller. The callback must not commit or roll back itself, because the Commit here follows it.
void VlozDoCeniku(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu,
                  const std::optional<Currency>& cena, const QDateTime& od, const std::function<void()>& spolu)
{
    const TKSQLArgs args{Produkt(idProduktu), Cenik(idCeniku), KCenikNak::CenaArg(QStringLiteral("Cena"), cena),
                         SQLArgTimestamp(QStringLiteral("Od"), od)};
    session.StartTransaction();
    try {
        // The cast gives the price a type in the call even when there is none and the argument
        // carries no value.
        session.ProvedSQL(QStringLiteral("CALL Cen_Vloz_CnPro_Cenu(:<IdProduktu, :<IdCeniku, CAST(:<Cena AS numeric), :<Od)"), args);
        if (spolu)
            spolu();
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}

// Sorts a product by its exclusive customer. No product, or the no-name organisation as the
// customer, gives the default mode without restriction; an empty answer gives N, not for sale; any
// other customer gives E together with its ID. FiltrCeniku and PopisFiltruCeniku both read this
// result and have to keep to the same letters.
TRezimProdeje RezimProdeje(TKSQLConnection& session, const QString& idProduktu, const QString& idNoNameOrgan)
{
    if (idProduktu.isEmpty())
        return {};
    const QString odberatel = session.DejSQLStr(
        QStringLiteral("SET :RESULT = BigInt2Str((SELECT ID_EXCL_ODBERATEL_PRODU from TPRODU WHERE ID_PRODU = :<IdProduktu))"),
        QString(), {Produkt(idProduktu)});
    if (odberatel.isEmpty())
        return {QLatin1Char('N'), QString()};
    if (odberatel == idNoNameOrgan)
        return {};
    return {QLatin1Char('E'), odberatel};
}

// Gives a condition for a query of objects that has ID_OBJCT. Mode N lets no row through, E keeps
// the lists whose contract partner is the exclusive customer, and an empty text means no filter.
// The ID is written as a number, since the condition is a bare text with no arguments.
QString FiltrCeniku(const TRezimProdeje& rezim)
{
    if (rezim.Rezim == QLatin1Char('N'))
        return QStringLiteral("false");
    if (rezim.Rezim == QLatin1Char('E'))
        return QStringLiteral("(SELECT ID_SML_PARTNER_SMLOU from TSMLOU where ID_SMLOU = ID_OBJCT) = ") +
               QString::number(IdNaCislo(rezim.IdOdberatele));
    return QString();
}

QString PopisFiltruCeniku(const TRezimProdeje& rezim)
{
    if (rezim.Rezim == QLatin1Char('N'))
        return QStringLiteral("! neprodejný !");
    if (rezim.Rezim == QLatin1Char('E'))
        return QStringLiteral("Pouze ceníky exkluzivního odběratele");
    return QString();
}

TKDotaz DotazJeVCeniku(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TCNPOB WHERE ID_CNPRO_CNPOB = :<IdCeniku AND "
                           "ID_PRODU_CNPOB = :<IdProduktu)"),
            {Cenik(idCeniku), Produkt(idProduktu)}};
}

// The group's name comes from a subquery and not a join, so a rule whose group has no row in
// TPROSK is still listed, with an empty name.
const QString SqlPredpisy = QStringLiteral(
    "SELECT KOD_PROSK_PPPCC,\r\n"
    "  ( SELECT NAZEV_PROSK from TPROSK where KOD_PROSK = KOD_PROSK_PPPCC ) as NAZEV_PROSK,\r\n"
    "  ZAKLADNA_PPPCC, METODA_PPPCC, PARAM_PPPCC, AUTOMAT_PPPCC, ID_CNPRO_PPPCC\r\n"
    "from TPPPCC index IDX_ID_CNPRO_PPPCC\r\n"
    "where ID_CNPRO_PPPCC = :IdCeniku\r\n"
    "order by NAZEV_PROSK");

// Recalculates one product in one list from the start of the given day. It uses the session's
// shared helper procedure and leaves it filled, which is what ReportPrepoctu reads from. Server
// errors go to the caller.
void PrepoctiProdukt(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu, const QDate& den,
                     bool zapsatNezmenenou, bool naostro, bool report)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Cen_prepocti_CnPro_cenu"));
    // The helper may hold values of an earlier call, so every parameter is emptied before the
    // inputs are set. The procedure's name is set first, because the parameters below are looked
    // up by the names this procedure has.
    for (int i = 0; i < proc->Params()->Count(); ++i)
        (*proc->Params())[i]->Clear();
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(idProduktu));
    proc->ParamByName(QStringLiteral("IdProdCeniku"))->SetValue(IdNaCislo(idCeniku));
    proc->ParamByName(QStringLiteral("DatumPlatnosti"))->SetAsDateTime(den.startOfDay());
    proc->ParamByName(QStringLiteral("Naostro"))->SetAsBoolean(naostro);
    proc->ParamByName(QStringLiteral("ForceWrite"))->SetAsBoolean(zapsatNezmenenou);
    proc->ParamByName(QStringLiteral("DelatReport"))->SetAsBoolean(report);
    proc->Execute();
}

// Goes through the products until one fails or the user declines to go on, and returns true only
// if it got to the end, which includes an empty list. A product with a price starting that day is
// reported and skipped without stopping the run. No transaction is opened here, so a stop halfway
// does not undo the products before it.
bool PrepoctiCeny(TKSQLConnection& session, const QString& idCeniku, const QString& nazevCeniku,
                  const QStringList& produkty, const QDate& den, bool zapsatNezmenenou,
                  const TUdalostiPrepoctu& udalosti)
{
    bool dal = true;
    for (qsizetype i = 0; i < produkty.size() && dal; ++i) {
        const QString& produkt = produkty[i];
        try {
            // The name only for a message: a round trip a product less.
            const auto nazev = [&] { return session.DejNazevObjektu(produkt); };
            const TKDotaz cena = DotazCenaKeDni(idCeniku, produkt, den);
            // The default false means that a missing answer counts as no price, and the
            // recalculation goes ahead.
            if (session.DejSQLBool(cena.Sql, false, cena.Args)) {
                udalosti.Informuj(QStringLiteral("K datu %1 již cena produktu existuje")
                                      .arg(QLocale(QLocale::Czech).toString(den, QStringLiteral("d.M.yyyy"))),
                                  produkt, nazev());
                continue;
            }
            try {
                PrepoctiProdukt(session, idCeniku, produkt, den, zapsatNezmenenou);
            } catch (ELumraSQLException& e) {
                // Set before any question is asked, so the loop ends unless the user's answer
                // turns it back to true.
                dal = false;
                // The numbers 3001 to 3003 mean these cases only in the subsystem KSQ. The same
                // number from elsewhere leaves the code empty and falls through to the throw,
                // which hands the error to the outer handler.
                const QString kod = e.SubSys() == QLatin1String("KSQ") ? e.ExCode() : QString();
                if (kod == QLatin1String("3001"))
                    dal = udalosti.Pokracovat(QStringLiteral("K tomuto produktu neexistuje nákupní ceník.") + Pokracovat,
                                              produkt, nazev());
                else if (kod == QLatin1String("3002")) {
                    const TKDotaz skupina = DotazNazevSkupiny(produkt);
                    dal = udalosti.Pokracovat(QStringLiteral("V tomto ceníku není pro cenovou skupinu \"") +
                                                  session.DejSQLStr(skupina.Sql, QString(), skupina.Args) +
                                                  QStringLiteral("\" definovaný předpis.") + Pokracovat,
                                              idCeniku, nazevCeniku);
                } else if (kod == QLatin1String("3003"))
                    dal = udalosti.Pokracovat(QStringLiteral("Použitý předpis nenalezl základnu pro přepočet.") + Pokracovat,
                                              QString(), QString());
                else
                    throw;
            }
        } catch (std::exception& e) {
            // Errors that offer no choice end here: those thrown on above, and failures of the
            // price query or of looking up a name. They are passed to Chyba and the run stops.
            dal = false;
            udalosti.Chyba(e);
        }
    }
    return dal;
}

namespace {

TKSQLArg Polozka(const QString& id)
{
    return SQLArgId(QStringLiteral("IdCnpob"), id);
}

// Has to stay above the two statements below: they are put together from it at program start, and
// constants of one source file are initialised in the order they are defined.
const QString DoKonce = QStringLiteral("Platnost_prodceny_produ_do(ID_CNPOB_CNPOC, DT_START_CNPOC)");

} // namespace

// The price that holds now has started already, and its end either lies in the future or is not
// set. The end is not stored with the price but worked out by the server function from the item
// and the start.
const QString SqlAktualniCena = QStringLiteral("select TCNPOC.*, ") + DoKonce +
                                QStringLiteral(" as DT_END_CNPOC\r\n"
                                               "from TCNPOC\r\n"
                                               "where ID_CNPOB_CNPOC = :IdCNPOB and DT_START_CNPOC <= CURR_LUMRA_TIMESTAMP "
                                               "and\r\n  Dej_Vysledek_OR( ") +
                                DoKonce + QStringLiteral(" > CURR_LUMRA_TIMESTAMP, ") + DoKonce +
                                QStringLiteral(" = null )");

const QString SqlHistorie = QStringLiteral("select DT_START_CNPOC, ") + DoKonce +
                            QStringLiteral(" as DT_END_CNPOC,\r\n"
                                           "  CENA_OPER_BEZ_CNPOC, ID_USER_CNPOC, ID_CNPOB_CNPOC\r\n"
                                           "from TCNPOC\r\n"
                                           "where ID_CNPOB_CNPOC = :IdCnpob\r\n"
                                           "order by DT_START_CNPOC desc");

// The subquery has to give a single value, so this relies on a product having at most one item in
// a list. A product that is not in the list gives null.
TKDotaz DotazIdPolozky(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = (SELECT ID_CNPOB FROM TCNPOB WHERE ID_CNPRO_CNPOB = :<IdCeniku AND "
                           "ID_PRODU_CNPOB = :<IdProduktu)"),
            {Cenik(idCeniku), Produkt(idProduktu)}};
}

TKDotaz DotazPocetCen(const QString& idPolozky)
{
    return {QStringLiteral("SET :Result = (select count(*) from TCNPOC where ID_CNPOB_CNPOC = :<IdCnpob)"),
            {Polozka(idPolozky)}};
}

// Matches the start exactly, so the caller has to pass the timestamp as it was read from the row;
// the right day with another time deletes nothing.
TKDotaz PrikazSmazCenu(const QString& idPolozky, const QDateTime& od)
{
    return {QStringLiteral("delete from TCNPOC where ID_CNPOB_CNPOC = :<IdCnpob and DT_START_CNPOC = :<DtStart"),
            {Polozka(idPolozky), SQLArgTimestamp(QStringLiteral("DtStart"), od)}};
}

TKDotaz PrikazSmazProdukt(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("DELETE from TCNPOB where ID_PRODU_CNPOB = :<IdProduktu and ID_CNPRO_CNPOB = :<IdCeniku"),
            {Produkt(idProduktu), Cenik(idCeniku)}};
}

// The ID goes straight into the text, as the list takes the subquery without arguments. IdNaCislo
// makes it a number first, so nothing but digits and a sign can get into the statement.
QString PrvniPoddotaz(const QString& idCeniku)
{
    return QStringLiteral("SELECT ID_PRODU_CNPOB as ID_FIRST_OBJCT from TCNPOB where ID_CNPRO_CNPOB = %1")
        .arg(IdNaCislo(idCeniku));
}

void NastavSeznamProduktu(TKWQuerySezDO& seznam, const QString& idCeniku)
{
    seznam.NastavPrvniPoddotaz(PrvniPoddotaz(idCeniku));
}

// The same membership as PrvniPoddotaz, written as a condition: it ties itself to ID_OBJCT of the
// query it is added to and does not stand alone.
QString PodminkaPolozek(const QString& idCeniku)
{
    return QStringLiteral(" Exists(SELECT * from TCNPOB where ID_CNPRO_CNPOB=%1 and ID_PRODU_CNPOB = ID_OBJCT)")
        .arg(IdNaCislo(idCeniku));
}

// Asks for the product's price now, as text. With a list given, the price comes from that list;
// without one, the server first picks the list for this customer and product and then takes the
// price from it.
TKDotaz DotazCenaOdberatele(const QString& idOdberatele, const QString& idProduktu, const QString& idCeniku)
{
    // No customer: the list's price for anybody.
    const bool odberatel = !idOdberatele.isEmpty();
    TKSQLArgs args{Produkt(idProduktu)};
    if (odberatel)
        args.push_back(SQLArgId(QStringLiteral("IdOdberatele"), idOdberatele));
    // A bare NULL has no type, so the cast says which type the server routine gets.
    const QString kdo = odberatel ? QStringLiteral("CAST(:<IdOdberatele AS bigint)") : QStringLiteral("CAST(NULL AS bigint)");
    if (!idCeniku.isEmpty()) {
        args.push_back(Cenik(idCeniku));
        return {QStringLiteral("SET :Result = Cen_Dej_Prod_Cenu_AsString(%1, :<IdProduktu, CURR_LUMRA_TIMESTAMP, "
                               ":<IdCeniku)")
                    .arg(kdo),
                args};
    }
    // Customer and product are each needed twice, for picking the list and for the price. The
    // inner SELECT names them o and p, so each argument appears in the statement just once.
    return {QStringLiteral("SET :Result = (SELECT Cen_Dej_Prod_Cenu_AsString(o, p, CURR_LUMRA_TIMESTAMP, "
                           "Cen_Dej_Prod_Cenik(o, p, CURR_LUMRA_TIMESTAMP)) FROM (SELECT %1 AS o, "
                           "CAST(:<IdProduktu AS bigint) AS p) AS x)")
                .arg(kdo),
            args};
}

// Deletes one price, or the whole item when no other price would be left, and returns true in the
// second case so that the caller knows the product left the list. With three prices the count 3 is
// not below 2 and only the price starting at od goes; with one price the row in TCNPOB is deleted
// instead.
bool SmazCenu(TKSQLConnection& session, const QString& idPolozky, const QDateTime& od)
{
    const TKDotaz smaz = PrikazSmazCenu(idPolozky, od);
    const TKDotaz pocet = DotazPocetCen(idPolozky);
    const TKDotaz polozka = {QStringLiteral("delete from TCNPOB where ID_CNPOB = :<IdCnpob"), {Polozka(idPolozky)}};
    session.StartTransaction();
    try {
        // Counted inside the transaction that also deletes, and before the delete, so the price to
        // be removed is still in the count and the limit is 2, not 1.
        const bool posledni = session.DejSQLInt(pocet.Sql, 0, pocet.Args) < 2;
        session.ProvedSQL(posledni ? polozka.Sql : smaz.Sql, posledni ? polozka.Args : smaz.Args);
        session.Commit();
        return posledni;
    } catch (...) {
        session.Rollback();
        throw;
    }
}

// Counts the clipboard's objects, the products among them, and collects the products not yet in
// the list. With five objects, three of them products and one of those already in the list, it
// gives 5, 3 and two IDs. Products are told by their class code starting with OBPD.
TObsahSchranky RozeberSchranku(TKSQLConnection& session, const QString& idCeniku,
                               const std::vector<std::pair<QString, QString>>& objekty)
{
    TObsahSchranky obsah;
    obsah.Objektu = int(objekty.size());
    for (const auto& [id, trida] : objekty) {
        if (!trida.startsWith(QLatin1String("OBPD")))
            continue;
        ++obsah.Produktu;
        const TKDotaz je = DotazJeVCeniku(idCeniku, id);
        // The default true means that a product whose query gives no answer counts as present and
        // is not offered for inserting.
        if (!session.DejSQLBool(je.Sql, true, je.Args))
            obsah.KVlozeni << id;
    }
    return obsah;
}

// An empty text means that inserting makes sense. The tests go from the widest cause to the
// narrowest, because an empty clipboard also has no products and nothing to insert, and would
// otherwise get the wrong reason.
QString DuvodNevlozeni(const TObsahSchranky& obsah)
{
    QString duvod;
    if (obsah.Objektu == 0)
        duvod = QStringLiteral("L-schránka je zcela prázdná");
    else if (obsah.Produktu == 0)
        duvod = QStringLiteral("V L-schránce jsou sice objekty, ale ani jeden produkt");
    else if (obsah.KVlozeni.isEmpty())
        duvod = QStringLiteral("V L-schránce jsou sice produkty, ale všechny už v ceníku jsou");
    else
        return QString();
    return duvod + QStringLiteral("\r\nOperace vkládání tedy nemá smysl.\r\n\r\n"
                                  "Vyberte nejprve produkty a vložte je do L-schránky, pak akci opakujte.");
}

QString DotazVlozeniSchranky(const TObsahSchranky& obsah)
{
    return QStringLiteral("Celkový počet objektů ve schránce: %1\r\n- z toho produktů: %2\r\n"
                          "- z toho vložit do ceníku má smysl: %3\r\n\r\n"
                          "Opravdu spustit dávkové vložení do toghoto ceníku ?")
        .arg(obsah.Objektu)
        .arg(obsah.Produktu)
        .arg(obsah.KVlozeni.size());
}

// Each product is called on its own: a failure goes to the callback and the next one follows. The
// result counts only the calls that succeeded, so it can be lower than the number of products.
int VlozProduktyDleCeniku(TKSQLConnection& session, const QString& idCeniku, const QStringList& produkty,
                          const std::function<void(std::exception&)>& chyba)
{
    int vlozeno = 0;
    for (const QString& produkt : produkty) {
        try {
            session.ProvedSQL(QStringLiteral("Call Cen_Prepocti_CnPro_Cenu ( :<IdProduktu, :<IdCeniku, CURR_LUMRA_TIMESTAMP, "
                                             "True )"),
                              {Produkt(produkt), Cenik(idCeniku)});
            ++vlozeno;
        } catch (std::exception& e) {
            chyba(e);
        }
    }
    return vlozeno;
}

// The left join keeps a list that has no row in TCNPRO, with an empty priority. The same parameter
// stands in two places, in the price function and in the condition.
const QString SqlCenikyProduktu = QStringLiteral(
    "select NAZEV_OBJCT, Cen_Dej_Cenu_V_Ceniku(:ParIdProdukt, ID_OBJCT, CURR_LUMRA_TIMESTAMP) as AKT_PROD_CENA_CNPRO,\r\n"
    "  DAT_START_SMLOU, DAT_END_SMLOU, SML_POZICE_SMLOU, PRIORITA_CNPRO, MENA_SMLOU, ID_OBJCT, VICE_STRAN_SMLOU,\r\n"
    "  ID_SML_PARTNER_SMLOU\r\n"
    "from TCNPOB join TOBJCT on ID_OBJCT = ID_CNPRO_CNPOB join TSMLOU on ID_SMLOU = ID_CNPRO_CNPOB\r\n"
    "  left join TCNPRO on ID_CNPRO = ID_CNPRO_CNPOB\r\n"
    "where ID_PRODU_CNPOB = :ParIdProdukt\r\n"
    "order by PRIORITA_CNPRO, NAZEV_OBJCT");

// The latest start that is not in the future, or null when all prices of the item are still to
// come. Unlike SqlAktualniCena it does not look at the end of the price.
TKDotaz DotazZacatekPlatne(const QString& idPolozky)
{
    return {QStringLiteral("SET :Result = (SELECT max(DT_START_CNPOC) FROM TCNPOC WHERE ID_CNPOB_CNPOC = :<IdCnpob "
                           "AND DT_START_CNPOC <= CURR_LUMRA_TIMESTAMP)"),
            {Polozka(idPolozky)}};
}

QString NadpisCenikuProduktu(const QString& nazevProduktu)
{
    return QStringLiteral("Prodejní ceníky pro produkt ") + nazevProduktu;
}

QString NadpisHistorieProduktu(const QString& nazevProduktu, const QString& nazevCeniku)
{
    if (nazevCeniku.isEmpty())
        return QStringLiteral("Produkt není v žádném ceníku");
    // Both names are filled in by one call, so a product name that itself contains "%2" stays as
    // it is and is not replaced by the list's name.
    return QStringLiteral("Historie cen produktu \"%1\"\r\nv prodejním ceníku \"%2\"").arg(nazevProduktu, nazevCeniku);
}

// Runs nothing: it reads the output the last PrepoctiProdukt left in the shared helper, so it
// belongs right after a call made with report set.
QString ReportPrepoctu(TKSQLConnection& session)
{
    return session.StProcPomocny()->ParamByName(QStringLiteral("TxtReport"))->AsString();
}

// One product across several lists. Unlike PrepoctiCeny it neither checks for a price on that day
// nor asks anything: an error goes to the callback and the next list follows.
void PrepoctiVCenicich(TKSQLConnection& session, const QString& idProduktu, const QStringList& ceniky, const QDate& den,
                       bool zapsatNezmenenou, const std::function<void(std::exception&)>& chyba)
{
    for (const QString& cenik : ceniky) {
        try {
            PrepoctiProdukt(session, cenik, idProduktu, den, zapsatNezmenenou);
        } catch (std::exception& e) {
            chyba(e);
        }
    }
}

} // namespace KCenikProd
