/*
 * Builds the statement and the filter for viewing the server log, offers the values and files to
 * choose from, and has the server load a log file into the table. The filter is a bare condition
 * over the columns of the log statement, including one that only this statement computes, so the
 * two belong together. Values go into the filter as quoted literals, while loading a file binds
 * its parameters.
 */
#include "app/shell/monitoring/KLogServeru.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <map>

namespace {

// Whole seconds only, fractions are dropped: an upper limit of 12:00:00.700 becomes 12:00:00. The
// time is written as it stands, without conversion between time zones.
QString CasSql(const QDateTime& cas)
{
    return QStringLiteral("TIMESTAMP'") + cas.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QLatin1Char('\'');
}

// Runs the statement and returns its first column as text, in the order of the rows; no rows give
// an empty list.
QStringList Sloupec(TKSQLConnection& spojeni, const QString& prikaz)
{
    TSQLQuovaDataSet data;
    data.SetConnection(&spojeni);
    data.SetCommandText(prikaz);
    data.Open();
    QStringList hodnoty;
    for (data.First(); !data.Eof(); data.Next())
        hodnoty << data.Fields()[0]->AsString();
    data.Close();
    return hodnoty;
}

} // namespace

QString SqlLogu()
{
    // The outer SELECT makes the computed TS_LGTBL and MSG_SHORT_LGTBL usable in a WHERE like
    // ordinary columns. FiltrLogu relies on this for its time limits.
    return QStringLiteral(
        "SELECT * FROM (SELECT DateTime2TimeStamp(DT_LGTBL, TM_LGTBL) AS TS_LGTBL, TLGTBL.*, "
        "CAST(MESSAGE_LGTBL AS Char(100)) AS MSG_SHORT_LGTBL FROM TLGTBL) AS LOG_SERVERU");
}

// Returns the conditions joined by AND, without the word WHERE. When nothing is filtered the
// result is empty, and the caller must then leave the WHERE out.
QString FiltrLogu(const TKFiltrLogu& filtr)
{
    QStringList podminky;
    // Either limit may be missing; an invalid time sets none. Both limits belong to the range.
    if (filtr.Od.isValid())
        podminky << QStringLiteral("TS_LGTBL >= ") + CasSql(filtr.Od);
    if (filtr.Do.isValid())
        podminky << QStringLiteral("TS_LGTBL <= ") + CasSql(filtr.Do);
    // Here "~" stands for no condition. An empty value is a condition of its own and selects the
    // rows where the column equals the empty string.
    const auto seznam = [&podminky](const char* sloupec, const QString& hodnota) {
        if (hodnota != QLatin1String("~"))
            podminky << QString::fromLatin1(sloupec) + QStringLiteral(" = ") + QuotedSQLStr(hodnota);
    };
    seznam("SITUATION_LGTBL", filtr.Situace);
    seznam("APL_LGTBL", filtr.Aplikace);
    seznam("USER_LGTBL", filtr.Uzivatel);
    // For the searched texts, unlike the lists above, it is the empty string that means no
    // condition; "~" would be searched for literally.
    if (!filtr.Obsahuje.isEmpty())
        podminky << QStringLiteral("MESSAGE_LGTBL .=. ") + QuotedSQLStr(filtr.Obsahuje);
    // The parentheses make NOT apply to the whole comparison.
    if (!filtr.Neobsahuje.isEmpty())
        podminky << QStringLiteral("not (MESSAGE_LGTBL .=. ") + QuotedSQLStr(filtr.Neobsahuje) + QLatin1Char(')');
    if (!filtr.Kontext.isEmpty())
        podminky << QStringLiteral("CONTEXT_LGTBL .=. ") + QuotedSQLStr(filtr.Kontext);
    return podminky.join(QStringLiteral(" AND "));
}

QString TextSituace(const QString& kod)
{
    // Built once, at the first call. The keys are case-sensitive and must stay so: "I" is a user's
    // warning, "i" an inserted record, and "D", "R" and "W" also differ from their small letters.
    static const std::map<QString, QString> texty{
        {QStringLiteral("A"), QStringLiteral("informace o spuštění a vypnutí serveru a o chybách, které znemožňují spuštění")},
        {QStringLiteral("B"), QStringLiteral("základní informace o činnosti serveru (např. vytvoření zálohy, odpojení "
                                             "nekomunikujícího uživatele) a informace vyžádané na konzoli serveru (např. "
                                             "výpis připojených uživatelů)")},
        {QStringLiteral("D"), QStringLiteral("přenosy replikačních paketů přes direct IP")},
        {QStringLiteral("E"), QStringLiteral("uživatelská chyba")},
        {QStringLiteral("F"), QStringLiteral("globální selhání serveru (včetně sítě)")},
        {QStringLiteral("I"), QStringLiteral("uživatelské varování")},
        {QStringLiteral("L"), QStringLiteral("připojení a odpojení klienta, login a logout uživatele")},
        {QStringLiteral("N"), QStringLiteral("trasování síťové komunikace globální")},
        {QStringLiteral("O"), QStringLiteral("syntaktická chyba v objektu, s nimž server pracuje na pozadí – může jit o "
                                             "trigger, globální deklarace ve schématu, implicitní hodnotu sloupce nebo "
                                             "integritní omezení v návrhu tabulky")},
        {QStringLiteral("P"), QStringLiteral("volání SQL procedury")},
        {QStringLiteral("Q"), QStringLiteral("replikační konflikt")},
        {QStringLiteral("R"), QStringLiteral("trasování replikací")},
        {QStringLiteral("S"), QStringLiteral("provedení SQL příkazu (včetně předem připravených příkazů), text příkazu "
                                             "včetně hodnot dynamických parametrů a proměnných klienta lze zobrazit v "
                                             "kontextu, proto doporučujeme nastavit kontext na hodnotu 2 nebo 3")},
        {QStringLiteral("T"), QStringLiteral("spuštění triggeru")},
        {QStringLiteral("V"), QStringLiteral("implicitní provedení operace RollBack kvůli chybě")},
        {QStringLiteral("W"), QStringLiteral("explicitní zápis do logu pomocí procedury Log_write")},
        {QStringLiteral("X"), QStringLiteral("přenosy replikačních paketů poštou")},
        {QStringLiteral("Y"), QStringLiteral("přenosy replikačních paketů kopírováním souborů")},
        {QStringLiteral("d"), QStringLiteral("zrušení záznamu v tabulce")},
        {QStringLiteral("i"), QStringLiteral("vložení nového záznamu do tabulky")},
        {QStringLiteral("r"), QStringLiteral("čtení hodnoty ze záznamu z tabulky")},
        {QStringLiteral("w"), QStringLiteral("přepis hodnoty v záznamu v tabulce")},
    };
    const auto text = texty.find(kod);
    return kod + QLatin1Char(' ') + (text != texty.end() ? text->second : QStringLiteral("??? neznámá situace"));
}

QStringList HodnotyLogu(TKSQLConnection& spojeni, const QString& sloupec)
{
    // A column name cannot be bound as a parameter, so it is quoted as an identifier and put into
    // both places of the statement.
    const QString jmeno = QuotedSQLIdent(sloupec);
    QStringList hodnoty = Sloupec(spojeni, QStringLiteral("SELECT DISTINCT %1 from TLGTBL order by %1").arg(jmeno));
    // DISTINCT may still deliver an empty or blank value, which would be an unreadable choice in a
    // list.
    hodnoty.removeIf([](const QString& hodnota) { return hodnota.trimmed().isEmpty(); });
    return hodnoty;
}

QStringList SouboryLogu(TKSQLConnection& spojeni)
{
    // The file changed last comes first; among files with the same time the name decides, also in
    // descending order.
    return Sloupec(spojeni, QStringLiteral("SELECT NAME FROM SERVER_LOG_FILES ORDER BY MODIFICATION DESC, NAME DESC"));
}

// Returns the number that the server's function gives. An empty file name is bound as NULL, not as
// an empty string, and clearing is requested only by the choice Vycistit.
int NactiLog(TKSQLConnection& spojeni, const QString& soubor, TKNacteniLogu volba)
{
    // Nothing to load: the server is not called at all, so log rows read earlier stay untouched.
    if (volba == TKNacteniLogu::Nic)
        return 0;
    // No file: the one the server writes now.
    const TKSQLArgs args{{QStringLiteral("Soubor"), soubor.isEmpty() ? QVariant() : QVariant(soubor)},
                         SQLArgBool(QStringLiteral("Vycistit"), volba == TKNacteniLogu::Vycistit)};
    return spojeni.DejSQLInt(QStringLiteral("SET :Result = Nacti_Log_Serveru(:<Soubor, :<Vycistit)"), 0, args);
}
