/*
 * Lists a grid's columns for ticking and renaming and, on a grid with column filtering, adds
 * conditions to its filter. Naplnit copies the header's state into the list lines; from then on
 * ticks and captions live only there until Nastavit is pressed. That button first hands the typed
 * condition to the grid through PridejPodminku and, only if it is not refused, lets Nastav apply
 * the lines and closes the window. Clearing the filter is the exception: it acts on the grid at
 * once.
 */
#include "visual/grid/TFrmColManager.h"

#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/TKcxGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The field name kept with each line, since the line's text can be renamed and then no longer
// tells which column it stands for.
constexpr int RolePole = Qt::UserRole + 1;

// The comparisons offered, in the user's words.
const std::pair<const char*, const char*> Porovnani[] = {
    {"rovná se", "="},          {"nerovná se", "<>"},       {"menší než", "<"},
    {"nejvýše", "<="},          {"větší než", ">"},         {"nejméně", ">="},
    {"odpovídá vzoru", "LIKE"}, {"je prázdné", "IS NULL"}, {"není prázdné", "IS NOT NULL"},
};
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
    // The cast gives null for a grid of another kind; without the filter box PridejPodminku has
    // nothing to add and lets Nastavit go on.
    FCxGrid = dynamic_cast<TKCustomCxGrid*>(grid);
    if (FCxGrid && FCxGrid->Options().testFlag(TKcxDBGridOption::dgColumnFiltering)) {
        VytvorFiltr();
        sloupec->addWidget(FFiltr);
    }
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(FNastavit);
    tlacitka->addWidget(FZavrit);
    sloupec->addLayout(tlacitka);
    SetCancelButton(FZavrit);
    connect(FNastavit, &QPushButton::clicked, this, [this] {
        // A refused condition leaves the window open with the ticks and captions not yet applied.
        if (!PridejPodminku())
            return;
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

void TFrmColManager::VytvorFiltr()
{
    FFiltr = new QGroupBox(QStringLiteral("Filtr vybraného sloupce"), this);
    FFiltr->setObjectName(QStringLiteral("Filtr"));
    FOperator = new QComboBox(FFiltr);
    FOperator->setObjectName(QStringLiteral("CmbOperator"));
    // The user reads the words; PridejPodminku takes the operator from the item's data.
    for (const auto& [popis, op] : Porovnani)
        FOperator->addItem(QString::fromUtf8(popis), QString::fromLatin1(op));
    FHodnota = new QLineEdit(FFiltr);
    FHodnota->setObjectName(QStringLiteral("EdtHodnota"));
    FNebo = new QCheckBox(QStringLiteral("nebo (jinak a zároveň) s dosavadním filtrem"), FFiltr);
    FNebo->setObjectName(QStringLiteral("ChbNebo"));
    FZrusitFiltr = new QPushButton(QStringLiteral("Zrušit filtr"), FFiltr);
    FZrusitFiltr->setObjectName(QStringLiteral("BtnZrusitFiltr"));
    FZrusitFiltr->setEnabled(!FCxGrid->FiltrSloupcu().isEmpty());
    auto* sloupec = new QVBoxLayout(FFiltr);
    auto* radek = new QHBoxLayout;
    radek->addWidget(FOperator);
    radek->addWidget(FHodnota, 1);
    sloupec->addLayout(radek);
    sloupec->addWidget(FNebo);
    sloupec->addWidget(FZrusitFiltr, 0, Qt::AlignRight);
    // Does not wait for Nastavit, so closing with Zavřít does not bring the filter back.
    connect(FZrusitFiltr, &QPushButton::clicked, this, [this] {
        try {
            FCxGrid->NastavFiltrSloupcu({});
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TFrmColManager.ZrusitFiltr"));
        }
        FZrusitFiltr->setEnabled(!FCxGrid->FiltrSloupcu().isEmpty());
    });
}

// Nothing typed for a comparison that needs a value adds nothing.
bool TFrmColManager::PridejPodminku()
{
    // True means that Nastavit may go on, also when there was nothing to add.
    if (!FFiltr || !FSeznam->currentItem())
        return true;
    const QString op = FOperator->currentData().toString();
    // IS NULL and IS NOT NULL take no value: text left in the edit is then ignored and an empty
    // string is passed.
    const bool bezHodnoty = op.startsWith(QLatin1String("IS "));
    if (!bezHodnoty && FHodnota->text().isEmpty())
        return true;
    // The new condition is appended to the present ones and the whole list is set again; FNebo
    // tells whether it joins them by "or" instead of "and".
    QList<TKPodminkaSloupce> podminky = FCxGrid->FiltrSloupcu();
    podminky.append({FSeznam->currentItem()->data(RolePole).toString(), op, bezHodnoty ? QString() : FHodnota->text(),
                     FNebo->isChecked()});
    try {
        FCxGrid->NastavFiltrSloupcu(podminky);
    } catch (ExceptLumravia& e) {
        // The typed value is the user's: told in the system's words, the
        // window stays for a correction.
        ZobrazVarovani(e.Message());
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFrmColManager.Filtr"));
        return false;
    }
    return true;
}

void TFrmColManager::Naplnit()
{
    const QHeaderView* header = FGrid->horizontalHeader();
    // Hidden columns are listed too, unticked, or they could not be shown again; a column without
    // a field has no name to find it by and is left out.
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
        // Looked up by name again, since the filter set just before may have had the list read
        // anew; a field with no column now is skipped.
        const int column = FGrid->ColumnByFieldName(pole);
        if (column < 0)
            continue;
        const bool viditelny = radek->checkState() == Qt::Checked;
        if (viditelny && FGrid->isColumnHidden(column)) {
            // Read while the column is still hidden: SirkaSloupce then returns the width kept from
            // before hiding, say 140, which is set again once the column shows.
            const int sirka = FGrid->SirkaSloupce(pole);
            FGrid->setColumnHidden(column, false);
            FGrid->SetSirkaSloupce(pole, sirka);
        } else if (!viditelny) {
            FGrid->setColumnHidden(column, true);
        }
        // Only a changed caption is stored, because a stored one hides the field's own
        // DisplayLabel from then on.
        if (radek->text() != FGrid->PopisSloupce(column))
            FGrid->SetPopisSloupce(pole, radek->text());
    }
}
