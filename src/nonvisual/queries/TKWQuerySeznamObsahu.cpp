#include "nonvisual/queries/TKWQuerySeznamObsahu.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KObsahSeznamu.h"

TKWQuerySeznamObsahu::TKWQuerySeznamObsahu(TComponent* owner, const QString& primaryKey)
    : TKWQuery(owner), FHlava(std::make_unique<TKDatObjekt>())
{
    DruhQuery = kdqObsah;
    SetPrimaryKey(primaryKey);
}

TKWQuerySeznamObsahu::~TKWQuerySeznamObsahu()
{
    CloseOnDestroy();
}

void TKWQuerySeznamObsahu::Loaded()
{
    TKWQuery::Loaded();
    if (!FKodTridy.isEmpty())
        SetRefrPovolen(this, true);
    else
        RefrPovolen = true;
}

void TKWQuerySeznamObsahu::ZmenNastaveni(QString& ulozena, const QString& value)
{
    if (value != ulozena)
        Stabilizovano = false;
    ulozena = value;
    if (!ComponentState().testFlag(csLoading))
        PozadujRefr();
}

void TKWQuerySeznamObsahu::SetFilterVybPole(const QString& value)
{
    ZmenNastaveni(FilterVybPole, value);
}

void TKWQuerySeznamObsahu::SetTridaCilDokl(const QString& value)
{
    ZmenNastaveni(FTridaCilDokl, value);
}

bool TKWQuerySeznamObsahu::JeRadekVybran() const
{
    switch (Rezim) {
    case 0:
        return DejMnozUser() != Currency();
    case 1:
    case 2:
        return DejCenuUserBezDph() != Currency();
    default:
        return false;
    }
}

QChar TKWQuerySeznamObsahu::DejRezimZnak() const
{
    return ::DejRezimZnak(Rezim);
}
