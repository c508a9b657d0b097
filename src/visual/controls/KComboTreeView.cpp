/*
 * Pairs a fixed-height strip with a tree that lives elsewhere on the form. DropDown places and
 * shows the tree; CloseUp copies its selected node into the labels, reports a changed node and
 * hides the tree. PripojCombo tells the tree which combo it serves, so SetTreeView and the
 * destructor release the old tree through it. FTree is a QPointer and reads null once the tree is
 * destroyed.
 */
#include "visual/controls/KComboTreeView.h"

#include "platform/widgets/TCustomImageList.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QLabel>
#include <QToolButton>

namespace {
constexpr int SirkaRozbalovaciho = 17;
constexpr int VyskaRozbalovaciho = 18;
constexpr int Ikona = 16;
} // namespace

TKComboTreeView::TKComboTreeView(QWidget* parent)
    : QFrame(parent), FTlacitko(new QToolButton(this)), FObrazek(new QLabel(this)), FPopis(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFixedHeight(Vyska);
    FTlacitko->setObjectName(QStringLiteral("Tlacitko"));
    FTlacitko->setArrowType(Qt::DownArrow);
    FTlacitko->setCursor(Qt::ArrowCursor);
    FTlacitko->setFocusPolicy(Qt::NoFocus);
    FObrazek->setObjectName(QStringLiteral("Obrazek"));
    FPopis->setObjectName(QStringLiteral("Popis"));
    FPopis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(FTlacitko, &QToolButton::clicked, this, [this] { PrepniRozbaleni(); });
    Rozmisti();
}

TKComboTreeView::~TKComboTreeView()
{
    // A tree that is still alive must let go of this combo, or a later pick would call a destroyed
    // object.
    if (FTree)
        FTree->PripojCombo(nullptr, false);
}

void TKComboTreeView::Rozmisti()
{
    // 19 is the button's width of 17 plus a right margin of 2.
    FTlacitko->setGeometry(width() - 19, 2, SirkaRozbalovaciho, VyskaRozbalovaciho);
    FObrazek->setGeometry(5, 3, Ikona, Ikona);
    // At width 200 the caption is 152 wide and ends at 177, four pixels before the button at 181.
    // qMax stops a negative width on a very narrow combo.
    FPopis->setGeometry(25, 3, qMax(0, width() - Ikona - SirkaRozbalovaciho - 15), Ikona);
}

int TKComboTreeView::SirkaProText(int znaku) const
{
    return 25 + znaku * fontMetrics().averageCharWidth() + SirkaRozbalovaciho + 6;
}

QSize TKComboTreeView::sizeHint() const
{
    const int text = FPopis->fontMetrics().horizontalAdvance(FPopis->text());
    // Rozmisti takes 48 from the width for the caption and 52 is added here, so the text gets four
    // spare pixels.
    return {qMax(SirkaProText(20), 25 + text + SirkaRozbalovaciho + 10), Vyska};
}

QSize TKComboTreeView::minimumSizeHint() const
{
    return {SirkaProText(8), Vyska};
}

void TKComboTreeView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Rozmisti();
}

void TKComboTreeView::SetTreeView(TKWTreeView* value)
{
    if (value == FTree)
        return;
    if (FTree)
        FTree->PripojCombo(nullptr, false);
    FTree = value;
    if (FTree)
        FTree->PripojCombo(this, true);
    CloseUp();
}

void TKComboTreeView::DropDown()
{
    if (!FTree || FTree->isVisible())
        return;
    if (AlignTree)
        FTree->resize(width(), FTree->height());
    // The tree's parent need not hold the combo: through the screen.
    const QPoint levyHorni = mapToGlobal(QPoint(0, 0));
    const QWidget* rodic = FTree->parentWidget();
    const QPoint bod = rodic ? rodic->mapFromGlobal(levyHorni) : levyHorni;
    // With the combo at y 300, the tree starts at 323; with UpRoll a tree 200 high starts at 100.
    const int top = UpRoll ? bod.y() - FTree->height() : bod.y() + height() + 1;
    FTree->move(bod.x(), top);
    FTree->show();
    FTree->raise();
    FTree->setFocus(Qt::PopupFocusReason);
}

void TKComboTreeView::CloseUp()
{
    // FZavira stops a nested call, since hiding the tree or the OnChangeNode handler may lead back
    // here.
    if (!FTree || FZavira)
        return;
    FZavira = true;
    FPopis->clear();
    FObrazek->clear();
    if (TKWTreeNode* uzel = FTree->VybranyUzel()) {
        FPopis->setText(QStringLiteral(" ") + uzel->Text());
        if (FTree->Images())
            FObrazek->setPixmap(FTree->Images()->Icon(uzel->ImageIndex()).pixmap(Ikona, Ikona));
    }
    // sizeHint depends on the caption, so the layout has to ask for it again.
    updateGeometry();
    update();
    ZmenaUzlu();
    FTree->hide();
    FZavira = false;
}

void TKComboTreeView::PrepniRozbaleni()
{
    if (FTree && FTree->isVisible())
        CloseUp();
    else
        DropDown();
}

void TKComboTreeView::SelectNode(TKWTreeNode* node)
{
    if (!FTree) {
        FPosledni = nullptr;
        return;
    }
    // CloseUp reads the selection back from the tree, so it must be set first.
    FTree->SetSelected(node);
    CloseUp();
}

TKTreeNodePopisTridy* TKComboTreeView::GetSelected() const
{
    return FTree ? dynamic_cast<TKTreeNodePopisTridy*>(FTree->VybranyUzel()) : nullptr;
}

void TKComboTreeView::ZmenaUzlu()
{
    TKWTreeNode* uzel = FTree->VybranyUzel();
    // Without a handler FPosledni stays as it was, so a handler set later still hears of the
    // current node at the next close.
    if (!OnChangeNode || uzel == FPosledni)
        return;
    FPosledni = uzel;
    OnChangeNode(this, uzel);
}

void TKComboTreeView::SetTlacitkoViditelne(bool value)
{
    FTlacitko->setVisible(value);
}
