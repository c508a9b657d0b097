#include "GallerySouhrnyPage.h"

#include "TGalerie.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

// A column per object: the latest object of each class, in a cache of its own.
class TStrankaSouhrnu : public QWidget {
public:
    TStrankaSouhrnu(TKSQLConnection& session, const QStringList& tridy)
    {
        RegistrujProhlizece();
        auto* radek = new QHBoxLayout(this);
        for (const QString& trida : tridy) {
            auto* sloupec = new QWidget(this);
            sloupec->setMinimumWidth(300);
            new QVBoxLayout(sloupec);
            radek->addWidget(sloupec);
            auto cache = std::make_unique<TFrameRPcache>(false, 3);
            cache->SetRodic(sloupec);
            cache->SetSmiOtevritProhlizec(false);
            auto objekt = std::make_unique<TKDatObjekt>();
            const QString id = session.DejSQLStr(
                QStringLiteral("SET :Result = (SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = :<Trida)"), QString(),
                {SQLArgText(QStringLiteral("Trida"), trida)});
            if (!id.isEmpty() && objekt->Stabilizuj(id, QString(), false))
                cache->ZobrazObjekt(objekt.get());
            else
                sloupec->layout()->addWidget(new QLabel(QStringLiteral("Ve větvi není objekt třídy ") + trida, sloupec));
            FCache.push_back(std::move(cache));
            FObjekty.push_back(std::move(objekt));
        }
    }

private:
    std::vector<std::unique_ptr<TFrameRPcache>> FCache;
    std::vector<std::unique_ptr<TKDatObjekt>> FObjekty;
};

TStrankaGalerie StrankaSouhrnu(const QString& jmeno, const QString& titulek, const QStringList& tridy)
{
    return {jmeno, titulek, [tridy](TGalerie& g) { return new TStrankaSouhrnu(g.Session(), tridy); }, {}};
}

} // namespace

std::vector<TStrankaGalerie> StrankySouhrnu()
{
    return {
        StrankaSouhrnu(QStringLiteral("souhrn-kontakty"), QStringLiteral("Souhrny: kontakty a produkty"),
                {QStringLiteral("OBSUOR"), QStringLiteral("OBSUOS"), QStringLiteral("OBPDSK")}),
        StrankaSouhrnu(QStringLiteral("souhrn-doklady"), QStringLiteral("Souhrny: faktury a doklady"),
                {QStringLiteral("OBDODDPR"), QStringLiteral("OBDODDNA"), QStringLiteral("OBDOPEBV")}),
        StrankaSouhrnu(QStringLiteral("souhrn-procesy"), QStringLiteral("Souhrny: požadavek, průvodka práce, úprava produktu"),
                {QStringLiteral("OBDMPO"), QStringLiteral("OBPCPP"), QStringLiteral("OBPCUP")}),
        StrankaSouhrnu(QStringLiteral("souhrn-slozky"), QStringLiteral("Souhrny: sklad, pokladna, bankovní účet"),
                {QStringLiteral("OBSLDKSK"), QStringLiteral("OBSLDKPO"), QStringLiteral("OBSLDKBU")}),
    };
}
