/*
 * Edits a TPrintSettings in a modal window. Execute copies the settings into the widgets, shows
 * the form and writes them back after OK, so a cancel leaves the caller's settings as they were.
 * The printer list is filled once, in the constructor, and its last entry is the PDF file;
 * IndexPdf, Nastav and Precti depend on that place.
 */
#include "visual/report/FrmPrintOpt.h"

#include "platform/UserInteraction.h"
#include "report/PaperSizes.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/KObjektoveDialogy.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormPrintOpt::TFormPrintOpt(QWidget* owner)
    : TKForm(owner), FTiskarna(new QComboBox(this)), FPapir(new QComboBox(this)),
      FNaVysku(new QRadioButton(QStringLiteral("Na výšku"), this)),
      FNaSirku(new QRadioButton(QStringLiteral("Na šířku"), this)), FKopie(new QSpinBox(this)),
      FSouborPdf(new QLineEdit(this)), FVyberPdf(new TKBitBtn(QStringLiteral("…"), this)), FOk(new TKBitBtn(QStringLiteral("OK"), this)), FStorno(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormPrintOpt"));
    setWindowTitle(QStringLiteral("Parametry tisku"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    FTiskarna->setObjectName(QStringLiteral("CoTiskarna"));
    FPapir->setObjectName(QStringLiteral("CoPapir"));
    FNaVysku->setObjectName(QStringLiteral("RbNaVysku"));
    FNaSirku->setObjectName(QStringLiteral("RbNaSirku"));
    FKopie->setObjectName(QStringLiteral("SeKopie"));
    FSouborPdf->setObjectName(QStringLiteral("EdSouborPdf"));
    FSouborPdf->setPlaceholderText(QStringLiteral("nový soubor ve složce tisků"));
    FVyberPdf->setObjectName(QStringLiteral("BtnSouborPdf"));
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno->setObjectName(QStringLiteral("BtnCancel"));

    const QStringList tiskarny = QPrinterInfo::availablePrinterNames();
    // The empty data is what an empty PrinterName finds in Nastav. With no printers this entry is
    // left out and the PDF entry, at index 0, becomes the choice.
    if (!tiskarny.isEmpty())
        FTiskarna->addItem(QStringLiteral("Výchozí tiskárna systému"), QString());
    for (const QString& name : tiskarny)
        FTiskarna->addItem(name, name);
    // Must stay the last entry: it carries the same empty data as the default printer, so it is
    // told apart by position. Two printers give the default at 0, the names at 1 and 2 and the PDF
    // file at 3.
    FTiskarna->addItem(QStringLiteral("Soubor PDF"), QString());
    for (const TPaperSize& size : PaperSizes())
        FPapir->addItem(QString::fromUtf16(size.Name), size.Number);
    FKopie->setRange(1, 999);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Tiskárna"), FTiskarna);
    auto* soubor = new QHBoxLayout;
    soubor->addWidget(FSouborPdf, 1);
    soubor->addWidget(FVyberPdf);
    formular->addRow(QStringLiteral("Soubor PDF"), soubor);
    formular->addRow(QStringLiteral("Papír"), FPapir);
    formular->addRow(QStringLiteral("Počet kopií"), FKopie);
    sloupec->addLayout(formular);
    auto* orientace = new QGroupBox(QStringLiteral("Orientace"), this);
    auto* volby = new QHBoxLayout(orientace);
    volby->addWidget(FNaVysku);
    volby->addWidget(FNaSirku);
    sloupec->addWidget(orientace);
    auto* tlacitka = new QHBoxLayout;
    PridejOkZrusit(*this, *tlacitka, FOk, FStorno);
    sloupec->addLayout(tlacitka);
    FNaVysku->setChecked(true);
    // Connected after the list is filled, so filling it does not call NastavSouborPdf.
    connect(FTiskarna, &QComboBox::currentIndexChanged, this, [this] { NastavSouborPdf(); });
    connect(FVyberPdf, &QPushButton::clicked, this, [this] { ZvolSouborPdf(); });
    // Sized here, before the form makes its window (see the preview).
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(sloupec->minimumSize().expandedTo(QSize(320, 0)));
}

int TFormPrintOpt::IndexPdf() const
{
    return FTiskarna->count() - 1;
}

void TFormPrintOpt::NastavSouborPdf()
{
    const bool pdf = FTiskarna->currentIndex() == IndexPdf();
    FSouborPdf->setEnabled(pdf);
    FVyberPdf->setEnabled(pdf);
}

void TFormPrintOpt::ZvolSouborPdf()
{
    QFileDialog dialog(this, QStringLiteral("Soubor PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Dokument PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The dialog starts from the file already named; a cancel leaves the field unchanged.
    if (!FSouborPdf->text().isEmpty())
        dialog.selectFile(FSouborPdf->text());
    if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
        FSouborPdf->setText(dialog.selectedFiles().constFirst());
}

void TFormPrintOpt::Nastav(const TPrintSettings& settings)
{
    // A printer that is no longer in the list gives -1, and the next line falls back to the first
    // entry.
    const int tiskarna = settings.PrintsToPdf() ? IndexPdf() : FTiskarna->findData(settings.PrinterName);
    FTiskarna->setCurrentIndex(tiskarna < 0 ? 0 : tiskarna);
    FSouborPdf->setText(settings.PrinterFile);
    // Called directly, because the combo box signals no change when the index stays the same.
    NastavSouborPdf();
    const int papir = FPapir->findData(settings.Paper);
    FPapir->setCurrentIndex(papir < 0 ? 0 : papir);
    (settings.Orientation == 2 ? FNaSirku : FNaVysku)->setChecked(true);
    // The spin box holds the value within 1 to 999, so 0 copies show as 1.
    FKopie->setValue(settings.Copies);
}

void TFormPrintOpt::Precti(TPrintSettings& settings) const
{
    // The printer name and the PDF file exclude each other: choosing one clears the other. A PDF
    // choice with a blank field gives Pdf true and an empty PrinterFile.
    settings.Pdf = FTiskarna->currentIndex() == IndexPdf();
    settings.PrinterName = settings.Pdf ? QString() : FTiskarna->currentData().toString();
    settings.PrinterFile = settings.Pdf ? FSouborPdf->text().trimmed() : QString();
    settings.Paper = FPapir->currentData().toInt();
    settings.Orientation = FNaSirku->isChecked() ? 2 : 1;
    settings.Copies = FKopie->value();
}

bool TFormPrintOpt::Execute(TPrintSettings& settings)
{
    // Loaded runs once for the window, however often Execute is called.
    if (!FNacteno) {
        Loaded();
        FNacteno = true;
    }
    Nastav(settings);
    if (ZobrazFormular(this, true) != mrOk)
        return false;
    Precti(settings);
    return true;
}
