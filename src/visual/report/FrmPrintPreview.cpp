/*
 * Shows a print's pages before printing and puts this program's windows behind the hooks of
 * TPresentation. InstallPrintWindows sets the hooks; those for windows make the window or dialog
 * for one call, run it modally and return the answer. The preview draws nothing itself: when Qt
 * asks for pages it calls Render of the job, and its print buttons call the job's Print and
 * PrintToPdf. The job is held by reference and must outlive the window.
 */
#include "visual/report/FrmPrintPreview.h"

#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/KModalRunner.h"
#include "visual/report/FrmPrintDefDialog.h"
#include "visual/report/FrmPrintOpt.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>
#include <memory>

TFormPrintPreview::TFormPrintPreview(TPrintPreviewJob& job, QWidget* owner)
    : TKForm(owner, k_mpsHiWiPos), FJob(job), FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      FTisk(new TKBitBtn(QStringLiteral("Tisk"), this)), FPdf(new TKBitBtn(QStringLiteral("Do PDF…"), this)),
      FZavrit(new TKBitBtn(QStringLiteral("Zavřít"), this))
{
    setObjectName(QStringLiteral("FormPrintPreview"));
    setWindowTitle(job.Caption);
    SetBorderStyle(TFormBorderStyle::bsSizeable);
    // The settings reach the printer before the preview widget is built on it, so the first pages
    // are laid out with them.
    TPresentation::Current().Settings().Apply(static_cast<QPagedPaintDevice&>(*FPrinter));
    FNahled = new QPrintPreviewWidget(FPrinter.get(), this);
    FNahled->setObjectName(QStringLiteral("Nahled"));
    // Qt emits this signal when it needs the pages generated, and passes the printer to draw on.
    connect(FNahled, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { FJob.Render(*printer); });

    auto* sloupec = new QVBoxLayout(this);
    auto* nastroje = new QHBoxLayout;
    // Makes one toolbar button bound to FNahled, so the widget must exist by now. The order of the
    // calls is the order of the buttons.
    auto tlacitko = [&](const QString& text, const QString& jmeno, auto akce) {
        auto* button = new TKBitBtn(text, this);
        button->setObjectName(jmeno);
        connect(button, &QPushButton::clicked, FNahled, akce);
        nastroje->addWidget(button);
    };
    tlacitko(QStringLiteral("Zvětšit"), QStringLiteral("BtnZvetsit"), [this] { FNahled->zoomIn(); });
    tlacitko(QStringLiteral("Zmenšit"), QStringLiteral("BtnZmensit"), [this] { FNahled->zoomOut(); });
    tlacitko(QStringLiteral("Celá stránka"), QStringLiteral("BtnCelaStranka"), [this] { FNahled->fitInView(); });
    // Pages count from 1 and Qt ignores a number outside the document, so the first and last page
    // need no check.
    tlacitko(QStringLiteral("Předchozí"), QStringLiteral("BtnPredchozi"),
        [this] { FNahled->setCurrentPage(FNahled->currentPage() - 1); });
    tlacitko(QStringLiteral("Další"), QStringLiteral("BtnDalsi"),
        [this] { FNahled->setCurrentPage(FNahled->currentPage() + 1); });
    nastroje->addStretch();
    FTisk->setObjectName(QStringLiteral("BtnTisk"));
    FPdf->setObjectName(QStringLiteral("BtnPdf"));
    FZavrit->setObjectName(QStringLiteral("BtnZavrit"));
    nastroje->addWidget(FTisk);
    nastroje->addWidget(FPdf);
    nastroje->addWidget(FZavrit);
    sloupec->addLayout(nastroje);
    sloupec->addWidget(FNahled, 1);
    connect(FTisk, &QPushButton::clicked, this, [this] { Tiskni(); });
    connect(FPdf, &QPushButton::clicked, this, [this] { TiskniDoPdf(); });
    connect(FZavrit, &QPushButton::clicked, this, [this] { done(mrOk); });
    // Sized here, before the form makes its window: a window made already
    // would be told of every later size limit its layout sets.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(480, 360);
    resize(900, 700);
    // With a negative coordinate the window is not moved here.
    if (job.X >= 0 && job.Y >= 0)
        move(job.X, job.Y);
}

TFormPrintPreview::~TFormPrintPreview() = default;

int TFormPrintPreview::PocetStranek() const
{
    return FNahled->pageCount();
}

void TFormPrintPreview::Tiskni()
{
    // A job without the callback, or a callback that answers false, leaves the preview open.
    if (FJob.Print && FJob.Print())
        done(mrOk);
}

void TFormPrintPreview::TiskniDoPdf()
{
    QFileDialog dialog(this, QStringLiteral("Tisk do souboru PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Dokument PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(TPresentation::Current().Settings().PrinterFile);
    // Returning here keeps the preview open after a cancelled choice of file.
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    if (FJob.PrintToPdf && FJob.PrintToPdf(dialog.selectedFiles().constFirst()))
        done(mrOk);
}

bool TFormPrintPreview::Execute()
{
    // The close button also ends with mrOk, so the result does not tell a look at the pages from a
    // print.
    Loaded();
    // The preview draws its pages when it is first shown.
    return ZobrazFormular(this, true) == mrOk;
}

namespace {

// The system's printer or page set-up dialog over the settings' printer;
// the choice goes back into the settings.
bool ZvolTiskarnu(TPrintSettings& settings, QObject* window, bool stranka)
{
    // The dialog works on a printer of its own; the settings change after acceptance. The printer
    // is declared before the dialog, so the dialog, which points to it, is destroyed first.
    QPrinter tiskarna(QPrinter::HighResolution);
    settings.Apply(tiskarna);
    // Null when the window is no widget; the dialog then opens without a parent.
    QWidget* rodic = qobject_cast<QWidget*>(window);
    std::unique_ptr<QDialog> dialog;
    if (stranka)
        dialog = std::make_unique<QPageSetupDialog>(&tiskarna, rodic);
    else
        dialog = std::make_unique<QPrintDialog>(&tiskarna, rodic);
    if (TKModalRunner::Current().Spust(*dialog) != QDialog::Accepted)
        return false;
    settings.Read(tiskarna);
    return true;
}

} // namespace

// Has to run before the first print that should use these windows; calling it again just sets the
// same hooks.
void InstallPrintWindows()
{
    TPresentation& presentation = TPresentation::Current();
    presentation.OnPreview = [](TPrintPreviewJob& job) {
        TFormPrintPreview okno(job, qobject_cast<QWidget*>(job.Window));
        return okno.Execute();
    };
    presentation.OnPrintOptions = [](TPrintSettings& settings, QObject* window) {
        TFormPrintOpt okno(qobject_cast<QWidget*>(window));
        return okno.Execute(settings);
    };
    presentation.OnPrinterDialog = [](TPrintSettings& settings, QObject* window) {
        return ZvolTiskarnu(settings, window, false);
    };
    presentation.OnPageSetup = [](TPrintSettings& settings, QObject* window) {
        return ZvolTiskarnu(settings, window, true);
    };
    presentation.OnSignalize = [] { QApplication::beep(); };
    presentation.OnReportParameters = ZeptejSeNaDefiniciTisku;
}
