/*
 * Runs the filter panel as a modal window with one apply action behind its button. Execute gives
 * the panel its class, waits for the user and, after confirmation, passes the filters to the list
 * while refreshing is switched off. A contacts tree takes them through PredejFiltry instead. The
 * list given to Execute is remembered for Vycisti, so it must live until then or be replaced by
 * another Execute.
 */
#include "visual/filters/TFormPanelFiltry.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilter.h"
#include "platform/data/TBasicAction.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

// The apply button shows its action's state.
class TFormPanelFiltry::TOdkazTlacitka : public TActionLink {
public:
    explicit TOdkazTlacitka(QPushButton* tlacitko) : FTlacitko(tlacitko) {}

protected:
    // The action reports its state here, so disabling the action is enough to grey the button.
    void SetEnabled(bool value) override { FTlacitko->setEnabled(value); }

private:
    // Not owned: the button is a child of the window and outlives the link.
    QPushButton* FTlacitko;
};

TFormPanelFiltry::TFormPanelFiltry(QWidget* owner)
    : TKForm(owner), FPanel(new TKPanelFiltry(this)), FActAplikuj(std::make_unique<TAction>()),
      FBitBtnAplikuj(new QPushButton(QStringLiteral("Aplikuj filtry"), this))
{
    setWindowTitle(QStringLiteral("Filtry"));
    resize(200, 500);
    setMinimumSize(200, 400);
    FActAplikuj->SetCaption(QStringLiteral("Aplikuj filtry"));
    FActAplikuj->SetHint(QStringLiteral("Aplikovat filtry"));
    FActAplikuj->SetImageIndex(7);
    FActAplikuj->SetEnabled(false);
    FActAplikuj->OnExecute = [this](TObject*) { ActAplikujExecute(); };
    FPanel->SetObsluznaAction(FActAplikuj.get());
    FPanel->SetActiveSection(FPanel->Sekce(kfsObecny));
    FBitBtnAplikuj->setObjectName(QStringLiteral("BitBtnAplikuj"));
    FBitBtnAplikuj->setDefault(true);
    FBitBtnAplikuj->setToolTip(FActAplikuj->Hint());
    FBitBtnAplikuj->setEnabled(false);
    connect(FBitBtnAplikuj, &QPushButton::clicked, this, [this] { FActAplikuj->Execute(); });
    // FOdkaz is declared after the action and is therefore destroyed before it.
    FOdkaz = std::make_unique<TOdkazTlacitka>(FBitBtnAplikuj);
    FOdkaz->SetAction(FActAplikuj.get());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanel, 1);
    layout->addWidget(FBitBtnAplikuj);
}

// Defined here because deleting through the unique_ptr needs the complete TOdkazTlacitka, which
// the header only declares.
TFormPanelFiltry::~TFormPanelFiltry() = default;

void TFormPanelFiltry::ActAplikujExecute()
{
    // Disabled before closing, because the window is reused and would otherwise open again with
    // the button still active.
    FActAplikuj->SetEnabled(false);
    done(mrOk);
}

bool TFormPanelFiltry::Execute(const QString& kodTridy, TKWQuerySezDO* dataSet)
{
    // Stored before the user decides, so a cancelled window also changes the list that Vycisti
    // works on; null is stored too.
    FDataSet = dataSet;
    FPanel->SetKodTridy(kodTridy);
    if (TKModalRunner::Current().Spust(*this) != mrOk)
        return false;
    if (!dataSet)
        return true;
    // Refreshing is switched on again on both ways out. The second switch lies inside the try, so
    // an exception from it also ends in the message and false.
    try {
        SetRefrPovolen(dataSet, false);
        FPanel->PredejFiltry(dataSet);
        SetRefrPovolen(dataSet, true);
        return true;
    } catch (std::exception&) {
        SetRefrPovolen(dataSet, true);
        ZobrazZpravu(QStringLiteral("Nepodarilo se prevzit filtry"));
        return false;
    }
}

void TFormPanelFiltry::Vycisti()
{
    FPanel->VychoziStavSekci(7);
    if (!FDataSet)
        return;
    SetRefrPovolen(FDataSet, false);
    FDataSet->SetFilterFullText(nullptr);
    FDataSet->SetFilterUziv(nullptr);
    FDataSet->SetFilterPanel(nullptr);
    SetRefrPovolen(FDataSet, true);
}

void TFormPanelFiltry::keyPressEvent(QKeyEvent* event)
{
    // Key_Enter is the key of the numeric keypad. Other modifiers held together with Ctrl do not
    // matter, and the handled key does not go on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers().testFlag(Qt::ControlModifier)) {
        TKWTabBar::AktivujTabBar(this);
        return;
    }
    TKForm::keyPressEvent(event);
}

void TFormPanelFiltry::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    if (TKWTabSection* sekce = FPanel->ActiveSection())
        sekce->AktivujPrvniPrvek();
}

void TFormPanelFiltry::PredejFiltry(TKDBTreeKontakty& strom) const
{
    // The cast gives null when section 0 has no full-text filter, and the tree then gets null for
    // that slot.
    strom.SetFilterFullTxt(dynamic_cast<const TKFilterFullText*>(FPanel->DejFiltr(0)));
    strom.SetFilterPanel(FPanel->DejFiltr(2));
    strom.SetFilterUziv(FPanel->DejFiltr(1));
}
