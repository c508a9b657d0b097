/*
 * Reads one TUCSOU row by its ID: a changed ID reopens a query that was open, the value is bound
 * as a number just before opening, and each scroll copies the row's columns back into the members
 * behind the getters.
 */
#include "nonvisual/datasets/TKWQueryUcetSouvzt.h"

#include "nonvisual/framework/KSQLArgs.h"

TKWQueryUcetSouvzt::TKWQueryUcetSouvzt(TComponent* owner) : TKWQuery(owner)
{
    SetCommandType(TSQLQuovaCmdType::dsctQuery);
    SetCommandText(QStringLiteral("SELECT * from TUCSOU where ID_UCSOU = :IdSouvzt"));
}

TKWQueryUcetSouvzt::~TKWQueryUcetSouvzt() = default;

// The ID travels as a host variable, so a new one needs no new text.
void TKWQueryUcetSouvzt::SetsIdSouvzt(const QString& value)
{
    if (value == FIdSouvzt)
        return;
    // Called only for its check: a refused text throws here, before the stored ID or the open rows
    // have changed.
    IdNaCislo(value);
    const bool otevreno = Active();
    FIdSouvzt = value;
    Close();
    if (otevreno)
        Open();
}

void TKWQueryUcetSouvzt::DoBeforeOpen()
{
    if (TParam* id = Params()->FindParam(QStringLiteral("IdSouvzt")))
        id->SetAsLargeInt(IdNaCislo(FIdSouvzt));
    TKWQuery::DoBeforeOpen();
}

void TKWQueryUcetSouvzt::DoAfterScroll()
{
    TKWQuery::DoAfterScroll();
    // An empty result or an absent column gives an empty text, and that goes for the ID as well.
    auto text = [this](const char* jmeno) {
        const TField* field = FindField(QLatin1String(jmeno));
        return field && !IsEmpty() ? field->AsString() : QString();
    };
    FIdSouvzt = text("ID_UCSOU");
    FUcetMD = text("UC_MD_UCSOU");
    FUcetDal = text("UC_DAL_UCSOU");
    FNazev = text("NAZEV_UCSOU");
}
