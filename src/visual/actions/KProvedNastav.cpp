#include "visual/actions/KProvedNastav.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/KPriznakyObjektu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/actions/TKActCinnost.h"

#include <memory>

namespace {

const QString Rutina = QStringLiteral("ProvedNastav");

TKActCinnost* NajdiCinnost(const TKActListCinnosti& seznam, const QString& kodTridy, const QString& kodCinnosti)
{
    for (TKActCinnost* akce : seznam.Cinnosti())
        if (ZacinaNa(akce->KodTridy(), kodTridy) && akce->KodCinnosti() == kodCinnosti)
            return akce;
    return nullptr;
}

bool Odmitni(const QString& text)
{
    ZobrazZpravu(text);
    return false;
}

QString TextBezPrava(const QString& kodCinnosti, const QString& idObjct)
{
    return QStringLiteral("Činnost %1 nad objektem %2 nemáte povolenu.").arg(kodCinnosti, idObjct);
}

bool SpustRegistrovanou(const TKActCinnost& vzor, const QString& kodCinnosti, const QString& idObjct)
{
    std::unique_ptr<TKActCinnost> cinnost(vzor.NovaInstance(nullptr));
    cinnost->AktObjekt()->Stabilizuj(idObjct);
    if (!cinnost->GetEnabledPrava())
        return Odmitni(TextBezPrava(kodCinnosti, idObjct));
    return cinnost->ExecuteCinnost();
}

bool PrepniPriznak(TKSQLConnection& session, const QString& kodCinnosti, const QString& idObjct)
{
    TKPriznakObjektu priznak;
    if (!NajdiPriznak(kodCinnosti, priznak))
        return Odmitni(QStringLiteral("Kód činnosti \"%1\" není v datovém slovníku, činnost nelze provést.")
                           .arg(kodCinnosti));
    if (!session.PravoUzivCinnost(idObjct, kodCinnosti, QString()))
        return Odmitni(TextBezPrava(kodCinnosti, idObjct));
    const bool hodnota = HodnotaPriznaku(session, priznak, idObjct);
    session.StProcPomocny()->SpustPaNastav(kodCinnosti, idObjct, !hodnota, true);
    return true;
}

} // namespace

bool ProvedNastav(const TKActListCinnosti& seznam, const QString& kodTridy, const QString& kodCinnosti,
                  const QString& idObjct)
{
    try {
        if (!JenCislice(idObjct) || idObjct.isEmpty())
            return Odmitni(QStringLiteral("Činnost %1 nelze provést: objekt není zadán.").arg(kodCinnosti));
        if (const TKActCinnost* cinnost = NajdiCinnost(seznam, kodTridy, kodCinnosti))
            return SpustRegistrovanou(*cinnost, kodCinnosti, idObjct);
        TKSQLConnection* session = DejKSQLConnection();
        return session && PrepniPriznak(*session, kodCinnosti, idObjct);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, Rutina, QStringLiteral("Je možné, že neexistuje procedura PAN_") + kodCinnosti);
        return false;
    }
}
