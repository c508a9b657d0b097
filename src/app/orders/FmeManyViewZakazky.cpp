/*
 * Sets up a list view with a detail panel by handing two queries to the base class, one for the
 * rows and one for the single job shown beside them. The panel's controls are bound to DsObjekt(),
 * so no code here copies values into them. Once the list has opened, QueSeznamDOAfterOpen gives
 * the detail query the current job's id and opens it if needed.
 */
#include "app/orders/FmeManyViewZakazky.h"

#include "app/orders/model/KSmlouva.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryObsahZakazka.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QLayout>
#include <QMenu>

namespace {

// Runs in the constructor's initializer list, before the base class exists, so it is a free
// function that touches nothing of the view. Ownership passes on with the returned pointer.
std::unique_ptr<TKWQuerySezDO> SeznamZakazek()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSezZakazky"));
    seznam->SetConnection(&TDbZakl::Current().WDbLumravia());
    seznam->SetMasterTypVazby(KSmlouva::TypVazbyZakazky);
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetSeznamKomplet(false);
    seznam->SetOrder(QStringLiteral("DAT_VZNIK_OBJCT desc"));
    return seznam;
}

// Returned closed and without an object id; QueSeznamDOAfterOpen supplies both.
std::unique_ptr<TKWQuery> DetailZakazky()
{
    auto detail = std::make_unique<TKWQueryTrida>();
    detail->setObjectName(QStringLiteral("QueObjekt"));
    detail->SetConnection(&TDbZakl::Current().WDbLumravia());
    detail->SetKodTridy(TKWQueryObsahZakazka::KodZakazky);
    return detail;
}

} // namespace

TFmManyViewZakazky::TFmManyViewZakazky(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewZakazky"), TKWQueryObsahZakazka::KodZakazky, SeznamZakazek(),
                  DetailZakazky())
{
    SetKodTridyAktual(TKWQueryObsahZakazka::KodZakazky);
    QWidget* plocha = PanelPlocha();
    FZakaznik = new TKBoxAdresa(plocha);
    FZakaznik->setObjectName(QStringLiteral("BoxAdrZakaznik"));
    FZakaznik->setTitle(QStringLiteral("Zákazník"));
    FZakaznik->SetKodTridy(QStringLiteral("OBSU"));
    FZakaznik->SetDruhAdresy(k_daHlavni);
    FZakaznik->SetRezim(k_raKomplet);
    FZakaznik->SetZobrazIco(false);
    FZakaznik->SetDataSource(DsObjekt());
    FZakaznik->SetDataFieldSubjc(QStringLiteral("ID_SUBJC_ZAKAZ"));
    plocha->layout()->addWidget(FZakaznik);
    auto* udaje = new QWidget(plocha);
    auto* formular = new QFormLayout(udaje);
    // Each pair is a caption and a field name. The field also names the control: NAZEV_OBJCT gives
    // "DBEditNAZEV_OBJCT". Captions hold accented letters and so need fromUtf8.
    for (const auto& [popis, pole] : {std::pair{"Název", "NAZEV_OBJCT"}, std::pair{"Zodpovídá", "ID_OWNUSR_OBJCT"}}) {
        auto* edit = new TKDBEdit(udaje);
        edit->setObjectName(QStringLiteral("DBEdit") + QLatin1String(pole));
        edit->SetDataSource(DsObjekt());
        edit->SetDataField(QLatin1String(pole));
        edit->setReadOnly(true);
        formular->addRow(QString::fromUtf8(popis), edit);
    }
    plocha->layout()->addWidget(udaje);
    // The list keeps the larger part beside the job's panel.
    plocha->setMaximumWidth(340);
    // The list keeps its columns as the user leaves them.
    if (QAction* poradi = KXPopMnSeznam()->findChild<QAction*>(QStringLiteral("KXItmUlozPoradi")))
        poradi->setVisible(false);
    // Comes last, when the customer box and both edits are already in the panel.
    DokonciVytvoreni();
}

TFmManyViewZakazky::~TFmManyViewZakazky() = default;

void TFmManyViewZakazky::QueSeznamDOAfterOpen()
{
    TFmManyView::QueSeznamDOAfterOpen();
    if (TKWQuery* detail = GetQueObjekt()) {
        // An empty list has no current job, so the detail gets an empty id instead of one left
        // from the previous master.
        const TKDatObjekt* zakazka = GetQueSeznamDO()->IsEmpty() ? nullptr : GetAktObj();
        detail->SetIdObjektu(zakazka ? zakazka->Id() : QString());
        // The id is set before the first Open; a query already open only gets the new id.
        if (!detail->Active())
            detail->Open();
    }
}
