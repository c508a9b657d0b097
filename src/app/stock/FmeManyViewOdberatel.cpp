/*
 * Keeps a list of linked contacts and a frame of price conditions below it in step. Each scroll,
 * and each change of the master, closes the frame's detail and loads it again for the current
 * link. Before a scroll the frame is asked to save its entry, and a refusal aborts the move, so
 * the row and its conditions stay together. A wrong relation type or master is stopped before the
 * base class gets it. Write access to the master decides whether the editing actions may stay
 * enabled.
 */
#include "app/stock/FmeManyViewOdberatel.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KCenikProd.h"
#include "app/viewers/links/FramCenPodm.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"

#include <QAction>
#include <QLayout>

namespace {

// Runs in the constructor's initializer list, before the members of the class exist, so it uses
// nothing of the viewer itself.
std::unique_ptr<TKWQuerySezDO> SeznamOdberatelu()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&TDbZakl::Current().WDbLumravia());
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetSeznamKomplet(false);
    return seznam;
}

} // namespace

TFmManyViewOdberatel::TFmManyViewOdberatel(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewOdberatel"), QStringLiteral("OBSU"), SeznamOdberatelu())
{
    SetKodTridyAktual(QStringLiteral("OBSU"));
    FCenPodm = new TFrameCenPodm(PanelPlocha());
    FCenPodm->setObjectName(QStringLiteral("FrameCenPodm"));
    FCenPodm->SetZobrazHlavicku(false);
    PanelPlocha()->layout()->addWidget(FCenPodm);
    DokonciVytvoreni();
    // A half-entered price condition is posted before the row is left.
    GetQueSeznamDO()->BeforeScroll = [this](TDataSet*) {
        if (!LzeOpustit())
            Abort();
    };
}

TFmManyViewOdberatel::~TFmManyViewOdberatel()
{
    // The frame is a child widget that the base destructors delete later, so the pointer is still
    // valid here.
    FCenPodm->ZavriDetail();
}

void TFmManyViewOdberatel::SetTypVazby(int typ)
{
    if (typ != TypVazbyOdberatele) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Druh propojení mezi objekty musí být \"Kontaktu (odběrateli) "
                                                         "prodáváme podle ceníku\""),
                                          {}, {}, kve_Kriticka);
        Abort();
    }
    TFmManyView::SetTypVazby(typ);
}

void TFmManyViewOdberatel::SetMasterObjekt(const TKDatObjekt* objekt)
{
    // A null master or one without an id passes, which is how the list is emptied. The class code
    // is compared by its beginning, so codes derived from the price list's code pass too.
    if (objekt && !objekt->Id().isEmpty() && !objekt->KodTridy().startsWith(KCenikProd::KodTridy)) {
        // When the class is not found, the message shows its bare code instead of its name.
        TKDatovaTrida* trida = DejDatoveTridy() ? DejDatoveTridy()->DejTriduPodleKodu(KCenikProd::KodTridy, false) : nullptr;
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nadřízeným objektem není ") +
                                              (trida ? trida->Nazev() : KCenikProd::KodTridy),
                                          objekt->Id(), objekt->Nazev(), kve_Kriticka);
        Abort();
    }
    TFmManyView::SetMasterObjekt(objekt);
    UkazPodminky();
}

void TFmManyViewOdberatel::RefreshSeznam()
{
    TFmManyView::RefreshSeznam();
    if (FCenPodm)
        FCenPodm->RefreshData();
}

bool TFmManyViewOdberatel::LzeOpustit()
{
    return !FCenPodm || FCenPodm->UlozDetail();
}

void TFmManyViewOdberatel::QueSeznamDOAfterScroll()
{
    TFmManyView::QueSeznamDOAfterScroll();
    UkazPodminky();
}

void TFmManyViewOdberatel::UkazPodminky()
{
    if (!FCenPodm)
        return;
    FCenPodm->ZavriDetail();
    // An empty or closed list, no link, or a link without an id all load 0. A link with the id
    // "4711" loads 4711.
    TKVazba* vazba = GetQueSeznamDO() && GetQueSeznamDO()->Active() && !GetQueSeznamDO()->IsEmpty() ? GetVazba() : nullptr;
    FCenPodm->NactiDetail(vazba && !vazba->Id().isEmpty() ? vazba->Id().toLongLong() : 0);
}

void TFmManyViewOdberatel::RefrEnabAkce()
{
    TFmManyView::RefrEnabAkce();
    const QString master = MasterObjekt()->Id();
    // The base has already set the actions by its own rules. From here they are only disabled, so
    // write access never enables what the base has switched off.
    if (master.isEmpty() || TDbZakl::Current().WDbLumravia().PravoObjctUziv(master, TKSQLConnection::PristupZapis, QString()))
        return;
    for (QAction* akce : {KActQueDelSouvisi(), KActQueEdtSouvisi(), KActQueInsSouvisi(), KActQueInsLSchranka(),
                          KActQueInsObjekt(), KActQueDeleteObject()})
        if (akce)
            akce->setEnabled(false);
}
