/*
 * Turns a list of texts into check boxes and runs a modal window around them. Each change of the
 * texts rebuilds the boxes, which are later found again by object name, since no list of pointers
 * is kept. Ticks set by mouse and by code take the same path: the toggled signal leads to
 * ZaskrtavatkoChange, which works out the state of OK anew. Execute measures the texts and resizes
 * the window before running it, so the texts have to be in place by then.
 */
#include "visual/dialogs/TFormDialogVolbaOperaci.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/KModalRunner.h"

#include "platform/UserInteraction.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Also the height already contained in the fixed 70 pixels of PrizpusobVelikost, which is why it
// is subtracted there.
constexpr int RadekVyska = 17;

// Seventeen pixels a box, more where the font needs it: no box may fall
// under the buttons.
int VyskaRadku()
{
    // Measured on a throwaway box without a parent: a hint of 21 gives rows of 22, a hint of 14
    // stays at 17.
    return std::max(RadekVyska, TKCheckBox(QStringLiteral("X"), nullptr).sizeHint().height() + 1);
}

QPushButton* Tlacitko(const QString& text, const QString& jmeno, QWidget* panel)
{
    auto* tlacitko = new QPushButton(text, panel);
    tlacitko->setObjectName(jmeno);
    tlacitko->setFixedSize(75, 25);
    return tlacitko;
}

} // namespace

TFormDialogVolbaOperaci::TFormDialogVolbaOperaci(QWidget* owner) : TKForm(owner, k_mpsNone, true, QString())
{
    setObjectName(QStringLiteral("FormDialogVolbaOperaci"));
    setWindowTitle(QStringLiteral("Volba operací"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(174, 85);
    resize(251 + 20, 135 + 20);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    FSkupina = new TKGroupBox(QStringLiteral("Provést tyto operace"), this);
    FSkupina->setObjectName(QStringLiteral("KGrBoxOperace"));
    sloupec->addWidget(FSkupina, 1);
    auto* panel = new TKPanel(this);
    panel->setObjectName(QStringLiteral("KPnlTlacitka"));
    panel->SetLumraPanelLook(kplDialogButtons);
    panel->setFixedHeight(38);
    auto* radek = new QHBoxLayout(panel);
    radek->setContentsMargins(0, 0, 0, 0);
    radek->addStretch(1);
    FOk = Tlacitko(QStringLiteral("OK"), QStringLiteral("KBitBtnOk"), panel);
    // With auto-default on, OK would become the default button just by gaining the focus.
    FOk->setAutoDefault(false);
    FCancel = Tlacitko(QStringLiteral("Storno"), QStringLiteral("KBitBtnCancel"), panel);
    // Storno is the default: Enter alone runs nothing.
    FCancel->setDefault(true);
    radek->addWidget(FOk);
    radek->addWidget(FCancel);
    sloupec->addWidget(panel);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TFormDialogVolbaOperaci::SetOperace(const QStringList& texty)
{
    FOperace = texty;
    VytvorZaskrtavatka();
}

void TFormDialogVolbaOperaci::PridejOperaci(const QString& text)
{
    FOperace << text;
    VytvorZaskrtavatka();
}

void TFormDialogVolbaOperaci::VytvorZaskrtavatka()
{
    // Direct children only: anything nested inside a box dies with it and must not be deleted a
    // second time. The deletion is immediate, so the old names are gone before new boxes reuse
    // them and DejZaskrtavatko cannot find a stale one.
    const QList<QWidget*> stare = FSkupina->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = stare.crbegin(); it != stare.crend(); ++it)
        delete *it;
    for (int i = 0; i < FOperace.size(); ++i) {
        auto* box = new TKCheckBox(FOperace.at(i), FSkupina);
        box->setObjectName(QStringLiteral("KCheckBox") + QString::number(i));
        // The row at the top is left to the group's title: with rows of 17 the boxes start at 17,
        // 34 and 51.
        box->move(8, (i + 1) * VyskaRadku());
        box->setFocusPolicy(Qt::StrongFocus);
        connect(box, &QCheckBox::toggled, this, [this, box] { ZaskrtavatkoChange(box); });
        // A child added to a parent that is already visible stays hidden until it is shown.
        box->show();
    }
}

TKCheckBox* TFormDialogVolbaOperaci::DejZaskrtavatko(int index) const
{
    return FSkupina->findChild<TKCheckBox*>(QStringLiteral("KCheckBox") + QString::number(index),
                                            Qt::FindDirectChildrenOnly);
}

void TFormDialogVolbaOperaci::ZaskrtavatkoChange(QObject* sender)
{
    auto* box = qobject_cast<TKCheckBox*>(sender);
    if (!box)
        return;
    // Starting from the sender's own state means a fresh tick needs no search. After an untick the
    // loop looks for another ticked box and stops at the first.
    bool nektera = box->isChecked();
    for (int i = 0; !nektera && i < FOperace.size(); ++i)
        nektera = JeVybrana(i);
    FOk->setEnabled(nektera);
}

void TFormDialogVolbaOperaci::NastavVybranou(int index, bool vybrana)
{
    // An index without a box is ignored here, and JeVybrana answers false for it.
    if (TKCheckBox* box = DejZaskrtavatko(index))
        box->setChecked(vybrana);
}

bool TFormDialogVolbaOperaci::JeVybrana(int index) const
{
    const TKCheckBox* box = DejZaskrtavatko(index);
    return box && box->isChecked();
}

void TFormDialogVolbaOperaci::PrizpusobVelikost()
{
    const QFontMetrics metriky(font());
    int sirka = 0;
    for (const QString& text : FOperace)
        sirka = qMax(sirka, metriky.horizontalAdvance(text));
    for (int i = 0; i < FOperace.size(); ++i)
        if (TKCheckBox* box = DejZaskrtavatko(i))
            box->resize(sirka + 24, VyskaRadku());
    // The client area plus the border width on each side: the title's row,
    // a row a box, the buttons; never less than the group needs for its
    // boxes above the buttons.
    const int radky = int(FOperace.size()) + 1;
    // Three operations with rows of 17 make 4 * 17 + 70 - 17 = 121, which is above the minimum of
    // 85.
    int vyska = qMax(radky * VyskaRadku() + 70 - RadekVyska, minimumHeight());
    if (!FOperace.isEmpty()) {
        // The boxes are placed by hand, so the layout learns their space only through this
        // minimum, 72 in the same example. Activating the layout refreshes the size hint read
        // next.
        FSkupina->setMinimumHeight(radky * VyskaRadku() + 4);
        layout()->activate();
        vyska = qMax(vyska, sizeHint().height());
    }
    // A widest text of 200 gives a window 256 wide; one of 60 gives 116, so the minimum of 174
    // applies.
    resize(qMax(sirka + 56, minimumWidth()), vyska);
}

bool TFormDialogVolbaOperaci::Execute()
{
    PrizpusobVelikost();
    return TKModalRunner::Current().Spust(*this) == mrOk;
}
