/*
 * Turns the program's parameter list into one TKPrepinacePrijmu. RozeberPrepinacePrijmu walks the
 * parameters once, matches each against fixed prefixes and hands the /ISDS= and /TIMEOUT= texts to
 * two local converters. A repeated value switch overwrites the earlier one, so the last one
 * counts.
 */
#include "mail/core/KPrepinacePrijmu.h"

#include "nonvisual/framework/ExceptLumravia.h"

namespace {

constexpr qsizetype DelkaHodnoty = 50;

int CekaniZPrepinace(const QString& hodnota)
{
    bool cislo = false;
    // Blanks around the number are accepted, so " 15 " gives 15; an empty value fails the
    // conversion and raises. A negative number is returned as it is and left to the caller.
    const int sekund = hodnota.trimmed().toInt(&cislo);
    if (!cislo)
        throw ExceptLumravia(
            QStringLiteral("Hodnota přepínače /TIMEOUT= \"%1\" není celé číslo sekund.").arg(hodnota));
    return sekund;
}

TKRezimIsds RezimZPrepinace(const QString& hodnota)
{
    // Only the beginning counts: "offline" gives ri_Vypnuto, "testing" gives ri_Test, and other
    // text, an empty one included, gives ri_Produkce.
    const QString velka = hodnota.toUpper();
    if (velka.startsWith(QLatin1String("OFF")))
        return ri_Vypnuto;
    if (velka.startsWith(QLatin1String("TEST")))
        return ri_Test;
    return ri_Produkce;
}

} // namespace

TKPrepinacePrijmu RozeberPrepinacePrijmu(const QStringList& parametry)
{
    TKPrepinacePrijmu p;
    for (const QString& parametr : parametry) {
        const QString velky = parametr.toUpper();
        const auto hodnota = [&](const char* predpona) {
            return parametr.mid(qstrlen(predpona), DelkaHodnoty);
        };
        // A bare "/DB=" stores an empty string, which still counts as given and so hides the
        // stored setting.
        if (velky.startsWith(QLatin1String("/DB=")))
            p.Server = hodnota("/DB=");
        else if (velky.startsWith(QLatin1String("/APPL=")))
            p.Aplikace = hodnota("/APPL=");
        else if (velky.startsWith(QLatin1String("/USR=")))
            p.Login = hodnota("/USR=");
        else if (velky.startsWith(QLatin1String("/PWD=")))
            p.Heslo = hodnota("/PWD=");
        else if (velky.startsWith(QLatin1String("/CFG")))
            p.Konfigurace = true;
        else if (velky.startsWith(QLatin1String("/FAX")))
            p.Fax = true;
        else if (velky.startsWith(QLatin1String("/NODELETE")))
            p.NemazatZeServeru = true;
        else if (velky.startsWith(QLatin1String("/ISDS=")))
            p.RezimIsds = RezimZPrepinace(hodnota("/ISDS="));
        else if (velky.startsWith(QLatin1String("/ISDSONLY")))
            p.PouzeIsds = true;
        else if (velky.startsWith(QLatin1String("/TIMEOUT=")))
            p.Cekani = CekaniZPrepinace(hodnota("/TIMEOUT="));
    }
    return p;
}
