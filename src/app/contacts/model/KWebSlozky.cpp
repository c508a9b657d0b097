#include "app/contacts/model/KWebSlozky.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KTextyObjektu.h"
#include "platform/data/TField.h"

#include <cstring>

namespace KWebSlozky {

TZobrazeni Rozloz(const QString& ulozene)
{
    if (ulozene.size() != 2)
        return {};
    return {ulozene.at(0), ulozene.at(1)};
}

QString Sloz(const TZobrazeni& zobrazeni)
{
    return QString(zobrazeni.Text) + zobrazeni.Obrazek;
}

TZobrazeni NactiZobrazeni(TKSQLConnection& session, const QString& idSlozky)
{
    return Rozloz(session.DejSQLStr(QStringLiteral("SET :Result = (SELECT WEB_ZOBR_SLOZK FROM TSLOZK WHERE ID_SLOZK = :<Id)"),
                                    QString(), {SQLArgId(QStringLiteral("Id"), idSlozky)}));
}

QString NactiExterniText(TKSQLConnection& session, const QString& idSlozky)
{
    return NactiTextObjektu(session, idSlozky, QLatin1String(KodExternihoTextu));
}

void UlozWeb(TKSQLConnection& session, const QString& idSlozky, const QString& externiText,
             const TZobrazeni& zobrazeni)
{
    // Row security leaves a folder the user may not change untouched:
    // he is told rather than left believing it was saved.
    if (session.ProvedSQL(QStringLiteral("UPDATE TSLOZK SET WEB_ZOBR_SLOZK = :<Zobrazeni WHERE ID_SLOZK = :<Id"),
                          {SQLArgText(QStringLiteral("Zobrazeni"), Sloz(zobrazeni)),
                           SQLArgId(QStringLiteral("Id"), idSlozky)})
        == 0)
        throw ExceptLumravia(QStringLiteral("Webové zobrazení složky nemůžete měnit."));
    UlozTextObjektu(session, idSlozky, QLatin1String(KodExternihoTextu), externiText);
}

const std::vector<TSloupecBloku>& SloupceBloku()
{
    static const std::vector<TSloupecBloku> sloupce = {
        {"NAZEV_WBSYS", "Webový systém", 170},   {"NAZEV_WPROF", "Profil", 115},
        {"ICO_DRUH_WBLOK", "", 30},               {"DRUH_WBLOK", "Druh bloku", 102},
        {"TITULEK_WBLOK", "Titulek", 188},        {"UMISTENI_WPRBL", "Umístění", 0},
        {"PORADI_WPRBL", "Pořadí", 0},            {"TIT_ICO_WBLOK", "Ikona v titulku", 0},
        {"TYP_TITULKU_WBLOK", "Typ titulku", 0},  {"ZALAMOVAT_WBLOK", "Zalamovat", 0},
        {"ZOBRAZIT_PRAZDNY_WPRBL", "Zobrazit prázdný", 0}, {"ORDER_WBLOK", "Řazení", 150},
        {"VLASTNI_ICO_WBLOK", "Vlastní ikona", 132}, {"ICO_TRIDA_WBLOK", "", 35},
        {"KOD_TRIDY_WBLOK", "Třída", 0},          {"ID_OBJCT_WBLOK", "Složka", 0}};
    return sloupce;
}

bool JeSloupecIkony(const char* nazev)
{
    return std::strcmp(nazev, "ICO_DRUH_WBLOK") == 0 || std::strcmp(nazev, "ICO_TRIDA_WBLOK") == 0;
}

std::vector<TBlok> NactiBloky(TKSQLConnection& session, const QString& idSlozky)
{
    QString sloupce;
    for (const TSloupecBloku& s : SloupceBloku())
        sloupce += QStringLiteral(", ") + QLatin1String(s.Nazev);
    TKCteni cteni(&session,
                  QStringLiteral("SELECT IDI_WBLOK") + sloupce
                      + QStringLiteral(" FROM TWBLOK JOIN TWPRBL ON IDI_WBLOK_WPRBL = IDI_WBLOK "
                                       "JOIN TWBSYS ON KOD_WBSYS = KOD_WBSYS_WPRBL "
                                       "JOIN TWPROF ON KOD_WBSYS_WPROF = KOD_WBSYS_WPRBL AND KOD_WPROF = KOD_WPROF_WPRBL "
                                       "WHERE ID_OBJCT_WBLOK = :<Id ORDER BY NAZEV_WBSYS, NAZEV_WPROF, PORADI_WPRBL, "
                                       "IDI_WBLOK"),
                  {SQLArgId(QStringLiteral("Id"), idSlozky)});
    std::vector<TBlok> bloky;
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TBlok blok;
        blok.Id = data.Fields()[0]->AsString().toLongLong();
        for (int i = 1; i < data.FieldCount(); ++i)
            blok.Hodnoty.push_back(data.Fields()[i]->AsString());
        bloky.push_back(std::move(blok));
    }
    return bloky;
}

} // namespace KWebSlozky
