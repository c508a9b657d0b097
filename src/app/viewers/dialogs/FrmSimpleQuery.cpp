#include "app/viewers/dialogs/FrmSimpleQuery.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormSimpleQuery::TFormSimpleQuery(QWidget* owner)
    : TKForm(owner),
      FQuery(std::make_unique<TKWQuery>()),
      FZdroj(std::make_unique<TDataSource>()),
      FMost(std::make_unique<TBasicAction>()),
      FKomentar(new QLabel(this)),
      FGrid(new TKDBGrid(this)),
      FActView(new QAction(QStringLiteral("Prohlížeč"), this))
{
    setObjectName(QStringLiteral("FormSimpleQuery"));
    SetPosition(TPosition::poOwnerFormCenter);
    FQuery->SetName(QStringLiteral("Query"));
    FQuery->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQuery->SetOptions(FQuery->Options() | dsoAutoParams);
    FZdroj->SetDataSet(FQuery.get());
    FKomentar->setObjectName(QStringLiteral("KStatTextComment"));
    FKomentar->setWordWrap(true);
    FGrid->setObjectName(QStringLiteral("KDBGrid"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetPovolVysilat(false);
    FGrid->SetPovolPrijimat(false);
    FGrid->SetDataSource(FZdroj.get());
    FActView->setObjectName(QStringLiteral("ActViewKontaktAB"));
    FActView->setToolTip(QStringLiteral("Zobrazit prohlížeč objektu"));
    connect(FActView, &QAction::triggered, this, [this] { ActViewKontaktABExecute(); });
    addAction(FActView);
    FMost->OnExecute = [this](TObject*) { ActViewKontaktABExecute(); };
    FGrid->SetActionDblClick(FMost.get());
    FGrid->SetActionEnter(FMost.get());

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FKomentar);
    rozvrh->addWidget(FGrid, 1);
    rozvrh->addLayout(tlacitka);
    resize(600, 400);
}

TFormSimpleQuery::~TFormSimpleQuery()
{
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetActionEnter(nullptr);
    FGrid->SetDataSource(nullptr);
    FQuery->Close();
    FZdroj->SetDataSet(nullptr);
}

void TFormSimpleQuery::SetKomentar(const QString& text)
{
    FKomentar->setText(text);
}

void TFormSimpleQuery::SetSQL(const QString& text, const TKSQLArgs& args)
{
    FQuery->Close();
    FQuery->SetCommandText(text);
    NastavParametry(*FQuery, args);
    FQuery->Open();
}

void TFormSimpleQuery::ActViewKontaktABExecute()
{
    if (!FQuery->Active() || FQuery->IsEmpty() || FQuery->Fields().Count() == 0)
        return;
    const TField* druhy = FQuery->Fields().Count() > 1 ? FQuery->Fields()[1] : nullptr;
    const bool druhySloupec = FGrid->currentIndex().isValid() && FGrid->currentIndex().column() == 1;
    const QString id = druhySloupec && druhy && !druhy->IsNull() ? druhy->AsString() : FQuery->Fields()[0]->AsString();
    if (OnOtevriProhlizec)
        OnOtevriProhlizec(id);
    else
        TGlobAkce::Current().OtevriProhlizecId(id, this, false);
}

void TFormSimpleQuery::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        if (FQuery->Active())
            FQuery->Refresh();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TKForm::keyPressEvent(event);
}

void TFormSimpleQuery::DoClose(TCloseAction& action)
{
    FQuery->Close();
    TKForm::DoClose(action);
}
