#include "visual/grid/TFrmColManager.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int RolePole = Qt::UserRole + 1;
} // namespace

TFrmColManager::TFrmColManager(TKDBGrid* grid)
    : TKForm(grid, k_mpsNone), FGrid(grid), FSeznam(new QListWidget(this)),
      FNastavit(new QPushButton(QStringLiteral("Nastavit"), this)),
      FZavrit(new QPushButton(QStringLiteral("Zavřít"), this))
{
    setObjectName(QStringLiteral("FrmColManager"));
    setWindowTitle(QStringLiteral("Viditelnost sloupců"));
    setWindowFlag(Qt::Tool);
    SetVycentrovat(false);
    resize(220, 300);
    FSeznam->setObjectName(QStringLiteral("CheckListBox"));
    FNastavit->setObjectName(QStringLiteral("BtnNastavit"));
    FNastavit->setDefault(true);
    FZavrit->setObjectName(QStringLiteral("BtnZavrit"));
    auto* sloupec = new QVBoxLayout(this);
    // The window keeps the size it is given: a top-level minimum from the
    // layout is a size hint the offscreen platform cannot take.
    sloupec->setSizeConstraint(QLayout::SetNoConstraint);
    sloupec->addWidget(FSeznam, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(FNastavit);
    tlacitka->addWidget(FZavrit);
    sloupec->addLayout(tlacitka);
    SetCancelButton(FZavrit);
    connect(FNastavit, &QPushButton::clicked, this, [this] {
        Nastav();
        SetModalResult(mrOk);
    });
    connect(FZavrit, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FSeznam, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* radek) { Prejmenuj(radek); });
    Naplnit();
}

int TFrmColManager::Spust()
{
    return ZobrazFormular(this, true);
}

void TFrmColManager::Naplnit()
{
    const QHeaderView* header = FGrid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const TField* field = FGrid->Model()->FieldOfColumn(logical);
        if (!field)
            continue;
        auto* radek = new QListWidgetItem(FGrid->PopisSloupce(logical), FSeznam);
        radek->setData(RolePole, field->FieldName());
        radek->setFlags(radek->flags() | Qt::ItemIsUserCheckable);
        radek->setCheckState(header->isSectionHidden(logical) ? Qt::Unchecked : Qt::Checked);
    }
}

void TFrmColManager::Prejmenuj(QListWidgetItem* radek)
{
    QString popis = radek->text();
    if (TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Zadejte nový popis pro"), radek->text(),
                                                            popis))
        radek->setText(popis);
}

void TFrmColManager::Nastav()
{
    for (int i = 0; i < FSeznam->count(); ++i) {
        const QListWidgetItem* radek = FSeznam->item(i);
        const QString pole = radek->data(RolePole).toString();
        const int column = FGrid->ColumnByFieldName(pole);
        if (column < 0)
            continue;
        const bool viditelny = radek->checkState() == Qt::Checked;
        if (viditelny && FGrid->isColumnHidden(column)) {
            const int sirka = FGrid->SirkaSloupce(pole);
            FGrid->setColumnHidden(column, false);
            FGrid->SetSirkaSloupce(pole, sirka);
        } else if (!viditelny) {
            FGrid->setColumnHidden(column, true);
        }
        if (radek->text() != FGrid->PopisSloupce(column))
            FGrid->SetPopisSloupce(pole, radek->text());
    }
}
