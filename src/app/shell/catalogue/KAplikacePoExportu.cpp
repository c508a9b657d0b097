/*
 * Turns an export definition's ini text into a command and starts it. NactiAplikaciPoExportu reads
 * the settings, SestavPrikaz makes a program and argument list from them, and SpustAplikaci
 * resolves the program and starts it detached. FormularExportu supplies the form name that
 * SestavPrikaz puts in. Nothing here acts on Rezim, so the caller has to honour it before calling
 * SpustAplikaci.
 */
#include "app/shell/catalogue/KAplikacePoExportu.h"

#include "platform/AppContext.h"
#include "platform/IniDocument.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

const QString SekceVsechStanic = QStringLiteral("ALL_STATIONS");

QString JmenoStanice()
{
    // The first variable that is not blank wins; one holding only spaces counts as not set.
    for (const char* promenna : {"COMPUTERNAME", "PCID", "PPCID"}) {
        const QString hodnota = qEnvironmentVariable(promenna).trimmed();
        if (!hodnota.isEmpty())
            return hodnota;
    }
    return QSysInfo::machineHostName();
}

bool NactiAplikaciPoExportu(const QString& ini, const QString& stanice, TAplikacePoExportu& aplikace)
{
    IniDocument dokument;
    dokument.SetText(ini);
    // One section is used as a whole. A station with its own section gets nothing from the shared
    // one, so a key missing there is read as empty and not looked up in SekceVsechStanic.
    const QString sekce = !stanice.isEmpty() && dokument.SectionExists(stanice) ? stanice
        : dokument.SectionExists(SekceVsechStanic)                             ? SekceVsechStanic
                                                                               : QString();
    if (sekce.isEmpty())
        return false;
    aplikace.Aplikace = dokument.Value(sekce, QStringLiteral("EXP_APPL_NAME")).value_or(QString()).trimmed();
    aplikace.Parametry = dokument.Value(sekce, QStringLiteral("EXP_APPL_PARAMS")).value_or(QString()).trimmed();
    const std::optional<QString> rezim = dokument.Value(sekce, QStringLiteral("EXP_ASK_RUN"));
    // Only the first letter counts, in any case: " ne" gives N and does not start, "dotaz" gives D
    // and asks, "ano" gives A and starts. A missing or blank value leaves a null character, which
    // asks.
    const QChar prvni = rezim && !rezim->trimmed().isEmpty() ? rezim->trimmed()[0].toUpper() : QChar();
    aplikace.Rezim = prvni.isNull() || prvni == u'D' ? TRezimSpusteni::Zeptat
        : prvni == u'N'                              ? TRezimSpusteni::Nespoustet
                                                     : TRezimSpusteni::Spustit;
    return true;
}

QString FormularExportu(const QString& xslt)
{
    // Trimming also removes the carriage return of a text with Windows line ends, which would
    // otherwise hide the ".zfo" ending.
    const QString prvni = xslt.section(u'\n', 0, 0).trimmed();
    return prvni.endsWith(QLatin1String(".zfo"), Qt::CaseInsensitive) ? prvni : QString();
}

QString NahradSoubor(const QString& text, const QString& soubor)
{
    return QString(text).replace(QLatin1String("%fnm"), soubor, Qt::CaseInsensitive);
}

QString NahradFormular(const QString& text, const QString& formular, const QString& slozkaProgramu)
{
    const qsizetype misto = text.indexOf(QLatin1String("%zfo"), 0, Qt::CaseInsensitive);
    if (misto < 0 || formular.isEmpty())
        return text;
    // With the form "a.zfo", "D:/formy/%zfo" becomes "D:/formy/a.zfo", while a bare "%zfo" becomes
    // the full path in QuovaXMLForms under slozkaProgramu.
    const bool zaOddelovacem = misto > 0 && (text[misto - 1] == u'\\' || text[misto - 1] == u'/');
    const QString hodnota = zaOddelovacem ? formular
                                          : QDir(slozkaProgramu).filePath(QStringLiteral("QuovaXMLForms/") + formular);
    // 4 is the length of "%zfo". Replacing by position leaves later occurrences as they are.
    return QString(text).replace(misto, 4, hodnota);
}

QString NajdiFormFiller(const QString& substituce, const QString& slozkaProgramu)
{
    if (!substituce.isEmpty())
        return substituce;
    const QString dodavatel = QStringLiteral("Zornetsoft/Lumravia");
    const QString slozka = QDir::fromNativeSeparators(slozkaProgramu);
    const qsizetype misto = slozka.indexOf(dodavatel, 0, Qt::CaseInsensitive);
    if (misto < 0)
        return QString();
    // Keeps the path up to and including the slash inside dodavatel, which is at index 10. For a
    // match at position 8 that is the first 8 + 10 + 1 = 19 characters, so the filler is looked
    // for beside the program's own folder.
    const QString filler = slozka.left(misto + dodavatel.indexOf(u'/') + 1) + QStringLiteral("QuovaXML/Filler/FillerQuova");
    return QFileInfo::exists(filler) ? filler : QString();
}

TPrikazAplikace SestavPrikaz(const TAplikacePoExportu& aplikace, const QString& soubor, const QString& formular,
    const QString& slozkaProgramu)
{
    // The program text is not split, so a path with spaces needs no quotes.
    TPrikazAplikace prikaz{NahradSoubor(aplikace.Aplikace, soubor), {}};
    bool formularVlozen = false;
    // Splitting has to come before the symbols are replaced: a file name with spaces put in
    // earlier would fall apart into several arguments.
    for (const QString& argument : QProcess::splitCommand(aplikace.Parametry)) {
        QString hodnota = NahradSoubor(argument, soubor);
        // The flag spans the whole list, so only the first argument with "%zfo" gets the form.
        // With no form the symbol stays in the argument as text.
        if (!formularVlozen && hodnota.contains(QLatin1String("%zfo"), Qt::CaseInsensitive) && !formular.isEmpty()) {
            hodnota = NahradFormular(hodnota, formular, slozkaProgramu);
            formularVlozen = true;
        }
        prikaz.Argumenty << hodnota;
    }
    return prikaz;
}

QString SpustitelnyProgram(const QString& program)
{
    // A slash marks a path, which is checked as it stands and returned absolute; anything else is
    // left to the search path lookup.
    if (program.contains(u'/')) {
        const QFileInfo soubor(program);
        return soubor.isFile() && soubor.isExecutable() ? soubor.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

bool SpustAplikaci(const TPrikazAplikace& prikaz, const QString& kdo)
{
    const QString program = SpustitelnyProgram(prikaz.Program);
    if (program.isEmpty()) {
        TAppContext::Current().UserInteraction().MessageDlg(kdo + QStringLiteral(" \"") + prikaz.Program
                + QStringLiteral("\" nelze spustit: taková aplikace neexistuje nebo ji nelze spustit."),
            TMsgDlgType::mtError, mbOK);
        return false;
    }
    // Started without waiting; each argument stays one whatever it holds.
    return QProcess::startDetached(program, prikaz.Argumenty);
}
