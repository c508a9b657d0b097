/*
 * Lays out four label panels and fills them from a status action. ExecuteAction passes the
 * action's values to the setters, which write them into panels addressed by index. Widths are
 * fixed except for the hint, which Rozmisti recomputes on each resize and after the panels are
 * built.
 */
#include "visual/bars/TKXStatusBar.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// Widths in panel order: date, hint, login name, edit state. The hint's 190 is only a start value
// that Rozmisti replaces.
constexpr int SirkyPanelu[] = {70, 190, 190, 50};
constexpr int PanelHint = 1;
constexpr int PanelStavu = 3;

QString TextStavu(TEditState stav)
{
    switch (stav) {
    case esIns: return QStringLiteral("Vlož");
    case esOvr: return QStringLiteral("Přepiš");
    case esNone: break;
    }
    return QStringLiteral("...");
}

} // namespace

TKXStatusBar::TKXStatusBar(QWidget* owner) : QWidget(owner)
{
    setFixedHeight(QFontMetrics(font()).height() + 8);
    VytvorPanely();
}

void TKXStatusBar::Loaded()
{
    VytvorPanely();
}

void TKXStatusBar::SmazPanely()
{
    for (QLabel* panel : FPanely)
        delete panel;
    FPanely.clear();
}

void TKXStatusBar::VytvorPanely()
{
    SmazPanely();
    // Keeps Rozmisti from laying out a half-built set of panels.
    FVytvariPanely = true;
    for (int i = 0; i < int(std::size(SirkyPanelu)); ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setProperty("Tag", i);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        panel->resize(SirkyPanelu[i], height());
        panel->show();
        FPanely.push_back(panel);
    }
    FVytvariPanely = false;
    FEditMode = esNone;
    Panel(PanelStavu)->setText(TextStavu(esNone));
    Rozmisti();
}

void TKXStatusBar::NastavText(QString& pole, const QString& value, int panel)
{
    // Without panels the value is not stored either, so the same text can still be set once they
    // exist.
    if (FPanely.empty() || pole == value)
        return;
    pole = value;
    if (panel < PanelCount()) {
        Panel(panel)->setText(value);
        // The panels keep their fixed widths; a longer text is read in full here.
        Panel(panel)->setToolTip(value);
    }
}

void TKXStatusBar::SetTextDate(const QString& value)
{
    NastavText(FTextDate, value, 0);
}

void TKXStatusBar::SetTextHint(const QString& value)
{
    NastavText(FTextHint, value, PanelHint);
}

void TKXStatusBar::SetLogName(const QString& value)
{
    NastavText(FLogName, value, 2);
}

void TKXStatusBar::SetEditMode(TEditState value)
{
    // Unlike the texts, the state is stored even when there are no panels.
    FEditMode = value;
    if (PanelStavu < PanelCount())
        Panel(PanelStavu)->setText(TextStavu(value));
}

bool TKXStatusBar::ExecuteAction(TBasicAction* action)
{
    // An action of another type is left unhandled, and false is returned.
    auto* stav = dynamic_cast<TKStatusAction*>(action);
    if (!stav)
        return false;
    SetTextHint(stav->TextHint());
    SetTextDate(DejDatumDenMesic() + QStringLiteral(" (") + QString::number(stav->PocetKurzoru()) + QLatin1Char(')'));
    SetLogName(stav->LogName());
    SetEditMode(stav->EditState());
    // The values are taken in either case; only with Alone is the action reported as handled.
    return FAlone;
}

void TKXStatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Rozmisti();
}

// The hint panel takes what the other three leave.
void TKXStatusBar::Rozmisti()
{
    if (FVytvariPanely || PanelCount() <= PanelHint)
        return;
    // At width 800 the others take 70 + 190 + 50 = 310, the hint gets 490, and the panels start at
    // 0, 70, 560 and 750.
    int ostatni = 0;
    for (int i = 0; i < PanelCount(); ++i)
        if (i != PanelHint)
            ostatni += Panel(i)->width();
    Panel(PanelHint)->resize(width() - ostatni, Panel(PanelHint)->height());
    int x = 0;
    for (QLabel* panel : FPanely) {
        panel->setGeometry(x, 0, panel->width(), height());
        x += panel->width();
    }
}
