/*
 * Shows one section at a time between two stacks of tabs: those up to the active one at the top,
 * the rest at the bottom. The bar keeps no list of its sections; Sekce() collects them from its
 * children and sorts them by FPoradi, and the active one is found by its shown flag. Clicks and
 * keys end in SetActiveSection, which can be vetoed and then switches the flags. TabRect and
 * ContentRect compute the geometry anew from that state for painting, hit testing and Rozmisti
 * alike. The sections draw no tabs, so a changed caption, icon or tab colour has to repaint the
 * bar.
 */
#include "visual/filters/TKWTabBar.h"

#include "platform/widgets/TCustomImageList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

// ---- TKWTabSection

TKWTabSection::TKWTabSection(QWidget* parent) : QScrollArea(parent), FObsah(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The section's fields take the panel's width, narrower where need be,
    // rather than run on under its right edge.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FObsah->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(FObsah);
    layout->setContentsMargins(1, 1, 1, 1);
    // Hands FObsah over to the scroll area. The layout has to be in place before this call for the
    // content to be sized properly.
    setWidget(FObsah);
    SetColor(FColor);
    // Only the bar's shown section is visible.
    hide();
}

// The content widget becomes the parent and so the owner of prvek, which must not be null.
void TKWTabSection::VlozPrvek(QWidget* prvek)
{
    prvek->setParent(FObsah);
    FObsah->layout()->addWidget(prvek);
}

// Null while the section has no parent or lies in some other widget; callers have to check.
TKWTabBar* TKWTabSection::Bar() const
{
    return qobject_cast<TKWTabBar*>(parentWidget());
}

void TKWTabSection::PrekresliBar() const
{
    if (TKWTabBar* bar = Bar())
        bar->update();
}

void TKWTabSection::SetCaption(const QString& value)
{
    if (FCaption == value)
        return;
    FCaption = value;
    PrekresliBar();
}

void TKWTabSection::SetImageIndex(int value)
{
    if (FImageIndex == value)
        return;
    FImageIndex = value;
    PrekresliBar();
}

void TKWTabSection::SetTabColor(const QColor& value)
{
    FTabColor = value;
    PrekresliBar();
}

void TKWTabSection::SetColor(const QColor& value)
{
    FColor = value;
    // Without this the palette's window colour would not be painted on the content widget.
    FObsah->setAutoFillBackground(true);
    QPalette paleta = FObsah->palette();
    paleta.setColor(QPalette::Window, value);
    FObsah->setPalette(paleta);
}

// Disabling the active section moves the bar on to the next enabled one. If there is none, the
// section stays shown though disabled.
void TKWTabSection::SetEnabledSection(bool value)
{
    if (FEnabledSection == value)
        return;
    // Set before DalsiSekce, which looks for enabled sections and must no longer count this one.
    FEnabledSection = value;
    TKWTabBar* bar = Bar();
    if (!value && bar && bar->ActiveSection() == this)
        bar->DalsiSekce();
    PrekresliBar();
}

int TKWTabSection::TabIndex() const
{
    const TKWTabBar* bar = Bar();
    if (!bar)
        return -1;
    const auto sekce = bar->Sekce();
    return static_cast<int>(std::find(sekce.begin(), sekce.end(), this) - sekce.begin());
}

// Moves the section to the given position and renumbers the whole bar from 0. With A, B, C, moving
// A to 2 gives B, C, A. An index outside the bar is ignored, and the active section stays the
// same.
void TKWTabSection::SetTabIndex(int value)
{
    TKWTabBar* bar = Bar();
    if (!bar)
        return;
    auto sekce = bar->Sekce();
    if (value < 0 || value >= static_cast<int>(sekce.size()))
        return;
    std::erase(sekce, this);
    sekce.insert(sekce.begin() + value, this);
    for (size_t i = 0; i < sekce.size(); ++i)
        sekce[i]->FPoradi = static_cast<int>(i);
    bar->Rozmisti();
    bar->update();
}

// Keeps the flag and the widget's visibility in step and fires OnShow or OnHide on a real change
// alone. The flag is set first, so a handler already sees the new state.
void TKWTabSection::NastavZobrazena(bool value)
{
    if (FZobrazena == value)
        return;
    FZobrazena = value;
    setVisible(value);
    const auto& udalost = value ? OnShow : OnHide;
    if (udalost)
        udalost(this);
}

// Follows the focus chain through the content and focuses the first checkable button, combo or
// editable line. Plain push buttons and read-only lines are passed over; if nothing fits, the
// focus stays where it was.
void TKWTabSection::AktivujPrvniPrvek()
{
    QWidget* prvek = FObsah->nextInFocusChain();
    // The chain is circular and runs on outside the section, hence both stops. Visibility is
    // judged relative to the content, so a section not yet on screen works too.
    for (; prvek && prvek != FObsah && FObsah->isAncestorOf(prvek); prvek = prvek->nextInFocusChain()) {
        if (!prvek->isEnabled() || !prvek->isVisibleTo(FObsah) || prvek->focusPolicy() == Qt::NoFocus)
            continue;
        const auto* edit = qobject_cast<QLineEdit*>(prvek);
        const auto* tlacitko = qobject_cast<QAbstractButton*>(prvek);
        if ((tlacitko && tlacitko->isCheckable()) || qobject_cast<QComboBox*>(prvek) || (edit && !edit->isReadOnly())) {
            prvek->setFocus();
            return;
        }
    }
}

// ---- TKWTabBar

TKWTabBar::TKWTabBar(QWidget* parent) : QWidget(parent)
{
    // Arrow keys arrive only with the focus, and the highlight under the mouse needs moves without
    // a pressed button. paintEvent fills the whole area, so Qt need not clear it first.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::vector<TKWTabSection*> TKWTabBar::Sekce() const
{
    std::vector<TKWTabSection*> sekce;
    for (QObject* dite : children())
        if (auto* s = qobject_cast<TKWTabSection*>(dite)) {
            // Sections get their number when first seen. The order of children() cannot serve
            // instead, because raise() and lower() in SetActiveSection change it.
            if (s->FPoradi < 0)
                s->FPoradi = FDalsiPoradi++;
            sekce.push_back(s);
        }
    std::stable_sort(sekce.begin(), sekce.end(),
                     [](const TKWTabSection* a, const TKWTabSection* b) { return a->FPoradi < b->FPoradi; });
    return sekce;
}

// Null when nothing is shown. While SetActiveSection switches, two sections can carry the flag for
// a moment; the later one then counts.
TKWTabSection* TKWTabBar::ActiveSection() const
{
    TKWTabSection* aktivni = nullptr;
    for (TKWTabSection* s : Sekce())
        if (s->Zobrazena())
            aktivni = s;
    return aktivni;
}

int TKWTabBar::IndexSekce(const TKWTabSection* section) const
{
    const auto sekce = Sekce();
    const auto it = std::find(sekce.begin(), sekce.end(), section);
    return it == sekce.end() ? -1 : static_cast<int>(it - sekce.begin());
}

// Switches to a section, or hides all of them for null. A disabled target is refused while some
// section is active; otherwise the first enabled one replaces it, and with none enabled the target
// itself is shown. OnChange also fires when the section was already active.
void TKWTabBar::SetActiveSection(TKWTabSection* section)
{
    const auto sekce = Sekce();
    if (section && !section->EnabledSection()) {
        if (ActiveSection())
            return;
        if (sekce.size() > 1) {
            const auto povolena = std::find_if(sekce.begin(), sekce.end(),
                                               [](const TKWTabSection* s) { return s->EnabledSection(); });
            if (povolena != sekce.end())
                section = *povolena;
        }
    }
    bool povolit = true;
    // The handler can refuse by clearing povolit; nothing has been changed up to here.
    if (OnChanging)
        OnChanging(this, povolit);
    if (!povolit)
        return;
    // Goes from the last section to the first, so the order of events depends on the direction:
    // from 2 to 0 the old one hides first, from 0 to 2 the new one shows first.
    for (auto it = sekce.rbegin(); it != sekce.rend(); ++it)
        (*it)->NastavZobrazena(*it == section);
    if (section) {
        // An OnShow or OnHide handler may have switched the bar in the meantime; then this section
        // goes to the back.
        if (ActiveSection() == section)
            section->raise();
        else
            section->lower();
    }
    Rozmisti();
    update();
    if (OnChange)
        OnChange(this);
}

void TKWTabBar::SetAlignment(Qt::Alignment value)
{
    FAlignment = value;
    update();
}

void TKWTabBar::SetFrameWidth(int value)
{
    // Values outside 0 to 10 are ignored, not clamped. The frame is just painted and does not
    // affect the layout, so a repaint is enough.
    if (value < 0 || value > 10 || value == FFrameWidth)
        return;
    FFrameWidth = value;
    update();
}

void TKWTabBar::SetTabHeight(int value)
{
    if (value < 0 || value > 50 || value == FTabHeight)
        return;
    FTabHeight = value;
    // The content area is what the tabs leave free, so the sections must be resized too.
    Rozmisti();
    update();
}

void TKWTabBar::SetImages(const TCustomImageList* value)
{
    FImages = value;
    update();
}

// Tabs after the active one are counted from the bottom edge, the others from the top. At height
// 400, tab height 20 and four sections with 1 active, the tops are 1, 21, 359 and 379. Without an
// active section all stack at the top; a wrong index gives an empty rectangle.
QRect TKWTabBar::TabRect(int index) const
{
    const int n = static_cast<int>(Sekce().size());
    if (index < 0 || index > n - 1)
        return {};
    const TKWTabSection* aktivni = ActiveSection();
    const int top = aktivni && IndexSekce(aktivni) < index ? height() - FTabHeight * (n - index) - 1 : index * FTabHeight + 1;
    return QRect(QPoint(2, top), QPoint(width() - 2, top + FTabHeight - 1));
}

// The space between the two stacks; in the same example it runs from y = 40 to 359. Without an
// active section it is computed as if the first were active, and without sections it is empty.
QRect TKWTabBar::ContentRect() const
{
    const int n = static_cast<int>(Sekce().size());
    const TKWTabSection* aktivni = ActiveSection();
    const int a = aktivni ? IndexSekce(aktivni) : 0;
    if (a < 0 || a > n - 1)
        return {};
    return QRect(QPoint(1, (a + 1) * FTabHeight),
                 QPoint(width() - 2, height() - std::max(0, n - a - 1) * FTabHeight - 1));
}

// Empty without an image list, a section or an image index, which the mouse handler takes as no
// icon to hit.
QRect TKWTabBar::IconRect(const TKWTabSection* section) const
{
    if (!FImages || !section || section->ImageIndex() < 0)
        return {};
    const QRect tab = TabRect(IndexSekce(section));
    return QRect(tab.topLeft() + QPoint(2, 2), FImages->Size());
}

void TKWTabBar::Rozmisti()
{
    const QRect obsah = ContentRect();
    // Hidden sections get the same rectangle, so they already fit when they are shown.
    for (TKWTabSection* s : Sekce())
        s->setGeometry(obsah);
}

void TKWTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Rozmisti();
}

namespace {

// The second colour is drawn later and so wins in the two corners both share.
void Ramecek3D(QPainter& p, const QRect& r, const QColor& levyHorni, const QColor& pravyDolni)
{
    p.setPen(levyHorni);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pravyDolni);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void TKWTabBar::paintEvent(QPaintEvent*)
{
    // Sections can be added or removed as plain children, without a call to the bar, so the layout
    // is brought up to date here. Setting an unchanged geometry costs nothing.
    Rozmisti();
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    const QColor svetla = palette().color(QPalette::Light);
    for (int i = 0; i < FFrameWidth; ++i)
        Ramecek3D(p, rect().adjusted(i, i, -i - 1, -i - 1), Qt::black, svetla);
    const auto sekce = Sekce();
    for (int i = static_cast<int>(sekce.size()) - 1; i >= 0; --i) {
        const TKWTabSection* s = sekce[static_cast<size_t>(i)];
        const QRect tab = TabRect(i);
        p.setFont(s->font());
        p.fillRect(tab, s->TabColor());
        // The icon's width is reserved even on a tab without one, so the captions line up. With
        // icons 16 wide the text starts 20 from the tab's edge, without a list 4.
        int odsazeni = 2;
        if (FImages) {
            if (s->ImageIndex() >= 0)
                FImages->Icon(s->ImageIndex()).paint(&p, IconRect(s));
            odsazeni += FImages->Size().width();
        }
        const QRect text = tab.adjusted(2 + odsazeni, 1, -2, -1);
        p.setPen(s == FPodMysi ? s->HighLightColor() : s->palette().color(QPalette::WindowText));
        p.drawText(text, int(FAlignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(s->Caption(), Qt::ElideRight, text.width()));
        // Swapping the two colours makes the held tab look pressed in.
        if (i == FStisknuta)
            Ramecek3D(p, tab, Qt::black, svetla);
        else
            Ramecek3D(p, tab, svetla, Qt::black);
    }
}

TKWTabSection* TKWTabBar::SekceNaBode(const QPoint& bod) const
{
    TKWTabSection* nalezena = nullptr;
    const auto sekce = Sekce();
    for (size_t i = 0; i < sekce.size(); ++i)
        if (TabRect(static_cast<int>(i)).contains(bod))
            nalezena = sekce[i];
    return nalezena;
}

// Only marks the tab and takes the focus for the keys; the switch happens on release. A press
// outside the tabs gives -1.
void TKWTabBar::mousePressEvent(QMouseEvent* event)
{
    FStisknuta = IndexSekce(SekceNaBode(event->position().toPoint()));
    setFocus(Qt::MouseFocusReason);
    if (FStisknuta >= 0)
        update();
}

// The tab under the pointer at release decides. A click on a clickable icon of an enabled section
// calls OnClickIcon and does not switch, unless no section is active.
void TKWTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    FStisknuta = -1;
    const QPoint bod = event->position().toPoint();
    TKWTabSection* sekce = SekceNaBode(bod);
    if (!sekce) {
        update();
        return;
    }
    const QRect ikona = IconRect(sekce);
    const bool naIkonu = sekce->EnabledSection() && !ikona.isEmpty() && sekce->EnableClickIcon()
                         && ikona.adjusted(1, 1, -1, -1).contains(bod);
    if (naIkonu && sekce->OnClickIcon)
        sekce->OnClickIcon(sekce);
    // Read after OnClickIcon, whose handler may have changed the active section.
    TKWTabSection* aktivni = ActiveSection();
    if (aktivni && (sekce == aktivni || naIkonu))
        update();
    else
        SetActiveSection(sekce);
}

void TKWTabBar::mouseMoveEvent(QMouseEvent* event)
{
    TKWTabSection* sekce = SekceNaBode(event->position().toPoint());
    // Repaints just when another tab is entered, not on each move.
    if (sekce != FPodMysi) {
        FPodMysi = sekce;
        update();
    }
}

void TKWTabBar::leaveEvent(QEvent*)
{
    FPodMysi = nullptr;
    update();
}

// Down and Ctrl+Enter go forward, Up goes back; other keys are left to the base class.
void TKWTabBar::keyPressEvent(QKeyEvent* event)
{
    const bool ctrlEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                           && event->modifiers().testFlag(Qt::ControlModifier);
    if (event->key() == Qt::Key_Down || ctrlEnter)
        DalsiSekce();
    else if (event->key() == Qt::Key_Up)
        PredchoziSekce();
    else
        QWidget::keyPressEvent(event);
}

// Steps by 1 or -1 to the nearest enabled section and wraps around at the ends. It needs an active
// section to start from and at least two in the bar.
void TKWTabBar::Posun(int krok)
{
    const auto sekce = Sekce();
    const int n = static_cast<int>(sekce.size());
    TKWTabSection* aktivni = ActiveSection();
    if (!aktivni || n < 2)
        return;
    const int start = IndexSekce(aktivni);
    int i = start;
    // Adding n keeps the index from going negative: of three sections, 0 back gives (0 - 1 + 3) %
    // 3 = 2. Coming back to the start ends the search when no other is enabled.
    do
        i = (i + krok + n) % n;
    while (i != start && !sekce[static_cast<size_t>(i)]->EnabledSection());
    if (i != start)
        SetActiveSection(sekce[static_cast<size_t>(i)]);
}

void TKWTabBar::DalsiSekce()
{
    Posun(1);
}

void TKWTabBar::PredchoziSekce()
{
    Posun(-1);
}

// Climbs from the form's focused widget to the nearest enclosing bar and moves that one on, so of
// nested bars the inner one reacts. Without a form or a focus nothing happens.
void TKWTabBar::AktivujTabBar(QWidget* form)
{
    for (QWidget* w = form ? form->focusWidget() : nullptr; w; w = w->parentWidget())
        if (auto* bar = qobject_cast<TKWTabBar*>(w)) {
            bar->DalsiSekce();
            return;
        }
}

void TKWTabBar::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // A section removed (half destroyed by now, so no longer recognisable):
    // the first one left is shown.
    if (event->removed()) {
        // Shown directly through NastavZobrazena, so OnShow runs, but OnChanging is not asked and
        // OnChange is not called.
        const auto sekce = Sekce();
        if (!sekce.empty() && !ActiveSection())
            sekce.front()->NastavZobrazena(true);
    }
}
