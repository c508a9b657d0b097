/*
 * Makes a program of the install folder the user's default for mailto links, with xdg-mime as the
 * tool that reads and sets the default. Registration asks for the present handler, checks the
 * program, writes the desktop entry and then makes that entry the default; the entry has to exist
 * before the default names it. The first step that fails ends the work with a result that carries
 * its reason. The menu command turns that result into a warning or an information message.
 */
#include "app/shell/frame/KPostovniKlient.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/FileWriteError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString TypOdkazu = QStringLiteral("x-scheme-handler/mailto");
const QString NezdarRegistrace =
    QStringLiteral("Lumraviu se nepodařilo zaregistrovat jako výchozího poštovního klienta");
// xdg-mime answers at once; a hung desktop tool must not hold the client.
constexpr int CekaniNaXdgMime = 15000;

TVysledekRegistrace Chyba(const QString& duvod)
{
    return {TVysledekRegistrace::Chyba, NezdarRegistrace + QStringLiteral(" - ") + duvod};
}

// The defaults describe a run that did not take place. Callers look at Spusten first, because the
// exit code means nothing without a normal exit.
struct TVystupXdgMime {
    bool Spusten = false;
    int KodUkonceni = -1;
    QString Vystup;
    QString Chyby;
};

TVystupXdgMime SpustXdgMime(const QStringList& argumenty)
{
    TVystupXdgMime vysledek;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return vysledek;
    QProcess proces;
    proces.start(xdgMime, argumenty);
    // Each wait has its own limit, so a hung tool can hold the caller for about 30 seconds in all.
    // After kill() the second wait lets the process end before the QProcess object is destroyed.
    if (!proces.waitForStarted(CekaniNaXdgMime) || !proces.waitForFinished(CekaniNaXdgMime)) {
        proces.kill();
        proces.waitForFinished();
        return vysledek;
    }
    // A crashed tool counts as not run, even though it was started.
    vysledek.Spusten = proces.exitStatus() == QProcess::NormalExit;
    vysledek.KodUkonceni = proces.exitCode();
    vysledek.Vystup = QString::fromLocal8Bit(proces.readAllStandardOutput()).trimmed();
    vysledek.Chyby = QString::fromLocal8Bit(proces.readAllStandardError()).trimmed();
    return vysledek;
}


// A path as one argument of an Exec line. A path with a reserved character
// goes in double quotes with the double quote, back quote, dollar and
// backslash escaped by a backslash, and then every backslash is doubled as in every string value of a desktop entry; other
// paths stay bare, which xdg-mime's own reader of Exec lines needs. A percent
// sign is doubled either way.
QString ArgumentExec(const QString& cesta)
{
    static const QString vyhrazene = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument;
    bool uvozovky = false;
    for (const QChar c : cesta) {
        // The path /opt/a$b becomes /opt/a\$b here, then gets its quotes and ends as "/opt/a\\$b".
        // The path /opt/100% has no character from the list and stays bare as /opt/100%%.
        uvozovky = uvozovky || vyhrazene.contains(c);
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        argument += c;
        if (c == QLatin1Char('%'))
            argument += c;
    }
    if (!uvozovky)
        return argument;
    // The doubling comes last, because it must also reach the backslashes that the loop put in as
    // escapes.
    argument = QLatin1Char('"') + argument + QLatin1Char('"');
    return argument.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

bool ZapisDesktopZaznam(const QString& soubor, const QString& program, QString& chyba)
{
    if (!QDir().mkpath(QFileInfo(soubor).path())) {
        chyba = QStringLiteral("nelze vytvořit složku %1").arg(QFileInfo(soubor).path());
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // at any of the three steps leaves an earlier entry as it was.
    QSaveFile zapis(soubor);
    if (!zapis.open(QIODevice::WriteOnly) || zapis.write(DesktopZaznamMailTo(program).toUtf8()) < 0 || !zapis.commit()) {
        chyba = QStringLiteral("nelze zapsat soubor %1: %2").arg(soubor, FileWriteReason(soubor, zapis));
        return false;
    }
    return true;
}

} // namespace

QString PrikazVychoziAplikace(const QString& typ)
{
    const TVystupXdgMime dotaz = SpustXdgMime({QStringLiteral("query"), QStringLiteral("default"), typ});
    // A desktop entry's id is a file name: an answer with a slash names none.
    if (!dotaz.Spusten || dotaz.KodUkonceni != 0 || dotaz.Vystup.isEmpty() || dotaz.Vystup.contains(QLatin1Char('/')))
        return QString();
    // The first folder where the entry can be opened decides. If that file has no Exec line the
    // answer is empty, and the later folders, which it overrides, are not searched.
    for (const QString& slozka : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QFile soubor(QDir(slozka).filePath(dotaz.Vystup));
        if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!soubor.atEnd()) {
            // The first Exec line in the file is taken, without its key: "Exec=prog %u" gives
            // "prog %u".
            const QString radek = QString::fromUtf8(soubor.readLine()).trimmed();
            if (radek.startsWith(QLatin1String("Exec=")))
                return radek.mid(5);
        }
        return QString();
    }
    return QString();
}

QString DesktopZaznamMailTo(const QString& program)
{
    // The %u stays outside ArgumentExec, which would double its percent sign and turn the link's
    // placeholder into plain text.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Lumravia\n"
                          "Comment=Nový e-mail v Lumravii\n"
                          "Exec=")
           + ArgumentExec(program)
           + QStringLiteral(" %u\n"
                            "Terminal=false\n"
                            "NoDisplay=true\n"
                            "MimeType=x-scheme-handler/mailto;\n");
}

TVysledekRegistrace RegistrujMailTo(const QString& instalacniAdresar)
{
    // The name is looked for anywhere in the command, so a program registered from another install
    // folder also counts and nothing is rewritten.
    if (PrikazVychoziAplikace(TypOdkazu).contains(QLatin1String(ProgramMailTo)))
        return {TVysledekRegistrace::JizZaregistrovano,
                QStringLiteral("Na tomto počítači je Lumravia jako výchozí poštovní klient již zaregistrována.")};
    const QString program = QDir(instalacniAdresar).filePath(QLatin1String(ProgramMailTo));
    // An empty install folder would make the path relative, and a file of that name in the current
    // directory would pass the check.
    if (instalacniAdresar.isEmpty() || !QFileInfo(program).isFile())
        return Chyba(QStringLiteral("nebyl nalezen soubor %1").arg(QLatin1String(ProgramMailTo)));
    // A line break would end the entry's Exec line.
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return Chyba(QStringLiteral("cesta k programu %1 obsahuje konec řádku").arg(QLatin1String(ProgramMailTo)));
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QString chyba;
    // The reason is still empty only when the folder is unknown, because the writer is then not
    // called; a failed write always fills it.
    if (slozka.isEmpty() || !ZapisDesktopZaznam(QDir(slozka).filePath(QLatin1String(DesktopSouborMailTo)), program, chyba))
        return Chyba(chyba.isEmpty() ? QStringLiteral("není známa složka aplikací uživatele") : chyba);
    const TVystupXdgMime nastaveni =
        SpustXdgMime({QStringLiteral("default"), QLatin1String(DesktopSouborMailTo), TypOdkazu});
    // Asked before the exit code, which stays at -1 when the tool was not found or hung.
    if (!nastaveni.Spusten)
        return Chyba(QStringLiteral("nelze spustit xdg-mime"));
    if (nastaveni.KodUkonceni != 0)
        return Chyba(QStringLiteral("xdg-mime skončil s kódem %1%2")
                         .arg(nastaveni.KodUkonceni)
                         .arg(nastaveni.Chyby.isEmpty() ? QString() : QStringLiteral(": ") + nastaveni.Chyby));
    // xdg-mime's own writer ends with 0 also when it could not write the
    // defaults; it is silent when it succeeds.
    if (!nastaveni.Chyby.isEmpty())
        return Chyba(QStringLiteral("xdg-mime ohlásil chybu: ") + nastaveni.Chyby);
    return {TVysledekRegistrace::Zaregistrovano,
            QStringLiteral("Lumravia byla zaregistrována jako výchozí poštovní klient")};
}

void NastavVychozihoPostovnihoKlienta(TDbZakl& db)
{
    const TVysledekRegistrace vysledek = RegistrujMailTo(db.GlobInfo().InstalacniAdresar);
    // An existing registration is reported as information, the same as a new one.
    if (vysledek.Druh == TVysledekRegistrace::Chyba)
        db.ZpravaVarovani(vysledek.Zprava);
    else
        db.ZpravaInfo(vysledek.Zprava);
}
