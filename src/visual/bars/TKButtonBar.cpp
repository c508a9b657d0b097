/*
 * Fills a bar with buttons made from the tree's nodes and splits them between FVelka, the
 * full-width rows, and FMala, the bottom strip. A button's Tag gives its place, and Rozvrhni sorts
 * both lists by it before placing anything. Prestav fits the number of big buttons to the bar's
 * height, while the grip line, drops and the configuration dialog change the lists and then call
 * Rozvrhni. Clicks and drags on a button are passed to the bar, which calls its handlers first and
 * then does its own part.
 */
#include "visual/bars/TKButtonBar.h"

#include "platform/widgets/TCustomImageList.h"
#include "visual/bars/TButtonBarCfg.h"
#include "visual/forms/KModalRunner.h"
#include "visual/trees/TKTreeFolders.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

// The format of a bar button being dragged to another place of its bar.
const char* const TlacitkoBaru = "application/x-lumravia-navibar-button";

// Rozvrhni and eventFilter both place the menu button by this width.
constexpr int SirkaTlacitkaMenu = 20;

void SeradPodleCisla(std::vector<TKButtonBarItem*>& tlacitka)
{
    std::stable_sort(tlacitka.begin(), tlacitka.end(),
                     [](const TKButtonBarItem* a, const TKButtonBarItem* b) { return a->Tag() < b->Tag(); });
}

// Deleting a button also deletes the popup menu parented to it, so that menu's action must have
// left FMenu and FPujcene before this runs.
void Zrus(std::vector<TKButtonBarItem*>& tlacitka)
{
    for (TKButtonBarItem* t : tlacitka)
        delete t;
    tlacitka.clear();
}

} // namespace

TKButtonBarItem::TKButtonBarItem(TKButtonBar* bar, QWidget* parent) : QPushButton(parent), FButtonBar(bar)
{
    setAcceptDrops(true);
    // A click on the bar leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // Hover makes Qt repaint when the pointer enters or leaves, which the hot colour in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TKButtonBarItem::SetColors(TLbButtonStyle style, QColor face, QColor light, QColor shadow, QColor hot)
{
    FStyle = style;
    FFace = face;
    FLight = light;
    FShadow = shadow;
    FHot = hot;
    update();
}

void TKButtonBarItem::Click()
{
    // OnClick runs before the bar reacts. Overflow menu entries call this method too, so a hidden
    // button behaves as if it were clicked.
    if (OnClick)
        OnClick(this);
    FButtonBar->ButtonClicked(this);
}

void TKButtonBarItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool hot = underMouse() && isEnabled();
    p.fillRect(r, hot ? FHot : FFace);
    // While the button is pressed the light and shadow edges change places, which makes it look
    // sunk.
    const bool dole = isDown();
    p.fillRect(r.x(), r.y(), r.width(), 1, dole ? FShadow : FLight);
    p.fillRect(r.x(), r.y(), 1, r.height(), dole ? FShadow : FLight);
    p.fillRect(r.x(), r.bottom(), r.width(), 1, dole ? FLight : FShadow);
    p.fillRect(r.right(), r.y(), 1, r.height(), dole ? FLight : FShadow);
    int x = 4;
    if (!icon().isNull()) {
        const QSize velikost = iconSize();
        // An icon alone is centred: 16 pixels in a width of 25 start at (25 - 16) / 2 = 4. Beside
        // a text it starts at 4, and the text follows at 4 + 16 + 4 = 24.
        const QRect misto(text().isEmpty() ? (r.width() - velikost.width()) / 2 : x,
                          (r.height() - velikost.height()) / 2, velikost.width(), velikost.height());
        icon().paint(&p, misto, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        x += velikost.width() + 4;
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Disabled,
                                                                                      QPalette::ButtonText));
        p.drawText(r.adjusted(x, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    } else if (this == FButtonBar->MenuButton()) {
        // The menu button's mark: a small arrow pointing up into the menu.
        const QPoint c = r.center();
        const QPoint sipka[] = {{c.x() - 3, c.y() + 2}, {c.x() + 3, c.y() + 2}, {c.x(), c.y() - 1}};
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::ButtonText));
        p.drawPolygon(sipka, 3);
    }
}

void TKButtonBarItem::mousePressEvent(QMouseEvent* event)
{
    FDragStart = event->position().toPoint();
    QPushButton::mousePressEvent(event);
}

void TKButtonBarItem::mouseMoveEvent(QMouseEvent* event)
{
    // A drag begins only with the left button held and the pointer far enough from the press
    // point, so a slightly shaky click stays a click. The menu button cannot be dragged.
    const bool tahne = (event->buttons() & Qt::LeftButton) && this != FButtonBar->MenuButton()
                       && (event->position().toPoint() - FDragStart).manhattanLength()
                              >= QApplication::startDragDistance();
    if (!tahne) {
        QPushButton::mouseMoveEvent(event);
        return;
    }
    // The drag takes over the mouse, so the button would otherwise stay drawn as pressed.
    setDown(false);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The format marks the drag as coming from a bar button; DropOnButton finds the button by the
    // event's source, not by this number.
    data->setData(QString::fromLatin1(TlacitkoBaru), QByteArray::number(Tag()));
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

void TKButtonBarItem::dragEnterEvent(QDragEnterEvent* event)
{
    if (this == FButtonBar->MenuButton())
        return;
    bool accept = false;
    const QPoint bod = event->position().toPoint();
    FButtonBar->DragOverButton(this, event->source(), bod.x(), bod.y(), TDragState::dsDragEnter, accept);
    // A bar's own button may always be dropped on another one.
    if (accept || event->mimeData()->hasFormat(QString::fromLatin1(TlacitkoBaru)))
        event->acceptProposedAction();
}

void TKButtonBarItem::dragMoveEvent(QDragMoveEvent* event)
{
    if (this == FButtonBar->MenuButton())
        return;
    // The handler is asked again at each move, so its answer may depend on the position within the
    // button.
    bool accept = false;
    const QPoint bod = event->position().toPoint();
    FButtonBar->DragOverButton(this, event->source(), bod.x(), bod.y(), TDragState::dsDragMove, accept);
    if (accept || event->mimeData()->hasFormat(QString::fromLatin1(TlacitkoBaru)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKButtonBarItem::dropEvent(QDropEvent* event)
{
    if (this == FButtonBar->MenuButton())
        return;
    const QPoint bod = event->position().toPoint();
    FButtonBar->DropOnButton(this, event->source(), bod.x(), bod.y());
    event->acceptProposedAction();
}

TKScrollLine::TKScrollLine(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SplitVCursor);
    FTimer.setInterval(50);
    // The pointer is polled on screen instead of through move events, so tracking goes on when it
    // leaves the thin line.
    connect(&FTimer, &QTimer::timeout, this, [this] { Tick(QCursor::pos().y()); });
}

void TKScrollLine::Tick(int kurzorY)
{
    // Screen rows grow downwards, so moving up gives a positive value: from 500 to 485 is 15.
    // FLastY moves along, so Delta is the distance since the last tick, not since the press.
    FDelta = FLastY - kurzorY;
    FLastY = kurzorY;
    if (OnDeltaMouseUp)
        OnDeltaMouseUp(this);
}

void TKScrollLine::mousePressEvent(QMouseEvent* event)
{
    // A screen coordinate, like the one Tick receives, so that the first tick measures from the
    // press point.
    FLastY = event->globalPosition().toPoint().y();
    FTimer.start();
}

void TKScrollLine::mouseReleaseEvent(QMouseEvent*)
{
    FTimer.stop();
}

void TKScrollLine::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(Qt::SplitVCursor);
    QWidget::mouseMoveEvent(event);
}

TKButtonBar::TKButtonBar(QWidget* parent) : QWidget(parent), FMenu(new QMenu(this))
{
    resize(50, height());
    setAutoFillBackground(true);
}

TKButtonBar::~TKButtonBar()
{
    FMenu->clear();
    // The buttons go while FMenu still exists; the QWidget destructor deletes the remaining
    // children afterwards.
    VyprazdniSeznamy();
}

void TKButtonBar::SetActive(bool value)
{
    FActive = value;
    if (value) {
        Prestav();
        return;
    }
    // Only the buttons of the two lists are deleted; the line, the bottom panel and the menu
    // button stay.
    VyprazdniSeznamy();
    FDalsiCislo = 0;
}

void TKButtonBar::SetTreeView(TKTreeFolders* value)
{
    if (value == FTreeView)
        return;
    FTreeView = value;
    if (value) {
        // The images must be set before filling, because each button takes its icon when it is
        // created.
        SetImages(value->Images());
        NaplnZeStromu();
        Prestav();
    } else {
        VyprazdniSeznamy();
        Rozvrhni();
    }
}

void TKButtonBar::SetButtonHeight(int value)
{
    if (value == FButtonHeight)
        return;
    FButtonHeight = value;
    if (height() < value + 1)
        SetHeight(value + 1);
    Prestav();
}

void TKButtonBar::SetButtonBottomWidth(int value)
{
    if (value == FButtonBottomWidth)
        return;
    FButtonBottomWidth = value;
    Prestav();
}

void TKButtonBar::SetButtonBottomHeight(int value)
{
    if (value == FButtonBottomHeight)
        return;
    FButtonBottomHeight = value;
    Prestav();
}

void TKButtonBar::SetLightColor(const QColor& value)
{
    if (value == FLightColor)
        return;
    FLightColor = value;
    Prestav();
}

void TKButtonBar::SetShadowColor(const QColor& value)
{
    if (value == FShadowColor)
        return;
    FShadowColor = value;
    Prestav();
}

void TKButtonBar::SetNormalColor(const QColor& value)
{
    if (value == FNormalColor)
        return;
    FNormalColor = value;
    Prestav();
}

void TKButtonBar::SetButtonStyle(TLbButtonStyle value)
{
    if (value == FButtonStyle)
        return;
    FButtonStyle = value;
    Prestav();
}

void TKButtonBar::SetHeight(int value)
{
    // A fixed height, so a surrounding layout cannot stretch the bar; negative values become 0.
    setFixedHeight(std::max(value, 0));
}

bool TKButtonBar::LzePrestavet() const
{
    // isHidden, unlike !isVisible, lets a bar be laid out inside a window that is not shown yet.
    return !isHidden();
}

void TKButtonBar::Prestav()
{
    if (!LzePrestavet())
        return;
    PrvniNaplneni();
    ZajistiCaruAPanel();
    // Rozvrhni sets the height that the current big buttons need. The earlier height is put back
    // so that Prizpusob can judge how many of them really fit into it.
    const int vyska = height();
    Rozvrhni();
    SetHeight(vyska);
    Prizpusob();
}

void TKButtonBar::PrvniNaplneni()
{
    // Fills only an empty bar from a tree with nodes. FPlni stops recursion: if no node qualifies,
    // the lists stay empty and Prizpusob would come back here through Rozvrhni without end.
    if (FPlni || !FVelka.empty() || !FMala.empty() || !FTreeView || FTreeView->topLevelItemCount() == 0)
        return;
    FPlni = true;
    NaplnZeStromu();
    // Unless the height is exactly FButtonHeight + 1, the bar grows before fitting: with a button
    // height of 20, from 100 to 125.
    if (height() != FButtonHeight + 1)
        SetHeight(height() + FButtonHeight + 5);
    Prizpusob();
    FPlni = false;
}

void TKButtonBar::NaplnZeStromu()
{
    VyprazdniSeznamy();
    FDalsiCislo = 0;
    if (!FTreeView || FTreeView->topLevelItemCount() == 0)
        return;
    for (TKTreeFolderNode* uzel : FTreeView->FolderItems()) {
        const TKFolderType druh = uzel->Druh();
        // The range is checked first, so test is not asked about a kind beyond the last one.
        if (druh >= PocetDruhuUzlu || !FTreeView->DruhyUzlu().test(druh)
            || !(uzel->Flags() & tffVisibleInNavibar))
            continue;
        auto* tlacitko = new TKButtonBarItem(this, this);
        tlacitko->setText(uzel->Text());
        if (FImages)
            tlacitko->setIcon(FImages->Icon(uzel->ImageIndex()));
        tlacitko->setEnabled(uzel->Flags() & tffEnabled);
        tlacitko->SetFolderType(druh);
        tlacitko->SetShowPanel(uzel->Flags() & tffShowPanel);
        // Numbers follow the tree's order, and skipped nodes use none up.
        tlacitko->SetTag(FDalsiCislo++);
        if (uzel->Flags() & tffShortCut) {
            // The menu is a child of the button and is deleted with it. The object name keeps the
            // number given here even when the Tag changes later.
            tlacitko->SetPopupMenu(new QMenu(tlacitko));
            tlacitko->setObjectName(FShortCutPrefix + QLatin1Char('_') + QString::number(tlacitko->Tag()));
        }
        tlacitko->show();
        // Every button starts as a big one; Prizpusob later moves down those that do not fit.
        FVelka.push_back(tlacitko);
    }
    // The handler sees the complete list before the new buttons are laid out.
    if (OnItemsUpdated)
        OnItemsUpdated(this);
}

void TKButtonBar::ZajistiCaruAPanel()
{
    // The line and the panel are created together, so the line stands for both.
    if (FLine)
        return;
    FLine = new TKScrollLine(this);
    FLine->setGeometry(0, 0, width(), 3);
    FLine->setAutoFillBackground(true);
    FLine->OnDeltaMouseUp = [this](TKScrollLine* cara) {
        // At most one button moves per tick, and only when the pointer went more than 10 pixels
        // since the last one: quickly down means fewer big buttons, quickly up means more.
        if (cara->Delta() < -10)
            JednoVelkeMene();
        else if (cara->Delta() > 10)
            JednoVelkeVice();
    };
    FLine->show();
    FBottomPanel = new QFrame(this);
    FBottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    FBottomPanel->setFrameShape(QFrame::NoFrame);
    FBottomPanel->setGeometry(0, FLine->height(), width(), FButtonBottomHeight + 2);
    FBottomPanel->installEventFilter(this);
    FBottomPanel->show();
}

void TKButtonBar::ZajistiTlacitkoMenu()
{
    if (FMenuButton)
        return;
    // The bottom panel is the parent, so ZajistiCaruAPanel has to run first.
    FMenuButton = new TKButtonBarItem(this, FBottomPanel);
    FMenuButton->setObjectName(QStringLiteral("FMenuButton"));
    FMenuButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FMenuButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FMenu->popup(FMenuButton->mapToGlobal(bod)); });
    FMenuButton->show();
}

void TKButtonBar::Obarvi(TKButtonBarItem* tlacitko) const
{
    // SetHighlightColor does not lay the bar out, so a new highlight colour reaches the buttons
    // only at the next call of this.
    tlacitko->SetColors(FButtonStyle, FNormalColor, FLightColor, FShadowColor, FHighlightColor);
}

void TKButtonBar::Rozvrhni()
{
    if (FVelka.empty() && FMala.empty())
        PrvniNaplneni();
    // Sorting makes up for the simple push_back of the moving methods: when 2 leaves the big ones,
    // the small row 3, 4, 2 becomes 2, 3, 4.
    SeradPodleCisla(FVelka);
    SeradPodleCisla(FMala);
    // While Prizpusob moves buttons only the order is kept; it calls again at the end for the
    // geometry.
    if (FPrizpusobuje)
        return;
    ZajistiCaruAPanel();
    ZajistiTlacitkoMenu();
    FLine->setGeometry(0, 0, width(), 3);
    QPalette paleta = FLine->palette();
    paleta.setColor(QPalette::Window, FShadowColor);
    FLine->setPalette(paleta);
    const int spodekCary = FLine->y() + FLine->height();
    for (size_t i = 0; i < FVelka.size(); ++i) {
        TKButtonBarItem* t = FVelka[i];
        t->setParent(this);
        t->setToolTip(QString());
        Obarvi(t);
        // Rows overlap by one pixel so that neighbouring edges share a line: with height 20 the
        // tops are at 3, 22 and 41. A widget given a new parent is hidden, hence show; small
        // buttons get theirs in PrebudujMenu.
        t->setGeometry(0, spodekCary + static_cast<int>(i) * (FButtonHeight - 1), width(), FButtonHeight);
        t->show();
    }
    for (size_t j = 0; j < FMala.size(); ++j) {
        TKButtonBarItem* t = FMala[j];
        t->setParent(FBottomPanel);
        t->setToolTip(t->text());
        Obarvi(t);
        t->setGeometry(static_cast<int>(j) * (FButtonBottomWidth - 1), 0, FButtonBottomWidth, FButtonBottomHeight);
    }
    const int n = static_cast<int>(FVelka.size());
    FBottomPanel->setGeometry(0, spodekCary + n * (FButtonHeight - 1) + 1, width(), FButtonBottomHeight + 2);
    Obarvi(FMenuButton);
    // Must be placed before PrebudujMenu, which compares the small buttons with its left edge.
    FMenuButton->setGeometry(FBottomPanel->width() - SirkaTlacitkaMenu, 0, SirkaTlacitkaMenu, FButtonBottomHeight);
    PrebudujMenu();
    SetHeight(PotrebnaVyska(n));
}

int TKButtonBar::PotrebnaVyska(int velkych) const
{
    const int cara = FLine ? FLine->height() : 3;
    // Must match the geometry set in Rozvrhni. With the default sizes three big buttons need 3 *
    // 19 + 3 + 25 + 2 + 1 = 88: the panel starts at 3 + 57 + 1 = 61 and is 27 high.
    return velkych * (FButtonHeight - 1) + cara + FButtonBottomHeight + 2 + 1;
}

void TKButtonBar::PrebudujMenu()
{
    if (!FMenuButton)
        return;
    // Lent actions belong to the buttons' own menus, so they are taken out here and not left to
    // clear.
    for (QAction* pujcena : FPujcene)
        FMenu->removeAction(pujcena);
    FPujcene.clear();
    FMenu->clear();
    for (TKButtonBarItem* t : FMala) {
        // In a bar 120 wide the menu button starts at 100. Small buttons 25 wide end at 25, 49,
        // 73, 97 and 121, so the fifth is hidden and offered in the menu.
        const bool skryte = t->x() + t->width() > FMenuButton->x();
        t->setVisible(!skryte);
        if (!skryte)
            continue;
        if (QMenu* vlastni = t->PopupMenu()) {
            vlastni->setTitle(t->text());
            vlastni->setIcon(t->icon());
            FMenu->addAction(vlastni->menuAction());
            FPujcene.push_back(vlastni->menuAction());
        } else {
            QAction* polozka = FMenu->addAction(t->icon(), t->text());
            // With the button as context, the connection ends when the button is deleted.
            connect(polozka, &QAction::triggered, t, [t] { t->Click(); });
        }
    }
    FMenu->addSeparator();
    connect(FMenu->addAction(QStringLiteral("Konfigurace")), &QAction::triggered, this, [this] { Konfigurace(); });
}

void TKButtonBar::Prizpusob()
{
    FPrizpusobuje = true;
    // With the default sizes and a height of 100, five big buttons need 126, four 107 and three
    // 88, so two move down and the height becomes 88.
    while (!FVelka.empty() && height() < PotrebnaVyska(static_cast<int>(FVelka.size())))
        JednoVelkeMene();
    if (FVelka.empty() || height() >= PotrebnaVyska(static_cast<int>(FVelka.size())))
        SetHeight(PotrebnaVyska(static_cast<int>(FVelka.size())));
    FPrizpusobuje = false;
    Rozvrhni();
}

void TKButtonBar::JednoVelkeMene()
{
    // FPresouva refuses a second move while the layout of the first is still running.
    if (FPresouva || FVelka.empty())
        return;
    FPresouva = true;
    // The last big button has the highest number of its row, so order across both rows is kept.
    FMala.push_back(FVelka.back());
    FVelka.pop_back();
    Rozvrhni();
    FPresouva = false;
}

void TKButtonBar::JednoVelkeVice()
{
    if (FPresouva || FMala.empty())
        return;
    FPresouva = true;
    // The first small button is the one that follows the big ones in number.
    FVelka.push_back(FMala.front());
    FMala.erase(FMala.begin());
    Rozvrhni();
    FPresouva = false;
}

void TKButtonBar::VyprazdniSeznamy()
{
    if (FMenuButton) {
        // This comes before Zrus, because the lent actions die with the buttons' menus and
        // FPujcene would keep dangling pointers.
        for (QAction* pujcena : FPujcene)
            FMenu->removeAction(pujcena);
        FPujcene.clear();
        FMenu->clear();
    }
    Zrus(FVelka);
    Zrus(FMala);
}

void TKButtonBar::DragOverButton(TKButtonBarItem* button, QObject* source, int x, int y, TDragState state,
                                 bool& accept)
{
    // Without a handler the answer stays false, and the button then accepts only drags in the
    // bar's own format.
    accept = false;
    if (OnKDragOver)
        OnKDragOver(button, source, x, y, state, accept);
}

void TKButtonBar::DropOnButton(TKButtonBarItem* button, QObject* source, int x, int y)
{
    // The handler learns of every drop, also of those from foreign sources that the bar itself
    // ignores below.
    if (OnKDragDrop)
        OnKDragDrop(button, source, x, y);
    auto* zdroj = qobject_cast<TKButtonBarItem*>(source);
    const auto vlastni = [zdroj](const std::vector<TKButtonBarItem*>& seznam) {
        return std::find(seznam.begin(), seznam.end(), zdroj) != seznam.end();
    };
    // Only two different buttons of this bar change places; a source from another bar is not in
    // these lists.
    if (!zdroj || zdroj == button || !(vlastni(FVelka) || vlastni(FMala)))
        return;
    // The numbers are exchanged, not shifted. For two buttons of the same row this is enough,
    // since Rozvrhni sorts by them.
    const int cislo = zdroj->Tag();
    zdroj->SetTag(button->Tag());
    button->SetTag(cislo);
    // Buttons of different rows change rows too, so that they exchange places.
    auto velke = std::find(FVelka.begin(), FVelka.end(), button);
    auto male = std::find(FMala.begin(), FMala.end(), zdroj);
    // The first search assumes a big target and a small source; this tries the reverse. With big
    // A0, B1 and small C2, dropping C on A gives big C0, B1 and small A2.
    if (velke == FVelka.end()) {
        velke = std::find(FVelka.begin(), FVelka.end(), zdroj);
        male = std::find(FMala.begin(), FMala.end(), button);
    }
    if (velke != FVelka.end() && male != FMala.end())
        std::swap(*velke, *male);
    Rozvrhni();
}

void TKButtonBar::ButtonClicked(TKButtonBarItem* button)
{
    // The menu button counts as handled from the start, but OnBarItemClick still hears of it and
    // may change that.
    bool handled = button == FMenuButton;
    if (OnBarItemClick)
        OnBarItemClick(button, button->FolderType(), handled);
    if (handled)
        return;
    if (FPanel)
        FPanel->setVisible(button->ShowPanel());
    if (FTreeView && !FTreeView->isHidden())
        VyberSlozku(button);
}

void TKButtonBar::VyberSlozku(const TKButtonBarItem* button)
{
    FTreeView->SelectDruhUzlu(button->FolderType());
    TKWTreeNode* vybrany = FTreeView->Selected();
    if (!vybrany)
        return;
    // The other branches close before the chosen one is opened.
    if (FSbalitOstatni)
        FTreeView->SbalOstatniVetve(vybrany);
    vybrany->setExpanded(true);
}

void TKButtonBar::Konfigurace()
{
    // Big buttons first, then small ones, the same order PouzijPoradi expects back.
    std::vector<TKButtonBarItem*> tlacitka = FVelka;
    tlacitka.insert(tlacitka.end(), FMala.begin(), FMala.end());
    TButtonBarCfg dialog(tlacitka);
    if (TKModalRunner::Current().Spust(dialog) == mrOk)
        PouzijPoradi(dialog.Poradi());
}

void TKButtonBar::PouzijPoradi(const std::vector<TKButtonBarItem*>& poradi)
{
    const size_t velkych = FVelka.size();
    // The numbers must be renewed before Rozvrhni, whose sort would otherwise restore the old
    // order.
    for (size_t i = 0; i < poradi.size(); ++i)
        poradi[i]->SetTag(static_cast<int>(i));
    // With three big buttons out of five, the first three of the new order become big and the
    // other two small. The minimum keeps the split inside a shorter list.
    FVelka.assign(poradi.begin(), poradi.begin() + std::min(velkych, poradi.size()));
    FMala.assign(poradi.begin() + std::min(velkych, poradi.size()), poradi.end());
    Rozvrhni();
}

void TKButtonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a new width matters: Rozvrhni sets the height itself, and answering that would start
    // the layout again.
    if (FLine && event->oldSize().width() != width() && !FPrizpusobuje)
        Rozvrhni();
}

void TKButtonBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Prestav does nothing while the bar is hidden, so an empty bar is filled when it appears.
    if (FVelka.empty() && FMala.empty())
        Prestav();
}

bool TKButtonBar::eventFilter(QObject* watched, QEvent* event)
{
    // A resized panel moves the menu button, which changes which small buttons fit, so the menu is
    // rebuilt. The event itself still goes on to the panel.
    if (watched == FBottomPanel && event->type() == QEvent::Resize && FMenuButton && !FPrizpusobuje) {
        FMenuButton->move(FBottomPanel->width() - SirkaTlacitkaMenu, 0);
        PrebudujMenu();
    }
    return QWidget::eventFilter(watched, event);
}
