/*
 * Shows and prints the payments behind one recipient account of a payment order. SetIDPlatPrik
 * stores the order's id and fills the combo, where each item carries a key joining the account and
 * the recipient. Choosing an item rebinds the query's two parameters and reopens it, and printing
 * takes the account and the recipient out of the same key. The grid reads the query through the
 * data source, so reopening the query is enough to change the rows shown.
 */
#include "app/orders/FrmRozpisPlatebPrij.h"

#include "app/orders/model/KOdeslaniPrikazu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/grid/TKDBGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormRozpisPlatebPrij::TFormRozpisPlatebPrij(QWidget* owner)
    : TKForm(owner), FQueRozpis(std::make_unique<TKWQuery>()), FDsRozpis(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormRozpisPlatebPrij"));
    setWindowTitle(QStringLiteral("Rozpis plateb pro příjemce"));
    SetPosition(TPosition::poOwnerFormCenter);
    resize(820, 420);
    FQueRozpis->SetConnection(DejKSQLConnection());
    FQueRozpis->SetCommandText(SqlRozpisu);
    FDsRozpis->SetDataSet(FQueRozpis.get());

    auto* rozvrh = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Příjemce/účet"), this));
    FKomu = new QComboBox(this);
    FKomu->setObjectName(QStringLiteral("KLookupComboKomu"));
    FKomu->setToolTip(QStringLiteral("Vyber číslo účtu"));
    horni->addWidget(FKomu, 1);
    FTisk = new QPushButton(QStringLiteral("Tisk"), this);
    FTisk->setObjectName(QStringLiteral("BitBtnTisk"));
    FTisk->setToolTip(QStringLiteral("Tisknout rozpis plateb pro příjemce"));
    horni->addWidget(FTisk);
    rozvrh->addLayout(horni);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridSeznam"));
    FGrid->SetDataSource(FDsRozpis.get());
    rozvrh->addWidget(FGrid, 1);
    // The activated signal comes only from the user's choice, so clearing and filling the combo in
    // code opens no query. SetIDPlatPrik calls the handler itself for that reason.
    connect(FKomu, &QComboBox::activated, this, [this] { KLookupComboKomuChange(); });
    connect(FTisk, &QPushButton::clicked, this, [this] { ActTiskExecute(); });
}

TFormRozpisPlatebPrij::~TFormRozpisPlatebPrij()
{
    // The body runs before any member is destroyed, so the query closes while its data source
    // still exists.
    FQueRozpis->Close();
}

void TFormRozpisPlatebPrij::SetIDPlatPrik(const QString& id)
{
    FIdPrikazu = id;
    FKomu->clear();
    try {
        for (const TUcetPrijemce& ucet : UctyPrijemcu(*DejKSQLConnection(), id))
            FKomu->addItem(ucet.Popis(), ucet.Klic());
        if (FKomu->count() > 0) {
            FKomu->setCurrentIndex(0);
            KLookupComboKomuChange();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIDPlatPrik"));
    }
}

void TFormRozpisPlatebPrij::KLookupComboKomuChange()
{
    FQueRozpis->Close();
    FQueRozpis->ParamByName(QStringLiteral("IDPlatPrik"))->SetValue(IdNaCislo(FIdPrikazu));
    // The item's data is the joined key, while the query is bound to the account alone.
    FQueRozpis->ParamByName(QStringLiteral("CisUctu"))->SetAsString(UcetZKlice(FKomu->currentData().toString()));
    FQueRozpis->Open();
    FGrid->SetPopisSloupce(QStringLiteral("CASTKA"), QStringLiteral("Částka"));
    FGrid->SetSirkaSloupce(QStringLiteral("CASTKA"), 91);
}

void TFormRozpisPlatebPrij::ActTiskExecute()
{
    try {
        const QString klic = FKomu->currentData().toString();
        TKWQueryTisk tisk;
        tisk.SetConnection(DejKSQLConnection());
        tisk.NactiPopisTiskSest(SestavaRozpisu, QString(), QString());
        // The values to print are set once the report's description is loaded and before Tiskni
        // runs.
        tisk.SetPrnID(FIdPrikazu);
        tisk.SetPrn(QStringLiteral("PrnString255"), UcetZKlice(klic));
        tisk.SetPrn(QStringLiteral("PrnActor"), PrijemceZKlice(klic));
        tisk.Tiskni(nullptr, false, QString(), nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskExecute"));
    }
}

void TFormRozpisPlatebPrij::closeEvent(QCloseEvent* event)
{
    // A closed form need not be destroyed at once, so the query ends here already; a later choice
    // in the combo opens it again.
    FQueRozpis->Close();
    TKForm::closeEvent(event);
}
