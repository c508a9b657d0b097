#include "nonvisual/model/KSklonovaniPoctu.h"

#include <QCoreApplication>

namespace {

// The word forms are translatable texts of the program.
QString Tvar(const char* text)
{
    return QCoreApplication::translate("KSklonovaniPoctu", text);
}

// Appends a part of a duration, with a blank between parts.
void PridejCast(QString& text, int pocet, const char* jeden, const char* nekolik, const char* mnoho)
{
    const QString cast = SklonujPocet(pocet, Tvar(jeden), Tvar(nekolik), Tvar(mnoho));
    if (cast.isEmpty())
        return;
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += cast;
}

} // namespace

QString SklonujPocet(int pocet, const QString& jeden, const QString& nekolik, const QString& mnoho)
{
    if (pocet <= 0)
        return QString();
    const QString& tvar = pocet == 1 ? jeden : pocet <= 4 ? nekolik : mnoho;
    return QString::number(pocet) + QLatin1Char(' ') + tvar;
}

QString FormatujTrvani(int minuty, int hodinDen)
{
    if (minuty == 0)
        return QStringLiteral("0");
    const qint64 minutDen = qint64(hodinDen) * 60;
    const int dny = minutDen > 0 ? int(minuty / minutDen) : 0;
    QString text;
    PridejCast(text, dny, "den", "dny", "dnů");
    PridejCast(text, int((minuty - dny * minutDen) / 60), "hodina", "hodiny", "hodin");
    PridejCast(text, minuty % 60, "minuta", "minuty", "minut");
    return text;
}
