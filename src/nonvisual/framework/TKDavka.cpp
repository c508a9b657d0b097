/*
 * Maps a session to the run that registered first for it; values are kept in that run and go with
 * it. A null session is not registered, so its questions go straight to cti.
 */
#include "nonvisual/framework/TKDavka.h"

namespace {

// The runs on, by their session.
QHash<const TKSQLConnection*, TKDavka*>& Behy()
{
    static QHash<const TKSQLConnection*, TKDavka*> behy;
    return behy;
}

} // namespace

TKDavka::TKDavka(const TKSQLConnection* session) : FSession(session)
{
    if (FSession && !Behy().contains(FSession)) {
        Behy().insert(FSession, this);
        FVlastni = true;
    }
}

TKDavka::~TKDavka()
{
    // A run begun inside another has FVlastni false, so its end leaves the outer run registered.
    if (FVlastni)
        Behy().remove(FSession);
}

QVariant TKDavka::Hodnota(const TKSQLConnection* session, const QString& klic, const std::function<QVariant()>& cti)
{
    TKDavka* beh = Behy().value(session);
    if (!beh)
        return cti();
    const auto kept = beh->FHodnoty.constFind(klic);
    if (kept != beh->FHodnoty.constEnd())
        return *kept;
    const QVariant hodnota = cti();
    beh->FHodnoty.insert(klic, hodnota);
    return hodnota;
}
