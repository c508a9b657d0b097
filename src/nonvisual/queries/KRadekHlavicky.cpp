/*
 * Keeps a header's record locked while its rows change, and finds and formats a row's decimal
 * places. FZamcena tells whether this object took the lock, so a lock the session already held is
 * not released here; FDoDalsihoRadku only postpones the release after a post.
 */
#include "nonvisual/queries/KRadekHlavicky.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"

void TKZamekHlavicky::Zamkni(TDataSet* hlavicka)
{
    auto* query = qobject_cast<TKWQuery*>(hlavicka);
    if (!query || query->State() == TDataSetState::dsInsert || JeZaznamVSeznamuZamku(query))
        return;
    // Abort throws, so FZamcena is set only once the lock is really held.
    if (!query->LockCurrentRecord(0))
        Abort();
    FZamcena = true;
}

void TKZamekHlavicky::Odemkni(TDataSet* hlavicka)
{
    if (!FZamcena)
        return;
    // Cleared before the unlock, so a second call does nothing even if the unlock throws.
    FZamcena = false;
    if (auto* query = qobject_cast<TSQLQuovaDataSet*>(hlavicka))
        query->UnlockCurrentRecord();
}

void TKZamekHlavicky::OdemkniPoUlozeni(TDataSet* hlavicka)
{
    if (!FDoDalsihoRadku)
        Odemkni(hlavicka);
}

void TKZamekHlavicky::DrzDoDalsihoRadku(TDataSet* hlavicka, bool drzet, bool edituje)
{
    FDoDalsihoRadku = drzet;
    if (!drzet && !edituje)
        Odemkni(hlavicka);
}

int DejDesMistaRadku(TDataSet* radek, TField* pole, TKDesMista druh, const QString& idProdu, int globalni)
{
    if (!radek->Active() || !pole || idProdu.isEmpty())
        return globalni;
    // Only a new row with an empty field asks the product; a stored row keeps the places it was
    // saved with.
    if (radek->State() == TDataSetState::dsInsert && pole->IsNull()) {
        // The product's places are the same for every row of a run.
        TKSQLConnection* session = KConnection(radek);
        const bool cena = druh == TKDesMista::Cena;
        // The key carries both kind and product, so price places and quantity places of one
        // product are cached apart.
        const QString klic = (cena ? QStringLiteral("Produ.DecCena/") : QStringLiteral("Produ.DecMnoz/")) + idProdu;
        ZapisVypocteny(pole, TKDavka::Hodnota(session, klic, [&] {
            return session->DejSQLVariant(
                cena ? QStringLiteral("SET :Result = (SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = :<IdProdu)")
                     : QStringLiteral("SET :Result = (SELECT DEC_MNOZ_PRODU from TPRODU where ID_PRODU = :<IdProdu)"),
                {SQLArgId(QStringLiteral("IdProdu"), idProdu)});
        }));
    }
    // Still null when the product has no places of its own.
    return pole->IsNull() ? globalni : pole->AsInteger();
}

void ZapisVypocteny(TField* pole, const QVariant& hodnota)
{
    // The earlier mark is restored on both paths, so a failed write does not leave the field
    // editable.
    const bool jenCteni = pole->ReadOnly();
    pole->SetReadOnly(false);
    try {
        pole->SetValue(hodnota);
    } catch (...) {
        pole->SetReadOnly(jenCteni);
        throw;
    }
    pole->SetReadOnly(jenCteni);
}

void NastavFormatCisla(TField* pole, int mist)
{
    if (!pole)
        return;
    // Two places give ",0.00" and "0.00"; a negative count is treated as 0.
    const QString nuly(qMax(mist, 0), QLatin1Char('0'));
    if (pole->DisplayFormat() != QStringLiteral(",0.") + nuly)
        pole->SetDisplayFormat(QStringLiteral(",0.") + nuly);
    if (pole->EditFormat() != QStringLiteral("0.") + nuly)
        pole->SetEditFormat(QStringLiteral("0.") + nuly);
}
