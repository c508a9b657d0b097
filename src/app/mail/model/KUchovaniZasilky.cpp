/*
 * Puts into words how long a mail is kept and lists the objects that hold it. TextUchovani works
 * only on the structure and the moment it is given, without the server, while ObjektyUchovani
 * queries the valid relations.
 */
#include "app/mail/model/KUchovaniZasilky.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/DateUtils.h"
#include "platform/KKalendar.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

// The system's unlimited date.
const QDate NeomezenoDo = ToQDate(DatumNeomezeno);

// The relations of the mail that keep it: all but the folders (171 Inbox,
// 4 sent, 5 received), the replies (174) and the senders (6).
QString SqlVazebUchovani(bool vcetneAviz)
{
    // With notices included, role 171 leaves the list of exclusions, so the Inbox relations are
    // returned as well.
    const QString role = vcetneAviz ? QStringLiteral("(174,4,5,6)") : QStringLiteral("(171,174,4,5,6)");
    // The mail may be either side of a relation, and the CASE takes the name of the opposite one.
    // ObjektyUchovani reads the columns by position (2 the name, 3 the relation type), so their
    // order must stay.
    return QStringLiteral("SELECT ID_VAZBY, ID_ROLES_VAZBY, CAST(Dej_Nazev_Objct(CASE WHEN ID_A_VAZBY = :<IdEmail THEN "
                          "ID_B_VAZBY ELSE ID_A_VAZBY END) AS VARCHAR(255)) AS NAZEV_OBJCT, CAST((SELECT NAZEV_ROLES "
                          "from TROLES where ID_ROLES = ID_ROLES_VAZBY) AS VARCHAR(255)) AS NAZEV_ROLES from TVAZBY "
                          "where :<IdEmail in (ID_A_VAZBY, ID_B_VAZBY) and DT_VALID_VAZBY > Current_Timestamp and not "
                          "(ID_ROLES_VAZBY in %1)")
        .arg(role);
}

} // namespace

QString PocetJednotekSlovy(int pocet, QChar jednotka)
{
    static const struct {
        QChar Jednotka;
        const char* Jeden;
        const char* Nekolik;
        const char* Mnoho;
    } slova[] = {{u'D', "den", "dny", "dní"},
                 {u'T', "týden", "týdny", "týdnů"},
                 {u'M', "měsíc", "měsíce", "měsíců"},
                 {u'R', "rok", "roky", "let"}};
    const QString cislo = QString::number(pocet) + u' ';
    for (const auto& s : slova) {
        if (s.Jednotka != jednotka)
            continue;
        if (pocet == 0 && jednotka == u'R')
            return cislo + QStringLiteral("roků");
        // One takes the first form, 2 to 4 the second and more than 4 the third: "1 týden", "3
        // týdny", "5 týdnů".
        return cislo + QString::fromUtf8(pocet == 1 ? s.Jeden : pocet > 4 ? s.Mnoho : s.Nekolik);
    }
    return cislo;
}

QString TextUchovani(const TUchovaniZasilky& uchovani, const QDateTime& ted)
{
    // The order of the tests matters: a fixed mail shows no date even when one is filled in, and
    // the unlimited date is caught before any duration is counted.
    if (uchovani.Fixovano)
        return QStringLiteral("Fixováno");
    if (uchovani.Expirace.date() >= NeomezenoDo)
        return QStringLiteral("Neomezeno");
    QString text = QLocale(QLocale::Czech).toString(uchovani.Expirace.date(), QStringLiteral("d.M.yyyy"));
    if (uchovani.Expirace < ted)
        return text + (uchovani.JenAviza ? QStringLiteral(" (již prošla, drží pouze avíza)")
                                          : QStringLiteral(" (již prošla)"));
    // Rounded to the nearest day, so 36 hours are 2 days. The larger units below are whole
    // divisions: 7 days stay "7 dní", 20 give "2 týdny", 45 give "1 měsíc", 365 give "12 měsíců"
    // and 400 give "1 rok".
    const int dny = static_cast<int>(std::lround(ted.secsTo(uchovani.Expirace) / 86400.0));
    QString trvani;
    if (dny > 365)
        trvani = PocetJednotekSlovy(dny / 365, u'R');
    else if (dny > 31)
        trvani = PocetJednotekSlovy(dny / 30, u'M');
    else if (dny > 7)
        trvani = PocetJednotekSlovy(dny / 7, u'T');
    else
        trvani = PocetJednotekSlovy(dny, u'D');
    return text + QStringLiteral(" (") + trvani + u')';
}

QStringList ObjektyUchovani(TKSQLConnection& session, const QString& idMailu)
{
    QStringList objekty;
    TKCteni cteni(&session, SqlVazebUchovani(false), {SQLArgId(QStringLiteral("IdEmail"), idMailu)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        objekty << data.Fields()[2]->AsString() + QStringLiteral(" (") + data.Fields()[3]->AsString() + u')';
    return objekty;
}
