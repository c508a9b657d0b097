/*
 * Turns the discussion choice into a filter's condition and the description that goes with it.
 * Both are gathered in parallel lists, first the dates and then the objects, and joined at the
 * end. A part that is not set adds to neither list, so an empty choice sets both texts empty.
 */
#include "nonvisual/datasets/KVyberDiskusi.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/FormatUtils.h"

#include <QStringList>
#include <tuple>

namespace {

// 31.12.2032: dates from here on count as not set.
constexpr TDateTime KonecDatumu = 48579;

struct TDruhData {
    const char* Pole;
    const char* Nazev;
};
// By the kind's number; none first.
const TDruhData DruhyData[] = {{"", ""}, {"DAT_CREATE_OBJCT", "vzniku"}, {"DAT_VZNIK_OBJCT", "začátku"},
                               {"DAT_ZANIK_OBJCT", "konce"}};

const char* const PopisyObjektu[3] = {"Moderátorem je %1", "Tématem je %1", "Členy diskuse jsou kontakty ze složky %1"};

bool DatumPlati(TDateTime datum)
{
    return datum > 0 && datum < KonecDatumu;
}

} // namespace

void NastavVyberDiskusi(TKFilter& filtr, const TKVyberDiskusi& vyber, TDateTime dnes)
{
    QStringList vyrazy;
    QStringList popisy;
    // Running discussions take precedence, and the date kind and range are then ignored. One
    // without an end counts as running, one that ends exactly at dnes does not.
    if (vyber.Probihajici) {
        vyrazy << QStringLiteral("DAT_VZNIK_OBJCT<>null and DAT_VZNIK_OBJCT<=%1 and (DAT_ZANIK_OBJCT=null or "
                                 "DAT_ZANIK_OBJCT>%1)")
                      .arg(SQLDatumCas(0, dnes));
        popisy << QStringLiteral("Právě probíhající diskuse");
    } else if (vyber.DruhData > 0 && vyber.DruhData < int(std::size(DruhyData))) {
        const TDruhData& d = DruhyData[vyber.DruhData];
        for (const auto& [datum, znamenko, slovo] :
             {std::tuple{vyber.Od, ">=", "větší"}, std::tuple{vyber.Do, "<=", "menší"}}) {
            // Each end of the range stands alone: kind 2 with only Od set gives the single
            // condition DAT_VZNIK_OBJCT>= with that date.
            if (!DatumPlati(datum))
                continue;
            vyrazy << QString::fromLatin1(d.Pole) + QString::fromLatin1(znamenko) + SQLDatumCas(0, datum);
            popisy << QStringLiteral("Datum %1 je %2 nebo rovno %3")
                          .arg(QString::fromUtf8(d.Nazev), QString::fromUtf8(slovo), DateToStr(datum));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const QString& id = vyber.Objekty[i].Id;
        // The ID goes into the text unquoted, so it must be a number above zero: "57" as the
        // subject gives ID_OBJCT_DISKU=57.
        if (!JePlatneId(id) || IdNaCislo(id) <= 0)
            continue;
        vyrazy << QString::fromLatin1(PoleObjektuDiskuse[i]) + QLatin1Char('=') + id;
        popisy << QString::fromUtf8(PopisyObjektu[i]).arg(vyber.Objekty[i].Nazev);
    }
    QString popis;
    // The text opens with a line break unless the running choice comes first.
    for (int i = 0; i < popisy.size(); ++i)
        popis += (i == 0 ? (vyber.Probihajici ? QString() : QStringLiteral(" \r\n")) : QStringLiteral(" a současně\r\n"))
                 + popisy[i];
    filtr.SetVyraz(vyrazy.join(QStringLiteral(" and ")));
    filtr.SetPopis(popis);
}
