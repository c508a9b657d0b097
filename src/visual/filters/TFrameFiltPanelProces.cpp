/*
 * Builds the filter panel for processes and copies its values between the controls and the filter
 * parameters. TVolby decides at construction which optional controls exist and which parameter
 * names are used; a control that is left out stays a null pointer. ParamsToVisual fills the
 * controls, VisualToParams writes them back, and the handlers of user changes end in
 * DoVisualToParams. Both directions must agree on the parameter names. The three derived frames
 * contribute only a filter kind and a set of options.
 */
#include "visual/filters/TFrameFiltPanelProces.h"

#include "nonvisual/filters/TDruhFiltruProcesy.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboEtapyTridy.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarUprava.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Tied by position to FVlastnosti and to the captions in Vytvor: index 0 is "Kompletní info",
// index 4 "Finální kontrola". Reordering one list alone would bind a box to another box's
// parameter.
const char* const Vlastnosti[] = {"CHECK_INFO_KOMPLET", "CHECK_VYRESEN", "CHECK_ZDOKUMENTOVAN", "CHECK_PROVEREN",
                                  "CHECK_FINAL_CTR"};

// The choice is optional, so the combo may have no id; VisualToParams then writes "0".
TKComboEtapyTridy* ComboEtap(TComboETdruh druh, QWidget* parent)
{
    auto* combo = new TKComboEtapyTridy(parent);
    combo->SetDruh(druh);
    combo->SetPovinnyUdaj(false);
    return combo;
}

} // namespace

// Default options: the scenario is kept in ID_SERVO, and there is no priority group, linked
// object, class field or property box.
TFrameFiltPanelProces::TFrameFiltPanelProces(QWidget* parent)
    : TFrameFiltPanelProces(TDruhFiltruProcesy::Proces(), TVolby(), parent)
{
}

// FVolby and the five permanent controls are ready before the body runs, because Vytvor reads the
// options and lays the controls out.
TFrameFiltPanelProces::TFrameFiltPanelProces(const TDruhFiltru& druh, const TVolby& volby, QWidget* parent)
    : TFrameFiltPanel(druh, parent), FVolby(volby), FScenar(ComboEtap(k_ScenareProcesu, this)),
      FEtapa(ComboEtap(k_EtapyProcesu, this)), FVcetVyriz(ZaskrtnutyBox(QStringLiteral("Včetně vyřízených"), this)),
      FOdpoved(ComboUzivatelu(this)), FRefEtapy(ComboUzivatelu(this))
{
    Vytvor();
}

void TFrameFiltPanelProces::Vytvor()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Scénář / V etapě"), this));
    layout->addWidget(FScenar);
    layout->addWidget(FEtapa);
    layout->addWidget(FVcetVyriz);
    layout->addWidget(new QLabel(QStringLiteral("Odp.osoba / Ref. etapy"), this));
    layout->addWidget(FOdpoved);
    layout->addWidget(FRefEtapy);
    for (TKComboEtapyTridy* combo : {FScenar, FEtapa})
        combo->OnClick = [this](QObject*) { DoVisualToParams(); };
    for (TKComboUzivatel* combo : {FOdpoved, FRefEtapy})
        combo->OnClick = [this](QObject*) { DoVisualToParams(); };
    // clicked comes from the user and not from setChecked, so filling the box in ParamsToVisual
    // does not start a write back.
    connect(FVcetVyriz, &QCheckBox::clicked, this, &TFrameFiltPanelProces::DoVisualToParams);
    auto* dalsi = new QFormLayout;
    // Without this option FPropObj stays null, and both copying methods then skip ID_VEC.
    if (FVolby.Objekt) {
        FPropObj = new TKEditObjekt(this);
        FPropObj->SetKodTridy(QStringLiteral("OB"));
        FPropObj->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
        dalsi->addRow(QStringLiteral("Propojení s objektem"), FPropObj);
    }
    if (FVolby.Uprava) {
        FKodTridy = new QLineEdit(this);
        // Typed letters turn into capitals at once, "ob" into "OB". setText does not emit
        // textEdited, so the handler does not call itself.
        connect(FKodTridy, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (text != text.toUpper())
                FKodTridy->setText(text.toUpper());
        });
        connect(FKodTridy, &QLineEdit::editingFinished, this, &TFrameFiltPanelProces::DoVisualToParams);
        dalsi->addRow(QStringLiteral("Týká se třídy"), FKodTridy);
    }
    layout->addLayout(dalsi);
    // The name of the lower bound alone decides about the whole group. Both combos are created
    // together, so the other methods test just FPriorOd before using the two.
    if (!FVolby.PrioritaOd.isEmpty()) {
        auto* priorita = new QGroupBox(FVolby.PopisPriority, this);
        auto* meze = new QHBoxLayout(priorita);
        FPriorOd = CiselnikFiltru(QStringLiteral("Priorita5"), priorita);
        FPriorDo = CiselnikFiltru(QStringLiteral("Priorita5"), priorita);
        meze->addWidget(new QLabel(QStringLiteral("Od :"), priorita));
        meze->addWidget(FPriorOd);
        meze->addWidget(new QLabel(QStringLiteral("Do :"), priorita));
        meze->addWidget(FPriorDo);
        connect(FPriorOd, &QComboBox::activated, this, &TFrameFiltPanelProces::CoCisPriorOdChange);
        connect(FPriorDo, &QComboBox::activated, this, &TFrameFiltPanelProces::CoCisPriorDoChange);
        layout->addWidget(priorita);
    }
    // The same option that adds the class field also adds the property boxes and chooses the bar
    // class. Without it the elements of FVlastnosti stay null.
    if (FVolby.Uprava) {
        auto* skupina = new QGroupBox(QStringLiteral("Vlastnosti"), this);
        auto* boxy = new QVBoxLayout(skupina);
        const char* const popisky[] = {"Kompletní info", "Vyřešeno", "Zdokumentováno", "Prověřeno", "Finální kontrola"};
        for (size_t i = 0; i < FVlastnosti.size(); ++i) {
            FVlastnosti[i] = TristavovyBox(QString::fromUtf8(popisky[i]), skupina);
            boxy->addWidget(FVlastnosti[i]);
            connect(FVlastnosti[i], &QCheckBox::clicked, this, &TFrameFiltPanelProces::DoVisualToParams);
        }
        layout->addWidget(skupina);
        TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarUprava(p); };
    }
    layout->addStretch();
    // Runs last, when all controls of the chosen options exist.
    Dokonci();
}

// The base class takes the class code first. A combo gets the connection just once, while it has
// none, and before its class code; later calls change only the class.
void TFrameFiltPanelProces::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    for (TKComboEtapyTridy* combo : {FScenar, FEtapa}) {
        if (!combo->Database())
            combo->SetDatabase(DejKSQLConnection());
        combo->SetKodTridy(kodTridy);
    }
}

// The lower bound was changed, so the upper one is recomputed from both and put into its combo
// before the parameters are written. They thus receive the adjusted pair.
void TFrameFiltPanelProces::CoCisPriorOdChange()
{
    FPriorDo->SetHodnota(TDruhFiltruProcesy::HorniPoZmeneDolni(FPriorOd->Hodnota(), FPriorDo->Hodnota()));
    DoVisualToParams();
}

// Mirror of CoCisPriorOdChange: here the upper bound leads and the lower one gives way.
void TFrameFiltPanelProces::CoCisPriorDoChange()
{
    FPriorOd->SetHodnota(TDruhFiltruProcesy::DolniPoZmeneHorni(FPriorOd->Hodnota(), FPriorDo->Hodnota()));
    DoVisualToParams();
}

void TFrameFiltPanelProces::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    // A missing parameter reads as empty text, so a filter kind without it leaves the control
    // empty.
    const auto text = [params](const QString& jmeno) {
        const TKFilterParam* p = params->DejParam(jmeno);
        return p ? p->Value().toString() : QString();
    };
    // "0" is how the parameters say "none" (VisualToParams writes it), not a stage id.
    const auto etapa = [&text](const QString& jmeno) {
        const QString id = text(jmeno);
        return id == QLatin1String("0") ? QString() : id;
    };
    FScenar->SetIdAktual(etapa(FVolby.Scenar));
    FEtapa->SetIdAktual(etapa(QStringLiteral("ID_STAGE")));
    // Unlike the texts, the box keeps its present state when the parameter does not exist.
    if (const TKFilterParam* p = params->DejParam(FVolby.Vyrizene))
        FVcetVyriz->setChecked(p->Value().toBool());
    FOdpoved->SetIdUzivatele(text(QStringLiteral("ID_VLASTNIK")));
    FRefEtapy->SetIdUzivatele(text(QStringLiteral("ID_REFET")));
    if (FPropObj)
        FPropObj->SetIdObjektu(text(QStringLiteral("ID_VEC")));
    if (FKodTridy)
        FKodTridy->setText(text(QStringLiteral("KOD_TRIDY")));
    if (FPriorOd) {
        FPriorOd->SetHodnota(text(FVolby.PrioritaOd));
        FPriorDo->SetHodnota(text(FVolby.PrioritaDo));
    }
    // The option stands in the loop condition because the boxes exist only with it. With the
    // option on, the filter kind has to define all five parameters.
    for (size_t i = 0; FVolby.Uprava && i < FVlastnosti.size(); ++i)
        FVlastnosti[i]->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(QLatin1String(Vlastnosti[i]))->Value()));
}

void TFrameFiltPanelProces::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // A name the filter kind does not define is skipped, so one method serves all four frames.
    const auto nastav = [params](const QString& jmeno, const QVariant& hodnota) {
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(hodnota);
    };
    const auto id = [](const QString& hodnota) { return hodnota.isEmpty() ? QStringLiteral("0") : hodnota; };
    nastav(FVolby.Scenar, id(FScenar->IdAktual()));
    nastav(QStringLiteral("ID_STAGE"), id(FEtapa->IdAktual()));
    nastav(FVolby.Vyrizene, FVcetVyriz->isChecked());
    nastav(QStringLiteral("ID_VLASTNIK"), id(FOdpoved->IdUzivatele()));
    nastav(QStringLiteral("ID_REFET"), id(FRefEtapy->IdUzivatele()));
    // The object's id is written as it is, without turning an empty one into "0".
    if (FPropObj)
        nastav(QStringLiteral("ID_VEC"), FPropObj->IdObjektu());
    if (FKodTridy)
        nastav(QStringLiteral("KOD_TRIDY"), FKodTridy->text());
    // KlicNeboStart needs the parameter as well as the combo, so nastav, which takes a finished
    // value, cannot be used here.
    if (FPriorOd)
        for (const auto& [combo, jmeno] : {std::pair{FPriorOd, FVolby.PrioritaOd}, std::pair{FPriorDo, FVolby.PrioritaDo}})
            if (TKFilterParam* p = params->DejParam(jmeno))
                p->SetValue(KlicNeboStart(*combo, *p));
    // StavParametru converts the three box states for the parameter; ParamsToVisual goes the other
    // way through StavBoxu.
    for (size_t i = 0; FVolby.Uprava && i < FVlastnosti.size(); ++i)
        nastav(QLatin1String(Vlastnosti[i]), TKXFilterBarZaskrtnuti::StavParametru(FVlastnosti[i]->checkState()));
}

// The options are given by position in the order of TVolby. The last two are Objekt and Uprava:
// here the linked object is shown, while the class field and properties are not. Swapping the two
// would still compile.
TFrameFiltPanelPozad::TFrameFiltPanelPozad(QWidget* parent)
    : TFrameFiltPanelProces(TDruhFiltruProcesy::Pozadavek(),
                            {QStringLiteral("ID_SERVO"), QStringLiteral("STAGE_END"), QStringLiteral("PRIORITA_ZADAV_OD"),
                             QStringLiteral("PRIORITA_ZADAV_DO"), QStringLiteral("Priorita zadavatele"), true, false},
                            parent)
{
}

// Both switches are off, so only the priority group joins the basic controls.
TFrameFiltPanelPrace::TFrameFiltPanelPrace(QWidget* parent)
    : TFrameFiltPanelProces(TDruhFiltruProcesy::Prace(),
                            {QStringLiteral("ID_SERVO"), QStringLiteral("STAGE_VYRIZENE"), QStringLiteral("PRIORITA_NASE_OD"),
                             QStringLiteral("PRIORITA_NASE_DO"), QStringLiteral("Naše priorita"), false, false},
                            parent)
{
}

// The scenario is kept in ID_SCENA here, not in ID_SERVO as in the other frames. Both switches are
// on, which adds the object, the class field, the properties and the bar for modifications.
TFrameFiltPanelUprava::TFrameFiltPanelUprava(QWidget* parent)
    : TFrameFiltPanelProces(TDruhFiltruProcesy::Uprava(),
                            {QStringLiteral("ID_SCENA"), QStringLiteral("ID_STAGE_CHECKED"), QStringLiteral("PRIORITA_OD"),
                             QStringLiteral("PRIORITA_DO"), QStringLiteral("Priorita zadavatele"), true, true},
                            parent)
{
}
