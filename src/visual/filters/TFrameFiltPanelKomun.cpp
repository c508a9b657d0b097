/*
 * Builds the filter panel for communication lists and moves its values between the widgets and the
 * named filter parameters. A user's action reaches the inherited DoVisualToParams, directly or
 * through a small handler that first adjusts dependent widgets. VisualToParams writes the widgets
 * into the parameters and ParamsToVisual loads them back, both using the same two tables of
 * parameter names. SetKodTridy decides which groups show for a list's class code. The constructor
 * creates the widgets, connects them, sets the starting state and ends with Dokonci.
 */
#include "visual/filters/TFrameFiltPanelKomun.h"

#include "nonvisual/filters/TDruhFiltruKomun.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarKomunikace.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The names pair with FDruhy by position, so index 1 is both the "Hovor" box and UKAZ_HOVOR.
// Reordering one list without the other would store a kind under the wrong parameter.
const QStringList& DruhoveParametry()
{
    // Built once on the first call, so the returned reference stays valid between calls.
    static const QStringList jmena{QStringLiteral("UKAZ_ZPRAVA"), QStringLiteral("UKAZ_HOVOR"),
                                   QStringLiteral("UKAZ_DOTAZ"), QStringLiteral("UKAZ_BEZPOS")};
    return jmena;
}

} // namespace

// Each group box is initialised before the widgets that take it as their parent. Initialisation
// follows the field order in the class, not the order written here, so the two have to agree.
TFrameFiltPanelKomun::TFrameFiltPanelKomun(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruKomun::Druh(), parent),
      FGrObchod(new QGroupBox(QStringLiteral("Obchodní příležitost"), this)),
      FRbAktual(new QRadioButton(QStringLiteral("Aktuální"), FGrObchod)),
      FRbVse(new QRadioButton(QStringLiteral("Všechny"), FGrObchod)),
      FRbNerozlis(new QRadioButton(QStringLiteral("Bez omezení"), FGrObchod)),
      FLbResitel(new QLabel(QStringLiteral("Řeší"), FGrObchod)), FResitel(ComboUzivatelu(FGrObchod)),
      FGrPosta(new QGroupBox(QStringLiteral("Pošta"), this)),
      FPrijata(ZaskrtnutyBox(QStringLiteral("Přijatá"), FGrPosta)),
      FOdeslana(ZaskrtnutyBox(QStringLiteral("Odeslaná"), FGrPosta)),
      FSkutPrijat(TristavovyBox(QStringLiteral("Skutečně přišlo"), FGrPosta)),
      FSkutOdeslan(TristavovyBox(QStringLiteral("Skutečně odešlo"), FGrPosta)), FPostak(new TKEditObjekt(FGrPosta)),
      FDoporucene(TristavovyBox(QStringLiteral("Doporučeně"), FGrPosta)),
      FHromadna(TristavovyBox(QStringLiteral("Hromadná"), FGrPosta)),
      FZnamky(TristavovyBox(QStringLiteral("Uhrazeno známkami"), FGrPosta)),
      FDodejka(TristavovyBox(QStringLiteral("S dodejkou"), FGrPosta)),
      FPrepravce(CiselnikFiltru(QStringLiteral("POSTA_PREPRA"), FGrPosta)),
      FBaleni(CiselnikFiltru(QStringLiteral("POSTA_BALENI"), FGrPosta)), FCisloProti(new QLineEdit(FGrPosta)),
      FGrTridy(new QGroupBox(QStringLiteral("Zobrazit druh"), this)),
      FDruhy{ZaskrtnutyBox(QStringLiteral("Zpráva"), FGrTridy), ZaskrtnutyBox(QStringLiteral("Hovor"), FGrTridy),
             ZaskrtnutyBox(QStringLiteral("Dotazník"), FGrTridy), ZaskrtnutyBox(QStringLiteral("Pošta běžná"), FGrTridy)},
      FGrHovor(new QGroupBox(QStringLiteral("Hovor"), this)),
      FPlanovany(TristavovyBox(QStringLiteral("Plánovaný"), FGrHovor)),
      FUskutecneny(TristavovyBox(QStringLiteral("Uskutečněný"), FGrHovor))
{
    // The three buttons share one parent, so Qt keeps them exclusive: checking one clears the
    // others.
    FRbNerozlis->setChecked(true);
    FResitel->SetVcetneLumraSystem(false);
    FPostak->SetKodTridy(QStringLiteral("OBSU"));

    auto* obchod = new QVBoxLayout(FGrObchod);
    for (QRadioButton* rb : {FRbAktual, FRbVse, FRbNerozlis})
        obchod->addWidget(rb);
    obchod->addWidget(FLbResitel);
    obchod->addWidget(FResitel);

    auto* posta = new QFormLayout(FGrPosta);
    // With two widgets in a row, the first box takes the label column and the second the field
    // column, which puts received and sent side by side.
    posta->addRow(FPrijata, FOdeslana);
    posta->addRow(FSkutPrijat, FSkutOdeslan);
    posta->addRow(QStringLiteral("Odesílatel / Příjemce"), FPostak);
    posta->addRow(FDoporucene, FHromadna);
    posta->addRow(FZnamky, FDodejka);
    posta->addRow(QStringLiteral("Přepravce"), FPrepravce);
    posta->addRow(QStringLiteral("Balení"), FBaleni);
    posta->addRow(QStringLiteral("Číslo protistrany"), FCisloProti);

    auto* tridy = new QVBoxLayout(FGrTridy);
    for (QCheckBox* box : FDruhy)
        tridy->addWidget(box);
    auto* hovor = new QVBoxLayout(FGrHovor);
    hovor->addWidget(FPlanovany);
    hovor->addWidget(FUskutecneny);

    auto* layout = new QVBoxLayout(this);
    // All four groups join the layout whatever the class code, because a hidden group takes no
    // space and SetKodTridy can show it later.
    for (QGroupBox* skupina : {FGrObchod, FGrPosta, FGrTridy, FGrHovor})
        layout->addWidget(skupina);
    // The stretch takes the spare height and keeps the groups at the top.
    layout->addStretch();

    // The lambda passes the clicked button on, as the handler decides by its sender and not by the
    // checked state.
    for (QRadioButton* rb : {FRbAktual, FRbVse, FRbNerozlis})
        connect(rb, &QRadioButton::clicked, this, [this, rb] { RbObchPripClick(rb); });
    // The signals used here, activated and clicked, come from user action and not from setChecked
    // or setCheckState. Loading the parameters into the boxes therefore doesn't trigger these
    // connections.
    connect(FResitel, &QComboBox::activated, this, &TFrameFiltPanelKomun::DoVisualToParams);
    connect(FPrijata, &QCheckBox::clicked, this, &TFrameFiltPanelKomun::ChBoxPrijataClick);
    connect(FOdeslana, &QCheckBox::clicked, this, &TFrameFiltPanelKomun::ChBoxOdeslanaClick);
    // The table is a temporary, but the loop keeps it alive to its end, and only the box pointer
    // goes into the connection.
    for (const auto& [box, jmeno] : TristavoveBoxy())
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelKomun::DoVisualToParams);
    for (QCheckBox* box : FDruhy)
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelKomun::DoVisualToParams);
    // This control reports through a callback member instead of a signal.
    FPostak->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    for (TKComboCiselnik* combo : {FPrepravce, FBaleni})
        connect(combo, &QComboBox::activated, this, &TFrameFiltPanelKomun::DoVisualToParams);
    connect(FCisloProti, &QLineEdit::editingFinished, this, &TFrameFiltPanelKomun::DoVisualToParams);
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarKomunikace(p); };
    // Called with an empty code to set the groups' first visibility. Inside a constructor the call
    // resolves to this class's version, not to one in a derived class.
    SetKodTridy(QString());
    // Brings the solver combo and its label in line with the button checked above, since
    // setChecked emits no clicked.
    RbObchPripClick(FRbNerozlis);
    Dokonci();
}

// One table serves the connections, the loading and the storing. A new three-state box added here
// is handled in all three places. Each name travels with its box, so the order is free.
std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelKomun::TristavoveBoxy() const
{
    return {{FSkutPrijat, QStringLiteral("SKUT_PRISLO")},      {FSkutOdeslan, QStringLiteral("SKUT_ODESLO")},
            {FDoporucene, QStringLiteral("DOPORUCENE")},       {FHromadna, QStringLiteral("HROMADNA_POSTA")},
            {FZnamky, QStringLiteral("UHRAZENO_ZNAMKAMI")},    {FDodejka, QStringLiteral("S_DODEJKOU")},
            {FPlanovany, QStringLiteral("PLANOVANY_HOVOR")},   {FUskutecneny, QStringLiteral("USKUTECNENY_HOVOR")}};
}

// The base gets the code first, then the three groups that depend on it are shown or hidden. A
// hidden group keeps its values, and VisualToParams goes on writing them.
void TFrameFiltPanelKomun::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    FGrPosta->setVisible(TDruhFiltruKomun::MaPostu(kodTridy));
    FGrHovor->setVisible(TDruhFiltruKomun::MaHovory(kodTridy));
    FGrTridy->setVisible(TDruhFiltruKomun::MaDruhy(kodTridy));
}

// The solver matters for the first two choices only. "Bez omezení" resets it to "0", then disables
// and hides it, so an earlier choice can't stay in ID_OBCHOD unseen. The reset comes before
// DoVisualToParams so that the stored value is the new one.
void TFrameFiltPanelKomun::RbObchPripClick(QRadioButton* sender)
{
    const bool resi = sender != FRbNerozlis;
    if (!resi)
        FResitel->SetIdUzivatele(QStringLiteral("0"));
    FResitel->setEnabled(resi);
    FResitel->setVisible(resi);
    FLbResitel->setVisible(resi);
    DoVisualToParams();
}

// Only the enabled state follows the direction box. The dependent box keeps its check state while
// disabled, and VisualToParams writes that state all the same.
void TFrameFiltPanelKomun::ChBoxPrijataClick()
{
    FSkutPrijat->setEnabled(FPrijata->isChecked());
    DoVisualToParams();
}

void TFrameFiltPanelKomun::ChBoxOdeslanaClick()
{
    FSkutOdeslan->setEnabled(FOdeslana->isChecked());
    DoVisualToParams();
}

// A parameter absent from the set leaves its widget as it was, except for the four kinds at the
// end, which have to be present.
void TFrameFiltPanelKomun::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("OBCHOD_TYP"))) {
        const QString typ = p->Value().toString();
        // Text other than the two known names, including an empty one, selects FRbNerozlis.
        QRadioButton* rb = typ == QLatin1String("RbAktual") ? FRbAktual
                           : typ == QLatin1String("RbVse")  ? FRbVse
                                                            : FRbNerozlis;
        rb->setChecked(true);
        // Called by hand because setChecked emits no clicked. It runs before ID_OBCHOD is loaded,
        // as it may reset the solver to "0".
        RbObchPripClick(rb);
    }
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("ID_OBCHOD")))
        FResitel->SetIdUzivatele(p->Value().toString());
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("DO_POSTA"))) {
        const int smer = p->Value().toInt();
        // A box is cleared just when the value equals the opposite direction. With spPrijata the
        // first line ticks received and the second clears sent; a value equal to neither constant
        // ticks both.
        FPrijata->setChecked(smer != TDruhFiltruKomun::spOdeslana);
        FOdeslana->setChecked(smer != TDruhFiltruKomun::spPrijata);
        // The click handlers don't run here, so the dependent boxes are enabled or disabled
        // directly.
        FSkutPrijat->setEnabled(FPrijata->isChecked());
        FSkutOdeslan->setEnabled(FOdeslana->isChecked());
    }
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (const TKFilterParam* p = params->DejParam(jmeno))
            box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("ID_POSTAKA")))
        FPostak->SetIdObjektu(p->Value().toString());
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("PREPRAVCE")))
        FPrepravce->SetHodnota(p->Value().toString());
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("BALENI")))
        FBaleni->SetHodnota(p->Value().toString());
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("CISLO_PROTI")))
        FCisloProti->setText(p->Value().toString());
    // Position i picks both the box and its parameter name.
    for (size_t i = 0; i < FDruhy.size(); ++i)
        FDruhy[i]->setChecked(params->DejParam(DruhoveParametry()[int(i)])->Value().toBool());
}

void TFrameFiltPanelKomun::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // Writes a value if the set has the parameter and skips it silently otherwise.
    const auto nastav = [params](const QString& jmeno, const QVariant& hodnota) {
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(hodnota);
    };
    // The text stored is the name that ParamsToVisual compares against, so both places have to
    // change together.
    nastav(QStringLiteral("OBCHOD_TYP"), FRbAktual->isChecked() ? QStringLiteral("RbAktual")
                                         : FRbVse->isChecked()  ? QStringLiteral("RbVse")
                                                                : QStringLiteral("RbNerozlis"));
    const QString resitel = FResitel->IdUzivatele();
    // An empty id is stored as "0", the same value that RbObchPripClick sets for no solver.
    nastav(QStringLiteral("ID_OBCHOD"), resitel.isEmpty() ? QStringLiteral("0") : resitel);
    // The two directions add up to one number: both boxes give spPrijata + spOdeslana, one box
    // gives its own constant and none gives 0.
    nastav(QStringLiteral("DO_POSTA"), (FPrijata->isChecked() ? int(TDruhFiltruKomun::spPrijata) : 0)
                                           + (FOdeslana->isChecked() ? int(TDruhFiltruKomun::spOdeslana) : 0));
    for (const auto& [box, jmeno] : TristavoveBoxy())
        nastav(jmeno, TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    nastav(QStringLiteral("ID_POSTAKA"), FPostak->IdObjektu());
    // KlicNeboStart needs the parameter itself as well as the combo, so nastav can't be used for
    // the two code lists.
    if (TKFilterParam* p = params->DejParam(QStringLiteral("PREPRAVCE")))
        p->SetValue(KlicNeboStart(*FPrepravce, *p));
    if (TKFilterParam* p = params->DejParam(QStringLiteral("BALENI")))
        p->SetValue(KlicNeboStart(*FBaleni, *p));
    nastav(QStringLiteral("CISLO_PROTI"), FCisloProti->text());
    for (size_t i = 0; i < FDruhy.size(); ++i)
        nastav(DruhoveParametry()[int(i)], FDruhy[i]->isChecked());
}
