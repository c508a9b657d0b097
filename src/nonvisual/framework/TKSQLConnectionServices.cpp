// The session's services: IDs, application variables, rights, currency,
// the change log, mail and session-private tables.

#include "nonvisual/framework/TKSQLConnection.h"

#include "nonvisual/framework/KKontext.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"

namespace {

// Binds the user of the rights queries, always under the name IdUziv. An empty user ID is allowed
// here, whereas the callers refuse an empty object ID before they ask.
TKSQLArg ArgUzivatele(const QString& idUziv)
{
    return SQLArgIdNebNull(QStringLiteral("IdUziv"), idUziv);
}

// Turns the access kind into its one-character code and binds it as Typ, the name both queries
// taking a single kind use.
TKSQLArg Pristup(quint8 druhPristupu)
{
    return SQLArgText(QStringLiteral("Typ"), QString(DejZnakPristupu(druhPristupu)));
}

} // namespace

// The default 0 is deliberate: it is a value OverNoveId rejects, so a missing answer becomes an
// exception and not an ID.
qint64 TKSQLConnection::NoveId(const QString& statement)
{
    return OverNoveId(DejSQLInt64(statement, 0));
}

// Returns the ID unchanged so that it can wrap an expression. 1 is the lowest value that passes; 0
// and negative numbers throw.
qint64 TKSQLConnection::OverNoveId(qint64 id)
{
    // A down server answers the default; an ID 0 must never reach a record.
    if (id <= 0)
        throw ExceptLumravia(QStringLiteral("Server nepřidělil nové ID (spojení se serverem není k dispozici)."));
    return id;
}

// These IDs come from the server function DEJ_CIS_ID and are the ones UvolniCisId hands back; row
// IDs come from a separate sequence in DejIdRadku.
qint64 TKSQLConnection::DejCisId()
{
    return NoveId(QStringLiteral("SET :RESULT = DEJ_CIS_ID();"));
}

// Throws like DejCisId when no ID was assigned, so the text is never "0" or empty.
QString TKSQLConnection::DejCisIdStr()
{
    return QString::number(DejCisId());
}

qint64 TKSQLConnection::DejIdRadku()
{
    return NoveId(QStringLiteral("SET :RESULT = SEQ_ID_RADEK.NextVal;"));
}

QString TKSQLConnection::DejIdRadkuStr()
{
    return QString::number(DejIdRadku());
}

// Giving an ID back is a courtesy to the server: a failure is reported, but the caller's own work
// goes on and it learns nothing of it.
void TKSQLConnection::UvolniCisId(qint64 id)
{
    try {
        ProvedSQL(QStringLiteral("CALL UVOLNI_CIS_ID(:<Id);"), {SQLArgInt(QStringLiteral("Id"), id)});
    } catch (const std::exception& e) {
        ChybaSeznamu(QStringLiteral("Chyba při pokusu o uvolnění ID :\r\n\r\n") + DejTextVyjimky(e), kve_Stredni);
    }
}

// Messages go through the logged-in user object. While FUserLumra is not set they are dropped, so
// a method that reports here and returns false may then fail with no message at all.
void TKSQLConnection::ChybaSeznamu(const QString& zprava, kve_Vaznost vaznost)
{
    if (FUserLumra)
        FUserLumra->MsgError(zprava, QString(), 0, vaznost, QString());
}

// An empty or absent variable gives 0, which the caller cannot tell from a stored "0". Text that
// is not a number, such as "12x", throws and does not fall back to 0.
int TKSQLConnection::DejPromennouInt(const QString& sekce, const QString& nazev)
{
    const QString hodnota = DejPromennouStr(sekce, nazev);
    if (hodnota.isEmpty())
        return 0;
    bool ok = false;
    const int cislo = hodnota.toInt(&ok);
    if (!ok) {
        // The exception is built as a named object so that the section and variable can be added
        // to it before it is thrown.
        ExceptLumravia e(QStringLiteral("'%1' není platné celé číslo").arg(hodnota));
        DoplnKontext(e, this, QStringLiteral("DejPromennouInt(%1, %2)").arg(sekce, nazev), QString());
        throw e;
    }
    return cislo;
}

// Updates the variable or inserts it when it does not exist, in a single statement sent to the
// server. It returns true or throws; it never returns false.
bool TKSQLConnection::ZapisPromennou(const QString& sekce, const QString& nazev, const QString& hodnota)
{
    // The same condition serves the EXISTS test and the UPDATE, so both always look at the same
    // row. The named arguments are bound once and used in several places.
    const QString w = QStringLiteral(" WHERE SEKCE_GLINF = :<Sekce AND PROMENNA_GLINF = :<Nazev");
    try {
        ProvedSQL(QStringLiteral("IF EXISTS (SELECT * FROM TGLINF") + w + QStringLiteral(") ")
                      + QStringLiteral("THEN UPDATE TGLINF SET HODNOTA_GLINF = :<Hodnota") + w + QStringLiteral("; ")
                      + QStringLiteral("ELSE INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) values "
                                       "(:<Sekce, :<Nazev, :<Hodnota); END IF;"),
            {SQLArgText(QStringLiteral("Sekce"), sekce.toUpper()), SQLArgText(QStringLiteral("Nazev"), nazev.toUpper()),
             SQLArgText(QStringLiteral("Hodnota"), hodnota)});
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, this, QStringLiteral("ZapisPromennou"), QString());
        throw;
    }
    return true;
}

// Numbers are stored as text, the form DejPromennouInt reads back.
bool TKSQLConnection::ZapisPromennou(const QString& sekce, const QString& nazev, int hodnota)
{
    return SKontextem(this, QStringLiteral("ZapisPromennou(%1, %2)").arg(sekce, nazev),
        [&] { return ZapisPromennou(sekce, nazev, QString::number(hodnota)); });
}

// The value is stored as the word TRUE or FALSE, so DejPromennouInt would throw on it.
bool TKSQLConnection::ZapisPromennouBool(const QString& sekce, const QString& nazev, bool hodnota)
{
    return ZapisPromennou(sekce, nazev, hodnota ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

// An empty ID is refused without asking the server, and the default false means that a right is
// denied when no answer comes.
bool TKSQLConnection::PravoObjctUziv(const QString& id, quint8 druhPristupu, const QString& idUziv)
{
    if (id.isEmpty())
        return false;
    return DejSQLBool(QStringLiteral("SET :Result = Pravo_Objct_Uziv( :<Id, :<Typ, NULL, :<IdUziv )"), false,
        {SQLArgId(QStringLiteral("Id"), id), Pristup(druhPristupu), ArgUzivatele(idUziv)});
}

// Fetches the read, write and delete rights in one query, where PravoObjctUziv would need three.
// An empty ID or a failed query gives the default result.
TKSQLConnection::PravaObjektu TKSQLConnection::PravaObjctUziv(const QString& id, const QString& idUziv)
{
    if (id.isEmpty())
        return {};
    TKHostVars vars({SQLArgId(QStringLiteral("Id"), id), ArgUzivatele(idUziv)});
    // The outputs are added in the order of the INTO list. With two inputs at positions 0 and 1
    // they are read at 2, 3 and 4, so another input would shift all three indexes below.
    vars.AddOutput(QStringLiteral("Cist"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("Zapis"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("Mazat"), KT_BOOLEAN);
    if (!ProvedSHostVars(QStringLiteral("SELECT Pravo_Objct_Uziv( :<Id, \"R\", NULL, :<IdUziv ), "
                                        "Pravo_Objct_Uziv( :<Id, \"W\", NULL, :<IdUziv ), "
                                        "Pravo_Objct_Uziv( :<Id, \"D\", NULL, :<IdUziv ) INTO :>Cist, :>Zapis, :>Mazat"),
                         vars))
        return {};
    // The inputs come first.
    return {vars.Value(2).toBool(), vars.Value(3).toBool(), vars.Value(4).toBool()};
}

bool TKSQLConnection::PravoUzivInsert(const QString& kodTridy, const QString& text, bool priznak)
{
    if (kodTridy.isEmpty())
        return false;
    // An empty text is sent as NULL and not as an empty string. Only the value is replaced, so the
    // argument keeps its name and text type.
    TKSQLArg textArg = SQLArgText(QStringLiteral("Text"), text);
    if (text.isEmpty())
        textArg.Value = QVariant();
    return DejSQLBool(QStringLiteral("SET :Result = Pravo_Uziv_Insert( :<Trida , :<Text, :<Priznak )"), false,
        {SQLArgText(QStringLiteral("Trida"), kodTridy), textArg, SQLArgBool(QStringLiteral("Priznak"), priznak)});
}

// Both the object and the activity code are required; for a right not tied to an object there is
// PravoUzivCinnGlob, which needs the code alone.
bool TKSQLConnection::PravoUzivCinnost(const QString& id, const QString& kodCinnosti, const QString& idUziv)
{
    if (id.isEmpty() || kodCinnosti.isEmpty())
        return false;
    return DejSQLBool(QStringLiteral("SET :Result = Pravo_Uziv_Cinnost( :<Id , \"\", :<KodCinn, :<IdUziv )"), false,
        {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("KodCinn"), kodCinnosti), ArgUzivatele(idUziv)});
}

bool TKSQLConnection::PravoUzivCinnGlob(const QString& kodCinnosti, const QString& idUziv)
{
    if (kodCinnosti.isEmpty())
        return false;
    return DejSQLBool(QStringLiteral("SET :Result = Pravo_Uziv_Cinn_Glob( :<KodCinn, :<IdUziv )"), false,
        {SQLArgText(QStringLiteral("KodCinn"), kodCinnosti), ArgUzivatele(idUziv)});
}

// Gives the server's text for the activity right that PravoUzivCinnost answers with yes or no. An
// empty result also stands for a missing ID or code.
QString TKSQLConnection::PravoUzivCinnostVypis(const QString& id, const QString& kodCinnosti, const QString& idUziv)
{
    if (id.isEmpty() || kodCinnosti.isEmpty())
        return {};
    return DejSQLStr(QStringLiteral("SET :Result = Pravo_Uziv_Cinnost_Vypis( :<Id, :<KodCinn, :<IdUziv )"), QString(),
        {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("KodCinn"), kodCinnosti), ArgUzivatele(idUziv)});
}

QString TKSQLConnection::PravoObjctUzivVypis(const QString& id, quint8 druhPristupu, const QString& idUziv)
{
    if (id.isEmpty())
        return {};
    return DejSQLStr(QStringLiteral("SET :Result = Pravo_Objct_Uziv_Vypis( :<Id, :<Typ, :<IdUziv )"), QString(),
        {SQLArgId(QStringLiteral("Id"), id), Pristup(druhPristupu), ArgUzivatele(idUziv)});
}

// Tests the role of the session's own user, whom the SQL names as IdUserLumra; there is no
// argument for another one. With an empty idSkupiny a role held in any group is enough.
bool TKSQLConnection::UzivatelHrajeRoli(const QString& role, const QString& idSkupiny)
{
    return SKontextem(this, QStringLiteral("UzivatelHrajeRoli(\"%1\",%2)").arg(role, idSkupiny), [&] {
        TKSQLArgs args{SQLArgText(QStringLiteral("Role"), role)};
        QString skupina;
        // The condition and its argument are added together, so the statement never has a
        // placeholder without a value or a value without a placeholder.
        if (!idSkupiny.isEmpty()) {
            skupina = QStringLiteral(" AND ID_GROUP_UROGR = :<IdGroup");
            args.push_back(SQLArgId(QStringLiteral("IdGroup"), idSkupiny));
        }
        return DejSQLBool(QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TUROGR WHERE ID_UZIVA_UROGR = IdUserLumra")
                              + skupina
                              + QStringLiteral(" AND ID_SMROU_UROGR = (SELECT ID_SMKOM FROM TSMKOM WHERE "
                                               "NAZEV_TECH_SMKOM = :<Role))"),
            false, args);
    });
}

bool TKSQLConnection::JeSecurityAdmin()
{
    return DejSQLBool(
        QStringLiteral("SET :Result = Get_membership(Who_Am_I, CATEG_USER, \"Security_admin\", CATEG_GROUP, TRUE );"));
}

bool TKSQLConnection::JeAutor()
{
    // Without a connection the answer is false before any SQL is sent. The role is named without a
    // branch here, unlike the "branch.Author" names used when a master or demo branch is
    // installed.
    if (!Connected())
        return false;
    return DejSQLBool(
        QStringLiteral("SET :Result = Get_MemberShip( Who_Am_I, CATEG_USER, \"AUTHOR\", CATEG_ROLE, True)"));
}

// Converts an amount on the server, with an empty currency standing for the home one. A failure is
// reported and returns Currency(), which the caller cannot tell from a real result of that value.
Currency TKSQLConnection::DejCastkuVMene(const QString& menaIn, const QString& menaOut, Currency castka,
    TDateTime okamzik, QChar zpusob, const QString& idCilDokl)
{
    const QString domaci = FGlobInfo ? FGlobInfo->OwnCurrency() : QString();
    const QString z = menaIn.isEmpty() ? domaci : menaIn;
    const QString na = menaOut.isEmpty() ? domaci : menaOut;
    // Equal currencies return the amount untouched and without a query. With the home currency
    // CZK, an empty menaIn and "CZK" end here. The comparison is case-sensitive, so "czk" and
    // "CZK" go to the server.
    if (z == na)
        return castka;
    try {
        // The amount goes as a float, which the server does not take for a
        // numeric argument by itself.
        return DejSQLCurrency(QStringLiteral("SET :Result = Dej_Castku_v_mene( CAST(:<CastkaIn AS numeric), :<MenaIn, "
                                             ":<MenaOut, :<Okamzik, :<ZpVolby, :<IdCilDokl )"),
            Currency(),
            {TKSQLArg{QStringLiteral("CastkaIn"), castka.ToDouble(), KT_FLOAT}, SQLArgText(QStringLiteral("MenaIn"), z),
             SQLArgText(QStringLiteral("MenaOut"), na),
             SQLArgText(QStringLiteral("Okamzik"), ToQDateTime(okamzik).toString(Qt::ISODate)),
             SQLArgText(QStringLiteral("ZpVolby"), QString(zpusob)),
             SQLArgIdNebNull(QStringLiteral("IdCilDokl"), idCilDokl)});
    } catch (const std::exception& e) {
        ChybaSeznamu(DejTextVyjimky(e), kve_Stredni);
        return Currency();
    }
}

// Logs one changed field under a log event. idLogEvent is both input and output: 0 creates an
// event and stores its ID there, any other value is reused. If the first field gets event 57,
// passing 57 back with the next field logs both under the same event.
void TKSQLConnection::ZalogujHodnotu(const QString& id, const QString& pole, const QString& stara,
    const QString& nova, const QString& rutina, int& idLogEvent)
{
    const TKSQLArg objekt = SQLArgId(QStringLiteral("IdObjct"), id);
    if (idLogEvent == 0)
        idLogEvent = DejSQLInt(QStringLiteral("SET :Result = OBJCT_LOG_EVENT( :<IdObjct, \"V\", \"VAL\", \"R\", \"\", "
                                              "1, :<Routine )"),
            0, {objekt, SQLArgText(QStringLiteral("Routine"), rutina)});
    ProvedSQL(QStringLiteral("CALL Objct_Log_Value( :<IdObjct, :<IdObjes, :<FieldName, :<OldValue, :<NewValue )"),
        {objekt, SQLArgInt(QStringLiteral("IdObjes"), idLogEvent), SQLArgText(QStringLiteral("FieldName"), pole),
         SQLArgText(QStringLiteral("OldValue"), stara), SQLArgText(QStringLiteral("NewValue"), nova)});
}

// For a single field: the event ID is local, so each call makes an event of its own.
void TKSQLConnection::ZalogujHodnotu(const QString& id, const QString& pole, const QString& stara,
    const QString& nova, const QString& rutina)
{
    int idLogEvent = 0;
    ZalogujHodnotu(id, pole, stara, nova, rutina, idLogEvent);
}

bool TKSQLConnection::SendMail(const QString& odesilatel, const QString& prijemce, const QString& predmet,
    const QString& text, qint16 /*typMailu*/, const QString& /*idObjct*/)
{
    // The mail subsystem's sender makes and queues the mail object; the mail
    // type and the relation to an object are its business once it carries them.
    return SKontextem(this, QStringLiteral("SendMail"), [&] {
        IKMailSender* posta = TAppContext::Current().Find<IKMailSender>();
        // A program may run without a registered mail sender. That throws, as does a failing
        // sender, so the result is true or an exception, never false.
        if (!posta)
            throw ExceptLumravia(QStringLiteral("Odesílání elektronické pošty není v tomto programu k dispozici."));
        posta->PosliMail(odesilatel, prijemce, predmet, text);
        return true;
    });
}

QString TKSQLConnection::DejJmenoTmpTabulky(const QString& jmeno)
{
    // The client number keeps sessions apart: client 12 and the name "CENY" give "KTMP_12_CENY".
    // The name is filled in last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("KTMP_%1_%2").arg(ClientNumber()).arg(jmeno);
}

// Here the server's function chooses the name, so it need not match the one DejJmenoTmpTabulky
// builds. An empty string means the server gave no answer.
QString TKSQLConnection::DejJmenoTmpTabulkySrv(const QString& jmeno)
{
    return DejSQLStr(QStringLiteral("SET :Result = Dej_Jmeno_TMP_Table(:<Jmeno)"), QString(),
        {SQLArgText(QStringLiteral("Jmeno"), jmeno)});
}

void TKSQLConnection::SetPrivilsTmpTable(const QString& tabulka)
{
    // The table holds this session's private data: only its own login gets
    // the rights, nobody else.
    SKontextem(this, QStringLiteral("SetPrivilsTmpTable(%1)").arg(tabulka),
        [&] { SetPrivils(UserName(), CATEG_USER, 511, CATEG_TABLE, tabulka); });
}

// A table that was never created, or is already gone, is not an error, so this can be called for
// cleaning up without a test beforehand.
void TKSQLConnection::DropTmpTable(const QString& tabulka)
{
    SKontextem(this, QStringLiteral("DropTmpTable(%1)").arg(tabulka),
        [&] { ProvedSQL(QStringLiteral("DROP IF EXISTS TABLE ") + QuotedSQLIdent(tabulka)); });
}
