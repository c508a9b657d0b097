// The contact viewer's new payment reminder, made from the contact's
// reminder template.
#include "app/contacts/FmeViewKontakt.h"

#include "app/contacts/model/KDotazyKontaktu.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QAction>
#include <QMenu>

// Adds the menu action for a new payment reminder and opens the reminder from the contact's
// template. The action is created hidden, ObnovNovouUpominku shows and enables it for the current
// contact, and ActNovaUpominkaExecute finds the template and sends the request to the viewer.
void TFmViewKontakt::VytvorNovouUpominku()
{
    FActNovaUpominka = new QAction(QStringLiteral("Nová platební upomínka"), this);
    FActNovaUpominka->setObjectName(QStringLiteral("ActNovaUpominka"));
    connect(FActNovaUpominka, &QAction::triggered, this, &TFmViewKontakt::ActNovaUpominkaExecute);
    if (QMenu* souvisi = findChild<QMenu*>(QStringLiteral("SubMnNovySouvisi"))) {
        const QList<QAction*> polozky = souvisi->actions();
        // Becomes the fifth item. In a menu with four items or fewer the null position makes Qt
        // append it at the end.
        souvisi->insertAction(polozky.size() > 4 ? polozky.at(4) : nullptr, FActNovaUpominka);
    }
    FActNovaUpominka->setVisible(false);
}

void TFmViewKontakt::ObnovNovouUpominku()
{
    const QString id = Hodnota("ID_OBJCT");
    // Visibility depends on the contact and on the access to purchase data. Whether the action is
    // enabled is decided separately below.
    const bool viditelna = !id.isEmpty() && FQueKontakt->UkazInfoNakup();
    FActNovaUpominka->setVisible(viditelna);
    if (!viditelna)
        return;
    try {
        // The overdue balance is compared first, so without a debt the server is not asked at all.
        FActNovaUpominka->setEnabled(Saldo().PohlPoSplat > Currency()
                                     && TDbZakl::Current().WDbLumravia().DejSQLBool(KDotazyKontaktu::SqlUpominkaPovolena(id)));
    } catch (std::exception& e) {
        // If the permission cannot be determined, the action stays visible but disabled.
        FActNovaUpominka->setEnabled(false);
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
}

void TFmViewKontakt::ActNovaUpominkaExecute()
{
    const QString id = Hodnota("ID_OBJCT");
    if (id.isEmpty())
        return;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        const QString idSablony =
            session.DejSQLStr(KDotazyKontaktu::SqlSablonyUpominky(id));
        // Without a template the user gets a warning and no viewer opens.
        if (idSablony.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nelze určit šablonu pro upomínku"));
            return;
        }
        TKDatObjekt sablona;
        sablona.Stabilizuj(idSablony);
        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(sablona.KodTridy());
        zadost.SetMasterObjekt(GetAktObj());
        zadost.SetSablona(&sablona);
        zadost.SetSablonaUrcena(1);
        zadost.SetRezim(kzp_ZeSablony);
        TGlobAkce::Current().OtevriProhlizec(zadost, nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNovaUpominkaExecute"));
    }
}
