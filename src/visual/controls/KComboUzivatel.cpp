/*
 * Fills a combo with user ids and names from the global settings' user list and selects among them
 * by id. Loaded, F5, and the setters of the session and of the two filters all run NaplnData,
 * which does nothing until the session is connected. SetPovinnyUdaj only stores its flag, which
 * shows at the next fill.
 */
#include "visual/controls/KComboUzivatel.h"

#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/controls/KHodnotyPoli.h"

#include <QKeyEvent>

TKComboUzivatel::TKComboUzivatel(QWidget* parent) : TKLookupCombo(parent) {}

void TKComboUzivatel::Loaded()
{
    NaplnData();
    SetStyle(csDropDownList);
}

void TKComboUzivatel::SetDatabase(TKSQLConnection* value)
{
    // An equal value is not skipped, so setting the same session again after it connects fills the
    // list.
    FDatabase = value;
    NaplnData();
}

void TKComboUzivatel::SetPouzeInterni(bool value)
{
    if (value == FPouzeInterni)
        return;
    FPouzeInterni = value;
    NaplnData();
}

void TKComboUzivatel::SetVcetneLumraSystem(bool value)
{
    if (value == FVcetneLumraSystem)
        return;
    FVcetneLumraSystem = value;
    NaplnData();
}

void TKComboUzivatel::NaplnData()
{
    if (!FDatabase || !FDatabase->Connected())
        return;
    try {
        // Read before clear(), which drops the selection.
        const QString vybrany = IdUzivatele();
        clear();
        if (!FPovinnyUdaj)
            PridejPolozku(QStringLiteral("0"), QStringLiteral("<kdokoliv>"));
        const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
        const TKSeznamUziv* uzivatele = glob ? glob->SeznamUziv() : nullptr;
        for (int i = 0; uzivatele && i < uzivatele->Count(); ++i) {
            const TKBaseDatObjekt* uzivatel = uzivatele->DejUzivatele(i);
            // The filters are independent: a user has to pass both to be listed.
            if ((FPouzeInterni && uzivatel->Cele2() != 1) || (!FVcetneLumraSystem && uzivatel->Id() == IdLumraSystem))
                continue;
            PridejPolozku(uzivatel->Id(), uzivatel->Nazev());
        }
        const int index = vybrany.isEmpty() ? -1 : findData(vybrany);
        // An empty list gives -1, no selection.
        VyberTise(index >= 0 ? index : (count() > 0 ? 0 : -1));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnData"));
    }
}

void TKComboUzivatel::SetIdUzivatele(const QString& value)
{
    if (value.isEmpty() || value == PrazdneCislo) {
        VyberTise(-1);
        return;
    }
    int index = findData(value);
    // This second lookup can fail too, when the filters hide the logged-in user; the message below
    // then names the id first asked for.
    if (index < 0 && FAutoLoginIdOnError)
        index = findData(TKBaseUser::DejIdUzivatele(DejUzivatele()));
    if (index < 0) {
        if (TKBaseUser* user = DejUzivatele())
            user->MsgError(QStringLiteral("TKComboUzivatel.SetIdUzivatele: Hodnota ") + value +
                               QStringLiteral(" nenalezena"),
                           QString(), 0, kve_Mala, QString());
        return;
    }
    VyberTise(index);
    // Reached only after a listed user was selected; deselecting and a failed lookup return
    // earlier.
    Click();
}

void TKComboUzivatel::keyPressEvent(QKeyEvent* event)
{
    // Only plain F5 refills; with a modifier the key goes to the base class.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        NaplnData();
        event->accept();
        return;
    }
    TKLookupCombo::keyPressEvent(event);
}
