/*
 * Shows the model statements of one type in a grid and lets the user confirm one. The query feeds
 * the data source, which feeds the grid. Call NastavTyp before showing the dialog, because OK
 * starts disabled and only that method enables it; after mrOk, DejIdSestavy gives the choice.
 */
#include "app/shell/tools/FrmDialogVyberSestavy.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/TKWQueryVzoroveSestavy.h"
#include "platform/data/TDataSource.h"
#include "visual/grid/TKDBGrid.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogVyberSestavy::TFormDialogVyberSestavy(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSestavy(std::make_unique<TKWQueryVzoroveSestavy>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormDialogVyberSestavy"));
    setWindowTitle(QStringLiteral("Výběr sestavy"));
    FSestavy->SetConnection(&session);
    FDs->SetDataSet(FSestavy.get());
    auto* komentar = new QLabel(QStringLiteral("Vyberte sestavu, podle které chcete obnovit Vaši zvolenou sestavu"));
    komentar->setWordWrap(true);
    FMrizka = new TKDBGrid;
    FMrizka->SetDataSource(FDs.get());
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    FBtnOk = tlacitka->button(QDialogButtonBox::Ok);
    FBtnOk->setEnabled(false);
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { SetModalResult(mrOk); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { SetModalResult(mrCancel); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(komentar);
    layout->addWidget(FMrizka, 1);
    layout->addWidget(tlacitka);
    resize(560, 340);
    Loaded();
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
// Members go in reverse order, so the data source is destroyed before the query it points to.
TFormDialogVyberSestavy::~TFormDialogVyberSestavy() = default;

void TFormDialogVyberSestavy::NastavTyp(const QString& typ)
{
    FSestavy->NastavTyp(typ);
    // A type with no statements leaves OK disabled, so the dialog cannot be confirmed with nothing
    // to choose.
    FBtnOk->setEnabled(FSestavy->RecordCount() > 0);
}

QString TFormDialogVyberSestavy::DejIdSestavy() const
{
    return FSestavy->DejIdSestavy();
}
