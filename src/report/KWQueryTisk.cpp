/*
 * Prints a report described by a row of TDEFPR and keeps the values that travel to the server with
 * it. The caller loads a description, sets the print variables, filter and order, and calls
 * Tiskni. That checks the input and the rights, picks the language, sends the variables, runs the
 * dialogs and the report's own command, opens the data in a reading mode and hands it to the print
 * engine. Afterwards the variables, filter and order return to their defaults while the
 * description stays, so they have to be set again before the next print.
 */
#include "report/KWQueryTisk.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "report/EnvelopePrint.h"
#include "report/KDefiniceTisku.h"
#include "report/Presentation.h"
#include "report/PrintTransaction.h"

#include <QDateTime>
#include <QFile>
#include <array>

namespace {

// How a print variable travels: its bound type and its output type.
enum class TDruhPrn { Text, Id, Int, Date, Stamp, Real, Money, BigInt, Bool };

// The name serves both as the server's variable and as the key in FPrn. The table below states its
// size: one row too many does not compile, while a size too large would add rows with a null name,
// which the loops over it would then use.
struct TPrnPromenna {
    const char* Jmeno;
    TDruhPrn Druh;
};

// In the order in which they are sent and read back.
constexpr std::array<TPrnPromenna, 36> PrnPromenne = {{
    {"PrnKlasifikace", TDruhPrn::Text}, {"PrnLang", TDruhPrn::Text},        {"PrnID", TDruhPrn::Id},
    {"PrnActor", TDruhPrn::Id},         {"PrnIDVazby", TDruhPrn::Id},       {"PrnDphObdobi", TDruhPrn::Int},
    {"PrnUcobd", TDruhPrn::Int},        {"PrnDucObStart", TDruhPrn::Int},   {"PrnDucObEnd", TDruhPrn::Int},
    {"PrnMzdObStart", TDruhPrn::Int},   {"PrnMzdObEnd", TDruhPrn::Int},     {"PrnTitle", TDruhPrn::Text},
    {"PrnDatumOd", TDruhPrn::Date},     {"PrnDatumDo", TDruhPrn::Date},     {"PrnDateTimeOd", TDruhPrn::Stamp},
    {"PrnDateTimeDo", TDruhPrn::Stamp}, {"PrnReal1", TDruhPrn::Real},       {"PrnReal2", TDruhPrn::Real},
    {"PrnMoney1", TDruhPrn::Money},     {"PrnMoney2", TDruhPrn::Money},     {"PrnMoney3", TDruhPrn::Money},
    {"PrnString1", TDruhPrn::Text},     {"PrnString2", TDruhPrn::Text},     {"PrnString255", TDruhPrn::Text},
    {"PrnAnoNe", TDruhPrn::Bool},       {"PrnClob", TDruhPrn::Text},        {"PrnBigInt1", TDruhPrn::BigInt},
    {"PrnBigInt2", TDruhPrn::BigInt},   {"PrnStred", TDruhPrn::Text},       {"PrnUcet", TDruhPrn::Text},
    {"PrnUsek", TDruhPrn::Text},        {"PrnBool1", TDruhPrn::Bool},       {"PrnBool2", TDruhPrn::Bool},
    {"PrnBool3", TDruhPrn::Bool},       {"PrnBool4", TDruhPrn::Bool},       {"PrnOslovDflt", TDruhPrn::Text},
}};

// Ignores case, so "prnid" finds PrnID. Callers go on with the spelling from the table, because
// the keys of FPrn are case sensitive. The pointer leads into a constant table and stays valid; an
// unknown name gives null.
const TPrnPromenna* NajdiPromennou(const QString& jmeno)
{
    for (const TPrnPromenna& p : PrnPromenne)
        if (jmeno.compare(QLatin1String(p.Jmeno), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// Turns a value into an argument of the variable's type. An empty value becomes a NULL that still
// states its type, except for text, which goes through SQLArgText as it is.
TKSQLArg Hodnota(const TPrnPromenna& p, const QVariant& hodnota)
{
    const QString jmeno = QLatin1String(p.Jmeno);
    // The test for an empty string is needed beside isNull(): in Qt 6 a QVariant holding an empty
    // QString is not null, and a cleared number or date would otherwise be sent as zero or as an
    // invalid date.
    const bool prazdna = hodnota.isNull() || (hodnota.typeId() == QMetaType::QString && hodnota.toString().isEmpty());
    switch (p.Druh) {
    case TDruhPrn::Text: return SQLArgText(jmeno, hodnota.toString());
    case TDruhPrn::Id: return SQLArgIdNebNull(jmeno, hodnota.toString());
    case TDruhPrn::Int:
    case TDruhPrn::BigInt: return prazdna ? TKSQLArg{jmeno, QVariant(), KT_INT64} : SQLArgInt(jmeno, hodnota.toLongLong());
    case TDruhPrn::Date: return TKSQLArg{jmeno, prazdna ? QVariant() : QVariant(hodnota.toDate()), KT_DATE};
    case TDruhPrn::Stamp: return TKSQLArg{jmeno, prazdna ? QVariant() : QVariant(hodnota.toDateTime()), KT_TIMESTAMP};
    case TDruhPrn::Real: return TKSQLArg{jmeno, prazdna ? QVariant() : QVariant(hodnota.toDouble()), KT_FLOAT};
    // Money keeps its four decimals as a text with a point.
    case TDruhPrn::Money:
        // QString::number does not follow the user's locale, so 1234.5 goes as "1234.5000" even
        // where the decimal separator is a comma.
        return TKSQLArg{jmeno, prazdna ? QVariant() : QVariant(QString::number(hodnota.toDouble(), 'f', 4)), KT_STRING};
    case TDruhPrn::Bool: return TKSQLArg{jmeno, prazdna ? QVariant() : QVariant(hodnota.toBool()), KT_BOOLEAN};
    }
    // The switch covers all the kinds, so this return is there for a value outside the
    // enumeration.
    return SQLArgText(jmeno, hodnota.toString());
}

// The types for reading are not quite those for sending: money is sent as text but read as a
// floating number, and an id is read as a 64-bit number that PrectenaHodnota turns back into text.
int VystupniTyp(TDruhPrn druh)
{
    switch (druh) {
    case TDruhPrn::Id:
    case TDruhPrn::BigInt:
    case TDruhPrn::Int: return KT_INT64;
    case TDruhPrn::Date: return KT_DATE;
    case TDruhPrn::Stamp: return KT_TIMESTAMP;
    case TDruhPrn::Real:
    case TDruhPrn::Money: return KT_FLOAT;
    case TDruhPrn::Bool: return KT_BOOLEAN;
    case TDruhPrn::Text: break;
    }
    return KT_STRING;
}

// Brings a value read from the server to the form kept in FPrn. An id of 4711 becomes "4711",
// since ids are handled as text here, and a date loses a possible time part. NULL stays an empty
// value except for BigInt, where it becomes 0.
QVariant PrectenaHodnota(TDruhPrn druh, const QVariant& hodnota)
{
    if (hodnota.isNull())
        return druh == TDruhPrn::BigInt ? QVariant(qint64(0)) : QVariant();
    switch (druh) {
    case TDruhPrn::Id: return QString::number(hodnota.toLongLong());
    case TDruhPrn::Date: return hodnota.toDate();
    default: return hodnota;
    }
}

// The variables the statements send: all but the dialog's own.
bool Posila(const TPrnPromenna& p)
{
    return qstrcmp(p.Jmeno, "PrnOslovDflt") != 0;
}

const QString Radek = QStringLiteral("\r\n");

// The window of the dialogs: the owner when it is a window, else the
// nearest window above it.
QObject* OknoVlastnika(TComponent* vlastnik)
{
    // The search begins with the owner itself. An owner that is null or has no window above it
    // gives null, and the dialogs then get no parent window.
    for (QObject* o = vlastnik; o; o = o->parent())
        if (o->isWidgetType())
            return o;
    return nullptr;
}

} // namespace

// FPrn gets a key for each variable before the defaults are read. ClearMyProperty returns early
// without a session, and the variables it did not reach then exist with an empty value.
TKWQueryTisk::TKWQueryTisk(TComponent* owner) : TKWQuery(owner)
{
    VycistiPopis();
    for (const TPrnPromenna& p : PrnPromenne)
        FPrn.insert(QLatin1String(p.Jmeno), QVariant());
    ClearMyProperty();
}

TKWQueryTisk::~TKWQueryTisk() = default;

// A command text stored with the form is dropped once the base class has loaded it. Vytiskni
// builds the text from the description just when none is set, so a stored one would be printed
// instead.
void TKWQueryTisk::Loaded()
{
    TKWQuery::Loaded();
    SetCommandText(QString());
}

// The connection belonging to this component comes first, the general one second. The result can
// be null: clearing, setting the object and sending the variables then do their local part and
// leave the server out.
TKSQLConnection* TKWQueryTisk::Spojeni() const
{
    TKSQLConnection* session = KConnection(this);
    return session ? session : DejKSQLConnection();
}

void TKWQueryTisk::Chyba(const QString& text) const
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

// An unknown name raises instead of giving an empty value, so a misspelt variable shows at once.
QVariant TKWQueryTisk::Prn(const QString& name) const
{
    const TPrnPromenna* p = NajdiPromennou(name);
    if (!p)
        throw Exception(QStringLiteral("Neznámá tisková proměnná %1").arg(name));
    return FPrn.value(QLatin1String(p->Jmeno));
}

// Changes the local value only. The server gets it with the others when Tiskni calls
// NastavPromenne.
void TKWQueryTisk::SetPrn(const QString& name, const QVariant& value)
{
    const TPrnPromenna* p = NajdiPromennou(name);
    if (!p)
        throw Exception(QStringLiteral("Neznámá tisková proměnná %1").arg(name));
    FPrn.insert(QLatin1String(p->Jmeno), value);
}

// ---- The description ----------------------------------------------------

void TKWQueryTisk::SetIdDefPrint(const QString& value)
{
    // A description already loaded for this id is kept. One marked as not stabilised, for example
    // after its definition was changed during a print, is read again even for the same id.
    if (value != FPopis.Id || !FPopis.Stabilizovan) {
        FPopis.Stabilizovan = false;
        NactiPopisTiskSest(value, QString(), QString());
    }
    // Set even when nothing was reloaded: clearing after a print overwrites PrnTitle with the
    // server's default, while the description stays.
    SetPrn(QStringLiteral("PrnTitle"), FPopis.Nazev);
}

void TKWQueryTisk::VycistiPopis()
{
    FPopis = TPopisTiskSestavy();
}

// Finds the row by its id or, when that is empty, by the view and optionally the query. A loaded
// description is reused just for the same non-empty id; a search by names starts afresh. On
// failure the description is left empty and not stabilised, which Tiskni and DejCommandText
// refuse.
void TKWQueryTisk::NactiPopisTiskSest(const QString& idDefpr, const QString& wbNmPohled, const QString& wbNmDotaz)
{
    if (FPopis.Stabilizovan) {
        FPopis.Stabilizovan = !idDefpr.isEmpty() && idDefpr == FPopis.Id;
        if (FPopis.Stabilizovan)
            return;
    }
    VycistiPopis();
    if (idDefpr.isEmpty() && wbNmPohled.isEmpty())
        return;
    TKSQLConnection* session = Spojeni();
    if (!session)
        return;
    QString id = idDefpr;
    try {
        if (!id.isEmpty()) {
            // The count decides about the message, not about the reading: NactiRadek follows in
            // either case, and when it finds no row the description stays not stabilised.
            const int pocet = session->DejSQLInt(
                QStringLiteral("SET :Result = (SELECT Count(*) from TDEFPR where ID_DEFPR = :<IdDefpr )"), 0,
                {SQLArgText(QStringLiteral("IdDefpr"), id)});
            if (pocet != 1)
                Chyba(QStringLiteral("TKWQueryTisk.NactiPopisTiskSest:\r\nNelze realizovat, pro IdDefpr=\"%1\" není "
                                     "jednoznačný záznam v TDEFPR").arg(id));
        } else {
            // Types from 3 up leave out folders and plain queries. The query name narrows the
            // search when one view serves several definitions.
            QString podminka = QStringLiteral("TYP_DEFPR >= 3 and QVNM_POHLED_DEFPR = :<Pohled");
            TKSQLArgs args{SQLArgText(QStringLiteral("Pohled"), wbNmPohled)};
            if (!wbNmDotaz.isEmpty()) {
                podminka += QStringLiteral(" and QVNM_DOTAZ_DEFPR = :<Dotaz");
                args.push_back(SQLArgText(QStringLiteral("Dotaz"), wbNmDotaz));
            }
            // The id is fetched only after the count has shown a single match. Otherwise it stays
            // empty and no row is read, so an unclear pair of names does not load some report by
            // chance.
            if (session->DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(*) from TDEFPR where %1 )").arg(podminka),
                                   0, args) == 1)
                id = session->DejSQLStr(
                    QStringLiteral("SET :Result = (SELECT ID_DEFPR from TDEFPR where %1 )").arg(podminka), QString(), args);
            else
                Chyba(QStringLiteral("TKWQueryTisk.NactiPopisTiskSest:\r\nNelze realizovat, není jednoznačné ID_DEFPR "
                                     "pro\r\nWbNmPohled: %1,  WbNmDotaz: %2").arg(wbNmPohled, wbNmDotaz));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NactiPopisTiskSest"));
    }
    if (!id.isEmpty())
        NactiRadek(id);
}

void TKWQueryTisk::NactiRadek(const QString& idDefpr)
{
    TKWQuery radek(this);
    radek.SetConnection(Spojeni());
    radek.SetCommandText(QStringLiteral("SELECT * from TDEFPR where ID_DEFPR = :IdDefPr"));
    radek.ParamByName(QStringLiteral("IdDefPr"))->SetAsString(idDefpr);
    radek.Open();
    if (!radek.IsEmpty()) {
        const auto text = [&](const char* sloupec, int sirka) {
            // Longer texts are cut to the widths given below, so a comparison with an uncut value
            // from elsewhere can fail for them.
            return radek.FieldByName(QLatin1String(sloupec))->AsString().left(sirka);
        };
        const auto jeNull = [&](const char* sloupec) { return radek.FieldByName(QLatin1String(sloupec))->IsNull(); };
        FPopis.Id = text("ID_DEFPR", 34);
        FPopis.KodTridy = text("KOD_TRIDY_DEFPR", 20);
        FPopis.Nazev = text("NAZEV_DEFPR", 50);
        const int typ = radek.FieldByName(QStringLiteral("TYP_DEFPR"))->AsInteger();
        // Types outside 0 to 5 become 0, which matches neither branch in Tiskni.
        FPopis.Typ = typ >= 0 && typ <= 5 ? typ : 0;
        FPopis.Orig = radek.FieldByName(QStringLiteral("ORIG_DEFPR"))->AsBoolean();
        FPopis.NazevDotazu = text("QVNM_DOTAZ_DEFPR", 31);
        FPopis.NazevPohledu = text("QVNM_POHLED_DEFPR", 31);
        // Padding to seven characters lets other methods address letters by position: NastavJazyk
        // reads the second one and PripravExport replaces the fourth. A short "AE" would otherwise
        // have no fourth place.
        FPopis.Klasifikace = text("KLASIFIKACE_DEFPR", 7).leftJustified(7, u' ');
        const int smer = jeNull("DIRECTION_DEFPR") ? -1 : radek.FieldByName(QStringLiteral("DIRECTION_DEFPR"))->AsInteger();
        // A NULL or negative direction takes the default of the type: 0 for an object report, 1
        // for the others. A stored 0 is a valid choice and is kept.
        FPopis.Direction = smer >= 0 ? smer : (FPopis.Typ == tts_Objekt ? 0 : 1);
        // Just the presence of these three texts is noted. Tiskni has the rights expression and
        // the command read by TextSestavy when they are needed.
        FPopis.MaParametryFiltru = !jeNull("FILT_PARS_DEF_DEFPR");
        FPopis.MaVyrazPrava = !jeNull("PRAVO_EXPR_DEFPR");
        FPopis.MaPrikazPredTiskem = !jeNull("EXEC_BEFORE_PRINT_DEFPR");
        const QString orientace = text("ORIENTACE_DEFPR", 1);
        FPopis.Orientace = orientace.isEmpty() ? QChar(u'S') : orientace[0];
        // Set after all the fields have been read, so an exception on the way leaves the
        // description marked as unusable.
        FPopis.Stabilizovan = true;
        SetPrn(QStringLiteral("PrnTitle"), FPopis.Nazev);
    }
    radek.Close();
}

// ---- The printed object and the own data -------------------------------------

void TKWQueryTisk::SetPrnID(const QString& id)
{
    // Unlike SetPrn this also sets the variable on the server at once, ahead of NastavPromenne.
    SetPrn(QStringLiteral("PrnID"), id);
    TKSQLConnection* session = Spojeni();
    if (!session)
        return;
    session->ProvedSQL(QStringLiteral("SET PrnID = :<Id"), {SQLArgIdNebNull(QStringLiteral("Id"), id)});
    // With an empty id the server's variable has just been set to NULL. The object's language and
    // PrnActor keep their former values, as there is no object to take them from.
    if (id.isEmpty())
        return;
    const TKSQLArgs objekt{SQLArgId(QStringLiteral("Id"), id)};
    // An object without a language, or an id without a row, takes the language of the client.
    FJazykObjektu = session->DejSQLStr(
        QStringLiteral("SET :Result = coalesce((SELECT LANG_LANGS_OBJCT from TOBJCT where ID_OBJCT = :<Id ), ClientLang)"),
        FJazykObjektu, objekt);
    const QString akter = session->DejSQLStr(QStringLiteral("SET :Result = BigInt2Str(Dej_ID_actor( :<Id ))"), QString(), objekt);
    // "0" stands for no actor, as an empty answer does, and leaves PrnActor as it was.
    if (!akter.isEmpty() && akter != QStringLiteral("0"))
        SetPrn(QStringLiteral("PrnActor"), akter);
}

// Builds the query of the report, for an object report limited to the printed object. An empty
// result means that a message was already shown, and Vytiskni then prints nothing. For object 4711
// with a filter the text ends in "WHERE ( ID_OBJCT = 4711 )" and, on the next line, "AND" with the
// filter.
QString TKWQueryTisk::DejCommandText()
{
    if (!FPopis.Stabilizovan) {
        Chyba(QStringLiteral("TKWQueryTisk.DejCommandText:\r\nNelze sestavit CommandText, PopisTiskSestavy není stabilizován."));
        return QString();
    }
    if (FPopis.NazevDotazu.isEmpty()) {
        Chyba(QStringLiteral("TKWQueryTisk.DejCommandText:\r\nNelze sestavit CommandText, není zadán NazevDotazu."));
        return QString();
    }
    QString text = TextDotazu();
    bool kdePridano = false;
    if (FPopis.Typ == tts_Objekt) {
        const QString id = Prn(QStringLiteral("PrnID")).toString();
        // The id is written into the text and not bound, so JePlatneId has to accept it first.
        if (!JePlatneId(id)) {
            Chyba(QStringLiteral("TKWQueryTisk.DejCommandText:\r\nNelze sestavit CommandText, není zadáno IdObjektu."));
            return QString();
        }
        text += Radek + QStringLiteral("  WHERE ( ID_OBJCT = %1 )").arg(id);
        kdePridano = true;
    }
    // The first condition needs WHERE and a further one AND; a report that is not of the object
    // type has no condition yet at this point.
    if (!FVyrazFiltr.isEmpty())
        text += Radek + (kdePridano ? QStringLiteral("AND ") : QStringLiteral("WHERE ")) + FVyrazFiltr;
    // Order and Filter are not part of the text built here. They belong to the dataset and are
    // switched on only when filled.
    SetOrdered(!Order().isEmpty());
    SetFiltered(!Filter().isEmpty());
    return text;
}

// Both possible sources, a stored query in brackets with its name and a plain table or view, may
// be followed by a WHERE, which DejCommandText relies on. Without a session the stored text cannot
// be looked up and the quoted name is used.
QString TKWQueryTisk::TextDotazu() const
{
    TKSQLConnection* session = Spojeni();
    return QStringLiteral("SELECT * from ")
        + (session ? ZdrojDotazuSestavy(*session, FPopis.NazevDotazu) : QuotedSQLIdent(FPopis.NazevDotazu));
}

// Opens the report's query without the object condition and without the user's filter expression.
// The text stays set afterwards, and Vytiskni would take it as it stands.
bool TKWQueryTisk::OtevriDotazSestavy()
{
    if (FPopis.NazevDotazu.isEmpty())
        return false;
    Close();
    SetCommandText(TextDotazu());
    return OtevriProTisk();
}

// Opens the data through ReadAsPrint, so that a query which tries to write is refused with a
// message naming it. Other exceptions are not caught here; during a print they reach Tiskni, which
// cleans up and passes them on.
bool TKWQueryTisk::OtevriProTisk()
{
    if (!Connection())
        SetConnection(Spojeni());
    try {
        ReadAsPrint(Connection(), [this] { Open(); }, [this] { return OdmitnutyZapis(); });
        return true;
    } catch (const EPrintWrite& e) {
        Chyba(e.Message());
        return false;
    }
}

// Names what the print ran: the report, its query and the filter and sort
// the user chose.
QString TKWQueryTisk::OdmitnutyZapis() const
{
    // The filter and the sort are listed when they are in use, even without a name: query DK125
    // with a filter named Praha and an unnamed sort gives "dotaz DK125, filtr „Praha“, setřídění".
    // Both texts go to arg() in one call, so a percent sign in a name is not taken for a place to
    // fill.
    QStringList casti{QStringLiteral("dotaz %1").arg(FPopis.NazevDotazu)};
    const auto pojmenovana = [&](const QString& co, const QString& nazev) {
        casti << (nazev.isEmpty() ? co : QStringLiteral("%1 „%2“").arg(co, nazev));
    };
    if (!FVyrazFiltr.isEmpty())
        pojmenovana(QStringLiteral("filtr"), PopisFiltru);
    if (!Order().isEmpty())
        pojmenovana(QStringLiteral("setřídění"), PopisTrideni);
    return QStringLiteral("Sestava „%1“ (%2) se při tisku pokusila zapisovat do databáze. Tisk data jen čte, "
                          "proto nebyl proveden; nic nebylo změněno.")
        .arg(FPopis.Nazev, casti.join(QStringLiteral(", ")));
}

// ---- The print variables ----------------------------------------------------

QString TKWQueryTisk::TextNastaveni() const
{
    // One block sets all the variables in a single call. Both %1 in a line are filled by the same
    // arg(), which gives "SET PrnID = :<PrnID;".
    QStringList radky;
    for (const TPrnPromenna& p : PrnPromenne)
        if (Posila(p))
            radky << QStringLiteral("SET %1 = :<%1;").arg(QLatin1String(p.Jmeno));
    return QStringLiteral("BEGIN") + Radek + radky.join(Radek) + Radek + QStringLiteral("END");
}

TKSQLArgs TKWQueryTisk::HodnotyNastaveni() const
{
    // Runs through the same table with the same Posila test as TextNastaveni, so each name in that
    // text has its argument, in the same order. A change to the selection belongs in Posila, where
    // both follow it.
    TKSQLArgs args;
    for (const TPrnPromenna& p : PrnPromenne)
        if (Posila(p))
            args.push_back(Hodnota(p, FPrn.value(QLatin1String(p.Jmeno))));
    return args;
}

void TKWQueryTisk::NastavPromenne()
{
    if (TKSQLConnection* session = Spojeni())
        session->ProvedSQL(TextNastaveni(), HodnotyNastaveni());
}

// Returns everything a caller sets for one print to its defaults. It runs in the constructor and
// after a print, so a filter, an order or a PrnID does not carry over to the next report.
void TKWQueryTisk::ClearMyProperty()
{
    SetOrder(QString());
    SetFilterText(QString());
    FPredatVlastniData = true;
    FJazykObjektu = QStringLiteral("CSY");
    FVyrazFiltr.clear();
    PopisFiltru.clear();
    PopisTrideni.clear();
    // These local values last only if the server cannot be asked; a successful read below replaces
    // them with the server's defaults.
    SetPrn(QStringLiteral("PrnLang"), QStringLiteral("CZE"));
    for (const char* id : {"PrnID", "PrnActor", "PrnIDVazby"})
        SetPrn(QLatin1String(id), QString());
    TKSQLConnection* session = Spojeni();
    if (!session)
        return;
    try {
        // The server first resets its own variables, and the block below reads them back. In the
        // other order the values of the previous print would be read.
        session->ProvedSQL(QStringLiteral("Call Set_PrnVar_Defaults();"));
        TKHostVars promenne(TKSQLArgs{});
        QStringList radky;
        std::vector<const TPrnPromenna*> ctene;
        for (const TPrnPromenna& p : PrnPromenne) {
            // PrnOslovDflt and PrnKlasifikace are not read back, so their local values survive the
            // clearing.
            if (!Posila(p) || qstrcmp(p.Jmeno, "PrnKlasifikace") == 0)
                continue;
            radky << QStringLiteral("SET :>%1 = %1;").arg(QLatin1String(p.Jmeno));
            // Text needs a buffer, here for 4000; the other types pass 0 because their size
            // follows from the type.
            promenne.AddOutput(QLatin1String(p.Jmeno), VystupniTyp(p.Druh), p.Druh == TDruhPrn::Text ? 4000 : 0);
            ctene.push_back(&p);
        }
        if (!ProvedHostSQL(session, QStringLiteral("BEGIN") + Radek + radky.join(Radek) + Radek + QStringLiteral("END"),
                           promenne))
            return;
        // There are no input arguments, so output number i belongs to ctene[i]. That holds because
        // the loop above adds to both lists together and skips the same variables in both.
        for (size_t i = 0; i < ctene.size(); ++i)
            FPrn.insert(QLatin1String(ctene[i]->Jmeno), PrectenaHodnota(ctene[i]->Druh, promenne.Value(int(i))));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ClearMyProperty"));
    }
}

// ---- Printing -----------------------------------------------------------------

bool TKWQueryTisk::KontrolaTiskRezimu(bool ukazat)
{
    // True means that no print is running. With ukazat false the caller just asks and the user
    // sees no message.
    if (!FTiskovyRezim)
        return true;
    if (ukazat)
        Chyba(QStringLiteral("Nejprve ukončete tiskový režim"));
    return false;
}

// Forgets the target file as well, so PdfSoubor has to be set after this call. The request holds
// for one print: Tiskni takes it back.
void TKWQueryTisk::SetExportPDF(bool value)
{
    FExport = value;
    PdfSoubor.clear();
}

QString TKWQueryTisk::TextSestavy(const QString& column)
{
    // Reads one long text of the definition. The column name is put into the statement as text, as
    // a column cannot be bound, and the callers here pass fixed names.
    TKHostVars promenne({SQLArgText(QStringLiteral("IdDefPr"), FPopis.Id)});
    promenne.AddOutput(QStringLiteral("Text"), KT_STRING, 32000);
    if (!ProvedHostSQL(Spojeni(), QStringLiteral("SELECT %1 into :>Text FROM TDEFPR WHERE ID_DEFPR = :<IdDefPr").arg(column),
                       promenne))
        throw Exception(QStringLiteral("Sestavu %1 se nepodařilo načíst.").arg(FPopis.Id));
    // Index 1, as the input IdDefPr takes index 0 and the output comes after it.
    return promenne.Value(1).toString().trimmed();
}

// The rights expression is evaluated with the printed object bound.
bool TKWQueryTisk::MaPravo()
{
    // A report without an expression, or with a blank one, may be printed by anybody. Otherwise
    // the result has to be true: NULL counts as a refusal, because an empty QVariant converts to
    // false, and so does an expression that fails.
    if (!FPopis.MaVyrazPrava)
        return true;
    try {
        const QString vyraz = TextSestavy(QStringLiteral("PRAVO_EXPR_DEFPR"));
        if (vyraz.isEmpty())
            return true;
        TKSQLArgs args;
        // The argument is bound only when the expression mentions it, in upper or lower case.
        if (vyraz.contains(QStringLiteral(":<IdObjct"), Qt::CaseInsensitive))
            args.push_back(SQLArgIdNebNull(QStringLiteral("IdObjct"), Prn(QStringLiteral("PrnID")).toString()));
        if (Spojeni()->DejSQLVariant(QStringLiteral("SET :Result = (%1)").arg(vyraz), args).toBool())
            return true;
        Chyba(QStringLiteral("TKWQueryTisk.Tiskni:\r\nNelze provést, pro tuto sestavu nemáte právo."));
    } catch (std::exception&) {
        Chyba(QStringLiteral("TKWQueryTisk.Tiskni:\r\nNepodařilo se vyhodnotit právo k sestavě."));
    }
    return false;
}

// 0 Czech, 1 English, 2 German: the language of the object, where the
// report allows it.
int TKWQueryTisk::NastavJazyk()
{
    // Czech objects end here without a query. The number returned tells Uklid whether the engine's
    // language has to be put back.
    if (FJazykObjektu.isEmpty() || FJazykObjektu == QStringLiteral("CSY"))
        return 0;
    const QString alpha3 = Spojeni()
                               ->DejSQLStr(QStringLiteral("SET :Result = (SELECT ALPHA3_LANA3_LANGS from TLANGS where "
                                                          "LANG_LANGS = :<Jazyk)"),
                                           QStringLiteral("CSY"), {SQLArgText(QStringLiteral("Jazyk"), FJazykObjektu)})
                               .trimmed()
                               .toUpper();
    // German has two codes in ISO 639-2: the bibliographic and the terminological one.
    const int jazyk = alpha3 == QStringLiteral("ENG") ? 1 : (alpha3 == QStringLiteral("GER") || alpha3 == QStringLiteral("DEU")) ? 2 : 0;
    // Both conditions are needed: a language the reports know and the letter E in second place of
    // the classification. An English object with a report that lacks the letter is printed in
    // Czech.
    if (jazyk == 0 || FPopis.Klasifikace.mid(1, 1) != QStringLiteral("E"))
        return 0;
    Select_language(nullptr, jazyk);
    // Changes the local value, so this has to run before NastavPromenne sends it to the server.
    SetPrn(QStringLiteral("PrnLang"), alpha3);
    return jazyk;
}

bool TKWQueryTisk::ProvedPrikazPredTiskem()
{
    // A report without a command counts as done. The command runs before the report's data is
    // opened for reading, so the query already sees what it prepared. An error is reported and
    // stops the print.
    if (!FPopis.MaPrikazPredTiskem)
        return true;
    try {
        const QString prikaz = TextSestavy(QStringLiteral("EXEC_BEFORE_PRINT_DEFPR"));
        if (prikaz.isEmpty())
            return true;
        TKSQLArgs args;
        if (prikaz.contains(QStringLiteral(":<IdObjct"), Qt::CaseInsensitive))
            args.push_back(SQLArgIdNebNull(QStringLiteral("IdObjct"), Prn(QStringLiteral("PrnID")).toString()));
        Spojeni()->ProvedSQL(prikaz, args);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Tiskni"));
        return false;
    }
}

bool TKWQueryTisk::Pokracovat(bool zobrazitVolby, QObject* okno)
{
    // An export knows its target already and asks nothing.
    if (!zobrazitVolby || FExport)
        return true;
    // The mode is on while the dialog is open, so a second Tiskni started from it is refused. If
    // the dialog raises, Uklid turns the mode off.
    FTiskovyRezim = true;
    Set_printer(0, 9999999, 1, 9999, FPopis.Direction, 0, 999);
    const bool potvrzeno = FPopis.Orientace == u'V' ? PrintOptWithHook(okno, 2) : Print_opt(okno);
    FTiskovyRezim = false;
    return potvrzeno;
}

// A PDF goes through the engine's own PDF road, to the asked file or a new
// one in the user's private print folder; the report is told by its
// classification (fourth letter "A").
bool TKWQueryTisk::PripravExport()
{
    TPresentation& presentation = TPresentation::Current();
    // The default name comes from the number of the object, or LumraObj without one, so a repeated
    // export of the same object replaces the previous file.
    if (PdfSoubor.isEmpty()) {
        const QString cislo = GetCisloObjektu(this);
        PdfSoubor = TPresentation::PrivateFolder() + u'/' + (cislo.isEmpty() ? QStringLiteral("LumraObj") : cislo)
                    + QStringLiteral(".PDF");
    }
    // The old file has to go before the print: Tiskni takes the file's existence afterwards as the
    // proof that the export was written, and a leftover would pass for a new one.
    if (QFile::exists(PdfSoubor) && !QFile::remove(PdfSoubor)) {
        Chyba(QStringLiteral("Pokoušíte se o export do PDF,\r\nale soubor %1 nelze přepsat.").arg(PdfSoubor));
        return false;
    }
    presentation.SetPdfFile(PdfSoubor);
    Set_printer(0, 9999999, 1, 9999, int(TPrintDirection::File), 0, 999);
    // Replaces the fourth letter and keeps the rest: "DEXYZ12" becomes "DEXAZ12". It is sent
    // straight to the server after NastavPromenne, which would otherwise overwrite it, and the
    // local PrnKlasifikace is not touched.
    const QString klasifikace = FPopis.Klasifikace.left(3) + u'A' + FPopis.Klasifikace.mid(4, 3);
    Spojeni()->ProvedSQL(QStringLiteral("SET PrnKlasifikace = :<Klasifikace;"),
                         {SQLArgText(QStringLiteral("Klasifikace"), klasifikace)});
    return true;
}

// Prints from one of three sources: the caller's dataset, the component's own query, or none,
// where the view gets its data by itself. Zero means that nothing was printed; otherwise the
// engine's outcome is moved up by one, so outcome 0 is returned as 1.
quint8 TKWQueryTisk::Vytiskni(const QString& pohled, TDataSet* queSez, QObject* okno)
{
    TPrintViewResult vysledek;
    bool vytisknuto = false;
    if (queSez) {
        Set_preview_type(2, okno);
        vytisknuto = Print_view(pohled, queSez, -1, -1, vysledek);
    } else if (FPredatVlastniData) {
        // A text set beforehand is used as it is. One built here may come back empty after a
        // message, and the next test then skips the print.
        if (CommandText().isEmpty())
            SetCommandText(DejCommandText());
        if (!CommandText().isEmpty() && OtevriProTisk()) {
            Set_preview_type(2, okno);
            vytisknuto = Print_view(pohled, this, -1, -1, vysledek);
        }
        // Cleared after success and failure alike, so the next print builds its text from the
        // object and filter valid then.
        SetCommandText(QString());
    } else {
        Set_preview_type(2, okno);
        vytisknuto = Print_view(pohled, nullptr, -1, -1, vysledek);
    }
    return vytisknuto ? quint8(vysledek.Outcome + 1) : 0;
}

// An exception in the logging is handled here and not passed on, as the report is already printed
// and its result should stand.
void TKWQueryTisk::ZalogujTisk()
{
    try {
        Spojeni()->DejSQLInt(QStringLiteral("SET :Result = OBJCT_LOG_EVENT( :<IdObjct, \"D\", \"VIW\", \"PRINT\", "
                                            ":<Message, 1, :<Routine )"),
                             0,
                             {SQLArgIdNebNull(QStringLiteral("IdObjct"), Prn(QStringLiteral("PrnID")).toString()),
                              SQLArgText(QStringLiteral("Message"), FPopis.Nazev),
                              SQLArgText(QStringLiteral("Routine"), FPopis.Id)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Tiskni"));
    }
}

// Common end of a print, reached after success, refusal in a dialog and an exception. The language
// goes back to Czech only if it was changed. The description is not cleared, so the same report
// can be printed again without reading it.
void TKWQueryTisk::Uklid(int jazyk)
{
    if (jazyk != 0)
        Select_language(nullptr, 0);
    ClearMyProperty();
    FTiskovyRezim = false;
    Close();
}

// Runs one print from the checks to the cleaning up and returns the value of Vytiskni, 0 for not
// printed. An empty pohled takes the view from the description. The checks at the start return
// before any engine setting or variable is changed, so they need no cleaning up.
quint8 TKWQueryTisk::Tiskni(TComponent*, bool zobrazitVolby, const QString& pohled, TDataSet* queSez, bool zobrazitDialog)
{
    // The export request is taken out first and put back once the checks have passed. A refused
    // call thus uses it up, and the next ordinary print does not turn into an export.
    const bool export_ = FExport;
    FExport = false;
    if (FTiskovyRezim) {
        Chyba(QStringLiteral("Tiskové okno již je otevřeno.\r\nNelze vícenásobně"));
        return 0;
    }
    if (!FPopis.Stabilizovan) {
        Chyba(QStringLiteral("TKWQueryTisk.Tiskni:\r\nNelze provést, PopisTiskSestavy není stabilizován."));
        return 0;
    }
    // An overview has to come with the caller's dataset, while an object report has to read its
    // own data and may not be given one; the two tests below cover the latter.
    if (FPopis.Typ == tts_Prehled && !queSez) {
        Chyba(QStringLiteral("TKWQueryTisk.Tiskni:\r\nNelze provést, QueSez na vstupu je NIL."));
        return 0;
    }
    if (FPopis.Typ == tts_Objekt && !FPredatVlastniData) {
        Chyba(QStringLiteral("TKWQueryTisk.Tiskni:\r\nNelze provést, TypSestavy = tts_Objekt a přitom FPredatVlastniData=False."));
        return 0;
    }
    if (FPopis.Typ == tts_Objekt && queSez) {
        Chyba(QStringLiteral("TKWQueryTisk.Tiskni:\r\nNelze provést, TypSestavy = tts_Objekt a přitom QueSez <> nil."));
        return 0;
    }
    if (!MaPravo())
        return 0;

    FExport = export_;
    const int jazyk = NastavJazyk();
    TPresentation& presentation = TPresentation::Current();
    // The engine's settings as they were, put back after an export.
    const TPrintSettings nastaveni = presentation.Settings();
    const TPrintDirection smer = presentation.Direction();
    const QString souborPdf = presentation.PdfFile();
    quint8 vysledek = 0;
    bool definiceZmenena = false;
    try {
        NastavPromenne();
        bool dale = true;
        // The component's own handler has precedence over the general one, and without either the
        // print goes on. Both can change the variables and report through definiceZmenena that the
        // definition was edited.
        if (OnDialogDefinice)
            dale = OnDialogDefinice(*this, zobrazitDialog, definiceZmenena);
        else if (presentation.OnReportParameters)
            dale = presentation.OnReportParameters(FPopis.Id, zobrazitDialog, definiceZmenena);
        // The command stands first in the condition, so it runs even when the dialog has ended the
        // print; with the operands swapped it would be skipped.
        dale = ProvedPrikazPredTiskem() && dale;
        QObject* okno = OknoVlastnika(Owner());
        dale = dale && Pokracovat(zobrazitVolby, okno);
        if (dale) {
            // Turned on again, since Pokracovat turns the mode off when its dialog closes.
            FTiskovyRezim = true;
            if (!FExport || PripravExport())
                vysledek = Vytiskni(pohled.isEmpty() ? QStringLiteral("* ") + FPopis.NazevPohledu : pohled, queSez, okno);
        }
        // Has to come before Uklid, which clears the PrnID that the log entry names. Result 1 is
        // the engine's outcome 0; other outcomes are not logged.
        if (vysledek == 1 && FPopis.Typ == tts_Objekt)
            ZalogujTisk();
    } catch (...) {
        Uklid(jazyk);
        throw;
    }
    Uklid(jazyk);
    if (FExport) {
        presentation.Settings() = nastaveni;
        presentation.SetDirection(smer);
        presentation.SetPdfFile(souborPdf);
        // A PDF that was not written is no success.
        if (vysledek != 0 && !QFile::exists(PdfSoubor)) {
            // PripravExport removed any older file, so a missing one means that the engine wrote
            // nothing. The name is cleared with the result, and after a successful export it stays
            // for the caller to find the file.
            vysledek = 0;
            PdfSoubor.clear();
        }
    }
    FExport = false;
    // The description in memory is out of date, so Tiskni refuses it until it is loaded again,
    // which SetIdDefPrint now does even for the same id.
    if (definiceZmenena)
        FPopis.Stabilizovan = false;
    return vysledek;
}
