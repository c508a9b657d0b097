#include "app/viewers/boxes/TiskAdresy.h"

#include "report/PrinterGeometry.h"

#include <QStringList>
#include <array>

namespace {

constexpr std::array<TDruhStitku, 5> DruhyStitku = {{
    {u"3X06", 7, 19, 215, 109, u"LABEL 264 181 0 0 3 6 0 0"},
    {u"3X07", 7, 17, 215, 95, u"LABEL 264 160 0 0 3 7 0 0"},
    {u"3X08", 7, 15, 215, 76, u"LABEL 264 136 0 0 3 8 0 0"},
    {u"2X07", 15, 12, 280, 95, u"LABEL 397 160 0 0 2 7 0 0"},
    {u"1X12", 67, 7, 272, 109, u"LABEL 336 87 0 9 1 12 227 0"},
}};

const QString Radek = QStringLiteral("\r\n");

} // namespace

int TDruhStitku::Sloupcu() const
{
    return QStringView(Druh).left(1).toInt();
}

int TDruhStitku::Radku() const
{
    return QStringView(Druh).mid(2).toInt();
}

const TDruhStitku* NajdiDruhStitku(const QString& druh)
{
    for (const TDruhStitku& d : DruhyStitku)
        if (druh == QStringView(d.Druh))
            return &d;
    return nullptr;
}

TPoleStitku SpocitejPoleStitku(const TDruhStitku& druh, const TOkrajeTisku& okraje)
{
    int vlevo = druh.Vlevo;
    int nahore = druh.Nahore;
    TPoleStitku pole{0, 0, druh.Sirka, druh.Vyska};
    if (vlevo < okraje.OffsetVlevo) {
        vlevo = okraje.OffsetVlevo;
        pole.Sirka -= MmToViewUnits(okraje.OffsetVlevo);
    }
    if (nahore < okraje.OffsetNahore) {
        nahore = okraje.OffsetNahore;
        pole.Vyska -= MmToViewUnits(okraje.OffsetNahore);
    }
    // Without print margins the field stays where the sheet has it.
    if (okraje.OkrajVlevo != 0)
        vlevo -= okraje.PocatekVlevo();
    if (okraje.OkrajNahore != 0)
        nahore -= okraje.PocatekNahore();
    pole.Vlevo = MmToViewUnits(vlevo);
    pole.Nahore = MmToViewUnits(nahore);
    return pole;
}

QPoint DalsiStitek(const TDruhStitku& druh, QPoint sloupecRadek, int vytisteno)
{
    const int sloupcu = druh.Sloupcu();
    const int naArchu = sloupcu * druh.Radku();
    const int prvni = (sloupecRadek.y() - 1) * sloupcu + sloupecRadek.x();
    const int dalsi = ((prvni + vytisteno - 1) % naArchu + naArchu) % naArchu + 1;
    return QPoint((dalsi - 1) % sloupcu + 1, (dalsi - 1) / sloupcu + 1);
}

QString NavrhObalky(const QString& dotaz, QPoint adresa, TOdesilatelObalky odesilatel, const TOkrajeTisku& okraje)
{
    const int x = MmToViewUnits(adresa.x() - okraje.PocatekVlevo());
    const int y = MmToViewUnits(adresa.y() - okraje.PocatekNahore());
    const int sx = -MmToViewUnits(okraje.OkrajVlevo);
    const int sy = -MmToViewUnits(okraje.OkrajNahore);
    QStringList radky{QStringLiteral("`%1` CURSORVIEW 0 0 1142 757").arg(dotaz),
        QStringLiteral("_PROJECT_NAME `DROBNE_FUNKCE`"), QStringLiteral("STYLE 9"), QStringLiteral("HDFTSTYLE 131072"),
        QStringLiteral("_STYLE3 1"), QStringLiteral("FONT 9 238 34 \"Arial\""), QStringLiteral("CAPTION \" \""),
        QStringLiteral("BEGIN"), QStringLiteral(" EDITTEXT 13,%1,%2 340 120 65664 15").arg(x).arg(y),
        QStringLiteral("  ACCESS _ adresa_protistrany _"), QStringLiteral("  NAME `ADRESA_ODBERATEL12`"),
        QStringLiteral("  FONT 10 238 34 \"Arial\" BOLD")};
    if (odesilatel == TOdesilatelObalky::Adresa)
        radky << QStringLiteral(" EDITTEXT 4,%1,%2 322 134 65664 15").arg(sx).arg(sy)
              << QStringLiteral("  ACCESS _ adresa_odesilatele _") << QStringLiteral("  FONT 8 238 34 \"Arial\"");
    else if (odesilatel == TOdesilatelObalky::Logo)
        radky << QStringLiteral(" LTEXT 4,%1,%2 174 78 65569 0").arg(sx).arg(sy) << QStringLiteral("  PRECISION 2")
              << QStringLiteral("  ACCESS _ compsmalllogo _") << QStringLiteral("  NAME `RASTER4`");
    radky << QStringLiteral("END");
    return radky.join(Radek);
}

QString NavrhStitku(const TDruhStitku& druh, const TPoleStitku& pole)
{
    return QStringList{QStringLiteral("`Dk_stitky` CURSORVIEW 20 20 273 207"),
        QStringLiteral("_PROJECT_NAME `DROBNE_FUNKCE`"), QStringLiteral("STYLE 9"),
        QStringLiteral("HDFTSTYLE 131072"), QStringLiteral("_STYLE3 0"), QStringLiteral("FONT 9 238 34 \"Arial\""),
        QStringLiteral("CAPTION \"Data z dotazu Dk_stitky\""), QString::fromUtf16(druh.RadekLabel),
        QStringLiteral("BEGIN"),
        QStringLiteral(" EDITTEXT 1,%1,%2 %3 %4 65664 15").arg(pole.Vlevo).arg(pole.Nahore).arg(pole.Sirka).arg(pole.Vyska),
        QStringLiteral(" ACCESS _ adresa _"), QStringLiteral(" FONT 9 238 34 \"Arial\" BOLD"), QStringLiteral("END")}
        .join(Radek);
}
