#include "nonvisual/model/KPravaCinnosti.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"

namespace {

// The read right's kind, as TKSQLConnection::PravoObjctUziv asks it.
const QString PravoCteni = QStringLiteral("R");

QString Sloupec(TDruhPrava druh, const QString& n)
{
    switch (druh) {
    case TDruhPrava::Cteni:
        return QStringLiteral("Pravo_Objct_Uziv( :<Id%1, :<Kod%1, NULL, NULL )").arg(n);
    case TDruhPrava::Zmena:
        return TKDatObjekt::SqlLzeMenit(QStringLiteral("Id") + n);
    case TDruhPrava::Cinnost:
        break;
    }
    return QStringLiteral("Pravo_Uziv_Cinnost( :<Id%1, \"\", :<Kod%1, NULL )").arg(n);
}

QString SqlPravCinnosti(const std::vector<TOtazkaCinnosti>& otazky)
{
    QString sloupce;
    QString cile;
    for (size_t i = 0; i < otazky.size(); ++i) {
        const QString n = QString::number(i);
        if (i > 0) {
            sloupce += QStringLiteral(", ");
            cile += QStringLiteral(", ");
        }
        sloupce += Sloupec(otazky[i].Druh, n);
        cile += QStringLiteral(":>Smi") + n;
    }
    return QStringLiteral("SELECT ") + sloupce + QStringLiteral(" INTO ") + cile;
}

} // namespace

std::optional<std::vector<bool>> PravaUzivCinnosti(TKSQLConnection& session,
                                                   const std::vector<TOtazkaCinnosti>& otazky)
{
    if (otazky.empty())
        return std::vector<bool>();
    TKSQLArgs vstupy;
    for (size_t i = 0; i < otazky.size(); ++i) {
        const QString n = QString::number(i);
        vstupy.push_back(SQLArgId(QStringLiteral("Id") + n, otazky[i].IdObjektu));
        if (otazky[i].Druh != TDruhPrava::Zmena)
            vstupy.push_back(SQLArgText(QStringLiteral("Kod") + n,
                                        otazky[i].Druh == TDruhPrava::Cteni ? PravoCteni : otazky[i].KodCinnosti));
    }
    TKHostVars vars(vstupy);
    for (size_t i = 0; i < otazky.size(); ++i)
        vars.AddOutput(QStringLiteral("Smi") + QString::number(i), KT_BOOLEAN);
    if (!ProvedHostSQL(&session, SqlPravCinnosti(otazky), vars)) {
        OhlasChybuJadra(&session, QStringLiteral("PravaUzivCinnosti"));
        return std::nullopt;
    }
    // The inputs come first, then the answers.
    std::vector<bool> odpovedi;
    for (size_t i = 0; i < otazky.size(); ++i)
        odpovedi.push_back(vars.Value(int(vstupy.size() + i)).toBool());
    return odpovedi;
}
