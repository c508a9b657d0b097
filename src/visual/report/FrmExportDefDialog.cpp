/*
 * Asks for the filter parameters of one stored report and sends their values before a print.
 * TKExportDefDialog::Execute lets a report without parameters pass at once; otherwise it creates
 * the form on first use, loads the definition by IdDefPr, shows the window if wanted and has the
 * frame store the values. The form is kept between calls, so a repeated print of the same report
 * works with the controls already built.
 */
#include "visual/report/FrmExportDefDialog.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/KDefiniceSestav.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/KObjektoveDialogy.h"
#include "visual/report/FramDefParams.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TFormExportDefDialog::TFormExportDefDialog(QWidget* owner)
    : TKForm(owner), FNazev(new QLabel(this)), FParametry(new TFrameDefParams(this)),
      FOk(new TKBitBtn(QStringLiteral("OK"), this)), FStorno(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormExportDefDialog"));
    setWindowTitle(QStringLiteral("Parametry tiskové sestavy"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetHelpKeyword(QStringLiteral("FUN_TiskVystupy_HTML_H"));
    FNazev->setObjectName(QStringLiteral("KDBTxtNazev"));
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno->setObjectName(QStringLiteral("BtnCancel"));

    auto* sloupec = new QVBoxLayout(this);
    auto* titulek = new QHBoxLayout;
    titulek->addWidget(new QLabel(QStringLiteral("Název "), this));
    titulek->addWidget(FNazev, 1);
    sloupec->addLayout(titulek);
    auto* stranky = new QTabWidget(this);
    stranky->setObjectName(QStringLiteral("KPgCtrlPrintDef"));
    stranky->addTab(FParametry, QStringLiteral("Parametry filtru"));
    sloupec->addWidget(stranky, 1);
    auto* tlacitka = new QHBoxLayout;
    PridejOkZrusit(*this, *tlacitka, FOk, FStorno);
    sloupec->addLayout(tlacitka);
    resize(448, 396);
}

void TFormExportDefDialog::NactiDefinici(const QString& idDefPr)
{
    // Loading the same report again would rebuild the controls, so it is skipped. FNacteno is
    // needed beside the id, because an empty id equals the initial FIdDefPr before anything was
    // loaded.
    if (FNacteno && idDefPr == FIdDefPr)
        return;
    TKSQLConnection* session = DejKSQLConnection();
    // Without a connection nothing is marked as loaded, so the next call tries again.
    if (!session)
        return;
    FNazev->setText(NazevDefinice(*session, idDefPr));
    FParametry->SetDefinice(ParametryDefinice(*session, idDefPr));
    // Noted only after both reads went through; if one throws, the next call for this id reads it
    // again.
    FIdDefPr = idDefPr;
    FNacteno = true;
    // The window takes the size of the new controls before it is made, so
    // the window system is never asked to change it.
    ensurePolished();
    layout()->activate();
}

TKExportDefDialog::TKExportDefDialog(TComponent* owner) : TComponent(owner) {}

TKExportDefDialog::~TKExportDefDialog() = default;

bool SestavaMaParametry(const QString& idDefPr)
{
    TKSQLConnection* session = DejKSQLConnection();
    // No connection counts as no parameters, and Execute then lets the print go on without asking.
    return session && MaDefiniceParametry(*session, idDefPr);
}

bool TKExportDefDialog::MaParametry() const
{
    return SestavaMaParametry(IdDefPr);
}

bool TKExportDefDialog::Execute(bool zobrazit)
{
    if (!MaParametry())
        return true;
    if (!FForm)
        FForm = std::make_unique<TFormExportDefDialog>();
    FForm->NactiDefinici(IdDefPr);
    // With zobrazit false the form is loaded but not opened, and the answer is yes. When shown,
    // anything but mrOk stops the print and sends no values.
    const bool dale = !zobrazit || ZobrazFormular(FForm.get(), true) == mrOk;
    if (dale) {
        // Events still waiting, such as repaints after the window closed, are handled before the
        // values are sent.
        QCoreApplication::processEvents();
        FForm->FrameDefParams()->UlozParametry();
    }
    return dale;
}
