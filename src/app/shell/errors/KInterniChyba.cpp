/*
 * Composes the texts of an internal-error report; nothing here opens a window or sends mail.
 * TextInterniChyby describes an exception for reading, while ReportChybyProgramu lays out the
 * place, stack and component chain that its caller supplies. TeloMailuInterniChyby puts the data
 * from DejSystemoveUdaje before such a report and the user's description after it. KontrolaPopisu
 * searches that description for leftovers of SablonaPopisuOkolnosti, so a change to the template's
 * placeholders concerns both.
 */
#include "app/shell/errors/KInterniChyba.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/Exception.h"
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSysInfo>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

QString JmenoTridy(const std::exception& e)
{
    int stav = 0;
    // typeid on the reference names the most derived class, not std::exception. The demangled
    // buffer comes from malloc and is released with free; if demangling fails, the raw name is
    // used.
    std::unique_ptr<char, decltype(&std::free)> jmeno(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &stav),
                                                     &std::free);
    return QString::fromLatin1(stav == 0 && jmeno ? jmeno.get() : typeid(e).name());
}

} // namespace

QString TextInterniChyby(const std::exception& e)
{
    const auto* vlastni = dynamic_cast<const Exception*>(&e);
    // The program's own exceptions supply their text as a QString; for others what() is read as
    // UTF-8.
    QString text = QStringLiteral("E: ") + JmenoTridy(e) + CrLf + CrLf
        + (vlastni ? vlastni->Message() : QString::fromUtf8(e.what())) + CrLf + CrLf;
    if (const auto* sql = dynamic_cast<const ESQLQuovaException*>(&e)) {
        // DejZasobnikChybSQL gets a copy, so the caught exception, const here, stays as it was.
        // Only the ESQLQuovaException part is copied, not what a derived class adds.
        ESQLQuovaException kopie(*sql);
        text += QStringLiteral("Kontext:") + CrLf + DejZasobnikChybSQL(kopie) + CrLf;
    } else if (const auto* sys = dynamic_cast<const ESysException*>(&e)) {
        // The cast prints the code as unsigned: -1 appears as 4294967295.
        text += QStringLiteral("ErrorCode:") + QString::number(quint32(sys->SysError())) + CrLf;
    }
    return text;
}

QString OddelovacReportu()
{
    return QString(40, QLatin1Char('-')) + CrLf + CrLf;
}

bool JeChybaProgramu(const std::exception& e)
{
    // Whatever does not descend from Exception counts as a fault of the program: std::out_of_range
    // gives true, an ESysException, tested above through the same hierarchy, is judged by its
    // base.
    return !dynamic_cast<const Exception*>(&e);
}

QString ReportChybyProgramu(const std::exception& e, const QString& misto, const QString& zasobnik,
                            const QStringList& komponenty)
{
    // A line break is added after misto but none after zasobnik, which must therefore end with its
    // own CR LF, as the texts from ZasobnikVyjimky do. Otherwise the row of dashes would join the
    // last address. An empty stack leaves just the heading.
    QString report = QStringLiteral("Error info: ") + CrLf + CrLf + QStringLiteral("E.ClassName: ") + JmenoTridy(e) + CrLf
        + QStringLiteral("E.Message: ") + QString::fromUtf8(e.what()) + CrLf + QStringLiteral("Address: ") + CrLf + misto
        + CrLf + QStringLiteral("Stack: ") + CrLf + zasobnik + OddelovacReportu()
        + QStringLiteral("ActiveComponent, parents:") + CrLf + CrLf;
    for (const QString& komponenta : komponenty)
        report += komponenta + CrLf;
    return report + OddelovacReportu();
}

// One item per line, with the empty strings as blank lines between the numbered sections; the
// caller joins them.
QStringList SablonaPopisuOkolnosti()
{
    return {
        QStringLiteral("1) Odkdy a kde se problém (pokud jde o problém) vyskytuje:"),
        QStringLiteral("    - Od data DD.MM.RRRR"),
        QStringLiteral("    - Na libovolné stanici / pouze na stanici \"té a té\""),
        QStringLiteral("    - Libovolnému uživateli / pouze uživateli \"tomu a tomu\""),
        QString(),
        QStringLiteral("2) Čeho chci docílit:"),
        QStringLiteral("    Stručný popis požadovaného cíle"),
        QStringLiteral("    - xxx"),
        QStringLiteral("    - xxx"),
        QString(),
        QStringLiteral("3) Můj postup:"),
        QStringLiteral("    Postupná a úplná sekvence kroků, kterými dochází k problematické situaci."),
        QStringLiteral("    Z kterého modulu, přes které menu (klávesu), do kterého prohlížeče, jaké karty, ..."),
        QStringLiteral("    Příklad:"),
        QStringLiteral("    - jsem v modulu \"tom a tom\" ..."),
        QStringLiteral("    - kliknu ve stromě na složku \"tu a tu\" ..."),
        QStringLiteral("    - v seznamu objektů (nad objektem \"tím a tím\") right-clik, objeví se menu ..."),
        QStringLiteral("    - v menu kliknu na volbu \"tu a tu\".- objeví se dialog \"ten a ten\" ..."),
        QStringLiteral("    - v dialogu zadám \"to a to\" ... naskočí prohlížeč \"ten a ten\" ..."),
        QStringLiteral("    - v prohlížeči dělám \"to a to\" ..."),
        QStringLiteral("    - kliknutím na tlačítko \"to a to\" dám pokun k \"tomu a tomu\" ..."),
        QStringLiteral("    - objevuje se hlášení \"to a to\" ..."),
        QString(),
        QStringLiteral("4) Opakovatelnost problému (vymažte, co se nehodí)"),
        QStringLiteral("    - Neumíme popsanou situaci znovu navodit - stalo se pouze 1x"),
        QStringLiteral("    - Neumíme popsanou situaci navodit - občas (jak často?) se znovu vyskytne, ale nevíme kdy a proč"),
        QStringLiteral("    - Situaci lze znovu navodit za následujících předpokladů :"),
        QStringLiteral("      - xxx"),
        QStringLiteral("      - xxx"),
        QStringLiteral("    - Situace se opakuje vždy při provedení výše popsaného postupu"),
    };
}

bool KontrolaPopisu(const QString& popis)
{
    static const char* const zbytky[] = {"xxx", "DD.MM.RRRR", "\"to a to\"", "\"tu a tu\"", "\"té a té\"",
                                         "\"ten a ten\"", "\"tom a tom\"", "\"tomu a tomu\""};
    // One leftover anywhere in the text is enough to refuse it. The comparison is exact, with case
    // and quotation marks: "xxx" is refused, "XXX" is not. The literals hold accented letters,
    // hence the decoding from UTF-8.
    for (const char* zbytek : zbytky)
        if (popis.contains(QString::fromUtf8(zbytek), Qt::CaseSensitive))
            return false;
    return true;
}

QString VarovaniKontrolyPopisu()
{
    return QStringLiteral(
        "Nejdříve, prosím, řádně vyplňte popis okolností, a potom znovu použijte toto tlačítko.\r\nŘádným vyplněním "
        "je míněno:\r\n- smysluplné využití předchystané \"šablony\" tak, aby byla uvedena důležitá fakta\r\n- "
        "uvedení srozumitelných a jednoznačných skutečností.\r\n- smazání veškerého nadbytečného textu, aby příjemce "
        "v něm zbytečně nepátral\r\n\r\nNejobvyklejší příčina, proč se uživatelé při psaní komentáře vzniku "
        "chyby\r\ndostávají do tohoto \"odmítnutí\" je to, že ponechají nesmazané nepoužité\r\nformulace ze "
        "\"šablony\".");
}

QString TextVerzeKlienta(quint32 verze)
{
    // Zero is no version but the sign that the client libraries differ, so it must be caught
    // before the number is split.
    if (verze == 0)
        return QStringLiteral("Verze klientských knihoven se liší!");
    // One byte per part, the highest first: 0x0A020305 becomes 10.2.3.5.
    return QStringLiteral("%1.%2.%3.%4").arg(verze >> 24).arg((verze >> 16) & 0xFF).arg((verze >> 8) & 0xFF).arg(verze & 0xFF);
}

QString TextVerzeProgramu(const QString& verze)
{
    if (verze.isEmpty())
        return QStringLiteral("Unknown.Unknown.Unknown");
    const QStringList cisla = verze.split(QLatin1Char('.'));
    const auto cislo = [&](int i) { return cisla.value(i, QStringLiteral("0")); };
    return cislo(0) + u'.' + cislo(1) + u'.' + cislo(2) + u'.' + cislo(3);
}

TKSystemoveUdaje DejSystemoveUdaje(TKSQLConnection& session)
{
    TKSystemoveUdaje u;
    u.Server = session.ServerName();
    u.Vetev = session.Application();
    u.Uzivatel = session.UserName();
    // Local time in the short format of the application's default locale, so the same moment may
    // read differently on another station.
    u.Datum = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    QStringList casti;
    // The order of the items is the order of the parts: results 3, 5, 2 and 9 give 3.5.2.9.
    for (int polozka = 10; polozka <= 13; ++polozka)
        casti << QString::number(session.GetServerInfo(polozka));
    u.VerzeServeru = casti.join(u'.');
    u.VerzeKlienta = TextVerzeKlienta(TSQLQuovaConnection::ClientVersion());
    u.VerzeProgramu = TextVerzeProgramu(QCoreApplication::applicationVersion());
    u.Stanice = GetComputerName();
    u.System = QSysInfo::prettyProductName();
    return u;
}

QString TeloMailuInterniChyby(const TKSystemoveUdaje& u, const QString& report, const QString& popis)
{
    const QString cara(40, QLatin1Char('-'));
    const QStringList radky{
        QStringLiteral("Toto je automaticky generovaný mail o interní chybě"),
        cara,
        QString(),
        QStringLiteral("Systémové informace: "),
        QString(),
        QStringLiteral("Server    : ") + u.Server,
        QStringLiteral("Dat.větev : ") + u.Vetev,
        QStringLiteral("Uživatel  : ") + u.Uzivatel,
        QStringLiteral("Datum     : ") + u.Datum,
        QString(),
        QStringLiteral("Verze SQL serveru: ") + u.VerzeServeru,
        QStringLiteral("      SQL klienta: ") + u.VerzeKlienta,
        QStringLiteral("      Lumravie    : ") + u.VerzeProgramu,
        QStringLiteral("Jméno počítače   : ") + u.Stanice,
        QStringLiteral("Verze systému    : ") + u.System,
        cara,
        QString(),
    };
    // join puts breaks only between items, so the CrLf after it ends the last, empty item and
    // leaves one blank line below the dashes. The report has to end with a line break of its own,
    // as ReportChybyProgramu ensures through its closing separator, or the heading would continue
    // its last line.
    return radky.join(CrLf) + CrLf + report + QStringLiteral("Popis okolností, za jakých k chybě došlo:") + CrLf + CrLf
        + popis;
}
