#include "visual/report/FrmPrintOpt.h"

#include "platform/UserInteraction.h"
#include "report/PaperSizes.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/KObjektoveDialogy.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormPrintOpt::TFormPrintOpt(QWidget* owner)
    : TKForm(owner), FTiskarna(new QComboBox(this)), FPapir(new QComboBox(this)),
      FNaVysku(new QRadioButton(QStringLiteral("Na výšku"), this)),
      FNaSirku(new QRadioButton(QStringLiteral("Na šířku"), this)), FKopie(new QSpinBox(this)),
      FOk(new TKBitBtn(QStringLiteral("OK"), this)), FStorno(new TKBitBtn(QStringLiteral("Storno"), this))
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
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno->setObjectName(QStringLiteral("BtnCancel"));

    FTiskarna->addItem(QStringLiteral("Výchozí tiskárna systému"), QString());
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        FTiskarna->addItem(name, name);
    for (const TPaperSize& size : PaperSizes())
        FPapir->addItem(QString::fromUtf16(size.Name), size.Number);
    FKopie->setRange(1, 999);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Tiskárna"), FTiskarna);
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
    // Sized here, before the form makes its window (see the preview).
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(sloupec->minimumSize().expandedTo(QSize(320, 0)));
}

void TFormPrintOpt::Nastav(const TPrintSettings& settings)
{
    const int tiskarna = FTiskarna->findData(settings.PrinterName);
    FTiskarna->setCurrentIndex(tiskarna < 0 ? 0 : tiskarna);
    const int papir = FPapir->findData(settings.Paper);
    FPapir->setCurrentIndex(papir < 0 ? 0 : papir);
    (settings.Orientation == 2 ? FNaSirku : FNaVysku)->setChecked(true);
    FKopie->setValue(settings.Copies);
}

void TFormPrintOpt::Precti(TPrintSettings& settings) const
{
    settings.PrinterName = FTiskarna->currentData().toString();
    settings.Paper = FPapir->currentData().toInt();
    settings.Orientation = FNaSirku->isChecked() ? 2 : 1;
    settings.Copies = FKopie->value();
}

bool TFormPrintOpt::Execute(TPrintSettings& settings)
{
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
