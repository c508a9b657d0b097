/*
 * Holds the parameters of a search request in three collections that the constructor creates once.
 * Later calls only fill, clear or copy into them, so a pointer from Sekce stays valid as long as
 * this object lives. Copying to another object goes section by section through AssignTo.
 */
#include "nonvisual/model/TKSetFilterParams.h"

#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

namespace {

void ZpravaChyba(const QString& text)
{
    if (TKBaseUser* user = DejUzivatele())
        user->MsgError(text, QString(), 0, kve_Stredni, QString());
}

// Copies a section item by item: the collection's own Assign would make
// plain parameters and lose their start values.
void KopirujSekci(const TKFilterParams& zdroj, TKFilterParams& cil)
{
    cil.Clear();
    for (int i = 0; i < zdroj.Count(); ++i)
        cil.PridejParam(zdroj.Items(i)->Name())->Assign(zdroj.Items(i));
}

} // namespace

TKSetFilterParams::TKSetFilterParams()
{
    for (auto& sekce : FSekce)
        sekce = std::make_unique<TKFilterParams>();
}

TKSetFilterParams::~TKSetFilterParams() = default;

TKFilterParams* TKSetFilterParams::Sekce(int sekce) const
{
    // at() raises for a number outside 0 to 2; a negative one becomes a huge size_t and raises
    // too.
    return FSekce.at(size_t(sekce)).get();
}

void TKSetFilterParams::NastavParam(int sekce, const QString& jmeno, bool vytvorit, const QVariant& startValue,
    const QVariant& value)
{
    // Checked before Sekce is called, so that kfs_Zadna gives the user a message and not an
    // exception.
    if (sekce < kfs_Obecna || sekce >= kfs_Zadna) {
        ZpravaChyba(QStringLiteral("Není určena sekce filtru, nelze vytvořit parametr."));
        return;
    }
    // This limits creation only: with vytvorit false and both values empty, a missing parameter
    // stays missing, but an existing one is still set to the empty values.
    const bool lzeVytvorit = vytvorit || !value.toString().isEmpty() || !startValue.toString().isEmpty();
    if (jmeno.isEmpty()) {
        ZpravaChyba(QStringLiteral("Parametr musí mít jméno"));
        return;
    }
    TKFilterParams* params = Sekce(sekce);
    TKFilterParam* param = params->DejParam(jmeno);
    if (!param && lzeVytvorit)
        param = params->PridejParam(jmeno);
    if (!param)
        return;
    param->SetName(jmeno);
    param->SetValue(value);
    param->SetValueStart(startValue);
}

void TKSetFilterParams::Vymaz()
{
    for (auto& sekce : FSekce)
        sekce->Clear();
}

bool TKSetFilterParams::JePrazdny() const
{
    // In these two sections a parameter counts even when its value is empty.
    if (Sekce(kfs_Standard)->Count() > 0 || Sekce(kfs_Trida)->Count() > 0)
        return false;
    const TKFilterParams* obecna = Sekce(kfs_Obecna);
    if (obecna->Count() == 0)
        return true;
    const TKFilterParam* slova = obecna->DejParam(QStringLiteral("WORDS_TEXT"));
    // A second parameter, such as WORDS_KDE, makes the request non-empty even when the words are
    // empty.
    return obecna->Count() == 1 && slova && slova->Value().toString().isEmpty();
}

void TKSetFilterParams::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKSetFilterParams*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    for (size_t i = 0; i < FSekce.size(); ++i)
        KopirujSekci(*FSekce[i], *cil->FSekce[i]);
}
