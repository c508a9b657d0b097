/*
 * Puts an object into a user's calendar or tasks by calling a server function, with a question
 * first when the target user is not the logged-in one. Both routes take the same two steps, the
 * question and the insert, and differ in the question's text and the function's name. A drop picks
 * the route by the kind of node, and after a task entry it may also end the relation that came
 * with the object. Nothing is kept between calls: the session and the logged-in user are passed
 * in.
 */
#include "app/shell/modules/KKalendarUkoly.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"

namespace {

constexpr int RoleAviza = 171;
constexpr int DruhUzluKalendar = 17;
constexpr int DruhUzluUkoly = 18;

// Whether the user agrees to write into another user's calendar or tasks;
// always for one's own.
bool PotvrdCizi(TKSQLConnection& session, TKUserLumra& prihlaseny, const QString& idUzivatele,
                QString (*dotaz)(const QString&))
{
    if (idUzivatele == prihlaseny.IdUzivatele())
        return true;
    // The name is looked up only for a foreign target. Any answer other than mrYes counts as a
    // refusal.
    return prihlaseny.MsgConfirm(dotaz(session.DejNazevObjektu(idUzivatele)), idUzivatele, 0, 0, kve_0, QString()) ==
           mrYes;
}

qint64 VlozPolozku(TKSQLConnection& session, const QString& funkce, const QString& idObjektu,
                   const QString& idUzivatele, const QDateTime& kdy)
{
    // Only the function's name is put into the text; the ids and the time go as parameters. The
    // time travels as text cut to whole seconds, so 14:07:09.250 arrives as 14:07:09. The callers
    // read a result of 0 as no entry made.
    return session.DejSQLInt64(
        QStringLiteral("SET :Result = %1(:<IdUziv, :<IdObjct, CAST(:<Kdy AS TIMESTAMP))").arg(funkce), 0,
        {SQLArgId(QStringLiteral("IdUziv"), idUzivatele), SQLArgId(QStringLiteral("IdObjct"), idObjektu),
         SQLArgText(QStringLiteral("Kdy"), kdy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))});
}

} // namespace

QString DotazCiziKalendar(const QString& jmenoUzivatele)
{
    return QStringLiteral("Nejste ve vlastním kalendáři, toto je kalendář %1 %2.\r\nOpravdu sem chcete vkládat záznam ?")
        .arg(QStringLiteral("uživatele"), jmenoUzivatele);
}

QString DotazCiziUkoly(const QString& jmenoUzivatele)
{
    return QStringLiteral("Nejste ve vlastních úkolech, toto jsou úkoly %1 %2.\r\nOpravdu sem chcete vkládat záznam ?")
        .arg(QStringLiteral("uživatele"), jmenoUzivatele);
}

bool VlozDoKalendare(TKSQLConnection& session, TKUserLumra& prihlaseny, const QString& idObjektu,
                     const QString& idUzivatele, const QDateTime& zacatek)
{
    // Tested before the question, so the user is not asked about an entry that cannot be made.
    if (idObjektu.isEmpty() || idUzivatele.isEmpty())
        return false;
    if (!PotvrdCizi(session, prihlaseny, idUzivatele, &DotazCiziKalendar))
        return false;
    return VlozPolozku(session, QStringLiteral("Vloz_Do_Kalendare"), idObjektu, idUzivatele, zacatek) != 0;
}

bool VlozDoUkolu(TKSQLConnection& session, TKUserLumra& prihlaseny, const QString& idObjektu,
                 const QString& idUzivatele, const QDateTime& termin)
{
    if (idObjektu.isEmpty() || idUzivatele.isEmpty())
        return false;
    if (!PotvrdCizi(session, prihlaseny, idUzivatele, &DotazCiziUkoly))
        return false;
    return VlozPolozku(session, QStringLiteral("Vloz_Do_Ukolu"), idObjektu, idUzivatele, termin) != 0;
}

QString PodminkaAvizaKeZpracovani()
{
    // The parentheses are needed because "and" binds tighter than "or": without them bit 2 alone
    // would match a row already processed.
    return QStringLiteral("(GetBit(FEED_BACK_VAAVI,2) or GetBit(FEED_BACK_VAAVI,3)) and not ZPRACOVANO_VAAVI");
}

bool JeAvizoKOdstraneni(TKSQLConnection& session, const QString& idVazby)
{
    const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), idVazby)};
    if (session.DejSQLInt(QStringLiteral("SET :Result = (SELECT ID_ROLES_VAZBY FROM TVAZBY WHERE ID_VAZBY = :<Id)"),
                          0, id) != RoleAviza)
        return false;
    // An empty variant converts to false, so a null answer counts as not waiting and the result is
    // true.
    return !session
                .DejSQLVariant(QStringLiteral("SET :Result = (SELECT ") + PodminkaAvizaKeZpracovani() +
                                   QStringLiteral(" FROM TVAAVI WHERE ID_VAAVI = :<Id)"),
                               id)
                .toBool();
}

bool UpustNaKalendarUzivatele(TKSQLConnection& session, TKUserLumra& prihlaseny, int druhUzlu,
                              const QString& idUzivatele, const QString& idObjektu, const QString& idVazby)
{
    // A drop carries no time, so the entry gets the client's current one.
    const QDateTime ted = QDateTime::currentDateTime();
    if (druhUzlu == DruhUzluKalendar)
        return VlozDoKalendare(session, prihlaseny, idObjektu, idUzivatele, ted);
    if (druhUzlu != DruhUzluUkoly || !VlozDoUkolu(session, prihlaseny, idObjektu, idUzivatele, ted))
        return false;
    // The entry exists from here on, hence true whatever the answer. The tests run from cheap to
    // costly: the id's form, the server, then the user.
    if (JePlatneId(idVazby) && JeAvizoKOdstraneni(session, idVazby) &&
        prihlaseny.MsgConfirm(QStringLiteral("Odstranit objekt z InBoxu?"), idObjektu, 0, 0, kve_0,
                              session.DejNazevObjektu(idObjektu)) == mrYes)
        UkonciVazbu(session, idVazby, false);
    return true;
}
