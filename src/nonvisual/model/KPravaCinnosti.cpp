#include "nonvisual/model/KPravaCinnosti.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <map>

namespace {

// The read right's kind, as TKSQLConnection::PravoObjctUziv asks it.
const QString PravoCteni = QStringLiteral("R");

// One value of the statement: the read right of one object, or the rights
// of the activities asked of one object (Pravo_Uziv_Cinnosti shares the
// object's read right and the user's facts among them); the questions it
// answers, in its order. The update right as TKDatObjekt::LzeMenit asks it
// is the read right (Has_update_privil of kind 2 reads, over the object's
// row that the read policy shows), so an object's read and update
// questions share the column of the first of them.
struct TSloupecPrav {
    TDruhPrava Druh;
    QString IdObjektu;
    std::vector<size_t> Otazky;
};

std::vector<TSloupecPrav> SloupcePrav(const std::vector<TOtazkaCinnosti>& otazky)
{
    std::vector<TSloupecPrav> sloupce;
    std::map<std::pair<QString, bool>, size_t> sloupceObjektu;
    for (size_t i = 0; i < otazky.size(); ++i) {
        const TOtazkaCinnosti& q = otazky[i];
        const auto [it, novy] =
            sloupceObjektu.try_emplace({q.IdObjektu, q.Druh == TDruhPrava::Cinnost}, sloupce.size());
        if (novy)
            sloupce.push_back({q.Druh, q.IdObjektu, {i}});
        else
            sloupce[it->second].Otazky.push_back(i);
    }
    return sloupce;
}

// An activity's code is named by its question, a read right's by its
// column: two sets of numbers, so the names differ in more than them.
QString KodOtazky(size_t otazka)
{
    return QStringLiteral("KodCinn") + QString::number(otazka);
}

// The activities' answers come as their letters t and f in one text.
QString Sloupec(const TSloupecPrav& sloupec, const QString& n)
{
    switch (sloupec.Druh) {
    case TDruhPrava::Cteni:
        return QStringLiteral("Pravo_Objct_Uziv( :<Id%1, :<Kod%1, NULL, NULL )").arg(n);
    case TDruhPrava::Zmena:
        return TKDatObjekt::SqlLzeMenit(QStringLiteral("Id") + n);
    case TDruhPrava::Cinnost:
        break;
    }
    QString kody;
    for (const size_t otazka : sloupec.Otazky)
        kody += QStringLiteral(", :<") + KodOtazky(otazka);
    return QStringLiteral("array_to_string( Pravo_Uziv_Cinnosti( :<Id%1%2 ), \"\" )").arg(n, kody);
}

QString SqlPravCinnosti(const std::vector<TSloupecPrav>& sloupce)
{
    QString vyrazy;
    QString cile;
    for (size_t i = 0; i < sloupce.size(); ++i) {
        const QString n = QString::number(i);
        if (i > 0) {
            vyrazy += QStringLiteral(", ");
            cile += QStringLiteral(", ");
        }
        vyrazy += Sloupec(sloupce[i], n);
        cile += QStringLiteral(":>Smi") + n;
    }
    return QStringLiteral("SELECT ") + vyrazy + QStringLiteral(" INTO ") + cile;
}

TKSQLArgs VstupyPrav(const std::vector<TOtazkaCinnosti>& otazky, const std::vector<TSloupecPrav>& sloupce)
{
    TKSQLArgs vstupy;
    for (size_t i = 0; i < sloupce.size(); ++i) {
        const TSloupecPrav& sloupec = sloupce[i];
        const QString n = QString::number(i);
        vstupy.push_back(SQLArgId(QStringLiteral("Id") + n, sloupec.IdObjektu));
        if (sloupec.Druh == TDruhPrava::Cteni)
            vstupy.push_back(SQLArgText(QStringLiteral("Kod") + n, PravoCteni));
        if (sloupec.Druh == TDruhPrava::Cinnost)
            for (const size_t otazka : sloupec.Otazky)
                vstupy.push_back(SQLArgText(KodOtazky(otazka), otazky[otazka].KodCinnosti));
    }
    return vstupy;
}

} // namespace

std::optional<std::vector<bool>> PravaUzivCinnosti(TKSQLConnection& session,
                                                   const std::vector<TOtazkaCinnosti>& otazky)
{
    if (otazky.empty())
        return std::vector<bool>();
    const std::vector<TSloupecPrav> sloupce = SloupcePrav(otazky);
    const TKSQLArgs vstupy = VstupyPrav(otazky, sloupce);
    TKHostVars vars(vstupy);
    for (size_t i = 0; i < sloupce.size(); ++i)
        vars.AddOutput(QStringLiteral("Smi") + QString::number(i),
                       sloupce[i].Druh == TDruhPrava::Cinnost ? KT_STRING : KT_BOOLEAN,
                       static_cast<int>(sloupce[i].Otazky.size()));
    if (!ProvedHostSQL(&session, SqlPravCinnosti(sloupce), vars)) {
        OhlasChybuJadra(&session, QStringLiteral("PravaUzivCinnosti"));
        return std::nullopt;
    }
    // The inputs come first, then the answers.
    std::vector<bool> odpovedi(otazky.size());
    for (size_t i = 0; i < sloupce.size(); ++i) {
        const QVariant hodnota = vars.Value(int(vstupy.size() + i));
        if (sloupce[i].Druh != TDruhPrava::Cinnost) {
            for (const size_t otazka : sloupce[i].Otazky)
                odpovedi[otazka] = hodnota.toBool();
            continue;
        }
        const QString pismena = hodnota.toString();
        for (size_t j = 0; j < sloupce[i].Otazky.size(); ++j)
            odpovedi[sloupce[i].Otazky[j]] = j < size_t(pismena.size()) && pismena[j] == u't';
    }
    return odpovedi;
}
