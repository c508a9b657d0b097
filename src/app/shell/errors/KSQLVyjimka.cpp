/*
 * Asks the server what lies behind a database exception and composes texts for its report.
 * UrciOdkaz turns an id or a component's name into an object or a relation. AnalyzaRI takes the
 * constraint from the exception and the key from its context, finds the referring column in the
 * dictionary and fills a TKAnalyzaRI. That structure then builds the count and list statements,
 * which run with the key from Argumenty(). Failed look-ups end as empty results, not as new
 * exceptions.
 */
#include "app/shell/errors/KSQLVyjimka.h"

#include "kernel/KernelErrors.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QRegularExpression>

namespace {

// A column or table suffix goes into the statement text: only a plain name.
bool JeJmeno(const QString& text)
{
    static const QRegularExpression jmeno(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return jmeno.match(text).hasMatch();
}

// Gives the id only when the name is a known component and exactly one object bears it; no match
// or several give 0, so an ambiguous name leads nowhere.
qint64 IdJmenaKomponenty(TKSQLConnection& session, const QString& text)
{
    const TKSQLArgs args{SQLArgText(QStringLiteral("Text"), text)};
    if (!session.DejSQLBool(QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TSMKOM WHERE NAZEV_TECH_SMKOM = "
                                           "Upper(:<Text))"),
                            false, args))
        return 0;
    return session.DejSQLInt64(QStringLiteral("SET :RESULT = (SELECT CASE WHEN Count(*) = 1 THEN Max(ID_OBJCT) "
                                              "ELSE 0 END FROM TOBJCT WHERE Upper(NAZEV_OBJCT) = Upper(:<Text))"),
                               0, args);
}

// The key value of the first context level that holds one.
QString KlicKontextu(ELumraSQLException& e)
{
    // The walk stops at the first level of type 0 with an empty key. It moves the exception's own
    // context level and leaves it where it stopped.
    for (int uroven = 0;; ++uroven) {
        e.SetContextLevel(uroven);
        const quint8 typ = e.GetContextType();
        if (typ == 0)
            return {};
        if (typ == EKT_KEY)
            return e.GetKeyValue();
    }
}

} // namespace

TKOdkazObjektu UrciOdkaz(TKSQLConnection& session, const QString& text)
{
    TKOdkazObjektu odkaz;
    try {
        if (JePlatneId(text) && IdNaCislo(text) > 0) {
            const TKSQLArgs args{SQLArgId(QStringLiteral("Id"), text)};
            // The id is kept even when neither table knows it; Druh then stays Zadny, so a caller
            // must test Druh and not Id.
            odkaz.Id = IdNaCislo(text);
            if (session.DejSQLBool(QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TOBJCT WHERE ID_OBJCT = :<Id)"),
                                   false, args))
                odkaz.Druh = TKOdkazObjektu::Objekt;
            else if (session.DejSQLBool(QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TVAZBY WHERE ID_VAZBY = "
                                                       ":<Id)"),
                                        false, args))
                odkaz.Druh = TKOdkazObjektu::Vazba;
            return odkaz;
        }
        if (text.trimmed().isEmpty())
            return odkaz;
        odkaz.Id = IdJmenaKomponenty(session, text);
        if (odkaz.Id > 0)
            odkaz.Druh = TKOdkazObjektu::Objekt;
    } catch (std::exception&) {
        // A report about one failure must not fail on its own look-ups.
        odkaz = {};
    }
    return odkaz;
}

QString TKAnalyzaRI::SqlPoctu() const
{
    // Table and column names cannot be host variables, so they are joined into the text;
    // AnalyzujRI has passed the column through JeJmeno before. Only the key is bound.
    if (JeDT)
        return QStringLiteral("SET :RESULT = (SELECT Count(*) FROM T") + Pripona + QStringLiteral(" WHERE ") + Sloupec
            + QStringLiteral("=:DuplKey)");
    return QStringLiteral("SET :RESULT = (SELECT Count(*) FROM ( ") + Select + QStringLiteral("))");
}

QString TKAnalyzaRI::SqlZaznamu() const
{
    const QString sloupce = QStringLiteral("SELECT TYP_OBJCT, CISLO_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, ID_OBJCT FROM ");
    if (!JeDT)
        return Select;
    // TOBJCT itself holds the listed columns; the join below would name it twice.
    if (Pripona.compare(QLatin1String("OBJCT"), Qt::CaseInsensitive) == 0)
        return sloupce + QStringLiteral("TOBJCT WHERE ") + Sloupec + QStringLiteral("=:DuplKey");
    return sloupce + QStringLiteral("T") + Pripona + QStringLiteral(", TOBJCT WHERE ID_OBJCT = ID_") + Pripona
        + QStringLiteral(" AND ") + Sloupec + QStringLiteral("=:DuplKey");
}

TKSQLArgs TKAnalyzaRI::Argumenty() const
{
    return {SQLArgText(QStringLiteral("DuplKey"), Klic)};
}

namespace {

TKAnalyzaRI AnalyzujRI(TKSQLConnection& session, ELumraSQLException& e)
{
    TKAnalyzaRI a;
    a.Klic = KlicKontextu(e);
    const TKSQLArgs omezeni{SQLArgText(QStringLiteral("Nazev"), e.Value().toUpper())};
    const QString mistni = session.DejSQLStr(
        QStringLiteral("SET :RESULT = (SELECT MISTNI_SMREI FROM TSMREI WHERE NAZEV_SMREI = :<Nazev LIMIT 1)"),
        QString(), omezeni);
    // Takes off the first and the last character: "(ID_TRIDA)" becomes "ID_TRIDA", whose last five
    // letters give the table TTRIDA. A comma means several columns, which the one host variable
    // cannot serve.
    const QString sloupec = mistni.trimmed().mid(1, mistni.trimmed().size() - 2);
    if (mistni.contains(QLatin1Char(',')) || !JeJmeno(sloupec) || sloupec.size() < 5)
        return {};
    a.Sloupec = sloupec;
    a.Pripona = sloupec.right(5);
    a.JeDT = session.DejSQLBool(
        QStringLiteral("SET :RESULT = (\"DT\" = (SELECT TYP_SMENT FROM TSMENT, TSMKOM WHERE ID_SMENT = ID_SMKOM AND "
                       "NAZEV_TECH_SMKOM = :<Tabulka))"),
        false, {SQLArgText(QStringLiteral("Tabulka"), QStringLiteral("T") + a.Pripona.toUpper())});
    if (!a.JeDT) {
        a.Select = session.DejSQLStr(
            QStringLiteral("SET :RESULT = (SELECT SQL_SELECT_SMREI FROM TSMREI WHERE NAZEV_SMREI = :<Nazev LIMIT 1)"),
            QString(), omezeni);
        // The dictionary's select marks the place of the key with #Value, six characters long;
        // without the mark the key could not be bound, so no analysis is given.
        const qsizetype hodnota = a.Select.indexOf(QLatin1String("#Value"));
        if (hodnota < 0)
            return {};
        a.Select = a.Select.replace(hodnota, 6, QStringLiteral(":DuplKey")).trimmed();
    }
    // Caught apart from the look-ups above: when only the count fails, the column and the select
    // stay filled and Platna() still holds.
    try {
        a.Pocet = session.DejSQLInt(a.SqlPoctu(), 0, a.Argumenty());
    } catch (std::exception& chyba) {
        ZobrazVarovani(QStringLiteral("TFormSQLException.RIPocetKoliznichObjektu: ") + CrLf
                       + QString::fromUtf8(chyba.what()));
        a.Pocet = 0;
    }
    return a;
}

} // namespace

TKAnalyzaRI AnalyzaRI(TKSQLConnection& session, ELumraSQLException& e)
{
    try {
        return AnalyzujRI(session, e);
    } catch (std::exception&) {
        return {};
    }
}

QString KodVaznosti(int vaznost)
{
    static const char* const kody[] = {"kve_0", "kve_Mala", "kve_Stredni", "kve_Velka", "kve_Kriticka"};
    // Only 0 to 4 have a code: 3 gives "kve_Velka", while -1 or 5 gives an empty text.
    return vaznost >= 0 && vaznost < int(std::size(kody)) ? QString::fromLatin1(kody[vaznost]) : QString();
}

QString PripravReport(ELumraSQLException& e)
{
    return DejVypisChyby(e) + CrLf + QStringLiteral("Popis postupu uživatele před chybovým hlášením:") + CrLf
        + QString(47, QLatin1Char('-'));
}
