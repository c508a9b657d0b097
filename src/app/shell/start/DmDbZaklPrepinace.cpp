/*
 * Turns the program's command-line arguments into a TPrepinace value. Rozeber walks the arguments
 * once, matches the switch names without regard to case and hands plain values to Hodnota. A
 * password goes its own way: straight from the argument, from standard input, or from a file read
 * by CtiSouborHesla. A file that is missing, unreadable or open to others ends the parsing with an
 * exception.
 */
#include "app/shell/start/DmDbZakl.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int DelkaHodnoty = 50;

// The value of a switch from the upper-cased argument.
QString Hodnota(const QString& argument, const QString& prepinac)
{
    // With /DB=srv1 the prefix size is 4, so SRV1 remains; a longer value is cut to DelkaHodnoty
    // characters without a message.
    return argument.mid(prepinac.size(), DelkaHodnoty);
}

QString CtiStandardniVstup()
{
    QTextStream vstup(stdin);
    return vstup.readLine();
}

} // namespace

QString CtiSouborHesla(const QString& soubor)
{
    const QFileInfo info(soubor);
    if (!info.isFile())
        throw ExceptLumravia(QStringLiteral("Soubor hesla \"%1\" neexistuje.").arg(soubor));
    // A password that others may read is no secret: refuse it rather than use it.
    const QFile::Permissions cizi = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther;
    // Mode 0640 carries the ReadGroup bit and is refused; 0600 has none of the tested bits and
    // passes.
    if (info.permissions() & cizi)
        throw ExceptLumravia(
            QStringLiteral("Soubor hesla \"%1\" smí číst jen jeho vlastník (nastavte mu práva 0600).").arg(soubor));
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw ExceptLumravia(QStringLiteral("Soubor hesla \"%1\" nelze přečíst.").arg(soubor));
    QString radek = QString::fromUtf8(f.readLine());
    // Only the line end goes, LF and CR LF alike; trailing spaces stay part of the password.
    while (radek.endsWith(u'\n') || radek.endsWith(u'\r'))
        radek.chop(1);
    return radek;
}

// A switch given twice keeps its last value, and an argument that matches no prefix is ignored.
TPrepinace TPrepinace::Rozeber(const QStringList& argumenty)
{
    TPrepinace p;
    for (const QString& puvodni : argumenty) {
        const QString arg = puvodni.toUpper();
        if (arg.startsWith(QLatin1String("/DB=")))
            p.Server = Hodnota(arg, QStringLiteral("/DB="));
        else if (arg.startsWith(QLatin1String("/APPL=")))
            p.Vetev = Hodnota(arg, QStringLiteral("/APPL="));
        else if (arg.startsWith(QLatin1String("/USR=")))
            p.Uzivatel = Hodnota(arg, QStringLiteral("/USR="));
        else if (arg.startsWith(QLatin1String("/PWD="))) {
            // Passwords are case-sensitive: the value comes from the argument as typed.
            const QString heslo = puvodni.mid(5);
            if (heslo == QLatin1String("-"))
                p.Heslo = CtiStandardniVstup();
            else if (heslo.startsWith(u'@'))
                p.Heslo = CtiSouborHesla(heslo.mid(1));
            else {
                p.Heslo = heslo;
                if (!p.Varovani.contains(VarovaniHeslaNaPrikazoveRadce()))
                    p.Varovani << VarovaniHeslaNaPrikazoveRadce();
            }
        } else if (arg.startsWith(QLatin1String("/MOD=")))
            p.Modul = Hodnota(arg, QStringLiteral("/MOD="));
        else if (arg.startsWith(QLatin1String("/UPGRA")))
            p.Upgra = true;
        else if (arg.startsWith(QLatin1String("/NOPDF")))
            p.BezPdf = true;
    }
    return p;
}
