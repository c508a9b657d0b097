#include "app/documents/FrmDialogViceVS.h"

#include "app/documents/model/KRadekBanVyp.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogViceVS::TFormDialogViceVS(QWidget* owner)
    : TKForm(owner), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormDialogViceVS"));
    setWindowTitle(TKRadekBanVyp::TitulekVyberu());
    FQue->SetName(QStringLiteral("KWQuerySezDO"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQue->SetCommandText(TKRadekBanVyp::SqlDokladuVarSym());
    FQue->AfterOpen = [this](TDataSet*) {
        if (TField* id = FQue->FindField(QStringLiteral("ID_OBJCT")))
            id->SetVisible(false);
    };
    FDs->SetDataSet(FQue.get());
    auto* rozvrh = new QVBoxLayout(this);
    FKomentar = new QLabel(this);
    FKomentar->setObjectName(QStringLiteral("KStatTextComment"));
    FKomentar->setWordWrap(true);
    rozvrh->addWidget(FKomentar);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGrid"));
    FGrid->SetDataSource(FDs.get());
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] { Ok(); });
    rozvrh->addWidget(FGrid, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtnOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    auto* zpet = new QPushButton(QStringLiteral("Storno"), this);
    zpet->setObjectName(QStringLiteral("BitBtnCancel"));
    connect(zpet, &QPushButton::clicked, this, [this] { Zpet(); });
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zpet);
    rozvrh->addLayout(tlacitka);
    resize(560, 320);
}

TFormDialogViceVS::~TFormDialogViceVS()
{
    FGrid->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
    FQue->Close();
}

void TFormDialogViceVS::SetKomentar(const QString& text)
{
    FKomentar->setText(text);
}

void TFormDialogViceVS::OtevriSeznam(const QString& varSymbol)
{
    FQue->Close();
    FQue->ParamByName(QStringLiteral("VarSym"))->SetAsString(varSymbol);
    FQue->Open();
}

QString TFormDialogViceVS::AktualniDoklad() const
{
    return FQue->Active() && !FQue->IsEmpty() ? FQue->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() : QString();
}

void TFormDialogViceVS::Ok()
{
    try {
        FVysledek = AktualniDoklad();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOkClick"));
        return;
    }
    SetModalResult(mrOk);
}

void TFormDialogViceVS::Zpet()
{
    FVysledek.clear();
    SetModalResult(mrCancel);
}
