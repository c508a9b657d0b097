/*
 * Lays out the supplier order filter as a form and carries its values both ways between the
 * controls and the named filter parameters. A user's edit leads to DoVisualToParams, but the
 * acceptance box goes through ChBoxObjPrijataChange first, which adjusts its two date pickers. The
 * protected constructor builds and connects the controls without calling Dokonci, so that the
 * customer orders' panel can add its own controls before that call.
 */
#include "visual/filters/TFrameFiltPanelObjedDod.h"

#include "nonvisual/filters/TDruhFiltruObjednavky.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>

// Used for supplier orders only. The customer orders' panel calls the protected constructor
// directly, because it has its own filter bar and must call Dokonci itself once its extra controls
// exist.
TFrameFiltPanelObjedDod::TFrameFiltPanelObjedDod(QWidget* parent)
    : TFrameFiltPanelObjedDod(TDruhFiltruObjednavky::ObjedDod(), parent)
{
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarObjDodav(p); };
    Dokonci();
}

TFrameFiltPanelObjedDod::TFrameFiltPanelObjedDod(const TDruhFiltru& druh, QWidget* parent)
    : TFrameFiltPanel(druh, parent), FUcelDod(new TKComboCiselnik(this)),
      FPrijata(TristavovyBox(QStringLiteral("Objednávka byla přijata"), this)), FPrijataOd(DatumovyPicker(this)),
      FPrijataDo(DatumovyPicker(this)), FVykryta(TristavovyBox(QStringLiteral("Objednávka zcela vykryta"), this)),
      FDodaniOd(DatumovyPicker(this)), FDodaniDo(DatumovyPicker(this)), FRozvrzeni(new QFormLayout(this))
{
    FUcelDod->SetPovinny(false);
    FUcelDod->SetJmenoCiselniku(QStringLiteral("UCEL_DODAV"));
    FRozvrzeni->addRow(QStringLiteral("Účel dodávky"), FUcelDod);
    FRozvrzeni->addRow(FPrijata);
    FRozvrzeni->addRow(QStringLiteral("Přijata od"), FPrijataOd);
    FRozvrzeni->addRow(QStringLiteral("do"), FPrijataDo);
    FRozvrzeni->addRow(FVykryta);
    FRozvrzeni->addRow(QStringLiteral("Pož. dodání od"), FDodaniOd);
    FRozvrzeni->addRow(QStringLiteral("do"), FDodaniDo);
    // The signals activated and clicked come from user actions only, so setting the combo or the
    // boxes in ParamsToVisual does not trigger these slots.
    connect(FUcelDod, &QComboBox::activated, this, &TFrameFiltPanelObjedDod::DoVisualToParams);
    connect(FPrijata, &QCheckBox::clicked, this, &TFrameFiltPanelObjedDod::ChBoxObjPrijataChange);
    connect(FVykryta, &QCheckBox::clicked, this, &TFrameFiltPanelObjedDod::DoVisualToParams);
    for (QDateEdit* picker : {FPrijataOd, FPrijataDo, FDodaniOd, FDodaniDo})
        connect(picker, &QDateEdit::editingFinished, this, &TFrameFiltPanelObjedDod::DoVisualToParams);
}

void TFrameFiltPanelObjedDod::ChBoxObjPrijataChange()
{
    // Only the unchecked state locks the dates. The partially checked state of this three-state
    // box leaves them editable, just as the checked one does.
    const bool neprijata = FPrijata->checkState() == Qt::Unchecked;
    for (QDateEdit* picker : {FPrijataOd, FPrijataDo}) {
        // Each picker's own minimum date serves as its empty state. Ticking the box again unlocks
        // the pickers but does not bring back the dates that were there before.
        picker->setReadOnly(neprijata);
        if (neprijata)
            picker->setDate(picker->minimumDate());
    }
    DoVisualToParams();
}

void TFrameFiltPanelObjedDod::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FUcelDod->SetHodnota(params->DejParam(QStringLiteral("UCEL_DODAVKY"))->Value().toString());
    FPrijata->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(QStringLiteral("PRIJATA"))->Value()));
    NastavPicker(FPrijataOd, params->DejParam(QStringLiteral("PRIJATA_OD"))->Value());
    NastavPicker(FPrijataDo, params->DejParam(QStringLiteral("PRIJATA_DO"))->Value());
    ChBoxObjPrijataChange();
    FVykryta->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(QStringLiteral("VYKRYTA"))->Value()));
    NastavPicker(FDodaniOd, params->DejParam(QStringLiteral("DODANI_OD"))->Value());
    NastavPicker(FDodaniDo, params->DejParam(QStringLiteral("DODANI_DO"))->Value());
}

void TFrameFiltPanelObjedDod::VisualToParams()
{
    TKFilterParams* params = GetParams();
    TKFilterParam* ucel = params->DejParam(QStringLiteral("UCEL_DODAVKY"));
    ucel->SetValue(KlicNeboStart(*FUcelDod, *ucel));
    params->DejParam(QStringLiteral("PRIJATA"))->SetValue(TKXFilterBarZaskrtnuti::StavParametru(FPrijata->checkState()));
    // A picker at none gives the start (no value), so it stays inactive.
    const auto datum = [params](const char* jmeno, const QDateEdit* picker) {
        TKFilterParam* p = params->DejParam(QString::fromLatin1(jmeno));
        const TDateTime den = DatumPickeru(picker);
        // The start value belongs to the parameter itself, so the four dates need not share one.
        // For example, with only the lower delivery date filled in, DODANI_OD gets that date and
        // DODANI_DO goes back to its start.
        p->SetValue(den > 0 ? QVariant(den) : p->ValueStart());
    };
    datum("PRIJATA_OD", FPrijataOd);
    datum("PRIJATA_DO", FPrijataDo);
    params->DejParam(QStringLiteral("VYKRYTA"))->SetValue(TKXFilterBarZaskrtnuti::StavParametru(FVykryta->checkState()));
    datum("DODANI_OD", FDodaniOd);
    datum("DODANI_DO", FDodaniDo);
}
