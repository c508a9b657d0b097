/*
 * Builds the log's file name and writes each line to the file, the window or both. ZapisRadek is
 * the one way in: it adds the time, tracks whether an error block is open and passes the line on
 * to DoSouboru and DoOkna. A failing file never stops the caller; the window output carries on
 * alone.
 */
#include "mail/core/TKLogPosty.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

namespace {

// ZapisRadek recognises a block by these exact texts, so a line equal to one of them opens or
// closes it, whoever writes it.
const QString ZacatekBloku = QStringLiteral("*** ERROR -----");
const QString KonecBloku = QStringLiteral("---------------");

} // namespace

QString TKLogPosty::VychoziSlozka(bool sluzba)
{
    if (sluzba) {
        // systemd names the folder of LogsDirectory= (the first one).
        const QString systemd = qEnvironmentVariable("LOGS_DIRECTORY").section(u':', 0, 0);
        return systemd.isEmpty() ? QStringLiteral("/var/log/lumravia") : systemd;
    }
    QString stav = qEnvironmentVariable("XDG_STATE_HOME");
    if (stav.isEmpty())
        stav = QDir::homePath() + QStringLiteral("/.local/state");
    return stav + QStringLiteral("/lumravia/log");
}

QString TKLogPosty::BezpecneJmeno(const QString& jmeno)
{
    static const QRegularExpression jine(QStringLiteral("[^A-Za-z0-9.\\-]"));
    QString vysledek = jmeno;
    // Separators go first, then double dots: "a/../b" becomes "a_.._b" and then "a____b".
    vysledek.replace(jine, QStringLiteral("_"));
    // ".." would leave the folder.
    vysledek.replace(QStringLiteral(".."), QStringLiteral("__"));
    return vysledek;
}

TKLogPosty::TKLogPosty(const QString& slozka, const QString& druh)
    : FSlozka(slozka)
    , FDruh(druh)
{
}

// The day is fixed by this call; lines written after midnight stay in the same file until it is
// called again.
void TKLogPosty::NastavSoubory(const QString& server, const QString& aplikace, const QDate& den)
{
    QDir().mkpath(FSlozka);
    FSouborLogu = FSlozka + QLatin1Char('/') + BezpecneJmeno(server) + QLatin1Char('_') + BezpecneJmeno(aplikace)
                    + u'_' + FDruh + u'_' + den.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".log");
}

void TKLogPosty::ZapisRadek(const QString& text, bool cas, quint8 cil)
{
    const QString radek =
        cas ? QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + u' ' + text : text;
    // The bare text is compared, as the line may already carry its time. The opening mark sets the
    // flag before it is read and the closing mark clears it afterwards, so both marks count as
    // error lines themselves.
    if (text == ZacatekBloku)
        FVChybovemBloku = true;
    const bool chyba = FVChybovemBloku;
    if (text == KonecBloku)
        FVChybovemBloku = false;
    if (cil != cl_Okno && !FSouborLogu.isEmpty())
        DoSouboru(radek);
    DoOkna(radek, chyba);
}

void TKLogPosty::ZapisChybu(const QStringList& radky)
{
    ZapisRadek(ZacatekBloku, true, cl_SouborAOkno);
    for (const QString& radek : radky)
        ZapisRadek(radek, false, cl_SouborAOkno);
    ZapisRadek(KonecBloku, false, cl_SouborAOkno);
}

void TKLogPosty::DoSouboru(const QString& radek)
{
    // A new name takes effect with the next line written, which closes the old file.
    if (FSoubor.fileName() != FSouborLogu) {
        FSoubor.close();
        FSoubor.setFileName(FSouborLogu);
    }
    // Flushed at once: the file is the log another program reads meanwhile.
    if ((FSoubor.isOpen() || FSoubor.open(QIODevice::WriteOnly | QIODevice::Append))
        && FSoubor.write((radek + u'\n').toUtf8()) >= 0 && FSoubor.flush())
        return;
    // The receiving goes on; the journal tells once why the file stays short.
    if (!FChybaZapisuHlasena)
        DoOkna(QStringLiteral("Do logu %1 nelze zapisovat: %2").arg(FSouborLogu, FSoubor.errorString()), true);
    // Never reset, so one object reports a failure once. Closing the file makes the next line try
    // to open it again.
    FChybaZapisuHlasena = true;
    FSoubor.close();
}

void TKLogPosty::DoOkna(const QString& radek, bool chyba)
{
    // A handler gets the line whole, with its line breaks and no prefix.
    if (OnOkno) {
        OnOkno(radek, chyba);
        return;
    }
    // With priorities on, the error "a\nb" goes out as "<3>a" and "<3>b", both in one write.
    const QByteArray predpona = !FPriority ? QByteArray() : chyba ? QByteArray("<3>") : QByteArray("<6>");
    QByteArray text;
    // The journal takes a line's priority from its own beginning.
    for (const QString& cast : radek.split(u'\n'))
        text += predpona + cast.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}
