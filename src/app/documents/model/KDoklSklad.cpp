/*
 * Asks the server about a warehouse document and turns the answers into dates, decisions and
 * texts. The statements bind a single identifier under the name Id through ArgDoklad, whichever
 * table it belongs to. Writing to the stock cards runs in steps: RadkyKaret counts the rows,
 * OdmitnutiZapisu judges the counts, DotazZapisu words the question and ZapisDoKaret makes the
 * call. ZapisDoKaret does not look at the counts itself, so keeping that order is up to the
 * caller.
 */
#include "app/documents/model/KDoklSklad.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/DateUtils.h"

namespace KDoklSklad {

namespace {

TKSQLArgs ArgDoklad(const QString& id)
{
    return {SQLArgId(QStringLiteral("Id"), id)};
}

} // namespace

QDate NejnizsiDatum(TKSQLConnection& session, const QString& idSkladu, const QDate& zacatekObdobi)
{
    // A warehouse with no closed part period counts as 0, so the lowest IDI_DUCOB is taken. The
    // order of the part periods is the order of their identifiers, not of their dates.
    const TDateTime start = session.DejSQLDateTime(
        QStringLiteral("SET :Result = (SELECT coalesce((SELECT DT_START_DUCOB from TDUCOB where IDI_DUCOB = (select "
                       "min(d.IDI_DUCOB) from TDUCOB d where d.IDI_DUCOB > coalesce(s.IDI_DUCOB_UZAV_SLSKL, 0))), "
                       "current_date) from TSLSKL s where s.ID_SLSKL = :<Id)"),
        0, ArgDoklad(idSkladu));
    // Zero is the default handed to the query above, so it stands for no date and not for a real
    // day.
    const QDate prvni = start > 0 ? ToQDateTime(start).date() : QDate();
    // The comparison is strict: with an accounting period from 1 January, a part period from 1
    // March gives 1 March, while one from 1 January gives an invalid date, meaning no extra bound.
    return prvni.isValid() && prvni > zacatekObdobi ? prvni : QDate();
}

QString UcelDodavky(TKSQLConnection& session, const QString& idDokladu)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT UCEL_DODAV_DOKLA from TDOKLA where ID_DOKLA = :<Id)"),
                             QString(), ArgDoklad(idDokladu));
}

QString SkladPredlohy(TKSQLConnection& session, const QString& idPredlohy, const QString& kodTridy)
{
    if (kodTridy.startsWith(QLatin1String("OBDMSM")))
        return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT ID_SKLAD_SMLOU from TSMLOU where ID_SMLOU = :<Id)"),
                                 QString(), ArgDoklad(idPredlohy));
    if (kodTridy.startsWith(QLatin1String("OBDODL")))
        return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT ID_SKLAD_DOLIS from TDOLIS where ID_DOLIS = :<Id)"),
                                 QString(), ArgDoklad(idPredlohy));
    return QString();
}

// All three conditions must meet for a refusal: OBDODLVY into OBDOSKPR with "SS" gives false, the
// same pair with another purpose gives true.
bool PrebiraSklad(const QString& kodTridyMastera, const QString& kodTridyDokladu, const QString& ucelMastera)
{
    // A receipt of goods the firm itself issued elsewhere is filed by hand.
    return !(kodTridyMastera == QLatin1String("OBDODLVY") && kodTridyDokladu == QLatin1String("OBDOSKPR")
             && (ucelMastera == QLatin1String("SS") || ucelMastera == QLatin1String("ES")));
}

TRadkyKaret RadkyKaret(TKSQLConnection& session, const QString& idDokladu)
{
    TRadkyKaret radky;
    radky.Celkem = session.DejSQLInt(
        QStringLiteral("SET :Result = (SELECT count(*) from TDOKOB where ID_DOKLA_DOKOB = :<Id)"), 0, ArgDoklad(idDokladu));
    // The exists test counts a row once even when several TSKPOH records refer to it, so Zapsano
    // cannot outgrow the number of rows.
    radky.Zapsano = session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TDOKOB b where "
                                                     "b.ID_DOKLA_DOKOB = :<Id and exists (select 1 from TSKPOH where "
                                                     "ID_DOKOB_SKPOH = b.ID_DOKOB))"),
                                      0, ArgDoklad(idDokladu));
    return radky;
}

QString OdmitnutiZapisu(const TRadkyKaret& radky)
{
    // This test has to come first, because an empty document also has nothing left to write and
    // would get the message below.
    if (radky.Celkem == 0)
        return QStringLiteral("Doklad je zcela prázdný, není co zapisovat");
    if (radky.Celkem - radky.Zapsano <= 0)
        return QStringLiteral("Všechny řádky dokladu jsou zapsané do skl.karet, není co zapisovat");
    return QString();
}

QString DotazZapisu(const TRadkyKaret& radky)
{
    // With 5 rows of which 2 are written, the text shows 2 and 3.
    return QStringLiteral("Počet řádků, které ve skladových kartách již zapsány jsou : %1\r\n"
                          "Počet řádků, které se nyní zapíší do skladových karet : %2\r\n\r\nOpravdu provést zápis ?")
        .arg(radky.Zapsano)
        .arg(radky.Celkem - radky.Zapsano);
}

void ZapisDoKaret(TKSQLConnection& session, const QString& idDokladu)
{
    session.ProvedSQL(QStringLiteral("Call Skl_Vystav(:<Id, True)"), ArgDoklad(idDokladu));
}

QString OdmitnutiVyprazdneni(bool topAdmin, const QString& kodTridy, const QString& ucel)
{
    if (!topAdmin)
        return QStringLiteral("Tato činnost je k dispozici pouze vrcholovému administrátorovi");
    // Class OBDOSKPR passes whatever its purpose; any other class needs "BB", with blanks around
    // it ignored.
    if (kodTridy != QLatin1String("OBDOSKPR") && ucel.trimmed() != QLatin1String("BB"))
        return QStringLiteral("Doklad musí mít patřičný účel dodávky - a to tento nemá");
    return {};
}

Currency VyprazdniKarty(TKSQLConnection& session, const QString& idDokladu)
{
    return session.DejSQLCurrency(QStringLiteral("SET :Result = Vyprazdni_Skl_Karty_v_NM(:<Id)"), Currency(),
                                  ArgDoklad(idDokladu));
}

} // namespace KDoklSklad
