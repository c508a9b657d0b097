/*
 * Extends the shared item filter panel with the fields for assets and moves their values to and
 * from the filter parameters. The base class supplies the layouts to which the new rows are added,
 * and its loading and storing run before the ones here. Three tables pair widgets with parameter
 * names by widget type, and the constructor, ParamsToVisual and VisualToParams walk the same
 * tables. The cost centre can be typed or chosen in a dialog, and both ways end in
 * DoVisualToParams.
 */
#include "visual/filters/TFrameFiltPanelMajetek.h"

#include "nonvisual/filters/TDruhFiltruPredmety.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarPredmety.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// The base constructor runs first, so its layouts are ready to be extended in the body.
TFrameFiltPanelMajetek::TFrameFiltPanelMajetek(QWidget* parent)
    : TFrameFiltPanelPredmetZaklad(TDruhFiltruPredmety::Majetek(), parent), FPecuje(ComboUzivatelu(this)),
      FStav(CiselnikFiltru(QStringLiteral("STAV_MAJETKU"), this)), FUcetEvid(new QLineEdit(this)), FUcetPoriz(new QLineEdit(this)),
      FUcetOprav(new QLineEdit(this)), FOdpisSkup(CiselnikFiltru(QStringLiteral("ODPIS_SKUP"), this)),
      FStredisko(new QLineEdit(this)), FFormaEvid(CiselnikFiltru(QStringLiteral("FRM_EVID_MAJ"), this)),
      FHmotny(TristavovyBox(QStringLiteral("Hmotný majetek"), this))
{
    FPecuje->SetPouzeInterni(true);
    // This row joins the form that the base provides, while the other asset fields get a form of
    // their own below.
    DalsiUdaje()->addRow(QStringLiteral("Kdo pečuje"), FPecuje);
    auto* majetek = new QFormLayout;
    majetek->addRow(QStringLiteral("Stav"), FStav);
    majetek->addRow(QStringLiteral("Evidenční účet"), FUcetEvid);
    majetek->addRow(QStringLiteral("Účet pořízení"), FUcetPoriz);
    majetek->addRow(QStringLiteral("Účet oprávek"), FUcetOprav);
    majetek->addRow(QStringLiteral("Odpis. skupina"), FOdpisSkup);
    auto* stredisko = new QHBoxLayout;
    auto* tlacitko = new QToolButton(this);
    tlacitko->setText(QStringLiteral("··"));
    stredisko->addWidget(FStredisko);
    stredisko->addWidget(tlacitko);
    majetek->addRow(QStringLiteral("Středisko"), stredisko);
    majetek->addRow(QStringLiteral("Evid."), FFormaEvid);
    majetek->addRow(FHmotny);
    Rozvrzeni()->addLayout(majetek);
    auto* vlastnosti = new QGroupBox(QStringLiteral("Vlastnosti"), this);
    auto* boxy = new QVBoxLayout(vlastnosti);
    // These four are created here and not in the initialiser list because their parent group is
    // local to the constructor. They have to be assigned before TristavoveBoxy is called below,
    // since it copies the pointers.
    FPorizovani = TristavovyBox(QStringLiteral("Pořizování zahájeno"), vlastnosti);
    FPrevzat = TristavovyBox(QStringLiteral("Převzat pečujícím"), vlastnosti);
    FUzivani = TristavovyBox(QStringLiteral("Užívání zahájeno"), vlastnosti);
    FVyrazen = TristavovyBox(QStringLiteral("Vyřazen z evidence"), vlastnosti);
    for (QCheckBox* box : {FPorizovani, FPrevzat, FUzivani, FVyrazen})
        boxy->addWidget(box);
    Rozvrzeni()->addWidget(vlastnosti);
    // Added last so that the spare height falls below everything, including the rows from the
    // base.
    Rozvrzeni()->addStretch();

    // The caretaker combo is of another type than the code lists, so it isn't in their table and
    // is connected, loaded and stored on its own.
    connect(FPecuje, &QComboBox::activated, this, &TFrameFiltPanelMajetek::DoVisualToParams);
    for (const auto& [combo, jmeno] : Ciselniky())
        connect(combo, &QComboBox::activated, this, &TFrameFiltPanelMajetek::DoVisualToParams);
    for (const auto& [edit, jmeno] : Texty())
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelMajetek::DoVisualToParams);
    for (const auto& [box, jmeno] : TristavoveBoxy())
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelMajetek::DoVisualToParams);
    connect(tlacitko, &QToolButton::clicked, this, &TFrameFiltPanelMajetek::EdStrediskoClickButton);
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarMajetek(p); };
    Dokonci();
}

// A box added to this table is connected, loaded and stored with no further code.
std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelMajetek::TristavoveBoxy() const
{
    return {{FHmotny, QStringLiteral("HMOTNY_MAJ")},
            {FPorizovani, QStringLiteral("START_PORIZENI")},
            {FPrevzat, QStringLiteral("PREVZAT_PECUJICIM")},
            {FUzivani, QStringLiteral("START_UZIVANI")},
            {FVyrazen, QStringLiteral("VYRAZEN_Z_EVID")}};
}

std::vector<std::pair<QLineEdit*, QString>> TFrameFiltPanelMajetek::Texty() const
{
    return {{FUcetEvid, QStringLiteral("UCET_EVID")},
            {FUcetPoriz, QStringLiteral("UCET_PORIZ")},
            {FUcetOprav, QStringLiteral("UCET_OPRAV")},
            {FStredisko, QStringLiteral("STREDISKO")}};
}

std::vector<std::pair<TKComboCiselnik*, QString>> TFrameFiltPanelMajetek::Ciselniky() const
{
    // The second value is the parameter name, which can differ from the name of the code list:
    // FOdpisSkup shows the list ODPIS_SKUP but is stored in ODPIS_SKUPINA.
    return {{FStav, QStringLiteral("STAV_MAJETKU")},
            {FOdpisSkup, QStringLiteral("ODPIS_SKUPINA")},
            {FFormaEvid, QStringLiteral("FORMA_EVID_MAJET")}};
}

// The dialog works on a copy of the current text. The field changes only when the call returns
// true, so a cancelled choice leaves both the field and the parameters as they were.
void TFrameFiltPanelMajetek::EdStrediskoClickButton()
{
    QString hodnota = FStredisko->text();
    try {
        if (DejCiselnikProHodnotu(QStringLiteral("TSTRED"), hodnota, this)) {
            FStredisko->setText(hodnota);
            // setText doesn't emit editingFinished, so the new value has to be passed on by hand.
            DoVisualToParams();
        }
    } catch (const EAbort&) {
        // The user cancelled the choice.
    }
}

// Every parameter named in the tables, and the caretaker's, has to be in the set, as the values
// are read without a fallback.
void TFrameFiltPanelMajetek::ParamsToVisual()
{
    TFrameFiltPanelPredmetZaklad::ParamsToVisual();
    TKFilterParams* params = GetParams();
    FPecuje->SetIdUzivatele(params->DejParam(QStringLiteral("ID_PECUJE_PREDM"))->Value().toString());
    for (const auto& [combo, jmeno] : Ciselniky())
        combo->SetHodnota(params->DejParam(jmeno)->Value().toString());
    for (const auto& [edit, jmeno] : Texty())
        edit->setText(params->DejParam(jmeno)->Value().toString());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(jmeno)->Value()));
}

// Mirrors ParamsToVisual, with the base storing its part first and the same parameters required.
void TFrameFiltPanelMajetek::VisualToParams()
{
    TFrameFiltPanelPredmetZaklad::VisualToParams();
    TKFilterParams* params = GetParams();
    const QString pecuje = FPecuje->IdUzivatele();
    // No caretaker is stored as "0" instead of an empty string.
    params->DejParam(QStringLiteral("ID_PECUJE_PREDM"))->SetValue(pecuje.isEmpty() ? QStringLiteral("0") : pecuje);
    for (const auto& [combo, jmeno] : Ciselniky()) {
        TKFilterParam* p = params->DejParam(jmeno);
        // The parameter is passed in as well, because KlicNeboStart works out the value from both.
        p->SetValue(KlicNeboStart(*combo, *p));
    }
    for (const auto& [edit, jmeno] : Texty())
        params->DejParam(jmeno)->SetValue(edit->text());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        params->DejParam(jmeno)->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
}
