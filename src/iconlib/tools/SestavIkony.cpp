// Builds the icon library's pictures from an icon theme: reads the list of
// numbers and icon names (Ikony.txt), draws each named SVG of the theme in
// every size the library keeps and writes them as C++ arrays of ARGB
// pixels. Runs at build time on Qt's offscreen platform, so the build needs
// no display.
//
// lumra-sestav-ikony SEZNAM TEMA VYSTUP.cpp
#include "iconlib/IkonyKnihovny.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <map>

namespace {

const QStringList Kategorie = {QStringLiteral("actions"),     QStringLiteral("places"),
                               QStringLiteral("status"),      QStringLiteral("mimetypes"),
                               QStringLiteral("apps"),        QStringLiteral("devices"),
                               QStringLiteral("emblems"),     QStringLiteral("preferences"),
                               QStringLiteral("categories")};

// The theme's SVG of the name drawn best at the size: the one of that
// size, else the largest there is.
QString NajdiSvg(const QDir& tema, const QString& jmeno, int velikost)
{
    QString nejvetsi;
    int nejvetsiVelikost = 0;
    for (const QString& kategorie : Kategorie) {
        const QString presne = tema.filePath(QStringLiteral("%1/%2/%3.svg").arg(kategorie).arg(velikost).arg(jmeno));
        if (QFile::exists(presne))
            return presne;
        const QDir slozka(tema.filePath(kategorie));
        for (const QString& podslozka : slozka.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool cislo = false;
            const int v = podslozka.toInt(&cislo);
            const QString soubor = slozka.filePath(podslozka + QLatin1Char('/') + jmeno + QStringLiteral(".svg"));
            if (cislo && v > nejvetsiVelikost && QFile::exists(soubor)) {
                nejvetsi = soubor;
                nejvetsiVelikost = v;
            }
        }
    }
    return nejvetsi;
}

QImage Nakresli(const QString& svg, int velikost)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage obrazek(velikost, velikost, QImage::Format_ARGB32);
    obrazek.fill(Qt::transparent);
    QPainter painter(&obrazek);
    renderer.render(&painter);
    painter.end();
    return obrazek;
}

// Number (-1 the fallback) to icon name.
bool PrectiSeznam(const QString& soubor, std::map<int, QString>& ikony, QString& chyba)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        chyba = QStringLiteral("Seznam ikon %1 nelze otevřít.").arg(soubor);
        return false;
    }
    QTextStream in(&f);
    int radek = 0;
    while (!in.atEnd()) {
        ++radek;
        const QString text = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (text.isEmpty())
            continue;
        const QStringList casti = text.split(QRegularExpression(QStringLiteral("\\s+")));
        bool cislo = false;
        const int index = casti.value(0) == QLatin1String("fallback") ? -1 : casti.value(0).toInt(&cislo);
        if (casti.size() != 2 || (index != -1 && (!cislo || index < 0)) || ikony.count(index)) {
            chyba = QStringLiteral("%1, řádek %2: čekám číslo a jméno ikony.").arg(soubor).arg(radek);
            return false;
        }
        ikony[index] = casti[1];
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream chyby(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        chyby << "Použití: lumra-sestav-ikony seznam téma výstup.cpp\n";
        return 2;
    }
    std::map<int, QString> ikony;
    QString chyba;
    if (!PrectiSeznam(args[1], ikony, chyba)) {
        chyby << chyba << "\n";
        return 1;
    }
    const QDir tema(args[2]);
    QSaveFile vystup(args[3]);
    vystup.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&vystup);
    out << "// Written by lumra-sestav-ikony from " << QFileInfo(args[1]).fileName()
        << " and the Breeze icon theme (LGPL-3.0-or-later); do not edit.\n"
        << "#include \"iconlib/IkonyKnihovny.h\"\n\nnamespace {\n";
    QStringList polozky;
    for (const auto& [index, jmeno] : ikony) {
        for (const int velikost : VelikostiIkon) {
            const QString svg = NajdiSvg(tema, jmeno, velikost);
            const QImage obrazek = svg.isEmpty() ? QImage() : Nakresli(svg, velikost);
            if (obrazek.isNull()) {
                chyby << "Ikona " << jmeno << " (" << index << ") v tématu " << tema.path() << " chybí.\n";
                return 1;
            }
            const QString pole = QStringLiteral("p%1_%2").arg(index < 0 ? QStringLiteral("n") : QString::number(index))
                                     .arg(velikost);
            out << "const unsigned int " << pole << "[] = {";
            for (int y = 0; y < velikost; ++y) {
                out << "\n";
                for (int x = 0; x < velikost; ++x) {
                    const QRgb p = obrazek.pixel(x, y);
                    if (qAlpha(p) == 0)
                        out << "0,";
                    else
                        out << "0x" << QString::number(p, 16) << "u,";
                }
            }
            out << "};\n";
            polozky << QStringLiteral("{%1, %2, %3}").arg(index).arg(velikost).arg(pole);
        }
    }
    out << "\n} // namespace\n\nconst TIkonaKnihovny IkonyKnihovny[] = {\n    " << polozky.join(QStringLiteral(",\n    "))
        << "};\nconst int PocetObrazkuKnihovny = " << polozky.size() << ";\n";
    out.flush();
    if (!vystup.commit()) {
        chyby << "Soubor " << args[3] << " nelze zapsat.\n";
        return 1;
    }
    return 0;
}
