#include "nonvisual/framework/KSlovaRadku.h"

#include <algorithm>

namespace {

constexpr int MinDelkaCislaObjektu = 5;

bool JeZnakCislaObjektu(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'/' || c == u'_';
}

bool JeCisloObjektu(const QString& kandidat)
{
    const auto maCislici = std::any_of(kandidat.begin(), kandidat.end(), [](QChar c) { return c.isDigit(); });
    const auto maOddelovac = std::any_of(kandidat.begin(), kandidat.end(),
                                         [](QChar c) { return c == u'-' || c == u'/' || c == u'_'; });
    return kandidat.size() >= MinDelkaCislaObjektu && maCislici && maOddelovac;
}

} // namespace

QString DejSlovoRadku(const QString& radek, int sloupec, int& zacatek)
{
    sloupec = std::clamp(sloupec, 0, int(radek.size()));
    zacatek = sloupec;
    while (zacatek > 0 && radek.at(zacatek - 1) != QLatin1Char(' '))
        --zacatek;
    int konec = sloupec;
    while (konec < radek.size() && radek.at(konec) != QLatin1Char(' '))
        ++konec;
    return radek.mid(zacatek, konec - zacatek);
}

QString DejCisloObjektuRadku(const QString& radek, int sloupec)
{
    if (radek.size() < MinDelkaCislaObjektu)
        return {};
    // The character left of the caret, or the one before it when that is
    // no part of a number.
    int uvnitr = std::clamp(sloupec, 0, int(radek.size())) - 1;
    if (uvnitr >= 0 && !JeZnakCislaObjektu(radek.at(uvnitr)))
        --uvnitr;
    if (uvnitr < 0 || !JeZnakCislaObjektu(radek.at(uvnitr)))
        return {};
    int zacatek = uvnitr;
    while (zacatek > 0 && JeZnakCislaObjektu(radek.at(zacatek - 1)))
        --zacatek;
    int konec = uvnitr + 1;
    while (konec < radek.size() && JeZnakCislaObjektu(radek.at(konec)))
        ++konec;
    const QString kandidat = radek.mid(zacatek, konec - zacatek);
    return JeCisloObjektu(kandidat) ? kandidat : QString();
}
