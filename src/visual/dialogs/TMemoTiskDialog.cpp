/*
 * Backs a component that keeps one window with two controls, a plain memo and a rich edit, and
 * lets FJenText choose which of them is shown and filled. SetText and NactiZPole build the window
 * if need be and load only the control chosen at that moment, so the mode has to be set before the
 * text. Execute then passes the buttons, the read-only state, the caption and the size to the
 * window and runs it modally. Printing starts from the window's own button and ends in a painter
 * loop over the lines or in the rich edit's Print.
 */
#include "visual/dialogs/TMemoTiskDialog.h"

#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

constexpr int SirkaTlacitka = 75;
constexpr int VyskaTlacitka = 25;
constexpr int VyskaPanelu = 41;
// Step between the left edges of neighbouring buttons; at 75 pixels a button it leaves a gap of
// 13.
constexpr int RozestupTlacitek = 88;
// Measured to the left edge of the rightmost button, so 80 - 75 = 5 pixels stay free beside it.
constexpr int OdPravehoOkraje = 80;

QPushButton* TlacitkoTisku(const QString& text, const QString& jmeno, QWidget* panel)
{
    auto* tlacitko = new QPushButton(text, panel);
    tlacitko->setObjectName(jmeno);
    tlacitko->resize(SirkaTlacitka, VyskaTlacitka);
    // Without this a push button in a QDialog becomes the default one when it gets the focus, and
    // Enter would click it.
    tlacitko->setAutoDefault(false);
    return tlacitko;
}

} // namespace

// ---- TFormMemoTiskDialog

TFormMemoTiskDialog::TFormMemoTiskDialog(QWidget* owner, TKMetodaSavePos metoda, const QString& kodProFormProp)
    : TKForm(owner, metoda, false, kodProFormProp)
{
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    sloupec->setSpacing(0);
    FMemo = new TKMemo(this);
    FMemo->setObjectName(QStringLiteral("Memo"));
    QFont pismo(QStringLiteral("Courier"), 8);
    pismo.setStyleHint(QFont::Monospace);
    FMemo->setFont(pismo);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FRichEdit = new TKRichEdit(this);
    FRichEdit->setObjectName(QStringLiteral("RichEdit"));
    FRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FRichEdit->hide();
    FPanelButtons = new TKPanel(this);
    FPanelButtons->setObjectName(QStringLiteral("PanelButtons"));
    FPanelButtons->SetLumraPanelLook(kplDialogButtons);
    FPanelButtons->setFixedHeight(VyskaPanelu);
    // The buttons are in no layout; the panel's resize events place them, so all three must exist
    // before the first one arrives.
    FPanelButtons->installEventFilter(this);
    // Both controls share the stretch, but a hidden widget takes no room in a box layout, so the
    // shown one fills the space above the panel.
    sloupec->addWidget(FMemo, 1);
    sloupec->addWidget(FRichEdit, 1);
    sloupec->addWidget(FPanelButtons);

    FOk = TlacitkoTisku(QStringLiteral("&OK"), QStringLiteral("BitBtnOk"), FPanelButtons);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    FCancel = TlacitkoTisku(QStringLiteral("Storno"), QStringLiteral("BitBtnCancel"), FPanelButtons);
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FTisk = TlacitkoTisku(QStringLiteral("&Tisk"), QStringLiteral("BitBtnTisk"), FPanelButtons);
    connect(FTisk, &QPushButton::clicked, this, [this] { BitBtnTiskClick(); });

    setMinimumSize(250, 150);
    resize(372, 353);
    // The printer lives as long as the window, so what is chosen for one print is still set for
    // the next.
    FTiskarna.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void TFormMemoTiskDialog::NastavTlacitka(TMemoTiskButtons buttons)
{
    FButtons = buttons;
    RozmistiTlacitka();
}

void TFormMemoTiskDialog::RozmistiTlacitka()
{
    // Only a shown button moves the offset on, so a hidden one leaves no gap. In a panel 352 wide,
    // Tisk, Storno and OK start at 272, 184 and 96; without Storno, OK moves to 184.
    const int sirka = FPanelButtons->width();
    int odsazeni = OdPravehoOkraje;
    const std::pair<QPushButton*, TMemoTiskButton> poradi[] = {{FTisk, mtbTisk}, {FCancel, mtbCancel}, {FOk, mtbOk}};
    for (const auto& [tlacitko, druh] : poradi) {
        tlacitko->setVisible(FButtons.testFlag(druh));
        if (!FButtons.testFlag(druh))
            continue;
        tlacitko->move(sirka - odsazeni, (VyskaPanelu - VyskaTlacitka) / 2);
        odsazeni += RozestupTlacitek;
    }
}

// The buttons keep their distance from the panel's right edge.
bool TFormMemoTiskDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FPanelButtons && event->type() == QEvent::Resize)
        RozmistiTlacitka();
    return TKForm::eventFilter(watched, event);
}

void TFormMemoTiskDialog::BitBtnTiskClick()
{
    QPrintDialog dialog(&FTiskarna, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintSelection);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return;
    // Asks whether the control itself is hidden within the form, which holds even while the form
    // is not on the screen.
    if (!FRichEdit->isVisibleTo(this))
        TiskniRadky();
    else
        FRichEdit->Print(QString(), FTiskarna);
}

void TFormMemoTiskDialog::TiskniRadky()
{
    QStringList radky;
    // A text block ends at a real line break, so a line the memo merely wraps on the screen stays
    // one string here, and an empty line is kept.
    for (QTextBlock radek = FMemo->document()->begin(); radek.isValid(); radek = radek.next())
        radky << radek.text();
    TiskniRadkyTextu(FTiskarna, FMemo->font(), radky);
}

// Each line is one printed line, as a text file sent to the printer: no
// layout of its own beyond the page breaks.
void TiskniRadkyTextu(QPrinter& tiskarna, const QFont& pismo, const QStringList& radky)
{
    QPainter painter;
    if (!painter.begin(&tiskarna))
        throw EFCreateError(QStringLiteral("Tiskárnu \"%1\" nelze otevřít.").arg(tiskarna.printerName()));
    // Tying the font to the printer makes its point size count in the printer's resolution, so the
    // metrics below are in the same units as the page height.
    painter.setFont(QFont(pismo, &tiskarna));
    const QFontMetrics metriky = painter.fontMetrics();
    const QRect stranka = painter.viewport();
    // drawText takes the baseline, so the first line starts one ascent below the top edge.
    int y = metriky.ascent();
    for (const QString& radek : radky) {
        // With an ascent of 10, a spacing of 12 and a page 100 high, the baselines run 10, 22 up
        // to 94; the next, 106, opens a new page after eight lines. The second test keeps a page
        // with nothing on it from being ended.
        if (y > stranka.height() && y != metriky.ascent()) {
            tiskarna.newPage();
            y = metriky.ascent();
        }
        painter.drawText(0, y, radek);
        y += metriky.lineSpacing();
    }
    painter.end();
}

// ---- TMemoTiskDialog

TMemoTiskDialog::TMemoTiskDialog(TComponent* owner) : TComponent(owner) {}

TMemoTiskDialog::~TMemoTiskDialog()
{
    // The QPointer reads null if the window was destroyed earlier, and deleting null does nothing.
    delete FForm.data();
}

void TMemoTiskDialog::SetKodProFormProp(const QString& value)
{
    // This also overwrites the save method, so a different one has to be set after the code. Both
    // reach the window only when DejFormular builds it.
    FKodProFormProp = value;
    FMetodaSavePos = value.isEmpty() ? k_mpsNone : k_mpsHightWidthOnly;
}

void TMemoTiskDialog::SetHelpKeyWord(const QString& value)
{
    FHelpKeyWord = value;
    if (FForm)
        FForm->SetHelpKeyword(value);
}

void TMemoTiskDialog::SetJenText(bool value)
{
    // Only the visibility changes; a text already loaded stays in the control it was loaded into.
    FJenText = value;
    if (FForm)
        ZobrazOvladac();
}

void TMemoTiskDialog::ZobrazOvladac()
{
    FForm->Memo()->setVisible(FJenText);
    FForm->RichEdit()->setVisible(!FJenText);
}

TFormMemoTiskDialog* TMemoTiskDialog::DejFormular()
{
    if (!FForm) {
        FForm = new TFormMemoTiskDialog(qobject_cast<QWidget*>(Owner()), FMetodaSavePos, FKodProFormProp);
        FForm->Loaded();
        FForm->SetHelpKeyword(FHelpKeyWord);
        ZobrazOvladac();
    }
    return FForm;
}

bool TMemoTiskDialog::Execute()
{
    TFormMemoTiskDialog* form = DejFormular();
    form->NastavTlacitka(FButtons);
    form->Memo()->setReadOnly(FReadOnly);
    form->RichEdit()->SetReadOnly(FReadOnly);
    form->setWindowTitle(FCaption);
    // A default of 0 leaves that dimension alone: a width of 600 with no height turns 372 x 353
    // into 600 x 353.
    if (!form->JePoziceNactena()) {
        QSize velikost = form->size();
        if (FDfltClientWidth > 0)
            velikost.setWidth(FDfltClientWidth);
        if (FDfltClientHeight > 0)
            velikost.setHeight(FDfltClientHeight);
        form->resize(velikost);
    }
    form->VycentrujOkno();
    return ZobrazFormular(form, true) == mrOk;
}

void TMemoTiskDialog::SetText(const QString& text)
{
    TFormMemoTiskDialog* form = DejFormular();
    if (FJenText)
        form->Memo()->SetLinesText(text);
    else
        form->RichEdit()->LoadFromStream(text.toUtf8());
}

void TMemoTiskDialog::NactiZPole(TField* field)
{
    // The field must not be null. The rich edit gets its bytes as they are, without a detour
    // through a string.
    TFormMemoTiskDialog* form = DejFormular();
    if (FJenText)
        form->Memo()->SetLinesText(field->AsString());
    else
        form->RichEdit()->LoadFromStream(field->AsBytes());
}
