// The session's single-value statements and the lookups built on them.

#include "nonvisual/framework/TKSQLConnection.h"

#include "dbkit/SQLQuovaValues.h"
#include "kernel/sql/DialectText.h"
#include "nonvisual/framework/KKontext.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

// Bytes of the single-value members' output buffers.
constexpr int32_t TextBufferSize = 512; // 255 wide characters and a zero

// Zero and negative numbers become an empty text. DejSQLInt64 answers 0 for SQL null and for a
// server marked down, so "nothing found" reaches the caller as an empty ID: 57 gives "57", 0 gives
// "".
QString KladneIdText(qint64 id)
{
    return id > 0 ? QString::number(id) : QString();
}

// The variable is named Id, so a statement that takes this argument must spell it :<Id.
// DejIdSlozkyObjektu and DejIdSyncVazby combine it with further arguments, whose names must differ
// from it.
TKSQLArg JedinyArgId(const QString& id)
{
    return SQLArgId(QStringLiteral("Id"), id);
}

// Binds the class code as :<Trida. The statement decides how it is compared: with "=" as a whole
// code, with ".=" as the beginning of one.
TKSQLArg ArgTridy(const QString& kodTridy)
{
    return SQLArgText(QStringLiteral("Trida"), kodTridy);
}

// A procedure or statement made for one call, bound to the session.
template <class T>
std::unique_ptr<T> Prikaz(TKSQLConnection* session, TComponent* owner)
{
    // With a null owner the returned pointer is the command's only owner. DejIdDefExportu passes
    // the session as owner, yet the command still ends with the call that made it.
    auto command = std::make_unique<T>(owner);
    command->SetConnection(session);
    // Callers rely on this option: they go straight from SetStatement or SetProcName to
    // ParamByName and never declare a parameter themselves.
    command->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    return command;
}

// Dej_Eladr_Cistou's rule for the kinds it cleans, applied on the client to
// an address of printable ASCII and the ASCII blanks: there the server's
// blank class and lower case are those of any locale. Anything else (other
// characters, another kind) is left to the server.
std::optional<QString> CistaAsciiAdresa(QChar typ, const QString& adresa)
{
    // Blank here means the space and the codes 0x09 to 0x0d, that is tab, line feed, vertical tab,
    // form feed and carriage return.
    const auto jeMezera = [](char16_t u) { return u == u' ' || (u >= 0x09 && u <= 0x0d); };
    const char16_t druh = typ.toUpper().unicode();
    const bool email = druh == u'E';
    const bool cislo = druh == u'T' || druh == u'M' || druh == u'F';
    // An empty address also goes to the server, so an engaged result always comes from at least
    // one character. Kind D is accepted here but belongs to neither group below: it loses its
    // blanks and nothing else.
    if (adresa.isEmpty() || (!email && !cislo && druh != u'D'))
        return std::nullopt;
    QString cista;
    cista.reserve(adresa.size());
    for (const QChar znak : adresa) {
        const char16_t u = znak.unicode();
        // One character outside the range gives up the whole address, even when earlier ones were
        // already copied; the server then gets the original text and not a half-cleaned one.
        if (u > 0x7e || (u < 0x20 && !jeMezera(u)))
            return std::nullopt;
        // For the kinds T, M and F the brackets, dots and hyphens go together with the blanks:
        // "+12 (34) 5-6.7" becomes "+1234567". A plus sign stays, and for kind E dots and hyphens
        // stay too, since they belong to the address.
        if (jeMezera(u) || (cislo && (u == u'(' || u == u')' || u == u'.' || u == u'-')))
            continue;
        cista += email ? znak.toLower() : znak;
    }
    // An address made of blanks only comes back as an engaged but empty text. The caller takes
    // that as the final answer and does not ask the server.
    return cista;
}

} // namespace

// Values normally travel as host variables. This literal is for the place where a value must stand
// in the statement's text, as the language does in VyrazNazvuObjektu, which returns an expression
// and has no way to return arguments with it.
QString QuotedSQLStr(const QString& text)
{
    return DialectText::DoubleQuotedLiteral(text);
}

// For "123-4567890/0100" the slash is at position 12 of 16 characters, which passes both limits,
// so the code becomes "0100" and the number "123-4567890". For "12/0100" the slash is at position
// 3 and both texts stay as they were.
void RozdelBankovniUcet(QString& cisloUctu, QString& kodBanky)
{
    // Positions count from 1: the slash must leave at least three characters
    // before it and three after it.
    const qsizetype lomitko = cisloUctu.indexOf(QLatin1Char('/')) + 1;
    // A number without a slash gives position 0 and leaves here as well. A bank code that is
    // already filled is never overwritten, and the number then keeps its slash.
    if (!kodBanky.isEmpty() || lomitko <= 3 || lomitko >= cisloUctu.size() - 2)
        return;
    // The code must be read before the next line shortens the number. The position counted from 1
    // equals the index counted from 0 of the first character behind the slash, so mid needs no
    // correction.
    kodBanky = cisloUctu.mid(lomitko).left(100);
    cisloUctu = cisloUctu.left(lomitko - 1);
}

// ---- statements and single values

void TKSQLConnection::Trasuj(const QString& statement)
{
    // Calling an empty std::function throws std::bad_function_call, so the trace is tested first;
    // a session without a trace is the ordinary case.
    if (OnTraceSQL)
        OnTraceSQL(statement);
}

int TKSQLConnection::ProvedSQL(const QString& statement, const TKSQLArgs& args)
{
    if (IsServerDown())
        return 0;
    // The text ends at its first zero character, and the trace and both ways of sending below get
    // the same shortened text.
    const qsizetype zero = statement.indexOf(QChar(0));
    const QString text = zero < 0 ? statement : statement.left(zero);
    quint32 radku = 0;
    // Without arguments the statement goes through SQLExecute and is traced here. With arguments
    // ProvedSHostVars does the tracing itself, so a call to Trasuj before this test would report
    // such a statement twice.
    if (args.empty()) {
        Trasuj(text);
        SQLExecute(text, &radku);
        return static_cast<int>(radku);
    }
    // The result of ProvedSHostVars can be ignored: when it sends nothing it leaves radku alone,
    // and the starting 0 is returned.
    TKHostVars vars(args);
    ProvedSHostVars(text, vars, &radku);
    return static_cast<int>(radku);
}

void TKSQLConnection::ProvedSQLBezCekani(const QString& statement, const TKSQLArgs& args,
                                         std::function<void(std::exception&)> failed)
{
    // With the server marked down the statement is dropped silently: nothing is traced and failed
    // is not called, so a caller cannot take the missing failure as proof that the statement ran.
    if (IsServerDown())
        return;
    Trasuj(statement);
    TKHostVars vars(args);
    // Called inside the kernel call that took the answer: the exception is
    // made now, from the handle's error, and reported after that call while
    // the session it names still exists.
    const auto report = [this, failed = std::move(failed)] {
        // RaiseCallError reports by throwing. The exception is caught at once and kept in an
        // exception_ptr, because it must not pass through the kernel call that is running this
        // callback, and the error on the handle may be replaced by a later call.
        std::exception_ptr chyba;
        try {
            RaiseCallError(this, QStringLiteral("SQL_host_execute"));
        } catch (...) {
            chyba = std::current_exception();
        }
        // The session is the context object of the queued call, so Qt discards the call if the
        // session is destroyed before the event loop reaches it. A direct call would run failed
        // inside the kernel call, where it could start another statement on the same handle.
        QMetaObject::invokeMethod(
            this,
            [chyba, failed] {
                try {
                    // Rethrowing the stored exception keeps its real type, so failed gets a
                    // reference it can still examine as the more specific exception.
                    std::rethrow_exception(chyba);
                } catch (std::exception& e) {
                    failed(e);
                }
            },
            Qt::QueuedConnection);
    };
    // A nonzero answer of the kernel call means failure. The handle is tested first, so the kernel
    // is never called without one; both cases raise to the caller directly and not through the
    // event loop.
    if (!Handle() || cd_SQL_host_execute_deferred(Handle(), statement, vars.Data(), vars.Count(), report))
        RaiseCallError(this, QStringLiteral("SQL_host_execute"));
}

// The common way to the server for the value getters and for ProvedSQL with arguments. It has
// three outcomes: false when nothing was sent, true after success, an exception after a failure.
// Output values are left in vars, where the caller reads them.
bool TKSQLConnection::ProvedSHostVars(const QString& statement, TKHostVars& vars, quint32* radku)
{
    if (IsServerDown())
        return false;
    Trasuj(statement);
    // The kernel fills one count for each statement of the text. They start at zero, and only the
    // first is passed on through radku.
    uint32_t results[SQL_RESULT_COUNT] = {};
    if (!Handle() || cd_SQL_host_execute(Handle(), statement, results, vars.Data(), vars.Count()))
        RaiseCallError(this, QStringLiteral("SQL_host_execute"));
    if (radku)
        *radku = results[0];
    return true;
}

bool TKSQLConnection::DejHodnotu(const QString& statement, int32_t type, int32_t size, const TKSQLArgs& args,
                                 QVariant& value)
{
    // This constructor puts the output variable RESULT before the arguments, which is why its
    // value is read at index 0 below. When false is returned, value keeps what the caller put
    // there.
    TKHostVars vars(type, size, args);
    if (!ProvedSHostVars(statement, vars))
        return false;
    value = vars.Value(0);
    return true;
}

int TKSQLConnection::DejSQLInt(const QString& statement, int def, const TKSQLArgs& args)
{
    QVariant value;
    // Null needs its own test: QVariant turns it into 0, which would hide a default other than 0.
    // A subselect without a row gives null and so the default, while a stored 0 comes back as 0.
    return DejHodnotu(statement, KT_INT32, 4, args, value) && !value.isNull() ? value.toInt() : def;
}

QString TKSQLConnection::DejSQLStr(const QString& statement, const QString& def, const TKSQLArgs& args)
{
    QVariant value;
    // Unlike the numeric getters, this one treats an empty text like null and gives the default
    // for both. A caller with a default that is not empty, such as "N" in DejTypPravaVadlu, cannot
    // tell an empty column from a missing row.
    if (!DejHodnotu(statement, KT_STRING, TextBufferSize, args, value) || value.toString().isEmpty())
        return def;
    return value.toString();
}

QString TKSQLConnection::DejSQLText(const QString& statement, const TKSQLArgs& args)
{
    QVariant value;
    // The size is 0 because a KT_TEXT value has no fixed buffer. There is no default: null, an
    // empty text and a server marked down all come back as an empty text.
    return DejHodnotu(statement, KT_TEXT, 0, args, value) ? value.toString() : QString();
}

TDateTime TKSQLConnection::DejSQLDateTime(const QString& statement, TDateTime def, const TKSQLArgs& args)
{
    QVariant value;
    return DejHodnotu(statement, KT_TIMESTAMP, 4, args, value) && !value.isNull() ? value.toDouble() : def;
}

bool TKSQLConnection::DejSQLBool(const QString& statement, bool def, const TKSQLArgs& args)
{
    QVariant value;
    return DejHodnotu(statement, KT_BOOLEAN, 1, args, value) && !value.isNull() ? value.toBool() : def;
}

qint64 TKSQLConnection::DejSQLInt64(const QString& statement, qint64 def, const TKSQLArgs& args)
{
    QVariant value;
    return DejHodnotu(statement, KT_INT64, 8, args, value) && !value.isNull() ? value.toLongLong() : def;
}

QVariant TKSQLConnection::DejSQLVariant(const QString& statement, const TKSQLArgs& args)
{
    QVariant value;
    // The result is always fetched as a 64-bit integer, so despite the QVariant this suits IDs and
    // whole numbers only. A null QVariant stands both for SQL null and for a server marked down.
    return DejHodnotu(statement, KT_INT64, 8, args, value) ? value : QVariant();
}

double TKSQLConnection::DejSQLFloat(const QString& statement, double def, const TKSQLArgs& args)
{
    QVariant value;
    return DejHodnotu(statement, KT_FLOAT, 8, args, value) && !value.isNull() ? value.toDouble() : def;
}

Currency TKSQLConnection::DejSQLCurrency(const QString& statement, Currency def, const TKSQLArgs& args)
{
    // Both the value and the default pass through a double, which holds about 15 significant
    // digits, before they become Currency again.
    return Currency::FromDouble(DejSQLFloat(statement, def.ToDouble(), args));
}

int TKSQLConnection::DejPocetZaznamu(const QString& schema, const QString& table, const QString& condition)
{
    // Schema and table are quoted as identifiers, while the condition enters the text as it is. It
    // must not be empty, because the word "where" is always written. An empty schema leaves the
    // table name unqualified.
    const QString name = schema.isEmpty() ? QuotedSQLIdent(table) : QuotedSQLIdent(schema) + u'.' + QuotedSQLIdent(table);
    return DejSQLInt(QStringLiteral("SET :RESULT = (SELECT Count(*) from %1 where %2)").arg(name, condition), 0);
}

bool TKSQLConnection::OverSyntaxiSQL(const QString& statement, bool report)
{
    tstmt handle = 0;
    // The statement is only prepared, never executed, so it has no effect on data. Host variables
    // are not supplied either.
    if (!Handle() || cd_SQL_prepare(Handle(), statement, handle)) {
        // Without a connection handle the answer is false and no message appears even when report
        // is set, since there is no kernel error to read.
        if (report && Handle())
            TAppContext::Current().UserInteraction().MessageDlg(
                ESQLQuovaException(TSQLQuovaError::CreateLast(this, this)).Message(), TMsgDlgType::mtError, mbOK);
        return false;
    }
    // A successful prepare leaves a statement handle that belongs to this method. Without the drop
    // each check would leave one more open in the session.
    SQLDrop(handle);
    return true;
}

// ---- lookups

QString TKSQLConnection::Int64JakoText(const QString& statement, const TKSQLArgs& args, bool jenKladne)
{
    // With jenKladne false, "nothing found" comes back as "0", and that is what DejIdSmKom,
    // DejIdReferEtapy and DejIdVazbyEtapy return. Their callers must compare with "0"; a test for
    // an empty text suits only the lookups that pass true.
    const qint64 value = DejSQLInt64(statement, 0, args);
    return jenKladne ? KladneIdText(value) : QString::number(value);
}

// The one ID the count finds; "*" (when asked for) for more, empty for none.
QString TKSQLConnection::JedinyNalez(const QString& pocetSql, const QString& idSql, const TKSQLArgs& args,
                                     bool hvezdicka)
{
    // The count comes first because a subselect used as a single value fails when it finds several
    // rows. Both statements get the same arguments and must select the same rows: a count of 1
    // reads the ID, 3 gives "*" or an empty text, 0 an empty text.
    const int pocet = DejSQLInt(pocetSql, 0, args);
    if (pocet == 1)
        return Int64JakoText(idSql, args, true);
    return pocet > 1 && hvezdicka ? QStringLiteral("*") : QString();
}

bool TKSQLConnection::ExistsLumraObj(const QString& id)
{
    if (id.isEmpty())
        return false;
    return SKontextem(this, QStringLiteral("ExistsLumraObj(%1)").arg(id), [&] {
        return DejSQLBool(QStringLiteral("SET :RESULT = Exists(SELECT ID_OBJCT from TOBJCT where ID_OBJCT = :<Id)"),
                          false, {JedinyArgId(id)});
    });
}

QString TKSQLConnection::DejIdSmKom(const QString& kodTridy, const QString& nazevTech)
{
    return SKontextem(this, QStringLiteral("DejIdSmKom(%1,%2)").arg(kodTridy, nazevTech), [&] {
        return Int64JakoText(QStringLiteral("SET :RESULT = (SELECT ID_SMKOM FROM TOBJCT, TSMKOM where ID_OBJCT = "
                                            "ID_SMKOM and TRIDA_OBJCT = :<Trida and NAZEV_TECH_SMKOM = :<Nazev)"),
                             {ArgTridy(kodTridy), SQLArgText(QStringLiteral("Nazev"), nazevTech)}, false);
    });
}

QString TKSQLConnection::DejIdReferEtapy(const QString& id)
{
    return SKontextem(this, QStringLiteral("DejIdReferEtapy(%1)").arg(id), [&] {
        return Int64JakoText(QStringLiteral("SET :RESULT = (SELECT ID_REFET_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                             {JedinyArgId(id)}, false);
    });
}

QString TKSQLConnection::DejIdVazbyEtapy(const QString& id)
{
    return SKontextem(this, QStringLiteral("DejIdVazbyEtapy(%1)").arg(id), [&] {
        return Int64JakoText(
            QStringLiteral("SET :RESULT = (SELECT ID_VAZBY_STG_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
            {JedinyArgId(id)}, false);
    });
}

QVariant TKSQLConnection::DejIdVazby(const QString& idA, const QString& idB, int role, const QVariant& def)
{
    // The default covers both a relation that does not exist and a server marked down, as
    // DejSQLVariant gives a null value for each. All three columns of the named index are bound,
    // in the order role, A, B.
    const QVariant value = DejSQLVariant(
        QStringLiteral("SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY "
                       "= :<Role and ID_A_VAZBY = :<IdA and ID_B_VAZBY = :<IdB )"),
        {SQLArgInt(QStringLiteral("Role"), role), SQLArgId(QStringLiteral("IdA"), idA),
         SQLArgId(QStringLiteral("IdB"), idB)});
    return value.isNull() ? def : value;
}

bool TKSQLConnection::ExistujeVazba(const QString& idA, const QString& idB, int role)
{
    // One empty ID means "any object on that side". With both empty the question would be whether
    // the role is used at all, so it is answered false without asking the server.
    if (idA.isEmpty() && idB.isEmpty())
        return false;
    TKSQLArgs args{SQLArgInt(QStringLiteral("Role"), role)};
    QString podminka;
    QString index = QStringLiteral("IDX_ROLE_IDA_IDB_VAZBY");
    if (!idA.isEmpty()) {
        podminka += QStringLiteral(" and ID_A_VAZBY = :<IdA");
        args.push_back(SQLArgId(QStringLiteral("IdA"), idA));
    } else {
        // The index follows the side that is known. With A given, alone or with B, the index
        // starting with role and A fits; with B alone only the one starting with role and B can
        // narrow the search beyond the role.
        index = QStringLiteral("IDX_ROLE_IDB_IDA_VAZBY");
    }
    if (!idB.isEmpty()) {
        // The condition and its argument are added in the same branch, so the text never names a
        // variable that is not supplied.
        podminka += QStringLiteral(" and ID_B_VAZBY = :<IdB");
        args.push_back(SQLArgId(QStringLiteral("IdB"), idB));
    }
    return DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_VAZBY from TVAZBY index %1 where "
                                     "ID_ROLES_VAZBY = :<Role%2);")
                          .arg(index, podminka),
                      false, args);
}

QString TKSQLConnection::DejKodModulu(const QString& id)
{
    return SKontextem(this, QStringLiteral("DejKodModulu(%1)").arg(id), [&] {
        return DejSQLStr(QStringLiteral("SET :RESULT = (SELECT NAZEV_TECH_SMKOM from TOBJCT, TSMKOM  where "
                                        "ID_SMKOM = ID_OBJCT and ID_OBJCT = :<Id)"),
                         QString(), {JedinyArgId(id)});
    });
}

QString TKSQLConnection::UzivatelskyJazyk(const QString& jazyk) const
{
    // A language given by the caller wins over the user's. Without a user the result stays empty,
    // which JinyJazyk reads as "no translation".
    return jazyk.isEmpty() && FUserLumra ? FUserLumra->Jazyk() : jazyk;
}

// A language that asks for a translation: given, and not the system's.
bool TKSQLConnection::JinyJazyk(const QString& jazyk) const
{
    // Until the global settings are set the answer is false, so names come back untranslated. The
    // comparison is exact, letter case included.
    return !jazyk.isEmpty() && FGlobInfo && jazyk != FGlobInfo->SystemLang();
}

QString TKSQLConnection::SystemovyJazyk()
{
    if (FGlobInfo && !FGlobInfo->SystemLang().isEmpty())
        return FGlobInfo->SystemLang();
    return DejSQLStr(QStringLiteral("set :Result = Systemlang"));
}

QString TKSQLConnection::DejNazevObjektu(const QString& id, const QString& jazyk)
{
    if (id.isEmpty())
        return QString();
    const QString lang = UzivatelskyJazyk(jazyk);
    return SKontextem(this, QStringLiteral("DejNazevObjektu(%1)").arg(id), [&] {
        // Preklad gets the object's ID and the name of the column to translate, so the column name
        // is a text literal here and not an identifier. In the system's language the column is
        // read directly.
        if (JinyJazyk(lang))
            return DejSQLStr(QStringLiteral("set :Result = Preklad(:<Id, \"NAZEV_OBJCT\", :<Jazyk)"), QString(),
                             {JedinyArgId(id), SQLArgText(QStringLiteral("Jazyk"), lang)});
        return DejSQLStr(QStringLiteral("SET :RESULT = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                         QString(), {JedinyArgId(id)});
    });
}

QString TKSQLConnection::VyrazNazvuObjektu(const QString& sloupecId) const
{
    // The column text is placed into the statement unquoted, here and in the translated form, so
    // it must be an identifier written by the calling code and never a value from outside.
    const QString lang = UzivatelskyJazyk(QString());
    const QString nazev = QStringLiteral("(SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = %1)").arg(sloupecId);
    // In the system's language the plain subselect is enough. Otherwise coalesce falls back to
    // that same subselect, so an object without a translation row still shows its own name.
    if (!JinyJazyk(lang))
        return nazev;
    // As Preklad answers it, but set-based: planned once with the statement,
    // not once for every row. Of the translation's own bounded type: a text
    // without a length would be a large value, read row by row.
    return QStringLiteral("CAST(coalesce((SELECT TEXT_PREKL FROM TPREKL WHERE ID_OBJCT_PREKL = %1 AND SLOUPEC_PREKL = "
                          "\"NAZEV_OBJCT\" AND JAZYK_PREKL = %2), %3) AS VARCHAR(1000))")
        .arg(sloupecId, QuotedSQLStr(lang.toUpper()), nazev);
}

QString TKSQLConnection::DejNazevTridy(const QString& kodTridy, int pad, const QString& jazyk)
{
    // The column comes from this fixed list only.
    QString column = QStringLiteral("NAZEV_OBJCT");
    // A column name cannot be a host variable, so it is put together here: 4 gives NAZEV_4P_SMTRI.
    // Any number outside the list, such as 1 or 5, falls back to NAZEV_OBJCT and raises no error.
    if (pad == 2 || pad == 3 || pad == 4 || pad == 6 || pad == 7)
        column = QStringLiteral("NAZEV_%1P_SMTRI").arg(pad);
    const QString lang = UzivatelskyJazyk(jazyk);
    return SKontextem(this, QStringLiteral("DejNazevTridy(%1,%2)").arg(kodTridy).arg(pad), [&] {
        if (JinyJazyk(lang))
            return DejSQLStr(QStringLiteral("SET :Result = Preklad((SELECT ID_SMTRI from TSMTRI where "
                                            "KOD_TRIDY_SMTRI = :<Trida), \"%1\", :<Jazyk)")
                                 .arg(column),
                             QString(), {ArgTridy(kodTridy), SQLArgText(QStringLiteral("Jazyk"), lang)});
        // The NAZEV_nP columns are in TSMTRI itself. NAZEV_OBJCT belongs to the object row of the
        // class, which is why the last statement joins TOBJCT through ID_SMTRI.
        if (column != QStringLiteral("NAZEV_OBJCT"))
            return DejSQLStr(QStringLiteral("SET :RESULT = (SELECT %1 from TSMTRI where KOD_TRIDY_SMTRI = :<Trida)")
                                 .arg(column),
                             QString(), {ArgTridy(kodTridy)});
        return DejSQLStr(QStringLiteral("SET :RESULT = (SELECT USER NAZEV_OBJCT from TSMTRI, TOBJCT where "
                                        "KOD_TRIDY_SMTRI = :<Trida and ID_OBJCT = ID_SMTRI)"),
                         QString(), {ArgTridy(kodTridy)});
    });
}

QString TKSQLConnection::DejTriduObjektu(const QString& id)
{
    return SKontextem(this, QStringLiteral("DejTriduObjektu(%1)").arg(id), [&] {
        return DejSQLStr(QStringLiteral("SET :RESULT = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                         QString(), {JedinyArgId(id)});
    });
}

QString TKSQLConnection::DoplnUdalostObjektu(const QString& text, int odesilatel)
{
    // The original text is also the default, so an empty answer or a server marked down leaves the
    // event as it arrived and does not lose it.
    return DejSQLStr(QStringLiteral("SET :Result = Dopln_Udalost_Objct(:<Text, :<Odesilatel)"), text,
                     {SQLArgText(QStringLiteral("Text"), text), SQLArgInt(QStringLiteral("Odesilatel"), odesilatel)});
}

QString TKSQLConnection::DejCisloObjektu(const QString& id)
{
    return SKontextem(this, QStringLiteral("DejCisloObjektu(%1)").arg(id), [&] {
        return DejSQLStr(QStringLiteral("SET :RESULT = ( SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                         QString(), {JedinyArgId(id)});
    });
}

TDateTime TKSQLConnection::DejCasServeru()
{
    // With the server marked down the client's current date stands in. A failed question gives 0
    // instead, so a caller has to treat 0 as "time unknown".
    if (IsServerDown())
        return Date();
    try {
        return DejSQLDateTime(QStringLiteral("SET :RESULT=CURRENT_TIMESTAMP"), 0);
    } catch (const std::exception&) {
        return 0;
    }
}

QString TKSQLConnection::DejIdOtce(const QString& id)
{
    return SKontextem(this, QStringLiteral("DejIdOtce(%1)").arg(id), [&] {
        return Int64JakoText(QStringLiteral("SET :RESULT = (SELECT OTEC_OBJCT from TOBJCT WHERE ID_OBJCT = :<Id)"),
                             {JedinyArgId(id)}, true);
    });
}

QString TKSQLConnection::DejIdObjPodleCis(const QString& cislo, const QString& kodTridy)
{
    return SKontextem(this, QStringLiteral("DejIdObjPodleCis(%1)").arg(cislo), [&] {
        // The operator ".=" compares the beginning, so a class prefix such as "OBDODL" also
        // accepts "OBDODLVY". The number is upper-cased before the comparison and must match as a
        // whole.
        return Int64JakoText(QStringLiteral("SET :RESULT = (SELECT ID_OBJCT from TOBJCT where CISLO_OBJCT = "
                                            ":<Cislo and TRIDA_OBJCT .= :<Trida )"),
                             {SQLArgText(QStringLiteral("Cislo"), cislo.toUpper()), ArgTridy(kodTridy)}, true);
    });
}

QString TKSQLConnection::DejIdDoklaPodleVarS(const QString& varSymbol, const QString& kodTridy)
{
    // The symbol must have the form of a valid ID although it is sent as text. Anything else is
    // answered with an empty text and no statement is sent.
    if (!JePlatneId(varSymbol))
        return QString();
    return SKontextem(this, QStringLiteral("DejIdDoklaPodleVarS((%1)").arg(varSymbol), [&] {
        // The count and the ID share this tail, closing bracket included, so they cannot drift
        // apart. Both statement heads must therefore leave their bracket open.
        const QString from = QStringLiteral("from TPARDO, TOBJCT where VARS_PARDO = :<VarS and ID_OBJCT = ID_PARDO "
                                            "and TRIDA_OBJCT .= :<Trida )");
        return JedinyNalez(QStringLiteral("SET :RESULT = (SELECT USER Count(*) ") + from,
                           QStringLiteral("SET :RESULT = (SELECT USER ID_PARDO ") + from,
                           {SQLArgText(QStringLiteral("VarS"), varSymbol), ArgTridy(kodTridy)}, true);
    });
}

QString TKSQLConnection::DejIdPredmPodleSerNo(const QString& serioveCislo)
{
    return SKontextem(this, QStringLiteral("DejIdPredmPodleSerNo((%1)").arg(serioveCislo), [&] {
        const QString pocet =
            QStringLiteral("SET :RESULT = (SELECT Count(*) from TPREDM where SERIAL_NO_PREDM = :<Cislo)");
        // A number padded by blanks that finds nothing is tried without them.
        const QString orezane = serioveCislo.trimmed();
        // The extra count is asked only when trimming changes something. "AB12 " is first looked
        // up with its blank; only if that finds nothing does the search below use "AB12". A number
        // stored with blanks is therefore still found.
        const bool bezMezer = orezane != serioveCislo
                              && DejSQLInt(pocet, 0, {SQLArgText(QStringLiteral("Cislo"), serioveCislo)}) == 0;
        return JedinyNalez(pocet,
                           QStringLiteral("SET :RESULT = (SELECT ID_PREDM from TPREDM where SERIAL_NO_PREDM = "
                                          ":<Cislo)"),
                           {SQLArgText(QStringLiteral("Cislo"), bezMezer ? orezane : serioveCislo)}, true);
    });
}

QString TKSQLConnection::DejIdSubjPodleVarS(const QString& varSymbol)
{
    if (!JePlatneId(varSymbol))
        return QString();
    return SKontextem(this, QStringLiteral("DejIdSubjPodleVarS((%1)").arg(varSymbol), [&] {
        const QString where = QStringLiteral("FROM TSUBJC WHERE VAR_SYMBOL_SUBJC = :<VarS )");
        // Several subjects with one symbol give an empty text here, the same as none. The search
        // for documents by the same kind of symbol answers "*" in that case.
        return JedinyNalez(QStringLiteral("SET :RESULT = (SELECT Count(*) ") + where,
                           QStringLiteral("SET :RESULT = (SELECT ID_SUBJC ") + where,
                           {SQLArgText(QStringLiteral("VarS"), varSymbol)}, false);
    });
}

QString TKSQLConnection::DejIdSubjPodleMailu(const QString& adresa)
{
    return SKontextem(this, QStringLiteral("DejIdSubjPodleMailu((%1)").arg(adresa), [&] {
        // An address that several rows share leaves both outputs null.
        FStmPomocny->ClearParams();
        // The shared helper statement is used, so its old parameters were cleared above. SQLSTATE
        // 21000 is raised when the select finds more than one row; the handler turns that into two
        // nulls, and the method ends with an empty text.
        FStmPomocny->SetStatement(QStringLiteral(
            "BEGIN  DECLARE EXIT HANDLER FOR SQLSTATE \"21000\"  BEGIN   SET :>IdSubj  = null;   SET :>IdVazby = "
            "null;  END; SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR   into  :>IdSubj,        :>IdVazby   from  TELADR "
            "index IDX_ADR_TYP_SUBJC_VAZBA_ELADR  where TYP_ELADR = \"E\" and ADR_ELADR = :<Adresa; END;"));
        FStmPomocny->ParamByName(QStringLiteral("Adresa"))->SetAsString(adresa.trimmed());
        FStmPomocny->Execute();
        const qint64 idSubj = FStmPomocny->ParamByName(QStringLiteral("IdSubj"))->AsLargeInt();
        const qint64 idVazby = FStmPomocny->ParamByName(QStringLiteral("IdVazby"))->AsLargeInt();
        // An address that belongs directly to a subject wins. Only without one is the relation
        // followed, and with neither the answer is empty.
        if (idSubj > 0)
            return QString::number(idSubj);
        if (idVazby <= 0)
            return QString();
        // The relation's end with the class OBSUOR is returned, A being examined before B. If
        // neither end has that class, the null result becomes an empty text.
        return Int64JakoText(QStringLiteral("SELECT CASE when (TRIDA_A_VAZBY = \"OBSUOR\") THEN ID_A_VAZBY \r\nwhen "
                                            "(TRIDA_B_VAZBY = \"OBSUOR\") THEN ID_B_VAZBY \r\nELSE null \r\nEND "
                                            "into :>Result from TVAZBY index IDX_ID_VAZBY where ID_VAZBY = :<IdVazby"),
                             {SQLArgInt(QStringLiteral("IdVazby"), idVazby)}, true);
    });
}

QString TKSQLConnection::DejIdObjPodleICO(const QString& ico)
{
    return SKontextem(this, QStringLiteral("DejIdObjPodleICO(%1)").arg(ico), [&] {
        return Int64JakoText(QStringLiteral("SET :RESULT = (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = :<Ico )"),
                             {SQLArgText(QStringLiteral("Ico"), ico.toUpper())}, true);
    });
}

QString TKSQLConnection::DejIdObjPodleRC(const QString& rodneCislo)
{
    return SKontextem(this, QStringLiteral("DejIdObjPodleRC(%1)").arg(rodneCislo), [&] {
        return Int64JakoText(
            QStringLiteral("SET :RESULT = (SELECT ID_OSOBY FROM TOSOBY WHERE RODNE_CISLO_OSOBY = :<RodneCislo )"),
            {SQLArgText(QStringLiteral("RodneCislo"), rodneCislo.toUpper())}, true);
    });
}

QString TKSQLConnection::DejIdObjPodleKodPrd(const QString& kod, bool takeIdentifikatory)
{
    return SKontextem(this, QStringLiteral("DejIdObjPodleKodPrd(%1)").arg(kod), [&] {
        const TKSQLArgs args{SQLArgText(QStringLiteral("Kod"), kod.toUpper())};
        QString id = Int64JakoText(
            QStringLiteral("SET :RESULT = (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = :<Kod )"), args, true);
        // The product's own code has priority; the identifiers are searched only on request and
        // only after it found nothing. An identifier shared by several rows gives an empty text,
        // not "*".
        if (id.isEmpty() && takeIdentifikatory)
            id = JedinyNalez(QStringLiteral("SET :RESULT = (SELECT Count(*) from TPROCI WHERE IDENT_PROCI = :<Kod )"),
                             QStringLiteral("SET :RESULT = (SELECT ID_PRODU_PROCI FROM TPROCI WHERE IDENT_PROCI = "
                                            ":<Kod )"),
                             args, false);
        return id;
    });
}

QChar TKSQLConnection::DejUcetDokladu(const QString& id, QString& ucet)
{
    // "X" stands for a missing document, an empty side and a server marked down, so the caller
    // always gets a character and the account is read only for a known side.
    const QString strana = DejSQLStr(
        QStringLiteral("SET :Result = (SELECT STRANA_PAROV_DOKLA from TDOKLA where ID_DOKLA = :<Id )"),
        QStringLiteral("X"), {JedinyArgId(id)});
    const QChar side = strana.isEmpty() ? QLatin1Char('X') : strana.at(0);
    ucet.clear();
    // The column comes from these two only.
    const QString part = side == u'D' ? QStringLiteral("DAL") : side == u'M' ? QStringLiteral("MD") : QString();
    // Side D reads UCET_DAL_DOKLA and side M reads UCET_MD_DOKLA. For any other side no second
    // statement is sent and ucet stays empty, whatever the caller had in it.
    if (!part.isEmpty())
        ucet = DejSQLStr(
            QStringLiteral("SET :Result = (SELECT UCET_%1_DOKLA from TDOKLA where ID_DOKLA = :<Id )").arg(part),
            QString(), {JedinyArgId(id)});
    return side;
}

bool TKSQLConnection::ExistujeWbObjekt(const QString& nazev, int kategorie)
{
    return DejSQLBool(QStringLiteral("SET :Result = EXIST_QV_OBJEKT(:<Nazev, :<Kategorie)"), false,
                      {SQLArgText(QStringLiteral("Nazev"), nazev), SQLArgInt(QStringLiteral("Kategorie"), kategorie)});
}

QString TKSQLConnection::DejDfltElAdr(const QString& idVazby, const QString& idKontaktu, const QString& typAdresy)
{
    if (idKontaktu.isEmpty())
        return QString();
    // Two steps: the server function chooses the address row, then its text is read by ID. The
    // relation may be left empty, the contact may not; without a chosen row the second statement
    // is not sent.
    const qint64 adresa = DejSQLInt64(
        QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(:<IdVazby, :<IdKontakt, :<Typ)"), 0,
        {SQLArgIdNebNull(QStringLiteral("IdVazby"), idVazby), SQLArgId(QStringLiteral("IdKontakt"), idKontaktu),
         SQLArgText(QStringLiteral("Typ"), typAdresy)});
    if (adresa <= 0)
        return QString();
    return DejSQLStr(
        QStringLiteral("SET :Result = (SELECT ADR_ELADR from TELADR index IDX_ID_ELADR where ID_ELADR = :<IdEladr)"),
        QString(), {SQLArgInt(QStringLiteral("IdEladr"), adresa)});
}

QString TKSQLConnection::DejIdSyncVazby(const QString& id, const QString& kod, const QString& id2)
{
    const qint64 value = DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Sync_Vazby(:<Id, :<Kod, :<Id2)"), 0,
                                     {JedinyArgId(id), SQLArgText(QStringLiteral("Kod"), kod),
                                      SQLArgId(QStringLiteral("Id2"), id2)});
    // Only 0 means "none" here, so a negative ID is returned as text, unlike in the lookups that
    // go through KladneIdText.
    return value != 0 ? QString::number(value) : QString();
}

QString TKSQLConnection::DejTypPravaVadlu(const QString& id, const QString& idUzivatele)
{
    // The object is the A side of the relation and the user the B side; the row in TVADLU carries
    // the same ID as the relation. No such relation, or an empty type, gives "N".
    return DejSQLStr(QStringLiteral("SET :Result = (SELECT USER TYP_PRAVA_VADLU from TVAZBY index "
                                    "IDX_ROLE_IDB_IDA_VAZBY, TVADLU where ID_B_VAZBY = :<IdUziv and ID_ROLES_VAZBY "
                                    "= 181 and ID_A_VAZBY = :<Id and ID_VADLU = ID_VAZBY )"),
                     QStringLiteral("N"),
                     {SQLArgId(QStringLiteral("IdUziv"), idUzivatele.isEmpty() ? LoginId() : idUzivatele),
                      JedinyArgId(id)});
}

QString TKSQLConnection::DejIdAktUcObd(const QString& schema)
{
    const QString tabulka = (schema.isEmpty() ? QString() : QuotedSQLIdent(schema) + u'.') + QStringLiteral("TUCOBD");
    const TKSQLArgs dnes{SQLArgDate(QStringLiteral("Dnes"), QDate::currentDate())};
    // First choice is an open period that contains today by the client's calendar. The date is
    // bound once and used in both comparisons.
    int obdobi = DejSQLInt(QStringLiteral("SET :RESULT = (SELECT IDI_UCOBD FROM %1 WHERE NOT UZAVRENO_UCOBD AND "
                                          "DT_START_UCOBD<=:<Dnes AND DT_END_UCOBD>=:<Dnes)")
                               .arg(tabulka),
                           0, dnes);
    // If no open period covers today, the open one with the highest number is taken. With open
    // periods 7 and 8, both already ended, the result is "8"; without any open period it is "0",
    // never an empty text.
    if (obdobi <= 0)
        obdobi = DejSQLInt(
            QStringLiteral("SET :RESULT = (SELECT MAX(IDI_UCOBD) FROM %1 WHERE NOT UZAVRENO_UCOBD)").arg(tabulka), 0);
    return obdobi > 0 ? QString::number(obdobi) : QStringLiteral("0");
}

QString TKSQLConnection::DejNazevUctu(const QString& ucet, int obdobi)
{
    // Period 0 is the server's current period of the session.
    TKSQLArgs args{SQLArgText(QStringLiteral("Ucet"), ucet)};
    // The argument is added under the same test that later chooses between :<Obdobi and the
    // server's IdAkUcObd. The two tests must stay alike, or the text and its arguments would not
    // match.
    if (obdobi != 0)
        args.push_back(SQLArgInt(QStringLiteral("Obdobi"), obdobi));
    return SKontextem(this, QStringLiteral("DejNazevUctu(%1)").arg(ucet), [&] {
        return DejSQLStr(QStringLiteral("SET :RESULT = ( SELECT NAZEV_UROZA FROM TUROZA where UCET_UROZA = :<Ucet "
                                        "and  IDI_UCOBD_UROZA = %1)")
                             .arg(obdobi != 0 ? QStringLiteral(":<Obdobi") : QStringLiteral("IdAkUcObd")),
                         QString(), args);
    });
}

int TKSQLConnection::DejPocetSablon(const QString& id, const QString& kodTridy)
{
    // Without a text the third parameter is sent as a literal Null; the other overload binds the
    // text it was given.
    return DejSQLInt(QStringLiteral("SET :Result = Dej_Pocet_Sablon(:<Id, :<Trida, Null )"), 0,
                     {JedinyArgId(id), ArgTridy(kodTridy)});
}

int TKSQLConnection::DejPocetSablon(const QString& id, const QString& kodTridy, const QString& text)
{
    return DejSQLInt(QStringLiteral("SET :Result = Dej_Pocet_Sablon(:<Id, :<Trida, :<Text )"), 0,
                     {JedinyArgId(id), ArgTridy(kodTridy), SQLArgText(QStringLiteral("Text"), text)});
}

QString TKSQLConnection::DejCpForObjct(const QString& id)
{
    return SKontextem(this, QStringLiteral("DejCpForObjct(%1)").arg(id), [&] {
        return DejSQLStr(QStringLiteral("SET :RESULT = Dej_CP_for_OBJCT(:<Id)"), QString(), {JedinyArgId(id)});
    });
}

int TKSQLConnection::DejPrvniKrokSekvence()
{
    return DejSQLInt(QStringLiteral("SET :Result = Get_First_Seq_Step_Num()"), 0);
}

int TKSQLConnection::DejDesMistaCeny(const QString& idProduktu)
{
    // An empty product asks for the general setting, which is 2 places until the global settings
    // are set. A product that is given but not found yields 0, not that general value.
    if (idProduktu.isEmpty())
        return FGlobInfo ? FGlobInfo->PocetMistCena() : 2;
    return DejSQLInt(QStringLiteral("SET :Result = ( SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = :<Id)"), 0,
                     {JedinyArgId(idProduktu)});
}

int TKSQLConnection::DejDesMistaMnoz(const QString& idProduktu)
{
    if (idProduktu.isEmpty())
        return FGlobInfo ? FGlobInfo->PocetMistMnoz() : 2;
    return DejSQLInt(QStringLiteral("SET :Result = ( SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = :<Id)"), 0,
                     {JedinyArgId(idProduktu)});
}

QString TKSQLConnection::DejUExtInfo(const QString& pripona)
{
    // Finds the longest object name that is a beginning of "U_Ext_Info_" plus the given ending.
    // For the ending "OBDODLVY" the name U_Ext_Info_OBDODL wins over U_Ext_Info_OB, because the
    // names are ordered by length downwards and only the first is taken.
    return DejSQLStr(QStringLiteral("SET :Result = (SELECT OBJ_NAME\r\n from  OBJTAB\r\n where OBJ_NAME .= "
                                    "\"U_Ext_Info_\" and\r\n       \"U_Ext_Info_\" + :<Pripona .= OBJ_NAME and\r\n"
                                    "       APL_UUID = SCHEMA_UUID(\"\")\r\n order by StrLength(OBJ_NAME) desc\r\n"
                                    " limit 1)"),
                     QString(), {SQLArgText(QStringLiteral("Pripona"), pripona)});
}

QString TKSQLConnection::DejTriduObjedDleUceluDodav(const QString& ucelDodavky)
{
    if (ucelDodavky.isEmpty())
        return QString();
    try {
        const QString trida = DejSQLStr(
            QStringLiteral("SET :Result = (SELECT TRIDA_UDOTR from TUDOTR index IDX_UCEL_TRIDA_UDOTR where "
                           "UCEL_DODAV_UDOTR = :<Ucel and TRIDA_UDOTR .= \"OBDODL\" and NUTNY_UDOTR )"),
            QString(), {SQLArgText(QStringLiteral("Ucel"), ucelDodavky)});
        if (trida.isEmpty())
            return QString();
        // Only the exact class OBDODLVY leads to OBDMSMBZ. Every other class that begins with
        // OBDODL leads to OBDMSMBD.
        return trida == QStringLiteral("OBDODLVY") ? QStringLiteral("OBDMSMBZ") : QStringLiteral("OBDMSMBD");
    } catch (const std::exception& e) {
        // The failure is shown only when a user object is set. In both cases the exception ends
        // here and the caller gets the same empty text as for a purpose without a class.
        if (FUserLumra)
            FUserLumra->MsgError(QStringLiteral("Chyba v DejTriduObjedDleUceluDodav, při testu účelu dodávky  :%1"
                                                "\r\n\r\n%2")
                                     .arg(ucelDodavky, DejTextVyjimky(e)),
                                 QString(), 0, kve_Stredni, QString());
        return QString();
    }
}

int TKSQLConnection::DejAtributNum(const QString& techNazev, const QString& id)
{
    if (id.isEmpty())
        return 0;
    // An object without the attribute finds no row and gives 0, so the caller cannot tell it from
    // a stored 0.
    return DejSQLInt(QStringLiteral("SET :Result = ( SELECT Dej_Numeric_Bez_Null(VALUE_ATINT) from TATRIB, TATINT "
                                    "index IDX_IDOBJ_IDATR_ATINT where TECH_NAZEV_ATRIB = :<Nazev  and "
                                    "IDI_ATRIB_ATINT = IDI_ATRIB and ID_OBJCT_ATINT = :<Id )"),
                     0, {SQLArgText(QStringLiteral("Nazev"), techNazev), JedinyArgId(id)});
}

QString TKSQLConnection::DejSmerKodBanky(const QString& swift)
{
    if (swift.isEmpty())
        return QString();
    return SKontextem(this, QStringLiteral("DejSmerKodBanky(%1)").arg(swift), [&] {
        return DejSQLStr(
            QStringLiteral("SET :Result = (SELECT SMER_KOD_BANKY from TBANKY index IDX_SWIFT where SWIFT_BANKY = "
                           ":<Swift);"),
            QString(), {SQLArgText(QStringLiteral("Swift"), swift)});
    });
}

QVariant TKSQLConnection::DejIdSlozkyObjektu(const QString& id1, const QString& id2)
{
    QVariant result;
    // The order of the pairs is the priority: role 246 with id2, then with id1, then role 102 with
    // id2 and with id1. So id2 goes before id1 within a role, but the role matters more than the
    // object.
    for (const auto& [role, id] : {std::pair{246, id2}, {246, id1}, {102, id2}, {102, id1}}) {
        // Once a value is found the remaining pairs are passed over without a statement; a pair
        // with an empty ID is skipped as well.
        if (!result.isNull() || id.isEmpty())
            continue;
        // An attempt that raises counts as one that found nothing: result stays null and the next
        // pair is tried. The caller gets a null value when none succeeds.
        try {
            result = DejSQLVariant(
                QStringLiteral("SELECT USER ID_B_VAZBY into :>Result from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TSLOZK "
                               "where ID_ROLES_VAZBY = :<Role and ID_A_VAZBY = :<Id and TRIDA_B_VAZBY = \"OBSLPS\" and "
                               "ID_SLOZK = ID_B_VAZBY and UCTOVAT_SLOZK"),
                {SQLArgInt(QStringLiteral("Role"), role), JedinyArgId(id)});
        } catch (const std::exception&) {
        }
    }
    return result;
}

QString TKSQLConnection::DejIdSubjPodleBanUc(QString& cisloUctu, QString& kodBanky)
{
    // The split changes the caller's own texts, even when the method then ends without asking. A
    // number without a recognisable bank code never reaches the server.
    RozdelBankovniUcet(cisloUctu, kodBanky);
    if (kodBanky.isEmpty())
        return QString();
    return SKontextem(this, QStringLiteral("DejIdSubjPodleBanUc"), [&] {
        auto proc = Prikaz<TSQLQuovaStoredProc>(this, nullptr);
        proc->SetProcName(QStringLiteral("Dej_Id_Subj_Podle_BanUc"));
        proc->ParamByName(QStringLiteral("Cislo"))->SetValue(cisloUctu);
        proc->ParamByName(QStringLiteral("Swift"))->SetValue(kodBanky);
        proc->Execute();
        TParam* result = proc->ResultParam();
        const QString id = result ? result->AsString() : QString();
        // Both parameters are read back after the call, so the caller's texts end up in the form
        // the procedure left them in. The bank code travels in the parameter named Swift.
        cisloUctu = proc->ParamByName(QStringLiteral("Cislo"))->AsString();
        kodBanky = proc->ParamByName(QStringLiteral("Swift"))->AsString();
        // The procedure's result is read as text, so "not found" arrives as "0" and is turned into
        // the empty text that the other subject lookups use.
        return id == QStringLiteral("0") ? QString() : id;
    });
}

QString TKSQLConnection::DejEladrCistou(QChar typ, const QString& adresa, QString& poznamka)
{
    // Both ways cut the address and the note to 254 characters, so the note comes back with the
    // same limit whether or not the server was asked. Here it is otherwise left unchanged.
    if (std::optional<QString> cista = CistaAsciiAdresa(typ, adresa.left(254))) {
        poznamka = poznamka.left(254);
        return *cista;
    }
    return SKontextem(this, QStringLiteral("DejEladrCistou(%1,%2)").arg(typ).arg(adresa), [&] {
        // The procedure object is shared by the whole session, so its name must be set before its
        // parameters are touched, and its results must be read before anything else uses it.
        FStProcPomocny->SetProcName(QStringLiteral("Dej_Eladr_Cistou"));
        FStProcPomocny->ParamByName(QStringLiteral("TypAdr"))->SetValue(QString(typ));
        FStProcPomocny->ParamByName(QStringLiteral("Adresa"))->SetValue(adresa.left(254));
        FStProcPomocny->ParamByName(QStringLiteral("Poznamka"))->SetValue(poznamka.left(254));
        FStProcPomocny->Execute();
        poznamka = FStProcPomocny->ParamByName(QStringLiteral("Poznamka"))->AsString();
        TParam* result = FStProcPomocny->ResultParam();
        return result ? result->AsString() : QString();
    });
}

QString TKSQLConnection::GenerujRePrefix(const QString& predmet)
{
    auto statement = Prikaz<TSQLQuovaStatement>(this, nullptr);
    // In the dialect :> marks an output and :< an input variable. The result is therefore read by
    // the name ReText after Execute, not through RESULT as in the single-value getters.
    statement->SetStatement(QStringLiteral("SET :>ReText = Generuj_Re_Prefix(:<PuvNaz);"));
    statement->ParamByName(QStringLiteral("PuvNaz"))->SetAsString(predmet);
    statement->Execute();
    return statement->ParamByName(QStringLiteral("ReText"))->AsString();
}

int TKSQLConnection::DejIdObdobiDph(const QDate& datum)
{
    auto statement = Prikaz<TSQLQuovaStatement>(this, nullptr);
    statement->SetStatement(QStringLiteral("SET :>IdObdobi = Dej_IDI_Dphob ( :<xDatum );"));
    statement->ParamByName(QStringLiteral("xDatum"))->SetAsDate(datum);
    statement->Execute();
    return statement->ParamByName(QStringLiteral("IdObdobi"))->AsInteger();
}

QString TKSQLConnection::DejIdDefExportu(const QString& id, const QString& druhExportu)
{
    auto proc = Prikaz<TSQLQuovaStoredProc>(this, this);
    proc->SetProcName(QStringLiteral("Get_ID_Def_Export"));
    // The decimal text is turned into a number before it is bound, while the kind of export goes
    // as text.
    proc->ParamByName(QStringLiteral("IdObjct"))->SetValue(IdNaCislo(id));
    proc->ParamByName(QStringLiteral("DruhExportu"))->SetValue(druhExportu);
    proc->Execute();
    return proc->ResultParam()->AsString();
}

// ---- application variables

QString TKSQLConnection::DejPromennouStr(const QString& sekce, const QString& nazev)
{
    return SKontextem(this, QStringLiteral("DejPromennouStr(%1, %2)").arg(sekce, nazev), [&] {
        // A variable that does not exist and one with an empty value both give an empty text, so
        // DejPromennouBool reads each of them as false.
        return DejSQLStr(QStringLiteral("SET :Result = (SELECT HODNOTA_GLINF from TGLINF where SEKCE_GLINF = "
                                        ":<Sekce and PROMENNA_GLINF = :<Nazev)"),
                         QString(),
                         {SQLArgText(QStringLiteral("Sekce"), sekce), SQLArgText(QStringLiteral("Nazev"), nazev)});
    });
}

bool TKSQLConnection::DejPromennouBool(const QString& sekce, const QString& nazev)
{
    // Blanks around the value and its letter case do not matter: " ano " counts as true. Anything
    // but TRUE and ANO is false, including "1".
    const QString value = DejPromennouStr(sekce, nazev).trimmed().toUpper();
    return value == QStringLiteral("TRUE") || value == QStringLiteral("ANO");
}
