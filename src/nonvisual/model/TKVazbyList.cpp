/*
 * Keeps copies of chosen relations in a list where the ID decides identity: adding scans for the
 * ID first, removing deletes by it.
 */
#include "nonvisual/model/TKVazbyList.h"

#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKVazba.h"

TKVazbyList::TKVazbyList() = default;

TKVazbyList::~TKVazbyList() = default;

TKVazba* TKVazbyList::Vazba(int index) const
{
    return static_cast<TKVazba*>(Items(index));
}

int TKVazbyList::Pridej(const TKVazba& vazba, bool ohlasit)
{
    // Two relations whose IDs are both empty also count as the same one.
    for (int i = 0; i < Count(); ++i)
        if (Vazba(i)->Id() == vazba.Id())
            return -1;
    auto* kopie = new TKVazba(vazba.Spojeni());
    kopie->Assign(&vazba);
    const int index = Add(kopie);
    if (ohlasit)
        UkazPocet();
    return index;
}

void TKVazbyList::OdeberPodleId(const QString& id)
{
    // Runs from the end, so that a deletion does not shift items still to be visited.
    for (int i = Count() - 1; i >= 0; --i)
        if (Vazba(i)->Id() == id)
            Delete(i);
}

void TKVazbyList::UkazPocet() const
{
    if (TKBaseUser* user = DejUzivatele())
        user->MsgInfo(QStringLiteral("Počet vazeb v seznamu: %1").arg(Count()), QString(), 0, 0, kve_0, QString());
}
