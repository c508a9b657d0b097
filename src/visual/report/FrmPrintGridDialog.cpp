/*
 * Offers the user two ways of printing a listing: as it is shown on screen, or through a stored
 * report of its class. TKPrintGridDialog::Execute builds the window on first use, binds it to
 * QueSeznam, which must be set before, and runs it modally. A stored report is printed inside
 * Execute, while for the listing the caller gets mrOpis and then reads SkupinaD, SkupinaE and
 * Nasirku. These read the window's check boxes, so the window is kept alive after it closes.
 */
#include "visual/report/FrmPrintGridDialog.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/KDefiniceSestav.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/KObjektoveDialogy.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TFormPrintGridDialog::TFormPrintGridDialog(QWidget* owner)
    : TKForm(owner), FSestavy(std::make_unique<TKWQuery>()), FZdroj(std::make_unique<TDataSource>()),
      FOpis(new QRadioButton(QStringLiteral("Opis tabulky.   Mezisoučty dle "), this)),
      FGrpD(new QCheckBox(this)), FGrpE(new QCheckBox(this)),
      FSestava(new QRadioButton(QStringLiteral("Sestavu zvolenou v následujícím seznamu"), this)),
      FGrid(new TKDBGrid(this)),
      FVodorovne(new QCheckBox(QStringLiteral("Tiskovou stránku orientovat vodorovně"), this))
{
    setObjectName(QStringLiteral("FormPrintGridDialog"));
    setWindowTitle(QStringLiteral("Tisk tabulky - opis obrazovky"));
    SetPosition(TPosition::poOwnerFormCenter);
    setMinimumSize(448, 300);
    FOpis->setObjectName(QStringLiteral("RBOpis"));
    FGrpD->setObjectName(QStringLiteral("KChBoxGrpD"));
    FGrpE->setObjectName(QStringLiteral("KChBoxGrpE"));
    FSestava->setObjectName(QStringLiteral("RBSestava"));
    FGrid->setObjectName(QStringLiteral("GridSestavy"));
    FVodorovne->setObjectName(QStringLiteral("KChBoxVodorovne"));

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    auto* komentar = new QLabel(QStringLiteral("Tisk byl vyvolán nad seznamem objektů takového druhu, pro který existují "
                                               "i jiné tiskové sestavy. Zvolte způsob tisku."),
        this);
    komentar->setObjectName(QStringLiteral("KStatTxtComment"));
    komentar->setWordWrap(true);
    sloupec->addWidget(komentar);
    auto* volba = new QWidget(this);
    volba->setObjectName(QStringLiteral("PnlVolba"));
    auto* radky = new QVBoxLayout(volba);
    radky->setContentsMargins(0, 0, 0, 0);
    auto* opis = new QHBoxLayout;
    opis->addWidget(FOpis);
    opis->addWidget(FGrpD);
    opis->addWidget(FGrpE);
    opis->addStretch();
    radky->addLayout(opis);
    radky->addWidget(FSestava);
    sloupec->addWidget(volba);
    FZdroj->SetDataSet(FSestavy.get());
    FGrid->SetDataSource(FZdroj.get());
    FGrid->installEventFilter(this);
    sloupec->addWidget(FGrid, 1);
    auto* dole = new QHBoxLayout;
    dole->addWidget(FVodorovne);
    PridejOkZrusit(*this, *dole, new TKBitBtn(QStringLiteral("OK"), this), new TKBitBtn(QStringLiteral("Storno"), this));
    sloupec->addLayout(dole);

    FOpis->setChecked(true);
    // The two radio buttons share one parent and exclude each other, so watching this one catches
    // a change in either direction.
    connect(FOpis, &QRadioButton::toggled, this, [this] { NastavZavislosti(); });
    connect(FGrpD, &QCheckBox::toggled, this, [this](bool zaskrtnuto) {
        // The second group depends on the first: when the first loses its tick, the second loses
        // its own.
        if (!zaskrtnuto)
            FGrpE->setChecked(false);
        NastavZavislosti();
    });
    FOpis->installEventFilter(this);
    FSestava->installEventFilter(this);
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] { PotvrdSestavu(); });
    NastavZavislosti();
    resize(448, 300);
}

TFormPrintGridDialog::~TFormPrintGridDialog()
{
    // The grid is a child widget and goes with the QWidget base, after the members FZdroj and
    // FSestavy, so it must let go of them here.
    FGrid->SetDataSource(nullptr);
    FZdroj->SetDataSet(nullptr);
    FSestavy->Close();
}

void TFormPrintGridDialog::Nastav(TKWQuery& seznam, const TSkupinaTisku& d, const TSkupinaTisku& e)
{
    // The window is reused, so the reports of the last listing are closed before the connection
    // and the statement change. Ticks in the boxes stay as the user left them.
    FSestavy->Close();
    FSestavy->SetConnection(seznam.Connection());
    const TKDotaz sestavy = DotazPrehleduTridy(seznam.GetKodTridy());
    FSestavy->SetCommandText(sestavy.Sql);
    NastavParametry(*FSestavy, sestavy.Args);
    FSestavy->Open();
    FGrpD->setVisible(d.Existuje());
    FGrpD->setText(d.Label);
    FGrpE->setVisible(e.Existuje());
    FGrpE->setText(e.Label);
    NastavZavislosti();
}

QString TFormPrintGridDialog::VybranaSestava() const
{
    if (!FSestavy->Active() || FSestavy->IsEmpty())
        return {};
    return FSestavy->FieldByName(QStringLiteral("ID_DEFPR"))->AsString();
}

void TFormPrintGridDialog::NastavZavislosti()
{
    // With the listing chosen and the first group unticked, the first box is enabled, the second
    // disabled and the landscape box shown; choosing a stored report disables both and hides the
    // landscape box.
    const bool opis = FOpis->isChecked();
    FGrpD->setEnabled(opis);
    FGrpE->setEnabled(opis && FGrpD->isChecked());
    FVodorovne->setVisible(opis);
}

void TFormPrintGridDialog::done(int vysledek)
{
    // OK answers by the chosen way: the listing has its own number.
    TKForm::done(vysledek == mrOk && FOpis->isChecked() ? TKPrintGridDialog::mrOpis : vysledek);
}

void TFormPrintGridDialog::PotvrdSestavu()
{
    // With no report to pick, the window stays open instead of closing without a choice.
    if (FSestava->isChecked() && !VybranaSestava().isEmpty())
        done(mrOk);
}

bool TFormPrintGridDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the grid picks the stored report; the event still goes on to the base and the grid.
    if (watched == FGrid && event->type() == QEvent::FocusIn)
        FSestava->setChecked(true);
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        // Enter confirms the listing at once, but on the report button it first moves to the grid,
        // where a second Enter confirms the row. Returning true keeps the key from being handled
        // again.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (watched == FOpis) {
                done(mrOk);
                return true;
            }
            if (watched == FSestava) {
                FGrid->setFocus();
                return true;
            }
            if (watched == FGrid) {
                PotvrdSestavu();
                return true;
            }
        }
    }
    return TKForm::eventFilter(watched, event);
}

TKPrintGridDialog::TKPrintGridDialog(QWidget* owner) : FVlastnik(owner) {}

TKPrintGridDialog::~TKPrintGridDialog() = default;

bool TKPrintGridDialog::Nabidnout(TKWQuery& seznam, const TKDatovySlovnik* slovnik)
{
    // Gives null for a query that is no object list; such a listing is offered by its sorting
    // alone.
    auto* sezDO = qobject_cast<TKWQuerySezDO*>(&seznam);
    TKSQLConnection* session = KConnection(&seznam);
    if (sezDO && sezDO->Active() && session
        && MaTridaPrehledy(*session, sezDO->GetKodTridy()))
        return true;
    TSkupinaTisku d, e;
    DejSkupinuZTrideni(&seznam, slovnik, d, e);
    return d.Existuje();
}

int TKPrintGridDialog::Execute()
{
    if (!QueSeznam)
        throw ExceptLumravia(QStringLiteral("TKPrintGridDialog.Execute: není přiřazen QueSeznam, nelze pokračovat"));
    if (!FOkno)
        FOkno = std::make_unique<TFormPrintGridDialog>(FVlastnik);
    const TKDatovySlovnik* slovnik = QueSeznam->Slovnik;
    DejSkupinuZTrideni(QueSeznam, slovnik, FD, FE);
    FOkno->Nastav(*QueSeznam, FD, FE);
    const int vysledek = TKModalRunner::Current().Spust(*FOkno);
    // Lets pending events run, such as repainting what the closed window covered, before printing
    // starts.
    QCoreApplication::processEvents();
    // An mrOk here means the stored report, since done turns an OK for the listing into mrOpis.
    if (vysledek == mrOk) {
        TKWQueryTisk tisk;
        tisk.SetConnection(KConnection(QueSeznam));
        tisk.NactiPopisTiskSest(FOkno->VybranaSestava(), QString(), QString());
        // An object list that has a master id passes it to the report as its print id.
        if (auto* sezDO = qobject_cast<TKWQuerySezDO*>(QueSeznam); sezDO && !sezDO->MasterIdObjct().isEmpty())
            tisk.SetPrnID(sezDO->MasterIdObjct());
        tisk.SetKodTridy(QueSeznam->GetKodTridy());
        tisk.PopisFiltru = QueSeznam->TiskSestFiltPopis();
        tisk.Tiskni(this, true, QString(), QueSeznam, true);
        return mrOk;
    }
    return vysledek == TKPrintGridDialog::mrOpis ? mrOpis : mrCancel;
}

TSkupinaTisku TKPrintGridDialog::SkupinaD() const
{
    // A box hidden by Nastav may still hold an old tick, so the group must exist as well.
    return FOkno && FOkno->KChBoxGrpD()->isChecked() && FD.Existuje() ? FD : TSkupinaTisku{};
}

TSkupinaTisku TKPrintGridDialog::SkupinaE() const
{
    // Going through SkupinaD first also proves that FOkno is there, and keeps a second group from
    // appearing without a first.
    return SkupinaD().Existuje() && FOkno->KChBoxGrpE()->isChecked() && FE.Existuje() ? FE : TSkupinaTisku{};
}

bool TKPrintGridDialog::Nasirku() const
{
    return FOkno && FOkno->KChBoxVodorovne()->isChecked();
}
